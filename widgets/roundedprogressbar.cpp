#include "roundedprogressbar.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

RoundedProgressBar::RoundedProgressBar(QWidget *parent)
    : QProgressBar(parent)
{
    setTextVisible(false);
    // The base class repaints only for steps wider than its style's chunk, which this
    // drawing does not use: every new value is drawn.
    connect(this, &QProgressBar::valueChanged, this, QOverload<>::of(&QWidget::update));
}

void RoundedProgressBar::setColors(const QColor &track, const QColor &fill)
{
    m_track = track;
    m_fill = fill;
    update();
}

void RoundedProgressBar::setRadius(qreal radius)
{
    m_radius = qMax<qreal>(0, radius);
    update();
}

int RoundedProgressBar::fillWidth() const
{
    const qint64 span = qint64(maximum()) - minimum();
    const qint64 done = qint64(value()) - minimum();
    if (span <= 0 || done <= 0)
        return 0;
    if (done >= span)
        return width();
    const int shown = int(std::lround(double(width()) * double(done) / double(span)));
    return qBound(1, shown, width());
}

void RoundedProgressBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = rect();
    const qreal radius = qMin(m_radius, area.height() / 2);
    QPainterPath track;
    track.addRoundedRect(area, radius, radius);
    painter.fillPath(track, m_track);
    const int shown = fillWidth();
    if (shown <= 0)
        return;
    // A fill as wide as both corners is rounded at its end too; a narrower one is the
    // part of the track it covers.
    QPainterPath part;
    const QRectF done(area.left(), area.top(), shown, area.height());
    if (shown >= 2 * radius) {
        part.addRoundedRect(done, radius, radius);
        painter.fillPath(part, m_fill);
        return;
    }
    part.addRect(done);
    painter.fillPath(track.intersected(part), m_fill);
}
