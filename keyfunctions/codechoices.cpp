/*
 * Keeps radio buttons with their codes in the order they were added; check() picks one by code,
 * checkedCode() reads the first checked one back, and buttons() lists them all.
 */
#include "codechoices.h"

#include <QRadioButton>

void CodeChoices::check(int code, int fallback)
{
    // When neither code nor fallback has a button, nothing is checked and the earlier state stays.
    QRadioButton *target = button(code);
    if (!target)
        target = button(fallback);
    if (target)
        target->setChecked(true);
}

int CodeChoices::checkedCode() const
{
    for (const auto &choice : m_choices) {
        if (choice.first->isChecked())
            return choice.second;
    }
    return -1;
}

QRadioButton *CodeChoices::button(int code) const
{
    // With a duplicate code, the first button added wins.
    for (const auto &choice : m_choices) {
        if (choice.second == code)
            return choice.first;
    }
    return nullptr;
}

QList<QRadioButton *> CodeChoices::buttons() const
{
    QList<QRadioButton *> list;
    for (const auto &choice : m_choices)
        list << choice.first;
    return list;
}
