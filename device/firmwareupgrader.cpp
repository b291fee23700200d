/*
 * Programs a keyboard's firmware through its bootloader in two stages. On the GUI thread,
 * startUpgrade loads the image and sets m_pending. The bootloader's arrival schedules
 * ontheHidIntoFirmwareUpgrade after the search delay; that call closes the device's transport and
 * starts a worker thread. The worker opens the bootloader and sends the image as UpgradeReport
 * blocks, reading one reply per block and retrying from the search. It then logs, reports to the
 * observer and emits sigUpgradeFinished. m_pending, m_running and m_searchScheduled are atomics
 * shared by both threads, and m_observerMutex guards the observer pointer.
 */
#include "firmwareupgrader.h"

#include "bootloaderport.h"
#include "crashhandler.h"
#include "ddatamanager.h"
#include "firmwareimage.h"
#include "hidlibrary.h"
#include "mainhidinterface.h"

#include <QDebug>
#include <QRandomGenerator>
#include <QTimer>
#include "debuglines.h"

int UpgradeReport::blockCount(int imageSize)
{
    if (imageSize <= 0)
        return 0;
    // The count rounds up: a 0x8000-byte image is 32768 / 48 = 682 full blocks with 32 bytes left
    // over, so 683 blocks.
    return imageSize / BlockBytes + (imageSize % BlockBytes ? 1 : 0);
}

QByteArray UpgradeReport::block(
    const QByteArray &image, int block, unsigned char filler1, unsigned char filler2)
{
    QByteArray report(64, '\0');
    const int start = block * BlockBytes;
    // Bounding n to 0..48 makes the last block carry only what is left. Block 682 of a 0x8000
    // image has n = 32, a length byte of 34 and fillers at bytes 38 and 39. A full block fills
    // bytes 6..53, with fillers at 54 and 55.
    const int n = qBound(0, image.size() - start, BlockBytes);
    report[0] = 0x01;
    report[1] = 0x0C;
    report[2] = 0x00;
    // The block number is big-endian: block 682 is sent as 0x02 0xAA.
    report[3] = char((block >> 8) & 0xFF);
    report[4] = char(block & 0xFF);
    report[5] = char(n + 2);
    for (int i = 0; i < n; ++i)
        report[6 + i] = char(~quint8(image.at(start + i)));
    report[6 + n] = char(filler1);
    report[7 + n] = char(filler2);
    return report;
}

QByteArray UpgradeReport::end()
{
    QByteArray report(64, '\0');
    report[0] = 0x01;
    report[1] = 0x0C;
    report[3] = char(0xFF);
    report[4] = char(0xFF);
    return report;
}

FirmwareUpgrader::FirmwareUpgrader(QObject *parent)
    : QObject(parent)
    , m_portFactory([] { return BootloaderPort::create(); })
{
}

FirmwareUpgrader::~FirmwareUpgrader()
{
    joinWorker();
}

void FirmwareUpgrader::setPortFactory(std::function<std::unique_ptr<BootloaderPort>()> factory)
{
    m_portFactory = std::move(factory);
}

void FirmwareUpgrader::setObserver(FirmwareUpgradeObserver *observer)
{
    std::lock_guard<std::mutex> lock(m_observerMutex);
    m_observer = observer;
}

bool FirmwareUpgrader::startUpgrade(const HidFirmwareInfo &device, const QString &serialNumber)
{
    const QString model = QString::fromLatin1(device.hidName);
    qCDebug(velmarkDebug) << "----------------------------------------- strHidPath:" << device.hidPath
             << "  strSN:" << serialNumber << "  strHidName:" << model;
    // Refuses without touching any state or reporting an outcome; the running worker reports its
    // own.
    if (m_running.load()) {
        // The worker owns the current image until it ends.
        return false;
    }
    m_hexFileName = model + QStringLiteral(".hex");
    m_upgradePath = QString::fromLatin1(device.hidPath);
    m_serialNumber = serialNumber;
    QString error;
    m_image = loadFirmwareImage(embeddedFirmwarePath(model),
        firmwareGeometry(QString::fromLatin1(device.chipFamily), model), &error);
    // A missing or refused image ends the upgrade here. Pending is cleared and the observer hears
    // of the failure at once, so no later bootloader arrival can start a worker with nothing to
    // write.
    if (m_image.isEmpty()) {
        DDataManager::getInstance()->writeLog(
            QStringLiteral("Firmware upgrade of %1 not started: %2").arg(model, error));
        m_pending = false;
        reportOutcome(false);
        return false;
    }
    m_pending = true;
    return true;
}

// exchange clears pending and tells whether it was set, so repeated cancels log only once. While a
// worker runs, the worker logs its own outcome instead.
void FirmwareUpgrader::cancelPending()
{
    // Given up while the keyboard was to come back as its bootloader: a failed upgrade.
    if (m_pending.exchange(false) && !m_running.load())
        DDataManager::getInstance()->writeLog(
            QStringLiteral("Firmware upgrade with %1 failed: the bootloader did not appear")
                .arg(m_hexFileName));
}

void FirmwareUpgrader::onBootloaderArrived(const QString &devicePath)
{
    // m_searchScheduled stops a second arrival notice within the delay from queuing another
    // search. The retry count restarts for each arrival that does schedule one.
    if (!m_pending.load() || m_running.load() || m_searchScheduled.load()) {
        qCDebug(velmarkDebug) << "Bootloader arrived with no upgrade waiting for it:" << devicePath;
        return;
    }
    m_upgradeRetryCount = 0;
    m_searchScheduled = true;
    // The timer uses this object as its context, so the lambda is not run after the upgrader is
    // destroyed.
    QTimer::singleShot(m_searchDelayMs, this, [this] {
        m_searchScheduled = false;
        ontheHidIntoFirmwareUpgrade();
    });
}

void FirmwareUpgrader::ontheHidIntoFirmwareUpgrade()
{
    // Checked again because cancelPending may have run during the delay.
    if (!m_pending.load() || m_running.load())
        return;
    {
        // The transport is closed under the observer mutex, so setObserver cannot swap the
        // observer while it is in use.
        std::lock_guard<std::mutex> lock(m_observerMutex);
        MainHidInterFace *hid = m_observer ? m_observer->getHidInterface() : nullptr;
        if (hid && hid->isHidOpen())
            hid->hidClose();
    }
    qCDebug(velmarkDebug) << "-------------------------- ******** [ Hid into update firmware ] ******** "
                "--------------------------";
    // Joins the thread of a finished earlier run; assigning to a std::thread that is still
    // joinable would terminate the program.
    joinWorker();
    // Setting m_running before the thread starts means a second call on the GUI thread sees it at
    // once.
    m_running = true;
    m_worker = std::thread([this] { firmwareThreadProc(); });
}

void FirmwareUpgrader::joinWorker()
{
    if (m_worker.joinable())
        m_worker.join();
}

bool FirmwareUpgrader::searchBootloader(BootloaderPort &port)
{
    const QStringList paths = port.findBootloaders();
    // Paths are tried in order, and the first one that opens is used.
    for (const QString &path : paths) {
        qCDebug(velmarkDebug) << "-------------------------- ******** path:" << path;
        if (port.open(path))
            return true;
        qCDebug(velmarkDebug) << "Open bootloader device failed:" << path;
    }
    qCDebug(velmarkDebug) << (paths.isEmpty() ? "Not find the upgrade device !" : "Open device failed !");
    return false;
}

void FirmwareUpgrader::firmwareThreadProc()
{
    CrashHandler::prepareThread();
    bool succeeded = false;
    // With no HID library or no image, no attempt is made, but the run still ends below with a
    // failure report.
    if (!HidLibrary::ensureInitialised() || m_image.isEmpty()) {
        qCDebug(velmarkDebug) << "Open file error !";
    } else {
        std::unique_ptr<BootloaderPort> port = m_portFactory();
        for (;;) {
            // A cancelPending call stops further attempts at the next search. Each attempt closes
            // the port before the next search opens one again.
            if (!m_pending.load() || !searchBootloader(*port))
                break;
            const int code = writeFirmwareBlocks(*port);
            port->close();
            if (code == 0) {
                qCDebug(velmarkDebug) << "------------- *** WriteFile Stop succerssful *** --------------- ";
                succeeded = true;
                break;
            }
            if (code == 104)
                qCDebug(velmarkDebug) << "Upgrade failed !  ErrorCode[104]";
            else
                qCDebug(velmarkDebug) << QStringLiteral("Upgrade failed ! ErrorCode[%1]").arg(code);
            // The retry count starts at 0 and MaxRetries is 4, so at most five attempts are made.
            if (m_upgradeRetryCount >= MaxRetries)
                break;
            ++m_upgradeRetryCount;
        }
    }
    DDataManager::getInstance()->writeLog(
        QStringLiteral("Firmware upgrade with %1 %2").arg(m_hexFileName, succeeded ? "done" : "failed"));
    // Pending is cleared before the outcome goes out, and m_running only afterwards. A slot that
    // reacts to sigUpgradeFinished therefore sees no worker running.
    m_pending = false;
    reportOutcome(succeeded);
    m_running = false;
    emit sigUpgradeFinished(succeeded);
}

int FirmwareUpgrader::writeFirmwareBlocks(BootloaderPort &port)
{
    const int total = UpgradeReport::blockCount(m_image.size());
    int written = 0;
    for (int i = 0; i < total; ++i) {
        // Each block gets two fresh random fillers, each from 1 to 200.
        const QByteArray report = UpgradeReport::block(m_image, i,
            quint8(QRandomGenerator::global()->bounded(200) + 1),
            quint8(QRandomGenerator::global()->bounded(200) + 1));
        if (!port.write(report))
            return 100;
        // Progress counts a block as done once it is written, before its reply is read.
        reportProgress(total, ++written);
        const QByteArray reply = port.read(m_replyTimeoutMs);
        // Byte 2 of the reply carries the status: 1 and 2 stop the attempt with codes 102 and 103,
        // and any other value goes on to the next block.
        if (reply.size() < 3)
            return 101; // failed, or no reply in time
        if (reply.at(2) == 1)
            return 102;
        if (reply.at(2) == 2)
            return 103;
    }
    // The end report is sent only after every block was written and none was refused.
    if (!port.write(UpgradeReport::end()))
        return 104;
    return 0;
}

void FirmwareUpgrader::reportProgress(int total, int done)
{
    // Observer calls run on the worker thread under the mutex, so the observer cannot be replaced
    // in the middle of a call.
    std::lock_guard<std::mutex> lock(m_observerMutex);
    if (m_observer)
        m_observer->setUpgradeProgress(total, done);
}

void FirmwareUpgrader::reportOutcome(bool succeeded)
{
    std::lock_guard<std::mutex> lock(m_observerMutex);
    if (!m_observer)
        return;
    if (succeeded)
        m_observer->setUpgradeSucceeded();
    else
        m_observer->setUpgradeFailed();
}
