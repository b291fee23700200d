#pragma once

#include "keyassignpage.h"

// Key-function editor writing function 9.
class DHotKeyPage : public KeyAssignPage
{
    Q_OBJECT
public:
    explicit DHotKeyPage(QWidget *parent = nullptr)
        : KeyAssignPage(parent)
    {
    }
    static constexpr int OperateType = 9;
};
