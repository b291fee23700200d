#pragma once

#include "themecolorinfo.h"

#include <QString>

// Style sheets of the key-function editors, made from a theme record. Pure functions: the
// editors only apply what these return.
namespace KeyAssignStyles {

// The OK/Cancel row: rounded buttons with the control colours, hover and pressed looks.
QString buttonRowSheet(const ThemeColorInfo &theme);
// Title labels and the key or text field of the remap, combination, text and launch
// editors.
QString fieldSheet(const ThemeColorInfo &theme);
// Title label and the choices of the editors that pick one function from a list.
QString choiceSheet(const ThemeColorInfo &theme);
// Title and key label of the editors that only confirm (disable, reset): the title in the
// text colour, the key label framed in the accent colour.
QString keyLabelSheet(const ThemeColorInfo &theme);
// A drop-down list (profile switch editor).
QString comboSheet(const ThemeColorInfo &theme);
// A plain push button inside an editor's form (launch editor's "Select application").
QString formButtonSheet(const ThemeColorInfo &theme);

} // namespace KeyAssignStyles
