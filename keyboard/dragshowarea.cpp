/*
 * Drag tracking from press to release: a left press fixes the start point, left-button moves mark
 * a drag and keep the current point clamped to 0..width and 0..height of the contents rect, and
 * the release records the end point, ends the drag and reports start and end through sigDragArea.
 * Painting draws the band only while a drag runs.
 */
#include "dragshowarea.h"

#include <QMouseEvent>
#include <QPainter>

dragShowArea::dragShowArea(QWidget *parent)
    : QWidget(parent)
{
}

dragShowArea::~dragShowArea() = default;

void dragShowArea::setColor(int r, int g, int b)
{
    m_red = r;
    m_green = g;
    m_blue = b;
}

void dragShowArea::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_start = event->pos();
    m_end = event->pos();
    m_dragging = false;
}

void dragShowArea::mouseMoveEvent(QMouseEvent *event)
{
    // Only a drag with the left button draws: its press set the start point.
    if (!(event->buttons() & Qt::LeftButton))
        return;
    m_dragging = true;
    const QRect area = contentsRect();
    m_current = QPoint(
        qBound(0, event->pos().x(), area.width()), qBound(0, event->pos().y(), area.height()));
    update();
}

void dragShowArea::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_end = event->pos();
    // Clearing the flag before update() makes the next paint draw nothing, so the band vanishes on
    // release; a press and release without movement reports start equal to end.
    m_dragging = false;
    update();
    emit sigDragArea(m_start.x(), m_start.y(), m_end.x(), m_end.y());
}

void dragShowArea::paintEvent(QPaintEvent *)
{
    if (!m_dragging)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // normalized() turns a drag up or to the left into a positive rectangle: start (50,40) with
    // current (20,10) gives size (-30,-30), which becomes the rectangle at (20,10) of 30 by 30.
    const QRectF band
        = QRectF(m_start, QSizeF(m_current.x() - m_start.x(), m_current.y() - m_start.y()))
              .normalized();
    painter.fillRect(band, QColor(m_red, m_green, m_blue, 100));
    painter.setPen(
        QPen(QColor(m_red, m_green, m_blue), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawRect(band);
}
