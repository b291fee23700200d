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
    // Entries an export never writes:
    Link, // a symbolic link, wherever it points
    Folder,
    Special, // a pipe, a socket, a device
    ProgramFile, // a file in the program's own data folder
    // The folder cannot be looked into (no longer a folder, no search permission, gone).
    Unreachable,
};

// Why an export wrote nothing.
enum class Problem {
    None,
    ReadOnlyFile, // the file to replace or add to refuses writes
    ReadOnlyFolder, // the folder (or its file system) refuses new files
    DiskFull, // no room, or the user's quota is used up
    NoPermission,
    FolderUnusable, // the folder cannot be looked into or is gone
    NameTaken, // something took the name meanwhile
    Other, // the system's reason (error)
};

struct Failure
{
    Problem problem = Problem::None;
    // The system's error number behind it (0 when none).
    int error = 0;
};

// What is at `path`, the link itself when it is a symbolic link. Unreachable sets *error
// (when given) to the system's reason.
Found find(const QString &path, int *error = nullptr);

// The first name beside `path` that nothing uses: "Name (2).xml", "Name (3).xml", ...
// Empty when none is found, or when the folder cannot be looked into (*failure says which).
QString freePath(const QString &path, Failure *failure = nullptr);

// Writes `bytes` to `path` at once (a temporary file in the same folder, renamed, the
// folder synced before it returns; a folder that cannot be synced is logged, the file being
// in place). Without `replace` it fails, leaving what is there,
// when anything is at `path`; with `replace` the new file takes the place of a regular
// file there that is not read-only, and still fails for a link or anything else. A link
// is never followed. Where the file system refuses a rename that cannot replace, the name
// is made by an exclusive create instead, never by a replace. False, with nothing
// written and *failure (when given) saying why, on any failure.
bool place(const QString &path, const QByteArray &bytes, bool replace, Failure *failure = nullptr);

// Reads the regular file at `path` whole, never through a link and never waiting on a
// pipe; false (with *failure when given) when it cannot.
bool readUserFile(const QString &path, QByteArray *bytes, Failure *failure = nullptr);

// The problem an error number of a write in `folder` stands for.
Failure failureOf(int error, const QString &folder);

// For tests: the file system refuses renames that cannot replace and hard links (as
// several network and user-space file systems do), until set back to false.
void setNoReplaceRenameRefused(bool refused);

} // namespace ExportFile
