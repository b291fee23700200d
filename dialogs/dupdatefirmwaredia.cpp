/*
 * Shows one row per upgradeable device, lets one row at a time start its upgrade, and passes
 * progress, success and failure back to that row. The rows report through onStartUpgradeing and
 * onIntoBootloaderFailed. Outside code reports through setUpgradeProgress, setUpgradeSucceeded and
 * setUpgradeFailed, which emit this dialog's own signals; with auto connections, a report emitted
 * from another thread is handled in the dialog's thread. A single-shot watchdog, started with each
 * upgrade, gives up an upgrade that has not reported. m_canClose keeps Close, Escape and the
 * window close from working while an upgrade runs.
 */
#include "dupdatefirmwaredia.h"

#include "cbnotice.h"
#include "ddatamanager.h"
#include "ddevicekeyboardlink.h"
#include "dialogstyles.h"
#include "layoutitems.h"
#include "ui_dupdatefirmwaredia.h"
#include "updatefirmwareinfoitem.h"
#include "widgetstyles.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QTimer>

DUpdateFirmwareDia::DUpdateFirmwareDia(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::DUpdateFirmwareDia)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setFixedSize(730, 460);
    if (parent)
        move((parent->width() - 730) / 2, (parent->height() - 460) / 2);

    const ThemeColorInfo theme = DDataManager::getInstance()->getThemeColorInfo();
    m_notice = new CbNotice(this);
    m_notice->setBackgroundColor(WidgetStyles::themeColor(theme.AllBgColor, 200));
    m_notice->setTextColor(WidgetStyles::themeColor(theme.TextCheckedColor, 255));
    QFont noticeFont(theme.TextFont);
    noticeFont.setPixelSize(14);
    m_notice->setTextFont(noticeFont);

    ui->frame_Bg->setStyleSheet(DialogStyles::upgradeBgSheet(theme));
    ui->frame_Title->setStyleSheet(DialogStyles::upgradeTitleSheet(theme));
    WidgetStyles::setLegibleCloseButton(
        ui->pushButton_Close, WidgetStyles::rgbText(theme.UpgradeBgColor));
    ui->widget_4->setStyleSheet(DialogStyles::upgradeScrollSheet(theme));
    // The list shows the dialog's background through.
    ui->scrollArea_2->setStyleSheet(QStringLiteral("QScrollArea#scrollArea_2{background:transparent;}"));
    ui->scrollArea_2->viewport()->setAutoFillBackground(false);
    ui->scrollAreaWidgetContents_2->setStyleSheet(
        QStringLiteral("QWidget#scrollAreaWidgetContents_2{background:transparent;}"));

    // The warning in one piece: the largest type up to 14 pt, 10 pt at least, at which it
    // fits the dialog (a longer one scrolls).
    const QString tip = tr("If the firmware is being upgraded, do not unplug the device!");
    // The wider of the tip widget and the dialog less 40: a 730-wide dialog gives at least 690.
    const int room = qMax(ui->widget_Tip->width(), width() - 40);
    int tipPoints = 14;
    // Tries 14 down to 11 points and stops at the first that fits; if none fits, tipPoints ends at
    // 10 without being measured.
    for (; tipPoints > 10; --tipPoints) {
        QFont font(QStringLiteral("Microsoft Yahei"));
        font.setBold(true);
        font.setPointSize(tipPoints);
        if (QFontMetrics(font).horizontalAdvance(tip) <= room)
            break;
    }
    ui->widget_Tip->setTextFont(QStringLiteral("Microsoft Yahei"), tipPoints);
    ui->widget_Tip->setBackground(QColor(0, 0, 0, 1));
    ui->widget_Tip->setForeground(DialogStyles::upgradeWarningColor(theme));
    ui->widget_Tip->setText(tip);

    // Each report goes through a signal to its handler, so rows are only touched from the
    // handlers.
    connect(this, &DUpdateFirmwareDia::sigUpgradeFirmwareSuc, this,
        &DUpdateFirmwareDia::onUpgradeFirmwareSuc);
    connect(this, &DUpdateFirmwareDia::sigUpgradeFirmwareFailed, this,
        &DUpdateFirmwareDia::onUpgradeFirmwareFailed);
    connect(this, &DUpdateFirmwareDia::sigUpgradeProgress, this,
        &DUpdateFirmwareDia::onUpgradeProgress);

    m_watchdog = new QTimer(this);
    m_watchdog->setSingleShot(true);
    // The interval can be changed later with setWatchdogInterval.
    m_watchdog->setInterval(DefaultWatchdogMs);
    connect(m_watchdog, &QTimer::timeout, this, &DUpdateFirmwareDia::onWatchdogTimeout);
}

DUpdateFirmwareDia::~DUpdateFirmwareDia()
{
    delete ui;
}

void DUpdateFirmwareDia::setWatchdogInterval(int milliseconds)
{
    m_watchdog->setInterval(milliseconds);
}

void DUpdateFirmwareDia::clearDeviceList()
{
    // m_itemLayout is only set here, so setDeviceList runs this before it inserts rows.
    m_itemLayout = ui->verticalLayout_17;
    // Everything in front of the trailing spacer goes.
    if (m_itemLayout)
        removeLeadingLayoutItems(m_itemLayout, m_itemLayout->count() - 1);
}

void DUpdateFirmwareDia::setDeviceList(
    QList<HidFirmwareInfo> candidates, QMap<QString, DDeviceKeyboardLink *> links)
{
    // m_curItem is cleared along with the rows that clearDeviceList removed.
    clearDeviceList();
    m_itemList.clear();
    m_curItem = nullptr;
    for (const HidFirmwareInfo &info : candidates) {
        auto *row = new UpdateFirmwareInfoItem(ui->scrollAreaWidgetContents_2);
        // Links are keyed by HID path; a device without a link gets a null interface and an empty
        // serial.
        DDeviceKeyboardLink *link = links.value(QString::fromLatin1(info.hidPath));
        row->setInfo(info, link ? link->getHidInterface() : nullptr,
            link ? link->getSerialNumber() : QString());
        connect(row, &UpdateFirmwareInfoItem::sigStartUpgradeing, this,
            &DUpdateFirmwareDia::onStartUpgradeing);
        connect(row, &UpdateFirmwareInfoItem::sigIntoBootloaderFailed, this,
            &DUpdateFirmwareDia::onIntoBootloaderFailed);
        // Inserted in front of the trailing spacer, in candidate order.
        m_itemLayout->insertWidget(m_itemLayout->count() - 1, row, 0);
        m_itemList.append(row);
    }
}

int DUpdateFirmwareDia::progressPercent(int total, int done)
{
    // Total 3 and done 2 give 66 (truncated, not rounded); a total of 0 or less gives 0, and done
    // above total gives more than 100.
    if (total <= 0)
        return 0;
    const float ratio = float(done) / float(total);
    return int(ratio * 100.0f);
}

void DUpdateFirmwareDia::setUpgradeProgress(int total, int done)
{
    emit sigUpgradeProgress(progressPercent(total, done));
}

void DUpdateFirmwareDia::setUpgradeSucceeded()
{
    emit sigUpgradeFirmwareSuc();
    m_canClose = true;
}

void DUpdateFirmwareDia::setUpgradeFailed()
{
    emit sigUpgradeFirmwareFailed();
    m_canClose = true;
}

void DUpdateFirmwareDia::onStartUpgradeing()
{
    // Close is blocked at once. Every row except the current one has its Update disabled until a
    // success enables them all.
    m_canClose = false;
    if (auto *row = qobject_cast<UpdateFirmwareInfoItem *>(sender())) {
        m_curHidInterface = row->getHidInterface();
        m_curItem = row;
        m_watchdog->start();
        emit sigStartHidUpgrade(row->getHidPath(), row->getSerialNumber(), row->getHidName());
    }
    for (UpdateFirmwareInfoItem *row : qAsConst(m_itemList))
        row->setUpdateEnabled(row == m_curItem);
}

void DUpdateFirmwareDia::onIntoBootloaderFailed()
{
    // Stopped first, so the watchdog cannot report the same failure again.
    m_watchdog->stop();
    emit sigUpgradeAbandoned();
    setUpgradeFailed();
}

void DUpdateFirmwareDia::onWatchdogTimeout()
{
    // A timeout after the upgrade has ended does nothing.
    if (m_canClose.load())
        return;
    emit sigUpgradeAbandoned();
    setUpgradeFailed();
}

void DUpdateFirmwareDia::onUpgradeProgress(int ProgressNum)
{
    // Any progress report stops the watchdog, and nothing here starts it again, so it covers only
    // the wait for the first report.
    m_watchdog->stop();
    if (m_curItem)
        m_curItem->setProgressNum(ProgressNum);
}

void DUpdateFirmwareDia::onUpgradeFirmwareSuc()
{
    m_watchdog->stop();
    if (m_curItem)
        m_curItem->showSuccessful();
    for (UpdateFirmwareInfoItem *row : qAsConst(m_itemList))
        row->setUpdateEnabled(true);
    m_notice->showNotice(tr("Upgrade successful"), rect().center());
}

void DUpdateFirmwareDia::onUpgradeFirmwareFailed()
{
    m_watchdog->stop();
    m_notice->showNotice(tr("Upgrade failed"), rect().center());
}

void DUpdateFirmwareDia::on_pushButton_Close_clicked()
{
    // Ignored while an upgrade runs, and once closing has begun.
    if (!m_canClose.load() || m_closing)
        return;
    m_closing = true;
    emit sigUpdateFirmwareWindowClose();
    close();
}

void DUpdateFirmwareDia::reject()
{
    if (m_closing) {
        QDialog::reject();
        return;
    }
    on_pushButton_Close_clicked();
}

void DUpdateFirmwareDia::closeEvent(QCloseEvent *event)
{
    if (m_closing) {
        QDialog::closeEvent(event);
        return;
    }
    // A window close is ignored and sent through the Close path, so it also waits for m_canClose
    // and emits the signal; the close() from there comes back with m_closing set and goes through.
    event->ignore();
    on_pushButton_Close_clicked();
}
