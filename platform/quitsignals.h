#pragma once

#include <QObject>

class QSocketNotifier;

// The system's requests to end the program: SIGTERM (a desktop logout, `kill`), SIGINT
// (Ctrl+C in a terminal) and SIGHUP (the terminal went away).
//
// install() takes the signals over as early as possible; from then on a signal only
// writes its number into a socket pair (a self-pipe), so nothing runs inside the signal
// handler. A QuitSignals object then reads that socket on the event loop of its thread
// and emits quitRequested(), so the program ends through its ordinary quit path and
// never in the middle of a save. Signals that come before the object exists wait in the
// socket.
class QuitSignals : public QObject
{
    Q_OBJECT
public:
    // Idempotent; false when the socket pair or a handler can't be set up.
    static bool install();

    explicit QuitSignals(QObject *parent = nullptr);
    ~QuitSignals() override;

signals:
    void quitRequested(int signalNumber);

private:
    void readSignals();

    QSocketNotifier *m_notifier = nullptr;
};
