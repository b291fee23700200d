#include "usersettings.h"

#include "damagedfile.h"
#include "ddatamanager.h"
#include "initext.h"
#include "settingsfile.h"

#include <QDir>
#include <QFileInfo>
#include <QTextCodec>

#include <algorithm>
#include <cerrno>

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

// A key or value text that a settings file of ours holds: no control characters and
// nothing the reader had to replace.
bool isCleanText(const QString &text)
{
    for (const QChar c : text) {
        if (c == QChar::ReplacementCharacter
            || (c.category() == QChar::Other_Control && c != QLatin1Char('\t')))
            return false;
    }
    return true;
}

bool isCleanValue(const QVariant &value)
{
    if (value.type() == QVariant::String)
        return isCleanText(value.toString());
    if (value.type() == QVariant::StringList) {
        const QStringList items = value.toStringList();
        return std::all_of(items.cbegin(), items.cend(), isCleanText);
    }
    return value.isValid();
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
    // What could be read.
    QMap<QString, QVariant> readable;
};

// Judges bytes read from the settings file as the reader takes them: whole, or damaged with
// what could be read of it.
Judged judge(const QByteArray &bytes)
{
    Judged judged;
    const IniText::Parsed parsed = IniText::parse(withoutMark(bytes));
    judged.comments = parsed.comments;
    judged.damaged = !isText(bytes) || parsed.formatError;
    if (!judged.damaged)
        return judged;
    for (auto it = parsed.values.cbegin(); it != parsed.values.cend(); ++it) {
        if (isCleanText(it.key()) && isCleanValue(it.value()))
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

// A damaged file read as `bytes` (judged as `judged`) goes aside (renamed, byte for byte) and
// the file is written anew with what could be read; `bytes` becomes that. Returns the aside
// name, empty when the file is sound or could not be set aside.
QString setAsideDamagedBytes(const QString &path, const Judged &judged, QByteArray &bytes)
{
    if (!judged.damaged)
        return QString();
    // The user's bytes go aside before anything writes the file.
    const QString aside = setDamagedFileAside(path);
    if (aside.isEmpty())
        return QString();
    bool encoded = false;
    bytes = IniText::update(QByteArray(), judged.readable, QStringList(), &encoded);
    if (!encoded)
        bytes.clear();
    SettingsFile::write(path, bytes);
    return aside;
}

// As setAsideDamagedBytes, for the start's read: the log and the window are told of the copy.
QString setAsideDamagedAtStart(const QString &path, const Judged &judged, QByteArray &bytes)
{
    const QString aside = setAsideDamagedBytes(path, judged, bytes);
    if (!aside.isEmpty()) {
        g_findings.damagedAside = aside;
        g_damagedIniCopy = damagedCopyPath(path, aside);
    }
    return aside;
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
    return setAsideDamagedAtStart(path, judge(bytes), bytes);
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

    QByteArray bytes = read.kind == SettingsFile::Read::File ? read.bytes : QByteArray();
    if (access == Access::ReadWrite && read.kind == SettingsFile::Read::TooLarge) {
        // Never read: set aside whole, and the start goes on with the defaults.
        const QString aside = setDamagedFileAside(m_path);
        if (aside.isEmpty()) {
            access = Access::ReadOnly;
        } else {
            g_findings.oversizedAside = aside;
            g_findings.oversizedSize = read.size;
            g_oversizedIniCopy = damagedCopyPath(m_path, aside);
        }
    } else if (access == Access::ReadWrite && read.kind == SettingsFile::Read::File) {
        const Judged judged = judge(bytes);
        if (judged.damaged) {
            setAsideDamagedAtStart(m_path, judged, bytes);
        } else if (judged.comments) {
            const QString copy = keepComments(m_path, bytes);
            if (!copy.isEmpty())
                g_findings.notesCopy = g_notesIniCopy = copy;
        }
    }
    m_access = access;
    m_pathLost = false;
    m_set.clear();
    m_removed.clear();
    takeFileBytes(bytes);
    return access;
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
    return m_fileValues.value(key, fallback);
}

bool UserSettings::contains(const QString &key) const
{
    return m_set.contains(key) || (!removedByChange(key) && m_fileValues.contains(key));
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

void UserSettings::lose()
{
    if (m_pathLost)
        return;
    m_pathLost = true;
    logLine(QStringLiteral("Settings file is no longer a regular file: %1; changes are not saved")
                .arg(m_path));
    emit pathLost(DDataManager::lostSettingsNotice());
}

bool UserSettings::notSetAside() const
{
    logLine(QStringLiteral("Settings file could not be read and not be set aside: %1; changes "
                           "are not saved")
                .arg(m_path));
    return false;
}

bool UserSettings::readForSave(QByteArray *base)
{
    const SettingsFile::Read read = SettingsFile::read(m_path, kSizeLimit);
    switch (read.kind) {
    case SettingsFile::Read::Absent:
        // Removed meanwhile (a user starting afresh): the program's changes start it anew.
        base->clear();
        return true;
    case SettingsFile::Read::NotAFile:
        lose();
        return false;
    case SettingsFile::Read::File:
        if (read.bytes == m_fileBytes) {
            *base = read.bytes;
            return true;
        }
        break;
    case SettingsFile::Read::TooLarge:
    case SettingsFile::Read::Unreadable:
        break;
    }

    // Changed by someone else meanwhile: judged as at start, and never replaced unseen.
    if (read.kind == SettingsFile::Read::File) {
        QByteArray bytes = read.bytes;
        const Judged judged = judge(bytes);
        if (!judged.damaged) {
            if (judged.comments) {
                const QString copy = keepComments(m_path, bytes);
                if (!copy.isEmpty()) {
                    logLine(QStringLiteral("Settings file holds comments, which are not written "
                                           "back: %1; kept as %2")
                                .arg(m_path, copy));
                    emit keptAside(Copy::Notes, copy);
                }
            }
            *base = bytes;
            return true;
        }
        const QString aside = setAsideDamagedBytes(m_path, judged, bytes);
        if (aside.isEmpty())
            return notSetAside();
        logLine(
            QStringLiteral("Settings file could not be read: %1; kept as %2").arg(m_path, aside));
        emit keptAside(Copy::Damaged, damagedCopyPath(m_path, aside));
        // The file holds what could be read of it now.
        m_fileBytes = bytes;
        *base = bytes;
        return true;
    }
    // Too large to read, or no longer readable: kept whole, the changes start it anew.
    const QString aside = setDamagedFileAside(m_path);
    if (aside.isEmpty())
        return notSetAside();
    const QString copy = damagedCopyPath(m_path, aside);
    if (read.kind == SettingsFile::Read::TooLarge) {
        logLine(QStringLiteral("Settings file is far larger than the program writes (%1 bytes): "
                               "%2; kept as %3")
                    .arg(read.size)
                    .arg(m_path, aside));
        emit keptAside(Copy::Oversized, copy);
    } else {
        logLine(
            QStringLiteral("Settings file could not be read: %1; kept as %2").arg(m_path, aside));
        emit keptAside(Copy::Damaged, copy);
    }
    m_fileBytes.clear();
    base->clear();
    return true;
}

bool UserSettings::save()
{
    if (m_access != Access::ReadWrite || m_path.isEmpty())
        return false;
    // Nothing of the program's to put in the file: the file is left as it is.
    if (m_set.isEmpty() && m_removed.isEmpty())
        return !m_pathLost;
    QByteArray base;
    if (!readForSave(&base))
        return false;
    // Removals first: a key set after its group was removed is the program's latest word.
    bool encoded = true;
    QByteArray bytes = base;
    if (!m_removed.isEmpty())
        bytes = IniText::update(bytes, {}, m_removed, &encoded);
    if (encoded && !m_set.isEmpty())
        bytes = IniText::update(bytes, m_set, {}, &encoded);
    if (!encoded) {
        logLine(QStringLiteral("Settings could not be written as text: %1").arg(m_path));
        return false;
    }
    if (bytes == base) {
        // The file holds the program's values already.
        m_set.clear();
        m_removed.clear();
        takeFileBytes(base);
        return true;
    }
    switch (SettingsFile::write(m_path, bytes)) {
    case SettingsFile::Written::Yes:
        m_pathLost = false;
        m_set.clear();
        m_removed.clear();
        takeFileBytes(bytes);
        return true;
    case SettingsFile::Written::NotAFile:
        lose();
        return false;
    case SettingsFile::Written::Failed:
        logLine(QStringLiteral("Settings file could not be written: %1").arg(m_path));
        return false;
    }
    return false;
}

void UserSettings::refresh()
{
    if (m_access == Access::None)
        return;
    const SettingsFile::Read read = SettingsFile::read(m_path, kSizeLimit);
    if (read.kind == SettingsFile::Read::Absent) {
        takeFileBytes(QByteArray());
    } else if (read.kind == SettingsFile::Read::File && read.bytes != m_fileBytes
        && !judge(read.bytes).damaged) {
        takeFileBytes(read.bytes);
    }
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
