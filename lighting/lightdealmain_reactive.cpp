// Effects that answer key presses (Reactive, Cross, Speed Respond) and the self-running
// streaks of Striation, with the colour trail they share.
#include "lightdealmain.h"

#include "lightcolortables.h"

#include <QDebug>

#include <algorithm>
#include "debuglines.h"

using namespace LightSteps;

namespace {

// Indices outside 0..9 are clamped onto the ten-entry random colour table, so callers may pass any
// count.
QColor randomColor(int i)
{
    return LightTables::randomColorTable[std::clamp(i, 0, 9)].toColor();
}

} // namespace

// Runs each time stepLevel reports that a key's level hit a bound; count holds the bounds still to
// go. Example with count 3: the first bound leaves count 2 (even, colour kept); the next leaves 1
// (odd, colour from table index 1); the next reaches 0 and sets stage 2; the bound after that
// finds count 0, clears the stage and returns 2.
int lightDealMain::trailAtBound(LedState &s)
{
    // A zero count means the last fall is over: the key goes idle and the caller learns the trail
    // has ended.
    if (s.count == 0) {
        s.stage = 0;
        return 2;
    }
    --s.count;
    if (s.count == 0) {
        s.stage = 2; // a last fall
        return 1;
    }
    // Only odd counts change the colour, so each colour lasts for two bounds.
    if (s.count & 1)
        s.setColor(randomColor(s.count));
    // The stage alternates between 1 and 2 at every bound, with 3 wrapping back to 1, so the next
    // leg steps the level the other way.
    ++s.stage;
    if (s.stage == 3)
        s.stage = 1;
    return 1;
}

int lightDealMain::advanceColorTrail(LedState &s, int step)
{
    // Returns 0 while the level is between bounds; otherwise 1 while the trail continues, or 2
    // once it has ended.
    if (!stepLevel(&s.level, step, s.stage))
        return 0;
    return trailAtBound(s);
}

// Reactive: a pressed key lights up and fades; colourful, it pulses through a colour run.

void lightDealMain::initReactive()
{
    // Every key starts at level 0 and stage 0 in the background colour, so nothing fades until a
    // press sets a key's state.
    fillKeyStates(LedState::make(keyBackground(), 0, 0, 0));
    publishKeyStates(6);
}

void lightDealMain::frameReactive()
{
    // Every key is repainted each frame, not only pressed ones, so fades keep running after the
    // key is released.
    for (int r = 0; r < GridRows; ++r) {
        for (int c = 0; c < GridColumns; ++c)
            paintPressedKey(r, c, false);
    }
}

// Reactive and Cross both use this. With idleTrailToBackground set (Cross), an ended colourful
// trail takes the background colour; otherwise it keeps its last colour. Colourful keys step by 14
// along a trail. Plain keys step by 2, and at any bound they go back to the background colour at
// level 0.
void lightDealMain::paintPressedKey(int row, int column, bool idleTrailToBackground)
{
    LedState &s = m_keyStates[row][column];
    if (m_keyColorful) {
        if (advanceColorTrail(s, 14) == 2 && idleTrailToBackground)
            s.setColor(keyBackground());
        outputKey(row, column, keyStateColor(row, column), usualTrailOpacity(s));
    } else {
        if (stepLevel(&s.level, 2, s.stage)) {
            s.stage = 0;
            s.setColor(keyBackground());
            s.level = 0;
        }
        outputKey(row, column, keyStateColor(row, column), usualKeyOpacity(s));
    }
}

// Cross: a press lights the key's row and column, which then fade.

void lightDealMain::initCross()
{
    fillKeyStates(LedState::make(keyBackground(), 0, 0, 0));
    publishKeyStates(11);
}

void lightDealMain::frameCross()
{
    for (int r = 0; r < GridRows; ++r) {
        for (int c = 0; c < GridColumns; ++c)
            paintPressedKey(r, c, true);
    }
}

// Speed Respond: presses stack lit rows from one edge; the top row fades when typing stops.

void lightDealMain::initSpeedRespond()
{
    // Colourful Speed Respond starts all black because each press gives every lit row its own
    // colour from the reactive table.
    fillKeyStates(LedState::make(m_keyColorful ? QColor(0, 0, 0) : keyForeground(), 0, 0, 0));
    // With no lit rows, frameSpeedRespond only outputs keys and fades nothing.
    responesRowCnt = 0;
    publishKeyStates(12);
}

// A press relights the whole stack, starting from the edge. A new row is added only while the
// current top row is still brighter than 120 and the stack is shorter than GridRows. Odd
// directions stack from row 0 downward; even directions stack from the last row upward.
void lightDealMain::speedRespondPress()
{
    const bool odd = m_keyConfig.ledDirection & 1;
    if (responesRowCnt == 0) {
        responesRowCnt = 1;
    } else {
        const int top = odd ? responesRowCnt - 1 : GridRows - responesRowCnt;
        if (m_keyStates[top][0].level > 120 && responesRowCnt < GridRows)
            ++responesRowCnt;
    }
    for (int i = 0; i < responesRowCnt; ++i) {
        const int row = odd ? i : GridRows - 1 - i;
        // Brightness drops by 20 per row away from the edge: 255, 235, 215 and so on.
        const int level = 255 - 20 * i;
        for (int c = 0; c < GridColumns; ++c) {
            LedState &s = m_keyStates[row][c];
            if (m_keyColorful)
                s.setColor(LightTables::reactiveColorTable[i].toColor());
            s.level = level;
            s.stage = 2;
        }
        qCDebug(velmarkDebug).nospace() << "------------------***responesRowCnt:" << responesRowCnt
                           << " row:" << row << " level:" << level;
    }
}

void lightDealMain::frameSpeedRespond()
{
    const bool blackBackground = isBlack(keyBackground());
    if (responesRowCnt <= 0) {
        for (int r = 0; r < GridRows; ++r) {
            for (int c = 0; c < GridColumns; ++c)
                outputKey(r, c, keyStateColor(r, c), usualKeyOpacity(m_keyStates[r][c]));
        }
        return;
    }
    const bool odd = m_keyConfig.ledDirection & 1;
    // Only the top row fades, by 25 per frame. When it reaches its bound the stack shrinks by one,
    // and the row under it becomes the new top and starts fading.
    const int top = odd ? responesRowCnt - 1 : GridRows - responesRowCnt;
    bool topWentDark = false;
    for (int r = 0; r < GridRows; ++r) {
        for (int c = 0; c < GridColumns; ++c) {
            LedState &s = m_keyStates[r][c];
            const int levelBefore = s.level;
            if (r == top && stepLevel(&s.level, 25, 2) == 2) {
                topWentDark = true;
                s.stage = 0;
            }
            outputKey(
                r, c, keyStateColor(r, c), blackBackground ? std::min(levelBefore, 200) : 180);
        }
    }
    if (topWentDark && responesRowCnt > 0)
        --responesRowCnt;
}

// Striation: six streaks, one per row, run across the board in staggered phase.

void lightDealMain::initStriation()
{
    // Each start copies the configured start positions. Positions above 21 count down without
    // painting anything, which staggers the rows.
    std::copy(
        std::begin(m_striationStartPos), std::end(m_striationStartPos), std::begin(m_striationPos));
    resetTrailKeys(keyForeground());
    m_effectTick = 0;
    publishKeyStates(15);
}

void lightDealMain::frameStriation()
{
    for (int r = 0; r < GridRows; ++r) {
        for (int c = 0; c < GridColumns; ++c)
            paintTrailKey(r, c, false);
    }
    advanceStriation();
}

void lightDealMain::advanceStriation()
{
    // Colourful streaks add 45 per frame and plain ones 7, so colourful streaks move far more
    // often. A move happens when the tick reaches m_rippleTickLimit.
    m_effectTick = quint16(m_effectTick + (m_keyColorful ? 45 : 7));
    if (m_effectTick < m_rippleTickLimit)
        return;
    m_effectTick = 0;
    const bool odd = m_keyConfig.ledDirection & 1;
    for (int i = 0; i < GridRows; ++i) {
        --m_striationPos[i];
        // Only positions 0..21 paint a key. Odd directions use the position as the column; even
        // directions mirror it. For example, position 21 is column 21 when odd and column 0 when
        // even.
        if (m_striationPos[i] <= 21) {
            const int c = odd ? m_striationPos[i] : 21 - m_striationPos[i];
            LedState &s = m_keyStates[i][c];
            // A colourful streak key starts a trail at level 0, stage 1, with nine bounds for
            // trailAtBound to count down.
            if (m_keyColorful) {
                s.setColor(randomColor(9));
                s.level = 0;
                s.stage = 1;
                s.count = 9;
            } else {
                s.level = 255;
                s.stage = 2;
            }
        }
        // After position 0 the streak jumps to 22, so the next move brings it back in at 21.
        if (m_striationPos[i] == 0)
            m_striationPos[i] = 22;
    }
}
