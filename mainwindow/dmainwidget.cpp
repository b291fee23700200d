/*
 * Builds and runs the frameless main window. At construction it loads the device lists into the
 * data manager, prepares the macro file and the user settings, and makes the tray icon, the four
 * pages and the theme. It then runs a first device scan on the GUI thread. Each device arrival or
 * removal notice waits a moment and then starts a rescan on a worker thread; that list comes back
 * as a queued signal and is compared with the device page's list to open or close devices. Page
 * buttons switch the stacked pages, asking first about unsaved light effects, and shutdown runs
 * once however the program ends.
 */
#include "dmainwidget.h"

#include "autostart.h"
#include "cbnotice.h"
#include "crashhandler.h"
#include "damagedfile.h"
#include "ddatamanager.h"
#include "ddevicekeyboardlink.h"
#include "ddevicepage.h"
#include "devicechangenotifier.h"
#include "dhomepage.h"
#include "dlinkagepage.h"
#include "dmacropage.h"
#include "firmwareupgrader.h"
#include "mainhidinterface.h"
#include "powernotifier.h"
#include "ui_dmainwidget.h"
#include "xmlfile.h"
#include "xmlinterface.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QDateTime>
#include <QDebug>
#include <QDesktopWidget>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QMenu>
#include <QPropertyAnimation>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <cstring>
#include "debuglines.h"

namespace {

// Appended to the user config dir, so it keeps its leading slash.
const char *const kMacroFileName = "/quorexMacro.xml";
// Group/key names in the user settings; the constructor gives each of the first three a default
// only when it is missing, while a missing theme reads as 0.
const char *const kAutoStartKey = "AutoStart/isAutoStart";
const char *const kMinimizeToTrayKey = "MinimizeToTray/isMinimizeToTray";
const char *const kCloseToTrayKey = "CloseToTray/isCloseToTray";
const char *const kThemeKey = "Theme/selectThemeIndex";

// Delay, in milliseconds, before a device arrival or removal notice is acted on.
constexpr int kNoticeWaitMs = 300;

// Vendor and product IDs as hex text, matched as substrings of device paths.
struct IdPair
{
    const char *vendor;
    const char *product;
};
// Bootloaders that firmware updates talk to.
constexpr IdPair kBootloaders[] = {
    { "0416", "3f00" },
    { "0416", "3f02" },
    { "0C45", "6565" },
    { "0C45", "4560" },
};

// True only when both IDs are non-empty and each occurs somewhere in the path, ignoring case;
// vendor "ab12" and product "cd34" match a path holding "VID_AB12&PID_CD34" but not one holding
// only "AB12".
bool containsBoth(const QString &path, const QString &vendor, const QString &product)
{
    return !vendor.isEmpty() && !product.isEmpty() && path.contains(vendor, Qt::CaseInsensitive)
        && path.contains(product, Qt::CaseInsensitive);
}

// Where a device-list file is read from: the program's configDir when the default ini
// asks for it; otherwise a copy of the compiled-in file in `tempDir` (empty when that
// can't be made, which reads as an empty list).
QByteArray deviceListPath(const QString &fileName, const QTemporaryDir &tempDir)
{
    // Returns the encoded name at once, without checking that the file exists.
    if (DDataManager::getInstance()->isUserConfigEnabled())
        return QFile::encodeName(
            DDataManager::programDataDir() + QStringLiteral("/configDir/") + fileName);
    // An invalid temp dir gives an empty path.
    if (!tempDir.isValid())
        return QByteArray();
    const QString copy = tempDir.path() + QLatin1Char('/') + fileName;
    // QFile::copy fails when the target already exists, so each file name can be copied only once
    // per temp dir.
    if (!QFile::copy(QStringLiteral(":/images/configDir/") + fileName, copy))
        return QByteArray();
    return QFile::encodeName(copy);
}

// The device page answers the unsaved-light question itself.
class DevicePageLightQuestion final : public UnsavedLightQuestion
{
public:
    // Forwards every call to the page, which must outlive this object; onCurIndexChanged keeps it
    // on its stack.
    explicit DevicePageLightQuestion(DDevicePage *page)
        : m_page(page)
    {
    }
    bool isLightEffectChanged() override { return m_page->isLightEffectChanged(); }
    int askSaveLightEffect() override { return m_page->askSaveLightEffect(); }
    void saveLightEffect() override { m_page->saveLightEffect(); }
    void clearLightEffectChanged() override { m_page->clearLightEffectChanged(); }

private:
    DDevicePage *m_page;
};

// Paths in list order, converted from Latin-1 bytes; handOverHidList compares the lists before and
// after a scan with them.
QStringList pathsOf(const QList<hidStructInfo> &list)
{
    QStringList paths;
    for (const hidStructInfo &info : list)
        paths << QString::fromLatin1(info.hidPath);
    return paths;
}

} // namespace

DMainWidget::DMainWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DMainWidget)
{
    ui->setupUi(this);
    // No system frame; minimising and closing go through the window's own buttons,
    // on_pushButton_Min_clicked and on_pushButton_Close_clicked.
    setWindowFlags(
        Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint);

    // With no primary screen the pointer is null and no minimum size is set.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        setMinimumSize(minimumSizeFor(screen->availableGeometry().size()));

    // Mouse tracking on the window and these frames makes move events arrive with no button held,
    // not only during drags.
    for (QWidget *w : { static_cast<QWidget *>(ui->frame_Bg),
             static_cast<QWidget *>(ui->frame_Title), static_cast<QWidget *>(ui->frame_Main),
             static_cast<QWidget *>(ui->stackedWidget_Main) })
        w->setMouseTracking(true);
    m_leftPressed = false;
    m_resizeEdge = 8;
    setMouseTracking(true);
    setCursor(Qt::ArrowCursor);
    // The window filters its own events and those of the title and main frames.
    installEventFilter(this);
    ui->frame_Title->installEventFilter(this);
    ui->frame_Main->installEventFilter(this);

    DDataManager *data = DDataManager::getInstance();
    data->writeLog(QStringLiteral("********************--------------------Into DMainWidget INIT:")
        + timeStamp());

    // The linkage button stays hidden, though it is still added to the page group below with id
    // 13.
    ui->pushButton_Linkage->hide();

    QSettings defaults(DDataManager::defaultIniPath(), QSettings::IniFormat);
    defaults.setIniCodec("UTF_8");
    const QString useFontKey = QStringLiteral("UseLocalFont/useFontStatus");
    // A missing key reads as false.
    data->setUseFontStatus(defaults.contains(useFontKey) && defaults.value(useFontKey).toBool());

    m_appName = QStringLiteral("CompanyName");
    // The title stays "CompanyName" unless the default ini names one.
    if (defaults.contains(QStringLiteral("CompanyName/ComName")))
        m_appName = defaults.value(QStringLiteral("CompanyName/ComName")).toString();
    setWindowTitle(m_appName);

    QFont nameFont = data->getFont(0);
    nameFont.setPointSize(16);
    ui->label_AppName->setFont(nameFont);
    ui->label_AppName->setText(m_appName);

    const QString logo = QStringLiteral(":/images/quorexLogo.png");
    // One image serves as the logo button's border image and as the window icon.
    ui->appLogo->setStyleSheet(QStringLiteral("QPushButton{border-image: url(%1);}").arg(logo));
    setWindowIcon(QIcon(logo));

    // The macro file.
    const QByteArray macroPath = QFile::encodeName(data->getUserConfigDir() + kMacroFileName);
    // Copied only when it fits with at least one byte to spare; a path that is too long is only
    // logged, and the buffer is left as it was.
    if (macroPath.size() < int(sizeof m_macroFilePath))
        std::memcpy(m_macroFilePath, macroPath.constData(), size_t(macroPath.size()));
    else
        data->writeLog(QStringLiteral("Macro file path too long: ") + QFile::decodeName(macroPath));
    m_xmlInterface = new xmlInterface;
    // prepareMacroFile runs only when the buffer holds a path; the macro page shows the notice it
    // returns in createPages.
    if (m_macroFilePath[0])
        m_macroFileNotice = prepareMacroFile();

    // The device lists every part of the program reads from the data manager.
    {
        // The temp dir and the copies in it are removed at the end of this block, after both lists
        // are read.
        QTemporaryDir tempDir;
        QList<HidListInfo> models;
        m_xmlInterface->readHidList(
            deviceListPath(QStringLiteral("hidList.xml"), tempDir).constData(), models);
        QStringList names;
        QMap<QString, QString> likeNames;
        QMap<QString, QString> productNames;
        QMap<QString, int> keyNums;
        QMap<QString, HidListInfo> infos;
        // The maps are keyed by hidName, so for a repeated name the last model wins in each map,
        // while names keeps every occurrence.
        for (const HidListInfo &model : qAsConst(models)) {
            const QString name = QString::fromUtf8(model.hidName);
            names << name;
            likeNames.insert(name, QString::fromUtf8(model.likeName));
            productNames.insert(name, QString::fromUtf8(model.productName));
            keyNums.insert(name, model.keyNum);
            infos.insert(name, model);
        }
        data->setHidNameList(names);
        data->setLikeNameMap(likeNames);
        data->setProductNameMap(productNames);
        data->setKeyNumMap(keyNums);
        data->setHidInfoMap(infos);

        QList<HidSupportInfo> supported;
        // The support list goes into the same temp dir under a different file name, so its copy
        // can still succeed.
        m_xmlInterface->readHidSupportList(
            deviceListPath(QStringLiteral("hidListSupport.xml"), tempDir).constData(), supported);
        // findSupportedDevice matches device notices against this support list.
        data->setSupportHidList(supported);
        qCDebug(velmarkDebug).noquote() << "---------------------------- *** Get supportHid Over *** "
                              "--------------------------------";
    }

    // First-run defaults of the user ini, read once for this start.
    DDataManager::prepareUserIniForWindow();
    UserSettings &userSettings = UserSettings::instance();
    // Called before m_notice exists, so each notice raised here is queued in m_settingsFileNotices
    // and shown by showEvent.
    tellSettingsFindings();
    {
        // Defaults are written only for missing keys, so a user's choices persist across starts.
        if (!userSettings.contains(QLatin1String(kAutoStartKey))) {
            // A program tried out from its build tree is not set up to start at every
            // login; the settings dialog can still switch it on.
            const bool buildTree = DDataManager::runsFromBuildTree();
            userSettings.setValue(QLatin1String(kAutoStartKey), !buildTree);
            if (buildTree)
                data->writeLog(QStringLiteral("Start with the system: off, the program runs from "
                                              "its build tree (%1)")
                                   .arg(QCoreApplication::applicationDirPath()));
            else if (!AutoStart::instance().setProgramEnabled(true))
                data->writeLog(QStringLiteral("Start with the system: the autostart entry could "
                                              "not be written"));
        }
        // Both tray behaviours default to on, but they still need a usable tray to take effect
        // (see isTrayUsable).
        if (!userSettings.contains(QLatin1String(kMinimizeToTrayKey)))
            userSettings.setValue(QLatin1String(kMinimizeToTrayKey), true);
        if (!userSettings.contains(QLatin1String(kCloseToTrayKey)))
            userSettings.setValue(QLatin1String(kCloseToTrayKey), true);
    }
    // winId() makes the window native if it is not yet; its id is stored as an unsigned 64-bit
    // value.
    userSettings.setValue(QStringLiteral("MainWinID/MainWinIdNum"), qulonglong(winId()));
    // Writes the first-run defaults and the window id now.
    userSettings.save();

    // Without animation support no animation object is made, and onCurIndexChanged only switches
    // pages.
    if (data->isSupportAnimation()) {
        m_pageAnimation = new QPropertyAnimation(ui->stackedWidget_Main, "geometry", this);
        m_pageAnimation->setDuration(500);
    }

    // The tray menu is built even when no tray exists, so its actions are always there for
    // omUpdataAllUI.
    createTrayIcon();
    m_firmwareUpgrader = new FirmwareUpgrader(this);
    registerDeviceNotifications();
    registerPowerNotifications();

    // Ids 10 to 13 are the values onCurIndexChanged switches on and m_currentPageId holds.
    m_pageButtons = new QButtonGroup(this);
    m_pageButtons->addButton(ui->pushButton_Home, 10);
    m_pageButtons->addButton(ui->pushButton_Device, 11);
    m_pageButtons->addButton(ui->pushButton_Macro, 12);
    m_pageButtons->addButton(ui->pushButton_Linkage, 13);
    ui->pushButton_Home->setChecked(true);
    connect(m_pageButtons, &QButtonGroup::idClicked, this, &DMainWidget::onCurIndexChanged);

    // The pages need m_macroFilePath, m_xmlInterface and m_macroFileNotice, which are set above.
    createPages();
    m_devicePage->setMainWidget(this);

    // Created after tellSettingsFindings, so the notices queued there wait for showEvent.
    m_notice = new CbNotice(this);

    // The window's own sheets go on before the first scan builds the views of its devices:
    // set later, each would re-polish all of them. The pages take theirs after the scan.
    int theme = 0;
    // A missing theme key gives theme 0.
    if (userSettings.contains(QLatin1String(kThemeKey)))
        theme = userSettings.value(QLatin1String(kThemeKey)).toInt();
    applyTheme(theme);

    m_scanner = new MainHidInterFace(0, QStringLiteral("mainThread"));
    // The scanner is limited to the hid names read from hidList.xml.
    m_scanner->setSupportHidList(data->getHidNameList());
    connect(m_scanner, &MainHidInterFace::sigGetHidListSuccessful, this,
        &DMainWidget::onGetHidListSuccessful);
    // The first scan runs here, on the GUI thread; its list arrives before it returns.
    m_scanBusy = true;
    m_scanner->getHidList(MainHidInterFace::FullScan);

    // Until these connections exist, the delayed notices set m_rescanAgain instead of emitting.
    connect(this, &DMainWidget::sigHidDeviceConnectChanging_Into, this,
        &DMainWidget::onHidDeviceConnectChanging_Into);
    connect(this, &DMainWidget::sigHidDeviceConnectChanging_Remove, this,
        &DMainWidget::onHidDeviceConnectChanging_Remove);
    m_changeConnectionsMade = true;

    data->writeLog(QStringLiteral("********************--------------------END DMainWidget INIT:")
        + timeStamp());

    // The pages take the theme only now, after the first scan has built their device views.
    onChangAppTheme(theme);

    // Every way out of the event loop (the last window closed, a session end) ends
    // cleanly too.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &DMainWidget::shutDown);

    qCDebug(velmarkDebug).noquote() << "----------------------------------*** Quorex Runing "
                                       "***--------------------------------";
    qCDebug(velmarkDebug).noquote() << "---------------- *** Win *** ----------------";
}

DMainWidget::~DMainWidget()
{
    // Does nothing when aboutToQuit or onQuitApp has already run it.
    shutDown();
    // The scanner is deleted only after shutDown has joined the rescan thread that uses it.
    delete m_scanner;
    delete m_xmlInterface;
    delete m_trayMenu;
    delete ui;
}

void DMainWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // With nothing queued, no deferred call is made.
    if (m_settingsFileNotices.isEmpty())
        return;
    // Once laid out: the notice is placed from the window's size.
    QTimer::singleShot(0, this, [this] {
        // Checked again, because the window may have been hidden or the queue emptied before the
        // call ran.
        if (m_settingsFileNotices.isEmpty() || !isVisible())
            return;
        m_notice->applyTheme();
        // Each notice is queued on m_notice, in order, at the same point two thirds down the
        // window; a 1280×715 window gives (640, 476).
        for (const QString &notice : qAsConst(m_settingsFileNotices))
            m_notice->showNoticeInTurn(notice, QPoint(width() / 2, height() * 2 / 3));
        m_settingsFileNotices.clear();
    });
}

QString DMainWidget::prepareMacroFile()
{
    DDataManager *data = DDataManager::getInstance();
    // Decodes the path buffer filled in the constructor from the local 8-bit encoding.
    const QString path = QFile::decodeName(m_macroFilePath);
    // Leftovers of interrupted saves are cleared and trailing content is handled before the file
    // is judged readable or not.
    XmlFile::removeInterruptedSaves(path);
    QString notice;
    const XmlFile::TrailingContent trailing = XmlFile::setTrailingContentAside(path);
    // Invalid characters and extra bytes each get a copy kept aside; a notice set further down
    // replaces this one.
    if (!trailing.aside.isEmpty() && trailing.invalidText)
        notice = tr("The file %1 had characters that could not be read; they are shown as %2 "
                    "and a copy was kept as %3")
                     .arg(QFileInfo(path).fileName(), QString(QChar::ReplacementCharacter),
                         damagedCopyPath(path, trailing.aside));
    else if (!trailing.aside.isEmpty())
        notice = tr("The file %1 had extra bytes at its end; a copy was kept as %2")
                     .arg(QFileInfo(path).fileName(), damagedCopyPath(path, trailing.aside));
    // A macro file that cannot be read is kept aside and a new one made, so that new
    // macros are saved.
    if (XmlFile::isUnreadable(m_macroFilePath)) {
        const QString aside = setDamagedFileAside(path);
        // An empty result means the file could not be set aside, so it stays in place and no new
        // file is made.
        if (aside.isEmpty()) {
            data->writeLog(
                QStringLiteral("Macro file could not be read nor set aside: %1").arg(path));
            return tr("The macro file cannot be used; changes to it will not be saved");
        }
        data->writeLog(
            QStringLiteral("Macro file could not be read: %1; kept as %2").arg(path, aside));
        notice = tr("The macro file could not be read; it was kept as %1 and a new one was made")
                     .arg(damagedCopyPath(path, aside));
        // The new file is made at the same path the damaged one was moved from.
        m_xmlInterface->createFile(m_macroFilePath);
        if (!QFileInfo(path).isFile()) {
            // No room for the new file (a full disk).
            data->writeLog(QStringLiteral("Macro file could not be made anew: %1").arg(path));
            return tr("The macro file could not be read; it was kept as %1, but no new one "
                      "could be made: changes will not be saved")
                .arg(damagedCopyPath(path, aside));
        }
    }
    // A missing file is created here; after a new file was made above, it already exists and this
    // is skipped.
    if (!QFileInfo(path).exists()) {
        m_xmlInterface->createFile(m_macroFilePath);
        // Still not there: its folder cannot be entered or written (the failed save is in
        // the log).
        if (!QFileInfo(path).exists()) {
            data->writeLog(QStringLiteral("Macro file cannot be read or made: %1").arg(path));
            notice = tr("The macro file %1 cannot be read or saved, as its folder cannot be "
                        "opened or written; changes to it will not be saved")
                         .arg(QDir::toNativeSeparators(path));
        }
    } else if (!QFileInfo(path).isFile()) {
        // A folder (or anything but a file) is the user's: it stays.
        data->writeLog(QStringLiteral("Macro file cannot be used: %1 (%2)")
                           .arg(path, XmlFile::whyUnloadable(m_macroFilePath)));
        // This replaces any trailing-content notice, since only one notice is returned.
        notice = tr("The macro file cannot be used; changes to it will not be saved");
    }
    // Empty when nothing was found; the constructor stores it as m_macroFileNotice.
    return notice;
}

// A screen over 1920 wide or over 1080 high gets the larger minimum: 2560×1440 gives 1550×850,
// exactly 1920×1080 gives 1280×715, and 1920×1200 gives 1550×850 because of its height.
QSize DMainWidget::minimumSizeFor(const QSize &available)
{
    if (available.width() > 1920 || available.height() > 1080)
        return QSize(1550, 850);
    return QSize(1280, 715);
}

int DMainWidget::findSupportedDevice(const QString &path, const QList<HidSupportInfo> &support)
{
    // The first match in support-list order wins, and -1 means none matched; an entry with an
    // empty Vid or Pid never matches.
    for (int i = 0; i < support.size(); ++i) {
        if (containsBoth(path, QString::fromLatin1(support.at(i).Vid),
                QString::fromLatin1(support.at(i).Pid)))
            return i;
    }
    return -1;
}

bool DMainWidget::isBootloaderPath(const QString &path)
{
    // True when both IDs of any bootloader pair appear in the path, ignoring case.
    for (const IdPair &ids : kBootloaders) {
        if (containsBoth(path, QLatin1String(ids.vendor), QLatin1String(ids.product)))
            return true;
    }
    return false;
}

// ---- Pages ----------------------------------------------------------------------------

void DMainWidget::createPages()
{
    // The device page comes first because the home page reads its list and the macro page forwards
    // signals to it.
    m_devicePage = new DDevicePage(ui->page_Device);
    ui->page_Device->layout()->addWidget(m_devicePage);
    // The device and macro pages share the window's path buffer and xml interface; the window
    // deletes the interface in its destructor.
    m_devicePage->setXmlInterface(m_macroFilePath, m_xmlInterface);
    connect(m_devicePage, &DDevicePage::sigCloseWindowForThis_DevicePage, this,
        &DMainWidget::onCloseWindowForThis_Main);

    m_homePage = new DHomePage(ui->page_Home);
    ui->page_Home->layout()->addWidget(m_homePage);
    // Signal to signal: the home page re-emits the device page's list updates.
    connect(m_devicePage, &DDevicePage::sigHidDeviceListUpdate, m_homePage,
        &DHomePage::sigHidDeviceListUpdateHome);
    // The window shows the device page before the device page takes the click.
    connect(m_homePage, &DHomePage::sigHomePage, this, &DMainWidget::onHomePageDeviceItemClick);
    connect(m_homePage, &DHomePage::sigHomePage, m_devicePage,
        &DDevicePage::sigHomePageDeviceItemClicked);
    // Fills the home page with the device page's list as it stands now.
    m_homePage->updateDeviceListView(m_devicePage->getHidDeviceList());

    m_macroPage = new DMacroPage(ui->page_Macro);
    ui->page_Macro->layout()->addWidget(m_macroPage);
    m_macroPage->setMacroXmlInfo(m_macroFilePath, m_xmlInterface);
    if (!m_macroFileNotice.isEmpty())
        m_macroPage->noticeMacroFile(m_macroFileNotice);
    // Macro list changes and the hooked keyboard stream reach the device page by re-emitting its
    // signals.
    connect(m_macroPage, &DMacroPage::sigMacroListHaveChanged, m_devicePage,
        &DDevicePage::sigMacroListHaveChangedSendToDevice);
    connect(m_macroPage, &DMacroPage::sigHookKeyboardRecviveStream, m_devicePage,
        &DDevicePage::sigHookKeyboardRecviveStreamToDevice);

    m_linkagePage = new DLinkagePage(ui->page_Linkage);
    ui->page_Linkage->layout()->addWidget(m_linkagePage);
}

void DMainWidget::setPageButtonChecked(int id)
{
    // An id with no button is ignored.
    if (QAbstractButton *button = m_pageButtons->button(id))
        button->setChecked(true);
}

void DMainWidget::onCurIndexChanged(int selIndex)
{
    // Clicking the current page's button does nothing.
    if (selIndex == m_currentPageId)
        return;
    // A question set through setUnsavedLightQuestion takes precedence over the device page's own.
    DevicePageLightQuestion devicePageQuestion(m_devicePage);
    UnsavedLightQuestion &light = m_lightQuestion ? *m_lightQuestion : devicePageQuestion;
    if (light.isLightEffectChanged()) {
        const int answer = light.askSaveLightEffect();
        // Answers 0 and 1 keep the user on the device page, with button 11 checked again and no
        // switch, and answer 1 also saves. Any other answer drops the changes and the switch goes
        // on.
        if (answer == 0 || answer == 1) {
            setPageButtonChecked(11);
            if (answer == 1) {
                light.saveLightEffect();
                light.clearLightEffectChanged();
            }
            return;
        }
        light.clearLightEffectChanged();
    }
    // Every switch makes the macro page inactive and stops any recording; only page 12 makes it
    // active again.
    m_macroPage->setPageActive(false);
    stopMacroRecording();
    switch (selIndex) {
    case 10:
        ui->stackedWidget_Main->setCurrentWidget(ui->page_Home);
        break;
    case 11:
        ui->stackedWidget_Main->setCurrentWidget(ui->page_Device);
        // Entering the device page loads its first device.
        m_devicePage->loadFirstDevice();
        break;
    case 12:
        // The macro page is made active first, then its keyboard info and macro list are loaded
        // before it is shown.
        m_macroPage->setPageActive(true);
        m_macroPage->loadKeyboardInfo();
        m_macroPage->refreshMacroList();
        ui->stackedWidget_Main->setCurrentWidget(ui->page_Macro);
        break;
    case 13:
        ui->stackedWidget_Main->setCurrentWidget(ui->page_Linkage);
        break;
    // An unknown id changes no page but still becomes m_currentPageId.
    default:
        break;
    }
    if (m_pageAnimation && DDataManager::getInstance()->isSupportAnimation()) {
        const int w = ui->stackedWidget_Main->width();
        const int h = ui->stackedWidget_Main->height();
        // The page slides in from the right when moving to a higher id and from the left
        // otherwise; with a width of 1000, going from 10 to 12 starts at x 1000, and going from 12
        // to 10 starts at x -1000.
        m_pageAnimation->setStartValue(QRect(selIndex > m_currentPageId ? w : -w, 1, w, h));
        m_pageAnimation->setEndValue(QRect(10, 1, w, h));
        m_pageAnimation->start();
    }
    m_currentPageId = selIndex;
}

// Stored as a raw pointer that the caller must keep alive while it is set; null brings back the
// device page's own question.
void DMainWidget::setUnsavedLightQuestion(UnsavedLightQuestion *question)
{
    m_lightQuestion = question;
}

void DMainWidget::onHomePageDeviceItemClick(QString hidPath)
{
    Q_UNUSED(hidPath)
    // The device page takes the clicked device itself, right after this.
    m_currentPageId = 11;
    setPageButtonChecked(11);
    ui->stackedWidget_Main->setCurrentWidget(ui->page_Device);
}

void DMainWidget::omUpdataAllUI()
{
    // retranslateUi resets the texts that come from the form, so the app name is put back after
    // it.
    ui->retranslateUi(this);
    setWindowTitle(m_appName);
    ui->label_AppName->setText(m_appName);
    // The tray actions are made in code, not in the form, so they are retranslated by hand.
    m_minimizeAction->setText(tr("Minimize(&N)"));
    m_maximizeAction->setText(tr("Maximize(&X)"));
    m_revertAction->setText(tr("Revert(&R)"));
    m_quitAction->setText(tr("Quit(&Q)"));
    m_devicePage->retranslate();
    m_macroPage->retranslate();
    m_homePage->retranslate();
}

void DMainWidget::stopMacroRecording()
{
    // m_macroPage is null before createPages; recording is toggled only while it runs, so this
    // stops a recording and never starts one.
    if (m_macroPage && m_macroPage->isRecording())
        m_macroPage->toggleRecordMacro();
}

// ---- Tray and window buttons --------------------------------------------------------------

void DMainWidget::createTrayMenu()
{
    m_minimizeAction = new QAction(tr("Minimize(&N)"), this);
    connect(m_minimizeAction, &QAction::triggered, this, &DMainWidget::onMinApp);
    m_maximizeAction = new QAction(tr("Maximize(&X)"), this);
    connect(m_maximizeAction, &QAction::triggered, this, &QWidget::showMaximized);
    m_revertAction = new QAction(tr("Revert(&R)"), this);
    connect(m_revertAction, &QAction::triggered, this, &QWidget::showNormal);
    m_quitAction = new QAction(
        QIcon(QStringLiteral(":/images/mainpage/closeWindowSel.png")), tr("Quit(&Q)"), this);
    connect(m_quitAction, &QAction::triggered, this, &DMainWidget::onQuitApp);

    // Owned by the window's destructor (a menu can't be a child of a window it pops over).
    m_trayMenu = new QMenu;
    m_trayMenu->addAction(m_minimizeAction);
    m_trayMenu->addAction(m_maximizeAction);
    m_trayMenu->addAction(m_revertAction);
    m_trayMenu->addSeparator();
    m_trayMenu->addAction(m_quitAction);
}

void DMainWidget::createTrayIcon()
{
    // The menu is made before the tray check, so its actions exist for omUpdataAllUI even with no
    // tray.
    createTrayMenu();
    // With no tray m_trayIcon stays null, and isTrayUsable then returns false.
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return;
    m_trayIcon = new QSystemTrayIcon(this);
    m_trayIcon->setIcon(QIcon(QStringLiteral(":/images/trayLogo.ico")));
    m_trayIcon->setToolTip(m_appName);
    m_trayIcon->setContextMenu(m_trayMenu);
    m_trayIcon->show();
    connect(m_trayIcon, &QSystemTrayIcon::activated, this, &DMainWidget::iconActivated);
}

bool DMainWidget::isTrayUsable() const
{
    // Requires all three: the icon exists, it is shown (closeEvent hides it), and a tray is still
    // available.
    return m_trayIcon && m_trayIcon->isVisible() && QSystemTrayIcon::isSystemTrayAvailable();
}

QString DMainWidget::settingsFindingNotice(const UserSettings::Finding &finding)
{
    // LeftAsItIs, and any kind not listed here, falls through to the left-as-it-is notice.
    switch (finding.kind) {
    case UserSettings::Finding::Damaged:
        return tr("The settings file was damaged; it was kept as %1 and the settings that could "
                  "be read were kept")
            .arg(finding.copy);
    case UserSettings::Finding::Oversized:
        return tr("The settings file was far larger than any the program writes; it was kept "
                  "as %1 and the default settings are used")
            .arg(finding.copy);
    case UserSettings::Finding::Notes:
        return tr("The settings file held comments, which the program does not keep in it; the "
                  "file as it was is kept as %1")
            .arg(finding.copy);
    case UserSettings::Finding::PathLost:
        return DDataManager::lostSettingsNotice();
    case UserSettings::Finding::LeftAsItIs:
        break;
    }
    return DDataManager::leftAsItIsSettingsNotice();
}

void DMainWidget::tellSettingsFile(const QString &notice)
{
    // Queued until the window is visible and m_notice exists; showEvent shows the queue.
    if (!isVisible() || !m_notice) {
        m_settingsFileNotices << notice;
        return;
    }
    m_notice->applyTheme();
    m_notice->showNoticeInTurn(notice, QPoint(width() / 2, height() * 2 / 3));
}

void DMainWidget::tellSettingsFindings()
{
    // What the reads of the settings file found so far (a copy kept aside, a file left as
    // it is), then a file that cannot be written: told once the window shows.
    const auto tellFound = [this] {
        // Each finding becomes a notice, in order.
        for (const UserSettings::Finding &finding : UserSettings::instance().takeFindings())
            tellSettingsFile(settingsFindingNotice(finding));
    };
    tellFound();
    // An empty notice means the file can be written, so nothing is told.
    const QString unsaved = DDataManager::unsavedSettingsNotice();
    if (!unsaved.isEmpty())
        tellSettingsFile(unsaved);
    // From here on, what a save or a refresh finds is told as it is found (the window's own
    // first save included).
    connect(&UserSettings::instance(), &UserSettings::newFindings, this, tellFound);
}

bool DMainWidget::userFlag(const QString &key) const
{
    // A missing key reads as false.
    return UserSettings::instance().value(key, false).toBool();
}

void DMainWidget::iconActivated(QSystemTrayIcon::ActivationReason reason)
{
    // A single or double click on the tray icon restores the window to its normal size.
    if (reason == QSystemTrayIcon::DoubleClick || reason == QSystemTrayIcon::Trigger)
        showNormal();
}

void DMainWidget::onMinApp()
{
    // Without a tray a hidden window could not be reached again: minimise instead.
    if (isTrayUsable())
        hide();
    else
        showMinimized();
}

void DMainWidget::onCloseWindowForThis_Main()
{
    // A close request from the device page only minimises the window.
    showMinimized();
}

void DMainWidget::on_pushButton_Min_clicked()
{
    // Recording stops whichever way the window goes.
    stopMacroRecording();
    // Hides to the tray only when the setting is on and a tray is usable; otherwise the window is
    // minimised.
    if (userFlag(QLatin1String(kMinimizeToTrayKey)) && isTrayUsable())
        hide();
    else
        showMinimized();
}

void DMainWidget::on_pushButton_Close_clicked()
{
    stopMacroRecording();
    // Without the setting or a usable tray, the close button quits the program.
    if (userFlag(QLatin1String(kCloseToTrayKey)) && isTrayUsable())
        hide();
    else
        onQuitApp();
}

void DMainWidget::closeEvent(QCloseEvent *event)
{
    // The tray icon is hidden before the window closes, so it does not stay in the tray.
    if (m_trayIcon)
        m_trayIcon->hide();
    QWidget::closeEvent(event);
}

// ---- Quitting -------------------------------------------------------------------------

QString DMainWidget::timeStamp()
{
    // Year/month/day, a 24-hour clock and the abbreviated weekday, used in the log markers.
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy/MM/dd hh:mm:ss ddd"));
}

void DMainWidget::onQuitApp()
{
    DDataManager::getInstance()->writeLog(
        QStringLiteral("********************--------------------*** Stop collect log:")
        + timeStamp());
    // shutDown runs first, while the window and its devices still exist; close and exit then leave
    // the loop, and aboutToQuit finds shutDown already done.
    shutDown();
    close();
    QCoreApplication::exit(0);
}

void DMainWidget::shutDown()
{
    // Runs only once, though it is reached from aboutToQuit, onQuitApp and the destructor.
    if (m_shutDown)
        return;
    m_shutDown = true;
    stopMacroRecording();
    // A scan that ends now queues no further rescan.
    m_rescanAgain = false;
    // Waits for any rescan thread that is still scanning before devices are closed.
    if (m_rescanThread.joinable())
        m_rescanThread.join();
    // The scan's list may still be queued for this window: nobody takes it any more.
    m_scanBusy = false;
    // Closes each link's HID interface, skipping a null link or interface.
    const QMap<QString, DDeviceKeyboardLink *> links = m_devicePage->getDeviceLinkMap();
    for (DDeviceKeyboardLink *link : links) {
        if (link && link->getHidInterface())
            link->getHidInterface()->hidClose();
    }
    // Settings are saved last.
    DDataManager::saveUserSettings();
}

// ---- Device arrival and removal -------------------------------------------------------

void DMainWidget::registerDeviceNotifications()
{
    DeviceChangeNotifier &notifier = DeviceChangeNotifier::instance();
    connect(&notifier, &DeviceChangeNotifier::deviceArrived, this, &DMainWidget::onDeviceArrived);
    connect(&notifier, &DeviceChangeNotifier::deviceRemoved, this, &DMainWidget::onDeviceRemoved);
    // A failed start is only logged, and then no rescans come from device notices.
    if (!notifier.start())
        qCDebug(velmarkDebug).noquote() << "Device notifications: registration failed, GetLastError:"
                           << "no device-change notices on this system";
}

void DMainWidget::registerPowerNotifications()
{
    PowerNotifier &notifier = PowerNotifier::instance();
    // Sleep and wake are only logged.
    connect(&notifier, &PowerNotifier::suspending, this, [] {
        qCDebug(velmarkDebug).noquote()
            << "------------------------ Computer is sleep -------------------------";
    });
    connect(&notifier, &PowerNotifier::resumed, this, [] {
        qCDebug(velmarkDebug).noquote() << "------------------------ Computer is regain "
                                           "consciousness -------------------------";
    });
    QString why;
    // start fills why when it fails, and that text goes to the log.
    if (!notifier.start(&why))
        DDataManager::getInstance()->writeLog(why);
}

void DMainWidget::onDeviceArrived(const QString &path)
{
    qCDebug(velmarkDebug).noquote() << "-------------------------- ******** Path:" << path;
    // A path not in the support list starts no rescan, but it can still be a bootloader.
    if (findSupportedDevice(path, DDataManager::getInstance()->getSupportHidList()) >= 0) {
        // Counts the delayed notices still waiting on their timers.
        ++m_noticesWaiting;
        // Each notice acts 300 ms later on this window's thread; the timer is dropped if the
        // window is destroyed first.
        QTimer::singleShot(kNoticeWaitMs, this, [this, path] {
            --m_noticesWaiting;
            if (m_changeConnectionsMade)
                emit sigHidDeviceConnectChanging_Into(path);
            else
                m_rescanAgain = true; // the first scan is still running
        });
    }
    // Bootloader handling runs at once, not delayed, and apart from the support check.
    if (isBootloaderPath(path))
        onBootloaderArrived(path);
}

void DMainWidget::onDeviceRemoved(const QString &path)
{
    // Unsupported paths are ignored on removal.
    if (findSupportedDevice(path, DDataManager::getInstance()->getSupportHidList()) < 0)
        return;
    ++m_noticesWaiting;
    QTimer::singleShot(kNoticeWaitMs, this, [this, path] {
        --m_noticesWaiting;
        if (m_changeConnectionsMade)
            emit sigHidDeviceConnectChanging_Remove(path);
        else
            m_rescanAgain = true;
    });
}

void DMainWidget::onHidDeviceConnectChanging_Into(QString hidPath)
{
    // The path is not used, because the rescan compares whole lists.
    Q_UNUSED(hidPath)
    startRescan(MainHidInterFace::DeviceArrived);
}

void DMainWidget::onHidDeviceConnectChanging_Remove(QString hidPath)
{
    Q_UNUSED(hidPath)
    startRescan(MainHidInterFace::DeviceRemoved);
}

void DMainWidget::startRescan(int reason)
{
    // After shutDown nothing starts, including rescans that were already queued.
    if (m_shutDown)
        return;
    // The busy flag is set here, before the thread exists, so that a second notice can
    // never start a second scan; the change it reports is picked up by one more scan.
    if (m_scanBusy) {
        m_rescanAgain = true;
        return;
    }
    m_scanBusy = true;
    // The reason is read by refreshHidList on the worker thread and afterwards by handOverHidList.
    m_scanReason = reason;
    // Marks this scan as one whose list handOverHidList compares with the previous one.
    m_rescanPending = true;
    // The previous rescan thread has handed over its list; it ends right after.
    if (m_rescanThread.joinable())
        m_rescanThread.join();
    // The thread runs refreshHidListThreadProc with this window; the next startRescan or shutDown
    // joins it.
    m_rescanThread = std::thread(&DMainWidget::refreshHidListThreadProc, this);
}

int DMainWidget::refreshHidListThreadProc(DMainWidget *window)
{
    // Prepares the thread's crash handling before any other work on it.
    CrashHandler::prepareThread();
    window->refreshHidList();
    return 0;
}

void DMainWidget::refreshHidList()
{
    // The scan's list-ready signal reaches the GUI thread as a queued call.
    m_scanner->getHidList(m_scanReason);
}

void DMainWidget::onGetHidListSuccessful()
{
    // A list that arrives after shutDown is dropped.
    if (m_shutDown)
        return;
    // The list is handed over before the busy flag clears, so no rescan can start in the middle of
    // an update.
    handOverHidList();
    m_scanBusy = false;
    // After each scan, firmware candidates are searched for while the data manager reports a
    // version change.
    if (DDataManager::getInstance()->isVersionChanged())
        findFirmwareCandidates(0);
    if (m_rescanAgain) {
        m_rescanAgain = false;
        // Queued: the first scan reports from inside the constructor, and a rescan
        // thread is still returning from its scan.
        m_rescanQueued = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Cleared when the queued call runs; if a scan is busy again, startRescan defers
                // once more.
                m_rescanQueued = false;
                startRescan(MainHidInterFace::FullScan);
            },
            Qt::QueuedConnection);
    }
}

void DMainWidget::handOverHidList()
{
    // The scanner's newest list is set against the device page's paths from before the update.
    const QList<hidStructInfo> list = m_scanner->getHidStructList();
    const QStringList before = pathsOf(m_devicePage->getHidDeviceList());
    // A true return skips the comparison below.
    const bool first = m_devicePage->updateHidDeviceList(list);
    if (!first && m_rescanPending) {
        const QStringList after = pathsOf(list);
        // left means some earlier path is gone, and arrived means some new path appeared. With
        // before {A,B} and after {A,C} from an arrival notice both are true: B's removal is
        // handled first, then C's arrival if links remain.
        bool left = false;
        for (const QString &path : before)
            left = left || !after.contains(path);
        bool arrived = false;
        for (const QString &path : after)
            arrived = arrived || !before.contains(path);
        // In the plain cases, an arrival scan where nothing left or a removal scan where nothing
        // arrived, the change is reported once to the device page.
        if (m_scanReason == MainHidInterFace::DeviceArrived && !left) {
            m_devicePage->handleHidDeviceChange(true, QStringLiteral("hidPath"));
        } else if (m_scanReason == MainHidInterFace::DeviceRemoved && !arrived) {
            m_devicePage->handleHidDeviceChange(false, QStringLiteral("hidPath"));
        } else {
            // A scan that found more than the notice it ran for (a device back on a new
            // path before the removal's scan, changes during another scan): every device
            // that left is closed, every new one opened.
            if (left)
                m_devicePage->handleHidDeviceChange(false, QStringLiteral("hidPath"));
            if (m_devicePage->getDeviceLinkMap().isEmpty()) {
                // Every device the page had went away: it builds anew from the list.
                m_devicePage->updateHidDeviceList(list);
            } else if (arrived) {
                m_devicePage->handleHidDeviceChange(true, QStringLiteral("hidPath"));
            }
        }
    }
    // Cleared for every list, so a later hand-over that no startRescan asked for does no
    // comparison.
    m_rescanPending = false;
}
