/*
 * Moves reports between callers on other threads and one opened device through two mutex-guarded
 * queues that the thread's loop drains. Callers queue commands with writeHidCmd and colour packets
 * with writeLightData, then wake the loop through the shared HidReportWait, and only the loop
 * touches the handle while it runs. hidOpenPath must succeed before start(). hidClose clears
 * m_open, waits for the loop to flush leftover commands and end, and only then closes the handle.
 * Incoming reports leave as signals tagged with the thread index.
 */
#include "mainhidinterface.h"
#include "crashhandler.h"

#include "hidcmdframe.h"
#include "hidlibrary.h"
#include "hidreportwait.h"
#include "modeltraits.h"
#include "timer.h"

#include <QDebug>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <ctime>

#include <hidapi/hidapi.h>
#include "debuglines.h"

namespace {

// An instance with this name gets no keep-alive or tick timer, because the constructor returns
// before creating them.
const char *const kScannerName = "mainThread";
// Period of the keep-alive report, which the timer queues only while a device is open.
constexpr int kShakeHandsIntervalMs = 700;
// When the device node cannot be watched, input is looked for this often.
constexpr int kUnwatchedReadIntervalMs = 1;
// More colour packets than this waiting after a write means the device fell behind.
constexpr int kLightQueueLimit = 30;

} // namespace

// When the library fails to start, the object keeps no name, index or timers, and a later
// hidOpenPath fails the same way.
MainHidInterFace::MainHidInterFace(int threadIndex, const QString &name, QObject *parent)
    : QThread(parent)
{
    if (!HidLibrary::ensureInitialised())
        return;
    m_threadIndex = threadIndex;
    m_strHidName = name;
    m_lightFrameLength = ModelTraits::shipped().lightFrameLength(name);
    if (name == QLatin1String(kScannerName))
        return;
    // Parented to this object, so it fires in the thread owning the object rather than in the
    // loop; it starts only when a device opens.
    m_shakeHandsTimer = new QTimer(this);
    connect(m_shakeHandsTimer, &QTimer::timeout, this, &MainHidInterFace::onShakeHandsRuning);
    // The 1 ms timer only raised the system timer resolution where that is coarse; this
    // system already sleeps with a fine resolution, so it stays stopped rather than wake
    // the GUI thread a thousand times a second.
    m_timer = new Timer(this);
    connect(m_timer, &Timer::sigTimeout, this, &MainHidInterFace::onTimeout);
}

MainHidInterFace::~MainHidInterFace()
{
    qCDebug(velmarkDebug).noquote() << "________________________ MainHidInterFace::~MainHidInterFace() ........";
    // Never destroy a running loop: end it and release the device first.
    hidClose();
    wait();
}

int MainHidInterFace::hidOpenPath(const QString &path)
{
    // Recorded even when the open fails, so getHidPath reports the last path tried.
    m_strHidPath = path;
    qCDebug(velmarkDebug).noquote() << "________________________ MainHidInterFace hidOpenPath:" << path;
    // A second open while one is live is refused without touching the current handle.
    if (m_open.load()) {
        qCDebug(velmarkDebug).noquote() << "Device already open\n";
        return -1;
    }
    hid_device_ *handle
        = HidLibrary::ensureInitialised() ? hid_open_path(path.toLatin1().constData()) : nullptr;
    if (!handle) {
        qCDebug(velmarkDebug).noquote() << "Unable to open device\n";
        m_open = false;
        return -1;
    }
    qCDebug(velmarkDebug).noquote() << "Open device success\n";
    m_hidHandle = handle;
    {
        std::lock_guard<std::mutex> lock(m_waitMutex);
        // Created per path before the loop starts; run copies it once, so it must exist before
        // start().
        m_wait = HidReportWait::create(path);
    }
    m_deviceGoneNoted = false;
    m_reportId6 = HidCmdFrame::reportIdFor(path) == 6;
    // Set before the serial query so writeHidCmd accepts it; the query is only queued and reaches
    // the device at the loop's first write turn.
    m_open = true;

    HidCmdFrame query(DeviceSn0x15Cmd);
    if (writeHidCmd(query.data(), HidCmdFrame::Size) < 0)
        qCDebug(velmarkDebug).noquote() << "---------- *** Inquire [Device SN] Failed *** ----------";
    else
        qCDebug(velmarkDebug).noquote() << "----------------------------------------- *** Inquire [Device SN  "
                              "0x15] Successful *** ---------- ";

    m_ShakeHandsRunNum = 0;
    if (m_shakeHandsTimer)
        m_shakeHandsTimer->start(kShakeHandsIntervalMs);
    // Non-blocking reads keep each read turn from stalling the write turns.
    hid_set_nonblocking(m_hidHandle, 1);
    emit sigOpenHidSuccessful();
    return 0;
}

void MainHidInterFace::applyReportId(unsigned char *data) const
{
    if (m_reportId6)
        data[0] = 6;
}

int MainHidInterFace::writeHidCmd(unsigned char *data, int length)
{
    Q_UNUSED(length)
    if (!m_open.load() || !data)
        return -1;
    // Byte 0 of the caller's buffer is rewritten before the copy, and ReportSize bytes are always
    // copied, so data must hold at least 64 bytes.
    applyReportId(data);
    const QByteArray report(reinterpret_cast<const char *>(data), ReportSize);
    {
        std::lock_guard<std::mutex> lock(m_cmdMutex);
        m_cmdQueue.append(report);
    }
    wakeLoop();
    return 0;
}

int MainHidInterFace::writeLightData(unsigned char *data, int length)
{
    Q_UNUSED(length)
    bool frameClosed = false;
    {
        std::lock_guard<std::mutex> lock(m_lightMutex);
        if (!m_open.load() || !data)
            return -1;
        applyReportId(data);
        // An empty queue starts a new frame; a non-empty queue that is no longer collecting is a
        // closed frame still being written, so new packets are refused with 1.
        if (m_lightQueue.isEmpty())
            m_frameCollecting = true;
        if (!m_lightSynchronize)
            return 0;
        if (!m_frameCollecting)
            return 1;
        // Trace with a frame length of 9: packets one to nine are appended while collecting; the
        // tenth finds nine queued, closes the frame and is appended too, so ten packets go out
        // before the next frame can begin.
        if (m_lightQueue.size() == m_lightFrameLength.load()) {
            m_frameCollecting = false;
            frameClosed = true;
        }
        m_lightQueue.append(QByteArray(reinterpret_cast<const char *>(data), ReportSize));
    }
    // Only a closed frame gives the loop something to write.
    if (frameClosed)
        wakeLoop();
    return 0;
}

int MainHidInterFace::hidClose()
{
    if (m_open.exchange(false)) {
        // The loop sees the cleared flag after its current turn (or at once, when it
        // sleeps); only then is the handle released, so a read or write in progress never
        // meets a closed handle.
        wakeLoop();
        // wait() from the loop's own thread would never return, so it is skipped there.
        if (QThread::currentThread() != this)
            wait();
        hid_close(m_hidHandle);
        m_hidHandle = nullptr;
        {
            std::lock_guard<std::mutex> lock(m_waitMutex);
            // Without a wait object, wakeLoop does nothing until the next open.
            m_wait.reset();
        }
        if (m_shakeHandsTimer && m_shakeHandsTimer->isActive()) {
            m_shakeHandsTimer->stop();
            m_ShakeHandsRunNum = 0;
        }
    }
    // This runs whatever the open state: the tick timer is deleted once GetIsCreateFlag holds, and
    // a later open does not recreate it.
    if (m_timer && m_timer->GetIsCreateFlag()) {
        m_timer->stop();
        delete m_timer;
        m_timer = nullptr;
    }
    return 0;
}

void MainHidInterFace::setLightSynchronize(bool on)
{
    {
        std::lock_guard<std::mutex> lock(m_lightMutex);
        // While off, writeTurn leaves queued packets in place and writeLightData discards new
        // ones.
        m_lightSynchronize = on;
    }
    // A closed frame may have waited for it.
    if (on)
        wakeLoop();
}

void MainHidInterFace::requestClearLightData()
{
    std::lock_guard<std::mutex> lock(m_lightMutex);
    // writeTurn checks this flag only after writing a colour packet.
    m_clearLightRequest = true;
}

void MainHidInterFace::clearLightData()
{
    std::lock_guard<std::mutex> lock(m_lightMutex);
    m_lightQueue.clear();
}

void MainHidInterFace::setAppMode(bool appMode)
{
    m_appMode = appMode;
}

void MainHidInterFace::setSerialNumber(const QString &serial)
{
    std::lock_guard<std::mutex> lock(m_serialMutex);
    m_serialNumber = serial;
}

QString MainHidInterFace::getSerialNumber() const
{
    std::lock_guard<std::mutex> lock(m_serialMutex);
    return m_serialNumber;
}

void MainHidInterFace::setLightFrameLength(int packets)
{
    // A zero or negative count becomes 1.
    m_lightFrameLength = qMax(1, packets);
}

int MainHidInterFace::lightFrameLength() const
{
    return m_lightFrameLength.load();
}

void MainHidInterFace::sleepMicroseconds(unsigned microseconds)
{
    timespec wait;
    wait.tv_sec = time_t(microseconds / 1000000u);
    wait.tv_nsec = long(microseconds % 1000000u) * 1000L;
    int error;
    // Relative sleep on the monotonic clock; on EINTR the remaining time written back into wait is
    // slept again. For example, 1500 µs becomes 0 s and 1,500,000 ns.
    while ((error = clock_nanosleep(CLOCK_MONOTONIC, 0, &wait, &wait)) == EINTR) { }
    if (error != 0)
        qCDebug(velmarkDebug) << "Error :" << error;
}

void MainHidInterFace::run()
{
    CrashHandler::prepareThread();
    std::shared_ptr<HidReportWait> wait;
    {
        std::lock_guard<std::mutex> lock(m_waitMutex);
        // The local shared_ptr copy keeps the wait object alive for the whole loop even after
        // hidClose resets m_wait.
        wait = m_wait;
    }
    // Whether the last read turn and the last write turn moved nothing. The first turn
    // is a write turn, so the serial query queued by the open goes out first.
    bool readIdle = false;
    bool writeIdle = false;
    while (m_open.load()) {
        if (m_nextTurnRead)
            readIdle = !readTurn();
        else
            writeIdle = !writeTurn();
        // Only when both kinds of turn were idle does the loop sleep, so a stream of reports is
        // moved back to back.
        if (readIdle && writeIdle) {
            if (wait)
                waitForWork(*wait);
            else
                sleepMicroseconds(kUnwatchedReadIntervalMs * 1000u);
            // Reset after each sleep, so a read turn and a write turn are both tried again before
            // the next sleep.
            readIdle = false;
            writeIdle = false;
        }
    }
    // Only commands are flushed here; any colour packets still queued are left unwritten.
    writeRemainingCommands();
}

void MainHidInterFace::waitForWork(HidReportWait &wait)
{
    // A gone device has nothing more to offer: only queued reports end the sleep then.
    const bool unlimited = wait.watchesDevice() || m_deviceGoneNoted;
    // -1 waits without a bound; otherwise the sleep lasts at most 1 ms, which polls a device the
    // wait cannot watch.
    const int timeoutMs = unlimited ? -1 : kUnwatchedReadIntervalMs;
    if (wait.wait(timeoutMs) == HidReportWait::DeviceGone && !m_deviceGoneNoted) {
        // From now on only queued reports wake the loop, until the device is closed.
        m_deviceGoneNoted = true;
        qCDebug(velmarkDebug).noquote() << "---------- *** Device gone [MainHidInterFace] *** ---------- "
                              "m_strHidName:"
                           << m_strHidName;
    }
}

void MainHidInterFace::wakeLoop()
{
    // The lock keeps hidOpenPath or hidClose from replacing or dropping the wait object during the
    // wake.
    std::lock_guard<std::mutex> lock(m_waitMutex);
    if (m_wait)
        m_wait->wake();
}

void MainHidInterFace::writeRemainingCommands()
{
    QList<QByteArray> remaining;
    {
        std::lock_guard<std::mutex> lock(m_cmdMutex);
        // The swap empties the queue under the lock, so the writes run without holding m_cmdMutex;
        // their results are ignored.
        remaining.swap(m_cmdQueue);
    }
    for (const QByteArray &report : qAsConst(remaining)) {
        hid_write(
            m_hidHandle, reinterpret_cast<const unsigned char *>(report.constData()), ReportSize);
    }
}

bool MainHidInterFace::readTurn()
{
    unsigned char buffer[ReportSize];
    // Zeroed so a short read leaves the tail zero; the signal always carries all 64 bytes, and
    // count gives the real length.
    std::memset(buffer, 0, sizeof buffer);
    const int count = hid_read(m_hidHandle, buffer, ReportSize);
    if (count > 0) {
        const QByteArray report(reinterpret_cast<const char *>(buffer), ReportSize);
        // A serial-number reply gets its own signal and is also sent through sigHidDataArrived.
        if (buffer[1] == DeviceSn0x15Cmd)
            emit sigHidSnGetOver(this, report, m_strHidName);
        emit sigHidDataArrived(report, count, m_threadIndex);
    }
    // Every read turn, successful or not, hands the next turn to writing, and a read error counts
    // as idle.
    m_nextTurnRead = false;
    return count > 0;
}

bool MainHidInterFace::writeTurn()
{
    // Set first, so every path out of this turn hands the next turn to reading.
    m_nextTurnRead = true;
    QByteArray report;
    {
        std::lock_guard<std::mutex> lock(m_cmdMutex);
        // A queued command takes this turn ahead of any colour packet, and its write result is not
        // checked.
        if (!m_cmdQueue.isEmpty())
            report = m_cmdQueue.takeFirst();
    }
    if (!report.isNull()) {
        hid_write(
            m_hidHandle, reinterpret_cast<const unsigned char *>(report.constData()), ReportSize);
        return true;
    }
    {
        std::lock_guard<std::mutex> lock(m_lightMutex);
        // Colour packets go out only from a closed frame with synchronisation on; a frame still
        // being collected stays queued.
        if (m_lightQueue.isEmpty() || !m_lightSynchronize || m_frameCollecting)
            return false;
        report = m_lightQueue.takeFirst();
    }
    const int result = hid_write(
        m_hidHandle, reinterpret_cast<const unsigned char *>(report.constData()), ReportSize);
    {
        std::lock_guard<std::mutex> lock(m_lightMutex);
        // Checked after the write; when more than 30 remain, the rest is dropped, and an emptied
        // queue lets writeLightData start a new frame.
        if (m_lightQueue.size() > kLightQueueLimit)
            m_lightQueue.clear();
        if (m_clearLightRequest) {
            m_clearLightRequest = false;
            m_lightQueue.clear();
        }
    }
    // A failed colour write is reported but still counts as moved, so the loop does not sleep on
    // it.
    if (result < 0) {
        emit sigHidWriteErrorInfo(QStringLiteral("hid_write lightData ERROR:[%1] %2")
                                      .arg(result)
                                      .arg(QString::fromWCharArray(hid_error(m_hidHandle))));
    }
    return true;
}

void MainHidInterFace::onShakeHandsRuning()
{
    HidCmdFrame frame(ShakeHands0x01Cmd);
    frame.setPayloadLength(1);
    // Mode byte 0 in app mode, 1 while the device runs from onboard memory.
    frame[6] = m_appMode.load() ? 0 : 1;
    // Queued like any command, so this fails only when the device is not open; the counter counts
    // queued reports, not device answers.
    if (writeHidCmd(frame.data(), HidCmdFrame::Size) < 0) {
        qCDebug(velmarkDebug).noquote() << "---------- *** ShakeHands Failed [MainHidInterFace] *** ---------- "
                              "m_strHidName:"
                           << m_strHidName << "  Stop_m_ShakeHandsRunNum:" << m_ShakeHandsRunNum;
    } else {
        ++m_ShakeHandsRunNum;
    }
}

void MainHidInterFace::onTimeout()
{
    // The tick carries no work of its own.
}
