// The ripple family: Aurora, Ripple (column or diamond renderer), Auto Ripple and
// Fireworks, on one queue of up to 20 ripples.
#include "lightdealmain.h"

#include "lightcolortables.h"

#include <algorithm>

using namespace LightSteps;

namespace {

// Marks a free slot in the row and column arrays. As an index, 255 falls outside the grid.
constexpr quint8 kFree = 255;
// Ring levels of the diamond renderer, indexed 9 - depth.
constexpr int kDiamondRingLevels[10] = { 55, 105, 155, 205, 255, 255, 255, 255, 255, 255 };

bool inGrid(int row, int column)
{
    return row >= 0 && row < lightDealMain::GridRows && column >= 0
        && column < lightDealMain::GridColumns;
}

} // namespace

// Queue.

void lightDealMain::resetRippleQueue()
{
    // The slot cursor starts at the last slot and all twenty-style arrays are cleared together, so
    // every slot reads as free.
    m_rippleSlot = RippleSlots - 1;
    std::fill(std::begin(m_rippleRows), std::end(m_rippleRows), kFree);
    std::fill(std::begin(m_rippleCols), std::end(m_rippleCols), kFree);
    std::fill(std::begin(m_rippleRadius), std::end(m_rippleRadius), quint8(0));
}

// Removal shifts each entry below index up by one and frees slot 0, so order is kept and the live
// entries stay packed toward the high end. Example: removing index 5 moves entries 0..4 to 1..5.
// The slot cursor moves back by one, capped at RippleSlots - 1.
void lightDealMain::removeRipple(int index)
{
    if (index < 0 || index >= RippleSlots)
        return;
    for (int k = index; k >= 1; --k) {
        m_rippleRows[k] = m_rippleRows[k - 1];
        m_rippleCols[k] = m_rippleCols[k - 1];
        m_rippleRadius[k] = m_rippleRadius[k - 1];
    }
    m_rippleRows[0] = kFree;
    m_rippleCols[0] = kFree;
    m_rippleSlot = quint8(std::min(m_rippleSlot + 1, RippleSlots - 1));
}

// The diamond renderer also keeps a colour index and an id per slot. These shift over the same
// range before removeRipple shifts the other arrays, so all five stay aligned.
void lightDealMain::removeDiamondRipple(int index)
{
    if (index < 0 || index >= RippleSlots)
        return;
    for (int k = index; k >= 1; --k) {
        m_rippleColorIndex[k] = m_rippleColorIndex[k - 1];
        m_rippleIds[k] = m_rippleIds[k - 1];
    }
    removeRipple(index);
}

lightDealMain::RippleEntry lightDealMain::rippleEntry(int index) const
{
    // An out-of-range index reads as a free entry instead of indexing past the arrays.
    if (index < 0 || index >= RippleSlots)
        return { kFree, kFree, 0, 0, 0 };
    return { m_rippleRows[index], m_rippleCols[index], m_rippleRadius[index],
        m_rippleColorIndex[index], m_rippleIds[index] };
}

int lightDealMain::liveRipples() const
{
    // A slot counts as live whenever its column is not kFree.
    return int(std::count_if(
        std::begin(m_rippleCols), std::end(m_rippleCols), [](quint8 c) { return c != kFree; }));
}

// Visits each slot once, from slot 0 upward or, with oldestFirst, from the last slot down. Odd
// directions shrink a ripple: its radius counts down and it is removed after being drawn at radius
// 0. Even directions grow the radius while the painter lit a key on the grid, and remove the
// ripple once it lights nothing.
template<typename Painter, typename Remover>
void lightDealMain::stepRippleQueue(bool oldestFirst, Painter paint, Remover remove)
{
    const bool odd = m_keyConfig.ledDirection & 1;
    for (int n = 0; n < RippleSlots; ++n) {
        const int i = oldestFirst ? RippleSlots - 1 - n : n;
        if (m_rippleCols[i] == kFree)
            continue;
        const bool lit = paint(i);
        if (odd) {
            if (m_rippleRadius[i] == 0)
                remove(i);
            else
                --m_rippleRadius[i];
        } else if (lit) {
            ++m_rippleRadius[i];
        } else {
            remove(i);
        }
    }
}

// Aurora: from a pressed key, two points run left and right along its row.

void lightDealMain::initAurora()
{
    resetTrailKeys(keyBackground());
    resetRippleQueue();
    publishKeyStates(7);
}

void lightDealMain::frameAurora()
{
    for (int r = 0; r < GridRows; ++r) {
        for (int c = 0; c < GridColumns; ++c)
            paintTrailKey(r, c, false);
        advanceAurora();
    }
}

void lightDealMain::advanceAurora()
{
    // The Aurora tick grows by 8 per call when colourful and by 1 when plain. The points move once
    // it reaches m_rippleTickLimit.
    auroraStepTick = quint16(auroraStepTick + (m_keyColorful ? 8 : 1));
    if (auroraStepTick < m_rippleTickLimit)
        return;
    auroraStepTick = 0;
    const bool colorful = m_keyColorful;
    stepRippleQueue(
        false,
        [this, colorful](int i) {
            return paintAuroraStep(m_rippleRows[i], m_rippleCols[i], m_rippleRadius[i], colorful);
        },
        [this](int i) { removeRipple(i); });
}

// Lights the keys radius columns to the left and right of the origin on its row; at radius 0 both
// are the origin key. The result reports whether either key was on the grid, and that result
// decides when the ripple is retired.
bool lightDealMain::paintAuroraStep(int row, int column, int radius, bool colorful)
{
    if (row < 0 || row >= GridRows)
        return false;
    bool lit = false;
    for (int c : { column - radius, column + radius }) {
        if (c < 0 || c >= GridColumns)
            continue;
        LedState &s = m_keyStates[row][c];
        if (colorful) {
            // A colourful key restarts a nine-bound colour trail at level 0.
            s = LedState::make(LightTables::randomColorTable[9].toColor(), 0, 1, 9);
        } else {
            s.setColor(keyForeground());
            s.level = 255;
            s.stage = 2;
            s.count = 1;
        }
        lit = true;
    }
    return lit;
}

// Ripple, column renderer: two full columns run left and right from a pressed key.

void lightDealMain::initRipple()
{
    if (m_keyColorful)
        fillKeyStates(LedState::make(QColor(0, 0, 0), 0, 0, 0));
    else
        fillKeyStates(LedState::make(keyBackground(), 0, 0, 0));
    resetRippleQueue();
    publishKeyStates(m_keyConfig.ledType == 8 ? 8 : 14);
}

void lightDealMain::frameRipple()
{
    const QColor bg = keyBackground();
    for (int r = 0; r < GridRows; ++r) {
        for (int c = 0; c < GridColumns; ++c) {
            LedState &s = m_keyStates[r][c];
            if (m_keyColorful)
                s.setColor(LightTables::randomColorTable[std::clamp(s.count, 0, 9)].toColor());
            // Idle keys (stage 0) are not stepped. When a fade reaches its bound, nextStage
            // chooses the next stage, and an idle key shows the background colour.
            if (s.stage != 0 && stepLevel(&s.level, m_keyColorful ? 8 : 12, s.stage))
                s.stage = nextStage(s.stage, 0);
            if (s.stage == 0)
                s.setColor(bg);
            outputKey(r, c, keyStateColor(r, c), usualKeyOpacity(s));
        }
    }
    advanceRipples();
}

void lightDealMain::advanceRipples()
{
    rippleStepTick = quint16(rippleStepTick + (m_keyColorful ? 8 : 11));
    // The ripple tick must reach 48 before a step. Plain adds 11, so a step comes every fifth call
    // (44 then 55). Colourful adds 8, so a step comes every sixth call.
    if (rippleStepTick < 48)
        return;
    rippleStepTick = 0;
    stepRippleQueue(
        false,
        [this](int i) {
            return paintRippleColumns(m_rippleRows[i], m_rippleCols[i], m_rippleRadius[i]);
        },
        [this](int i) { removeRipple(i); });
}

// Lights the whole column at distance radius on each side of the origin, in every row: first from
// the origin row up to row 0, then the rows below it. The result reports whether either column was
// on the grid.
bool lightDealMain::paintRippleColumns(int row, int column, int radius)
{
    if (row < 0 || row >= GridRows)
        return false;
    const int left = column - radius;
    const int right = column + radius;
    const bool leftIn = radius <= column && left >= 0;
    const bool rightIn = right < GridColumns;
    auto paintRow = [&](int r) {
        if (leftIn)
            paintRippleKey(r, left, radius);
        if (rightIn)
            paintRippleKey(r, right, radius);
    };
    for (int r = row; r >= 0; --r)
        paintRow(r);
    for (int r = row + 1; r < GridRows; ++r)
        paintRow(r);
    return leftIn || rightIn;
}

void lightDealMain::paintRippleKey(int row, int column, int radius)
{
    if (!inGrid(row, column))
        return;
    LedState &s = m_keyStates[row][column];
    if (m_keyColorful) {
        // A colourful count of 9 - radius % 9 gives 9 at radius 0, 8 at radius 1, and 9 again at
        // radius 9, so the colours repeat every nine columns.
        s.count = 9 - radius % 9;
        s.stage = 1;
    } else {
        s.setColor(keyForeground());
        s.level = 255;
        s.stage = 2;
    }
}

// Ripple with the diamond renderer, and Auto Ripple: diamond rings spread over all rows.

void lightDealMain::frameDiamond()
{
    for (int r = 0; r < GridRows; ++r) {
        for (int c = 0; c < GridColumns; ++c) {
            LedState &s = m_keyStates[r][c];
            if (s.stage != 0 && stepLevel(&s.level, 10, s.stage)) {
                s.stage = nextStage(s.stage, 0);
                s.count = 0;
            }
            outputKey(r, c, keyStateColor(r, c), usualKeyOpacity(s));
        }
    }
}

void lightDealMain::advanceDiamondRipples()
{
    // This tick adds 11 and steps at 42, so the diamond rings advance every fourth call (44).
    diamondStepTick = quint16(diamondStepTick + 11);
    if (diamondStepTick < 42)
        return;
    diamondStepTick = 0;
    stepRippleQueue(
        true,
        [this](int i) {
            return paintDiamondRing(m_rippleRows[i], m_rippleCols[i], m_rippleRadius[i],
                m_rippleColorIndex[i], m_rippleIds[i]);
        },
        [this](int i) { removeDiamondRipple(i); });
}

// Draws diamond rings, meaning keys at row distance plus column distance m from the origin. Depth
// d sits at m = radius - d, so depth 0 is the outermost ring and up to nine inner rings trail it.
// Example: radius 2 draws distance 2 at depth 0, distance 1 at depth 1, and the origin at depth 2.
bool lightDealMain::paintDiamondRing(int row, int column, int radius, int colorIndex, int id)
{
    if (row < 0 || row >= GridRows)
        return false;
    bool lit = false;
    auto light = [&](int r, int c, int depth) {
        if (inGrid(r, c)) {
            paintDiamondKey(r, c, colorIndex, depth, id);
            lit = true;
        }
    };
    // Stopping at d <= radius keeps m from going negative; stopping at 9 limits the trail to ten
    // rings.
    for (int d = 0; d <= 9 && d <= radius; ++d) {
        const int m = radius - d;
        light(row, column + m, d);
        light(row, column - m, d);
        for (int k = 1; k <= m; ++k) {
            for (int r : { row - k, row + k }) {
                if (r < 0 || r >= GridRows)
                    continue;
                light(r, column + (m - k), d);
                light(r, column - (m - k), d);
            }
        }
    }
    return lit;
}

void lightDealMain::paintDiamondKey(int row, int column, int colorIndex, int depth, int id)
{
    if (!inGrid(row, column) || depth < 0 || depth > 9)
        return;
    LedState &s = m_keyStates[row][column];
    // Depths 0 to 5 get level 255. Deeper rings lose 50 per depth: 205, 155, 105 and 55 at depth
    // 9.
    const int level = kDiamondRingLevels[9 - depth];
    // A lit key is not overwritten by the dim rings at depths 7 to 9, whose levels are below 205.
    if (s.level != 0 && level < 205)
        return;
    s.spare = id;
    // Only depths 5 and up get stage 2. Stage 0 keys are skipped by frameDiamond's stepping, so
    // the outer rings hold their level.
    s.stage = depth >= 5 ? 2 : 0;
    s.level = level;
    s.setColor(m_keyColorful
            ? LightTables::twinkleColorTable[std::clamp(colorIndex, 0, 6)].toColor()
            : keyForeground());
}

// Auto Ripple: one diamond ripple at a time from keys picked in a fixed sequence.

void lightDealMain::initAutoRipple()
{
    // Reuses Ripple's key and queue reset, then sets both low flag bits: bit 0 enables refreshing
    // and bit 1 asks for new pick tables. A tick of 6000 is already past 60, so the call below
    // builds the tables at once.
    initRipple();
    m_autoRippleFlags |= 3;
    m_autoRippleTick = 6000;
    // The fixed seed makes every init produce the same pick sequence.
    m_autoRippleSeed = 3;
    refreshAutoRipplePicks();
}

// Bit 0 gates all of it. Between refreshes the tick counts up to 60. Tables are rebuilt only while
// bit 1 is set; the rebuild clears that bit, so later refreshes only reset the tick.
void lightDealMain::refreshAutoRipplePicks()
{
    if (!(m_autoRippleFlags & 1))
        return;
    if (m_autoRippleTick < 60) {
        ++m_autoRippleTick;
        return;
    }
    m_autoRippleTick = 0;
    if (!(m_autoRippleFlags & 2))
        return;
    m_autoRippleFlags &= ~2;
    m_random.seed(m_autoRippleSeed);
    for (int i = 0; i < 100; ++i) {
        // Each of the 100 entries gets a colour pick in 0..7 and a key pick in 0..15.
        m_autoRippleColorPicks[i] = quint8(m_random.next() % 8);
        m_autoRippleKeyPicks[i] = quint8(m_random.next() % 16);
    }
}

// Auto Ripple uses only the last slot, so there is one ripple at a time. A free slot starts a new
// ripple in place of this step's painting.
void lightDealMain::advanceAutoRipple()
{
    autoRippleStepTick = quint16(autoRippleStepTick + 11);
    if (autoRippleStepTick < 42)
        return;
    autoRippleStepTick = 0;
    constexpr int last = RippleSlots - 1;
    if (m_rippleCols[last] == kFree) {
        startAutoRipple();
        return;
    }
    const bool lit = paintDiamondRing(m_rippleRows[last], m_rippleCols[last], m_rippleRadius[last],
        m_rippleColorIndex[last], m_rippleIds[last]);
    // Grows or shrinks by the same rule as stepRippleQueue.
    if (m_keyConfig.ledDirection & 1) {
        if (m_rippleRadius[last] == 0)
            removeDiamondRipple(last);
        else
            --m_rippleRadius[last];
    } else if (lit) {
        ++m_rippleRadius[last];
    } else {
        removeDiamondRipple(last);
    }
}

void lightDealMain::startAutoRipple()
{
    constexpr int last = RippleSlots - 1;
    // Pick positions wrap round the 100 entries.
    auto advance = [](quint8 &pos) { pos = quint8(pos + 1 >= 100 ? 0 : pos + 1); };
    int tries = 0;
    do {
        advance(m_autoRippleColorPickPos);
    } while (m_autoRippleColorPicks[m_autoRippleColorPickPos] > 7 && ++tries < 100);
    tries = 0;
    // Key picks of 15 are passed over, and the search gives up after 100 tries.
    do {
        advance(m_autoRippleKeyPickPos);
    } while (m_autoRippleKeyPicks[m_autoRippleKeyPickPos] > 14 && ++tries < 100);
    const int pick = m_autoRippleKeyPicks[m_autoRippleKeyPickPos];
    if (pick > 14)
        return; // no usable pick at all
    // Start keys pack a key as row * 32 + column; for example, 70 is row 2, column 6.
    const int row = m_autoRippleStartKeys[pick] / 32;
    const int column = m_autoRippleStartKeys[pick] % 32;
    m_rippleColorIndex[last] = m_autoRippleColorPicks[m_autoRippleColorPickPos];
    m_rippleRows[last] = quint8(row);
    m_rippleCols[last] = quint8(column);
    // Odd directions start at the larger distance from the origin to either end of the row, then
    // shrink inward. Example: column 3 on a row of C columns starts at max(3, C - 4). Even
    // directions start from 0.
    m_rippleRadius[last] = (m_keyConfig.ledDirection & 1)
        ? quint8(std::max(column, GridColumns - 1 - column))
        : quint8(0);
}

QList<int> lightDealMain::autoRippleColorPicks() const
{
    // Returns copies of the pick tables, so callers cannot change the sequence.
    return QList<int>(std::begin(m_autoRippleColorPicks), std::end(m_autoRippleColorPicks));
}

QList<int> lightDealMain::autoRippleKeyPicks() const
{
    return QList<int>(std::begin(m_autoRippleKeyPicks), std::end(m_autoRippleKeyPicks));
}

// Fireworks: a pressed key bursts: the key, then a small ring, then a larger ring.

void lightDealMain::initFireworks()
{
    resetTrailKeys(keyForeground());
    resetRippleQueue();
    publishKeyStates(16);
}

void lightDealMain::frameFireworks()
{
    for (int r = 0; r < GridRows; ++r) {
        for (int c = 0; c < GridColumns; ++c)
            paintTrailKey(r, c, true);
    }
    advanceFireworks();
}

void lightDealMain::advanceFireworks()
{
    // Uses the same tick pace as Striation: 45 per frame when colourful, 7 when plain, stepping at
    // m_rippleTickLimit.
    m_effectTick = quint16(m_effectTick + (m_keyColorful ? 45 : 7));
    if (m_effectTick < m_rippleTickLimit)
        return;
    m_effectTick = 0;
    const bool colorful = m_keyColorful;
    stepRippleQueue(
        false,
        [this, colorful](int i) {
            return paintFireworksBurst(
                m_rippleRows[i], m_rippleCols[i], m_rippleRadius[i], colorful);
        },
        [this](int i) { removeRipple(i); });
}

// Plain keys take their level from the ring-level table by burst stage (clamped to 0..5) and go to
// stage 1. Their colour stays as set by resetTrailKeys.
void lightDealMain::paintFireworksKey(int row, int column, bool colorful, int stage)
{
    if (!inGrid(row, column))
        return;
    LedState &s = m_keyStates[row][column];
    if (colorful) {
        s = LedState::make(LightTables::randomColorTable[9].toColor(), 0, 1, 9);
    } else {
        s.level = m_rippleRingLevel[std::clamp(stage, 0, 5)];
        s.stage = 1;
    }
}

// The radius acts as the burst stage: 0 lights the key, 1 its neighbours, 2 an outer ring. Beyond
// 2 the result is false, so a growing burst is removed.
bool lightDealMain::paintFireworksBurst(int r, int c, int stage, bool colorful)
{
    if (!inGrid(r, c) || stage > 2)
        return false;
    auto light = [&](int row, int column) { paintFireworksKey(row, column, colorful, stage); };
    if (stage == 0) {
        light(r, c);
        return true;
    }
    // The rows follow the keyboard's stagger: entering row 2 from below moves one column
    // left, entering row 3 from above one column right; the shift holds further out.
    const int uc1 = (r - 1 == 2 && c > 0) ? c - 1 : c;
    const int uc2 = ((r - 1 == 2 || r - 2 == 2) && c > 0) ? c - 1 : c;
    const int lc1 = (r + 1 == 3 && c < 21) ? c + 1 : c;
    const int lc2 = ((r + 1 == 3 || r + 2 == 3) && c < 21) ? c + 1 : c;
    // Example: a burst at row 3, column 5 has uc1 = 4, so stage 1 lights row 2 at columns 4 and 5.
    // It lights row 4 at columns 4 and 5, since lc1 stays 5, and row 3 at columns 4 and 6.
    if (stage == 1) {
        if (r > 0) {
            light(r - 1, uc1);
            if (c < 21)
                light(r - 1, uc1 + 1);
        }
        if (r < 5) {
            light(r + 1, lc1);
            if (lc1 > 0)
                light(r + 1, lc1 - 1);
        }
        if (c > 0)
            light(r, c - 1);
        if (c < 21)
            light(r, c + 1);
        return true;
    }
    // Stage 2 lights the ring two keys out, using the same stagger shifts and guarding each column
    // against the row ends.
    if (r > 0) {
        if (uc1 > 0)
            light(r - 1, uc1 - 1);
        if (uc1 < 20)
            light(r - 1, uc1 + 2);
    }
    if (r > 1) {
        light(r - 2, uc2);
        if (uc2 < 21)
            light(r - 2, uc2 + 1);
        if (uc2 < 20)
            light(r - 2, uc2 + 2);
    }
    if (r < 5) {
        if (lc1 < 21)
            light(r + 1, lc1 + 1);
        if (lc1 > 1)
            light(r + 1, lc1 - 2);
    }
    if (r < 4) {
        light(r + 2, lc2);
        if (lc2 > 0)
            light(r + 2, lc2 - 1);
        if (lc2 > 1)
            light(r + 2, lc2 - 2);
    }
    if (c > 1)
        light(r, c - 2);
    if (c < 20)
        light(r, c + 2);
    return true;
}
