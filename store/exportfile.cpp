#include "exportfile.h"

#include "ddatamanager.h"
#include "xmlfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ExportFile {

namespace {

// The entry at `path` itself, a link not followed; false when there is none.
bool entryAt(const QString &path, struct stat *info)
{
    return ::lstat(QFile::encodeName(path).constData(), info) == 0;
}

bool inProgramFolder(const QString &path)
{
    const QString own = QFileInfo(QFileInfo(DDataManager::userConfigDirPath()).absolutePath())
                            .canonicalFilePath();
    const QString folder = QFileInfo(QFileInfo(path).absolutePath()).canonicalFilePath();
    return !own.isEmpty() && !folder.isEmpty()
        && (folder == own || folder.startsWith(own + QLatin1Char('/')));
}

// Renames `from` to `to` unless something is at `to`.
bool renameWithoutReplacing(const QByteArray &from, const QByteArray &to)
{
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system without the flag: a hard link fails as well when the name is taken.
    if (::link(from.constData(), to.constData()) != 0)
        return false;
    ::unlink(from.constData());
    return true;
}

} // namespace

Found find(const QString &path)
{
    struct stat info;
    if (!entryAt(path, &info))
        return errno == ENOENT ? Found::Nothing : Found::Untouchable;
    if (!S_ISREG(info.st_mode) || inProgramFolder(path))
        return Found::Untouchable;
    return Found::UserFile;
}

QString freePath(const QString &path)
{
    const QFileInfo file(path);
    const QString base = file.completeBaseName();
    const QString suffix = file.suffix().isEmpty() ? QString() : QLatin1Char('.') + file.suffix();
    struct stat info;
    for (int n = 2;; ++n) {
        const QString candidate
            = QDir(file.absolutePath())
                  .filePath(QStringLiteral("%1 (%2)%3").arg(base).arg(n).arg(suffix));
        if (!entryAt(candidate, &info) && errno == ENOENT)
            return candidate;
        if (n > 9999)
            return QString();
    }
}

bool place(const QString &path, const QByteArray &bytes, bool replace)
{
    if (path.isEmpty())
        return false;
    const QByteArray target = QFile::encodeName(path);
    struct stat there;
    const bool taken = entryAt(path, &there);
    if (taken && (!replace || !S_ISREG(there.st_mode)))
        return false;

    const QFileInfo file(path);
    QByteArray temporary;
    const int fd = XmlFile::openTemporary(file.absolutePath(), file.fileName(), &temporary);
    if (fd < 0)
        return false;
    bool written = XmlFile::writeAll(fd, bytes);
    // A replaced file keeps its permissions.
    if (written && taken)
        ::fchmod(fd, there.st_mode & 07777);
    written = ::fsync(fd) == 0 && written;
    written = ::close(fd) == 0 && written;
    // Renaming over a name replaces the entry itself: a link that took the file's place
    // meanwhile is replaced, never written through.
    const bool placed = written
        && (replace ? ::rename(temporary.constData(), target.constData()) == 0
                    : renameWithoutReplacing(temporary, target));
    if (!placed)
        ::unlink(temporary.constData());
    return placed;
}

} // namespace ExportFile
