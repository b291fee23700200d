/*
 * Builds the Qt style sheets of the macro page from theme colours: the record button, event rows,
 * macro list rows, the page as a whole and its scroll bars. Theme colours pass through rgb(),
 * which wraps WidgetStyles::rgbText's result in rgb(...). Edges, marks and marked text come from
 * WidgetStyles, given the backgrounds they sit on. Each sheet is keyed to fixed object names such
 * as frame_Record or frame_5, so it styles only widgets bearing those names.
 */
#include "macrostyles.h"

#include "widgetstyles.h"

namespace MacroStyles {

namespace {

QString rgb(const QString &text)
{
    return QStringLiteral("rgb(%1)").arg(WidgetStyles::rgbText(text));
}

} // namespace

QString iconButton(const QString &normal, const QString &hover)
{
    return WidgetStyles::iconButton(normal, hover);
}

QString plainIcon()
{
    // A button with neither border nor fill, showing only its icon or text.
    return QStringLiteral("QPushButton{border:none;background:transparent;}");
}

QString pictureFrame(const QString &objectName, const QString &picture)
{
    // The object name fills %1 and the picture %2; the resource image fills the frame, which has
    // no border or fill.
    return QStringLiteral("QFrame#%1{border:none;background:transparent;image:url(%2);}")
        .arg(objectName, picture);
}

QString eventRowFrame(const QString &borderColor, const QString &background, const QString &marker)
{
    // The left edge is always there, so a row keeps its place when it is marked.
    return QStringLiteral("QFrame#frame{border:none;border-bottom:1px solid %1;"
                          "border-left:4px solid %3;background-color:%2;}")
        .arg(rgb(borderColor), rgb(background), rgb(marker.isEmpty() ? background : marker));
}

QString eventRowDelayFrame(const QString &borderColor, const QString &background)
{
    return QStringLiteral("QFrame#frame_2{border:none;border-right:1px solid %1;"
                          "background-color:%2;}")
        .arg(rgb(borderColor), rgb(background));
}

QString eventRowLabel(const QString &textColor, const QString &fontFamily)
{
    return QStringLiteral("QLabel{color:%1;font-weight:bold;font-size:10pt;font-family:\"%2\";"
                          "background:transparent;}")
        .arg(rgb(textColor), fontFamily);
}

QString macroListRowFrame(const QString &borderColor, const QString &hoverColor,
    const QString &selectedColor, const QString &markColor, bool selected)
{
    // The two-string arg fills %1 and %2; each later single arg takes the lowest placeholder left,
    // first %3 the width, then %4 the mark colour.
    if (selected)
        return QStringLiteral("QFrame#frame_5{border:none;border-bottom:1px solid %1;"
                              "border-left:%3px solid %4;background-color:%2;}")
            .arg(rgb(borderColor), rgb(selectedColor))
            .arg(WidgetStyles::kMarkWidth)
            .arg(rgb(markColor));
    // Unselected rows still draw a kMarkWidth left edge, transparent, so the text does not shift
    // when a row is selected; only hover fills them.
    return QStringLiteral("QFrame#frame_5{border:none;border-bottom:1px solid %1;"
                          "border-left:%3px solid transparent;background:transparent;}"
                          "QFrame#frame_5:hover{background-color:%2;}")
        .arg(rgb(borderColor), rgb(hoverColor))
        .arg(WidgetStyles::kMarkWidth);
}

QString macroListMarkColor(const ThemeColorInfo &theme)
{
    // WidgetStyles::markColor gets the three backgrounds a list row can show: selected, hovered
    // and the left column.
    return WidgetStyles::markColor(theme,
        { WidgetStyles::rgbText(theme.MacroListItemSelectedColor),
            WidgetStyles::rgbText(theme.MacroListItemHoverColor),
            WidgetStyles::rgbText(theme.MacroLeftBgColor) });
}

QString macroListRowLabel(const ThemeColorInfo &theme, bool selected)
{
    // Selected text takes its colour from markedTextColor against the selected background;
    // otherwise the plain list text colour.
    const QString color = selected
        ? WidgetStyles::markedTextColor(theme, theme.MacroListItemSelectedColor)
        : WidgetStyles::rgbText(theme.MacroListItemTextColor);
    return QStringLiteral("QLabel{color:%1;font-weight:bold;font-size:10pt;font-family:\"%2\";"
                          "background:transparent;}")
        .arg(rgb(color), theme.TextFont);
}

QString macroListRowEdit(const ThemeColorInfo &theme)
{
    // The edit's border turns to the checked text colour while it has focus.
    return QStringLiteral("QLineEdit{color:%1;background-color:%2;border:1px solid %3;"
                          "border-radius:3px;padding-left:4px;font-size:10pt;}"
                          "QLineEdit:focus{border:1px solid %4;}")
        .arg(rgb(theme.TextDefaultColor), rgb(theme.AllBgColor), rgb(theme.MacroBorderColor),
            rgb(theme.TextCheckedColor));
}

namespace {

// The column the record button stands on, seen through its see-through fill.
QStringList recordPanel(const ThemeColorInfo &theme)
{
    return { WidgetStyles::rgbText(theme.MacroLeftBgColor) };
}

} // namespace

QString recordEdge(const ThemeColorInfo &theme, bool recording)
{
    // Checked text colour while recording, border colour otherwise; the hover edge is the checked
    // colour in both states.
    const QString border = recording ? theme.TextCheckedColor : theme.MacroBorderColor;
    // Its fill is the column's: the edge alone tells where it takes a click.
    return WidgetStyles::controlEdge(border, theme.MacroLeftBgColor, recordPanel(theme));
}

QString recordHoverEdge(const ThemeColorInfo &theme)
{
    return WidgetStyles::controlEdge(
        theme.TextCheckedColor, theme.MacroLeftBgColor, recordPanel(theme));
}

QString recordFrame(const ThemeColorInfo &theme, bool recording)
{
    // Both edges come back from controlEdge and pass through rgb() like any theme colour.
    return QStringLiteral("QFrame#frame_Record{border:2px solid %1;border-radius:8px;"
                          "background:transparent;}"
                          "QFrame#frame_Record:hover{border:2px solid %2;}")
        .arg(rgb(recordEdge(theme, recording)), rgb(recordHoverEdge(theme)));
}

QString recordLabel(const QString &textColor)
{
    return QStringLiteral("QLabel{color:%1;background:transparent;}").arg(rgb(textColor));
}

QString pageSheet(const ThemeColorInfo &theme)
{
    // Placeholders: %1 to %3 the left, centre and right column fills, %4 the border, %5 the text,
    // %6 the checked colour, %7 the disabled colour, %8 the field fill and %9 the field edge.
    const QString text = rgb(theme.TextDefaultColor);
    const QString checked = rgb(theme.TextCheckedColor);
    const QString border = rgb(theme.MacroBorderColor);
    // Rules naming an object are more specific than the bare QFrame rule, so their borders hold
    // even though that rule comes later.
    return QStringLiteral(
        "QFrame#frame_Left,QFrame#frame_Right,QFrame#frame_Center{border:none;}"
        "QFrame#frame_29,QFrame#frame_24{background-color:%1;border:1px solid %4;}"
        "QFrame#frame_Center{background-color:%2;border:1px solid %4;}"
        "QFrame#frame_6,QFrame#frame_5{background-color:%3;border:1px solid %4;}"
        "QFrame#frame,QFrame#frame_3,QFrame#frame_7,QFrame#frame_9,QFrame#frame_26"
        "{border:none;border-bottom:1px solid %4;background:transparent;}"
        "QFrame#frame_12{border:none;border-top:1px solid %4;background:transparent;}"
        "QFrame{border:none;}"
        "QWidget#page_catchList,QWidget#page_isEmpty,QWidget#scrollAreaWidgetContents_2,"
        "QWidget#scrollAreaWidgetContents_3,QWidget#widget_4,QWidget#widget_5,QScrollArea"
        "{background:transparent;}"
        "QLabel{color:%5;background:transparent;}"
        "QRadioButton{color:%5;background:transparent;}"
        "QRadioButton:checked{color:%6;}"
        "QRadioButton:disabled,QLabel:disabled{color:%7;}"
        // The indicator drawn in the text's colour: the style's own is white on white in
        // light themes.
        "QRadioButton::indicator{width:10px;height:10px;border:2px solid %5;border-radius:7px;"
        "background:transparent;}"
        "QRadioButton::indicator:checked{border-color:%6;background:qradialgradient(cx:0.5,"
        "cy:0.5,radius:0.5,fx:0.5,fy:0.5,stop:0 %6,stop:0.5 %6,stop:0.6 transparent);}"
        "QRadioButton::indicator:disabled{border-color:%7;}"
        "QLineEdit{color:%5;background-color:%8;border:1px solid %9;border-radius:3px;"
        "padding-left:4px;}"
        "QLineEdit:focus{border:1px solid %6;}"
        "QPushButton#pushButton_InsertMacro,QPushButton#pushButton_ModifyMacro"
        "{color:%5;background-color:%8;border:1px solid %9;border-radius:4px;padding:0 12px;}"
        "QPushButton#pushButton_InsertMacro:hover,QPushButton#pushButton_ModifyMacro:hover"
        "{color:%6;border:1px solid %6;}")
        .arg(rgb(theme.MacroLeftBgColor), rgb(theme.MacroCenterBgColor),
            rgb(theme.MacroRightBgColor), border, text, checked, rgb(theme.MacroListItemTextColor),
            rgb(theme.AllBgColor),
            // The fields' and buttons' edge stands out from the column where their fill
            // does not.
            rgb(WidgetStyles::controlEdge(theme.MacroBorderColor, theme.AllBgColor,
                { WidgetStyles::rgbText(theme.MacroRightBgColor) })));
}

QString scrollBarSheet(const ThemeColorInfo &theme)
{
    // Hands WidgetStyles the theme, a transparent fill and the left and centre column colours.
    return WidgetStyles::scrollBarSheet(theme, QStringLiteral("transparent"),
        { WidgetStyles::rgbText(theme.MacroLeftBgColor),
            WidgetStyles::rgbText(theme.MacroCenterBgColor) },
        4, 2);
}

} // namespace MacroStyles
