#pragma once

#include <QWidget>

namespace Ui {
class onboardExplainDia;
}

// The panel that explains APP mode, the onboard editor and the key layers; shown in a
// bubble while the pointer is over the device page's explanation button.
class onboardExplainDia : public QWidget
{
    Q_OBJECT
public:
    explicit onboardExplainDia(QWidget *parent = nullptr);
    ~onboardExplainDia() override;

private:
    void applyTheme();

    Ui::onboardExplainDia *ui = nullptr;
};
