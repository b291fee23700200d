#include "dhomedevicelistitem.h"

#include "cbnotice.h"
#include "ddatamanager.h"
#include "homestyles.h"
#include "keylegend.h"
#include "modeltraits.h"
#include "ui_dhomedevicelistitem.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QVector>

DHomeDeviceListItem::DHomeDeviceListItem(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DHomeDeviceListItem)
{
    ui->setupUi(this);
    // A press on the card opens its device: toasts leave it in sight.
    CbNotice::keepInSight(this);
    // Cards take the theme when they are built; a theme change rebuilds them.
    const ThemeColorInfo theme = DDataManager::getInstance()->getThemeColorInfo();
    ui->frame->setStyleSheet(HomeStyles::cardFrameSheet(theme));
    ui->frame_3->setStyleSheet(HomeStyles::cardNamesSheet(theme));
}

DHomeDeviceListItem::~DHomeDeviceListItem()
{
    delete ui;
}

QString DHomeDeviceListItem::picturePathFor(const QString &hidName)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9 _.\\-]+$"));
    if (!plain.match(hidName).hasMatch() || hidName.contains(QLatin1String("..")))
        return QString();
    return DDataManager::programDataDir() + QStringLiteral("/images/hidImages/Keyboard_")
        + hidName + QStringLiteral(".png");
}

QString DHomeDeviceListItem::shownPictureFor(const QString &picture)
{
    // Nothing is drawn beneath the picture on a card, so the cut-out legends would show
    // the card's colour (almost black on the dark themes). The card shows a copy with the
    // legends filled, kept in the cache folder and made again when the picture changes.
    const QFileInfo source(picture);
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation)
        + QStringLiteral("/cardPictures");
    const QString copy = folder + QLatin1Char('/') + source.fileName();
    const QFileInfo made(copy);
    if (made.exists() && made.lastModified() >= source.lastModified())
        return copy;
    const QImage image(picture);
    if (image.isNull() || !QDir().mkpath(folder))
        return picture;
    QSaveFile file(copy);
    if (!file.open(QIODevice::WriteOnly) || !KeyLegend::backed(image).save(&file, "PNG")
        || !file.commit())
        return picture;
    return copy;
}

void DHomeDeviceListItem::setInfo(int vendorId, int productId, const QString &hidPath,
    const QString &manufacturer, const QString &product, const QString &hidName, int kind)
{
    m_vendorId = vendorId;
    m_productId = productId;
    m_hidPath = hidPath;
    m_manufacturer = manufacturer;
    m_product = product;
    m_hidName = hidName;
    m_kind = kind;

    // A missing picture leaves the area empty.
    m_picturePath = picturePathFor(hidName);
    if (!m_picturePath.isEmpty() && QFile::exists(m_picturePath))
        ui->frame_DeviceLogo->setStyleSheet(
            QStringLiteral("QFrame#frame_DeviceLogo{image: url(\"%1\");}")
                .arg(shownPictureFor(m_picturePath)));
    else
        ui->frame_DeviceLogo->setStyleSheet(QString());

    if (kind == 0) {
        const int width = ModelTraits::shipped().pictureWidth(hidName);
        if (width > 0)
            ui->frame_DeviceLogo->setFixedWidth(width);
    } else if (kind == 1) {
        ui->frame_DeviceLogo->setFixedWidth(80);
    }

    DDataManager *data = DDataManager::getInstance();
    QFont nameFont = data->getFont(1);
    nameFont.setPointSize(14);
    ui->label_DeviceName->setFont(nameFont);

    const QString productName = data->getProductNameMap().value(hidName);
    if (productName.isEmpty()) {
        ui->label_ProductName->hide();
    } else {
        QFont productFont = data->getFont(0);
        productFont.setPointSize(14);
        ui->label_ProductName->setFont(productFont);
        ui->label_ProductName->setText(productName);
    }

    const QString likeName = data->getLikeNameMap().value(hidName);
    ui->label_DeviceName->setText(likeName.isEmpty() ? hidName : likeName);
}

void DHomeDeviceListItem::mousePressEvent(QMouseEvent *event)
{
    emit sigHomeDeviceListItemMouseClicked(m_hidPath);
    event->accept();
}
