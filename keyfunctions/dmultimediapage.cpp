/*
 * Registers the media and application buttons with their codes through addChoice. The codes do not
 * follow the on-screen order: Play/Pause is 3 and volume up is 0, and 7 is never given out.
 */
#include "dmultimediapage.h"
#include "ui_dmultimediapage.h"

#include "ddatamanager.h"
#include "keyassignstyles.h"

DMultimediaPage::DMultimediaPage(QWidget *parent)
    : KeyChoicePage(OperateType, DefaultCode, parent)
    , ui(new Ui::DMultimediaPage)
{
    ui->setupUi(this);
    // In the order OK looks for the checked choice.
    addChoice(ui->radioButton_playOrPause, 3);
    addChoice(ui->radioButton_videoStop, 6);
    addChoice(ui->radioButton_previous, 5);
    addChoice(ui->radioButton_next, 4);
    addChoice(ui->radioButton_volAdd, 0);
    addChoice(ui->radioButton_volLower, 1);
    addChoice(ui->radioButton_mute, 2);
    addChoice(ui->radioButton_Player, 8);
    addChoice(ui->radioButton_Calculator, 9);
    addChoice(ui->radioButton_Computer, 10);
    addChoice(ui->radioButton_Email, 12);
    addChoice(ui->radioButton_Browser, 11);
    setButtonFrame(ui->frame);

    applyTheme();
}

DMultimediaPage::~DMultimediaPage()
{
    delete ui;
}

void DMultimediaPage::retranslate()
{
    ui->retranslateUi(this);
}

void DMultimediaPage::applyTheme()
{
    // Only the choice frame takes the choice sheet; the OK/Cancel row is styled separately by
    // applyButtonTheme.
    ui->frame_8->setStyleSheet(
        KeyAssignStyles::choiceSheet(DDataManager::getInstance()->getThemeColorInfo()));
    applyButtonTheme();
}
