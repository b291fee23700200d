/*
 * Implements KeyChoicePage: its radio buttons and their codes live in a CodeChoices list, loading
 * turns the stored record into a checked button, and OK or an auto-apply click writes the checked
 * code back through saveKeyRecord.
 */
#include "keychoicepage.h"

#include "xmltext.h"

#include <QRadioButton>

KeyChoicePage::KeyChoicePage(int operateType, int defaultCode, QWidget *parent)
    : KeyAssignPage(parent)
    , m_operateType(operateType)
    , m_defaultCode(defaultCode)
{
}

void KeyChoicePage::addChoice(QRadioButton *button, int code)
{
    m_choices.add(button, code);
    // Checking a choice from code emits no click, so loading never saves.
    connect(button, &QRadioButton::clicked, this, [this] {
        // Auto-apply saves only when m_autoApply is exactly 1.
        if (m_autoApply == 1)
            on_pushButton_OK_clicked();
    });
}

void KeyChoicePage::loadCustomKeyInfo()
{
    // The stored value counts only when readOwnRecord succeeds for this editor's function and the
    // value begins with a number; otherwise the default code is checked.
    const int code = readOwnRecord(m_operateType) && xmltext::startsWithNumber(m_keyInfo.Value)
        ? KeyFunctionText::number(m_keyInfo.Value)
        : m_defaultCode;
    m_choices.check(code, m_defaultCode);
}

void KeyChoicePage::saveCustomKeyInfo(int code)
{
    saveKeyRecord(m_operateType, QString::number(code));
}

void KeyChoicePage::on_pushButton_OK_clicked()
{
    const int code = m_choices.checkedCode();
    // -1 means no choice is checked, and then nothing is written.
    if (code != -1)
        saveCustomKeyInfo(code);
}

void KeyChoicePage::on_pushButton_Cancel_clicked()
{
    emit sigClickedCancel();
}
