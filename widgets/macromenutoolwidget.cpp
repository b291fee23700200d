/*
 * Builds the macro menu from its form, watches its three labels through eventFilter, and takes its
 * style from the theme that DDataManager holds.
 */
#include "macromenutoolwidget.h"

#include "ddatamanager.h"
#include "ui_macromenutoolwidget.h"
#include "widgetstyles.h"

#include <QEvent>

macroMenuToolWidget::macroMenuToolWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::macroMenuToolWidget)
{
    ui->setupUi(this);
    // The labels have no click signal; filtering their events lets a mouse release on one act as a
    // click.
    ui->label_Export->installEventFilter(this);
    ui->label_Delete->installEventFilter(this);
    ui->label_ModifyNanme->installEventFilter(this);
    applyTheme();
}

macroMenuToolWidget::~macroMenuToolWidget()
{
    delete ui;
}

void macroMenuToolWidget::applyTheme()
{
    setStyleSheet(WidgetStyles::macroMenuSheet(DDataManager::getInstance()->getThemeColorInfo()));
}

bool macroMenuToolWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == ui->label_Export) {
            emit sigCloseMenuWidow();
            emit sigMacroExport();
        } else if (watched == ui->label_Delete) {
            emit sigCloseMenuWidow();
            emit sigMacroDelete();
        } else if (watched == ui->label_ModifyNanme) {
            emit sigCloseMenuWidow();
            emit sigMacroModifyNanme();
        }
    }
    // The event is passed on, not consumed, so the labels still handle it.
    return QWidget::eventFilter(watched, event);
}
