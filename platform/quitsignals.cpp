#include "quitsignals.h"

#include "standarddescriptors.h"

#include <QSocketNotifier>

#include <algorithm>
#include <cerrno>
#include <iterator>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// [0] is written by the handler, [1] read by the notifier.
int g_pair[2] = { -1, -1 };
constexpr int kQuitSignals[] = { SIGTERM, SIGINT, SIGHUP };

void onQuitSignal(int signalNumber)
{
    const int savedErrno = errno;
    const char byte = char(signalNumber);
    // Non-blocking: when the socket is full, enough requests are waiting already.
    ssize_t ignored = ::write(g_pair[0], &byte, 1);
    (void)ignored;
    errno = savedErrno;
}

bool makeNonBlocking(int fd)
{
    const int flags = fcntl(fd, F_GETFL);
    return flags >= 0 && fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0;
}

} // namespace

bool QuitSignals::install()
{
    if (g_pair[0] >= 0)
        return true;
    // Never one of the standard numbers, which a stream closed at start would leave free:
    // what the program writes to standard error must not reach the socket.
    ensureStandardDescriptors();
    int pair[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0)
        return false;
    if (!makeNonBlocking(pair[0]) || !makeNonBlocking(pair[1])) {
        ::close(pair[0]);
        ::close(pair[1]);
        return false;
    }
    g_pair[0] = pair[0];
    g_pair[1] = pair[1];

    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    bool ok = true;
    for (int sig : kQuitSignals)
        ok = sigaction(sig, &action, nullptr) == 0 && ok;
    return ok;
}

QuitSignals::QuitSignals(QObject *parent)
    : QObject(parent)
{
    if (g_pair[1] < 0)
        return;
    m_notifier = new QSocketNotifier(g_pair[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &QuitSignals::readSignals);
}

QuitSignals::~QuitSignals() = default;

void QuitSignals::readSignals()
{
    char bytes[16];
    for (;;) {
        const ssize_t count = ::read(g_pair[1], bytes, sizeof bytes);
        if (count <= 0)
            break;
        // Only the numbers the handler writes count: should anything else ever write to
        // the socket, it asks for nothing.
        for (ssize_t i = 0; i < count; ++i) {
            const int signalNumber = int(static_cast<unsigned char>(bytes[i]));
            if (std::find(std::begin(kQuitSignals), std::end(kQuitSignals), signalNumber)
                != std::end(kQuitSignals))
                emit quitRequested(signalNumber);
        }
    }
}
