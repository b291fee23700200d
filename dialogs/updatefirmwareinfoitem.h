#pragma once

#include "hidstructinfo.h"
#include "mainhidinterface.h"

#include <QPointer>
#include <QString>
#include <QWidget>

class MainHidInterFace;
class QEvent;

namespace Ui {
class UpdateFirmwareInfoItem;
}

// One device of the firmware update dialog: its name, current and new version, the
// progress of its upgrade and the button that starts it.
class UpdateFirmwareInfoItem : public QWidget
{
    Q_OBJECT
public:
    explicit UpdateFirmwareInfoItem(QWidget *parent = nullptr);
    ~UpdateFirmwareInfoItem() override;

    // `hidInterface` is the device's transport, null when the device has no link (the
    // row then cannot be started).
    void setInfo(HidFirmwareInfo info, MainHidInterFace *hidInterface, QString serialNumber);
    MainHidInterFace *getHidInterface() const { return m_hidInterface.data(); }
    QString getHidPath() const { return m_hidPath; }
    QString getSerialNumber() const { return m_sn; }
    QString getHidName() const { return m_hidName; }
    bool isUpgrading() const { return m_isUpgrading; }
    // Whether the Update button shows that its upgrade runs (it then takes no click).
    bool looksBusy() const;

    // Enables the Update button; never for a row without a transport.
    void setUpdateEnabled(bool enabled);
    void setProgressNum(int percent);
    void showSuccessful();

    QString likeNameText() const;
    QString currentVersionText() const;
    QString progressText() const;
    int progressValue() const;
    bool isShowingSuccess() const;

signals:
    void sigStartUpgradeing();
    // The enter-bootloader report could not be queued.
    void sigIntoBootloaderFailed();

protected:
    bool eventFilter(QObject *object, QEvent *event) override;

private slots:
    void on_pushButton_Update_clicked();

private:
    // The Update button's look follows m_isUpgrading.
    void showUpgrading();

    Ui::UpdateFirmwareInfoItem *ui;
    // Gone with the device: the row then cannot start an upgrade.
    QPointer<MainHidInterFace> m_hidInterface;
    QString m_hidPath;
    QString m_sn;
    QString m_hidName;
    bool m_isUpgrading = false;
    QString m_likeName; // shown elided to the label's width, whole in its tooltip
};
