#pragma once

#include "hidstructinfo.h"
#include "lightmodeinfo.h"

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QString>

class DDeviceHidCmdSend;
class MainHidInterFace;
class keyboardButCustom;
class lightDealMain;
class mouseLightDealMain;
class xmlInterface;

// The link of one opened device, keyboard or mouse: owns the device's transport and
// command sender, performs the serial-number handshake, learns the light modes the device
// supports, and receives every report the device sends.
class DDeviceKeyboardLink : public QObject
{
    Q_OBJECT
public:
    explicit DDeviceKeyboardLink(int deviceIndex, QObject *parent = nullptr);
    // Closes the transport when still open.
    ~DDeviceKeyboardLink() override;

    // Opens the device on a new transport thread; the serial query follows at once.
    void openDevice(const hidStructInfo &info);

    void setProfileStore(xmlInterface *store, const char *path);
    void setCurrentProfileIndex(int index) { m_currentProfileIndex = index; }
    void setOnboardMode(int onboard) { m_onboardMode = onboard; }
    void setKeyboardLightMode(int mode) { m_keyboardLightMode = mode; }
    void setMouseLightMode(int mode) { m_mouseLightMode = mode; }
    void setMouseLogoLightMode(int mode) { m_mouseLogoLightMode = mode; }
    void setMouseScrollLightMode(int mode) { m_mouseScrollLightMode = mode; }
    void setLightEngine(lightDealMain *engine) { m_lightEngine = engine; }
    void setMouseLightEngine(mouseLightDealMain *engine) { m_mouseLightEngine = engine; }
    void setKeyButtonMap(const QMap<int, keyboardButCustom *> &map) { m_keyButtonMap = map; }
    // Serial number written to a device that reports none.
    void setStoredSerialNumber(const QString &serial) { m_storedSerialNumber = serial; }

    MainHidInterFace *getHidInterface() const { return m_hid; }
    QString getSerialNumber() const { return m_serialNumber; }
    hidStructInfo getHidInfo() const { return m_hidInfo; }
    int getCurrentProfileIndex() const { return m_currentProfileIndex; }
    int getOnboardMode() const { return m_onboardMode; }
    QString getProfilePath() const { return m_profilePath; }
    xmlInterface *getProfileStore() const { return m_profileStore; }
    LightModeInfo getKeyboardLightModeInfo() const { return m_keyboardModes; }
    LightModeInfo getSideLightModeInfo() const { return m_sideModes; }
    LightModeInfo getMouseLightModeInfo() const { return m_mouseModes; }
    LightModeInfo getMouseScrollLightModeInfo() const { return m_mouseScrollModes; }
    LightModeInfo getMouseLogoLightModeInfo() const { return m_mouseLogoModes; }
    bool isDeviceInfoReady() const { return m_modeListsFirstComplete; }
    bool isLightModeListReady() const { return m_modeListsSecondComplete; }

    // A serial number the program accepts: exactly 32 characters of [0-9A-Za-z], so
    // that it can name the device's profile folder.
    static bool isValidSerialNumber(const QString &serial);
    // Reads one mode list starting at byte `pos` of a reply and moves `pos` past it.
    // Never reads past byte 63: a list without marker ends there with both maxima 0.
    static LightModeInfo readModeList(const QByteArray &report, int &pos);

signals:
    void sigCustomEventChangProfile(int changeProfileIndex);
    void sigMouseTriggeredDPIkey();
    void sigMouseActivatesSniperKey(bool);
    void sigRuningOnboard0x19Cmd();
    void sigRuningOnboard0x18Cmd();
    void sigRuningMouse0x47Cmd();
    void sigCloseWindowForThis();

public slots:
    void onOpenHidSuccessful();
    void onHidWriteErrorInfo(QString errorInfo);
    // Every report of the device arrives here.
    void onHidDataArrived(QByteArray data, int length, int threadIndex);
    void onHidSNDataArrived(void *handle, QByteArray data, QString strHidName);

private:
    // Keyboard reports, by command byte.
    void parseKeyboardReport(const QByteArray &report);
    // Mouse reports, by command byte.
    void parseMouseReport(const QByteArray &report);
    // One list from byte 6 of a keyboard reply, with its debug lines.
    LightModeInfo readLoggedModeList(
        const QByteArray &report, const char *zone, const char *countLabel) const;
    void storeKeyboardLightModes(const QByteArray &report);
    void storeSideLightModes(const QByteArray &report);
    void parseMouseLightModeLists(const QByteArray &report);
    void releaseTransport();

    int m_deviceIndex = 0;
    MainHidInterFace *m_hid = nullptr;
    hidStructInfo m_hidInfo;
    DDeviceHidCmdSend *m_sender = nullptr;
    xmlInterface *m_profileStore = nullptr;
    QString m_profilePath;
    int m_currentProfileIndex = 1;
    bool m_modeListsFirstComplete = false;
    QString m_serialNumber;
    bool m_modeListsSecondComplete = false;
    LightModeInfo m_keyboardModes;
    LightModeInfo m_sideModes;
    LightModeInfo m_mouseModes;
    LightModeInfo m_mouseScrollModes;
    LightModeInfo m_mouseLogoModes;
    int m_keyboardLightMode = -1;
    lightDealMain *m_lightEngine = nullptr;
    QMap<int, keyboardButCustom *> m_keyButtonMap;
    mouseLightDealMain *m_mouseLightEngine = nullptr;
    int m_mouseLightMode = 2;
    int m_mouseScrollLightMode = 2;
    int m_mouseLogoLightMode = 2;
    int m_onboardMode = 0;
    QString m_storedSerialNumber;
};
