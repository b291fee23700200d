#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

#include <functional>

class QPainter;
class QWidget;

// The faces of key buttons and side markers: flat colours in antialiased shapes. The
// lighting effects paint every key many times a second in ever new colours, and stroking a
// key's rounded frame costs many times more than colouring a picture of it. So a shape is
// painted once, in opaque white on transparency (its coverage), and a face in given colours
// is composed from coverages as painting them in those colours would give.
namespace KeyFace {

// The coverage of a shape in device pixels of the given ratio, kept per `shape` (GUI thread
// only); `paint` paints it in white, in the shape's own coordinates, when it is new.
const QImage &coverage(quint64 shape, int width, int height, qreal pixelRatio,
    const std::function<void(QPainter &)> &paint);

// Sets `face` (made or resized as needed) to `under` in `underColor` with `top` in
// `topColor` over it, both coverages of one size; `under` may be null.
void compose(QImage &face, const QImage &top, const QColor &topColor, const QImage *under,
    const QColor &underColor);

// A face in given colours, kept by shape, pixel ratio and colours: the least recently
// drawn go beyond 24 MB (Wave on a full-size keyboard runs through about 5,000 faces, 20 MB,
// and from then on draws kept ones). `make` makes a face that is not kept. The image is
// valid until the next call.
const QImage &face(quint64 shape, qreal pixelRatio, const QColor &top, const QColor &under,
    const std::function<void(QImage &)> &make);

// The part of a key button's or marker's face that shows on a light canvas: its area less
// what the canvas's kept picture above it covers whole (KeyLightCanvas). Its whole area
// until the canvas found it, or once the face moved.
class ShownPart
{
public:
    void set(const QRect &area, const QRect &shown)
    {
        m_area = area;
        m_shown = shown;
        m_known = true;
    }
    void clear() { m_known = false; }
    QRect of(const QRect &area) const { return m_known && area == m_area ? m_shown : area; }

private:
    QRect m_area;
    QRect m_shown;
    bool m_known = false;
};

// Paints a key button's or marker's face again: on its canvas when one paints the faces
// (in the coordinates of the face's parent, the part that shows there), else the face
// itself.
void repaint(QWidget &face, QWidget *canvas, const QRect &shown);

// A key for `coverage` and `face` from what the shape depends on.
constexpr quint64 shapeKey(int look, int width, int height, int extra = 0)
{
    return quint64(quint8(look)) << 56 | quint64(quint16(width)) << 40
        | quint64(quint16(height)) << 24 | quint64(quint32(extra) & 0xffffff);
}

} // namespace KeyFace
