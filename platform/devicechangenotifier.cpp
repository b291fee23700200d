/*
 * Turns udev's USB device events into the notifier's signals. start() opens a netlink monitor
 * filtered to whole USB devices and hangs a QSocketNotifier on its socket. Each time the socket is
 * readable, readEvent takes one device, builds its text with noticeText and emits the matching
 * signal.
 */
#include "devicechangenotifier.h"

#include <QByteArrayList>
#include <QSocketNotifier>

#include <libudev.h>

namespace {

// Watches the kernel's USB device events through a udev monitor on the event loop.
class UdevDeviceChangeNotifier final : public DeviceChangeNotifier
{
public:
    ~UdevDeviceChangeNotifier() override
    {
        // The notifier goes first, as it watches the monitor's socket.
        delete m_notifier;
        if (m_monitor)
            udev_monitor_unref(m_monitor);
        if (m_udev)
            udev_unref(m_udev);
    }

    bool start() override
    {
        // Already watching: a second call changes nothing.
        if (m_notifier)
            return true;
        m_udev = udev_new();
        if (!m_udev)
            return false;
        m_monitor = udev_monitor_new_from_netlink(m_udev, "udev");
        if (!m_monitor
            || udev_monitor_filter_add_match_subsystem_devtype(m_monitor, "usb", "usb_device") < 0
            || udev_monitor_enable_receiving(m_monitor) < 0) {
            return false;
        }
        // Without a parent, the notifier lives in the thread that calls start(); the destructor
        // deletes it.
        m_notifier = new QSocketNotifier(udev_monitor_get_fd(m_monitor), QSocketNotifier::Read);
        connect(m_notifier, &QSocketNotifier::activated, this, [this] { readEvent(); });
        return true;
    }

private:
    void readEvent()
    {
        udev_device *device = udev_monitor_receive_device(m_monitor);
        if (!device)
            return;
        // The action and values are copied into Qt byte arrays before udev_device_unref releases
        // the device. A device with no PRODUCT value gives an empty text and is dropped.
        const QByteArray action = udev_device_get_action(device);
        const QString text = noticeText(
            udev_device_get_property_value(device, "PRODUCT"), udev_device_get_syspath(device));
        udev_device_unref(device);
        if (text.isEmpty())
            return;
        if (action == "add")
            emit deviceArrived(text);
        else if (action == "remove")
            emit deviceRemoved(text);
    }

    udev *m_udev = nullptr;
    udev_monitor *m_monitor = nullptr;
    QSocketNotifier *m_notifier = nullptr;
};

DeviceChangeNotifier *g_installed = nullptr;

} // namespace

DeviceChangeNotifier &DeviceChangeNotifier::instance()
{
    if (g_installed)
        return *g_installed;
    static UdevDeviceChangeNotifier *real = new UdevDeviceChangeNotifier;
    return *real;
}

void DeviceChangeNotifier::setInstance(DeviceChangeNotifier *notifier)
{
    g_installed = notifier;
}

QString DeviceChangeNotifier::noticeText(const QByteArray &product, const QByteArray &sysPath)
{
    const QByteArrayList parts = product.split('/');
    // For "3e41/a108/100" the first two parts parse as hexadecimal 0x3E41 and 0xA108, giving
    // "usb#vid_3e41&pid_a108#" followed by the system path.
    if (parts.size() < 2)
        return QString();
    bool vidOk = false;
    bool pidOk = false;
    const uint vid = parts.at(0).toUInt(&vidOk, 16);
    const uint pid = parts.at(1).toUInt(&pidOk, 16);
    // Above 0xFFFF an id would need more than four digits.
    if (!vidOk || !pidOk || vid > 0xFFFF || pid > 0xFFFF)
        return QString();
    return QStringLiteral("usb#vid_%1&pid_%2#%3")
        .arg(vid, 4, 16, QLatin1Char('0'))
        .arg(pid, 4, 16, QLatin1Char('0'))
        .arg(QString::fromLocal8Bit(sysPath));
}
