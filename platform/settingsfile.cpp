#include "settingsfile.h"

#include <QFile>
#include <QSaveFile>

#include <atomic>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SettingsFile {

namespace {
// The error every write fails with, for tests (0: writes go through).
std::atomic<int> g_writeError { 0 };
} // namespace

void setWriteError(int error)
{
    g_writeError.store(error);
}

Read read(const QString &path, qint64 limit)
{
    Read result;
    const QByteArray name = QFile::encodeName(path);
    // O_NONBLOCK: opening a pipe for reading returns at once instead of waiting for a
    // writer; O_NOCTTY: a terminal never becomes ours.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) {
            // A link that names nothing is there, yet no file.
            struct stat link;
            result.kind = ::lstat(name.constData(), &link) == 0 ? Read::NotAFile : Read::Absent;
        } else {
            result.kind = errno == ENXIO || errno == EISDIR ? Read::NotAFile : Read::Unreadable;
        }
        return result;
    }
    struct stat info;
    if (::fstat(fd, &info) != 0) {
        ::close(fd);
        result.kind = Read::Unreadable;
        return result;
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        result.kind = Read::NotAFile;
        return result;
    }
    result.size = qint64(info.st_size);
    if (result.size > limit) {
        ::close(fd);
        result.kind = Read::TooLarge;
        return result;
    }
    // A file that grows while it is read is read up to one byte past the bound.
    QByteArray bytes;
    bytes.reserve(int(result.size));
    char buffer[65536];
    for (;;) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0) {
            ::close(fd);
            result.kind = Read::Unreadable;
            return result;
        }
        if (count == 0)
            break;
        bytes.append(buffer, int(count));
        if (bytes.size() > limit) {
            ::close(fd);
            result.kind = Read::TooLarge;
            result.size = bytes.size();
            return result;
        }
    }
    ::close(fd);
    result.kind = Read::File;
    result.size = bytes.size();
    result.bytes = bytes;
    return result;
}

bool isFileOrAbsent(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info;
    if (::lstat(name.constData(), &info) != 0)
        return errno == ENOENT;
    return S_ISREG(info.st_mode)
        || (S_ISLNK(info.st_mode) && ::stat(name.constData(), &info) == 0 && S_ISREG(info.st_mode));
}

Written write(const QString &path, const QByteArray &bytes)
{
    if (!isFileOrAbsent(path))
        return Written::NotAFile;
    if (const int error = g_writeError.load()) {
        errno = error;
        return Written::Failed;
    }
    // QSaveFile writes a new file in the folder and renames it over the path at commit; it
    // never opens the path itself.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Written::Failed;
    // All of it on the disk before the rename: a full disk may refuse the bytes only when
    // they leave the buffer, and QSaveFile's commit renames even then (an empty file).
    if (file.write(bytes) != bytes.size() || !file.flush() || ::fsync(file.handle()) != 0) {
        file.cancelWriting();
        return Written::Failed;
    }
    // Checked again right before the rename: what took the path's place meanwhile stays.
    if (!isFileOrAbsent(path)) {
        file.cancelWriting();
        return Written::NotAFile;
    }
    return file.commit() ? Written::Yes : Written::Failed;
}

} // namespace SettingsFile
