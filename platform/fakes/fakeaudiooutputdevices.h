#pragma once

#include "audiooutputdevices.h"

// Audio outputs a test sets by hand.
class FakeAudioOutputDevices final : public AudioOutputDevices
{
public:
    QStringList outputNames() const override
    {
        ++polls;
        return names;
    }

    QStringList names;
    mutable int polls = 0;
};
