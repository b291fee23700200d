#include "hidreportwait.h"

#include <QFile>

#include <mutex>

#include <cerrno>
#include <cstdint>

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Longest wait while wake() has no event counter to raise (it could not be made).
constexpr int kWakeFallbackMs = 1;
// Copies of reports taken off the waiting handle per wait; any left wake the next one.
constexpr int kMaxDrainReads = 256;

// Waits in poll() on a second handle of the hidraw node and on an eventfd.
class PollHidReportWait final : public HidReportWait
{
public:
    explicit PollHidReportWait(const QString &path)
    {
        m_wakeFd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
        const QByteArray node = QFile::encodeName(path);
        if (node.isEmpty())
            return;
        const int fd = open(node.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        if (fd < 0)
            return;
        // Only a device node waits sensibly: a regular file would always read as ready.
        struct stat info;
        if (fstat(fd, &info) != 0 || !S_ISCHR(info.st_mode)) {
            close(fd);
            return;
        }
        m_deviceFd = fd;
    }

    ~PollHidReportWait() override
    {
        if (m_deviceFd >= 0)
            close(m_deviceFd);
        if (m_wakeFd >= 0)
            close(m_wakeFd);
    }

    bool watchesDevice() const override { return m_deviceFd >= 0; }

    Outcome wait(int timeoutMs) override
    {
        pollfd fds[2];
        nfds_t count = 0;
        int wakeIndex = -1;
        int deviceIndex = -1;
        if (m_wakeFd >= 0) {
            wakeIndex = int(count);
            fds[count++] = { m_wakeFd, POLLIN, 0 };
        } else if (timeoutMs < 0 || timeoutMs > kWakeFallbackMs) {
            timeoutMs = kWakeFallbackMs;
        }
        if (m_deviceFd >= 0) {
            deviceIndex = int(count);
            fds[count++] = { m_deviceFd, POLLIN, 0 };
        }
        const int ready = poll(fds, count, timeoutMs);
        if (ready <= 0)
            return TimedOut; // EINTR included: the caller simply looks again

        if (deviceIndex >= 0) {
            const short events = fds[deviceIndex].revents;
            if ((events & (POLLHUP | POLLERR | POLLNVAL)) || ((events & POLLIN) && !drain())) {
                // A removed node reports a hang-up for ever: stop watching it, or every
                // later poll would return at once.
                close(m_deviceFd);
                m_deviceFd = -1;
                return DeviceGone;
            }
        }
        const bool woken = wakeIndex >= 0 && (fds[wakeIndex].revents & POLLIN);
        if (woken) {
            std::uint64_t counter = 0;
            while (read(m_wakeFd, &counter, sizeof counter) < 0 && errno == EINTR) { }
        }
        if (deviceIndex >= 0 && (fds[deviceIndex].revents & POLLIN))
            return DeviceReady;
        return woken ? Woken : TimedOut;
    }

    void wake() override
    {
        if (m_wakeFd < 0)
            return;
        const std::uint64_t one = 1;
        while (write(m_wakeFd, &one, sizeof one) < 0 && errno == EINTR) { }
    }

private:
    // Takes the copies of the waiting reports off the waiting handle (the reports
    // themselves are read through the HID library). False when the device failed.
    bool drain()
    {
        char buffer[4096];
        for (int i = 0; i < kMaxDrainReads; ++i) {
            const ssize_t n = read(m_deviceFd, buffer, sizeof buffer);
            if (n > 0)
                continue;
            if (n < 0 && errno == EINTR)
                continue;
            return n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
        }
        return true;
    }

    int m_deviceFd = -1;
    int m_wakeFd = -1;
};

std::mutex g_factoryMutex;
HidReportWait::Factory g_factory;

} // namespace

std::unique_ptr<HidReportWait> HidReportWait::create(const QString &path)
{
    Factory factory;
    {
        std::lock_guard<std::mutex> lock(g_factoryMutex);
        factory = g_factory;
    }
    if (factory) {
        if (std::unique_ptr<HidReportWait> wait = factory(path))
            return wait;
    }
    return std::make_unique<PollHidReportWait>(path);
}

void HidReportWait::setFactory(Factory factory)
{
    std::lock_guard<std::mutex> lock(g_factoryMutex);
    g_factory = std::move(factory);
}
