#pragma once

#include "themecolorinfo.h"

#include <QString>

// Style sheets of the main window's own widgets, made from a theme record.
namespace MainWindowStyles {

// "Black", "Light", "Blue", "Pink", "Other" for 0 to 4; empty for any other index.
QString themeName(int index);

QString appNameSheet(const ThemeColorInfo &theme);
// The page buttons: plain text, hover and pressed colours, the checked one underlined.
QString pageButtonsSheet(const ThemeColorInfo &theme);
// The title bar's wordmark picture of the theme.
QString titleLogo(int themeIndex);
// A title button ("setting", "minWindow", "maxWindow", "intoMaxWindow", "closeWindow"):
// its resting icon drawn to read on the theme's title, the accent icon under the mouse.
QString titleButtonSheet(const QString &icon, const ThemeColorInfo &theme);
QString titleGradientSheet(const ThemeColorInfo &theme);
QString windowFrameSheet(const ThemeColorInfo &theme);
QString mainAreaSheet(const ThemeColorInfo &theme);
// Background pictures of the title row and of the main area, from `folder`.
QString titleImageSheet(const QString &folder, int themeIndex);
QString mainImageSheet(const QString &folder, int themeIndex);

} // namespace MainWindowStyles
