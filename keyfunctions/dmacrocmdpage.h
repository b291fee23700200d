#pragma once

#include "keyassignpage.h"

// Key-function editor writing function 1.
class DMacroCmdPage : public KeyAssignPage
{
    Q_OBJECT
public:
    explicit DMacroCmdPage(QWidget *parent = nullptr)
        : KeyAssignPage(parent)
    {
    }
    static constexpr int OperateType = 1;
};
