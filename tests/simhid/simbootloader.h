#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>

// The bootloader a keyboard turns into for a firmware upgrade, on the simulated devices:
// it answers every block report (0x0C) with a status reply whose byte 2 is scripted,
// never answers the end report, and keeps the blocks it was sent.
namespace simhid {

enum class BootStatus {
    Accept, // status 0
    Error1, // status 1
    Error2, // status 2
    Silent, // no reply at all
};

// Plugs a bootloader with the given ids; returns its device id.
int plugBootloader(unsigned short vendorId = 0x0416, unsigned short productId = 0x3F00);
// The statuses of the next blocks, one per block; when the script has run out every
// block is accepted.
void setBootloaderScript(int device, const QList<BootStatus> &script);
// Each block's status reply comes that long after the block (0 by default): a slower
// bootloader, to act in the middle of an upgrade.
void setBootloaderReplyDelay(int device, int delayMs);
// The block reports written to the bootloader (the end report included), in order.
QList<QByteArray> bootloaderReports(int device);
// The image as the bootloader stored it: each block's data bytes inverted back and put
// at block number × 48; a block written again replaces the earlier one.
QByteArray bootloaderImage(int device);
// Whether the end report (01 0C 00 FF FF) was written.
int bootloaderEndReports(int device);

// A keyboard that restarts into its bootloader when it is sent the enter-bootloader
// report (0x0B): it leaves the bus and a bootloader takes its place, as the real one does.
// Watches from the thread that made it (run its event loop); `onArrival` hears the
// bootloader's path, as a device-change notice would bring it.
class BootloaderSwap : public QObject
{
public:
    BootloaderSwap(int keyboard, std::function<void(const QString &path)> onArrival);
    ~BootloaderSwap() override;
    // false: the keyboard leaves, but no bootloader ever appears.
    void setBootloaderAppears(bool on) { m_appears = on; }
    // The bootloader's device id once it appeared, else -1.
    int bootloader() const { return m_bootloader; }
    bool keyboardLeft() const { return m_left; }

private:
    void restart();

    int m_keyboard;
    std::function<void(const QString &)> m_onArrival;
    int m_watch = 0;
    bool m_appears = true;
    bool m_left = false;
    int m_bootloader = -1;
};

} // namespace simhid
