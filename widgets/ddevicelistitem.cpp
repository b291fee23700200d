/*
 * Fills one device row from a found device's record: it keeps the identifiers, picks the keyboard
 * or mouse picture by kind, and looks up the product name and display name in the data manager's
 * maps, keyed by the HID name. sizeHint asks for the width the whole display name needs. Each
 * resize elides the name again to what the row actually gets. applyTheme repaints the picture,
 * restyles the frames, resets both fonts and elides again. A press on the row or on its picture
 * emits sigDeviceItemPressed.
 */
#include "ddevicelistitem.h"

#include "ddatamanager.h"
#include "hidstructinfo.h"
#include "ui_ddevicelistitem.h"
#include "widgetstyles.h"

#include <QDebug>
#include <QMouseEvent>
#include "debuglines.h"

namespace {

// Both labels use the manager's font at `index`, forced to 12 pt: index 0 for the product name, 1
// for the display name.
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
    // The selection bar stays hidden until setSelectedMark(true).
    ui->frame->hide();
    setFixedHeight(30);
    setMinimumWidth(MinimumWidth);
    // With Maximum, sizeHint is the most the row asks for; the strip may shrink it down to
    // MinimumWidth, and showName then elides.
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    resize(MinimumWidth, 30);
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

    // A kind other than 0 or 1 keeps whatever logo the row already had, the keyboard picture at
    // first.
    if (kind == 0)
        m_logo = QStringLiteral(":/images/softKeyboardDef.png");
    else if (kind == 1)
        m_logo = QStringLiteral(":/images/MouseDef.png");
    showLogo();

    DDataManager *data = DDataManager::getInstance();
    m_productName = data->getProductNameMap().value(hidName);
    // A HID name with no entry in the map gives an empty product name, so that label is hidden and
    // widthBesideName leaves it out.
    if (m_productName.isEmpty()) {
        ui->label_ProductName->hide();
    } else {
        ui->label_ProductName->show();
        ui->label_ProductName->setFont(rowFont(0));
        ui->label_ProductName->setText(m_productName);
    }

    m_likeName = data->getLikeNameMap().value(hidName);
    // With no display name on record, the raw HID name is shown.
    if (m_likeName.isEmpty())
        m_likeName = hidName;

    // The font must be set before showName, because the elision measures with the label's current
    // font.
    ui->label_DeviceName->setFont(rowFont(1));
    showName();
    // This makes the layout read sizeHint again, now that the names have changed.
    updateGeometry();

    const QString tip = m_productName + QLatin1Char(' ') + m_likeName;
    ui->label_ProductName->setToolTip(tip);
    ui->label_DeviceName->setToolTip(tip);
}

int DDeviceListItem::widthBesideName() const
{
    // The icon, the product name when there is one, and the gaps between the row's items.
    const int spacing = ui->horizontalLayout_2->spacing();
    // The icon and three gaps always count; a product name adds its own width and one more gap.
    int used = ui->pushButton_DeviceLogo->maximumWidth() + 3 * spacing;
    if (!m_productName.isEmpty())
        used += ui->label_ProductName->sizeHint().width() + spacing;
    return used;
}

int DDeviceListItem::nameWidth() const
{
    return width() - widthBesideName();
}

QSize DDeviceListItem::sizeHint() const
{
    // The whole display name, with some air at both ends of the row.
    const int name = QFontMetrics(ui->label_DeviceName->font()).horizontalAdvance(m_likeName);
    // Example: with 58 pixels beside the name and a name 150 wide, the hint is 58 + 150 + 1 + 20 =
    // 229; it is never below 190.
    return QSize(qMax(int(MinimumWidth), widthBesideName() + name + 1 + 2 * 10), 30);
}

void DDeviceListItem::showName()
{
    ui->label_DeviceName->setText(DDataManager::getInstance()->elideText(
        ui->label_DeviceName->font(), m_likeName, nameWidth()));
}

void DDeviceListItem::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Each new width re-elides the display name to fit.
    showName();
}

void DDeviceListItem::setInfo(const hidStructInfo &info)
{
    setInfo(info.vendorId, info.productId, QString::fromUtf8(info.hidPath),
        QString::fromLatin1(info.manufacturer), QString::fromLatin1(info.product),
        QString::fromUtf8(info.hidName), info.kind, QString::fromUtf8(info.boardCode));
}

// The device's picture in a colour that reads on the device list.
void DDeviceListItem::showLogo()
{
    const ThemeColorInfo theme = DDataManager::getInstance()->getThemeColorInfo();
    WidgetStyles::setLegibleIconButton(ui->pushButton_DeviceLogo, m_logo, QString(),
        WidgetStyles::rgbText(theme.DeviceListAreaDefaultBgColor));
}

void DDeviceListItem::applyTheme()
{
    showLogo();
    const ThemeColorInfo theme = DDataManager::getInstance()->getThemeColorInfo();
    ui->frame->setStyleSheet(WidgetStyles::deviceListItemBarSheet(theme));
    ui->frame_Device->setStyleSheet(WidgetStyles::deviceListItemFrameSheet(theme));
    ui->label_ProductName->setFont(rowFont(0));
    ui->label_DeviceName->setFont(rowFont(1));
    showName();
    updateGeometry();
}

void DDeviceListItem::setSelectedMark(bool on)
{
    ui->frame->setVisible(on);
}

bool DDeviceListItem::isSelectedMark() const
{
    // This uses isHidden rather than isVisible, so the mark is reported even while the row itself
    // is not on screen.
    return !ui->frame->isHidden();
}

void DDeviceListItem::on_pushButton_DeviceLogo_clicked()
{
    emit sigDeviceItemPressed();
}

void DDeviceListItem::mousePressEvent(QMouseEvent *event)
{
    qCDebug(velmarkDebug) << "----------------- *** mousePressEvent *** --------------";
    // The logo button does not pass its press on to the row, so it reports through its clicked
    // slot instead.
    emit sigDeviceItemPressed();
    QWidget::mousePressEvent(event);
}

void DDeviceListItem::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The first press of a double click has already reported the row.
    event->accept();
}
