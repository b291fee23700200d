/*
 * Reads the pointer position and the colour of one screen pixel through Qt, behind a global
 * pointer that tests can replace. pixelColor finds the screen that holds the point, falling back
 * to the primary screen, grabs a 1×1 area there, and returns black whenever no screen or image can
 * be had.
 */
#include "screensampler.h"

#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

namespace {

class QtScreenSampler final : public ScreenSampler
{
public:
    QPoint cursorPosition() const override { return QCursor::pos(); }

    QColor pixelColor(const QPoint &globalPos) const override
    {
        // Without a QGuiApplication there are no screens to grab.
        if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
            return QColor(0, 0, 0);
        QScreen *screen = QGuiApplication::screenAt(globalPos);
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        if (!screen)
            return QColor(0, 0, 0);
        // grabWindow takes coordinates relative to the screen's own origin.
        const QPoint local = globalPos - screen->geometry().topLeft();
        // For example, with a screen at (1920, 0) and the point (2000, 50), the grab takes (80,
        // 50).
        const QImage pixel = screen->grabWindow(0, local.x(), local.y(), 1, 1).toImage();
        if (pixel.isNull() || pixel.width() < 1 || pixel.height() < 1)
            return QColor(0, 0, 0);
        return QColor(pixel.pixel(0, 0));
    }
};

QtScreenSampler g_qt;
ScreenSampler *g_current = &g_qt;

} // namespace

ScreenSampler &ScreenSampler::instance()
{
    return *g_current;
}

void ScreenSampler::setInstance(ScreenSampler *sampler)
{
    g_current = sampler ? sampler : &g_qt;
}
