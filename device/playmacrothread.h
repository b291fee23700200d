#pragma once

#include <QByteArray>
#include <QThread>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

class DDeviceKeyboardLink;
class xmlInterface;

// Plays one macro bound to a key: reads the macro's copy from the profile, waits each
// event's delay and emits each key or mouse-button event for the link to put into its
// answers. Four play modes: once, n times, toggle (on until the next press) and while
// held. Delays run on a monotonic clock; a stop request ends any delay at once.
class playMacroThread : public QThread
{
    Q_OBJECT
public:
    enum PlayMode { Once = 1, Times = 2, Toggle = 3, WhileHeld = 4 };

    explicit playMacroThread(DDeviceKeyboardLink *owner);
    // Stops and joins the playback.
    ~playMacroThread() override;

    void setMacro(xmlInterface *store, const char *path, int profileIndex);
    // Stores the values, then: a press of modes 1, 2 and 4 starts the playback; a press
    // of mode 3 starts it, or switches it off when on; a release of mode 4 ends it. The
    // calls that end the playback return once the thread has ended.
    void control(int mode, int repeatCount, int macroIndex, int pressed);
    // Ends the playback in any mode without waiting; the event in its delay is dropped.
    void stop();

    DDeviceKeyboardLink *ownerLink() const { return m_owner; }
    int playMode() const { return m_playMode.load(); }

signals:
    // sendType 0: key usage keyDec down (keyFlags 1) or up (0); sendType 1: mouse button
    // bit value keyDec down or up.
    void sigPlayMacroKeyDecSend(int sendType, int keyDec, int keyFlags);

protected:
    void run() override;

private:
    using Clock = std::chrono::steady_clock;

    void playLoop(int mode, int repeatCount, int macroIndex);
    // One pass; false when the macro has no events or the playback ended meanwhile.
    bool playOnce(int mode, int macroIndex, Clock::time_point &last);
    // Whether the playback of `mode` is to go on.
    bool playing(int mode) const;
    // Waits until `deadline`; false when the playback ended first.
    bool waitUntil(int mode, Clock::time_point deadline);
    // Changes a flag the playback waits on, and wakes it.
    template<typename Change> void wake(Change change);

    DDeviceKeyboardLink *m_owner;
    xmlInterface *m_store = nullptr;
    QByteArray m_path;
    int m_profileIndex = 1;
    std::atomic<int> m_playMode { Once };
    std::atomic<int> m_repeatCount { 1 };
    std::atomic<int> m_macroIndex { 1 };
    std::atomic<int> m_keyHeld { 0 };
    std::atomic<bool> m_toggleOn { false };
    std::atomic<bool> m_stopRequested { false };
    mutable std::mutex m_waitMutex;
    std::condition_variable m_wakeUp;
};
