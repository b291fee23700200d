#pragma once

#include <QColor>
#include <QImage>

// The colours of the keyboard pictures' key legends. A model's picture has its legends cut
// out of dark caps: what lies beneath shows through them. While the picture shows the
// lighting, that is the key's light as the keyboard shows it (the key faces beneath the
// picture paint it): bright where the light is bright, down to an unlit print where it is
// dark or off. Elsewhere the picture is shown over a neutral backing that reads.
namespace KeyLegend {

// The caps of the generated pictures.
QColor cap();
// A legend reads when it stands out this much from its cap.
constexpr double kRatio = 3.0;
// What a legend shows on pictures that show no light: a light grey, well clear of 3:1.
QColor neutral();
// What the legend of a key whose light is black or off shows: the print of an unlit
// keyboard, a dark grey just apart from the cap (at most 2:1). No legend is dimmer.
QColor unlit();

// Relative luminance and contrast ratio as the web's accessibility rules define them.
double luminance(const QColor &colour);
double contrast(const QColor &a, const QColor &b);

// `colour` with its hue and saturation, lifted in lightness just far enough to stand out
// at `ratio` from `background` (darker backgrounds; a colour that reads already is kept).
// Opaque.
QColor liftedOver(const QColor &colour, const QColor &background, double ratio = kRatio);

// What a key's legend shows for its light colour. The light's hue and saturation at full
// brightness, lifted where needed to read on the cap (a dark hue such as blue), is the
// legend of the light at its full value; as the light dims (its brightest channel) the
// legend dims with it, mixed in linear light with the unlit legend by v (2 - v) of the
// value v (smooth from black; three quarters still read at 3:1), down to the unlit
// legend for a black or off (transparent) light. Opacity is not brightness: the engines lay
// their lights over a key's picture partly see-through. So a brighter light of a hue never shows a
// dimmer legend (but for a hair of 8-bit rounding), and every light shows a brighter one than a
// dark key. Cheap after the first call for a hue (its full-value legend is kept).
QColor lit(const QColor &light);

// How a light that glows beside the keys (a side light, a mouse LED) shows over whatever lies
// around it: its hue and saturation at full value, as opaque as the light is bright (its
// brightest channel times its opacity). A dim light fades into what lies beneath, a black or
// off one shows nothing, in a dark theme and a light one alike (not a grey shadow).
QColor glow(const QColor &light);

// The neutral backing of a keyboard picture's cut-outs: the neutral colour under every
// see-through pixel that lies inside the picture's body (not reachable from its edges
// through see-through pixels), transparent elsewhere (the margin around the body).
QImage backing(const QImage &picture);
// `picture` shown over its backing.
QImage backed(const QImage &picture);

} // namespace KeyLegend
