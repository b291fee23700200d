// X11 only: no Qt header in this file.
#include "xtestinput.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/record.h>

namespace xtestinput {

namespace {
// One connection is opened on the first call and kept for the rest of the process; if that open
// fails it stays null, and every function below then reports failure.
Display *display()
{
    static Display *d = XOpenDisplay(nullptr);
    return d;
}
} // namespace

std::string missingExtensions()
{
    Display *d = display();
    if (!d)
        return "no X display";
    std::string missing;
    // The same major and minor outputs serve both queries; only the two return values decide what
    // is reported missing.
    int major = 0, minor = 0, event = 0, error = 0;
    if (!XRecordQueryVersion(d, &major, &minor))
        missing += "RECORD ";
    if (!XTestQueryExtension(d, &event, &error, &major, &minor))
        missing += "XTEST ";
    return missing;
}

bool key(int keycode, bool press)
{
    Display *d = display();
    if (!d)
        return false;
    // XSync flushes the request and waits for the server, so the fake event has been processed
    // before true is returned.
    XTestFakeKeyEvent(d, unsigned(keycode), press ? True : False, CurrentTime);
    XSync(d, False);
    return true;
}

bool button(int number, bool press)
{
    Display *d = display();
    if (!d)
        return false;
    // The number goes to X unchanged, so 1 is X button 1.
    XTestFakeButtonEvent(d, unsigned(number), press ? True : False, CurrentTime);
    XSync(d, False);
    return true;
}

} // namespace xtestinput
