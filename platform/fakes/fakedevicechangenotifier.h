/*
 * start() records the call and reports whatever `available` holds; arrive and remove emit the
 * signals at once with whatever text the test gives.
 */
#pragma once

#include "devicechangenotifier.h"

// Device-change notices on demand; installs itself for its lifetime.
class FakeDeviceChangeNotifier final : public DeviceChangeNotifier
{
public:
    FakeDeviceChangeNotifier() { DeviceChangeNotifier::setInstance(this); }
    ~FakeDeviceChangeNotifier() override { DeviceChangeNotifier::setInstance(nullptr); }

    bool start() override
    {
        started = true;
        return available;
    }

    void arrive(const QString &path) { emit deviceArrived(path); }
    void remove(const QString &path) { emit deviceRemoved(path); }

    bool available = true;
    bool started = false;
};
