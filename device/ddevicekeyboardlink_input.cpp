// Input reports of a device in app mode: dispatch by command byte, comparison with the
// previous state, and the answers.
#include "ddevicekeyboardlink.h"

#include "ddevicehidcmdsend.h"
#include "hidcmdframe.h"
#include "mainhidinterface.h"

#include <QDebug>
#include "debuglines.h"

namespace {

constexpr int kKeyboardKind = 0;
constexpr int kFirstModifierUsage = 224;
// The answer starts at byte 6: the modifier byte, a reserved byte, then six usages in bytes 8 to
// 13.
constexpr int kKeyStateOffset = 6; // modifier byte, reserved byte, six usages
constexpr int kMouseButtonsByte = 6;
constexpr int kMouseWheelByte = 11;
// Only bits 0 to 5 of the button byte are treated as buttons.
constexpr int kMouseButtonBits = 6;

// The key code that stands for each bit of the device's multimedia masks in the profile.
// Media bits 0 and 7 share a code, and tools bit 2 has the code 215.
constexpr int kMediaKeyCodes[3][8] = {
    { 128, 129, 127, 153, 154, 155, 64, 128 },
    { 1, 2, 4, 8, 16, 32, 64, 128 },
    { 1, 2, 215, 8, 16, 32, 64, 128 },
};

unsigned char byteAt(const QByteArray &report, int index)
{
    return static_cast<unsigned char>(report.at(index));
}

// The key usages hold no order, so a usage is matched anywhere among the six slots.
bool containsUsage(const unsigned char *usages, unsigned char usage)
{
    for (int i = 0; i < 6; ++i)
        if (usages[i] == usage)
            return true;
    return false;
}

} // namespace

// Maps a group (1 to 3) and a bit (0 to 7) to the profile's key code; anything outside gives -1,
// which still reaches readKeyFunction.
int DDeviceKeyboardLink::mediaKeyCode(int group, int bit)
{
    if (group < 1 || group > 3 || bit < 0 || bit > 7)
        return -1;
    return kMediaKeyCodes[group - 1][bit];
}

void DDeviceKeyboardLink::parseKeyboardReport(const QByteArray &report)
{
    const unsigned char command = byteAt(report, 1);
    // In onboard mode only key comparison, for the lighting, and the onboard signals are handled;
    // runKeyAction performs nothing there and answerSixKeys is never called.
    if (m_onboardMode == 1) {
        // The device runs from its own memory: its keys only feed the lighting.
        if (command == Key0x04Cmd)
            compareKeyStates(report);
        else if (command == Onboard0x19Cmd)
            emit sigRuningOnboard0x19Cmd();
        else if (command == Onboard0x18Cmd)
            emit sigRuningOnboard0x18Cmd();
        return;
    }
    switch (command) {
    case ShakeHands0x01Cmd:
        // A handshake with byte 5 non-zero sets host key mapping from byte 6; a zero byte 5 keeps
        // the setting as it was.
        if (byteAt(report, 5) != 0)
            m_hostKeyMapping = byteAt(report, 6) == 1;
        break;
    case Key0x04Cmd:
        compareKeyStates(report);
        // The locks act on the collected report, so they run after the comparison and before the
        // answer.
        if (m_hostKeyMapping)
            applyKeyLocks();
        answerSixKeys();
        break;
    case LightMode0x0ACmd:
        storeKeyboardLightModes(report);
        break;
    case SideLightMode0x02Cmd:
        storeSideLightModes(report);
        break;
    case FullKey0x05Cmd:
        // The full-key report is passed on to the sender raw, without comparison.
        if (m_sender && answersDevice())
            m_sender->sendFullKeys(reinterpret_cast<const unsigned char *>(report.constData()));
        break;
    case Multimedia0x06Cmd:
        compareMultimedia(report);
        answerMultimedia();
        break;
    case WriteSn0x16Cmd:
        qCDebug(velmarkDebug).noquote() << "-------------------------- *** 0x16 write Successful *** "
                              "-----------------------";
        break;
    case Onboard0x19Cmd:
        emit sigRuningOnboard0x19Cmd();
        break;
    case Onboard0x18Cmd:
        emit sigRuningOnboard0x18Cmd();
        break;
    default:
        break;
    }
}

// Compares the modifier byte and the six usages with m_previousKeys and runs an action for each
// change; with usages {4} before and {5,4} now, only 5 is pressed, since a key that moves slots is
// no change.
void DDeviceKeyboardLink::compareKeyStates(const QByteArray &report)
{
    const int cmd = byteAt(report, 1);
    unsigned char now[8];
    for (int i = 0; i < 8; ++i)
        now[i] = byteAt(report, kKeyStateOffset + i);
    const unsigned char *before = m_previousKeys;
    // Every press before every release; a key that only moved to another slot is no
    // change.
    for (int bit = 0; bit < 8; ++bit)
        if ((now[0] >> bit & 1) && !(before[0] >> bit & 1))
            runKeyAction(cmd, -1, kFirstModifierUsage + bit, 1);
    for (int i = 2; i < 8; ++i)
        if (now[i] && !containsUsage(before + 2, now[i]))
            runKeyAction(cmd, -1, now[i], 1);
    for (int bit = 0; bit < 8; ++bit)
        if (!(now[0] >> bit & 1) && (before[0] >> bit & 1))
            runKeyAction(cmd, -1, kFirstModifierUsage + bit, 0);
    for (int i = 2; i < 8; ++i)
        if (before[i] && !containsUsage(now + 2, before[i]))
            runKeyAction(cmd, -1, before[i], 0);
    // The state is saved only after all actions have run, so none of them sees the new state as
    // before.
    std::copy(now, now + 8, m_previousKeys);
}

// For each of the three masks, new bits are pressed before gone bits are released: previous 0x05
// and now 0x06 press bit 1, then release bit 0.
void DDeviceKeyboardLink::compareMultimedia(const QByteArray &report)
{
    for (int g = 0; g < 3; ++g) {
        const unsigned char mask = byteAt(report, kKeyStateOffset + g);
        const unsigned char previous = m_previousMedia[g];
        const int group = g + 1;
        if (mask != 0 && mask != previous) {
            for (int bit = 0; bit < 8; ++bit)
                if ((mask >> bit & 1) && !(previous >> bit & 1))
                    runKeyAction(Multimedia0x06Cmd, group, mediaKeyCode(group, bit), 1, bit);
            for (int bit = 0; bit < 8; ++bit)
                if (!(mask >> bit & 1) && (previous >> bit & 1))
                    runKeyAction(Multimedia0x06Cmd, group, mediaKeyCode(group, bit), 0, bit);
        } else if (mask == 0 && previous != 0) {
            for (int bit = 0; bit < 8; ++bit)
                if (previous >> bit & 1)
                    runKeyAction(Multimedia0x06Cmd, group, mediaKeyCode(group, bit), 0, bit);
        }
        // Every mask is saved, including zero, since answerMultimedia builds its masks from
        // m_previousMedia.
        m_previousMedia[g] = mask;
    }
    qCDebug(velmarkDebug).noquote() << "------------------------- [Media] TemporaryNum:"
                       << m_reports.hostMedia(0)
                       << " [Browser]TemporaryNum:" << m_reports.hostMedia(1)
                       << " [Tools] TemporaryNum:" << m_reports.hostMedia(2);
}

void DDeviceKeyboardLink::parseMouseReport(const QByteArray &report)
{
    switch (byteAt(report, 1)) {
    case MouseInput0x40Cmd:
        handleMouseButtons(report);
        break;
    case MouseLightModeList0x43Cmd:
        parseMouseLightModeLists(report);
        break;
    case Mouse0x47Cmd:
        emit sigRuningMouse0x47Cmd();
        break;
    default:
        break;
    }
}

// The report is taken by value because its button and wheel bytes are rewritten before it goes
// back to the device; the last button byte is kept in m_previousKeys[0].
void DDeviceKeyboardLink::handleMouseButtons(QByteArray report)
{
    const unsigned char buttons = byteAt(report, kMouseButtonsByte);
    const unsigned char wheel = byteAt(report, kMouseWheelByte);
    unsigned char &previous = m_previousKeys[0];
    const auto changes = [&](unsigned char pressed, unsigned char released) {
        for (int bit = 0; bit < kMouseButtonBits; ++bit) {
            if (pressed >> bit & 1) {
                qCDebug(velmarkDebug).noquote() << "-------- 1 Key Press:" << (1 << bit);
                runMouseButtonAction(1 << bit, 1);
            }
        }
        for (int bit = 0; bit < kMouseButtonBits; ++bit) {
            if (released >> bit & 1) {
                qCDebug(velmarkDebug).noquote() << "-------- 3 Key Release:" << (1 << bit);
                runMouseButtonAction(1 << bit, 0);
            }
        }
    };

    if (buttons != 0) {
        if (buttons != previous)
            changes(buttons & ~previous, previous & ~buttons);
        previous = buttons;
        const unsigned char hostOwned = m_reports.hostMouse();
        qCDebug(velmarkDebug).noquote() << "------------------------- *** [MouseKey] m_temporaryNum:"
                           << hostOwned;
        // The buttons whose function the host performs are taken out; those a button's
        // function presses are put in.
        unsigned char answer = buttons & ~hostOwned;
        if (mouseOverride()) {
            answer |= m_reports.mouseButtons();
            if (m_reports.wheel() != 0)
                report[kMouseWheelByte] = char(m_reports.wheel());
        }
        report[kMouseButtonsByte] = char(answer);
    } else {
        if (wheel != 0) {
            qCDebug(velmarkDebug).noquote() << (wheel == 1
                    ? "-------------- MouseKey_Scroll Up 0x01 ------------"
                    : "-------------- MouseKey_Scroll Down 0xff ------------");
        }
        // With no buttons set, every button still held is released, and the report is written back
        // as it came.
        if (previous != 0) {
            // Also when the report carries a wheel step: a release is never lost.
            qCDebug(velmarkDebug).noquote() << "-------- End Key release:" << previous
                               << "  data[6]:" << buttons;
            changes(0, previous);
            previous = 0;
        }
    }
    if (m_hid)
        m_hid->writeHidCmd(reinterpret_cast<unsigned char *>(report.data()), HidCmdFrame::Size);
}

// Only a keyboard in onboard mode is left unanswered.
bool DDeviceKeyboardLink::answersDevice() const
{
    return !(m_hidInfo.kind == kKeyboardKind && m_onboardMode == 1);
}

void DDeviceKeyboardLink::answerSixKeys()
{
    if (!m_sender || !answersDevice())
        return;
    unsigned char keys[8];
    m_reports.sixKeys(keys);
    m_sender->sendSixKeys(keys);
}

void DDeviceKeyboardLink::answerMultimedia()
{
    if (!m_sender || !answersDevice())
        return;
    // The device's own bits, less those whose function the host performs, plus what the
    // held multimedia functions press.
    unsigned char masks[3];
    for (int g = 0; g < 3; ++g)
        masks[g] = (m_previousMedia[g] & ~m_reports.hostMedia(g)) | m_reports.media(g);
    m_sender->sendMultimedia(masks);
}

void DDeviceKeyboardLink::answerMouseKeys()
{
    if (!m_sender || !answersDevice())
        return;
    const unsigned char mouse[2] = { m_reports.mouseButtons(), m_reports.wheel() };
    m_sender->sendMouseKeys(mouse);
}
