// The side strip's effects: Static, Breath (sharing the keyboard's breathing state), Wave
// (the model's profile over the valid markers), Collision and Neon.
#include "lightdealmain.h"

#include "lightcolortables.h"
#include "lightpicture.h"
#include "modeltraits.h"

#include <QDebug>

#include <algorithm>

using namespace LightSteps;

namespace {

// Alpha for side output that does not follow the LED's level: colourful frames, and single-colour
// frames whose background is not black.
constexpr int kSideOpacity = 250;
// Upper bound on alpha taken from the level on a black background, so a marker at level 255 gets
// alpha 200.
constexpr int kOpacityCap = 200;
// paintCollisionPair lights LEDs span - position and position, so with 32 the pair starts at 0 and
// 32, shares LED 16 at position 16 and ends at 32 and 0.
constexpr int kCollisionSpan = 32;

} // namespace

// Clamped to 0..SideLeds so every loop indexes m_sideStates and m_sideColors in range. Without a
// picture it is 0 and the side loops do nothing, which is why later code uses m_picture unchecked
// inside them.
int lightDealMain::sideMarkers() const
{
    return m_picture ? std::clamp(m_picture->sideMarkerCount(), 0, int(SideLeds)) : 0;
}

void lightDealMain::fillSideStates(const LedState &state)
{
    std::fill(std::begin(m_sideStates), std::end(m_sideStates), state);
}

// Records the mode and shows each marker's starting colour in the picture with alpha 0. The same
// colour goes into m_sideColors until the first frame overwrites it.
void lightDealMain::publishSideStates(int code)
{
    m_sideMode = code;
    const int markers = sideMarkers();
    for (int i = 0; i < markers; ++i) {
        const LedState &s = m_sideStates[i];
        const QColor color(s.red, s.green, s.blue, 0);
        m_picture->setSideLightColor(i, color);
        m_sideColors[i] = color;
    }
}

// Every side frame writes its output here. The alpha is set first and the colour then goes through
// darken with m_frameSideFactor. There is no bounds check, so index must be below SideLeds.
void lightDealMain::outputSide(int index, QColor color, int alpha)
{
    color.setAlpha(alpha);
    m_sideColors[index] = darken(color, m_frameSideFactor);
}

// Static.

void lightDealMain::initSideStatic()
{
    fillSideStates(LedState::make(sideForeground(), 255, 0, 0));
    publishSideStates(0);
}

void lightDealMain::frameSideStatic()
{
    // A black foreground makes the markers fully transparent instead of opaque black.
    const int alpha = isBlack(sideForeground()) ? 0 : kSideOpacity;
    const int markers = sideMarkers();
    for (int i = 0; i < markers; ++i)
        outputSide(i, m_sideStates[i].color(), alpha);
}

// Neon.

void lightDealMain::initSideNeon()
{
    // Colourful starts every marker at pure red for hueStep to turn. Single colour starts at level
    // 0 in stage 1.
    if (m_sideColorful)
        fillSideStates(LedState::make(QColor(255, 0, 0), 255, 0, 0));
    else
        fillSideStates(LedState::make(sideForeground(), 0, 1, 0));
    publishSideStates(4);
}

void lightDealMain::frameSideNeon()
{
    const QColor background = sideBackground();
    const bool blackBackground = isBlack(background);
    const int markers = sideMarkers();
    for (int i = 0; i < markers; ++i) {
        LedState &s = m_sideStates[i];
        if (m_sideColorful) {
            // The stepped colour is stored back, so the next frame turns on from it.
            const QColor color = hueStep(s.color(), 1, 6);
            s.setColor(color);
            outputSide(i, color, kSideOpacity);
            continue;
        }
        // While bit 0 of m_breathFlags (the hold) is set, markers keep their last output.
        // tickBreathHold runs after every marker, so the hold's count of 7 advances once per
        // marker, not once per frame.
        if (!(m_breathFlags & 1)) {
            if (stepBreath(s, 1))
                m_breathFlags |= 1;
            outputSide(i, blend(s, background),
                blackBackground ? std::min(s.level, kOpacityCap) : kSideOpacity);
        }
        tickBreathHold();
    }
}

// Breath: one breathing state with the keyboard's Breath and Neon.

void lightDealMain::initSideBreath()
{
    // Resets m_breathIndex, m_breathHold and the hold bit, which the keyboard's Breath and Neon
    // also read. Fills the palette with 7 table colours, or with foreground and background
    // (foreground twice on a black background).
    setBreathPalette(m_sideConfig, m_sideColorful);
    const QColor first(m_breathPalette[0][0], m_breathPalette[0][1], m_breathPalette[0][2]);
    // Every marker starts at full level in stage 2 rather than from dark.
    fillSideStates(LedState::make(first, 255, 2, 0));
    publishSideStates(1);
}

void lightDealMain::frameSideBreath()
{
    const int markers = sideMarkers();
    // During the hold, nothing is shown for 7 frames. Then every marker reloads with the next
    // palette colour at level 0, stage 1. With two colours the index runs 0, 1, 0.
    if (m_breathFlags & 1) {
        if (++m_breathHold < 7)
            return;
        m_breathHold = 0;
        m_breathFlags &= ~1;
        // The bound of 7 keeps the index inside the palette rows that setBreathPalette fills.
        if (++m_breathIndex >= m_breathCount || m_breathIndex >= 7)
            m_breathIndex = 0;
        const quint8 *p = m_breathPalette[m_breathIndex];
        for (int i = 0; i < markers; ++i)
            m_sideStates[i] = LedState::make(QColor(p[0], p[1], p[2]), 0, 1, 0);
        return;
    }
    const bool blackBackground = isBlack(sideBackground());
    // Stops at the first marker whose stepBreath starts the hold. The markers after it keep last
    // frame's output.
    for (int i = 0; i < markers && !(m_breathFlags & 1); ++i) {
        LedState &s = m_sideStates[i];
        if (stepBreath(s, 2))
            m_breathFlags |= 1;
        // Scaled by level/256: red 200 at level 128 gives 100.
        const QColor color(s.red * s.level / 256, s.green * s.level / 256, s.blue * s.level / 256);
        const int capped = std::min(s.level, kOpacityCap);
        outputSide(i, color, blackBackground && isBlack(color) ? 0 : capped);
    }
}

// Wave: colourful, the model's palette over the valid markers running round the hue
// circle; single colour, a band running along the strip.

void lightDealMain::initSideWave()
{
    // The profile is chosen for the connected model by m_hidName.
    const LightTables::SideWaveProfile profile
        = LightTables::sideWaveProfile(ModelTraits::shipped().sideWaveProfile(m_hidName));
    const int direction = m_sideConfig.ledDirection;
    const QColor fg = sideForeground();
    const QColor bg = sideBackground();
    const int markers = sideMarkers();
    // valid counts the present markers so far and indexes the profile, so absent markers use up no
    // entries.
    int valid = 0;
    // An absent marker in single colour takes the stage of the marker before it, and 1 before the
    // first.
    int previousStage = 1;
    for (int j = 0; j < markers; ++j) {
        const bool present = m_picture->sideMarkerValidStatus(j) == 1;
        if (m_sideColorful) {
            QColor color(0, 0, 0);
            // Only directions 0 and 1 take palette colours. Other directions, and present markers
            // past the palette, stay black.
            if (present && (direction == 0 || direction == 1) && valid < profile.palette.count)
                color = profile.palette.colors[valid].toColor();
            m_sideStates[j] = LedState::make(color, 255, 1, 0);
        } else {
            int level = 0;
            int stage = previousStage;
            if (present) {
                if (valid < profile.levelCount && (direction == 0 || direction == 1))
                    level = direction == 0 ? profile.levels[valid] : 255 - profile.levels[valid];
                // Compares the strip index j, not valid, with fallingLeds.
                stage = j < profile.fallingLeds ? 2 : 1;
            }
            previousStage = stage;
            m_sideStates[j] = LedState::make(blend(fg, bg, level), level, stage, 0);
        }
        valid += present ? 1 : 0;
    }
    const int entries = m_sideColorful ? profile.palette.count : profile.levelCount;
    // More present markers than profile entries: the extra markers stay dark, as warned.
    if (valid > entries) {
        qWarning().noquote() << QStringLiteral(
            "Side Wave of %1: %2 valid side LEDs but %3 profile entries; the rest stay dark")
                                    .arg(m_hidName)
                                    .arg(valid)
                                    .arg(entries);
    }
    publishSideStates(2);
}

void lightDealMain::frameSideWave()
{
    const int markers = sideMarkers();
    if (m_sideColorful) {
        for (int i = 0; i < markers; ++i) {
            LedState &s = m_sideStates[i];
            // Each marker keeps its own hue, so the offsets set at init run round together.
            const QColor color = hueStep(s.color(), 0, 9);
            s.setColor(color);
            outputSide(i, color, kSideOpacity);
        }
        return;
    }
    const QColor fg = sideForeground();
    const QColor bg = sideBackground();
    const bool blackBackground = isBlack(bg);
    for (int i = 0; i < markers; ++i) {
        LedState &s = m_sideStates[i];
        // A stage-2 marker whose level is below 10 is switched to stage 1 before stepping.
        if (s.stage == 2 && s.level < 10)
            s.stage = 1;
        // Level moves by 4 per frame. When stepLevel reports a bound, the stage advances through
        // nextStage with 1.
        if (stepLevel(&s.level, 4, s.stage))
            s.stage = nextStage(s.stage, 1);
        outputSide(i, blend(fg, bg, s.level),
            blackBackground ? std::min(s.level, kOpacityCap) : kSideOpacity);
    }
}

// Collision: two points start at LEDs 0 and 32, meet in the middle and run on to the
// opposite ends, leaving fading trails.

void lightDealMain::initSideCollision()
{
    // Starts forward from position 0. collisionStepTick is not reset here.
    m_collisionReverse = false;
    m_collisionPos = 0;
    m_collisionStepCount = 0;
    if (m_sideColorful) {
        // m_collisionStep is both the fade step and the tick increment. Colourful: 35 per frame
        // passes 255 on the 8th frame (280). Single colour: 7 per frame passes 40 on the 6th (42).
        m_collisionTickLimit = 255;
        m_collisionStep = 35;
        fillSideStates(LedState::make(QColor(0, 0, 0), 0, 0, 0));
    } else {
        fillSideStates(LedState::make(sideForeground(), 0, 0, 0));
        m_collisionTickLimit = 40;
        m_collisionStep = 7;
    }
    publishSideStates(3);
}

bool lightDealMain::paintCollisionPair(int span, int position)
{
    // Position 33 fails here, so the forward run stops advancing. A span of SideLeds or more is
    // refused, because LED span would be out of range.
    if (position > span || span >= SideLeds || position < 0)
        return false;
    for (int led : { span - position, position }) {
        LedState &s = m_sideStates[led];
        if (m_sideColorful) {
            // A lit colourful LED starts at count 7, level 255, stage 1.
            s = LedState::make(LightTables::collisionColorTable[7].toColor(), 255, 1, 7);
        } else {
            s.setColor(sideForeground());
            s.level = 255;
            s.stage = 2;
        }
    }
    return true;
}

void lightDealMain::frameSideCollision()
{
    const QColor bg = sideBackground();
    const bool blackBackground = isBlack(bg);
    const int markers = sideMarkers();
    for (int i = 0; i < markers; ++i) {
        LedState &s = m_sideStates[i];
        if (m_sideColorful) {
            // At each bound the count drops by one. Odd counts (5, 3, 1) take their table colour.
            // Reaching 0 sets stage 2, and a bound at count 0 stops the LED in stage 0.
            if (stepLevel(&s.level, m_collisionStep, s.stage)) {
                if (s.count != 0) {
                    --s.count;
                    if (s.count == 0) {
                        s.stage = 2;
                    } else {
                        if (s.count & 1)
                            s.setColor(LightTables::collisionColorTable[s.count].toColor());
                        s.stage = nextStage(s.stage, 1);
                    }
                } else {
                    s.stage = 0;
                }
            }
            QColor target = bg;
            // Counts 1..6 blend toward the table entry of the even count at or above them: count 5
            // and count 6 both use entry 6. Counts 7 and 0 blend toward the background.
            if (s.count != 7 && s.count != 0) {
                const int k = std::clamp(s.count & 1 ? s.count + 1 : s.count, 0, 7);
                target = LightTables::collisionColorTable[k].toColor();
            }
            // Counts here stay within 0..7, so on a black background only counts 0 and 8..9 (that
            // is, count 0) take the level-based alpha.
            const int alpha = !blackBackground || (s.count >= 1 && s.count <= 9)
                ? kSideOpacity
                : std::min(s.level, kOpacityCap);
            outputSide(i, blend(s, target), alpha);
        } else {
            if (stepLevel(&s.level, m_collisionStep, s.stage))
                s.stage = nextStage(s.stage, 0);
            outputSide(
                i, blend(s, bg), blackBackground ? std::min(s.level, kOpacityCap) : kSideOpacity);
        }
    }

    // The tick wraps as quint16. The pair moves only on frames where it passes
    // m_collisionTickLimit.
    collisionStepTick = quint16(collisionStepTick + m_collisionStep);
    if (collisionStepTick <= m_collisionTickLimit)
        return;
    collisionStepTick = 0;
    if (m_collisionStepCount < 33) {
        ++m_collisionStepCount;
        const bool lit = paintCollisionPair(kCollisionSpan, m_collisionPos);
        // Reverse runs 32 down to 0 and stays at 0. Forward advances only while the pair was
        // painted.
        if (m_collisionReverse) {
            if (m_collisionPos > 0)
                --m_collisionPos;
        } else if (lit) {
            ++m_collisionPos;
        }
    } else if (m_collisionStepCount >= 36) {
        m_collisionStepCount = 0;
        m_collisionReverse = !m_collisionReverse;
        m_collisionPos = m_collisionReverse ? kCollisionSpan : 0;
    } else {
        ++m_collisionStepCount;
    }
}
