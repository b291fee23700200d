#pragma once

#include "keyassignpage.h"

#include <QList>
#include <QMap>

// Key-function editor assigning a key combination (function 2): up to two modifiers,
// then one key.
class DKeyCombinationPage : public KeyAssignPage
{
    Q_OBJECT
public:
    explicit DKeyCombinationPage(QWidget *parent = nullptr)
        : KeyAssignPage(parent)
    {
    }
    static constexpr int OperateType = 2;

    void setKeyNameMap(const QMap<int, QString> &map) { m_keyNameMap = map; }
    QMap<int, QString> keyNameMap() const { return m_keyNameMap; }
    // Adds one HID usage: modifiers (0xE0..0xE7) first, at most two, then one key.
    void addCapturedKey(int usage);
    QList<int> capturedModifiers() const { return m_modifiers; }
    int capturedKey() const { return m_key; }
    // Empties the combination being entered.
    void clearKeyEdit()
    {
        m_modifiers.clear();
        m_key = -1;
    }

signals:
    void sigChangKeyOrCombinationKeyFocusIn(bool isFocus);
    void sigSoftKeyboardClickedKeyReset();
    void sigResetSoftKeyStatusToDefault(int charDec);

private:
    QMap<int, QString> m_keyNameMap;
    QList<int> m_modifiers;
    int m_key = -1;
};
