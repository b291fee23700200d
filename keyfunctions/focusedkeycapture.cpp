/*
 * Watches the field's focus: FocusIn starts the hook in the given mode and FocusOut stops it, each
 * right after announcing the change. m_running records whether a start is still outstanding, so
 * the destructor can stop it.
 */
#include "focusedkeycapture.h"

#include "windowshookinterface.h"

#include <QEvent>
#include <QWidget>

FocusedKeyCapture::FocusedKeyCapture(QWidget *field, int hookMode, QObject *parent)
    : QObject(parent)
    , m_field(field)
    , m_hook(new WindowsHookInterface(this))
    , m_mode(hookMode)
{
    field->installEventFilter(this);
}

FocusedKeyCapture::~FocusedKeyCapture()
{
    // Leaving with the focus in the field must not leave the hooks behind.
    if (m_running)
        m_hook->stopHook();
}

bool FocusedKeyCapture::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_field) {
        if (event->type() == QEvent::FocusIn) {
            emit focusChanged(true);
            m_hook->startHook(m_mode);
            m_running = true;
        } else if (event->type() == QEvent::FocusOut) {
            emit focusChanged(false);
            m_hook->stopHook();
            m_running = false;
        }
    }
    // The event is never consumed, so the field still gets its own focus handling.
    return QObject::eventFilter(watched, event);
}
