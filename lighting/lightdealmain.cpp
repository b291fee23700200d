/*
 * Drives the key-grid and side-strip lighting effects from colorInfoData records. Each record is
 * kept raw and as a working LightZoneConfig, and its ledType picks an effect whose init runs once
 * and whose frame function runs on every tick of the key or side ticker. A mirror ticker repaints
 * the optional LightPicture between beginFrame and endFrame, and a send ticker calls
 * onDviceUpdateAllKeyColorSendKeyboardHid. Brightness is applied per frame as a darkening factor
 * derived from the device's level maxima; until setSpeedAndBrightnessLevels supplies them, frames
 * stay at full brightness.
 */
#include "lightdealmain.h"

#include "lightcolortables.h"
#include "lightpicture.h"
#include "lightticker.h"
#include "modeltraits.h"

#include <QDateTime>
#include <QDebug>
#include <QTimer>

#include <algorithm>
#include <iterator>
#include "debuglines.h"

namespace {

// Fixed key ticker interval that Musical Rhythm uses in place of the speed table.
constexpr int kMusicRhythmPeriod = 14;
constexpr int kMusicRhythmCode = 100;
constexpr int kCustomCode = 10;

// Maps a key-count code to the highest key index of its layout; any unlisted code keeps the
// current value.
int lastKeyIndexFor(int keyCount, int current)
{
    switch (keyCount) {
    case 61:
    case 62:
    case 63:
    case 65:
        return 74;
    case 68:
    case 69:
        return 79;
    case 82:
    case 84:
        return 95;
    case 83:
    case 87:
    case 88:
    case 91:
        return 107;
    case 98:
        return 113;
    case 104:
    case 108:
        return 131;
    default:
        return current;
    }
}

// Reverses the brightness order. With 5 levels the map is 1→5, 2→4, 3→3, 4→2, 5→1, so the top
// brightness gets level 1 and no darkening.
void fillLevelMap(QMap<int, int> &map, int levels)
{
    map.clear();
    for (int i = 1; i <= levels; ++i)
        map.insert(i, levels - i + 1);
}

int darkFactor(const QMap<int, int> &map, int levels, int step, int brightness)
{
    // Before the device's maxima are known the frame keeps full brightness; a brightness
    // outside the map takes its nearest end.
    if (levels <= 0 || map.isEmpty())
        return 100;
    // Example: 5 levels give a step of 160/5 = 32. Brightness 2 maps to level 4, so the factor is
    // 100 + 3*32 = 196; brightness 5 maps to level 1, giving 100, which darken leaves as it is.
    // Brightness 0 clamps to 1.
    const int level = map.value(std::clamp(brightness, 1, levels), 1);
    return 100 + (level - 1) * step;
}

} // namespace

lightDealMain::lightDealMain(QObject *parent, LightTickerFactory *tickers)
    : QObject(parent)
    , m_random(static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch()))
{
    // A null factory falls back to the timer-based shared instance.
    if (!tickers)
        tickers = TimerLightTickerFactory::instance();
    // 255 marks an empty ripple slot; triggerKeyReactive tests m_rippleCols[0] against it to find
    // a full queue.
    std::fill(std::begin(m_rippleCols), std::end(m_rippleCols), quint8(255));
    std::fill(std::begin(m_rippleRows), std::end(m_rippleRows), quint8(255));

    // The key and side tickers start at TickerStart and have the bounds TickerMin to TickerMax;
    // the mirror and send tickers get one fixed period for all three values.
    m_keyTicker = tickers->create(QStringLiteral("key"), LightFrames::TickerStart,
        LightFrames::TickerMin, LightFrames::TickerMax, this);
    m_sideTicker = tickers->create(QStringLiteral("side"), LightFrames::TickerStart,
        LightFrames::TickerMin, LightFrames::TickerMax, this);
    m_mirrorTicker = tickers->create(QStringLiteral("mirror"), LightFrames::FixedTickerPeriod,
        LightFrames::FixedTickerPeriod, LightFrames::FixedTickerPeriod, this);
    m_sendTicker = tickers->create(QStringLiteral("send"), LightFrames::FixedTickerPeriod,
        LightFrames::FixedTickerPeriod, LightFrames::FixedTickerPeriod, this);
    connect(m_keyTicker, &LightTicker::tick, this, &lightDealMain::onDviceUpdateAllKeyColor);
    connect(m_sideTicker, &LightTicker::tick, this, &lightDealMain::onDviceUpdateAllSideLightColor);
    // One mirror frame: keys and markers (slots run in the order they were connected).
    connect(m_mirrorTicker, &LightTicker::tick, this, [this] {
        if (m_picture)
            m_picture->beginFrame();
    });
    connect(m_mirrorTicker, &LightTicker::tick, this, &lightDealMain::onDviceUpdateAllKeyColorUI);
    connect(
        m_mirrorTicker, &LightTicker::tick, this, &lightDealMain::onDviceUpdateAllSideLightColorUI);
    connect(m_mirrorTicker, &LightTicker::tick, this, [this] {
        if (m_picture)
            m_picture->endFrame();
    });
    connect(m_sendTicker, &LightTicker::tick, this,
        &lightDealMain::onDviceUpdateAllKeyColorSendKeyboardHid);

    // Side colours start as fully transparent black.
    for (QColor &c : m_sideColors)
        c = QColor(0, 0, 0, 0);

    m_lightSyncTimer = new QTimer(this);
    connect(
        m_lightSyncTimer, &QTimer::timeout, this, &lightDealMain::onSendLightSynchronize0x17Cmd);
    setUpMusic();
}

lightDealMain::~lightDealMain()
{
    // The tickers are children: stop them before they go, so no tick arrives half-way.
    m_keyTicker->stop();
    m_sideTicker->stop();
    m_mirrorTicker->stop();
    m_sendTicker->stop();
}

void lightDealMain::setHidName(const QString &name)
{
    m_hidName = name;
}

void lightDealMain::setKeyCount(int code)
{
    m_keyCount = code;
    // Codes that lastKeyIndexFor does not list leave the previous last index in place.
    m_lastKeyIndex = lastKeyIndexFor(code, m_lastKeyIndex);
}

void lightDealMain::setModelName(const QString &boardCode)
{
    // The flag is cleared first, so switching to a model with no match turns diamond ripples off.
    // A match is any case-insensitive substring.
    m_rippleDiamondStyle = false;
    for (const QString &code : ModelTraits::shipped().diamondRippleCodes()) {
        if (boardCode.contains(code, Qt::CaseInsensitive))
            m_rippleDiamondStyle = true;
    }
}

void lightDealMain::setSpeedAndBrightnessLevels(
    int keySpeedMax, int keyBrightnessMax, int sideSpeedMax, int sideBrightnessMax)
{
    m_keySpeedMax = keySpeedMax;
    // A maximum index of N means N+1 levels; a maximum of -1 or less gives 0 levels, which
    // darkFactor reads as unknown and answers with full brightness.
    m_keyBrightnessLevels = std::max(0, keyBrightnessMax + 1);
    m_sideSpeedMax = sideSpeedMax;
    m_sideBrightnessLevels = std::max(0, sideBrightnessMax + 1);
    fillLevelMap(m_keyLevelMap, m_keyBrightnessLevels);
    fillLevelMap(m_sideLevelMap, m_sideBrightnessLevels);
}

void lightDealMain::takeConfig(
    const colorInfoData &c, colorInfoData &raw, WorkingConfig &work, bool &colorful) const
{
    raw = c;
    // Any non-zero ledModeType counts as colourful.
    colorful = c.ledModeType != 0;
    work = LightZoneConfig::fromRecord(c);
}

int lightDealMain::keyFrameInterval() const
{
    return m_keyTicker->interval();
}

int lightDealMain::sideFrameInterval() const
{
    return m_sideTicker->interval();
}

int lightDealMain::keyDarkFactor() const
{
    return darkFactor(
        m_keyLevelMap, m_keyBrightnessLevels, m_keyBrightnessStep, m_keyConfig.ledBrightness);
}

int lightDealMain::sideDarkFactor() const
{
    return darkFactor(
        m_sideLevelMap, m_sideBrightnessLevels, m_sideBrightnessStep, m_sideConfig.ledBrightness);
}

void lightDealMain::applyKeyTiming()
{
    if (m_keyBrightnessLevels > 0)
        m_keyBrightnessStep = 160 / m_keyBrightnessLevels;
    // The short table for devices with at most five speeds.
    m_keyTicker->setInterval(LightFrames::speedPeriod(m_keySpeedMax <= 4, m_keyConfig.ledSpeed));
    // Musical Rhythm overrides the interval just set from the speed table, then takes the music
    // direction.
    if (m_keyConfigRaw.ledType == kMusicRhythmCode) {
        m_keyTicker->setInterval(kMusicRhythmPeriod);
        takeMusicDirection();
    }
}

void lightDealMain::applySideTiming()
{
    if (m_sideBrightnessLevels > 0)
        m_sideBrightnessStep = 160 / m_sideBrightnessLevels;
    // The side strip takes the short table only when its speed maximum is exactly 4.
    m_sideTicker->setInterval(LightFrames::speedPeriod(m_sideSpeedMax == 4, m_sideConfig.ledSpeed));
}

void lightDealMain::setKeyboardLightConfig(const colorInfoData &config)
{
    takeConfig(config, m_keyConfigRaw, m_keyConfig, m_keyColorful);
    applyKeyTiming();
    // For every effect except Custom, the grid and the picture are blanked with black at alpha 250
    // before the effect's init; Custom keeps the colours already in the grid.
    if (config.ledType != kCustomCode) {
        const QColor blank(0, 0, 0, 250);
        for (int r = 0; r < GridRows; ++r) {
            for (int c = 0; c < GridColumns; ++c) {
                if (m_picture)
                    m_picture->setKeyLightColor(r, c, blank);
                m_keyColors[r][c] = blank;
            }
        }
    }
    initKeyEffect();
    // Both tickers are flagged on even though only the key config changed; updateTickers then runs
    // them.
    m_keyTickerOn = true;
    m_sideTickerOn = true;
    updateTickers();
}

void lightDealMain::updateTickers()
{
    // Passes the two effect tickers, the mirror ticker, whether either effect is on, whether the
    // mirror is wanted (picture set, mirroring enabled and picture shown), and the streaming flag.
    runLightTickers({ m_keyTicker, m_sideTicker }, m_mirrorTicker, m_keyTickerOn || m_sideTickerOn,
        m_picture && m_mirrorEnabled && m_pictureShown, m_streaming);
}

void lightDealMain::setLightPicture(LightPicture *picture)
{
    m_picture = picture;
    updateTickers();
}

void lightDealMain::setMirrorEnabled(bool on)
{
    m_mirrorEnabled = on;
    updateTickers();
}

void lightDealMain::setPictureShown(bool shown)
{
    // An unchanged visibility skips the ticker update.
    if (m_pictureShown == shown)
        return;
    m_pictureShown = shown;
    updateTickers();
}

void lightDealMain::storeKeyboardLightConfig(const colorInfoData &config)
{
    // Only the config and timing change: the effect is not re-initialised, and the frame and
    // ticker flags are left alone.
    takeConfig(config, m_keyConfigRaw, m_keyConfig, m_keyColorful);
    applyKeyTiming();
}

void lightDealMain::setSideLightConfig(const colorInfoData &config)
{
    takeConfig(config, m_sideConfigRaw, m_sideConfig, m_sideColorful);
    applySideTiming();
    const QColor blank(0, 0, 0, 180);
    // listed is 0 when there is no picture, so the loop below dereferences m_picture only when it
    // is set.
    const int listed = m_picture ? m_picture->sideMarkerCount() : 0;
    if (listed > SideLeds) {
        qWarning().noquote() << QStringLiteral(
            "%1 lists %2 side-light markers; the engine drives the first %3, the rest stay dark")
                                    .arg(m_hidName)
                                    .arg(listed)
                                    .arg(SideLeds);
    }
    const int markers = std::min(listed, int(SideLeds));
    for (int i = 0; i < markers; ++i) {
        m_picture->setSideLightColor(i, blank);
        m_sideColors[i] = blank;
    }
    // The side effect is re-initialised, but the ticker flags and updateTickers are left as they
    // are.
    initSideEffect();
}

void lightDealMain::storeSideLightConfig(const colorInfoData &config)
{
    takeConfig(config, m_sideConfigRaw, m_sideConfig, m_sideColorful);
    applySideTiming();
}

void lightDealMain::initKeyEffect()
{
    // Frames dispatch on m_keyMode, which changes only here, so a record taken by
    // storeKeyboardLightConfig changes the running effect only at the next init.
    m_keyMode = m_keyConfigRaw.ledType;
    switch (m_keyMode) {
    case 0:
        initStatic();
        break;
    case 1:
        initBreath();
        break;
    case 3:
        initNeon();
        break;
    case 2:
        initWave();
        break;
    case 4:
        initRadar();
        break;
    case 5:
        initSnack();
        break;
    case 6:
        initReactive();
        break;
    case 7:
        initAurora();
        break;
    case 8:
        initRipple();
        break;
    case 9:
        initTwinkle();
        break;
    case 10:
        initCustom();
        break;
    case 11:
        initCross();
        break;
    case 12:
        initSpeedRespond();
        break;
    case 14:
        initAutoRipple();
        break;
    case 15:
        initStriation();
        break;
    case 16:
        initFireworks();
        break;
    case kMusicRhythmCode:
        initMusicalRhythm();
        break;
    default:
        break; // no init: the frame keeps what the intake left in it
    }
}

void lightDealMain::initSideEffect()
{
    m_sideMode = m_sideConfigRaw.ledType;
    switch (m_sideMode) {
    case 0:
        initSideStatic();
        break;
    case 1:
        initSideBreath();
        break;
    case 2:
        initSideWave();
        break;
    case 3:
        initSideCollision();
        break;
    case 4:
        initSideNeon();
        break;
    default:
        break;
    }
}

void lightDealMain::onDviceUpdateAllKeyColor()
{
    // Once stopAllThreads clears the flag, a tick that still arrives does nothing.
    if (!m_keyTickerOn)
        return;
    // The factor is read once per frame, so every LED in the frame uses the same brightness.
    m_frameKeyFactor = keyDarkFactor();
    switch (m_keyMode) {
    case 0:
        frameStatic();
        break;
    case 1:
        frameBreath();
        break;
    case 3:
        frameNeon();
        break;
    case 2:
        frameWave();
        break;
    case 4:
        frameRadar();
        break;
    case 5:
        frameSnack();
        break;
    case 6:
        frameReactive();
        break;
    case 7:
        frameAurora();
        break;
    case 8:
        // Models with diamond-style ripples draw diamonds and then advance them; Auto Ripple (14)
        // draws with frameDiamond as well.
        if (m_rippleDiamondStyle) {
            frameDiamond();
            advanceDiamondRipples();
        } else {
            frameRipple();
        }
        break;
    case 9:
        frameTwinkle();
        break;
    case 10:
        frameCustom();
        break;
    case 11:
        frameCross();
        break;
    case 12:
        frameSpeedRespond();
        break;
    case 14:
        frameDiamond();
        advanceAutoRipple();
        break;
    case 15:
        frameStriation();
        break;
    case 16:
        frameFireworks();
        break;
    case kMusicRhythmCode:
        stepMusicalRhythm();
        break;
    default:
        break;
    }
}

void lightDealMain::onDviceUpdateAllSideLightColor()
{
    // Side frames also need m_hasSideLight, which is not changed anywhere in this code.
    if (!m_sideTickerOn || !m_hasSideLight)
        return;
    m_frameSideFactor = sideDarkFactor();
    switch (m_sideMode) {
    case 0:
        frameSideStatic();
        break;
    case 1:
        frameSideBreath();
        break;
    case 2:
        frameSideWave();
        break;
    case 3:
        frameSideCollision();
        break;
    case 4:
        frameSideNeon();
        break;
    default:
        break;
    }
}

void lightDealMain::initCustomLight()
{
    initCustom();
}

void lightDealMain::setCustomLightColors(const QList<KeyGridColor> &keys)
{
    for (const KeyGridColor &key : keys) {
        // Entries outside the grid are skipped without notice.
        if (key.row < 0 || key.row >= GridRows || key.column < 0 || key.column >= GridColumns)
            continue;
        // Custom keys are held at full level with stage 0 and count 0, then published under the
        // Custom code.
        m_keyStates[key.row][key.column] = LedState::make(key.color, 255, 0, 0);
    }
    publishKeyStates(kCustomCode);
}

// Only the frame colours are cleared, to transparent black; the LED states and the picture keep
// their values.
void lightDealMain::clearLed_WaveFullColor_TabSaveUpdateAll()
{
    for (auto &row : m_keyColors) {
        for (QColor &c : row)
            c = QColor(0, 0, 0, 0);
    }
    qCDebug(velmarkDebug) << "--------------------------------------- ************ "
                "lightDealMain::clearLed_WaveFullColor_TabSaveUpdateAll [End] ************ "
                "---------------------------------------";
}

void lightDealMain::triggerKeyReactive(int row, int column)
{
    // Presses off the grid, or while the key effect is off, are ignored.
    if (row < 0 || row >= GridRows || column < 0 || column >= GridColumns || !m_keyTickerOn)
        return;
    // The reactive feed records the slot and counts the press only for effects KeyReactiveFeed
    // lists, whatever the switch below does.
    if (KeyReactiveFeed::isReactiveEffect(m_keyMode)) {
        m_reactiveSlot = KeyGridSlot { row, column };
        ++m_reactivePresses;
    }
    // Colourful presses use the tenth entry of randomColorTable; single-colour presses use
    // keyForeground.
    const QColor lit = m_keyColorful ? LightTables::randomColorTable[9].toColor() : keyForeground();
    switch (m_keyMode) {
    case 12:
        speedRespondPress();
        break;
    case 6: {
        LedState &s = m_keyStates[row][column];
        s.setColor(lit);
        s.level = 255;
        // Colourful presses start at stage 1 with count 9; single-colour presses start at stage 2,
        // and count is still set to 9.
        s.stage = m_keyColorful ? 1 : 2;
        s.count = 9;
        break;
    }
    case 11: {
        // Lights the whole column, then the whole row, so the pressed key is set twice with the
        // same values. Count is set only in colourful mode.
        auto light = [&](LedState &s) {
            s.setColor(lit);
            s.level = 255;
            s.stage = m_keyColorful ? 1 : 2;
            if (m_keyColorful)
                s.count = 9;
        };
        for (int r = 0; r < GridRows; ++r)
            light(m_keyStates[r][column]);
        for (int c = 0; c < GridColumns; ++c)
            light(m_keyStates[row][c]);
        break;
    }
    case 7:
    case 8:
    case 16: {
        // Slots fill from m_rippleSlot down toward 0, and an index out of range restarts at 0.
        // Slot 0 is filled last without moving the index, so once it holds a ripple every further
        // press is dropped.
        const int s = m_rippleSlot < RippleSlots ? m_rippleSlot : 0;
        if (s == 0 && m_rippleCols[0] != 255)
            return; // the queue is full
        m_rippleRows[s] = quint8(row);
        m_rippleCols[s] = quint8(column);
        m_rippleColorIndex[s] = quint8(m_random.next() % 7);
        // With an odd direction, and for every mode but Fireworks (16), the radius starts at the
        // column's distance to the farther grid edge; with 22 columns, column 3 gives max(3, 18) =
        // 18. Otherwise it starts at 0.
        m_rippleRadius[s] = (m_keyConfig.ledDirection & 1) && m_keyMode != 16
            ? quint8(std::max(column, GridColumns - 1 - column))
            : 0;
        m_rippleIds[s] = quint8(s);
        if (s > 0)
            m_rippleSlot = quint8(s - 1);
        break;
    }
    default:
        break;
    }
}

void lightDealMain::stopAllThreads()
{
    // The flags are cleared before the effect tickers stop, so any tick already queued returns
    // early; sending to the device is switched off last.
    m_mirrorTicker->stop();
    m_keyTickerOn = false;
    m_sideTickerOn = false;
    m_keyTicker->stop();
    m_sideTicker->stop();
    setSendToDeviceEnabled(false);
}

QColor lightDealMain::keyColor(int row, int column) const
{
    // Reads outside the grid or strip return an invalid QColor or a default LedState.
    if (row < 0 || row >= GridRows || column < 0 || column >= GridColumns)
        return QColor();
    return m_keyColors[row][column];
}

QColor lightDealMain::sideColor(int index) const
{
    return index >= 0 && index < SideLeds ? m_sideColors[index] : QColor();
}

LedState lightDealMain::keyState(int row, int column) const
{
    if (row < 0 || row >= GridRows || column < 0 || column >= GridColumns)
        return LedState();
    return m_keyStates[row][column];
}

LedState lightDealMain::sideState(int index) const
{
    return index >= 0 && index < SideLeds ? m_sideStates[index] : LedState();
}
