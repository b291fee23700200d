// The lighting handlers that loading and applying a profile rely on: effect reports, the
// light synchronisation switch, the keyboard lighting view and the engines' set-up.
#include "ddevicepage.h"
#include "ui_ddevicepage.h"

#include "colorwheeltool.h"
#include "custombutton.h"
#include "ddatamanager.h"
#include "ddevicekeyboardlink.h"
#include "ddevicelistitem.h"
#include "keyboardbutcustom.h"
#include "keyboardimagepage.h"
#include "keyboardpage.h"
#include "keylightcanvas.h"
#include "lightdealmain.h"
#include "mainhidinterface.h"
#include "mouselightdealmain.h"
#include "xmlinterface.h"

#include <QDebug>
#include <QFile>
#include "debuglines.h"

namespace {

// The ledType of a custom scheme. It is uploaded instead of being sent as an effect report, and it
// keeps the keys above the photo.
constexpr int kCustomEffect = 10;
// The ledType that turns on the keyboard engine's music rhythm.
constexpr int kMusicEffect = 100;

// Bytes 5..17 shared by the keyboard and side reports.
void fillLightBytes(QByteArray &report, const colorInfoData &d, char length)
{
    report[5] = length;
    report[6] = char(d.ledType);
    report[7] = char(d.ledBrightness);
    report[8] = char(d.ledSpeed);
    report[9] = char(d.ledModeR);
    report[10] = char(d.ledModeG);
    report[11] = char(d.ledModeB);
    report[12] = char(d.ledBgR);
    report[13] = char(d.ledBgG);
    report[14] = char(d.ledBgB);
    report[15] = char(d.ledDirection);
    report[16] = d.ledType == 0 ? 0 : char(d.ledModeType);
    report[17] = char(d.ledOpenOrClose);
}

// A zero-filled report of ReportSize bytes with byte 0 set to 1 and byte 1 set to the command.
// Bytes 2..4 stay zero unless a builder writes them.
QByteArray emptyReport(unsigned char command)
{
    QByteArray report(MainHidInterFace::ReportSize, '\0');
    report[0] = 1;
    report[1] = char(command);
    return report;
}

} // namespace

QByteArray DDevicePage::buildKeyboardLightReport(const colorInfoData &data)
{
    QByteArray report = emptyReport(0x07);
    fillLightBytes(report, data, 14);
    return report;
}

QByteArray DDevicePage::buildSideLightReport(const colorInfoData &data)
{
    QByteArray report = emptyReport(0x08);
    fillLightBytes(report, data, 13);
    return report;
}

// Byte 2 carries zone 1 or 2, and 0 for anything else. Zone 0 adds direction, mode type and the
// on/off byte. Zones 1 and 2 add the mode type and byte 18, which is 0 when linked and 1 when
// independent. Other zones get colours only. For example, zone 2 linked gives byte 2 = 2 and byte
// 18 = 0.
QByteArray DDevicePage::buildMouseLightReport(int zone, const colorInfoData &data, bool linked)
{
    QByteArray report = emptyReport(0x42);
    report[2] = zone == 1 || zone == 2 ? char(zone) : 0;
    report[5] = 14;
    report[6] = char(data.ledType);
    report[7] = char(data.ledBrightness);
    report[8] = char(data.ledSpeed);
    report[9] = char(data.ledModeR);
    report[10] = char(data.ledModeG);
    report[11] = char(data.ledModeB);
    report[12] = char(data.ledBgR);
    report[13] = char(data.ledBgG);
    report[14] = char(data.ledBgB);
    if (zone == 0) {
        report[15] = char(data.ledDirection);
        report[16] = char(data.ledModeType);
        report[17] = char(data.ledOpenOrClose);
    } else if (zone == 1 || zone == 2) {
        report[16] = char(data.ledModeType);
        report[18] = linked ? 0 : 1;
    }
    return report;
}

// Returns -1 when there is no HID interface, and otherwise whatever writeHidCmd returns. The
// callers treat any value of 0 or more as queued.
int DDevicePage::queueReport(QByteArray report)
{
    if (!m_hidInterface)
        return -1;
    return m_hidInterface->writeHidCmd(
        reinterpret_cast<unsigned char *>(report.data()), report.size());
}

void DDevicePage::send0x07Cmd(colorInfoData colorData)
{
    // The flag records the outcome for onSetLightEffectSuccessful, which reports only after a
    // queued write.
    m_lightReportQueued = queueReport(buildKeyboardLightReport(colorData)) >= 0;
    if (!m_lightReportQueued)
        qCDebug(velmarkDebug).noquote() << "USB serial port [Write Led] Failed ...";
    else
        qCDebug(velmarkDebug).noquote() << QString("USB serial port [Write Led] Successful ... ledType:%1")
                                  .arg(colorData.ledType);
}

// Reads the wheel's current effect and remembers its type. A custom scheme is stored from the
// picture on the lighting page, or otherwise refreshed from the list, and then uploaded. Any other
// effect updates the keyboard engine (on the lighting page only) and goes out as a 0x07 report.
void DDevicePage::onSendSetKeyboardColorData()
{
    qCDebug(velmarkDebug).noquote() << "------------------------ *** Keyboard onSendSetKeyboardColorData *** "
                          "------------------------";
    const colorInfoData record = m_colorWheelTool->getColorInfoData();
    m_keyboardLightType = record.ledType;
    if (record.ledType == kCustomEffect) {
        // The upload ends with the effect report; without a scheme nothing is sent.
        m_lightReportQueued = m_hidInterface && m_hidInterface->isHidOpen();
        if (m_isKeyboardLightPage)
            storeCustomLightFromPicture();
        else
            refreshCustomLightList();
        uploadSelectedCustomLight();
        return;
    }
    if (m_isKeyboardLightPage)
        m_lightDealMain->setKeyboardLightConfig(record);
    send0x07Cmd(record);
}

void DDevicePage::onSendSetSideColorData()
{
    qCDebug(velmarkDebug).noquote() << "------------------------ *** Side onSendSetSideColorData *** "
                          "------------------------";
    const colorInfoData record = m_colorWheelTool->getColorInfoData();
    m_sideLightType = record.ledType;
    // Side effects go out as a 0x08 report, and the queued flag is set just as for the keyboard.
    m_lightReportQueued = queueReport(buildSideLightReport(record)) >= 0;
    if (!m_lightReportQueued)
        qCDebug(velmarkDebug).noquote() << "USB serial port [Write Side Led] Failed ...";
    else
        qCDebug(velmarkDebug).noquote() << QString("USB serial port [Write Side Led] Successful ... ledType:%1")
                                  .arg(record.ledType);
}

void DDevicePage::setMouseLightConfig(int ligetType)
{
    setMouseLightConfigLinkChanged(ligetType, m_colorWheelTool->getColorInfoData());
}

// Only zones 1 and 2 can be linked, each by its own flag. Zone 0 is always sent as unlinked.
void DDevicePage::setMouseLightConfigLinkChanged(int ligetType, colorInfoData colorData)
{
    const bool linked = (ligetType == 1 && m_isScrollLinked) || (ligetType == 2 && m_isLogoLinked);
    m_lightReportQueued = queueReport(buildMouseLightReport(ligetType, colorData, linked)) >= 0;
    if (!m_lightReportQueued)
        qCDebug(velmarkDebug).noquote() << "USB serial port [Write Side Led] Failed ...";
    else
        qCDebug(velmarkDebug).noquote() << QString(
            "USB serial port [Write Mouse Light] Successful ... ledType:%1")
                                  .arg(colorData.ledType);
}

void DDevicePage::onSendSetMouseColorData(int ligetType)
{
    setMouseLightConfig(ligetType);
}

void DDevicePage::onSetLightEffectSuccessful()
{
    // A report the transport refused leaves the change unconfirmed.
    if (!m_lightReportQueued) {
        showNotice(tr("Please open hid first!"));
        return;
    }
    // The pending-change mark is cleared only after a queued write.
    clearLightEffectChanged();
    showSavedNotice(tr("Set light effect successfully"));
}

void DDevicePage::onSendKeyboardAndSideLightSpeedAndBrightness(
    int keyboardSpeedMax, int keyboardBrightnessMax, int sideSpeedMax, int sideBrightnessMax)
{
    m_colorWheelTool->setSpeedAndBrightnessMaxNum(keyboardSpeedMax, keyboardBrightnessMax);
    m_colorWheelTool->setSideLightSpeedAndBrightnessMaxNum(sideSpeedMax, sideBrightnessMax);
    // The same maxima go to the wheel's controls and to the keyboard engine, so both use the same
    // range of levels.
    m_lightDealMain->setSpeedAndBrightnessLevels(
        keyboardSpeedMax, keyboardBrightnessMax, sideSpeedMax, sideBrightnessMax);
}

// Gives the mouse engine one opaque colour per stored DPI level, plus the index of the level in
// use. With no m_xml or no levels, nothing changes.
void DDevicePage::updateMouseDpiLightColors()
{
    if (!m_xml)
        return;
    const QByteArray path = QFile::encodeName(m_profileFilePath);
    const QByteArray key = QByteArray::number(m_currentProfileIndex);
    QList<DpiConfigInfo> levels;
    m_xml->listDpiItems(path.constData(), key.constData(), levels);
    if (levels.isEmpty())
        return;
    QList<QColor> colors;
    for (const DpiConfigInfo &level : qAsConst(levels))
        colors << QColor(level.dpiColorR, level.dpiColorG, level.dpiColorB, 255);
    m_mouseLightDealMain->setColorBuildUp(
        colors, m_xml->readDpiUsingIndex(path.constData(), key.constData()));
}

// Saves the synchronisation state in the profile and switches the mouse or keyboard engine.
// Turning it on clears the LEDs, enables sync and then enables sending. Turning it off disables
// sending before sync and then clears the HID's light data.
void DDevicePage::on_checkBox_LightSynchronize_clicked()
{
    const bool on = ui->checkBox_LightSynchronize->isChecked();
    m_lightSynchronizeStatus = on ? 1 : 0;
    if (m_xml)
        m_xml->writeLightSynchronizeStatus(QFile::encodeName(m_profileFilePath).constData(),
            QByteArray::number(m_currentProfileIndex).constData(), m_lightSynchronizeStatus);
    const bool mouse = isMouse();
    if (on) {
        if (mouse)
            m_mouseLightDealMain->clearAllLed();
        else
            m_lightDealMain->clearLed_WaveFullColor_TabSaveUpdateAll();
        if (m_hidInterface)
            m_hidInterface->setLightSynchronize(true);
        if (mouse) {
            m_mouseLightDealMain->setLightSynchronize(true);
            m_mouseLightDealMain->setSendToDeviceEnabled(true);
        } else {
            m_lightDealMain->setLightSynchronize(true);
            m_lightDealMain->setSendToDeviceEnabled(true);
        }
        return;
    }
    // When turning off, sending stops before synchronisation ends, and the pending light data is
    // cleared last.
    if (m_hidInterface)
        m_hidInterface->setLightSynchronize(false);
    if (mouse) {
        m_mouseLightDealMain->setSendToDeviceEnabled(false);
        m_mouseLightDealMain->setLightSynchronize(false);
    } else {
        m_lightDealMain->setSendToDeviceEnabled(false);
        m_lightDealMain->setLightSynchronize(false);
    }
    if (m_hidInterface)
        m_hidInterface->clearLightData();
}

void DDevicePage::raiseKeyboardLayer(int effect)
{
    if (!m_keyboardPage || !m_keyboardImagePage)
        return;
    // The model's entry is looked up by HID name. Its transparentImg field decides whether the
    // photo can lie over the keys.
    const HidListInfo model = DDataManager::getInstance()->getHidInfoMap().value(
        QString::fromLatin1(m_currentHidInfo.hidName));
    // Over the keys the photo's cut-out legends show each key's light; beneath them, its
    // neutral backing.
    // The key page shows the keys' functions over the neutral backing, whatever effect a
    // profile switch brings: only the lighting page shows the light through the photo.
    const bool photoOnTop
        = m_isKeyboardLightPage && model.transparentImg == 1 && effect != kCustomEffect;
    m_keyboardImagePage->setLegendBacking(!photoOnTop);
    if (photoOnTop) {
        m_keyboardPage->lower();
        m_keyboardImagePage->raise();
    } else {
        m_keyboardImagePage->lower();
        m_keyboardPage->raise();
    }
    // The light canvas keeps a picture of the photo over the keys: taken again.
    if (KeyLightCanvas *canvas = m_keyboardPage->lightCanvas())
        canvas->refresh();
}

// Switches the view to lighting. It unmarks every key, loads the custom colours, enables
// multi-select and side lights, and selects the keyboard zone. It also sets stop page 1, which
// makes the hook handler ignore captured keys.
void DDevicePage::showLightPage()
{
    ui->lightOperateFrame->show();
    ui->pushButton_KeyboardLed->setChecked(true);
    markAllKeys(false);
    m_colorWheelTool->loadCustomColors(
        QFile::encodeName(m_profileFilePath).constData(), m_xml, m_currentProfileIndex);
    ui->stackedWidget_DeviceChang->setCurrentWidget(ui->page_deviceShow);
    ui->stackedWidget_CustomAll->setCurrentWidget(ui->page_CustomLed);
    if (m_keyboardPage) {
        m_keyboardPage->setMultiSelectMode(true);
        m_keyboardPage->showSideLights(true);
    }
    onCurIndexChanged_LedSelect(0);
    ui->stackedWidget_Tool->setCurrentWidget(ui->page_LightOffOrOpen);
    ui->frame_7->hide();
    ui->frame_6->setMaximumHeight(100);
    m_stopPageIndexp = 1;
    if (m_keyboardPage)
        m_keyboardPage->setKeyDisplayMode(false, false);
    if (m_selectedKeyButton)
        m_selectedKeyButton->setSelected(false, true);
    // The stored on/off value is read again from the profile. The Custom frame is shown only when
    // it is 0, and a value of 1 means the light is closed.
    if (m_xml)
        m_lightOpenOrClose
            = m_xml->readLightOpenOrClose(QFile::encodeName(m_profileFilePath).constData(),
                QByteArray::number(m_currentProfileIndex).constData());
    ui->frame_Custom->setVisible(m_lightOpenOrClose == 0);
    applyLightSwitchStyle(m_lightOpenOrClose);
}

// selIndex 0 sets up the keyboard zone, and any other value sets up the side zone. For the side,
// the stored type is read with index 1, the wheel is put on zone 1 and that zone's data goes to
// the engine. For the keyboard, the picture, the stored type (index 0), the layer order and the
// engine are all set up.
void DDevicePage::onCurIndexChanged_LedSelect(int selIndex)
{
    qCDebug(velmarkDebug).noquote() << "------------------------------------ *** onCurIndexChanged_LedSelect "
                          "*** -------------------------------------------";
    m_colorWheelTool->setSideLightPageSelected(selIndex != 0);
    const QString hidName = QString::fromLatin1(m_currentHidInfo.hidName);
    // The engine gets the HID name and model data only while a device link exists.
    const bool deviceChosen = m_deviceLink != nullptr;
    if (deviceChosen)
        m_lightDealMain->setHidName(hidName);
    const QByteArray path = QFile::encodeName(m_profileFilePath);
    const QByteArray key = QByteArray::number(m_currentProfileIndex);
    if (selIndex != 0) {
        if (m_xml)
            m_sideLightType = m_xml->readLightUsingIndex(path.constData(), key.constData(), 1);
        m_lightDealMain->setHasSideLight(true);
        ui->stackedWidget->setCurrentWidget(ui->page_SideLed);
        m_colorWheelTool->selectLightZone(1, m_sideLightType, m_lightOpenOrClose);
        m_lightDealMain->setSideLightConfig(m_colorWheelTool->getColorInfoData());
        return;
    }
    ui->stackedWidget->setCurrentWidget(ui->page_KeyboardLed);
    if (m_keyboardPage) {
        m_lightPicture.setKeyButtonMap(m_keyboardPage->getKeyButtonMap());
        m_lightPicture.setSideLightButtonList(m_keyboardPage->getSideLightButtonList());
        m_lightDealMain->setLightPicture(&m_lightPicture);
    }
    if (m_xml)
        m_keyboardLightType = m_xml->readLightUsingIndex(path.constData(), key.constData(), 0);
    if (m_deviceLink)
        m_deviceLink->setKeyboardLightMode(m_keyboardLightType);
    raiseKeyboardLayer(m_keyboardLightType);
    if (deviceChosen) {
        // A HID name that is missing from the key-count map gives 0 keys.
        const int keyCount = DDataManager::getInstance()->getKeyNumMap().value(hidName);
        m_lightDealMain->setKeyCount(keyCount);
        m_lightDealMain->setModelName(QString::fromLatin1(m_currentHidInfo.boardCode));
        m_lightDealMain->initMusicRhythm(keyCount, 11, 30.0, 930.0);
    }
    // The side light is switched off first and switched back on only if the keyboard picture has
    // side lights.
    m_lightDealMain->setHasSideLight(false);
    if (m_keyboardPage && m_keyboardPage->hasSideLight()) {
        m_lightDealMain->setHasSideLight(true);
        m_colorWheelTool->selectLightZone(1, m_sideLightType, m_lightOpenOrClose);
        m_lightDealMain->setSideLightConfig(m_colorWheelTool->getColorInfoData());
    }
    // Zone 0 is selected last, so later reads from the wheel return the keyboard's settings and
    // not the side's.
    m_colorWheelTool->selectLightZone(0, m_keyboardLightType, m_lightOpenOrClose);
    m_lightDealMain->setKeyboardLightConfig(m_colorWheelTool->getColorInfoData());
    m_lightDealMain->setMusicRhythmEnabled(m_keyboardLightType == kMusicEffect);
}
