#pragma once

#include "simhid.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QtTest>

namespace simhid {

// Runs events until a report with this command byte is written to the device after now
// (at most `timeoutMs`, which only catches a hang). Use it to see that such a report
// comes; to wait for what was queued before, use waitUntilWritten: a report of this
// command queued earlier and still unwritten would end this wait too soon.
inline bool waitForNextWrite(int device, unsigned char command, int timeoutMs = 20000)
{
    const int before = writtenWith(device, command).size();
    return QTest::qWaitFor([&] { return writtenWith(device, command).size() > before; }, timeoutMs);
}

// Runs events until every report the program queued for the open device so far has been
// written to it, the answers those reports drew have been read, and what the program
// queued on reading them has been written too: the device's transport rests (see
// transportResting) with no event of the program's left to handle. A test takes its
// "before" counts after this, so that reports of its earlier steps still on their way are
// not taken for those of the next step. The bound (`timeoutMs`) only catches a hang.
inline bool waitUntilWritten(int device, int timeoutMs = 20000)
{
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        // Queued signals (answers read) and zero timers may queue more reports.
        QCoreApplication::processEvents();
        if (transportResting(device)) {
            QCoreApplication::processEvents();
            if (transportResting(device))
                return true;
        }
        if (!QTest::qWaitFor(
                [&] { return transportResting(device); }, int(deadline.remainingTime())))
            return false;
        if (deadline.hasExpired())
            return transportResting(device);
    }
}

// Waits until the device's reports have landed (waitUntilWritten), then forgets every
// report written so far, so that what is recorded after is the next step's alone.
inline bool clearWhenWritten(int device, int timeoutMs = 20000)
{
    const bool landed = waitUntilWritten(device, timeoutMs);
    clearWritten();
    return landed;
}

} // namespace simhid
