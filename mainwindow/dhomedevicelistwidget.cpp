/*
 * Builds the home page's device cards from hidStructInfo records and places them in a flow layout,
 * replacing the earlier cards on each call. Each card's click is passed on as
 * sigHidStructInfoListWidget with that card's HID path. items reads the cards back from the layout
 * in order.
 */
#include "dhomedevicelistwidget.h"

#include "dhomedevicelistitem.h"
#include "flowlayout.h"
#include "layoutitems.h"
#include "ui_dhomedevicelistwidget.h"

DHomeDeviceListWidget::DHomeDeviceListWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DHomeDeviceListWidget)
{
    ui->setupUi(this);
    m_flowLayout = new FlowLayout(this, -1, -1, -1);
    m_flowLayout->setContentsMargins(5, 0, 0, 0);
}

DHomeDeviceListWidget::~DHomeDeviceListWidget()
{
    delete ui;
}

void DHomeDeviceListWidget::setHidStructInfoList(QList<hidStructInfo> list)
{
    clearItems();
    for (const hidStructInfo &info : list) {
        auto *card = new DHomeDeviceListItem(this);
        // The text fields are fixed-size char arrays that may fill up without a terminator;
        // qstrnlen stops at the array's size, so the conversion never reads past it.
        card->setInfo(info.vendorId, info.productId,
            QString::fromUtf8(info.hidPath, qstrnlen(info.hidPath, sizeof info.hidPath)),
            QString::fromUtf8(
                info.manufacturer, qstrnlen(info.manufacturer, sizeof info.manufacturer)),
            QString::fromUtf8(info.product, qstrnlen(info.product, sizeof info.product)),
            QString::fromUtf8(info.hidName, qstrnlen(info.hidName, sizeof info.hidName)),
            info.kind);
        connect(card, &DHomeDeviceListItem::sigHomeDeviceListItemMouseClicked, this,
            &DHomeDeviceListWidget::sigHidStructInfoListWidget);
        card->setFixedSize(460, 210);
        m_flowLayout->addWidget(card);
    }
}

void DHomeDeviceListWidget::clearItems()
{
    removeLeadingLayoutItems(m_flowLayout, m_flowLayout->count());
}

QList<DHomeDeviceListItem *> DHomeDeviceListWidget::items() const
{
    QList<DHomeDeviceListItem *> cards;
    for (int i = 0; i < m_flowLayout->count(); ++i)
        if (auto *card = qobject_cast<DHomeDeviceListItem *>(m_flowLayout->itemAt(i)->widget()))
            cards << card;
    return cards;
}
