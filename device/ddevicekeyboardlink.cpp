/*
 * Holds one device's transport and command sender and handles the start-up exchange. openDevice
 * replaces any earlier transport and wires its signals. It starts the transport thread only when
 * the open succeeds, but creates the sender either way. The serial reply chooses the device's
 * serial, the stored one or a fresh one, then asks for light-mode lists. For a keyboard, the
 * keyboard list triggers the side-list inquiry, and the side list sets both ready flags; a mouse's
 * single reply carries all three of its lists. Every report is padded to frame size before the
 * keyboard or mouse parser reads it.
 */
#include "ddevicekeyboardlink.h"

#include "ddevicehidcmdsend.h"
#include "hidcmdframe.h"
#include "mainhidinterface.h"

#include <QDebug>
#include "debuglines.h"

namespace {

// The serial sits in bytes 6 to 37 of the serial reply.
constexpr int kSerialOffset = 6;
constexpr int kSerialLength = 32;
// Mode lists are never read past this byte.
constexpr int kLastReportByte = 63;
// Either marker byte ends a mode list, and a run of markers is skipped as one.
constexpr unsigned char kMarkerA = 0xA5;
constexpr unsigned char kMarkerB = 0x5A;
constexpr int kKeyboardKind = 0;
constexpr int kMouseKind = 1;
constexpr int kProfilePathMax = 255;

bool isMarker(unsigned char byte)
{
    return byte == kMarkerA || byte == kMarkerB;
}

const char *const kModesReceived
    = "---------- *** Recvive [Light Mode Info] Successful *** ---------- ";

} // namespace

DDeviceKeyboardLink::DDeviceKeyboardLink(int deviceIndex, QObject *parent)
    : QObject(parent)
    , m_deviceIndex(deviceIndex)
{
}

DDeviceKeyboardLink::~DDeviceKeyboardLink()
{
    stopAllMacroThreads();
    releaseTransport();
}

void DDeviceKeyboardLink::releaseTransport()
{
    // The sender holds a raw pointer to m_hid, so it is deleted first. The transport is closed
    // before it is deleted.
    delete m_sender;
    m_sender = nullptr;
    if (m_hid) {
        m_hid->hidClose();
        delete m_hid;
        m_hid = nullptr;
    }
}

void DDeviceKeyboardLink::openDevice(const hidStructInfo &info)
{
    releaseTransport(); // a link opens one device at a time
    m_hidInfo = info;
    m_hid = new MainHidInterFace(m_deviceIndex, QString::fromLatin1(info.hidName));
    // A mouse's colours fit one report: its light frame closes at the second report, so
    // each colour frame reaches the mouse at the next send instead of in a late burst.
    if (info.kind == kMouseKind)
        m_hid->setLightFrameLength(1);
    connect(m_hid, &MainHidInterFace::sigOpenHidSuccessful, this,
        &DDeviceKeyboardLink::onOpenHidSuccessful);
    connect(
        m_hid, &MainHidInterFace::sigHidDataArrived, this, &DDeviceKeyboardLink::onHidDataArrived);
    connect(
        m_hid, &MainHidInterFace::sigHidSnGetOver, this, &DDeviceKeyboardLink::onHidSNDataArrived);
    connect(m_hid, &MainHidInterFace::sigHidWriteErrorInfo, this,
        &DDeviceKeyboardLink::onHidWriteErrorInfo);

    const QString path = QString::fromLatin1(info.hidPath);
    if (m_hid->hidOpenPath(path) != 0) {
        qCDebug(velmarkDebug).noquote() << "------------------------- *** Open hid device failed *** "
                              "--------------------------";
    } else {
        qCDebug(velmarkDebug).noquote() << "------------------------- *** Open hid device successful *** "
                              "--------------------------hidInfo.hidPath:"
                           << path;
        // The transport thread starts only after a successful open. The sender is still created on
        // failure, so later sends just log their failure lines.
        m_hid->start(QThread::TimeCriticalPriority);
    }
    m_sender = new DDeviceHidCmdSend;
    m_sender->setHidInterface(m_hid);
}

void DDeviceKeyboardLink::setProfileStore(xmlInterface *store, const char *path)
{
    m_profileStore = store;
    // A null path gives an empty path; a longer one is cut to 255 characters.
    m_profilePath = path ? QString::fromLocal8Bit(path).left(kProfilePathMax) : QString();
}

void DDeviceKeyboardLink::onOpenHidSuccessful()
{
    qCDebug(velmarkDebug).noquote() << "USB serial port [Open] successful ..."
                       << " Connect hidName:" << m_hidInfo.hidName;
}

void DDeviceKeyboardLink::onHidWriteErrorInfo(QString errorInfo)
{
    qCDebug(velmarkDebug).noquote() << errorInfo;
}

bool DDeviceKeyboardLink::isValidSerialNumber(const QString &serial)
{
    // The 32 hexadecimal digits from freshSerialNumber pass. A 31-character text, or one
    // containing '-', fails.
    if (serial.size() != kSerialLength)
        return false;
    for (const QChar c : serial) {
        const ushort u = c.unicode();
        const bool alnum
            = (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
        if (!alnum)
            return false;
    }
    return true;
}

void DDeviceKeyboardLink::onHidSNDataArrived(void *handle, QByteArray data, QString strHidName)
{
    Q_UNUSED(strHidName)
    if (handle != m_hid || !m_sender)
        return;
    QByteArray bytes = data.mid(kSerialOffset, kSerialLength);
    // The device text ends at its first NUL. For example, 10 characters followed by zeros give a
    // 10-character candidate, which is invalid, so the stored or a fresh serial is written
    // instead.
    const int end = bytes.indexOf('\0');
    if (end >= 0)
        bytes.truncate(end);
    const QString candidate = QString::fromLatin1(bytes);

    // A device text names the profile folder only when it is a well-formed serial
    // number; otherwise the device gets the stored one, or a fresh one.
    QString serial;
    if (isValidSerialNumber(candidate))
        serial = candidate;
    else if (isValidSerialNumber(m_storedSerialNumber))
        serial = m_sender->writeSerialNumber(m_storedSerialNumber);
    else
        serial = m_sender->writeSerialNumber(QString());
    m_serialNumber = serial;
    m_hid->setSerialNumber(serial);

    // A device of any other kind gets no inquiry, so its ready flags stay false.
    if (m_hidInfo.kind == kKeyboardKind)
        m_sender->inquireLightModes();
    else if (m_hidInfo.kind == kMouseKind)
        m_sender->inquireMouseLightModes();
}

void DDeviceKeyboardLink::onHidDataArrived(QByteArray data, int length, int threadIndex)
{
    Q_UNUSED(length)
    Q_UNUSED(threadIndex)
    // The one place every report of the device passes.
    if (data.size() < HidCmdFrame::Size)
        data = data.leftJustified(HidCmdFrame::Size, '\0');
    if (m_hidInfo.kind == kKeyboardKind)
        parseKeyboardReport(data);
    else if (m_hidInfo.kind == kMouseKind)
        parseMouseReport(data);
}

LightModeInfo DDeviceKeyboardLink::readModeList(const QByteArray &report, int &pos)
{
    LightModeInfo info;
    // last is min(63, size - 1); an empty report gives -1, so nothing is read.
    const int last = qMin(kLastReportByte, report.size() - 1);
    auto byteAt = [&](int i) { return static_cast<unsigned char>(report.at(i)); };
    // Worked example from pos 6 with bytes 1, 2, 3, 0xA5, 0x5A, 4, 5: the list is {1, 2, 3}, both
    // markers are skipped, speedMax is 4, brightnessMax is 5, and pos ends at 13, where the next
    // list starts.
    while (pos <= last && !isMarker(byteAt(pos)))
        info.lightTypeList.append(byteAt(pos++));
    // Without a marker, pos is left at last + 1, so any list read after this one comes out empty.
    if (pos > last)
        return info; // no marker: the list ends at the last byte, without maxima
    while (pos <= last && isMarker(byteAt(pos)))
        ++pos;
    if (pos <= last)
        info.speedMax = byteAt(pos++);
    if (pos <= last)
        info.brightnessMax = byteAt(pos++);
    return info;
}

LightModeInfo DDeviceKeyboardLink::readLoggedModeList(
    const QByteArray &report, const char *zone, const char *countLabel) const
{
    qCDebug(velmarkDebug).noquote() << kModesReceived;
    int pos = HidCmdFrame::PayloadOffset;
    const LightModeInfo info = readModeList(report, pos);
    qCDebug(velmarkDebug).noquote() << zone << m_hidInfo.hidName << countLabel << info.lightTypeList.size()
                       << "  SpeedMax:" << info.speedMax
                       << "  BrightnessMax:" << info.brightnessMax;
    return info;
}

void DDeviceKeyboardLink::storeKeyboardLightModes(const QByteArray &report)
{
    m_keyboardModes
        = readLoggedModeList(report, "-------------[Keyboard] hidName:", " lightTypeList Num:");
    // The side-list inquiry is sent only once the keyboard list has arrived, which chains the two
    // replies.
    if (m_sender)
        m_sender->inquireSideLightModes();
}

void DDeviceKeyboardLink::storeSideLightModes(const QByteArray &report)
{
    m_sideModes = readLoggedModeList(report, "-------------[Side] hidName:", "lightTypeList Num:");
    m_modeListsFirstComplete = true;
    m_modeListsSecondComplete = true;
}

void DDeviceKeyboardLink::parseMouseLightModeLists(const QByteArray &report)
{
    int pos = HidCmdFrame::PayloadOffset;
    // The three lists are read back to back, each starting where the previous one left pos.
    m_mouseModes = readModeList(report, pos);
    m_mouseScrollModes = readModeList(report, pos);
    m_mouseLogoModes = readModeList(report, pos);
    const struct
    {
        const char *line;
        // These are references to the members, so the log lines show the stored values.
        const LightModeInfo &info;
    } logs[] = {
        { "----------------------------------- 01 lightTypeList.size:", m_mouseModes },
        { "----------------------------------- 02 scrollLightTypeList.size:", m_mouseScrollModes },
        { "----------------------------------- 03 logoLightTypeList.size:", m_mouseLogoModes },
    };
    for (const auto &log : logs) {
        qCDebug(velmarkDebug).noquote() << log.line << log.info.lightTypeList.size()
                           << " Speed:" << log.info.speedMax << "Brightness"
                           << log.info.brightnessMax;
    }
    m_modeListsFirstComplete = true;
    m_modeListsSecondComplete = true;
}
