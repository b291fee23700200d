#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QMap>
#include <QSaveFile>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>

namespace testsupport {

// What an INI settings file holds on disk now, read or changed the way another program
// (an editor, QSettings in another process) would. A QSettings of a path keeps what it read
// of it for the whole process and trusts the file's size and time: two writes of the same
// size within one tick of the file system's clock look alike to it. So these never open a
// QSettings on the path itself: the bytes on disk are copied to a name this process never
// used before, and QSettings reads (and writes) that copy.
class SettingsOnDisk
{
public:
    // Every key of the file at `path` with its value; empty when there is no file.
    static QMap<QString, QVariant> values(const QString &path)
    {
        QMap<QString, QVariant> result;
        withCopyOf(path, [&](QSettings &ini) {
            for (const QString &key : ini.allKeys())
                result.insert(key, ini.value(key));
        });
        return result;
    }

    // One value of the file at `path`; invalid when absent.
    static QVariant value(const QString &path, const QString &key)
    {
        QVariant result;
        withCopyOf(path, [&](QSettings &ini) { result = ini.value(key); });
        return result;
    }

    // Sets `key` in the file at `path` as QSettings would write it, and puts the result on
    // disk in one step (the file is made when absent).
    static bool setValue(const QString &path, const QString &key, const QVariant &value)
    {
        return change(path, [&](QSettings &ini) { ini.setValue(key, value); });
    }

    // Removes `key` (and the keys under it) from the file at `path`, as setValue writes.
    static bool remove(const QString &path, const QString &key)
    {
        return change(path, [&](QSettings &ini) { ini.remove(key); });
    }

private:
    // Calls `use` with a QSettings of a fresh copy of the file's bytes; the copy's bytes
    // after `use`, or a null array when the copy could not be made.
    template<typename Use>
    static QByteArray withCopyOf(const QString &path, Use use)
    {
        static QTemporaryDir folder;
        static int serial = 0;
        if (!folder.isValid())
            return QByteArray();
        const QString copy = folder.filePath(QStringLiteral("copy-%1.ini").arg(++serial));
        QFile original(path);
        if (original.open(QIODevice::ReadOnly)) {
            QFile out(copy);
            if (!out.open(QIODevice::WriteOnly) || out.write(original.readAll()) < 0)
                return QByteArray();
        }
        QByteArray after;
        {
            QSettings ini(copy, QSettings::IniFormat);
            use(ini);
            ini.sync();
        }
        QFile written(copy);
        if (written.open(QIODevice::ReadOnly))
            after = written.readAll();
        if (after.isNull())
            after = QByteArray("");
        QFile::remove(copy);
        return after;
    }

    template<typename Change>
    static bool change(const QString &path, Change change)
    {
        const QByteArray bytes = withCopyOf(path, change);
        if (bytes.isNull())
            return false;
        QSaveFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()
            && file.commit();
    }
};

} // namespace testsupport
