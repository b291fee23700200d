#include "keylightcanvas.h"

#include "keyboardbutcustom.h"
#include "sidelightbuttoncustom.h"

#include <QChildEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QtMath>

namespace {

QWidget *homeOf(QWidget *picture)
{
    return picture->parentWidget() ? picture->parentWidget() : picture;
}

// A widget added to or removed from a watched parent, other than the canvas.
bool isOtherWidget(QEvent *event, const QWidget *canvas)
{
    const QObject *child = static_cast<QChildEvent *>(event)->child();
    return child != canvas && child->isWidgetType();
}

} // namespace

KeyLightCanvas::KeyLightCanvas(QWidget *picture)
    : QWidget(homeOf(picture))
    , m_picture(picture)
{
    setObjectName(QStringLiteral("keyLightCanvas"));
    // Clicks, hovers and drags reach the buttons beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Every pixel is painted here: nothing beneath is painted for a frame.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
    picture->installEventFilter(this);
    // Without its picture the canvas has nothing to show.
    connect(picture, &QObject::destroyed, this, [this] {
        handBack();
        deleteLater();
    });
}

KeyLightCanvas::~KeyLightCanvas()
{
    unwatchAll();
    setCanvasOfFaces(nullptr);
}

void KeyLightCanvas::setWanted(bool wanted)
{
    if (wanted == m_wanted)
        return;
    m_wanted = wanted;
    if (wanted)
        refresh();
    else
        handBack();
}

void KeyLightCanvas::refresh()
{
    if (!m_wanted)
        return;
    handBack();
    if (m_takeOverQueued)
        return;
    // Layouts and style sheets settle first: the surroundings are rendered as they end up.
    m_takeOverQueued = true;
    QTimer::singleShot(0, this, [this] {
        m_takeOverQueued = false;
        takeOver();
    });
}

// The buttons paint themselves again (hiding the canvas repaints them).
void KeyLightCanvas::handBack()
{
    unwatchAll();
    m_beneath = QImage();
    m_above = QImage();
    setCanvasOfFaces(nullptr);
    if (!isHidden())
        hide();
}

void KeyLightCanvas::takeOver()
{
    if (!m_picture || !m_wanted || !m_picture->isVisible() || m_picture->size().isEmpty())
        return;
    followPicture();
    setGeometry(parentWidget() == m_picture ? m_picture->rect() : m_picture->geometry());
    // The faces paint nothing from now on, so the picture renders what lies beneath them;
    // then each learns what of it shows.
    setCanvasOfFaces(this);
    renderAround(m_beneath, m_above);
    setCanvasOfFaces(this);

    QWidget *window = m_picture->window();
    if (window != m_picture)
        watch(window);
    if (QWidget *parent = m_picture->parentWidget()) {
        watch(parent);
        for (QObject *object : parent->children()) {
            auto *sibling = qobject_cast<QWidget *>(object);
            if (sibling && sibling != m_picture && sibling != this && !sibling->isWindow())
                watch(sibling);
        }
    }
    raise();
    show();
}

void KeyLightCanvas::followPicture()
{
    if (!m_picture)
        return;
    QWidget *home = homeOf(m_picture);
    if (parentWidget() == home)
        return;
    handBack();
    setParent(home); // hidden until it takes over again
}

// From the window down to the picture: each ancestor on its own, then its children beneath
// the next one, and the picture with its children (the faces paint nothing, the canvas is
// hidden). The picture's siblings over it go to `above`; what lies over the ancestors is
// painted over the canvas as before.
void KeyLightCanvas::renderAround(QImage &beneath, QImage &above)
{
    QWidget *window = m_picture->window();
    const qreal ratio = window->devicePixelRatioF();
    const auto newImage = [&] {
        QImage image(m_picture->size() * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        return image;
    };
    beneath = newImage();
    above = QImage();
    const QPoint origin = m_picture->mapTo(window, QPoint());
    const QRect area(origin, m_picture->size()); // in the window
    const auto renderPart = [&](QImage &image, QWidget *widget, QWidget::RenderFlags flags) {
        const QPoint at = widget->mapTo(window, QPoint());
        const QRect part = area.translated(-at) & widget->rect();
        if (part.isEmpty())
            return;
        QPainter painter(&image);
        widget->render(&painter, at + part.topLeft() - origin, QRegion(part), flags);
    };

    QList<QWidget *> chain;
    for (QWidget *w = m_picture; w; w = w->parentWidget()) {
        chain.prepend(w);
        if (w->isWindow())
            break;
    }
    for (int i = 0; i + 1 < chain.size(); ++i) {
        QWidget *ancestor = chain.at(i);
        QWidget *next = chain.at(i + 1);
        renderPart(beneath, ancestor,
            ancestor->isWindow() ? QWidget::DrawWindowBackground : QWidget::RenderFlags());
        bool over = false;
        for (QObject *object : ancestor->children()) {
            auto *child = qobject_cast<QWidget *>(object);
            if (!child)
                continue;
            if (child == next) {
                over = true;
                continue;
            }
            if (child == this || child->isWindow() || child->isHidden())
                continue;
            if (!over) {
                renderPart(beneath, child, QWidget::DrawChildren);
            } else if (next == m_picture) {
                if (above.isNull())
                    above = newImage();
                renderPart(above, child, QWidget::DrawChildren);
            }
        }
    }
    renderPart(beneath, m_picture,
        m_picture->isWindow() ? QWidget::DrawChildren | QWidget::DrawWindowBackground
                              : QWidget::DrawChildren);
}

// Where the picture above covers a face whole (opaque), whatever the face paints there never
// shows: only the rest of it is painted for a frame (a key's legend, the photo lying over
// the keys), and a face of which nothing shows is not painted.
QRect KeyLightCanvas::shownPart(const QRect &area) const
{
    if (m_above.isNull())
        return area;
    // The face's device pixels that the picture above lets through (not opaque).
    const qreal ratio = m_above.devicePixelRatioF();
    const QRect pixels = QRect(qFloor(area.left() * ratio), qFloor(area.top() * ratio),
        qCeil(area.width() * ratio), qCeil(area.height() * ratio))
                             .intersected(m_above.rect());
    int left = pixels.right() + 1, right = pixels.left() - 1;
    int top = pixels.bottom() + 1, bottom = pixels.top() - 1;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(m_above.constScanLine(y));
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            if (qAlpha(line[x]) == 255)
                continue;
            left = qMin(left, x);
            right = qMax(right, x);
            top = qMin(top, y);
            bottom = qMax(bottom, y);
        }
    }
    if (left > right)
        return QRect();
    return QRect(QPoint(qFloor(left / ratio), qFloor(top / ratio)),
        QPoint(qCeil((right + 1) / ratio) - 1, qCeil((bottom + 1) / ratio) - 1))
        .intersected(area);
}

void KeyLightCanvas::setCanvasOfFaces(QWidget *canvas)
{
    if (!m_picture)
        return;
    for (QObject *object : m_picture->children()) {
        if (auto *key = qobject_cast<keyboardButCustom *>(object)) {
            key->setFaceCanvas(canvas);
            if (canvas)
                key->setShownPart(shownPart(key->geometry()));
        } else if (auto *marker = qobject_cast<sideLightButtonCustom *>(object)) {
            marker->setFaceCanvas(canvas);
            if (canvas)
                marker->setShownPart(shownPart(marker->geometry()));
        }
    }
}

void KeyLightCanvas::watch(QWidget *widget)
{
    widget->installEventFilter(this);
    m_watched.append(widget);
}

void KeyLightCanvas::unwatchAll()
{
    for (const QPointer<QWidget> &widget : qAsConst(m_watched)) {
        if (widget)
            widget->removeEventFilter(this);
    }
    m_watched.clear();
}

bool KeyLightCanvas::event(QEvent *event)
{
    const bool done = QWidget::event(event);
    // A style sheet that reaches the canvas (a rule for every widget of the page) turns
    // opaque painting off when it polishes it, after which every frame would paint all
    // that lies beneath again.
    if (event->type() == QEvent::Polish || event->type() == QEvent::StyleChange)
        setAttribute(Qt::WA_OpaquePaintEvent);
    return done;
}

void KeyLightCanvas::paintEvent(QPaintEvent *event)
{
    if (!m_picture)
        return;
    QPainter painter(this);
    const QRect area = event->rect();
    const auto drawKept = [&](const QImage &image) {
        const qreal ratio = image.devicePixelRatioF();
        painter.drawImage(area.topLeft(), image,
            QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio));
    };
    if (!m_beneath.isNull()) {
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        drawKept(m_beneath);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    // In the picture's stacking order, as the buttons would paint themselves. (Asking a
    // widget for its pixel ratio walks up to its window: once is enough.) What the picture
    // above covers whole is not painted; a part of a key in one colour is filled.
    const qreal ratio = devicePixelRatioF();
    for (QObject *object : m_picture->children()) {
        if (!object || !object->isWidgetType())
            continue;
        auto *face = static_cast<QWidget *>(object);
        if (face == this || face->isHidden() || !face->geometry().intersects(area))
            continue;
        if (auto *key = qobject_cast<keyboardButCustom *>(face)) {
            const QRect shown = key->shownPart().intersected(area);
            if (shown.isEmpty() || key->paintSolidPart(painter, shown))
                continue;
            if (key->hasIsoOutline()) {
                painter.setClipRegion(key->mask().translated(key->pos()));
                key->paintFace(painter, key->pos(), ratio);
                painter.setClipping(false);
            } else {
                key->paintFace(painter, key->pos(), ratio);
            }
        } else if (auto *marker = qobject_cast<sideLightButtonCustom *>(face)) {
            if (marker->shownPart().intersects(area))
                marker->paintFace(painter, marker->pos(), ratio);
        }
    }
    if (!m_above.isNull())
        drawKept(m_above);
}

bool KeyLightCanvas::eventFilter(QObject *watched, QEvent *event)
{
    const bool picture = watched == m_picture;
    if (!m_picture)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Hide:
        if (picture)
            handBack();
        else
            refresh();
        break;
    case QEvent::Move:
        // The window moving on the screen moves everything in it alike.
        if (picture || !static_cast<QWidget *>(watched)->isWindow())
            refresh();
        break;
    case QEvent::Show:
    case QEvent::Resize:
    case QEvent::ZOrderChange:
        refresh();
        break;
    case QEvent::ParentChange:
        if (picture) {
            followPicture();
            refresh();
        }
        break;
    case QEvent::ChildAdded:
    case QEvent::ChildRemoved:
        if (isOtherWidget(event, this)
            && (picture || watched == m_picture->parentWidget()))
            refresh();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}
