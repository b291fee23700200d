#pragma once

#include "themecolorinfo.h"

#include <QColor>
#include <QIcon>
#include <QString>

// Style sheets and colours of the shared widgets, made from a theme record. Pure
// functions: the widgets only apply what these return.
namespace WidgetStyles {

// A theme colour text ("r,g,b" or "r,g,b,a") as a colour. Missing or unreadable
// components count as 0; the opacity is `alpha` unless `useOwnAlpha` and the text
// carries a fourth number.
QColor themeColor(const QString &text, int alpha = 255, bool useOwnAlpha = false);

// The first three components of a theme colour text, for "rgb(%1)".
QString rgbText(const QString &text);

// Contrast ratio of two colours given as "r,g,b" texts (1 to 21).
double contrast(const QString &a, const QString &b);
// `preferred` when it reaches `minRatio` against `background`, else near-black or
// near-white, whichever stands out more; all as "r,g,b" texts.
QString readable(const QString &preferred, const QString &background, double minRatio = 4.5);

// The icon in `file` as it reads on `background` (an "r,g,b" text): as it is when its
// colour stands out at `minRatio` with room for its antialiased edges (half as much
// again), else in its colour darkened (or lightened) just enough.
QIcon legibleIcon(const QString &file, const QString &background, double minRatio = 3.0);

// A flat push button showing the image `normal`, and `hover` under the pointer or pressed.
QString iconButton(const QString &normal, const QString &hover);

// Popup menus of the macro list and of the profiles.
QString macroMenuSheet(const ThemeColorInfo &theme);
QString profileMenuSheet(const ThemeColorInfo &theme);

// Device selector row: the selection bar and the row frame.
QString deviceListItemBarSheet(const ThemeColorInfo &theme);
QString deviceListItemFrameSheet(const ThemeColorInfo &theme);

} // namespace WidgetStyles
