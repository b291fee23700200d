#pragma once

#include "hidstructinfo.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <memory>
#include <mutex>

class HidReportWait;
class QTimer;
class Timer;
struct hid_device_;

// The transport of one opened HID interface: a thread whose loop alternates a read turn
// (one non-blocking read, forwarded as a signal) and a write turn (one queued report
// written: commands first, then colour packets in whole light frames). When a read turn
// and a write turn in a row found nothing to do, the thread sleeps until the device
// offers a report or a report is queued; a 700 ms keep-alive report is queued beside it.
//
// One instance named "mainThread" is never opened; it scans for devices instead.
class MainHidInterFace : public QThread
{
    Q_OBJECT
public:
    static constexpr int ReportSize = 64;

    MainHidInterFace(int threadIndex, const QString &name, QObject *parent = nullptr);
    ~MainHidInterFace() override;

    // Opens the device at `path` and queues its serial-number query; 0 on success, -1
    // when it cannot be opened. The caller then starts the thread.
    int hidOpenPath(const QString &path);
    // Queues one command report (64 bytes are copied whatever `length` says); -1 when the
    // device is not open, else 0. On a "col06" interface byte 0 of `data` becomes 6.
    int writeHidCmd(unsigned char *data, int length);
    // Offers one colour packet to the light queue: -1 when the device is not open; 0 when
    // queued or dropped with light synchronisation off; 1 when dropped because a closed
    // frame is still being written.
    int writeLightData(unsigned char *data, int length);
    // Ends the loop, then closes the device. Always 0.
    int hidClose();
    bool isHidOpen() const { return m_open.load(); }

    void setLightSynchronize(bool on);
    // The light queue is emptied at the next colour packet written.
    void requestClearLightData();
    // Empties the light queue now.
    void clearLightData();
    // True while the host performs key functions, false while the device runs from its
    // onboard memory; decides the mode byte of the keep-alive report.
    void setAppMode(bool appMode);
    bool isAppMode() const { return m_appMode.load(); }
    void setSerialNumber(const QString &serial);
    QString getSerialNumber() const;
    // Kind of the device (0 keyboard, 1 mouse), kept for the pages that ask.
    void setDeviceKind(int kind) { m_deviceKind = kind; }
    int getDeviceKind() const { return m_deviceKind; }
    // Colour packets in one light frame; the model's length unless set.
    void setLightFrameLength(int packets);
    int lightFrameLength() const;

    QString getHidName() const { return m_strHidName; }
    QString getHidPath() const { return m_strHidPath; }
    int getThreadIndex() const { return m_threadIndex; }

    // Sleeps the calling thread for about `microseconds` without spinning.
    static void sleepMicroseconds(unsigned microseconds);

    // Scanning role. Reasons of a scan: a full scan, a device arrived, a device left.
    enum ScanReason { FullScan = 10, DeviceArrived = 11, DeviceRemoved = 12 };
    // Runs one scan in the calling thread and ends with sigGetHidListSuccessful(). A full
    // scan asks every supported device present; any other scan, whatever its reason,
    // forgets each device whose path is gone and asks each one whose path is new.
    void getHidList(int reason);
    // Asks the device at `path` for its information; returns its model name, "Keyboard
    // Name" when it does not answer properly, "Open error" when it cannot be opened.
    QString getHidDeviceInfo(const QString &path);
    QList<hidStructInfo> getHidStructList() const;
    QList<HidFirmwareInfo> getDeviceInfoList() const;
    QMap<QString, QString> getFirmwareInfoMap() const;
    bool isScanningHidList() const { return m_isScanning.load(); }
    // Model names of the known-model list; only devices naming one of them are kept.
    void setSupportHidList(const QStringList &names);

signals:
    void sigOpenHidSuccessful();
    // `data` is the whole 64-byte report; `length` the byte count the read returned.
    void sigHidDataArrived(QByteArray data, int length, int threadIndex);
    void sigHidWriteErrorInfo(QString errorInfo);
    void sigGetHidListSuccessful();
    // A serial-number report (0x15); `handle` is this transport.
    void sigHidSnGetOver(void *handle, QByteArray data, QString strHidName);

protected:
    void run() override;

private slots:
    void onShakeHandsRuning();
    void onTimeout();

private:
    // Each returns whether it moved a report.
    bool readTurn();
    bool writeTurn();
    // Sleeps until the device offers a report or the loop is woken.
    void waitForWork(HidReportWait &wait);
    // Ends the loop's current or next sleep.
    void wakeLoop();
    // Writes the commands still queued when the loop ends, so none queued before the
    // close is lost.
    void writeRemainingCommands();
    void applyReportId(unsigned char *data) const;

    // Transport role.
    hid_device_ *m_hidHandle = nullptr;
    std::atomic<bool> m_open { false };
    QString m_strHidPath;
    int m_threadIndex = -1;
    QString m_strHidName;
    mutable std::mutex m_serialMutex;
    QString m_serialNumber;
    bool m_lightSynchronize = false; // guarded by m_lightMutex
    QTimer *m_shakeHandsTimer = nullptr;
    int m_ShakeHandsRunNum = 0;
    std::atomic<bool> m_appMode { true };
    Timer *m_timer = nullptr;
    bool m_nextTurnRead = false;
    bool m_deviceGoneNoted = false; // loop thread only
    // The loop's sleep; replaced only while the loop is not running.
    std::mutex m_waitMutex;
    std::shared_ptr<HidReportWait> m_wait;
    bool m_reportId6 = false;
    int m_deviceKind = 0;
    std::atomic<int> m_lightFrameLength { 9 };

    // Standard mutexes, so that a thread sanitizer sees the locking.
    std::mutex m_cmdMutex;
    QList<QByteArray> m_cmdQueue;
    std::mutex m_lightMutex;
    QList<QByteArray> m_lightQueue;
    bool m_frameCollecting = false; // guarded by m_lightMutex
    bool m_clearLightRequest = false; // guarded by m_lightMutex

    // Scanning role.
    struct InfoText
    {
        QString key; // "<query number>-<chip family><identifiers>,<model>"
        QString value; // "<version>---<year>/<month>/<day> <time>"
    };
    void keepOrDropQueried(const QString &path, const QString &modelName);

    std::mutex m_scanMutex; // one scan at a time
    mutable std::mutex m_publishMutex;
    QList<hidStructInfo> m_hidStructList; // published, guarded by m_publishMutex
    QList<HidFirmwareInfo> m_deviceInfoList; // published, guarded by m_publishMutex
    QMap<QString, QString> m_firmwareInfoMap; // published, guarded by m_publishMutex
    QStringList m_supportHidNames; // guarded by m_publishMutex
    QStringList m_previousPaths; // the paths present at the last scan, each handled
    QMap<QString, hidStructInfo> m_pathMap;
    int m_deviceQueryNum = 0;
    QMap<QString, InfoText> m_infoTextMap;
    QMap<QString, HidFirmwareInfo> m_infoMap;
    std::atomic<bool> m_isScanning { false };
};
