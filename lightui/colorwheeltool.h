#pragma once

#include "xmlrecords.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>

class xmlInterface;

// The lighting settings panel: edits the settings of one light zone at a time (effect,
// brightness, speed, colours, direction) as a colorInfoData record.
class ColorWheelTool : public QWidget
{
    Q_OBJECT
public:
    static constexpr int ZoneCount = 3;

    explicit ColorWheelTool(QWidget *parent = nullptr);

    void setDeviceKind(int kind) { m_deviceKind = kind; }
    int deviceKind() const { return m_deviceKind; }
    // Speed and brightness maxima of the keyboard keys, the side strip and the mouse zones.
    void setSpeedAndBrightnessMaxNum(int speedMax, int brightnessMax);
    void setSideLightSpeedAndBrightnessMaxNum(int speedMax, int brightnessMax);
    void setMouseAroundSpeedAndBrightnessMaxNum(int speedMax, int brightnessMax);
    void setMouseScrollSpeedAndBrightnessMaxNum(int speedMax, int brightnessMax);
    void setMouseLogoSpeedAndBrightnessMaxNum(int speedMax, int brightnessMax);
    // Pairs (speed, brightness) in the order keyboard keys, side, Around, Scroll, Logo.
    QList<QPair<int, int>> speedAndBrightnessMaxima() const { return m_maxima; }

    // Takes the record as the one of its zone and makes that zone current.
    void setColorInfoData(colorInfoData data);
    colorInfoData getColorInfoData() const;
    colorInfoData colorInfoDataOfZone(int zone) const;

    void clearCustomColors() { m_customColors.clear(); }
    // Keeps the profile for later reads and writes and rebuilds the swatches from it.
    void loadCustomColors(const char *profileFilePath, xmlInterface *xml, int profileIndex);
    QList<CustomColorInfo> customColors() const { return m_customColors; }

    // Makes the zone current with the effect; the record of the zone reads the profile's
    // item of that effect when there is one.
    void selectLightZone(int zone, int effect, int lightsOff);
    int currentZone() const { return m_zone; }
    // Makes the effect current on the current zone; a zone without an item of the effect
    // gets the default item in the profile first.
    void setLedType(int effect, int lightsOff);
    void setSideLightPageSelected(bool selected) { m_sidePageSelected = selected; }
    // The panel's OK: announces the current zone's settings.
    void confirmLightSettings();
    void retranslate() { }
    void applyTheme() { }

signals:
    void sigSendUpdataColorBuildUp(QList<double> listColorScale, QList<QColor> listColor);
    void sigInitColorOver();
    void sigSendSetKeyboardColorData();
    void sigSendSetSideColorData();
    void sigSelectKeyboardLightType(int selLedType);
    void sigSelectSideLightType(int selLedType);
    void sigLightOpenOrCloseType(int ledOpenOrClose);
    void sigSetLightEffectSuccessful();
    void sigLightCancelSettings(int ledSelMode);
    void sigLightConfigHaveChanged(int lightConfigChangedFrom, int ledSelMode);
    void sigSelectightTypeMouseAround(int selLedType);
    void sigSelectightTypeMouseScroll(int selLedType);
    void sigSelectightTypeMouseLogo(int selLedType);
    void sigSendSetMouseColorData(int ligetType);
    void sigSendKeyboardAndSideLightSpeedAndBrightness(
        int keyboardSpeedMax, int keyboardBrightnessMax, int sideSpeedMax, int sideBrightnessMax);

private:
    int m_deviceKind = 0;
    int m_zone = -1;
    colorInfoData m_zones[ZoneCount];
    QList<QPair<int, int>> m_maxima;
    QList<CustomColorInfo> m_customColors;
    QString m_profileFilePath;
    xmlInterface *m_xml = nullptr;
    int m_profileIndex = 1;
    bool m_sidePageSelected = false;
};
