#pragma once

#include "keyassignpage.h"

namespace Ui {
class DKeyDisablePage;
}

// Key-function editor that switches a key off (function 5, Value "-1").
class DKeyDisablePage : public KeyAssignPage
{
    Q_OBJECT
public:
    explicit DKeyDisablePage(QWidget *parent = nullptr);
    ~DKeyDisablePage() override;
    static constexpr int OperateType = KeyFunctionType::Disable;

    void setCurrentKey(int keyCode, const QString &keyLabel) override;
    // Nothing of the key's record is shown.
    void loadCustomKeyInfo() override { }
    void retranslate() override;
    void applyTheme() override;

public slots:
    void on_pushButton_OK_clicked();
    void on_pushButton_Cancel_clicked();

private:
    Ui::DKeyDisablePage *ui = nullptr;
};
