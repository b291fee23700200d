#pragma once

#include <QObject>
#include <QString>

class HidCmdFrame;
class MainHidInterFace;

// Builds the output reports of a device link and queues them on the device's transport.
class DDeviceHidCmdSend : public QObject
{
public:
    explicit DDeviceHidCmdSend(QObject *parent = nullptr);

    void setHidInterface(MainHidInterFace *hid) { m_hid = hid; }

    // Writes the serial number (0x16), or a fresh one when `serial` is empty; returns the
    // text written (also when the transport refused the report).
    QString writeSerialNumber(const QString &serial);
    // 8 bytes: modifier byte, reserved byte, six key usages.
    void sendSixKeys(const unsigned char *keys);
    // Echo of a received full-key report (its bytes 6 to 18).
    void sendFullKeys(const unsigned char *report);
    // 3 bytes: media, browser and tools masks.
    void sendMultimedia(const unsigned char *masks);
    // 2 bytes: button byte, wheel byte.
    void sendMouseKeys(const unsigned char *mouse);
    void inquireLightModes();
    void inquireSideLightModes();
    void inquireMouseLightModes();

    // 32 lower-case hexadecimal digits from a new random UUID.
    static QString freshSerialNumber();

private:
    // Queues the frame; a refused one leaves `failureLine` in the debug output.
    void send(HidCmdFrame &frame, const char *failureLine);

    MainHidInterFace *m_hid = nullptr;
};
