#pragma once

#include <QByteArray>
#include <QString>

// The one way the program reads and writes its settings file. Reading opens the path once,
// without waiting (a pipe put in its place has no writer, a device may never answer) and
// judges what was opened, not the name: only a regular file is read, and only up to a
// bound. Writing never opens the path: the bytes go to a new file in the same folder that
// is renamed over it, and only when the path is a regular file or absent.
namespace SettingsFile {

struct Read
{
    enum Kind {
        Absent, // no such path
        File, // a regular file, read whole into `bytes`
        TooLarge, // a regular file larger than the bound; nothing read
        NotAFile, // a pipe, a folder, a device, a socket, a link to nothing
        Unreadable, // the file cannot be opened or read
    };
    Kind kind = Absent;
    QByteArray bytes;
    qint64 size = 0; // of the file, for File and TooLarge
};

// Reads the file at `path` when it is a regular file of at most `limit` bytes. A link is
// followed to what it names.
Read read(const QString &path, qint64 limit);

enum class Written {
    Yes,
    NotAFile, // the path is there but no regular file (or a link to one): left as it is
    Failed, // the folder or the disk refused
};

// Replaces the file at `path` with `bytes` atomically (a file in the same folder renamed
// over it), keeping the old file's permissions; a link is written through to what it names.
Written write(const QString &path, const QByteArray &bytes);

// For tests and the simulated program: every write fails from now on as with this errno
// (ENOSPC: as on a full disk), nothing created, until it is set back to 0.
void setWriteError(int error);

// Whether `path` is absent or a regular file (through a link), without opening it.
bool isFileOrAbsent(const QString &path);

} // namespace SettingsFile
