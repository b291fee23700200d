#pragma once

#include "lightpicture.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QRect>

#include <memory>

class QWidget;
class keyboardButCustom;
class sideLightButtonCustom;

// The keyboard picture's key buttons and side markers as the lighting engine sees them.
// The device page fills it from the picture (a button in every grid slot) whenever it
// shows the keyboard lighting view, and hands it to lightDealMain::setLightPicture.
// Slots without a button read black and ignore colours. Only buttons whose colour changed
// are painted again, all of a frame with one update of their parent (the rectangle around
// them) once the frame is done; while a canvas paints the faces (KeyLightCanvas), of the
// canvas instead, around the parts of them that show there (KeyFace::ShownPart).
class KeyboardLightPicture : public LightPicture
{
public:
    KeyboardLightPicture() = default;
    ~KeyboardLightPicture() override;
    KeyboardLightPicture(const KeyboardLightPicture &) = delete;
    KeyboardLightPicture &operator=(const KeyboardLightPicture &) = delete;

    // Places every button at its grid slot (getGridRow, getGridColumn).
    void setKeyButtons(const QList<keyboardButCustom *> &buttons);
    void setKeyButtonMap(const QMap<int, keyboardButCustom *> &buttons);
    // The side markers in strip order.
    void setSideLightButtonList(const QList<sideLightButtonCustom *> &markers);

    // Grid slots and colours of keys, for lightDealMain::setCustomLightColors.
    static QList<KeyGridColor> gridColors(const QList<keyboardButCustom *> &keys);

    void setKeyLightColor(int row, int column, const QColor &color) override;
    QColor keyLightColor(int row, int column) const override;
    int sideMarkerCount() const override { return m_side.size(); }
    void setSideLightColor(int index, const QColor &color) override;
    int sideMarkerValidStatus(int index) const override;
    // A frame's changes are painted right at its end (a canvas paints at once), without a
    // round through the event loop.
    void beginFrame() override;
    void endFrame() override;

private:
    // Adds a button's area (on a canvas, the part of it that shows there) to what its
    // canvas, or else its parent, paints again at the end of the frame.
    void repaintLater(QWidget *button, QWidget *canvas, const QRect &shown);
    void repaintNow(bool atOnce = false);

    keyboardButCustom *m_keys[6][22] = {};
    QList<sideLightButtonCustom *> m_side;
    QHash<QWidget *, QRect> m_dirty; // by parent
    QList<QPointer<QWidget>> m_dirtyParents;
    bool m_repaintQueued = false;
    bool m_inFrame = false;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
