// Effects drawn from the layout's own tables: Wave, Radar and Snack.
#include "lightdealmain.h"

#include "lightcolortables.h"

#include <algorithm>

using namespace LightSteps;

// Wave: colourful, a rainbow laid out by the layout table, every key running round the hue
// circle; single colour, a bright band travelling across the board.

void lightDealMain::initWave()
{
    // Colourful keys take their colour from the layout table for the direction. Directions 2 and 3
    // read only row 1 of the line table, at column (5 - r) * 3, so each row is one colour: row 0
    // reads line[1][15] and row 5 reads line[1][0]. Directions 4 and 5 read the spread picture,
    // and the rest read line[r][c]. Each key starts at level 255, stage 0.
    const LightTables::LayoutTables &t = LightTables::layoutTables(m_keyCount);
    const int direction = m_keyConfig.ledDirection;
    const QColor fg = keyForeground();
    const QColor bg = keyBackground();
    for (int r = 0; r < GridRows; ++r) {
        for (int c = 0; c < GridColumns; ++c) {
            if (m_keyColorful) {
                QColor k;
                if (direction == 2 || direction == 3)
                    k = t.line[1][(5 - r) * 3].toColor();
                else if (direction == 4 || direction == 5)
                    k = t.spread[r][c].toColor();
                else
                    k = t.line[r][c].toColor();
                m_keyStates[r][c] = LedState::make(k, 255, 0, 0);
                continue;
            }
            // In single colour, each key's level sets how far it is blended from foreground to
            // background, and its stage is what stepLevel is given. Offsetting the levels along
            // the board makes the band travel.
            int level = 0;
            int stage = 1;
            const int profile = t.waveProfile[c];
            switch (direction) {
            case 0:
            case 1:
                // Direction 1 mirrors the column profile: a profile of 40 gives level 215. Columns
                // 0 to 9 start in stage 2 and the rest in stage 1.
                level = direction == 0 ? profile : 255 - profile;
                stage = c < 10 ? 2 : 1;
                break;
            case 2:
            case 3:
                // Rows sample the profile at column 2r, so row 0 uses waveProfile[0] and row 5
                // uses waveProfile[10]. Every key in a row shares one level.
                level = direction == 2 ? t.waveProfile[2 * r] : 255 - t.waveProfile[2 * r];
                break;
            case 4:
            case 5: {
                const int spread = t.spreadLevels[r][c];
                level = direction == 4 ? spread : 255 - spread;
                // A set bit r in spreadMask[c] starts the key in stage 1, otherwise in stage 2.
                stage = (t.spreadMask[c] >> r) & 1 ? 1 : 2;
                break;
            }
            default:
                break; // any other direction: the whole board breathes from 0
            }
            m_keyStates[r][c] = LedState::make(blend(fg, bg, level), level, stage, 0);
        }
    }
    // Publishes with code 2, where initRadar passes 4 and initSnack 5.
    publishKeyStates(2);
}

void lightDealMain::frameWaveSingle()
{
    const QColor fg = keyForeground();
    const QColor bg = keyBackground();
    for (int r = 0; r < GridRows; ++r) {
        for (int c = 0; c < GridColumns; ++c) {
            LedState &s = m_keyStates[r][c];
            // A stage-2 key whose level is below 10 is put back to stage 1 before its step of 4.
            if (s.stage == 2 && s.level < 10)
                s.stage = 1;
            // Each time stepLevel reports a bound, the stage flips: 1 becomes 2, and 2 becomes 3,
            // which wraps to 1.
            if (stepLevel(&s.level, 4, s.stage)) {
                ++s.stage;
                if (s.stage == 3)
                    s.stage = 1;
            }
            outputKey(r, c, blend(fg, bg, s.level), usualKeyOpacity(s));
        }
    }
}

void lightDealMain::frameWave()
{
    if (!m_keyColorful) {
        frameWaveSingle();
        return;
    }
    // The direction's low bit is handed to hueStep. Even and odd directions therefore differ, and
    // directions 0 and 2 behave alike.
    const int odd = m_keyConfig.ledDirection & 1;
    for (int r = 0; r < GridRows; ++r) {
        for (int c = 0; c < GridColumns; ++c) {
            LedState &s = m_keyStates[r][c];
            const QColor color = hueStep(s.color(), odd, 9);
            // The stepped colour is stored back, so each frame moves on from the last one at a
            // fixed opacity of 180.
            s.setColor(color);
            outputKey(r, c, color, 180);
        }
    }
}

// Radar: colourful, the layout's radar picture running round the hue circle; single
// colour, brightness sweeping about the bottom of the board's middle.

void lightDealMain::initRadar()
{
    const LightTables::LayoutTables &t = LightTables::layoutTables(m_keyCount);
    const int direction = m_keyConfig.ledDirection;
    const QColor fg = keyForeground();
    const QColor bg = keyBackground();
    for (int r = 0; r < GridRows; ++r) {
        for (int c = 0; c < GridColumns; ++c) {
            if (m_keyColorful) {
                m_keyStates[r][c] = LedState::make(t.radar[r][c].toColor(), 255, 0, 0);
                continue;
            }
            int level = 0;
            int stage = 1;
            // Only directions 0 and 1 get levels. Any other direction leaves every key at level 0,
            // stage 1.
            if (direction == 0 || direction == 1) {
                level = direction == 0 ? t.radarLevels[r][c] : 255 - t.radarLevels[r][c];
                // The mask's sense is the opposite of Wave's: a set bit starts the key in stage 2.
                stage = (t.radarMask[c] >> r) & 1 ? 2 : 1;
            }
            m_keyStates[r][c] = LedState::make(blend(fg, bg, level), level, stage, 0);
        }
    }
    publishKeyStates(4);
}

void lightDealMain::frameRadar()
{
    if (!m_keyColorful) {
        frameWaveSingle();
        return;
    }
    const int direction = m_keyConfig.ledDirection;
    for (int r = 0; r < GridRows; ++r) {
        for (int c = 0; c < GridColumns; ++c) {
            LedState &s = m_keyStates[r][c];
            // Unlike Wave, the whole direction value is passed, with a hue step of 12.
            const QColor color = hueStepByDirection(s.color(), direction, 12);
            s.setColor(color);
            outputKey(r, c, color, 180);
        }
    }
}

// Snack: a head key runs along a serpentine path through the rows, leaving a fading tail.

void lightDealMain::moveSnackHead(
    const LedState &from, int level, int stage, int count, const QColor &color)
{
    const LightTables::SnackPath path = LightTables::snackPath(m_keyCount);
    // The clamp keeps both the index and its mirror inside the path. With last = 103, m_snakePos
    // runs 1 to 103, then wraps to 0. An odd direction maps position 5 to cell 98.
    const int last = std::clamp(m_lastKeyIndex, 0, path.cells() - 1);
    if (++m_snakePos > last)
        m_snakePos = 0;
    const int p = (m_keyConfig.ledDirection & 1) ? last - m_snakePos : m_snakePos;
    int row = 0;
    int column = 0;
    path.cell(p, &row, &column);
    LedState &head = m_keyStates[row][column];
    // The head copies the key that triggered the move, then overrides its colour, level, stage and
    // count.
    head = from;
    head.setColor(color);
    head.level = level;
    head.stage = stage;
    head.count = count;
}

void lightDealMain::initSnack()
{
    const LightTables::SnackPath path = LightTables::snackPath(m_keyCount);
    const int last = std::clamp(m_lastKeyIndex, 0, path.cells() - 1);
    // The head starts at the path's first cell, or at its last cell for an odd direction. The
    // first move goes to position 1.
    m_snakePos = 0;
    int row = 0;
    int column = 0;
    path.cell((m_keyConfig.ledDirection & 1) ? last : 0, &row, &column);
    // Colourful: a dark background board with a count-9 head. Single colour: a foreground board at
    // level 0 with a head at level 255, stage 2, count 1.
    if (m_keyColorful) {
        fillKeyStates(LedState::make(keyBackground(), 0, 0, 0));
        m_keyStates[row][column]
            = LedState::make(LightTables::randomColorTable[9].toColor(), 0, 1, 9);
    } else {
        fillKeyStates(LedState::make(keyForeground(), 0, 0, 0));
        m_keyStates[row][column] = LedState::make(keyForeground(), 255, 2, 1);
    }
    publishKeyStates(5);
}

void lightDealMain::frameSnack()
{
    const QColor bg = keyBackground();
    const bool blackBackground = isBlack(bg);
    for (int r = 0; r < GridRows; ++r) {
        for (int c = 0; c < GridColumns; ++c) {
            LedState &s = m_keyStates[r][c];
            if (m_keyColorful) {
                if (stepLevel(&s.level, 60, s.stage)) {
                    // Only the count-9 head spawns the next head. Keys with a count left then run
                    // their trail through trailAtBound, and keys at count 0 rest in the
                    // background.
                    if (s.count == 9) {
                        const LedState self = s;
                        moveSnackHead(self, 0, 1, 9, LightTables::randomColorTable[9].toColor());
                    }
                    if (s.count != 0) {
                        trailAtBound(s);
                    } else {
                        s.stage = 0;
                        s.setColor(bg);
                        s.level = 0;
                    }
                }
                // On a black background, keys outside the snake (count not 1 to 9) show their own
                // level, capped at 200. Otherwise opacity is 180.
                const int alpha = !blackBackground || (s.count >= 1 && s.count <= 9)
                    ? 180
                    : std::min(s.level, 200);
                outputKey(r, c, keyStateColor(r, c), alpha);
            } else {
                if (stepLevel(&s.level, 5, s.stage))
                    s.stage = 0;
                // Once the head's level drops below 235, it clears its count, so it fades as tail,
                // and passes a full-level head to the next cell.
                if (s.count == 1 && s.level < 235) {
                    s.count = 0;
                    const LedState self = s;
                    moveSnackHead(self, 255, 2, 1, self.color());
                }
                outputKey(r, c, blend(s, bg), usualKeyOpacity(s));
            }
        }
    }
}
