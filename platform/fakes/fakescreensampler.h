#pragma once

#include "screensampler.h"

// A screen of one colour with the pointer where the test puts it; installs itself for
// its lifetime.
class FakeScreenSampler final : public ScreenSampler
{
public:
    explicit FakeScreenSampler(const QColor &color = QColor(0, 0, 0))
        : color(color)
    {
        ScreenSampler::setInstance(this);
    }
    ~FakeScreenSampler() override { ScreenSampler::setInstance(nullptr); }

    QPoint cursorPosition() const override { return cursor; }
    QColor pixelColor(const QPoint &globalPos) const override
    {
        ++samples;
        lastSampled = globalPos;
        return color;
    }

    QColor color;
    QPoint cursor;
    mutable int samples = 0;
    mutable QPoint lastSampled;
};
