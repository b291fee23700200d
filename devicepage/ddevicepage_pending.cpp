// Handlers of features that are not built yet. Each is connected where the page's
// structure says and does nothing until its feature arrives.
#include "ddevicepage.h"

#include "dsoftkeyboardpage.h"

// ---- Keys, mouse buttons, DPI and report rate ----
void DDevicePage::onKeyboardClicked(int, QString) {}
void DDevicePage::onSoftKeyboardAlreadyLoad()
{
    m_keyNameMap = m_softKeyboardPage->getKeyNameMap();
}
void DDevicePage::onSoftKeyboardClicked(int, QString) {}
void DDevicePage::onMouseButtonClicked(int) {}
void DDevicePage::onSoftKeyboardClickedKeyReset() {}
void DDevicePage::onResetSoftKeyStatusToDefault(int) {}
void DDevicePage::onKeyboardAlreadyLoad(int) {}
void DDevicePage::onShoudUpdateKeyboard(int) {}
void DDevicePage::onChangKeyOrCombinationKeyFocusIn(bool isFocus)
{
    m_isChangKeyOrCombinationKeyFocusIn = isFocus;
}
void DDevicePage::onClickedCancel() {}
void DDevicePage::onCurIndexChanged_Key(int selIndex)
{
    if (!checkHidOpen())
        return;
    m_selectKeyFunctionIndex = selIndex;
}
void DDevicePage::onHookKeyboardRecviveStreamToDevice(int, int, int) {}
void DDevicePage::refreshMouseButtonCaptions() {}

// ---- Software profiles ----
void DDevicePage::loadProfileList(int) {}
void DDevicePage::onDeleteProfile(QString, QString) {}
void DDevicePage::onProfileItemMouseClicked(QString, QString) {}
void DDevicePage::on_pushButton_MoreOperate_clicked() {}
void DDevicePage::on_pushButton_Add_clicked() {}
void DDevicePage::on_pushButton_selectAppPath_clicked() {}
void DDevicePage::on_pushButton_OK_clicked() {}
void DDevicePage::onExportProfileChildList(QString, QString) {}
void DDevicePage::onResetoreCurrentProfile() {}
void DDevicePage::onResetoreMouseCurrentProfile() {}
void DDevicePage::on_pushButton_Import_clicked() {}

// ---- Lighting ----
void DDevicePage::refreshCustomLightList() {}
void DDevicePage::previewKeyReactive(keyboardButCustom *) {}
void DDevicePage::onUpdateCustomLight() {}
void DDevicePage::onLightCancelSettings(int) {}
void DDevicePage::onLightConfigHaveChanged(int, int) {}
void DDevicePage::onSendSetMouse_AroundColorData() {}
void DDevicePage::onSendSetMouse_ScrollColorData() {}
void DDevicePage::onSendSetMouse_LogoColorData() {}
void DDevicePage::onSendUpdataColorBuildUp(QList<double>, QList<QColor>) {}
void DDevicePage::onInitColorOver() {}
void DDevicePage::onSelectKeyboardLightType(int) {}
void DDevicePage::onSelectSideLightType(int) {}
void DDevicePage::onLightOpenOrCloseType(int) {}
void DDevicePage::onSelectMouseAroundLightType(int) {}
void DDevicePage::onSelectMouseScrollLightType(int) {}
void DDevicePage::onSelectMouseLogoLightType(int) {}
void DDevicePage::keyBoardSideLedType(int) {}
void DDevicePage::mouseScrollOrLogoLedType(int) {}
void DDevicePage::onCustomLightItemMouseClicked(QString, QString) {}
void DDevicePage::onCustomLightUsingStatus(bool) {}
void DDevicePage::onModifyCustomLightItemNameIsEmpty() {}
void DDevicePage::onModifyCustomLightItemNameSuccess() {}
void DDevicePage::onSendLight0x17Cmd() {}
void DDevicePage::onSelectMouseLightType(int) {}
void DDevicePage::on_pushButton_LightOnOff_clicked() {}
void DDevicePage::onCurIndexChanged_SideLed(int) {}
void DDevicePage::onCurIndexChanged_ScrollAndLogoLed(int) {}
