/*
 * Gives a key back its default. confirm reads the key's record and, when this key is the last one
 * binding a macro, removes the config's copy of that macro; it then removes the record and tells
 * the device page. Loading reads nothing; the page only shows the key's name.
 */
#include "dresetdefaultpage.h"
#include "ui_dresetdefaultpage.h"

#include "ddatamanager.h"
#include "keyassignstyles.h"
#include "xmlinterface.h"

DResetDefaultPage::DResetDefaultPage(QWidget *parent)
    : KeyAssignPage(parent)
    , ui(new Ui::DResetDefaultPage)
{
    ui->setupUi(this);
    // No key yet, so the name label starts hidden.
    showKeyName(ui->label_KeyChar, QString());
    setButtonFrame(ui->frame);
    applyTheme();
}

DResetDefaultPage::~DResetDefaultPage()
{
    delete ui;
}

void DResetDefaultPage::setCurrentKey(int keyCode, const QString &keyLabel)
{
    KeyAssignPage::setCurrentKey(keyCode, keyLabel);
    showKeyName(ui->label_KeyChar, keyLabel);
}

void DResetDefaultPage::retranslate()
{
    ui->retranslateUi(this);
    // Shows the stored key name again, so after retranslation the label still matches the current
    // key.
    showKeyName(ui->label_KeyChar, m_keyLabel);
}

void DResetDefaultPage::applyTheme()
{
    setStyleSheet(KeyAssignStyles::keyLabelSheet(DDataManager::getInstance()->getThemeColorInfo()));
    applyButtonTheme();
}

void DResetDefaultPage::confirm()
{
    if (!canWrite())
        return;
    const QByteArray path = keyFileName();
    const QByteArray config = profileKey();
    CustomKeyInfo record;
    // A failed read or a record of any other function goes straight to removing the record.
    if (readKeyRecord(&record) && KeyFunctionText::number(record.operateType) == KeyFunctionType::Macro) {
        // The config's copy of the macro goes with the last key that binds it.
        const int count = m_xml->countMacroKeyRecords(
            path.constData(), config.constData(), nullptr, record.Value);
        // A count of 1 means only this key binds the macro; with more, the copy stays for the
        // other keys. Value is parsed and written back as a plain number, e.g. "3" removes copy 3.
        if (count == 1) {
            const QByteArray macroIndex = QByteArray::number(KeyFunctionText::number(record.Value));
            m_xml->removeBindMacro(path.constData(), config.constData(), macroIndex.constData());
        }
    }
    // Removed whether or not the key had a record.
    m_xml->removeKeyRecord(
        path.constData(), config.constData(), QByteArray::number(m_keyCode).constData());
    // Both signals fire even when there was nothing to remove.
    emit sigShoudUpdateKeyboard(m_keyCode);
    emit sigCustomKeyInfoSaveSuccessful();
}

void DResetDefaultPage::on_pushButton_Cancel_clicked()
{
    emit sigClickedCancel();
}
