#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "settingsfile.h"

class DDataManager;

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
//
// A file that a write would change beyond the program's own values (a damaged one, one
// with comments) is copied aside first, byte for byte and on the disk, and only then
// written over; while the copy or the write cannot be done, the file stays as it was and
// nothing is saved. So at any moment the path holds the user's file or its repair with the
// copy beside it, and nothing of the user's is held in memory only.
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
    // be read and written is copied aside byte for byte and written anew with its readable
    // values when damaged, set aside whole when far too large (the defaults used), and
    // copied aside once when it holds comments, which the program does not write back.
    // Forgets the changes and the untaken findings of an earlier start.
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
    // become something other than a regular file, the values could not be written as text,
    // or the file needs a copy aside that could not be made. The file is judged first as at
    // start: one that has meanwhile become damaged is copied aside and the save writes its
    // readable values with the changes on top; one far too large is set aside; one with new
    // comments is copied aside. The changes stay held until a save succeeds.
    bool save();
    // Takes in what another program wrote to the file since the program last read or wrote
    // it (the program's own changes stay on top), judged as at start: for a view that shows
    // the settings as they are now.
    void refresh();

    // Whether a change reaches the file now.
    bool canSave() const;

    // A value of the file as it is now, read once, without keeping anything: for a process
    // that does not keep the settings (the crash message). Invalid when absent or unreadable.
    static QVariant peek(const QString &key);

    // The bound beyond which a settings file is never read.
    static constexpr qint64 kSizeLimit = 16 * 1024 * 1024;

    // What a read or a save found that the user is told of.
    struct Finding
    {
        enum Kind {
            Damaged, // could not be read whole: copied aside, then written anew with what
                     // could be read
            Oversized, // far larger than any the program writes: set aside whole, not read
            Notes, // holds comments, which the program does not write back: copied aside
            PathLost, // no longer a regular file: changes are not saved
            LeftAsItIs, // its copy aside or its new content could not be written: the file
                        // is as it was, and changes wait until both can be
        };
        Kind kind = Damaged;
        QString copy; // the copy's whole path; for LeftAsItIs the copy made, if any
        qint64 size = 0; // of the file (Oversized)
    };
    // The findings the window has not taken yet, oldest first; each is taken once. Whichever
    // read found them and whenever: they wait here, also before there is a window.
    QList<Finding> takeFindings();
    // Writes the findings not logged yet to `data`'s log; found while a data manager exists,
    // they are logged at once.
    void logFindings(DDataManager &data);

signals:
    // A finding waits for takeFindings.
    void newFindings();

private:
    UserSettings() = default;
    // Who reads the file.
    enum class Reader { Start, Save, Refresh };
    // Whether `key` is removed by the program's own changes (itself or a group above it).
    bool removedByChange(const QString &key) const;
    // Takes `read`, what the path holds now, as the file's content, judged as at start: a
    // damaged file is copied aside, then (for the start and a refresh) written anew with its
    // readable values, which a save writes with its changes; one too large or unreadable is
    // set aside whole and the file starts anew; comments are copied aside once. What the
    // save builds on is in m_fileBytes then. False (and told) when the file can be neither
    // taken nor set aside, or its path is no regular file any more; for a save also when a
    // copy it needs could not be made.
    bool takeRead(const SettingsFile::Read &read, Reader reader);
    // Sets a file that is not read (too large, unreadable) aside whole: renamed, or, where the
    // path is a link, copied (the link stays). The copy's whole path, empty when it could not
    // be made; `made` tells whether it was made now.
    QString setAsideWhole(bool *made);
    // Writes the repair of a damaged file (m_fileBytes) over it, its copy made.
    bool writeRepair();
    // The repair of the damaged file copied as m_repairCopy is settled: told, once a copy.
    void tellRepaired();
    // The file at the path holds `bytes` (`fit`: judged fit to write over as it is).
    void takeFileBytes(const QByteArray &bytes, bool fit);
    void takeFileBytes(const QByteArray &bytes, const QMap<QString, QVariant> &values, bool fit);
    void found(Finding::Kind kind, const QString &copy = QString(), qint64 size = 0);
    // The file stays as it was: told once until it is judged fit again.
    void leaveAsItIs();
    void logLine(const QString &text) const;
    QString logLineOf(const Finding &finding) const;
    // Logs that a file the save cannot write over could not be set aside; false.
    bool notSetAside() const;
    void lose();

    QString m_path;
    Access m_access = Access::ReadWrite;
    // What a save builds on: the file's bytes as far as the program knows (read or last
    // written), or the repair of a damaged file at the path; and its values.
    QByteArray m_fileBytes;
    QMap<QString, QVariant> m_fileValues;
    // Whether the path holds m_fileBytes, judged fit to write over.
    bool m_fit = true;
    // The copy of the damaged file at the path whose repair is not written yet, and the
    // copy last told of.
    QString m_repairCopy;
    QString m_toldRepair;
    // The program's own changes not yet in the file.
    QMap<QString, QVariant> m_set;
    QStringList m_removed;
    // The findings not yet logged or not yet taken by the window.
    struct Waiting
    {
        Finding finding;
        bool logged = false;
        bool taken = false;
    };
    QList<Waiting> m_findings;
    // Set when a save found the path turned into something else; told once.
    bool m_pathLost = false;
    // Set when the user was told the file was left as it is; told once.
    bool m_leftTold = false;
};
