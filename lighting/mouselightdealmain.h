#pragma once

#include "lightfeeds.h"
#include "xmlrecords.h"

#include <QColor>
#include <QList>
#include <QObject>

// The software lighting engine of the mouse: one effect in each of its three light zones
// (Around, Scroll, Logo). The mouse's device link drives the DPI and click effects.
class mouseLightDealMain : public QObject, public MouseLightFeed
{
    Q_OBJECT
public:
    static constexpr int DpiLevels = 5;

    explicit mouseLightDealMain(QObject *parent = nullptr);

    // Zone settings; the Around zone's settings start the effects of all three zones.
    void setAroundLightConfig(const colorInfoData &config);
    void setScrollLightConfig(const colorInfoData &config);
    void setLogoLightConfig(const colorInfoData &config);
    void stopAllThreads();
    // The DPI level colours and the current level, counted from 1.
    void setColorBuildUp(const QList<QColor> &colors, int index);

    // Steps the DPI level 0..4 and round while a zone shows the DPI effect (Around 7,
    // Scroll or Logo 3); nothing otherwise.
    void advanceDpiLightLevel() override;
    // Starts the click effect while the Around zone runs Speed Respond (8).
    void triggerClickLight() override;

    bool isEffectRunning() const { return m_aroundTickerOn; }
    int getDpiLevel() const { return m_dpiLevel; }
    int clickPressCount() const { return m_clickPresses; }

private:
    QList<QColor> m_dpiColors;
    int m_dpiLevel = 0;
    bool m_aroundTickerOn = false;
    bool m_scrollTickerOn = false;
    bool m_logoTickerOn = false;
    int m_aroundMode = -1;
    int m_scrollMode = -1;
    int m_logoMode = -1;
    int m_clickPresses = 0;
};
