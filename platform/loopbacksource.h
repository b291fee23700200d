#pragma once

#include <functional>
#include <memory>

// A recording of what the computer is playing: the default audio output's own sound,
// delivered as interleaved signed 16-bit little-endian frames, 44100 Hz, two channels,
// in blocks of about 10 ms from a thread of the source's own.
class LoopbackSource
{
public:
    static constexpr int SampleRate = 44100;
    static constexpr int Channels = 2;
    static constexpr int BytesPerFrame = Channels * 2;

    // One captured block: `byteCount` bytes holding `frameCount` frames. Called on the
    // capture thread; the bytes are only valid during the call.
    using BlockHandler = std::function<void(const char *data, int byteCount, int frameCount)>;

    virtual ~LoopbackSource() = default;

    // Starts capturing into `handler`: 0 when started (or already running), -1 when the
    // audio system cannot be reached or refuses the stream.
    virtual int startCapture(BlockHandler handler) = 0;
    // Stops the capture and waits for its thread to end; returns 0. No block is handed
    // over once it has returned.
    virtual int stopCapture() = 0;
    // True from a successful start until the next stop, even if the audio system went
    // away in between (the thread then ends on its own).
    virtual bool isCapturing() const = 0;

    // The system's loopback source (the default sink's monitor of the sound server).
    static std::unique_ptr<LoopbackSource> create();
};
