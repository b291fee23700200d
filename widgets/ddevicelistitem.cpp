#include "ddevicelistitem.h"

#include "ddatamanager.h"
#include "hidstructinfo.h"
#include "ui_ddevicelistitem.h"
#include "widgetstyles.h"

#include <QDebug>
#include <QMouseEvent>

namespace {

QFont rowFont(int index)
{
    QFont font = DDataManager::getInstance()->getFont(index);
    font.setPointSize(12);
    return font;
}

} // namespace

DDeviceListItem::DDeviceListItem(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DDeviceListItem)
{
    ui->setupUi(this);
    setFocusPolicy(Qt::ClickFocus);
    setContextMenuPolicy(Qt::CustomContextMenu);
    ui->frame->hide();
    setFixedSize(190, 30);
}

DDeviceListItem::~DDeviceListItem()
{
    delete ui;
}

void DDeviceListItem::setInfo(int vendorId, int productId, const QString &hidPath,
    const QString &manufacturer, const QString &product, const QString &hidName, int kind,
    const QString &boardCode)
{
    m_vendorId = vendorId;
    m_productId = productId;
    m_hidPath = hidPath;
    m_manufacturer = manufacturer;
    m_product = product;
    m_hidName = hidName;
    m_kind = kind;
    m_boardCode = boardCode;

    if (kind == 0)
        ui->pushButton_DeviceLogo->setStyleSheet(
            QStringLiteral("QPushButton{border-image:url(:/images/softKeyboardDef.png);}"));
    else if (kind == 1)
        ui->pushButton_DeviceLogo->setStyleSheet(
            QStringLiteral("QPushButton{border-image:url(:/images/MouseDef.png);}"));

    DDataManager *data = DDataManager::getInstance();
    m_productName = data->getProductNameMap().value(hidName);
    if (m_productName.isEmpty()) {
        ui->label_ProductName->hide();
    } else {
        ui->label_ProductName->show();
        ui->label_ProductName->setFont(rowFont(0));
        ui->label_ProductName->setText(m_productName);
    }

    m_likeName = data->getLikeNameMap().value(hidName);
    if (m_likeName.isEmpty())
        m_likeName = hidName;

    const QFont nameFont = rowFont(1);
    ui->label_DeviceName->setFont(nameFont);
    ui->label_DeviceName->setText(
        data->elideText(ui->label_DeviceName->font(), m_likeName, nameWidth()));

    const QString tip = m_productName + QLatin1Char(' ') + m_likeName;
    ui->label_ProductName->setToolTip(tip);
    ui->label_DeviceName->setToolTip(tip);
}

int DDeviceListItem::nameWidth() const
{
    // The row is 190 pixels wide: after the icon, the product name and the gaps between
    // the row's items, the display name may have less than its 150 pixels.
    const int spacing = ui->horizontalLayout_2->spacing();
    int room = width() - ui->pushButton_DeviceLogo->maximumWidth() - 3 * spacing;
    if (!m_productName.isEmpty())
        room -= ui->label_ProductName->sizeHint().width() + spacing;
    return qMin(int(NameWidth), room);
}

void DDeviceListItem::setInfo(const hidStructInfo &info)
{
    setInfo(info.vendorId, info.productId, QString::fromUtf8(info.hidPath),
        QString::fromLatin1(info.manufacturer), QString::fromLatin1(info.product),
        QString::fromUtf8(info.hidName), info.kind, QString::fromUtf8(info.boardCode));
}

void DDeviceListItem::applyTheme()
{
    const ThemeColorInfo theme = DDataManager::getInstance()->getThemeColorInfo();
    ui->frame->setStyleSheet(WidgetStyles::deviceListItemBarSheet(theme));
    ui->frame_Device->setStyleSheet(WidgetStyles::deviceListItemFrameSheet(theme));
    ui->label_ProductName->setFont(rowFont(0));
    ui->label_DeviceName->setFont(rowFont(1));
}

void DDeviceListItem::setSelectedMark(bool on)
{
    ui->frame->setVisible(on);
}

bool DDeviceListItem::isSelectedMark() const
{
    return !ui->frame->isHidden();
}

void DDeviceListItem::on_pushButton_DeviceLogo_clicked()
{
    emit sigDeviceItemPressed();
}

void DDeviceListItem::mousePressEvent(QMouseEvent *event)
{
    qDebug() << "----------------- *** mousePressEvent *** --------------";
    emit sigDeviceItemPressed();
    QWidget::mousePressEvent(event);
}

void DDeviceListItem::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The first press of a double click has already reported the row.
    event->accept();
}
