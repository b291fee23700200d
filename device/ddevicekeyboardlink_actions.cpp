// Key functions of the active profile, performed for the keys and buttons of a device in
// app mode; the reactive feed of the lighting engines.
#include "ddevicekeyboardlink.h"

#include "ddatamanager.h"
#include "desktopservices.h"
#include "hidcmdframe.h"
#include "keyfunctiontype.h"
#include "xmlinterface.h"
#include "xmltext.h"

#include <QDebug>

#include <cstring>
#include <iterator>
#include "debuglines.h"

namespace {

using Part = OutgoingReports::Part;

// The eight HID modifier usages run from left Ctrl at 224 to right GUI at 231; putKey stores a
// usage in this range as the bit index usage minus 224, so 226 becomes modifier bit 2.
constexpr int kFirstModifierUsage = 224;
constexpr int kLastModifierUsage = 231;
constexpr int kDpiButton = 32;

// Multimedia function code -> byte of the multimedia report (0 media, 1 browser, 2 tools)
// and the bit value it sets while held.
struct MediaBit
{
    int byte;
    int bitValue;
};
// The table is indexed by the profile's multimedia code; sendMultimediaAction ignores a code past
// the last entry but still answers.
constexpr MediaBit kMultimediaActions[] = {
    { 0, 1 }, // volume up
    { 0, 2 }, // volume down
    { 0, 4 }, // mute
    { 0, 8 }, // play/pause
    { 0, 16 }, // next track
    { 0, 32 }, // previous track
    { 0, 64 }, // stop
    { 0, 128 }, { 2, 1 }, // media player
    { 2, 4 }, // calculator
    { 2, 16 }, // computer
    { 1, 8 }, // browser
    { 1, 1 }, // e-mail
};

// Shortcut code -> modifier usage and key usage.
struct Shortcut
{
    int modifier;
    int key;
};
// The table is indexed by the profile's shortcut code; runShortcut presses the modifier first and
// then the key, through putKey.
constexpr Shortcut kShortcuts[] = {
    { 226, 61 }, // close window (Alt+F4)
    { 226, 43 }, // Alt+Tab
    { 227, 7 }, // show desktop (Win+D)
    { 227, 8 }, // my computer (Win+E)
    { 227, 15 }, // lock (Win+L)
    { 224, 6 }, // copy
    { 224, 27 }, // cut
    { 224, 25 }, // paste
    { 224, 9 }, // find
    { 224, 17 }, // new
    { 224, 19 }, // print
    { 224, 22 }, // save
};
constexpr int kCloseWindowShortcut = 0;
constexpr int kAltUsage = 226;
constexpr int kF4Usage = 61;
constexpr int kTabUsage = 43;

constexpr int kSpeedRespondMode = 12;

} // namespace

// Maps a one-bit modifier mask to its usage, so 0x04 gives 226; zero or several bits give -1,
// which putKey then ignores because it is not positive.
int DDeviceKeyboardLink::modifierUsage(unsigned value)
{
    for (int bit = 0; bit < 8; ++bit)
        if (value == 1u << bit)
            return kFirstModifierUsage + bit;
    return -1;
}

// True while any owner that isMouseButtonOwner accepts holds a button or wheel part;
// handleMouseButtons then merges those parts into the report it writes back.
bool DDeviceKeyboardLink::mouseOverride() const
{
    return m_reports.holds(Part::MouseButton, isMouseButtonOwner)
        || m_reports.holds(Part::Wheel, isMouseButtonOwner);
}

void DDeviceKeyboardLink::feedKeyReactive(int keyCode, int press)
{
    // Nothing is fed until the engine exists and the first mode lists are complete.
    if (!m_lightEngine || !m_modeListsFirstComplete)
        return;
    if (press == 1 && KeyReactiveFeed::isReactiveEffect(m_keyboardLightMode)) {
        // A key with no entry in the key-button map lights nothing.
        const auto slot = m_keyButtonMap.constFind(keyCode);
        if (slot == m_keyButtonMap.cend())
            return;
        // In the speed-respond mode the position is ignored and every press and release triggers
        // at 0,0; other reactive modes light only on press, at the key's row and column.
        if (m_keyboardLightMode == kSpeedRespondMode)
            m_lightEngine->triggerKeyReactive(0, 0);
        else
            m_lightEngine->triggerKeyReactive(slot->row, slot->column);
    } else if (press == 0 && m_keyboardLightMode == kSpeedRespondMode) {
        m_lightEngine->triggerKeyReactive(0, 0);
    }
}

// Reads the active profile's record for a key code, a mouse button value or a media key code; any
// unreadable or malformed record leaves the default-constructed KeyFunction, which the key's own
// action then performs.
DDeviceKeyboardLink::KeyFunction DDeviceKeyboardLink::readKeyFunction(int keyCode) const
{
    KeyFunction f; // no record: the key is itself
    if (!m_profileStore || m_profilePath.isEmpty())
        return f;
    CustomKeyInfo info;
    // Every field starts as "-1" before the store fills what it has.
    for (char *field :
        { info.keyCode, info.keyChar, info.operateType, info.repeatNum, info.mode, info.Value })
        qstrcpy(field, "-1");
    m_profileStore->readKeyRecord(m_profilePath.toLocal8Bit().constData(),
        QByteArray::number(m_currentProfileIndex).constData(),
        QByteArray::number(keyCode).constData(), &info);

    // A record that cannot be read lets the key pass through as itself.
    if (!xmltext::startsWithNumber(info.operateType))
        return f;
    const int type = xmltext::readNumber(info.operateType);
    switch (type) {
    case KeyFunctionType::RemapKey:
    case KeyFunctionType::Macro:
    case KeyFunctionType::Multimedia:
    case KeyFunctionType::Mouse:
    case KeyFunctionType::SwitchProfile:
    case KeyFunctionType::Shortcut:
        // These functions need a numeric Value; the key combination needs "mask,usage", so "5,4"
        // passes but "5," does not.
        if (!xmltext::startsWithNumber(info.Value))
            return f;
        break;
    case KeyFunctionType::KeyCombination: {
        const char *comma = std::strchr(info.Value, ',');
        if (!xmltext::startsWithNumber(info.Value) || !comma
            || !xmltext::startsWithNumber(comma + 1))
            return f;
        break;
    }
    // Any other type, such as Text or LaunchApplication, keeps Value as raw text.
    default:
        break;
    }
    f.type = type;
    f.value = QByteArray(info.Value);
    f.number = xmltext::readNumber(info.Value);
    f.mode = xmltext::readNumber(info.mode);
    f.repeat = xmltext::readNumber(info.repeatNum);
    return f;
}

// Handles one press or release: lighting first, then the release of what this owner still holds,
// then, for a press outside onboard mode, the profile's function. A media bit below zero has no
// owner and is dropped.
void DDeviceKeyboardLink::runKeyAction(int cmd, int group, int keyCode, int press, int bit)
{
    feedKeyReactive(keyCode, press);
    const bool media = cmd == Multimedia0x06Cmd;
    if (media && bit < 0)
        return;
    const int owner = media ? mediaOwner(group, bit) : keyOwner(keyCode);
    // Released also in onboard mode, so that nothing pressed before stays in the answers
    // (which stay unsent there); a press without its release is released first.
    releaseHeld(owner, [&](const KeyFunction &held) {
        performKeyFunction(owner, held, cmd, group, keyCode, bit, 0);
    });
    if (press == 0 || m_onboardMode == 1)
        return;
    const KeyFunction f = readKeyFunction(keyCode);
    // A macro function's own playback is left to runMacroAction, which decides about toggling.
    if (f.type != KeyFunctionType::Macro)
        stopMacroThread(keyCode); // a macro left playing by the key's former function
    // The held function is recorded before it runs, so the later release can undo exactly the
    // function that was pressed, even if the profile changes in between.
    m_held.insert(owner, f);
    performKeyFunction(owner, f, cmd, group, keyCode, bit, 1);
}

void DDeviceKeyboardLink::releaseHeld(
    int owner, const std::function<void(const KeyFunction &)> &release)
{
    const auto it = m_held.find(owner);
    if (it == m_held.end())
        return;
    const KeyFunction f = it.value();
    m_held.erase(it);
    release(f);
    m_reports.removeOwner(owner);
}

// A media bit that has a function is recorded as HostMedia, so answerMultimedia takes it out of
// the device's mask; for example, group 2 bit 3 gives mediaValue(1, 8).
void DDeviceKeyboardLink::performKeyFunction(
    int owner, const KeyFunction &f, int cmd, int group, int keyCode, int bit, int press)
{
    if (f.type == -1) {
        // A key without a function is itself; a multimedia bit without one is passed back
        // with the device's masks.
        m_actionOwner = owner;
        // On the keyboard command the usage is put in as-is; for the multimedia command nothing is
        // added, and the bit stays in the answer through m_previousMedia.
        if (cmd == Key0x04Cmd)
            putKey(keyCode, press);
        return;
    }
    performFunction(owner, f, keyCode, press, false);
    if (cmd == Multimedia0x06Cmd) {
        // The device's bit is the host's now: it leaves the multimedia answer.
        const int value = OutgoingReports::mediaValue(group - 1, 1 << bit);
        if (press)
            m_reports.add(owner, Part::HostMedia, value);
        else
            m_reports.remove(owner, Part::HostMedia, value);
        // The six-key answer is sent because a remap or shortcut on a media key changes the key
        // report, which no keyboard report follows here.
        answerSixKeys();
    }
}

// Returns true only for functions whose effect lies in the six-key report (remap, combination,
// text, shortcut); the other functions send their own answers, emit signals or do nothing, so the
// caller needs to answer only on true.
bool DDeviceKeyboardLink::performFunction(
    int owner, const KeyFunction &f, int keyCode, int press, bool mouseButton)
{
    // putKey and changeMouseKeys file their parts under m_actionOwner, so it must be set before
    // any branch runs.
    m_actionOwner = owner;
    switch (f.type) {
    case KeyFunctionType::RemapKey:
        putKey(f.number, press);
        return true;
    case KeyFunctionType::Macro:
        runMacroAction(f.mode, f.repeat, f.number, keyCode, press);
        break;
    case KeyFunctionType::KeyCombination:
        pressKeyCombination(f.value, press);
        return true;
    case KeyFunctionType::Multimedia:
        sendMultimediaAction(f.number, press);
        break;
    case KeyFunctionType::Mouse:
        // A mouse button's function is answered by the button report written back in
        // handleMouseButtons; a key's mouse function needs its own mouse answer.
        if (mouseButton)
            applyMouseButtonFunction(f.number, press);
        else
            sendMouseAction(f.number, press);
        break;
    case KeyFunctionType::Text:
        pasteText(QString::fromUtf8(f.value), press);
        return true;
    case KeyFunctionType::SwitchProfile:
        requestProfileSwitch(f.number, press);
        break;
    case KeyFunctionType::LaunchApplication:
        launchProgram(QString::fromUtf8(f.value), press);
        break;
    case KeyFunctionType::Shortcut:
        runShortcut(f.number, press);
        return true;
    default: // Disable and unknown functions leave the key out
        break;
    }
    return false;
}

// Like runKeyAction for the buttons of the mouse report; the button value, such as 32 for DPI, is
// also the code looked up in the profile.
void DDeviceKeyboardLink::runMouseButtonAction(int button, int press)
{
    if (m_mouseLightEngine) {
        if (m_mouseLightMode == 8)
            m_mouseLightEngine->triggerClickLight();
        const bool dpiEffect
            = m_mouseLightMode == 7 || m_mouseScrollLightMode == 3 || m_mouseLogoLightMode == 3;
        // The DPI light level advances on the press only, and only in the lighting modes that show
        // DPI.
        if (dpiEffect && button == kDpiButton && press == 1)
            m_mouseLightEngine->advanceDpiLightLevel();
    }
    const int owner = mouseButtonOwner(button);
    releaseHeld(owner,
        [&](const KeyFunction &held) { performMouseButtonFunction(owner, held, button, 0); });
    if (press == 0)
        return;
    const KeyFunction f = readKeyFunction(button);
    if (f.type != KeyFunctionType::Macro)
        stopMacroThread(button);
    // The DPI signal goes out only when the profile gives the DPI button no function, so that a
    // remapped DPI button does not also change DPI.
    if (button == kDpiButton && f.type == -1) {
        qCDebug(velmarkDebug).noquote() << "----------------------- *** [DPI is pressed] *** "
                              "-----------------------";
        emit sigMouseTriggeredDPIkey();
    }
    m_held.insert(owner, f);
    performMouseButtonFunction(owner, f, button, 1);
}

void DDeviceKeyboardLink::performMouseButtonFunction(
    int owner, const KeyFunction &f, int button, int press)
{
    // With no function the button stays in the report unchanged.
    if (f.type == -1)
        return;
    // The button is the host's while held: it leaves the button byte written back.
    if (press)
        m_reports.add(owner, Part::HostMouse, button);
    else
        m_reports.remove(owner, Part::HostMouse, button);
    // performFunction returns true only when the key report changed, and only then is the six-key
    // answer sent.
    if (performFunction(owner, f, button, press, true))
        answerSixKeys();
}

// Adds or removes under the current action owner, so two owners holding the same key keep it
// pressed until both release it; usage 0, negatives and values above 0xFF are not key usages and
// are ignored.
void DDeviceKeyboardLink::putKey(int usage, int press)
{
    Part part = Part::Key;
    int value = usage;
    if (usage >= kFirstModifierUsage && usage <= kLastModifierUsage) {
        part = Part::Modifier;
        value = usage - kFirstModifierUsage;
    } else if (usage <= 0 || usage > 0xFF) {
        return; // not a key usage of the report
    }
    if (press)
        m_reports.add(m_actionOwner, part, value);
    else
        m_reports.remove(m_actionOwner, part, value);
}

// "5,4" sets mask bits 0 and 2 and so presses usages 224 and 226, then usage 4; a value without a
// comma gives usage 0, which putKey skips, so only the modifiers apply.
void DDeviceKeyboardLink::pressKeyCombination(const QByteArray &value, int press)
{
    const int comma = value.indexOf(',');
    const unsigned mask = unsigned(xmltext::readNumber(value.left(comma).constData()));
    const int usage = comma < 0 ? 0 : xmltext::readNumber(value.constData() + comma + 1);
    for (int bit = 0; bit < 8; ++bit)
        if (mask >> bit & 1)
            putKey(modifierUsage(1u << bit), press);
    putKey(usage, press);
}

void DDeviceKeyboardLink::sendMultimediaAction(int code, int press)
{
    if (code >= 0 && code < int(std::size(kMultimediaActions))) {
        const MediaBit &b = kMultimediaActions[code];
        const int value = OutgoingReports::mediaValue(b.byte, b.bitValue);
        if (press)
            m_reports.add(m_actionOwner, Part::Media, value);
        else
            m_reports.remove(m_actionOwner, Part::Media, value);
    }
    answerMultimedia();
}

bool DDeviceKeyboardLink::changeMouseKeys(int code, int press)
{
    static const int kButtonOfCode[] = { 1, 4, 2, 0, 0, 16, 8 };
    if (code < 0 || code > 6)
        return false;
    Part part = Part::MouseButton;
    int value = kButtonOfCode[code];
    if (code == 3 || code == 4) {
        part = Part::Wheel;
        value = code == 3 ? 1 : -1;
    }
    if (press)
        m_reports.add(m_actionOwner, part, value);
    else
        m_reports.remove(m_actionOwner, part, value);
    return true;
}

void DDeviceKeyboardLink::sendMouseAction(int code, int press)
{
    changeMouseKeys(code, press);
    answerMouseKeys();
}

void DDeviceKeyboardLink::applyMouseButtonFunction(int code, int press)
{
    // Code 7 is not a report bit but a signal, so it is handled here rather than by
    // changeMouseKeys.
    constexpr int kSniper = 7;
    if (code == kSniper)
        emit sigMouseActivatesSniperKey(press == 1);
    else
        changeMouseKeys(code, press); // answered with the write-back of the button report
}

void DDeviceKeyboardLink::pasteText(const QString &text, int press)
{
    // The clipboard is set only on press; Ctrl and V are then pressed and released together with
    // the key.
    if (press)
        DesktopServices::instance().setClipboardText(text);
    putKey(kFirstModifierUsage, press); // left Ctrl
    putKey(25, press); // V
}

void DDeviceKeyboardLink::requestProfileSwitch(int index, int press)
{
    // A profile switch happens once, on press; the release does nothing.
    if (press)
        emit sigCustomEventChangProfile(index);
}

void DDeviceKeyboardLink::launchProgram(const QString &path, int press)
{
    if (!press)
        return;
    // Only a refused target is logged; other results are not checked.
    if (DesktopServices::instance().openTarget(path) == DesktopServices::OpenResult::Refused) {
        DDataManager::getInstance()->writeLog(
            QStringLiteral("Key function: not opened, neither an existing file nor an address: %1")
                .arg(path));
    }
}

void DDeviceKeyboardLink::runShortcut(int code, int press)
{
    qCDebug(velmarkDebug).noquote() << "------------------------------------------ ***Start*** "
                          "------------------------------------------ flag:"
                       << press;
    if (code < 0 || code >= int(std::size(kShortcuts)))
        return;
    // Only the press is diverted; the release still goes through putKey for Alt and F4.
    if (code == kCloseWindowShortcut && press == 1
        && DesktopServices::instance().isOwnWindowActive()) {
        // Our own window: it minimises itself instead of closing, and no Alt+F4 goes out.
        qCDebug(velmarkDebug).noquote() << "---------------------------------- *** GetActiveWindow:" << true;
        emit sigCloseWindowForThis();
        return;
    }
    putKey(kShortcuts[code].modifier, press);
    putKey(kShortcuts[code].key, press);
}

// Reads the lock settings of the active profile and removes blocked keys from the collected report
// before the six-key answer; a lock counts only when its feature text is exactly "1".
void DDeviceKeyboardLink::applyKeyLocks()
{
    FunctionSettingInfo locks;
    if (m_profileStore && !m_profilePath.isEmpty()) {
        m_profileStore->readFunctionSetting(m_profilePath.toLocal8Bit().constData(),
            QByteArray::number(m_currentProfileIndex).constData(), &locks);
    }
    const auto locked = [](const char *feature) { return qstrcmp(feature, "1") == 0; };
    const unsigned char modifiers = m_reports.modifiers();
    // Left or right GUI alone as the modifier byte: feature4 clears every modifier, and no other
    // lock is checked.
    if (modifiers == 0x08 || modifiers == 0x80) {
        // The Windows key alone.
        if (locked(locks.feature4))
            m_reports.removeAll(Part::Modifier);
        return;
    }
    for (int bit = 0; bit < 8; ++bit) {
        if (!(modifiers >> bit & 1))
            continue;
        // 226 and 230 are the Alt usages, and 225 and 229 the Shift usages: feature1 drops Tab and
        // feature2 drops F4 while Alt is held, and feature3 drops Tab while Shift is held.
        switch (modifierUsage(1u << bit)) {
        case kAltUsage:
        case 230:
            if (locked(locks.feature1))
                m_reports.removeEverywhere(Part::Key, kTabUsage);
            if (locked(locks.feature2))
                m_reports.removeEverywhere(Part::Key, kF4Usage);
            break;
        case 225:
        case 229:
            if (locked(locks.feature3))
                m_reports.removeEverywhere(Part::Key, kTabUsage);
            break;
        default:
            break;
        }
    }
}
