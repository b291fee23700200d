#include "keyboardlightpicture.h"

#include "keyboardbutcustom.h"
#include "keylightcanvas.h"
#include "sidelightbuttoncustom.h"

#include <QCoreApplication>
#include <QWidget>

namespace {

bool inGrid(int row, int column)
{
    return row >= 0 && row < 6 && column >= 0 && column < 22;
}

} // namespace

KeyboardLightPicture::~KeyboardLightPicture()
{
    *m_alive = false;
}

void KeyboardLightPicture::setKeyButtons(const QList<keyboardButCustom *> &buttons)
{
    for (auto &row : m_keys) {
        for (auto &key : row)
            key = nullptr;
    }
    for (keyboardButCustom *button : buttons) {
        if (button && inGrid(button->getGridRow(), button->getGridColumn()))
            m_keys[button->getGridRow()][button->getGridColumn()] = button;
    }
}

void KeyboardLightPicture::setKeyButtonMap(const QMap<int, keyboardButCustom *> &buttons)
{
    setKeyButtons(buttons.values());
}

void KeyboardLightPicture::setSideLightButtonList(const QList<sideLightButtonCustom *> &markers)
{
    m_side = markers;
}

QList<KeyGridColor> KeyboardLightPicture::gridColors(const QList<keyboardButCustom *> &keys)
{
    QList<KeyGridColor> out;
    for (keyboardButCustom *key : keys) {
        if (key)
            out.append({ key->getGridRow(), key->getGridColumn(), key->getLightColor() });
    }
    return out;
}

void KeyboardLightPicture::setKeyLightColor(int row, int column, const QColor &color)
{
    if (inGrid(row, column) && m_keys[row][column] && m_keys[row][column]->takeLightColor(color))
        repaintLater(m_keys[row][column], m_keys[row][column]->faceCanvas(),
            m_keys[row][column]->shownPart());
}

QColor KeyboardLightPicture::keyLightColor(int row, int column) const
{
    if (inGrid(row, column) && m_keys[row][column])
        return m_keys[row][column]->getLightColor();
    return QColor(0, 0, 0);
}

void KeyboardLightPicture::setSideLightColor(int index, const QColor &color)
{
    if (index >= 0 && index < m_side.size() && m_side.at(index)
        && m_side.at(index)->takeLightColor(color))
        repaintLater(
            m_side.at(index), m_side.at(index)->faceCanvas(), m_side.at(index)->shownPart());
}

int KeyboardLightPicture::sideMarkerValidStatus(int index) const
{
    if (index >= 0 && index < m_side.size() && m_side.at(index))
        return m_side.at(index)->getValidStatus();
    return 0;
}

void KeyboardLightPicture::repaintLater(QWidget *button, QWidget *canvas, const QRect &shown)
{
    QWidget *parent = canvas ? canvas : button->parentWidget();
    if (!parent) {
        button->update();
        return;
    }
    // On a light canvas, only the part of a button that shows there (mostly a key's legend).
    const QRect area = canvas ? shown : button->geometry();
    if (area.isEmpty())
        return;
    QRect &dirty = m_dirty[parent];
    if (dirty.isNull())
        m_dirtyParents.append(parent);
    // One rectangle around the changed buttons: clipping to a region of a hundred keys
    // costs the painting of every widget beneath them, or on a canvas the rectangles one
    // by one, far more than the few pixels between the keys. (A canvas has the coordinates
    // of the buttons' parent.)
    dirty |= area;
    if (m_repaintQueued || m_inFrame)
        return;
    // The engine hands out a whole frame in one go: the parent paints once, after it.
    m_repaintQueued = true;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [this, alive = m_alive] {
            if (*alive)
                repaintNow();
        },
        Qt::QueuedConnection);
}

void KeyboardLightPicture::beginFrame()
{
    m_inFrame = true;
}

void KeyboardLightPicture::endFrame()
{
    m_inFrame = false;
    if (!m_repaintQueued)
        repaintNow(true);
}

void KeyboardLightPicture::repaintNow(bool atOnce)
{
    m_repaintQueued = false;
    for (const QPointer<QWidget> &parent : qAsConst(m_dirtyParents)) {
        if (!parent)
            continue;
        // A canvas paints the frame alone: at once, it saves posting an update request.
        // Buttons that paint themselves (and all beneath them) wait for the event loop,
        // which paints whatever else changed with them.
        if (atOnce && qobject_cast<KeyLightCanvas *>(parent))
            parent->repaint(m_dirty.value(parent));
        else
            parent->update(m_dirty.value(parent));
    }
    m_dirty.clear();
    m_dirtyParents.clear();
}
