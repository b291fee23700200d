#pragma once

#include "xmlrecords.h"

#include <QList>
#include <QString>
#include <QWidget>

class xmlInterface;

// The mouse's DPI levels (tool page 4).
class DmouseConfigView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int LevelCount = 5;

    explicit DmouseConfigView(QWidget *parent = nullptr);

    // Copied whole.
    void setProfileXmlInfo(const char *profileFilePath, xmlInterface *xml);
    void setProfileIndex(int index) { m_profileIndex = index; }
    // Reads the DPI levels and the level in use.
    void loadProfileConfig();
    void setEnableXYSupported(bool supported) { m_enableXY = supported; }
    // Level in use 1..5 to the next one, 5 back to 1; saved, then sigDpiConfigChanged.
    void switchToNextDpiLevel();
    void retranslate() { loadProfileConfig(); }
    void applyTheme() { }

    int usingIndex() const { return m_usingIndex; }
    QList<DpiConfigInfo> levels() const { return m_levels; }
    bool isEnableXYSupported() const { return m_enableXY; }
    QString profileFilePath() const { return m_profileFilePath; }
    int profileIndex() const { return m_profileIndex; }

signals:
    void sigDpiConfigChanged();

private:
    QString m_profileFilePath;
    xmlInterface *m_xml = nullptr;
    int m_profileIndex = 1;
    int m_usingIndex = 1;
    QList<DpiConfigInfo> m_levels;
    bool m_enableXY = false;
};
