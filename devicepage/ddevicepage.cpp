/*
 * Builds the device page. It sets up the form and fits long translated texts, then places the
 * key-function editors and tool pages into their stacked form pages. It also creates the button
 * groups that send each click to a slot with the button's id, creates the lighting objects and the
 * light sync timer, and wires up all signals. The constructor's order matters: createToolPages()
 * must come before the soft keyboard is loaded and its key name map copied, and the editors must
 * exist before the slots that use them can run. The destructor cuts the key fields' focus signals
 * before the widgets go.
 */
#include "ddevicepage.h"
#include "ui_ddevicepage.h"

#include "textroom.h"

#include "cbnotice.h"
#include "colorwheeltool.h"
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
#include "dmouseperformanceview.h"
#include "dmultimediapage.h"
#include "dperformancepage.h"
#include "dresetdefaultpage.h"
#include "dsoftkeyboardpage.h"
#include "dtipinfodia.h"
#include "lightdealmain.h"
#include "modeltraits.h"
#include "mouselightdealmain.h"
#include "profilelistitem.h"
#include "prompts.h"
#include "rowwindow.h"
#include "xmlfile.h"

#include <QButtonGroup>
#include <QFile>
#include <QLayout>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTimer>

namespace {

// Adds a widget to the layout of its form page.
template<typename Page> Page *addToPage(QWidget *formPage)
{
    // The form page must already have a layout, because the new widget is both parented to the
    // page and added to its layout.
    auto *page = new Page(formPage);
    formPage->layout()->addWidget(page);
    return page;
}

// A button group of the page whose clicks reach `slot` with the button's id.
template<typename Slot>
void makeGroup(DDevicePage *page, const QList<QPair<QAbstractButton *, int>> &buttons, Slot slot)
{
    // The group is owned by the page. The id given to each button is what the slot receives.
    // QButtonGroup is exclusive by default, so checkable buttons in a group behave like radio
    // buttons.
    auto *group = new QButtonGroup(page);
    for (const auto &button : buttons)
        group->addButton(button.first, button.second);
    QObject::connect(group, &QButtonGroup::idClicked, page, slot);
}

} // namespace

DDevicePage::DDevicePage(QWidget *parent, LightTickerFactory *lightTickers)
    : QWidget(parent)
    , ui(new Ui::DDevicePage)
{
    ui->setupUi(this);
    // The lighting panel's two tabs share its fixed column: a long translation ("Éclairage
    // latéral") takes a smaller type there.
    TextRoom::shrinkWhereNarrow(ui->pushButton_SideLed->parentWidget());
    // The tabs beneath the keyboard take the width their texts need ("Быстродействие" was
    // cut at the form's 140 pixels).
    TextRoom::keepButtonsWide(ui->pushButton_Performance->parentWidget());
    // The layer tabs and the Set FN1 button take the width their texts need, the tabs in one
    // type: a tab shrunk alone stayed in its smaller type (its width followed its type), and
    // "FN1 festlegen" did not fit the form's width.
    TextRoom::keepButtonsWide(ui->frame_OnboardProfile);
    // The profile editor's OK and Cancel share the panel's fixed column ("Abbrechen").
    TextRoom::keepButtonsWide(ui->frame_26);
    fitProfileListTitle();

    ui->pushButton_MoreOperate->hide();
    ui->pushButton_PerformanceChang->hide();
    ui->checkBox_LightSynchronize->setChecked(false);
    ui->frame_24->hide();

    // The page's eventFilter receives events from the profile name label, the page itself, the
    // profile list viewport and the explain button.
    ui->label_currentProfileName->installEventFilter(this);
    installEventFilter(this);

    // The profile rows are built with the fixed row height. Every scroll of the list's vertical
    // bar calls showProfileRows with the new position.
    m_profileRowWindow
        = new RowWindow(ui->scrollArea_2, ui->verticalLayout_30, profileListItem::RowHeight);
    ui->scrollArea_2->viewport()->installEventFilter(this);
    connect(ui->scrollArea_2->verticalScrollBar(), &QScrollBar::valueChanged, this,
        &DDevicePage::showProfileRows);

    m_desktopPath = Prompts::desktopPath();

    m_notice = new CbNotice(this);
    m_notice->setTextPixelSize(14);
    // The queued connection delivers saveFailed in the page's own event loop, whatever thread
    // reported it, and the slot runs after the emitting call returns.
    m_noticedFailedSaves = XmlFile::failedSaveCount();
    connect(XmlSaveFailures::instance(), &XmlSaveFailures::saveFailed, this,
        &DDevicePage::onStoreSaveFailed, Qt::QueuedConnection);

    QFont font = DDataManager::getInstance()->getFont(0);
    font.setPointSize(14);
    ui->label_ProductName->setFont(font);
    ui->label_DeviceName->setFont(font);

    // Both calls have to run before the next lines: m_softKeyboardPage is created in
    // createToolPages() and used right below.
    createKeyFunctionEditors();
    createToolPages();

    m_softKeyboardPage->loadSoftKeyboardInfo(ModelTraits::shipped().defaultSoftKeyboardModel());
    m_keyNameMap.clear();
    // The key name map is copied from the soft keyboard after it has loaded the default model, so
    // the map matches that model.
    m_keyNameMap = m_softKeyboardPage->getKeyNameMap();

    initDpiCodeMap();

    m_mouseConfigView = addToPage<DmouseConfigView>(ui->page_MouseDpiConfig);
    connect(m_mouseConfigView, &DmouseConfigView::sigDpiConfigChanged, this,
        &DDevicePage::onMouseDpiInfoSet);
    m_mousePerformanceView = addToPage<DMousePerformanceView>(ui->page_MousePerformance);
    connect(m_mousePerformanceView, &DMousePerformanceView::sigResetoreMouseCurrentProfile, this,
        &DDevicePage::onResetoreMouseCurrentProfile);
    connect(m_mousePerformanceView, &DMousePerformanceView::sigPropertiesNotOpened, this,
        &DDevicePage::showNotice);
    connect(m_mousePerformanceView, &DMousePerformanceView::sigCurIndexChanged_MouseRateNumIndex,
        this, &DDevicePage::onCurIndexChanged_MouseRateNumIndex);

    // Ids 0..2 go to onCurIndexChangedMainPage. setChecked does not emit idClicked, so marking
    // Custom here does not call that slot.
    makeGroup(this,
        { { ui->pushButton_Custom, 0 }, { ui->pushButton_Led, 1 },
            { ui->pushButton_PerformanceChang, 2 } },
        &DDevicePage::onCurIndexChangedMainPage);
    ui->pushButton_Custom->setChecked(true);

    // Both lighting objects have no Qt parent and are deleted by the destructor.
    m_lightDealMain = new lightDealMain(nullptr, lightTickers);
    m_mouseLightDealMain = new mouseLightDealMain;

    ui->frame_Custom->hide();
    ui->stackedWidget_Onboard->hide();
    ui->frame_OnboardProfile->hide();
    ui->frame_OnboardDownload->hide();
    ui->toolButton_Explain->installEventFilter(this);
    // The slot gets the profile's item text, not its index.
    connect(ui->comboBox_OnboardProfile, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        [this](int index) {
            onOnboardProfileComboxCurrentIndexChanged(ui->comboBox_OnboardProfile->itemText(index));
        });

    // The selector texts are filled once the onboard combo box has been connected.
    updateSelectorTexts();

    m_tipInfoDia = new DTipInfoDia(this);
    connect(m_tipInfoDia, &DTipInfoDia::sigTipInfoDiaClose, this, &DDevicePage::onTipInfoDiaClose);

    createButtonGroups();

    m_colorWheelTool = addToPage<ColorWheelTool>(ui->page);
    connectColorWheelTool();

    // The timer is only created and connected here. Nothing in the constructor starts it, so no
    // light command goes out until something else starts it.
    m_lightSyncTimer = new QTimer(this);
    connect(m_lightSyncTimer, &QTimer::timeout, this, &DDevicePage::onSendLight0x17Cmd);

    // The page's own signals reach its own slots. With the default connection type, a signal
    // emitted from another thread is queued to the page's thread.
    connect(this, &DDevicePage::sigHomePageDeviceItemClicked, this,
        &DDevicePage::onHomePageDeviceItemClicked);
    connect(this, &DDevicePage::sigMacroListHaveChangedSendToDevice, this,
        &DDevicePage::onMacroListHaveChangedSendToDevice);
    connect(this, &DDevicePage::sigHookKeyboardRecviveStreamToDevice, this,
        &DDevicePage::onHookKeyboardRecviveStreamToDevice);
}

DDevicePage::~DDevicePage()
{
    // The key fields tell the page when they lose the focus, which closing the page's
    // widgets takes away after this part of the page is gone.
    disconnect(m_changeKeyPage, nullptr, this, nullptr);
    disconnect(m_keyCombinationPage, nullptr, this, nullptr);
    // Each link closes its device and ends its transport thread.
    qDeleteAll(m_deviceLinkMap);
    delete m_lightDealMain;
    delete m_mouseLightDealMain;
    delete m_profileRowWindow;
    // ui is deleted last, after the links and lighting objects that may still refer to its widgets
    // have gone.
    delete ui;
}

void DDevicePage::createKeyFunctionEditors()
{
    m_macroCmdPage = addToPage<DMacroCmdPage>(ui->page_Macro);
    m_resetDefaultPage = addToPage<DResetDefaultPage>(ui->page_Default);
    m_changeKeyPage = addToPage<DChangeKeyPage>(ui->page_RemapKey);
    m_mouseKeyPage = addToPage<DMouseKeyPage>(ui->page_Mouse);
    m_keyWithTextPage = addToPage<DKeyWithTextPage>(ui->page_Text);
    m_keyDisablePage = addToPage<DKeyDisablePage>(ui->page_Disable);
    m_multimediaPage = addToPage<DMultimediaPage>(ui->page_Multimedia);
    m_keyCombinationPage = addToPage<DKeyCombinationPage>(ui->page_CombinationKey);
    m_hotKeyPage = addToPage<DHotKeyPage>(ui->page_Shortcuts);
    m_changProfilePage = addToPage<DChangProfilePage>(ui->page_SwitchProfile);
    m_keyWithAppPage = addToPage<DKeyWithAppPage>(ui->page_OpenApp);

    // All eleven editors share the KeyAssignPage signals, so they are wired up in one loop.
    const QList<KeyAssignPage *> editors = { m_macroCmdPage, m_resetDefaultPage, m_changeKeyPage,
        m_mouseKeyPage, m_keyWithTextPage, m_keyDisablePage, m_multimediaPage, m_keyCombinationPage,
        m_hotKeyPage, m_changProfilePage, m_keyWithAppPage };
    for (KeyAssignPage *editor : editors) {
        // The reset editor's update reloads the keyboard; the others only refresh the key.
        if (editor == m_resetDefaultPage)
            connect(editor, &KeyAssignPage::sigShoudUpdateKeyboard, this,
                &DDevicePage::onKeyboardAlreadyLoad);
        else
            connect(editor, &KeyAssignPage::sigShoudUpdateKeyboard, this,
                &DDevicePage::onShoudUpdateKeyboard);
        // Each editor's successful save and cancel go to the same two slots, whatever the editor.
        connect(editor, &KeyAssignPage::sigCustomKeyInfoSaveSuccessful, this,
            &DDevicePage::onCustomKeyInfoSaveSuccessful);
        connect(editor, &KeyAssignPage::sigClickedCancel, this, &DDevicePage::onClickedCancel);
    }
    // The remap and combination key fields both report gaining focus to the same slot.
    connect(m_changeKeyPage, &DChangeKeyPage::sigChangKeyOrCombinationKeyFocusIn, this,
        &DDevicePage::onChangKeyOrCombinationKeyFocusIn);
    connect(m_keyCombinationPage, &DKeyCombinationPage::sigChangKeyOrCombinationKeyFocusIn, this,
        &DDevicePage::onChangKeyOrCombinationKeyFocusIn);
    connect(m_keyCombinationPage, &DKeyCombinationPage::sigSoftKeyboardClickedKeyReset, this,
        &DDevicePage::onSoftKeyboardClickedKeyReset);
    connect(m_keyCombinationPage, &DKeyCombinationPage::sigResetSoftKeyStatusToDefault, this,
        &DDevicePage::onResetSoftKeyStatusToDefault);
}

void DDevicePage::createToolPages()
{
    m_performancePage = addToPage<DPerformancePage>(ui->page_Performance);
    connect(m_performancePage, &DPerformancePage::sigResetoreCurrentProfile, this,
        &DDevicePage::onResetoreCurrentProfile);
    connect(m_performancePage, &DPerformancePage::sigPropertiesNotOpened, this,
        &DDevicePage::showNotice);
    m_customEventListPage = addToPage<DCustomEventListPage>(ui->page_CustomList);
    connect(m_customEventListPage, &DCustomEventListPage::sigCustomEventItemMouseClicked, this,
        &DDevicePage::onKeyboardClicked);
    m_softKeyboardPage = addToPage<DSoftKeyboardPage>(ui->page_SoftKeyboard);
    connect(m_softKeyboardPage, &DSoftKeyboardPage::sigSoftKeyboardAlreadyLoad, this,
        &DDevicePage::onSoftKeyboardAlreadyLoad);
    connect(m_softKeyboardPage, &DSoftKeyboardPage::sigSoftKeyboardClicked, this,
        &DDevicePage::onSoftKeyboardClicked);
}

void DDevicePage::createButtonGroups()
{
    // Ids 0..10 follow the order of the key-function buttons. The default page is shown at the
    // start without any button being clicked.
    makeGroup(this,
        { { ui->toolButton_Default, 0 }, { ui->toolButton_Macro, 1 },
            { ui->toolButton_RemapKey, 2 }, { ui->toolButton_Mouse, 3 }, { ui->toolButton_Text, 4 },
            { ui->toolButton_Disable, 5 }, { ui->toolButton_Multimedia, 6 },
            { ui->toolButton_CombinationKey, 7 }, { ui->toolButton_OpenApp, 8 },
            { ui->toolButton_Shortcuts, 9 }, { ui->toolButton_SwitchProfile, 10 } },
        &DDevicePage::onCurIndexChanged_Key);
    ui->stackedWidget_Customize->setCurrentWidget(ui->page_Default);

    // Keyboard and side lighting get ids 0 and 1.
    makeGroup(this, { { ui->pushButton_KeyboardLed, 0 }, { ui->pushButton_SideLed, 1 } },
        &DDevicePage::onCurIndexChanged_LedSelect);
    // The eighteen keyboard lighting effects get ids 0..17 in this order.
    makeGroup(this,
        { { ui->toolButton_Static, 0 }, { ui->toolButton_Neon, 1 }, { ui->toolButton_Breath, 2 },
            { ui->toolButton_Wave, 3 }, { ui->toolButton_Twinkle, 4 }, { ui->toolButton_Snack, 5 },
            { ui->toolButton_Radar, 6 }, { ui->toolButton_Aurora, 7 }, { ui->toolButton_Ripple, 8 },
            { ui->toolButton_SpeedRespond, 9 }, { ui->toolButton_Reactive, 10 },
            { ui->toolButton_CustomLed, 11 }, { ui->toolButton_Cross, 12 },
            { ui->toolButton_MouseDPI, 13 }, { ui->toolButton_MusicalRhythm, 14 },
            { ui->toolButton_AutoRipple, 15 }, { ui->toolButton_Striation, 16 },
            { ui->toolButton_Fireworks, 17 } },
        &DDevicePage::onCurIndexChanged_Led);
    makeGroup(this,
        { { ui->toolButton_SideStatic, 0 }, { ui->toolButton_SideNeon, 1 },
            { ui->toolButton_SideBreath, 2 }, { ui->toolButton_SideWave, 3 },
            { ui->toolButton_SideCollision, 4 } },
        &DDevicePage::onCurIndexChanged_SideLed);
    // The mouse scroll wheel and logo effects get ids 0..3.
    makeGroup(this,
        { { ui->toolButton_MouseScrollAndLogoStatic, 0 },
            { ui->toolButton_MouseScrollAndLogoNeon, 1 },
            { ui->toolButton_MouseScrollAndLogoBreath, 2 },
            { ui->toolButton_MouseScrollAndLogoDPI, 3 } },
        &DDevicePage::onCurIndexChanged_ScrollAndLogoLed);
    // Ids 3 and 4 are the mouse pages, and they share one slot with the keyboard tool pages.
    makeGroup(this,
        { { ui->pushButton_Performance, 0 }, { ui->pushButton_CustomList, 1 },
            { ui->pushButton_SoftKeyboard, 2 }, { ui->pushButton_MousePerformance, 3 },
            { ui->pushButton_MouseDpiConfig, 4 } },
        &DDevicePage::onCurIndexChangedOperate);
    // The app and onboard modes get ids 0 and 1, and so do the default and FN1 layers in the group
    // below.
    makeGroup(this, { { ui->pushButton_AppMode, 0 }, { ui->pushButton_OnboardMode, 1 } },
        &DDevicePage::onCurIndexChangedSelMode);
    makeGroup(this, { { ui->pushButton_Default, 0 }, { ui->pushButton_FN1, 1 } },
        &DDevicePage::onCurIndexChangedOn_board);
}

void DDevicePage::connectColorWheelTool()
{
    ColorWheelTool *tool = m_colorWheelTool;
    connect(tool, &ColorWheelTool::sigSendUpdataColorBuildUp, this,
        &DDevicePage::onSendUpdataColorBuildUp);
    connect(tool, &ColorWheelTool::sigInitColorOver, this, &DDevicePage::onInitColorOver);
    connect(tool, &ColorWheelTool::sigSendSetKeyboardColorData, this,
        &DDevicePage::onSendSetKeyboardColorData);
    connect(
        tool, &ColorWheelTool::sigSendSetSideColorData, this, &DDevicePage::onSendSetSideColorData);
    connect(tool, &ColorWheelTool::sigSelectKeyboardLightType, this,
        &DDevicePage::onSelectKeyboardLightType);
    connect(
        tool, &ColorWheelTool::sigSelectSideLightType, this, &DDevicePage::onSelectSideLightType);
    connect(
        tool, &ColorWheelTool::sigLightOpenOrCloseType, this, &DDevicePage::onLightOpenOrCloseType);
    connect(tool, &ColorWheelTool::sigSetLightEffectSuccessful, this,
        &DDevicePage::onSetLightEffectSuccessful);
    connect(
        tool, &ColorWheelTool::sigLightCancelSettings, this, &DDevicePage::onLightCancelSettings);
    connect(tool, &ColorWheelTool::sigLightConfigHaveChanged, this,
        &DDevicePage::onLightConfigHaveChanged);
    connect(tool, &ColorWheelTool::sigSelectightTypeMouseAround, this,
        &DDevicePage::onSelectMouseAroundLightType);
    connect(tool, &ColorWheelTool::sigSelectightTypeMouseScroll, this,
        &DDevicePage::onSelectMouseScrollLightType);
    connect(tool, &ColorWheelTool::sigSelectightTypeMouseLogo, this,
        &DDevicePage::onSelectMouseLogoLightType);
    connect(tool, &ColorWheelTool::sigSendSetMouseColorData, this,
        &DDevicePage::onSendSetMouseColorData);
}

void DDevicePage::setXmlInterface(const char *macroFilePath, xmlInterface *xml)
{
    // decodeName turns the local 8-bit path into a QString. A null path gives an empty string.
    m_macroFilePath = macroFilePath ? QFile::decodeName(macroFilePath) : QString();
    m_xml = xml;
}

void DDevicePage::setUpgradePending(bool pending, QString hidPath, QString serialNumber)
{
    // Only stores the values. Nothing is sent or shown here.
    m_isUpgradePending = pending;
    m_upgradeHidPath = hidPath;
    m_upgradeSerialNumber = serialNumber;
}

void DDevicePage::saveLightEffect()
{
    // Saving hands off to the color wheel tool, which applies the pending light settings.
    m_colorWheelTool->confirmLightSettings();
}
