#pragma once

#include "xmlrecords.h"

#include <QColor>

// Working settings of one light zone (keyboard keys, side strip, mouse zones): a stored
// record's fields after the intake rules.
struct LightZoneConfig
{
    int ledType = 0;
    int ledBrightness = 0; // the record's brightness plus one
    int ledSpeed = 0;
    int ledModeR = 0;
    int ledModeG = 0;
    int ledModeB = 0;
    int ledBgR = 0;
    int ledBgG = 0;
    int ledBgB = 0;
    int ledDirection = 0; // 6 (clockwise) and 7 (anticlockwise) folded to 0 and 1
    int ledModeType = 1;
    int ledOpenOrClose = 0;
    int ledUpdate = 0;
    QColor foreground() const { return QColor(ledModeR, ledModeG, ledModeB); }
    QColor background() const { return QColor(ledBgR, ledBgG, ledBgB); }

    // The record's fields: brightness plus one, colours clamped to 0..255, directions 6 and 7
    // folded to 0 and 1, the rest as stored.
    static LightZoneConfig fromRecord(const colorInfoData &record);
};

// Frame tickers of the effect engines.
namespace LightFrames {

constexpr int TickerMin = 8;
constexpr int TickerMax = 28;
constexpr int TickerStart = 15;
constexpr int FixedTickerPeriod = 30; // the mirror and send tickers

// Frame period in ms of a speed: the short table (five speeds) or the long one (ten). A
// speed outside the table takes the nearest end.
int speedPeriod(bool shortTable, int speed);

} // namespace LightFrames
