#pragma once

#include "themecolorinfo.h"

#include <QColor>
#include <QDialog>
#include <QPainterPath>
#include <QStringList>

class QGraphicsDropShadowEffect;

// Speech-bubble popup: a frameless, always-on-top tool window with a drop shadow, a body
// with round corners in the theme's background colour and an optional arrow on its top
// (direction 0) or bottom (direction 1) edge. It hides itself when it loses activation.
// Where the desktop composes windows it is translucent with a soft shadow; where it does
// not (see-through parts would show black), it is cut to its outline by a mask instead,
// without shadow. Which one is decided each time it is shown.
class ArrowWidget : public QDialog
{
    Q_OBJECT
public:
    explicit ArrowWidget(int arrowDirection, QWidget *parent = nullptr);

    void setSize(int width, int height);
    void setArrowPos(int x);
    // Puts `content` (reparented) into the bubble as its only content.
    void setContentWidget(QWidget *content);

    // Fill colour from the theme's AllBgColor (the constructor reads it once), and an edge
    // that stands out from it and from what the bubble lies over (edgeColor).
    void applyTheme();
    // What the bubble lies over ("r,g,b" texts, the page's panels unless set): its edge
    // stands out from them.
    void setBackdrop(const QStringList &colors);
    // The length of the arrow, from the body's edge to its tip (15 unless set).
    void setArrowLength(int length);

    int arrowPos() const { return m_arrowPos; }
    int arrowDirection() const { return m_arrowDirection; }
    QColor backgroundColor() const { return m_backgroundColor; }
    QColor edgeColor() const { return m_edgeColor; }
    int arrowLength() const { return m_arrowLength; }
    // The filled outline for a bubble of the given size.
    static QPainterPath bubblePath(
        int direction, int arrowPos, int width, int height, int arrowLength = 15);
    // The edge of a bubble of `theme`'s fill lying over `backdrop` ("r,g,b" texts): the
    // theme's text colour moved until it stands out at 3:1 from the fill, and from each
    // backdrop colour the fill does not stand out from at 3:1 itself.
    static QString edgeColorFor(const ThemeColorInfo &theme, const QStringList &backdrop);
    // Whether the last showing was cut to the outline (no compositing manager).
    bool isMasked() const { return m_masked; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Mask and shadow for the desktop as it is now.
    void fitToDesktop();

    int m_arrowPos = 50;
    bool m_masked = false;
    int m_arrowDirection = 0;
    QColor m_backgroundColor;
    QColor m_edgeColor;
    QStringList m_backdrop;
    int m_arrowLength = 15;
    QGraphicsDropShadowEffect *m_shadow = nullptr;
};
