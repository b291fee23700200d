#pragma once

#include "keyassignpage.h"

// Key-function editor writing function 8.
class DKeyWithAppPage : public KeyAssignPage
{
    Q_OBJECT
public:
    explicit DKeyWithAppPage(QWidget *parent = nullptr)
        : KeyAssignPage(parent)
    {
    }
    static constexpr int OperateType = 8;
};
