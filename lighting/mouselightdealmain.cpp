#include "mouselightdealmain.h"

namespace {

constexpr int kAroundDpiEffect = 7;
constexpr int kAroundSpeedRespond = 8;
constexpr int kZoneDpiEffect = 3;

} // namespace

mouseLightDealMain::mouseLightDealMain(QObject *parent)
    : QObject(parent)
{
}

void mouseLightDealMain::setAroundLightConfig(const colorInfoData &config)
{
    m_aroundMode = config.ledType;
    m_aroundTickerOn = true;
    m_scrollTickerOn = true;
    m_logoTickerOn = true;
}

void mouseLightDealMain::setScrollLightConfig(const colorInfoData &config)
{
    m_scrollMode = config.ledType;
}

void mouseLightDealMain::setLogoLightConfig(const colorInfoData &config)
{
    m_logoMode = config.ledType;
}

void mouseLightDealMain::stopAllThreads()
{
    m_aroundTickerOn = false;
    m_scrollTickerOn = false;
    m_logoTickerOn = false;
}

void mouseLightDealMain::setColorBuildUp(const QList<QColor> &colors, int index)
{
    m_dpiColors = colors;
    m_dpiLevel = index - 1;
}

void mouseLightDealMain::advanceDpiLightLevel()
{
    if (!m_aroundTickerOn)
        return;
    if (m_aroundMode != kAroundDpiEffect && m_scrollMode != kZoneDpiEffect
        && m_logoMode != kZoneDpiEffect)
        return;
    m_dpiLevel = (m_dpiLevel + 1) % DpiLevels;
}

void mouseLightDealMain::triggerClickLight()
{
    if (m_aroundTickerOn && m_aroundMode == kAroundSpeedRespond)
        ++m_clickPresses;
}
