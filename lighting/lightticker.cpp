#include "lightticker.h"

#include <QThread>

#include <algorithm>

LightTicker::LightTicker(int intervalMs, int minMs, int maxMs, QObject *parent)
    : QObject(parent)
    , m_interval(std::clamp(intervalMs, minMs, maxMs))
    , m_min(minMs)
    , m_max(maxMs)
{
}

void LightTicker::setInterval(int ms)
{
    m_interval.store(std::clamp(ms, m_min, m_max));
}

namespace {

// The thread behind a threaded ticker: while its running flag is set it sleeps one period
// and emits. The flag and the period are read once per cycle.
class TickerThread : public QThread
{
    Q_OBJECT
public:
    TickerThread(const std::atomic<int> &interval, QObject *parent)
        : QThread(parent)
        , m_interval(interval)
    {
    }
    std::atomic<bool> running { false };

signals:
    void fired();

protected:
    void run() override
    {
        while (running.load()) {
            QThread::msleep(static_cast<unsigned long>(m_interval.load()));
            emit fired();
        }
    }

private:
    const std::atomic<int> &m_interval;
};

class ThreadLightTicker : public LightTicker
{
    Q_OBJECT
public:
    ThreadLightTicker(int intervalMs, int minMs, int maxMs, QObject *parent)
        : LightTicker(intervalMs, minMs, maxMs, parent)
        , m_thread(new TickerThread(m_interval, this))
    {
        // The thread emits from its own loop; the tick reaches this object's thread
        // as a queued call.
        connect(m_thread, &TickerThread::fired, this, &LightTicker::tick);
    }
    ~ThreadLightTicker() override
    {
        m_thread->running = false;
        m_thread->wait();
    }
    void start() override
    {
        m_thread->running = true;
        if (!m_thread->isRunning())
            m_thread->start(QThread::InheritPriority);
    }
    void stop() override
    {
        m_thread->running = false;
        m_thread->quit();
    }
    bool isRunning() const override { return m_thread->isRunning(); }

private:
    TickerThread *m_thread;
};

} // namespace

LightTicker *ThreadLightTickerFactory::create(
    const QString &, int intervalMs, int minMs, int maxMs, QObject *parent)
{
    return new ThreadLightTicker(intervalMs, minMs, maxMs, parent);
}

LightTickerFactory *ThreadLightTickerFactory::instance()
{
    static ThreadLightTickerFactory factory;
    return &factory;
}

void ManualLightTicker::fire(int count)
{
    for (int i = 0; i < count; ++i)
        emit tick();
}

LightTicker *ManualLightTickerFactory::create(
    const QString &role, int intervalMs, int minMs, int maxMs, QObject *parent)
{
    auto *ticker = new ManualLightTicker(intervalMs, minMs, maxMs, parent);
    m_tickers.insert(role, ticker);
    return ticker;
}

#include "lightticker.moc"
