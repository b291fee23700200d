#pragma once

#include <QtGlobal>

// Milliseconds from a monotonic clock (the system's tick count): time between events,
// never affected by changes of the wall clock. Never 0 once the system has run a
// millisecond, so 0 can stand for "no time yet".
class MonotonicClock
{
public:
    virtual ~MonotonicClock() = default;
    virtual quint32 tickCount() const = 0;

    // The implementation in use; the real one unless a test installed another.
    static MonotonicClock &instance();
    // Installs `clock` (not owned); nullptr restores the real one.
    static void setInstance(MonotonicClock *clock);
};
