/*
 * Turns the input-hook backend's keyboard and mouse events into signals on one receiver object.
 * startHook installs the keyboard hook, then the mouse hook, and adds an application-wide filter
 * that drops key events in this program's windows while the keyboard hook is in place; removeHooks
 * undoes each part that is installed. Each hook event runs keyboardHookProc or mouseHookProc,
 * which look up the receiver in a process-wide registry at the moment of the event.
 * keyboardHookProc keeps a table of held keys: a repeated key-down is neither signalled nor
 * swallowed, and a key-up drops the key again.
 */
#include "windowshookinterface.h"

#include "ddatamanager.h"
#include "inputhookbackend.h"
#include "linuxkeymap.h"

#include <QCoreApplication>
#include <QDebug>
#include <QKeyEvent>
#include <QMap>
#include <QPointer>

#include <cstring>
#include "debuglines.h"

namespace {

// Length of the held-key table, and the number of bytes a key-up's shift works over.
constexpr int PressedKeySlots = 128;

// The only key ever stored is ReceiverKey, so the map holds at most one instance; inserting under
// it replaces the earlier receiver.
QMap<QString, WindowsHookInterface *> &hookRegistry()
{
    static QMap<QString, WindowsHookInterface *> registry;
    return registry;
}

const QString ReceiverKey = QStringLiteral("HOOK");

// Set only after a successful install and cleared by removeHooks; while either is set, startHook
// installs nothing more, though it has already emptied the table unless the mode is 4.
bool g_keyboardHook = false;
bool g_mouseHook = false;
// The first g_pressedKeyCount entries are the held keys in press order; the rest stay zero. Only
// codes 0 to 255 are stored, so each fits a byte.
unsigned char g_pressedKeyTable[PressedKeySlots] = {};
int g_pressedKeyCount = 0;
// Key-downs beyond the table are signalled but not stored; their key-ups find nothing.

// Keeps the keys the keyboard hook swallows out of this program's own windows: the hooks
// of an X display only observe, so a focused field would otherwise type the key that is
// being captured or recorded.
class OwnWindowKeyFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    // Returning true stops the event before any widget sees it; auto-repeats and passed keys go
    // on. ShortcutOverride is caught as well so that a captured key does not fire a shortcut.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::KeyPress || type == QEvent::KeyRelease
            || type == QEvent::ShortcutOverride) {
            auto *key = static_cast<QKeyEvent *>(event);
            if (!key->isAutoRepeat() && !isPassed(*key))
                return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // Maps the native code to a virtual-key code and asks isPassedKey; when the code is 8 or less
    // or has no mapping, falls back to the Qt key, where the three lock keys and Control pass.
    static bool isPassed(const QKeyEvent &event)
    {
        linuxkeymap::WindowsKey windowsKey;
        // On X the native scan code is the X keycode, the Linux code plus 8.
        if (event.nativeScanCode() > 8
            && linuxkeymap::windowsKey(int(event.nativeScanCode()) - 8, &windowsKey))
            return WindowsHookInterface::isPassedKey(windowsKey.vk);
        switch (event.key()) {
        case Qt::Key_CapsLock:
        case Qt::Key_NumLock:
        case Qt::Key_ScrollLock:
        case Qt::Key_Control:
            return true;
        default:
            return false;
        }
    }
};

QPointer<OwnWindowKeyFilter> g_ownWindowFilter;

// The filter is a child of the application; deleting it takes it out of the application's filters
// and nulls the QPointer, so the next call with true installs a fresh one. Without an application
// nothing is installed.
void setOwnWindowFilter(bool on)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (on && app && !g_ownWindowFilter) {
        g_ownWindowFilter = new OwnWindowKeyFilter(app);
        app->installEventFilter(g_ownWindowFilter);
    } else if (!on && g_ownWindowFilter) {
        delete g_ownWindowFilter.data();
    }
}

void logInstallFailure(const char *which, long code, const QString &why)
{
    qCDebug(velmarkDebug).noquote() << QString::asprintf("Set %s Hook error, error code=%ld", which, code);
    DDataManager::getInstance()->writeLog(
        QStringLiteral("Global %1 hook not installed: %2").arg(QLatin1String(which), why));
}

} // namespace

// Registering the two types lets the signals carry them over queued connections. The newest
// instance becomes the receiver.
WindowsHookInterface::WindowsHookInterface(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<WPARAM>("WPARAM");
    qRegisterMetaType<LPARAM>("LPARAM");
    hookRegistry().insert(ReceiverKey, this);
}

WindowsHookInterface::~WindowsHookInterface()
{
    // The hooks must never deliver to a destroyed object.
    if (hookRegistry().value(ReceiverKey) == this)
        hookRegistry().remove(ReceiverKey);
}

WindowsHookInterface *WindowsHookInterface::receiver()
{
    return hookRegistry().value(ReceiverKey, nullptr);
}

void WindowsHookInterface::resetRegistry()
{
    removeHooks();
    hookRegistry().clear();
    std::memset(g_pressedKeyTable, 0, sizeof g_pressedKeyTable);
    g_pressedKeyCount = 0;
}

bool WindowsHookInterface::isKeyboardHookInstalled()
{
    return g_keyboardHook;
}

bool WindowsHookInterface::isMouseHookInstalled()
{
    return g_mouseHook;
}

QList<int> WindowsHookInterface::pressedKeys()
{
    QList<int> keys;
    for (int i = 0; i < g_pressedKeyCount; ++i)
        keys.append(g_pressedKeyTable[i]);
    return keys;
}

// If the keyboard hook fails, nothing is installed. If the mouse hook fails, the keyboard hook and
// filter stay, and a later call returns 1 at once without trying the mouse hook again.
int WindowsHookInterface::startHook(int mode)
{
    if (mode != 4) {
        std::memset(g_pressedKeyTable, 0, sizeof g_pressedKeyTable);
        g_pressedKeyCount = 0;
    }
    if (g_keyboardHook || g_mouseHook)
        return 1;

    InputHookBackend &backend = InputHookBackend::instance();
    // A non-zero answer from keyboardHookProc swallows the event.
    if (!backend.installKeyboard([](const InputKeyEvent &event) {
            return keyboardHookProc(event) ? HookAnswer::Swallow : HookAnswer::Pass;
        })) {
        logInstallFailure("keyboard", backend.errorCode(), backend.errorText());
        return 0;
    }
    g_keyboardHook = true;
    setOwnWindowFilter(true);

    if (!backend.installMouse([](const InputMouseEvent &event) { mouseHookProc(event); })) {
        logInstallFailure("mouse", backend.errorCode(), backend.errorText());
        return 0;
    }
    g_mouseHook = true;
    return 1;
}

int WindowsHookInterface::stopHook()
{
    removeHooks();
    return 1;
}

void WindowsHookInterface::removeHooks()
{
    InputHookBackend &backend = InputHookBackend::instance();
    if (g_keyboardHook) {
        backend.uninstallKeyboard();
        g_keyboardHook = false;
        setOwnWindowFilter(false);
    }
    if (g_mouseHook) {
        backend.uninstallMouse();
        g_mouseHook = false;
    }
}

bool WindowsHookInterface::isPassedKey(int vk)
{
    return vk == 20 || vk == 144 || vk == 145 || vk == 162 || vk == 163;
}

// Only the flags values listed count as a key-down; every other value is a key-up and signals flag
// 0. A key-up removes each copy of its code by shifting the tail one slot left: with table [A, B,
// C], a key-up of B leaves [A, C] and a count of 2. The event is signalled whether it is swallowed
// or not; the return value only chooses swallowing.
int WindowsHookInterface::keyboardHookProc(const InputKeyEvent &event)
{
    WindowsHookInterface *target = receiver();
    const int keyCode = event.vk;
    const int flags = event.flags;
    const bool down = flags == 0 || flags == 1 || flags == 17 || flags == 32 || flags == 33;
    int flag = 0;
    if (down) {
        for (int i = 0; i < g_pressedKeyCount; ++i) {
            // Auto-repeat of a held key: not signalled, and let through.
            if (g_pressedKeyTable[i] == keyCode)
                return 0;
        }
        // Codes outside 0 to 255 are never stored, so none of their downs counts as a repeat.
        if (g_pressedKeyCount < PressedKeySlots && keyCode >= 0 && keyCode <= 255)
            g_pressedKeyTable[g_pressedKeyCount++] = static_cast<unsigned char>(keyCode);
        flag = 1;
    } else {
        for (int i = 0; i < g_pressedKeyCount;) {
            if (g_pressedKeyTable[i] == keyCode) {
                std::memmove(g_pressedKeyTable + i, g_pressedKeyTable + i + 1,
                    size_t(PressedKeySlots - i - 1));
                g_pressedKeyTable[PressedKeySlots - 1] = 0;
                --g_pressedKeyCount;
            } else {
                ++i;
            }
        }
    }
    if (target)
        emit target->sigKeyboardRecviveStreamEX(keyCode, event.scan, flag, flags);
    return isPassedKey(keyCode) ? 0 : 1;
}

void WindowsHookInterface::mouseHookProc(const InputMouseEvent &event)
{
    if (WindowsHookInterface *target = receiver()) {
        InputMouseEvent record = event;
        // nCode is always 0; lParam is the address of a copy on this function's stack.
        emit target->sigMouseRecviveStream(
            0, WPARAM(event.message), LPARAM(reinterpret_cast<quintptr>(&record)));
    }
}
