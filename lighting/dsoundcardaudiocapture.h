#pragma once

#include <QByteArray>
#include <QObject>

#include <memory>

class LoopbackSource;

// Loopback capture of the default audio output for the Musical Rhythm effect. Each captured
// block reaches the receivers of sigSendCaptureAudioData as an owned copy; receivers in
// another thread get it queued.
class DSoundCardAudioCapture : public QObject
{
    Q_OBJECT
public:
    // `source` is the system's loopback source when null.
    explicit DSoundCardAudioCapture(std::unique_ptr<LoopbackSource> source = nullptr);
    ~DSoundCardAudioCapture() override;

    // 0 when the capture runs (a running capture is left as it is), -1 when it cannot start.
    int startCapture();
    // Stops the capture and waits for its thread; returns 0.
    int stopCapture();
    bool isCapturing() const;

signals:
    // Interleaved signed 16-bit little-endian stereo frames at 44100 Hz.
    void sigSendCaptureAudioData(QByteArray data);

private:
    std::unique_ptr<LoopbackSource> m_source;
};
