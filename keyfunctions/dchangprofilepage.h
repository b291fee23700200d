#pragma once

#include "keyassignpage.h"

#include <QMap>

namespace Ui {
class DChangProfilePage;
}

// Key-function editor making a key switch to another software profile (function 7): the
// profiles of the profile file in a list, OK stores the chosen profile's index.
class DChangProfilePage : public KeyAssignPage
{
    Q_OBJECT
public:
    explicit DChangProfilePage(QWidget *parent = nullptr);
    ~DChangProfilePage() override;
    static constexpr int OperateType = KeyFunctionType::SwitchProfile;

    // Lists the profiles in numeric order of their index and selects the key's target
    // (by name; the first profile when the key has none).
    void loadCustomKeyInfo() override;
    // Index of the selected profile (the choice counts only at OK); -1 when the list is
    // empty.
    int selectedProfile() const;
    void retranslate() override;
    void applyTheme() override;

private slots:
    void on_pushButton_OK_clicked();
    void on_pushButton_Cancel_clicked();

private:
    Ui::DChangProfilePage *ui = nullptr;
    // Every profile name seen, by index; a deleted profile's last name stays.
    QMap<int, QString> m_profileNames;
};
