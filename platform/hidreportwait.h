#pragma once

#include <QString>

#include <functional>
#include <memory>

// Lets the thread of one opened HID device sleep until there is something to do: the
// device offers an input report, or another thread asks it to wake (a report was queued,
// the device is being closed).
//
// The HID library's handle cannot be waited on and must stay on one thread, so the real
// implementation opens the device node a second time and only waits on that copy (every
// opener of a hidraw node receives every input report), together with an event counter
// that wake() raises. The reports themselves are still read through the HID library.
//
// Same shape as the other platform services: the real implementation for this system,
// and a process-wide factory that a test double (the simulated HID devices) replaces.
class HidReportWait
{
public:
    enum Outcome {
        DeviceReady, // the device offers a report
        Woken, // wake() was called
        TimedOut,
        DeviceGone, // the device hung up or failed; later waits no longer watch it
    };

    virtual ~HidReportWait() = default;

    // True while the device itself is watched; false when its node could not be opened
    // or once it is gone. Waits then end only by wake() or their time-out.
    virtual bool watchesDevice() const = 0;

    // Blocks until the device offers a report, wake() is called or `timeoutMs` passes
    // (-1: no limit). A wake() that came while nobody waited ends the next wait at once.
    // Reports the device gone once; from then on it only waits for wake() or the time-out.
    // Only the device's own thread waits.
    virtual Outcome wait(int timeoutMs) = 0;

    // Ends the current or the next wait. Any thread; never blocks.
    virtual void wake() = 0;

    // A wait on the device at `path` (the path the HID library opened). Never null: when
    // the device cannot be watched, the wait still serves wake() and time-outs.
    static std::unique_ptr<HidReportWait> create(const QString &path);

    using Factory = std::function<std::unique_ptr<HidReportWait>(const QString &path)>;
    // Installs the factory create() uses; an empty one restores the real implementation.
    static void setFactory(Factory factory);
};
