#pragma once

#include "monotonicclock.h"

// A clock that stands still until the test moves it; installs itself for its lifetime.
class FakeMonotonicClock final : public MonotonicClock
{
public:
    FakeMonotonicClock() { MonotonicClock::setInstance(this); }
    ~FakeMonotonicClock() override { MonotonicClock::setInstance(nullptr); }

    quint32 tickCount() const override { return now; }
    void advance(quint32 ms) { now += ms; }

    quint32 now = 1000;
};
