#pragma once

#include <chrono>

// Watches the X server's top-level windows (DISPLAY) for the first one that gets mapped.
// Plain Xlib in its own file: no Qt header may meet the X11 ones.
class XMapWatch
{
public:
    XMapWatch();
    ~XMapWatch();
    XMapWatch(const XMapWatch &) = delete;
    XMapWatch &operator=(const XMapWatch &) = delete;

    // False when no X server could be reached.
    bool isOpen() const { return m_display != nullptr; }
    // Waits for a top-level window (not an override-redirect popup) to be mapped; the
    // moment it was seen, or nothing on time-out.
    bool waitForMap(std::chrono::milliseconds timeout, std::chrono::steady_clock::time_point &at);

private:
    struct _XDisplay *m_display = nullptr;
};
