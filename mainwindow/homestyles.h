#pragma once

#include "themecolorinfo.h"

#include <QString>

// Style sheets and texts of the home page and its device cards, made from a theme record.
namespace HomeStyles {

// The page's outer frame: its background, and no border on the frames inside it.
QString pageFrameSheet(const ThemeColorInfo &theme);
QString backgroundSheet(const QString &objectName, const ThemeColorInfo &theme);
QString scrollBarSheet(const ThemeColorInfo &theme);
QString linkColumnSheet(const ThemeColorInfo &theme);
QString tipSheet(const ThemeColorInfo &theme);
QString cardFrameSheet(const ThemeColorInfo &theme);
QString cardNamesSheet(const ThemeColorInfo &theme);

// The rich text of a company-link label from its (translated) template: %1 the address,
// %2 the link colour, %3 the font family, filled in one pass so that an address holding
// "%2" or the like stays as it is.
QString linkLabelText(
    const QString &textTemplate, const QString &address, const ThemeColorInfo &theme);

} // namespace HomeStyles
