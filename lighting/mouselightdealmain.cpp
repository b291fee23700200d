// The mouse engine's frame: settings intake, tickers, brightness, the mirror on the
// mouse picture, the 0x48 colour stream and light synchronisation, DPI and click input.
#include "mouselightdealmain.h"

#include "hidcmdframe.h"
#include "lightticker.h"
#include "mainhidinterface.h"

#include <QDebug>
#include <QTimer>

#include <algorithm>
#include <cstring>
#include <iterator>
#include "debuglines.h"

namespace {

constexpr int kLightSyncRepeatMs = 3000;
// Alpha of colours published to the markers and to m_ledColors; the send step drops alpha, so it
// shows only on the picture.
constexpr int kPublishOpacity = 180;

// Special ledType codes: Around DPI and Speed Respond, and the DPI effect of Scroll and Logo,
// which is also the highest code whose init publishes a colour.
constexpr int kAroundDpi = 7;
constexpr int kAroundSpeedRespond = 8;
constexpr int kZoneDpi = 3;

// Reversed map: for 5 levels, 1→5, 2→4, 3→3, 4→2, 5→1; with 0 levels it stays empty.
void fillLevelMap(QMap<int, int> &map, int levels)
{
    map.clear();
    for (int k = 1; k <= levels; ++k)
        map.insert(k, levels + 1 - k);
}

// Takes the colour by value, so the caller's colour keeps its alpha.
QColor withAlpha(QColor c, int alpha)
{
    c.setAlpha(alpha);
    return c;
}

} // namespace

// None of the five tickers starts here; updateTickers and setSendToDeviceEnabled start them. Of
// the three mirror slots only the Around one does work, since it writes slots 5 and 7 through
// slotColor.
mouseLightDealMain::mouseLightDealMain(QObject *parent, LightTickerFactory *tickers)
    : QObject(parent)
{
    if (!tickers)
        tickers = TimerLightTickerFactory::instance();
    m_lightSyncTimer = new QTimer(this);
    m_lightSyncTimer->setInterval(kLightSyncRepeatMs);
    connect(m_lightSyncTimer, &QTimer::timeout, this,
        &mouseLightDealMain::onSendLightSynchronize0x17Cmd);

    m_sendTicker = tickers->create(QStringLiteral("send"), LightFrames::FixedTickerPeriod,
        LightFrames::FixedTickerPeriod, LightFrames::FixedTickerPeriod, this);
    m_mirrorTicker = tickers->create(QStringLiteral("mirror"), LightFrames::FixedTickerPeriod,
        LightFrames::FixedTickerPeriod, LightFrames::FixedTickerPeriod, this);
    m_aroundTicker = tickers->create(QStringLiteral("around"), LightFrames::TickerStart,
        LightFrames::TickerMin, LightFrames::TickerMax, this);
    m_scrollTicker = tickers->create(QStringLiteral("scroll"), LightFrames::TickerStart,
        LightFrames::TickerMin, LightFrames::TickerMax, this);
    m_logoTicker = tickers->create(QStringLiteral("logo"), LightFrames::TickerStart,
        LightFrames::TickerMin, LightFrames::TickerMax, this);
    connect(m_sendTicker, &LightTicker::tick, this,
        &mouseLightDealMain::onDviceUpdateAllMouseKeyColorSendKeyboardHid);
    connect(m_mirrorTicker, &LightTicker::tick, this,
        &mouseLightDealMain::onDviceUpdateMouseAllColorUIAround);
    connect(m_mirrorTicker, &LightTicker::tick, this,
        &mouseLightDealMain::onDviceUpdateMouseAllColorUIScroll);
    connect(m_mirrorTicker, &LightTicker::tick, this,
        &mouseLightDealMain::onDviceUpdateMouseAllColorUILogo);
    connect(m_aroundTicker, &LightTicker::tick, this,
        &mouseLightDealMain::onDviceUpdateMouseAroundColor);
    connect(m_scrollTicker, &LightTicker::tick, this,
        &mouseLightDealMain::onDviceUpdateMouseScrollColor);
    connect(
        m_logoTicker, &LightTicker::tick, this, &mouseLightDealMain::onDviceUpdateMouseLogoColor);
}

mouseLightDealMain::~mouseLightDealMain()
{
    // The tickers are children: stop them before they go, so no tick arrives half-way.
    for (LightTicker *t :
        { m_sendTicker, m_mirrorTicker, m_aroundTicker, m_scrollTicker, m_logoTicker })
        t->stop();
}

// Extra markers are dropped; a shorter list is fine because marker loops stop at markerSlots().
void mouseLightDealMain::setLightButtonList(const QList<MouseLedMarker *> &markers)
{
    m_ledButtons = markers.mid(0, LedSlots);
    updateTickers();
}

void mouseLightDealMain::setMirrorEnabled(bool on)
{
    m_mirrorEnabled = on;
    updateTickers();
}

// An unchanged value returns early, so repeated show or hide notices do not re-run the ticker
// rules.
void mouseLightDealMain::setPictureShown(bool shown)
{
    if (m_pictureShown == shown)
        return;
    m_pictureShown = shown;
    updateTickers();
}

// Frames run while any zone is on; the mirror counts only with markers, mirroring enabled and the
// picture shown; m_streaming lets the frame tickers ride on the send ticker.
void mouseLightDealMain::updateTickers()
{
    runLightTickers({ m_aroundTicker, m_scrollTicker, m_logoTicker }, m_mirrorTicker,
        m_aroundTickerOn || m_scrollTickerOn || m_logoTickerOn,
        !m_ledButtons.isEmpty() && m_mirrorEnabled && m_pictureShown, m_streaming);
}

int mouseLightDealMain::markerSlots() const
{
    return std::min(int(m_ledButtons.size()), int(LedSlots));
}

// brightnessMax 4 gives 5 levels and the map 1→5..5→1; a maximum below 0 gives 0 levels. speedMax
// is only stored.
void mouseLightDealMain::setSpeedAndBrightnessLevels(int aroundSpeedMax, int aroundBrightnessMax,
    int scrollSpeedMax, int scrollBrightnessMax, int logoSpeedMax, int logoBrightnessMax)
{
    const auto setLevels = [](ZoneLevels &z, int speedMax, int brightnessMax) {
        z.speedMax = speedMax;
        z.brightnessLevels = std::max(0, brightnessMax + 1);
        fillLevelMap(z.levelMap, z.brightnessLevels);
    };
    setLevels(m_aroundLevels, aroundSpeedMax, aroundBrightnessMax);
    setLevels(m_scrollLevels, scrollSpeedMax, scrollBrightnessMax);
    setLevels(m_logoLevels, logoSpeedMax, logoBrightnessMax);
}

// The raw record is kept because init reads the effect code from it. The step is 160 / levels,
// truncated: 5 levels give 32. Exactly 4 levels select the short table: speed 2 gives 19 ms there,
// 24 ms otherwise.
void mouseLightDealMain::takeConfig(const colorInfoData &c, colorInfoData &raw, WorkingConfig &work,
    bool &colorful, ZoneLevels &levels, LightTicker *ticker) const
{
    raw = c;
    colorful = c.ledModeType != 0;
    work = LightZoneConfig::fromRecord(c);
    // Before the mouse's levels are known there is no brightness step to derive; the
    // zone keeps its last one.
    if (levels.brightnessLevels > 0)
        levels.brightnessStep = 160 / levels.brightnessLevels;
    // The table follows the zone's brightness level count, not its speed maximum.
    ticker->setInterval(LightFrames::speedPeriod(levels.brightnessLevels == 4, work.ledSpeed));
}

// With 5 levels and step 32: brightness 5 (record 4) gives level 1 and factor 100; brightness 1
// gives level 5 and 100 + 4 × 32 = 228.
int mouseLightDealMain::darkFactor(const ZoneLevels &levels, const WorkingConfig &cfg) const
{
    // Before the levels are known the frame keeps full brightness; a brightness outside
    // the map takes its nearest end.
    if (levels.brightnessLevels <= 0 || levels.levelMap.isEmpty())
        return 100;
    const int level
        = levels.levelMap.value(std::clamp(cfg.ledBrightness, 1, levels.brightnessLevels), 1);
    return 100 + (level - 1) * levels.brightnessStep;
}

QColor mouseLightDealMain::darkened(
    const QColor &c, const ZoneLevels &levels, const WorkingConfig &cfg) const
{
    return LightSteps::darken(c, darkFactor(levels, cfg));
}

int mouseLightDealMain::aroundDarkFactor() const
{
    return darkFactor(m_aroundLevels, m_aroundConfig);
}

int mouseLightDealMain::scrollDarkFactor() const
{
    return darkFactor(m_scrollLevels, m_scrollConfig);
}

int mouseLightDealMain::logoDarkFactor() const
{
    return darkFactor(m_logoLevels, m_logoConfig);
}

// Reads the ticker's own period, so it shows the clamping that setInterval applied.
int mouseLightDealMain::aroundFrameInterval() const
{
    return m_aroundTicker->interval();
}

int mouseLightDealMain::scrollFrameInterval() const
{
    return m_scrollTicker->interval();
}

int mouseLightDealMain::logoFrameInterval() const
{
    return m_logoTicker->interval();
}

// Blanks every marked slot before init, then raises all three zone flags and lets updateTickers
// start the frame tickers and, where it applies, the mirror.
void mouseLightDealMain::setAroundLightConfig(const colorInfoData &config)
{
    takeConfig(config, m_aroundConfigRaw, m_aroundConfig, m_aroundColorful, m_aroundLevels,
        m_aroundTicker);
    const QColor blank(0, 0, 0, kPublishOpacity);
    for (int i = 0; i < markerSlots(); ++i) {
        m_ledButtons[i]->setLedColor(blank);
        m_ledColors[i] = blank;
    }
    initAroundEffect();
    m_aroundTickerOn = true;
    m_scrollTickerOn = true;
    m_logoTickerOn = true;
    updateTickers();
}

// Restarts only the Scroll effect; the zone flags and the tickers stay as they are.
void mouseLightDealMain::setScrollLightConfig(const colorInfoData &config)
{
    takeConfig(config, m_scrollConfigRaw, m_scrollConfig, m_scrollColorful, m_scrollLevels,
        m_scrollTicker);
    initScrollEffect();
}

void mouseLightDealMain::setLogoLightConfig(const colorInfoData &config)
{
    takeConfig(config, m_logoConfigRaw, m_logoConfig, m_logoColorful, m_logoLevels, m_logoTicker);
    initLogoEffect();
}

// Same intake, raw record included, but no init: the running effect keeps its state and mode and
// takes the new brightness and period on later frames; a changed ledType counts only at the next
// set call.
void mouseLightDealMain::storeAroundLightConfig(const colorInfoData &config)
{
    takeConfig(config, m_aroundConfigRaw, m_aroundConfig, m_aroundColorful, m_aroundLevels,
        m_aroundTicker);
}

void mouseLightDealMain::storeScrollLightConfig(const colorInfoData &config)
{
    takeConfig(config, m_scrollConfigRaw, m_scrollConfig, m_scrollColorful, m_scrollLevels,
        m_scrollTicker);
}

void mouseLightDealMain::storeLogoLightConfig(const colorInfoData &config)
{
    takeConfig(config, m_logoConfigRaw, m_logoConfig, m_logoColorful, m_logoLevels, m_logoTicker);
}

// m_ledColors is what slotColor and the send step read, so it is updated together with each
// marker.
void mouseLightDealMain::publishAroundStates()
{
    for (int i = 0; i < markerSlots(); ++i) {
        const QColor c = withAlpha(m_ledStates[i].color(), kPublishOpacity);
        m_ledButtons[i]->setLedColor(c);
        m_ledColors[i] = c;
    }
}

// The colour is always kept; the marker is written only when the list reaches slot 7.
void mouseLightDealMain::publishScrollState()
{
    m_scrollColor = withAlpha(m_scrollState.color(), kPublishOpacity);
    if (ScrollSlot < markerSlots())
        m_ledButtons[ScrollSlot]->setLedColor(m_scrollColor);
}

void mouseLightDealMain::publishLogoState()
{
    m_logoColor = withAlpha(m_logoState.color(), kPublishOpacity);
    if (LogoSlot < markerSlots())
        m_ledButtons[LogoSlot]->setLedColor(m_logoColor);
}

QColor mouseLightDealMain::aroundColor(int slot) const
{
    return slot >= 0 && slot < LedSlots ? m_ledColors[slot] : QColor();
}

LedState mouseLightDealMain::ledState(int slot) const
{
    return slot >= 0 && slot < LedSlots ? m_ledStates[slot] : LedState();
}

// Slots 5 and 7 show their zone's own colour unless linked; all other slots show the Around
// colour.
QColor mouseLightDealMain::slotColor(int slot) const
{
    if (slot == LogoSlot && !m_logoLinked)
        return m_logoColor;
    if (slot == ScrollSlot && !m_scrollLinked)
        return m_scrollColor;
    return aroundColor(slot);
}

// Rewriting from slotColor brings the link choices for slots 5 and 7 onto the picture.
void mouseLightDealMain::onDviceUpdateMouseAllColorUIAround()
{
    if (!m_aroundTickerOn || !m_mirrorEnabled)
        return;
    for (int i = 0; i < markerSlots(); ++i)
        m_ledButtons[i]->setLedColor(slotColor(i));
}

void mouseLightDealMain::onDviceUpdateMouseAllColorUIScroll() { }

void mouseLightDealMain::onDviceUpdateMouseAllColorUILogo() { }

// m_packing stops a nested call. All 18 slots go out as R, G, B in slot order, 54 bytes, marker or
// not; slot 5 fills bytes 15..17.
void mouseLightDealMain::onDviceUpdateAllMouseKeyColorSendKeyboardHid()
{
    if (m_packing)
        return;
    m_packing = true;
    quint8 rgb[LedSlots * 3];
    for (int s = 0; s < LedSlots; ++s) {
        const QColor c = slotColor(s);
        rgb[3 * s] = quint8(c.red());
        rgb[3 * s + 1] = quint8(c.green());
        rgb[3 * s + 2] = quint8(c.blue());
    }
    sendColorFrame(rgb, int(sizeof rgb));
    m_packing = false;
}

// Without a device interface the frame is built but not written; a write error is only logged.
void mouseLightDealMain::sendColorFrame(const quint8 *rgb, int count)
{
    if (m_sending)
        return;
    m_sending = true;
    HidCmdFrame frame(MouseColor0x48Cmd);
    // Bytes past the payload capacity are cut off rather than copied past the frame.
    count = std::min(count, int(HidCmdFrame::PayloadCapacity));
    frame.setPayloadLength(quint8(count));
    std::memcpy(frame.data() + HidCmdFrame::PayloadOffset, rgb, size_t(count));
    if (m_hid && m_hid->writeLightData(frame.data(), HidCmdFrame::Size) < 0)
        qCDebug(velmarkDebug) << "USB serial port [Write mouse Color] Failed ...";
    m_sending = false;
}

// The flag is set before each send because the payload reads it. Off stops the timer first, so no
// repeat with 1 follows the final 0.
void mouseLightDealMain::setLightSynchronize(bool on)
{
    if (on) {
        m_lightSyncOn = true;
        onSendLightSynchronize0x17Cmd();
        m_lightSyncTimer->start();
    } else {
        m_lightSyncOn = false;
        if (m_lightSyncTimer->isActive())
            m_lightSyncTimer->stop();
        onSendLightSynchronize0x17Cmd();
    }
}

// Without a device interface nothing is sent, though the timer keeps firing.
void mouseLightDealMain::onSendLightSynchronize0x17Cmd()
{
    if (!m_hid)
        return;
    HidCmdFrame frame(Light0x17Cmd);
    frame.setPayloadLength(1);
    frame[HidCmdFrame::PayloadOffset] = m_lightSyncOn ? 1 : 0;
    if (!m_lightSyncOn)
        qCDebug(velmarkDebug).noquote() << "------------------------------ *** [ Into Mouse Light "
                              "Synchronous 0x17 buf[6]=0x00 ] *** ------------------------------";
    if (m_hid->writeHidCmd(frame.data(), HidCmdFrame::Size) < 0)
        qCDebug(velmarkDebug) << "USB serial port [ Into Light Synchronous ] Failed ...";
}

// updateTickers reads m_streaming to decide whether frame tickers run and whether they wake the
// thread.
void mouseLightDealMain::setSendToDeviceEnabled(bool on)
{
    m_streaming = on;
    if (on)
        m_sendTicker->start();
    else
        m_sendTicker->stop();
    updateTickers();
}

// Only the Around outputs turn black, and opaque; unlinked slots 5 and 7 keep their zone colours,
// and the next Around publish overwrites the black.
void mouseLightDealMain::clearAllLed()
{
    for (QColor &c : m_ledColors)
        c = QColor(0, 0, 0, 255);
}

// Flags are cleared first so any step slot still called finds its zone off; setSendToDeviceEnabled
// also clears m_streaming and re-runs updateTickers.
void mouseLightDealMain::stopAllThreads()
{
    m_aroundTickerOn = false;
    m_scrollTickerOn = false;
    m_logoTickerOn = false;
    m_aroundTicker->stop();
    m_scrollTicker->stop();
    m_logoTicker->stop();
    m_mirrorTicker->stop();
    if (m_sendTicker->isRunning())
        setSendToDeviceEnabled(false);
}

// Stored from 0: index 3 selects m_dpiColors[2]; index 0 gives -1, shown as black.
void mouseLightDealMain::setColorBuildUp(const QList<QColor> &colors, int index)
{
    m_dpiColors = colors;
    m_dpiLevel = index - 1;
}

QColor mouseLightDealMain::dpiColor() const
{
    // A level beyond the list (or an empty list, as in a keyboard profile imported into a
    // mouse) shows black.
    if (m_dpiLevel < 0 || m_dpiLevel >= m_dpiColors.size())
        return QColor(0, 0, 0);
    return m_dpiColors.at(m_dpiLevel);
}

// Acts only while Around runs and some zone's working type is a DPI code; the level wraps 4 → 0
// whatever the colour count.
void mouseLightDealMain::advanceDpiLightLevel()
{
    if (!m_aroundTickerOn)
        return;
    if (m_aroundConfig.ledType != kAroundDpi && m_scrollConfig.ledType != kZoneDpi
        && m_logoConfig.ledType != kZoneDpi)
        return;
    ++m_dpiLevel;
    if (m_dpiLevel >= DpiLevels)
        m_dpiLevel = 0;
}

// Counts the press and pushes the response only while the Around zone runs code 8.
void mouseLightDealMain::triggerClickLight()
{
    if (!m_aroundTickerOn || m_aroundConfig.ledType != kAroundSpeedRespond)
        return;
    ++m_clickPresses;
    pushSpeedRespond();
}

// An unknown code still becomes m_aroundMode, but neither switch acts on it, so the slots keep the
// blank set before init.
void mouseLightDealMain::initAroundEffect()
{
    m_aroundMode = m_aroundConfigRaw.ledType;
    switch (m_aroundMode) {
    case 0:
        initAroundStatic();
        break;
    case 1:
        initAroundBreath();
        break;
    case 2:
        initAroundWave();
        break;
    case 3:
        initAroundNeon();
        break;
    case 4:
        initAroundSnack();
        break;
    case 5:
        initAroundReactive();
        break;
    case 6:
        initAroundTwinkle();
        break;
    case kAroundDpi:
        initAroundDpi();
        break;
    case kAroundSpeedRespond:
        initAroundSpeedRespond();
        break;
    default:
        break;
    }
}

// Dispatches on the mode fixed at the last init, not on a stored record.
void mouseLightDealMain::onDviceUpdateMouseAroundColor()
{
    if (!m_aroundTickerOn)
        return;
    switch (m_aroundMode) {
    case 0:
        stepAroundStatic();
        break;
    case 1:
        stepAroundBreath();
        break;
    case 2:
        stepAroundWave();
        break;
    case 3:
        stepAroundNeon();
        break;
    case 4:
        stepAroundSnack();
        break;
    case 5:
        stepAroundReactive();
        break;
    case 6:
        stepAroundTwinkle();
        break;
    case kAroundDpi:
        stepAroundDpi();
        break;
    case kAroundSpeedRespond:
        stepAroundSpeedRespond();
        break;
    default:
        break;
    }
}

// References let the shared single-LED code write the Scroll members directly; the colourful flag
// is copied at the call.
mouseLightDealMain::SingleZone mouseLightDealMain::scrollZone()
{
    return { m_scrollState, m_scrollColor, m_scrollBreath, m_scrollConfig, m_scrollColorful,
        m_scrollLevels };
}

mouseLightDealMain::SingleZone mouseLightDealMain::logoZone()
{
    return { m_logoState, m_logoColor, m_logoBreath, m_logoConfig, m_logoColorful, m_logoLevels };
}

// Codes above 3 publish nothing at init, leaving m_scrollColor as it was.
void mouseLightDealMain::initScrollEffect()
{
    m_scrollMode = m_scrollConfigRaw.ledType;
    initSingleEffect(scrollZone(), m_scrollMode);
    if (m_scrollMode >= 0 && m_scrollMode <= kZoneDpi)
        publishScrollState();
}

void mouseLightDealMain::initLogoEffect()
{
    m_logoMode = m_logoConfigRaw.ledType;
    initSingleEffect(logoZone(), m_logoMode);
    if (m_logoMode >= 0 && m_logoMode <= kZoneDpi)
        publishLogoState();
}

// setScrollLightConfig does not raise m_scrollTickerOn; setAroundLightConfig does.
void mouseLightDealMain::onDviceUpdateMouseScrollColor()
{
    if (m_scrollTickerOn)
        stepSingleEffect(scrollZone(), m_scrollMode);
}

void mouseLightDealMain::onDviceUpdateMouseLogoColor()
{
    if (m_logoTickerOn)
        stepSingleEffect(logoZone(), m_logoMode);
}
