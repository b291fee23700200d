#pragma once

#include <QObject>
#include <QString>

#include <memory>

// Notices that the computer is about to suspend and that it has resumed.
//
// On Linux they come from systemd-logind: the PrepareForSleep(bool) signal of
// org.freedesktop.login1.Manager on the system bus (true before the suspend, false after
// the resume). Same shape as the other platform services: the real implementation, a
// process-wide accessor, and a double in fakes/ that tests install.
class PowerNotifier : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Starts listening. False when no notices will come; `why` (when given) then says
    // why, in a line fit for the log.
    virtual bool start(QString *why = nullptr) = 0;

    // The implementation in use: the one on the system bus (made on first use, in the
    // calling thread, which must run an event loop) unless a test installed another.
    static PowerNotifier &instance();
    // Installs `notifier` (not owned) as the implementation; nullptr restores the real one.
    static void setInstance(PowerNotifier *notifier);

    // A logind listener on the bus at `busAddress` (a D-Bus address such as
    // "unix:path=/run/dbus/system_bus_socket"); an empty address means the system bus.
    static std::unique_ptr<PowerNotifier> createLogind(const QString &busAddress = QString());

signals:
    void suspending();
    void resumed();
};
