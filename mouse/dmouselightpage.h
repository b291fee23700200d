#pragma once

#include "mouselayoutfile.h"

#include <QList>
#include <QString>
#include <QWidget>

class MouseLedMarker;
class QPushButton;
class QToolButton;
class mouseLightButtonCustom;
class xmlInterface;

namespace Ui {
class DMouseLightPage;
}

// The mouse part of the lighting view: the mouse picture with one LED marker per LED slot
// of the layout file, and a row of the three zone buttons (Scroll, Around, Logo) with the
// two link buttons between them that tie the Scroll or Logo zone to the Around zone. The
// links are stored as `linkStatus` of the profile's light1 and light2.
class DMouseLightPage : public QWidget
{
    Q_OBJECT
public:
    explicit DMouseLightPage(const QString &hidName, QWidget *parent = nullptr);
    ~DMouseLightPage() override;

    // Builds one marker per LED slot of the model's layout file.
    void loadMouseLightInfo(const QString &hidName);
    // The LED markers in layout order: marker n shows LED n.
    QList<MouseLedMarker *> getLightButtonList() const;
    QList<mouseLightButtonCustom *> markers() const { return m_markers; }
    // Copied, at most 255 bytes.
    void setProfileXmlInfo(const char *profileFilePath, xmlInterface *xml);
    void setProfileIndex(int index) { m_profileIndex = index; }
    // Reads both links, sets the buttons and emits both link signals (Scroll first).
    void loadLinkStatus();
    // 1 disables the zone row; any other value enables it.
    void setLightDisabled(int disabled);
    // The mouse's light switched off (or on again): the picture shows its LEDs off.
    void setLightSwitchedOff(bool off);
    bool isLightSwitchedOff() const { return m_lightOff; }
    void retranslate();
    void applyTheme();

    QString hidName() const { return m_hidName; }
    QString profileFilePath() const { return QString::fromUtf8(m_profileFilePath); }
    int profileIndex() const { return m_profileIndex; }
    int currentZone() const { return m_currentZone; }
    bool isScrollLinked() const { return m_scrollLinked == 1; }
    bool isLogoLinked() const { return m_logoLinked == 1; }

signals:
    void sigScrollLinkStatus(int status);
    void sigLogoLinkStatus(int status);
    void sigSelectMouseLightType(int selLightType);

private slots:
    void on_toolButton_AroundType_clicked();
    void on_toolButton_ScrollType_clicked();
    void on_toolButton_LogoType_clicked();
    void on_pushButton_LinkScroll_clicked();
    void on_pushButton_LinkLogo_clicked();

private:
    // One link button: its light (1 Scroll, 2 Logo), buttons and state, the other zone's
    // handler and the signal that reports the link.
    struct Link
    {
        int light;
        QPushButton *button;
        QToolButton *zone;
        QToolButton *otherZoneButton;
        int *linked;
        int otherLinked;
        void (DMouseLightPage::*otherHandler)();
        void (DMouseLightPage::*changed)(int);
    };
    void toggleLink(const Link &link);
    void parseMouseLightInfo(const MouseLayoutInfo &info);
    void setToolTips();
    // 1 or 2: the zone's stored link, as 0 or 1.
    int readLink(int light) const;
    void writeLink(int light, int linked);

    Ui::DMouseLightPage *ui = nullptr;
    QString m_hidName;
    QList<mouseLightButtonCustom *> m_markers;
    int m_currentZone = 0;
    int m_scrollLinked = 0;
    int m_logoLinked = 0;
    bool m_lightOff = false;
    QByteArray m_profileFilePath;
    xmlInterface *m_xml = nullptr;
    int m_profileIndex = 1;
};
