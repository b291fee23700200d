// The main window's part of a firmware upgrade: the check for newer embedded images, the
// firmware dialog, and the hand-over to the upgrade engine.
#include "dmainwidget.h"

#include "ddatamanager.h"
#include "ddevicepage.h"
#include "dsettingsdia.h"
#include "dupdatefirmwaredia.h"
#include "firmwareimage.h"
#include "firmwareupgrader.h"
#include "mainhidinterface.h"
#include "widgetstyles.h"

#include <QDebug>
#include <QPointer>
#include <QTimer>
#include "debuglines.h"

namespace {

// Only the automatic check (kind 0) waits this long before opening the dialog; a manual check
// opens it at once.
constexpr int kAutomaticOpenDelayMs = 1300;

} // namespace

bool DMainWidget::checkEmbeddedFirmware(HidFirmwareInfo info)
{
    // The log line and the result are separate: a refusal is written whenever a problem text comes
    // back, but only `newer` decides the result, and m_newFirmwareVersion is set only when it is
    // true.
    const FirmwareCheckResult check = checkEmbeddedFirmwareImage(info);
    if (!check.problem.isEmpty()) {
        DDataManager::getInstance()->writeLog(
            QStringLiteral("Firmware image of %1 refused, no update offered: %2")
                .arg(QString::fromLatin1(info.hidName), check.problem));
    }
    if (!check.newer)
        return false;
    m_newFirmwareVersion = check.newVersion;
    return true;
}

bool DMainWidget::findFirmwareCandidates(int kind)
{
    // Each check starts from an empty list, so devices found by an earlier check that no longer
    // have a newer image are dropped.
    m_firmwareCandidates.clear();
    const QList<HidFirmwareInfo> devices = m_scanner->getDeviceInfoList();
    for (HidFirmwareInfo info : devices) {
        // Cleared before every device so that each candidate record carries only the version its
        // own image reported.
        m_newFirmwareVersion.clear();
        if (checkEmbeddedFirmware(info)) {
            // The image version goes into the record's own newVersion field, which travels with
            // the candidate to the dialog.
            HidTextField::copy(info.newVersion, m_newFirmwareVersion.toLatin1());
            m_firmwareCandidates.append(info);
        }
    }
    // Without candidates, only a manual check (kind 1) reports false; the automatic check and any
    // other kind report true.
    if (m_firmwareCandidates.isEmpty())
        return kind != 1;
    // Kept for onUpdateFirmwareWindowOpen, which dims the window only for the automatic check.
    m_firmwareCheckKind = kind;
    // The delayed open passes the same guard in onUpdateFirmwareWindowOpen, so it does nothing if
    // a dialog opened meanwhile, shutdown began, or a later check emptied the list.
    if (kind == 1)
        onUpdateFirmwareWindowOpen();
    else
        QTimer::singleShot(kAutomaticOpenDelayMs, this, &DMainWidget::onUpdateFirmwareWindowOpen);
    return true;
}

void DMainWidget::onFirmwareUpgradeCheck()
{
    qCDebug(velmarkDebug) << "----------------------------- *** Firmware Upgrade Check *** "
                "-----------------------------";
    // The sender is looked up first: the check may run the firmware dialog modally.
    QPointer<DSettingsDia> settings = qobject_cast<DSettingsDia *>(sender());
    if (!findFirmwareCandidates(1) && settings)
        settings->showNoUpgradeableDevice();
}

void DMainWidget::onUpdateFirmwareWindowOpen()
{
    // Refuses a second dialog while one is open, any open after shutdown began, and a delayed open
    // whose candidate list was cleared in the meantime.
    if (m_firmwareDialog || m_shutDown || m_firmwareCandidates.isEmpty())
        return;
    m_firmwareOverlay = new QWidget(this);
    m_firmwareOverlay->setObjectName(QStringLiteral("widget"));
    m_firmwareOverlay->setWindowFlags(Qt::FramelessWindowHint);
    m_firmwareOverlay->setStyleSheet(WidgetStyles::modalShadeSheet(QStringLiteral("#widget")));
    m_firmwareOverlay->resize(size());
    // A manual check comes from the settings dialog, whose own dimming layer is already showing,
    // so only the automatic check shows this one.
    if (m_firmwareCheckKind == 0)
        m_firmwareOverlay->show();

    m_firmwareDialog = new DUpdateFirmwareDia(this);
    m_firmwareDialog->setDeviceList(m_firmwareCandidates, m_devicePage->getDeviceLinkMap());
    connect(m_firmwareDialog, &DUpdateFirmwareDia::sigUpdateFirmwareWindowClose, this,
        &DMainWidget::onUpdateFirmwareWindowClose);
    connect(m_firmwareDialog, &DUpdateFirmwareDia::sigStartHidUpgrade, this,
        &DMainWidget::onStartHidUpgrade);
    // Abandoning undoes both marks that onStartHidUpgrade sets together: the upgrader's pending
    // request and the device page's pending flag.
    connect(m_firmwareDialog, &DUpdateFirmwareDia::sigUpgradeAbandoned, this, [this] {
        m_firmwareUpgrader->cancelPending();
        m_devicePage->setUpgradePending(false, QString(), QString());
    });
    // The dialog hears the upgrade's progress until onUpdateFirmwareWindowClose removes it as the
    // observer.
    m_firmwareUpgrader->setObserver(m_firmwareDialog);
    m_firmwareDialog->move(x() + (width() - m_firmwareDialog->width()) / 2,
        y() + (height() - m_firmwareDialog->height()) / 2);
    m_firmwareDialog->setWindowModality(Qt::WindowModal);
    // A guarded local handle is used because the close handler nulls m_firmwareDialog while exec's
    // nested loop is still running.
    QPointer<DUpdateFirmwareDia> dialog = m_firmwareDialog;
    dialog->exec();
}

void DMainWidget::onUpdateFirmwareWindowClose()
{
    if (m_firmwareOverlay)
        m_firmwareOverlay->hide();
    // The observer is dropped before the dialog is scheduled for deletion, so the upgrader does
    // not report to a dialog that is going away.
    if (m_firmwareUpgrader)
        m_firmwareUpgrader->setObserver(nullptr);
    if (m_firmwareDialog)
        m_firmwareDialog->deleteLater(); // after the dialog's own close step
    // Nulling the member is what lets the next open pass the guard in onUpdateFirmwareWindowOpen.
    m_firmwareDialog = nullptr;
}

void DMainWidget::onStartHidUpgrade(QString strHidPath, QString strSN, QString strHidName)
{
    HidFirmwareInfo record;
    bool found = false;
    // A dialog row is matched to its candidate by comparing the path text.
    for (const HidFirmwareInfo &candidate : qAsConst(m_firmwareCandidates)) {
        if (QString::fromLatin1(candidate.hidPath) == strHidPath) {
            record = candidate;
            found = true;
            break;
        }
    }
    if (!found) {
        // The candidate list was rebuilt without this device: the dialog's row still
        // names the model.
        HidTextField::copy(record.hidPath, strHidPath.toLatin1());
        HidTextField::copy(record.hidName, strHidName.toLatin1());
    }
    // The device page is marked pending only when the upgrader accepts the start; the abandon
    // handler clears this mark again.
    if (m_firmwareUpgrader->startUpgrade(record, strSN))
        m_devicePage->setUpgradePending(true, strHidPath, strSN);
}

void DMainWidget::onBootloaderArrived(const QString &path)
{
    // The window only forwards bootloader arrivals; the upgrader does the search and the
    // programming.
    m_firmwareUpgrader->onBootloaderArrived(path);
}

void DMainWidget::ontheHidIntoFirmwareUpgrade()
{
    m_firmwareUpgrader->ontheHidIntoFirmwareUpgrade();
}
