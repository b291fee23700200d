#include "fakeloopbacksource.h"

#include <QtEndian>

#include <cmath>

int FakeLoopbackSource::startCapture(BlockHandler handler)
{
    ++starts;
    if (startFails)
        return -1;
    m_handler = std::move(handler);
    m_capturing = true;
    return 0;
}

int FakeLoopbackSource::stopCapture()
{
    ++stops;
    m_capturing = false;
    m_handler = nullptr;
    return 0;
}

bool FakeLoopbackSource::deliver(const QByteArray &block)
{
    if (!m_capturing || !m_handler)
        return false;
    m_handler(block.constData(), block.size(), block.size() / BytesPerFrame);
    return true;
}

QByteArray FakeLoopbackSource::silence(int frames)
{
    return QByteArray(frames * BytesPerFrame, '\0');
}

QByteArray FakeLoopbackSource::sineOnBin(int bin, int frames, double amplitude, int firstFrame)
{
    QByteArray pcm(frames * BytesPerFrame, Qt::Uninitialized);
    auto *out = reinterpret_cast<uchar *>(pcm.data());
    for (int i = 0; i < frames; ++i) {
        const double phase = 2.0 * M_PI * bin * double(firstFrame + i) / 4096.0;
        const double v = std::sin(phase) * amplitude * 32767.0;
        const qint16 sample = qint16(std::lround(qBound(-32768.0, v, 32767.0)));
        qToLittleEndian<qint16>(sample, out + i * BytesPerFrame);
        qToLittleEndian<qint16>(sample, out + i * BytesPerFrame + 2);
    }
    return pcm;
}
