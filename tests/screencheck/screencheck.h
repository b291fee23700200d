#pragma once

// Checks of what a window shows, for tests and the screen walk of the simulated program:
// the contrast of every text a widget paints against what lies beneath it, and the style
// sheet warnings Qt prints while the window is built and painted.

#include <QColor>
#include <QFont>
#include <QList>
#include <QPair>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVector>

class QImage;
class QRegion;
class QWidget;

namespace screencheck {

// Relative luminance and contrast ratio as the web's accessibility rules define them.
double relativeLuminance(const QColor &colour);
double contrastRatio(const QColor &a, const QColor &b);
// The most frequent colour of the pixels of `region` in `image`.
QColor mostFrequentColour(const QImage &image, const QRegion &region);
// Large text (18 pt, or 14 pt bold, and larger) needs 3:1; other text 4.5:1.
bool isLargeText(const QFont &font);
double neededRatio(const QFont &font);

// One text as a widget painted it.
struct PaintedText
{
    QString text;
    QFont font;
    QColor colour; // the pen's colour, its alpha times the painter's opacity
    QRectF rect; // in the coordinates of the widget's window
    QString widget; // class and object names from the window down to the widget
    QColor background; // the most frequent colour beneath the text in the window's picture
    QColor shown; // the text's colour over that background
    double ratio = 0;
    double needed = 0;

    QString describe() const;
};

// Every text the visible, enabled widgets of `window` paint, each measured against what
// the window shows beneath it. Disabled widgets are left out: their text is meant to
// recede. So is a busy control's (the pointer shows the wait over it), which needs 3:1.
QList<PaintedText> measureTexts(QWidget *window);
// The texts of measureTexts below their needed ratio.
QList<PaintedText> lowContrastTexts(QWidget *window);

// One text a widget cannot show whole: wider than its room (font metrics against the
// widget's contents), painted past the widget's edge, elided, or partly hidden by an
// ancestor that is narrower or shorter than the widget.
struct CutText
{
    QString text; // the widget's whole text
    QString shown; // what it painted, where that is not the whole text
    int needed = 0; // width the text needs, in pixels
    int room = 0; // width it has
    QRect rect; // the widget, in the coordinates of its window
    QString widget; // class and object names from the window down to the widget
    QString why; // "wider than its room", "past the edge", "elided", "taller than its room",
                 // "broken inside a word", "clipped by " and the ancestor's class and
                 // object name

    QString describe() const;
};

// Every text of the visible labels, buttons, check boxes, radio buttons, tabs and other
// widgets of `window` that is cut. A wrapped label that ends a line inside a word ("Enable
// X/" over "Y") is cut too: lines end at spaces, after hyphens, or anywhere in the scripts
// written without spaces. Fields the user types in scroll their text and are left
// out, as are the viewports of scroll areas (what they show scrolls). A text of a label,
// button or tab bar that an ancestor up to the window hides in part is cut too, unless
// it is hidden along a direction a scroll area scrolls.
QList<CutText> cutTexts(QWidget *window);

// A key legend measured on the pixels of a picture: the key face's own colour (the most
// frequent colour of the face) against the legend's (the pixels of the face that stand out
// most from it, the few best-inked ones, so that a legend's antialiased edges do not count
// against it).
struct LegendContrast
{
    QString key; // the key's name
    QRect face; // in the picture
    QColor faceColour;
    QColor legendColour;
    double ratio = 0;

    QString describe() const;
};

// A legend reads when it stands out at 3:1 or better from its face.
constexpr double kLegendRatio = 3.0;
// Measures the legend of every face (`faces`: name and rectangle in `picture`); a face that
// holds no legend (no pixel apart from its own colour) is left out.
QList<LegendContrast> measureLegends(
    const QImage &picture, const QList<QPair<QString, QRect>> &faces);

// An icon measured on the pixels of a window: its most frequent colour around it against
// its own pixels that stand out most (as a legend is measured).
struct IconContrast
{
    QRect rect; // the icon, in the window
    QColor background;
    QColor ink;
    double ratio = 0;
    QString widget;

    QString describe() const;
};

// Icons and other graphics that carry meaning read at 3:1 against what is around them.
constexpr double kIconRatio = 3.0;
// The icons of the visible, enabled buttons of `window` that show an icon and no text
// beside it, measured on the window's picture; each against the colour around it in the
// button. A text-less button whose style sheet paints a picture is measured whole against
// what lies around it. The indicator of a check box or radio button beside its text (the
// style's indicator rectangle) is measured likewise against what is around it in the button.
QList<IconContrast> measureIcons(QWidget *window);
// The contrast of the picture's pixels in `area` against `background`: the few that stand
// out most (the fourth strongest, or the strongest of fewer), 1 when none differs.
double inkRatio(const QImage &picture, const QRect &area, const QColor &background, QColor *ink);

// The grooves of the visible, enabled sliders of `window`: the part before the handle (the
// filled part) and the part after it, each measured by its own colour against what the
// slider is drawn on (graphics that show a state read at 3:1).
QList<IconContrast> measureSliders(QWidget *window);

// What a widget paints itself and reports (widgets/painteditems.h), checked on the window's
// pixels: each text at its needed ratio (4.5:1, 3:1 large), each legend and icon at 3:1,
// against the colour around it (a legend against its key's face); no text or legend in a
// type smaller than kSmallestPointSize; no text shortened while the room it could have
// holds it whole, nor shortened without its whole text in a tool tip.
struct PaintedItemFault
{
    QString why; // "contrast", "small", "elided with room", "elided without tool tip"
    QString kind; // "text", "legend", "icon"
    QString text;
    QRect rect; // in the window
    QString widget;
    QColor background;
    QColor ink;
    double ratio = 0;
    double needed = 0;
    qreal pointSize = 0;
    int width = 0; // the whole text's width, for an elided one
    int room = 0;

    QString describe() const;
};
constexpr qreal kSmallestPointSize = 6.0;
// `measured` (may be null) receives how many items were measured.
QList<PaintedItemFault> paintedItemFaults(QWidget *window, int *measured = nullptr);

// How a selected item (a checked button of an exclusive group, or a widget whose
// `selected` property is true) stands apart from an unselected neighbour of the same kind
// (of its group, or a sibling of the same class), measured on the window's pixels: their
// backgrounds (most frequent colours), their inks (the strongest pixels against each one's
// background), and a mark of their own (a bar or border: the most frequent colour of a
// 3-pixel band along each edge, against the same band of the other).
struct StateContrast
{
    QString selected; // widget paths
    QString unselected;
    QRect selectedRect; // in the window
    QRect unselectedRect;
    QColor selectedBackground;
    QColor unselectedBackground;
    QColor selectedInk;
    QColor unselectedInk;
    double background = 1;
    double ink = 1;
    double mark = 1;
    double ratio() const;

    QString describe() const;
};
// A selected state reads at 3:1 against the unselected one in one of the three.
constexpr double kStateRatio = 3.0;
// Every selected item of `window` against each unselected neighbour shown with it.
QList<StateContrast> measureStates(QWidget *window);

// A control's box (its fill, or the edge round it) against what it stands on, or a
// dialog's against the window behind it, measured on the pixels: the box's most frequent
// colour inside, and its edge (the most frequent colour of the outline of what it paints,
// or of the line inside that), each against the most frequent colour of a ring around it.
struct EdgeContrast
{
    QString widget;
    QRect rect; // in the window, or on the screen for a dialog
    QColor around;
    QColor fill;
    QColor edge;
    double fillRatio = 1;
    double edgeRatio = 1;
    double ratio() const;

    QString describe() const;
};
// A control or dialog stands apart from what it stands on at 3:1, by its fill or its edge.
constexpr double kEdgeRatio = 3.0;
// The fill and edge of `box` in `picture` against the ring `around` (both in the picture):
// the fill is the most frequent colour 3 pixels and more inside the box; the edge the
// better of the outline of what the box paints and the line inside it (near its border),
// each by its most frequent colour. `shape` flags the pixels the box paints, row by row
// (the whole box when it is not of the box's size).
EdgeContrast measureEdge(const QImage &picture, const QRect &box, const QRegion &around,
    const QVector<bool> &shape = {});
// Whether `w` takes a click as a button does: a push or tool button, or a frame or label
// the program makes clickable, which it marks by setting the pointing hand over it.
bool takesAClick(const QWidget *w);
// The visible, enabled controls of `window` that take a click (takesAClick), show a text
// (their own, or a clickable frame's labels) and paint a box of their own (a fill over half
// their inside, or an edge on every side; a button that paints only its text is read by its
// text), each against what lies around it.
QList<EdgeContrast> measureButtons(QWidget *window);

// The handle of each visible, enabled scroll bar of `window` that scrolls (its most
// frequent colour apart from the groove's) against its groove (the most frequent colour of
// the groove clear of the handle): a handle reads at 3:1.
QList<IconContrast> measureScrollHandles(QWidget *window);

// The dialogs among `windows` (top-level widgets; pop-ups made of dialogs too) shown over
// another of them: each one's fill and edge (the outline of what it paints) against what
// the window behind shows around it. The windows are laid one over another as the screen
// stacks them (a window over the one it belongs to), each as it paints itself, its
// see-through parts over what lies beneath.
QList<EdgeContrast> measureDialogs(const QList<QWidget *> &windows);

// A toast (a widget that paints a notice over a page) that lets the page show through:
// the share of its body (what it paints, less a 2-pixel rim) that is not opaque, and
// what shows through there: the strongest of those pixels on the window's picture
// against the toast's own fill, where the toast itself paints nothing else.
struct SeeThrough
{
    QString widget;
    QRect rect; // in the window
    int body = 0; // pixels of the body
    int translucent = 0; // of them, those not opaque
    int lowestAlpha = 255;
    QColor fill; // the toast's fill as shown
    QColor beneath; // the strongest pixel showing through, or the fill
    double shows = 1; // its contrast against the fill

    bool opaque() const { return body > 0 && translucent == 0; }
    QString describe() const;
};
// The toasts (CbNotice, and any widget named so by `classNames`) shown in `window`, as
// they show when fully faded in.
QList<SeeThrough> measureToasts(
    QWidget *window, const QStringList &classNames = { QStringLiteral("CbNotice") });

// A toast over a text of its window: the text's pixels (as the window shows it with the
// toast away) that the toast covers, and those that lie within kToastGap pixels of it.
struct ToastOverText
{
    QString toast; // widget paths
    QString widget;
    QString text;
    QRect toastRect; // in the window
    QRect textRect;
    bool heading = false; // a type of 16 pixels and more
    int ink = 0; // the text's pixels apart from what lies beneath it
    int covered = 0; // of them, those the toast paints over
    int near = 0; // those within kToastGap pixels of the toast, not covered

    double share() const { return ink > 0 ? double(covered) / ink : 0; }
    QString describe() const;
};
// The room a toast leaves around a text.
constexpr int kToastGap = 2;
// Every text of `window` (its widgets' texts, disabled ones too) that a shown toast
// (CbNotice, and any widget named so by `classNames`) covers or comes within kToastGap
// pixels of, with the toast fully faded in.
QList<ToastOverText> measureToastsOverText(
    QWidget *window, const QStringList &classNames = { QStringLiteral("CbNotice") });

// How many items each check measured on a window, and how many it was offered: a check
// that was offered items (texts of labels and buttons, items a widget paints and reports,
// icons of text-less buttons, selected items with unselected neighbours) and measured none
// cannot fail, which a screen check reports.
struct Coverage
{
    QString measure;
    int offered = 0;
    int measured = 0;
};
// Texts: visible, enabled labels, buttons and tabs with a text; painted: items reported by
// visible PaintedItemSource widgets; icons: visible, enabled text-less buttons showing an
// icon or a picture; states: selected items shown beside an unselected neighbour;
// buttons: visible, enabled clickable controls with a text that paint a box; handles: visible,
// enabled scroll bars that scroll; toasts: visible toasts.
QList<Coverage> coverage(QWidget *window);
// Dialogs: visible dialogs among `windows` that lie over another of them.
Coverage dialogCoverage(const QList<QWidget *> &windows);

// A boxed frame drawn by the base style (its palette's grey) rather than in a colour of the
// theme: no style sheet rule draws its border.
struct PlainFrame
{
    QRect rect; // the frame, in the window
    QColor colour;
    QString widget;

    QString describe() const;
};

// The visible boxed frames (box, panel and styled-panel shapes) of `window` whose edge is
// what the base style draws for such a frame with their palette.
QList<PlainFrame> plainFrames(QWidget *window);

// Paints every widget of `window`, shown or not, in its normal and its hover state, so that
// Qt reads every rule of every style sheet (a colour rule is read only when a widget is
// painted in the state it applies to). The window is laid out as it shows afterwards.
void paintEveryState(QWidget *window);

// Collects the style sheet warnings Qt prints while it lives (messages of the category
// "qt.qpa.*" and others pass on to the previous handler).
class CssWarnings
{
public:
    CssWarnings();
    ~CssWarnings();
    QStringList take();
    static bool isCssWarning(const QString &message);

private:
    CssWarnings(const CssWarnings &) = delete;
    CssWarnings &operator=(const CssWarnings &) = delete;
};

} // namespace screencheck
