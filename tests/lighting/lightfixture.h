/*
 * Stands in for the keyboard drawing and the light timers so the lighting engine can be stepped
 * and inspected directly. GridPicture implements LightPicture with plain storage: a 6×22 colour
 * grid for keys, one colour per side marker, and a count of key writes. LightFixture builds a
 * lightDealMain on manual tickers, so each frame runs only when a test fires the "key", "side",
 * "mirror" or "send" ticker. It also seeds the engine's random generator to 1, so repeated runs
 * draw the same frames. Members are built in declaration order, so the tickers and picture exist
 * before the engine that uses them, and the engine is destroyed first.
 */
#pragma once

#include "lightdealmain.h"
#include "lightpicture.h"
#include "lightticker.h"

#include <QColor>
#include <QVector>

#include <memory>

// A keyboard picture as plain colours: every key button and side marker remembers the
// last colour the engine gave it.
class GridPicture : public LightPicture
{
public:
    // When no valid flags are given, every marker counts as valid: three markers give {1,1,1}.
    // side starts with that many default QColors.
    explicit GridPicture(int sideMarkers = 0, QVector<int> validStatus = {})
        : side(sideMarkers)
        , valid(validStatus)
    {
        if (valid.isEmpty())
            valid.fill(1, sideMarkers);
    }
    // Row 0–5 and column 0–21 are not checked. keyWrites counts every call, even when the colour
    // is unchanged.
    void setKeyLightColor(int row, int column, const QColor &color) override
    {
        keys[row][column] = color;
        ++keyWrites;
    }
    QColor keyLightColor(int row, int column) const override { return keys[row][column]; }
    int sideMarkerCount() const override { return side.size(); }
    void setSideLightColor(int index, const QColor &color) override { side[index] = color; }
    // value() answers 0 for any index past the list, so a marker without a flag reads as invalid.
    int sideMarkerValidStatus(int index) const override { return valid.value(index, 0); }

    QColor keys[6][22];
    QVector<QColor> side;
    QVector<int> valid;
    int keyWrites = 0;
};

// One engine on manual tickers, with a picture.
struct LightFixture
{
    explicit LightFixture(int sideMarkers = 0)
        : picture(sideMarkers)
        , engine(std::make_unique<lightDealMain>(nullptr, &tickers))
    {
        engine->setLightPicture(&picture);
        engine->random().seed(1);
    }
    void keyFrames(int count = 1) { tickers.ticker("key")->fire(count); }
    void sideFrames(int count = 1) { tickers.ticker("side")->fire(count); }
    void mirror() { tickers.ticker("mirror")->fire(); }
    void send() { tickers.ticker("send")->fire(); }

    ManualLightTickerFactory tickers;
    GridPicture picture;
    std::unique_ptr<lightDealMain> engine;
};

// Defaults give opaque red on black, brightness 4 and speed 2. colorful only selects ledModeType 1
// or 0.
inline colorInfoData lightRecord(int type, QColor fg = QColor(255, 0, 0), bool colorful = false,
    int direction = 0, QColor bg = QColor(0, 0, 0), int brightness = 4, int speed = 2)
{
    colorInfoData c;
    c.ledType = type;
    c.ledBrightness = brightness;
    c.ledSpeed = speed;
    c.ledModeR = fg.red();
    c.ledModeG = fg.green();
    c.ledModeB = fg.blue();
    c.ledBgR = bg.red();
    c.ledBgG = bg.green();
    c.ledBgB = bg.blue();
    c.ledDirection = direction;
    c.ledModeType = colorful ? 1 : 0;
    return c;
}

inline QString rgba(const QColor &c)
{
    // Opaque red gives "255,0,0,255".
    return QString("%1,%2,%3,%4").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha());
}
