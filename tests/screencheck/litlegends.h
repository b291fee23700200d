#pragma once

// Checks of the keyboard picture while it shows the lighting: the picture's legends are
// cut out of dark caps and show each key's light beneath them, lifted so that they read.
// Measured on the pixels of a window's picture, against the lights the keys were given.

#include <QColor>
#include <QList>
#include <QRect>
#include <QString>

class QImage;

namespace screencheck {

// One key of the picture: its cap (inside its rounded corners), in the picture's
// coordinates, and the light it shows.
struct LitKey
{
    QString key;
    QRect face;
    QColor light;
};

// The legends of the keys as a whole. A legend pixel is one of a face that stands out from
// the cap (the most frequent colour of the faces) at 1.5:1 or more. It follows its key's
// light when its hue lies within 20 degrees of the light's and its saturation is at least
// half the light's (HSV); only keys whose light has a colour (saturation 0.25 or more,
// brightness 0.1 or more) count there.
struct LitLegends
{
    QColor cap;
    int keys = 0; // keys with a coloured light and a legend
    int pixels = 0; // legend pixels of those keys
    int following = 0; // of them, those that follow their key's light
    double medianRatio = 0; // of every legend pixel (all keys) against the cap
    QString worstKey; // the coloured key whose legend follows its light least
    double worstShare = 1;

    double share() const { return pixels > 0 ? double(following) / pixels : 1.0; }
    bool reads() const;
    QString describe() const;
};

// The legends follow their lights on this share of their pixels, at least.
constexpr double kLitShare = 0.75;
// And read at this median contrast against the cap.
constexpr double kLitRatio = 3.0;

LitLegends measureLitLegends(const QImage &picture, const QList<LitKey> &keys);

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
// have a visibly coloured light.
bool lightsAreColoured(const QList<LitKey> &keys);

} // namespace screencheck
