#pragma once

#include "inputhookbackend.h"

#include <QList>

// Scripted hooks: a test plays key and mouse events into whatever handler is installed
// and reads back the answers. Installing can be made to fail. Installs itself for its
// lifetime.
class FakeInputHookBackend final : public InputHookBackend
{
public:
    FakeInputHookBackend() { InputHookBackend::setInstance(this); }
    ~FakeInputHookBackend() override { InputHookBackend::setInstance(nullptr); }

    bool installKeyboard(KeyHandler handler) override;
    bool installMouse(MouseHandler handler) override;
    void uninstallKeyboard() override { m_key = nullptr; }
    void uninstallMouse() override { m_mouse = nullptr; }
    QString errorText() const override { return m_error; }
    long errorCode() const override { return m_error.isEmpty() ? 0 : 5; }

    bool keyboardInstalled() const { return bool(m_key); }
    bool mouseInstalled() const { return bool(m_mouse); }

    // Plays one key event; returns the handler's answer (Pass when no hook is installed,
    // as the system would let the key through). Each answer is also kept in `answers`.
    HookAnswer key(int vk, int scan, int flags);
    // A key pressed and released (flags: the extended bit; bit 7 is added for the release).
    void tap(int vk, int scan = 0, int flags = 0);
    void mouse(int message, QPoint point = QPoint(), int mouseData = 0);

    bool failKeyboard = false;
    bool failMouse = false;
    int keyboardInstalls = 0;
    int mouseInstalls = 0;
    QList<HookAnswer> answers;

private:
    KeyHandler m_key;
    MouseHandler m_mouse;
    QString m_error;
};
