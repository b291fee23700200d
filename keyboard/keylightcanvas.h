#pragma once

#include <QImage>
#include <QList>
#include <QPointer>
#include <QWidget>

// Paints the light faces of the keyboard picture's key buttons and side markers in one
// widget while the picture shows light colours. Every lighting frame changes colours all
// over the keyboard; painted by the buttons themselves, a frame would paint a hundred
// widgets and, since they are see-through, the photo and every widget beneath and above
// them. The canvas lies over the picture and whatever lies over it in the picture's parent
// (the photo, for keyboards whose light shines through it); it takes no mouse input (the
// buttons beneath still get it), is opaque and paints a kept picture of what lies beneath
// the faces, the faces, and a kept picture of what lies above them: a frame paints this
// one widget only.
//
// Those pictures are rendered again whenever they may have changed: the picture or a
// widget beside it is shown, hidden, moved, resized, raised or lowered, the window
// resized, keys or markers added or removed, the theme changed (`refresh`). Until then the
// buttons paint themselves, so the screen always shows what it would without the canvas.
class KeyLightCanvas : public QWidget
{
    Q_OBJECT
public:
    // A child of the picture's parent (of the picture while it has none), covering the
    // picture: its coordinates are the picture's.
    explicit KeyLightCanvas(QWidget *picture);
    ~KeyLightCanvas() override;

    // Whether the faces are to be painted here (the picture shows light colours) or by the
    // buttons themselves.
    void setWanted(bool wanted);
    bool isWanted() const { return m_wanted; }
    // Painting here now (what lies beneath is kept).
    bool isPainting() const { return isVisible() && !m_beneath.isNull(); }
    // What lies beneath or above may have changed: the buttons paint themselves until it
    // is rendered again, after the events pending now.
    void refresh();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void takeOver();
    void handBack();
    void followPicture();
    void setCanvasOfFaces(QWidget *canvas);
    void watch(QWidget *widget);
    void unwatchAll();
    void renderAround(QImage &beneath, QImage &above);
    QRect shownPart(const QRect &area) const;

    QPointer<QWidget> m_picture; // gone first when their parent deletes both
    bool m_wanted = false;
    bool m_takeOverQueued = false;
    QImage m_beneath;
    QImage m_above;
    // The window and the picture's siblings, watched while the canvas paints.
    QList<QPointer<QWidget>> m_watched;
};
