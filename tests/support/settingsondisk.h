#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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
    // The fresh copy of one file's bytes, removed with the object.
    class Copy
    {
    public:
        explicit Copy(const QString &path)
            : path(path)
            , copy(freshCopyPath(folder))
        {
            const QFileInfo info(path);
            existed = info.exists() || info.isSymLink();
            QFile file(path);
            // A path that is there but no regular file (a pipe would never answer) counts
            // as unreadable, as does one that cannot be opened.
            if (existed && (!info.isFile() || !file.open(QIODevice::ReadOnly))) {
                qWarning("SettingsOnDisk: %s cannot be read", qPrintable(path));
                return;
            }
            original = file.isOpen() ? file.readAll() : QByteArray();
            QFile out(copy);
            if (copy.isEmpty()
                || (existed
                    && (!out.open(QIODevice::WriteOnly)
                        || out.write(original) != original.size()))) {
                qWarning("SettingsOnDisk: no copy of %s could be made in %s", qPrintable(path),
                    qPrintable(base()));
                return;
            }
            readable = true;
        }
        Copy(const Copy &) = delete;
        Copy &operator=(const Copy &) = delete;

        // Made for this copy alone, removed with everything in it.
        QTemporaryDir folder { base() + QStringLiteral("/settingsondisk-XXXXXX") };
        const QString path;
        // Never opened before by anything in this process; empty when no folder could be
        // made.
        const QString copy;
        QByteArray original;
        bool existed = false;
        bool readable = false;
    };

    // Where the copies go: the temporary folder the process started with. Tests change
    // TMPDIR, empty the folder it names or take its write permission away, and some check
    // that nothing is left there, so the copies never go to the folder TMPDIR names later.
    static QString base() { return startTemporaryFolder; }
    static inline const QString startTemporaryFolder = QDir::tempPath();

    // A name in `folder` that no QSettings has seen yet in this process, or empty.
    static QString freshCopyPath(const QTemporaryDir &folder)
    {
        static int serial = 0;
        return folder.isValid() ? folder.filePath(QStringLiteral("copy-%1.ini").arg(++serial))
                                : QString();
    }

public:
    // A QSettings of what the file at `path` holds now, for every read QSettings offers
    // (allKeys, childGroups, status...). Changes made through it stay in the copy.
    class Snapshot : private Copy, public QSettings
    {
    public:
        explicit Snapshot(const QString &path)
            : Copy(path)
            , QSettings(copy, QSettings::IniFormat)
        {
        }
        // False when the file is there but could not be read, or no copy could be made: the
        // snapshot is then empty (and warned about).
        bool isReadable() const { return readable; }

    protected:
        const SettingsOnDisk::Copy &source() const { return *this; }
    };

    // A Snapshot whose changes are put over the file in one step by commit(), or when it
    // is destroyed, as an editor saves a file: the folder is made when missing, as
    // QSettings makes it, and nothing is written when the changes leave the bytes as they
    // were (QSettings does not write then either).
    class Edit : public Snapshot
    {
    public:
        using Snapshot::Snapshot;
        ~Edit()
        {
            if (!m_committed && !commit())
                qWarning("SettingsOnDisk: %s was not written", qPrintable(source().path));
        }

        bool commit()
        {
            m_committed = true;
            sync();
            const SettingsOnDisk::Copy &file = source();
            if (!file.readable || status() == QSettings::AccessError)
                return false;
            QFile copy(file.copy);
            const QByteArray bytes = copy.open(QIODevice::ReadOnly) ? copy.readAll() : QByteArray();
            if (bytes == file.original && (file.existed || !copy.exists()))
                return true;
            if (!QDir().mkpath(QFileInfo(file.path).absolutePath()))
                return false;
            QSaveFile out(file.path);
            return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size()
                && out.commit();
        }

    private:
        bool m_committed = false;
    };

    // Every key of the file at `path` with its value; empty when there is no file (or it
    // cannot be read, which is warned about).
    static QMap<QString, QVariant> values(const QString &path)
    {
        QMap<QString, QVariant> result;
        const Snapshot ini(path);
        for (const QString &key : ini.allKeys())
            result.insert(key, ini.value(key));
        return result;
    }

    // One value of the file at `path`; invalid when absent.
    static QVariant value(const QString &path, const QString &key)
    {
        return Snapshot(path).value(key);
    }

    // Sets `key` in the file at `path` as QSettings would write it, and puts the result on
    // disk in one step (the file is made when absent).
    static bool setValue(const QString &path, const QString &key, const QVariant &value)
    {
        Edit ini(path);
        ini.setValue(key, value);
        return ini.commit();
    }

    // Removes `key` (and the keys under it) from the file at `path`, as setValue writes.
    static bool remove(const QString &path, const QString &key)
    {
        Edit ini(path);
        ini.remove(key);
        return ini.commit();
    }
};

} // namespace testsupport
