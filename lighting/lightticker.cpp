#include "lightticker.h"

#include <QTimer>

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

// A precise timer of the owner's thread; the period is read again at every tick, so a
// change takes effect from the next period.
class TimerLightTicker : public LightTicker
{
    Q_OBJECT
public:
    TimerLightTicker(int intervalMs, int minMs, int maxMs, QObject *parent)
        : LightTicker(intervalMs, minMs, maxMs, parent)
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            if (m_timer.interval() != m_interval.load())
                m_timer.setInterval(m_interval.load());
            emit tick();
        });
    }
    void start() override
    {
        if (!m_timer.isActive())
            m_timer.start(m_interval.load());
    }
    void stop() override { m_timer.stop(); }
    bool isRunning() const override { return m_timer.isActive(); }

private:
    QTimer m_timer { this };
};

} // namespace

void runLightTickers(std::initializer_list<LightTicker *> frames, LightTicker *mirror, bool effect,
    bool mirrored, bool streaming)
{
    for (LightTicker *ticker : frames) {
        if (effect && (mirrored || streaming))
            ticker->start();
        else
            ticker->stop();
    }
    if (effect && mirrored)
        mirror->start();
    else
        mirror->stop();
}

LightTicker *TimerLightTickerFactory::create(
    const QString &, int intervalMs, int minMs, int maxMs, QObject *parent)
{
    return new TimerLightTicker(intervalMs, minMs, maxMs, parent);
}

LightTickerFactory *TimerLightTickerFactory::instance()
{
    static TimerLightTickerFactory factory;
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
