#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class MouseLedMarker;
class QCheckBox;
class xmlInterface;

// The mouse lighting view: the three zones and the links of the Scroll and Logo zones to
// the Around zone.
class DMouseLightPage : public QWidget
{
    Q_OBJECT
public:
    explicit DMouseLightPage(const QString &hidName, QWidget *parent = nullptr);

    void loadMouseLightInfo(const QString &hidName) { m_hidName = hidName; }
    // The LED markers of the mouse picture, in layout order (none until the picture exists).
    QList<MouseLedMarker *> getLightButtonList() const { return {}; }
    // Copied whole.
    void setProfileXmlInfo(const char *profileFilePath, xmlInterface *xml);
    void setProfileIndex(int index) { m_profileIndex = index; }
    // Reads linkStatus of light1 and light2, sets both check boxes, emits both signals.
    void loadLinkStatus();
    // 1 disables the zone controls.
    void setLightDisabled(int disabled);
    void retranslate();
    void applyTheme() { }

    QString hidName() const { return m_hidName; }
    QString profileFilePath() const { return m_profileFilePath; }
    int profileIndex() const { return m_profileIndex; }
    bool isScrollLinked() const;
    bool isLogoLinked() const;

signals:
    void sigScrollLinkStatus(int status);
    void sigLogoLinkStatus(int status);
    void sigSelectMouseLightType(int selLightType);

private:
    QString m_hidName;
    QString m_profileFilePath;
    xmlInterface *m_xml = nullptr;
    int m_profileIndex = 1;
    QCheckBox *m_scrollLink = nullptr;
    QCheckBox *m_logoLink = nullptr;
};
