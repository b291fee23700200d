// The mouse's zone effects: nine in the Around zone on the LED slots, four in the Scroll and
// the Logo zone on their one LED. Each has an init (when the zone's settings are set) and a
// frame (on every tick of the zone's ticker).
#include "lightcolortables.h"
#include "mouselightdealmain.h"

#include <algorithm>
#include <iterator>

using LightSteps::stepBreath;
using LightSteps::stepLevel;

namespace {

// Single-colour Wave start levels, by existing LED.
constexpr int mouseWaveLevels[8] = { 245, 210, 175, 140, 105, 70, 35, 10 };

// The slot that starts to twinkle at each step of the Twinkle order.
constexpr quint8 mouseTwinkleOrder[132] = {
    3,
    1,
    4,
    5,
    5,
    2,
    1,
    2,
    5,
    1,
    1,
    2,
    0,
    1,
    2,
    6,
    2,
    6,
    1,
    7,
    4,
    7,
    6,
    3,
    1,
    0,
    0,
    4,
    1,
    2,
    6,
    0,
    1,
    2,
    6,
    5,
    6,
    4,
    5,
    1,
    0,
    2,
    5,
    5,
    0,
    5,
    4,
    3,
    6,
    6,
    3,
    5,
    7,
    6,
    4,
    4,
    1,
    7,
    0,
    2,
    4,
    1,
    3,
    5,
    2,
    5,
    3,
    7,
    6,
    7,
    3,
    5,
    4,
    1,
    6,
    7,
    4,
    7,
    5,
    1,
    2,
    4,
    7,
    3,
    1,
    3,
    2,
    4,
    7,
    6,
    7,
    2,
    3,
    6,
    6,
    2,
    6,
    4,
    5,
    5,
    2,
    1,
    0,
    2,
    5,
    4,
    6,
    1,
    2,
    0,
    6,
    1,
    5,
    1,
    3,
    4,
    5,
    7,
    6,
    5,
    3,
    0,
    4,
    1,
    4,
    4,
    0,
    3,
    6,
    1,
    2,
    4,
};

// The snake walks over eight slots; its position wraps modulo this count, and an odd direction
// mirrors it so position 1 lands on slot 6.
constexpr int kSnackSlots = 8;
// A new head starts with this count, and each end of a rise or fall counts it down; that countdown
// is the tail of colour runs it leaves behind.
constexpr int kSnackHeadCount = 4;
// A new slot starts to twinkle once every 35 frames.
constexpr int kTwinkleDividerEnd = 35;
// Speed Respond lights at most eight slots, filled from slot 7 downwards (or from slot 0 upwards
// on an odd direction).
constexpr int kRespondMaxLeds = 8;

QColor withAlpha(QColor c, int alpha)
{
    c.setAlpha(alpha);
    return c;
}

bool isBlack(const QColor &c)
{
    return LightSteps::isBlack(c);
}

// A colour of a constant table; black past its end.
template<std::size_t N> QColor tableColor(const LightRgb (&table)[N], int index)
{
    // An index below zero or at N or above reads black, so tables shorter than a slot count leave
    // the remaining slots dark.
    return index >= 0 && index < int(N) ? table[index].toColor() : QColor(0, 0, 0);
}

LedState stateOf(const QColor &c, int level, int stage, int count)
{
    return LedState::make(c, level, stage, count);
}

// The stage after an end of a rise or fall, 3 becoming `wrapTo`.
int advanceStage(int stage, int wrapTo)
{
    // Stage 0 becomes 1 and 1 becomes 2, while 2 becomes wrapTo: advanceStage(2, 1) is 1, which
    // repeats the rise and fall, and advanceStage(2, 0) is 0, which stops the slot.
    ++stage;
    return stage == 3 ? wrapTo : stage;
}

} // namespace

// ---- shared steps -----------------------------------------------------------------------

QColor mouseLightDealMain::blendStateColor(const QColor &c, const QColor &b, int level)
{
    // Each channel is blended on its own through the per-channel overload, with the same level for
    // all three.
    return QColor(blendStateColor(c.red(), b.red(), level),
        blendStateColor(c.green(), b.green(), level), blendStateColor(c.blue(), b.blue(), level));
}

void mouseLightDealMain::holdTick(BreathState &breath)
{
    if (!breath.holding())
        return;
    // The hold counter counts frames while bit 0 of flags is set; on the seventh call it resets
    // and clears that bit, the one the effects set when a breath ends.
    if (++breath.hold >= 7) {
        breath.hold = 0;
        breath.flags &= ~quint8(1);
    }
}

void mouseLightDealMain::setBreathPalette(
    BreathState &breath, const WorkingConfig &cfg, bool colorful)
{
    // Restarts the cycle at palette entry 0 with no hold in progress.
    breath.index = 0;
    breath.hold = 0;
    breath.flags = 0;
    if (colorful) {
        for (int i = 0; i < 7; ++i) {
            breath.palette[i][0] = LightTables::breathColorTable[i].r;
            breath.palette[i][1] = LightTables::breathColorTable[i].g;
            breath.palette[i][2] = LightTables::breathColorTable[i].b;
        }
        // Colourful mode cycles through all seven table colours in order.
        breath.count = 7;
        return;
    }
    const QColor fg = cfg.foreground();
    // A black background is replaced by the foreground, so the two-entry palette breathes the
    // foreground twice instead of fading to black.
    const QColor bg = isBlack(cfg.background()) ? fg : cfg.background();
    breath.palette[0][0] = quint8(fg.red());
    breath.palette[0][1] = quint8(fg.green());
    breath.palette[0][2] = quint8(fg.blue());
    breath.palette[1][0] = quint8(bg.red());
    breath.palette[1][1] = quint8(bg.green());
    breath.palette[1][2] = quint8(bg.blue());
    breath.count = 2;
}

QColor mouseLightDealMain::paletteColor(const BreathState &breath)
{
    // An index of 7 or more falls back to entry 0.
    const int i = breath.index < 7 ? breath.index : 0;
    return QColor(breath.palette[i][0], breath.palette[i][1], breath.palette[i][2]);
}

// Opacity of a blended output: its level on a black background, 250 otherwise.
int mouseLightDealMain::aroundOpacity(int level, const QColor &) const
{
    // For example, level 300 gives 255 and level -4 gives 0; any background that is not black
    // always gets 250.
    return isBlack(m_aroundConfig.background()) ? std::clamp(level, 0, 255) : 250;
}

void mouseLightDealMain::outputAround(int slot, QColor color, int alpha)
{
    color.setAlpha(std::clamp(alpha, 0, 255));
    // The alpha is clamped first, so callers may pass raw levels; darkened then applies the zone's
    // levels and configuration.
    m_ledColors[slot] = darkened(color, m_aroundLevels, m_aroundConfig);
}

// ---- Around: Static (0) -----------------------------------------------------------------

void mouseLightDealMain::initAroundStatic()
{
    for (LedState &s : m_ledStates)
        s = stateOf(m_aroundConfig.foreground(), 255, 0, 0);
    publishAroundStates();
}

void mouseLightDealMain::stepAroundStatic()
{
    // Only the first markerSlots() slots are written; black LEDs get alpha 0 so they stay off.
    for (int i = 0; i < markerSlots(); ++i) {
        const QColor c = m_ledStates[i].color();
        outputAround(i, c, isBlack(c) ? 0 : 250);
    }
}

// ---- Around: Breath (1) -----------------------------------------------------------------

void mouseLightDealMain::initAroundBreath()
{
    setBreathPalette(m_aroundBreath, m_aroundConfig, m_aroundColorful);
    for (LedState &s : m_ledStates)
        s = stateOf(paletteColor(m_aroundBreath), 255, 2, 0);
    publishAroundStates();
}

void mouseLightDealMain::stepAroundBreath()
{
    BreathState &b = m_aroundBreath;
    // While a hold lasts, the frame only counts it, and the LED outputs keep their last values.
    if (b.holding()) {
        holdTickAround();
        if (!b.holding()) {
            // When the hold ends, the palette advances modulo its count, so with two entries it
            // alternates foreground and background; every slot restarts from level 0 at stage 1 in
            // the new colour.
            b.index = quint8(b.count ? (b.index + 1) % b.count : 0);
            for (LedState &s : m_ledStates)
                s = stateOf(paletteColor(b), 0, 1, 0);
        }
        return;
    }
    for (int i = 0; i < LedSlots; ++i) {
        LedState &s = m_ledStates[i];
        // Once one slot's breath ends and sets the hold bit, the remaining slots of this frame are
        // no longer stepped but are still output.
        if (!b.holding()) {
            if (stepBreath(s, 2))
                b.flags |= 1;
        }
        // Channels are scaled by level/256; for example, red 200 at level 128 gives 100.
        const QColor out(s.red * s.level / 256, s.green * s.level / 256, s.blue * s.level / 256);
        // Alpha is 0 only when both the background and the scaled colour are black; otherwise the
        // level is the opacity.
        const int alpha = isBlack(m_aroundConfig.background()) && isBlack(out) ? 0 : s.level;
        outputAround(i, out, alpha);
    }
}

// ---- Around: Wave (2) -------------------------------------------------------------------

void mouseLightDealMain::initAroundWave()
{
    const int direction = m_aroundConfig.ledDirection;
    const QColor fg = m_aroundConfig.foreground();
    const QColor bg = m_aroundConfig.background();
    // k counts only existing LEDs (valid status 1), so missing slots do not use up table entries
    // or start levels.
    int k = 0;
    int previousStage = 1;
    for (int s = 0; s < markerSlots(); ++s) {
        const bool exists = m_ledButtons[s]->getValidStatus() == 1;
        if (m_aroundColorful) {
            QColor c(0, 0, 0);
            // Colourful wave gives successive existing LEDs successive table colours, but only in
            // directions 0 and 1; other directions and missing slots stay black.
            if (exists && (direction == 0 || direction == 1))
                c = tableColor(LightTables::mouseWaveColorTable, k++);
            m_ledStates[s] = stateOf(c, 255, 1, 0);
            continue;
        }
        int level = 0;
        int stage = previousStage;
        if (exists) {
            // Direction 0 starts the k-th existing LED at mouseWaveLevels[k], and direction 1 at
            // 255 minus it; for example, k = 2 gives 175 or 80, and k of 8 or more gives 0.
            const int start = k < 8 ? mouseWaveLevels[k] : 0;
            if (direction == 0) {
                level = start;
                // From slot 6 on, the starting stage is swapped.
                stage = s >= 6 ? 2 : 1;
            } else if (direction == 1) {
                level = 255 - start;
                stage = s >= 6 ? 1 : 2;
            } else {
                stage = 1;
            }
            ++k;
        }
        // A missing slot copies the stage of the slot before it at level 0.
        previousStage = stage;
        m_ledStates[s] = stateOf(blendStateColor(fg, bg, level), level, stage, 0);
    }
    publishAroundStates();
}

void mouseLightDealMain::stepAroundWave()
{
    const QColor fg = m_aroundConfig.foreground();
    const QColor bg = m_aroundConfig.background();
    for (int i = 0; i < markerSlots(); ++i) {
        LedState &s = m_ledStates[i];
        if (m_aroundColorful) {
            s.setColor(LightSteps::hueStep(s.color(), 0, 9));
            outputAround(i, s.color(), 250);
            continue;
        }
        // A slot at stage 2 with a level below 10 is moved to stage 1 before stepping.
        if (s.stage == 2 && s.level < 10)
            s.stage = 1;
        // Each end of a step by 4 advances the stage, and 3 wraps to 1, so the wave never stops.
        if (stepLevel(&s.level, 4, s.stage) != 0)
            s.stage = advanceStage(s.stage, 1);
        const QColor out = blendStateColor(fg, bg, s.level);
        outputAround(i, out, aroundOpacity(s.level, out));
    }
}

// ---- Around: Neon (3) -------------------------------------------------------------------

void mouseLightDealMain::initAroundNeon()
{
    // Only the hold is cleared.
    m_aroundBreath.hold = 0;
    m_aroundBreath.flags = 0;
    for (LedState &s : m_ledStates) {
        // Colourful Neon starts every slot at full red and turns the hue each frame; single-colour
        // Neon starts each slot at level 0 in the foreground.
        s = m_aroundColorful ? stateOf(QColor(255, 0, 0), 255, 0, 0)
                             : stateOf(m_aroundConfig.foreground(), 0, 1, 0);
    }
    publishAroundStates();
}

void mouseLightDealMain::stepAroundNeon()
{
    const QColor bg = m_aroundConfig.background();
    for (int i = 0; i < LedSlots; ++i) {
        LedState &s = m_ledStates[i];
        if (m_aroundColorful) {
            s.level = 255;
            s.setColor(LightSteps::hueStep(s.color(), 1, 6));
            // Colourful output ignores the background and uses a fixed opacity of 180.
            outputAround(i, s.color(), 180);
            continue;
        }
        // During a hold, a slot is neither stepped nor output, so it shows its last colour.
        if (!m_aroundBreath.holding()) {
            if (stepBreath(s, 1))
                m_aroundBreath.flags |= 1;
            const QColor out = blendStateColor(s.color(), bg, s.level);
            outputAround(i, out, aroundOpacity(s.level, out));
        }
        // One hold lasts seven slot visits.
        holdTickAround();
    }
}

// ---- Around: Snack (4) ------------------------------------------------------------------

void mouseLightDealMain::initAroundSnack()
{
    // An odd direction starts the head at slot 7 and walks down; an even one starts at slot 0 and
    // walks up.
    const bool odd = m_aroundConfig.ledDirection % 2 != 0;
    const QColor head = m_aroundColorful ? tableColor(LightTables::randomColorTable, 4)
                                         : m_aroundConfig.foreground();
    for (LedState &s : m_ledStates)
        s = stateOf(m_aroundConfig.background(), 0, 0, 0);
    // Only the head has a count; all other slots wait at stage 0 in the background colour.
    m_ledStates[odd ? kSnackSlots - 1 : 0] = stateOf(head, 0, 1, kSnackHeadCount);
    m_snakePos = 0;
    publishAroundStates();
}

void mouseLightDealMain::stepAroundSnack()
{
    const bool odd = m_aroundConfig.ledDirection % 2 != 0;
    const QColor head = m_aroundColorful ? tableColor(LightTables::randomColorTable, 4)
                                         : m_aroundConfig.foreground();
    for (int i = 0; i < LedSlots; ++i) {
        LedState &s = m_ledStates[i];
        // Only the end of a rise or fall, stepping by 40, changes the state.
        if (stepLevel(&s.level, 40, s.stage) != 0) {
            // A slot whose run is used up stops at stage 0 and turns back to the background.
            if (s.count == 0) {
                s.stage = 0;
                s.setColor(m_aroundConfig.background());
            } else {
                // When the head finishes its first step, it moves the snake on and places a new
                // head one slot further.
                if (s.count == kSnackHeadCount) {
                    m_snakePos = (m_snakePos + 1) % kSnackSlots;
                    const int next = odd ? kSnackSlots - 1 - m_snakePos : m_snakePos;
                    m_ledStates[next] = stateOf(head, 0, 1, kSnackHeadCount);
                }
                // The slot the head left (or the new head itself when the run is one
                // slot long) goes on down its colour run.
                if (s.count >= 1 && s.count <= kSnackHeadCount) {
                    --s.count;
                    if (s.count == 0) {
                        s.stage = 2;
                    } else {
                        // Odd counts take a new colour: counts 3 and 1 read randomColorTable[3]
                        // and [1] (or the foreground), so the tail runs 4, 3, 2, 1, 0 through
                        // alternating rises and falls.
                        if (s.count % 2 != 0)
                            s.setColor(m_aroundColorful
                                    ? tableColor(LightTables::randomColorTable, s.count)
                                    : m_aroundConfig.foreground());
                        s.stage = advanceStage(s.stage, 1);
                    }
                }
            }
        }
        // The snake is output unblended at a fixed opacity of 180.
        outputAround(i, s.color(), 180);
    }
}

// ---- Around: Twinkle (6) ----------------------------------------------------------------

void mouseLightDealMain::initAroundTwinkle()
{
    for (LedState &s : m_ledStates)
        s = stateOf(m_aroundConfig.background(), 0, 0, 0);
    m_twinklePos = 0;
    m_twinkleDivider = 0;
    publishAroundStates();
}

void mouseLightDealMain::stepAroundTwinkle()
{
    const QColor bg = m_aroundConfig.background();
    for (int i = 0; i < LedSlots; ++i) {
        LedState &s = m_ledStates[i];
        // Stage 0 means idle; any other stage steps by 8, and 3 wraps to 0, so one rise and fall
        // ends the twinkle.
        if (s.stage != 0 && stepLevel(&s.level, 8, s.stage) != 0)
            s.stage = advanceStage(s.stage, 0);
        // In colourful mode, count selects the slot's twinkle colour, and a count past the table
        // reads black.
        const QColor c = m_aroundColorful ? tableColor(LightTables::twinkleColorTable, s.count)
                                          : m_aroundConfig.foreground();
        const QColor out = blendStateColor(c, bg, s.level);
        outputAround(i, out, aroundOpacity(s.level, out));
    }
    if (++m_twinkleDivider < kTwinkleDividerEnd)
        return;
    m_twinkleDivider = 0;
    // The position is advanced before use, so the first start after init is entry 1, and entry 0
    // comes only after the 132-step wrap.
    m_twinklePos = (m_twinklePos + 1) % int(std::size(mouseTwinkleOrder));
    LedState &p = m_ledStates[mouseTwinkleOrder[m_twinklePos]];
    if (m_aroundColorful) {
        // Each restart moves a slot's colour down by one, wrapping from 0 to 7, and the slot rises
        // from level 0.
        p.count = p.count == 0 ? 7 : p.count - 1;
        p.stage = 1;
        p.level = 0;
    } else {
        // Single-colour mode starts at level 1.
        p.stage = 1;
        p.level = 1;
    }
}

// ---- Around: DPI (7) --------------------------------------------------------------------

void mouseLightDealMain::initAroundDpi()
{
    for (LedState &s : m_ledStates)
        s = stateOf(dpiColor(), 255, 0, 0);
    publishAroundStates();
}

void mouseLightDealMain::stepAroundDpi()
{
    const QColor c = dpiColor(); // read anew: a DPI press shows at the next frame
    for (int i = 0; i < markerSlots(); ++i)
        outputAround(i, c, isBlack(c) ? 0 : 250);
}

// ---- Around: Speed Respond (8) ----------------------------------------------------------

void mouseLightDealMain::initAroundSpeedRespond()
{
    // Colourful slots start black; their colours are set only when pushSpeedRespond lights them.
    const QColor c = m_aroundColorful ? QColor(0, 0, 0) : m_aroundConfig.foreground();
    for (LedState &s : m_ledStates)
        s = stateOf(c, 0, 0, 0);
    m_respondLedCount = 0;
    publishAroundStates();
}

void mouseLightDealMain::pushSpeedRespond()
{
    const bool odd = m_aroundConfig.ledDirection % 2 != 0;
    int &n = m_respondLedCount;
    // The first push lights one slot.
    if (n == 0) {
        n = 1;
    } else {
        // top is the last lit slot: n - 1 on an odd direction, 8 - n otherwise; for example, n = 3
        // with an even direction lights slots 7, 6 and 5, and top is 5.
        const int top = odd ? n - 1 : kRespondMaxLeds - n;
        // The bar grows only while its top slot is still above 120, so pushes that come faster
        // than the fall make it longer, up to eight slots.
        if (m_ledStates[top].level > 120 && n < kRespondMaxLeds)
            ++n;
    }
    // Every lit slot is refilled to full level, with the i-th slot from the bar's start taking
    // mouseReactiveColorTable[i] in colourful mode.
    for (int i = 0; i < n; ++i) {
        LedState &s = m_ledStates[odd ? i : kRespondMaxLeds - 1 - i];
        s.setColor(m_aroundColorful ? tableColor(LightTables::mouseReactiveColorTable, i)
                                    : m_aroundConfig.foreground());
        s.level = 255;
        s.stage = 2;
    }
}

void mouseLightDealMain::stepAroundSpeedRespond()
{
    const QColor bg = m_aroundConfig.background();
    const bool blackBackground = isBlack(bg);
    int &n = m_respondLedCount;
    if (n > 0) {
        const bool odd = m_aroundConfig.ledDirection % 2 != 0;
        const int top = odd ? n - 1 : kRespondMaxLeds - n;
        bool fallEnded = false;
        for (int i = 0; i < LedSlots; ++i) {
            LedState &s = m_ledStates[i];
            const int before = s.level;
            // Only the top slot falls, by 30; when that step returns 2, the slot stops, and after
            // the loop n shrinks so the slot below becomes the top.
            if (i == top && stepLevel(&s.level, 30, 2) == 2) {
                s.stage = 0;
                fallEnded = true;
            }
            outputAround(
                i, blendStateColor(s.color(), bg, s.level), blackBackground ? before : 250);
        }
        if (fallEnded)
            --n;
        return;
    }
    // With no lit slots, every slot is output as it stands.
    for (int i = 0; i < LedSlots; ++i) {
        const LedState &s = m_ledStates[i];
        outputAround(i, blendStateColor(s.color(), bg, s.level), blackBackground ? s.level : 250);
    }
}

// ---- Scroll and Logo (0 Static, 1 Neon, 2 Breath, 3 DPI) --------------------------------

void mouseLightDealMain::initSingleEffect(SingleZone z, int mode)
{
    // Modes other than 0 to 3 leave the zone untouched.
    switch (mode) {
    case 0:
        initSingleStatic(z);
        break;
    case 1:
        initSingleNeon(z);
        break;
    case 2:
        initSingleBreath(z);
        break;
    case 3:
        initSingleDpi(z);
        break;
    default:
        break;
    }
}

void mouseLightDealMain::stepSingleEffect(SingleZone z, int mode)
{
    switch (mode) {
    case 0:
        stepSingleStatic(z);
        break;
    case 1:
        stepSingleNeon(z);
        break;
    case 2:
        stepSingleBreath(z);
        break;
    case 3:
        stepSingleDpi(z);
        break;
    default:
        break;
    }
}

void mouseLightDealMain::initSingleStatic(SingleZone z)
{
    z.state = stateOf(z.cfg.foreground(), 255, 0, 0);
}

void mouseLightDealMain::stepSingleStatic(SingleZone z)
{
    // Alpha follows the configured foreground, not the stored state colour.
    const QColor c = withAlpha(z.state.color(), isBlack(z.cfg.foreground()) ? 0 : 250);
    z.output = darkened(c, z.levels, z.cfg);
}

void mouseLightDealMain::initSingleNeon(SingleZone z)
{
    z.breath.hold = 0;
    z.breath.flags = 0;
    z.state
        = z.colorful ? stateOf(QColor(255, 0, 0), 255, 0, 0) : stateOf(z.cfg.foreground(), 0, 1, 0);
}

void mouseLightDealMain::stepSingleNeon(SingleZone z)
{
    LedState &s = z.state;
    if (z.colorful) {
        s.level = 255;
        s.setColor(LightSteps::hueStep(s.color(), 1, 6));
        z.output = darkened(withAlpha(s.color(), 180), z.levels, z.cfg);
        return;
    }
    // As in Around Neon, but the hold is counted once per frame for the zone's single LED, so a
    // hold lasts seven frames.
    if (!z.breath.holding()) {
        if (stepBreath(s, 1))
            z.breath.flags |= 1;
        const QColor bg = z.cfg.background();
        const QColor out = blendStateColor(s.color(), bg, s.level);
        z.output = darkened(withAlpha(out, isBlack(bg) ? s.level : 250), z.levels, z.cfg);
    }
    holdTick(z.breath);
}

void mouseLightDealMain::initSingleBreath(SingleZone z)
{
    setBreathPalette(z.breath, z.cfg, z.colorful);
    z.state = stateOf(paletteColor(z.breath), 255, 2, 0);
}

void mouseLightDealMain::stepSingleBreath(SingleZone z)
{
    BreathState &b = z.breath;
    LedState &s = z.state;
    // Mirrors the Around Breath step for a single LED: the hold counts frames, then the palette
    // advances and the LED restarts from level 0.
    if (b.holding()) {
        holdTick(b);
        if (!b.holding()) {
            b.index = quint8(b.count ? (b.index + 1) % b.count : 0);
            s = stateOf(paletteColor(b), 0, 1, 0);
        }
        return;
    }
    if (stepBreath(s, 2))
        b.flags |= 1;
    const QColor out(s.red * s.level / 256, s.green * s.level / 256, s.blue * s.level / 256);
    const int alpha = isBlack(z.cfg.background()) && isBlack(out) ? 0 : s.level;
    z.output = darkened(withAlpha(out, alpha), z.levels, z.cfg);
}

void mouseLightDealMain::initSingleDpi(SingleZone z)
{
    z.state = stateOf(dpiColor(), 255, 0, 0);
}

void mouseLightDealMain::stepSingleDpi(SingleZone z)
{
    const QColor c = dpiColor();
    z.output = darkened(withAlpha(c, isBlack(c) ? 0 : 250), z.levels, z.cfg);
}
