#pragma once

#include <QColor>
#include <QPoint>
#include <QPolygon>
#include <QToolButton>

#include "keyface.h"

// The transparent button over one key of the keyboard photo. It paints only frames and
// fills: key mode (selection, marks, hover), light mode (the key's light colour as its
// legend shows it through the photo's cut-out on the dark cap: KeyLegend::lit) and custom
// light mode (light colours being edited, with an accent frame on chosen keys).
// An ISO Enter is drawn as two joined rectangles and clipped to that shape.
class QImage;
class QPainter;

class keyboardButCustom : public QToolButton
{
    Q_OBJECT
public:
    explicit keyboardButCustom(QWidget *parent = nullptr);
    ~keyboardButCustom() override;

    void setKeySize(int width, int height);
    void setKeyPos(int x, int y);
    void setKeyInfo(int keyDec, const QString &keyCharacter);
    void setGridPos(int row, int column);
    void setMarked(bool marked);
    void setSelected(bool selected, bool repaint);
    // Called after setKeySize: the rest width and height follow from the key size.
    void setEnterNotch(int notchWidth, int topHeight);
    void setThemeColors(const QColor &clickedColor, const QColor &customColor);
    void setKeyMode(bool keyMode);
    void setCustomLightMode(bool on);
    void setDragChosen(bool chosen);
    void setEnterShape(int shape);
    void setIsoEnter(bool iso);
    void setLightRepaint(bool on);
    void setLightColor(const QColor &color);
    // Takes the colour without painting; true when the button must be painted again for
    // it (the caller then updates its area, with others at once).
    bool takeLightColor(const QColor &color);
    // The keyboard's light switched off: in light mode the face shows the key unlit and
    // stands still; the colours given meanwhile are kept and show once it is on again.
    void setLightSwitchedOff(bool off);
    bool isLightSwitchedOff() const { return m_lightOff; }
    // With a canvas, the button paints nothing itself: the canvas (a widget over it, in its
    // parent's coordinates) paints its face, and the button's repaints go to the canvas.
    void setFaceCanvas(QWidget *canvas);
    QWidget *faceCanvas() const { return m_faceCanvas; }
    // The part of the face that shows on the canvas (KeyFace::ShownPart), in the parent's
    // coordinates: what a change of the face paints again there.
    void setShownPart(const QRect &shown) { m_shownPart.set(geometry(), shown); }
    QRect shownPart() const { return m_shownPart.of(geometry()); }
    // Paints the face as the button shows it now, its top left corner at `at`, for the
    // painter's device pixel ratio (given, or else asked of the device).
    void paintFace(QPainter &painter, const QPoint &at = QPoint(), qreal pixelRatio = 0) const;
    // In light mode a plain key's face is one colour but for its antialiased outline: fills
    // `part` (in the parent's coordinates) as the face paints it there when `part` lies
    // inside that, and says so; false (nothing painted) otherwise.
    bool paintSolidPart(QPainter &painter, const QRect &part) const;
    // An ISO Enter's outline: the button's mask (the notch is not part of it).
    bool hasIsoOutline() const { return drawsIsoOutline(); }

    // Whether the face on screen is the one the button's state asks for: nothing changed
    // since it was last painted, or nothing asks to paint it (light repaints off).
    bool faceUpToDate() const { return !m_faceStale || !m_lightRepaint; }
    bool isCustomLightMode() const { return m_customLight; }

    bool isSelected() const { return m_selected; }
    bool isMarked() const { return m_marked; }
    bool isDragChosen() const { return m_dragChosen; }
    int getPosX() const { return m_keyX; }
    int getPosY() const { return m_keyY; }
    QPoint getPos() const { return m_pos; }
    int getKeyDec() const { return m_keyDec; }
    QString getKeyCharacter() const { return m_keyCharacter; }
    QColor getLightColor() const { return m_lightColor; }
    int getGridRow() const { return m_gridRow; }
    int getGridColumn() const { return m_gridColumn; }
    int getRestWidth() const { return m_restWidth; }
    int getRestHeight() const { return m_restHeight; }

signals:
    void sigCustomButMouseEnter();
    void sigCustomButMouseLeave();

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override;

private:
    void repaintFace();
    // The colour of the face in light mode.
    const QColor &litColor() const;
    bool drawsIsoOutline() const { return m_isoEnter && m_enterShape == 1; }
    QPolygon isoOutline() const;
    void updateIsoMask();
    void draw(QPainter &painter, const QPoint &at, qreal ratio, const QColor &fill,
        const QColor &frame) const;
    void composePlainFace(QImage &face, qreal ratio, const QColor &fill, const QColor &frame) const;
    void paintIsoFace(QImage &face, qreal ratio, const QColor &fill, const QColor &frame) const;
    void drawIsoOutline(QPainter &painter, const QColor &fill, const QColor &frame) const;

    bool m_hover = false;
    int m_keyWidth = 34;
    int m_keyHeight = 38;
    bool m_marked = false;
    bool m_selected = false;
    int m_keyX = 0;
    int m_keyY = 0;
    int m_gridRow = 0;
    int m_gridColumn = 0;
    int m_keyDec = 0;
    QString m_keyCharacter;
    QPoint m_pos;
    int m_enterShape = 0;
    bool m_isoEnter = false;
    int m_notchWidth = 0;
    int m_topHeight = 0;
    int m_restWidth = 0;
    int m_restHeight = 0;
    bool m_keyMode = true;
    bool m_customLight = false;
    bool m_lightRepaint = false;
    bool m_lightOff = false;
    QColor m_hoverFill = QColor(255, 49, 53, 50);
    QColor m_hoverFrame = QColor(255, 49, 53);
    QColor m_selectedFill = QColor(255, 128, 0, 50);
    QColor m_selectedFrame = QColor(255, 128, 0);
    QColor m_markedFill = QColor(255, 49, 53, 50);
    QColor m_markedFrame = QColor(255, 49, 53);
    QColor m_lightColor = QColor(0, 0, 0, 0);
    // The light as the face shows it (KeyLegend::lit), for the light it was made of.
    mutable QColor m_litFor = QColor(0, 0, 0, 1);
    mutable QColor m_lit;
    QColor m_accent = QColor(255, 49, 53);
    bool m_dragChosen = false;
    QWidget *m_faceCanvas = nullptr;
    KeyFace::ShownPart m_shownPart;
    mutable bool m_faceStale = false; // changed since the face was last painted
};
