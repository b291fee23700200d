#pragma once

#include <QWidget>

namespace Ui {
class DLinkagePage;
}

// The fourth page of the main window: a fixed placeholder panel with the word "Linkage".
// Its colours do not follow the theme, and its button stays hidden.
class DLinkagePage : public QWidget
{
    Q_OBJECT
public:
    explicit DLinkagePage(QWidget *parent = nullptr);
    ~DLinkagePage() override;

private:
    Ui::DLinkagePage *ui;
};
