#include "keyboardbutcustom.h"

#include "keyface.h"
#include "keylegend.h"

#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QRegion>
#include <QtMath>

namespace {

QPen framePen(const QColor &color, int width)
{
    return QPen(color, width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

QColor withAlpha(QColor color, int alpha)
{
    color.setAlpha(alpha);
    return color;
}

enum Look { PlainKey, IsoKey };

} // namespace

keyboardButCustom::keyboardButCustom(QWidget *parent)
    : QToolButton(parent)
{
}

keyboardButCustom::~keyboardButCustom() = default;

void keyboardButCustom::setKeySize(int width, int height)
{
    m_keyWidth = width;
    m_keyHeight = height;
    setFixedSize(width, height);
    updateIsoMask();
}

void keyboardButCustom::setKeyPos(int x, int y)
{
    m_keyX = x;
    m_keyY = y;
    m_pos = QPoint(x, y);
}

void keyboardButCustom::setKeyInfo(int keyDec, const QString &keyCharacter)
{
    m_keyDec = keyDec;
    m_keyCharacter = keyCharacter;
}

void keyboardButCustom::setGridPos(int row, int column)
{
    m_gridRow = row;
    m_gridColumn = column;
}

void keyboardButCustom::setMarked(bool marked)
{
    m_marked = marked;
    repaintFace();
}

void keyboardButCustom::setSelected(bool selected, bool repaint)
{
    m_selected = selected;
    if (repaint)
        repaintFace();
}

void keyboardButCustom::setEnterNotch(int notchWidth, int topHeight)
{
    m_notchWidth = notchWidth;
    m_topHeight = topHeight;
    m_restWidth = m_keyWidth - notchWidth;
    m_restHeight = m_keyHeight - topHeight;
    updateIsoMask();
}

void keyboardButCustom::setThemeColors(const QColor &clickedColor, const QColor &customColor)
{
    m_hoverFill = withAlpha(customColor, 50);
    m_hoverFrame = customColor;
    m_selectedFill = withAlpha(clickedColor, 50);
    m_selectedFrame = clickedColor;
    m_markedFill = withAlpha(customColor, 50);
    m_markedFrame = customColor;
    m_accent = customColor;
    repaintFace();
}

void keyboardButCustom::setKeyMode(bool keyMode)
{
    m_keyMode = keyMode;
}

void keyboardButCustom::setCustomLightMode(bool on)
{
    m_customLight = on;
}

void keyboardButCustom::setDragChosen(bool chosen)
{
    m_dragChosen = chosen;
}

void keyboardButCustom::setEnterShape(int shape)
{
    m_enterShape = shape;
    updateIsoMask();
}

void keyboardButCustom::setIsoEnter(bool iso)
{
    m_isoEnter = iso;
    updateIsoMask();
}

void keyboardButCustom::setLightRepaint(bool on)
{
    // Colours taken while repainting was off show from now on.
    if (on && !m_lightRepaint)
        repaintFace();
    m_lightRepaint = on;
}

void keyboardButCustom::setLightColor(const QColor &color)
{
    if (takeLightColor(color))
        repaintFace();
}

bool keyboardButCustom::takeLightColor(const QColor &color)
{
    // The engines hand every key its colour on every frame; only a change is painted.
    if (color == m_lightColor)
        return false;
    m_lightColor = color;
    if (m_lightOff && !m_keyMode && !m_customLight)
        return false; // shows unlit whatever the colour
    m_faceStale = true;
    return m_lightRepaint;
}

void keyboardButCustom::setLightSwitchedOff(bool off)
{
    if (off == m_lightOff)
        return;
    m_lightOff = off;
    if (!m_keyMode && !m_customLight)
        repaintFace();
}

void keyboardButCustom::enterEvent(QEvent *event)
{
    m_hover = true;
    emit sigCustomButMouseEnter();
    QToolButton::enterEvent(event);
    repaintFace();
}

void keyboardButCustom::leaveEvent(QEvent *event)
{
    m_hover = false;
    emit sigCustomButMouseLeave();
    QToolButton::leaveEvent(event);
    repaintFace();
}

// The ISO outline: the full-width top part and the lower part right of the notch.
QPolygon keyboardButCustom::isoOutline() const
{
    const int a = m_notchWidth;
    const int b = m_topHeight;
    const int w = m_keyWidth;
    const int h = m_keyHeight;
    return QPolygon({ QPoint(0, b + 3), QPoint(a - 3, b + 3), QPoint(a - 3, h), QPoint(w, h),
        QPoint(w, 0), QPoint(0, 0), QPoint(0, b) });
}

// The lower left notch of an ISO Enter is neither painted nor part of the mouse area, so
// a press there reaches the key beneath it.
void keyboardButCustom::updateIsoMask()
{
    if (drawsIsoOutline())
        setMask(QRegion(isoOutline(), Qt::OddEvenFill));
    else
        clearMask();
}

bool keyboardButCustom::hitButton(const QPoint &pos) const
{
    if (drawsIsoOutline())
        return QRegion(isoOutline(), Qt::OddEvenFill).contains(pos);
    return QToolButton::hitButton(pos);
}

void keyboardButCustom::setFaceCanvas(QWidget *canvas)
{
    m_faceCanvas = canvas;
    m_shownPart.clear();
}

void keyboardButCustom::repaintFace()
{
    m_faceStale = true;
    KeyFace::repaint(*this, m_faceCanvas, shownPart());
}

void keyboardButCustom::paintEvent(QPaintEvent *)
{
    if (m_faceCanvas)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    paintFace(painter);
}

void keyboardButCustom::paintFace(QPainter &painter, const QPoint &at, qreal pixelRatio) const
{
    const qreal ratio = pixelRatio > 0 ? pixelRatio : painter.device()->devicePixelRatioF();
    const QColor transparent(0, 0, 0, 0);
    m_faceStale = false;

    if (m_customLight) {
        const QColor chosen = (m_selected || m_hover) ? m_accent : transparent;
        if (m_lightColor.red() != 0 || m_lightColor.green() != 0 || m_lightColor.blue() != 0) {
            const QColor frame = (m_dragChosen || m_hover || m_selected) ? m_accent : m_lightColor;
            // The legend beneath shows the colour as the keyboard will (the photo's backing,
            // keyboardImagePage); the frame shows it whole, over a cap left dark.
            draw(painter, at, ratio, transparent, frame);
        } else {
            draw(painter, at, ratio, transparent, chosen);
        }
    } else if (m_keyMode) {
        if (m_marked)
            draw(painter, at, ratio, m_markedFill, m_markedFrame);
        if (m_selected) {
            if (m_hover)
                draw(painter, at, ratio, m_hoverFill, m_hoverFrame);
            else
                draw(painter, at, ratio, m_selectedFill, m_selectedFrame);
        } else if (m_hover) {
            draw(painter, at, ratio, m_hoverFill, m_hoverFrame);
        }
    } else {
        // The face lies beneath the photo, whose legends are cut out: the legend shows the
        // light as bright as it is, a dark or switched-off light as an unlit print.
        const QColor &lit = litColor();
        draw(painter, at, ratio, lit, lit);
    }
}

const QColor &keyboardButCustom::litColor() const
{
    const QColor shown = m_lightOff ? QColor(0, 0, 0, 0) : m_lightColor;
    if (m_litFor != shown) {
        m_litFor = shown;
        m_lit = KeyLegend::lit(shown);
    }
    return m_lit;
}

bool keyboardButCustom::paintSolidPart(QPainter &painter, const QRect &part) const
{
    if (m_customLight || m_keyMode || m_isoEnter)
        return false;
    // The face's fill and frame are one colour but where the frame's antialiased outline
    // lies: within 2 pixels of the edge along the sides, 7 near the rounded corners,
    // whatever the pixel ratio.
    const QRect face = geometry();
    if (!face.adjusted(2, 7, -2, -7).contains(part) && !face.adjusted(7, 2, -7, -2).contains(part))
        return false;
    m_faceStale = false;
    painter.fillRect(part, litColor());
    return true;
}

// Draws the kept face in these colours, made the first time they are drawn on a key of this
// shape.
void keyboardButCustom::draw(
    QPainter &painter, const QPoint &at, qreal ratio, const QColor &fill, const QColor &frame) const
{
    const bool iso = m_isoEnter;
    if (iso && m_enterShape != 1)
        return;
    if (fill.alpha() == 0 && frame.alpha() == 0)
        return;
    const quint64 shape = iso
        ? KeyFace::shapeKey(IsoKey, m_keyWidth, m_keyHeight, m_notchWidth << 12 | m_topHeight)
        : KeyFace::shapeKey(PlainKey, m_keyWidth, m_keyHeight);
    painter.drawImage(at, KeyFace::face(shape, ratio, frame, fill, [&](QImage &face) {
        if (iso)
            paintIsoFace(face, ratio, fill, frame);
        else
            composePlainFace(face, ratio, fill, frame);
    }));
}

// The fill inside, one pixel in from the edge, and over it the 3 px antialiased rounded frame.
void keyboardButCustom::composePlainFace(
    QImage &face, qreal ratio, const QColor &fill, const QColor &frame) const
{
    const int w = m_keyWidth;
    const int h = m_keyHeight;
    // Copies (shared data): a second shape kept may move the first.
    const QImage frameCoverage
        = KeyFace::coverage(KeyFace::shapeKey(PlainKey, w, h, 1), w, h, ratio, [&](QPainter &p) {
              p.setPen(framePen(Qt::white, 3));
              p.drawRoundedRect(QRect(0, 0, w, h), 6, 6);
          });
    const QImage fillCoverage = KeyFace::coverage(KeyFace::shapeKey(PlainKey, w, h, 2), w, h, ratio,
        [&](QPainter &p) { p.fillRect(QRect(1, 1, w - 2, h - 2), Qt::white); });
    KeyFace::compose(face, frameCoverage, frame, &fillCoverage, fill);
}

// The ISO outline is one key of a keyboard: painted as it is.
void keyboardButCustom::paintIsoFace(
    QImage &face, qreal ratio, const QColor &fill, const QColor &frame) const
{
    face = QImage(qMax(1, qCeil(m_keyWidth * ratio)), qMax(1, qCeil(m_keyHeight * ratio)),
        QImage::Format_ARGB32_Premultiplied);
    face.setDevicePixelRatio(ratio);
    face.fill(Qt::transparent);
    QPainter painter(&face);
    painter.setRenderHint(QPainter::Antialiasing, true);
    drawIsoOutline(painter, fill, frame);
}

void keyboardButCustom::drawIsoOutline(
    QPainter &painter, const QColor &fill, const QColor &frame) const
{
    const int a = m_notchWidth;
    const int b = m_topHeight;
    const int w = m_keyWidth;
    const int h = m_keyHeight;
    const int w2 = m_restWidth;
    const auto arc = [&painter](int x, int y, int startDegrees) {
        painter.drawArc(QRect(x, y, 10, 10), startDegrees * 16, 90 * 16);
    };

    painter.setPen(framePen(frame, 2));
    painter.drawLine(5, b, a - 5, b);
    painter.drawLine(a, b + 5, a, h - 5);

    painter.setPen(framePen(frame, 3));
    painter.drawLine(a + 5, h, w - 5, h);
    painter.drawLine(w, h - 5, w, 5);
    painter.drawLine(w - 5, 0, 5, 0);
    painter.drawLine(0, b - 5, 0, 5);

    painter.setPen(framePen(frame, 2));
    arc(0, b - 10, -180);
    arc(a, h - 10, -180);
    arc(a - 10, b, 360);
    arc(w - 10, 0, 360);
    arc(0, 0, 90);
    arc(w - 10, h - 10, -90);

    painter.setPen(framePen(fill, 2));
    arc(a - 8, b - 1, 360);

    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(QRect(2, 2, w - 4, b - 3), 6, 6, Qt::RelativeSize);
    painter.drawRoundedRect(QRect(a + 1, b - 1, w2 - 3, h - 1 - b), 6, 6, Qt::RelativeSize);
}
