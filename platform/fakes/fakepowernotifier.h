#pragma once

#include "powernotifier.h"

// Suspend and resume notices on demand; installs itself for its lifetime.
class FakePowerNotifier final : public PowerNotifier
{
public:
    FakePowerNotifier() { PowerNotifier::setInstance(this); }
    ~FakePowerNotifier() override { PowerNotifier::setInstance(nullptr); }

    bool start(QString *why) override
    {
        ++startCalls;
        if (!available && why)
            *why = unavailableReason;
        return available;
    }

    void suspend() { emit suspending(); }
    void resume() { emit resumed(); }

    bool available = true;
    QString unavailableReason = QStringLiteral("Power notices: none in this test");
    int startCalls = 0;
};
