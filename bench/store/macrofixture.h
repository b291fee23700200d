#pragma once

#include <QByteArray>

// A macro file of many macros, in the store's printed form (CR LF, four-space indents):
// macros 1..`macros`, each of `events` events (key presses and releases in pairs with
// delays), about 1 kB a macro of ten events.
namespace macrofixture {

QByteArray macroFileText(int macros, int events = 10);
// Writes the text to path (replacing any file there); false when it could not.
bool writeMacroFile(const QByteArray &path, int macros, int events = 10);

} // namespace macrofixture
