#pragma once

#include <QColor>
#include <QPoint>

// The eyedropper's view of the screen: where the mouse pointer is and the colour of one
// screen pixel.
class ScreenSampler
{
public:
    virtual ~ScreenSampler() = default;

    // The mouse pointer's position in global screen coordinates.
    virtual QPoint cursorPosition() const = 0;
    // The colour of the screen pixel at `globalPos`; black when it cannot be read.
    virtual QColor pixelColor(const QPoint &globalPos) const = 0;

    // The colour under the mouse pointer.
    QColor colorUnderCursor() const { return pixelColor(cursorPosition()); }

    static ScreenSampler &instance();
    // Installs `sampler` (not owned); nullptr restores the real implementation.
    static void setInstance(ScreenSampler *sampler);
};
