#pragma once

#include "themecolorinfo.h"

#include <QColor>
#include <QString>

// Style sheets of the lighting panel, made from a theme record. Pure functions: the
// panel only applies what these return.
namespace ColorWheelToolStyles {

// A colour button: filled with `fill`, no border; a 2-pixel border in `border` on hover
// and while checked.
QString colorButtonSheet(const QColor &fill, const QColor &border);

// The panel's labels, colour boxes, OK and Cancel, check box, icon and direction buttons.
QString panelSheet(const ThemeColorInfo &theme);

} // namespace ColorWheelToolStyles
