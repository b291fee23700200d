#pragma once

#include "keyassignpage.h"

#include <QMap>

// Key-function editor remapping a key to another key (function 0).
class DChangeKeyPage : public KeyAssignPage
{
    Q_OBJECT
public:
    explicit DChangeKeyPage(QWidget *parent = nullptr)
        : KeyAssignPage(parent)
    {
    }
    static constexpr int OperateType = 0;

    void setKeyNameMap(const QMap<int, QString> &map) { m_keyNameMap = map; }
    QMap<int, QString> keyNameMap() const { return m_keyNameMap; }
    // A captured HID usage becomes the remap target; a repeat of the same usage or one
    // without a name is ignored. Saved at once in auto-apply mode.
    void setCapturedKey(int usage);
    int capturedKey() const { return m_capturedKey; }

signals:
    void sigChangKeyOrCombinationKeyFocusIn(bool isFocus);

private:
    QMap<int, QString> m_keyNameMap;
    int m_capturedKey = -1;
};
