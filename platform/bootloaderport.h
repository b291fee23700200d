#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

// The bootloader of a keyboard that restarted for a firmware upgrade: a HID device with
// one of four fixed vendor and product id pairs, written to in 64-byte reports and
// answering each block with one 64-byte report. The port finds and opens it apart from
// the program's transport threads.
class BootloaderPort
{
public:
    static constexpr int ReportSize = 64;

    // Whether a device path or notice text names a bootloader: it contains, in any letter
    // case, the vendor and the product id text of one of the pairs 0416/3f00, 0416/3f02,
    // 0C45/6565, 0C45/4560.
    static bool isBootloaderPath(const QString &path);
    // Whether the ids are those of a bootloader.
    static bool isBootloaderId(unsigned short vendorId, unsigned short productId);

    virtual ~BootloaderPort() = default;

    // Paths of the bootloaders present now, in enumeration order.
    virtual QStringList findBootloaders() = 0;
    // Opens the bootloader at `path` (closing one held before); false when it can't.
    virtual bool open(const QString &path) = 0;
    virtual bool isOpen() const = 0;
    // Writes one report of ReportSize bytes; false when the write fails.
    virtual bool write(const QByteArray &report) = 0;
    // Waits up to `timeoutMs` for one report: its bytes; an empty array when none came in
    // time; a null array when the read failed (the device is gone).
    virtual QByteArray read(int timeoutMs) = 0;
    virtual void close() = 0;

    // A port on the HID library (the real one, or the simulated devices in tests); the
    // caller sets the library up first.
    static std::unique_ptr<BootloaderPort> create();
};
