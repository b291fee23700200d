#pragma once

#include <QObject>

class QTimer;

// A periodic timer with a 1 ms resolution; emits sigTimeout() every period.
class Timer : public QObject
{
    Q_OBJECT
public:
    explicit Timer(QObject *parent = nullptr);
    ~Timer() override;

signals:
    void sigTimeout();

public slots:
    // Starts (or restarts) the timer with the given period in milliseconds.
    void start(int timeInterval);
    // Stops the timer; no sigTimeout() follows.
    void stop();
    bool GetIsCreateFlag();

private:
    QTimer *m_timer = nullptr;
    bool m_isCreated = false;
};
