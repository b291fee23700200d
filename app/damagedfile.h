#pragma once

#include <QString>

// A file of the user's that the program cannot read is kept, never overwritten: it is
// renamed to "<name>.damaged-<yyyyMMdd-hhmmss>" in its folder ("-2", "-3", ... after the
// stamp when that name is taken), so that the program can start a new one in its place.
// Returns the file name it got; empty when it could not be renamed (it then stays).
QString setDamagedFileAside(const QString &path);

// As setDamagedFileAside, but the file stays where it is and a copy of its bytes gets the
// aside name: for a file the program still reads. When an aside copy of the file with the
// same bytes is there already, no other is made and its name is returned. Returns the
// copy's file name; empty when no copy could be made (then no partial copy is left either).
// `mark` names what the copy keeps: "<name>.<mark>-<yyyyMMdd-hhmmss>". A link is copied as
// the bytes of the file it names. The copy is on the disk (synced) when this returns;
// `made` tells whether it was made now.
QString copyDamagedFileAside(
    const QString &path, const QString &mark = QStringLiteral("damaged"), bool *made = nullptr);

// As copyDamagedFileAside, for a file already read: the copy gets `bytes` (what was read of
// the file) and the file is not opened again.
QString copyBytesAside(const QString &path, const QByteArray &bytes,
    const QString &mark = QStringLiteral("damaged"), bool *made = nullptr);

// The name of an aside copy of the file ("<name>.<mark>-*" in its folder, a regular file)
// that holds the file's bytes; empty when there is none.
QString damagedCopyHolding(const QString &path, const QString &mark = QStringLiteral("damaged"));

// Where the aside copy `aside` (a name as the functions above give it) of the file at
// `path` is, folder included: what a user is told, so that the copy can be found.
QString damagedCopyPath(const QString &path, const QString &aside);
