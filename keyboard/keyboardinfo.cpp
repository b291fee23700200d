/*
 * Lookups over a parsed layout's key rows: usage to slot, and bounds-checked access by grid
 * position.
 */
#include "keyboardinfo.h"

QMap<int, int> KeyboardInfo::keyMapSlots() const
{
    QMap<int, int> map;
    QMap<int, bool> visible;
    for (const QVector<KeyInfo> &row : keys) {
        for (const KeyInfo &key : row) {
            // visible records whether the kept entry is visible: usage 40 visible in slot 10, then
            // a placeholder in slot 50, keeps slot 10.
            if (!key.isVisible() && visible.value(key.Dec, false))
                continue;
            map.insert(key.Dec, key.slot());
            visible.insert(key.Dec, key.isVisible());
        }
    }
    return map;
}

const KeyInfo *KeyboardInfo::keyAt(int row, int column) const
{
    if (row < 0 || row >= keys.size() || column < 0 || column >= keys.at(row).size())
        return nullptr;
    return &keys.at(row).at(column);
}
