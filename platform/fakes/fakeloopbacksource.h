#pragma once

#include "loopbacksource.h"

#include <QByteArray>

// A loopback source without a thread: the test hands it blocks, which reach the capture's
// handler at once on the test's thread, as long as a capture is running.
class FakeLoopbackSource final : public LoopbackSource
{
public:
    int startCapture(BlockHandler handler) override;
    int stopCapture() override;
    bool isCapturing() const override { return m_capturing; }

    // Delivers `block` (any size, odd and empty ones included); false while not capturing.
    bool deliver(const QByteArray &block);

    // `frames` stereo frames of silence.
    static QByteArray silence(int frames);
    // `frames` stereo frames of a sine at the frequency of `bin` of a 4096-point FFT at
    // 44100 Hz, `amplitude` 1.0 being full scale, starting at frame `firstFrame` of the wave.
    static QByteArray sineOnBin(int bin, int frames, double amplitude = 1.0, int firstFrame = 0);

    bool startFails = false; // the next starts return -1
    int starts = 0; // every call of startCapture
    int stops = 0; // every call of stopCapture

private:
    BlockHandler m_handler;
    bool m_capturing = false;
};
