#pragma once

#include <QList>
#include <QPair>

class QRadioButton;

// The radio buttons of an editor that picks one code from a list, in the order OK looks
// for the checked one.
class CodeChoices
{
public:
    void add(QRadioButton *button, int code) { m_choices.append({ button, code }); }
    // Checks the button of `code`, or the one of `fallback` when no button has it.
    void check(int code, int fallback);
    // Code of the first checked button in search order; -1 when none is checked.
    int checkedCode() const;
    QRadioButton *button(int code) const;
    QList<QRadioButton *> buttons() const;

private:
    QList<QPair<QRadioButton *, int>> m_choices;
};
