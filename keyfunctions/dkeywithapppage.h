#pragma once

#include "keyassignpage.h"

#include <QFileInfo>

namespace Ui {
class DKeyWithAppPage;
}

// Key-function editor making a key start a program (function 8): the program is picked in
// a file box and OK stores its absolute path.
class DKeyWithAppPage : public KeyAssignPage
{
    Q_OBJECT
public:
    explicit DKeyWithAppPage(QWidget *parent = nullptr);
    ~DKeyWithAppPage() override;
    static constexpr int OperateType = KeyFunctionType::LaunchApplication;

    // Forgets the program picked for the previous key and shows this key's stored program.
    void loadCustomKeyInfo() override;
    QString pickedPath() const { return m_appPath; }
    QString shownPath() const;
    void retranslate() override;
    void applyTheme() override;

private slots:
    void on_pushButton_selectAppPath_clicked();
    void on_pushButton_OK_clicked();
    void on_pushButton_Cancel_clicked();

private:
    Ui::DKeyWithAppPage *ui = nullptr;
    QString m_appPath;
    QFileInfo m_appFileInfo;
};
