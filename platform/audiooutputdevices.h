#pragma once

#include <QStringList>

#include <memory>

// The system's audio outputs, as the Musical Rhythm effect watches them to follow a change
// of the output device.
class AudioOutputDevices
{
public:
    virtual ~AudioOutputDevices() = default;
    // The names of the usable outputs, the default output first, then the others in the
    // system's order. Empty when there is no audio system.
    virtual QStringList outputNames() const = 0;

    static std::unique_ptr<AudioOutputDevices> create();
};
