#include "keylegend.h"

#include <QHash>
#include <QPainter>
#include <QPoint>
#include <QVector>
#include <QtMath>

#include <array>

namespace {

// Rounding to 8 bits and the antialiased edges of the cut-outs take a little off.
constexpr double kRoom = 1.1;
// Ramps kept before the oldest are dropped (1 KiB each; Wave runs through a few hundred).
constexpr int kKeptRamps = 4096;

double linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : qPow((channel + 0.055) / 1.055, 2.4);
}

double encoded(double linearChannel)
{
    return linearChannel <= 0.0031308 ? linearChannel * 12.92
                                      : 1.055 * qPow(linearChannel, 1 / 2.4) - 0.055;
}

// Linear light of each 8-bit channel value.
const std::array<double, 256> &linearTable()
{
    static const std::array<double, 256> table = [] {
        std::array<double, 256> t {};
        for (int i = 0; i < 256; ++i)
            t[i] = linear(i / 255.0);
        return t;
    }();
    return table;
}

double luminanceOf(QRgb rgb)
{
    const std::array<double, 256> &lin = linearTable();
    return 0.2126 * lin[qRed(rgb)] + 0.7152 * lin[qGreen(rgb)] + 0.0722 * lin[qBlue(rgb)];
}

// The legend of one hue and saturation from dark (step 0, the unlit legend) to its full
// value (step 255), mixed in linear light, each step at least as bright as the one before.
using Ramp = std::array<QRgb, 256>;

Ramp makeRamp(const QColor &full)
{
    const QColor top = KeyLegend::liftedOver(full, KeyLegend::cap(), KeyLegend::kRatio * kRoom);
    const QRgb bottom = KeyLegend::unlit().rgb();
    const std::array<double, 256> &lin = linearTable();
    const double from[3] = { lin[qRed(bottom)], lin[qGreen(bottom)], lin[qBlue(bottom)] };
    const double to[3] = { lin[top.red()], lin[top.green()], lin[top.blue()] };
    Ramp ramp;
    for (int step = 0; step < 256; ++step) {
        const double w = step / 255.0;
        int channel[3];
        for (int i = 0; i < 3; ++i)
            channel[i] = qBound(0, qRound(255 * encoded(from[i] * (1 - w) + to[i] * w)), 255);
        ramp[step] = qRgb(channel[0], channel[1], channel[2]);
    }
    ramp[0] = bottom;
    ramp[255] = top.rgb();
    // Rounding to 8 bits may take a hair off a channel that falls while others rise: each
    // step no brighter than the one above it, then none dimmer than the one below.
    for (int step = 254; step > 0; --step) {
        if (luminanceOf(ramp[step]) > luminanceOf(ramp[step + 1]))
            ramp[step] = ramp[step + 1];
    }
    for (int step = 1; step < 255; ++step) {
        if (luminanceOf(ramp[step]) < luminanceOf(ramp[step - 1]))
            ramp[step] = ramp[step - 1];
    }
    return ramp;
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

QColor unlit()
{
    return QColor(80, 82, 88); // 1.56:1 on the cap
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
    const QRgb rgb = light.rgba();
    const int brightest = qMax(qRed(rgb), qMax(qGreen(rgb), qBlue(rgb)));
    const int step = (brightest * qAlpha(rgb) + 127) / 255;
    if (step == 0)
        return unlit();
    // The same hue and saturation at full value names the ramp; lights a hair apart (a few
    // levels of 255 at full value) share one.
    const auto full = [brightest](int channel) {
        return qMin(255, ((channel * 255 + brightest / 2) / brightest + 2) & ~3);
    };
    const QRgb key = qRgb(full(qRed(rgb)), full(qGreen(rgb)), full(qBlue(rgb)));
    thread_local QHash<QRgb, Ramp> ramps;
    auto it = ramps.constFind(key);
    if (it == ramps.constEnd()) {
        if (ramps.size() >= kKeptRamps)
            ramps.clear();
        it = ramps.insert(key, makeRamp(QColor(key)));
    }
    return QColor(it.value()[step]);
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
