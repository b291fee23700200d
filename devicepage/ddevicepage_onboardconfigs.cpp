// Onboard editor: the configurations (create, export, import, delete, restore, rename,
// select), the layout presets, and the editing of single keys of a layer.
#include "ddevicepage.h"
#include "ui_ddevicepage.h"

#include "dchangekeypage.h"
#include "dkeycombinationpage.h"
#include "dmacrocmdpage.h"
#include "dmousekeypage.h"
#include "dmultimediapage.h"
#include "donboardpage.h"
#include "dresetdefaultpage.h"
#include "exportquestion.h"
#include "onboardmodels.h"
#include "profilefile.h"
#include "prompts.h"
#include "softkeyboardbutcustom.h"
#include "xmlinterface.h"
#include "xmltext.h"

#include <QAction>
#include <QCursor>
#include <QFile>
#include <QMenu>

namespace {

// Converts a path to the local file-name encoding for the xmlInterface calls that take char paths;
// callers pass constData() of the temporary result straight into the call, so those bytes live
// only until the end of that full expression.
QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

} // namespace

// ---- Configurations ----------------------------------------------------------------------

void DDevicePage::onProfileCreateNew()
{
    // Without an XML store nothing is created and no notice is shown.
    if (!m_xml)
        return;
    IndexNameList entries;
    m_xml->listMacroEntries(encoded(m_onboard.m_onboardProFileListPath).constData(), entries);
    // The index comes from the entries already listed, and the generated name is built from it and
    // the names already in m_onboardProfileNameMap.
    const int index = OnboardFiles::nextConfigIndex(entries);
    const QString name
        = OnboardFiles::generatedName(index, m_onboard.m_onboardProfileNameMap.keys());
    // The list entry is keyed by the decimal text of the index and holds the UTF-8 name; the
    // default configuration for that index is written before the selector learns of it.
    m_xml->addMacroEntry(encoded(m_onboard.m_onboardProFileListPath).constData(),
        QByteArray::number(index).constData(), name.toUtf8().constData());
    writeOnboardDefaultConfig(index);
    ui->comboBox_OnboardProfile->addItem(name, index);
    // The map entry goes in before setCurrentText so that the selection handler, which ignores
    // names missing from the map, finds the new name; signals are not blocked here, so any handler
    // connected to the selector reacts to the change.
    m_onboard.m_onboardProfileNameMap.insert(name, index);
    ui->comboBox_OnboardProfile->setCurrentText(name);
    if (m_onboard.m_isOnboardNoticeEnabled)
        showNotice(tr("Create new config successful"));
}

void DDevicePage::onProfileExport()
{
    if (!m_xml)
        return;
    const QString folder
        = Prompts::instance().existingDirectory(this, tr("Save directory"), Prompts::desktopPath());
    if (folder.isEmpty()) {
        showNotice(tr("Please select save directory first"));
        return;
    }
    // The export is a file of its own: a name already taken is never added to.
    ExportQuestion::Target target;
    if (!ExportQuestion::choose(this,
            ProfileFile::exportFilePath(folder, m_onboard.m_currentOnboardProfileName), nullptr,
            &target)) {
        // A false result with no problem recorded ends the export silently; only a recorded
        // problem gets a notice.
        if (target.failure.problem != ExportFile::Problem::None)
            showNotice(ExportQuestion::failedText(tr("Export profile failed"), target.failure));
        return;
    }
    ExportFile::Failure failure;
    // Exports the current configuration index to the chosen path, passing on the replace choice
    // made in the question.
    if (OnboardFiles::exportConfig(*m_xml, onboardPaths(), m_onboard.currentOnboardProfileIndex,
            target.path, target.replace, &failure))
        showNotice(tr("Export profile successful"));
    else
        showNotice(ExportQuestion::failedText(tr("Export profile failed"), failure));
}

void DDevicePage::onProfileImport()
{
    if (!m_xml)
        return;
    const QString file = Prompts::instance().openFileName(
        this, tr("Open profile file"), Prompts::desktopPath(), tr("Profile files(*.xml)"));
    if (file.isEmpty()) {
        showNotice(tr("Please select import file first"));
        return;
    }
    IndexNameList entries;
    m_xml->listMacroEntries(encoded(m_onboard.m_onboardProFileListPath).constData(), entries);
    // The new index is one more than the last listed entry's, or 0 for an empty list: entries
    // indexed 0, 1 and 4 give 5. Creating a configuration uses nextConfigIndex instead.
    const int index = entries.isEmpty() ? 0 : xmltext::readNumber(entries.last().index) + 1;
    const QString name
        = OnboardFiles::generatedName(index, m_onboard.m_onboardProfileNameMap.keys());
    // On failure neither the selector nor the name map is touched.
    if (!OnboardFiles::importConfig(
            *m_xml, onboardPaths(), file, index, name, isDedicatedFn1Model())) {
        showNotice(tr("Import profile failed"));
        return;
    }
    QComboBox *selector = ui->comboBox_OnboardProfile;
    // Signals are blocked so adding the item runs no selection handler; the current configuration
    // stays the one it was, and the imported one only joins the list.
    selector->blockSignals(true);
    selector->addItem(name, index);
    selector->blockSignals(false);
    m_onboard.m_onboardProfileNameMap.insert(name, index);
    showNotice(tr("Import profile successful"));
}

void DDevicePage::onProfileDelete()
{
    if (!m_xml)
        return;
    // Counts the names in the map, not the file entries; with one name left nothing is removed.
    if (m_onboard.m_onboardProfileNameMap.size() <= 1) {
        showNotice(tr("Need keep at least one config"));
        return;
    }
    const int index = m_onboard.currentOnboardProfileIndex;
    // The list entry goes first, then the configuration data of that index.
    m_xml->removeRootElement(encoded(m_onboard.m_onboardProFileListPath).constData(),
        QByteArray::number(index).constData());
    removeOnboardConfig(index);
    QComboBox *selector = ui->comboBox_OnboardProfile;
    // With signals blocked, removing the current item runs no handler; the handler is called once
    // by hand afterwards with the new name. removeItem relies on the selector's current item being
    // the current configuration.
    selector->blockSignals(true);
    m_onboard.m_onboardProfileNameMap.remove(m_onboard.m_currentOnboardProfileName);
    selector->removeItem(selector->currentIndex());
    // The map is ordered by name, so the first remaining name in that order is chosen: with Beta
    // deleted and Alpha and Gamma left, Alpha. The deleted name is already out of the map, so it
    // can't be picked.
    const QString first = m_onboard.m_onboardProfileNameMap.firstKey();
    selector->setCurrentText(first);
    selector->blockSignals(false);
    // Makes that configuration current, writes its index to the list file and clears the selected
    // key.
    onOnboardProfileComboxCurrentIndexChanged(first);
    showNotice(tr("Delete config successful"));
}

void DDevicePage::onProfileRestore()
{
    // The configuration of the current index is removed and written again from the defaults, then
    // the key labels are redrawn from it.
    const int index = m_onboard.currentOnboardProfileIndex;
    removeOnboardConfig(index);
    writeOnboardDefaultConfig(index);
    showOnboardKeyLabels();
    showNotice(tr("Restore config successful"));
}

void DDevicePage::onProfileModifyName()
{
    ui->stackedWidget_Onboard->setCurrentWidget(ui->page_OnboardModifyName);
    ui->lineEdit_OnboardModifyProfileName->setText(ui->comboBox_OnboardProfile->currentText());
}

void DDevicePage::on_pushButton_OnboardSave_clicked()
{
    const QString name = ui->lineEdit_OnboardModifyProfileName->text();
    if (name.isEmpty()) {
        showNotice(tr("Config name can't be empty"));
        return;
    }
    // Checks run in order: empty, too long for storage, then taken by another configuration; the
    // first that fails gives its notice and nothing changes.
    if (!OnboardFiles::fitsStoredName(name)) {
        showNotice(tr("Config name is too long"));
        return;
    }
    // Saving the current name unchanged is allowed and just writes it again.
    if (name != m_onboard.m_currentOnboardProfileName
        && m_onboard.m_onboardProfileNameMap.contains(name)) {
        showNotice(tr("Config name already exists"));
        return;
    }
    const int index = m_onboard.currentOnboardProfileIndex;
    // The name moves to the same index in the map; the map and the current name change even
    // without an XML store, only the file rename is skipped.
    m_onboard.m_onboardProfileNameMap.remove(m_onboard.m_currentOnboardProfileName);
    m_onboard.m_onboardProfileNameMap.insert(name, index);
    m_onboard.m_currentOnboardProfileName = name;
    if (m_xml) {
        m_xml->renameRootElement(encoded(m_onboard.m_onboardProFileListPath).constData(),
            QByteArray::number(index).constData(), nullptr, name.toUtf8().constData());
    }
    ui->stackedWidget_Onboard->setCurrentWidget(ui->page_OnboardOperate);
    QComboBox *selector = ui->comboBox_OnboardProfile;
    // The item text changes with signals blocked, so no selection handler runs for the renamed
    // item.
    selector->blockSignals(true);
    selector->setItemText(selector->currentIndex(), name);
    selector->blockSignals(false);
    showNotice(tr("Modify config name successful"));
}

void DDevicePage::on_pushButton_OnboardCancel_clicked()
{
    ui->stackedWidget_Onboard->setCurrentWidget(ui->page_OnboardOperate);
}

void DDevicePage::onOnboardProfileComboxCurrentIndexChanged(QString strCurrentText)
{
    // Texts not in the name map leave all state as it was.
    if (!m_onboard.m_onboardProfileNameMap.contains(strCurrentText))
        return;
    m_onboard.m_currentOnboardProfileName = strCurrentText;
    m_onboard.currentOnboardProfileIndex = m_onboard.m_onboardProfileNameMap.value(strCurrentText);
    if (m_xml) {
        m_xml->writeProfileIndex(encoded(m_onboard.m_onboardProFileListPath).constData(),
            m_onboard.currentOnboardProfileIndex);
    }
    // -1 means no key is selected; the FN1 button refuses to act until a key is clicked again.
    m_onboard.m_onboardSelectedKeyDec = -1;
    m_onboard.m_onboardSelectedKeyCharacter.clear();
    setKeyAssignProfileIndex(m_onboard.currentOnboardProfileIndex);
    showOnboardKeyLabels();
}

// ---- Presets and clean layer --------------------------------------------------------------

void DDevicePage::applyOnboardLayout(int layout)
{
    if (!m_xml)
        return;
    // Applies the preset to the current layer of the current configuration, passing the device's
    // HID name; labels are redrawn only on success, and both notices depend on
    // m_isOnboardNoticeEnabled.
    if (!OnboardFiles::applyPreset(*m_xml, onboardPaths(), m_onboard.m_onboardLayer,
            m_onboard.currentOnboardProfileIndex, QString::fromUtf8(m_currentHidInfo.hidName),
            layout, isDedicatedFn1Model())) {
        if (m_onboard.m_isOnboardNoticeEnabled)
            showNotice(tr("Fast config failed"));
        return;
    }
    showOnboardKeyLabels();
    if (m_onboard.m_isOnboardNoticeEnabled)
        showNotice(tr("Fast config successful"));
}

void DDevicePage::onConfigQWERTY()
{
    applyOnboardLayout(OnboardFiles::QWERTY);
}

void DDevicePage::onConfigMac()
{
    applyOnboardLayout(OnboardFiles::Mac);
}

void DDevicePage::onConfigDvorak()
{
    applyOnboardLayout(OnboardFiles::Dvorak);
}

void DDevicePage::onConfigCleanLayer()
{
    if (!m_xml)
        return;
    const bool dedicated = isDedicatedFn1Model();
    bool keep = false;
    // With notices disabled no question is asked and keep stays false.
    if (m_onboard.m_isOnboardNoticeEnabled) {
        const QString question = dedicated ? tr("Do you want to keep the FN key setting?")
                                           : tr("Do you want to keep the FN1 key setting?");
        // keep is true only when the first button, Yes, is chosen; any other answer leaves it
        // false.
        keep
            = Prompts::instance().question(this, tr("Tip"), question, { tr("Yes"), tr("No") }, 0, 1)
            == 0;
    }
    // The result is not checked: labels are redrawn and the notice shown either way.
    OnboardFiles::cleanLayer(*m_xml, onboardPaths(), m_onboard.m_onboardLayer,
        m_onboard.currentOnboardProfileIndex, keep, dedicated);
    showOnboardKeyLabels();
    if (m_onboard.m_isOnboardNoticeEnabled)
        showNotice(tr("Clean layer successful"));
}

// ---- Single keys ----------------------------------------------------------------------------

void DDevicePage::onOnboardKeyboardClicked(int keyDec, QString keyCharacter)
{
    QString label = keyCharacter;
    label.remove(QLatin1Char('"'));
    // For key code 52 the label is set to the fixed text ' " instead, so that key keeps the double
    // quote the removal above takes out.
    if (keyDec == 52)
        label = QStringLiteral("' \"");
    // The key is remembered before the page choice, so an unknown m_selectPage still leaves it
    // selected for the FN1 button.
    m_onboard.m_onboardSelectedKeyDec = keyDec;
    m_onboard.m_onboardSelectedKeyCharacter = label;

    KeyAssignPage *page = nullptr;
    // m_selectPage picks the editor: 0 to 4 the macro, change-key, combination, multimedia and
    // mouse-key pages, 10 the reset page.
    switch (m_selectPage) {
    case 0:
        page = m_macroCmdPage;
        break;
    case 1:
        page = m_changeKeyPage;
        break;
    case 2:
        page = m_keyCombinationPage;
        break;
    case 3:
        page = m_multimediaPage;
        break;
    case 4:
        page = m_mouseKeyPage;
        break;
    case 10:
        page = m_resetDefaultPage;
        break;
    default:
        return; // the key is only remembered
    }
    if (!page)
        return;
    page->setInterfaces(m_hidInterface, m_xml);
    // The reset page is given the text Empty instead of the key's label.
    page->setCurrentKey(keyDec, m_selectPage == 10 ? tr("Empty") : label);
    // Each page gets the macro file and the current layer's file; the encoded temporaries last
    // until setConfigPaths returns.
    page->setConfigPaths(
        encoded(m_macroFilePath).constData(), encoded(currentOnboardLayerFile()).constData());
    if (m_selectPage == 1 && m_changeKeyPage)
        m_changeKeyPage->setKeyNameMap(m_keyNameMap);
    if (m_selectPage == 2 && m_keyCombinationPage)
        m_keyCombinationPage->setKeyNameMap(m_keyNameMap);
    // The editor shows what the layer holds for the key.
    if (m_selectPage != 10)
        page->loadCustomKeyInfo();
    if (m_selectPage == 2 && m_keyCombinationPage)
        m_keyCombinationPage->clearKeyEdit();
}

void DDevicePage::onKeyboardMouseRightKeyClicked(int keyDec, QString keyCharacter)
{
    m_onboard.m_onboardSelectedKeyDec = keyDec;
    m_onboard.m_onboardSelectedKeyCharacter = keyCharacter;
    // The menu and its action exist only for this call: execMenu shows the menu at the cursor, a
    // chosen Empty runs onEmptyForKey for the key remembered just above, and after execMenu
    // returns both objects are deleted and the members set back to null.
    m_onboard.m_onboardKeyMenu = new QMenu;
    m_onboard.m_onboardKeyEmptyAction = new QAction(tr("Empty"), this);
    connect(
        m_onboard.m_onboardKeyEmptyAction, &QAction::triggered, this, &DDevicePage::onEmptyForKey);
    m_onboard.m_onboardKeyMenu->addAction(m_onboard.m_onboardKeyEmptyAction);
    Prompts::instance().execMenu(m_onboard.m_onboardKeyMenu, QCursor::pos());
    delete m_onboard.m_onboardKeyEmptyAction;
    delete m_onboard.m_onboardKeyMenu;
    m_onboard.m_onboardKeyEmptyAction = nullptr;
    m_onboard.m_onboardKeyMenu = nullptr;
}

void DDevicePage::onEmptyForKey()
{
    // A missing store or a failed emptyKey ends the call with no notice and the key's label
    // unchanged.
    if (!m_xml
        || !OnboardFiles::emptyKey(*m_xml, onboardPaths(), m_onboard.m_onboardLayer,
            m_onboard.currentOnboardProfileIndex, m_onboard.m_onboardSelectedKeyDec))
        return;
    if (m_onboard.m_onboardPage) {
        if (SoftKeyboardButCustom *cap
            = m_onboard.m_onboardPage->getKeyButtonMap().value(m_onboard.m_onboardSelectedKeyDec))
            cap->setShowText(-1, QString());
    }
    showNotice(tr("Empty the key successful"));
}

void DDevicePage::on_pushButton_Fn1Key_clicked()
{
    // -1 is the no-key state that a configuration change sets.
    if (m_onboard.m_onboardSelectedKeyDec == -1) {
        showNotice(tr("Please select one Key first!"));
        return;
    }
    if (!m_xml)
        return;
    // The result is not checked; the label and the notice follow either way.
    OnboardFiles::setFn1Key(*m_xml, onboardPaths(), m_onboard.currentOnboardProfileIndex,
        m_onboard.m_onboardSelectedKeyDec, m_onboard.m_onboardSelectedKeyCharacter);
    if (m_onboard.m_onboardPage) {
        if (SoftKeyboardButCustom *cap
            = m_onboard.m_onboardPage->getKeyButtonMap().value(m_onboard.m_onboardSelectedKeyDec))
            cap->setShowText(0, QStringLiteral("FN1"));
    }
    showNotice(isDedicatedFn1Model() ? tr("Set FN key successful") : tr("Set FN1 key successful"));
}
