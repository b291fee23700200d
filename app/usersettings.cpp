#include "usersettings.h"

#include "damagedfile.h"
#include "ddatamanager.h"
#include "initext.h"
#include "settingsfile.h"

#include <QFileInfo>
#include <QTextCodec>

#include <cerrno>
#include <iterator>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const char kByteOrderMark[] = "\xEF\xBB\xBF";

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

// What a damaged file becomes: the readable values that can be written back (a value that
// reads but cannot be written is in the copy only), and their bytes; empty when nothing of
// it can be written (an entry the writer drops, such as an empty key, counts as nothing).
struct Repair
{
    QMap<QString, QVariant> kept;
    QByteArray bytes;
};

Repair repairOf(const Judged &judged)
{
    Repair result;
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
    m_leftTold = false;
    m_toldRepair.clear();
    m_set.clear();
    m_removed.clear();
    m_findings.clear();
    takeFileBytes(QByteArray(), true);
    // A file that can be written is judged: one the program would not write over unseen is
    // copied or set aside first. One that cannot is taken as it is.
    if (access == Access::ReadWrite && !takeRead(read, Reader::Start))
        m_access = Access::ReadOnly;
    if (m_access != Access::ReadWrite && read.kind == SettingsFile::Read::File)
        takeFileBytes(read.bytes, false);
    return m_access;
}

void UserSettings::takeFileBytes(const QByteArray &bytes, bool fit)
{
    takeFileBytes(bytes, valuesOf(bytes), fit);
}

void UserSettings::takeFileBytes(
    const QByteArray &bytes, const QMap<QString, QVariant> &values, bool fit)
{
    m_fileBytes = bytes;
    m_fileValues = values;
    m_fit = fit;
    if (fit)
        m_leftTold = false;
}

QList<UserSettings::Finding> UserSettings::takeFindings()
{
    QList<Finding> taken;
    for (auto it = m_findings.begin(); it != m_findings.end();) {
        if (!it->taken)
            taken << it->finding;
        it->taken = true;
        it = it->logged ? m_findings.erase(it) : std::next(it);
    }
    return taken;
}

void UserSettings::logFindings(DDataManager &data)
{
    for (auto it = m_findings.begin(); it != m_findings.end();) {
        if (!it->logged)
            data.writeLog(logLineOf(it->finding));
        it->logged = true;
        it = it->taken ? m_findings.erase(it) : std::next(it);
    }
}

QString UserSettings::logLineOf(const Finding &finding) const
{
    const QString aside = QFileInfo(finding.copy).fileName();
    switch (finding.kind) {
    case Finding::Damaged:
        return QStringLiteral("Settings file could not be read: %1; kept as %2").arg(m_path, aside);
    case Finding::Oversized:
        return QStringLiteral("Settings file is far larger than the program writes (%1 bytes): "
                              "%2; kept as %3, the defaults are used")
            .arg(finding.size)
            .arg(m_path, aside);
    case Finding::Notes:
        return QStringLiteral("Settings file holds comments, which are not written back: %1; "
                              "kept as %2")
            .arg(m_path, finding.copy);
    case Finding::PathLost:
        return QStringLiteral("Settings file is no longer a regular file: %1; changes are not "
                              "saved")
            .arg(m_path);
    case Finding::LeftAsItIs:
        break;
    }
    return QStringLiteral("Settings file could not be copied aside and written anew: %1; it is "
                          "left as it is, and changes are not saved until both succeed%2")
        .arg(m_path,
            finding.copy.isEmpty() ? QString()
                                   : QStringLiteral(" (a copy is kept as %1)").arg(aside));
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

void UserSettings::found(Finding::Kind kind, const QString &copy, qint64 size)
{
    Waiting waiting;
    waiting.finding.kind = kind;
    waiting.finding.copy = copy;
    waiting.finding.size = size;
    m_findings << waiting;
    if (DDataManager *data = DDataManager::existingInstance())
        logFindings(*data);
    emit newFindings();
}

void UserSettings::leaveAsItIs()
{
    if (m_leftTold)
        return;
    m_leftTold = true;
    found(Finding::LeftAsItIs, m_repairCopy);
}

void UserSettings::lose()
{
    if (m_pathLost)
        return;
    m_pathLost = true;
    found(Finding::PathLost);
}

bool UserSettings::notSetAside() const
{
    logLine(QStringLiteral("Settings file could not be read and not be set aside: %1; changes "
                           "are not saved")
                .arg(m_path));
    return false;
}

QString UserSettings::setAsideWhole(bool *made)
{
    // A link stays a link, naming the user's file: what it names is copied, and the next
    // save writes through it.
    if (QFileInfo(m_path).isSymLink()) {
        const QString aside = copyDamagedFileAside(m_path, QStringLiteral("damaged"), made);
        return aside.isEmpty() ? QString() : damagedCopyPath(m_path, aside);
    }
    const QString aside = setDamagedFileAside(m_path);
    *made = !aside.isEmpty();
    return aside.isEmpty() ? QString() : damagedCopyPath(m_path, aside);
}

bool UserSettings::writeRepair()
{
    switch (SettingsFile::write(m_path, m_fileBytes)) {
    case SettingsFile::Written::Yes:
        break;
    case SettingsFile::Written::NotAFile:
        lose();
        return false;
    case SettingsFile::Written::Failed:
        // The user's file stays as it was; the program goes on with what it could read of it.
        leaveAsItIs();
        return true;
    }
    takeFileBytes(m_fileBytes, m_fileValues, true);
    tellRepaired();
    return true;
}

void UserSettings::tellRepaired()
{
    if (m_repairCopy != m_toldRepair)
        found(Finding::Damaged, m_repairCopy);
    m_toldRepair = m_repairCopy;
    m_repairCopy.clear();
}

bool UserSettings::takeRead(const SettingsFile::Read &read, Reader reader)
{
    m_repairCopy.clear();
    switch (read.kind) {
    case SettingsFile::Read::Absent:
        // Removed meanwhile (a user starting afresh): the program's changes start it anew.
        takeFileBytes(QByteArray(), true);
        return true;
    case SettingsFile::Read::NotAFile:
        lose();
        return false;
    case SettingsFile::Read::File:
        // Judged when it was taken.
        if (m_fit && read.bytes == m_fileBytes)
            return true;
        break;
    case SettingsFile::Read::TooLarge:
    case SettingsFile::Read::Unreadable: {
        // Too large to read, or not readable: kept whole, the file starts anew.
        bool made = false;
        const QString copy = setAsideWhole(&made);
        if (copy.isEmpty())
            return notSetAside();
        if (made) {
            found(read.kind == SettingsFile::Read::TooLarge ? Finding::Oversized : Finding::Damaged,
                copy, read.size);
        }
        // Renamed, the path is free; copied, the link still names the old bytes, which the
        // next save writes over.
        takeFileBytes(QByteArray(), !QFileInfo(m_path).isSymLink());
        return true;
    }
    }

    const Judged judged = judge(read.bytes);
    if (!judged.damaged) {
        if (judged.comments) {
            bool made = false;
            const QString aside
                = copyBytesAside(m_path, read.bytes, QStringLiteral("notes"), &made);
            if (aside.isEmpty()) {
                // Never written over without its copy: the values are taken, and the next
                // read or save tries the copy again.
                takeFileBytes(read.bytes, false);
                leaveAsItIs();
                return reader != Reader::Save;
            }
            if (made)
                found(Finding::Notes, damagedCopyPath(m_path, aside));
        }
        takeFileBytes(read.bytes, true);
        return true;
    }
    // The user's bytes are copied aside, and on the disk, before anything writes the file;
    // the file stays at its path until its repair is written over it.
    const Repair repair = repairOf(judged);
    takeFileBytes(repair.bytes, repair.kept, false);
    const QString aside = copyBytesAside(m_path, read.bytes);
    if (aside.isEmpty()) {
        leaveAsItIs();
        return reader != Reader::Save;
    }
    m_repairCopy = damagedCopyPath(m_path, aside);
    // A save writes the repair with its changes on top.
    if (reader == Reader::Save)
        return true;
    // With nothing to write, the file stays until a save has something (never an empty
    // file); the program goes on without its values.
    if (repair.bytes.isEmpty()) {
        tellRepaired();
        return true;
    }
    return writeRepair();
}

bool UserSettings::save()
{
    if (m_access != Access::ReadWrite || m_path.isEmpty())
        return false;
    // Nothing of the program's to put in the file: the file is left as it is.
    if (m_set.isEmpty() && m_removed.isEmpty())
        return !m_pathLost;
    // The file as it is now, judged as at start.
    if (!takeRead(SettingsFile::read(m_path, kSizeLimit), Reader::Save))
        return false;
    // The removals first: a key set after its group was removed is the program's latest
    // word.
    bool encoded = true;
    QByteArray bytes = m_fileBytes;
    if (!m_removed.isEmpty())
        bytes = IniText::update(bytes, {}, m_removed, &encoded);
    if (encoded && !m_set.isEmpty())
        bytes = IniText::update(bytes, m_set, {}, &encoded);
    if (!encoded) {
        logLine(QStringLiteral("Settings could not be written as text: %1").arg(m_path));
        return false;
    }
    // A file judged fit is written when it changes; one waiting for its repair whenever
    // there is something to write (never an empty file over it).
    if (m_fit ? bytes != m_fileBytes : !bytes.isEmpty()) {
        switch (SettingsFile::write(m_path, bytes)) {
        case SettingsFile::Written::Yes:
            break;
        case SettingsFile::Written::NotAFile:
            lose();
            return false;
        case SettingsFile::Written::Failed:
            logLine(QStringLiteral("Settings file could not be written: %1").arg(m_path));
            if (!m_repairCopy.isEmpty())
                leaveAsItIs();
            return false;
        }
        takeFileBytes(bytes, true);
        if (!m_repairCopy.isEmpty())
            tellRepaired();
    }
    // The file holds the program's values (already, or now).
    m_pathLost = false;
    m_set.clear();
    m_removed.clear();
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
        takeFileBytes(QByteArray(), false);
    else if (read.kind == SettingsFile::Read::File && read.bytes != m_fileBytes
        && !judge(read.bytes).damaged)
        takeFileBytes(read.bytes, false);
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
