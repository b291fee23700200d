/*
 * A single row of the DPI level list. setDpiConfigInfo copies a DpiConfigInfo into m_info and
 * shows it; the setters change m_info and the labels together, so getDpiConfigInfo returns what
 * the row shows. Clicks on the row, its check box and its radio button only emit signals, and the
 * owning view decides what is stored and which row is selected or in use. The theme is read once,
 * when the row is made, and setItemSelected applies it again for each highlight change.
 */
#include "ddpiconfiglistitem.h"
#include "ui_ddpiconfiglistitem.h"

#include "ddatamanager.h"
#include "mousestyles.h"

#include <QMouseEvent>

DDpiConfigListItem::DDpiConfigListItem(int index, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DDpiConfigListItem)
    , m_index(index)
{
    ui->setupUi(this);
    ui->frame_3->hide();
    // The radio button starts disabled and is enabled only for a level whose check box is ticked.
    ui->checkBox_Select->setEnabled(true);
    ui->radioButton_hasSet->setEnabled(false);
    // Two unrelated buttons: the radio button must not uncheck itself through the check box.
    ui->radioButton_hasSet->setAutoExclusive(false);
    // The sniper row shows its label where the other rows show the check box and radio button.
    ui->stackedWidget_2->setCurrentWidget(index == SniperLevel ? ui->page_Sniper : ui->page_Select);
    m_theme = DDataManager::getInstance()->getThemeColorInfo();
    ui->label_Sniper->setStyleSheet(MouseStyles::dpiSniperLabelSheet(m_theme));
    // Every row gives its first column the same width, wide enough for the sniper row's
    // word in the current language, so that the colour squares line up.
    ui->label_Sniper->ensurePolished();
    ui->stackedWidget_2->setFixedWidth(qMax(40, ui->label_Sniper->sizeHint().width()));
    // Applies the theme's unselected sheets and indicator colours from the start.
    setItemSelected(false);
}

DDpiConfigListItem::~DDpiConfigListItem()
{
    delete ui;
}

void DDpiConfigListItem::setDpiConfigInfo(DpiConfigInfo info, int usingIndex)
{
    m_info = info;
    setXYMode(m_info.isXY);
    ui->label_XandY->setText(QString::number(m_info.dpiX));
    ui->label_X->setText(QString::number(m_info.dpiX));
    ui->label_Y->setText(QString::number(m_info.dpiY));
    // Any non-zero status ticks the check box, but only status 1 enables the radio button.
    ui->checkBox_Select->setChecked(m_info.selectStatus != 0);
    if (m_info.selectStatus == 1)
        ui->radioButton_hasSet->setEnabled(true);
    ui->radioButton_hasSet->setChecked(false);
    // The level in use shows only its checked radio button, with its check box hidden, as
    // setUsingStatus does.
    if (m_info.index == usingIndex) {
        ui->checkBox_Select->hide();
        ui->radioButton_hasSet->setChecked(true);
    }
    // Built from components alone, so the colour is opaque.
    m_color = QColor(m_info.dpiColorR, m_info.dpiColorG, m_info.dpiColorB);
    paintColorSquare();
}

void DDpiConfigListItem::setItemSelected(bool selected)
{
    m_selected = selected;
    ui->frame_DpiMain->setStyleSheet(MouseStyles::dpiRowSheet(m_theme, selected));
    // Set on each label: a label keeps the colour of its parent's earlier sheet otherwise.
    const QString labels = MouseStyles::dpiRowLabelSheet(m_theme, selected);
    for (QLabel *label :
        { ui->label, ui->label_X, ui->label_3, ui->label_Y, ui->label_8, ui->label_XandY })
        label->setStyleSheet(labels);
    // The indicators read on the row's colour.
    const QString row
        = selected ? m_theme.DeviceMouseDpiConfigItemSelectedColor : m_theme.DeviceBottomBgColor;
    MouseStyles::setDpiIndicator(ui->checkBox_Select, row);
    MouseStyles::setDpiIndicator(ui->radioButton_hasSet, row);
}

void DDpiConfigListItem::setUsingStatus(bool inUse)
{
    ui->radioButton_hasSet->setChecked(inUse);
    ui->checkBox_Select->setVisible(!inUse);
}

void DDpiConfigListItem::setXYMode(int isXY)
{
    m_info.isXY = isXY;
    // Only 1 shows page_ConfigType2; 0 and any other value show page_ConfigType1.
    ui->stackedWidget->setCurrentWidget(isXY == 1 ? ui->page_ConfigType2 : ui->page_ConfigType1);
}

void DDpiConfigListItem::setDpiXYValue(int dpi)
{
    // While X and Y are one value, Y follows X, so a slider moved to 1600 sets both to 1600.
    // label_X is left to setDpiXValue.
    m_info.dpiX = dpi;
    if (m_info.isXY == 0)
        m_info.dpiY = dpi;
    ui->label_XandY->setText(QString::number(dpi));
}

void DDpiConfigListItem::setDpiXValue(int dpi)
{
    m_info.dpiX = dpi;
    ui->label_X->setText(QString::number(dpi));
}

void DDpiConfigListItem::setDpiYValue(int dpi)
{
    m_info.dpiY = dpi;
    ui->label_Y->setText(QString::number(dpi));
}

void DDpiConfigListItem::setDpiColor(const QColor &color)
{
    m_info.dpiColorR = color.red();
    m_info.dpiColorG = color.green();
    m_info.dpiColorB = color.blue();
    // Alpha is dropped here too, so the square and the stored components agree.
    m_color = QColor(color.red(), color.green(), color.blue());
    paintColorSquare();
    // The view holds this signal while the colour wheel is being dragged, so that each
    // intermediate colour is not stored.
    if (!m_changeSignalBlocked)
        emit sigDpiConfigHaveChanged();
}

void DDpiConfigListItem::paintColorSquare()
{
    ui->frame_DpiColor->setStyleSheet(MouseStyles::dpiColorSquareSheet(m_color));
}

void DDpiConfigListItem::on_checkBox_Select_clicked()
{
    if (ui->checkBox_Select->isChecked()) {
        // Ticking takes the level into the cycle. Unticking also unchecks the radio button, and
        // the view stores the new status on sigDpiConfigHaveChanged.
        m_info.selectStatus = 1;
        ui->radioButton_hasSet->setEnabled(true);
    } else {
        m_info.selectStatus = 0;
        ui->radioButton_hasSet->setEnabled(false);
        ui->radioButton_hasSet->setChecked(false);
    }
    emit sigDpiConfigHaveChanged();
}

void DDpiConfigListItem::on_radioButton_hasSet_clicked()
{
    // The row does not mark itself as in use: the view records the level and calls setUsingStatus
    // on every row.
    emit sigDpiConfigSetToMouse();
}

void DDpiConfigListItem::mousePressEvent(QMouseEvent *event)
{
    // Accepted, so the press does not travel on to the scroll area. The row reports its
    // construction index.
    event->accept();
    emit sigDpiConfigItemMouseClicked(m_index);
}

void DDpiConfigListItem::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The first press of a double click has already selected the row.
    event->accept();
}
