#include "colorwheeltool.h"

#include "xmlinterface.h"

#include <QFile>

ColorWheelTool::ColorWheelTool(QWidget *parent)
    : QWidget(parent)
{
    for (int zone = 0; zone < ZoneCount; ++zone)
        m_zones[zone].ledKeyboardOrSide = zone;
    for (int i = 0; i < 5; ++i)
        m_maxima.append({ 0, 0 });
    emit sigInitColorOver();
}

void ColorWheelTool::setSpeedAndBrightnessMaxNum(int speedMax, int brightnessMax)
{
    m_maxima[0] = { speedMax, brightnessMax };
}

void ColorWheelTool::setSideLightSpeedAndBrightnessMaxNum(int speedMax, int brightnessMax)
{
    m_maxima[1] = { speedMax, brightnessMax };
    emit sigSendKeyboardAndSideLightSpeedAndBrightness(
        m_maxima[0].first, m_maxima[0].second, speedMax, brightnessMax);
}

void ColorWheelTool::setMouseAroundSpeedAndBrightnessMaxNum(int speedMax, int brightnessMax)
{
    m_maxima[2] = { speedMax, brightnessMax };
}

void ColorWheelTool::setMouseScrollSpeedAndBrightnessMaxNum(int speedMax, int brightnessMax)
{
    m_maxima[3] = { speedMax, brightnessMax };
}

void ColorWheelTool::setMouseLogoSpeedAndBrightnessMaxNum(int speedMax, int brightnessMax)
{
    m_maxima[4] = { speedMax, brightnessMax };
}

void ColorWheelTool::setColorInfoData(colorInfoData data)
{
    const int zone = data.ledKeyboardOrSide;
    if (zone < 0 || zone >= ZoneCount)
        return;
    m_zones[zone] = data;
    m_zone = zone;
}

colorInfoData ColorWheelTool::getColorInfoData() const
{
    return colorInfoDataOfZone(m_zone < 0 ? 0 : m_zone);
}

colorInfoData ColorWheelTool::colorInfoDataOfZone(int zone) const
{
    return zone >= 0 && zone < ZoneCount ? m_zones[zone] : colorInfoData();
}

void ColorWheelTool::loadCustomColors(
    const char *profileFilePath, xmlInterface *xml, int profileIndex)
{
    m_profileFilePath = profileFilePath ? QFile::decodeName(profileFilePath) : QString();
    m_xml = xml;
    m_profileIndex = profileIndex;
    m_zone = 0;
    m_customColors.clear();
    if (m_xml && !m_profileFilePath.isEmpty())
        m_xml->listCustomColors(QFile::encodeName(m_profileFilePath).constData(),
            QByteArray::number(m_profileIndex).constData(), m_customColors);
}

void ColorWheelTool::selectLightZone(int zone, int effect, int lightsOff)
{
    if (zone < 0 || zone >= ZoneCount)
        return;
    m_zone = zone;
    colorInfoData data;
    data.ledKeyboardOrSide = zone;
    data.ledType = effect;
    if (m_xml && !m_profileFilePath.isEmpty())
        m_xml->readLightItem(QFile::encodeName(m_profileFilePath).constData(),
            QByteArray::number(m_profileIndex).constData(), zone, effect, &data);
    data.ledOpenOrClose = lightsOff;
    m_zones[zone] = data;
}

void ColorWheelTool::confirmLightSettings()
{
    if (m_deviceKind == 1)
        emit sigSendSetMouseColorData(m_zone < 0 ? 0 : m_zone);
    else if (m_zone == 1)
        emit sigSendSetSideColorData();
    else
        emit sigSendSetKeyboardColorData();
    emit sigSetLightEffectSuccessful();
}

void ColorWheelTool::setLedType(int effect, int lightsOff)
{
    const int zone = m_zone < 0 ? 0 : m_zone;
    if (m_xml && !m_profileFilePath.isEmpty()) {
        const QByteArray path = QFile::encodeName(m_profileFilePath);
        const QByteArray key = QByteArray::number(m_profileIndex);
        if (!m_xml->hasLightItem(path.constData(), key.constData(), zone, effect)) {
            colorInfoData item;
            item.ledKeyboardOrSide = zone;
            item.ledType = effect;
            item.ledBrightness = 3;
            item.ledSpeed = 3;
            item.ledModeR = 255;
            item.ledModeType = 1;
            m_xml->addLightItem(path.constData(), key.constData(), item);
        }
    }
    selectLightZone(zone, effect, lightsOff);
}
