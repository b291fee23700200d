#pragma once

#include <QPoint>
#include <QWidget>

// Transparent layer over the keyboard picture that draws the rubber band while the
// user drags with the left button and reports the rectangle on release.
class dragShowArea : public QWidget
{
    Q_OBJECT
public:
    explicit dragShowArea(QWidget *parent = nullptr);
    ~dragShowArea() override;

    // Colour of the rectangle, used from the next repaint on.
    void setColor(int r, int g, int b);

signals:
    void sigDragArea(int startX, int startY, int endX, int endY);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_dragging = false;
    QPoint m_start;
    QPoint m_current;
    QPoint m_end;
    int m_red = 255;
    int m_green = 49;
    int m_blue = 53;
};
