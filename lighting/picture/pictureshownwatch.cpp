/*
 * Tracks whether a picture widget is really on screen, meaning visible with its window not
 * minimised, and emits shownChanged only when that answer flips. It filters Show, Hide,
 * ParentChange and WindowStateChange events on the picture and on its top-level window. Each burst
 * of events collapses into one zero-timer recheck, which first follows the window again in case
 * reparenting moved the picture.
 */
#include "pictureshownwatch.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

PictureShownWatch::PictureShownWatch(QWidget *picture)
    : QObject(picture)
    , m_picture(picture)
{
    picture->installEventFilter(this);
    watchWindow();
    m_shown = isOnScreen(picture);
}

bool PictureShownWatch::isOnScreen(const QWidget *picture)
{
    return picture && picture->isVisible() && !picture->window()->isMinimized();
}

void PictureShownWatch::watchWindow()
{
    QWidget *window = m_picture ? m_picture->window() : nullptr;
    if (window == m_window)
        return;
    if (m_window && m_window != m_picture)
        m_window->removeEventFilter(this);
    m_window = window;
    if (m_window && m_window != m_picture)
        m_window->installEventFilter(this);
}

bool PictureShownWatch::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::ParentChange:
    case QEvent::WindowStateChange:
        // Looked at once the change is complete (a hidden ancestor hides its children
        // one after the other; a window manager's minimise comes with an unmap).
        if (!m_recheckQueued) {
            m_recheckQueued = true;
            // The zero timer runs after the pending events, and m_recheckQueued keeps a burst to a
            // single recheck.
            QTimer::singleShot(0, this, [this] { recheck(); });
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void PictureShownWatch::recheck()
{
    m_recheckQueued = false;
    watchWindow();
    const bool shown = isOnScreen(m_picture);
    if (shown == m_shown)
        return;
    m_shown = shown;
    emit shownChanged(shown);
}
