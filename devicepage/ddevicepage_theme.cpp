// The device page's theme: toast, device rows, style sheets, fonts, selector colours and
// the owned sub-pages and views, in a fixed order.
#include "ddevicepage.h"
#include "ui_ddevicepage.h"

#include "cbnotice.h"
#include "colorwheeltool.h"
#include "custombutton.h"
#include "dchangekeypage.h"
#include "dchangprofilepage.h"
#include "dcustomeventlistpage.h"
#include "dcustomlightlistitem.h"
#include "ddatamanager.h"
#include "ddevicelistitem.h"
#include "devicepagestyles.h"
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
#include "keyboardpage.h"
#include "widgetstyles.h"

#include <QFile>
#include <QHash>

void DDevicePage::applyTheme()
{
    // Fonts 0 and 1 are held as local values, so the point sizes changed below affect a widget
    // only once the font is handed to it.
    DDataManager *data = DDataManager::getInstance();
    QFont bold = data->getFont(0);
    QFont normal = data->getFont(1);
    const ThemeColorInfo theme = data->getThemeColorInfo();

    // The toast's fill is the theme's overall background at opacity 200 of 255, and its text is
    // the checked text colour, fully opaque. DevicePageStyles::color treats any missing part of
    // these "r,g,b" texts as 0.
    m_notice->setBackgroundColor(DevicePageStyles::color(theme.AllBgColor, 200));
    m_notice->setTextColor(DevicePageStyles::color(theme.TextCheckedColor, 255));
    // The toast uses the theme's font family at a fixed 14-pixel size, separate from the point
    // sizes of the page's labels.
    QFont toastFont(theme.TextFont);
    toastFont.setPixelSize(14);
    m_notice->setTextFont(toastFont);

    if (!m_deviceItemMap.isEmpty()) {
        for (DDeviceListItem *row : qAsConst(m_deviceItemList))
            row->applyTheme();
    }

    // pageSheets returns 37 (object name, sheet) pairs. The apply ranges below cover positions 1
    // to 37 once each, so a sheet added or moved there needs a matching range here and an entry in
    // this table.
    const QList<QPair<QString, QString>> sheets = DevicePageStyles::pageSheets(theme);
    // The receivers are the form's own widgets (sub-pages reuse some of these names).
    const QHash<QString, QWidget *> receivers = {
        { QStringLiteral("frame_10"), ui->frame_10 },
        { QStringLiteral("scrollArea"), ui->scrollArea },
        { QStringLiteral("scrollAreaWidgetContents"), ui->scrollAreaWidgetContents },
        { QStringLiteral("label_currentProfileName"), ui->label_currentProfileName },
        { QStringLiteral("frame"), ui->frame },
        { QStringLiteral("frame_2"), ui->frame_2 },
        { QStringLiteral("frame_18"), ui->frame_18 },
        { QStringLiteral("frame_20"), ui->frame_20 },
        { QStringLiteral("frame_31"), ui->frame_31 },
        { QStringLiteral("frame_9"), ui->frame_9 },
        { QStringLiteral("frame_19"), ui->frame_19 },
        { QStringLiteral("lightOperateFrame"), ui->lightOperateFrame },
        { QStringLiteral("label_2"), ui->label_2 },
        { QStringLiteral("widget_4"), ui->widget_4 },
        { QStringLiteral("scrollArea_3"), ui->scrollArea_3 },
        { QStringLiteral("scrollAreaWidgetContents_3"), ui->scrollAreaWidgetContents_3 },
        { QStringLiteral("label_MacroGroup"), ui->label_MacroGroup },
        { QStringLiteral("frame_22"), ui->frame_22 },
        { QStringLiteral("frame_27"), ui->frame_27 },
        { QStringLiteral("widget_profile"), ui->widget_profile },
        { QStringLiteral("scrollArea_2"), ui->scrollArea_2 },
        { QStringLiteral("scrollAreaWidgetContents_2"), ui->scrollAreaWidgetContents_2 },
        { QStringLiteral("frame_13"), ui->frame_13 },
        { QStringLiteral("page_profileModify"), ui->page_profileModify },
        { QStringLiteral("lineEdit_OnboardModifyProfileName"), ui->lineEdit_OnboardModifyProfileName },
        { QStringLiteral("pushButton_selectAppPath"), ui->pushButton_selectAppPath },
        { QStringLiteral("frame_26"), ui->frame_26 },
        { QStringLiteral("frame_7"), ui->frame_7 },
        { QStringLiteral("frame_ModeSelect"), ui->frame_ModeSelect },
        { QStringLiteral("frame_Onboard"), ui->frame_Onboard },
        { QStringLiteral("comboBox_OnboardProfile"), ui->comboBox_OnboardProfile },
        { QStringLiteral("pushButton_Fn1Key"), ui->pushButton_Fn1Key },
        { QStringLiteral("toolButton_OnboardDownload"), ui->toolButton_OnboardDownload },
        { QStringLiteral("toolButton_RestoreFactorySettings"), ui->toolButton_RestoreFactorySettings },
        { QStringLiteral("label_Tip"), ui->label_Tip },
        { QStringLiteral("frame_16"), ui->frame_16 },
        { QStringLiteral("frame_3"), ui->frame_3 }
    };
    // apply sets the sheets at 1-based positions first to last inclusive and stops at the end of
    // the list. A name missing from receivers gives a null widget and is skipped. For example,
    // apply(5, 10) reads entries 4 to 9: frame, frame_2, frame_18, frame_20, frame_31 and frame_9.
    auto apply = [&](int first, int last) {
        for (int i = first; i <= last && i <= sheets.size(); ++i) {
            if (QWidget *widget = receivers.value(sheets.at(i - 1).first))
                widget->setStyleSheet(sheets.at(i - 1).second);
        }
    };
    // The boxed frames of the page and of every page it hosts, in the theme's frame colour.
    // Set again, a sheet re-polishes the whole page: only when it changes.
    const QString frames = DevicePageStyles::frameSheet(theme);
    if (styleSheet() != frames)
        setStyleSheet(frames);
    // Each label's font is set right after the range holding its sheet: the profile name after
    // sheet 4, the product and device names after frame_9's sheet (10), and label_2 after its
    // sheet (13).
    apply(1, 4);
    // The same local bold font is resized in turn to 12, 14 and 11 points; each widget keeps the
    // size the font had when it was set.
    bold.setPointSize(12);
    ui->label_currentProfileName->setFont(bold);
    apply(5, 10);
    bold.setPointSize(14);
    ui->label_ProductName->setFont(bold);
    normal.setPointSize(14);
    ui->label_DeviceName->setFont(normal);
    apply(11, 13);
    bold.setPointSize(11);
    ui->checkBox_LightSynchronize->setFont(bold);
    ui->label_2->setFont(bold);
    apply(14, 16);

    // The custom lighting rows re-theme after sheet 16, the lighting list's contents, and before
    // the macro and profile sheets.
    for (DCustomLightListItem *row : qAsConst(m_customLightItems))
        row->applyTheme();

    apply(17, 35);
    applyProfileListTheme();
    // One sheet serves all three close buttons; panelCloseButton picks the dark cross when the
    // right panel colour is bright.
    const QString closeSheet = DevicePageStyles::panelCloseButton(theme);
    for (QPushButton *close : { ui->pushButton_CloseKeyCustom, ui->pushButton_CloseLedCustom,
             ui->pushButton_CloseProfile })
        close->setStyleSheet(closeSheet);
    // Side and help icons in colours that read on the panels they sit on.
    const QString left = WidgetStyles::rgbText(theme.DeviceLeftBgColor);
    WidgetStyles::setLegibleIconButton(ui->pushButton_Custom,
        QStringLiteral(":/images/customMadeDef.png"), QStringLiteral(":/images/customMadeSel.png"),
        left);
    WidgetStyles::setLegibleIconButton(ui->pushButton_Led, QStringLiteral(":/images/ledDef.png"),
        QStringLiteral(":/images/ledSel.png"), left);
    WidgetStyles::setLegibleIconButton(ui->pushButton_PerformanceChang,
        QStringLiteral(":/images/capabilityDef.png"), QString(), left);
    // The chosen page's picture is a shade apart from the others' in most themes: a bar
    // beside it marks it.
    const QString mark = WidgetStyles::frameColor(theme.TextCheckedColor, { left }, 3.5);
    for (QPushButton *page : { ui->pushButton_Custom, ui->pushButton_Led,
             ui->pushButton_PerformanceChang })
        WidgetStyles::markCheckedIconButton(page, mark);
    // The help icon sits on the centre panel, so that colour is its backdrop.
    WidgetStyles::setLegibleIconButton(ui->toolButton_Explain,
        QStringLiteral(":/images/publicIco/question.png"), QString(),
        WidgetStyles::rgbText(theme.DeviceCenterBgColor));
    for (QPushButton *more :
        { ui->pushButton_OnboardMoreOperate, ui->pushButton_OnboardConfigMoreOperate })
        WidgetStyles::setLegibleIconButton(more, QStringLiteral(":/images/publicIco/dianDef.png"),
            QStringLiteral(":/images/publicIco/dianSel.png"),
            WidgetStyles::rgbText(theme.DeviceOnboardButColor));
    // tipFont copies bold at its last size, 11 points, and then takes 22.
    QFont tipFont = bold;
    tipFont.setPointSize(22);
    // The label's form sheet gave it a font of its own; once the new sheet is polished in,
    // the size set here holds.
    ui->label_Tip->ensurePolished();
    ui->label_Tip->setFont(tipFont);

    // The background-image flag decides whether the selected and hover fills keep their theme
    // opacity or are drawn opaque.
    const CustomButtonColors colors
        = DevicePageStyles::selectorColors(theme, data->isBgImageUsing());
    // findChildren searches the whole tree below the page, not only its direct children, so the
    // toolButton_ prefix limits the colours to buttons with that name.
    for (CustomButton *button : findChildren<CustomButton *>()) {
        if (button->objectName().startsWith(QLatin1String("toolButton_")))
            button->setButtonColors(colors);
    }

    loadProfileList(0);

    // frame_16's sheet is set before the colour wheel re-themes and frame_3's after it, which
    // keeps positions 36 and 37 in order.
    apply(36, 36);
    if (m_colorWheelTool)
        m_colorWheelTool->applyTheme();
    apply(37, 37);

    // The eleven key-assignment editors share one interface; any that is null is skipped.
    const QList<KeyAssignPage *> editors = { m_resetDefaultPage, m_macroCmdPage, m_changeKeyPage,
        m_mouseKeyPage, m_keyWithTextPage, m_keyDisablePage, m_multimediaPage,
        m_keyCombinationPage, m_hotKeyPage, m_changProfilePage, m_keyWithAppPage };
    for (KeyAssignPage *editor : editors) {
        if (editor)
            editor->applyTheme();
    }
    if (m_performancePage)
        m_performancePage->applyTheme();
    if (m_customEventListPage) {
        m_customEventListPage->applyTheme();
        // After re-theming, the custom event list is reloaded from the profile file for the
        // current profile index; the path is converted with QFile::encodeName for the byte-string
        // interface.
        m_customEventListPage->loadCustomEventList(m_xml,
            QFile::encodeName(m_profileFilePath).constData(), m_currentProfileIndex,
            m_keyNameMap);
    }
    if (m_softKeyboardPage)
        m_softKeyboardPage->applyTheme();
    if (m_onboard.m_onboardPage)
        m_onboard.m_onboardPage->applyTheme();
    if (m_keyboardPage)
        m_keyboardPage->applyTheme();
    if (m_mousePage) {
        m_mousePage->applyTheme();
        // Mouse button captions are refreshed only when the mouse page exists, and only after it
        // has re-themed.
        refreshMouseButtonCaptions();
    }
    if (m_mouseLightPage)
        m_mouseLightPage->applyTheme();
    if (m_mousePerformanceView)
        m_mousePerformanceView->applyTheme();
    if (m_mouseConfigView)
        m_mouseConfigView->applyTheme();
}
