#include "keylegend.h"

#include <QPainter>
#include <QPoint>
#include <QVector>
#include <QtMath>

namespace {

// Rounding to 8 bits and the antialiased edges of the cut-outs take a little off.
constexpr double kRoom = 1.1;
// Lights darker than this (the brightest channel, 0 to 1) fade towards the neutral legend.
constexpr double kFadeBelow = 0.1;

double linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : qPow((channel + 0.055) / 1.055, 2.4);
}

QColor mix(const QColor &a, const QColor &b, double t)
{
    const auto channel = [t](int x, int y) { return qRound(x * (1 - t) + y * t); };
    return QColor(
        channel(a.red(), b.red()), channel(a.green(), b.green()), channel(a.blue(), b.blue()));
}

} // namespace

namespace KeyLegend {

QColor cap()
{
    return QColor(52, 54, 60);
}

QColor neutral()
{
    return QColor(196, 198, 204);
}

double luminance(const QColor &colour)
{
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF())
        + 0.0722 * linear(colour.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

QColor liftedOver(const QColor &colour, const QColor &background, double ratio)
{
    QColor opaque = colour.toRgb();
    opaque.setAlpha(255);
    if (contrast(opaque, background) >= ratio)
        return opaque;
    // Towards white on a dark background, towards black on a light one; the way that
    // can reach the ratio at all.
    const bool lighter = contrast(Qt::white, background) >= contrast(Qt::black, background);
    const QColor hsl = opaque.toHsl();
    const double hue = qMax(0.0, hsl.hslHueF());
    const double saturation = hsl.hslSaturationF();
    double near = hsl.lightnessF(); // does not read
    double far = lighter ? 1.0 : 0.0; // reads, unless nothing does
    for (int step = 0; step < 16; ++step) {
        const double middle = (near + far) / 2;
        if (contrast(QColor::fromHslF(hue, saturation, middle), background) >= ratio)
            far = middle;
        else
            near = middle;
    }
    QColor out = QColor::fromHslF(hue, saturation, far).toRgb();
    // Rounded to 8 bits the colour may fall just short: one more step out.
    while (contrast(out, background) < ratio && out != QColor(lighter ? Qt::white : Qt::black)) {
        const int step = lighter ? 1 : -1;
        out = QColor(qBound(0, out.red() + step, 255), qBound(0, out.green() + step, 255),
            qBound(0, out.blue() + step, 255));
    }
    return out;
}

QColor lit(const QColor &light)
{
    if (light.alpha() == 0)
        return neutral();
    const QColor rgb = light.toRgb();
    const double brightest = qMax(rgb.redF(), qMax(rgb.greenF(), rgb.blueF()));
    if (brightest <= 0)
        return neutral();
    const QColor lifted = liftedOver(rgb, cap(), kRatio * kRoom);
    if (brightest >= kFadeBelow)
        return lifted;
    return liftedOver(mix(neutral(), lifted, brightest / kFadeBelow), cap(), kRatio * kRoom);
}

QImage backing(const QImage &picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    const int width = image.width();
    const int height = image.height();
    // The see-through pixels reachable from the edges: the margin around the body.
    QVector<bool> outside(width * height, false);
    QVector<QPoint> pending;
    const auto reach = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= width || y >= height)
            return;
        const int index = y * width + x;
        if (outside[index] || qAlpha(image.pixel(x, y)) == 255)
            return;
        outside[index] = true;
        pending.append(QPoint(x, y));
    };
    for (int x = 0; x < width; ++x) {
        reach(x, 0);
        reach(x, height - 1);
    }
    for (int y = 0; y < height; ++y) {
        reach(0, y);
        reach(width - 1, y);
    }
    while (!pending.isEmpty()) {
        const QPoint point = pending.takeLast();
        reach(point.x() + 1, point.y());
        reach(point.x() - 1, point.y());
        reach(point.x(), point.y() + 1);
        reach(point.x(), point.y() - 1);
    }
    QImage layer(image.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    const QRgb under = neutral().rgb();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (!outside[y * width + x] && qAlpha(image.pixel(x, y)) < 255)
                layer.setPixel(x, y, under);
        }
    }
    return layer;
}

QImage backed(const QImage &picture)
{
    QImage image = backing(picture);
    QPainter painter(&image);
    painter.drawImage(0, 0, picture);
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace KeyLegend
