#pragma once

#include <QMap>
#include <QString>
#include <QVector>

// The key grid that the picture, the lighting engine and the custom-light records share:
// the entry at array position c of layout row N (1 to 6) is slot (N - 1, c).
namespace KeyGrid {
constexpr int Rows = 6;
constexpr int Columns = 22;
constexpr int SlotCount = Rows * Columns;
constexpr int slot(int row, int column)
{
    return row * Columns + column;
}
} // namespace KeyGrid

// One key entry of a layout file (rows 01 to 06), with its derived label and slot.
struct KeyInfo
{
    int PosX = 0;
    int PosY = 0;
    int Width = 0;
    int Height = 0;
    int Dec = 0; // HID usage; -10 for Fn, 0 in placeholders
    int qtDec = 0; // Windows virtual-key code
    QString Character; // the value as the file holds it
    QString label; // the value after the label rule
    int gridRow = 0;
    int gridColumn = 0;

    int slot() const { return KeyGrid::slot(gridRow, gridColumn); }
    // Placeholders have no area on the picture.
    bool isVisible() const { return Width > 0 && Height > 0; }
};

// One LED of the side-light strip (row 00).
struct SideLightInfo
{
    int PosX = 0;
    int PosY = 0;
    int Width = 0;
    int Height = 0;
    int Index = 0;
    int validStatus = 0;
    int SidePosition = 0;
    QString Mark;
    bool isDrawRounded = false;
};

// One parsed layout file KeyInfo_<model>.config.
struct KeyboardInfo
{
    QString KeyboardIntroduction;
    bool sideLightHave = false;
    bool supportOnboard = false;
    bool specialEnterKey = false;
    bool showOnboardSelect = false;
    int specialEnterKeyShape = 0;
    int sideLightNum = 0;
    QString flag;

    // In file order; empty unless sideLightHave.
    QVector<SideLightInfo> sideLights;
    // Always KeyGrid::Rows rows; a row holds at most KeyGrid::Columns keys, fewer when
    // the file's row was short or missing (those slots have no key).
    QVector<QVector<KeyInfo>> keys = QVector<QVector<KeyInfo>>(KeyGrid::Rows);

    // Usage -> slot of the key that answers for that usage. A later key replaces an
    // earlier one of the same usage, except that a key without area (a placeholder)
    // never replaces a visible key.
    QMap<int, int> keyMapSlots() const;
    // The key in a slot, or nullptr for a slot without key.
    const KeyInfo *keyAt(int row, int column) const;
};
