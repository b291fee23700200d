#pragma once

#include "themecolorinfo.h"

#include <QColor>
#include <QIcon>
#include <QString>

// Style sheets of the lighting panel, made from a theme record. Pure functions: the
// panel only applies what these return.
namespace ColorWheelToolStyles {

// A colour button: filled with `fill`, no border; a 2-pixel border in `border` on hover
// and while checked.
QString colorButtonSheet(const QColor &fill, const QColor &border);

// The panel's labels, colour boxes, OK and Cancel, check box, icon and direction buttons.
QString panelSheet(const ThemeColorInfo &theme);

// The chosen direction button's colour: the theme's checked text colour, moved until it
// stands out at 3.5:1 from the panel ("r,g,b").
QString directionMarkColor(const ThemeColorInfo &theme);
// The arrow of the direction button `direction` ("Left", "CW", ...): read on the panel
// while off, on directionMarkColor while on (checked).
QIcon directionIcon(const QString &direction, const ThemeColorInfo &theme);

} // namespace ColorWheelToolStyles
