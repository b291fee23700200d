/*
 * Builds the profile menu from its form, watches its labels through eventFilter, and takes its
 * style from the theme that DDataManager holds.
 */
#include "profileoperatemenutoolwidget.h"

#include "ddatamanager.h"
#include "ui_profileoperatemenutoolwidget.h"
#include "widgetstyles.h"

#include <QEvent>

proFileOperateMenuToolWidget::proFileOperateMenuToolWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::proFileOperateMenuToolWidget)
{
    ui->setupUi(this);
    // The labels have no click signal; filtering their events lets a mouse release on one act as a
    // click.
    ui->label_Export->installEventFilter(this);
    ui->label_Delete->installEventFilter(this);
    ui->label_ModifyNanme->installEventFilter(this);
    // The rename label stays watched in eventFilter, but while it is hidden it receives no mouse
    // release.
    ui->label_ModifyNanme->hide();
    applyTheme();
}

proFileOperateMenuToolWidget::~proFileOperateMenuToolWidget()
{
    delete ui;
}

void proFileOperateMenuToolWidget::applyTheme()
{
    setStyleSheet(WidgetStyles::profileMenuSheet(DDataManager::getInstance()->getThemeColorInfo()));
}

bool proFileOperateMenuToolWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == ui->label_Export) {
            emit sigCloseMenuWidow();
            emit sigProfileExport();
        } else if (watched == ui->label_Delete) {
            emit sigCloseMenuWidow();
            emit sigProfileDelete();
        } else if (watched == ui->label_ModifyNanme) {
            emit sigCloseMenuWidow();
            emit sigProfileModifyNanme();
        }
    }
    // The event is passed on, not consumed, so the labels still handle it.
    return QWidget::eventFilter(watched, event);
}
