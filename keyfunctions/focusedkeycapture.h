#pragma once

#include <QObject>

class QWidget;
class WindowsHookInterface;

// Runs the global keyboard and mouse hooks in one mode exactly while a key field has the
// focus, and says when the field gains or loses it. Stops the hooks when it goes while
// they run.
class FocusedKeyCapture : public QObject
{
    Q_OBJECT
public:
    FocusedKeyCapture(QWidget *field, int hookMode, QObject *parent = nullptr);
    ~FocusedKeyCapture() override;

signals:
    void focusChanged(bool hasFocus);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_field = nullptr;
    WindowsHookInterface *m_hook = nullptr;
    int m_mode = 0;
    bool m_running = false;
};
