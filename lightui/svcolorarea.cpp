/*
 * A 160×160 colour picker: a hue disc with a white centre fading outward, inside a ring whose knob
 * sets a value. drawWheelImage renders the disc once into m_wheelImage. paintEvent draws that
 * image, the ring and the knob, rotated by m_ringValue. A press within radius 60 of (80,80) sets
 * saturation and value from the press point, emits them with the current hue and samples the
 * screen colour under the cursor. A press or drag outside that radius moves the ring value.
 * hueChangedSlot takes the hue from outside and emits the triple again.
 */
#include "svcolorarea.h"

#include "screensampler.h"

#include <QConicalGradient>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QRadialGradient>
#include <QtMath>

namespace {

// Presses closer than this to kCentre count as on the disc; the rest act on the ring.
constexpr int kDiscRadius = 60;
const QPointF kCentre(80, 80);

} // namespace

SVColorArea::SVColorArea(QWidget *parent)
    : QWidget(parent)
{
    setFixedSize(160, 160);
    drawWheelImage();
}

void SVColorArea::drawWheelImage()
{
    // The disc is drawn from (20,20), so the image must reach 20 plus the diameter. kCentre is the
    // disc's centre only when the diameter is 120.
    const int side = m_wheelDiameter + 20;
    m_wheelImage = QImage(side, side, QImage::Format_ARGB32_Premultiplied);
    m_wheelImage.fill(Qt::transparent);
    QPainter painter(&m_wheelImage);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);

    // The stops wrap from green back to green, so the hue circle has no seam where the gradient
    // restarts.
    QConicalGradient hues(kCentre, -140);
    hues.setColorAt(0.0, QColor(0, 255, 0));
    hues.setColorAt(0.16, QColor(0, 255, 255));
    hues.setColorAt(0.32, QColor(0, 0, 255));
    hues.setColorAt(0.48, QColor(255, 0, 255));
    hues.setColorAt(0.64, QColor(255, 0, 0));
    hues.setColorAt(0.8, QColor(255, 255, 0));
    hues.setColorAt(1.0, QColor(0, 255, 0));
    painter.setBrush(hues);
    painter.drawEllipse(20, 20, m_wheelDiameter, m_wheelDiameter);

    // Opaque white at the centre fades to clear at radius 52. The 104-wide circle drawn from
    // (28,28) is centred on (80,80).
    QRadialGradient white(kCentre, 52, kCentre);
    white.setColorAt(0.0, QColor(255, 255, 255, 255));
    white.setColorAt(1.0, QColor(255, 255, 255, 0));
    painter.setBrush(white);
    painter.drawEllipse(28, 28, 104, 104);
}

void SVColorArea::resetRingValue()
{
    m_ringValue = 0.0;
    update();
}

void SVColorArea::setKnobColor(const QColor &color)
{
    m_knobColor = color;
    update();
}

// Example: a sampled pixel of 255, 8, 0 emits those three numbers and "#FF0800".
void SVColorArea::print2()
{
    const QColor pixel = ScreenSampler::instance().colorUnderCursor();
    const int r = pixel.red();
    const int g = pixel.green();
    const int b = pixel.blue();
    const QString hex = QStringLiteral("#%1%2%3")
                            .arg(r, 2, 16, QLatin1Char('0'))
                            .arg(g, 2, 16, QLatin1Char('0'))
                            .arg(b, 2, 16, QLatin1Char('0'))
                            .toUpper();
    emit sigGetRGB(r, g, b);
    emit sigGetHexRGB(hex);
}

void SVColorArea::hueChangedSlot(int hue)
{
    m_hue = hue;
    // A hue change keeps the current saturation and value and emits all three.
    emit svChangedSignal(m_hue, m_saturation, m_value);
    update();
}

// The ring angle is taken about the widget rectangle's centre, (79,79): 0 degrees straight
// down, so the value grows anticlockwise from just left of the top.
void SVColorArea::setRingValueFrom(const QPoint &point)
{
    // Example with a ring range of 0 to 100: a point straight left gives atan2 = −90, so t = −90
    // and the value is 25; a point straight below gives 50; a point straight above gives 100.
    const double dx = point.x() - 79.0;
    const double dy = point.y() - 79.0;
    const double t = qRadiansToDegrees(std::atan2(dx, dy));
    // Clamped to the ring's range, whatever the angle.
    m_ringValue
        = qBound(m_ringMin, (180.0 + t) * (m_ringMax - m_ringMin) / 360.0 + m_ringMin, m_ringMax);
    update();
}

void SVColorArea::mousePressEvent(QMouseEvent *event)
{
    const QPoint p = event->pos();
    const float fx = float(p.x()) - 80.0f;
    const float fy = float(p.y()) - 80.0f;
    // The distance from (80,80) is cut to a whole number before it is tested against kDiscRadius.
    const int d = int(std::sqrt(fx * fx + fy * fy));
    // The press is reported before either branch runs.
    emit sigMouseIsPress(true);
    if (d < kDiscRadius) {
        m_discPress = true;
        // Saturation comes from x and value from 255 − y, both clamped. A press at the centre
        // (80,80) gives saturation 80 and value 175.
        m_saturation = qBound(0, p.x(), 255);
        m_value = qBound(0, 255 - p.y(), 255);
        emit svChangedSignal(m_hue, m_saturation, m_value);
        print2();
        // A disc press puts the ring back to its start.
        m_ringValue = 0.0;
        update();
        return;
    }
    // Remembered so that a drag begun on the ring keeps moving it, while a drag begun on the disc
    // changes nothing.
    m_discPress = false;
    setRingValueFrom(p);
}

void SVColorArea::mouseMoveEvent(QMouseEvent *event)
{
    // Moves with no button down are ignored.
    if (event->buttons() == Qt::NoButton)
        return;
    if (!m_discPress)
        setRingValueFrom(event->pos());
}

void SVColorArea::mouseReleaseEvent(QMouseEvent *)
{
    emit sigMouseIsPress(false);
}

void SVColorArea::enterEvent(QEvent *event)
{
    QWidget::enterEvent(event);
}

void SVColorArea::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
}

void SVColorArea::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawImage(0, 0, m_wheelImage);

    QConicalGradient ring(QPointF(70, 70), 83);
    ring.setColorAt(0.0, QColor(255, 255, 255));
    ring.setColorAt(1.0, QColor(0, 0, 0));
    painter.setPen(QPen(QBrush(ring), 6, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(Qt::NoBrush);
    // The ring is 140 wide, centred on (80,80), and drawn with a 6-pixel pen.
    painter.drawEllipse(10, 10, 140, 140);

    // Maps the ring value onto 0–360 degrees; a value halfway through the range gives 180.
    const double angle = (360.0 - 0.0 - 0.0) / (m_ringMax - m_ringMin) * (m_ringValue - m_ringMin);
    painter.setPen(Qt::NoPen);
    painter.save();
    painter.translate(kCentre);
    // The negative rotation turns the knob anticlockwise on screen, the same way setRingValueFrom
    // grows the value.
    painter.rotate(-angle);
    QLinearGradient knob(0, 0, 16, 16);
    knob.setColorAt(0.0, m_knobColor);
    knob.setColorAt(1.0, m_knobHighlight);
    painter.setBrush(knob);
    // Before rotation, the 16-pixel knob sits on the ring just left of the top.
    painter.drawEllipse(-10, -78, 16, 16);
    painter.restore();

    // Sent on every repaint, with the ring value cut to an integer and the knob's rotation in
    // degrees.
    emit sigMoveingStatus(int(m_ringValue), int(-angle));
}
