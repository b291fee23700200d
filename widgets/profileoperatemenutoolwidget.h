#pragma once

#include <QWidget>

namespace Ui {
class proFileOperateMenuToolWidget;
}

// Operations menu of one software profile: "Export" and "Delete"; its third item,
// "Modify Name", is hidden (renaming goes through the profile panel). A mouse release on
// an item emits sigCloseMenuWidow first, then the item's own signal.
class proFileOperateMenuToolWidget : public QWidget
{
    Q_OBJECT
public:
    explicit proFileOperateMenuToolWidget(QWidget *parent = nullptr);
    ~proFileOperateMenuToolWidget() override;

    // Style from the current theme; the constructor applies it.
    void applyTheme();

signals:
    void sigCloseMenuWidow();
    void sigProfileExport();
    void sigProfileDelete();
    void sigProfileModifyNanme();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Ui::proFileOperateMenuToolWidget *ui;
};
