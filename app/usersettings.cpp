#include "usersettings.h"

#include "damagedfile.h"
#include "ddatamanager.h"
#include "initext.h"
#include "settingsfile.h"

#include <QDir>
#include <QFileInfo>
#include <QMetaMethod>
#include <QTextCodec>

#include <cerrno>
#include <iterator>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const char kByteOrderMark[] = "\xEF\xBB\xBF";

// The whole path of the copies set aside at start, until the window tells the user.
QString g_damagedIniCopy;
QString g_notesIniCopy;
QString g_oversizedIniCopy;
// What the log is told of the start's read, until the data manager writes it.
UserSettings::Findings g_findings;

// Whether a file or folder refuses writes: by the system's answer, or by its marks (which
// the administrator's account would pass).
bool refusesWrites(const QFileInfo &info)
{
    const QFileDevice::Permissions writable
        = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return !info.isWritable() || !(info.permissions() & writable);
}

// Text as an ini file holds it: UTF-8 without control characters other than tab and line
// ends.
bool isText(const QByteArray &bytes)
{
    for (const char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        if ((u < 0x20 && c != '\t' && c != '\n' && c != '\r') || u == 0x7f)
            return false;
    }
    QTextCodec::ConverterState state;
    QTextCodec::codecForName("UTF-8")->toUnicode(bytes.constData(), bytes.size(), &state);
    return state.invalidChars == 0 && state.remainingChars == 0;
}

// The file's bytes without the lines that are not text (see isText), line ends kept.
QByteArray textLinesOf(const QByteArray &bytes)
{
    QByteArray kept;
    kept.reserve(bytes.size());
    int from = 0;
    while (from < bytes.size()) {
        int end = bytes.indexOf('\n', from);
        end = end < 0 ? bytes.size() : end + 1;
        const QByteArray line = bytes.mid(from, end - from);
        if (isText(line))
            kept += line;
        from = end;
    }
    return kept;
}

// The text the reader judges: a file that starts with the byte-order mark is read whole as
// UTF-8, yet reported as a format fault.
QByteArray withoutMark(const QByteArray &bytes)
{
    return bytes.startsWith(kByteOrderMark) ? bytes.mid(3) : bytes;
}

struct Judged
{
    bool damaged = false;
    bool comments = false;
    // What could be read: the values that read the same when the lines that are not text
    // are left out, so those a sound file of the same text lines holds (junk and what it
    // hides, such as the keys under a junk section name, are not).
    QMap<QString, QVariant> readable;
};

// Judges bytes read from the settings file as the reader takes them: whole, or damaged with
// what could be read of it.
Judged judge(const QByteArray &bytes)
{
    Judged judged;
    const QByteArray text = withoutMark(bytes);
    const IniText::Parsed parsed = IniText::parse(text);
    judged.comments = parsed.comments;
    judged.damaged = !isText(bytes) || parsed.formatError;
    if (!judged.damaged)
        return judged;
    const QMap<QString, QVariant> sound = IniText::parse(textLinesOf(text)).values;
    for (auto it = parsed.values.cbegin(); it != parsed.values.cend(); ++it) {
        const auto same = sound.constFind(it.key());
        if (same != sound.constEnd() && *same == it.value())
            judged.readable.insert(it.key(), it.value());
    }
    return judged;
}

QMap<QString, QVariant> valuesOf(const QByteArray &bytes)
{
    return IniText::parse(bytes).values;
}

// A file with comments goes aside once as it is (the writer does not write them back).
// Returns the copy's whole path, empty when none was made now.
QString keepComments(const QString &path, const QByteArray &bytes)
{
    const QString notes = QStringLiteral("notes");
    if (!damagedCopyHolding(path, notes).isEmpty())
        return QString();
    const QString aside = copyBytesAside(path, bytes, notes);
    return aside.isEmpty() ? QString() : damagedCopyPath(path, aside);
}

// A copy the start's read kept, for the data manager's log and the window, once they are
// there.
void keepForStart(UserSettings::Copy kind, const QString &copy, qint64 size = 0)
{
    switch (kind) {
    case UserSettings::Copy::Damaged:
        g_findings.damagedAside = QFileInfo(copy).fileName();
        g_damagedIniCopy = copy;
        break;
    case UserSettings::Copy::Oversized:
        g_findings.oversizedAside = QFileInfo(copy).fileName();
        g_findings.oversizedSize = size;
        g_oversizedIniCopy = copy;
        break;
    case UserSettings::Copy::Notes:
        g_findings.notesCopy = g_notesIniCopy = copy;
        break;
    }
}

// What setting a damaged file aside did.
struct SetAside
{
    QString aside; // the copy's file name; empty when the file could not be set aside
    // The readable values that can be written back (a value that reads but cannot be
    // written is in the copy only), and their bytes.
    QMap<QString, QVariant> kept;
    QByteArray bytes;
    // Whether the path holds `bytes` now. With nothing kept nothing is written: the path
    // stays free for the program's next save, never an empty file.
    bool written = false;
};

// A damaged file judged as `judged` goes aside (renamed, byte for byte) and the file is
// written anew with what could be read and written back.
SetAside setAsideDamagedBytes(const QString &path, const Judged &judged)
{
    SetAside result;
    result.kept = judged.readable;
    bool encoded = false;
    result.bytes = IniText::update(QByteArray(), result.kept, QStringList(), &encoded);
    if (!encoded) {
        // A value that cannot be written stays out, one by one.
        for (auto it = result.kept.begin(); it != result.kept.end();) {
            IniText::update(QByteArray(), { { it.key(), it.value() } }, QStringList(), &encoded);
            it = encoded ? std::next(it) : result.kept.erase(it);
        }
        result.bytes = IniText::update(QByteArray(), result.kept, QStringList(), &encoded);
        if (!encoded) {
            result.kept.clear();
            result.bytes.clear();
        }
    }
    // The user's bytes go aside before anything writes the file.
    result.aside = setDamagedFileAside(path);
    if (result.aside.isEmpty())
        return result;
    result.written = result.kept.isEmpty()
        || SettingsFile::write(path, result.bytes) == SettingsFile::Written::Yes;
    return result;
}

} // namespace

UserSettings &UserSettings::instance()
{
    static UserSettings *settings = new UserSettings;
    return *settings;
}

UserSettings::Access UserSettings::accessOf(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    const QFileInfo folder(QFileInfo(path).absolutePath());
    struct stat info;
    if (::lstat(name.constData(), &info) != 0) {
        if (errno != ENOENT)
            return Access::None;
        // Made by the first write, in a folder that takes it (or that is made then).
        if (!folder.exists())
            return Access::ReadWrite;
        return folder.isDir() && !refusesWrites(folder) ? Access::ReadWrite : Access::ReadOnly;
    }
    // Through a link to what it names: only a regular file is ever opened, as opening a
    // pipe waits for a writer and a device may answer anything.
    if (::stat(name.constData(), &info) != 0 || !S_ISREG(info.st_mode)
        || ::access(name.constData(), R_OK) != 0)
        return Access::None;
    return refusesWrites(QFileInfo(path)) || refusesWrites(folder) ? Access::ReadOnly
                                                                   : Access::ReadWrite;
}

QString UserSettings::setAsideDamaged(const QString &path, QByteArray &bytes)
{
    const Judged judged = judge(bytes);
    if (!judged.damaged)
        return QString();
    const SetAside repair = setAsideDamagedBytes(path, judged);
    if (repair.aside.isEmpty())
        return QString();
    keepForStart(Copy::Damaged, damagedCopyPath(path, repair.aside));
    g_findings.notWritten = !repair.written;
    bytes = repair.written ? repair.bytes : QByteArray();
    return repair.aside;
}

UserSettings::Access UserSettings::prepare()
{
    m_path = DDataManager::userIniPath();
    // The one read of this start: judged by what was opened, never opened again.
    const SettingsFile::Read read = SettingsFile::read(m_path, kSizeLimit);
    const QFileInfo folder(QFileInfo(m_path).absolutePath());
    Access access = Access::ReadWrite;
    switch (read.kind) {
    case SettingsFile::Read::Absent:
        // Made by the first write, in a folder that takes it (or that is made then).
        if (folder.exists() && (!folder.isDir() || refusesWrites(folder)))
            access = Access::ReadOnly;
        break;
    case SettingsFile::Read::File:
    case SettingsFile::Read::TooLarge:
        if (refusesWrites(QFileInfo(m_path)) || refusesWrites(folder))
            access = Access::ReadOnly;
        break;
    case SettingsFile::Read::NotAFile:
    case SettingsFile::Read::Unreadable:
        access = Access::None;
        break;
    }

    m_access = access;
    m_pathLost = false;
    m_set.clear();
    m_removed.clear();
    m_held.clear();
    m_unheard = Unheard();
    takeFileBytes(QByteArray());
    // A file that can be written is judged: one the program would not write over unseen is
    // set aside (or copied) first. One that cannot is taken as it is.
    if (access == Access::ReadWrite && !takeRead(read, Reader::Start))
        m_access = Access::ReadOnly;
    if (m_access != Access::ReadWrite && read.kind == SettingsFile::Read::File)
        takeFileBytes(read.bytes);
    return m_access;
}

UserSettings::Findings UserSettings::takeFindings()
{
    const Findings findings = g_findings;
    g_findings = Findings();
    return findings;
}

void UserSettings::takeFileBytes(const QByteArray &bytes)
{
    m_fileBytes = bytes;
    m_fileValues = valuesOf(bytes);
}

UserSettings::Unheard UserSettings::takeUnheard()
{
    const Unheard unheard = m_unheard;
    m_unheard = Unheard();
    return unheard;
}

bool UserSettings::removedByChange(const QString &key) const
{
    for (const QString &removed : m_removed) {
        if (removed.isEmpty() || key == removed || key.startsWith(removed + QLatin1Char('/')))
            return true;
    }
    return false;
}

QVariant UserSettings::value(const QString &key, const QVariant &fallback) const
{
    const auto set = m_set.constFind(key);
    if (set != m_set.constEnd())
        return *set;
    if (removedByChange(key))
        return fallback;
    const auto held = m_held.constFind(key);
    if (held != m_held.constEnd())
        return *held;
    return m_fileValues.value(key, fallback);
}

bool UserSettings::contains(const QString &key) const
{
    return m_set.contains(key)
        || (!removedByChange(key) && (m_held.contains(key) || m_fileValues.contains(key)));
}

void UserSettings::setValue(const QString &key, const QVariant &value)
{
    // A key set again after it was removed holds the new value.
    m_removed.removeAll(key);
    m_set.insert(key, value);
}

void UserSettings::remove(const QString &key)
{
    for (auto it = m_set.begin(); it != m_set.end();) {
        if (key.isEmpty() || it.key() == key || it.key().startsWith(key + QLatin1Char('/')))
            it = m_set.erase(it);
        else
            ++it;
    }
    if (!m_removed.contains(key))
        m_removed.append(key);
}

void UserSettings::discardChange(const QString &key)
{
    m_set.remove(key);
    m_removed.removeAll(key);
}

void UserSettings::logLine(const QString &text) const
{
    if (DDataManager *data = DDataManager::existingInstance())
        data->writeLog(text);
}

void UserSettings::tell(Notice notice)
{
    if (!isSignalConnected(QMetaMethod::fromSignal(&UserSettings::notice))) {
        (notice == Notice::PathLost ? m_unheard.pathLost : m_unheard.notWritten) = true;
        return;
    }
    emit this->notice(notice == Notice::PathLost ? DDataManager::lostSettingsNotice()
                                                 : DDataManager::notWrittenSettingsNotice());
}

void UserSettings::lose()
{
    if (m_pathLost)
        return;
    m_pathLost = true;
    logLine(QStringLiteral("Settings file is no longer a regular file: %1; changes are not saved")
                .arg(m_path));
    tell(Notice::PathLost);
}

bool UserSettings::notSetAside() const
{
    logLine(QStringLiteral("Settings file could not be read and not be set aside: %1; changes "
                           "are not saved")
                .arg(m_path));
    return false;
}

void UserSettings::found(Reader reader, Copy kind, const QString &copy, qint64 size)
{
    if (reader == Reader::Start) {
        keepForStart(kind, copy, size);
        return;
    }
    const QString aside = QFileInfo(copy).fileName();
    switch (kind) {
    case Copy::Damaged:
        logLine(
            QStringLiteral("Settings file could not be read: %1; kept as %2").arg(m_path, aside));
        break;
    case Copy::Oversized:
        logLine(QStringLiteral("Settings file is far larger than the program writes (%1 bytes): "
                               "%2; kept as %3")
                    .arg(size)
                    .arg(m_path, aside));
        break;
    case Copy::Notes:
        logLine(QStringLiteral("Settings file holds comments, which are not written back: %1; "
                               "kept as %2")
                    .arg(m_path, copy));
        break;
    }
    if (isSignalConnected(QMetaMethod::fromSignal(&UserSettings::keptAside)))
        emit keptAside(kind, copy);
    else
        m_unheard.copies << qMakePair(kind, copy);
}

bool UserSettings::takeRead(const SettingsFile::Read &read, Reader reader)
{
    switch (read.kind) {
    case SettingsFile::Read::Absent:
        // Removed meanwhile (a user starting afresh): the program's changes start it anew.
        takeFileBytes(QByteArray());
        return true;
    case SettingsFile::Read::NotAFile:
        lose();
        return false;
    case SettingsFile::Read::File:
        // Judged when it was taken.
        if (read.bytes == m_fileBytes)
            return true;
        break;
    case SettingsFile::Read::TooLarge:
    case SettingsFile::Read::Unreadable: {
        // Too large to read, or not readable: kept whole, the file starts anew.
        const QString aside = setDamagedFileAside(m_path);
        if (aside.isEmpty())
            return notSetAside();
        found(reader, read.kind == SettingsFile::Read::TooLarge ? Copy::Oversized : Copy::Damaged,
            damagedCopyPath(m_path, aside), read.size);
        takeFileBytes(QByteArray());
        return true;
    }
    }

    const Judged judged = judge(read.bytes);
    if (!judged.damaged) {
        if (judged.comments) {
            const QString copy = keepComments(m_path, read.bytes);
            if (!copy.isEmpty())
                found(reader, Copy::Notes, copy);
        }
        takeFileBytes(read.bytes);
        return true;
    }
    const SetAside repair = setAsideDamagedBytes(m_path, judged);
    if (repair.aside.isEmpty())
        return notSetAside();
    found(reader, Copy::Damaged, damagedCopyPath(m_path, repair.aside));
    if (repair.written) {
        takeFileBytes(repair.bytes);
        return true;
    }
    // The copy holds them, the path nothing: the program keeps what could be read until a
    // save puts it in the file.
    takeFileBytes(QByteArray());
    m_held.insert(repair.kept);
    logLine(QStringLiteral("Settings file could not be written: %1; its readable values are "
                           "kept until a save succeeds")
                .arg(m_path));
    if (reader == Reader::Start) {
        // Told by the window with the start's other findings.
        g_findings.notWritten = m_unheard.notWritten = true;
    } else if (reader == Reader::Refresh) {
        tell(Notice::NotWritten);
    }
    // A save tells by its own answer whether they reached the file.
    return true;
}

bool UserSettings::save()
{
    if (m_access != Access::ReadWrite || m_path.isEmpty())
        return false;
    // Nothing of the program's to put in the file: the file is left as it is.
    if (m_set.isEmpty() && m_removed.isEmpty() && m_held.isEmpty())
        return !m_pathLost;
    // The file as it is now, judged as at start.
    if (!takeRead(SettingsFile::read(m_path, kSizeLimit), Reader::Save))
        return false;
    const QByteArray base = m_fileBytes;
    // What the file should hold and does not yet goes first, then the removals: a key set
    // after its group was removed is the program's latest word.
    bool encoded = true;
    QByteArray bytes = base;
    if (!m_held.isEmpty())
        bytes = IniText::update(bytes, m_held, {}, &encoded);
    if (encoded && !m_removed.isEmpty())
        bytes = IniText::update(bytes, {}, m_removed, &encoded);
    if (encoded && !m_set.isEmpty())
        bytes = IniText::update(bytes, m_set, {}, &encoded);
    if (!encoded) {
        logLine(QStringLiteral("Settings could not be written as text: %1").arg(m_path));
        return false;
    }
    if (bytes != base) {
        switch (SettingsFile::write(m_path, bytes)) {
        case SettingsFile::Written::Yes:
            break;
        case SettingsFile::Written::NotAFile:
            lose();
            return false;
        case SettingsFile::Written::Failed:
            logLine(QStringLiteral("Settings file could not be written: %1").arg(m_path));
            return false;
        }
    }
    // The file holds the program's values (already, or now).
    m_pathLost = false;
    m_set.clear();
    m_removed.clear();
    m_held.clear();
    takeFileBytes(bytes);
    return true;
}

void UserSettings::refresh()
{
    if (m_access == Access::None)
        return;
    const SettingsFile::Read read = SettingsFile::read(m_path, kSizeLimit);
    if (m_access == Access::ReadWrite) {
        takeRead(read, Reader::Refresh);
        return;
    }
    // Nothing can be set aside: a sound file is taken as it is.
    if (read.kind == SettingsFile::Read::Absent)
        takeFileBytes(QByteArray());
    else if (read.kind == SettingsFile::Read::File && read.bytes != m_fileBytes
        && !judge(read.bytes).damaged)
        takeFileBytes(read.bytes);
}

bool UserSettings::canSave() const
{
    return m_access == Access::ReadWrite && accessOf(m_path) == Access::ReadWrite;
}

QVariant UserSettings::peek(const QString &key)
{
    const SettingsFile::Read read = SettingsFile::read(DDataManager::userIniPath(), kSizeLimit);
    if (read.kind != SettingsFile::Read::File)
        return QVariant();
    return valuesOf(read.bytes).value(key);
}

QString takeDamagedSettingsCopy()
{
    const QString copy = g_damagedIniCopy;
    g_damagedIniCopy.clear();
    return copy;
}

QString takeSettingsNotesCopy()
{
    const QString copy = g_notesIniCopy;
    g_notesIniCopy.clear();
    return copy;
}

QString takeOversizedSettingsCopy()
{
    const QString copy = g_oversizedIniCopy;
    g_oversizedIniCopy.clear();
    return copy;
}
