// Device links, the views of the current device, loading a device and applying a profile.
#include "ddevicepage.h"
#include "ui_ddevicepage.h"

#include "buildupcolorshowarea.h"

#include "colorwheeltool.h"
#include "custombutton.h"
#include "damagedfile.h"
#include "dchangekeypage.h"
#include "dchangprofilepage.h"
#include "dcustomeventlistpage.h"
#include "ddatamanager.h"
#include "ddevicekeyboardlink.h"
#include "dhotkeypage.h"
#include "dkeycombinationpage.h"
#include "dkeydisablepage.h"
#include "dkeywithapppage.h"
#include "dkeywithtextpage.h"
#include "dmacrocmdpage.h"
#include "dmouseconfigview.h"
#include "dmousekeypage.h"
#include "dmouselightpage.h"
#include "dmousepage.h"
#include "dmouseperformanceview.h"
#include "dmultimediapage.h"
#include "donboardpage.h"
#include "dperformancepage.h"
#include "dresetdefaultpage.h"
#include "dsoftkeyboardpage.h"
#include "keyboardbutcustom.h"
#include "keyboardimagepage.h"
#include "keyboardpage.h"
#include "lightdealmain.h"
#include "mainhidinterface.h"
#include "modeltraits.h"
#include "mouselightdealmain.h"
#include "pictureshownwatch.h"
#include "xmlfile.h"
#include "xmlinterface.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QStackedLayout>
#include "debuglines.h"

namespace {

// Compared with the data manager's app index number in onInitLoadHid: when the two are equal, the
// strip of mode buttons stays hidden even for a board that supports onboard mode.
constexpr int kNoModeStripVariant = 789;
// Name of the profile file inside each model/serial folder; createDeviceLink and
// prepareProfileFile build the same path from it, so the link and the page point at one file.
const char kProfileFileName[] = "quorexProFile.xml";

// The engine mirrors its frames onto the picture only while the user can see it.
template<typename Engine> void followPictureShown(QWidget *picture, Engine *engine)
{
    // The watch is built on the picture; the direct call below gives the engine the present state
    // without waiting for a first shownChanged signal.
    auto *watch = new PictureShownWatch(picture);
    QObject::connect(watch, &PictureShownWatch::shownChanged, engine, &Engine::setPictureShown);
    engine->setPictureShown(watch->isShown());
}

// Names of the models the program knows; only these name a model folder.
bool isKnownModel(const QString &hidName)
{
    // An empty name is refused before the lookup; a model missing from the hid info map gets no
    // profile folder, so no path is ever built from an unknown name.
    return !hidName.isEmpty() && DDataManager::getInstance()->getHidInfoMap().contains(hidName);
}

// Gives <user config dir>/<model>/<serial>, e.g. model K1 with serial 00A1 gives <config>/K1/00A1;
// callers check model and serial before building it.
QString profileFolder(const QString &hidName, const QString &serial)
{
    return DDataManager::getInstance()->getUserConfigDir() + "/" + hidName + "/" + serial;
}

} // namespace

// Spins the event loop until the link reports its light-mode list ready or m_lightModeWaitMs
// passes, and returns whether the link still exists. The QPointer notices a deletion during
// processEvents, such as a rescan replacing the link, so callers get false instead of a dangling
// pointer. A null link gives false at once, a ready link true without waiting, and running out of
// time is not a failure: a live link still gives true.
bool DDevicePage::waitForLightModes(DDeviceKeyboardLink *link)
{
    QPointer<DDeviceKeyboardLink> guard(link);
    if (!link || link->isLightModeListReady())
        return guard;
    m_waitTimer.start();
    while (guard && !guard->isLightModeListReady() && m_waitTimer.elapsed() < m_lightModeWaitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return guard;
}

void DDevicePage::createDeviceLink(const hidStructInfo &info)
{
    const QString path = QString::fromLatin1(info.hidPath);
    // Each link gets one more than the previous count, so numbers never repeat while the page
    // lives.
    auto *link = new DDeviceKeyboardLink(++m_deviceLinkCount);
    connect(link, &DDeviceKeyboardLink::sigCustomEventChangProfile, this,
        &DDevicePage::onCustomEventChangProfile);
    connect(link, &DDeviceKeyboardLink::sigMouseTriggeredDPIkey, this,
        &DDevicePage::onMouseTriggeredDPIkey);
    connect(link, &DDeviceKeyboardLink::sigMouseActivatesSniperKey, this,
        &DDevicePage::onMouseActivatesSniperKey);
    connect(link, &DDeviceKeyboardLink::sigRuningOnboard0x19Cmd, this,
        &DDevicePage::onRuningOnboard0x19Cmd);
    connect(link, &DDeviceKeyboardLink::sigRuningOnboard0x18Cmd, this,
        &DDevicePage::onRuningOnboard0x18Cmd);
    connect(link, &DDeviceKeyboardLink::sigRuningMouse0x47Cmd, this,
        &DDevicePage::onRuningMouse0x47Cmd);
    // Forwarded as the page's own signal rather than handled here.
    connect(link, &DDeviceKeyboardLink::sigCloseWindowForThis, this,
        &DDevicePage::sigCloseWindowForThis_DevicePage);
    // A link opened on the path of the device being upgraded takes over the serial kept from
    // before; the flag is cleared so only the first such link gets it, and it is set before
    // openDevice runs.
    if (m_isUpgradePending && path == m_upgradeHidPath) {
        m_isUpgradePending = false;
        link->setStoredSerialNumber(m_upgradeSerialNumber);
    }
    link->openDevice(info);
    // A link deleted during the wait is not put in the map.
    if (!waitForLightModes(link))
        return;

    const QString serial = link->getSerialNumber();
    const QString hidName = QString::fromLatin1(info.hidName);
    // The profile store is attached only when model and serial can both name a folder; otherwise
    // the link runs without one.
    if (isKnownModel(hidName) && DDeviceKeyboardLink::isValidSerialNumber(serial)) {
        const QString file = profileFolder(hidName, serial) + "/" + kProfileFileName;
        // encodeName gives the path in the local file-system encoding the char* API expects.
        link->setProfileStore(m_xml, QFile::encodeName(file).constData());
    }
    // A link made anew for a path (a scan inside the wait) replaces the older one.
    DDeviceKeyboardLink *older = m_deviceLinkMap.value(path);
    // The new link goes into the map before the older one is deleted, so the map never holds a
    // deleted pointer.
    m_deviceLinkMap.insert(path, link);
    if (older && older != link) {
        const bool wasCurrent = older == m_deviceLink;
        // Users of the older link's transport are released before the delete; if it was the page's
        // current link, m_deviceLink and m_hidInterface move to the new link so neither points
        // into the deleted object.
        releaseTransportUsers(older);
        if (wasCurrent) {
            m_deviceLink = link;
            m_hidInterface = link->getHidInterface();
        }
        delete older;
    }
}

// Detaches the light engine and the light picture from the key buttons before the pages are
// deleted, so neither keeps pointers to deleted widgets; the selected key is cleared for the same
// reason. With no keyboard views it does nothing more, since deleting a null pointer does nothing.
void DDevicePage::deleteKeyboardViews()
{
    m_lightDealMain->setLightPicture(nullptr);
    m_lightPicture.setKeyButtons({});
    m_lightPicture.setSideLightButtonList({});
    m_selectedKeyButton = nullptr;
    delete m_keyboardPage;
    m_keyboardPage = nullptr;
    delete m_keyboardImagePage;
    m_keyboardImagePage = nullptr;
}

// Empties the mouse engine's button list before the mouse pages that own those buttons are
// deleted.
void DDevicePage::deleteMouseViews()
{
    m_mouseLightDealMain->setLightButtonList({});
    delete m_mousePage;
    m_mousePage = nullptr;
    delete m_mouseLightPage;
    m_mouseLightPage = nullptr;
}

// Tears down the last device's views and builds those for info.kind, keyboard pictures for 0 and
// mouse pages for any other kind, then points the page at the link stored for info's path.
void DDevicePage::buildDeviceView(const hidStructInfo &info)
{
    clearCustomLightList();
    // Sync is turned off on both engines only if a device's views existed; the kind only picks
    // which engine is turned off first.
    const bool hadDevice = m_keyboardPage || m_mousePage;
    if (hadDevice) {
        if (info.kind == 0) {
            m_lightDealMain->setLightSynchronize(false);
            m_mouseLightDealMain->setLightSynchronize(false);
        } else {
            m_mouseLightDealMain->setLightSynchronize(false);
            m_lightDealMain->setLightSynchronize(false);
        }
    }
    deleteKeyboardViews();
    deleteMouseViews();
    // The area is deleted last; the pages inside it were already deleted and set to null, so it no
    // longer holds them.
    delete m_keyboardArea;
    m_keyboardArea = nullptr;

    const QString hidName = QString::fromLatin1(info.hidName);
    if (info.kind == 0)
        createKeyboardViews(hidName);
    else
        createMouseViews(hidName);
    // Only the engine of the device's kind mirrors onto pictures; a kind other than 0 or 1 turns
    // both off.
    m_lightDealMain->setMirrorEnabled(info.kind == 0);
    m_mouseLightDealMain->setMirrorEnabled(info.kind == 1);

    m_currentHidInfo = hidStructInfo();
    m_currentHidInfo = info;
    m_currentHidPath = QString::fromLatin1(info.hidPath);
    // The link is null when createDeviceLink returned early for this path; m_hidInterface then
    // stays null too.
    m_deviceLink = m_deviceLinkMap.value(m_currentHidPath);
    m_hidInterface = m_deviceLink ? m_deviceLink->getHidInterface() : nullptr;
    if (m_hidInterface)
        m_hidInterface->setDeviceKind(info.kind);
    // Every link in the map, not only the current one, is set back to onboard mode 0 with app mode
    // on.
    for (DDeviceKeyboardLink *link : qAsConst(m_deviceLinkMap)) {
        link->setOnboardMode(0);
        if (MainHidInterFace *hid = link->getHidInterface())
            hid->setAppMode(true);
    }
}

// Builds an area 20 px wider and taller than the model's size (a 900×300 model gives 920×320) and
// stacks the photo page and the key-button page inside it.
void DDevicePage::createKeyboardViews(const QString &hidName)
{
    const HidListInfo model = DDataManager::getInstance()->getHidInfoMap().value(hidName);
    const int keyCount = DDataManager::getInstance()->getKeyNumMap().value(hidName);
    m_keyboardArea = new QWidget(ui->hidDeviceShowFrame);
    m_keyboardArea->setFixedSize(model.SizeWidth + 20, model.SizeHeight + 20);
    m_keyboardImagePage = new keyboardImagePage(m_keyboardArea);
    m_keyboardPage = new keyboardPage(m_keyboardArea);
    buildUpColorShowArea::attachToKeyboardPicture(m_keyboardPage);
    connect(m_keyboardPage, &keyboardPage::sigKeyboardAlreadyLoad, this,
        &DDevicePage::onKeyboardAlreadyLoad_Over);
    connect(m_keyboardPage, &keyboardPage::sigUpdateCustomLight, this,
        &DDevicePage::onUpdateCustomLight);
    connect(
        m_keyboardPage, &keyboardPage::sigKeyboardClicked, this, &DDevicePage::onKeyboardClicked);
    connect(
        m_keyboardPage, &keyboardPage::sigKeyButtonPressed, this, &DDevicePage::previewKeyReactive);
    // Photo and key buttons lie over each other; the stacking order decides which is seen
    // on top (child widgets: no window flags, which would turn them into hidden windows).
    auto *stack = new QStackedLayout(m_keyboardArea);
    // StackAll shows every page at once rather than one at a time, which lets the buttons lie over
    // the photo.
    stack->setStackingMode(QStackedLayout::StackAll);
    stack->addWidget(m_keyboardImagePage);
    stack->addWidget(m_keyboardPage);
    ui->horizontalLayout_17->addWidget(m_keyboardArea);
    // The key page is raised so its buttons sit above the photo.
    m_keyboardPage->raise();
    // The photo page gets the model and key count and then the key page as its picture; the key
    // page is loaded with the same model and count.
    m_keyboardImagePage->setKeyboardImage(hidName, keyCount);
    m_keyboardImagePage->setKeyPicture(m_keyboardPage);
    m_keyboardPage->setKeyboardModel(hidName, keyCount);
    // The keyboard engine mirrors its frames only while the key page is visible.
    followPictureShown(m_keyboardPage, m_lightDealMain);
}

// Builds the mouse picture page in the device frame and the mouse light page in the light frame;
// the key name map and the xml interface are handed to the picture page before loadMouseInfo runs.
void DDevicePage::createMouseViews(const QString &hidName)
{
    m_mousePage = new DMousePage(hidName, ui->hidDeviceShowFrame);
    connect(
        m_mousePage, &DMousePage::sigMouseButtonClicked, this, &DDevicePage::onMouseButtonClicked);
    connect(m_mousePage, &DMousePage::sigMouseInfoAlreadyLoad, this,
        &DDevicePage::onMouseInfoAlreadyLoad);
    ui->horizontalLayout_17->addWidget(m_mousePage);
    m_mousePage->setKeyNameMap(m_keyNameMap);
    m_mousePage->setXmlInterface(m_xml);
    m_mousePage->loadMouseInfo(hidName);

    m_mouseLightPage = new DMouseLightPage(hidName, ui->mouseLightFrame);
    connect(m_mouseLightPage, &DMouseLightPage::sigScrollLinkStatus, this,
        &DDevicePage::onScrollLinkStatus);
    connect(m_mouseLightPage, &DMouseLightPage::sigLogoLinkStatus, this,
        &DDevicePage::onLogoLinkStatus);
    connect(m_mouseLightPage, &DMouseLightPage::sigSelectMouseLightType, this,
        &DDevicePage::onSelectMouseLightType);
    ui->horizontalLayout_31->addWidget(m_mouseLightPage);
    m_mouseLightPage->loadMouseLightInfo(hidName);
    // The mouse engine mirrors its frames only while the light page is visible.
    followPictureShown(m_mouseLightPage, m_mouseLightDealMain);
}

// Clears m_profileFilePath first, so after a false return the path is empty and no step can use
// the last device's file. False means an unknown model or an invalid serial. mkpath's result is
// not checked: a folder that cannot be made shows up later, when noticeUnreachableProfileFile
// finds no file.
bool DDevicePage::prepareProfileFile(const QString &hidName, const QString &serial)
{
    m_profileFilePath.clear();
    if (!isKnownModel(hidName) || !DDeviceKeyboardLink::isValidSerialNumber(serial))
        return false;
    const QString folder = profileFolder(hidName, serial);
    QDir().mkpath(folder);
    m_profileFilePath = folder + "/" + kProfileFileName;
    // Files left by interrupted saves are removed before the profile file is read.
    XmlFile::removeInterruptedSaves(m_profileFilePath);
    return true;
}

// Checks the profile file before loading. Returns true only when the whole file was moved aside as
// unreadable, its new name kept in m_profileFileAside for noticeNewProfileFile; every other case
// gives false: no file, a non-file, a file that could be neither read nor moved, and a usable
// file. *fallback stays 0 unless the file's profileIndex named no profile, when it holds the index
// findUsableProfile picked.
bool DDevicePage::setAsideUnreadableProfile(int *fallback)
{
    *fallback = 0;
    const QByteArray path = QFile::encodeName(m_profileFilePath);
    DDataManager *data = DDataManager::getInstance();
    const QFileInfo info(m_profileFilePath);
    // A dangling symlink does not exist by QFileInfo's test but is still something at the path, so
    // it goes on to the non-file branch instead of being taken as absent.
    if (!info.exists() && !info.isSymLink())
        return false;
    if (!info.isFile()) {
        // A folder (or anything but a file) is the user's: it stays, and no change of the
        // profile can be saved.
        data->writeLog(QStringLiteral("Profile file cannot be used: %1 (%2)")
                           .arg(m_profileFilePath, XmlFile::whyUnloadable(path.constData())));
        noticeProfileFile(tr("The profile file cannot be used; changes to it will not be saved"));
        return false;
    }
    // Whether the document can serve as a profile file is judged first: a file that cannot
    // goes aside whole, with whatever follows its document, in one step.
    int index = 0;
    bool fellBack = false;
    QString fellBackCopy;
    // findUsableProfile says whether the document can serve, and through index and fellBack
    // whether its stored index had to be replaced.
    if (!m_xml->findUsableProfile(path.constData(), &index, &fellBack)) {
        const QString aside = setDamagedFileAside(m_profileFilePath);
        // An empty name means nothing was moved: the file stays where it is and the user is told
        // changes will not be saved.
        if (aside.isEmpty()) {
            data->writeLog(QStringLiteral("Profile file could not be read nor set aside: %1")
                               .arg(m_profileFilePath));
            noticeProfileFile(
                tr("The profile file cannot be used; changes to it will not be saved"));
            return false;
        }
        // The cache entry for the path is dropped after the move, so the moved file's content is
        // not reused for the path.
        XmlDocumentCache::invalidate(path.constData());
        data->writeLog(QStringLiteral("Profile file could not be read: %1; kept as %2")
                           .arg(m_profileFilePath, aside));
        m_profileFileAside = aside;
        return true;
    }
    // The failed-save count is read before any write, so a change after the writes below shows
    // that this file could not be written.
    const quint64 failures = XmlFile::failedSaveCount();
    // Bytes after the document go to a separate copy; trailing.aside stays empty when there were
    // none.
    const XmlFile::TrailingContent trailing = XmlFile::setTrailingContentAside(m_profileFilePath);
    if (fellBack) {
        // Used for the session whether or not the file can take it.
        *fallback = index;
        // The file as it was is kept before the index is written back (the copy of its
        // trailing bytes holds it already).
        const QString copy
            = trailing.aside.isEmpty() ? copyDamagedFileAside(m_profileFilePath) : trailing.aside;
        data->writeLog(QStringLiteral("Profile file %1: profileIndex %2 names no profile; "
                                      "profile %3 used, the file as it was kept as %4")
                           .arg(m_profileFilePath)
                           .arg(m_xml->readProfileIndex(path.constData()))
                           .arg(index)
                           .arg(copy.isEmpty() ? QStringLiteral("(no copy made)") : copy));
        // The picked index replaces the one that named no profile, so the next load finds it in
        // the file.
        m_xml->writeProfileIndex(path.constData(), index);
        fellBackCopy = copy;
    }
    if (XmlFile::failedSaveCount() != failures) {
        // The file cannot be mended: said once for the file, in place of the failure toast.
        m_noticedFailedSaves = XmlFile::failedSaveCount();
        // The set keeps this notice to once per file path, even when the device is loaded again.
        if (!m_unchangeableProfileFiles.contains(m_profileFilePath)) {
            m_unchangeableProfileFiles.insert(m_profileFilePath);
            noticeProfileFile(
                tr("The profile file cannot be changed; changes to it will not be saved"));
        }
    } else if (fellBack && !fellBackCopy.isEmpty()) {
        // Told as a damaged profile file is: what is used now, and where the file as it
        // was is kept.
        noticeProfileFile(tr("The profile file named a profile it does not hold; profile %1 "
                             "is used, and a copy of the file as it was is kept as %2")
                              .arg(index)
                              .arg(damagedCopyPath(m_profileFilePath, fellBackCopy)));
    } else if (!trailing.aside.isEmpty() && trailing.invalidText) {
        noticeProfileFile(tr("The file %1 had characters that could not be read; they are shown "
                             "as %2 and a copy was kept as %3")
                              .arg(info.fileName(), QString(QChar::ReplacementCharacter),
                                  damagedCopyPath(m_profileFilePath, trailing.aside)));
    } else if (!trailing.aside.isEmpty()) {
        // Each call shows at most one notice: the first match among a failed write, a fallback,
        // unreadable characters and plain trailing bytes.
        noticeProfileFile(
            tr("The file %1 had extra bytes at its end; a copy was kept as %2")
                .arg(info.fileName(), damagedCopyPath(m_profileFilePath, trailing.aside)));
    }
    // Every path that keeps the file in place returns false, mended or not, and the file is then
    // loaded as it is.
    return false;
}

// Run after a first profile may have been made, when nothing was set aside: if there is still no
// file or symlink at the path, the profile could not be made.
void DDevicePage::noticeUnreachableProfileFile()
{
    if (QFileInfo::exists(m_profileFilePath) || QFileInfo(m_profileFilePath).isSymLink())
        return;
    // Neither there nor made: its folder cannot be entered or written. Told once for the
    // file, in place of the failure toasts of the saves that made the first profile.
    m_noticedFailedSaves = XmlFile::failedSaveCount();
    // The log is written on every call; the user notice only on the first call for the path.
    DDataManager::getInstance()->writeLog(
        QStringLiteral("Profile file cannot be read or made: %1").arg(m_profileFilePath));
    if (m_unchangeableProfileFiles.contains(m_profileFilePath))
        return;
    m_unchangeableProfileFiles.insert(m_profileFilePath);
    noticeProfileFile(tr("The profile file %1 cannot be read or saved, as its folder cannot be "
                         "opened or written; changes to it will not be saved")
                          .arg(QDir::toNativeSeparators(m_profileFilePath)));
}

// Takes m_profileFileAside and clears it at once, so each setting aside is told at most once. If a
// new file now exists, the user learns where the old one went; if not, the new file could not be
// written either, and its failed save is told here.
void DDevicePage::noticeNewProfileFile()
{
    const QString aside = m_profileFileAside;
    m_profileFileAside.clear();
    if (aside.isEmpty())
        return;
    if (QFileInfo(m_profileFilePath).isFile()) {
        noticeProfileFile(
            tr("The profile file could not be read; it was kept as %1 and a new one was made")
                .arg(damagedCopyPath(m_profileFilePath, aside)));
        return;
    }
    // No room for the new file (a full disk): its failed save is told here.
    m_noticedFailedSaves = XmlFile::failedSaveCount();
    DDataManager::getInstance()->writeLog(
        QStringLiteral("Profile file could not be made anew: %1").arg(m_profileFilePath));
    noticeProfileFile(tr("The profile file could not be read; it was kept as %1, but no new one "
                         "could be made: changes will not be saved")
                          .arg(damagedCopyPath(m_profileFilePath, aside)));
}

// Makes a new file holding profile 1, named Profile1, and sets the page to profile 1; the last
// argument is 1 for kind 1 and 0 for any other kind. Kind 1 gets default mouse data, other kinds
// default keyboard lights and custom lights for profile 1.
void DDevicePage::createFirstProfile(int kind)
{
    const QByteArray path = QFile::encodeName(m_profileFilePath);
    m_xml->createFile(path.constData());
    m_currentProfileIndex = 1;
    m_xml->addProfileConfig(path.constData(), "1", "Profile1", "", "", kind == 1 ? 1 : 0);
    if (kind == 1) {
        writeDefaultMouseData(1);
    } else {
        writeDefaultKeyboardLights(1);
        addDefaultCustomLights(1);
    }
    // Sync status is written as on only when the data manager has light sync on.
    if (DDataManager::getInstance()->isLightSynchronize())
        m_xml->writeLightSynchronizeStatus(path.constData(), "1", 1);
}

// 0 means the light is on and shows the on image; any other value counts as off, both for the
// button and for the pictures.
void DDevicePage::applyLightSwitchStyle(int ledOpenOrClose)
{
    ui->pushButton_LightOnOff->setStyleSheet(ledOpenOrClose == 0
            ? "QPushButton{border-image:url(:/images/deviceLed/ledOn.png);}"
            : "QPushButton{border-image:url(:/images/deviceLed/ledOff.png);}");
    // The pictures preview the device's light: off with it. (The engines run on; only
    // what the pictures show follows the switch.)
    if (m_keyboardPage)
        m_keyboardPage->setLightSwitchedOff(ledOpenOrClose != 0);
    if (m_mouseLightPage)
        m_mouseLightPage->setLightSwitchedOff(ledOpenOrClose != 0);
}

// Without m_xml the read is skipped and the label shows the name held by a default-built
// ProfileInfo; the index text is updated either way.
void DDevicePage::showProfileName()
{
    ProfileInfo info;
    if (m_xml)
        m_xml->readProfileInfo(QFile::encodeName(m_profileFilePath).constData(),
            QByteArray::number(m_currentProfileIndex).constData(), &info);
    m_currentProfileIndexText = QString::number(m_currentProfileIndex);
    m_currentProfileName = QString::fromUtf8(info.name);
    ui->label_currentProfileName->setText(m_currentProfileName);
}

// Loads the current device after buildDeviceView: waits for light modes, reads the serial, sets
// the tool pages for the kind, finds or makes the profile file, then applies the stored profile.
// Each early return clears m_hidInterface, leaving the device unloaded. The profile index is read
// only after the file has been checked, set aside or made, so it comes from the file that will be
// used.
void DDevicePage::onInitLoadHid(QString strHidName, int connectFrom)
{
    qCDebug(velmarkDebug).noquote() << "-------------------------------- *** DDevicePage::onInitLoadHid *** "
                          "--------------------------------- 001 connectFrom:"
                       << connectFrom;
    // The device may go while the wait runs events: the load then ends here.
    if (!waitForLightModes(m_deviceLink) || !m_deviceLink
        || m_deviceLink->getHidInterface() != m_hidInterface || !m_hidInterface) {
        m_hidInterface = nullptr;
        return;
    }
    qCDebug(velmarkDebug).noquote() << "-------------------------------- *** DDevicePage::onInitLoadHid *** "
                          "--------------------------------- 002";
    // An empty serial is treated as no device.
    m_currentDeviceSnInfo = m_hidInterface->getSerialNumber();
    if (m_currentDeviceSnInfo.isEmpty()) {
        m_hidInterface = nullptr;
        return;
    }
    qCDebug(velmarkDebug).noquote() << "------------------------- onInitLoadHid m_currentDeviceSnInfo:"
                       << m_currentDeviceSnInfo;
    const int kind = m_currentHidInfo.kind;

    ui->frame_CustomLight->hide();
    ui->stackedWidget_DeviceChang->setCurrentWidget(ui->page_deviceShow);
    m_colorWheelTool->setDeviceKind(kind);
    ui->stackedWidget_Onboard->hide();
    ui->frame_OnboardProfile->hide();
    ui->frame_OnboardDownload->hide();
    ui->pushButton_AppMode->setChecked(true);
    for (QWidget *button : { static_cast<QWidget *>(ui->toolButton_Text),
             static_cast<QWidget *>(ui->toolButton_Disable),
             static_cast<QWidget *>(ui->toolButton_Shortcuts),
             static_cast<QWidget *>(ui->toolButton_SwitchProfile),
             static_cast<QWidget *>(ui->toolButton_OpenApp) })
        button->show();
    // The key selection is reset to -1, so none from the last device carries over.
    m_selectKeyDec = -1;

    if (kind == 0) {
        // Onboard support comes from the keyboard page, false when there is none; the last onboard
        // page is deleted and set to null.
        m_onboard.m_isSupportOnboard = m_keyboardPage && m_keyboardPage->isSupportOnboard();
        m_onboard.m_selMode = 0;
        m_deviceLink->setOnboardMode(0);
        delete m_onboard.m_onboardPage;
        m_onboard.m_onboardPage = nullptr;
        ui->pushButton_Performance->show();
        ui->pushButton_CustomList->show();
        ui->pushButton_Performance->setChecked(true);
        ui->pushButton_MousePerformance->hide();
        ui->pushButton_MouseDpiConfig->hide();
        ui->stackedWidget_Tool->setCurrentWidget(ui->page_Performance);
        initKeyboardAndSideLightModes();
        m_deviceLink->setLightEngine(m_lightDealMain);
        if (m_keyboardPage) {
            // Each key's grid row and column, under the same code as in the button map, go to the
            // link, which gets positions rather than widget pointers.
            QMap<int, KeyGridSlot> gridSlots;
            const auto buttons = m_keyboardPage->getKeyButtonMap();
            for (auto it = buttons.cbegin(); it != buttons.cend(); ++it)
                gridSlots.insert(it.key(),
                    KeyGridSlot { it.value()->getGridRow(), it.value()->getGridColumn() });
            m_deviceLink->setKeyButtonMap(gridSlots);
        }
        const LightModeInfo keys = m_deviceLink->getKeyboardLightModeInfo();
        const LightModeInfo side = m_deviceLink->getSideLightModeInfo();
        // Speed and brightness ranges for keys and side light are set from the link's maxima.
        onSendKeyboardAndSideLightSpeedAndBrightness(
            keys.speedMax, keys.brightnessMax, side.speedMax, side.brightnessMax);
        m_languageNum = DDataManager::getInstance()->getHidLanguageNum(strHidName);
        m_softKeyboardPage->loadSoftKeyboardInfo(strHidName);
        m_keyNameMap.clear();
        m_keyNameMap = m_softKeyboardPage->getKeyNameMap();
    } else {
        if (m_mouseLightPage)
            m_mouseLightPage->applyTheme();
        m_onboard.m_isSupportOnboard = false;
        m_onboard.m_selMode = 0;
        m_deviceLink->setOnboardMode(0);
        // Held false while the mouse profile is applied below and set true only at its end.
        m_isMouseLightLoaded = false;
        m_selectMouseButtonIndex = 0;
        ui->pushButton_MousePerformance->show();
        ui->pushButton_MouseDpiConfig->show();
        ui->pushButton_Performance->hide();
        ui->pushButton_CustomList->hide();
        ui->stackedWidget_Tool->setCurrentWidget(ui->page_MouseDpiConfig);
        initMouseLightModes();
        m_deviceLink->setMouseLightEngine(m_mouseLightDealMain);
    }

    // A model or serial that cannot name a folder: the device stays unloaded.
    if (!prepareProfileFile(strHidName, m_currentDeviceSnInfo)) {
        m_hidInterface = nullptr;
        return;
    }
    const QByteArray path = QFile::encodeName(m_profileFilePath);
    int fallback = 0;
    setAsideUnreadableProfile(&fallback);
    // A file set aside or never there leaves no file at the path, so a first profile is made; its
    // index 1 is read back from the file just below.
    if (!QFile::exists(m_profileFilePath))
        createFirstProfile(kind);
    // Checked only when nothing was set aside; otherwise noticeNewProfileFile reports what
    // happened.
    if (m_profileFileAside.isEmpty())
        noticeUnreachableProfileFile();
    noticeNewProfileFile();
    // A nonzero fallback wins over the stored index: a file whose profileIndex named a missing
    // profile, with profile 2 picked instead, loads profile 2.
    m_currentProfileIndex = fallback ? fallback : m_xml->readProfileIndex(path.constData());
    m_deviceLink->setCurrentProfileIndex(m_currentProfileIndex);
    const QByteArray key = QByteArray::number(m_currentProfileIndex);

    if (kind == 0) {
        // The engine gets the hid interface before the light types are read and passed to the
        // link.
        m_lightDealMain->setHidInterface(m_hidInterface);
        m_keyboardLightType = m_xml->readLightUsingIndex(path.constData(), key.constData(), 0);
        m_sideLightType = m_xml->readLightUsingIndex(path.constData(), key.constData(), 1);
        m_deviceLink->setKeyboardLightMode(m_keyboardLightType);
        m_lightOpenOrClose = m_xml->readLightOpenOrClose(path.constData(), key.constData());
        applyLightSwitchStyle(m_lightOpenOrClose);
        m_lightSynchronizeStatus
            = m_xml->readLightSynchronizeStatus(path.constData(), key.constData());
        ui->checkBox_LightSynchronize->setChecked(m_lightSynchronizeStatus == 1);
        m_performancePage->setInterfaces(m_hidInterface, m_xml);
        m_performancePage->setProfileIndex(m_currentProfileIndex);
        m_performancePage->setConfigPaths(
            QFile::encodeName(m_macroFilePath).constData(), path.constData());
        m_performancePage->loadFunctionSettings();
        applyKeyboardProfile(m_currentProfileIndex);
        if (ui->stackedWidget_Tool->currentWidget() == ui->page_CustomList)
            m_customEventListPage->loadCustomEventList(
                m_xml, path.constData(), m_currentProfileIndex, m_keyNameMap);
        qCDebug(velmarkDebug).noquote() << "------------------------------------------------------------ "
                              "*** Light 01 *** ------------------------";
        // onCurIndexChangedMainPage runs for 1 and then for 0, so the page ends on 0.
        onCurIndexChangedMainPage(1);
        qCDebug(velmarkDebug).noquote() << "------------------------------------------------------------ "
                              "*** Light 02 *** ------------------------";
        onCurIndexChangedMainPage(0);
        qCDebug(velmarkDebug).noquote() << "------------------------------------------------------------ "
                              "*** Light 03 *** ------------------------";
    } else {
        m_mouseLightDealMain->setHidInterface(m_hidInterface);
        // The mouse engine takes its button list from the light page built in createMouseViews.
        m_mouseLightDealMain->setLightButtonList(m_mouseLightPage->getLightButtonList());
        m_mouseConfigView->setProfileXmlInfo(path.constData(), m_xml);
        m_mouseAroundLightType = m_xml->readLightUsingIndex(path.constData(), key.constData(), 0);
        m_mouseScrollLightType = m_xml->readLightUsingIndex(path.constData(), key.constData(), 1);
        m_mouseLogoLightType = m_xml->readLightUsingIndex(path.constData(), key.constData(), 2);
        m_deviceLink->setMouseLightMode(m_mouseAroundLightType);
        m_deviceLink->setMouseScrollLightMode(m_mouseScrollLightType);
        m_deviceLink->setMouseLogoLightMode(m_mouseLogoLightType);
        m_mousePage->setProfileFilePath(m_profileFilePath);
        m_mousePerformanceView->setProfileIndex(m_currentProfileIndex);
        m_mouseConfigView->setProfileIndex(m_currentProfileIndex);
        m_mouseLightPage->setProfileXmlInfo(path.constData(), m_xml);
        m_mouseLightPage->setProfileIndex(m_currentProfileIndex);
        m_lightOpenOrClose = m_xml->readLightOpenOrClose(path.constData(), key.constData());
        applyLightSwitchStyle(m_lightOpenOrClose);
        m_lightSynchronizeStatus
            = m_xml->readLightSynchronizeStatus(path.constData(), key.constData());
        ui->checkBox_LightSynchronize->setChecked(m_lightSynchronizeStatus == 1);
        // m_isMouseLightLoaded is set true only after the mouse profile has been applied.
        applyMouseProfile(m_currentProfileIndex);
        onCurIndexChangedMainPage(1);
        onCurIndexChangedMainPage(0);
        m_isMouseLightLoaded = true;
        m_mouseLightPage->loadLinkStatus();
    }
    showProfileName();

    // The strip shows only for boards that support onboard mode, and not when the app index equals
    // kNoModeStripVariant.
    const bool modeStrip = m_onboard.m_isSupportOnboard
        && DDataManager::getInstance()->getCurrentAppIndexNum() != kNoModeStripVariant;
    ui->frame_HidDeviceTypeChang->setVisible(modeStrip);
    if (modeStrip) {
        // With a factory reset button, only that button is shown; without one, the app and onboard
        // mode buttons are shown.
        const bool factoryReset = ModelTraits::shipped().factoryResetButton(strHidName);
        ui->toolButton_RestoreFactorySettings->setVisible(factoryReset);
        if (!factoryReset) {
            ui->pushButton_AppMode->show();
            ui->pushButton_OnboardMode->show();
        }
    }
    showKeptProfileNotice();
}

// Sets m_currentProfileIndex even when there is no xml or no file, then returns without touching
// the views.
void DDevicePage::applyKeyboardProfile(int profileIndex)
{
    m_currentProfileIndex = profileIndex;
    if (!m_xml || !QFile::exists(m_profileFilePath))
        return;
    const QByteArray path = QFile::encodeName(m_profileFilePath);
    const QByteArray key = QByteArray::number(profileIndex);

    const QMap<int, keyboardButCustom *> buttons
        = m_keyboardPage ? m_keyboardPage->getKeyButtonMap() : QMap<int, keyboardButCustom *>();
    // Marks of the last profile are cleared from the saved code list before the new list is read,
    // so keys the new profile leaves free lose their marks.
    for (const QString &code : qAsConst(m_assignedKeyList)) {
        if (keyboardButCustom *button = buttons.value(code.toInt()))
            button->setMarked(false);
    }
    m_assignedKeyList.clear();
    QStringList codes;
    m_xml->listKeyCodes(path.constData(), key.constData(), codes);
    for (const QString &code : qAsConst(codes)) {
        m_assignedKeyList << code;
        keyboardButCustom *button = buttons.value(code.toInt());
        // Every code is kept in m_assignedKeyList, but keys are marked only when m_stopPageIndexp
        // is 0 or 2.
        if (button && (m_stopPageIndexp == 0 || m_stopPageIndexp == 2))
            button->setMarked(true);
    }
    showProfileName();
    if (ui->stackedWidget_Tool->currentWidget() == ui->page_CustomList) {
        qCDebug(velmarkDebug).noquote()
            << "------------------------ *** Into CustomList *** ------------------------";
        m_customEventListPage->loadCustomEventList(
            m_xml, path.constData(), profileIndex, m_keyNameMap);
    }
    // Every editor gets the new index before any of them loads, and the reset-default page gets
    // the index but never loads.
    const QList<KeyAssignPage *> editors = { m_macroCmdPage, m_changeKeyPage, m_keyCombinationPage,
        m_multimediaPage, m_mouseKeyPage, m_keyDisablePage, m_keyWithTextPage, m_changProfilePage,
        m_keyWithAppPage, m_resetDefaultPage, m_hotKeyPage };
    for (KeyAssignPage *editor : editors)
        editor->setProfileIndex(profileIndex);
    m_performancePage->setProfileIndex(profileIndex);
    for (KeyAssignPage *editor : editors) {
        if (editor != m_resetDefaultPage)
            editor->loadCustomKeyInfo();
    }
    m_performancePage->loadFunctionSettings();

    // Keyboard zone 0: type 100 selects the musical rhythm button and LED index 14 with sync
    // checked, and type 10 refreshes the custom light list before the colors are sent.
    m_keyboardLightType = m_xml->readLightUsingIndex(path.constData(), key.constData(), 0);
    colorInfoData item;
    if (m_xml->readLightItem(path.constData(), key.constData(), 0, m_keyboardLightType, &item)) {
        m_colorWheelTool->setColorInfoData(item);
        if (m_keyboardLightType == 100) {
            // The page refresh is skipped when m_stopPageIndexp is 2.
            if (m_stopPageIndexp != 2) {
                onCurIndexChangedMainPage(1);
                onCurIndexChangedMainPage(0);
            }
            ui->checkBox_LightSynchronize->setChecked(true);
            onCurIndexChanged_Led(14);
            on_checkBox_LightSynchronize_clicked();
            ui->toolButton_MusicalRhythm->setSelectedState(true);
        } else {
            if (m_keyboardLightType == 10)
                refreshCustomLightList();
            m_lightDealMain->setMusicRhythmEnabled(false);
            onSendSetKeyboardColorData();
            m_lightSynchronizeStatus
                = m_xml->readLightSynchronizeStatus(path.constData(), key.constData());
            ui->checkBox_LightSynchronize->setChecked(m_lightSynchronizeStatus == 1);
            on_checkBox_LightSynchronize_clicked();
        }
        // The layer is raised only when the light item could be read.
        raiseKeyboardLayer(m_keyboardLightType);
    }
    // The side light is zone 1; its colors are sent only when its item can be read.
    m_sideLightType = m_xml->readLightUsingIndex(path.constData(), key.constData(), 1);
    colorInfoData side;
    if (m_xml->readLightItem(path.constData(), key.constData(), 1, m_sideLightType, &side)) {
        m_colorWheelTool->setColorInfoData(side);
        onSendSetSideColorData();
    }
    // Custom colors are cleared after both zones have been applied.
    m_colorWheelTool->clearCustomColors();
}

// Clears the key info map and the button captions first, so a missing xml or file leaves the mouse
// showing no assigned keys.
void DDevicePage::applyMouseProfile(int profileIndex)
{
    m_currentProfileIndex = profileIndex;
    m_mouseKeyInfoMap.clear();
    if (m_mousePage)
        m_mousePage->resetButtonCaptions();
    if (!m_xml || !QFile::exists(m_profileFilePath))
        return;
    const QByteArray path = QFile::encodeName(m_profileFilePath);
    const QByteArray key = QByteArray::number(profileIndex);

    m_assignedKeyList.clear();
    QStringList codes;
    m_xml->listKeyCodes(path.constData(), key.constData(), codes);
    for (const QString &code : qAsConst(codes)) {
        m_assignedKeyList << code;
        CustomKeyInfo info;
        // keyCode is preset to "-1" so that a record readKeyRecord does not fill is recognised and
        // skipped: it is neither captioned nor stored.
        qstrcpy(info.keyCode, "-1");
        m_xml->readKeyRecord(path.constData(), key.constData(), code.toLatin1().constData(), &info);
        if (QByteArray(info.keyCode) == "-1")
            continue;
        if (m_mousePage)
            m_mousePage->updateButtonCaptions(code.toInt(), info);
        m_mouseKeyInfoMap.insert(code.toInt(), info);
    }
    showProfileName();
    // Every editor gets the new index before any of them loads, and the reset-default page gets
    // the index but never loads.
    const QList<KeyAssignPage *> editors = { m_macroCmdPage, m_changeKeyPage, m_keyCombinationPage,
        m_multimediaPage, m_mouseKeyPage, m_keyDisablePage, m_keyWithTextPage, m_changProfilePage,
        m_keyWithAppPage, m_resetDefaultPage, m_hotKeyPage };
    for (KeyAssignPage *editor : editors)
        editor->setProfileIndex(profileIndex);
    m_mousePerformanceView->setProfileIndex(profileIndex);
    m_mouseConfigView->setProfileIndex(profileIndex);
    m_mouseConfigView->loadProfileConfig();
    for (KeyAssignPage *editor : editors) {
        if (editor != m_resetDefaultPage)
            editor->loadCustomKeyInfo();
    }

    // Function feature 0 is the rate index, given to the performance view and then to
    // onCurIndexChanged_MouseRateNumIndex.
    const int rate = m_xml->readFunctionFeature(path.constData(), key.constData(), 0);
    m_mousePerformanceView->setRateIndex(rate);
    onCurIndexChanged_MouseRateNumIndex(rate);

    // Zones 0, 1 and 2 fill the around, scroll and logo types, as in onInitLoadHid; a zone whose
    // item cannot be read keeps its new type but gets no light config.
    int *zoneTypes[] = { &m_mouseAroundLightType, &m_mouseScrollLightType, &m_mouseLogoLightType };
    for (int zone = 0; zone < 3; ++zone) {
        *zoneTypes[zone] = m_xml->readLightUsingIndex(path.constData(), key.constData(), zone);
        colorInfoData item;
        if (m_xml->readLightItem(
                path.constData(), key.constData(), zone, *zoneTypes[zone], &item)) {
            m_colorWheelTool->setColorInfoData(item);
            setMouseLightConfig(zone);
        }
    }
    m_colorWheelTool->clearCustomColors();
    // Sync status is read and applied last, after all three zones.
    m_lightSynchronizeStatus = m_xml->readLightSynchronizeStatus(path.constData(), key.constData());
    ui->checkBox_LightSynchronize->setChecked(m_lightSynchronizeStatus == 1);
    on_checkBox_LightSynchronize_clicked();
}
