/*
 * Connects to the X server named by DISPLAY and reports the moment a top-level window is first
 * mapped, by listening for MapNotify events on the root window.
 */
#include "xmapwatch.h"

#include <X11/Xlib.h>

#include <poll.h>
#include <unistd.h>

XMapWatch::XMapWatch()
{
    // A busy X server may refuse a connection for a moment.
    for (int attempt = 0; attempt < 20 && !m_display; ++attempt) {
        m_display = XOpenDisplay(nullptr);
        if (!m_display)
            usleep(250000);
    }
    if (!m_display)
        return;
    XSelectInput(m_display, DefaultRootWindow(m_display), SubstructureNotifyMask);
    // The sync makes the server hold the selection before the caller starts the program; otherwise
    // an early map could be missed.
    XSync(m_display, False);
}

XMapWatch::~XMapWatch()
{
    if (m_display)
        XCloseDisplay(m_display);
}

bool XMapWatch::waitForMap(
    std::chrono::milliseconds timeout, std::chrono::steady_clock::time_point &at)
{
    if (!m_display)
        return false;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        while (XPending(m_display) > 0) {
            XEvent event;
            XNextEvent(m_display, &event);
            if (event.type == MapNotify && !event.xmap.override_redirect) {
                at = std::chrono::steady_clock::now();
                return true;
            }
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        pollfd fd { ConnectionNumber(m_display), POLLIN, 0 };
        // Sleeps until the connection has data or the remaining time runs out, then reads the
        // queued events again.
        poll(&fd, 1, int(left.count()));
    }
}
