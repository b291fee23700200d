#pragma once

#include <QColor>
#include <QtGlobal>

// The effect state of one LED (a key, a side LED, a mouse LED slot): its base colour, its
// intensity and two counters whose meaning each effect gives them.
struct LedState
{
    qint32 red = 0;
    qint32 green = 0;
    qint32 blue = 0;
    qint32 level = 0; // 0..255
    qint32 stage = 0; // 0 idle, 1 rising, 2 falling, further values per effect
    qint32 count = 0;
    qint32 spare = 0;

    void setColor(const QColor &c)
    {
        red = c.red();
        green = c.green();
        blue = c.blue();
    }
    QColor color() const { return QColor(red, green, blue); }
    // State with a colour, level, stage and count (spare 0).
    static LedState make(const QColor &c, int level, int stage, int count)
    {
        LedState s;
        s.setColor(c);
        s.level = level;
        s.stage = stage;
        s.count = count;
        return s;
    }
};

// The shared step mechanics of the lighting effects.
namespace LightSteps {

inline int saturatingAdd(int a, int b)
{
    return a + b > 255 ? 255 : a + b;
}
inline int saturatingSub(int a, int b)
{
    return a - b < 0 ? 0 : a - b;
}

// Raises (stage 1) or lowers (stage 2) *level by step, clamped to 0..255. Returns 1 when
// the top was already reached (the level then stays 255), 2 when the bottom was, else 0;
// a level that lands exactly on a bound reports it at the next call. Other stages leave
// the level alone and return 0.
int stepLevel(qint32 *level, int step, int stage);

// One breathing step of a key or marker: the level rises (stage 1) to the top, then falls
// (stage 2); at the bottom it turns to rising again and true is returned: the hold between
// two breaths begins.
bool stepBreath(LedState &s, int step);

// The stage after `stage` in the rise, fall, rest cycle: stage 3 becomes `fold`.
inline int nextStage(int stage, int fold)
{
    ++stage;
    return stage == 3 ? fold : stage;
}

// Moves a colour on the edge of the saturated hue hexagon by step toward the next corner:
// odd set runs red, yellow, green, cyan, blue, magenta; odd clear the other way round.
// Colours off the hexagon (white, black, greys, pastel) stay as they are.
QColor hueStep(const QColor &color, int odd, int step);
// Direction 0 steps with odd clear, 1 with odd set, any other leaves the colour alone.
QColor hueStepByDirection(const QColor &color, int direction, int step);

// Blends colour c over o at level l: (c * l + o * (255 - l)) / 256 per channel.
inline int blendChannel(int c, int o, int l)
{
    return (c * l + o * (255 - l)) / 256;
}
inline QColor blend(const QColor &c, const QColor &o, int level)
{
    return QColor(blendChannel(c.red(), o.red(), level), blendChannel(c.green(), o.green(), level),
        blendChannel(c.blue(), o.blue(), level));
}
inline QColor blend(const LedState &s, const QColor &o)
{
    return QColor(blendChannel(s.red, o.red(), s.level), blendChannel(s.green, o.green(), s.level),
        blendChannel(s.blue, o.blue(), s.level));
}

inline bool isBlack(const QColor &c)
{
    return c.red() == 0 && c.green() == 0 && c.blue() == 0;
}

// QColor::darker(factor), remembered: the effects step through a few hundred colours over
// and over, and each darkening goes through HSV and back.
QColor rememberedDarker(const QColor &c, int factor);

// Darkens a colour by factor percent (100 leaves it unchanged), keeping its opacity.
inline QColor darken(const QColor &c, int factor)
{
    return factor == 100 ? c : rememberedDarker(c, factor);
}

} // namespace LightSteps
