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
// Legends at full value kept before they are worked out anew (Wave runs through a few
// hundred hues).
constexpr int kKeptFullLegends = 16384;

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

// 8-bit channel values of linear light from 0 to 1 in 4096 steps.
constexpr int kEncodedSteps = 4095;
const std::array<quint8, kEncodedSteps + 1> &encodedTable()
{
    static const std::array<quint8, kEncodedSteps + 1> table = [] {
        std::array<quint8, kEncodedSteps + 1> t {};
        for (int i = 0; i <= kEncodedSteps; ++i)
            t[i] = quint8(qBound(0, qRound(255 * encoded(double(i) / kEncodedSteps)), 255));
        return t;
    }();
    return table;
}

// The legend of a light of this hue and saturation at its full value.
QRgb fullLegend(QRgb full)
{
    thread_local QHash<QRgb, QRgb> kept;
    auto it = kept.constFind(full);
    if (it == kept.constEnd()) {
        if (kept.size() >= kKeptFullLegends)
            kept.clear();
        it = kept.insert(full,
            KeyLegend::liftedOver(QColor(full), KeyLegend::cap(), KeyLegend::kRatio * kRoom).rgb());
    }
    return it.value();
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
    // (Opacity is how the engines lay a light over a key's picture, not its brightness.)
    if (brightest == 0 || qAlpha(rgb) == 0)
        return unlit();
    // The legend of the same hue and saturation at full value (lights a hair apart, a few
    // levels of 255 there, share one), and the unlit legend, mixed in linear light in
    // proportion to the light's value: each channel moves one way only as the light dims.
    const auto full = [brightest](int channel) {
        return qMin(255, ((channel * 255 + brightest / 2) / brightest + 2) & ~3);
    };
    const QRgb top = fullLegend(qRgb(full(qRed(rgb)), full(qGreen(rgb)), full(qBlue(rgb))));
    if (brightest == 255)
        return QColor(top);
    const QRgb bottom = unlit().rgb();
    const std::array<double, 256> &lin = linearTable();
    const std::array<quint8, kEncodedSteps + 1> &code = encodedTable();
    // Dim lights take more of the way than their share of the value, smoothly from black:
    // a legend in three quarters of the light still reads at 3:1.
    const double value = brightest / 255.0;
    const double w = value * (2 - value);
    const auto mixed = [&](int under, int over) {
        return int(code[int((lin[under] * (1 - w) + lin[over] * w) * kEncodedSteps + 0.5)]);
    };
    return QColor(mixed(qRed(bottom), qRed(top)), mixed(qGreen(bottom), qGreen(top)),
        mixed(qBlue(bottom), qBlue(top)));
}

QColor glow(const QColor &light)
{
    const QRgb rgb = light.rgba();
    const int brightest = qMax(qRed(rgb), qMax(qGreen(rgb), qBlue(rgb)));
    if (brightest == 0 || qAlpha(rgb) == 0)
        return QColor(0, 0, 0, 0);
    const auto full = [brightest](int channel) {
        return qMin(255, (channel * 255 + brightest / 2) / brightest);
    };
    return QColor(full(qRed(rgb)), full(qGreen(rgb)), full(qBlue(rgb)),
        (qAlpha(rgb) * brightest + 127) / 255);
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
