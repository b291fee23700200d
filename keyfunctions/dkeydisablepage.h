#pragma once

#include "keyassignpage.h"

// Key-function editor writing function 5.
class DKeyDisablePage : public KeyAssignPage
{
    Q_OBJECT
public:
    explicit DKeyDisablePage(QWidget *parent = nullptr)
        : KeyAssignPage(parent)
    {
    }
    static constexpr int OperateType = 5;
};
