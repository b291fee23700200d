#pragma once

#include <QByteArray>
#include <QList>

// A profile file as full as the program makes them: ten (or any number of) profiles of a
// 104-key keyboard, each with every key assigned, the light items of both zones, five
// custom-light schemes of 132 keys, colour swatches and five DPI levels. Built through the store,
// so it has the store's own layout and printed form.
namespace profilefixture {

constexpr int kProfiles = 10;

// The HID usages of the 104 keys that carry a key record in every profile.
QList<int> keyCodes();

// Writes the file at path (replacing any file there) with `profiles` full profiles, the
// indexes 1 to `profiles`.
void buildFullProfileFile(const QByteArray &path, int profiles = kProfiles);

// Writes the file at path with `configs` profiles as the program makes a new one (light
// zones, default function settings) with 64 keys assigned, the indexes 1 to `configs`:
// 7,216 of them make about 50 MB.
void buildNewProfilesFile(const QByteArray &path, int configs);

} // namespace profilefixture

// Counts the times a file is written whole (replaced by a rename or written and closed),
// from the system's file notices on its folder.
class FileWriteCounter
{
public:
    explicit FileWriteCounter(const QByteArray &path);
    ~FileWriteCounter();
    FileWriteCounter(const FileWriteCounter &) = delete;
    FileWriteCounter &operator=(const FileWriteCounter &) = delete;
    // Writes seen since the last call.
    int take();

private:
    int m_fd = -1;
    QByteArray m_name;
};
