#pragma once

#include "themecolorinfo.h"

#include <QColor>
#include <QString>

// Style sheets and colours of the mouse pages, made from a theme record. Pure functions:
// the pages only apply what these return.
namespace MouseStyles {

// A theme colour text as an opaque colour; with `ownAlpha` its fourth number is the
// opacity (0 when it has none).
QColor color(const QString &text, bool ownAlpha = false);

// Button page: every caption button, the left button's own sheet, the frame.
QString captionButtonsSheet(const ThemeColorInfo &theme);
QString leftButtonSheet(const ThemeColorInfo &theme);
QString mouseFrameSheet(const ThemeColorInfo &theme);

// Lighting page: the frame behind the picture and the zone row.
QString lightFrameSheet(const ThemeColorInfo &theme);

// Report-rate view: the view's labels, its frame, the divider, the slider and the buttons.
QString performanceViewSheet(const ThemeColorInfo &theme);
QString performanceFrameSheet(const ThemeColorInfo &theme);
QString performanceDividerSheet(const ThemeColorInfo &theme);
QString performanceSliderSheet(const ThemeColorInfo &theme);
QString performanceButtonsSheet(const ThemeColorInfo &theme);

} // namespace MouseStyles
