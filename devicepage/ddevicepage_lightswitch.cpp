// The light switch, the mouse zone selector and the Scroll/Logo links, and the hand-off
// of the picture's custom colours to the keyboard engine.
#include "ddevicepage.h"
#include "ui_ddevicepage.h"

#include "colorwheeltool.h"
#include "dmouselightpage.h"
#include "keyboardbutcustom.h"
#include "keyboardpage.h"
#include "lightdealmain.h"
#include "lightpicture.h"
#include "mouselightdealmain.h"
#include "xmlinterface.h"

#include <QDebug>
#include <QFile>
#include "debuglines.h"

// Sets the marked state on every key button of the picture. Without a keyboard page it does
// nothing.
void DDevicePage::markAllKeys(bool marked)
{
    if (!m_keyboardPage)
        return;
    const auto buttons = m_keyboardPage->getKeyButtonMap();
    for (keyboardButCustom *button : buttons)
        button->setMarked(marked);
}

QByteArray DDevicePage::buildLightSwitchReport(bool mouse, const colorInfoData &item, int switched)
{
    // The device's own effect as stored (full-colour flag included, even for Static), with
    // the new switch value; a mouse switches through its Around zone.
    QByteArray report
        = mouse ? buildMouseLightReport(0, item, false) : buildKeyboardLightReport(item);
    // fillLightBytes zeroes byte 16 when ledType is 0, so the stored mode type is written again
    // here. Byte 17 then takes the new switch value.
    report[16] = char(item.ledModeType);
    report[17] = char(switched);
    return report;
}

// Flips the stored on/off value of the effect in use (index 0) and saves it both on the item and
// in the profile, then sends the stored effect with the new value. Nothing happens when the item
// cannot be read. The profile is written whether or not the report is queued.
void DDevicePage::on_pushButton_LightOnOff_clicked()
{
    if (!m_xml)
        return;
    const QByteArray path = QFile::encodeName(m_profileFilePath);
    const QByteArray key = QByteArray::number(m_currentProfileIndex);
    const int inUse = m_xml->readLightUsingIndex(path.constData(), key.constData(), 0);
    colorInfoData item;
    if (!m_xml->readLightItem(path.constData(), key.constData(), 0, inUse, &item))
        return;
    m_lightOpenOrClose = m_xml->readLightOpenOrClose(path.constData(), key.constData());
    // The stored value 0 becomes 1 (closed) and anything else becomes 0. For example, 0 gives 1
    // and the notice "Close light successful".
    const int switched = m_lightOpenOrClose == 0 ? 1 : 0;
    m_lightOpenOrClose = switched;
    applyLightSwitchStyle(switched);
    ui->frame_Custom->setVisible(switched == 0);
    m_xml->writeLightItemOpenOrClose(path.constData(), key.constData(), 0, inUse, switched);
    m_xml->writeLightOpenOrClose(path.constData(), key.constData(), switched);

    const bool mouse = isMouse();
    if (mouse && m_mouseLightPage)
        m_mouseLightPage->setLightDisabled(switched);
    if (queueReport(buildLightSwitchReport(mouse, item, switched)) < 0) {
        qCDebug(velmarkDebug).noquote() << "USB serial port [Write Led] Failed ...";
        return;
    }
    qCDebug(velmarkDebug).noquote()
        << QString("USB serial port [Write Led] Successful ... ledType:%1").arg(item.ledType);
    showNotice(switched == 1 ? tr("Close light successful") : tr("Open light successful"));
}

// Any value other than 1 shows the button as open.
void DDevicePage::onLightOpenOrCloseType(int ledOpenOrClose)
{
    // The panel loaded a zone: only the button follows; the effect controls stay as they are.
    applyLightSwitchStyle(ledOpenOrClose == 1 ? 1 : 0);
}

// Stores the chosen zone and reads the types of all three zones again from the profile. Then it
// shows the Around editor for zone 0 or a linked zone, or the zone's own editor for an unlinked
// Scroll (1) or Logo (2).
void DDevicePage::onSelectMouseLightType(int selLightType)
{
    m_mouseLightZone = selLightType;
    if (m_xml) {
        const QByteArray path = QFile::encodeName(m_profileFilePath);
        const QByteArray key = QByteArray::number(m_currentProfileIndex);
        m_mouseAroundLightType = m_xml->readLightUsingIndex(path.constData(), key.constData(), 0);
        m_mouseScrollLightType = m_xml->readLightUsingIndex(path.constData(), key.constData(), 1);
        m_mouseLogoLightType = m_xml->readLightUsingIndex(path.constData(), key.constData(), 2);
    }
    // A linked zone is edited through the Around zone it follows.
    const bool followsAround = selLightType == 0 || (selLightType == 1 && m_isScrollLinked)
        || (selLightType == 2 && m_isLogoLinked);
    if (followsAround) {
        ui->stackedWidget->setCurrentWidget(ui->page_KeyboardLed);
        m_colorWheelTool->selectLightZone(0, m_mouseAroundLightType, m_lightOpenOrClose);
        m_mouseLightDealMain->setAroundLightConfig(m_colorWheelTool->getColorInfoData());
    } else if (selLightType == 1) {
        ui->stackedWidget->setCurrentWidget(ui->page_MouseScrollAndLogo);
        m_colorWheelTool->selectLightZone(1, m_mouseScrollLightType, m_lightOpenOrClose);
        m_mouseLightDealMain->setScrollLightConfig(m_colorWheelTool->getColorInfoData());
    } else if (selLightType == 2) {
        ui->stackedWidget->setCurrentWidget(ui->page_MouseScrollAndLogo);
        m_colorWheelTool->selectLightZone(2, m_mouseLogoLightType, m_lightOpenOrClose);
        m_mouseLightDealMain->setLogoLightConfig(m_colorWheelTool->getColorInfoData());
    }
}

void DDevicePage::onScrollLinkStatus(int status)
{
    setZoneLinkStatus(1, status);
}

void DDevicePage::onLogoLinkStatus(int status)
{
    setZoneLinkStatus(2, status);
}

// Zone 1 is Scroll and any other zone is treated as Logo. A status of 1 means linked and any other
// value unlinked. Once the lights are loaded, the zone's stored effect is sent again, so byte 18
// of the report carries the new link state.
void DDevicePage::setZoneLinkStatus(int zone, int status)
{
    const bool linked = status == 1;
    if (zone == 1) {
        m_isScrollLinked = linked;
        m_mouseLightDealMain->setScrollLinkStatus(linked ? 1 : 0);
    } else {
        m_isLogoLinked = linked;
        m_mouseLightDealMain->setLogoLinkStatus(linked ? 1 : 0);
    }
    if (linked)
        ui->stackedWidget->setCurrentWidget(ui->page_KeyboardLed);
    // The mouse hears of a link only once its lights are loaded.
    if (!m_isMouseLightLoaded || !m_xml)
        return;
    const QByteArray path = QFile::encodeName(m_profileFilePath);
    const QByteArray key = QByteArray::number(m_currentProfileIndex);
    // The type read here is kept in the zone's member.
    int &type = zone == 1 ? m_mouseScrollLightType : m_mouseLogoLightType;
    type = m_xml->readLightUsingIndex(path.constData(), key.constData(), zone);
    colorInfoData item;
    if (m_xml->readLightItem(path.constData(), key.constData(), zone, type, &item))
        setMouseLightConfigLinkChanged(zone, item);
}

// Hands the keyboard engine the grid row, grid column and light colour of each selected key. With
// no keys selected, an empty list is passed.
void DDevicePage::onUpdateCustomLight()
{
    if (!m_keyboardPage)
        return;
    QList<KeyGridColor> keys;
    const QList<keyboardButCustom *> selected = m_keyboardPage->getSelectedKeyList();
    for (keyboardButCustom *button : selected)
        keys.append({ button->getGridRow(), button->getGridColumn(), button->getLightColor() });
    m_lightDealMain->setCustomLightColors(keys);
}
