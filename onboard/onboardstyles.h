#pragma once

#include <QString>

// Colours of the onboard editor's widgets that stay legible in every theme.
namespace OnboardStyles {

// Contrast ratio of two colours given as "r,g,b" texts (1 to 21).
double contrast(const QString &a, const QString &b);
// `preferred` when it reaches `minRatio` against `background`, else near-black or
// near-white, whichever stands out more; all as "r,g,b" texts.
QString readable(const QString &preferred, const QString &background, double minRatio = 4.5);

} // namespace OnboardStyles
