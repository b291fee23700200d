#include "damagedfile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Puts what was written to the file at `path`, and its name in its folder, on the disk: a
// copy that a later step relies on is there after a crash or a power loss too.
bool syncToDisk(const QString &path)
{
    bool synced = false;
    const int file = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (file >= 0) {
        synced = ::fsync(file) == 0;
        ::close(file);
    }
    const int folder = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(),
        O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return synced;
}

// Puts the file's bytes under the first free aside name through `keep` (which never
// replaces an existing file); the name it got, or empty.
template<typename Keep>
QString keepAside(const QString &path, Keep keep, const QString &mark = QStringLiteral("damaged"))
{
    const QFileInfo file(path);
    if (!file.isFile())
        return QString();
    const QDir folder = file.dir();
    // A folder that refuses writes is left as it is, also by the administrator's account
    // (which the system would let through).
    const QFileInfo folderInfo(folder.absolutePath());
    const QFileDevice::Permissions writable
        = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    if (!folderInfo.isWritable() || !(folderInfo.permissions() & writable))
        return QString();
    const QString stem = file.fileName() + QLatin1Char('.') + mark + QLatin1Char('-')
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    // A copy kept in the same second stays too; any failure but a taken name ends the try.
    QString aside = stem;
    for (int n = 2; !keep(folder.filePath(aside)); ++n) {
        if (n > 99 || !QFileInfo::exists(path) || !QFileInfo::exists(folder.filePath(aside)))
            return QString();
        aside = stem + QLatin1Char('-') + QString::number(n);
    }
    return aside;
}

} // namespace

namespace {

// The aside copy holding the file's bytes: `bytes` when given, else read when needed.
QString copyHolding(const QString &path, const QString &mark, const QByteArray *given)
{
    const QFileInfo file(path);
    if (!file.isFile())
        return QString();
    const QDir folder = file.dir();
    const QStringList asides
        = folder.entryList({ file.fileName() + QLatin1Char('.') + mark + QStringLiteral("-*") },
            QDir::Files | QDir::Hidden);
    QByteArray bytes = given ? *given : QByteArray();
    bool read = given != nullptr;
    for (const QString &aside : asides) {
        const QFileInfo copy(folder.filePath(aside));
        if (copy.isSymLink() || copy.size() != (given ? given->size() : file.size()))
            continue;
        if (!read) {
            QFile original(path);
            if (!original.open(QIODevice::ReadOnly))
                return QString();
            bytes = original.readAll();
            read = true;
        }
        QFile candidate(copy.filePath());
        if (candidate.open(QIODevice::ReadOnly) && candidate.readAll() == bytes)
            return aside;
    }
    return QString();
}

} // namespace

QString damagedCopyHolding(const QString &path, const QString &mark)
{
    return copyHolding(path, mark, nullptr);
}

QString copyBytesAside(
    const QString &path, const QByteArray &bytes, const QString &mark, bool *made)
{
    if (made)
        *made = false;
    const QString kept = copyHolding(path, mark, &bytes);
    if (!kept.isEmpty())
        return kept;
    const QString aside = keepAside(
        path,
        [&](const QString &aside) {
            QFile copy(aside);
            // NewOnly: a name taken meanwhile is never replaced.
            if (!copy.open(QIODevice::WriteOnly | QIODevice::NewOnly))
                return false;
            if (copy.write(bytes) == bytes.size() && copy.flush()) {
                copy.close();
                if (copy.error() == QFileDevice::NoError && syncToDisk(aside))
                    return true;
            }
            copy.close();
            copy.remove();
            return false;
        },
        mark);
    if (made)
        *made = !aside.isEmpty();
    return aside;
}

QString setDamagedFileAside(const QString &path)
{
    // QFile::rename never replaces a file.
    return keepAside(path, [&](const QString &aside) { return QFile::rename(path, aside); });
}

QString copyDamagedFileAside(const QString &path, const QString &mark, bool *made)
{
    if (made)
        *made = false;
    // A file read again and again (at every start and replug) is kept once.
    const QString kept = damagedCopyHolding(path, mark);
    if (!kept.isEmpty())
        return kept;
    // QFile::copy never replaces a file and removes a copy it could not finish.
    const QString aside = keepAside(
        path,
        [&](const QString &aside) {
            if (!QFile::copy(path, aside))
                return false;
            if (syncToDisk(aside))
                return true;
            QFile::remove(aside);
            return false;
        },
        mark);
    if (made)
        *made = !aside.isEmpty();
    return aside;
}

QString damagedCopyPath(const QString &path, const QString &aside)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteDir().filePath(aside));
}
