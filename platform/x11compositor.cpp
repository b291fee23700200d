#include "x11compositor.h"

#include <X11/Xlib.h>

#include <cstdio>
#include <mutex>

namespace {

// One connection of our own for the program's life, opened at the first question.
class Connection
{
public:
    ~Connection()
    {
        if (m_display)
            XCloseDisplay(m_display);
    }
    Display *display()
    {
        std::call_once(m_opened, [this] { m_display = XOpenDisplay(nullptr); });
        return m_display;
    }

private:
    std::once_flag m_opened;
    Display *m_display = nullptr;
};

Connection g_connection;
std::mutex g_mutex;

} // namespace

bool x11CompositingManagerRunning()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    Display *display = g_connection.display();
    if (!display)
        return false;
    char name[32];
    std::snprintf(name, sizeof name, "_NET_WM_CM_S%d", DefaultScreen(display));
    const Atom selection = XInternAtom(display, name, False);
    return selection != None && XGetSelectionOwner(display, selection) != None;
}
