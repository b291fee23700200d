#include "litlegends.h"

#include "screencheck.h"

#include <QHash>
#include <QImage>
#include <QRegion>

#include <algorithm>

namespace screencheck {

namespace {

constexpr double kLegendPixelRatio = 1.5;
constexpr double kHueRoom = 20; // degrees

bool hasColour(const QColor &light)
{
    return light.alpha() > 0 && light.hsvSaturationF() >= 0.25 && light.valueF() >= 0.1;
}

bool visiblyColoured(const QColor &pixel)
{
    return pixel.hsvSaturationF() >= 0.5 && pixel.valueF() >= 0.35;
}

double hueDistance(const QColor &a, const QColor &b)
{
    const double d = qAbs(a.hsvHueF() - b.hsvHueF()) * 360;
    return qMin(d, 360 - d);
}

// The colour most of the keys' faces show: the cap's.
QColor capColour(const QImage &rgb, const QList<LitKey> &keys)
{
    QRegion faces;
    for (const LitKey &key : keys)
        faces += key.face;
    return mostFrequentColour(rgb, faces);
}

double median(QVector<double> values)
{
    if (values.isEmpty())
        return 0;
    const auto middle = values.begin() + values.size() / 2;
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

} // namespace

bool LitLegends::reads() const
{
    return share() + 1e-9 >= kLitShare && medianRatio + 1e-9 >= kLitRatio;
}

QString LitLegends::describe() const
{
    return QStringLiteral("legends follow their lights on %1% of %2 pixels of %3 coloured keys "
                          "(needs %4%), read at %5:1 median on cap %6 (needs %7:1); least: "
                          "key \"%8\" %9%")
        .arg(share() * 100, 0, 'f', 1)
        .arg(pixels)
        .arg(keys)
        .arg(kLitShare * 100, 0, 'f', 0)
        .arg(medianRatio, 0, 'f', 2)
        .arg(cap.name())
        .arg(kLitRatio, 0, 'f', 1)
        .arg(worstKey)
        .arg(worstShare * 100, 0, 'f', 1);
}

LitLegends measureLitLegends(const QImage &picture, const QList<LitKey> &keys)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    LitLegends out;
    out.cap = capColour(rgb, keys);
    QVector<double> ratios;
    for (const LitKey &key : keys) {
        const QRect r = key.face & rgb.rect();
        const bool coloured = hasColour(key.light);
        int pixels = 0;
        int following = 0;
        for (int y = r.top(); y <= r.bottom(); ++y) {
            const QRgb *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
            for (int x = r.left(); x <= r.right(); ++x) {
                const QColor pixel = QColor::fromRgb(line[x]);
                const double ratio = contrastRatio(pixel, out.cap);
                if (ratio < kLegendPixelRatio)
                    continue;
                ratios << ratio;
                ++pixels;
                if (coloured && hueDistance(pixel, key.light) <= kHueRoom
                    && pixel.hsvSaturationF() >= key.light.hsvSaturationF() / 2)
                    ++following;
            }
        }
        if (!coloured || pixels == 0)
            continue;
        ++out.keys;
        out.pixels += pixels;
        out.following += following;
        const double share = double(following) / pixels;
        if (share < out.worstShare) {
            out.worstShare = share;
            out.worstKey = key.key;
        }
    }
    out.medianRatio = median(ratios);
    return out;
}

bool LitPlate::reads() const
{
    return coverage + 1e-9 >= kLitCoverage && medianRatio + 1e-9 >= kLitRatio;
}

QString LitPlate::describe() const
{
    return QStringLiteral("coloured pixels cover %1% of the plate %2x%3 (needs %4%), at %5:1 "
                          "median on cap %6 (needs %7:1)")
        .arg(coverage * 100, 0, 'f', 2)
        .arg(plate.width())
        .arg(plate.height())
        .arg(kLitCoverage * 100, 0, 'f', 0)
        .arg(medianRatio, 0, 'f', 2)
        .arg(cap.name())
        .arg(kLitRatio, 0, 'f', 1);
}

LitPlate measureLitPlate(const QImage &picture, const QList<LitKey> &keys)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    LitPlate out;
    out.cap = capColour(rgb, keys);
    QRegion faces;
    for (const LitKey &key : keys) {
        out.plate |= key.face;
        faces += key.face & rgb.rect();
    }
    QVector<double> ratios;
    for (const QRect &r : faces) {
        for (int y = r.top(); y <= r.bottom(); ++y) {
            const QRgb *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
            for (int x = r.left(); x <= r.right(); ++x) {
                const QColor pixel = QColor::fromRgb(line[x]);
                if (!visiblyColoured(pixel))
                    continue;
                ++out.coloured;
                ratios << contrastRatio(pixel, out.cap);
            }
        }
    }
    const double area = double(out.plate.width()) * out.plate.height();
    out.coverage = area > 0 ? out.coloured / area : 0;
    out.medianRatio = median(ratios);
    return out;
}

bool lightsAreColoured(const QList<LitKey> &keys)
{
    int coloured = 0;
    for (const LitKey &key : keys)
        coloured += key.light.alpha() > 0 && visiblyColoured(key.light);
    return !keys.isEmpty() && coloured * 4 >= keys.size();
}

} // namespace screencheck
