/*
 * Paints one stop handle and reports left presses and releases through sigSelectSliderStatus.
 * ColorBuildUpToolArea listens for that signal to start and stop dragging the handle.
 */
#include "colorbuildupslider.h"

#include <QDebug>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include "debuglines.h"

ColorBuildUpSlider::ColorBuildUpSlider(int index, QWidget *parent)
    : QWidget(parent)
    , m_index(index)
{
    // The tool area places handles with a 10x20 geometry that matches this size.
    setFixedSize(10, 20);
}

void ColorBuildUpSlider::setColors(const QColor &handleColor, const QColor &stopColor)
{
    m_handleColor = handleColor;
    m_stopColor = stopColor;
    update();
}

void ColorBuildUpSlider::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(m_handleColor);
    painter.setBrush(m_handleColor);
    // The triangle's base runs across the lower half at y = 10, and its tip is at the bottom
    // centre (5,20).
    painter.drawPolygon(QPolygon({ QPoint(5, 20), QPoint(0, 10), QPoint(10, 10) }));
    painter.setPen(m_stopColor);
    painter.setBrush(m_stopColor);
    // The stop colour fills the top half, above the triangle.
    painter.drawRect(QRect(QPoint(0, 0), QPoint(10, 10)));
}

void ColorBuildUpSlider::enterEvent(QEvent *event)
{
    QWidget::enterEvent(event);
}

void ColorBuildUpSlider::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
}

void ColorBuildUpSlider::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressed = true;
        emit sigSelectSliderStatus(true);
        update();
    } else if (event->button() == Qt::RightButton) {
        // A right press only logs; no drag starts.
        qCDebug(velmarkDebug).noquote() << "---------- RightButton ADD ---------";
    }
    // The handle keeps the mouse until the release; the moves in between, which the
    // handle leaves unhandled, reach the editor.
    event->accept();
}

void ColorBuildUpSlider::mouseReleaseEvent(QMouseEvent *event)
{
    // Any button's release emits false, so releasing the right button also ends a drag in
    // progress.
    m_pressed = false;
    emit sigSelectSliderStatus(false);
    update();
    event->accept();
}
