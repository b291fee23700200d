#pragma once

// Whether the desktop composes windows: only then does a window's see-through part show
// what lies beneath it. Without a compositing manager (a plain X server, many lightweight
// desktops) those parts show black, and a window that is not a rectangle needs a mask.
class Compositor
{
public:
    virtual ~Compositor() = default;
    virtual bool isCompositing() const = 0;

    static Compositor &instance();
    // Installs `compositor` (not owned); nullptr restores the real one.
    static void setInstance(Compositor *compositor);
};
