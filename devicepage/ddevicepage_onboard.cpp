// Onboard editor: the switch between APP mode and the editor, the layer shown, the key
// labels of a layer, the menus and the explanation, and the factory reset.
#include "ddevicepage.h"
#include "ui_ddevicepage.h"

#include "arrowwidget.h"
#include "cbnotice.h"
#include "custombutton.h"
#include "dchangekeypage.h"
#include "dchangprofilepage.h"
#include "ddatamanager.h"
#include "ddevicekeyboardlink.h"
#include "ddevicelistitem.h"
#include "dhotkeypage.h"
#include "dkeycombinationpage.h"
#include "dkeydisablepage.h"
#include "dkeywithapppage.h"
#include "dkeywithtextpage.h"
#include "dmacrocmdpage.h"
#include "dmousekeypage.h"
#include "dmultimediapage.h"
#include "donboardpage.h"
#include "dresetdefaultpage.h"
#include "keyboardpage.h"
#include "mainhidinterface.h"
#include "onboardexplaindia.h"
#include "onboardmodels.h"
#include "onboardprofilemenutoolwidget.h"
#include "prompts.h"
#include "softkeyboardbutcustom.h"
#include "xmlinterface.h"
#include "xmltext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// This and the next three methods hand the record to OnboardCodes unchanged.
OnboardCodes::Combination DDevicePage::getOnboardCombinationCodes(const CustomKeyInfo &info)
{
    return OnboardCodes::combinationCodes(info);
}

int DDevicePage::getOnboardMouseCode(const CustomKeyInfo &info)
{
    return OnboardCodes::mouseCode(info);
}

bool DDevicePage::isOnboardWheelValue(const CustomKeyInfo &info)
{
    return OnboardCodes::isWheelValue(info);
}

int DDevicePage::getOnboardMultimediaCode(const CustomKeyInfo &info)
{
    return OnboardCodes::multimediaCode(info);
}

// ---- State shared by the onboard operations -------------------------------------------

OnboardFiles::Paths DDevicePage::onboardPaths() const
{
    // The order is list, default layer, FN1 layer. The values stay empty until buildOnboardPaths
    // succeeds.
    return { m_onboard.m_onboardProFileListPath, m_onboard.m_onboardDefaultProFilePath,
        m_onboard.m_onboardFN1ProFilePath };
}

QString DDevicePage::onboardModel() const
{
    // Prefers the device item's HID name and falls back to the raw name in m_currentHidInfo.
    if (m_currentDeviceItem)
        return m_currentDeviceItem->getHidName();
    return QString::fromUtf8(m_currentHidInfo.hidName);
}

bool DDevicePage::isDedicatedFn1Model() const
{
    // Reads only the raw HID name, never the device item.
    return OnboardModels::isDedicatedFn1(QString::fromUtf8(m_currentHidInfo.hidName));
}

QString DDevicePage::currentOnboardLayerFile() const
{
    // The file follows m_onboardLayer, which onCurIndexChangedOn_board sets to 0 or 1.
    return onboardPaths().layer(m_onboard.m_onboardLayer);
}

QList<KeyAssignPage *> DDevicePage::keyAssignPages() const
{
    QList<KeyAssignPage *> pages;
    // The order is fixed, and pages not yet created are skipped, so the list can hold fewer than
    // eleven.
    for (KeyAssignPage *page : { static_cast<KeyAssignPage *>(m_macroCmdPage),
             static_cast<KeyAssignPage *>(m_changeKeyPage),
             static_cast<KeyAssignPage *>(m_keyCombinationPage),
             static_cast<KeyAssignPage *>(m_multimediaPage),
             static_cast<KeyAssignPage *>(m_mouseKeyPage),
             static_cast<KeyAssignPage *>(m_keyDisablePage),
             static_cast<KeyAssignPage *>(m_keyWithTextPage),
             static_cast<KeyAssignPage *>(m_changProfilePage),
             static_cast<KeyAssignPage *>(m_keyWithAppPage),
             static_cast<KeyAssignPage *>(m_resetDefaultPage),
             static_cast<KeyAssignPage *>(m_hotKeyPage) }) {
        if (page)
            pages << page;
    }
    return pages;
}

void DDevicePage::setKeyAssignProfileIndex(int index)
{
    // Onboard mode passes the onboard profile index and APP mode passes the APP profile index.
    for (KeyAssignPage *page : keyAssignPages())
        page->setProfileIndex(index);
}

void DDevicePage::replacePopup(QWidget *popup)
{
    // Keeps a single popup: a different earlier one is hidden and deleted later, while passing the
    // current popup again keeps it.
    if (m_popupWidget && m_popupWidget != popup) {
        m_popupWidget->hide();
        m_popupWidget->deleteLater();
    }
    m_popupWidget = popup;
}

// ---- Mode and layer ------------------------------------------------------------------

void DDevicePage::onCurIndexChangedSelMode(int selIndex)
{
    // The function buttons, the customize page and the reset page's key are reset before either
    // mode is entered.
    resetKeyFunctionButtons();
    ui->stackedWidget_Customize->setCurrentWidget(ui->page_Default);
    ui->toolButton_Default->setSelectedState(true);
    if (m_resetDefaultPage)
        m_resetDefaultPage->setCurrentKey(-1, tr("Empty"));
    if (selIndex == 0)
        enterAppMode();
    else
        enterOnboardEditor();
}

bool DDevicePage::buildOnboardPaths()
{
    const QString model = QString::fromUtf8(m_currentHidInfo.hidName);
    // Fails, leaving the old paths in place, unless the model is non-empty, known to the data
    // manager, and the serial number is valid.
    if (model.isEmpty() || !DDataManager::getInstance()->getHidInfoMap().contains(model)
        || !DDeviceKeyboardLink::isValidSerialNumber(m_currentDeviceSnInfo))
        return false;
    // Files live under the user config directory in model/serial and are created on demand.
    const QString folder = DDataManager::getInstance()->getUserConfigDir() + "/" + model + "/"
        + m_currentDeviceSnInfo;
    QDir().mkpath(folder);
    const OnboardFiles::Paths paths = OnboardFiles::pathsIn(folder);
    m_onboard.m_onboardProFileListPath = paths.list;
    m_onboard.m_onboardDefaultProFilePath = paths.defaultLayer;
    m_onboard.m_onboardFN1ProFilePath = paths.fn1Layer;
    return true;
}

void DDevicePage::enterOnboardEditor()
{
    // On either failure the APP mode button is checked again.
    if (!m_onboard.m_isSupportOnboard) {
        ui->pushButton_AppMode->setChecked(true);
        showNotice(tr("The device is not support On-board"));
        return;
    }
    // The serial number names the folder of the files: it is checked again here.
    if (!m_xml || !buildOnboardPaths()) {
        ui->pushButton_AppMode->setChecked(true);
        showNotice(tr("Please open hid first!"));
        return;
    }
    ui->label_LogMsg->hide();
    if (m_hidInterface)
        m_hidInterface->setAppMode(false);
    // A value of 10 makes onCurIndexChangedOperate pick soft-keyboard mode 2.
    m_selectPage = 10;
    m_onboard.m_selMode = 1;
    if (m_deviceLink)
        m_deviceLink->setOnboardMode(1);
    m_onboard.m_onboardLayer = 0;
    // The view is built once and lives until enterAppMode deletes it.
    if (!m_onboard.m_onboardPage) {
        auto *view = new DOnboardPage(ui->onboardFrame);
        ui->onboardFrame->layout()->addWidget(view);
        view->setModel(onboardModel());
        connect(view, &DOnboardPage::sigKeyboardMouseRightKeyClicked, this,
            &DDevicePage::onKeyboardMouseRightKeyClicked);
        connect(
            view, &DOnboardPage::sigKeyboardClicked, this, &DDevicePage::onOnboardKeyboardClicked);
        m_onboard.m_onboardPage = view;
    }
    m_onboard.m_onboardPage->clearSelection();

    const OnboardFiles::Paths paths = onboardPaths();
    // On first entry the files are created and a new profile gets the QWERTY layout, with notices
    // silenced meanwhile. They are re-enabled on every entry.
    if (!QFileInfo(paths.list).isFile()) {
        OnboardFiles::createFiles(*m_xml, paths);
        m_onboard.m_isOnboardNoticeEnabled = false;
        onProfileCreateNew();
        applyOnboardLayout(OnboardFiles::QWERTY);
    }
    m_onboard.m_isOnboardNoticeEnabled = true;
    fillOnboardSelector();

    // Reopens the key panel only while the device is open and the panel is hidden or showing
    // another page.
    if (m_hidInterface && m_hidInterface->isHidOpen()
        && (ui->frame_Custom->isHidden() || m_stopPageIndexp != 0)) {
        ui->stackedWidget_CustomAll->setCurrentWidget(ui->page_CustomKey);
        ui->frame_Custom->show();
        ui->pushButton_Custom->setChecked(true);
        ui->pushButton_Led->setChecked(false);
        ui->pushButton_PerformanceChang->setChecked(false);
    }
    ui->stackedWidget_Onboard->show();
    ui->frame_OnboardProfile->show();
    ui->frame_OnboardDownload->show();
    m_onboard.m_selMode = 1;
    // Recomputed now that the onboard frames are shown.
    adjustContentMargins();
    ui->stackedWidget_Onboard->setCurrentWidget(ui->page_OnboardOperate);
    ui->stackedWidget_DeviceChang->setCurrentWidget(ui->page_Onboard);
    ui->pushButton_Default->setChecked(true);
    setAppOnlyWidgetsVisible(false);
    ui->pushButton_SoftKeyboard->setChecked(true);
    onCurIndexChangedOperate(2);
}

void DDevicePage::setAppOnlyWidgetsVisible(bool visible)
{
    // The functions and panels the onboard editor does not offer.
    for (QWidget *w : { static_cast<QWidget *>(ui->toolButton_Text),
             static_cast<QWidget *>(ui->toolButton_Disable),
             static_cast<QWidget *>(ui->toolButton_Shortcuts),
             static_cast<QWidget *>(ui->toolButton_SwitchProfile),
             static_cast<QWidget *>(ui->toolButton_OpenApp),
             static_cast<QWidget *>(ui->pushButton_Performance),
             static_cast<QWidget *>(ui->pushButton_CustomList) })
        w->setVisible(visible);
}

void DDevicePage::fillOnboardSelector()
{
    const QByteArray list = QFile::encodeName(m_onboard.m_onboardProFileListPath);
    IndexNameList entries;
    m_xml->listMacroEntries(list.constData(), entries);
    QComboBox *selector = ui->comboBox_OnboardProfile;
    // Signals are blocked during the refill, so the change slot runs only once, through the direct
    // call at the end.
    selector->blockSignals(true);
    selector->clear();
    m_onboard.m_onboardProfileNameMap.clear();
    for (const IndexNamePair &entry : qAsConst(entries)) {
        const QString name = QString::fromUtf8(entry.name);
        const int index = xmltext::readNumber(entry.index);
        selector->addItem(name, index);
        m_onboard.m_onboardProfileNameMap.insert(name, index);
    }
    // A selected index that names no configuration selects the first one.
    int selected = m_xml->readProfileIndex(list.constData());
    // findData returns -1 for an unknown index. If the stored index is 5 and the entries are 1 and
    // 2, row 0 is chosen and 1 is written back. With no entries the row stays -1 and the stored
    // index is kept.
    int row = selector->findData(selected);
    if (row < 0 && selector->count() > 0) {
        row = 0;
        selected = selector->itemData(0).toInt();
        m_xml->writeProfileIndex(list.constData(), selected);
    }
    selector->setCurrentIndex(row);
    selector->blockSignals(false);
    m_onboard.currentOnboardProfileIndex = selected;
    onOnboardProfileComboxCurrentIndexChanged(selector->currentText());
}

void DDevicePage::enterAppMode()
{
    m_selectKeyDec = -1;
    if (m_onboard.m_onboardPage) {
        // The view is deleted at once and rebuilt on the next entry.
        delete m_onboard.m_onboardPage;
        m_onboard.m_onboardPage = nullptr;
    }
    if (m_hidInterface)
        m_hidInterface->setAppMode(true);
    ui->stackedWidget_Onboard->hide();
    ui->frame_OnboardProfile->hide();
    ui->frame_OnboardDownload->hide();
    m_onboard.m_selMode = 0;
    if (m_deviceLink)
        m_deviceLink->setOnboardMode(0);
    ui->stackedWidget_DeviceChang->setCurrentWidget(ui->page_deviceShow);
    setAppOnlyWidgetsVisible(true);
    ui->pushButton_CustomList->setChecked(true);
    onCurIndexChangedOperate(1);
    // Assign pages return to the APP profile index.
    setKeyAssignProfileIndex(m_currentProfileIndex);
    if (m_keyboardPage)
        m_keyboardPage->clearSelectedKey();
    // With the device closed this only shows the open-HID notice.
    onCurIndexChangedMainPage(0);
}

void DDevicePage::onIntoOnboardDelay500MS()
{
    // The delayed entry takes the same path as choosing mode 1.
    onCurIndexChangedSelMode(1);
}

void DDevicePage::onCurIndexChangedOn_board(int selIndex)
{
    // Only layers 0 and 1 are accepted. The selected key is cleared so it cannot carry over to the
    // other layer.
    if (selIndex != 0 && selIndex != 1)
        return;
    m_onboard.m_onboardSelectedKeyDec = -1;
    m_onboard.m_onboardSelectedKeyCharacter.clear();
    m_onboard.m_onboardLayer = selIndex;
    if (selIndex == 0)
        showOnboardDefaultLayer();
    else
        showOnboardFn1Layer();
}

// ---- Layer files and their display -----------------------------------------------------

void DDevicePage::writeOnboardDefaultConfig(int index)
{
    if (m_xml)
        OnboardFiles::writeDefaultConfig(*m_xml, onboardPaths(), index, isDedicatedFn1Model());
}

void DDevicePage::removeOnboardConfig(int index)
{
    if (m_xml)
        OnboardFiles::removeConfig(*m_xml, onboardPaths(), index);
}

void DDevicePage::showOnboardDefaultLayer()
{
    if (!m_onboard.m_onboardPage)
        return;
    m_onboard.m_onboardPage->clearSelection();
    m_onboard.m_onboardPage->clearKeyContents();
    showOnboardKeyLabels();
}

void DDevicePage::showOnboardFn1Layer()
{
    // Both layers share one routine; the layer file comes from currentOnboardLayerFile.
    showOnboardDefaultLayer(); // the layer shown follows m_onboardLayer
}

void DDevicePage::showOnboardKeyLabels()
{
    DOnboardPage *view = m_onboard.m_onboardPage;
    if (!view || !m_xml)
        return;
    view->clearSelection();
    view->clearKeyContents();
    // A key without a function on this layer shows its own name, dimmed.
    view->setKeyNames(m_keyNameMap);
    const QMap<int, SoftKeyboardButCustom *> caps = view->getKeyButtonMap();
    const QList<CustomKeyInfo> records = OnboardFiles::shownRecords(
        *m_xml, currentOnboardLayerFile(), m_onboard.currentOnboardProfileIndex);
    for (const CustomKeyInfo &record : records) {
        // Records are matched by key code, and codes with no key cap are skipped.
        SoftKeyboardButCustom *cap = caps.value(xmltext::readNumber(record.keyCode));
        if (!cap)
            continue;
        cap->setShowText(xmltext::readNumber(record.operateType), onboardKeyLabel(record, false));
    }
}

// ---- Menus and explanation ------------------------------------------------------------

void DDevicePage::showMenuBubble(onboardProfileMenuToolWidget *menu, QWidget *anchor, int height)
{
    menu->setWindowOpacity(1.0);
    // The menu's close signal hides the current popup through onCloseMenuWidow.
    connect(menu, &onboardProfileMenuToolWidget::sigCloseMenuWidow, this,
        &DDevicePage::onCloseMenuWidow);
    auto *popup = new ArrowWidget(0, this);
    popup->setSize(200, height);
    popup->setArrowPos(93);
    popup->setContentWidget(menu);
    replacePopup(popup);
    // Puts the popup's (100, 13) point at the anchor's bottom centre raised by 6. For a 40x30
    // anchor that is global (20, 24) minus (100, 13).
    popup->move(
        anchor->mapToGlobal(QPoint(anchor->width() / 2, anchor->height() - 6)) - QPoint(100, 13));
    popup->show();
    popup->activateWindow();
}

void DDevicePage::on_pushButton_OnboardMoreOperate_clicked()
{
    auto *menu = new onboardProfileMenuToolWidget(1, this);
    menu->setMode(onboardProfileMenuToolWidget::ConfigurationMenu);
    using M = onboardProfileMenuToolWidget;
    connect(menu, &M::sigProfileCreateNew, this, &DDevicePage::onProfileCreateNew);
    connect(menu, &M::sigProfileExport, this, &DDevicePage::onProfileExport);
    connect(menu, &M::sigProfileImport, this, &DDevicePage::onProfileImport);
    connect(menu, &M::sigProfileDelete, this, &DDevicePage::onProfileDelete);
    connect(menu, &M::sigProfileRestore, this, &DDevicePage::onProfileRestore);
    connect(menu, &M::sigProfileModifyName, this, &DDevicePage::onProfileModifyName);
    showMenuBubble(menu, ui->pushButton_OnboardMoreOperate, 210);
}

void DDevicePage::on_pushButton_OnboardConfigMoreOperate_clicked()
{
    const bool reduced = OnboardModels::hasReducedLayoutMenu(onboardModel());
    auto *menu = new onboardProfileMenuToolWidget(2, this);
    // The reduced menu gets a 110-high bubble instead of 180.
    menu->setMode(reduced ? onboardProfileMenuToolWidget::ReducedLayoutMenu
                          : onboardProfileMenuToolWidget::LayoutMenu);
    using M = onboardProfileMenuToolWidget;
    connect(menu, &M::sigConfigQWERTY, this, &DDevicePage::onConfigQWERTY);
    connect(menu, &M::sigConfigMac, this, &DDevicePage::onConfigMac);
    connect(menu, &M::sigConfigDvorak, this, &DDevicePage::onConfigDvorak);
    connect(menu, &M::sigConfigCleanLayer, this, &DDevicePage::onConfigCleanLayer);
    showMenuBubble(menu, ui->pushButton_OnboardConfigMoreOperate, reduced ? 110 : 180);
}

void DDevicePage::showOnboardExplain()
{
    auto *panel = new onboardExplainDia(this);
    panel->setWindowOpacity(1.0);
    // The popup has no parent, deletes itself on close, and shows without taking focus, so
    // hovering does not steal activation.
    auto *popup = new ArrowWidget(0, nullptr);
    popup->setSize(460, 510);
    popup->setArrowPos(408);
    popup->setContentWidget(panel);
    popup->setAttribute(Qt::WA_DeleteOnClose);
    popup->setAttribute(Qt::WA_ShowWithoutActivating);
    replacePopup(popup);
    QToolButton *button = ui->toolButton_Explain;
    // The 413 offset lines the popup up with its 408 arrow position under the button's centre.
    popup->move(button->mapToGlobal(QPoint(button->width() / 2, button->height()))
        - QPoint(413, button->height() - 12));
    popup->show();
}

// ---- Factory reset ----------------------------------------------------------------------

void DDevicePage::on_toolButton_RestoreFactorySettings_clicked()
{
    // Goes on only for button 0 ("Yes"); any other result returns.
    if (Prompts::instance().question(this, tr("Tip"),
            tr("Whether to restore the factory settings?"), { tr("Yes"), tr("No") }, 0, 1)
        != 0)
        return;
    // Notices stay off while layer 0 gets QWERTY and layer 1 is cleared. Each step acts on the
    // layer set just before it, so that order matters.
    m_onboard.m_isOnboardNoticeEnabled = false;
    m_onboard.m_onboardLayer = 0;
    applyOnboardLayout(OnboardFiles::QWERTY);
    m_onboard.m_onboardLayer = 1;
    onConfigCleanLayer();
    m_onboard.m_isOnboardNoticeEnabled = true;
    // Dedicated-FN1 models get an FN1 record and an Esc record in both layer files of the current
    // onboard profile.
    if (isDedicatedFn1Model() && m_xml) {
        const OnboardFiles::Paths paths = onboardPaths();
        const QByteArray key = QByteArray::number(m_onboard.currentOnboardProfileIndex);
        const struct
        {
            const char *code, *label, *value;
        } records[] = { { "251", "FN1", "-20" }, { "41", "Esc", "41" } };
        for (const auto &r : records) {
            for (const QString &file : { paths.defaultLayer, paths.fn1Layer })
                m_xml->addKeyRecord(QFile::encodeName(file).constData(), key.constData(), r.code,
                    r.label, "0", "1", "1", r.value);
        }
    }
    // The display goes back to layer 0 and the assign pages follow the onboard profile.
    m_onboard.m_onboardLayer = 0;
    onCurIndexChangedOn_board(0);
    ui->pushButton_Default->setChecked(true);
    setKeyAssignProfileIndex(m_onboard.currentOnboardProfileIndex);
    // A negative queue result is reported as a failed reset.
    if (queueReport(buildResetReport(true)) < 0)
        showNotice(tr("Restore the factory settings failed"));
    else
        showNotice(tr("Restore the factory settings successful"));
}
