#pragma once

#include <QColor>
#include <QDialog>
#include <QPainterPath>

// Speech-bubble popup: a frameless, always-on-top tool window with a drop shadow, a body
// with round corners in the theme's background colour and an optional arrow on its top
// (direction 0) or bottom (direction 1) edge. It hides itself when it loses activation.
class ArrowWidget : public QDialog
{
    Q_OBJECT
public:
    explicit ArrowWidget(int arrowDirection, QWidget *parent = nullptr);

    void setSize(int width, int height);
    void setArrowPos(int x);
    // Puts `content` (reparented) into the bubble as its only content.
    void setContentWidget(QWidget *content);

    // Fill colour from the theme's AllBgColor (the constructor reads it once).
    void applyTheme();

    int arrowPos() const { return m_arrowPos; }
    int arrowDirection() const { return m_arrowDirection; }
    QColor backgroundColor() const { return m_backgroundColor; }
    // The filled outline for a bubble of the given size.
    static QPainterPath bubblePath(int direction, int arrowPos, int width, int height);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    int m_arrowPos = 50;
    int m_arrowDirection = 0;
    QColor m_backgroundColor;
};
