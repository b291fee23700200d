#pragma once

#include <QByteArray>
#include <QString>

// Command bytes (byte 1 of every report) the program sends or understands.
constexpr unsigned char ShakeHands0x01Cmd = 0x01;
constexpr unsigned char SideLightMode0x02Cmd = 0x02;
constexpr unsigned char Key0x04Cmd = 0x04;
constexpr unsigned char FullKey0x05Cmd = 0x05;
constexpr unsigned char Multimedia0x06Cmd = 0x06;
constexpr unsigned char Led0x07Cmd = 0x07;
constexpr unsigned char SideLed0x08Cmd = 0x08;
constexpr unsigned char CustomLed0x09Cmd = 0x09;
constexpr unsigned char LightMode0x0ACmd = 0x0A;
constexpr unsigned char IntoFirmware0x0BCmd = 0x0B;
constexpr unsigned char Upgrade0x0CCmd = 0x0C;
constexpr unsigned char DeviceInfo0x0DCmd = 0x0D;
constexpr unsigned char KeyboardColor0x0FCmd = 0x0F;
constexpr unsigned char MouseKey0x13Cmd = 0x13;
constexpr unsigned char Reset0x14Cmd = 0x14;
constexpr unsigned char DeviceSn0x15Cmd = 0x15;
constexpr unsigned char WriteSn0x16Cmd = 0x16;
constexpr unsigned char Light0x17Cmd = 0x17;
constexpr unsigned char Onboard0x18Cmd = 0x18;
constexpr unsigned char Onboard0x19Cmd = 0x19;
constexpr unsigned char MouseInput0x40Cmd = 0x40;
constexpr unsigned char Dpi0x41Cmd = 0x41;
constexpr unsigned char MouseLight0x42Cmd = 0x42;
constexpr unsigned char MouseLightModeList0x43Cmd = 0x43;
constexpr unsigned char MouseRate0x46Cmd = 0x46;
constexpr unsigned char Mouse0x47Cmd = 0x47;
constexpr unsigned char MouseColor0x48Cmd = 0x48;

// One 64-byte HID report, the same layout in both directions:
//   0      report id: 1, or 6 on a "col06" interface (the transport decides)
//   1      command byte
//   2..4   argument bytes, 0 unless the command uses them
//   5      payload length as the command defines it
//   6..63  payload
class HidCmdFrame
{
public:
    static constexpr int Size = 64;
    static constexpr int PayloadOffset = 6;
    static constexpr int PayloadCapacity = Size - PayloadOffset;
    static constexpr unsigned char DefaultReportId = 1;

    // A cleared frame with report id 1 and the given command byte.
    explicit HidCmdFrame(unsigned char command = 0);

    unsigned char *data() { return m_bytes; }
    const unsigned char *data() const { return m_bytes; }
    unsigned char &operator[](int index) { return m_bytes[index]; }
    unsigned char operator[](int index) const { return m_bytes[index]; }

    unsigned char command() const { return m_bytes[1]; }
    void setArguments(unsigned char first, unsigned char second = 0, unsigned char third = 0);
    void setPayloadLength(unsigned char length) { m_bytes[5] = length; }

    // Copies `size` bytes into the payload; refuses (false, frame unchanged) anything
    // that does not fit the 58 payload bytes.
    bool setPayload(const void *bytes, int size);

    QByteArray toByteArray() const;

    // Report id for output reports to the interface at `path`.
    static unsigned char reportIdFor(const QString &path);

private:
    unsigned char m_bytes[Size];
};
