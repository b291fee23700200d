#pragma once

#include "exportfile.h"

#include "xmlrecords.h"

#include <QList>
#include <QString>

class xmlInterface;

// The macro file rules that need no widget: choosing indexes and names, and the export
// and import files.
namespace MacroFiles {

// Most events an imported macro may hold: the most the editor makes (40 recorded rows
// and one inserted pair).
constexpr int MaxImportEvents = 41;
// Longest macro name kept, in characters.
constexpr int MaxNameLength = 20;

// The lowest index from 1 up that `indexes` (ascending) leaves free at its first gap, or
// the last + 1.
int firstFreeIndex(const QList<int> &indexes);
// A macro name cut to the length the list keeps.
QString fitName(const QString &name);
// The macro name as one safe file-name component: no "/" or "\", no control characters,
// no leading dots; "Macro<index>" when nothing is left.
QString exportFileName(const QString &name, const QString &index);

// Writes a file holding the one macro with its index, name and events; true only when
// the file was written and reads back with the same events. The file is made aside and
// put in place whole (ExportFile::place): a file already at `path` is replaced only with
// `replace` (the user agreed), a link, a folder or a file of the program's own never.
// *failure (when given) says why the file could not be put in place.
bool exportMacro(xmlInterface *xml, const char *macroPath, const QString &index,
    const QString &name, const QString &path, bool replace = false,
    ExportFile::Failure *failure = nullptr);

// Reads the events of the highest-numbered macro of a chosen file and checks them: type
// "key" or "mouse", explanation "down" or "up", delay 0..65535, key code -1..255 for keys
// or a button message for the mouse. Marks that are not 16 hex digits are replaced by new
// ones that keep pairs together. False for a file without a macro (or not XML), an event
// that fails a check, or more than MaxImportEvents events.
bool readImport(xmlInterface *xml, const QString &path, QList<MacroInfo> *steps);

} // namespace MacroFiles
