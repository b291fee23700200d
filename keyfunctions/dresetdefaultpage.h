#pragma once

#include "keyassignpage.h"

namespace Ui {
class DResetDefaultPage;
}

// Key-function editor that gives the key back its own function: its OK removes the key's
// record from the key file, and the config's copy of a macro that no other key binds.
class DResetDefaultPage : public KeyAssignPage
{
    Q_OBJECT
public:
    explicit DResetDefaultPage(QWidget *parent = nullptr);
    ~DResetDefaultPage() override;

    void setCurrentKey(int keyCode, const QString &keyLabel) override;
    // The reset page has nothing to read.
    void loadCustomKeyInfo() override { }
    void retranslate() override;
    void applyTheme() override;

public slots:
    // Removes the record (and an unshared macro copy), then emits sigShoudUpdateKeyboard
    // and sigCustomKeyInfoSaveSuccessful. Does nothing without a key.
    void confirm();
    void on_pushButton_OK_clicked() { confirm(); }
    void on_pushButton_Cancel_clicked();

private:
    Ui::DResetDefaultPage *ui = nullptr;
};
