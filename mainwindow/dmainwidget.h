#pragma once

#include "hidlistinfo.h"
#include "hidstructinfo.h"
#include "usersettings.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QSystemTrayIcon>
#include <QWidget>

#include <thread>

namespace Ui {
class DMainWidget;
}

class CbNotice;
class DDevicePage;
class DUpdateFirmwareDia;
class FirmwareUpgrader;
class DHomePage;
class DLinkagePage;
class DMacroPage;
class MainHidInterFace;
class QAction;
class QButtonGroup;
class QMenu;
class QPropertyAnimation;
class xmlInterface;

// What the page switch asks the device page about a light effect the user chose and has
// not saved yet. The window asks the device page itself unless a test puts in its own.
class UnsavedLightQuestion
{
public:
    virtual ~UnsavedLightQuestion() = default;
    virtual bool isLightEffectChanged() = 0;
    // 0 the prompt was closed, 1 save, 2 discard.
    virtual int askSaveLightEffect() = 0;
    virtual void saveLightEffect() = 0;
    virtual void clearLightEffectChanged() = 0;
};

// The program's one top-level window: a frameless window with its own title bar (logo,
// page buttons, settings and window buttons) above the stacked pages (home, device,
// macro, linkage).
//
// The constructor carries out the second half of start-up: the default and user
// settings, the device lists the data manager serves to everyone, the first-run
// defaults (start with the desktop session included), the tray icon, the device-change
// notices, the pages, the first device scan and the saved theme.
//
// Device changes: a notice whose path names a supported device's vendor and product ids
// starts a rescan 300 ms later on a rescan thread. One scan runs at a time; a change
// noticed while one runs is remembered and one more full scan follows it.
//
// Quitting (tray Quit, the close button without close-to-tray, SIGTERM/SIGINT/SIGHUP)
// ends a running macro recording with its save, waits for a running scan, closes the
// open devices and syncs the settings before the event loop ends.
class DMainWidget : public QWidget
{
    Q_OBJECT
public:
    explicit DMainWidget(QWidget *parent = nullptr);
    ~DMainWidget() override;

    // Display name: CompanyName/ComName of the default ini, "CompanyName" when absent.
    QString appName() const { return m_appName; }

    // Minimum window size for the primary screen's available area.
    static QSize minimumSizeFor(const QSize &available);
    // Index of the first record of `support` whose vendor and product id texts both
    // occur in `path` (letter case ignored); -1 when none does.
    static int findSupportedDevice(const QString &path, const QList<HidSupportInfo> &support);
    // True when `path` names one of the bootloaders' vendor and product ids.
    static bool isBootloaderPath(const QString &path);

    // Ends a running macro recording (which saves it).
    void stopMacroRecording();
    // Restyles the window's own widgets from the current theme record; the index names
    // the theme's pictures (title logo, background pictures).
    void applyTheme(int themeIndex);
    // Resize edge under the global position: 0 top, 1 bottom, 2 left, 3 right, 4 top-left,
    // 5 bottom-left, 6 bottom-right, 7 top-right, 8 none; sets the matching cursor.
    void hitTestResizeEdge(const QPoint &globalPos);
    int resizeEdge() const { return m_resizeEdge; }
    // The dimming layer of the last settings dialog opened, or nullptr.
    QWidget *settingsOverlay() const { return m_settingsOverlay; }
    // The edge code for a position against a window rectangle (4 pixels, inclusive).
    static int resizeEdgeAt(const QRect &window, const QPoint &globalPos);
    // The window rectangle after dragging `edge` to the global position; the left and top
    // edges stop where the width or height would reach `minimum`.
    static QRect resizedRect(const QRect &window, const QPoint &globalPos, int edge,
                             const QSize &minimum);
    // Replaces the device page in the unsaved-light question (not owned); nullptr puts the
    // device page back.
    void setUnsavedLightQuestion(UnsavedLightQuestion *question);
    // Whether the tray can hold the window: a tray icon exists on an available tray.
    bool isTrayUsable() const;

    int currentPageId() const { return m_currentPageId; }
    DHomePage *homePage() const { return m_homePage; }
    DDevicePage *devicePage() const { return m_devicePage; }
    DMacroPage *macroPage() const { return m_macroPage; }
    DLinkagePage *linkagePage() const { return m_linkagePage; }
    MainHidInterFace *scanner() const { return m_scanner; }
    QSystemTrayIcon *trayIcon() const { return m_trayIcon; }
    // Writes firmware images through a keyboard's bootloader.
    FirmwareUpgrader *firmwareUpgrader() const { return m_firmwareUpgrader; }
    QMenu *trayMenu() const { return m_trayMenu; }
    // True from a rescan's start until its list has been handed on.
    bool isRescanRunning() const { return m_scanBusy; }
    // True when every device notice has been acted on: no notice waits for its scan, and
    // no scan runs or is queued.
    bool isDeviceChangeSettled() const
    {
        return m_noticesWaiting == 0 && !m_scanBusy && !m_rescanAgain && !m_rescanQueued;
    }
    // Device notices whose scan has not been asked for yet.
    int deviceNoticesWaiting() const { return m_noticesWaiting; }

signals:
    void sigHidDeviceConnectChanging_Into(QString hidPath);
    void sigHidDeviceConnectChanging_Remove(QString hidPath);

public slots:
    // Page switching by page button id: 10 home, 11 device, 12 macro, 13 linkage.
    void onCurIndexChanged(int selIndex);
    void onChangAppTheme(int index);
    void on_pushButton_Max_clicked();
    void on_pushButton_Setting_clicked();
    void onSettingsWindowClose();
    void onUpdateApp();
    void onHomePageDeviceItemClick(QString hidPath);
    void omUpdataAllUI();
    void onMinApp();
    void onCloseWindowForThis_Main();
    void on_pushButton_Close_clicked();
    void on_pushButton_Min_clicked();
    void iconActivated(QSystemTrayIcon::ActivationReason reason);
    void onHidDeviceConnectChanging_Into(QString hidPath);
    void onHidDeviceConnectChanging_Remove(QString hidPath);
    void onGetHidListSuccessful();
    // Writes the stop line to the log, ends cleanly (see the class comment) and leaves
    // the event loop with exit code 0.
    void onQuitApp();
    // Firmware check and upgrade (dmainwidget_firmware.cpp). The manual check comes from
    // the settings dialog, which hears back when there is nothing to upgrade.
    void onFirmwareUpgradeCheck();
    // Opens the firmware dialog with the candidates, unless one is open; runs it modally.
    void onUpdateFirmwareWindowOpen();
    void onUpdateFirmwareWindowClose();
    // A row of the firmware dialog starts the upgrade of the device at `strHidPath`.
    void onStartHidUpgrade(QString strHidPath, QString strSN, QString strHidName);
    // The bootloader's search and programming (after its arrival).
    void ontheHidIntoFirmwareUpgrade();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createTrayIcon();
    void createTrayMenu();
    void registerDeviceNotifications();
    // Suspend and resume are written as trace lines and change nothing else.
    void registerPowerNotifications();
    void createPages();
    // Readies the macro file at start: leftovers of interrupted saves removed, content
    // after its document copied aside, an unreadable file set aside and a new one made.
    // Returns the notice the macro page shows the user (empty when all is well).
    QString prepareMacroFile();
    void onDeviceArrived(const QString &path);
    void onBootloaderArrived(const QString &path);
    void onDeviceRemoved(const QString &path);
    // Starts a rescan on the rescan thread, or remembers it when one runs.
    void startRescan(int reason);
    static int refreshHidListThreadProc(DMainWidget *window);
    void refreshHidList();
    // Hands a finished scan's list to the device page and the device changes it holds.
    void handOverHidList();
public:
    // Rebuilds the candidate list from the scanner's device information; with candidates
    // opens the firmware dialog, at once for a manual check (kind 1), 1300 ms later for
    // the automatic one (kind 0). False only for a manual check without candidates.
    bool findFirmwareCandidates(int kind);
    // Whether the embedded image of `info`'s model is newer than its firmware; then
    // m_newFirmwareVersion holds the image's version.
    bool checkEmbeddedFirmware(HidFirmwareInfo info);
    QList<HidFirmwareInfo> firmwareCandidates() const { return m_firmwareCandidates; }
    DUpdateFirmwareDia *firmwareDialog() const { return m_firmwareDialog; }

private:
    // What every way out of the program does before the event loop ends; runs once.
    void shutDown();
    // Reads a bool of the user ini (false when absent).
    bool userFlag(const QString &key) const;
    // Keeps what the start and the saves before the window found of the settings file for
    // the window to show, and tells from then on what later reads find.
    void tellSettingsFindings();
    // What the user is told of a copy kept of the settings file.
    static QString settingsFindingNotice(const UserSettings::Finding &finding);
    // Tells a notice of the settings file now, or once the window shows.
    void tellSettingsFile(const QString &notice);
    static QString timeStamp();
    void setPageButtonChecked(int id);

    Ui::DMainWidget *ui;
    bool m_rescanPending = false;
    int m_scanReason = 10;
    QPoint m_dragOffset;
    bool m_moving = false;
    bool m_leftPressed = false;
    int m_resizeEdge = 8;
    int m_currentPageId = 10;
    QWidget *m_settingsOverlay = nullptr;
    QWidget *m_firmwareOverlay = nullptr;
    MainHidInterFace *m_scanner = nullptr;
    char m_macroFilePath[256] = {};
    // What the macro page tells the user about the macro file when next shown.
    QString m_macroFileNotice;
    // What the window tells the user about the settings file when first shown.
    QStringList m_settingsFileNotices;
    CbNotice *m_notice = nullptr;
    xmlInterface *m_xmlInterface = nullptr;
    QSystemTrayIcon *m_trayIcon = nullptr;
    QMenu *m_trayMenu = nullptr;
    QAction *m_minimizeAction = nullptr;
    QAction *m_maximizeAction = nullptr;
    QAction *m_revertAction = nullptr;
    QAction *m_quitAction = nullptr;
    QString m_appName;
    DHomePage *m_homePage = nullptr;
    DDevicePage *m_devicePage = nullptr;
    DMacroPage *m_macroPage = nullptr;
    DLinkagePage *m_linkagePage = nullptr;
    QList<HidFirmwareInfo> m_firmwareCandidates;
    QString m_newFirmwareVersion;
    int m_firmwareCheckKind = 0;
    DUpdateFirmwareDia *m_firmwareDialog = nullptr;
    FirmwareUpgrader *m_firmwareUpgrader = nullptr;
    QPropertyAnimation *m_pageAnimation = nullptr;
    UnsavedLightQuestion *m_lightQuestion = nullptr;
    QButtonGroup *m_pageButtons = nullptr;

    // The rescan thread; joined before the next one starts and when the program ends.
    std::thread m_rescanThread;
    // A scan was started and its list not yet handed on (GUI thread only).
    bool m_scanBusy = false;
    // A device change came while a scan ran: one more full scan follows.
    bool m_rescanAgain = false;
    // That scan is queued and has not started yet.
    bool m_rescanQueued = false;
    // Device notices whose scan has not been asked for yet (they wait a moment first).
    int m_noticesWaiting = 0;
    // The window's own device-change connections exist (construction is over).
    bool m_changeConnectionsMade = false;
    bool m_shutDown = false;
};
