#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QtGlobal>

// The constant colour tables both lighting engines read: rainbow palettes for colour runs,
// the per-layout maps of the key-area Wave and Radar, and the side strip's Wave palettes.
// Every colour is opaque; tables are indexed from 0.

struct LightRgb
{
    quint8 r;
    quint8 g;
    quint8 b;
    QColor toColor() const { return QColor(r, g, b); }
};

namespace LightTables {

extern const LightRgb randomColorTable[10];
extern const LightRgb breathColorTable[8];
extern const LightRgb twinkleColorTable[9];
extern const LightRgb reactiveColorTable[6];
extern const LightRgb collisionColorTable[8];
extern const LightRgb mouseWaveColorTable[8];
extern const LightRgb mouseReactiveColorTable[8];

// The Musical Rhythm bar colours of a layout (11 entries; 22 for key-count code 21).
struct MusicColorTable
{
    const LightRgb *colors;
    int count;
};
MusicColorTable musicColorTable(int keyCount);

// Side-strip Wave palettes, named by their length: "8", "14-A", "14-B", "16", "41",
// "33-A", "33-B", "27", "49", "6", "45". An unknown name gives an empty palette.
struct SidePalette
{
    const LightRgb *colors;
    int count;
};
SidePalette sidePalette(const QString &name);

// Side-strip Wave profiles 1..12: a palette, one level per valid marker, and the number N
// of leading markers that start falling. Profile 0 or an unknown number is empty.
struct SideWaveProfile
{
    SidePalette palette;
    const quint8 *levels;
    int levelCount;
    int fallingLeds;
};
SideWaveProfile sideWaveProfile(int profile);

// Twinkle: the order in which keys start and the colour index each key starts with, by
// Twinkle index t (row t % 6, column t / 6).
extern const quint8 twinkleOrder[132];
extern const quint8 twinkleStartColors[132];

// Everything a layout group contributes to the layout effects. Line tables are stored 24
// columns wide (the last two black); every other grid is 6 x 22. Slots where the group's
// layout has no key are black in the colour grids.
struct LayoutTables
{
    int group; // the group's first key-count code
    const LightRgb (*line)[24];
    const LightRgb (*spread)[22];
    const LightRgb (*radar)[22];
    const quint8 *waveProfile; // single-colour Wave levels by column (22)
    const quint8 (*spreadLevels)[22]; // single-colour Wave, directions 4 and 5
    const quint8 *spreadMask; // bit r of column c: the key at row r rises first
    const quint8 (*radarLevels)[22]; // single-colour Radar
    const quint8 *radarMask; // bit r of column c: the key at row r starts falling
};

// The group of a key-count code: 104 for every code that no other group lists.
int layoutGroup(int keyCount);
// The tables of the code's group.
const LayoutTables &layoutTables(int keyCount);
// The tables of a group named by its first code; null for a name that is no group.
const LayoutTables *layoutTablesOfGroup(int group);
// Every group's first code.
const QList<int> &layoutGroups();

// The Snack path of a layout: rows firstRow..5, each `width` cells, the first row left to
// right, the next right to left, and so on. Codes without a path of their own take the
// full 22-column one.
struct SnackPath
{
    int firstRow;
    int width;
    int cells() const { return (6 - firstRow) * width; }
    // Grid slot of path position p (0 .. cells() - 1).
    void cell(int p, int *row, int *column) const
    {
        const int r = p / width;
        const int i = p % width;
        *row = firstRow + r;
        *column = r % 2 == 0 ? i : width - 1 - i;
    }
};
SnackPath snackPath(int keyCount);

// Group 104's level tables and the two Wave profiles, which other groups' tables build on.
extern const quint8 group104SpreadLevels[6][22];
extern const quint8 group104SpreadMask[22];
extern const quint8 group104RadarLevels[6][22];
extern const quint8 group104RadarMask[22];
extern const quint8 waveProfileA[22];
extern const quint8 waveProfileB[22];

// The tables of the other groups, made by tools/make_light_tables.py from our layouts.
const LayoutTables *generatedLayoutTables(int group);

} // namespace LightTables
