// Handlers of features that are not built yet. Each is connected where the page's
// structure says and does nothing until its feature arrives.
#include "ddevicepage.h"

#include "dsoftkeyboardpage.h"

// ---- Keys, mouse buttons, DPI and report rate ----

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
