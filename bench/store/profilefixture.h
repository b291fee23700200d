#pragma once

#include <QByteArray>
#include <QList>

// A profile file as full as the program makes them: ten profiles of a 104-key keyboard,
// each with every key assigned, the light items of both zones, five custom-light schemes
// of 132 keys, colour swatches and five DPI levels. Built through the store, so it has
// the store's own layout and printed form.
namespace profilefixture {

constexpr int kProfiles = 10;

// The HID usages of the 104 keys that carry a key record in every profile.
QList<int> keyCodes();

// Writes the file at path (replacing any file there). Profiles have the indexes 1 to 10.
void buildFullProfileFile(const QByteArray &path);

} // namespace profilefixture
