#include "exportfile.h"

#include "ddatamanager.h"
#include "xmlfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ExportFile {

namespace {

std::atomic<bool> g_noReplaceRefused { false };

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

// No write permission for anyone (which the administrator's account would ignore), or
// none for this account.
bool writeProtected(const QByteArray &path, mode_t mode)
{
    return !(mode & (S_IWUSR | S_IWGRP | S_IWOTH)) || ::access(path.constData(), W_OK) != 0;
}

bool fail(Failure *failure, Problem problem, int error)
{
    if (failure)
        *failure = Failure { problem, error };
    return false;
}

// Writes the bytes to a new file at `to`, made by an exclusive create (never through a
// link, never over anything); a file it made and could not finish is removed.
bool createExclusively(const QByteArray &to, const QByteArray &bytes, mode_t mode)
{
    const int fd
        = ::open(to.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd < 0)
        return false;
    bool ok = XmlFile::writeAll(fd, bytes);
    int error = errno;
    if (ok && ::fsync(fd) != 0 && errno != EINVAL && errno != EROFS) {
        ok = false;
        error = errno;
    }
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(to.constData());
        errno = error;
    }
    return ok;
}

// Puts the temporary file `from` (holding `bytes`) at `to` unless something is there.
bool renameWithoutReplacing(
    const QByteArray &from, const QByteArray &to, const QByteArray &bytes, mode_t mode)
{
    if (g_noReplaceRefused.load())
        errno = EINVAL;
    else if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE)
        == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
        return false;
    // A file system without the flag: a hard link fails as well when the name is taken.
    if (g_noReplaceRefused.load())
        errno = EPERM;
    else if (::link(from.constData(), to.constData()) == 0) {
        ::unlink(from.constData());
        return true;
    }
    if (errno == EEXIST)
        return false;
    // Nor hard links (several network and user-space file systems): the name is made
    // by an exclusive create, which fails as well when it is taken.
    if (!createExclusively(to, bytes, mode))
        return false;
    ::unlink(from.constData());
    return true;
}

} // namespace

Failure failureOf(int error, const QString &folder)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return { Problem::DiskFull, error };
    case EROFS:
        return { Problem::ReadOnlyFolder, error };
    case EACCES:
    case EPERM: {
        struct stat info;
        const QByteArray name = QFile::encodeName(folder);
        if (::stat(name.constData(), &info) == 0 && S_ISDIR(info.st_mode)
            && writeProtected(name, info.st_mode))
            return { Problem::ReadOnlyFolder, error };
        return { Problem::NoPermission, error };
    }
    case ENOENT:
    case ENOTDIR:
        return { Problem::FolderUnusable, error };
    case EEXIST:
        return { Problem::NameTaken, error };
    default:
        return { Problem::Other, error };
    }
}

Found find(const QString &path, int *error)
{
    struct stat info;
    if (!entryAt(path, &info)) {
        if (errno == ENOENT)
            return Found::Nothing;
        if (error)
            *error = errno;
        return Found::Unreachable;
    }
    if (S_ISLNK(info.st_mode))
        return Found::Link;
    if (S_ISDIR(info.st_mode))
        return Found::Folder;
    if (!S_ISREG(info.st_mode))
        return Found::Special;
    if (inProgramFolder(path))
        return Found::ProgramFile;
    return Found::UserFile;
}

QString freePath(const QString &path, Failure *failure)
{
    const QFileInfo file(path);
    const QString base = file.completeBaseName();
    const QString suffix = file.suffix().isEmpty() ? QString() : QLatin1Char('.') + file.suffix();
    struct stat info;
    for (int n = 2; n <= 9999; ++n) {
        const QString candidate
            = QDir(file.absolutePath())
                  .filePath(QStringLiteral("%1 (%2)%3").arg(base).arg(n).arg(suffix));
        if (entryAt(candidate, &info))
            continue;
        if (errno == ENOENT)
            return candidate;
        // Nothing can be told about the names of a folder that cannot be looked into.
        fail(failure, Problem::FolderUnusable, errno);
        return QString();
    }
    fail(failure, Problem::NameTaken, EEXIST);
    return QString();
}

bool place(const QString &path, const QByteArray &bytes, bool replace, Failure *failure)
{
    if (failure)
        *failure = Failure();
    if (path.isEmpty())
        return fail(failure, Problem::Other, EINVAL);
    const QByteArray target = QFile::encodeName(path);
    const QFileInfo file(path);
    const QString folder = file.absolutePath();
    struct stat there;
    const bool taken = entryAt(path, &there);
    if (!taken && errno != ENOENT)
        return fail(failure, Problem::FolderUnusable, errno);
    if (taken && (!replace || !S_ISREG(there.st_mode)))
        return fail(failure, Problem::NameTaken, EEXIST);
    if (taken && writeProtected(target, there.st_mode))
        return fail(failure, Problem::ReadOnlyFile, EACCES);
    // A folder that refuses writes is left as it is, also by the administrator's account
    // (which the system would let through), as the program's own saves do.
    struct stat folderInfo;
    const QByteArray folderName = QFile::encodeName(folder);
    if (::stat(folderName.constData(), &folderInfo) == 0 && S_ISDIR(folderInfo.st_mode)
        && writeProtected(folderName, folderInfo.st_mode))
        return fail(failure, Problem::ReadOnlyFolder, EACCES);

    QByteArray temporary;
    const int fd = XmlFile::openTemporary(folder, file.fileName(), &temporary);
    if (fd < 0) {
        const Failure why = failureOf(errno, folder);
        return fail(failure, why.problem, why.error);
    }
    // A replaced file keeps its permissions; a new one gets the usual ones (those the
    // temporary file was made with).
    struct stat made;
    const mode_t mode
        = taken ? (there.st_mode & 07777) : (::fstat(fd, &made) == 0 ? made.st_mode & 07777 : 0644);
    bool written = XmlFile::writeAll(fd, bytes);
    int error = written ? 0 : errno;
    if (written && taken)
        ::fchmod(fd, mode);
    if (written && ::fsync(fd) != 0 && errno != EINVAL && errno != EROFS) {
        written = false;
        error = errno;
    }
    if (::close(fd) != 0 && written) {
        written = false;
        error = errno;
    }
    // Renaming over a name replaces the entry itself: a link that took the file's place
    // meanwhile is replaced, never written through.
    bool placed = written;
    if (placed) {
        placed = replace ? ::rename(temporary.constData(), target.constData()) == 0
                         : renameWithoutReplacing(temporary, target, bytes, mode);
        if (!placed)
            error = errno;
    }
    if (!placed) {
        ::unlink(temporary.constData());
        const Failure why = failureOf(error, folder);
        return fail(failure, why.problem, why.error);
    }
    // The new name is flushed to the disk, so that the export is there after a power cut
    // too. The file is in place once the rename is done: a folder that cannot be synced
    // leaves a log line, the export counts as done.
    if (!XmlFile::syncFolder(folder)) {
        const QString why = QString::fromLocal8Bit(std::strerror(errno));
        DDataManager::getInstance()->writeLog(
            QStringLiteral("Export: folder not synced after the rename: %1 (%2)").arg(folder, why));
    }
    return true;
}

bool readUserFile(const QString &path, QByteArray *bytes, Failure *failure)
{
    const int fd = ::open(
        QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const Failure why = failureOf(errno, QFileInfo(path).absolutePath());
        return fail(failure, why.problem, why.error);
    }
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return fail(failure, Problem::NameTaken, EEXIST);
    }
    QFile file;
    bool ok = file.open(fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle);
    if (ok) {
        *bytes = file.readAll();
        ok = file.error() == QFileDevice::NoError;
    }
    const int error = errno;
    file.close();
    ::close(fd);
    if (!ok)
        return fail(failure, Problem::Other, error ? error : EIO);
    return true;
}

void setNoReplaceRenameRefused(bool refused)
{
    g_noReplaceRefused.store(refused);
}

} // namespace ExportFile
