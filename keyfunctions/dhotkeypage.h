#pragma once

#include "keychoicepage.h"

namespace Ui {
class DHotKeyPage;
}

// Key-function editor assigning a system shortcut (function 9): close window, show desktop,
// copy, paste and the like. Default "Show desktop"; code 1 (switch window) has no choice.
class DHotKeyPage : public KeyChoicePage
{
    Q_OBJECT
public:
    explicit DHotKeyPage(QWidget *parent = nullptr);
    ~DHotKeyPage() override;
    static constexpr int OperateType = KeyFunctionType::Shortcut;
    static constexpr int DefaultCode = 2;

    void retranslate() override;
    void applyTheme() override;

private:
    Ui::DHotKeyPage *ui = nullptr;
};
