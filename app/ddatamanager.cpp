/*
 * Holds the program's shared start-up state: the data, user-config and log folders, the user ini
 * through UserSettings, values from the compiled-in default ini, the theme colours and fonts, and
 * the device tables handed in through its setters. The constructor runs one start in a fixed
 * order: folders and log first, then the user ini read, first-run defaults, the theme, fonts, the
 * version check and a final save whose findings are logged. Two flags let the application, the
 * data manager and the main window share one read of the user ini per start. The static helpers
 * pass through to UserSettings or build the texts shown when settings cannot be saved.
 */
#include "ddatamanager.h"

#include "logcollectclass.h"
#include "usersettings.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QSettings>
#include <QStandardPaths>

namespace {

// Marks where each run's entries begin in the shared log; the constructor appends the date and
// time to it.
const char *const kStartLine = "********************--------------------Start collect log:";

// Creates the folder when missing, with any missing parents: on a fresh account the
// parent of the application data location may not exist yet.
void makeFolder(const QString &path)
{
    QDir().mkpath(path);
}

// A theme font with a fixed 10-point size and no italics; an empty family keeps QFont's default
// family.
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
// Set only through getInstance, so a data manager built directly, as a replayed start in a test,
// leaves existingInstance returning null.
DDataManager *g_instance = nullptr;
}

DDataManager *DDataManager::getInstance()
{
    // The function-local static is built on the first call only, and the same statement records it
    // in g_instance for existingInstance.
    static DDataManager *instance = g_instance = new DDataManager;
    return instance;
}

namespace {

// Whether a start has read the user ini that no data manager (no window) has taken yet.
bool g_preparedForStart = false;
// Set by every prepareUserIni and cleared once the main window has used that read, so a later
// window in the same process triggers a fresh read.
bool g_preparedForWindow = false;

} // namespace

DDataManager *DDataManager::existingInstance()
{
    return g_instance;
}

DDataManager::UserIniAccess DDataManager::userIniAccess(const QString &path)
{
    return UserSettings::accessOf(path);
}

DDataManager::UserIniAccess DDataManager::prepareUserIni()
{
    const UserIniAccess access = UserSettings::instance().prepare();
    // Both flags are set so that the next data manager and the next window each take this read
    // instead of reading the file again.
    g_preparedForStart = true;
    g_preparedForWindow = true;
    return access;
}

void DDataManager::prepareUserIniForWindow()
{
    // Example: the application calls prepareUserIni, and the first window takes that read and
    // clears the flag; a second window in the same process finds the flag false and reads the file
    // anew.
    if (!g_preparedForWindow)
        prepareUserIni();
    g_preparedForWindow = false;
}

DDataManager::UserIniAccess DDataManager::preparedUserIniAccess()
{
    return UserSettings::instance().access();
}

bool DDataManager::saveUserSettings()
{
    return UserSettings::instance().save();
}

void DDataManager::refreshUserSettings()
{
    UserSettings::instance().refresh();
}

QString DDataManager::lostSettingsNotice()
{
    return tr("The settings file %1 is no longer a file the program can write: changes to "
              "the settings are not saved")
        .arg(QDir::toNativeSeparators(userIniPath()));
}

QString DDataManager::leftAsItIsSettingsNotice()
{
    return tr("The settings file %1 was left as it is: it could not be copied aside and "
              "written anew, and changes to the settings are not saved until it can be")
        .arg(QDir::toNativeSeparators(userIniPath()));
}

QVariant DDataManager::peekUserIniValue(const QString &key)
{
    return UserSettings::peek(key);
}

bool DDataManager::canSaveSettings()
{
    return UserSettings::instance().canSave();
}

QString DDataManager::unsavedSettingsNotice()
{
    const QString path = QDir::toNativeSeparators(userIniPath());
    // ReadWrite has nothing to report and yields an empty text, so callers can use isEmpty to
    // decide whether to show anything.
    switch (preparedUserIniAccess()) {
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
    // The log folder below lies inside this folder, so it must exist first.
    makeFolder(m_dataDir);
    m_userConfigDir = userConfigDirPath();
    makeFolder(m_userConfigDir);
    const QString logDir = QStringLiteral("%1/LogCollect").arg(m_dataDir);
    makeFolder(logDir);

    m_logCollect = new LogCollectClass(this);
    // The log is opened before anything is logged: the start line and the user ini findings below
    // go to it.
    m_logCollect->openLogFile(QFile::encodeName(logDir), 1);
    m_logCollect->writeLogLine(QByteArray(kStartLine)
        + QDateTime::currentDateTime()
              .toString(QStringLiteral("yyyy/MM/dd hh:mm:ss ddd"))
              .toLocal8Bit());

    // The application object read the user ini for this start already (the language comes
    // first); a data manager built on its own (a replayed start) reads it now.
    if (!g_preparedForStart)
        prepareUserIni();
    // Cleared whether the read came from the application or from the call above, so a data manager
    // built later in the same process reads the file itself.
    g_preparedForStart = false;
    UserSettings &userIni = UserSettings::instance();
    const UserIniAccess access = userIni.access();
    // What the start's read found, logged after the start line.
    userIni.logFindings(*this);
    if (access == UserIniAccess::None)
        writeLog(QStringLiteral("Settings file is not a regular file that can be read: %1; "
                                "the defaults are used and nothing is saved")
                     .arg(userIniPath()));
    else if (access == UserIniAccess::ReadOnly)
        writeLog(QStringLiteral("Settings file cannot be written: %1; changes are not saved")
                     .arg(userIniPath()));
    // A missing key is written with its default so that the save at the end stores it; the index
    // used stays 0 in that case.
    int themeIndex = 0;
    if (userIni.contains(QStringLiteral("Theme/selectThemeIndex")))
        themeIndex = userIni.value(QStringLiteral("Theme/selectThemeIndex")).toInt();
    else
        userIni.setValue(QStringLiteral("Theme/selectThemeIndex"), 0);

    if (userIni.contains(QStringLiteral("ThemeBgImage/BgImageIsUsing")))
        m_bgImageUsing = userIni.value(QStringLiteral("ThemeBgImage/BgImageIsUsing")).toBool();
    else
        userIni.setValue(QStringLiteral("ThemeBgImage/BgImageIsUsing"), false);

    // The default ini is a Qt resource and only read here; its values are never written back.
    QSettings defaultIni(defaultIniPath(), QSettings::IniFormat);
    m_userConfigEnabled
        = defaultIni.value(QStringLiteral("MyselfConfig/userConfig"), false).toBool();

    // An index no theme has (a hand-edited file) counts as absent: the dark theme, the logo
    // of every theme and a value the settings dialog can show.
    if (themeIndex < 0 || themeIndex > 4 || (!m_userConfigEnabled && themeIndex == 4)) {
        // Writing 0 back makes the save below replace the bad value in the file as well.
        themeIndex = 0;
        userIni.setValue(QStringLiteral("Theme/selectThemeIndex"), 0);
    }
    // Runs after m_bgImageUsing is read, because stripColorOpacity, used while the colours load,
    // depends on it.
    loadThemeConfig(themeIndex);

    // Headless programs (the store's tools and tests) have no application font.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        m_fallbackFont = QGuiApplication::font();
    // The family is set in both cases, so a headless program gets the same family on a default
    // QFont.
    m_fallbackFont.setFamily(QStringLiteral("Microsoft YaHei"));

    const QString current
        = defaultIni.value(QStringLiteral("AppVersion/Version"), QStringLiteral("V_1.00.00"))
              .toString();
    QString stored;
    if (userIni.contains(QStringLiteral("oldVersion/VersionInfo")))
        stored = userIni.value(QStringLiteral("oldVersion/VersionInfo")).toString();
    else
        userIni.setValue(QStringLiteral("oldVersion/VersionInfo"), current);
    // On a first run the key is absent and `stored` stays empty, so the result is true even though
    // the value was just written; when the default ini names a different version, the stored one
    // is replaced with it.
    m_versionChanged = current != stored;
    if (m_versionChanged)
        userIni.setValue(QStringLiteral("oldVersion/VersionInfo"), current);

    m_lightSynchronize
        = defaultIni.value(QStringLiteral("LightSynchronize/isSynchronize"), false).toBool();
    m_currentAppIndexNum
        = defaultIni.value(QStringLiteral("AppIndexNum/CurrentAppIndexNum"), 0).toInt();
    m_supportAnimation
        = defaultIni.value(QStringLiteral("SupportAnimation/isSupportAnimation"), false).toBool();

    // The values written above reach the user ini (when they changed anything); what that
    // save found is logged too.
    userIni.save();
    userIni.logFindings(*this);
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
    // A model missing from the map gets 31; a model in the map gives its own LanguageNum, even
    // when that is 0.
    return it == m_hidInfoMap.constEnd() ? 31 : it->LanguageNum;
}

QFont DDataManager::getFont(int index) const
{
    // The switch starts off, so every index gives the fallback font until it is turned on; even
    // then, indexes other than 0 and 1 give the fallback.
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
    // The test is strictly narrower, so text exactly `width` pixels wide still goes through
    // elidedText.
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
    // The folder beside the executable is tried first, so a build tree wins over an installed
    // copy; for an executable in /usr/bin, cleanPath turns the second candidate into a folder
    // under /usr/share.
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
    // A translation folder alone is not taken as proof: the CMake cache in the parent folder is
    // what marks the build tree.
    return QFileInfo(appDir + QStringLiteral("/translation")).isDir()
        && QFileInfo(appDir + QStringLiteral("/../CMakeCache.txt")).isFile();
}

void DDataManager::writeLog(const QString &text)
{
    // Converted with the local 8-bit encoding, like the start line written in the constructor.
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
    // Theme 4 is read from the program data folder on disk only when the default ini enables user
    // configuration, otherwise from the resource copy. Any index outside 1 to 4, 0 included, gives
    // the black theme file.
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
    // Makes non-ASCII text in the theme file, such as a font family, decode as UTF-8.
    file.setIniCodec("UTF-8");
    ThemeColorInfo theme;
    const auto &fields = themeColorFields();
    // The loop stops before the table's last entry, which is never read as a colour; an empty
    // table reads nothing.
    for (std::size_t i = 0; i + 1 < fields.size(); ++i) {
        QString value
            = file.value(QStringLiteral("ThemeColor/") + QLatin1String(fields[i].key)).toString();
        value.replace(QLatin1Char('.'), QLatin1Char(','));
        theme.*(fields[i].member) = stripColorOpacity(value);
    }
    theme.TextFont = file.value(QStringLiteral("ThemeColor/TextFont")).toString();
    // The whole record is replaced at once, so a colour the file lacks becomes empty instead of
    // keeping the previous theme's value.
    m_theme = theme;
    // In Qt 5, weights 75 and 50 are bold and normal.
    m_boldFont = themeFont(theme.TextFont, 75);
    m_normalFont = themeFont(theme.TextFont, 50);
}

QString DDataManager::stripColorOpacity(const QString &text) const
{
    if (m_bgImageUsing)
        return text;
    // Exactly three commas means four components: '10,20,30,40' loses ',40', while '10,20,30', or
    // a text with more commas, stays whole.
    if (text.count(QLatin1Char(',')) == 3)
        return text.left(text.lastIndexOf(QLatin1Char(',')));
    return text;
}
