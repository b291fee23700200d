/*
 * Wraps a QTimer that is created on the first start(), set to precise timing and forwarded to
 * sigTimeout(). stop() deletes it, and the flag records whether the timer is running.
 */
#include "timer.h"

#include <QTimer>

Timer::Timer(QObject *parent)
    : QObject(parent)
{
}

Timer::~Timer()
{
    stop();
}

void Timer::start(int timeInterval)
{
    if (!m_timer) {
        m_timer = new QTimer(this);
        m_timer->setTimerType(Qt::PreciseTimer);
        connect(m_timer, &QTimer::timeout, this, &Timer::sigTimeout);
    }
    // An interval below 1 ms becomes 1 ms.
    m_timer->start(qMax(1, timeInterval));
    m_isCreated = true;
}

void Timer::stop()
{
    if (m_timer) {
        m_timer->stop();
        delete m_timer;
        m_timer = nullptr;
    }
    m_isCreated = false;
}

bool Timer::GetIsCreateFlag()
{
    return m_isCreated;
}
