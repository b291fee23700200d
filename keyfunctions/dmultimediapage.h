#pragma once

#include "keyassignpage.h"

// Key-function editor writing function 3.
class DMultimediaPage : public KeyAssignPage
{
    Q_OBJECT
public:
    explicit DMultimediaPage(QWidget *parent = nullptr)
        : KeyAssignPage(parent)
    {
    }
    static constexpr int OperateType = 3;
};
