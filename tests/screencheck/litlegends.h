#pragma once

// Checks of the keyboard picture while it shows the lighting: the picture's legends are
// cut out of dark caps and show each key's light beneath them as the keyboard shows it,
// bright where the light is at its full value (and reading on the cap), dimmer as it dims,
// an unlit print where it is dark. Measured on the pixels of a window's picture, against
// the lights the keys were given.

#include <QColor>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

#include <QImage>

namespace screencheck {

// One key of the picture: its cap (inside its rounded corners), in the picture's
// coordinates, the light it shows, and whether a legend is printed on it (a space bar
// has none).
struct LitKey
{
    QString key;
    QRect face;
    QColor light;
    bool printed = true;
};

// A light's brightness as the engine gives it: its brightest channel, 0 to 1 (0 for a light
// that is off, transparent; opacity is how the engines lay a light over the picture).
double lightValue(const QColor &light);

// One key's legend as the picture shows it. Its pixels are those of the face that stand
// out from the cap (the most frequent colour of the faces) at 1.2:1 or more; its
// brightness is the contrast of its core (the 90th percentile of its pixels, the ones the
// glyph covers whole, whatever its shape) on the cap,
// below 1 (the inverse) where the legend is darker than the cap.
struct ShownLegend
{
    int pixels = 0;
    int body = 0; // of them, those at 1.5:1 or more (not the soft edges)
    // Of the body, pixels within 20 degrees of the light's hue, at half its saturation
    // times its value.
    int following = 0;
    double brightness = 1; // contrast on the cap
};

ShownLegend measureLegend(const QImage &rgb, const QColor &cap, const LitKey &key);

// The legends judged key by key. A printed key without legend pixels fails; a key whose
// light has a colour at a quarter of its value or more fails unless half of its legend's
// body (its pixels at 1.5:1 or more) follows the light's hue; a lit key whose legend is
// darker than the cap fails; a key whose light is bright (three quarters of full value or
// more) fails unless its legend reads at 3:1; a key whose light is black or off fails
// unless its legend stays at 2:1 or below (an unlit print); and in the frame as a whole, a
// dark key's legend brighter than a lit key's fails.
struct LitLegends
{
    QColor cap;
    int keys = 0; // keys judged
    int faultyKeys = 0;
    QStringList faults; // the first few, one a key
    double fullRatio = 0; // the dimmest legend of a bright light, when there is one
    double darkRatio = 0; // the brightest legend of a dark key, when there is one

    bool reads() const { return faultyKeys == 0; }
    QString describe() const;
};

// A legend of a bright light reads at this contrast on the cap, at least.
constexpr double kLitRatio = 3.0;
// A legend of a dark key stays at this contrast on the cap, at most.
constexpr double kUnlitRatio = 2.0;
// A key's legend follows its light's hue on this share of its body, at least.
constexpr double kLitShare = 0.5;

LitLegends measureLitLegends(const QImage &picture, const QList<LitKey> &keys);

// The picture at one moment and the lights the engine had given its keys then.
struct LitShot
{
    QImage picture;
    QList<LitKey> keys;
};

// How well the legends follow the brightness of their lights over shots taken one after
// the other (a Breathing cycle), key by key: for every two shots in which a key shows one
// colour (hue in 15 degree steps, or grey) or is dark, with lights at least kFollowStep of
// full value apart, whether its legend is brighter in the brighter light (the same or
// dimmer disagrees); the agreement is the agreeing pairs less the disagreeing ones, over
// all of them (1 when every legend follows, -1 when none changes or all go the wrong
// way). Each key is
// compared with itself only, so its legend's shape (a thin "1" reads dimmer than a bold
// "W" in the same light) does not count, nor where in the cycle the shots fall, nor
// lights too close to tell apart. (Full blue reads dimmer than half green, as on the
// keyboard: colours are not compared with each other.)
struct LitFollowing
{
    int samples = 0;
    int pairs = 0; // pairs of shots compared
    int series = 0; // keys and colours with such pairs
    double correlation = 0; // the agreement
    double darkestShotRatio = 0; // the brightest legend in the shot of the dimmest lights
    double brightestShotRatio = 0; // the dimmest coloured legend in the shot of the brightest
    double greyRatio = 0; // the brightest legend of a dark key in any shot

    bool follows() const;
    QString describe() const;
};

// Lights this far apart (of full value) or more show legends apart.
constexpr double kFollowStep = 0.1;
constexpr double kFollowCorrelation = 0.9;

LitFollowing measureLitFollowing(const QList<LitShot> &shots);

// The keyboard with its light switched off: two shots of the picture some time apart,
// neither with a visibly coloured pixel on its plate, and the plate the same in both.
struct LitOff
{
    int coloured = 0; // visibly coloured plate pixels, in either shot
    int changed = 0; // plate pixels that differ between the shots
    int platePixels = 0;

    bool dark() const { return coloured == 0 && changed == 0; }
    QString describe() const;
};

LitOff measureLitOff(const QImage &first, const QImage &second, const QList<LitKey> &keys);

// The picture with the light on, two shots some time apart, with the lights the engine had
// given each light (keys, side lights, mouse LEDs) at each: where the engine gives bright
// coloured lights the picture shows coloured pixels, where a light changed between the
// shots its picture changed (nothing frozen), and where a light stayed the same its picture
// stayed the same too (no flash, no legend that jumps). The shots' lights are matched by
// name; a light missing from either shot is not judged.
struct LitOn
{
    int brightLights = 0; // lights bright and coloured in either shot
    int brightShown = 0; // of them, those with a visibly coloured pixel in that shot
    int changedLights = 0; // lights that changed visibly between the shots
    int changedShown = 0; // of them, those whose picture changed
    int stillLights = 0; // lights the same in both shots
    int stillChanged = 0; // of them, those whose picture changed
    QStringList faults; // the first few

    bool shows() const;
    QString describe() const;
};

LitOn measureLitOn(const LitShot &first, const LitShot &second);

// The coloured part of the keyboard's plate: the pixels of the faces that are visibly
// coloured (HSV saturation 0.5 or more, brightness 0.35 or more), as a share of the plate
// (the rectangle around the keys), and their median contrast against the cap.
struct LitPlate
{
    QColor cap;
    QRect plate;
    int coloured = 0;
    double coverage = 0;
    double medianRatio = 0;

    bool reads() const;
    QString describe() const;
};

// A picture that shows coloured lights has this share of its plate coloured, at least.
constexpr double kLitCoverage = 0.01;

LitPlate measureLitPlate(const QImage &picture, const QList<LitKey> &keys);

// Whether the lights of `keys` call for a coloured plate: a quarter of the keys or more
// have a visibly coloured, bright light.
bool lightsAreColoured(const QList<LitKey> &keys);

} // namespace screencheck
