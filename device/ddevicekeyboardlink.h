#pragma once

#include "hidstructinfo.h"
#include "lightfeeds.h"
#include "lightmodeinfo.h"
#include "outgoingreports.h"

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QString>

#include <functional>

class DDeviceHidCmdSend;
class MainHidInterFace;
class playMacroThread;
class xmlInterface;

// The link of one opened device, keyboard or mouse: owns the device's transport and
// command sender, performs the serial-number handshake, learns the light modes the device
// supports, and receives every report the device sends.
//
// In app mode the device reports its keys (0x04, 0x06) or buttons (0x40) and the link
// answers with the report the device is to emit, after putting each key's function from
// the active profile in its place. What a press put into the answers is remembered per
// key, and the release takes out exactly that, whatever the profile says by then.
class DDeviceKeyboardLink : public QObject
{
    Q_OBJECT
public:
    explicit DDeviceKeyboardLink(int deviceIndex, QObject *parent = nullptr);
    // Stops and joins the macro threads, then closes the transport when still open.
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
    // The keyboard's and the mouse's lighting engines (not owned).
    void setLightEngine(KeyReactiveFeed *engine) { m_lightEngine = engine; }
    void setMouseLightEngine(MouseLightFeed *engine) { m_mouseLightEngine = engine; }
    // Key usage -> the key's slot in the key grid, for reactive lighting; replaces the map.
    void setKeyButtonMap(const QMap<int, KeyGridSlot> &map) { m_keyButtonMap = map; }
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
    // Set by the device's 0x01 reply: the key locks apply to the key answers.
    bool isHostKeyMapping() const { return m_hostKeyMapping; }

    // Modifier usage of a modifier bit value: 1 -> 224 (left Ctrl) .. 128 -> 231 (right
    // GUI); -1 for anything else.
    static int modifierUsage(unsigned value);
    // The profile's key code for bit 0..7 of a multimedia group (1 media, 2 browser,
    // 3 tools); -1 outside.
    static int mediaKeyCode(int group, int bit);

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
    // An event of a playing macro: sendType 0 a key usage, 1 a mouse button bit value;
    // keyFlags 1 down, 0 up.
    void onPlayMacroKeyDecSend(int sendType, int keyDec, int keyFlags);
    // A macro thread ended: what it pressed is released.
    void onThreadFinished();

private:
    // A key's function as read from the profile when it went down.
    struct KeyFunction
    {
        int type = -1; // KeyFunctionType; -1: no record, the key is itself
        QByteArray value;
        int number = 0; // value read as a number
        int mode = 0;
        int repeat = 0;
    };

    // Keyboard reports, by command byte.
    void parseKeyboardReport(const QByteArray &report);
    // Mouse reports, by command byte.
    void parseMouseReport(const QByteArray &report);
    void compareKeyStates(const QByteArray &report);
    void compareMultimedia(const QByteArray &report);
    void handleMouseButtons(QByteArray report);

    // Key functions. `press` is 1 for down, 0 for up.
    // `bit` is the bit 0..7 of a multimedia group that changed (cmd 0x06).
    void runKeyAction(int cmd, int group, int keyCode, int press, int bit = -1);
    void runMouseButtonAction(int button, int press);
    KeyFunction readKeyFunction(int keyCode) const;
    void putKey(int usage, int press);
    void pressKeyCombination(const QByteArray &value, int press);
    void sendMultimediaAction(int code, int press);
    void sendMouseAction(int code, int press);
    void applyMouseButtonFunction(int code, int press);
    void pasteText(const QString &text, int press);
    void requestProfileSwitch(int index, int press);
    void launchProgram(const QString &path, int press);
    void runShortcut(int code, int press);
    void runMacroAction(int mode, int repeatCount, int macroIndex, int keyCode, int press);
    // Performs a keyboard key's or multimedia bit's function for its owner.
    void performKeyFunction(
        int owner, const KeyFunction &f, int cmd, int group, int keyCode, int bit, int press);
    void performMouseButtonFunction(int owner, const KeyFunction &f, int button, int press);
    // The function of a key or button with a record; true when it changed the six keys.
    bool performFunction(int owner, const KeyFunction &f, int keyCode, int press, bool mouseButton);
    // Changes the mouse keys as mouse function `code` does; false for an unknown code.
    bool changeMouseKeys(int code, int press);
    void applyKeyLocks();
    void feedKeyReactive(int keyCode, int press);

    // Stops and joins the toggle or while-held macro of the key, when one plays.
    void stopMacroThread(int keyCode);
    void stopAllMacroThreads();

    // Owners of what key functions put into the answers.
    static int keyOwner(int usage) { return usage; }
    static int mediaOwner(int group, int bit) { return 0x100 + (group - 1) * 8 + bit; }
    static int mouseButtonOwner(int button) { return 0x200 + button; }
    static bool isMouseButtonOwner(int owner) { return owner >= 0x200 && owner < 0x300; }
    static constexpr int kFirstMacroOwner = 0x1000; // one per macro thread from here
    // A mouse button's function holds mouse keys: they go into the 0x40 write-back.
    bool mouseOverride() const;
    // Releases what `owner`'s press did, when it is held: `release` runs the function
    // remembered from the press, then whatever the owner still holds is taken out.
    void releaseHeld(int owner, const std::function<void(const KeyFunction &)> &release);

    // The answers; none while a keyboard runs from its onboard memory.
    bool answersDevice() const;
    void answerSixKeys();
    void answerMultimedia();
    void answerMouseKeys();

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
    KeyReactiveFeed *m_lightEngine = nullptr;
    QMap<int, KeyGridSlot> m_keyButtonMap;
    MouseLightFeed *m_mouseLightEngine = nullptr;
    int m_mouseLightMode = 2;
    int m_mouseScrollLightMode = 2;
    int m_mouseLogoLightMode = 2;
    int m_onboardMode = 0;
    QString m_storedSerialNumber;

    bool m_hostKeyMapping = false;
    unsigned char m_previousKeys[8] = {}; // last key state; for a mouse byte 0 the buttons
    unsigned char m_previousMedia[3] = {}; // last multimedia masks
    OutgoingReports m_reports;
    int m_actionOwner = 0; // owner of what the running key function puts in
    QMap<int, KeyFunction> m_held; // owner -> the function its press performed

    // Every macro thread the link started and has not yet seen end, with the owner of
    // what it presses; the toggle and while-held ones also by the key that plays them.
    QMap<playMacroThread *, int> m_macroThreads;
    QMap<int, playMacroThread *> m_macroThreadMap;
    int m_nextMacroOwner = kFirstMacroOwner;
};
