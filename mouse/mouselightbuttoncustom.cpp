/*
 * LED marker widget that only stores what the lighting code gives it and paints a soft disc from
 * that. setLedSize fixes the widget's size; position and index are only stored for the getters.
 * The colour and the switched-off flag trigger a repaint only when they change.
 */
#include "mouselightbuttoncustom.h"

#include "keylegend.h"

#include <QPainter>
#include <QRadialGradient>

mouseLightButtonCustom::mouseLightButtonCustom(QWidget *parent)
    : QToolButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    // Mouse events pass through to the widget beneath, so the marker never takes clicks.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void mouseLightButtonCustom::setLedSize(int width, int height)
{
    m_width = qMax(0, width);
    m_height = qMax(0, height);
    setFixedSize(m_width, m_height);
}

void mouseLightButtonCustom::setLedPos(int x, int y)
{
    m_pos = QPoint(x, y);
}

void mouseLightButtonCustom::setLedIndex(int ledIndex, int validStatus)
{
    m_ledIndex = ledIndex;
    m_validStatus = validStatus;
}

void mouseLightButtonCustom::setLedColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    // While the light is switched off, the new colour is only stored; the repaint on switching
    // back on shows it.
    if (!m_lightOff)
        update();
}

void mouseLightButtonCustom::setLightSwitchedOff(bool off)
{
    if (off == m_lightOff)
        return;
    m_lightOff = off;
    update();
}

void mouseLightButtonCustom::paintEvent(QPaintEvent *)
{
    // A dim LED fades into the mouse's body; a dark one shows nothing.
    const QColor shown = KeyLegend::glow(m_color);
    if (m_lightOff || shown.alpha() == 0)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    const QPointF centre(width() / 2, height() / 2);
    // The radius is the full width, while the rim lies half a width from the centre. A 10-pixel
    // marker is therefore only half-way to transparent at its edge.
    QRadialGradient gradient(centre, width(), centre);
    gradient.setColorAt(0, shown);
    gradient.setColorAt(1, Qt::transparent);
    painter.setBrush(gradient);
    painter.drawEllipse(0, 0, width(), height());
}
