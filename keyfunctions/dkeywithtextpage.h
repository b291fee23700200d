#pragma once

#include "keyassignpage.h"

// Key-function editor writing function 6.
class DKeyWithTextPage : public KeyAssignPage
{
    Q_OBJECT
public:
    explicit DKeyWithTextPage(QWidget *parent = nullptr)
        : KeyAssignPage(parent)
    {
    }
    static constexpr int OperateType = 6;
    // Forgets the text last saved.
    void clearText() { m_lastText.clear(); }
    QString lastText() const { return m_lastText; }

private:
    QString m_lastText;
};
