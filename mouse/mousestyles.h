#pragma once

#include "themecolorinfo.h"

#include <QColor>
#include <QString>

class QAbstractButton;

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

// DPI level rows: the row frame and its value labels (highlighted while the row is
// edited, and marked by a bar in dpiRowMarkColor at the left), the sniper row's label, and
// the level's colour square.
QString dpiRowSheet(const ThemeColorInfo &theme, bool selected);
// The selected row's bar: the theme's checked text colour, moved until it stands out at
// 3.5:1 from the panel and the rows ("r,g,b").
QString dpiRowMarkColor(const ThemeColorInfo &theme);
QString dpiRowLabelSheet(const ThemeColorInfo &theme, bool selected);
QString dpiSniperLabelSheet(const ThemeColorInfo &theme);
QString dpiColorSquareSheet(const QColor &color);
// The rows' and the view's check boxes and radio buttons: their pictures, recoloured to read
// on `background` (a theme colour text), in place of the indicator.
void setDpiIndicator(QAbstractButton *button, const QString &background);

// DPI view: the outer frame, the level list, the colour column's divider, the X/Y bar
// (labels and the Enable X/Y box), the colour fields, the sliders, the range labels and
// the chosen colour's swatch.
QString dpiViewFrameSheet(const ThemeColorInfo &theme);
QString dpiListSheet(const ThemeColorInfo &theme);
QString dpiColorColumnSheet(const ThemeColorInfo &theme);
QString dpiBottomSheet(const ThemeColorInfo &theme);
QString dpiColorFieldsSheet(const ThemeColorInfo &theme);
QString dpiSlidersSheet(const ThemeColorInfo &theme);
QString dpiRangeLabelsSheet(const ThemeColorInfo &theme);
QString dpiSelectColorSheet(const QColor &color);

} // namespace MouseStyles
