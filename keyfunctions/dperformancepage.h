#pragma once

#include "xmlrecords.h"

#include <QString>
#include <QWidget>

class MainHidInterFace;
class xmlInterface;
class QPushButton;

// The keyboard's function-lock page (tool page 0).
class DPerformancePage : public QWidget
{
    Q_OBJECT
public:
    explicit DPerformancePage(QWidget *parent = nullptr);

    void setInterfaces(MainHidInterFace *hid, xmlInterface *xml);
    // Both paths are copied whole.
    void setConfigPaths(const char *macroFilePath, const char *profileFilePath);
    void setProfileIndex(int index) { m_profileIndex = index; }
    // Reads the profile's four function settings.
    void loadFunctionSettings();
    void retranslate();
    void applyTheme() { }

    MainHidInterFace *hidInterface() const { return m_hid; }
    xmlInterface *xml() const { return m_xml; }
    QString macroFilePath() const { return m_macroFilePath; }
    QString profileFilePath() const { return m_profileFilePath; }
    int profileIndex() const { return m_profileIndex; }
    const FunctionSettingInfo &functionSettings() const { return m_settings; }

signals:
    void sigResetoreCurrentProfile();

private:
    MainHidInterFace *m_hid = nullptr;
    xmlInterface *m_xml = nullptr;
    QString m_macroFilePath;
    QString m_profileFilePath;
    int m_profileIndex = 1;
    FunctionSettingInfo m_settings;
    QPushButton *m_restore = nullptr;
};
