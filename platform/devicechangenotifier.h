#pragma once

#include <QObject>
#include <QString>

// Notices of USB devices being plugged in and removed.
//
// Each notice carries a device text in the Windows device-path form, holding the
// device's ids as "vid_xxxx&pid_xxxx" (four lower-case hexadecimal digits each), so that
// callers recognise a device by finding its vendor and product id texts in it.
//
// Same shape as the other platform services: the real implementation for this system,
// a process-wide accessor, and a double in fakes/ that tests install.
class DeviceChangeNotifier : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Starts watching; false when the system gives no notices (then none come).
    virtual bool start() = 0;

    // The implementation in use: the real one (made on first use, in the calling
    // thread, which must run an event loop) unless a test installed another.
    static DeviceChangeNotifier &instance();
    // Installs `notifier` (not owned) as the implementation; nullptr restores the real one.
    static void setInstance(DeviceChangeNotifier *notifier);

    // The notice text of a USB device from its kernel product value ("3e41/a108/100":
    // vendor, product and release in hexadecimal) and its system path; empty when the
    // product value is malformed.
    static QString noticeText(const QByteArray &product, const QByteArray &sysPath);

signals:
    void deviceArrived(QString devicePath);
    void deviceRemoved(QString devicePath);
};
