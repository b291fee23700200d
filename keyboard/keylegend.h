#pragma once

#include <QColor>
#include <QImage>

// The colours of the keyboard pictures' key legends. A model's picture has its legends cut
// out of dark caps: what lies beneath shows through them. While the picture shows the
// lighting, that is the key's light (the key faces beneath the picture paint it); else the
// picture is shown over a neutral backing of its cut-outs.
namespace KeyLegend {

// The caps of the generated pictures.
QColor cap();
// A legend reads when it stands out this much from its cap.
constexpr double kRatio = 3.0;
// What a legend shows where there is no light to show: a light grey, well clear of 3:1.
QColor neutral();

// Relative luminance and contrast ratio as the web's accessibility rules define them.
double luminance(const QColor &colour);
double contrast(const QColor &a, const QColor &b);

// `colour` with its hue and saturation, lifted in lightness just far enough to stand out
// at `ratio` from `background` (darker backgrounds; a colour that reads already is kept).
// Opaque.
QColor liftedOver(const QColor &colour, const QColor &background, double ratio = kRatio);

// What a key's legend shows for its light colour: the light lifted to read on the cap; a
// light that is off (transparent) or black shows the neutral legend, and a near-black one
// fades towards it, so that a light dimming to black does not end in a jump.
QColor lit(const QColor &light);

// The neutral backing of a keyboard picture's cut-outs: the neutral colour under every
// see-through pixel that lies inside the picture's body (not reachable from its edges
// through see-through pixels), transparent elsewhere (the margin around the body).
QImage backing(const QImage &picture);
// `picture` shown over its backing.
QImage backed(const QImage &picture);

} // namespace KeyLegend
