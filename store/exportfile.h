#pragma once

#include <QByteArray>
#include <QString>

// Where an export (a macro, a profile, an onboard configuration) may write in a folder the
// user chose. An export never writes through a symbolic link, never replaces the
// program's own files, and replaces a file of the user's only when the caller says so
// (after asking).
namespace ExportFile {

enum class Found {
    Nothing, // nothing of that name
    UserFile, // a regular file of the user's
    // Something an export never writes: a symbolic link (wherever it points), a folder or
    // another kind of entry, or a file in the program's own data folder.
    Untouchable,
};

// What is at `path`, the link itself when it is a symbolic link.
Found find(const QString &path);

// The first name beside `path` that nothing uses: "Name (2).xml", "Name (3).xml", ...
QString freePath(const QString &path);

// Writes `bytes` to `path` at once (a temporary file in the same folder, renamed). Without
// `replace` it fails, leaving what is there, when anything is at `path`; with `replace`
// the new file takes the place of a regular file there, and still fails for a link or
// anything else. A link is never followed. False, with nothing written, on any failure.
bool place(const QString &path, const QByteArray &bytes, bool replace);

} // namespace ExportFile
