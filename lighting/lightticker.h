#pragma once

#include <QMap>
#include <QObject>
#include <QString>

#include <atomic>
#include <initializer_list>

// The beat of a lighting engine. A ticker emits tick() once per period while it runs; the
// engines' frame, mirror and send steps hang on these signals. The program uses precise
// timers of the engine's own thread, so that a tick costs no thread of its own and no
// hand-over between threads; tests use ManualLightTicker and fire each tick by hand, so
// every frame is reproducible.
class LightTicker : public QObject
{
    Q_OBJECT
public:
    // A ticker whose period is kept within minMs..maxMs (a fixed ticker passes the same
    // value three times).
    LightTicker(int intervalMs, int minMs, int maxMs, QObject *parent = nullptr);

    // Sets the period, clamped to the ticker's range; takes effect from the next period.
    void setInterval(int ms);
    int interval() const { return m_interval.load(); }

    // Sets the running flag and starts ticking unless the ticker already runs.
    virtual void start() = 0;
    // Clears the running flag: no tick follows.
    virtual void stop() = 0;
    // True from start() until the ticker has really ended.
    virtual bool isRunning() const = 0;

    // A ticker that does not wake its thread (a frame ticker whose frames only go out with
    // the send ticker) keeps its period but ticks only when another ticker of the thread
    // wakes it: then every tick it owes by that time comes at once, before the waking
    // ticker's own. The thread so wakes once per send, not once per frame, and the frames
    // sent are the same. Tickers wake their thread unless told otherwise.
    virtual void setWaking(bool waking) { m_waking = waking; }
    bool isWaking() const { return m_waking; }

signals:
    void tick();

protected:
    std::atomic<int> m_interval;
    bool m_waking = true;
    const int m_min;
    const int m_max;
};

// Runs an engine's tickers only while their frames go somewhere: the frame tickers while an
// effect runs and its frames reach the picture or the device, the mirror while they reach
// the picture. A ticker stopped a moment ago is re-armed by start(), so a new effect runs.
// While the frames reach only the device the frame tickers wake no thread: they tick along
// with the send ticker.
void runLightTickers(std::initializer_list<LightTicker *> frames, LightTicker *mirror, bool effect,
    bool mirrored, bool streaming);

// Creates the tickers of an engine by role ("key", "side", "mirror", "send", ...).
class LightTickerFactory
{
public:
    virtual ~LightTickerFactory() = default;
    // A new ticker owned by `parent`.
    virtual LightTicker *create(
        const QString &role, int intervalMs, int minMs, int maxMs, QObject *parent)
        = 0;
};

// Tickers on precise timers of the owner's thread (the program's choice).
class TimerLightTickerFactory : public LightTickerFactory
{
public:
    LightTicker *create(
        const QString &role, int intervalMs, int minMs, int maxMs, QObject *parent) override;
    // The factory the engines use when none is given.
    static LightTickerFactory *instance();
};

// A ticker that ticks only when told: fire() emits tick() at once, in the caller's thread.
class ManualLightTicker : public LightTicker
{
    Q_OBJECT
public:
    using LightTicker::LightTicker;
    void start() override { m_running = true; }
    void stop() override { m_running = false; }
    bool isRunning() const override { return m_running; }
    // Emits tick() `count` times, whether or not the ticker runs.
    void fire(int count = 1);

private:
    bool m_running = false;
};

// Hands out manual tickers and remembers them by role, so a test can fire the engine's
// key ticker, its mirror, its send ticker... one tick at a time.
class ManualLightTickerFactory : public LightTickerFactory
{
public:
    LightTicker *create(
        const QString &role, int intervalMs, int minMs, int maxMs, QObject *parent) override;
    // The last ticker created for `role`; null when none was.
    ManualLightTicker *ticker(const QString &role) const { return m_tickers.value(role); }

private:
    QMap<QString, ManualLightTicker *> m_tickers;
};
