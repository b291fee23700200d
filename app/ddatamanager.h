#pragma once

#include "hidlistinfo.h"
#include "themecolorinfo.h"
#include "usersettings.h"

#include <QFont>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

class LogCollectClass;

// Program-wide holder of folders, start-up settings, fonts, the theme record and the
// device lists. Built on first use by getInstance() and never destroyed.
class DDataManager : public QObject
{
    Q_OBJECT
public:
    static DDataManager *getInstance();
    // The instance of getInstance() when it was built; null before.
    static DDataManager *existingInstance();

    // Builds a data manager: creates the data folders, opens the day's log, reads both
    // ini files, writes the first-run values and loads the theme. The program uses the
    // one instance of getInstance(); tests build their own to replay a start.
    explicit DDataManager(QObject *parent = nullptr);
    ~DDataManager() override;

    QString getUserConfigDir() const { return m_userConfigDir; }

    // What the program can do with the user ini.
    using UserIniAccess = UserSettings::Access;
    static UserIniAccess userIniAccess(const QString &path);

    // Reads the user ini for this start (UserSettings::prepare): whoever reads it first
    // calls it, before anything writes it; the data manager calls it when nobody has since
    // the last data manager was built. Returns the access found.
    static UserIniAccess prepareUserIni();
    // For the main window: the user ini as this start read it; a window built again in the
    // same process (a replayed start) reads it anew.
    static void prepareUserIniForWindow();
    // The access prepareUserIni found last.
    static UserIniAccess preparedUserIniAccess();
    // UserSettings::save of the program's settings.
    static bool saveUserSettings();
    // UserSettings::refresh of the program's settings.
    static void refreshUserSettings();
    // What the user is told when the path of the user ini has become something else.
    static QString lostSettingsNotice();
    // What the user is told when the user ini is left as it is because its copy aside or
    // its new content could not be written (nothing is saved until both can be).
    static QString leftAsItIsSettingsNotice();
    // A value of the user ini as it is now, read once (read-only; for a process that does
    // not keep the settings, the crash message); invalid when absent or unreadable.
    static QVariant peekUserIniValue(const QString &key);
    // Whether a change of the settings reaches the user ini now.
    static bool canSaveSettings();
    // What the user is told of a user ini that cannot be written (naming it), when the
    // window shows and again when a change cannot be saved; empty when it can be written.
    static QString unsavedSettingsNotice();
    // What the user is told when a change cannot be saved because the user ini cannot be
    // written (naming it).
    static QString unsavedChangeNotice();

    QStringList getHidNameList() const { return m_hidNameList; }
    void setHidNameList(const QStringList &list) { m_hidNameList = list; }
    QMap<QString, QString> getLikeNameMap() const { return m_likeNameMap; }
    void setLikeNameMap(const QMap<QString, QString> &map) { m_likeNameMap = map; }
    QMap<QString, QString> getProductNameMap() const { return m_productNameMap; }
    void setProductNameMap(const QMap<QString, QString> &map) { m_productNameMap = map; }
    QMap<QString, int> getKeyNumMap() const { return m_keyNumMap; }
    void setKeyNumMap(const QMap<QString, int> &map) { m_keyNumMap = map; }
    QMap<QString, HidListInfo> getHidInfoMap() const { return m_hidInfoMap; }
    void setHidInfoMap(const QMap<QString, HidListInfo> &map) { m_hidInfoMap = map; }
    QList<HidSupportInfo> getSupportHidList() const { return m_supportHidList; }
    void setSupportHidList(const QList<HidSupportInfo> &list) { m_supportHidList = list; }
    // LanguageNum of the model's description; 31 when the model has none.
    int getHidLanguageNum(const QString &hidName) const;

    bool getUseFontStatus() const { return m_useFontStatus; }
    void setUseFontStatus(bool on) { m_useFontStatus = on; }
    // Switch on: 0 the bold theme font, 1 the normal one, else the fallback font.
    // Switch off: the fallback font whatever the index.
    QFont getFont(int index) const;
    // The text unchanged when narrower than `width` pixels in `font`, else right-elided.
    QString elideText(const QFont &font, const QString &text, int width) const;

    void writeLog(const QString &text);

    ThemeColorInfo getThemeColorInfo() const { return m_theme; }
    void loadThemeConfig(int index);
    // A colour text as stored in the theme record: four components lose the opacity
    // unless the background pictures are used.
    QString stripColorOpacity(const QString &text) const;

    bool isUserConfigEnabled() const { return m_userConfigEnabled; }
    bool isBgImageUsing() const { return m_bgImageUsing; }
    void setBgImageUsing(bool on) { m_bgImageUsing = on; }
    bool isVersionChanged() const { return m_versionChanged; }
    bool isLightSynchronize() const { return m_lightSynchronize; }
    int getCurrentAppIndexNum() const { return m_currentAppIndexNum; }
    void setCurrentAppIndexNum(int number) { m_currentAppIndexNum = number; }
    bool isSupportAnimation() const { return m_supportAnimation; }
    void setSupportAnimation(bool on) { m_supportAnimation = on; }

    // The user configuration folder and the two ini files. Static, so that start-up can
    // read the user ini before the data manager exists.
    static QString userConfigDirPath();
    static QString userIniPath();
    static QString defaultIniPath();
    // The folder of the program's own files (translations in "translation", pictures in
    // "images"): beside the executable in the build tree, <prefix>/share/VelmarkKeyboard
    // once installed with the executable in <prefix>/bin.
    static QString programDataDir();
    // The rule of programDataDir for an executable in `appDir`: `appDir` when it holds a
    // "translation" folder, else the installed share folder when that does; else `appDir`.
    static QString programDataDirFor(const QString &appDir);
    // True for a program started from a build tree (its translations beside it, nothing
    // installed under a prefix): such a program is tried out, not set up for the session.
    static bool runsFromBuildTree();
    static bool runsFromBuildTreeAt(const QString &appDir);
    // Theme file for a theme index, as chosen by loadThemeConfig.
    QString themeFilePath(int index) const;

private:
    QString m_dataDir;
    QString m_userConfigDir;
    QStringList m_hidNameList;
    QMap<QString, QString> m_likeNameMap;
    QMap<QString, QString> m_productNameMap;
    QMap<QString, int> m_keyNumMap;
    QMap<QString, HidListInfo> m_hidInfoMap;
    QList<HidSupportInfo> m_supportHidList;
    LogCollectClass *m_logCollect = nullptr;
    bool m_useFontStatus = false;
    QFont m_boldFont;
    QFont m_normalFont;
    QFont m_fallbackFont;
    ThemeColorInfo m_theme;
    bool m_userConfigEnabled = false;
    bool m_bgImageUsing = false;
    bool m_versionChanged = false;
    bool m_lightSynchronize = false;
    int m_currentAppIndexNum = 0;
    bool m_supportAnimation = false;
};
