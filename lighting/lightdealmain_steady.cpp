// What every keyboard effect shares (state publishing, the per-key output colour and rule,
// the breathing hold) and the steady effects Static, Custom, Neon, Breath and Twinkle.
#include "lightdealmain.h"

#include "lightcolortables.h"
#include "lightpicture.h"

#include <algorithm>

using namespace LightSteps;

namespace {

constexpr int kKeyOpacity = 180;
constexpr int kOpacityCap = 200;

bool isTrailEffect(int code)
{
    switch (code) {
    case 5:
    case 6:
    case 7:
    case 11:
    case 15:
    case 16:
        return true;
    default:
        return false;
    }
}

// Advances a fade stage at a bound: 1 to 2, 2 to 3, with 3 folded to `fold`.
} // namespace

void lightDealMain::publishKeyStates(int code)
{
    m_keyMode = code;
    if (code == 10) {
        // Custom colours stand still: shown as they are from the next mirror frame on, not
        // only after the next key frame (the frame before may have been cleared).
        frameCustom();
        return;
    }
    for (int r = 0; r < GridRows; ++r) {
        for (int c = 0; c < GridColumns; ++c) {
            const LedState &s = m_keyStates[r][c];
            m_keyColors[r][c] = QColor(s.red, s.green, s.blue, 255);
            if (m_picture)
                m_picture->setKeyLightColor(r, c, QColor(s.red, s.green, s.blue, 0));
        }
    }
}

QColor lightDealMain::keyStateColor(int row, int column) const
{
    const LedState &s = m_keyStates[row][column];
    if (isTrailEffect(m_keyMode) && m_keyColorful && s.count != 0 && s.count != 9) {
        const int i = std::clamp(s.count & 1 ? s.count + 1 : s.count, 0, 9);
        return blend(s, LightTables::randomColorTable[i].toColor());
    }
    return blend(s, keyBackground());
}

void lightDealMain::outputKey(int row, int column, QColor color, int alpha)
{
    color.setAlpha(alpha);
    m_keyColors[row][column] = darken(color, m_frameKeyFactor);
}

int lightDealMain::usualKeyOpacity(const LedState &s) const
{
    return isBlack(keyBackground()) ? std::min(s.level, kOpacityCap) : kKeyOpacity;
}

int lightDealMain::usualTrailOpacity(const LedState &s) const
{
    return s.count >= 1 && s.count <= 9 ? kKeyOpacity : usualKeyOpacity(s);
}

void lightDealMain::tickBreathHold()
{
    if (!(m_breathFlags & 1))
        return;
    if (++m_breathHold >= 7) {
        m_breathHold = 0;
        m_breathFlags &= ~1;
    }
}

void lightDealMain::fillKeyStates(const LedState &state)
{
    for (auto &row : m_keyStates)
        std::fill(std::begin(row), std::end(row), state);
}

void lightDealMain::resetTrailKeys(const QColor &plain)
{
    if (m_keyColorful) {
        fillKeyStates(LedState::make(QColor(0, 0, 0), 0, 0, 0));
        m_rippleTickLimit = 255;
    } else {
        fillKeyStates(LedState::make(plain, 0, 0, 0));
        m_rippleTickLimit = 40;
    }
}

void lightDealMain::paintTrailKey(int row, int column, bool chainStages)
{
    LedState &s = m_keyStates[row][column];
    if (m_keyColorful) {
        advanceColorTrail(s, 40);
        outputKey(row, column, keyStateColor(row, column), usualTrailOpacity(s));
    } else {
        if (stepLevel(&s.level, 7, s.stage))
            s.stage = chainStages ? nextStage(s.stage, 0) : 0;
        outputKey(row, column, keyStateColor(row, column), usualKeyOpacity(s));
    }
}

void lightDealMain::setBreathPalette(const WorkingConfig &cfg, bool colorful)
{
    m_breathIndex = 0;
    m_breathHold = 0;
    m_breathFlags &= ~1;
    auto put = [this](int i, const QColor &c) {
        m_breathPalette[i][0] = quint8(c.red());
        m_breathPalette[i][1] = quint8(c.green());
        m_breathPalette[i][2] = quint8(c.blue());
    };
    if (colorful) {
        m_breathCount = 7;
        for (int i = 0; i < 7; ++i)
            put(i, LightTables::breathColorTable[i].toColor());
    } else {
        m_breathCount = 2;
        put(0, cfg.foreground());
        put(1, isBlack(cfg.background()) ? cfg.foreground() : cfg.background());
    }
}

// Static: every key in the foreground colour.

void lightDealMain::initStatic()
{
    fillKeyStates(LedState::make(keyForeground(), 255, 0, 0));
    publishKeyStates(0);
}

void lightDealMain::frameStatic()
{
    const int alpha = isBlack(keyForeground()) ? 0 : kKeyOpacity;
    for (int r = 0; r < GridRows; ++r) {
        for (int c = 0; c < GridColumns; ++c)
            outputKey(r, c, m_keyStates[r][c].color(), alpha);
    }
}

// Custom: the per-key colours of the keyboard picture.

void lightDealMain::initCustom()
{
    for (int r = 0; r < GridRows; ++r) {
        for (int c = 0; c < GridColumns; ++c) {
            const QColor color = m_picture ? m_picture->keyLightColor(r, c) : QColor(0, 0, 0);
            m_keyStates[r][c] = LedState::make(color, 255, 0, 0);
        }
    }
    publishKeyStates(10);
}

// The picture is where custom colours are edited and read back from (stored in the scheme,
// uploaded to the keyboard, which applies its brightness itself): they are shown as they are,
// not dimmed by the brightness level, so that confirming never darkens a scheme.
void lightDealMain::frameCustom()
{
    for (int r = 0; r < GridRows; ++r) {
        for (int c = 0; c < GridColumns; ++c) {
            QColor color = m_keyStates[r][c].color();
            color.setAlpha(isBlack(color) ? 0 : kKeyOpacity);
            m_keyColors[r][c] = color;
        }
    }
}

// Neon: colourful, all keys run round the hue circle together; single colour, all keys
// fade between background and foreground with a pause at the dark end.

void lightDealMain::initNeon()
{
    if (m_keyColorful)
        fillKeyStates(LedState::make(QColor(255, 0, 0), 255, 0, 0));
    else
        fillKeyStates(LedState::make(keyForeground(), 0, 1, 0));
    publishKeyStates(3);
}

void lightDealMain::frameNeon()
{
    const QColor background = keyBackground();
    for (int r = 0; r < GridRows; ++r) {
        for (int c = 0; c < GridColumns; ++c) {
            LedState &s = m_keyStates[r][c];
            if (m_keyColorful) {
                const QColor color = hueStep(s.color(), 1, 6);
                s.setColor(color);
                outputKey(r, c, color, kKeyOpacity);
                continue;
            }
            if (!(m_breathFlags & 1)) {
                if (stepBreath(s, 1))
                    m_breathFlags |= 1;
                outputKey(r, c, blend(s, background), usualKeyOpacity(s));
            }
            tickBreathHold();
        }
    }
}

// Breath: the whole board breathes one colour, holds dark for 7 frames, then breathes the
// next colour of the palette.

void lightDealMain::initBreath()
{
    setBreathPalette(m_keyConfig, m_keyColorful);
    const QColor first(m_breathPalette[0][0], m_breathPalette[0][1], m_breathPalette[0][2]);
    fillKeyStates(LedState::make(first, 255, 2, 0));
    publishKeyStates(1);
}

void lightDealMain::frameBreath()
{
    if (m_breathFlags & 1) {
        if (++m_breathHold < 7)
            return;
        m_breathHold = 0;
        m_breathFlags &= ~1;
        if (++m_breathIndex >= m_breathCount || m_breathIndex >= 7)
            m_breathIndex = 0;
        const quint8 *p = m_breathPalette[m_breathIndex];
        fillKeyStates(LedState::make(QColor(p[0], p[1], p[2]), 0, 1, 0));
        return;
    }
    const bool blackBackground = isBlack(keyBackground());
    for (int r = 0; r < GridRows; ++r) {
        for (int c = 0; c < GridColumns; ++c) {
            if (m_breathFlags & 1)
                return;
            LedState &s = m_keyStates[r][c];
            if (stepBreath(s, 2))
                m_breathFlags |= 1;
            const QColor color(
                s.red * s.level / 256, s.green * s.level / 256, s.blue * s.level / 256);
            const int capped = std::min(s.level, kOpacityCap);
            const int alpha = blackBackground && isBlack(color) ? 0 : capped;
            outputKey(r, c, color, alpha);
        }
    }
}

// Twinkle: keys flare up and fade one after another in a fixed scattered order.

void lightDealMain::initTwinkle()
{
    fillKeyStates(LedState::make(keyBackground(), 0, 0, 0));
    for (int t = 0; t < GridSlots; ++t)
        m_keyStates[t % GridRows][t / GridRows].count = LightTables::twinkleStartColors[t];
    m_twinklePos = 0;
    m_twinkleDivider = 0;
    publishKeyStates(9);
}

void lightDealMain::frameTwinkle()
{
    const QColor background = keyBackground();
    const bool blackBackground = isBlack(background);
    for (int r = 0; r < GridRows; ++r) {
        for (int c = 0; c < GridColumns; ++c) {
            LedState &s = m_keyStates[r][c];
            if (s.stage != 0 && stepLevel(&s.level, 4, s.stage))
                s.stage = nextStage(s.stage, 0);
            const QColor k = m_keyColorful
                ? LightTables::twinkleColorTable[std::clamp(s.count, 0, 8)].toColor()
                : keyForeground();
            if (blackBackground) {
                const int l = std::min(s.level, kOpacityCap);
                outputKey(r, c, blend(k, background, l), l);
            } else {
                outputKey(r, c, blend(k, background, s.level), kKeyOpacity);
            }
        }
    }
    if (++m_twinkleDivider < 2)
        return;
    m_twinkleDivider = 0;
    if (++m_twinklePos >= GridSlots)
        m_twinklePos = 0;
    const int t = LightTables::twinkleOrder[m_twinklePos];
    LedState &s = m_keyStates[t % GridRows][t / GridRows];
    if (m_keyColorful) {
        s.count = s.count == 0 ? 7 : s.count - 1;
        s.stage = 1;
        s.level = 0;
    } else {
        s.stage = 1;
        s.level = 1;
    }
}
