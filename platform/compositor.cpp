#include "compositor.h"

#include "x11compositor.h"

#include <QGuiApplication>

namespace {

// On X11 a compositing manager owns the selection _NET_WM_CM_S<screen>; other platforms
// Qt runs on here (Wayland, the offscreen one) always show see-through parts as such.
class SystemCompositor final : public Compositor
{
public:
    bool isCompositing() const override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            return true;
        return x11CompositingManagerRunning();
    }
};

SystemCompositor g_system;
Compositor *g_current = &g_system;

} // namespace

Compositor &Compositor::instance()
{
    return *g_current;
}

void Compositor::setInstance(Compositor *compositor)
{
    g_current = compositor ? compositor : &g_system;
}
