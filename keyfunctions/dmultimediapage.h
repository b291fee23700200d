#pragma once

#include "keychoicepage.h"

namespace Ui {
class DMultimediaPage;
}

// Key-function editor making a key a media or application key (function 3). Default
// "Play/Pause"; there is no code 7.
class DMultimediaPage : public KeyChoicePage
{
    Q_OBJECT
public:
    explicit DMultimediaPage(QWidget *parent = nullptr);
    ~DMultimediaPage() override;
    static constexpr int OperateType = KeyFunctionType::Multimedia;
    static constexpr int DefaultCode = 3;

    void retranslate() override;
    void applyTheme() override;

private:
    Ui::DMultimediaPage *ui = nullptr;
};
