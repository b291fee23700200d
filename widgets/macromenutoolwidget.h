#pragma once

#include <QWidget>

namespace Ui {
class macroMenuToolWidget;
}

// Operations menu of one macro: "Export", "Delete", "Modify Name". A mouse release on
// an item emits sigCloseMenuWidow first, then the item's own signal.
class macroMenuToolWidget : public QWidget
{
    Q_OBJECT
public:
    explicit macroMenuToolWidget(QWidget *parent = nullptr);
    ~macroMenuToolWidget() override;

    // Style from the current theme; the constructor applies it.
    void applyTheme();

signals:
    void sigCloseMenuWidow();
    void sigMacroExport();
    void sigMacroDelete();
    void sigMacroModifyNanme();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Ui::macroMenuToolWidget *ui;
};
