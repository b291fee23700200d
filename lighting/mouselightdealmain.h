#pragma once

#include "ledstate.h"
#include "lightfeeds.h"
#include "lightzoneconfig.h"
#include "xmlrecords.h"

#include <QColor>
#include <QList>
#include <QMap>
#include <QObject>

class LightTicker;
class LightTickerFactory;
class MainHidInterFace;
class QTimer;

// An LED marker of the mouse picture, as the lighting engine sees it: the mouse lighting
// view's marker buttons implement it; tests use plain recorders.
class MouseLedMarker
{
public:
    virtual ~MouseLedMarker() = default;
    // Shows `color`, opacity included.
    virtual void setLedColor(const QColor &color) = 0;
    // 1 when the model has an LED at this marker.
    virtual int getValidStatus() const = 0;
};

// The software lighting engine of the mouse: one effect in each of its three light zones.
// The Around zone lights the 18 LED slots; the Scroll zone the LED in slot 7 and the Logo
// zone the LED in slot 5, unless a link makes them show the Around effect there. A frame
// ticker per zone (8..28 ms by speed) runs the zone's effect; a 30 ms mirror ticker copies
// the slots onto the picture's markers and a 30 ms send ticker streams them to the mouse
// as one 0x48 report while light synchronisation is on. The mouse's device link drives the
// DPI and click effects.
//
// Everything runs in the engine's (the GUI) thread; the tickers only emit. The zone effects
// live in mouselightdealmain_effects.cpp.
class mouseLightDealMain : public QObject, public MouseLightFeed
{
    Q_OBJECT
public:
    static constexpr int LedSlots = 18;
    static constexpr int ScrollSlot = 7;
    static constexpr int LogoSlot = 5;
    static constexpr int DpiLevels = 5;

    // Working settings of a zone, the record's fields after the intake rules.
    using WorkingConfig = LightZoneConfig;

    // `tickers` makes the engine's tickers (the program's timers when null; tests pass
    // manual ones with the roles "around", "scroll", "logo", "mirror" and "send").
    explicit mouseLightDealMain(QObject *parent = nullptr, LightTickerFactory *tickers = nullptr);
    ~mouseLightDealMain() override;

    void setHidInterface(MainHidInterFace *hid) { m_hid = hid; }
    MainHidInterFace *hidInterface() const { return m_hid; }
    // The markers of the mouse picture in slot order (not owned; at most 18 are used).
    void setLightButtonList(const QList<MouseLedMarker *> &markers);
    void setSpeedAndBrightnessLevels(int aroundSpeedMax, int aroundBrightnessMax,
        int scrollSpeedMax, int scrollBrightnessMax, int logoSpeedMax, int logoBrightnessMax);

    // Zone settings: the set operations restart the zone's effect (the Around one also
    // starts the frame tickers of all zones and the mirror); the store operations only
    // take brightness and speed into the running effect.
    void setAroundLightConfig(const colorInfoData &config);
    void setScrollLightConfig(const colorInfoData &config);
    void setLogoLightConfig(const colorInfoData &config);
    void storeAroundLightConfig(const colorInfoData &config);
    void storeScrollLightConfig(const colorInfoData &config);
    void storeLogoLightConfig(const colorInfoData &config);

    // 1: the LED shows the Around effect; 0: its own zone's.
    void setScrollLinkStatus(int status) { m_scrollLinked = status != 0; }
    void setLogoLinkStatus(int status) { m_logoLinked = status != 0; }
    // The DPI level colours and the current level, counted from 1.
    void setColorBuildUp(const QList<QColor> &colors, int index);

    // Light synchronisation: 0x17 now and every 3000 ms while on, once with 0 when off.
    void setLightSynchronize(bool on);
    // Streams the slots every 30 ms while on.
    void setSendToDeviceEnabled(bool on);
    // Every slot's output becomes opaque black.
    void clearAllLed();
    void stopAllThreads();
    void setMirrorEnabled(bool on);
    bool isMirrorEnabled() const { return m_mirrorEnabled; }
    // Whether the mouse picture is on screen (its page shown, the window neither hidden
    // nor minimised). The tickers run only while their frames go somewhere: to the
    // picture while it is shown and mirrored, or to the mouse while the stream is on.
    void setPictureShown(bool shown);
    bool isPictureShown() const { return m_pictureShown; }

    // Steps the DPI level (five levels, round) while a zone shows the DPI effect.
    void advanceDpiLightLevel() override;
    // A mouse button event: lights the click run while the Around zone runs Speed Respond.
    void triggerClickLight() override;

    // Read access for the pages and the tests.
    bool isEffectRunning() const { return m_aroundTickerOn; }
    bool isLightSynchronizeOn() const { return m_lightSyncOn; }
    int getDpiLevel() const { return m_dpiLevel; }
    QList<QColor> getDpiColors() const { return m_dpiColors; }
    int clickPressCount() const { return m_clickPresses; }
    int respondLedCount() const { return m_respondLedCount; }
    // What slot `slot` shows on the picture and the mouse (the links decide slots 5 and 7).
    QColor slotColor(int slot) const;
    QColor aroundColor(int slot) const;
    QColor scrollColor() const { return m_scrollColor; }
    QColor logoColor() const { return m_logoColor; }
    LedState ledState(int slot) const;
    LedState scrollState() const { return m_scrollState; }
    LedState logoState() const { return m_logoState; }
    const WorkingConfig &aroundConfig() const { return m_aroundConfig; }
    int aroundFrameInterval() const;
    int scrollFrameInterval() const;
    int logoFrameInterval() const;
    // The darkening factor of the brightness rule (100: unchanged).
    int aroundDarkFactor() const;
    int scrollDarkFactor() const;
    int logoDarkFactor() const;

public slots:
    void onDviceUpdateMouseAroundColor();
    void onDviceUpdateMouseScrollColor();
    void onDviceUpdateMouseLogoColor();
    void onDviceUpdateMouseAllColorUIAround();
    void onDviceUpdateMouseAllColorUIScroll();
    void onDviceUpdateMouseAllColorUILogo();
    void onDviceUpdateAllMouseKeyColorSendKeyboardHid();
    void onSendLightSynchronize0x17Cmd();

private:
    // Breath palette and the hold state that Breath and Neon share in a zone.
    struct BreathState
    {
        quint8 palette[7][3] = {};
        quint8 index = 0;
        quint8 count = 0;
        quint8 hold = 0;
        quint8 flags = 0; // bit 0: holding
        bool holding() const { return flags & 1; }
    };
    // Speed, brightness and ticker of a zone.
    struct ZoneLevels
    {
        QMap<int, int> levelMap;
        int speedMax = 0;
        int brightnessLevels = 0;
        int brightnessStep = 32;
    };

    // Intake.
    void takeConfig(const colorInfoData &c, colorInfoData &raw, WorkingConfig &work, bool &colorful,
        ZoneLevels &levels, LightTicker *ticker) const;
    int darkFactor(const ZoneLevels &levels, const WorkingConfig &cfg) const;
    QColor darkened(const QColor &c, const ZoneLevels &levels, const WorkingConfig &cfg) const;
    QColor dpiColor() const;
    void initAroundEffect();
    void initScrollEffect();
    void initLogoEffect();
    void publishAroundStates();
    void publishScrollState();
    void publishLogoState();
    void sendColorFrame(const quint8 *rgb, int count);

    // Shared steps.
    static int blendStateColor(int c, int b, int level)
    {
        return (c * level + (255 - level) * b) / 256;
    }
    static QColor blendStateColor(const QColor &c, const QColor &b, int level);
    static void holdTick(BreathState &breath);
    void holdTickAround() { holdTick(m_aroundBreath); }
    void holdTickScroll() { holdTick(m_scrollBreath); }
    void holdTickLogo() { holdTick(m_logoBreath); }
    static void setBreathPalette(BreathState &breath, const WorkingConfig &cfg, bool colorful);
    static QColor paletteColor(const BreathState &breath);
    int aroundOpacity(int level, const QColor &out) const;
    void outputAround(int slot, QColor color, int alpha);
    int markerSlots() const;

    // Around effects (codes 0..8).
    void initAroundStatic();
    void initAroundBreath();
    void initAroundWave();
    void initAroundNeon();
    void initAroundSnack();
    void initAroundReactive() { }
    void initAroundTwinkle();
    void initAroundDpi();
    void initAroundSpeedRespond();
    void stepAroundStatic();
    void stepAroundBreath();
    void stepAroundWave();
    void stepAroundNeon();
    void stepAroundSnack();
    void stepAroundReactive() { }
    void stepAroundTwinkle();
    void stepAroundDpi();
    void stepAroundSpeedRespond();
    void pushSpeedRespond();

    // Scroll and Logo effects (codes 0..3), on the zone's one LED.
    struct SingleZone
    {
        LedState &state;
        QColor &output;
        BreathState &breath;
        const WorkingConfig &cfg;
        bool colorful;
        const ZoneLevels &levels;
    };
    SingleZone scrollZone();
    SingleZone logoZone();
    void initSingleStatic(SingleZone z);
    void initSingleNeon(SingleZone z);
    void initSingleBreath(SingleZone z);
    void initSingleDpi(SingleZone z);
    void stepSingleStatic(SingleZone z);
    void stepSingleNeon(SingleZone z);
    void stepSingleBreath(SingleZone z);
    void stepSingleDpi(SingleZone z);
    void initSingleEffect(SingleZone z, int mode);
    void stepSingleEffect(SingleZone z, int mode);

    QTimer *m_lightSyncTimer = nullptr;
    bool m_lightSyncOn = false;
    bool m_mirrorEnabled = true;
    QList<MouseLedMarker *> m_ledButtons;
    QList<QColor> m_dpiColors;
    int m_dpiLevel = 0;
    bool m_scrollLinked = false;
    bool m_logoLinked = false;
    LedState m_ledStates[LedSlots];
    LedState m_scrollState;
    LedState m_logoState;

    LightTicker *m_sendTicker = nullptr;
    LightTicker *m_mirrorTicker = nullptr;
    LightTicker *m_aroundTicker = nullptr;
    LightTicker *m_scrollTicker = nullptr;
    LightTicker *m_logoTicker = nullptr;
    bool m_aroundTickerOn = false;
    bool m_scrollTickerOn = false;
    bool m_logoTickerOn = false;
    bool m_pictureShown = true;
    bool m_streaming = false;
    // Starts the tickers whose frames go somewhere and stops the others.
    void updateTickers();

    QColor m_ledColors[LedSlots];
    QColor m_scrollColor;
    QColor m_logoColor;

    colorInfoData m_aroundConfigRaw;
    WorkingConfig m_aroundConfig;
    bool m_aroundColorful = false;
    int m_aroundMode = -1;
    colorInfoData m_scrollConfigRaw;
    WorkingConfig m_scrollConfig;
    bool m_scrollColorful = false;
    int m_scrollMode = -1;
    colorInfoData m_logoConfigRaw;
    WorkingConfig m_logoConfig;
    bool m_logoColorful = false;
    int m_logoMode = -1;

    BreathState m_aroundBreath;
    BreathState m_scrollBreath;
    BreathState m_logoBreath;
    int m_snakePos = 0;
    int m_twinklePos = 0;
    int m_twinkleDivider = 0;
    int m_respondLedCount = 0;

    ZoneLevels m_aroundLevels;
    ZoneLevels m_scrollLevels;
    ZoneLevels m_logoLevels;

    MainHidInterFace *m_hid = nullptr;
    bool m_packing = false;
    bool m_sending = false;
    int m_clickPresses = 0;
};
