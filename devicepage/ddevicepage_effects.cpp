// Effect selection on the lighting view: the three effect groups with their tables, the
// panel's reports of the effect in use, which buttons a device shows, Cancel, the live
// preview of a panel change, and the picture-side lighting hooks.
#include "ddevicepage.h"
#include "ui_ddevicepage.h"

#include "colorwheeltool.h"
#include "custombutton.h"
#include "ddevicekeyboardlink.h"
#include "hidcmdframe.h"
#include "keyboardbutcustom.h"
#include "keyboardpage.h"
#include "lightdealmain.h"
#include "lightfeeds.h"
#include "mainhidinterface.h"
#include "mouselightdealmain.h"
#include "xmlinterface.h"

#include <QDebug>
#include <QFile>

namespace {

// Effect code of the custom-colour effect; keyBoardLedType and onSelectKeyboardLightType show the
// picture's custom editing only for this code.
constexpr int kCustomEffect = 10;
// Effect code that turns on the music rhythm in the keyboard engine, and that
// initKeyboardLightModes skips because the Musical Rhythm button is always shown.
constexpr int kMusicEffect = 100;
// Button id of toolButton_CustomLed in keyboardEffectButtons; its entry in kKeyboardCodes is
// kCustomEffect.
constexpr int kCustomButton = 11;

// Button id -> effect code of each group; -1 where the button has no effect.
const int kKeyboardCodes[] = { 0, 3, 1, 2, 9, 5, 4, 7, 8, 12, 6, 10, 11, -1, 100, 14, 15, 16 };
// The mouse Around zone reuses the keyboard buttons, so indexes are keyboard button ids. Some
// codes come from two buttons (4 from ids 5 and 6, 7 from 7 and 13, 8 from 8 and 9), while
// kMouseAroundButtons sends each code back to one of them, e.g. code 4 selects button 5.
const int kMouseAroundCodes[] = { 0, 3, 1, 2, 6, 4, 4, 7, 8, 8, 5, 10, 11, 7, 100, 14, 15, 16 };
// Side button id -> code, e.g. id 1 (SideNeon) sends code 4 and kSideButtons maps 4 back to id 1.
const int kSideCodes[] = { 0, 4, 1, 2, 3 };
const int kScrollLogoCodes[] = { 0, 1, 2, 3 };

// One entry of a reverse table: an effect code and the button id that shows it.
struct CodeButton
{
    int code;
    int id;
};

// Effect code -> button id, for the effect a zone has in use. The mouse Around zone
// knows codes 0 to 8 only, each on one button.
const CodeButton kKeyboardButtons[] = { { 0, 0 }, { 1, 2 }, { 2, 3 }, { 3, 1 }, { 4, 6 }, { 5, 5 },
    { 6, 10 }, { 7, 7 }, { 8, 8 }, { 9, 4 }, { 10, 11 }, { 11, 12 }, { 12, 9 }, { 14, 15 },
    { 15, 16 }, { 16, 17 }, { 100, 14 } };
const CodeButton kMouseAroundButtons[] = { { 0, 0 }, { 1, 2 }, { 2, 3 }, { 3, 1 }, { 4, 5 },
    { 5, 10 }, { 6, 4 }, { 7, 13 }, { 8, 9 } };
const CodeButton kSideButtons[] = { { 0, 0 }, { 1, 2 }, { 2, 3 }, { 3, 4 }, { 4, 1 } };
const CodeButton kScrollLogoButtons[] = { { 0, 0 }, { 1, 1 }, { 2, 2 }, { 3, 3 } };

// Gives -1 for a negative or too-large id, so the callers' single check for a negative code also
// covers bad ids; e.g. codeOf(kSideCodes, 5) is -1.
template<size_t N> int codeOf(const int (&codes)[N], int id)
{
    return id >= 0 && id < int(N) ? codes[id] : -1;
}

// Linear search that returns the first matching entry, or -1 for a code the table lacks, such as
// 13 in kKeyboardButtons.
template<size_t N> int buttonOf(const CodeButton (&table)[N], int code)
{
    for (const CodeButton &entry : table) {
        if (entry.code == code)
            return entry.id;
    }
    return -1;
}

} // namespace

// ---- The three effect groups -----------------------------------------------------------

QList<CustomButton *> DDevicePage::keyboardEffectButtons() const
{
    // The position in this list is the button id: it must keep the order and length (18) of
    // kKeyboardCodes and kMouseAroundCodes, or ids select the wrong button or fall outside the
    // list.
    return { ui->toolButton_Static, ui->toolButton_Neon, ui->toolButton_Breath, ui->toolButton_Wave,
        ui->toolButton_Twinkle, ui->toolButton_Snack, ui->toolButton_Radar, ui->toolButton_Aurora,
        ui->toolButton_Ripple, ui->toolButton_SpeedRespond, ui->toolButton_Reactive,
        ui->toolButton_CustomLed, ui->toolButton_Cross, ui->toolButton_MouseDPI,
        ui->toolButton_MusicalRhythm, ui->toolButton_AutoRipple, ui->toolButton_Striation,
        ui->toolButton_Fireworks };
}

// Order matches kSideCodes and kSideButtons, ids 0 to 4.
QList<CustomButton *> DDevicePage::sideEffectButtons() const
{
    return { ui->toolButton_SideStatic, ui->toolButton_SideNeon, ui->toolButton_SideBreath,
        ui->toolButton_SideWave, ui->toolButton_SideCollision };
}

// Order matches kScrollLogoCodes and kScrollLogoButtons, ids 0 to 3.
QList<CustomButton *> DDevicePage::scrollLogoEffectButtons() const
{
    return { ui->toolButton_MouseScrollAndLogoStatic, ui->toolButton_MouseScrollAndLogoNeon,
        ui->toolButton_MouseScrollAndLogoBreath, ui->toolButton_MouseScrollAndLogoDPI };
}

// A button press on the main group: marks the effect as changed only while the lighting view is
// up, then sends the code to the wheel, device and engine.
void DDevicePage::onCurIndexChanged_Led(int selIndex)
{
    if (m_stopPageIndexp == 1)
        m_isLightEffectChanged = true;
    // The id is kept even when it has no code, e.g. keyboard id 13 (MouseDPI), which then sends
    // nothing and leaves every button unselected.
    m_selectLightTypeIndex = selIndex;
    resetKeyboardEffectButtons();
    // The mouse reads the same button ids through the Around table, so MouseDPI (id 13) sends code
    // 7 on a mouse.
    const int code
        = isMouse() ? codeOf(kMouseAroundCodes, selIndex) : codeOf(kKeyboardCodes, selIndex);
    if (code < 0)
        return;
    keyBoardLedType(code);
    // A non-negative code proves selIndex lies within the table, whose length equals the button
    // list's, so at() stays in range.
    keyboardEffectButtons().at(selIndex)->setSelectedState(true);
}

void DDevicePage::onCurIndexChanged_SideLed(int selIndex)
{
    if (m_stopPageIndexp == 1)
        m_isLightEffectChanged = true;
    m_selectSideLightTypeIndex = selIndex;
    resetSideEffectButtons();
    const int code = codeOf(kSideCodes, selIndex);
    if (code < 0)
        return;
    keyBoardSideLedType(code);
    sideEffectButtons().at(selIndex)->setSelectedState(true);
}

void DDevicePage::onCurIndexChanged_ScrollAndLogoLed(int selIndex)
{
    if (m_stopPageIndexp == 1)
        m_isLightEffectChanged = true;
    m_selectScrollLogoLightTypeIndex = selIndex;
    resetScrollLogoEffectButtons();
    const int code = codeOf(kScrollLogoCodes, selIndex);
    if (code < 0)
        return;
    mouseScrollOrLogoLedType(code);
    scrollLogoEffectButtons().at(selIndex)->setSelectedState(true);
}

// The wheel switches type first so getColorInfoData returns the record of the new effect; the
// mouse branch returns before the music, custom-editing and layer steps, which only keyboards
// take.
void DDevicePage::keyBoardLedType(int ledType)
{
    m_colorWheelTool->setLedType(ledType, m_lightOpenOrClose);
    if (isMouse()) {
        // Code 7 is the one the MouseDPI button sends on a mouse; its colours are refreshed before
        // the record is handed to the engine.
        if (ledType == 7)
            updateMouseDpiLightColors();
        if (m_deviceLink)
            m_deviceLink->setMouseLightMode(ledType);
        // The device's stored light data is cleared before the new configuration starts.
        if (m_hidInterface)
            m_hidInterface->requestClearLightData();
        m_mouseLightDealMain->setAroundLightConfig(m_colorWheelTool->getColorInfoData());
        return;
    }
    if (m_deviceLink)
        m_deviceLink->setKeyboardLightMode(ledType);
    if (m_hidInterface)
        m_hidInterface->requestClearLightData();
    m_lightDealMain->setKeyboardLightConfig(m_colorWheelTool->getColorInfoData());
    // Only non-music effects update the custom editing; choosing music leaves the editing state as
    // it was.
    if (ledType == kMusicEffect) {
        m_lightDealMain->setMusicRhythmEnabled(true);
    } else {
        m_lightDealMain->setMusicRhythmEnabled(false);
        showCustomLightEditing(ledType == kCustomEffect);
    }
    raiseKeyboardLayer(ledType);
}

void DDevicePage::keyBoardSideLedType(int ledType)
{
    // The side zone only reconfigures the wheel and the engine; no device mode is sent and no
    // light data is cleared here.
    m_colorWheelTool->setLedType(ledType, m_lightOpenOrClose);
    m_lightDealMain->setSideLightConfig(m_colorWheelTool->getColorInfoData());
}

// Code 3 is what the scroll/logo DPI button sends, so its colours are refreshed before the wheel
// switches type. m_mouseLightZone picks the zone: 1 scroll, 2 logo; any other value does only the
// wheel and the clear request.
void DDevicePage::mouseScrollOrLogoLedType(int ledType)
{
    if (ledType == 3)
        updateMouseDpiLightColors();
    m_colorWheelTool->setLedType(ledType, m_lightOpenOrClose);
    if (m_hidInterface)
        m_hidInterface->requestClearLightData();
    const colorInfoData record = m_colorWheelTool->getColorInfoData();
    if (m_mouseLightZone == 1) {
        if (m_deviceLink)
            m_deviceLink->setMouseScrollLightMode(ledType);
        m_mouseLightDealMain->setScrollLightConfig(record);
    } else if (m_mouseLightZone == 2) {
        if (m_deviceLink)
            m_deviceLink->setMouseLogoLightMode(ledType);
        m_mouseLightDealMain->setLogoLightConfig(record);
    }
}

// Custom colours are edited on the picture: drag selection, the scheme list and its frame.
void DDevicePage::showCustomLightEditing(bool custom)
{
    // Drag selection, the scheme list and the frame are all on together only for the custom
    // effect.
    if (m_keyboardPage)
        m_keyboardPage->setDragSelectMode(custom);
    if (custom)
        refreshCustomLightList();
    ui->frame_CustomLight->setVisible(custom);
}

// ---- The panel reports the effect in use ------------------------------------------------

void DDevicePage::onSelectKeyboardLightType(int selLedType)
{
    // The panel reports a code, not a button; an unknown code leaves every button unselected and
    // m_selectLightTypeIndex unchanged. Nothing is sent to the engine or device here.
    showCustomLightEditing(selLedType == kCustomEffect);
    resetKeyboardEffectButtons();
    const int id = buttonOf(kKeyboardButtons, selLedType);
    if (id < 0)
        return;
    m_selectLightTypeIndex = id;
    keyboardEffectButtons().at(id)->setSelectedState(true);
}

void DDevicePage::onSelectSideLightType(int selLedType)
{
    resetSideEffectButtons();
    const int id = buttonOf(kSideButtons, selLedType);
    if (id < 0)
        return;
    m_selectSideLightTypeIndex = id;
    sideEffectButtons().at(id)->setSelectedState(true);
}

// Unlike the keyboard report, no button index is stored, and the mode goes to the device link even
// when no button shows the code.
void DDevicePage::onSelectMouseAroundLightType(int selLedType)
{
    resetKeyboardEffectButtons();
    const int id = buttonOf(kMouseAroundButtons, selLedType);
    if (id >= 0)
        keyboardEffectButtons().at(id)->setSelectedState(true);
    if (m_deviceLink)
        m_deviceLink->setMouseLightMode(selLedType);
}

void DDevicePage::onSelectMouseScrollLightType(int selLedType)
{
    resetScrollLogoEffectButtons();
    const int id = buttonOf(kScrollLogoButtons, selLedType);
    if (id >= 0)
        scrollLogoEffectButtons().at(id)->setSelectedState(true);
}

void DDevicePage::onSelectMouseLogoLightType(int selLedType)
{
    // Scroll and logo share one button group, so a logo report selects the same way.
    onSelectMouseScrollLightType(selLedType);
}

// ---- Which buttons a device shows --------------------------------------------------------

void DDevicePage::initKeyboardAndSideLightModes()
{
    // Main group first, then the side group and its frame.
    initKeyboardLightModes();
    initSideLightModes();
}

// Every button is hidden, then Custom and Music are shown whatever the device lists; each listed
// code shows its button, and code 13, which has no button, is skipped.
void DDevicePage::initKeyboardLightModes()
{
    if (!m_deviceLink)
        return;
    const LightModeInfo keys = m_deviceLink->getKeyboardLightModeInfo();
    const QList<CustomButton *> buttons = keyboardEffectButtons();
    for (CustomButton *button : buttons)
        button->hide();
    ui->toolButton_CustomLed->show();
    ui->toolButton_MusicalRhythm->show();
    for (int code : keys.lightTypeList) {
        if (code == 13 || code == kMusicEffect)
            continue;
        const int id = buttonOf(kKeyboardButtons, code);
        if (id >= 0)
            buttons.at(id)->show();
    }
    // The wheel's sliders take the keyboard zone's limits.
    m_colorWheelTool->setSpeedAndBrightnessMaxNum(keys.speedMax, keys.brightnessMax);
}

void DDevicePage::initSideLightModes()
{
    if (!m_deviceLink)
        return;
    const LightModeInfo side = m_deviceLink->getSideLightModeInfo();
    const QList<CustomButton *> buttons = sideEffectButtons();
    // The side frame appears only when the device lists at least one side effect; each side button
    // is hidden either way.
    ui->frame_19->hide();
    for (CustomButton *button : buttons)
        button->hide();
    if (!side.lightTypeList.isEmpty()) {
        ui->frame_19->show();
        for (int code : side.lightTypeList) {
            const int id = buttonOf(kSideButtons, code);
            if (id >= 0)
                buttons.at(id)->show();
        }
    }
    m_colorWheelTool->setSideLightSpeedAndBrightnessMaxNum(side.speedMax, side.brightnessMax);
}

void DDevicePage::initMouseLightModes()
{
    // A mouse has no side group, so the side frame is hidden even when no device link exists.
    ui->frame_19->hide();
    if (!m_deviceLink)
        return;
    const LightModeInfo around = m_deviceLink->getMouseLightModeInfo();
    const LightModeInfo scroll = m_deviceLink->getMouseScrollLightModeInfo();
    const LightModeInfo logo = m_deviceLink->getMouseLogoLightModeInfo();
    // Each zone's limits go both to the engine and to the wheel.
    m_mouseLightDealMain->setSpeedAndBrightnessLevels(around.speedMax, around.brightnessMax,
        scroll.speedMax, scroll.brightnessMax, logo.speedMax, logo.brightnessMax);
    m_colorWheelTool->setMouseAroundSpeedAndBrightnessMaxNum(around.speedMax, around.brightnessMax);
    m_colorWheelTool->setMouseScrollSpeedAndBrightnessMaxNum(scroll.speedMax, scroll.brightnessMax);
    m_colorWheelTool->setMouseLogoSpeedAndBrightnessMaxNum(logo.speedMax, logo.brightnessMax);
    const QList<CustomButton *> buttons = keyboardEffectButtons();
    for (CustomButton *button : buttons)
        button->hide();
    for (int code : around.lightTypeList) {
        const int id = buttonOf(kMouseAroundButtons, code);
        if (id >= 0)
            buttons.at(id)->show();
    }
    // Scroll buttons are deselected and hidden, then only the scroll zone's list decides which
    // show; the logo zone shares these buttons and its list is not read here.
    const QList<CustomButton *> scrollButtons = scrollLogoEffectButtons();
    for (CustomButton *button : scrollButtons) {
        button->setSelectedState(false);
        button->hide();
    }
    for (int code : scroll.lightTypeList) {
        const int id = buttonOf(kScrollLogoButtons, code);
        if (id >= 0)
            scrollButtons.at(id)->show();
    }
}

// ---- Cancel and the live preview ---------------------------------------------------------

void DDevicePage::onLightCancelSettings(int ledSelMode)
{
    // The zone goes back to the effect it has in use, through its own group and engine.
    int inUse = 2;
    // Without an XML reader the default code 2 is used. Example: a keyboard zone with code 3 in
    // use maps to button 1 and goes through onCurIndexChanged_Led(1), which sends code 3 again to
    // wheel, device and engine.
    if (m_xml)
        inUse = m_xml->readLightUsingIndex(QFile::encodeName(m_profileFilePath).constData(),
            QByteArray::number(m_currentProfileIndex).constData(), ledSelMode);
    // ledSelMode 0 is the main zone on both devices; on a mouse 1 and 2 use the scroll/logo group,
    // on a keyboard any non-zero mode is the side zone.
    if (isMouse()) {
        if (ledSelMode == 0) {
            const int id = buttonOf(kMouseAroundButtons, inUse);
            if (id >= 0)
                onCurIndexChanged_Led(id);
        } else if (ledSelMode == 1 || ledSelMode == 2) {
            const int id = buttonOf(kScrollLogoButtons, inUse);
            if (id >= 0)
                onCurIndexChanged_ScrollAndLogoLed(id);
        }
    } else if (ledSelMode == 0) {
        const int id = buttonOf(kKeyboardButtons, inUse);
        if (id >= 0)
            onCurIndexChanged_Led(id);
    } else {
        const int id = buttonOf(kSideButtons, inUse);
        if (id >= 0)
            onCurIndexChanged_SideLed(id);
    }
    // What is shown is what the zone has in use again.
    clearLightEffectChanged();
}

void DDevicePage::onLightConfigHaveChanged(int lightConfigChangedFrom, int ledSelMode)
{
    // One record from the wheel feeds whichever zone ledSelMode names.
    const colorInfoData record = m_colorWheelTool->getColorInfoData();
    // Brightness and speed only update the running effect; anything else restarts it.
    const bool store = lightConfigChangedFrom == 2 || lightConfigChangedFrom == 3;
    if (isMouse()) {
        switch (ledSelMode) {
        case 0:
            store ? m_mouseLightDealMain->storeAroundLightConfig(record)
                  : m_mouseLightDealMain->setAroundLightConfig(record);
            break;
        case 1:
            store ? m_mouseLightDealMain->storeScrollLightConfig(record)
                  : m_mouseLightDealMain->setScrollLightConfig(record);
            break;
        case 2:
            store ? m_mouseLightDealMain->storeLogoLightConfig(record)
                  : m_mouseLightDealMain->setLogoLightConfig(record);
            break;
        default:
            break;
        }
        return;
    }
    // With the custom button active on the keyboard, a colour change paints the selected keys
    // instead of reconfiguring the engine; this happens on any page, before the view check below.
    if (ledSelMode == 0 && m_selectLightTypeIndex == kCustomButton) {
        if (store)
            m_lightDealMain->storeKeyboardLightConfig(record);
        else if (m_keyboardPage)
            m_keyboardPage->setSelectedKeysColor(record.ledModeR, record.ledModeG, record.ledModeB);
        return;
    }
    // Other keyboard and side changes reach the engine only while the lighting view is up.
    if (m_stopPageIndexp != 1)
        return;
    if (ledSelMode == 0)
        store ? m_lightDealMain->storeKeyboardLightConfig(record)
              : m_lightDealMain->setKeyboardLightConfig(record);
    else
        store ? m_lightDealMain->storeSideLightConfig(record)
              : m_lightDealMain->setSideLightConfig(record);
}

// ---- Hooks of the picture and the panel ----------------------------------------------------

void DDevicePage::onSendSetMouse_AroundColorData() { }
void DDevicePage::onSendSetMouse_ScrollColorData() { }
void DDevicePage::onSendSetMouse_LogoColorData() { }
void DDevicePage::onInitColorOver() { }

// Gradient stops and colours go to the keyboard picture unchanged.
void DDevicePage::onSendUpdataColorBuildUp(QList<double> listColorScale, QList<QColor> listColor)
{
    if (m_keyboardPage)
        m_keyboardPage->setColorBuildUp(listColorScale, listColor);
}

// Sends one payload byte: 1 when m_lightSynchronizeStatus is 1, 0 for any other value, written as
// a whole frame of HidCmdFrame::Size bytes.
void DDevicePage::onSendLight0x17Cmd()
{
    if (!m_hidInterface)
        return;
    HidCmdFrame frame(Light0x17Cmd);
    frame.setPayloadLength(1);
    frame[HidCmdFrame::PayloadOffset] = m_lightSynchronizeStatus == 1 ? 1 : 0;
    m_hidInterface->writeHidCmd(frame.data(), HidCmdFrame::Size);
}

void DDevicePage::previewKeyReactive(keyboardButCustom *button)
{
    // Only the lighting view answers, and only with the key effect it shows running.
    if (!button || isMouse() || m_stopPageIndexp != 1)
        return;
    // The effect the engine runs, not the selected button, decides whether and how the key lights.
    const int effect = m_lightDealMain->getKeyMode();
    if (!KeyReactiveFeed::isReactiveEffect(effect))
        return;
    // Speed Respond lights from the keyboard as a whole, not from the key.
    if (effect == 12)
        m_lightDealMain->triggerKeyReactive(0, 0);
    else
        m_lightDealMain->triggerKeyReactive(button->getGridRow(), button->getGridColumn());
}
