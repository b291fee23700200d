#pragma once

#include "ledstate.h"
#include "lightfeeds.h"
#include "lightrandom.h"
#include "lightzoneconfig.h"
#include "xmlrecords.h"

#include "audiooutputdevices.h"
#include "dsoundcardaudiocapture.h"
#include "frequencyspectrum.h"
#include "loopbacksource.h"
#include "spectrumanalyser.h"

#include <QAudioFormat>
#include <QByteArray>
#include <QVector>

#include <memory>

#include <QColor>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

class LightPicture;
class LightTicker;
class LightTickerFactory;
class MainHidInterFace;
class QTimer;
struct KeyGridColor;

// The software lighting engine of one keyboard. Each key-area or side-strip record starts an
// effect: its init fills a per-LED state, and a frame step, run on every tick of the key or
// side ticker (period by the effect speed), turns that state into the current frame of 132
// key colours and up to 60 side colours. A 30 ms mirror ticker copies the frames onto the
// keyboard picture; a 30 ms send ticker streams them to the keyboard as 0x0F colour reports
// while light synchronisation is on. Key presses from the device link reach the reactive
// effects through triggerKeyReactive.
//
// Everything runs in the thread that owns the engine (the GUI thread); the tickers only
// emit. The source is split by concern: lightdealmain.cpp (description, intake, dispatch,
// presses), lightdealmain_stream.cpp (device stream and mirror), lightdealmain_steady.cpp
// (shared frame mechanics and the steady effects), lightdealmain_reactive.cpp (Reactive,
// Cross, Speed Respond, Striation), lightdealmain_layout.cpp (Wave, Radar, Snack),
// lightdealmain_side.cpp (the side strip's effects), lightdealmain_ripple.cpp (Aurora,
// Ripple, Auto Ripple, Fireworks).
class lightDealMain : public QObject, public KeyReactiveFeed
{
    Q_OBJECT
public:
    static constexpr int GridRows = 6;
    static constexpr int GridColumns = 22;
    static constexpr int GridSlots = GridRows * GridColumns;
    static constexpr int SideLeds = 60;
    static constexpr int RippleSlots = 20;

    // Working settings of a zone, the record's fields after the intake rules.
    using WorkingConfig = LightZoneConfig;

    // `tickers` makes the engine's tickers (the program's timers when null; tests pass
    // manual ones).
    explicit lightDealMain(QObject *parent = nullptr, LightTickerFactory *tickers = nullptr);
    ~lightDealMain() override;

    // Description of the keyboard.
    void setHidInterface(MainHidInterFace *hid) { m_hid = hid; }
    MainHidInterFace *hidInterface() const { return m_hid; }
    void setHidName(const QString &name);
    void setKeyCount(int code);
    // Sets the diamond Ripple switch from the device's board code.
    void setModelName(const QString &boardCode);
    void setHasSideLight(bool has) { m_hasSideLight = has; }
    // The keyboard picture (its key buttons and side markers); not owned, may be null.
    void setLightPicture(LightPicture *picture);
    void setMirrorEnabled(bool on);
    bool isMirrorEnabled() const { return m_mirrorEnabled; }
    // Whether the picture is on screen (its page shown, the window neither hidden nor
    // minimised). The tickers run only while their frames go somewhere: to the picture
    // while it is shown and mirrored, or to the keyboard while the stream is on.
    void setPictureShown(bool shown);
    bool isPictureShown() const { return m_pictureShown; }
    void setSpeedAndBrightnessLevels(
        int keySpeedMax, int keyBrightnessMax, int sideSpeedMax, int sideBrightnessMax);

    // Settings of the key area and the side strip.
    void setKeyboardLightConfig(const colorInfoData &config);
    void storeKeyboardLightConfig(const colorInfoData &config);
    void setSideLightConfig(const colorInfoData &config);
    void storeSideLightConfig(const colorInfoData &config);
    // Runs "Custom" with the colours of the picture's key buttons.
    void initCustomLight();
    // Takes the listed keys' colours into the key state and runs "Custom".
    void setCustomLightColors(const QList<KeyGridColor> &keys);
    void clearLed_WaveFullColor_TabSaveUpdateAll();

    // A key press at a grid position for the running reactive effect.
    void triggerKeyReactive(int row, int column) override;
    void stopAllThreads();

    // Light synchronisation: 0x17 now and every 3000 ms while on, once with 0 when off.
    void setLightSynchronize(bool on);
    // Streams a frame every 30 ms while on.
    void setSendToDeviceEnabled(bool on);
    // Packs the current frames into 0x0F reports and offers them to the transport.
    void sendFrameToDevice();

    // Musical Rhythm: the arguments are kept until the analysis runs.
    void initMusicRhythm(int keyCount, int bandCount, double lowHz, double highHz);
    void setMusicRhythmEnabled(bool on);

    // The ripple queue: removal of entry i (the first form moves rows, columns and radii,
    // the diamond form all five arrays).
    void removeRipple(int index);
    void removeDiamondRipple(int index);
    struct RippleEntry
    {
        int row;
        int column; // 255: free
        int radius;
        int colorIndex;
        int id;
    };
    RippleEntry rippleEntry(int index) const;
    int rippleSlot() const { return m_rippleSlot; }
    int liveRipples() const;
    // The Auto Ripple picks drawn by the last reseed.
    QList<int> autoRippleColorPicks() const;
    QList<int> autoRippleKeyPicks() const;

    // Read access for the pages and the tests.
    int getKeyMode() const { return m_keyMode; }
    int getSideMode() const { return m_sideMode; }
    bool isEffectRunning() const { return m_keyTickerOn; }
    bool isLightSynchronizeOn() const { return m_lightSyncOn; }
    int keyCount() const { return m_keyCount; }
    int lastKeyIndex() const { return m_lastKeyIndex; }
    bool isDiamondRippleStyle() const { return m_rippleDiamondStyle; }
    QColor keyColor(int row, int column) const;
    QColor sideColor(int index) const;
    LedState keyState(int row, int column) const;
    LedState sideState(int index) const;
    const colorInfoData &keyConfigRaw() const { return m_keyConfigRaw; }
    const WorkingConfig &keyConfig() const { return m_keyConfig; }
    const WorkingConfig &sideConfig() const { return m_sideConfig; }
    int keyFrameInterval() const;
    int sideFrameInterval() const;
    // The darkening factor of the brightness rule (100: unchanged).
    int keyDarkFactor() const;
    int sideDarkFactor() const;
    // Side LEDs streamed to this keyboard model.
    int streamedSideLeds() const;
    LightRandom &random() { return m_random; }
    int speedRespondRows() const { return responesRowCnt; }
    int snakePosition() const { return m_snakePos; }
    int collisionPosition() const { return m_collisionPos; }
    int collisionStepCount() const { return m_collisionStepCount; }
    int breathIndex() const { return m_breathIndex; }
    int breathHold() const { return m_breathHold; }
    // The last press a reactive effect took, (-1, -1) before the first, and their number.
    KeyGridSlot lastReactiveSlot() const { return m_reactiveSlot; }
    int reactivePressCount() const { return m_reactivePresses; }

public slots:
    void onDviceUpdateAllKeyColor();
    void onDviceUpdateAllSideLightColor();
    void onDviceUpdateAllKeyColorUI();
    void onDviceUpdateAllSideLightColorUI();
    void onDviceUpdateAllKeyColorSendKeyboardHid();
    void onSendLightSynchronize0x17Cmd();

private:
    // Intake.
    void takeConfig(
        const colorInfoData &c, colorInfoData &raw, WorkingConfig &work, bool &colorful) const;
    void applyKeyTiming();
    void applySideTiming();
    void initKeyEffect();
    void initSideEffect();
    void sendColorPacket(quint8 target, quint8 packet, const quint8 *bytes, int count);

    // Shared frame mechanics.
    void publishKeyStates(int code);
    QColor keyStateColor(int row, int column) const;
    void outputKey(int row, int column, QColor color, int alpha);
    void tickBreathHold();
    void fillKeyStates(const LedState &state);
    bool keyColorful() const { return m_keyColorful; }
    QColor keyForeground() const { return m_keyConfig.foreground(); }
    QColor keyBackground() const { return m_keyConfig.background(); }
    int usualKeyOpacity(const LedState &s) const;
    int usualTrailOpacity(const LedState &s) const;
    void setBreathPalette(const WorkingConfig &cfg, bool colorful);

    // Steady effects.
    void initStatic();
    void frameStatic();
    void initCustom();
    void frameCustom();
    void initNeon();
    void frameNeon();
    void initBreath();
    void frameBreath();
    void initTwinkle();
    void frameTwinkle();

    // Colour trail: what happens at a level bound of a colour-trail key. Returns 0 when the
    // level step reached no bound, 1 when the count ran down, 2 when the count was already 0
    // (the key went idle).
    int advanceColorTrail(LedState &s, int step);
    int trailAtBound(LedState &s);
    // Keys of a colour-trail effect at its start: black counting to 255 ticks when colourful,
    // else `plain` counting to 40.
    void resetTrailKeys(const QColor &plain);
    // One frame of a key of Reactive or Cross: a colourful key runs its trail (and, with
    // `idleTrailToBackground`, takes the background colour when the trail goes idle); another
    // fades by 2 and at the bottom rests in the background colour.
    void paintPressedKey(int row, int column, bool idleTrailToBackground);
    // One frame of a key of a colour-trail effect: a colourful key runs its trail, another
    // fades by 7 and at a bound moves to the next stage (`chainStages`) or rests (stage 0).
    void paintTrailKey(int row, int column, bool chainStages);

    // Reactive and streak effects.
    void initReactive();
    void frameReactive();
    void initCross();
    void frameCross();
    void initSpeedRespond();
    void frameSpeedRespond();
    void speedRespondPress();
    void initStriation();
    void frameStriation();
    void advanceStriation();

    // Side-light effects.
    void publishSideStates(int code);
    void outputSide(int index, QColor color, int alpha);
    int sideMarkers() const;
    void fillSideStates(const LedState &state);
    QColor sideForeground() const { return m_sideConfig.foreground(); }
    QColor sideBackground() const { return m_sideConfig.background(); }
    void initSideStatic();
    void frameSideStatic();
    void initSideBreath();
    void frameSideBreath();
    void initSideWave();
    void frameSideWave();
    void initSideCollision();
    void frameSideCollision();
    bool paintCollisionPair(int span, int position);
    void initSideNeon();
    void frameSideNeon();

    // Ripple effects.
    void resetRippleQueue();
    void initAurora();
    void frameAurora();
    void initRipple();
    void frameRipple();
    void frameDiamond();
    void initAutoRipple();
    void initFireworks();
    void frameFireworks();
    void advanceAurora();
    void advanceRipples();
    void advanceDiamondRipples();
    void advanceAutoRipple();
    void advanceFireworks();
    bool paintAuroraStep(int row, int column, int radius, bool colorful);
    bool paintRippleColumns(int row, int column, int radius);
    void paintRippleKey(int row, int column, int radius);
    bool paintDiamondRing(int row, int column, int radius, int colorIndex, int id);
    void paintDiamondKey(int row, int column, int colorIndex, int depth, int id);
    bool paintFireworksBurst(int row, int column, int stage, bool colorful);
    void paintFireworksKey(int row, int column, bool colorful, int stage);
    void startAutoRipple();
    void refreshAutoRipplePicks();
    // One queue step in the common form: visits the live entries (oldest first when
    // `oldestFirst`), paints them and grows, shrinks or removes them.
    template<typename Painter, typename Remover>
    void stepRippleQueue(bool oldestFirst, Painter paint, Remover remove);

    // Layout effects.
    void initWave();
    void frameWave();
    void initRadar();
    void frameRadar();
    void initSnack();
    void frameSnack();
    void frameWaveSingle(); // the single-colour frame Wave and Radar share
    void moveSnackHead(const LedState &from, int level, int stage, int count, const QColor &color);

    // Description.
    LightPicture *m_picture = nullptr;
    MainHidInterFace *m_hid = nullptr;
    QString m_hidName;
    int m_keyCount = 104;
    int m_lastKeyIndex = 131;
    bool m_hasSideLight = false;
    bool m_rippleDiamondStyle = false;
    bool m_mirrorEnabled = true;

    // Settings.
    colorInfoData m_keyConfigRaw;
    WorkingConfig m_keyConfig;
    bool m_keyColorful = false;
    colorInfoData m_sideConfigRaw;
    WorkingConfig m_sideConfig;
    bool m_sideColorful = false;
    int m_keyMode = -1;
    int m_sideMode = -1;
    QMap<int, int> m_keyLevelMap;
    QMap<int, int> m_sideLevelMap;
    int m_keySpeedMax = 0;
    int m_keyBrightnessLevels = 0;
    int m_sideSpeedMax = 0;
    int m_sideBrightnessLevels = 0;
    int m_keyBrightnessStep = 32;
    int m_sideBrightnessStep = 32;

    // Tickers and their engine flags.
    LightTicker *m_keyTicker = nullptr;
    LightTicker *m_sideTicker = nullptr;
    LightTicker *m_mirrorTicker = nullptr;
    LightTicker *m_sendTicker = nullptr;
    bool m_keyTickerOn = false;
    bool m_sideTickerOn = false;
    bool m_pictureShown = true;
    bool m_streaming = false;
    // Starts the tickers whose frames go somewhere and stops the others.
    void updateTickers();

    // Frames and states.
    QColor m_keyColors[GridRows][GridColumns];
    QColor m_sideColors[SideLeds];
    LedState m_keyStates[GridRows][GridColumns];
    LedState m_sideStates[SideLeds];
    int m_frameKeyFactor = 100; // darkening of the running key frame step

    // Stream.
    QTimer *m_lightSyncTimer = nullptr;
    bool m_lightSyncOn = false;
    bool m_packing = false;
    bool m_sending = false;

    // Breathing state, shared by the key and side Breath and Neon.
    quint8 m_breathPalette[7][3] = {};
    quint8 m_breathIndex = 0;
    quint8 m_breathCount = 0;
    quint8 m_breathHold = 0;
    quint8 m_breathFlags = 0;

    // Twinkle.
    int m_twinklePos = 0;
    int m_twinkleDivider = 0;

    // Speed Respond, Striation, Snack.
    int responesRowCnt = 0;
    quint8 m_striationPos[GridRows] = {};
    const quint8 m_striationStartPos[GridRows] = { 21, 31, 41, 51, 61, 71 };
    quint16 m_effectTick = 0; // shared by Striation and Fireworks
    quint16 m_rippleTickLimit = 255;
    int m_snakePos = 0;

    // Side Collision; its step accumulator is one for the whole program and no init resets
    // it.
    quint8 m_collisionPos = 0;
    quint8 m_collisionStepCount = 0;
    bool m_collisionReverse = false;
    quint8 m_collisionStep = 35;
    quint8 m_collisionTickLimit = 255;
    quint16 collisionStepTick = 0;
    int m_frameSideFactor = 100; // darkening of the running side frame step

    // Ripple effects. The step accumulators are one for the whole program: no init resets
    // them, so they carry over between effects.
    const quint8 m_rippleRingLevel[6] = { 0, 80, 160, 9, 9, 9 };
    const quint8 m_autoRippleStartKeys[16] = { 34, 162, 100, 6, 39, 103, 115, 109, 171, 16, 178,
        172, 81, 105, 144, 53 }; // row x 32 + column
    quint8 m_autoRippleFlags = 0; // bit 0 running, bit 1 reseed pending
    quint16 m_autoRippleTick = 0;
    quint16 m_autoRippleSeed = 0;
    quint8 m_autoRippleKeyPicks[100] = {};
    quint8 m_autoRippleKeyPickPos = 0;
    quint8 m_autoRippleColorPicks[100] = {};
    quint8 m_autoRippleColorPickPos = 0;
    quint16 auroraStepTick = 0;
    quint16 rippleStepTick = 0;
    quint16 diamondStepTick = 0;
    quint16 autoRippleStepTick = 0;

    // Ripple queue (the reactive trigger writes it).
    quint8 m_rippleSlot = RippleSlots - 1;
    quint8 m_rippleRows[RippleSlots] = {};
    quint8 m_rippleCols[RippleSlots] = {};
    quint8 m_rippleRadius[RippleSlots] = {};
    quint8 m_rippleColorIndex[RippleSlots] = {};
    quint8 m_rippleIds[RippleSlots] = {};

    // ---- Musical Rhythm (lightdealmain_music.cpp) ----
public:
    // Band values of the last spectrum.
    struct MusicBar
    {
        double value = 0.0; // largest amplitude of the band, 0.0 when none
        bool clipped = false;
    };
    // Replaces the loopback source and the list of audio outputs (tests pass doubles).
    void setMusicAudioSources(
        std::unique_ptr<LoopbackSource> source, std::unique_ptr<AudioOutputDevices> outputs);
    int musicBandOfFrequency(double f) const;
    const QList<int> &musicBandColumns() const { return m_bandColumns; }
    const QMap<int, int> &musicColumnBands() const { return m_columnBand; }
    const QVector<MusicBar> &musicBars() const { return m_musicBars; }
    const SpectrumAnalyser *musicAnalyser() const { return &m_spectrumAnalyser; }
    bool isMusicPollRunning() const;
    static int musicLevel(double value);

public slots:
    void onSendCaptureAudioData(QByteArray data);
    void onSpectrumChanged(const FrequencySpectrum &spectrum);
    void onAudioOutputDevListChanging();

private:
    void setUpMusic();
    void takeMusicDirection();
    void initMusicalRhythm();
    void stepMusicalRhythm();
    void applyMusicLevels();
    void setMusicColumnLevel(int level, int firstColumn, int columnCount);

    QByteArray m_audioBuffer;
    QAudioFormat m_audioFormat;
    std::unique_ptr<DSoundCardAudioCapture> m_audioCapture;
    SpectrumAnalyser m_spectrumAnalyser;
    QVector<MusicBar> m_musicBars;
    double m_musicLowFreq = 0.0;
    double m_musicHighFreq = 0.0;
    FrequencySpectrum m_spectrum;
    QList<int> m_bandColumns;
    QMap<int, int> m_columnBand;
    bool m_musicBarsFollow = true;
    bool m_musicEnabled = false;
    QTimer *m_audioDevicePollTimer = nullptr;
    QString m_audioOutputName;
    bool m_audioDeviceChanged = false;
    int m_analysisCounter = 0; // one analysis in ten over-threshold deliveries
    std::unique_ptr<AudioOutputDevices> m_audioOutputs;

    LightRandom m_random;
    KeyGridSlot m_reactiveSlot;
    int m_reactivePresses = 0;
};
