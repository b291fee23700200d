/*
 * Implements the shared step helpers of the lighting effects: a per-thread memo in front of
 * QColor::darker, the clamped level ramp with the breathing cycle built on it, and the walk around
 * the hue hexagon. stepBreath drives stepLevel and flips LedState::stage at each bound that
 * stepLevel reports. The hue functions only read colours and return new ones.
 */
#include "ledstate.h"

#include <QRgba64>

#include <memory>

namespace LightSteps {

namespace {

// The colours last darkened on this thread, one slot per hash of colour and factor.
struct DarkerMemo
{
    // 11 bits give 2048 direct-mapped slots; a colliding colour overwrites the slot's previous
    // entry.
    static constexpr int Bits = 11;
    struct Slot
    {
        quint64 rgba = 0;
        int factor = 0; // 0: empty
        quint64 darker = 0;
    };
    Slot slots[1 << Bits];
};

} // namespace

QColor rememberedDarker(const QColor &c, int factor)
{
    // Only Rgb-spec colours are memoised, because the key is their rgba64 value; factors of zero
    // or below go straight to darker.
    if (c.spec() != QColor::Rgb || factor <= 0)
        return c.darker(factor);
    // Each thread gets its own table on first use, so no slot is ever shared between threads and
    // no lock is taken. The 2048 slots of 24 bytes each (about 48 KiB) live on the heap.
    thread_local std::unique_ptr<DarkerMemo> memo;
    if (!memo)
        memo = std::make_unique<DarkerMemo>();
    const quint64 rgba = c.rgba64();
    // The factor is shifted into the top 16 bits before the multiplicative hash, and the top 11
    // bits of the product pick the slot.
    const quint64 hash = (rgba ^ (quint64(factor) << 48)) * 0x9E3779B97F4A7C15ull;
    DarkerMemo::Slot &slot = memo->slots[hash >> (64 - DarkerMemo::Bits)];
    // A hit needs both rgba and factor to match. Factor 0 marks an empty slot, which never matches
    // here because factor is positive at this point.
    if (slot.factor != factor || slot.rgba != rgba) {
        slot.rgba = rgba;
        slot.factor = factor;
        slot.darker = c.darker(factor).rgba64();
    }
    return QColor::fromRgba64(QRgba64::fromRgba64(slot.darker));
}

// Example: level 250, step 10, stage 1: 260 is above 255, so the level becomes 255 and 1 is
// returned. From level 245 the level becomes exactly 255 and 0 is returned, so the top is reported
// only on the next call.
int stepLevel(qint32 *level, int step, int stage)
{
    if (stage == 1) {
        if (*level + step > 255) {
            *level = 255;
            return 1;
        }
        *level += step;
        return 0;
    }
    if (stage == 2) {
        if (step > *level) {
            *level = 0;
            return 2;
        }
        *level -= step;
        return 0;
    }
    return 0;
}

bool stepBreath(LedState &s, int step)
{
    const int bound = stepLevel(&s.level, step, s.stage);
    // At the top the cycle turns to falling and goes on; at the bottom it turns back to rising and
    // reports the end of one breath.
    if (bound && s.stage == 1) {
        s.stage = 2;
    } else if (bound && s.stage == 2) {
        s.stage = 1;
        return true;
    }
    return false;
}

QColor hueStep(const QColor &color, int odd, int step)
{
    int r = color.red();
    int g = color.green();
    int b = color.blue();
    // Each branch recognises one hexagon edge by two fixed channels and moves the third, and the
    // first matching edge wins. Example with odd set, (255,0,0): only the b==0, r==255, g!=255
    // edge matches, so green rises toward yellow.
    if (odd & 1) {
        if (g == 255 && b == 0 && r != 0)
            r = saturatingSub(r, step);
        else if (g == 0 && b == 255 && r != 255)
            r = saturatingAdd(r, step);
        else if (b == 255 && r == 0 && g != 0)
            g = saturatingSub(g, step);
        else if (b == 0 && r == 255 && g != 255)
            g = saturatingAdd(g, step);
        else if (r == 255 && g == 0 && b != 0)
            b = saturatingSub(b, step);
        else if (r == 0 && g == 255 && b != 255)
            b = saturatingAdd(b, step);
    } else {
        if (g == 255 && b == 0 && r != 255)
            r = saturatingAdd(r, step);
        else if (g == 0 && b == 255 && r != 0)
            r = saturatingSub(r, step);
        else if (b == 255 && r == 0 && g != 255)
            g = saturatingAdd(g, step);
        else if (b == 0 && r == 255 && g != 0)
            g = saturatingSub(g, step);
        else if (r == 255 && g == 0 && b != 255)
            b = saturatingAdd(b, step);
        else if (r == 0 && g == 255 && b != 0)
            b = saturatingSub(b, step);
    }
    return QColor(r, g, b, color.alpha());
}

QColor hueStepByDirection(const QColor &color, int direction, int step)
{
    if (direction == 0)
        return hueStep(color, 0, step);
    if (direction == 1)
        return hueStep(color, 1, step);
    return color;
}

} // namespace LightSteps
