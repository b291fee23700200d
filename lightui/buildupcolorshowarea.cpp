/*
 * Shows a gradient preview strip. attachToKeyboardPicture creates it hidden inside the keyboard
 * picture's frame and connects it to keyboardPage::sigColorBuildUp. Each signal replaces the stop
 * positions and colours and schedules a repaint. Before the first set, paintEvent draws nothing.
 */
#include "buildupcolorshowarea.h"

#include "keyboardpage.h"

#include <QFrame>
#include <QLayout>
#include <QLinearGradient>
#include <QPainter>

buildUpColorShowArea::buildUpColorShowArea(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

buildUpColorShowArea *buildUpColorShowArea::attachToKeyboardPicture(keyboardPage *picture)
{
    QFrame *frame = picture->pictureFrame();
    auto *strip = new buildUpColorShowArea(frame);
    // A frame without a layout still parents the strip, but the strip keeps its default geometry.
    if (frame->layout())
        frame->layout()->addWidget(strip);
    // Created hidden: it appears only once other code shows it.
    strip->hide();
    connect(picture, &keyboardPage::sigColorBuildUp, strip, &buildUpColorShowArea::setColorBuildUp);
    return strip;
}

void buildUpColorShowArea::setColorBuildUp(
    const QList<double> &listColorScale, const QList<QColor> &listColor)
{
    m_colorScale = listColorScale;
    m_colors = listColor;
    m_set = true;
    update();
}

void buildUpColorShowArea::paintEvent(QPaintEvent *)
{
    if (!m_set)
        return;
    // The positions are fractions of the width, so a stop at 0.5 falls at width()/2; for example,
    // 3 positions and 2 colours give 2 stops.
    QLinearGradient gradient(0, 0, width(), 0);
    // A stop without colour (shorter colour list) is left out.
    const int stops = qMin(m_colorScale.size(), m_colors.size());
    for (int i = 0; i < stops; ++i)
        gradient.setColorAt(m_colorScale.at(i), m_colors.at(i));
    QPainter painter(this);
    painter.fillRect(rect(), gradient);
}
