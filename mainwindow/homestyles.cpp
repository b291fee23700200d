/*
 * Builds the home page's Qt style sheets and one rich-text label from a ThemeColorInfo record.
 * Each function fills theme colour fields into a fixed template with QString::arg and returns the
 * text, keeping nothing between calls. The caller applies the result to its widget.
 */
#include "homestyles.h"

#include "widgetstyles.h"

namespace HomeStyles {

QString pageFrameSheet(const ThemeColorInfo &theme)
{
    // The page's frames only arrange their contents: none of them draws a border.
    return QStringLiteral("QFrame{border:none;}QFrame#frame{background-color:rgb(%1);}")
        .arg(theme.HomeBgColor);
}

QString backgroundSheet(const QString &objectName, const ThemeColorInfo &theme)
{
    // An object-name selector, so only the widget whose objectName matches gets the colour. For
    // example, "list" gives "#list{background-color:rgb(...);}".
    return QStringLiteral("#%1{background-color:rgb(%2);}").arg(objectName, theme.HomeBgColor);
}

QString scrollBarSheet(const ThemeColorInfo &theme)
{
    return WidgetStyles::scrollBarSheet(theme, theme.HomeScrollBarBgColor,
        { WidgetStyles::rgbText(theme.HomeScrollBarBgColor) }, 3, 1);
}

QString linkColumnSheet(const ThemeColorInfo &theme)
{
    // Only the left edge gets the 3 px line, in the scroll bar's colour, which marks the link
    // column off on that side.
    return QStringLiteral("QFrame#frame_Link{border:none;border-left:3px solid rgb(%1);}")
        .arg(theme.HomeScrollBarBgColor);
}

QString tipSheet(const ThemeColorInfo &theme)
{
    return QStringLiteral("QLabel#label_Tip{color:rgb(%1);}").arg(theme.TextCheckedColor);
}

QString cardFrameSheet(const ThemeColorInfo &theme)
{
    // The 1 px border exists only while the mouse is over a card. The 15 px radius rounds the
    // card's background.
    return QStringLiteral("QFrame#frame{background-color:rgb(%1);border-radius:15px;}"
                          "QFrame#frame:hover{border:1px solid rgb(%2);}")
        .arg(theme.HomeDeviceItemBgColor, theme.HomeDeviceItemBorderColor);
}

QString cardNamesSheet(const ThemeColorInfo &theme)
{
    return QStringLiteral("QLabel#label_ProductName{color:rgb(%1);}"
                          "QLabel#label_DeviceName{color:rgb(%2);}")
        .arg(theme.HomeDeviceItemProductTextColor, theme.HomeDeviceItemNameTextColor);
}

QString linkLabelText(
    const QString &textTemplate, const QString &address, const ThemeColorInfo &theme)
{
    return textTemplate.arg(address, theme.TextCheckedColor, theme.TextFont);
}

} // namespace HomeStyles
