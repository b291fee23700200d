// X11 only: no Qt header may come into this file (Xlib defines Bool, Status and friends).
#include "x11recordsession.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <X11/extensions/record.h>

#include <cstdlib>
#include <poll.h>

struct X11RecordSession::Private
{
    Display *control = nullptr;
    Display *data = nullptr;
    XRecordContext context = 0;
    XRecordRange *range = nullptr;
    Callback callback = nullptr;
    void *closure = nullptr;
    bool endOfData = false;
};

namespace {

int g_lastXError = 0;

int recordErrorHandler(Display *, XErrorEvent *event)
{
    g_lastXError = event->error_code;
    return 0;
}

void intercept(XPointer closure, XRecordInterceptData *data)
{
    auto *d = reinterpret_cast<X11RecordSession::Private *>(closure);
    if (data->category == XRecordEndOfData) {
        d->endOfData = true;
    } else if (data->category == XRecordFromServer && data->data && d->callback
        && data->data_len * 4 >= sizeof(xEvent)) {
        const auto *event = reinterpret_cast<const xEvent *>(data->data);
        X11RecordSession::Event out;
        out.type = event->u.u.type & 0x7f;
        out.detail = event->u.u.detail;
        out.time = event->u.keyButtonPointer.time;
        out.rootX = event->u.keyButtonPointer.rootX;
        out.rootY = event->u.keyButtonPointer.rootY;
        if (out.type >= X11RecordSession::EvKeyPress
            && out.type <= X11RecordSession::EvMotionNotify)
            d->callback(d->closure, out);
    }
    XRecordFreeData(data);
}

} // namespace

X11RecordSession::X11RecordSession()
    : d(new Private)
{
}

X11RecordSession::~X11RecordSession()
{
    close();
}

bool X11RecordSession::isOpen() const
{
    return d->data != nullptr;
}

int X11RecordSession::fd() const
{
    return d->data ? ConnectionNumber(d->data) : -1;
}

bool X11RecordSession::open(Callback callback, void *closure, std::string *error)
{
    close();
    const char *name = std::getenv("DISPLAY");
    if (!name || !*name) {
        *error = "no X display: DISPLAY is not set (under Wayland run the program as an X "
                 "client, QT_QPA_PLATFORM=xcb)";
        return false;
    }
    d->control = XOpenDisplay(name);
    d->data = d->control ? XOpenDisplay(name) : nullptr;
    if (!d->control || !d->data) {
        *error = std::string("cannot open the X display ") + name;
        close();
        return false;
    }
    int major = 0, minor = 0;
    if (!XRecordQueryVersion(d->control, &major, &minor)) {
        *error = std::string("the X display ") + name + " has no RECORD extension";
        close();
        return false;
    }
    d->range = XRecordAllocRange();
    if (!d->range) {
        *error = "out of memory for the RECORD range";
        close();
        return false;
    }
    d->range->device_events.first = KeyPress;
    d->range->device_events.last = MotionNotify;
    XRecordClientSpec clients = XRecordAllClients;

    // A refused request must not end the program through the default error handler.
    XSync(d->control, False);
    g_lastXError = 0;
    auto *previous = XSetErrorHandler(recordErrorHandler);
    d->context = XRecordCreateContext(d->control, 0, &clients, 1, &d->range, 1);
    XSync(d->control, False);
    XSetErrorHandler(previous);
    if (!d->context || g_lastXError) {
        d->context = 0;
        *error = "the X server refused a RECORD context";
        close();
        return false;
    }
    d->callback = callback;
    d->closure = closure;
    d->endOfData = false;
    if (!XRecordEnableContextAsync(
            d->data, d->context, intercept, reinterpret_cast<XPointer>(d.get()))) {
        *error = "the X server refused to enable the RECORD context";
        close();
        return false;
    }
    XFlush(d->data);
    return true;
}

void X11RecordSession::process()
{
    if (d->data)
        XRecordProcessReplies(d->data);
}

void X11RecordSession::close()
{
    if (d->context && d->control) {
        XRecordDisableContext(d->control, d->context);
        XSync(d->control, False);
        if (d->data && !d->endOfData) {
            // Drain the data connection up to its end of data, with a bound so that a
            // server that never answers cannot hold the program.
            const int socket = ConnectionNumber(d->data);
            for (int round = 0; round < 200 && !d->endOfData; ++round) {
                XRecordProcessReplies(d->data);
                if (d->endOfData)
                    break;
                pollfd pfd { socket, POLLIN, 0 };
                poll(&pfd, 1, 10);
            }
        }
        XRecordFreeContext(d->control, d->context);
        XSync(d->control, False);
    }
    d->context = 0;
    d->callback = nullptr;
    d->closure = nullptr;
    if (d->range) {
        XFree(d->range);
        d->range = nullptr;
    }
    if (d->data) {
        XCloseDisplay(d->data);
        d->data = nullptr;
    }
    if (d->control) {
        XCloseDisplay(d->control);
        d->control = nullptr;
    }
}
