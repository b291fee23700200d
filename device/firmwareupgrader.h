#pragma once

#include "hidstructinfo.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

class BootloaderPort;
class MainHidInterFace;

// Whoever shows an upgrade (the firmware dialog). The three reports come from the
// programming thread; getHidInterface from the GUI thread.
class FirmwareUpgradeObserver
{
public:
    virtual ~FirmwareUpgradeObserver() = default;
    virtual void setUpgradeProgress(int total, int done) = 0;
    virtual void setUpgradeSucceeded() = 0;
    virtual void setUpgradeFailed() = 0;
    // Transport of the device being upgraded; closed before its bootloader is opened.
    virtual MainHidInterFace *getHidInterface() = 0;
};

// Bootloader reports (command 0x0C).
namespace UpgradeReport {
constexpr int BlockBytes = 48;
// Number of 48-byte blocks of an image.
int blockCount(int imageSize);
// Block `block` of `image`: 01 0C 00, block number high and low, length (n + 2), the n
// image bytes inverted, two filler bytes, zeros. `fillers` gives the two filler values.
QByteArray block(const QByteArray &image, int block, unsigned char filler1, unsigned char filler2);
// The report after the last block: 01 0C 00 FF FF, zeros.
QByteArray end();
} // namespace UpgradeReport

// Writes a keyboard's firmware image through its bootloader.
//
// An upgrade is started for one candidate device (startUpgrade): its model's image is read
// then, once. The row of the firmware dialog then sends the keyboard into its bootloader;
// when the bootloader device arrives (onBootloaderArrived) and after a short delay, a
// worker thread finds and opens it, writes the image block by block, reading one status
// reply per block with a time-out, and writes the end report. A failed attempt is retried
// from the search, five attempts in all; then the observer hears of the failure. Every
// dead end (no bootloader, nothing to write) reports failure; nothing reports success but
// a completed run.
class FirmwareUpgrader : public QObject
{
    Q_OBJECT
public:
    static constexpr int MaxRetries = 4;

    explicit FirmwareUpgrader(QObject *parent = nullptr);
    ~FirmwareUpgrader() override; // waits for a running worker

    // The port the worker uses; the HID library's unless a test gives another.
    void setPortFactory(std::function<std::unique_ptr<BootloaderPort>()> factory);
    // Where progress and the outcome go; nullptr for nowhere. Thread-safe.
    void setObserver(FirmwareUpgradeObserver *observer);
    // Bound of the wait for each block's reply (default 3000 ms).
    void setReplyTimeout(int milliseconds) { m_replyTimeoutMs = milliseconds; }
    // Delay between the bootloader's arrival and the search (default 1000 ms).
    void setSearchDelay(int milliseconds) { m_searchDelayMs = milliseconds; }

    // Records the upgrade of `device` (a candidate record: path, chip family, model) and
    // reads its image. False, with the failure reported, when there is no image to write.
    bool startUpgrade(const HidFirmwareInfo &device, const QString &serialNumber);
    // No upgrade is pending any more (the dialog gave up waiting); a running worker ends
    // its run as it would. Giving up on a bootloader that never appeared is logged as the
    // upgrade's failure.
    void cancelPending();
    bool isUpgradePending() const { return m_pending.load(); }
    bool isRunning() const { return m_running.load(); }
    QString hexFileName() const { return m_hexFileName; }
    int imageSize() const { return m_image.size(); }

    // A bootloader device arrived (its notice text): with an upgrade pending and no worker
    // running, the search starts after the search delay. Otherwise nothing happens.
    void onBootloaderArrived(const QString &devicePath);

public slots:
    // Closes the upgraded device's transport and starts the worker, which searches for
    // the bootloader and programs it.
    void ontheHidIntoFirmwareUpgrade();

signals:
    // The run ended (from the worker; connect queued).
    void sigUpgradeFinished(bool succeeded);

private:
    void firmwareThreadProc();
    // One attempt on an open port: 0 on success, else the error code 100 to 104.
    int writeFirmwareBlocks(BootloaderPort &port);
    // Finds and opens a bootloader; false when none is found or none opens.
    bool searchBootloader(BootloaderPort &port);
    void reportProgress(int total, int done);
    void reportOutcome(bool succeeded);
    void joinWorker();

    std::function<std::unique_ptr<BootloaderPort>()> m_portFactory;
    std::mutex m_observerMutex;
    FirmwareUpgradeObserver *m_observer = nullptr;
    int m_replyTimeoutMs = 3000;
    int m_searchDelayMs = 1000;

    // Written on the GUI thread only while no worker runs.
    QString m_hexFileName;
    QString m_upgradePath;
    QString m_serialNumber;
    QByteArray m_image;
    int m_upgradeRetryCount = 0;

    std::atomic<bool> m_pending { false };
    std::atomic<bool> m_running { false };
    std::atomic<bool> m_searchScheduled { false };
    std::thread m_worker;
};
