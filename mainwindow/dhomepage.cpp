/*
 * The home page: a stacked widget showing the device cards or, when there are no devices, a tip
 * page, plus buttons and link labels whose addresses come from an INI file. New device lists
 * arrive through sigHidDeviceListUpdateHome, which is connected to onHidDeviceListUpdateHome; the
 * list is kept so that applyTheme can rebuild the cards in the new colours. Card clicks leave as
 * sigHomePage. The two QR buttons open a popup with an arrow above the pressed button.
 */
#include "dhomepage.h"

#include "arrowwidget.h"
#include "ddatamanager.h"
#include "desktopservices.h"
#include "dhomedevicelistwidget.h"
#include "homestyles.h"
#include "ui_dhomepage.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QSettings>
#include <QUrl>

// The 145 x 145 frame fills the zero-margin layout; setImagePath stretches the picture over it as
// a border image.
QRcodeShowTool::QRcodeShowTool(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_frame = new QFrame(this);
    m_frame->setFixedSize(145, 145);
    layout->addWidget(m_frame);
}

void QRcodeShowTool::setImagePath(const QString &path)
{
    m_imagePath = path;
    m_frame->setStyleSheet(QStringLiteral("border-image: url(%1);").arg(path));
}

// A file in the program's resources; the two-argument constructor reads another file instead.
QString DHomePage::defaultConfigPath()
{
    return QStringLiteral(":/images/configDir/QuorexDefaultConfig.ini");
}

DHomePage::DHomePage(QWidget *parent)
    : DHomePage(parent, defaultConfigPath())
{
}

DHomePage::DHomePage(QWidget *parent, const QString &configPath)
    : QWidget(parent)
    , ui(new Ui::DHomePage)
{
    ui->setupUi(this);
    ui->stackedWidget->setCurrentWidget(ui->page_DeviceListShow);

    for (QWidget *button : { ui->pushButton_Quorex, ui->pushButton_JD, ui->pushButton_TaoBao,
             ui->pushButton_WeChatPublic, ui->pushButton_WeiBo })
        button->setCursor(Qt::PointingHandCursor);

    ui->page_DeviceListShow->setFixedWidth(1000);
    ui->gridLayout->setVerticalSpacing(60);

    m_deviceListWidget = new DHomeDeviceListWidget(ui->scrollAreaWidgetContents);
    ui->scrollAreaWidgetContents->layout()->addWidget(m_deviceListWidget);

    connect(m_deviceListWidget, &DHomeDeviceListWidget::sigHidStructInfoListWidget, this,
        &DHomePage::sigHomePage);
    connect(
        this, &DHomePage::sigHidDeviceListUpdateHome, this, &DHomePage::onHidDeviceListUpdateHome);

    QSettings config(configPath, QSettings::IniFormat);
    config.setIniCodec("UTF-8");
    // A key missing from the file leaves its member empty, so its button opens an empty address.
    auto readText = [&config](const char *key, QString &member) {
        if (config.contains(QLatin1String(key)))
            member = config.value(QLatin1String(key)).toString();
    };
    readText("Web/WebUrl", m_webUrl);
    readText("Jd/JdUrl", m_jdUrl);
    readText("TaoBao/TaoBaoUrl", m_taoBaoUrl);
    ui->frame_Link->setVisible(
        config.value(QStringLiteral("HomeLinkFrame/showStatus"), false).toBool());

    // Both labels ignore the activated link text: each slot opens the address stored for its
    // label.
    connect(ui->label_CompanyLink, &QLabel::linkActivated, this, &DHomePage::onLickActivited,
        Qt::DirectConnection);
    connect(ui->label_CompanyLink_EN, &QLabel::linkActivated, this, &DHomePage::onLickActivited_EN,
        Qt::DirectConnection);

    // The company links are read and the labels filled only when this flag is on; the English
    // label stays hidden either way.
    if (config.value(QStringLiteral("MainPageCompanyLinkFrame/showStatus"), false).toBool()) {
        readText("MainPageCompanyLink/ComLink", m_companyLink);
        readText("MainPageCompanyLinkEN/ComLink", m_companyLinkEN);
        buildLinkLabels();
        ui->frame_4->show();
    } else {
        ui->frame_4->hide();
    }
    ui->label_CompanyLink_EN->hide();
}

DHomePage::~DHomePage()
{
    delete ui;
}

void DHomePage::buildLinkLabels()
{
    const ThemeColorInfo theme = DDataManager::getInstance()->getThemeColorInfo();
    const QString textTemplate
        = tr("<span style=\"font-family:\"%3\";font-size:14pt; color:#ff6666;\"></span><a "
             "href=\"Company|%1|\"><span style=\"font-size:14pt; text-decoration:underline; "
             "color:rgb(%2);\">%1</span>");
    ui->label_CompanyLink->setText(HomeStyles::linkLabelText(textTemplate, m_companyLink, theme));
    ui->label_CompanyLink->setAlignment(Qt::AlignCenter);
    ui->label_CompanyLink_EN->setText(
        HomeStyles::linkLabelText(textTemplate, m_companyLinkEN, theme));
    ui->label_CompanyLink_EN->setAlignment(Qt::AlignCenter);
}

void DHomePage::onHidDeviceListUpdateHome(QList<hidStructInfo> hidStructInfoList)
{
    m_deviceList = hidStructInfoList;
    updateDeviceListView(m_deviceList);
}

// The spacer frames depend on the count: 0 devices shows the tip page; 1 shows all four frames; 2
// shows only the top and bottom ones; 3 or more shows none.
void DHomePage::updateDeviceListView(QList<hidStructInfo> list)
{
    const int n = list.size();
    if (n == 0) {
        ui->stackedWidget->setCurrentWidget(ui->page_TipShow);
        return;
    }
    const bool centredRow = n == 1;
    const bool middleBand = n <= 2;
    ui->frame_Top->setVisible(middleBand);
    ui->frame_Bottom->setVisible(middleBand);
    ui->frame_Left->setVisible(centredRow);
    ui->frame_Right->setVisible(centredRow);
    ui->stackedWidget->setCurrentWidget(ui->page_DeviceListShow);
    m_deviceListWidget->setHidStructInfoList(list);
}

void DHomePage::retranslate()
{
    ui->retranslateUi(this);
    buildLinkLabels();
}

void DHomePage::applyTheme()
{
    const ThemeColorInfo theme = DDataManager::getInstance()->getThemeColorInfo();
    ui->frame->setStyleSheet(HomeStyles::pageFrameSheet(theme));
    ui->widget_4->setStyleSheet(HomeStyles::scrollBarSheet(theme));
    ui->scrollArea->setStyleSheet(HomeStyles::backgroundSheet(QStringLiteral("scrollArea"), theme));
    ui->scrollAreaWidgetContents->setStyleSheet(
        HomeStyles::backgroundSheet(QStringLiteral("scrollAreaWidgetContents"), theme));
    ui->frame_Link->setStyleSheet(HomeStyles::linkColumnSheet(theme));
    ui->label_Tip->setStyleSheet(HomeStyles::tipSheet(theme));

    // Cards take the theme only when built, so the kept list is laid out again to rebuild them.
    onHidDeviceListUpdateHome(m_deviceList);
    QFont tipFont = DDataManager::getInstance()->getFont(0);
    tipFont.setPointSize(22);
    ui->label_Tip->setFont(tipFont);
    buildLinkLabels();
}

void DHomePage::openAddress(const QString &address)
{
    // Tolerant mode accepts loosely written addresses.
    DesktopServices::instance().openUrl(QUrl(address, QUrl::TolerantMode));
}

void DHomePage::onLickActivited(QString)
{
    openAddress(m_companyLink);
}

void DHomePage::onLickActivited_EN(QString)
{
    openAddress(m_companyLinkEN);
}

void DHomePage::on_pushButton_Quorex_clicked()
{
    openAddress(m_webUrl);
}

void DHomePage::on_pushButton_JD_clicked()
{
    openAddress(m_jdUrl);
}

void DHomePage::on_pushButton_TaoBao_clicked()
{
    openAddress(m_taoBaoUrl);
}

void DHomePage::on_pushButton_WeChatPublic_clicked()
{
    showQrPopup(QStringLiteral(":/images/LoadImages/WeChatQR.png"), ui->pushButton_WeChatPublic);
}

void DHomePage::on_pushButton_WeiBo_clicked()
{
    showQrPopup(QStringLiteral(":/images/LoadImages/WeiBoQR.png"), ui->pushButton_WeiBo);
}

void DHomePage::showQrPopup(const QString &imagePath, QWidget *button)
{
    // Only the newest popup shows; the earlier ones stay hidden children of the page.
    if (m_qrPopup)
        m_qrPopup->hide();
    auto *tool = new QRcodeShowTool(this);
    tool->setImagePath(imagePath);
    m_qrPopup = new ArrowWidget(1, this);
    m_qrPopup->setSize(200, 200);
    m_qrPopup->setArrowPos(93);
    m_qrPopup->setContentWidget(tool);
    // The 200 x 200 popup starts 100 left of the button's middle, so it is centred on the button,
    // and 200 above the button's top, so its bottom edge meets the button.
    m_qrPopup->move(button->mapToGlobal(QPoint(0, 0)) + QPoint(button->width() / 2 - 100, -200));
    m_qrPopup->show();
    m_qrPopup->activateWindow();
}

void DHomePage::onCloseMenuWidow()
{
    // Hides only the newest popup; the earlier ones are already hidden.
    if (m_qrPopup)
        m_qrPopup->hide();
}

void DHomePage::mouseMoveEvent(QMouseEvent *event)
{
    // Mouse moves over the page do not reach the main window.
    event->accept();
}
