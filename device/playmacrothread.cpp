/*
 * Plays a macro on its own thread. control() stores the mode, repeat count and macro index in
 * atomics, then starts the thread or ends it and joins it. run() passes those values once to
 * playLoop(), and every pass of playOnce() reads the steps again from the store. Before each
 * event, waitUntil() waits on a condition variable until the event's deadline, or until playing()
 * turns false. Every flag that playing() reads is changed through wake(), under the same mutex, so
 * a change made during a wait ends the wait. Each deadline is added to the previous one, so delays
 * do not drift.
 */
#include "playmacrothread.h"

#include "crashhandler.h"
#include "xmlinterface.h"
#include "xmltext.h"

#include <cstring>

namespace {

constexpr int kPathMax = 255;
constexpr int kShortestGapMs = 10;
constexpr int kMaxRepeat = 255;

// Mouse events of a recorded macro that are played: window message and the button bit
// value they press or release. Wheel and side-button messages are not played.
struct MouseMessage
{
    // Compared as an exact string against the step's keyCode, so only these exact texts match.
    const char *keyCode;
    bool down;
    int button;
};
constexpr MouseMessage kMouseMessages[] = {
    { "513", true, 1 }, // left button down
    { "516", true, 2 }, // right button down
    { "519", true, 4 }, // middle button down
    { "514", false, 1 }, // left button up
    { "517", false, 2 }, // right button up
    { "520", false, 4 }, // middle button up
};

// A key usage the report can carry, or -1.
int keyUsageOf(const char *text)
{
    // Leading spaces are skipped, then a digit is required, which rules out signs and letters
    // before readNumber runs. " 4" gives 4, while "-4", "0" and "300" give -1.
    const char *p = text;
    while (*p == ' ')
        ++p;
    if (*p < '0' || *p > '9')
        return -1;
    const int usage = xmltext::readNumber(text);
    return usage > 0 && usage <= 0xFF ? usage : -1;
}

} // namespace

playMacroThread::playMacroThread(DDeviceKeyboardLink *owner)
    : m_owner(owner)
{
}

playMacroThread::~playMacroThread()
{
    // stop() only raises the flags. wait() then joins the thread, so it has ended before the
    // members it uses are destroyed.
    stop();
    wait();
}

void playMacroThread::setMacro(xmlInterface *store, const char *path, int profileIndex)
{
    m_store = store;
    // A null path becomes empty, and a longer path is cut to 255 bytes.
    m_path = QByteArray(path ? path : "").left(kPathMax);
    m_profileIndex = profileIndex;
}

template<typename Change> void playMacroThread::wake(Change change)
{
    {
        // The flag changes under the mutex that waitUntil() holds while it checks its predicate.
        // This way a notification cannot fall between that check and the wait.
        std::lock_guard<std::mutex> lock(m_waitMutex);
        change();
    }
    m_wakeUp.notify_all();
}

void playMacroThread::control(int mode, int repeatCount, int macroIndex, int pressed)
{
    m_playMode = mode;
    // The repeat count is clamped to 1..255. A count of 0 or less still plays once in Times mode.
    m_repeatCount = qBound(1, repeatCount, kMaxRepeat);
    m_macroIndex = macroIndex;
    // keyHeld is set before start(), so a WhileHeld playback sees the key held on its first check.
    wake([&] { m_keyHeld = pressed; });
    if (pressed) {
        switch (mode) {
        case Once:
        case Times:
        case WhileHeld:
            start(QThread::TimeCriticalPriority);
            break;
        case Toggle:
            // The second press of a toggle clears the flag, which wakes any running delay, and
            // then joins the thread.
            if (m_toggleOn.load()) {
                wake([&] { m_toggleOn = false; });
                wait();
            } else {
                m_toggleOn = true;
                start(QThread::TimeCriticalPriority);
            }
            break;
        default:
            break;
        }
    } else if (mode == WhileHeld) {
        // keyHeld was already cleared by the wake() above, so the WhileHeld loop stops and this
        // wait joins the thread.
        wait();
    }
}

void playMacroThread::stop()
{
    wake([&] {
        m_stopRequested = true;
        m_toggleOn = false;
        m_keyHeld = 0;
    });
}

void playMacroThread::run()
{
    CrashHandler::prepareThread();
    // The values are read once here, so a later control() call while the thread is running does
    // not change this playback's mode, count or macro.
    playLoop(m_playMode.load(), m_repeatCount.load(), m_macroIndex.load());
}

bool playMacroThread::playing(int mode) const
{
    // A stop request ends the playback in every mode, before the mode's own flag is looked at.
    if (m_stopRequested.load())
        return false;
    if (mode == Toggle)
        return m_toggleOn.load();
    if (mode == WhileHeld)
        return m_keyHeld.load() != 0;
    return true;
}

bool playMacroThread::waitUntil(int mode, Clock::time_point deadline)
{
    std::unique_lock<std::mutex> lock(m_waitMutex);
    // wait_until returns the predicate's value. It is true when playback ended before the
    // deadline, and this returns the opposite of it: true means the deadline was reached while
    // still playing.
    return !m_wakeUp.wait_until(lock, deadline, [&] { return !playing(mode); });
}

void playMacroThread::playLoop(int mode, int repeatCount, int macroIndex)
{
    // The timeline starts now, and each step's delay is added to it in playOnce().
    Clock::time_point last = Clock::now();
    switch (mode) {
    case Once:
        playOnce(mode, macroIndex, last);
        break;
    case Times:
        for (int i = 0; i < repeatCount; ++i)
            if (!playOnce(mode, macroIndex, last))
                break;
        break;
    case Toggle:
    case WhileHeld:
        // A macro without events ends at once rather than spin.
        while (playing(mode) && playOnce(mode, macroIndex, last)) { }
        break;
    default:
        break;
    }
}

bool playMacroThread::playOnce(int mode, int macroIndex, Clock::time_point &last)
{
    QList<MacroInfo> steps;
    // The steps are read again on every pass. Without a store, the list stays empty and the pass
    // ends at once.
    if (m_store) {
        m_store->readBindMacroSteps(m_path.constData(),
            QByteArray::number(m_profileIndex).constData(),
            QByteArray::number(macroIndex).constData(), nullptr, steps);
    }
    if (steps.isEmpty())
        return false;
    for (const MacroInfo &step : steps) {
        if (!playing(mode))
            return false;
        // Each event follows the one before by its delay, at least 10 ms.
        const int delay = xmltext::readNumber(step.delay);
        // A delay of 5 ms or less becomes 10 ms. For example, 0 gives 10, and 6 gives 6.
        last += std::chrono::milliseconds(delay > 5 ? delay : kShortestGapMs);
        if (!waitUntil(mode, last))
            return false; // ended during the delay: the event is dropped
        // If the thread woke late, the base moves up to now, so the next delay is counted from the
        // real event and not squeezed.
        last = std::max(last, Clock::now());
        const bool down = std::strcmp(step.operateExplain, "down") == 0;
        if (std::strstr(step.type, "key")) {
            const int usage = keyUsageOf(step.keyCode);
            if (usage > 0)
                emit sigPlayMacroKeyDecSend(0, usage, down ? 1 : 0);
        } else if (std::strstr(step.type, "mouse")) {
            for (const MouseMessage &m : kMouseMessages) {
                // Both the direction and the message code must match. A down step with an up
                // message, or any wheel or side-button message, emits nothing.
                if (m.down == down && std::strcmp(step.keyCode, m.keyCode) == 0) {
                    emit sigPlayMacroKeyDecSend(1, m.button, down ? 1 : 0);
                    break;
                }
            }
        }
    }
    return true;
}
