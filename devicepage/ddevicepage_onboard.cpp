// Onboard editor: device codes of key records and the onboard handlers. The editor itself
// (configurations, layers, download, factory reset) is not built yet; its handlers keep the
// page's state consistent and do nothing else.
#include "ddevicepage.h"
#include "ui_ddevicepage.h"

OnboardCodes::Combination DDevicePage::getOnboardCombinationCodes(const CustomKeyInfo &info)
{
    return OnboardCodes::combinationCodes(info);
}

int DDevicePage::getOnboardMouseCode(const CustomKeyInfo &info)
{
    return OnboardCodes::mouseCode(info);
}

bool DDevicePage::isOnboardWheelValue(const CustomKeyInfo &info)
{
    return OnboardCodes::isWheelValue(info);
}

int DDevicePage::getOnboardMultimediaCode(const CustomKeyInfo &info)
{
    return OnboardCodes::multimediaCode(info);
}

void DDevicePage::onCurIndexChangedOn_board(int selIndex)
{
    m_onboard.m_onboardSelectedKeyDec = -1;
    m_onboard.m_onboardSelectedKeyCharacter.clear();
    m_onboard.m_onboardLayer = selIndex;
}

void DDevicePage::onRuningOnboard0x19Cmd()
{
    m_onboard.m_isOnboard0x19Ack = true;
}

void DDevicePage::onRuningOnboard0x18Cmd()
{
    m_onboard.m_isOnboard0x18Ack = true;
}

void DDevicePage::showOnboardExplain() { }
void DDevicePage::onIntoOnboardDelay500MS() { }
void DDevicePage::onProfileCreateNew() { }
void DDevicePage::onProfileExport() { }
void DDevicePage::onProfileImport() { }
void DDevicePage::onProfileDelete() { }
void DDevicePage::onProfileRestore() { }
void DDevicePage::onProfileModifyName() { }
void DDevicePage::onConfigQWERTY() { }
void DDevicePage::onConfigMac() { }
void DDevicePage::onConfigDvorak() { }
void DDevicePage::onConfigCleanLayer() { }
void DDevicePage::onOnboardProfileComboxCurrentIndexChanged(QString) { }
void DDevicePage::onOnboardKeyboardClicked(int, QString) { }
void DDevicePage::onKeyboardMouseRightKeyClicked(int, QString) { }
void DDevicePage::onEmptyForKey() { }
void DDevicePage::onCurIndexChangedSelMode(int) { }
void DDevicePage::on_pushButton_OnboardMoreOperate_clicked() { }
void DDevicePage::on_pushButton_OnboardConfigMoreOperate_clicked() { }
void DDevicePage::on_pushButton_OnboardCancel_clicked()
{
    ui->stackedWidget_Onboard->setCurrentWidget(ui->page_OnboardOperate);
}
void DDevicePage::on_pushButton_OnboardSave_clicked() { }
void DDevicePage::on_pushButton_Fn1Key_clicked() { }
void DDevicePage::on_toolButton_OnboardDownload_clicked() { }
void DDevicePage::on_toolButton_RestoreFactorySettings_clicked() { }
