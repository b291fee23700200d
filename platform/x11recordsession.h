#pragma once

#include <memory>
#include <string>

// Observes the keyboard and pointer events of the whole X display through the RECORD
// extension, on two connections of its own (control and data). Plain C++ so that no Qt
// header meets the X11 ones: the caller watches fd() and calls process() when it is
// readable; each recorded device event reaches the callback from inside process().
class X11RecordSession
{
public:
    // X core event types as recorded.
    enum EventType {
        EvKeyPress = 2,
        EvKeyRelease = 3,
        EvButtonPress = 4,
        EvButtonRelease = 5,
        EvMotionNotify = 6
    };

    struct Event
    {
        int type = 0;
        int detail = 0; // keycode or button
        unsigned long time = 0; // server milliseconds
        int rootX = 0;
        int rootY = 0;
    };
    using Callback = void (*)(void *closure, const Event &event);

    X11RecordSession();
    ~X11RecordSession();
    X11RecordSession(const X11RecordSession &) = delete;
    X11RecordSession &operator=(const X11RecordSession &) = delete;

    // Opens the display named by DISPLAY, creates and enables the recording context.
    // False with *error set (and nothing left open) when there is no display or it lacks
    // RECORD.
    bool open(Callback callback, void *closure, std::string *error);
    bool isOpen() const;
    // The data connection's socket; -1 when closed.
    int fd() const;
    // Handles what has arrived on the data connection.
    void process();
    // Disables the context, drains the data connection up to its end and closes both
    // connections (closing first would hang on the data connection).
    void close();

    // Opaque state (public only so that the X callback can reach it).
    struct Private;

private:
    std::unique_ptr<Private> d;
};
