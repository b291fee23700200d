#pragma once

#include "keyassignpage.h"

// Key-function editor writing function 7.
class DChangProfilePage : public KeyAssignPage
{
    Q_OBJECT
public:
    explicit DChangProfilePage(QWidget *parent = nullptr)
        : KeyAssignPage(parent)
    {
    }
    static constexpr int OperateType = 7;
};
