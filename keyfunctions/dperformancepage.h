#pragma once

#include "themecolorinfo.h"
#include "xmlrecords.h"

#include <QString>
#include <QWidget>

class MainHidInterFace;
class xmlInterface;

namespace Ui {
class DPerformancePage;
}

// The keyboard's key locks page: which key combinations are blocked while Win Lock is on,
// kept per software profile (`function`/`Setting`). Every click saves at once; nothing
// goes to the device (the device link filters the keys). Not used for mice.
class DPerformancePage : public QWidget
{
    Q_OBJECT
public:
    explicit DPerformancePage(QWidget *parent = nullptr);
    ~DPerformancePage() override;

    void setInterfaces(MainHidInterFace *hid, xmlInterface *xml);
    // Both paths are copied whole.
    void setConfigPaths(const char *macroFilePath, const char *profileFilePath);
    void setProfileIndex(int index) { m_profileIndex = index; }
    // Ticks the boxes from the profile's four settings; writes nothing.
    void loadFunctionSettings();
    // Writes the four boxes' states as "1" or "0".
    void saveFunctionSettings();
    void retranslate();
    void applyTheme();

    // The page's style sheet for a theme: frame, label, check boxes and buttons.
    static QString styleSheet(const ThemeColorInfo &theme);
    // A stored setting reads as ticked when its integer reading is not 0.
    static bool isTicked(const char *value);

    int profileIndex() const { return m_profileIndex; }
    // The settings last loaded or saved.
    const FunctionSettingInfo &functionSettings() const { return m_settings; }

signals:
    void sigResetoreCurrentProfile();
    // The desktop's keyboard settings could not be opened; `text` tells the user.
    void sigPropertiesNotOpened(const QString &text);

private slots:
    void on_checkBox_disableALT_TAB_clicked();
    void on_checkBox_disableALT_F4_clicked();
    void on_checkBox_disableSHIFT_TAB_clicked();
    void on_checkBox_disableWindowsKey_clicked();
    void on_pushButton_Restore_clicked();
    void on_pushButton_keyboardProperties_clicked();

private:
    Ui::DPerformancePage *ui;
    MainHidInterFace *m_hid = nullptr;
    xmlInterface *m_xml = nullptr;
    QString m_macroFilePath;
    QString m_profileFilePath;
    int m_profileIndex = 1;
    FunctionSettingInfo m_settings;
};
