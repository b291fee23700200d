#pragma once

#include "keyassignpage.h"

// Key-function editor that gives the key back its own function: its OK removes the key's
// record from the key file.
class DResetDefaultPage : public KeyAssignPage
{
    Q_OBJECT
public:
    explicit DResetDefaultPage(QWidget *parent = nullptr)
        : KeyAssignPage(parent)
    {
    }
    // The reset page has nothing to read.
    void loadCustomKeyInfo() override { }

public slots:
    // Removes the record, then emits sigShoudUpdateKeyboard and sigCustomKeyInfoSaveSuccessful.
    void confirm();
};
