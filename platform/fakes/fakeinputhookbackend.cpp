/*
 * Plays the hook system for tests: installs store the handlers or fail with an error text when
 * asked, and key, tap and mouse feed events straight to them on the calling thread.
 */
#include "fakeinputhookbackend.h"

bool FakeInputHookBackend::installKeyboard(KeyHandler handler)
{
    if (failKeyboard) {
        m_error = QStringLiteral("keyboard hook refused by the test");
        return false;
    }
    // A successful install clears any earlier error and replaces the previous handler.
    m_error.clear();
    m_key = std::move(handler);
    ++keyboardInstalls;
    return true;
}

bool FakeInputHookBackend::installMouse(MouseHandler handler)
{
    if (failMouse) {
        m_error = QStringLiteral("mouse hook refused by the test");
        return false;
    }
    m_error.clear();
    m_mouse = std::move(handler);
    ++mouseInstalls;
    return true;
}

HookAnswer FakeInputHookBackend::key(int vk, int scan, int flags)
{
    HookAnswer answer = HookAnswer::Pass;
    // A copy: the handler may remove the hook while it runs.
    if (const KeyHandler handler = m_key)
        answer = handler(InputKeyEvent { vk, scan, flags });
    // Every answer is logged; Pass when no keyboard handler is set.
    answers.append(answer);
    return answer;
}

void FakeInputHookBackend::tap(int vk, int scan, int flags)
{
    key(vk, scan, flags);
    // The second call repeats the first with bit 0x80 added to the flags.
    key(vk, scan, flags | 0x80);
}

void FakeInputHookBackend::mouse(int message, QPoint point, int mouseData)
{
    if (const MouseHandler handler = m_mouse)
        handler(InputMouseEvent { message, point, mouseData, 0 });
}
