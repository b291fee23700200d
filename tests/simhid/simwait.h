#pragma once

#include "simhid.h"

#include <QtTest>

namespace simhid {

// Runs events until a report with this command byte is written to the device after now
// (at most `timeoutMs`, which only catches a hang). A program's transport writes its
// reports in the order they were queued, so once a report queued after others is written,
// they are written too: waiting for the next keep-alive (0x01), say, shows that nothing
// queued before it is still to come.
inline bool waitForNextWrite(int device, unsigned char command, int timeoutMs = 20000)
{
    const int before = writtenWith(device, command).size();
    return QTest::qWaitFor([&] { return writtenWith(device, command).size() > before; }, timeoutMs);
}

} // namespace simhid
