#pragma once

#include "themecolorinfo.h"

#include <QColor>

class QAbstractButton;
#include <QIcon>
#include <QString>
#include <QStringList>

// Style sheets and colours of the shared widgets, made from a theme record. Pure
// functions: the widgets only apply what these return.
namespace WidgetStyles {

// A theme colour text ("r,g,b" or "r,g,b,a") as a colour. Missing or unreadable
// components count as 0; the opacity is `alpha` unless `useOwnAlpha` and the text
// carries a fourth number.
QColor themeColor(const QString &text, int alpha = 255, bool useOwnAlpha = false);

// The first three components of a theme colour text, for "rgb(%1)".
QString rgbText(const QString &text);

// Contrast ratio of two colours given as "r,g,b" texts (1 to 21).
double contrast(const QString &a, const QString &b);
// `preferred` when it reaches `minRatio` against `background`, else near-black or
// near-white, whichever stands out more; all as "r,g,b" texts.
QString readable(const QString &preferred, const QString &background, double minRatio = 4.5);

// The text of a control that takes no click for now (disabled, or busy with what it
// started): `text` moved towards `background` until it reads between 3:1 and 4.5:1 on it,
// so that it recedes and still reads; moved away from it when it reads below 3:1; as an
// "r,g,b" text.
QString dimmedText(const QString &text, const QString &background);

// The frame colour of a page: `border` (an "r,g,b" text) when it stands out at `minRatio`
// from every colour of `panels`, else mixed towards black or white (whichever stands out
// more from the first panel) just enough to; as an "r,g,b" text.
QString frameColor(const QString &border, const QStringList &panels, double minRatio = 1.5);

// The bar that marks the selected row of a list (and a chosen tab or page button): the
// theme's checked colour, moved until it stands out at 3.5:1 from every colour of
// `backgrounds` (the selected row's own, the other rows' and what they lie on); as an
// "r,g,b" text. Rows keep the bar's room when they are not selected.
QString markColor(const ThemeColorInfo &theme, const QStringList &backgrounds);
// The selected row's text: the checked colour, moved until it reads at 4.5:1 on
// `background`; as an "r,g,b" text.
QString markedTextColor(const ThemeColorInfo &theme, const QString &background);
// The width of that bar in pixels.
constexpr int kMarkWidth = 4;

// The edge of a control (a push button, a key, a dialog) filled with `fill` that stands on
// each colour of `backgrounds`: `edge` as it is where the fill or the edge stands out at 3:1
// from every background, else the edge moved until it does from each background the fill
// does not stand out from; all as "r,g,b" texts.
QString controlEdge(const QString &edge, const QString &fill, const QStringList &backgrounds);

// The shade a window lays over itself while a modal dialog of its own is open.
QColor modalShade();
// The sheet of an overlay that lays that shade: its background, for the widgets `selector`
// names (such as "#widget").
QString modalShadeSheet(const QString &selector);
// `colour` (an "r,g,b" text) as it shows beneath that shade; as an "r,g,b" text.
QString shaded(const QString &colour);
// The colours the main window's pages show where a dialog may open over them: their
// backgrounds and lists, and the caps of a keyboard's photo; as "r,g,b" texts.
QStringList pageColors(const ThemeColorInfo &theme);

// A vertical scroll bar `width` pixels wide whose handle reads at 3:1 against every colour
// of `grooves` (its groove, and what shows through where the groove is see-through; "r,g,b"
// texts): the theme's text colour moved as far as that takes, in the mark colour under the
// pointer. `groove` paints the track ("transparent" or an "r,g,b" text), with `radius`.
// `scope` (a selector such as "QWidget#widget_4") limits the rules to the scroll bars beneath
// what it names.
QString scrollBarSheet(const ThemeColorInfo &theme, const QString &groove,
    const QStringList &grooves, int width, int radius = 1, const QString &scope = QString());
// The handle's colour of such a scroll bar.
QString scrollHandleColor(const ThemeColorInfo &theme, const QStringList &grooves);

// Every boxed frame (box, panel and styled-panel shapes) beneath the widget the sheet is
// set on drawn as a 1 px line of `color` (an "r,g,b" text) in place of the base style's
// grey. A frame whose own sheet sets its border keeps it.
QString panelFrameSheet(const QString &color);

// The icon in `file` as it reads on `background` (an "r,g,b" text): as it is when its
// colour stands out at `minRatio` with room for its antialiased edges (`edgeRoom` times as
// much: half as much again by default), else with its colours darkened (or lightened) just
// enough, each pixel by the same step, so that its inner details stay. An icon of solid
// strokes shown at its own size needs little room (1.1), and keeps more of its colour.
QIcon legibleIcon(
    const QString &file, const QString &background, double minRatio = 3.0, double edgeRoom = 1.5);

// Makes `button` a flat icon button showing `normal` recoloured to read on `background`
// (an "r,g,b" text), and `hover` (likewise, may be empty) under the pointer, pressed or
// checked. Called again (a new theme), it replaces what it set before.
void setLegibleIconButton(QAbstractButton *button, const QString &normal, const QString &hover,
    const QString &background, double edgeRoom = 1.5);

// Marks `button` (made by setLegibleIconButton) while checked by a bar of `mark` (an "r,g,b"
// text) along its left edge, a tenth of its width, without changing its size. Called after
// each setLegibleIconButton, which replaces the button's sheet.
void markCheckedIconButton(QAbstractButton *button, const QString &mark);

// A dialog's close button (the cross, red under the pointer) on its title's `background`.
void setLegibleCloseButton(QAbstractButton *button, const QString &background);

// Makes the text-less check box or radio button `button` show `unchecked` or `checked`, each
// recoloured to read on `background`, in place of its indicator; the pointer changes
// nothing. Called again (a new theme, a new background), it replaces what it set before.
void setLegibleIndicator(QAbstractButton *button, const QString &unchecked,
    const QString &checked, const QString &background, double edgeRoom = 1.5);

// The indicators of the check boxes or radio buttons that `selector` names, drawn by the
// sheet as a ring in `mark` (an "r,g,b" text: the colour of the text beside it, so that the
// ring reads wherever the text does), and when checked as a ring with a dot in `accent`.
QString ringIndicatorSheet(const QString &selector, const QString &mark, const QString &accent);

// A flat push button showing the image `normal`, and `hover` under the pointer or pressed.
QString iconButton(const QString &normal, const QString &hover);

// The question boxes (Prompts::question): the settings dialog's background, type and
// buttons, the text at 4.5:1 on it, a frame in the window's border colour moved until the
// box stands out at 3:1 from any page or dialog it opens over, and the button Enter
// presses marked by a border in the checked colour.
QString questionBoxSheet(const ThemeColorInfo &theme);

// Popup menus of the macro list and of the profiles.
QString macroMenuSheet(const ThemeColorInfo &theme);
QString profileMenuSheet(const ThemeColorInfo &theme);

// Device selector row: the selection bar and the row frame.
QString deviceListItemBarSheet(const ThemeColorInfo &theme);
QString deviceListItemFrameSheet(const ThemeColorInfo &theme);

} // namespace WidgetStyles
