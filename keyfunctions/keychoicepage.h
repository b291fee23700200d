#pragma once

#include "codechoices.h"
#include "keyassignpage.h"

// A key-function editor that picks one code of its function from a list of radio buttons
// (shortcut, mouse button, multimedia): loading checks the stored code, or the default one
// when the key holds another function or a code no button has; OK saves the checked code;
// in auto-apply mode a click on a choice saves it at once.
class KeyChoicePage : public KeyAssignPage
{
    Q_OBJECT
public:
    KeyChoicePage(int operateType, int defaultCode, QWidget *parent = nullptr);

    void loadCustomKeyInfo() override;
    // Writes the record of this editor's function with that code.
    void saveCustomKeyInfo(int code);
    // Code of the checked choice; -1 when none is checked.
    int checkedCode() const { return m_choices.checkedCode(); }
    QRadioButton *choiceButton(int code) const { return m_choices.button(code); }

protected:
    // Adds the choices in the order OK looks for the checked one.
    void addChoice(QRadioButton *button, int code);

protected slots:
    void on_pushButton_OK_clicked();
    void on_pushButton_Cancel_clicked();

private:
    CodeChoices m_choices;
    int m_operateType;
    int m_defaultCode;
};
