#pragma once

#include "hidstructinfo.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QWidget>

class DDeviceKeyboardLink;
class xmlInterface;

// The device page: keeps one device link per connected supported device and
// configures the chosen one.
//
// The main window hands it the result of every device scan (updateHidDeviceList), then
// the direction of the change that caused the scan (handleHidDeviceChange). The page
// finds the device that came or went by comparing the paths it holds links for with
// the paths of the last scan.
class DDevicePage : public QWidget
{
    Q_OBJECT
public:
    explicit DDevicePage(QWidget *parent = nullptr);
    ~DDevicePage() override;

    // Copies the macro file path (at most 255 bytes are kept) and keeps the XML store
    // for every profile and macro-binding call. Called once, right after construction.
    void setXmlInterface(const char *macroFilePath, xmlInterface *xml);
    // The main window: parent and centring reference of the page's overlay and prompts.
    void setMainWidget(QWidget *window);

    // Takes the full list of a completed scan. The first list with devices builds the
    // device links and returns true; later calls refresh the lists and return false.
    // Every call ends with sigHidDeviceListUpdate(list).
    bool updateHidDeviceList(QList<hidStructInfo> list);
    QList<hidStructInfo> getHidDeviceList() const { return m_hidDeviceList; }
    // After a refresh: true opens the device that is new in the list, false closes the
    // device that left. `hidPath` is not consulted.
    void handleHidDeviceChange(bool isInsert, QString hidPath);
    // The device page was chosen: load the first device once per build.
    void loadFirstDevice();
    // HID path -> link of every opened device.
    QMap<QString, DDeviceKeyboardLink *> getDeviceLinkMap() const { return m_deviceLinkMap; }
    // A firmware upgrade of the device at `path` (serial `serialNumber`) starts.
    void setUpgradePending(bool pending, QString path, QString serialNumber);

    // Unsaved lighting: the main window asks before it leaves the page.
    bool isLightEffectChanged() const { return m_isLightEffectChanged; }
    // Asks whether to save the unsaved lighting: 0 closed, 1 save, 2 discard.
    int askSaveLightEffect();
    void saveLightEffect();
    void clearLightEffectChanged() { m_isLightEffectChanged = false; }

    void applyTheme();
    void retranslate();

signals:
    void sigHidDeviceListUpdate(QList<hidStructInfo> list);
    void sigHomePageDeviceItemClicked(QString hidPath);
    void sigCloseWindowForThis_DevicePage();
    void sigMacroListHaveChangedSendToDevice(QString strMacroIndex, QString strMacroName);
    void sigHookKeyboardRecviveStreamToDevice(int dataFrom, int keyCode, int flag);
    void sigHidDeviceConnectChangingSend();

public slots:
    void onHomePageDeviceItemClicked(QString hidPath);
    void onMacroListHaveChangedSendToDevice(QString strMacroIndex, QString strMacroName);
    void onHookKeyboardRecviveStreamToDevice(int dataFrom, int keyCode, int flag);
    void onCustomEventChangProfile(int changeProfileIndex);
    void onMouseActivatesSniperKey(bool set);
    void onMouseTriggeredDPIkey();
    void onRuningOnboard0x19Cmd();
    void onRuningOnboard0x18Cmd();
    void onRuningMouse0x47Cmd();

private:
    // Opens the device of `info` on a new link and keeps it under its path.
    void createDeviceLink(const hidStructInfo &info);
    // Closes the device at `path` and drops its link.
    void closeDeviceLink(const QString &path);

    QList<hidStructInfo> m_hidDeviceList;
    QMap<QString, hidStructInfo> m_hidInfoMap;
    QStringList m_oldHidPathList; // paths with a link
    QStringList m_newHidPathList; // paths of the last scan, in scan order
    QMap<QString, DDeviceKeyboardLink *> m_deviceLinkMap;
    QString m_currentHidPath;
    bool m_isDeviceListBuilt = false;
    bool m_isDeviceLoaded = false;
    bool m_isLightEffectChanged = false;
    bool m_isUpgradePending = false;
    QString m_upgradeHidPath;
    QString m_upgradeSerialNumber;
    bool m_sniperActive = false;
    char m_macroFilePath[256] = {};
    xmlInterface *m_xml = nullptr;
    QWidget *m_mainWidget = nullptr;
    int m_nextDeviceIndex = 1;
};
