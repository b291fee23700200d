#pragma once

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "settingsfile.h"

// The user's settings, held in memory and in the user's settings file only. Every page and
// dialog asks this one object for values and gives it its changes; nothing else reads or
// writes the file, and nothing of it is kept anywhere else (no working copy, no temporary
// file), so a killed run leaves nothing behind and no cleaner can take anything.
//
// It holds what was last read from (or written to) the file and, apart, the program's own
// changes: keys set and keys removed. A save reads the file as it is now, puts the
// program's own changes on top and writes the result: so it never brings back a key the
// file no longer holds and the program did not set, and never drops one the file holds
// unless the program removed it. The bytes are those a QSettings INI file of the same
// values has.
class UserSettings : public QObject
{
    Q_OBJECT
public:
    static UserSettings &instance();

    // What the program can do with the settings file.
    enum class Access {
        ReadWrite, // a regular file (or none yet) that it reads and writes
        ReadOnly, // a regular file (or none) that it reads but cannot write: the file, or
                  // its folder, refuses writes (by their marks, also for the administrator)
        None, // not a regular file (a pipe, a folder, a device, a dangling link) or one
              // that cannot be read: never opened
    };
    // What the file at `path` allows, without opening it.
    static Access accessOf(const QString &path);

    // Reads the settings file for a start: the one read of it at start, judged by what was
    // opened (never a path that is no regular file, never more than 16 MB). A file that can
    // be read and written is set aside when damaged (the readable values kept) or far too
    // large (the defaults used), and copied aside byte for byte once when it holds comments,
    // which the program does not write back. Forgets the changes of an earlier start.
    Access prepare();
    Access access() const { return m_access; }

    QVariant value(const QString &key, const QVariant &fallback = QVariant()) const;
    bool contains(const QString &key) const;
    void setValue(const QString &key, const QVariant &value);
    // Removes the key, and the keys under it as a group.
    void remove(const QString &key);
    // Forgets the program's own change of `key` that is not in the file yet (a change the
    // program takes back when it could not be saved).
    void discardChange(const QString &key);

    // Puts the program's changes in the file (atomically; nothing is written when the file
    // would not change). False when it could not: the file cannot be written, its path has
    // become something other than a regular file (logged and told once through `notice`),
    // or the values could not be written as text. The file is judged first as at start: one
    // that has meanwhile become damaged, unreadable or far too large is set aside first, one
    // with new comments copied aside (told through `keptAside`). The changes stay held until
    // a save succeeds.
    bool save();
    // Takes in what another program wrote to the file since the program last read or wrote
    // it (the program's own changes stay on top), judged as at start: for a view that shows
    // the settings as they are now.
    void refresh();

    // Whether a change reaches the file now.
    bool canSave() const;

    // A damaged file read as `bytes` at `path` goes aside (renamed, byte for byte) and the
    // file is written anew with what could be read and written back; `bytes` becomes what
    // the path holds then. Returns the aside name, empty when the file is sound or could not
    // be set aside.
    static QString setAsideDamaged(const QString &path, QByteArray &bytes);
    // A value of the file as it is now, read once, without keeping anything: for a process
    // that does not keep the settings (the crash message). Invalid when absent or unreadable.
    static QVariant peek(const QString &key);

    // The bound beyond which a settings file is never read.
    static constexpr qint64 kSizeLimit = 16 * 1024 * 1024;

    // What the start's read found, for the log (names of the copies set aside; empty when
    // none); once.
    struct Findings
    {
        QString damagedAside;
        QString oversizedAside;
        qint64 oversizedSize = 0;
        QString notesCopy;
        // The damaged file's readable values could not be written after it went aside.
        bool notWritten = false;
    };
    static Findings takeFindings();

    // Why a copy of the settings file was kept.
    enum class Copy {
        Damaged, // it could not be read whole: renamed aside, the readable values kept
        Oversized, // far larger than any the program writes: renamed aside, not read
        Notes, // it holds comments, which the program does not write back: copied aside
    };
    Q_ENUM(Copy)

    // What the start found that the user is told in the window besides the copies (see
    // takeDamagedSettingsCopy), and what was found later while nothing listened to the
    // signals below (before the window is there); kept for the window, once. The window
    // words it, in the language it shows.
    struct Unheard
    {
        QList<QPair<Copy, QString>> copies;
        bool pathLost = false;
        bool notWritten = false;
    };
    Unheard takeUnheard();

signals:
    // For the user, about the file: its path stopped being a regular file while the program
    // runs (once), or the values could not be written after the file went aside.
    void notice(const QString &text);
    // A read found the file changed by someone else into something it keeps a copy of
    // (`copy`, the whole path) before anything writes it.
    void keptAside(UserSettings::Copy kind, const QString &copy);

private:
    UserSettings() = default;
    // Who reads the file: the start tells what it found through the findings, the others at
    // once.
    enum class Reader { Start, Save, Refresh };
    // Whether `key` is removed by the program's own changes (itself or a group above it).
    bool removedByChange(const QString &key) const;
    // Takes `read`, what the path holds now, as the file's content, judged as at start: a
    // damaged file is renamed aside and written anew with its readable values (held by the
    // program when the file cannot be written now), one too large or unreadable is renamed
    // aside whole and the file starts anew, comments are copied aside once; each is told.
    // False (and told) when the file can be neither taken nor set aside, or its path is no
    // regular file any more.
    bool takeRead(const SettingsFile::Read &read, Reader reader);
    void takeFileBytes(const QByteArray &bytes);
    void found(Reader reader, Copy kind, const QString &copy, qint64 size = 0);
    enum class Notice { PathLost, NotWritten };
    void tell(Notice notice);
    void logLine(const QString &text) const;
    // Logs that a file the save cannot write over could not be set aside; false.
    bool notSetAside() const;
    void lose();

    QString m_path;
    Access m_access = Access::ReadWrite;
    // The file's bytes as far as the program knows (read or last written) and its values.
    QByteArray m_fileBytes;
    QMap<QString, QVariant> m_fileValues;
    // The program's own changes not yet in the file.
    QMap<QString, QVariant> m_set;
    QStringList m_removed;
    // Values of the file that are not in it yet (a repair that could not be written);
    // beneath the program's changes.
    QMap<QString, QVariant> m_held;
    Unheard m_unheard;
    // Set when a save found the path turned into something else; told once.
    bool m_pathLost = false;
};
