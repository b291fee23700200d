#pragma once

#include "themecolorinfo.h"

#include <QString>

// Style sheets of the macro page and its rows, made from theme colour texts. Pure
// functions: the widgets only apply what these return.
namespace MacroStyles {

// A flat button that shows `normal` and, under the mouse or pressed, `hover`.
QString iconButton(const QString &normal, const QString &hover);
// A flat button that shows only its icon.
QString plainIcon();
// A frame showing one picture.
QString pictureFrame(const QString &objectName, const QString &picture);

// Event rows: the row frame with its bottom line, the delay cell with its right line,
// and the two bold labels. `marker` (when given) colours the row's left edge: the selected
// row's sign, which stands out where the theme's selection colour is close to the rows'.
QString eventRowFrame(
    const QString &borderColor, const QString &background, const QString &marker = QString());
QString eventRowDelayFrame(const QString &borderColor, const QString &background);
QString eventRowLabel(const QString &textColor, const QString &fontFamily);

// Macro list rows: normal (hover background under the mouse) or selected. The selected
// row is marked by a bar of `markColor` at its left edge, as the event rows are; every row
// keeps the bar's room, so that the names stay in line.
QString macroListRowFrame(const QString &borderColor, const QString &hoverColor,
    const QString &selectedColor, const QString &markColor, bool selected);
// The selected row's bar: apart from the selected row's colour, the hover colour and the
// list's (the colour of the rows that are not selected).
QString macroListMarkColor(const ThemeColorInfo &theme);
// The name, in the checked colour on the selected row.
QString macroListRowLabel(const ThemeColorInfo &theme, bool selected = false);
QString macroListRowEdit(const ThemeColorInfo &theme);

// The record button, a frame that takes a click on the left column: a border that stands
// out at 3:1 from the column, in the frame colour (the checked colour while `recording`),
// in the checked colour under the mouse; each moved as far as that takes.
QString recordFrame(const ThemeColorInfo &theme, bool recording);
// Its border's colour, and under the mouse; as "r,g,b" texts.
QString recordEdge(const ThemeColorInfo &theme, bool recording);
QString recordHoverEdge(const ThemeColorInfo &theme);
QString recordLabel(const QString &textColor);

// The whole page: columns, headers, labels, radio buttons, fields and buttons.
QString pageSheet(const ThemeColorInfo &theme);
// The thin scroll bar of the two lists.
QString scrollBarSheet(const ThemeColorInfo &theme);

} // namespace MacroStyles
