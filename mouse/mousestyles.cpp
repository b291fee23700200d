/*
 * Builds the mouse pages' Qt style sheet strings from a ThemeColorInfo record and a few QColors.
 * Most functions fill a QStringLiteral template with QString::arg, placing "r,g,b" theme texts
 * inside rgb(...) or rgba(...,alpha). Where text or a mark must stand out, its colour first goes
 * through legible or a WidgetStyles helper. These check contrast against every background the
 * colour may sit on, including hover and selected fills. setDpiIndicator instead restyles a button
 * directly.
 */
#include "mousestyles.h"

#include "widgetstyles.h"

#include <QRadioButton>
#include <QStringList>

namespace MouseStyles {

namespace {

// `preferred`, or near-black or near-white, whichever reads on every one of `backgrounds`
// (4.5:1); as "r,g,b".
QString legible(const QString &preferred, const QStringList &backgrounds)
{
    // Gives the worst-case contrast of `text` over every background. 21 is the highest possible
    // ratio, so an empty list leaves it at 21 and the preferred colour wins.
    auto worst = [&backgrounds](const QString &text) {
        double ratio = 21.0;
        for (const QString &background : backgrounds)
            ratio = qMin(ratio, WidgetStyles::contrast(text, background));
        return ratio;
    };
    if (worst(preferred) >= 4.5)
        return WidgetStyles::rgbText(preferred);
    const QString dark = QStringLiteral("30,30,30");
    const QString light = QStringLiteral("245,245,245");
    // When the preferred colour fails, the fallback with the better worst case is returned, even
    // if it too stays under 4.5:1.
    return worst(dark) >= worst(light) ? dark : light;
}

QString rgb(const QColor &color)
{
    // Alpha is dropped, so a translucent colour is painted opaque.
    return QStringLiteral("rgb(%1,%2,%3)").arg(color.red()).arg(color.green()).arg(color.blue());
}

} // namespace

void setDpiIndicator(QAbstractButton *button, const QString &background)
{
    // A QRadioButton uses the radio pictures and any other button the check-box ones; for a radio
    // button the pair is "radioDef.png" and "radioSel.png".
    const QString picture = qobject_cast<QRadioButton *>(button)
        ? QStringLiteral(":/images/publicIco/radio%1.png")
        : QStringLiteral(":/images/publicIco/checkBox%1.png");
    // Solid little pictures: little room, so that the checked one keeps its red.
    WidgetStyles::setLegibleIndicator(button, picture.arg(QStringLiteral("Def")),
        picture.arg(QStringLiteral("Sel")), WidgetStyles::rgbText(background), 1.1);
}

QColor color(const QString &text, bool ownAlpha)
{
    return ownAlpha ? WidgetStyles::themeColor(text, 0, true) : WidgetStyles::themeColor(text);
}

QString captionButtonsSheet(const ThemeColorInfo &theme)
{
    // The checked caption's colour is near the others' in most themes: it stands on the
    // checked colour (moved until it stands out from the page at 3.5:1), in the page's own
    // colour where that reads on it.
    const QString mark = WidgetStyles::frameColor(theme.TextCheckedColor,
        { WidgetStyles::rgbText(theme.DeviceMouseBgColor),
            WidgetStyles::rgbText(theme.DeviceControlHoverColor) },
        3.5);
    // Placeholders follow the argument order: %1 default text, %2 checked text, %3 font, %4 hover
    // fill, %5 the moved checked colour behind a checked caption, and %6 that caption's colour
    // from WidgetStyles::readable.
    return QStringLiteral("QPushButton{color: rgb(%1); font: bold 10pt \"%3\"; background: "
                          "transparent; border: none;}"
                          "QPushButton:hover{border-radius: 4px; border: 1px solid rgb(%2);"
                          " background-color: rgb(%4);}"
                          "QPushButton:pressed{color: rgb(%2);}"
                          "QPushButton:!checked{color: rgb(%1);}"
                          "QPushButton:checked{color: rgb(%6); border: none; border-radius: 4px;"
                          " background-color: rgb(%5);}")
        .arg(theme.TextDefaultColor, theme.TextCheckedColor, theme.TextFont,
            theme.DeviceControlHoverColor, mark,
            WidgetStyles::readable(theme.DeviceMouseBgColor, mark));
}

QString leftButtonSheet(const ThemeColorInfo &theme)
{
    // The fixed left button's caption keeps its own grey, moved just far enough from the
    // page to read: it tells what the button does, though it cannot be chosen.
    return QStringLiteral("QPushButton{color: rgb(%1); font: bold 10pt \"%2\";"
                          " background: transparent; border: none;}")
        .arg(WidgetStyles::frameColor(theme.DeviceMouseLeftKeyTextColor,
                 { WidgetStyles::rgbText(theme.DeviceMouseBgColor) }, 4.7),
            theme.TextFont);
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
    return QStringLiteral("QLabel{color: rgb(%1); font: bold 10pt \"%2\";}"
                          "QFrame{border: none; background: transparent;}")
        .arg(theme.TextDefaultColor, theme.TextFont);
}

QString performanceFrameSheet(const ThemeColorInfo &theme)
{
    // This gives rounded 8px corners on the panel colour. A border colour is set, but its 0px
    // width draws nothing.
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
    // The groove and its filled part (in the accent) stand out from the panel at 3:1.
    const QString panel = WidgetStyles::rgbText(theme.DeviceBottomBgColor);
    // On a horizontal slider, sub-page is the part left of the handle and add-page the part right
    // of it. The groove stays transparent, so only these two fills show.
    return QStringLiteral(
        "QSlider::groove:horizontal{background: transparent; height: 8px; border-radius: 4px;}"
        "QSlider::add-page:horizontal{background: rgb(%1); height: 8px; border-radius: 4px;}"
        "QSlider::sub-page:horizontal{background: rgb(%2); height: 8px; border-radius: 4px;}"
        "QSlider::handle:horizontal{width: 20px; height: 16px; margin: -8px 0;"
        " border-image: url(:/images/deviceLed/sliderDef.png);}")
        .arg(WidgetStyles::frameColor(theme.DeviceColorToolSliderTopColor, { panel }, 3.5),
            WidgetStyles::frameColor(theme.TextCheckedColor, { panel }, 3.5));
}

QString performanceButtonsSheet(const ThemeColorInfo &theme)
{
    // %5 is "r,g,b" text, which lets the hover rule write rgba(%5,130), about half opacity. The
    // border colour comes from WidgetStyles::controlEdge, checked against both the page and the
    // panel.
    return QStringLiteral(
        "QPushButton{border-radius: 8px; border: 1px solid rgb(%1); background-color: rgb(%2);"
        " color: rgb(%3); font: bold 10pt \"%4\";}"
        "QPushButton:hover{background-color: rgba(%5,130); border: 1px solid rgb(%6);}"
        "QPushButton:pressed{color: rgb(%6); border: 1px solid rgb(%6);"
        " background-color: rgb(%5);}")
        .arg(WidgetStyles::controlEdge(theme.DeviceBorderColor, theme.DeviceControlDefaultColor,
                 { WidgetStyles::rgbText(theme.DeviceMouseBgColor),
                     WidgetStyles::rgbText(theme.DeviceBottomBgColor) }),
            theme.DeviceControlDefaultColor, theme.TextDefaultColor, theme.TextFont,
            WidgetStyles::rgbText(theme.DeviceControlHoverColor), theme.TextCheckedColor);
}

QString dpiRowMarkColor(const ThemeColorInfo &theme)
{
    // The bar must stand out from the panel and from both row fills it may border.
    return WidgetStyles::frameColor(theme.TextCheckedColor,
        { WidgetStyles::rgbText(theme.DeviceBottomBgColor),
            WidgetStyles::rgbText(theme.DeviceMouseDpiConfigItemSelectedColor),
            WidgetStyles::rgbText(theme.DeviceMouseDpiConfigItemHoverColor) },
        3.5);
}

QString dpiRowSheet(const ThemeColorInfo &theme, bool selected)
{
    // The selected row's own colour is a shade apart from the panel in some themes: a bar
    // at its left edge marks it. Every row keeps the bar's room.
    if (selected)
        return QStringLiteral("QFrame#frame_DpiMain{background-color:rgb(%1);border-radius:0px;"
                              "border-top-right-radius:5px;border-bottom-right-radius:5px;"
                              "border:none;border-left:4px solid rgb(%2);}")
            .arg(WidgetStyles::rgbText(theme.DeviceMouseDpiConfigItemSelectedColor),
                dpiRowMarkColor(theme));
    // The transparent 4px left border keeps unselected rows' contents at the same place as a
    // selected row's, so nothing shifts when the selection moves.
    return QStringLiteral("QFrame#frame_DpiMain{background:transparent;border-radius:5px;"
                          "border:none;border-left:4px solid transparent;}"
                          "QFrame#frame_DpiMain:hover{background-color:rgb(%1);border-radius:5px;}")
        .arg(WidgetStyles::rgbText(theme.DeviceMouseDpiConfigItemHoverColor));
}

QString dpiRowLabelSheet(const ThemeColorInfo &theme, bool selected)
{
    // A selected label is checked against the selected fill only. An unselected one is checked
    // against the panel and the hover fill, since hovering changes what lies beneath it.
    const QString text = selected
        ? legible(theme.TextCheckedColor, { theme.DeviceMouseDpiConfigItemSelectedColor })
        : legible(theme.TextDefaultColor,
            { theme.DeviceBottomBgColor, theme.DeviceMouseDpiConfigItemHoverColor });
    return QStringLiteral("QLabel{color:rgb(%1);font: bold 8pt \"%2\";background:transparent;}")
        .arg(text, theme.TextFont);
}

QString dpiSniperLabelSheet(const ThemeColorInfo &theme)
{
    // The sniper row keeps this colour whether it is highlighted or not.
    return QStringLiteral("QLabel{color:rgb(%1);font: bold 8pt \"%2\";background:transparent;}")
        .arg(legible(theme.TextCheckedColor,
                 { theme.DeviceBottomBgColor, theme.DeviceMouseDpiConfigItemHoverColor,
                     theme.DeviceMouseDpiConfigItemSelectedColor }),
            theme.TextFont);
}

QString dpiColorSquareSheet(const QColor &color)
{
    // The fill comes from the level's own QColor, not from the theme.
    return QStringLiteral("QFrame#frame_DpiColor{background-color:%1;border:none;"
                          "border-radius:3px;}")
        .arg(rgb(color));
}

QString dpiViewFrameSheet(const ThemeColorInfo &theme)
{
    return QStringLiteral("QFrame#frame{background-color:rgb(%1);border-radius:8px;border:none;}")
        .arg(WidgetStyles::rgbText(theme.DeviceBottomBgColor));
}

QString dpiListSheet(const ThemeColorInfo &theme)
{
    // qt_scrollarea_viewport is the object name Qt gives a scroll area's viewport, so the panel
    // shows through all three layers of the list.
    return QStringLiteral("QScrollArea#scrollArea_2,QWidget#qt_scrollarea_viewport,"
                          "QWidget#scrollAreaWidgetContents_2{background:transparent;}")
        + WidgetStyles::scrollBarSheet(theme, QStringLiteral("transparent"),
            { WidgetStyles::rgbText(theme.DeviceBottomBgColor) }, 4, 1);
}

QString dpiColorColumnSheet(const ThemeColorInfo &theme)
{
    return QStringLiteral("QFrame#frame_DpiColor{border:none;border-left:1px solid rgb(%1);}")
        .arg(WidgetStyles::rgbText(theme.DeviceControlDefaultColor));
}

QString dpiBottomSheet(const ThemeColorInfo &theme)
{
    // Only the bar's top edge gets a line; its labels use the checked colour, made legible on the
    // panel.
    return QStringLiteral("QFrame#frame_BottomXY{border:none;border-top:1px solid rgb(%1);}"
                          "QLabel{color:rgb(%2);font: bold 8pt \"%3\";background:transparent;}")
        .arg(WidgetStyles::rgbText(theme.DeviceControlDefaultColor),
            legible(theme.TextCheckedColor, { theme.DeviceBottomBgColor }), theme.TextFont);
}

QString dpiColorFieldsSheet(const ThemeColorInfo &theme)
{
    const QString text = legible(theme.TextDefaultColor, { theme.DeviceBottomBgColor });
    // Line edits sit on DeviceRightBgColor, so their text is checked against that colour, not the
    // panel. Their border uses the text colour until hover or focus switches it to the checked
    // colour.
    const QString field = legible(theme.TextDefaultColor, { theme.DeviceRightBgColor });
    return QStringLiteral("QLabel{color:rgb(%1);font: bold 11pt \"%2\";background:transparent;}"
                          "QLineEdit{color:rgb(%3);font: bold 8pt \"%2\";background-color:rgb(%4);"
                          "border:1px solid rgb(%3);padding:0px;}"
                          "QLineEdit:hover,QLineEdit:focus{border:1px solid rgb(%5);}")
        .arg(text, theme.TextFont, field, WidgetStyles::rgbText(theme.DeviceRightBgColor),
            WidgetStyles::rgbText(theme.TextCheckedColor));
}

QString dpiSlidersSheet(const ThemeColorInfo &theme)
{
    // The filled part and the rest of the groove stand out from the panel at 3:1 (with room
    // for a panel that shows a little darker or lighter through its own transparency).
    const QString panel = WidgetStyles::rgbText(theme.DeviceBottomBgColor);
    // The handle's radial gradient holds the filled colour %1 up to 0.6 of its radius and then
    // fades to white by about 0.78.
    return QStringLiteral(
        "QSlider{background:transparent;}"
        "QSlider::groove:horizontal{height:4px;border-radius:2px;background:transparent;}"
        "QSlider::sub-page:horizontal{background:rgb(%1);height:4px;border-radius:2px;}"
        "QSlider::add-page:horizontal{background:rgb(%2);height:4px;border-radius:2px;}"
        "QSlider::handle:horizontal{width:8px;border-radius:4px;margin:-3px 0px;"
        "background:qradialgradient(spread:pad,cx:0.5,cy:0.5,radius:0.5,fx:0.5,fy:0.5,"
        "stop:0.6 rgb(%1),stop:0.778409 rgb(255,255,255));}"
        "QLabel{color:rgb(%3);font: bold 8pt \"%4\";background:transparent;}")
        .arg(WidgetStyles::frameColor(theme.TextCheckedColor, { panel }, 3.5),
            WidgetStyles::frameColor(theme.DeviceColorToolSliderBottomColor, { panel }, 3.5),
            legible(theme.TextCheckedColor, { theme.DeviceBottomBgColor }), theme.TextFont);
}

QString dpiRangeLabelsSheet(const ThemeColorInfo &theme)
{
    return QStringLiteral("QLabel{color:rgb(%1);font: bold 8pt \"%2\";background:transparent;}")
        .arg(legible(theme.TextDefaultColor, { theme.DeviceBottomBgColor }), theme.TextFont);
}

QString dpiSelectColorSheet(const QColor &color)
{
    // A fixed light-grey border at alpha 128 outlines the swatch whatever its fill.
    return QStringLiteral("QFrame#frame_SelectColor{background-color:%1;border-radius:3px;"
                          "border:1px solid rgba(230,230,230,128);}")
        .arg(rgb(color));
}

} // namespace MouseStyles
