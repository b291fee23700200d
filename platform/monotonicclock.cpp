#include "monotonicclock.h"

#include <time.h>

namespace {

class SystemMonotonicClock final : public MonotonicClock
{
public:
    quint32 tickCount() const override
    {
        timespec now {};
        clock_gettime(CLOCK_MONOTONIC, &now);
        const quint64 ms = quint64(now.tv_sec) * 1000u + quint64(now.tv_nsec) / 1000000u;
        // Wraps after 49.7 days like the tick count it stands for; differences stay right.
        return quint32(ms) ? quint32(ms) : 1u;
    }
};

SystemMonotonicClock g_system;
MonotonicClock *g_current = &g_system;

} // namespace

MonotonicClock &MonotonicClock::instance()
{
    return *g_current;
}

void MonotonicClock::setInstance(MonotonicClock *clock)
{
    g_current = clock ? clock : &g_system;
}
