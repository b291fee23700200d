#pragma once

#include <QObject>
#include <QtGlobal>

struct InputKeyEvent;
struct InputMouseEvent;

// The message word and the event-record pointer of the hook signals, as wide as a
// pointer. For the mouse signal the pointer names an InputMouseEvent (platform/
// inputhookbackend.h) that is valid only while the signal is being delivered.
using WPARAM = quintptr;
using LPARAM = qintptr;

// The global keyboard and mouse hooks, turned into signals.
//
// The hooks and the table of held keys are process-wide: any instance starts and stops
// them, and the hook events go to the instance constructed last (the receiver). While the
// keyboard hook is installed every key except Caps Lock, Num Lock, Scroll Lock and the two
// Ctrl keys is swallowed: other applications on a system that allows it, and always this
// program's own windows, do not see it; auto-repeats pass unsignalled.
class WindowsHookInterface : public QObject
{
    Q_OBJECT
public:
    explicit WindowsHookInterface(QObject *parent = nullptr);
    // Removes this instance from the registry when it is the receiver.
    ~WindowsHookInterface() override;

    // Installs both hooks (mode 1 the macro page, 2 the remap page, 3 the combination
    // page). Every mode but 4 first forgets the held keys. Returns 1 when the hooks are
    // installed (now or before), 0 when installing failed; a failed mouse hook leaves the
    // keyboard hook installed.
    int startHook(int mode);
    // Removes whichever hooks are installed. Always returns 1.
    int stopHook();

    // The instance that receives the hook events, or null.
    static WindowsHookInterface *receiver();
    // For tests: forgets the receiver, removes the hooks and empties the held-key table.
    static void resetRegistry();

    static bool isKeyboardHookInstalled();
    static bool isMouseHookInstalled();
    // The held keys' virtual-key codes in the order they were pressed.
    static QList<int> pressedKeys();

    // What the hooks do with one event; public so that tests can drive the rules
    // directly. The keyboard procedure returns 1 to swallow the event, 0 to pass it.
    static int keyboardHookProc(const InputKeyEvent &event);
    static void mouseHookProc(const InputMouseEvent &event);
    // Whether the keyboard hook lets a key with this virtual-key code through.
    static bool isPassedKey(int vk);

signals:
    // Declared for callers that connect it; never emitted.
    void sigKeyboardRecviveStream(int nCode, WPARAM wParam, LPARAM lParam);
    void sigKeyboardRecviveStreamEX(int keyCode, int scCode, int flag, int hookFlag);
    void sigMouseRecviveStream(int nCode, WPARAM wParam, LPARAM lParam);

private:
    static void removeHooks();
};
