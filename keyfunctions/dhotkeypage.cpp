/*
 * Lets a key be bound to one of eleven system shortcuts. Each radio button is registered with
 * KeyChoicePage together with the code it stands for, and the button frame is handed over for
 * applyButtonTheme.
 */
#include "dhotkeypage.h"
#include "ui_dhotkeypage.h"

#include "ddatamanager.h"
#include "keyassignstyles.h"

DHotKeyPage::DHotKeyPage(QWidget *parent)
    : KeyChoicePage(OperateType, DefaultCode, parent)
    , ui(new Ui::DHotKeyPage)
{
    ui->setupUi(this);
    // In the order OK looks for the checked choice.
    addChoice(ui->radioButton_CloseWindow, 0);
    addChoice(ui->radioButton_ShowDesktop, 2);
    addChoice(ui->radioButton_OpenMyComputer, 3);
    addChoice(ui->radioButton_LockingComputer, 4);
    addChoice(ui->radioButton_Copy, 5);
    addChoice(ui->radioButton_Cut, 6);
    addChoice(ui->radioButton_Paste, 7);
    addChoice(ui->radioButton_Find, 8);
    addChoice(ui->radioButton_CreateNew, 9);
    addChoice(ui->radioButton_Print, 10);
    addChoice(ui->radioButton_Save, 11);
    setButtonFrame(ui->frame);

    applyTheme();
}

DHotKeyPage::~DHotKeyPage()
{
    delete ui;
}

void DHotKeyPage::retranslate()
{
    ui->retranslateUi(this);
}

void DHotKeyPage::applyTheme()
{
    // The choice sheet goes on frame_2, so it applies to that frame and the widgets inside it.
    ui->frame_2->setStyleSheet(
        KeyAssignStyles::choiceSheet(DDataManager::getInstance()->getThemeColorInfo()));
    applyButtonTheme();
}
