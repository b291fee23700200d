#pragma once

#include <QMetaType>
#include <QString>

// Fixed-width text fields: zero-terminated, cut to the width less one.
namespace HidTextField {
void copy(char *field, int width, const QByteArray &text);
template<int N> void copy(char (&field)[N], const QByteArray &text)
{
    copy(field, N, text);
}
} // namespace HidTextField

// One found HID interface of a supported device.
struct hidStructInfo
{
    int vendorId = 0;
    int productId = 0;
    char hidPath[256] = {};
    char manufacturer[64] = {}; // Latin-1
    char product[64] = {}; // Latin-1
    char hidName[128] = {}; // model name; "Hid Name" until the device names it
    char boardCode[128] = {}; // first four fields of the information text, joined
    int kind = 0; // 0 keyboard, 1 mouse
};

// One device's information answer (command 0x0D).
struct HidFirmwareInfo
{
    char chipFamily[64] = {};
    char identifier1[64] = {};
    char identifier2[64] = {};
    char identifier3[64] = {};
    char hidName[64] = {}; // model name
    char firmwareVersion[64] = {};
    char hidPath[256] = {};
    char newVersion[64] = {}; // version of a newer embedded image, filled by the firmware check
};

Q_DECLARE_METATYPE(hidStructInfo)
Q_DECLARE_METATYPE(HidFirmwareInfo)
