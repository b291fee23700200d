// Key selection: picking a key or a mouse button opens the editor of its stored function;
// the eleven key-function buttons open an editor for the current key; captured and
// soft-keyboard keys reach the remap and combination editors.
#include "ddevicepage.h"
#include "ui_ddevicepage.h"

#include "dchangekeypage.h"
#include "dchangprofilepage.h"
#include "dhotkeypage.h"
#include "dkeycombinationpage.h"
#include "dkeydisablepage.h"
#include "dkeywithapppage.h"
#include "dkeywithtextpage.h"
#include "dmacrocmdpage.h"
#include "dmousekeypage.h"
#include "dmousepage.h"
#include "dmultimediapage.h"
#include "dresetdefaultpage.h"
#include "dsoftkeyboardpage.h"
#include "keyboardbutcustom.h"
#include "keyboardpage.h"
#include "mainhidinterface.h"
#include "xmlinterface.h"

#include <QDebug>
#include <QFile>
#include "debuglines.h"

namespace {

// Usages whose labels the key picture does not carry as the editors show them.
constexpr int kApostropheUsage = 52;
// The languageNum under which keyLabelFor replaces the labels of usages 47, 51 and 52.
constexpr int kLayout91 = 91;
// Returned for an operateType outside the table. onKeyboardClicked then leaves the open editor as
// it is, and onMouseButtonClicked falls back to id 0.
constexpr int kNoEditor = -1;

// Key-function id of a stored operateType; -1 for a type no editor writes.
int keyFunctionIdOf(int operateType)
{
    // Indexed by the stored operateType. The ten entries accept operateType 0..9, so operateType 2
    // gives id 7 and operateType 4 gives id 3.
    static const int ids[] = { 2, 1, 7, 6, 3, 5, 4, 10, 8, 9 };
    // A negative type, or one of 10 or more, returns -1 instead of reading past the table.
    if (operateType < 0 || operateType >= int(sizeof ids / sizeof ids[0]))
        return kNoEditor;
    return ids[operateType];
}

// Editor kind of key-function id 0..10.
int editorKindOf(int id)
{
    // Indexed by key-function id and stored in m_selectPage. Id 2 gives kind 1 and id 7 gives kind
    // 2, which are the values routeKeyToEditor checks to reach the remap and combination editors.
    static const int kinds[] = { 10, 0, 1, 4, 6, 5, 3, 2, 8, 9, 7 };
    // An id outside 0..10 gives -1, so onCurIndexChanged_Key returns before it changes
    // m_selectPage.
    return id >= 0 && id < int(sizeof kinds / sizeof kinds[0]) ? kinds[id] : -1;
}

// Every field starts as "-1". After readKeyRecord, a keyCode that is still "-1" means no record
// was found for that key.
CustomKeyInfo unreadRecord()
{
    CustomKeyInfo record;
    for (char *field : { record.keyCode, record.keyChar, record.operateType, record.repeatNum,
             record.mode, record.Value })
        qstrcpy(field, "-1");
    return record;
}

} // namespace

// Removes double quotes from the picture's label and then applies the fixed overrides. Other keys
// keep the stripped label; for example a label "\"A\"" becomes "A".
QString DDevicePage::keyLabelFor(int keyDec, const QString &keyCharacter, int languageNum)
{
    QString label = keyCharacter;
    label.remove(QLatin1Char('"'));
    // The general override comes first so that, under layout 91, the layout's label replaces it
    // for usage 52: keyDec 52 becomes "' \"" here and then "~^".
    if (keyDec == kApostropheUsage)
        label = QStringLiteral("' \"");
    if (languageNum == kLayout91) {
        if (keyDec == 47)
            label = QString::fromUtf8("´ `");
        else if (keyDec == 51)
            label = QString::fromUtf8("Ç");
        else if (keyDec == kApostropheUsage)
            label = QStringLiteral("~^");
    }
    return label;
}

// Reads the key's record from the current profile in m_profileFilePath. With no record it sets
// *hasRecord to false and returns 0. Otherwise it returns the id that keyFunctionIdOf gives for
// the stored operateType. The callers check m_xml first, and hasRecord must point at a bool.
int DDevicePage::storedKeyFunctionId(int keyDec, bool *hasRecord)
{
    CustomKeyInfo record = unreadRecord();
    m_xml->readKeyRecord(QFile::encodeName(m_profileFilePath).constData(),
        QByteArray::number(m_currentProfileIndex).constData(),
        QByteArray::number(keyDec).constData(), &record);
    *hasRecord = qstrcmp(record.keyCode, "-1") != 0;
    if (!*hasRecord)
        return 0;
    bool ok = false;
    // The field is trimmed before it is parsed. A value that is not a number gives -1 rather than
    // operateType 0, whose id would be 2.
    const int type = QByteArray(record.operateType).trimmed().toInt(&ok);
    return ok ? keyFunctionIdOf(type) : kNoEditor;
}

// Does nothing while the panel is already visible on stop page 0, or while no HID is open.
// Otherwise it shows the key page of the customisation panel and leaves only the Custom tab
// checked.
void DDevicePage::showKeyCustomisationPanel()
{
    if ((!ui->frame_Custom->isHidden() && m_stopPageIndexp == 0) || !m_hidInterface
        || !m_hidInterface->isHidOpen())
        return;
    qCDebug(velmarkDebug).noquote() << "------------------------ *** ui->frame_Custom->isHidden *** "
                          "------------------------";
    ui->stackedWidget_CustomAll->setCurrentWidget(ui->page_CustomKey);
    ui->frame_Custom->show();
    ui->pushButton_Custom->setChecked(true);
    ui->pushButton_Led->setChecked(false);
    ui->pushButton_PerformanceChang->setChecked(false);
}

// Remembers the key and its label, and opens the editor of its stored function only when the
// profile file exists on disk. Without that file the selection and the highlight still move, but
// the editor and the panel stay unchanged.
void DDevicePage::onKeyboardClicked(int keyDec, QString keyCharacter)
{
    m_selectKeyDec = keyDec;
    m_selectKeyCharacter = keyLabelFor(keyDec, keyCharacter, m_languageNum);

    if (m_xml && !m_profileFilePath.isEmpty() && QFile::exists(m_profileFilePath)) {
        bool hasRecord = false;
        const int id = storedKeyFunctionId(keyDec, &hasRecord);
        // A type no editor writes keeps the editor that is open.
        if (id != kNoEditor)
            onCurIndexChanged_Key(id);
        // The panel is shown even when the stored type matched no editor.
        showKeyCustomisationPanel();
    }

    // The old highlight is cleared first, so at most one button is highlighted and
    // m_selectedKeyButton always names it.
    if (m_selectedKeyButton) {
        m_selectedKeyButton->setSelected(false, true);
        m_selectedKeyButton = nullptr;
    }
    if (m_keyboardPage) {
        // value() gives nullptr for a key that the picture does not have, so such a key ends with
        // nothing highlighted.
        if (keyboardButCustom *button = m_keyboardPage->getKeyButtonMap().value(keyDec)) {
            button->setSelected(true, true);
            m_selectedKeyButton = button;
        }
    }
    if (m_onboard.m_selMode == 1)
        adjustContentMargins();
}

// Mouse buttons reuse the key path: their code and caption become the selected key. Unlike a
// keyboard key, a mouse button always opens an editor, id 0 when it has no record or no known
// type. Here the profile file is not checked for existence.
void DDevicePage::onMouseButtonClicked(int selIndex)
{
    m_selectMouseButtonIndex = selIndex;
    m_selectMouseButtonName = DMousePage::defaultCaption(selIndex);
    m_selectMouseKeyDec = DMousePage::buttonKeyCode(selIndex);
    m_selectKeyDec = m_selectMouseKeyDec;
    m_selectKeyCharacter = m_selectMouseButtonName;

    int id = 0;
    if (m_xml
        && m_xml->hasKeyRecord(QFile::encodeName(m_profileFilePath).constData(),
            QByteArray::number(m_currentProfileIndex).constData(),
            QByteArray::number(m_selectKeyDec).constData())) {
        bool hasRecord = false;
        id = storedKeyFunctionId(m_selectKeyDec, &hasRecord);
        if (!hasRecord || id == kNoEditor)
            id = 0;
    }
    onCurIndexChanged_Key(id);
    showKeyCustomisationPanel();
}

// selIndex is a key-function id from 0 to 10. In onboard mode (m_selMode 1) the onboard key is
// used. A key of -1 means none is selected yet, and only a notice is shown.
void DDevicePage::onCurIndexChanged_Key(int selIndex)
{
    if (!checkHidOpen())
        return;
    m_selectKeyFunctionIndex = selIndex;
    const bool onboard = m_onboard.m_selMode == 1;
    const int keyDec = onboard ? m_onboard.m_onboardSelectedKeyDec : m_selectKeyDec;
    if (keyDec == -1) {
        showNotice(tr("Please select one Key first!"));
        return;
    }

    if (!onboard) {
        // Ids 2 and 7 are the remap and combination editors, which take keys from the soft
        // keyboard.
        if (selIndex == 2 || selIndex == 7) {
            ui->stackedWidget_Tool->setCurrentWidget(ui->page_SoftKeyboard);
            ui->pushButton_SoftKeyboard->setChecked(true);
        } else if (isMouse()) {
            ui->stackedWidget_Tool->setCurrentWidget(ui->page_MouseDpiConfig);
            ui->pushButton_MouseDpiConfig->setChecked(true);
        } else {
            onCurIndexChangedOperate(1);
            ui->pushButton_CustomList->setChecked(true);
        }
    }
    // All function buttons are cleared before openKeyFunctionEditor selects one.
    resetKeyFunctionButtons();

    const int kind = editorKindOf(selIndex);
    if (kind < 0)
        return;
    // m_selectPage is updated even when onboard mode then opens no editor, so captured keys still
    // follow it.
    m_selectPage = kind;
    // The functions the device cannot hold have no editor in onboard mode.
    if (onboard && (selIndex == 4 || selIndex == 5 || selIndex >= 8))
        return;
    openKeyFunctionEditor(selIndex, onboard);
}

// onCurIndexChanged_Key calls this only with ids that editorKindOf accepted, 0..10, which index
// the table directly.
void DDevicePage::openKeyFunctionEditor(int id, bool onboard)
{
    // One table row per id: the page and button to show, the editor object, whether it loads the
    // stored key info and whether it gets an auto-apply mode.
    struct Editor
    {
        QWidget *page;
        CustomButton *button;
        KeyAssignPage *editor;
        bool load;
        bool autoApply;
    };
    const Editor editors[] = {
        { ui->page_Default, ui->toolButton_Default, m_resetDefaultPage, false, true },
        { ui->page_Macro, ui->toolButton_Macro, m_macroCmdPage, true, true },
        { ui->page_RemapKey, ui->toolButton_RemapKey, m_changeKeyPage, true, true },
        { ui->page_Mouse, ui->toolButton_Mouse, m_mouseKeyPage, true, true },
        { ui->page_Text, ui->toolButton_Text, m_keyWithTextPage, true, false },
        { ui->page_Disable, ui->toolButton_Disable, m_keyDisablePage, true, false },
        { ui->page_Multimedia, ui->toolButton_Multimedia, m_multimediaPage, true, true },
        { ui->page_CombinationKey, ui->toolButton_CombinationKey, m_keyCombinationPage, true,
            true },
        { ui->page_OpenApp, ui->toolButton_OpenApp, m_keyWithAppPage, true, false },
        { ui->page_Shortcuts, ui->toolButton_Shortcuts, m_hotKeyPage, true, false },
        { ui->page_SwitchProfile, ui->toolButton_SwitchProfile, m_changProfilePage, true, false },
    };
    const Editor &e = editors[id];
    ui->stackedWidget_Customize->setCurrentWidget(e.page);
    e.button->setSelectedState(true);
    // A null editor still shows its page and button, but nothing is set up.
    if (!e.editor)
        return;

    int keyDec = m_selectKeyDec;
    QString label = m_selectKeyCharacter;
    QString keyFile = m_profileFilePath;
    // Onboard mode takes the onboard key. Id 0 is labelled "Empty". The key file is the FN1
    // profile on layer 1 and the default profile on any other layer.
    if (onboard) {
        keyDec = m_onboard.m_onboardSelectedKeyDec;
        label = id == 0 ? tr("Empty") : m_onboard.m_onboardSelectedKeyCharacter;
        keyFile = m_onboard.m_onboardLayer == 1 ? m_onboard.m_onboardFN1ProFilePath
                                                : m_onboard.m_onboardDefaultProFilePath;
    }
    // Interfaces, key and file paths are all set before the load further down runs.
    e.editor->setInterfaces(m_hidInterface, m_xml);
    e.editor->setCurrentKey(keyDec, label);
    e.editor->setConfigPaths(
        QFile::encodeName(m_macroFilePath).constData(), QFile::encodeName(keyFile).constData());
    // The key names come from onSoftKeyboardAlreadyLoad and stay empty until the soft keyboard has
    // loaded.
    if (id == 2)
        m_changeKeyPage->setKeyNameMap(m_keyNameMap);
    else if (id == 7)
        m_keyCombinationPage->setKeyNameMap(m_keyNameMap);
    if (e.load)
        e.editor->loadCustomKeyInfo();
    // The soft keyboard gets mode 0 for remapping and mode 1 for combinations.
    if (m_softKeyboardPage && (id == 2 || id == 7))
        m_softKeyboardPage->setKeyPageMode(id == 2 ? 0 : 1);
    if (id == 3)
        m_mouseKeyPage->setSniperKeyVisible(m_currentHidInfo.kind);
    // Only editors flagged for it get a mode: 1 in onboard mode, 0 otherwise.
    if (e.autoApply)
        e.editor->setAutoApply(onboard ? 1 : 0);
}

void DDevicePage::onClickedCancel()
{
    // Cancel shows the id 0 editor again.
    onCurIndexChanged_Key(0);
}

void DDevicePage::onHookKeyboardRecviveStreamToDevice(int dataFrom, int keyCode, int flag)
{
    Q_UNUSED(dataFrom)
    qCDebug(velmarkDebug).noquote() << "------------------------- *** onHookKeyboardRecviveStreamToDevice ABS "
                          "*** -------------------------keyCode:"
                       << keyCode << "  flag:" << flag << " m_stopPageIndexp:" << m_stopPageIndexp
                       << " m_isChangKeyOrCombinationKeyFocusIn:"
                       << m_isChangKeyOrCombinationKeyFocusIn << " m_selectPage:" << m_selectPage;
    // Keys captured by the hook count only on stop pages 0 and 2, and only when flag is non-zero.
    // showLightPage sets stop page 1, so captured keys are ignored on the lighting page.
    if ((m_stopPageIndexp != 0 && m_stopPageIndexp != 2) || flag == 0)
        return;
    routeKeyToEditor(keyCode);
}

// Passes a key on only while a remap or combination field has focus and the HID is open. Page kind
// 1 replaces the remap key, kind 2 adds to the combination, and any other kind drops the key.
void DDevicePage::routeKeyToEditor(int keyDec)
{
    if (!m_isChangKeyOrCombinationKeyFocusIn || !m_hidInterface || !m_hidInterface->isHidOpen())
        return;
    if (m_selectPage == 1 && m_changeKeyPage)
        m_changeKeyPage->setCapturedKey(keyDec);
    else if (m_selectPage == 2 && m_keyCombinationPage)
        m_keyCombinationPage->addCapturedKey(keyDec);
}

void DDevicePage::onSoftKeyboardClicked(int keyDec, QString keyCharacter)
{
    Q_UNUSED(keyCharacter)
    routeKeyToEditor(keyDec);
}

// The focus flag gates routeKeyToEditor. Only the combination editor tells the soft keyboard about
// focus.
void DDevicePage::onChangKeyOrCombinationKeyFocusIn(bool isFocus)
{
    m_isChangKeyOrCombinationKeyFocusIn = isFocus;
    if (m_selectPage == 2 && m_softKeyboardPage)
        m_softKeyboardPage->setCombinationFocus(isFocus);
}

void DDevicePage::onSoftKeyboardAlreadyLoad()
{
    // This map is what openKeyFunctionEditor hands to the remap and combination editors.
    m_keyNameMap = m_softKeyboardPage->getKeyNameMap();
}

void DDevicePage::onSoftKeyboardClickedKeyReset()
{
    if (m_softKeyboardPage)
        m_softKeyboardPage->resetSelectedKeys();
}

void DDevicePage::onResetSoftKeyStatusToDefault(int keyDec)
{
    if (m_softKeyboardPage)
        m_softKeyboardPage->resetKeyStatus(keyDec);
}
