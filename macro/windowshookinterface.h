#pragma once

#include <QObject>

// The global keyboard and mouse hook object. The object constructed last is the one that
// receives the hook events; until the recorder installs the hooks it stays silent.
class WindowsHookInterface : public QObject
{
    Q_OBJECT
public:
    explicit WindowsHookInterface(QObject *parent = nullptr);
    ~WindowsHookInterface() override;

    // The receiver of the hook events, or null when none exists.
    static WindowsHookInterface *receiver();
};
