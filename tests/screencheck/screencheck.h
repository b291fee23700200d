#pragma once

// Checks of what a window shows, for tests and the screen walk of the simulated program:
// the contrast of every text a widget paints against what lies beneath it, and the style
// sheet warnings Qt prints while the window is built and painted.

#include <QColor>
#include <QFont>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

class QWidget;

namespace screencheck {

// Relative luminance and contrast ratio as the web's accessibility rules define them.
double relativeLuminance(const QColor &colour);
double contrastRatio(const QColor &a, const QColor &b);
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
// recede.
QList<PaintedText> measureTexts(QWidget *window);
// The texts of measureTexts below their needed ratio.
QList<PaintedText> lowContrastTexts(QWidget *window);

// Paints every widget of `window`, shown or not, in its normal and its hover state, so that
// Qt reads every rule of every style sheet (a colour rule is read only when a widget is
// painted in the state it applies to).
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
