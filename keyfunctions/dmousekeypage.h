#pragma once

#include "keychoicepage.h"

namespace Ui {
class DMouseKeyPage;
}

// Key-function editor making a key act as a mouse button, a wheel step or, on a mouse, the
// sniper key (function 4). Default "Mouse Left".
class DMouseKeyPage : public KeyChoicePage
{
    Q_OBJECT
public:
    explicit DMouseKeyPage(QWidget *parent = nullptr);
    ~DMouseKeyPage() override;
    static constexpr int OperateType = KeyFunctionType::Mouse;
    static constexpr int DefaultCode = 0;
    // Kind 1 (mouse) shows the "Sniper Key" choice; any other kind hides it.
    void setSniperKeyVisible(int deviceKind);
    bool isSniperKeyVisible() const;

    void retranslate() override;
    void applyTheme() override;

private:
    Ui::DMouseKeyPage *ui = nullptr;
};
