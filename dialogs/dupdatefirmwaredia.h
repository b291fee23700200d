#pragma once

#include "firmwareupgrader.h"
#include "hidstructinfo.h"
#include "mainhidinterface.h"

#include <QDialog>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>

#include <atomic>

class CbNotice;
class DDeviceKeyboardLink;
class MainHidInterFace;
class QTimer;
class QVBoxLayout;
class UpdateFirmwareInfoItem;

namespace Ui {
class DUpdateFirmwareDia;
}

// The firmware update dialog: one row per device whose embedded firmware is newer. A
// row's Update button names the device to the opener (sigStartHidUpgrade) and sends the
// device into its bootloader; the upgrade worker then reports progress and the outcome
// through the three entry points, which may be called from any thread. Closing is held
// back while an upgrade runs.
class DUpdateFirmwareDia : public QDialog, public FirmwareUpgradeObserver
{
    Q_OBJECT
public:
    // How long the dialog waits for the first sign of the upgrade after the
    // enter-bootloader report before it gives up.
    static constexpr int DefaultWatchdogMs = 30000;

    explicit DUpdateFirmwareDia(QWidget *parent = nullptr);
    ~DUpdateFirmwareDia() override;

    void setDeviceList(QList<HidFirmwareInfo> candidates, QMap<QString, DDeviceKeyboardLink *> links);
    void clearDeviceList();

    // Entry points of the upgrade worker; they only emit the dialog's own signals (queued
    // onto the dialog's thread) and set whether closing is allowed.
    void setUpgradeProgress(int total, int done) override;
    void setUpgradeSucceeded() override;
    void setUpgradeFailed() override;
    MainHidInterFace *getHidInterface() override { return m_curHidInterface.data(); }

    // The percentage of `done` of `total` blocks, computed in single precision and
    // truncated; 0 for no blocks.
    static int progressPercent(int total, int done);

    bool canClose() const { return m_canClose.load(); }
    QList<UpdateFirmwareInfoItem *> items() const { return m_itemList; }
    void setWatchdogInterval(int milliseconds);

signals:
    void sigUpdateFirmwareWindowClose();
    void sigStartHidUpgrade(QString strHidPath, QString strSn, QString strHidName);
    void sigUpgradeFirmwareSuc();
    void sigUpgradeFirmwareFailed();
    void sigUpgradeProgress(int ProgressNum);
    // The dialog gave up on the started upgrade: no upgrade is pending any more.
    void sigUpgradeAbandoned();

public slots:
    void onStartUpgradeing();
    void onUpgradeFirmwareSuc();
    void onUpgradeFirmwareFailed();
    void onUpgradeProgress(int ProgressNum);
    void on_pushButton_Close_clicked();

protected:
    // Escape and a close request of the window system: nothing while an upgrade runs,
    // else the Close button's path.
    void reject() override;
    void closeEvent(QCloseEvent *event) override;

private slots:
    void onIntoBootloaderFailed();
    void onWatchdogTimeout();

private:
    Ui::DUpdateFirmwareDia *ui;
    QVBoxLayout *m_itemLayout = nullptr;
    UpdateFirmwareInfoItem *m_curItem = nullptr;
    QList<UpdateFirmwareInfoItem *> m_itemList;
    CbNotice *m_notice = nullptr;
    // The keyboard's transport goes with the keyboard when it restarts into its bootloader.
    QPointer<MainHidInterFace> m_curHidInterface;
    std::atomic<bool> m_canClose { true };
    QTimer *m_watchdog = nullptr;
    bool m_closing = false;
};
