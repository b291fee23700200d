/*
 * Builds the device page's style sheets and colours from a ThemeColorInfo record, whose colours
 * are comma-separated texts of three parts ("r,g,b") or four with an opacity. colorPart reads one
 * part, and color and rgba turn a text into a QColor or an rgba() sheet value. The template
 * helpers fill their placeholders with QString::arg. pageSheets puts together the 37 (object name,
 * sheet) pairs that the page sets in list order, so their order and names are tied to the page's
 * receiver table. No function keeps state: each reads only the theme it is given.
 */
#include "devicepagestyles.h"

#include "widgetstyles.h"

namespace DevicePageStyles {

namespace {

// Black with a fourth part of 1; background() writes four-part values as rgba(), which gives the
// scroll areas a near-transparent fill.
const char kTransparent[] = "0,0,0,1";

// Unchecked boxes use the default text colour and checked ones the checked colour; the indicator
// rules from WidgetStyles are appended with the same two colours.
QString checkBox(const ThemeColorInfo &t)
{
    return QStringLiteral("QCheckBox{color: rgb(%1);}"
                          "QCheckBox:unchecked{color: rgb(%1);}"
                          "QCheckBox:checked{color: rgb(%2);}")
               .arg(t.TextDefaultColor, t.TextCheckedColor)
        + WidgetStyles::ringIndicatorSheet(
            QStringLiteral("QCheckBox"), t.TextDefaultColor, t.TextCheckedColor);
}

// %4 is the font family. The label and the text edit share a bold 10-point font; the edit sits on
// the right panel colour, with a border in the text colour that takes the checked colour on hover.
QString profileEditor(const ThemeColorInfo &t)
{
    return QStringLiteral(
        "QLabel{color: rgb(%1); font: bold 10pt \"%4\";}"
        "QTextEdit{color: rgb(%1); font: bold 10pt \"%4\"; background-color: rgb(%2); "
        "border: 1px solid rgb(%1);}"
        "QTextEdit:hover{border: 1px solid rgb(%3);}"
        "QTextEdit:pressed{border: 1px solid rgb(%3);}")
        .arg(t.TextDefaultColor, t.DeviceRightBgColor, t.TextCheckedColor, t.TextFont);
}

// The placeholders are out of order: %1, the fill, is the macro panel's left colour, and %2 is
// both the text and the border colour.
QString nameInput(const ThemeColorInfo &t)
{
    return QStringLiteral(
        "QLineEdit{color: rgb(%2); font: bold 10pt \"%4\"; background-color: rgb(%1); "
        "border: 1px solid rgb(%2);}"
        "QLineEdit:hover{border: 1px solid rgb(%3);}"
        "QLineEdit:pressed{border: 1px solid rgb(%3);}")
        .arg(t.MacroLeftBgColor, t.TextDefaultColor, t.TextCheckedColor, t.TextFont);
}

namespace {

// The edge of the page's buttons, which lie on any of its panels.
QString buttonEdge(const ThemeColorInfo &t)
{
    // WidgetStyles::controlEdge works out the edge from the border colour, the button fill and all
    // four panel colours.
    return WidgetStyles::controlEdge(t.DeviceBorderColor, t.DeviceControlDefaultColor,
        { WidgetStyles::rgbText(t.DeviceLeftBgColor), WidgetStyles::rgbText(t.DeviceCenterBgColor),
            WidgetStyles::rgbText(t.DeviceRightBgColor),
            WidgetStyles::rgbText(t.DeviceBottomBgColor) });
}

} // namespace

// %7 is the radius and %8 the hover fill, which is the hover control colour at opacity 130.
// pageSheets passes "0px" for the app path button and "8px" for the push buttons under frame_26.
QString framedButton(const ThemeColorInfo &t, const QString &radius)
{
    return QStringLiteral(
        "QPushButton{border-radius: %7; border: 1px solid rgb(%1); background-color: rgb(%2); "
        "color: rgb(%4); font: bold 10pt \"%6\";}"
        "QPushButton:hover{background-color: %8; border: 1px solid rgb(%5);}"
        "QPushButton:pressed{color: rgb(%5); background-color: rgb(%3); "
        "border: 1px solid rgb(%5);}")
        .arg(buttonEdge(t), t.DeviceControlDefaultColor, t.DeviceControlHoverColor,
            t.TextDefaultColor, t.TextCheckedColor, t.TextFont, radius,
            rgba(t.DeviceControlHoverColor, 130));
}

// cls is the type selector written before every rule, so one template serves tool and push
// buttons. With no object name, the rules reach every widget of that type at or under the
// receiver.
QString actionButton(const ThemeColorInfo &t, const QString &cls)
{
    return QStringLiteral(
        "%7{border-radius: 6px; border: 1px solid rgb(%2); background-color: rgb(%1); "
        "color: rgb(%3); font: bold 10pt \"%6\";}"
        "%7:hover{background-color: %8; border: 1px solid rgb(%5);}"
        "%7:pressed{color: rgb(%5); background-color: rgb(%4); border: 1px solid rgb(%5);}")
        .arg(t.DeviceControlDefaultColor, buttonEdge(t), t.TextDefaultColor,
            t.DeviceControlHoverColor, t.TextCheckedColor, t.TextFont, cls,
            rgba(t.DeviceControlHoverColor, 130));
}

// The default text colour is passed twice, as %2 for the border and %3 for the text; the arrow
// image changes while the list is open.
QString comboBox(const ThemeColorInfo &t)
{
    return QStringLiteral(
        "QComboBox{background-color: rgb(%1); padding-left:5px; border: 1px solid rgb(%2); "
        "font: bold 10pt \"%5\"; color: rgb(%3);}"
        "QComboBox:hover{border: 1px solid rgb(%4);}"
        "QComboBox QAbstractItemView::item{height:40px; left:10px;}"
        "QComboBox::down-arrow{border-image: url(:/images/publicIco/comboxDef.png); "
        "width: 10px; height: 10px;}"
        "QComboBox::down-arrow:hover{border-image: url(:/images/publicIco/comboxDef.png);}"
        "QComboBox::down-arrow:on{border-image: url(:/images/publicIco/comboxSel.png); "
        "selection-background-color: rgb(255, 35, 76);}"
        "QComboBox::drop-down{width:20px; padding-right:3px; background:transparent; "
        "position: relative; top: 0px; right: 0px;}"
        "QComboBox QAbstractItemView{outline:0px;}")
        .arg(t.DeviceControlDefaultColor, t.TextDefaultColor, t.TextDefaultColor,
            t.TextCheckedColor, t.TextFont);
}

} // namespace

// Parts are split on commas and trimmed, then clamped to 0–255. A missing index or a part that is
// not a decimal number gives 0: for "12, 34,300", part 1 is 34, part 2 is 255 and part 3 is 0.
int colorPart(const QString &text, int k)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (k < 0 || k >= parts.size())
        return 0;
    bool ok = false;
    const int value = parts.at(k).trimmed().toInt(&ok);
    return ok ? qBound(0, value, 255) : 0;
}

// The opacity is clamped as well, so callers may pass any int.
QColor color(const QString &text, int opacity)
{
    return QColor(
        colorPart(text, 0), colorPart(text, 1), colorPart(text, 2), qBound(0, opacity, 255));
}

CustomButtonColors selectorColors(const ThemeColorInfo &theme, bool bgImageUsing)
{
    CustomButtonColors colors;
    const QString &selected = theme.DeviceLeftAreaItemSelectedColor;
    const QString &hover = theme.DeviceLeftAreaItemHoverColor;
    // With the image on, "40,40,40,120" fills at opacity 120 and "40,40,40" at 0, fully
    // transparent; with it off, both are 255. The normal fill is the left panel colour at opacity
    // 1.
    colors.selectedBgColor = color(selected, bgImageUsing ? colorPart(selected, 3) : 255);
    colors.hoverBgColor = color(hover, bgImageUsing ? colorPart(hover, 3) : 255);
    colors.normalBgColor = color(theme.DeviceLeftBgColor, 1);
    colors.normalTextColor = color(theme.DeviceLeftAreaItemTextDefaultColor, 255);
    colors.selectedTextColor = color(theme.DeviceLeftAreaItemTextSelectedColor, 255);
    colors.fontFamily = theme.TextFont;
    return colors;
}

// For ("QFrame", "frame_2", "30,30,30"), the result is QFrame#frame_2{background-color:
// rgb(30,30,30);}. The value goes in as written; only its comma count chooses the function.
QString background(const QString &className, const QString &objectName, const QString &value)
{
    // Three parts are a colour, four a colour with its opacity.
    const QString function
        = value.count(QLatin1Char(',')) == 3 ? QStringLiteral("rgba") : QStringLiteral("rgb");
    return QStringLiteral("%1#%2{background-color: %3(%4);}")
        .arg(className, objectName, function, value);
}

// The colour is rebuilt from its parsed parts, so spacing is normalised, missing parts become 0
// and any fourth part is replaced: ("10,20,30,40", 130) gives rgba(10, 20, 30, 130).
QString rgba(const QString &value, int alpha)
{
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(colorPart(value, 0))
        .arg(colorPart(value, 1))
        .arg(colorPart(value, 2))
        .arg(qBound(0, alpha, 255));
}

// The four backdrops are the two tab fills and the centre and right panels;
// WidgetStyles::markColor does the adjusting.
QString tabMarkColor(const ThemeColorInfo &t)
{
    // Against both tab colours and what the strips lie on, with room for their opacity.
    return WidgetStyles::markColor(t,
        { WidgetStyles::rgbText(t.DeviceControlDefaultColor),
            WidgetStyles::rgbText(t.DeviceControlHoverColor),
            WidgetStyles::rgbText(t.DeviceCenterBgColor),
            WidgetStyles::rgbText(t.DeviceRightBgColor) });
}

// Each arg call fills the lowest placeholders left. The six strings take %1 to %6, sidePadding
// then takes %7, and the last two take %8 (the checked text, from WidgetStyles::readable given the
// centre panel and the mark) and %9 (the mark).
QString tabStrip(const ThemeColorInfo &t, int sidePadding)
{
    // A tab is as wide as its text and some room either side of it, so that neighbouring
    // tabs' texts stand apart in every language. The checked tab stands on a colour of its
    // own, its text in the panel's colour where that reads on it: the two tab colours of
    // some themes are a shade apart.
    return QStringLiteral("QPushButton{border-radius:0px; border: 0px solid rgb(195, 160, 129); "
                          "padding: 0px %7px; "
                          "background-color: rgb(%1); color: rgb(%3); font: bold 12pt \"%5\";}"
                          "QPushButton:hover{background-color: %6;}"
                          "QPushButton:pressed{color: rgb(%4); background-color: rgb(%2);}"
                          "QPushButton:unchecked{color: rgb(%3); font: bold 12pt \"%5\";}"
                          "QPushButton:checked{color: rgb(%8); background-color: rgb(%9);}")
        .arg(t.DeviceControlDefaultColor, t.DeviceControlHoverColor, t.TextDefaultColor,
            t.TextCheckedColor, t.TextFont, rgba(t.DeviceControlHoverColor, 130))
        .arg(sidePadding)
        .arg(WidgetStyles::readable(WidgetStyles::rgbText(t.DeviceCenterBgColor), tabMarkColor(t)),
            tabMarkColor(t));
}

// The home scroll bar colour is both the bar's colour and its only backdrop.
QString thinScrollBar(const ThemeColorInfo &t)
{
    return WidgetStyles::scrollBarSheet(
        t, t.HomeScrollBarBgColor, { WidgetStyles::rgbText(t.HomeScrollBarBgColor) }, 3, 1);
}

QString panelCloseButton(const ThemeColorInfo &t)
{
    // QColor lightness runs from 0 to 255. At 150 or more the image is closeWindowDefDark.png, and
    // below that closeWindowDef.png; hover and pressed use the selected image either way.
    const bool bright = WidgetStyles::themeColor(t.DeviceRightBgColor).lightness() >= 150;
    return QStringLiteral(
        "QPushButton{border-image:url(:/images/mainpage/closeWindowDef%1.png);}"
        "QPushButton:hover{border-image:url(:/images/mainpage/closeWindowSel.png);}"
        "QPushButton:pressed{border-image:url(:/images/mainpage/closeWindowSel.png);}")
        .arg(bright ? QStringLiteral("Dark") : QString());
}

QString frameColor(const ThemeColorInfo &t)
{
    // The five backdrops are the main window and the four device panels.
    return WidgetStyles::frameColor(t.DeviceBorderColor,
        { WidgetStyles::rgbText(t.MainWidgetBgColor), WidgetStyles::rgbText(t.DeviceLeftBgColor),
            WidgetStyles::rgbText(t.DeviceCenterBgColor),
            WidgetStyles::rgbText(t.DeviceRightBgColor),
            WidgetStyles::rgbText(t.DeviceBottomBgColor) });
}

QString frameSheet(const ThemeColorInfo &t)
{
    // WidgetStyles::panelFrameSheet builds this sheet; the page compares it with its current sheet
    // before setting it.
    return WidgetStyles::panelFrameSheet(frameColor(t));
}

QList<QPair<QString, QString>> pageSheets(const ThemeColorInfo &t)
{
    // Some sheets are built once and shared. The tabs sheet, at the default padding of 6, goes to
    // frame_7 and frame_ModeSelect; the scroll bar to widget_4 and widget_profile; and the action
    // sheet to the download and factory-reset tool buttons.
    const QString tabs = tabStrip(t);
    const QString scrollBar = thinScrollBar(t);
    const QString transparent = QString::fromLatin1(kTransparent);
    const QString action = actionButton(t, QStringLiteral("QToolButton"));
    // Each first item must match a key of the page's receiver table and keep its position, because
    // the page applies the list by 1-based ranges. frame_10's entry styles two frames inside it by
    // id, not frame_10 itself.
    return {
        { "frame_10",
            QStringLiteral("QFrame#frame_ConfigSelect{background-color: rgb(%1);} "
                           "QFrame#frame_DeviceList{background-color: rgb(%1);}")
                .arg(t.DeviceListAreaDefaultBgColor) },
        { "scrollArea", background("QScrollArea", "scrollArea", transparent) },
        { "scrollAreaWidgetContents",
            background("QWidget", "scrollAreaWidgetContents", t.DeviceListAreaDefaultBgColor) },
        { "label_currentProfileName",
            QStringLiteral("QLabel#label_currentProfileName{color: rgb(%1);}")
                .arg(t.TextDefaultColor) },
        { "frame",
            QStringLiteral("QFrame#frame{background-color: rgb(%1); border: none; "
                           "border-right: 2px solid rgb(%2);}")
                .arg(t.DeviceLeftBgColor, t.DeviceBorderColor) },
        { "frame_2", background("QFrame", "frame_2", t.DeviceCenterBgColor) },
        { "frame_18", background("QFrame", "frame_18", t.DeviceCenterBgColor) },
        { "frame_20", background("QFrame", "frame_20", t.DeviceCenterBgColor) },
        { "frame_31", background("QFrame", "frame_31", t.DeviceCenterBgColor) },
        { "frame_9",
            QStringLiteral("QFrame#frame_9{background-color: rgb(%1); border: none; "
                           "border-bottom: 3px solid rgb(%2);} "
                           "QLabel#label_ProductName{color: rgb(%3);} "
                           "QLabel#label_DeviceName{color: rgb(%4);}")
                .arg(t.MainWidgetBgColor, t.DeviceBorderColor, t.TextCheckedColor,
                    t.TextDefaultColor) },
        // The lighting panel's two tabs share a fixed column: less room either side, so
        // that long translations in bold keep their size.
        { "frame_19", tabStrip(t, 3) },
        { "lightOperateFrame", checkBox(t) },
        { "label_2", QStringLiteral("QLabel#label_2{color: rgb(%1);}").arg(t.TextDefaultColor) },
        { "widget_4", scrollBar },
        { "scrollArea_3", background("QScrollArea", "scrollArea_3", transparent) },
        // The scheme rows are see-through: the list paints the panel's colour under them.
        { "scrollAreaWidgetContents_3",
            background("QWidget", "scrollAreaWidgetContents_3",
                WidgetStyles::rgbText(t.DeviceLeftBgColor)) },
        { "label_MacroGroup",
            QStringLiteral("QLabel#label_MacroGroup{color: rgb(%1); font: bold 12pt \"%2\";}")
                .arg(t.TextCheckedColor, t.TextFont) },
        { "frame_22", background("QFrame", "frame_22", t.DeviceCenterBgColor) },
        { "frame_27",
            QStringLiteral("QFrame#frame_27{border: none; border-bottom: 2px solid rgb(%1);}")
                .arg(t.DeviceBorderColor) },
        { "widget_profile", scrollBar },
        // The profile list in the panel's colour, opaque: its rows are see-through, and
        // what a near-transparent list showed under them was black.
        { "scrollArea_2",
            background("QScrollArea", "scrollArea_2",
                WidgetStyles::rgbText(t.DeviceCenterBgColor)) },
        { "scrollAreaWidgetContents_2",
            background("QWidget", "scrollAreaWidgetContents_2",
                WidgetStyles::rgbText(t.DeviceCenterBgColor)) },
        { "frame_13", background("QFrame", "frame_13", t.DeviceRightBgColor) },
        { "page_profileModify", profileEditor(t) },
        { "lineEdit_OnboardModifyProfileName", nameInput(t) },
        { "pushButton_selectAppPath", framedButton(t, QStringLiteral("0px")) },
        { "frame_26", framedButton(t, QStringLiteral("8px")) },
        { "frame_7", tabs },
        { "frame_ModeSelect", tabs },
        // The layer tabs stand 8 pixels apart in their row already.
        { "frame_Onboard", tabStrip(t, 0) },
        { "comboBox_OnboardProfile", comboBox(t) },
        // Its width follows its text ("FN1 festlegen"): room inside the edge keeps the text off
        // the rounded border.
        { "pushButton_Fn1Key",
            actionButton(t, QStringLiteral("QPushButton"))
                + QStringLiteral("QPushButton{padding: 0px 8px;}") },
        { "toolButton_OnboardDownload", action },
        { "toolButton_RestoreFactorySettings", action },
        { "label_Tip", QStringLiteral("QLabel#label_Tip{color:rgb(%1);}").arg(t.TextCheckedColor) },
        { "frame_16", background("QFrame", "frame_16", t.DeviceRightBgColor) },
        { "frame_3", background("QFrame", "frame_3", t.DeviceRightBgColor) },
    };
}

} // namespace DevicePageStyles
