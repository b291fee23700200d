/*
 * Converts a stored colour record into a zone's working settings, field by field under the intake
 * rules, and maps an effect speed to a frame period from one of two tables.
 */
#include "lightzoneconfig.h"

#include <algorithm>

LightZoneConfig LightZoneConfig::fromRecord(const colorInfoData &c)
{
    LightZoneConfig work;
    work.ledType = c.ledType;
    work.ledBrightness = c.ledBrightness + 1;
    work.ledSpeed = c.ledSpeed;
    work.ledModeR = std::clamp(c.ledModeR, 0, 255);
    work.ledModeG = std::clamp(c.ledModeG, 0, 255);
    work.ledModeB = std::clamp(c.ledModeB, 0, 255);
    work.ledBgR = std::clamp(c.ledBgR, 0, 255);
    work.ledBgG = std::clamp(c.ledBgG, 0, 255);
    work.ledBgB = std::clamp(c.ledBgB, 0, 255);
    work.ledDirection = c.ledDirection == 6 ? 0 : c.ledDirection == 7 ? 1 : c.ledDirection;
    work.ledModeType = c.ledModeType;
    work.ledOpenOrClose = c.ledOpenOrClose;
    work.ledUpdate = c.ledUpdate;
    return work;
}

namespace LightFrames {

namespace {

constexpr int kShortSpeedTable[] = { 28, 25, 19, 14, 8 };
constexpr int kLongSpeedTable[] = { 28, 26, 24, 22, 20, 17, 14, 12, 10, 8 };

// The speed is clamped before indexing: speed 7 on the five-entry table reads index 4, 8 ms; speed
// -1 reads index 0, 28 ms.
template<std::size_t N> int periodIn(const int (&table)[N], int speed)
{
    return table[std::clamp(speed, 0, int(N) - 1)];
}

} // namespace

int speedPeriod(bool shortTable, int speed)
{
    return shortTable ? periodIn(kShortSpeedTable, speed) : periodIn(kLongSpeedTable, speed);
}

} // namespace LightFrames
