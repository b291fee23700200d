#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QToolButton>

#include "keyface.h"

class QPainter;

// Marker of one LED of a keyboard's side-light strip: a thin bar in the LED's colour,
// brightest in its middle and fading to transparent at both ends.
class sideLightButtonCustom : public QToolButton
{
    Q_OBJECT
public:
    explicit sideLightButtonCustom(QWidget *parent = nullptr);
    ~sideLightButtonCustom() override;

    void setLightSize(int width, int height);
    void setLightPos(int x, int y);
    void setIndexAndStatus(int index, int validStatus);
    void setDrawRounded(bool rounded);
    void setLightColor(const QColor &color);
    // Takes the colour without painting; true when the marker must be painted again for
    // it (the caller then updates its area, with others at once).
    bool takeLightColor(const QColor &color);
    // The keyboard's light switched off: the marker shows nothing and stands still; the
    // colours given meanwhile are kept and show once it is on again.
    void setLightSwitchedOff(bool off);
    bool isLightSwitchedOff() const { return m_lightOff; }
    // With a canvas, the marker paints nothing itself: the canvas (a widget over it, in its
    // parent's coordinates) paints its face, and the marker's repaints go to the canvas.
    void setFaceCanvas(QWidget *canvas);
    QWidget *faceCanvas() const { return m_faceCanvas; }
    // The part of the face that shows on the canvas (KeyFace::ShownPart), in the parent's
    // coordinates: what a change of the face paints again there.
    void setShownPart(const QRect &shown) { m_shownPart.set(geometry(), shown); }
    QRect shownPart() const { return m_shownPart.of(geometry()); }
    // Paints the face as the marker shows it now, its top left corner at `at`, for the
    // painter's device pixel ratio (given, or else asked of the device).
    void paintFace(QPainter &painter, const QPoint &at = QPoint(), qreal pixelRatio = 0) const;

    int getValidStatus() const { return m_validStatus; }
    int getIndex() const { return m_index; }
    QPoint getPos() const { return m_pos; }
    QColor getLightColor() const { return m_color; }
    bool isDrawRounded() const { return m_rounded; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void paintShape(QPainter &painter, const QColor &color) const;

    int m_width = 10;
    int m_height = 10;
    int m_x = 0;
    int m_y = 0;
    int m_index = 0;
    int m_validStatus = 0;
    QPoint m_pos;
    QColor m_color = QColor(0, 0, 0, 128);
    bool m_rounded = false;
    bool m_lightOff = false;
    QWidget *m_faceCanvas = nullptr;
    KeyFace::ShownPart m_shownPart;
    // The face in the colour it was last painted in: a lighting effect gives a marker ever
    // new colours, so it is made again in place rather than kept with other faces.
    mutable QImage m_face;
    mutable QRgb m_faceFor = 0;
    mutable qreal m_faceRatio = 0;
};
