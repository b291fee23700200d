#include "lightticker.h"

#include <QElapsedTimer>
#include <QList>
#include <QPointer>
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

class TimerLightTicker;

// The clock of the tickers of one thread: one precise timer for all of them. A ticker keeps
// its own period (each tick is due one period after the one before, however late it came),
// but a ticker that starts takes its first tick in step with one already running, and a
// tick due within a quarter of its period (2 ms at the least) of one that fires comes with
// it: the thread wakes once for the frame, mirror and send ticks that fall together or
// nearly so, not once for each.
class LightClock : public QObject
{
public:
    static constexpr qint64 kMergeNs = 2'000'000;
    // How early a tick of this period may come with another.
    static qint64 mergeNs(qint64 periodNs) { return qMax(kMergeNs, periodNs / 4); }

    // The clock of the calling thread, made for its first ticker and gone with its last.
    static LightClock *attach();
    void detach(TimerLightTicker *ticker);

    qint64 now() const { return m_clock.nsecsElapsed(); }
    void add(TimerLightTicker *ticker) { m_tickers.append(ticker); }
    // The first tick of a ticker starting now with this period: one period on, moved onto
    // the nearest tick of a running ticker within half a period.
    qint64 firstDue(const TimerLightTicker *starting, qint64 periodNs) const;
    void schedule();

private:
    LightClock();
    void fire();

    static thread_local LightClock *s_current;
    QElapsedTimer m_clock;
    QTimer m_timer;
    QList<TimerLightTicker *> m_tickers;
    bool m_firing = false;
};

thread_local LightClock *LightClock::s_current = nullptr;

// A ticker on its thread's light clock; the period is read again at every tick, so a
// change takes effect from the next period.
class TimerLightTicker : public LightTicker
{
    Q_OBJECT
public:
    TimerLightTicker(int intervalMs, int minMs, int maxMs, QObject *parent)
        : LightTicker(intervalMs, minMs, maxMs, parent)
        , m_clock(LightClock::attach())
    {
        m_clock->add(this);
    }
    ~TimerLightTicker() override { m_clock->detach(this); }
    void start() override
    {
        if (m_running)
            return;
        m_running = true;
        m_due = m_clock->firstDue(this, periodNs());
        m_clock->schedule();
    }
    void stop() override { m_running = false; }
    bool isRunning() const override { return m_running; }
    void setWaking(bool waking) override
    {
        if (waking == m_waking)
            return;
        LightTicker::setWaking(waking);
        if (m_running)
            m_clock->schedule();
    }

    qint64 periodNs() const { return qint64(m_interval.load()) * 1'000'000; }
    qint64 due() const { return m_due; }
    // Ticks when due (or nearly so) at `now`; the next tick is due one period later. A
    // ticker that does not wake the thread gives every tick it owes by `now`.
    void tickIfDue(qint64 now)
    {
        const qint64 period = periodNs();
        const qint64 merge = LightClock::mergeNs(period);
        if (!m_running || m_due - merge > now)
            return;
        int count = 0;
        do {
            m_due += period;
            ++count;
        } while (!m_waking && count < kCatchUpLimit && m_due - merge <= now);
        // Far behind (the thread was busy): the ticks missed are dropped, those owed come now
        // and the next on the ticker's own beat, still in step with the others.
        if (m_due <= now - period)
            m_due += (now - m_due) / period * period;
        // A tick may stop the ticker, or end it with its engine.
        const QPointer<TimerLightTicker> alive(this);
        for (int i = 0; i < count && alive && m_running; ++i)
            emit tick();
    }

private:
    // The most ticks owed that come at once; more are dropped as for a busy thread.
    static constexpr int kCatchUpLimit = 8;
    LightClock *const m_clock;
    bool m_running = false;
    qint64 m_due = 0;
};

LightClock::LightClock()
{
    m_clock.start();
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this] { fire(); });
}

LightClock *LightClock::attach()
{
    if (!s_current)
        s_current = new LightClock;
    return s_current;
}

void LightClock::detach(TimerLightTicker *ticker)
{
    m_tickers.removeOne(ticker);
    if (m_tickers.isEmpty() && !m_firing && s_current == this) {
        s_current = nullptr;
        delete this;
    }
}

qint64 LightClock::firstDue(const TimerLightTicker *starting, qint64 periodNs) const
{
    const qint64 wanted = now() + periodNs;
    qint64 best = wanted;
    qint64 bestDistance = periodNs / 2 + 1;
    for (const TimerLightTicker *ticker : m_tickers) {
        if (ticker == starting || !ticker->isRunning())
            continue;
        const qint64 period = ticker->periodNs();
        if (period <= 0)
            continue;
        // The running ticker's tick nearest to `wanted`, on its present period.
        const qint64 steps = (wanted - ticker->due() + period / 2) / period;
        const qint64 at = ticker->due() + steps * period;
        const qint64 distance = qAbs(at - wanted);
        if (distance < bestDistance && at > now()) {
            best = at;
            bestDistance = distance;
        }
    }
    return best;
}

void LightClock::schedule()
{
    if (m_firing)
        return; // fire() arms the timer once its ticks are out
    qint64 next = -1;
    for (const TimerLightTicker *ticker : qAsConst(m_tickers)) {
        if (ticker->isRunning() && ticker->isWaking() && (next < 0 || ticker->due() < next))
            next = ticker->due();
    }
    if (next < 0) {
        m_timer.stop();
        return;
    }
    // To the nearest millisecond: a tick a little early comes with the wake-up.
    m_timer.start(int(qMax<qint64>(0, (next - now() + 500'000) / 1'000'000)));
}

void LightClock::fire()
{
    m_firing = true;
    const qint64 at = now();
    // In the order the tickers were made, those that wake no thread first: an engine makes
    // its frame tickers before those that show or send the frame, which so take the frame
    // of this very wake-up. A ticker stopped or deleted by an earlier tick is passed over.
    QList<QPointer<TimerLightTicker>> due;
    for (const bool waking : { false, true }) {
        for (TimerLightTicker *ticker : qAsConst(m_tickers)) {
            if (ticker->isRunning() && ticker->isWaking() == waking
                && ticker->due() - mergeNs(ticker->periodNs()) <= at)
                due.append(ticker);
        }
    }
    for (const QPointer<TimerLightTicker> &ticker : qAsConst(due)) {
        if (ticker)
            ticker->tickIfDue(at);
    }
    m_firing = false;
    if (m_tickers.isEmpty() && s_current == this) {
        s_current = nullptr;
        deleteLater();
        return;
    }
    schedule();
}

} // namespace

void runLightTickers(std::initializer_list<LightTicker *> frames, LightTicker *mirror, bool effect,
    bool mirrored, bool streaming)
{
    for (LightTicker *ticker : frames) {
        ticker->setWaking(mirrored);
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
