/*
 * Fills the firmware information dialog: setInfo first clears the earlier rows, then builds one
 * DFirwareInfoItem per map entry and inserts it into verticalLayout_17 ahead of the layout's
 * trailing spacer. clearInfo is also what sets m_itemLayout, so setInfo depends on calling it
 * first. items() reads the rows back out of the layout. The row and dialog colours come from
 * DialogStyles, read from the theme once when each widget is built.
 */
#include "dfirwareinfoshow.h"

#include "ddatamanager.h"
#include "dialogstyles.h"
#include "layoutitems.h"
#include "ui_dfirwareinfoitem.h"
#include "ui_dfirwareinfoshow.h"

#include <QLayout>
#include <QPainter>
#include <QStyleOption>

DFirwareInfoItem::DFirwareInfoItem(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DFirwareInfoItem)
{
    ui->setupUi(this);
    // Both labels share one sheet, and the row's colours are fixed here, so a later theme change
    // does not reach a row that already exists.
    const ThemeColorInfo theme = DDataManager::getInstance()->getThemeColorInfo();
    const QString labels = DialogStyles::infoRowLabelSheet(theme);
    ui->label_HidInfo->setStyleSheet(labels);
    ui->label_DataTimeInfo->setStyleSheet(labels);
    ui->frame->setStyleSheet(DialogStyles::infoRowSheet(theme));
}

DFirwareInfoItem::~DFirwareInfoItem()
{
    delete ui;
}

void DFirwareInfoItem::setInfo(QString key, QString value)
{
    // Only the first "-" counts: "3-HID text" shows "HID text", "1-a-b" shows "a-b", and a key
    // with no "-" shows whole.
    const int dash = key.indexOf(QLatin1Char('-'));
    ui->label_HidInfo->setText(dash < 0 ? key : key.mid(dash + 1));
    ui->label_DataTimeInfo->setText(value);
}

QString DFirwareInfoItem::hidInfoText() const
{
    return ui->label_HidInfo->text();
}

QString DFirwareInfoItem::dateTimeText() const
{
    return ui->label_DataTimeInfo->text();
}

DFirwareInfoShow::DFirwareInfoShow(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::DFirwareInfoShow)
{
    ui->setupUi(this);
    // Drops the title bar's help button, which this dialog does not handle.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(tr("Firmware Info"));
    setFixedSize(350, 370);
    const ThemeColorInfo theme = DDataManager::getInstance()->getThemeColorInfo();
    ui->frame_26->setStyleSheet(DialogStyles::infoHeadingSheet(theme));
    ui->frame_2->setStyleSheet(DialogStyles::infoListSheet(theme));
    ui->scrollAreaWidgetContents_2->setStyleSheet(DialogStyles::infoContentsSheet(theme));
    ui->widget_4->setStyleSheet(DialogStyles::infoScrollSheet(theme));
    // Lets the style sheet paint this dialog's own background; paintEvent draws it together with
    // the border.
    setAttribute(Qt::WA_StyledBackground);
    layout()->setContentsMargins(2, 2, 2, 2); // the border stays in sight around the list
    setStyleSheet(DialogStyles::infoDialogSheet(theme));
}

DFirwareInfoShow::~DFirwareInfoShow()
{
    delete ui;
}

void DFirwareInfoShow::clearInfo()
{
    // Taking count() - 1 items leaves the last one, the trailing spacer, in place so that the rows
    // stay packed at the top.
    m_itemLayout = ui->verticalLayout_17;
    // Everything in front of the trailing spacer goes.
    if (m_itemLayout)
        removeLeadingLayoutItems(m_itemLayout, m_itemLayout->count() - 1);
}

void DFirwareInfoShow::setInfo(QMap<QString, QString> infoMap)
{
    clearInfo();
    // QMap runs in ascending key order as strings, so "10-x" comes before "2-x".
    for (auto it = infoMap.cbegin(); it != infoMap.cend(); ++it) {
        auto *row = new DFirwareInfoItem(ui->scrollAreaWidgetContents_2);
        row->setInfo(it.key(), it.value());
        // Inserting at count() - 1 keeps the spacer last: with only the spacer present, count is 1
        // and the first row goes to index 0, the next to 1.
        m_itemLayout->insertWidget(m_itemLayout->count() - 1, row, 0);
    }
}

void DFirwareInfoShow::paintEvent(QPaintEvent *)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    // PE_Widget is the primitive through which the style sheet's background and border are drawn
    // for a plain widget.
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

QList<DFirwareInfoItem *> DFirwareInfoShow::items() const
{
    QList<DFirwareInfoItem *> rows;
    // The spacer's widget() is null, and qobject_cast of null gives null, so only rows are
    // collected.
    for (int i = 0; i < ui->verticalLayout_17->count(); ++i) {
        if (auto *row = qobject_cast<DFirwareInfoItem *>(ui->verticalLayout_17->itemAt(i)->widget()))
            rows << row;
    }
    return rows;
}
