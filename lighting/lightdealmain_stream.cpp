// The engine's two outputs: the keyboard picture (mirror) and the keyboard itself (colour
// stream 0x0F and light synchronisation 0x17).
#include "lightdealmain.h"

#include "hidcmdframe.h"
#include "lightpicture.h"
#include "lightticker.h"
#include "mainhidinterface.h"
#include "modeltraits.h"

#include <QDebug>
#include <QTimer>

#include <algorithm>
#include <cstring>
#include "debuglines.h"

namespace {

// 18 LEDs of 3 bytes each: 54 payload bytes per 0x0F packet.
constexpr int kLedsPerPacket = 18;
// Packet target argument: keyboard grid.
constexpr quint8 kKeyTarget = 0;
// Packet target argument: side strip.
constexpr quint8 kSideTarget = 1;
constexpr int kLightSyncRepeatMs = 3000;

} // namespace

// Uses the model's stream length, not the picture's marker count, clamped to 0..SideLeds.
int lightDealMain::streamedSideLeds() const
{
    return std::clamp(ModelTraits::shipped().sideStreamLeds(m_hidName), 0, int(SideLeds));
}

void lightDealMain::setLightSynchronize(bool on)
{
    // On: sends 1 at once and starts m_lightSyncTimer at 3000 ms. Off: stops the timer first, then
    // sends 0.
    if (on) {
        m_lightSyncOn = true;
        onSendLightSynchronize0x17Cmd();
        m_lightSyncTimer->start(kLightSyncRepeatMs);
    } else {
        if (m_lightSyncTimer->isActive())
            m_lightSyncTimer->stop();
        m_lightSyncOn = false;
        onSendLightSynchronize0x17Cmd();
    }
}

void lightDealMain::onSendLightSynchronize0x17Cmd()
{
    if (!m_hid)
        return;
    HidCmdFrame frame(Light0x17Cmd);
    frame.setPayloadLength(1);
    // The one-byte payload is 1 while sync is on, 0 otherwise.
    frame[HidCmdFrame::PayloadOffset] = m_lightSyncOn ? 1 : 0;
    if (m_hid->writeHidCmd(frame.data(), HidCmdFrame::Size) < 0)
        qCDebug(velmarkDebug) << "USB serial port [ Into Light Synchronous ] Failed ...";
    else
        qCDebug(velmarkDebug) << "------------------------------ *** USB serial port [ Into Light Synchronous ] "
                    "Successful ...";
}

void lightDealMain::setSendToDeviceEnabled(bool on)
{
    m_streaming = on;
    if (on)
        m_sendTicker->start();
    else
        m_sendTicker->stop();
    updateTickers();
}

void lightDealMain::onDviceUpdateAllKeyColorSendKeyboardHid()
{
    sendFrameToDevice();
}

void lightDealMain::sendFrameToDevice()
{
    // A call made while a frame is being packed returns without sending anything.
    if (m_packing)
        return;
    m_packing = true;

    quint8 bytes[kLedsPerPacket * 3];
    int fill = 0;
    quint8 packet = 0;
    // Slots are read row by row. A packet goes out every 18 LEDs and at the last slot: 40 slots
    // give packets 0, 1 and 2 of 18, 18 and 4 LEDs.
    for (int slot = 0; slot < GridSlots; ++slot) {
        const QColor &c = m_keyColors[slot / GridColumns][slot % GridColumns];
        bytes[fill++] = quint8(c.red());
        bytes[fill++] = quint8(c.green());
        bytes[fill++] = quint8(c.blue());
        if (fill == kLedsPerPacket * 3 || slot == GridSlots - 1) {
            sendColorPacket(kKeyTarget, packet++, bytes, fill);
            fill = 0;
        }
    }

    // fill is 0 here because the last key slot always flushes. Side packets number from 0 again,
    // and none are sent for 0 side LEDs.
    const int sideLeds = streamedSideLeds();
    packet = 0;
    for (int i = 0; i < sideLeds; ++i) {
        const QColor &c = m_sideColors[i];
        bytes[fill++] = quint8(c.red());
        bytes[fill++] = quint8(c.green());
        bytes[fill++] = quint8(c.blue());
        if (fill == kLedsPerPacket * 3 || i == sideLeds - 1) {
            sendColorPacket(kSideTarget, packet++, bytes, fill);
            fill = 0;
        }
    }
    m_packing = false;
}

void lightDealMain::sendColorPacket(quint8 target, quint8 packet, const quint8 *bytes, int count)
{
    if (m_sending)
        return;
    m_sending = true;
    HidCmdFrame frame(KeyboardColor0x0FCmd);
    // Arguments are target, 0 and packet number. The count is clamped to the payload capacity.
    count = std::min(count, HidCmdFrame::PayloadCapacity);
    frame.setArguments(target, 0, packet);
    frame.setPayloadLength(quint8(count));
    std::memcpy(frame.data() + HidCmdFrame::PayloadOffset, bytes, size_t(count));
    // Without a HID interface the frame is built but not written.
    if (m_hid && m_hid->writeLightData(frame.data(), HidCmdFrame::Size) < 0)
        qCDebug(velmarkDebug) << "USB serial port [Write keyboard Color] Failed ...";
    m_sending = false;
}

void lightDealMain::onDviceUpdateAllKeyColorUI()
{
    // Mirrors only while the key ticker runs, mirroring is enabled and a picture exists. Keys get
    // their output alpha here, not the 0 used when publishing.
    if (!m_keyTickerOn || !m_mirrorEnabled || !m_picture)
        return;
    for (int r = 0; r < GridRows; ++r) {
        for (int c = 0; c < GridColumns; ++c)
            m_picture->setKeyLightColor(r, c, m_keyColors[r][c]);
    }
}

void lightDealMain::onDviceUpdateAllSideLightColorUI()
{
    if (!m_sideTickerOn || !m_hasSideLight || !m_mirrorEnabled || !m_picture)
        return;
    // Clamped only to SideLeds, not to the streamed length.
    const int markers = std::min(m_picture->sideMarkerCount(), int(SideLeds));
    for (int i = 0; i < markers; ++i)
        m_picture->setSideLightColor(i, m_sideColors[i]);
}
