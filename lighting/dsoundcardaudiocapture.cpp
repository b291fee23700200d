#include "dsoundcardaudiocapture.h"

#include "loopbacksource.h"

DSoundCardAudioCapture::DSoundCardAudioCapture(std::unique_ptr<LoopbackSource> source)
    : m_source(source ? std::move(source) : LoopbackSource::create())
{
}

DSoundCardAudioCapture::~DSoundCardAudioCapture()
{
    stopCapture();
}

int DSoundCardAudioCapture::startCapture()
{
    if (m_source->isCapturing())
        return 0;
    // Runs on the capture thread: the copy is made before the block is given back.
    return m_source->startCapture([this](const char *data, int byteCount, int) {
        if (byteCount > 0)
            emit sigSendCaptureAudioData(QByteArray(data, byteCount));
    });
}

int DSoundCardAudioCapture::stopCapture()
{
    return m_source->stopCapture();
}

bool DSoundCardAudioCapture::isCapturing() const
{
    return m_source->isCapturing();
}
