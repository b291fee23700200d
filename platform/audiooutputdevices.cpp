/*
 * Lists the system's audio outputs through Qt Multimedia's device queries; create hands out that
 * implementation.
 */
#include "audiooutputdevices.h"

#include <QAudioDeviceInfo>

namespace {

class QtAudioOutputDevices final : public AudioOutputDevices
{
public:
    QStringList outputNames() const override
    {
        QStringList names;
        const QAudioDeviceInfo preferred = QAudioDeviceInfo::defaultOutputDevice();
        // A null default means there is no output to put first.
        if (!preferred.isNull())
            names.append(preferred.deviceName());
        const auto devices = QAudioDeviceInfo::availableDevices(QAudio::AudioOutput);
        for (const QAudioDeviceInfo &device : devices) {
            // The default device, already first, and any repeated name are skipped, so each name
            // appears once.
            if (!device.isNull() && !names.contains(device.deviceName()))
                names.append(device.deviceName());
        }
        return names;
    }
};

} // namespace

std::unique_ptr<AudioOutputDevices> AudioOutputDevices::create()
{
    return std::make_unique<QtAudioOutputDevices>();
}
