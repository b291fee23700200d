/*
 * Judges screenshots of lit keys by how the legends printed on them stand out from the caps. Each
 * picture is converted to RGB32, and the cap colour is taken as the most frequent colour over all
 * key faces. measureLegend reduces a key's face to counts of the pixels whose contrast with the
 * cap marks them as legend, plus one brightness figure. measureLitLegends checks one picture key
 * by key against each key's light value. measureLitFollowing pools many shots to test whether a
 * key's legend brightens as its light does, while measureLitOff, measureLitOn and measureLitPlate
 * compare pixels of one or two pictures directly; each result keeps counts, at most six fault
 * texts, and a describe() line.
 */
#include "litlegends.h"

#include "screencheck.h"

#include <QHash>
#include <QImage>
#include <QRegion>
#include <QVector>
#include <QtMath>

#include <algorithm>
#include <limits>

namespace screencheck {

namespace {

// Pixels whose contrast ratio to the cap is at least 1.2 count as legend; from 1.5 they form its
// body, where the hue is judged, and there a pixel follows the light when its hue lies within
// kHueRoom degrees.
constexpr double kLegendPixelRatio = 1.2;
constexpr double kBodyRatio = 1.5;
constexpr double kHueRoom = 20; // degrees
// Fewer pixels than this standing out from the cap: no legend shows.
constexpr int kLegendPixels = 4;
// A light at this value or more (a keyboard at three quarters of its brightness, or more)
// shows a legend that reads.
constexpr double kFullValue = 0.75;
// Lights at this value or more show their hue clearly enough to be followed.
constexpr double kHueValue = 0.25;
// At most this many fault texts are kept per result; measureLitLegends still counts every fault.
constexpr int kFaultsKept = 6;

// A light counts as coloured when it is not fully transparent, has HSV saturation of a quarter or
// more and value of at least 0.1; greys and near-black lights fail.
bool hasColour(const QColor &light)
{
    return light.alpha() > 0 && light.hsvSaturationF() >= 0.25 && lightValue(light) >= 0.1;
}

// Visibly coloured means half saturated or more and at least 0.35 in HSV value; used on pixels
// and, in measureLitOn and lightsAreColoured, on lights.
bool visiblyColoured(const QColor &pixel)
{
    return pixel.hsvSaturationF() >= 0.5 && pixel.valueF() >= 0.35;
}

// Hues from hsvHueF in 0..1 are scaled to degrees, and the shorter way round the circle is taken:
// 350 and 10 degrees give 340, then 360 - 340 = 20.
double hueDistance(const QColor &a, const QColor &b)
{
    const double d = qAbs(a.hsvHueF() - b.hsvHueF()) * 360;
    return qMin(d, 360 - d);
}

// The colour most of the keys' faces show: the cap's.
QColor capColour(const QImage &rgb, const QList<LitKey> &keys)
{
    // The faces are united into one region first, so the most frequent colour is sought over every
    // key's face at once.
    QRegion faces;
    for (const LitKey &key : keys)
        faces += key.face;
    return mostFrequentColour(rgb, faces);
}

// Takes the vector by value so nth_element may reorder its own copy. For an even count it gives
// the upper middle: {1, 2, 3, 4} yields 3; empty gives 0.
double median(QVector<double> values)
{
    if (values.isEmpty())
        return 0;
    const auto middle = values.begin() + values.size() / 2;
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

double percentile(QVector<double> values, double share)
{
    if (values.isEmpty())
        return 0;
    const auto at = values.begin() + qMin(int(values.size() * share), int(values.size()) - 1);
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

} // namespace

// The HSV value of the light, the largest of its red, green and blue in 0..1; a fully transparent
// light counts as 0, off, whatever its channels.
double lightValue(const QColor &light)
{
    const QColor rgb = light.toRgb();
    return rgb.alpha() == 0 ? 0 : qMax(rgb.redF(), qMax(rgb.greenF(), rgb.blueF()));
}

// Within the key's face clipped to the picture, counts every pixel that stands out from the cap,
// and the body pixels whose hue follows a coloured light. brightness is the 90th percentile of the
// pixels' ratios, with a darker pixel's ratio inverted below 1, so a value under 1 means most of
// the legend is darker than the cap.
ShownLegend measureLegend(const QImage &rgb, const QColor &cap, const LitKey &key)
{
    ShownLegend out;
    const QRect r = key.face & rgb.rect();
    const bool coloured = hasColour(key.light);
    const double capLuminance = relativeLuminance(cap);
    // A dim light's legend mixes its colour into the unlit print: less saturated.
    const double saturation = key.light.hsvSaturationF() * qMin(1.0, lightValue(key.light)) / 2;
    // The saturation floor above works out as: a light of saturation 1 at value 0.5 asks body
    // pixels for 0.25, and at full value for 0.5.
    QVector<double> ratios;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor pixel = QColor::fromRgb(line[x]);
            const double ratio = contrastRatio(pixel, cap);
            if (ratio < kLegendPixelRatio)
                continue;
            // Darker than the cap: below 1.
            ratios << (relativeLuminance(pixel) < capLuminance ? 1 / ratio : ratio);
            // The hue is judged on the legend's body, not its soft edges mixed with the cap.
            if (ratio < kBodyRatio)
                continue;
            ++out.body;
            // Follows only when the light itself is coloured; a grey or dark light leaves
            // following at 0.
            if (coloured && hueDistance(pixel, key.light) <= kHueRoom
                && pixel.hsvSaturationF() >= saturation)
                ++out.following;
        }
    }
    out.pixels = ratios.size();
    // With no legend pixels brightness is 1, neither brighter nor darker than the cap.
    out.brightness = ratios.isEmpty() ? 1 : percentile(ratios, 0.9);
    return out;
}

// Adds the bright and dark extremes only when such keys were measured, since both stay 0
// otherwise, then the kept fault texts.
QString LitLegends::describe() const
{
    QString text
        = QStringLiteral("%1 of %2 keys fail on cap %3").arg(faultyKeys).arg(keys).arg(cap.name());
    if (fullRatio > 0)
        text += QStringLiteral("; bright lights' legends from %1:1 (needs %2:1)")
                    .arg(fullRatio, 0, 'f', 2)
                    .arg(kLitRatio, 0, 'f', 1);
    if (darkRatio > 0)
        text += QStringLiteral("; dark keys' legends up to %1:1 (at most %2:1)")
                    .arg(darkRatio, 0, 'f', 2)
                    .arg(kUnlitRatio, 0, 'f', 1);
    if (!faults.isEmpty())
        text += QStringLiteral(": ") + faults.join(QStringLiteral("; "));
    return text;
}

// Checks every key in a fixed order: a visible legend, colour following, not darker than the cap
// when lit, the bright minimum, then the dark maximum; the first fault ends that key's checks.
// Afterwards the brightest dark legend is compared with the dimmest lit one.
LitLegends measureLitLegends(const QImage &picture, const QList<LitKey> &keys)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    LitLegends out;
    out.cap = capColour(rgb, keys);
    // Counts every fault but keeps only the first kFaultsKept texts.
    const auto fault = [&out](const QString &text) {
        ++out.faultyKeys;
        if (out.faults.size() < kFaultsKept)
            out.faults << text;
    };
    // Start values that any measured key replaces. At the end a dark key may outshine the dimmest
    // lit one by at most 0.02: dark 1.31 against lit 1.29 passes, 1.32 fails.
    double dimmestLit = 1e9;
    QString dimmestLitKey;
    double brightestDark = 0;
    QString brightestDarkKey;
    for (const LitKey &key : keys) {
        const ShownLegend legend = measureLegend(rgb, out.cap, key);
        const double value = lightValue(key.light);
        ++out.keys;
        // Too few legend pixels is a failure only for a printed key; an unprinted key showing
        // nothing passes.
        if (legend.pixels < kLegendPixels) {
            if (key.printed)
                fault(QStringLiteral("key \"%1\" shows no legend").arg(key.key));
            continue;
        }
        // Without body pixels the share is 0, so a coloured lit key then fails the following
        // check.
        const double share = legend.body > 0 ? double(legend.following) / legend.body : 0;
        // The hue is only required of coloured lights at value 0.25 or more.
        if (hasColour(key.light) && value >= kHueValue && share < kLitShare) {
            fault(QStringLiteral("key \"%1\" follows its light %2 on %3% (needs %4%)")
                      .arg(key.key, key.light.name())
                      .arg(share * 100, 0, 'f', 1)
                      .arg(kLitShare * 100, 0, 'f', 0));
            continue;
        }
        // Any lit key, whatever its colour, must show a legend brighter than the cap at its 90th
        // percentile.
        if (value > 0 && legend.brightness < 1) {
            fault(QStringLiteral("key \"%1\" in light %2 is darker than its cap")
                      .arg(key.key, key.light.name()));
            continue;
        }
        if (value >= kFullValue) {
            // fullRatio holds the lowest brightness among keys at value 0.75 or more; 0 means none
            // yet, so the first such key sets it.
            out.fullRatio
                = out.fullRatio > 0 ? qMin(out.fullRatio, legend.brightness) : legend.brightness;
            if (legend.brightness < kLitRatio) {
                fault(QStringLiteral("key \"%1\" in bright light %2 reads %3:1 (needs %4:1)")
                          .arg(key.key, key.light.name())
                          .arg(legend.brightness, 0, 'f', 2)
                          .arg(kLitRatio, 0, 'f', 1));
                continue;
            }
        }
        if (value <= 0) {
            out.darkRatio = qMax(out.darkRatio, legend.brightness);
            // The dark key is tracked before its own limit is checked, so a dark key that fails
            // still takes part in the final comparison.
            if (legend.brightness > brightestDark) {
                brightestDark = legend.brightness;
                brightestDarkKey = key.key;
            }
            if (legend.brightness > kUnlitRatio) {
                fault(QStringLiteral("key \"%1\" dark, reads %2:1 (at most %3:1)")
                          .arg(key.key)
                          .arg(legend.brightness, 0, 'f', 2)
                          .arg(kUnlitRatio, 0, 'f', 1));
                continue;
            }
        } else if (legend.brightness < dimmestLit) {
            dimmestLit = legend.brightness;
            dimmestLitKey = key.key;
        }
    }
    // The dark keys are the dimmest (pixels rounded alike may tie).
    if (!brightestDarkKey.isEmpty() && !dimmestLitKey.isEmpty()
        && brightestDark > dimmestLit + 0.02)
        fault(QStringLiteral("dark key \"%1\" at %2:1 outshines lit key \"%3\" at %4:1")
                  .arg(brightestDarkKey)
                  .arg(brightestDark, 0, 'f', 2)
                  .arg(dimmestLitKey)
                  .arg(dimmestLit, 0, 'f', 2));
    return out;
}

// The 1e-9 lets a correlation equal to kFollowCorrelation up to rounding pass; with no compared
// pairs nothing follows.
bool LitFollowing::follows() const
{
    return pairs > 0 && correlation + 1e-9 >= kFollowCorrelation;
}

// The placeholders %7 to %9 sit in the middle of the text, but arg() fills the lowest-numbered
// remaining placeholder, so the calls stay in order %1 to %9.
QString LitFollowing::describe() const
{
    return QStringLiteral("legends follow their lights' brightness at %1 (order agreement, "
                          "key by key over %7 pairs of shots with lights %8 apart or more, "
                          "%2 keys of the shots in %9 series; needs %3); the darkest shot's "
                          "brightest legend %4:1, the brightest shot's dimmest coloured legend "
                          "%5:1, dark keys up to %6:1")
        .arg(correlation, 0, 'f', 3)
        .arg(samples)
        .arg(kFollowCorrelation, 0, 'f', 1)
        .arg(darkestShotRatio, 0, 'f', 2)
        .arg(brightestShotRatio, 0, 'f', 2)
        .arg(greyRatio, 0, 'f', 2)
        .arg(pairs)
        .arg(kFollowStep, 0, 'f', 2)
        .arg(series);
}

// Gathers, per key and per colour of its light, (light value, legend brightness) samples from
// every shot, then counts over each series how often the brighter light of two gives the brighter
// legend. It also records the legend extremes of the darkest and brightest shot, judged by the
// mean light value of the keys measured in it.
LitFollowing measureLitFollowing(const QList<LitShot> &shots)
{
    LitFollowing out;
    // Key by key (its own legend's shape, whatever its light), (light value, legend
    // brightness) by colour; the key's dark samples belong to every colour of it.
    struct Samples
    {
        // Keyed by colour bucket; the two vectors run in parallel, light values and legend
        // brightnesses at the same positions.
        QHash<int, QPair<QVector<double>, QVector<double>>> byColour;
        QVector<double> dark;
    };
    QHash<QString, Samples> byKey;
    // Sentinels outside 0..1, where a mean light value lies, so the first shot with samples sets
    // both.
    double darkestMean = 2;
    double brightestMean = -1;
    for (const LitShot &shot : shots) {
        const QImage rgb = shot.picture.convertToFormat(QImage::Format_RGB32);
        const QColor cap = capColour(rgb, shot.keys);
        double sum = 0;
        int count = 0;
        double brightestLegend = 0;
        // 1e9 marks a shot without a coloured key; its ratio is then reported as 0.
        double dimmestColoured = 1e9;
        for (const LitKey &key : shot.keys) {
            if (!key.printed)
                continue;
            const ShownLegend legend = measureLegend(rgb, cap, key);
            // Unprinted keys and those with too few legend pixels give no sample and do not count
            // in the shot's mean.
            if (legend.pixels < kLegendPixels)
                continue;
            const double value = lightValue(key.light);
            ++out.samples;
            sum += value;
            ++count;
            brightestLegend = qMax(brightestLegend, legend.brightness);
            if (hasColour(key.light))
                dimmestColoured = qMin(dimmestColoured, legend.brightness);
            Samples &samples = byKey[key.key];
            // A dark key's sample is kept apart and joins every colour series of the same key
            // later, at light value 0.
            if (value <= 0) {
                out.greyRatio = qMax(out.greyRatio, legend.brightness);
                samples.dark << legend.brightness;
                continue;
            }
            // Lights of saturation below 0.25 share bucket -1; others fall in 24 hue buckets of 15
            // degrees, and the modulo wraps a hue near the top into bucket 0: 0.99 gives
            // round(23.76) = 24, then 0.
            const int colour = key.light.hsvSaturationF() < 0.25
                ? -1
                : qRound(qMax(0.0, key.light.hsvHueF()) * 24) % 24;
            samples.byColour[colour].first << value;
            samples.byColour[colour].second << legend.brightness;
        }
        if (count == 0)
            continue;
        const double mean = sum / count;
        // Strict comparisons keep the first of shots with equal means.
        if (mean < darkestMean) {
            darkestMean = mean;
            out.darkestShotRatio = brightestLegend;
        }
        if (mean > brightestMean) {
            brightestMean = mean;
            out.brightestShotRatio = dimmestColoured < 1e9 ? dimmestColoured : 0;
        }
    }
    // Every two shots of a key in one colour (or dark) whose lights lie apart: its legend
    // brighter in the brighter light agrees, dimmer or the same disagrees.
    qint64 agree = 0;
    qint64 disagree = 0;
    for (const Samples &samples : qAsConst(byKey)) {
        for (auto it = samples.byColour.cbegin(); it != samples.byColour.cend(); ++it) {
            QVector<double> values = it.value().first;
            QVector<double> shown = it.value().second;
            // Dark samples are appended at value 0 with their brightness, so they are compared
            // against this colour's lit samples.
            values += QVector<double>(samples.dark.size(), 0.0);
            shown += samples.dark;
            bool compared = false;
            for (int i = 0; i < values.size(); ++i)
                for (int j = i + 1; j < values.size(); ++j) {
                    const double apart = values[i] - values[j];
                    // Pairs whose lights differ by less than kFollowStep are skipped and count
                    // neither way.
                    if (qAbs(apart) < kFollowStep)
                        continue;
                    compared = true;
                    // Agreement needs both differences to share a sign: values 0.8 and 0.3 with
                    // legends 2.1 and 1.6 agree; equal legends give 0 and disagree.
                    if (apart * (shown[i] - shown[j]) > 0)
                        ++agree;
                    else
                        ++disagree;
                }
            // A series counts when at least one of its pairs was compared.
            out.series += compared;
        }
    }
    // The counts run in 64 bits, and the pair count is held at the int maximum.
    out.pairs = int(qMin<qint64>(agree + disagree, std::numeric_limits<int>::max()));
    // Ranges from -1 to 1: 9 agreeing and 1 disagreeing pairs give (9 - 1) / 10 = 0.8.
    out.correlation = agree + disagree > 0 ? double(agree - disagree) / (agree + disagree) : 0;
    return out;
}

QString LitOff::describe() const
{
    return QStringLiteral("with the light off, %1 visibly coloured and %2 changed pixels of %3 "
                          "on the plate (needs none)")
        .arg(coloured)
        .arg(changed)
        .arg(platePixels);
}

// Over the key faces, clipped to both pictures, counts the pixels visibly coloured in either
// picture and those whose RGB32 value differs at all. The faces are united into a QRegion, whose
// rectangles do not overlap, so a pixel shared by two faces is counted once.
LitOff measureLitOff(const QImage &first, const QImage &second, const QList<LitKey> &keys)
{
    const QImage a = first.convertToFormat(QImage::Format_RGB32);
    const QImage b = second.convertToFormat(QImage::Format_RGB32);
    LitOff out;
    QRegion faces;
    for (const LitKey &key : keys)
        faces += key.face & a.rect() & b.rect();
    for (const QRect &r : faces) {
        for (int y = r.top(); y <= r.bottom(); ++y) {
            const QRgb *lineA = reinterpret_cast<const QRgb *>(a.constScanLine(y));
            const QRgb *lineB = reinterpret_cast<const QRgb *>(b.constScanLine(y));
            for (int x = r.left(); x <= r.right(); ++x) {
                ++out.platePixels;
                out.coloured += visiblyColoured(QColor::fromRgb(lineA[x]))
                    || visiblyColoured(QColor::fromRgb(lineB[x]));
                out.changed += lineA[x] != lineB[x];
            }
        }
    }
    return out;
}

// Every bright coloured light must show colour, every changed light must change the picture, and
// no unchanged light may.
bool LitOn::shows() const
{
    return brightShown == brightLights && changedShown == changedLights && stillChanged == 0;
}

QString LitOn::describe() const
{
    QString text = QStringLiteral("with the light on, %1 of %2 bright coloured lights show colour, "
                                  "%3 of %4 changed lights changed the picture, %5 of %6 "
                                  "lights that stayed changed it (needs all, all, none)")
                       .arg(brightShown)
                       .arg(brightLights)
                       .arg(changedShown)
                       .arg(changedLights)
                       .arg(stillChanged)
                       .arg(stillLights);
    if (!faults.isEmpty())
        text += QStringLiteral(": ") + faults.join(QStringLiteral("; "));
    return text;
}

// Compares two shots key by key; a key counts only when it appears in both with the same face and
// is printed in the first. A bright coloured light, in either shot, must give at least
// kLegendPixels visibly coloured pixels, a light that stayed the same must leave the face
// unchanged, and one that changed must change it.
LitOn measureLitOn(const LitShot &first, const LitShot &second)
{
    const QImage a = first.picture.convertToFormat(QImage::Format_RGB32);
    const QImage b = second.picture.convertToFormat(QImage::Format_RGB32);
    LitOn out;
    const auto fault = [&out](const QString &text) {
        if (out.faults.size() < kFaultsKept)
            out.faults << text;
    };
    const auto bright = [](const QColor &light) {
        return hasColour(light) && visiblyColoured(light) && lightValue(light) >= kFullValue;
    };
    // Pixels of `r` visibly coloured in `rgb`.
    const auto colouredPixels = [](const QImage &rgb, const QRect &r) {
        int count = 0;
        for (int y = r.top(); y <= r.bottom(); ++y) {
            const QRgb *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
            for (int x = r.left(); x <= r.right(); ++x)
                count += visiblyColoured(QColor::fromRgb(line[x]));
        }
        return count;
    };
    // Keys of the second shot by name; of equal names the last inserted wins.
    QHash<QString, LitKey> later;
    for (const LitKey &key : second.keys)
        later.insert(key.key, key);
    for (const LitKey &key : first.keys) {
        const auto match = later.constFind(key.key);
        if (match == later.constEnd() || match->face != key.face || !key.printed)
            continue;
        const QRect r = key.face & a.rect() & b.rect();
        // Black and off show alike.
        const auto shown = [](const QColor &light) {
            return lightValue(light) <= 0 ? QColor(0, 0, 0, 0) : light.toRgb();
        };
        const QColor before = shown(key.light);
        const QColor after = shown(match->light);
        // Where the engine gives a bright colour, the picture shows colour.
        const QList<QPair<const QImage *, QColor>> shots { { &a, before }, { &b, after } };
        for (const auto &shot : shots) {
            if (!bright(shot.second))
                continue;
            // Each shot is counted on its own, so a key bright in both adds two lights.
            ++out.brightLights;
            if (colouredPixels(*shot.first, r) >= kLegendPixels)
                ++out.brightShown;
            else
                fault(QStringLiteral("\"%1\" in bright light %2 shows no colour")
                          .arg(key.key, shot.second.name()));
        }
        int changedPixels = 0;
        for (int y = r.top(); y <= r.bottom(); ++y) {
            const QRgb *lineA = reinterpret_cast<const QRgb *>(a.constScanLine(y));
            const QRgb *lineB = reinterpret_cast<const QRgb *>(b.constScanLine(y));
            for (int x = r.left(); x <= r.right(); ++x)
                changedPixels += lineA[x] != lineB[x];
        }
        // The largest change of any channel, in 0..255 levels.
        const int step = qMax(qAbs(before.red() - after.red()),
            qMax(qAbs(before.green() - after.green()), qAbs(before.blue() - after.blue())));
        // Lights that differ only slightly fall in neither group: (200, 0, 0) to (205, 0, 0) has
        // step 5, below 12, and is not checked. Switching between off and on counts as changed
        // whatever the step.
        if (before.rgba() == after.rgba()) {
            ++out.stillLights;
            if (changedPixels > 0) {
                ++out.stillChanged;
                fault(QStringLiteral("\"%1\" kept light %2, its picture changed on %3 pixels")
                          .arg(key.key, before.name())
                          .arg(changedPixels));
            }
        } else if ((before.alpha() == 0) != (after.alpha() == 0) || step >= 12) {
            ++out.changedLights;
            if (changedPixels > 0)
                ++out.changedShown;
            else
                fault(QStringLiteral("\"%1\" went from light %2 to %3, its picture stood still")
                          .arg(key.key, before.name(), after.name()));
        }
    }
    return out;
}

// Both coverage and median contrast must reach their thresholds, with 1e-9 allowed for rounding.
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

// plate is the bounding rectangle of all faces, not clipped to the picture, while coloured pixels
// are counted only on the faces inside the picture, so gaps between keys count in the area: a
// 100x50 plate with 1000 coloured pixels has coverage 0.2. The median contrast of the coloured
// pixels against the cap is 0 when there are none.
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

// True when at least a quarter of the keys have bright, visibly coloured, not transparent lights:
// of 10 keys 3 are needed, as 3 * 4 = 12 reaches 10 and 2 * 4 = 8 does not. An empty list gives
// false.
bool lightsAreColoured(const QList<LitKey> &keys)
{
    int coloured = 0;
    for (const LitKey &key : keys)
        coloured += key.light.alpha() > 0 && visiblyColoured(key.light)
            && lightValue(key.light) >= kFullValue;
    return !keys.isEmpty() && coloured * 4 >= keys.size();
}

} // namespace screencheck
