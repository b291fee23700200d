#include "homestyles.h"

namespace HomeStyles {

QString pageFrameSheet(const ThemeColorInfo &theme)
{
    // The page's frames only arrange their contents: none of them draws a border.
    return QStringLiteral("QFrame{border:none;}QFrame#frame{background-color:rgb(%1);}")
        .arg(theme.HomeBgColor);
}

QString backgroundSheet(const QString &objectName, const ThemeColorInfo &theme)
{
    return QStringLiteral("#%1{background-color:rgb(%2);}").arg(objectName, theme.HomeBgColor);
}

QString scrollBarSheet(const ThemeColorInfo &theme)
{
    return QStringLiteral(
        "QScrollBar:vertical{background:transparent;width:3px;margin:3px 0px 3px 0px;}"
        "QScrollBar::handle:vertical{background:rgba(0,0,0,20%);min-height:20px;"
        "border-radius:1px;}"
        "QScrollBar::handle:vertical:hover{background:rgba(0,0,0,30%);}"
        "QScrollBar::add-line:vertical,QScrollBar::sub-line:vertical{height:0px;}"
        "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{"
        "background:rgb(%1);border-radius:3px;}")
        .arg(theme.HomeScrollBarBgColor);
}

QString linkColumnSheet(const ThemeColorInfo &theme)
{
    return QStringLiteral("QFrame#frame_Link{border:none;border-left:3px solid rgb(%1);}")
        .arg(theme.HomeScrollBarBgColor);
}

QString tipSheet(const ThemeColorInfo &theme)
{
    return QStringLiteral("QLabel#label_Tip{color:rgb(%1);}").arg(theme.TextCheckedColor);
}

QString cardFrameSheet(const ThemeColorInfo &theme)
{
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
