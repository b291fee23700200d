/*
 * Builds the Qt style sheets of the key-function editors from a ThemeColorInfo record. Each
 * function fills the numbered placeholders of one template through QString::arg, using colour
 * triples from rgbText and the theme's font name. buttonRowSheet and formButtonSheet share one
 * button template and take its border from the local buttonEdge helper. Nothing is cached, so each
 * call rebuilds its string from the theme it is given.
 */
#include "keyassignstyles.h"

#include "widgetstyles.h"

using WidgetStyles::rgbText;

namespace KeyAssignStyles {

namespace {

// The buttons' edge stands out from the panel where their fill does not.
QString buttonEdge(const ThemeColorInfo &t)
{
    // Hands WidgetStyles::controlEdge the device border colour, the default control fill, and the
    // right and centre panel backgrounds as text; its result goes into an rgb() border in both
    // button sheets.
    return WidgetStyles::controlEdge(t.DeviceBorderColor, t.DeviceControlDefaultColor,
        { rgbText(t.DeviceRightBgColor), rgbText(t.DeviceCenterBgColor) });
}

} // namespace

// The multi-argument arg fills %1 to %6 in order: edge, control fill, text, hover fill, checked
// colour, font. %5 serves as the pressed text colour and also as the hover and pressed border, and
// the hover fill is the hover colour at alpha 130 of 255.
QString buttonRowSheet(const ThemeColorInfo &t)
{
    return QStringLiteral(
        "QFrame#frame{border:none;background:transparent;}"
        "QPushButton{border-radius:8px;border:1px solid rgb(%1);background-color:rgb(%2);"
        "color:rgb(%3);font:bold 10pt \"%6\";}"
        "QPushButton:hover{background-color:rgba(%4,130);border:1px solid rgb(%5);}"
        "QPushButton:pressed{color:rgb(%5);border:1px solid rgb(%5);background-color:rgb(%4);}")
        .arg(buttonEdge(t), rgbText(t.DeviceControlDefaultColor), rgbText(t.TextDefaultColor),
            rgbText(t.DeviceControlHoverColor), rgbText(t.TextCheckedColor), t.TextFont);
}

// The text colour %1 is also the idle border of the edit fields; hover or focus swaps it for the
// checked colour %3. The field fill %2 is the right panel background, titles are bold 11pt and
// field text is 10pt.
QString fieldSheet(const ThemeColorInfo &t)
{
    return QStringLiteral(
        "QFrame{border:none;background:transparent;}"
        "QLabel{color:rgb(%1);font:bold 11pt \"%4\";background:transparent;}"
        "QLineEdit,QTextEdit,QPlainTextEdit{color:rgb(%1);border:1px solid rgb(%1);"
        "border-radius:4px;background-color:rgb(%2);font:10pt \"%4\";}"
        "QLineEdit:hover,QTextEdit:hover,QPlainTextEdit:hover,QLineEdit:focus,QTextEdit:focus,"
        "QPlainTextEdit:focus{border:1px solid rgb(%3);}")
        .arg(rgbText(t.TextDefaultColor), rgbText(t.DeviceRightBgColor),
            rgbText(t.TextCheckedColor), t.TextFont);
}

// A checked choice turns both its text and its 10px round indicator to the checked colour %2, and
// fills the indicator with it; unchecked indicators are hollow rings in the text colour.
QString choiceSheet(const ThemeColorInfo &t)
{
    return QStringLiteral(
        "QFrame{border:none;background:transparent;}"
        "QLabel{color:rgb(%1);font:bold 11pt \"%3\";background:transparent;}"
        "QRadioButton{color:rgb(%1);font:10pt \"%3\";spacing:8px;background:transparent;}"
        "QRadioButton:checked{color:rgb(%2);}"
        "QRadioButton::indicator{width:10px;height:10px;border-radius:6px;"
        "border:1px solid rgb(%1);background:transparent;}"
        "QRadioButton::indicator:checked{border:1px solid rgb(%2);background-color:rgb(%2);}")
        .arg(rgbText(t.TextDefaultColor), rgbText(t.TextCheckedColor), t.TextFont);
}

// Only the label named label_KeyChar gets the framed accent look; every other label keeps the
// plain text colour.
QString keyLabelSheet(const ThemeColorInfo &t)
{
    return QStringLiteral("QFrame{border:none;background:transparent;}"
                          "QLabel{color:rgb(%1);font:bold 11pt \"%3\";background:transparent;}"
                          "QLabel#label_KeyChar{color:rgb(%2);border:1px solid rgb(%2);"
                          "border-radius:4px;}")
        .arg(rgbText(t.TextDefaultColor), rgbText(t.TextCheckedColor), t.TextFont);
}

// The open list uses the overall background %5, while its selected row takes the closed box's fill
// %2 and the checked text colour %3.
QString comboSheet(const ThemeColorInfo &t)
{
    return QStringLiteral(
        "QComboBox{color:rgb(%1);border:1px solid rgb(%1);border-radius:4px;"
        "background-color:rgb(%2);font:10pt \"%4\";padding-left:6px;}"
        "QComboBox:hover,QComboBox:focus{border:1px solid rgb(%3);}"
        "QComboBox QAbstractItemView{color:rgb(%1);background-color:rgb(%5);"
        "selection-color:rgb(%3);selection-background-color:rgb(%2);outline:none;}")
        .arg(rgbText(t.TextDefaultColor), rgbText(t.DeviceRightBgColor),
            rgbText(t.TextCheckedColor), t.TextFont, rgbText(t.AllBgColor));
}

// Same template and arguments as buttonRowSheet, except for square corners and no transparent
// QFrame#frame rule.
QString formButtonSheet(const ThemeColorInfo &t)
{
    return QStringLiteral(
        "QPushButton{border-radius:0px;border:1px solid rgb(%1);background-color:rgb(%2);"
        "color:rgb(%3);font:bold 10pt \"%6\";}"
        "QPushButton:hover{background-color:rgba(%4,130);border:1px solid rgb(%5);}"
        "QPushButton:pressed{color:rgb(%5);border:1px solid rgb(%5);background-color:rgb(%4);}")
        .arg(buttonEdge(t), rgbText(t.DeviceControlDefaultColor), rgbText(t.TextDefaultColor),
            rgbText(t.DeviceControlHoverColor), rgbText(t.TextCheckedColor), t.TextFont);
}

} // namespace KeyAssignStyles
