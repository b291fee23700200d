#pragma once

#include "compositor.h"

// A desktop with or without a compositing manager, as the test says; installs itself for
// its lifetime.
class FakeCompositor final : public Compositor
{
public:
    explicit FakeCompositor(bool compositing)
        : compositing(compositing)
    {
        Compositor::setInstance(this);
    }
    ~FakeCompositor() override { Compositor::setInstance(nullptr); }

    bool isCompositing() const override { return compositing; }

    bool compositing;
};
