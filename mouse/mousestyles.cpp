#include "mousestyles.h"

#include "widgetstyles.h"

namespace MouseStyles {

QColor color(const QString &text, bool ownAlpha)
{
    return ownAlpha ? WidgetStyles::themeColor(text, 0, true) : WidgetStyles::themeColor(text);
}

QString captionButtonsSheet(const ThemeColorInfo &theme)
{
    return QStringLiteral(
        "QPushButton{color: rgb(%1); font: 75 10pt \"%3\"; background: transparent; border: none;}"
        "QPushButton:hover{border-radius: 4px; border: 1px solid rgb(%2);"
        " background-color: rgb(%4);}"
        "QPushButton:pressed{color: rgb(%2);}"
        "QPushButton:checked{color: rgb(%2);}"
        "QPushButton:!checked{color: rgb(%1);}")
        .arg(theme.TextDefaultColor, theme.TextCheckedColor, theme.TextFont,
            theme.DeviceControlHoverColor);
}

QString leftButtonSheet(const ThemeColorInfo &theme)
{
    return QStringLiteral("QPushButton{color: rgb(%1); font: 75 10pt \"%2\";"
                          " background: transparent; border: none;}")
        .arg(theme.DeviceMouseLeftKeyTextColor, theme.TextFont);
}

QString mouseFrameSheet(const ThemeColorInfo &theme)
{
    return QStringLiteral("QFrame#frame_MouseBg{border: 0px solid rgb(%1);}")
        .arg(theme.DeviceMouseBgColor);
}

QString lightFrameSheet(const ThemeColorInfo &theme)
{
    // Only the outer frame is drawn; the frames inside it hold the layout.
    return QStringLiteral(
        "QFrame#frame_bg{border: 1px solid rgb(%1); background-color: rgb(%1);}"
        "QFrame#frame_MouseShow, QFrame#frame_LightTypeSelect, QFrame#frame_4, QFrame#frame"
        "{border: none; background: transparent;}")
        .arg(theme.DeviceMouseBgColor);
}

QString performanceViewSheet(const ThemeColorInfo &theme)
{
    // The frames inside hold the layout only; the outer frame and the divider have their
    // own sheets.
    return QStringLiteral("QLabel{color: rgb(%1); font: 75 10pt \"%2\";}"
                          "QFrame{border: none; background: transparent;}")
        .arg(theme.TextDefaultColor, theme.TextFont);
}

QString performanceFrameSheet(const ThemeColorInfo &theme)
{
    return QStringLiteral("QFrame#frame{border-radius: 8px; border: 0px solid rgb(%1);"
                          " background-color: rgb(%2);}")
        .arg(theme.DeviceBorderColor, theme.DeviceBottomBgColor);
}

QString performanceDividerSheet(const ThemeColorInfo &theme)
{
    return QStringLiteral("QFrame#frame_4{border: none; border-right: 1px solid rgb(%1);}")
        .arg(theme.DeviceControlDefaultColor);
}

QString performanceSliderSheet(const ThemeColorInfo &theme)
{
    return QStringLiteral(
        "QSlider::groove:horizontal{background: transparent; height: 8px; border-radius: 4px;}"
        "QSlider::add-page:horizontal{background: rgb(%1); height: 8px; border-radius: 4px;}"
        "QSlider::sub-page:horizontal{background: rgb(%2); height: 8px; border-radius: 4px;}"
        "QSlider::handle:horizontal{width: 20px; height: 16px; margin: -8px 0;"
        " border-image: url(:/images/deviceLed/sliderDef.png);}")
        .arg(theme.DeviceColorToolSliderTopColor, theme.DeviceColorToolSliderBottomColor);
}

QString performanceButtonsSheet(const ThemeColorInfo &theme)
{
    return QStringLiteral(
        "QPushButton{border-radius: 8px; border: 1px solid rgb(%1); background-color: rgb(%2);"
        " color: rgb(%3); font: 75 10pt \"%4\";}"
        "QPushButton:hover{background-color: rgba(%5,130); border: 1px solid rgb(%6);}"
        "QPushButton:pressed{color: rgb(%6); border: 1px solid rgb(%6);"
        " background-color: rgb(%5);}")
        .arg(theme.DeviceBorderColor, theme.DeviceControlDefaultColor, theme.TextDefaultColor,
            theme.TextFont, WidgetStyles::rgbText(theme.DeviceControlHoverColor),
            theme.TextCheckedColor);
}

} // namespace MouseStyles
