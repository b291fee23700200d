/*
 * Lays out and drags the handles of the gradient editor. setStopList spaces the stops evenly,
 * creates one ColorBuildUpSlider per stop and publishes positions and colours through
 * sigUpdataColorBuildUp. A handle's left press, relayed by onSelectSliderStatus, selects it and
 * starts a drag. The moves the handle leaves unhandled reach mouseMoveEvent here, which moves the
 * handle, updates its position and publishes again. paintEvent draws the bar from the current
 * positions and stop colours.
 */
#include "colorbuilduptoolarea.h"

#include "colorbuildupslider.h"

#include <QDebug>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include "debuglines.h"

ColorBuildUpToolArea::ColorBuildUpToolArea(QWidget *parent)
    : QWidget(parent)
{
    qCDebug(velmarkDebug).noquote()
        << "--------------------- ColorBuildUpToolArea init OVER -----------------------";
}

void ColorBuildUpToolArea::setStopList(const QList<ColorBuildUpStop> &stops, int count)
{
    // The spacing and the positions divide by n - 1: one stop cannot be placed.
    const int n = qMin(count, stops.size());
    // With fewer than 2 stops, the current handles and lists are kept unchanged.
    if (n < 2)
        return;
    // The old handles are deleted immediately, and the selection is cleared so no pointer to them
    // remains.
    qDeleteAll(m_handles);
    m_handles.clear();
    m_selected = nullptr;
    m_dragging = false;
    m_movedStop = -1;
    m_stops = stops.mid(0, n);
    m_positions.clear();
    m_colors.clear();
    // For n = 4 the positions are 0, 1/3, 2/3 and then exactly 1.0, avoiding rounding on the last
    // stop.
    const double step = 1.0 / (n - 1);
    for (int k = 0; k < n - 1; ++k)
        m_positions << k * step;
    m_positions << 1.0;
    // For a width of 312 and n = 4, spacing is 300 / 3 = 100, so the handles sit at x 0, 100, 200
    // and 300.
    const int spacing = (width() - 12) / (n - 1);
    for (int k = 0; k < n; ++k) {
        auto *handle = new ColorBuildUpSlider(k, this);
        handle->setColors(m_stops.at(k).handleColor, m_stops.at(k).stopColor);
        connect(handle, &ColorBuildUpSlider::sigSelectSliderStatus, this,
            &ColorBuildUpToolArea::onSelectSliderStatus);
        m_handles.insert(k, handle);
        handle->setGeometry(spacing * k, 12, 10, 20);
        handle->show();
        m_colors << m_stops.at(k).stopColor;
    }
    // Emitted once, after all handles exist, with the evenly spaced positions.
    emit sigUpdataColorBuildUp(m_positions, m_colors);
    update();
}

void ColorBuildUpToolArea::onSelectSliderStatus(bool selStatus)
{
    if (selStatus) {
        // The sender is the pressed handle; dragging starts only if the cast succeeds.
        m_selected = qobject_cast<ColorBuildUpSlider *>(sender());
        m_dragging = m_selected != nullptr;
        return;
    }
    // The release ends the drag but leaves the handle selected.
    m_dragging = false;
    m_movedStop = -1;
}

void ColorBuildUpToolArea::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(0, 10, width(), 10);
    gradient.setSpread(QGradient::RepeatSpread);
    for (int k = 0; k < m_stops.size() && k < m_positions.size(); ++k)
        gradient.setColorAt(m_positions.at(k), m_stops.at(k).stopColor);
    painter.setBrush(gradient);
    // The bar is inset 6 px on each side and drawn 35 px below the top, under the handles at y
    // 12..31.
    painter.drawRect(6, 35, width() - 12, 35);
}

void ColorBuildUpToolArea::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
}

void ColorBuildUpToolArea::wheelEvent(QWheelEvent *event)
{
    // The wheel is only logged.
    if (event->angleDelta().y() != 0)
        qCDebug(velmarkDebug).noquote() << "--------------------wheelEvent degrees:" << event->angleDelta().y();
}

void ColorBuildUpToolArea::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton)
        qCDebug(velmarkDebug).noquote() << "---------- RightButton ---------";
    // A press on the area itself starts nothing; it only repaints.
    update();
}

void ColorBuildUpToolArea::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
}

void ColorBuildUpToolArea::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging || !m_selected)
        return;
    const int x = event->pos().x();
    // Moves left of the area, past its right edge, or in an area too narrow for the 12 px inset
    // are ignored.
    if (x < 0 || x > width() || width() <= 12)
        return;
    // With a width of 312, x = 150 gives p = 150 / 300 = 0.5. x = 0 and any x of 300 or more fall
    // outside (0, 1) and are rejected, so a dragged stop never reaches either end.
    const double p = double(x) / double(width() - 12);
    if (!(p > 0.0 && p < 1.0))
        return;
    // The handle's left edge follows the pointer.
    m_selected->setGeometry(x, 12, 10, 20);
    m_movedStop = m_selected->getIndex();
    // Only the dragged stop's entry changes; the colours stay as set by setStopList.
    if (m_movedStop >= 0 && m_movedStop < m_positions.size())
        m_positions[m_movedStop] = p;
    // Listeners such as the preview strip get the full lists on every accepted move.
    emit sigUpdataColorBuildUp(m_positions, m_colors);
    update();
}
