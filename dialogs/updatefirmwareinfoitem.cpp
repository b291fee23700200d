#include "updatefirmwareinfoitem.h"

#include "ddatamanager.h"
#include "dialogstyles.h"
#include "mainhidinterface.h"
#include "ui_updatefirmwareinfoitem.h"

#include <QDebug>
#include <QEvent>
#include <QPushButton>
#include <QStyle>

#include "debuglines.h"
#include <algorithm>

UpdateFirmwareInfoItem::UpdateFirmwareInfoItem(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::UpdateFirmwareInfoItem)
{
    ui->setupUi(this);
    ui->stackedWidget->setCurrentWidget(ui->page_1);
    setProgressNum(0);
    const ThemeColorInfo theme = DDataManager::getInstance()->getThemeColorInfo();
    ui->frame_Bg->setStyleSheet(DialogStyles::upgradeRowSheet(theme));
    const DialogStyles::ProgressColors progress = DialogStyles::upgradeProgressColors(theme);
    ui->progressBar->setColors(progress.track, progress.fill);
    ui->pushButton_Update->setStyleSheet(DialogStyles::upgradeButtonSheet(theme));
    // A long name must not push the columns apart: it takes the width the row leaves
    // and is elided to it.
    ui->label_HidLikeName->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // The room the other columns leave goes to the name, not to the gap before the button.
    ui->horizontalSpacer->changeSize(0, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    ui->horizontalLayout_2->setStretchFactor(ui->frame_Left, 1);
    ui->horizontalLayout_3->setStretchFactor(ui->frame_2, 1);
    ui->label_HidLikeName->installEventFilter(this);
    // The bar gives way first when the captions of a language are long.
    ui->progressBar->setMinimumWidth(40);
    ui->progressBar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The button and the label that replaces it take the room of their longest text in
    // the language shown, and never less than the form gives them.
    QPushButton *button = ui->pushButton_Update;
    button->ensurePolished();
    ui->label_SuccessfulTip->ensurePolished();
    const int room = std::max({ button->minimumWidth(),
        button->fontMetrics().horizontalAdvance(button->text()) + 24,
        ui->label_SuccessfulTip->fontMetrics().horizontalAdvance(ui->label_SuccessfulTip->text())
            + 12 });
    button->setMinimumWidth(room);
    button->setMaximumWidth(room);
    // The percentage as wide as its widest value in the row's type.
    ui->label_ProgressNum->ensurePolished();
    const int percent = std::max(ui->label_ProgressNum->minimumWidth(),
        ui->label_ProgressNum->fontMetrics().horizontalAdvance(QStringLiteral("100%")) + 2);
    ui->label_ProgressNum->setFixedWidth(percent);
}

UpdateFirmwareInfoItem::~UpdateFirmwareInfoItem()
{
    delete ui;
}

void UpdateFirmwareInfoItem::setInfo(
    HidFirmwareInfo info, MainHidInterFace *hidInterface, QString serialNumber)
{
    m_hidInterface = hidInterface;
    m_hidPath = QString::fromLatin1(info.hidPath);
    m_sn = serialNumber;
    m_hidName = QString::fromLatin1(info.hidName);

    DDataManager *data = DDataManager::getInstance();
    const QString product = data->getProductNameMap().value(m_hidName);
    QString likeName = data->getLikeNameMap().value(m_hidName);
    if (likeName.isEmpty())
        likeName = m_hidName; // a model missing from the lists shows its model name
    m_likeName = product.isEmpty() ? likeName : product + QLatin1Char(' ') + likeName;
    ui->label_HidLikeName->setText(m_likeName);
    ui->label_HidLikeName->setToolTip(m_likeName);
    // A name of usual length is shown whole: the progress bar gives way for it. A longer
    // one is elided past this room.
    QLabel *name = ui->label_HidLikeName;
    name->ensurePolished();
    name->setMinimumWidth(qBound(120, name->fontMetrics().horizontalAdvance(m_likeName) + 2, 165));
    ui->label_OldVer->setText(QString::fromLatin1(info.firmwareVersion));
    ui->label_NewVer->setText(QString::fromLatin1(info.newVersion));
    if (!m_hidInterface)
        ui->pushButton_Update->setEnabled(false);
}

void UpdateFirmwareInfoItem::setUpdateEnabled(bool enabled)
{
    ui->pushButton_Update->setEnabled(enabled && m_hidInterface);
}

void UpdateFirmwareInfoItem::setProgressNum(int percent)
{
    ui->progressBar->setValue(percent);
    ui->label_ProgressNum->setText(QString::number(percent) + QLatin1Char('%'));
}

void UpdateFirmwareInfoItem::showSuccessful()
{
    // The keyboard now runs the image just written.
    ui->label_OldVer->setText(ui->label_NewVer->text());
    ui->stackedWidget->setCurrentWidget(ui->page_2);
    m_isUpgrading = false;
    showUpgrading();
}

bool UpdateFirmwareInfoItem::looksBusy() const
{
    return ui->pushButton_Update->property("busy").toBool();
}

void UpdateFirmwareInfoItem::showUpgrading()
{
    QPushButton *button = ui->pushButton_Update;
    if (button->property("busy").toBool() == m_isUpgrading)
        return;
    button->setProperty("busy", m_isUpgrading);
    if (m_isUpgrading)
        button->setCursor(Qt::BusyCursor);
    else
        button->unsetCursor();
    // The sheet's rule for the property takes effect once the button is polished again.
    button->style()->unpolish(button);
    button->style()->polish(button);
    button->update();
}

QString UpdateFirmwareInfoItem::likeNameText() const
{
    return m_likeName;
}

bool UpdateFirmwareInfoItem::eventFilter(QObject *object, QEvent *event)
{
    if (object == ui->label_HidLikeName && event->type() == QEvent::Resize) {
        QLabel *label = ui->label_HidLikeName;
        label->setText(label->fontMetrics().elidedText(m_likeName, Qt::ElideRight, label->width()));
    }
    return QWidget::eventFilter(object, event);
}

QString UpdateFirmwareInfoItem::currentVersionText() const
{
    return ui->label_OldVer->text();
}

QString UpdateFirmwareInfoItem::progressText() const
{
    return ui->label_ProgressNum->text();
}

int UpdateFirmwareInfoItem::progressValue() const
{
    return ui->progressBar->value();
}

bool UpdateFirmwareInfoItem::isShowingSuccess() const
{
    return ui->stackedWidget->currentWidget() == ui->page_2;
}

void UpdateFirmwareInfoItem::on_pushButton_Update_clicked()
{
    if (m_isUpgrading || !m_hidInterface)
        return;
    m_isUpgrading = true;
    showUpgrading();
    emit sigStartUpgradeing();

    unsigned char report[MainHidInterFace::ReportSize] = { 0x01, 0x0B };
    if (m_hidInterface->writeHidCmd(report, MainHidInterFace::ReportSize) < 0) {
        qCDebug(velmarkDebug) << "USB serial port [Into firmware] Failed ...";
        emit sigIntoBootloaderFailed();
    } else {
        qCDebug(velmarkDebug) << "USB serial port [Into firmware] Successful ...";
    }
}
