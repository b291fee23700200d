#pragma once

#include <QWidget>

namespace Ui {
class onboardProfileMenuToolWidget;
}
class QLabel;

// The two pop-up menus of the onboard editor, one widget shown in a mode: the
// configuration menu (create, export, import, delete, rename) and the layout menu (the
// QWERTY, Mac and Dvorak presets, clean layer). A release of any mouse button on an item
// emits sigCloseMenuWidow, then the item's signal.
class onboardProfileMenuToolWidget : public QWidget
{
    Q_OBJECT
public:
    enum Mode { LayoutMenu = 0, ConfigurationMenu = 1, ReducedLayoutMenu = 2 };

    explicit onboardProfileMenuToolWidget(int kind, QWidget *parent = nullptr);
    ~onboardProfileMenuToolWidget() override;

    void setMode(int mode);
    // The items shown in the current mode, top to bottom.
    QList<QLabel *> shownItems() const;
    QLabel *item(const char *objectName) const;

signals:
    void sigCloseMenuWidow();
    void sigProfileCreateNew();
    void sigProfileExport();
    void sigProfileImport();
    void sigProfileDelete();
    void sigProfileRestore();
    void sigProfileModifyName();
    void sigConfigQWERTY();
    void sigConfigMac();
    void sigConfigDvorak();
    void sigConfigCleanLayer();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void applyTheme();
    QList<QLabel *> allItems() const;

    Ui::onboardProfileMenuToolWidget *ui = nullptr;
};
