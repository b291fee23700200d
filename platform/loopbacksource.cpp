#include "loopbacksource.h"

#include "crashhandler.h"

#include <QCoreApplication>
#include <QDebug>

#include <pulse/error.h>
#include <pulse/simple.h>

#include <atomic>
#include <thread>
#include <vector>
#include "debuglines.h"

namespace {

// Records the default sink's monitor through the sound server's simple API. The stream is
// opened on the caller's thread, so a missing server makes the start fail at once; the
// reads block on a thread of their own, one 10 ms block at a time, so a stop waits at most
// one block.
class PulseLoopbackSource final : public LoopbackSource
{
public:
    ~PulseLoopbackSource() override { stopCapture(); }

    int startCapture(BlockHandler handler) override
    {
        if (m_capturing)
            return 0;
        const pa_sample_spec spec { PA_SAMPLE_S16LE, SampleRate, Channels };
        pa_buffer_attr attr;
        attr.maxlength = uint32_t(-1);
        attr.tlength = uint32_t(-1);
        attr.prebuf = uint32_t(-1);
        attr.minreq = uint32_t(-1);
        attr.fragsize = uint32_t(BlockBytes);
        QByteArray appName = QCoreApplication::applicationName().toUtf8();
        if (appName.isEmpty())
            appName = "Velmark";
        int error = 0;
        m_stream = pa_simple_new(nullptr, appName.constData(), PA_STREAM_RECORD,
            "@DEFAULT_MONITOR@", "Musical Rhythm", &spec, nullptr, &attr, &error);
        if (!m_stream) {
            qCDebug(velmarkDebug) << "loopback capture not started:" << pa_strerror(error);
            return -1;
        }
        m_stop = false;
        m_thread = std::thread([this, handler = std::move(handler)] { run(handler); });
        m_capturing = true;
        return 0;
    }

    int stopCapture() override
    {
        m_capturing = false;
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        if (m_stream) {
            pa_simple_free(m_stream);
            m_stream = nullptr;
        }
        return 0;
    }

    bool isCapturing() const override { return m_capturing; }

private:
    static constexpr int BlockFrames = SampleRate / 100;
    static constexpr int BlockBytes = BlockFrames * BytesPerFrame;

    void run(const BlockHandler &handler)
    {
        CrashHandler::prepareThread();
        std::vector<char> block(BlockBytes);
        while (!m_stop) {
            int error = 0;
            // A failed read means the server or the stream went away: the thread ends
            // quietly and the capture stays "running" until it is stopped.
            if (pa_simple_read(m_stream, block.data(), block.size(), &error) < 0)
                break;
            if (m_stop)
                break;
            if (handler)
                handler(block.data(), BlockBytes, BlockFrames);
        }
    }

    pa_simple *m_stream = nullptr;
    std::thread m_thread;
    std::atomic<bool> m_stop { false };
    bool m_capturing = false;
};

} // namespace

std::unique_ptr<LoopbackSource> LoopbackSource::create()
{
    return std::make_unique<PulseLoopbackSource>();
}
