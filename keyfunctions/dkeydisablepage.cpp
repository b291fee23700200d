/*
 * Switches the current key off: it shows the key's label and, on OK, stores the disable function
 * for it with the value -1.
 */
#include "dkeydisablepage.h"
#include "ui_dkeydisablepage.h"

#include "ddatamanager.h"
#include "keyassignstyles.h"

DKeyDisablePage::DKeyDisablePage(QWidget *parent)
    : KeyAssignPage(parent)
    , ui(new Ui::DKeyDisablePage)
{
    ui->setupUi(this);
    // Fills the label before any key has been chosen.
    showKeyName(ui->label_KeyChar, QString());
    setButtonFrame(ui->frame);
    applyTheme();
}

DKeyDisablePage::~DKeyDisablePage()
{
    delete ui;
}

void DKeyDisablePage::setCurrentKey(int keyCode, const QString &keyLabel)
{
    KeyAssignPage::setCurrentKey(keyCode, keyLabel);
    showKeyName(ui->label_KeyChar, keyLabel);
}

void DKeyDisablePage::retranslate()
{
    ui->retranslateUi(this);
    // retranslateUi resets the label's text, so the key's name is shown again.
    showKeyName(ui->label_KeyChar, m_keyLabel);
}

void DKeyDisablePage::applyTheme()
{
    const ThemeColorInfo theme = DDataManager::getInstance()->getThemeColorInfo();
    // The key-label sheet goes on the whole page.
    setStyleSheet(KeyAssignStyles::keyLabelSheet(theme));
    applyButtonTheme();
}

void DKeyDisablePage::on_pushButton_OK_clicked()
{
    // Replaces whatever the key had: saving removes the old record first.
    saveKeyRecord(OperateType, QString::number(-1), 1, 1);
}

void DKeyDisablePage::on_pushButton_Cancel_clicked()
{
    emit sigClickedCancel();
}
