/*
 * Builds fixed-size command frames for one device and writes them to its transport. Each public
 * method makes a HidCmdFrame for one command, sets the payload length and bytes, and goes through
 * send. send writes HidCmdFrame::Size bytes and logs the method's own failure line when there is
 * no transport or the write returns negative. Until setHidInterface is called, every send only
 * logs.
 */
#include "ddevicehidcmdsend.h"

#include "hidcmdframe.h"
#include "mainhidinterface.h"

#include <QDebug>
#include <QUuid>
#include "debuglines.h"

namespace {

// The serial payload is 32 bytes; longer text is cut to this length.
constexpr int kSerialLength = 32;

} // namespace

DDeviceHidCmdSend::DDeviceHidCmdSend(QObject *parent)
    : QObject(parent)
{
}

void DDeviceHidCmdSend::send(HidCmdFrame &frame, const char *failureLine)
{
    // A missing transport counts as a failed write; nothing is retried.
    if (!m_hid || m_hid->writeHidCmd(frame.data(), HidCmdFrame::Size) < 0)
        qCDebug(velmarkDebug).noquote() << failureLine;
}

QString DDeviceHidCmdSend::freshSerialNumber()
{
    // QUuid::toString wraps the digits in braces and hyphens. Dropping the first and last
    // characters and every '-' leaves 32 hexadecimal digits.
    QString text = QUuid::createUuid().toString(); // "{xxxxxxxx-xxxx-...}"
    return text.mid(1, text.size() - 2).remove(QLatin1Char('-'));
}

QString DDeviceHidCmdSend::writeSerialNumber(const QString &serial)
{
    const QString text = serial.isEmpty() ? freshSerialNumber() : serial;
    HidCmdFrame frame(WriteSn0x16Cmd);
    frame.setPayloadLength(kSerialLength);
    // The text is encoded in the local 8-bit encoding and cut to 32 bytes. The full text, not the
    // cut bytes, is what gets returned.
    const QByteArray bytes = text.toLocal8Bit().left(kSerialLength);
    frame.setPayload(bytes.constData(), bytes.size());
    send(frame, "USB serial port [Write SN] Failed ...");
    return text;
}

void DDeviceHidCmdSend::sendSixKeys(const unsigned char *keys)
{
    HidCmdFrame frame(Key0x04Cmd);
    frame.setPayloadLength(9);
    frame.setPayload(keys, 8);
    send(frame, "USB serial port [Write Key] Failed ...");
}

void DDeviceHidCmdSend::sendFullKeys(const unsigned char *report)
{
    HidCmdFrame frame(FullKey0x05Cmd);
    frame.setPayloadLength(0x15);
    // The 13 bytes starting at the payload offset of the received report are echoed back.
    frame.setPayload(report + HidCmdFrame::PayloadOffset, 13);
    send(frame, "USB serial port [Write Key] Failed ...");
}

void DDeviceHidCmdSend::sendMultimedia(const unsigned char *masks)
{
    HidCmdFrame frame(Multimedia0x06Cmd);
    frame.setPayloadLength(3);
    frame.setPayload(masks, 3);
    send(frame, "USB serial port [Write Multimedia] Failed ...");
}

void DDeviceHidCmdSend::sendMouseKeys(const unsigned char *mouse)
{
    HidCmdFrame frame(MouseKey0x13Cmd);
    frame.setPayloadLength(6);
    // The two mouse bytes go to frame positions 6 and 11, which are not next to each other; every
    // other byte stays as the frame constructor set it.
    frame[6] = mouse[0];
    frame[11] = mouse[1];
    send(frame, "USB serial port [Write MouseKey] Failed ...");
}

void DDeviceHidCmdSend::inquireLightModes()
{
    // Inquiries carry only the command, with no payload.
    HidCmdFrame frame(LightMode0x0ACmd);
    send(frame, "---------- *** Inquire [Light Mode] Failed *** ----------");
}

void DDeviceHidCmdSend::inquireSideLightModes()
{
    HidCmdFrame frame(SideLightMode0x02Cmd);
    send(frame, "---------- *** Inquire [Side Light Mode] Failed *** ----------");
}

void DDeviceHidCmdSend::inquireMouseLightModes()
{
    HidCmdFrame frame(MouseLightModeList0x43Cmd);
    send(frame, "USB serial port [Check Mouse Light mode list] Failed ...");
}
