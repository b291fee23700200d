// Texts of the device page: the language change and the mouse button captions.
#include "ddevicepage.h"
#include "ui_ddevicepage.h"

#include "colorwheeltool.h"
#include "custombutton.h"
#include "dchangekeypage.h"
#include "dchangprofilepage.h"
#include "dcustomeventlistpage.h"
#include "ddevicelistitem.h"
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
#include "dperformancepage.h"
#include "dresetdefaultpage.h"
#include "xmlinterface.h"

#include <QFile>

namespace {

using ButtonOfForm = CustomButton *Ui::DDevicePage::*;

// Stored selection index to the selector button it marks; null: no button.
const ButtonOfForm kKeyFunctionButtons[] = { &Ui::DDevicePage::toolButton_Default,
    &Ui::DDevicePage::toolButton_Macro, &Ui::DDevicePage::toolButton_RemapKey,
    &Ui::DDevicePage::toolButton_Mouse, &Ui::DDevicePage::toolButton_Text,
    &Ui::DDevicePage::toolButton_Disable, &Ui::DDevicePage::toolButton_Multimedia,
    &Ui::DDevicePage::toolButton_CombinationKey, &Ui::DDevicePage::toolButton_OpenApp,
    &Ui::DDevicePage::toolButton_Shortcuts, &Ui::DDevicePage::toolButton_SwitchProfile };

// Same order as kKeyboardEffects except at id 13. The DPI entry there is null here, so a stored
// keyboard effect index of 13 marks nothing.
const ButtonOfForm kKeyboardEffectButtons[] = { &Ui::DDevicePage::toolButton_Static,
    &Ui::DDevicePage::toolButton_Neon, &Ui::DDevicePage::toolButton_Breath,
    &Ui::DDevicePage::toolButton_Wave, &Ui::DDevicePage::toolButton_Twinkle,
    &Ui::DDevicePage::toolButton_Snack, &Ui::DDevicePage::toolButton_Radar,
    &Ui::DDevicePage::toolButton_Aurora, &Ui::DDevicePage::toolButton_Ripple,
    &Ui::DDevicePage::toolButton_SpeedRespond, &Ui::DDevicePage::toolButton_Reactive,
    &Ui::DDevicePage::toolButton_CustomLed, &Ui::DDevicePage::toolButton_Cross, nullptr,
    &Ui::DDevicePage::toolButton_MusicalRhythm, &Ui::DDevicePage::toolButton_AutoRipple,
    &Ui::DDevicePage::toolButton_Striation, &Ui::DDevicePage::toolButton_Fireworks };

// Five entries, matching kSideEffects position for position.
const ButtonOfForm kSideEffectButtons[] = { &Ui::DDevicePage::toolButton_SideStatic,
    &Ui::DDevicePage::toolButton_SideNeon, &Ui::DDevicePage::toolButton_SideBreath,
    &Ui::DDevicePage::toolButton_SideWave, &Ui::DDevicePage::toolButton_SideCollision };

// Four entries, matching kScrollLogoEffects position for position, DPI included.
const ButtonOfForm kScrollLogoEffectButtons[]
    = { &Ui::DDevicePage::toolButton_MouseScrollAndLogoStatic,
          &Ui::DDevicePage::toolButton_MouseScrollAndLogoNeon,
          &Ui::DDevicePage::toolButton_MouseScrollAndLogoBreath,
          &Ui::DDevicePage::toolButton_MouseScrollAndLogoDPI };

// Marks at most one button as selected and never clears the others, so it relies on a preceding
// reset of the list.
template<std::size_t N>
void markSelected(Ui::DDevicePage *ui, const ButtonOfForm (&buttons)[N], int index)
{
    // Out-of-range indices and null slots are ignored. An index of -1, an index of N or more, or
    // 13 in the keyboard list leaves that list with nothing selected.
    if (index < 0 || index >= int(N) || !buttons[index])
        return;
    (ui->*buttons[index])->setSelectedState(true);
}

} // namespace

// Re-applies every visible text after a language change. It covers the form texts, selector
// captions, device and profile labels and stored selections, then each child page and view that
// exists.
void DDevicePage::retranslate()
{
    // Runs first, so the texts set below, which the form itself doesn't hold, are the ones left
    // showing.
    ui->retranslateUi(this);
    fitProfileListTitle();
    // Must precede the markSelected calls. It unselects every selector button, and the stored
    // indices then select one button per list again.
    updateSelectorTexts();
    // With no current device item, the two name labels keep what retranslateUi gave them.
    if (m_currentDeviceItem) {
        ui->label_ProductName->setText(m_currentDeviceItem->getProductName());
        ui->label_DeviceName->setText(m_currentDeviceItem->getLikeName());
    }
    ui->label_currentProfileName->setText(m_currentProfileName);

    markSelected(ui, kKeyFunctionButtons, m_selectKeyFunctionIndex);
    markSelected(ui, kKeyboardEffectButtons, m_selectLightTypeIndex);
    markSelected(ui, kSideEffectButtons, m_selectSideLightTypeIndex);
    markSelected(ui, kScrollLogoEffectButtons, m_selectScrollLogoLightTypeIndex);

    // Entries may be null; those pages are skipped rather than retranslated.
    const QList<KeyAssignPage *> editors = { m_macroCmdPage, m_resetDefaultPage, m_changeKeyPage,
        m_mouseKeyPage, m_keyWithTextPage, m_keyDisablePage, m_multimediaPage,
        m_keyCombinationPage, m_hotKeyPage, m_changProfilePage, m_keyWithAppPage };
    for (KeyAssignPage *editor : editors) {
        if (editor)
            editor->retranslate();
    }
    if (m_performancePage)
        m_performancePage->retranslate();
    if (m_customEventListPage) {
        m_customEventListPage->retranslate();
        // After retranslation, the custom event list is reloaded from the current profile file and
        // index, with the path encoded for the local file system.
        m_customEventListPage->loadCustomEventList(m_xml,
            QFile::encodeName(m_profileFilePath).constData(), m_currentProfileIndex,
            m_keyNameMap);
    }
    if (m_colorWheelTool)
        m_colorWheelTool->retranslate();

    // Only when m_currentHidInfo.kind is 1 are the mouse button captions and the three mouse views
    // refreshed; for other kinds they are left as they are.
    if (m_currentHidInfo.kind == 1) {
        refreshMouseButtonCaptions();
        if (m_mouseLightPage)
            m_mouseLightPage->retranslate();
        if (m_mousePerformanceView)
            m_mousePerformanceView->retranslate();
        if (m_mouseConfigView)
            m_mouseConfigView->retranslate();
    }
    // When m_onboard.m_selMode is 1, the on-board handler runs again with 0 for layer 0 and 1 for
    // any other layer.
    if (m_onboard.m_selMode == 1)
        onCurIndexChangedOn_board(m_onboard.m_onboardLayer == 0 ? 0 : 1);
}

// Resets the mouse page captions to their defaults, then reads every key code of the current
// profile from m_xml. It rebuilds m_assignedKeyList from those codes and overwrites the caption of
// each code whose record has an assigned key code.
void DDevicePage::refreshMouseButtonCaptions()
{
    if (m_mousePage)
        m_mousePage->resetButtonCaptions();
    // Without m_xml, the captions stay at their defaults and m_assignedKeyList is left unchanged,
    // since it is cleared only past this point.
    if (!m_xml)
        return;
    const QByteArray path = QFile::encodeName(m_profileFilePath);
    // The profile index as decimal text; for example, 2 becomes "2".
    const QByteArray key = QByteArray::number(m_currentProfileIndex);
    QStringList codes;
    m_xml->listKeyCodes(path.constData(), key.constData(), codes);
    m_assignedKeyList.clear();
    for (const QString &code : qAsConst(codes)) {
        CustomKeyInfo info;
        // Preset to "-1", so a record that readKeyRecord leaves unfilled counts as unassigned
        // below.
        qstrcpy(info.keyCode, "-1");
        // The code passes through toInt and back, so "07" is looked up as "7" and a non-numeric
        // code as "0".
        m_xml->readKeyRecord(path.constData(), key.constData(),
            QByteArray::number(code.toInt()).constData(), &info);
        // Every listed code is recorded, whether or not it has an assignment.
        m_assignedKeyList << code;
        // Only a key code other than -1 changes a caption; a non-numeric key code reads as 0 and
        // so still counts as assigned.
        if (QByteArray(info.keyCode).toInt() != -1 && m_mousePage)
            m_mousePage->updateButtonCaptions(code.toInt(), info);
    }
}
