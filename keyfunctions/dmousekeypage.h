#pragma once

#include "keyassignpage.h"

// Key-function editor writing function 4.
class DMouseKeyPage : public KeyAssignPage
{
    Q_OBJECT
public:
    explicit DMouseKeyPage(QWidget *parent = nullptr)
        : KeyAssignPage(parent)
    {
    }
    static constexpr int OperateType = 4;
    // Kind 1 (mouse) shows the "Sniper Key" choice.
    void setSniperKeyVisible(int deviceKind) { m_sniperVisible = (deviceKind == 1); }
    bool isSniperKeyVisible() const { return m_sniperVisible; }

private:
    bool m_sniperVisible = false;
};
