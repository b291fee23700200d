#include "ddatamanager.h"

#include "damagedfile.h"
#include "logcollectclass.h"
#include "settingsfile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextCodec>

#include <algorithm>
#include <cerrno>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const char *const kStartLine = "********************--------------------Start collect log:";

// Creates the folder when missing, with any missing parents: on a fresh account the
// parent of the application data location may not exist yet.
void makeFolder(const QString &path)
{
    QDir().mkpath(path);
}

QFont themeFont(const QString &family, int weight)
{
    QFont font;
    if (!family.isEmpty())
        font.setFamily(family);
    font.setPointSize(10);
    font.setWeight(weight);
    font.setItalic(false);
    return font;
}

} // namespace

namespace {
DDataManager *g_instance = nullptr;
}

DDataManager *DDataManager::getInstance()
{
    static DDataManager *instance = g_instance = new DDataManager;
    return instance;
}

namespace {

// The name a damaged user ini was kept as, until the log records it.
QString g_damagedIniAside;
// Its whole path, until the window tells the user.
QString g_damagedIniCopy;
// The whole path of the copy kept of a user ini with comments, until the window tells the
// user.
QString g_notesIniCopy;
// The name and whole path of a user ini set aside for its size; its size.
QString g_oversizedIniAside;
QString g_oversizedIniCopy;
qint64 g_oversizedIniSize = 0;

const char kByteOrderMark[] = "\xEF\xBB\xBF";

// Far beyond any settings file the program writes (a few hundred bytes): such a file is
// not read.
constexpr qint64 kUserIniLimit = 16 * 1024 * 1024;

// What prepareUserIni found. The program's settings live in a working copy of the user ini
// in a private folder, which every QSettings of the process opens; saveUserSettings puts it
// in the user ini. So nothing ever opens the user ini by name, whatever it has become.
DDataManager::UserIniAccess g_userIniAccess = DDataManager::UserIniAccess::ReadWrite;
std::unique_ptr<QTemporaryDir> g_workFolder;
QString g_workPath;
int g_workCount = 0;
// Whether a start has read the user ini that no data manager (no window) has taken yet.
bool g_preparedForStart = false;
bool g_preparedForWindow = false;
// The bytes the user ini holds as far as the program knows (read or last written).
QByteArray g_savedBytes;
// Set when a save found the user ini's path turned into something else; told once.
bool g_pathLost = false;

// Whether a file or folder refuses writes: by the system's answer, or by its marks (which
// the administrator's account would pass).
bool refusesWrites(const QFileInfo &info)
{
    const QFileDevice::Permissions writable
        = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return !info.isWritable() || !(info.permissions() & writable);
}

// Whether the value part of an ini line holds a ';' outside quotes: the reader ends the
// value there and the rest, a comment, is lost at the next write.
bool holdsTrailingComment(const QByteArray &line)
{
    const int equals = line.indexOf('=');
    if (equals < 0)
        return false;
    bool quoted = false;
    for (int i = equals + 1; i < line.size(); ++i) {
        const char c = line.at(i);
        if (c == '\\')
            ++i;
        else if (c == '"')
            quoted = !quoted;
        else if (c == ';' && !quoted)
            return true;
    }
    return false;
}

// Whether the file holds a comment: a line that, spaces aside, starts with ';', or a value
// followed by one. The reader skips them and the writer does not write them back.
bool holdsComments(const QByteArray &bytes)
{
    for (const QByteArray &line : bytes.split('\n')) {
        const QByteArray text = (line.startsWith(kByteOrderMark) ? line.mid(3) : line).trimmed();
        if (text.startsWith(';') || (!text.startsWith('[') && holdsTrailingComment(text)))
            return true;
    }
    return false;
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

// Writes `bytes` to `path`, a file of the program's own in a private folder.
bool writePrivateFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(bytes) == bytes.size() && file.flush();
}

struct Judged
{
    bool damaged = false;
    // What could be read, in the reader's order.
    QList<QPair<QString, QVariant>> readable;
};

// Judges bytes read from the user ini as the reader takes them: whole, or damaged with
// what could be read of it.
Judged judgeIniBytes(const QByteArray &bytes)
{
    Judged judged;
    judged.damaged = !isText(bytes);
    QTemporaryDir bare;
    if (!bare.isValid())
        return judged;
    // The reader takes a file that starts with the byte-order mark as UTF-8 and reads all
    // of it, yet reports a format fault: the text after the mark is what is judged.
    const QString copy = bare.filePath(QStringLiteral("QuorexConfig.ini"));
    if (!writePrivateFile(copy, bytes.startsWith(kByteOrderMark) ? bytes.mid(3) : bytes))
        return judged;
    QSettings parsed(copy, QSettings::IniFormat);
    // Bytes that are not UTF-8 read as U+FFFD, and such a value is not kept. Every group
    // is parsed here: the reader parses a group only when one of its keys is asked for, so
    // its status alone says nothing of the others.
    parsed.setIniCodec("UTF-8");
    const QStringList keys = parsed.allKeys();
    judged.damaged = judged.damaged || parsed.status() == QSettings::FormatError;
    if (!judged.damaged)
        return judged;
    for (const QString &key : keys) {
        const QVariant value = parsed.value(key);
        if (isCleanText(key) && isCleanValue(value))
            judged.readable.append({ key, value });
    }
    return judged;
}

// The bytes the writer makes of these values.
QByteArray iniBytes(const QList<QPair<QString, QVariant>> &values)
{
    QTemporaryDir folder;
    if (!folder.isValid())
        return QByteArray();
    const QString path = folder.filePath(QStringLiteral("QuorexConfig.ini"));
    {
        QSettings rebuilt(path, QSettings::IniFormat);
        for (const auto &entry : values)
            rebuilt.setValue(entry.first, entry.second);
        rebuilt.sync();
    }
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A damaged user ini read as `bytes` goes aside (renamed, byte for byte) and the file is
// written anew with what could be read; `bytes` becomes that. Returns the aside name,
// empty when the file is sound or could not be set aside.
QString setAsideDamaged(const QString &path, QByteArray &bytes)
{
    const Judged judged = judgeIniBytes(bytes);
    if (!judged.damaged)
        return QString();
    // The user's bytes go aside before anything writes the file; a rewrite by the reader
    // would drop the lines it could not parse.
    const QString aside = setDamagedFileAside(path);
    if (aside.isEmpty())
        return QString();
    bytes = iniBytes(judged.readable);
    SettingsFile::write(path, bytes);
    g_damagedIniAside = aside;
    g_damagedIniCopy = damagedCopyPath(path, aside);
    return aside;
}

// The working copy of this start, a new file each time, so that no QSettings of an earlier
// start reads it from its cache.
QString newWorkPath()
{
    if (!g_workFolder || !g_workFolder->isValid())
        g_workFolder = std::make_unique<QTemporaryDir>(
            QDir::tempPath() + QStringLiteral("/VelmarkSettings-XXXXXX"));
    if (!g_workPath.isEmpty())
        QFile::remove(g_workPath);
    g_workPath = g_workFolder->filePath(QStringLiteral("QuorexConfig-%1.ini").arg(++g_workCount));
    return g_workPath;
}

} // namespace

QString DDataManager::setAsideDamagedUserIni()
{
    const QString path = userIniPath();
    SettingsFile::Read read = SettingsFile::read(path, kUserIniLimit);
    if (read.kind != SettingsFile::Read::File)
        return QString();
    return setAsideDamaged(path, read.bytes);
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

DDataManager::UserIniAccess DDataManager::userIniAccess(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    const QFileInfo folder(QFileInfo(path).absolutePath());
    struct stat info;
    if (::lstat(name.constData(), &info) != 0) {
        if (errno != ENOENT)
            return UserIniAccess::None;
        // Made by the first write, in a folder that takes it (or that is made then).
        if (!folder.exists())
            return UserIniAccess::ReadWrite;
        return folder.isDir() && !refusesWrites(folder) ? UserIniAccess::ReadWrite
                                                        : UserIniAccess::ReadOnly;
    }
    // Through a link to what it names: only a regular file is ever opened, as opening a
    // pipe waits for a writer and a device may answer anything.
    if (::stat(name.constData(), &info) != 0 || !S_ISREG(info.st_mode)
        || ::access(name.constData(), R_OK) != 0)
        return UserIniAccess::None;
    return refusesWrites(QFileInfo(path)) || refusesWrites(folder) ? UserIniAccess::ReadOnly
                                                                   : UserIniAccess::ReadWrite;
}

DDataManager::UserIniAccess DDataManager::prepareUserIni()
{
    const QString path = userIniPath();
    // The one read of this start: judged by what was opened, never opened again.
    SettingsFile::Read read = SettingsFile::read(path, kUserIniLimit);
    const QFileInfo folder(QFileInfo(path).absolutePath());
    UserIniAccess access = UserIniAccess::ReadWrite;
    switch (read.kind) {
    case SettingsFile::Read::Absent:
        // Made by the first write, in a folder that takes it (or that is made then).
        if (folder.exists() && (!folder.isDir() || refusesWrites(folder)))
            access = UserIniAccess::ReadOnly;
        break;
    case SettingsFile::Read::File:
    case SettingsFile::Read::TooLarge:
        if (refusesWrites(QFileInfo(path)) || refusesWrites(folder))
            access = UserIniAccess::ReadOnly;
        break;
    case SettingsFile::Read::NotAFile:
    case SettingsFile::Read::Unreadable:
        access = UserIniAccess::None;
        break;
    }

    QByteArray bytes = read.kind == SettingsFile::Read::File ? read.bytes : QByteArray();
    if (access == UserIniAccess::ReadWrite && read.kind == SettingsFile::Read::TooLarge) {
        // Never read: set aside whole, and the start goes on with the defaults.
        const QString aside = setDamagedFileAside(path);
        if (aside.isEmpty()) {
            access = UserIniAccess::ReadOnly;
        } else {
            g_oversizedIniAside = aside;
            g_oversizedIniCopy = damagedCopyPath(path, aside);
            g_oversizedIniSize = read.size;
        }
    } else if (access == UserIniAccess::ReadWrite && read.kind == SettingsFile::Read::File) {
        setAsideDamaged(path, bytes);
        // Comments would be lost at the first write: the file as it is goes aside once.
        if (holdsComments(bytes)) {
            const QString notes = QStringLiteral("notes");
            if (damagedCopyHolding(path, notes).isEmpty()) {
                const QString aside = copyBytesAside(path, bytes, notes);
                if (!aside.isEmpty())
                    g_notesIniCopy = damagedCopyPath(path, aside);
            }
        }
    }
    g_userIniAccess = access;
    g_savedBytes = bytes;
    g_pathLost = false;
    writePrivateFile(newWorkPath(), bytes);
    g_preparedForStart = true;
    g_preparedForWindow = true;
    return access;
}

void DDataManager::prepareUserIniForWindow()
{
    if (!g_preparedForWindow)
        prepareUserIni();
    g_preparedForWindow = false;
}

DDataManager::UserIniAccess DDataManager::preparedUserIniAccess()
{
    return g_userIniAccess;
}

QString DDataManager::userSettingsPath()
{
    if (g_workPath.isEmpty())
        writePrivateFile(newWorkPath(), QByteArray());
    return g_workPath;
}

namespace {

QMap<QString, QVariant> iniValues(const QByteArray &bytes)
{
    QMap<QString, QVariant> values;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("QuorexConfig.ini"));
    if (!folder.isValid() || !writePrivateFile(path, bytes))
        return values;
    const QSettings settings(path, QSettings::IniFormat);
    for (const QString &key : settings.allKeys())
        values.insert(key, settings.value(key));
    return values;
}

// `theirs` (the user ini as another program left it) with the changes that turned `base`
// into `ours` made on top, as the writer prints it.
QByteArray mergedIni(const QByteArray &base, const QByteArray &ours, const QByteArray &theirs)
{
    const QMap<QString, QVariant> before = iniValues(base);
    const QMap<QString, QVariant> after = iniValues(ours);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("QuorexConfig.ini"));
    if (!folder.isValid() || !writePrivateFile(path, theirs))
        return ours;
    {
        QSettings merged(path, QSettings::IniFormat);
        for (auto it = after.cbegin(); it != after.cend(); ++it) {
            if (!before.contains(it.key()) || before.value(it.key()) != it.value())
                merged.setValue(it.key(), it.value());
        }
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            if (!after.contains(it.key()))
                merged.remove(it.key());
        }
        merged.sync();
    }
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : ours;
}

// The working copy, with what another program wrote to the user ini since the program
// last read or wrote it taken in (the program's own changes on top), as a QSettings on the
// file itself would have it.
QByteArray takeInOutsideChanges()
{
    QFile work(g_workPath);
    if (!work.open(QIODevice::ReadOnly))
        return QByteArray();
    QByteArray bytes = work.readAll();
    work.close();
    const SettingsFile::Read read = SettingsFile::read(DDataManager::userIniPath(), kUserIniLimit);
    if (read.kind == SettingsFile::Read::File && read.bytes != g_savedBytes) {
        bytes = mergedIni(g_savedBytes, bytes, read.bytes);
        writePrivateFile(g_workPath, bytes);
        g_savedBytes = read.bytes;
    }
    return bytes;
}

} // namespace

void DDataManager::refreshUserSettings()
{
    if (g_userIniAccess != UserIniAccess::None && !g_workPath.isEmpty())
        takeInOutsideChanges();
}

bool DDataManager::saveUserSettings()
{
    if (g_userIniAccess != UserIniAccess::ReadWrite || g_workPath.isEmpty())
        return false;
    QFile work(g_workPath);
    if (!work.exists())
        return false;
    const QByteArray bytes = takeInOutsideChanges();
    const QString path = userIniPath();
    if (bytes == g_savedBytes && !g_pathLost)
        return true;
    switch (SettingsFile::write(path, bytes)) {
    case SettingsFile::Written::Yes:
        g_savedBytes = bytes;
        return true;
    case SettingsFile::Written::NotAFile:
        if (!g_pathLost) {
            g_pathLost = true;
            if (g_instance) {
                g_instance->writeLog(
                    QStringLiteral("Settings file is no longer a regular file: %1; changes "
                                   "are not saved")
                        .arg(path));
                emit g_instance->settingsFileLost(lostSettingsNotice());
            }
        }
        return false;
    case SettingsFile::Written::Failed:
        if (g_instance)
            g_instance->writeLog(
                QStringLiteral("Settings file could not be written: %1").arg(path));
        return false;
    }
    return false;
}

QString DDataManager::lostSettingsNotice()
{
    return tr("The settings file %1 is no longer a file the program can write: changes to "
              "the settings are not saved")
        .arg(QDir::toNativeSeparators(userIniPath()));
}

QVariant DDataManager::peekUserIniValue(const QString &key)
{
    const SettingsFile::Read read = SettingsFile::read(userIniPath(), kUserIniLimit);
    if (read.kind != SettingsFile::Read::File)
        return QVariant();
    QTemporaryDir folder;
    const QString copy = folder.filePath(QStringLiteral("QuorexConfig.ini"));
    if (!folder.isValid() || !writePrivateFile(copy, read.bytes))
        return QVariant();
    return QSettings(copy, QSettings::IniFormat).value(key);
}

bool DDataManager::canSaveSettings()
{
    return g_userIniAccess == UserIniAccess::ReadWrite
        && userIniAccess(userIniPath()) == UserIniAccess::ReadWrite;
}

QString DDataManager::unsavedSettingsNotice()
{
    const QString path = QDir::toNativeSeparators(userIniPath());
    switch (g_userIniAccess) {
    case UserIniAccess::None:
        return tr("The settings file %1 is not a file that can be read or written: the "
                  "default settings are used, and changes to them are not saved")
            .arg(path);
    case UserIniAccess::ReadOnly:
        return tr("The settings file %1 cannot be written: changes to the settings are not "
                  "saved")
            .arg(path);
    case UserIniAccess::ReadWrite:
        break;
    }
    return QString();
}

QString DDataManager::unsavedChangeNotice()
{
    return tr("The change is not saved: the settings file %1 cannot be written")
        .arg(QDir::toNativeSeparators(userIniPath()));
}

DDataManager::DDataManager(QObject *parent)
    : QObject(parent)
{
    m_dataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    makeFolder(m_dataDir);
    m_userConfigDir = userConfigDirPath();
    makeFolder(m_userConfigDir);
    const QString logDir = QStringLiteral("%1/LogCollect").arg(m_dataDir);
    makeFolder(logDir);

    m_logCollect = new LogCollectClass(this);
    m_logCollect->openLogFile(QFile::encodeName(logDir), 1);
    m_logCollect->writeLogLine(QByteArray(kStartLine)
        + QDateTime::currentDateTime()
              .toString(QStringLiteral("yyyy/MM/dd hh:mm:ss ddd"))
              .toLocal8Bit());

    // The application object read the user ini for this start already (the language comes
    // first); a data manager built on its own (a replayed start) reads it now.
    if (!g_preparedForStart)
        prepareUserIni();
    g_preparedForStart = false;
    const UserIniAccess access = g_userIniAccess;
    if (!g_oversizedIniAside.isEmpty()) {
        writeLog(QStringLiteral("Settings file is far larger than the program writes (%1 bytes): "
                                "%2; kept as %3, the defaults are used")
                     .arg(g_oversizedIniSize)
                     .arg(userIniPath(), g_oversizedIniAside));
        g_oversizedIniAside.clear();
    }
    if (!g_damagedIniAside.isEmpty()) {
        writeLog(QStringLiteral("Settings file could not be read: %1; kept as %2")
                     .arg(userIniPath(), g_damagedIniAside));
        g_damagedIniAside.clear();
    }
    if (!g_notesIniCopy.isEmpty())
        writeLog(QStringLiteral("Settings file holds comments, which are not written back: %1; "
                                "kept as %2")
                     .arg(userIniPath(), g_notesIniCopy));
    if (access == UserIniAccess::None)
        writeLog(QStringLiteral("Settings file is not a regular file that can be read: %1; "
                                "the defaults are used and nothing is saved")
                     .arg(userIniPath()));
    else if (access == UserIniAccess::ReadOnly)
        writeLog(QStringLiteral("Settings file cannot be written: %1; changes are not saved")
                     .arg(userIniPath()));
    QSettings userIni(userSettingsPath(), QSettings::IniFormat);
    int themeIndex = 0;
    if (userIni.contains(QStringLiteral("Theme/selectThemeIndex")))
        themeIndex = userIni.value(QStringLiteral("Theme/selectThemeIndex")).toInt();
    else
        userIni.setValue(QStringLiteral("Theme/selectThemeIndex"), 0);

    if (userIni.contains(QStringLiteral("ThemeBgImage/BgImageIsUsing")))
        m_bgImageUsing = userIni.value(QStringLiteral("ThemeBgImage/BgImageIsUsing")).toBool();
    else
        userIni.setValue(QStringLiteral("ThemeBgImage/BgImageIsUsing"), false);

    QSettings defaultIni(defaultIniPath(), QSettings::IniFormat);
    m_userConfigEnabled
        = defaultIni.value(QStringLiteral("MyselfConfig/userConfig"), false).toBool();

    // An index no theme has (a hand-edited file) counts as absent: the dark theme, the logo
    // of every theme and a value the settings dialog can show.
    if (themeIndex < 0 || themeIndex > 4 || (!m_userConfigEnabled && themeIndex == 4)) {
        themeIndex = 0;
        userIni.setValue(QStringLiteral("Theme/selectThemeIndex"), 0);
    }
    loadThemeConfig(themeIndex);

    // Headless programs (the store's tools and tests) have no application font.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        m_fallbackFont = QGuiApplication::font();
    m_fallbackFont.setFamily(QStringLiteral("Microsoft YaHei"));

    const QString current
        = defaultIni.value(QStringLiteral("AppVersion/Version"), QStringLiteral("V_1.00.00"))
              .toString();
    QString stored;
    if (userIni.contains(QStringLiteral("oldVersion/VersionInfo")))
        stored = userIni.value(QStringLiteral("oldVersion/VersionInfo")).toString();
    else
        userIni.setValue(QStringLiteral("oldVersion/VersionInfo"), current);
    m_versionChanged = current != stored;
    if (m_versionChanged)
        userIni.setValue(QStringLiteral("oldVersion/VersionInfo"), current);

    m_lightSynchronize
        = defaultIni.value(QStringLiteral("LightSynchronize/isSynchronize"), false).toBool();
    m_currentAppIndexNum
        = defaultIni.value(QStringLiteral("AppIndexNum/CurrentAppIndexNum"), 0).toInt();
    m_supportAnimation
        = defaultIni.value(QStringLiteral("SupportAnimation/isSupportAnimation"), false).toBool();

    // The values written above reach the user ini (when they changed anything).
    userIni.sync();
    saveUserSettings();
}

DDataManager::~DDataManager() = default;

QString DDataManager::userConfigDirPath()
{
    return QStringLiteral("%1/UserConfig")
        .arg(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

QString DDataManager::userIniPath()
{
    return userConfigDirPath() + QStringLiteral("/QuorexConfig.ini");
}

QString DDataManager::defaultIniPath()
{
    return QStringLiteral(":/images/configDir/QuorexDefaultConfig.ini");
}

int DDataManager::getHidLanguageNum(const QString &hidName) const
{
    const auto it = m_hidInfoMap.constFind(hidName);
    return it == m_hidInfoMap.constEnd() ? 31 : it->LanguageNum;
}

QFont DDataManager::getFont(int index) const
{
    if (m_useFontStatus) {
        if (index == 0)
            return m_boldFont;
        if (index == 1)
            return m_normalFont;
    }
    return m_fallbackFont;
}

QString DDataManager::elideText(const QFont &font, const QString &text, int width) const
{
    const QFontMetrics metrics(font);
    if (metrics.horizontalAdvance(text) < width)
        return text;
    return metrics.elidedText(text, Qt::ElideRight, width);
}

QString DDataManager::programDataDir()
{
    return programDataDirFor(QCoreApplication::applicationDirPath());
}

QString DDataManager::programDataDirFor(const QString &appDir)
{
    if (QFileInfo(appDir + QStringLiteral("/translation")).isDir())
        return appDir;
    const QString installed = QDir::cleanPath(appDir + QStringLiteral("/../share/VelmarkKeyboard"));
    if (QFileInfo(installed + QStringLiteral("/translation")).isDir())
        return installed;
    return appDir;
}

bool DDataManager::runsFromBuildTree()
{
    return runsFromBuildTreeAt(QCoreApplication::applicationDirPath());
}

bool DDataManager::runsFromBuildTreeAt(const QString &appDir)
{
    return QFileInfo(appDir + QStringLiteral("/translation")).isDir()
        && QFileInfo(appDir + QStringLiteral("/../CMakeCache.txt")).isFile();
}

void DDataManager::writeLog(const QString &text)
{
    m_logCollect->writeLogLine(text.toLocal8Bit());
}

QString DDataManager::themeFilePath(int index) const
{
    switch (index) {
    case 1:
        return QStringLiteral(":/images/StyleQss/LightThemeConfig.ini");
    case 2:
        return QStringLiteral(":/images/StyleQss/BlueThemeConfig.ini");
    case 3:
        return QStringLiteral(":/images/StyleQss/PinkThemeConfig.ini");
    case 4:
        if (m_userConfigEnabled)
            return programDataDir() + QStringLiteral("/configDir/OtherThemeConfig.ini");
        return QStringLiteral(":/images/StyleQss/OtherThemeConfig.ini");
    default:
        return QStringLiteral(":/images/StyleQss/BlackThemeConfig.ini");
    }
}

void DDataManager::loadThemeConfig(int index)
{
    QSettings file(themeFilePath(index), QSettings::IniFormat);
    file.setIniCodec("UTF-8");
    ThemeColorInfo theme;
    const auto &fields = themeColorFields();
    for (std::size_t i = 0; i + 1 < fields.size(); ++i) {
        QString value
            = file.value(QStringLiteral("ThemeColor/") + QLatin1String(fields[i].key)).toString();
        value.replace(QLatin1Char('.'), QLatin1Char(','));
        theme.*(fields[i].member) = stripColorOpacity(value);
    }
    theme.TextFont = file.value(QStringLiteral("ThemeColor/TextFont")).toString();
    m_theme = theme;
    m_boldFont = themeFont(theme.TextFont, 75);
    m_normalFont = themeFont(theme.TextFont, 50);
}

QString DDataManager::stripColorOpacity(const QString &text) const
{
    if (m_bgImageUsing)
        return text;
    if (text.count(QLatin1Char(',')) == 3)
        return text.left(text.lastIndexOf(QLatin1Char(',')));
    return text;
}
