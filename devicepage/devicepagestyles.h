#pragma once

#include "custombutton.h"
#include "themecolorinfo.h"

#include <QColor>
#include <QList>
#include <QPair>
#include <QString>

// Style sheets and colours of the device page, made from a theme record. Pure functions:
// the page only applies what these return.
namespace DevicePageStyles {

// Component k (0 red, 1 green, 2 blue, 3 opacity) of a theme colour text: the k-th
// comma-separated part read as a decimal number, 0 when missing or not a number.
int colorPart(const QString &text, int k);
// The colour of a theme text with the given opacity.
QColor color(const QString &text, int opacity);
// The same as a style-sheet colour, "rgba(r, g, b, opacity)".
QString rgba(const QString &text, int opacity);

// Colours of the 38 selector buttons. With the background image on, the selected and
// hover fills take the text's fourth number (0 when it has none); otherwise they are opaque.
CustomButtonColors selectorColors(const ThemeColorInfo &theme, bool bgImageUsing);

// The shared templates, filled with the value texts unchanged (a value of four parts as
// rgba()).
QString background(const QString &className, const QString &objectName, const QString &value);
// Tabs with `sidePadding` pixels either side of their text; the checked one on
// tabMarkColor.
QString tabStrip(const ThemeColorInfo &theme, int sidePadding = 6);
// The checked tab's colour: the theme's checked text colour, moved until it stands out at
// 3.5:1 from the tabs and the panels they lie on ("r,g,b").
QString tabMarkColor(const ThemeColorInfo &theme);
QString thinScrollBar(const ThemeColorInfo &theme);

// The close buttons of the side panels (keys, lighting, profiles): the light grey cross on
// dark panels, the dark grey one on bright panels.
QString panelCloseButton(const ThemeColorInfo &theme);

// The colour of the page's boxed frames: its border colour, made to stand out from its
// panels at 1.5:1 at least. Set on the page, the sheet draws every boxed frame beneath it
// (the picture area, the tool panel, the side column, the tab strips, the tip) in it.
QString frameColor(const ThemeColorInfo &theme);
QString frameSheet(const ThemeColorInfo &theme);

// The 37 style sheets of the page, in the order they are set: (object name, sheet).
QList<QPair<QString, QString>> pageSheets(const ThemeColorInfo &theme);

} // namespace DevicePageStyles
