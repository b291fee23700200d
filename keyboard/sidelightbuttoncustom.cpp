#include "sidelightbuttoncustom.h"

#include "keyface.h"
#include "keylegend.h"

#include <QLinearGradient>
#include <QPainter>

namespace {

// Apart from the keys' looks (KeyFace keeps both).
enum Look { Marker = 8, RoundedMarker };

} // namespace

sideLightButtonCustom::sideLightButtonCustom(QWidget *parent)
    : QToolButton(parent)
{
}

sideLightButtonCustom::~sideLightButtonCustom() = default;

void sideLightButtonCustom::setLightSize(int width, int height)
{
    m_width = width;
    m_height = height;
    m_face = QImage();
    setFixedSize(width, height);
}

void sideLightButtonCustom::setLightPos(int x, int y)
{
    m_x = x;
    m_y = y;
    m_pos = QPoint(x, y);
}

void sideLightButtonCustom::setIndexAndStatus(int index, int validStatus)
{
    m_index = index;
    m_validStatus = validStatus;
}

void sideLightButtonCustom::setDrawRounded(bool rounded)
{
    m_rounded = rounded;
    m_face = QImage();
}

void sideLightButtonCustom::setLightColor(const QColor &color)
{
    if (takeLightColor(color))
        KeyFace::repaint(*this, m_faceCanvas, shownPart());
}

void sideLightButtonCustom::setFaceCanvas(QWidget *canvas)
{
    m_faceCanvas = canvas;
    m_shownPart.clear();
}

bool sideLightButtonCustom::takeLightColor(const QColor &color)
{
    // The engine hands every marker its colour on every frame; only a change is painted.
    if (color == m_color)
        return false;
    m_color = color;
    return !m_lightOff;
}

void sideLightButtonCustom::setLightSwitchedOff(bool off)
{
    if (off == m_lightOff)
        return;
    m_lightOff = off;
    KeyFace::repaint(*this, m_faceCanvas, shownPart());
}

void sideLightButtonCustom::paintEvent(QPaintEvent *)
{
    if (m_faceCanvas)
        return;
    QPainter painter(this);
    paintFace(painter);
}

void sideLightButtonCustom::paintFace(QPainter &painter, const QPoint &at, qreal pixelRatio) const
{
    const int w = m_width;
    const int h = m_height;
    if (w == h)
        return; // spare entries are square and never lit
    // A dim light fades into what lies around it; a dark one shows nothing.
    const QColor shown = KeyLegend::glow(m_color);
    if (shown.alpha() == 0 || m_lightOff)
        return;

    const qreal ratio = pixelRatio > 0 ? pixelRatio : painter.device()->devicePixelRatioF();
    const bool rounded = w > h && m_rounded;
    const quint64 shape = KeyFace::shapeKey(rounded ? RoundedMarker : Marker, w, h);
    if (m_face.isNull() || m_faceFor != shown.rgba() || m_faceRatio != ratio) {
        // The gradient runs from transparency to the colour and back: the marker is its
        // white picture's coverage in the colour.
        const QImage &coverage = KeyFace::coverage(
            shape, w, h, ratio, [this](QPainter &onFace) { paintShape(onFace, Qt::white); });
        KeyFace::compose(m_face, coverage, shown, nullptr, QColor());
        m_faceFor = shown.rgba();
        m_faceRatio = ratio;
    }
    painter.drawImage(at, m_face);
}

void sideLightButtonCustom::paintShape(QPainter &painter, const QColor &color) const
{
    const int w = m_width;
    const int h = m_height;
    painter.setPen(Qt::NoPen);
    const bool horizontal = w > h;
    QLinearGradient gradient(0, 0, horizontal ? w : 0, horizontal ? 0 : h);
    gradient.setColorAt(0, QColor(0, 0, 0, 0));
    gradient.setColorAt(0.5, color);
    gradient.setColorAt(1, QColor(0, 0, 0, 0));
    gradient.setSpread(QGradient::RepeatSpread);
    painter.setBrush(gradient);
    if (horizontal && m_rounded) {
        const int radius = h / 2 - 1;
        painter.drawRoundedRect(QRect(0, 0, w, h), radius, radius);
    } else {
        painter.drawRect(QRect(0, 0, w, h));
    }
}
