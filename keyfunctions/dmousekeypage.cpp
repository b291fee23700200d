/*
 * Registers each mouse radio button with its code through addChoice, then hides the sniper choice
 * until setSniperKeyVisible receives device kind 1; translation and theming are all the page adds
 * on top of KeyChoicePage.
 */
#include "dmousekeypage.h"
#include "ui_dmousekeypage.h"

#include "ddatamanager.h"
#include "keyassignstyles.h"

DMouseKeyPage::DMouseKeyPage(QWidget *parent)
    : KeyChoicePage(OperateType, DefaultCode, parent)
    , ui(new Ui::DMouseKeyPage)
{
    ui->setupUi(this);
    // In the order OK looks for the checked choice.
    addChoice(ui->radioButton_mouseLeft, 0);
    addChoice(ui->radioButton_mouseCenter, 1);
    addChoice(ui->radioButton_mouseRight, 2);
    addChoice(ui->radioButton_mouseWheelUp, 3);
    addChoice(ui->radioButton_mouseWheelDown, 4);
    addChoice(ui->radioButton_Going, 5);
    addChoice(ui->radioButton_Return, 6);
    addChoice(ui->radioButton_SniperKey, 7);
    setButtonFrame(ui->frame);
    // Hidden from the start, so the sniper choice appears only after setSniperKeyVisible(1); any
    // other kind keeps it hidden.
    ui->radioButton_SniperKey->hide();
    applyTheme();
}

DMouseKeyPage::~DMouseKeyPage()
{
    delete ui;
}

void DMouseKeyPage::retranslate()
{
    ui->retranslateUi(this);
}

void DMouseKeyPage::applyTheme()
{
    ui->frame_9->setStyleSheet(
        KeyAssignStyles::choiceSheet(DDataManager::getInstance()->getThemeColorInfo()));
    applyButtonTheme();
}

void DMouseKeyPage::setSniperKeyVisible(int deviceKind)
{
    ui->radioButton_SniperKey->setVisible(deviceKind == 1);
}

bool DMouseKeyPage::isSniperKeyVisible() const
{
    // isHidden rather than isVisible: it reports the button's own hide flag, so the answer holds
    // even while the page itself is not shown.
    return !ui->radioButton_SniperKey->isHidden();
}
