// The mouse lighting engine on manual tickers: intake, brightness and speed, the zone
// effects, the mirror, and the 0x48 frame and 0x17 report as the simulated mouse gets them.
#include "lightcolortables.h"
#include "lightfixture.h"
#include "linkfixture.h"
#include "mouselightdealmain.h"
#include "simwait.h"

#include <QtTest>

#include <memory>
#include <vector>

namespace {

// Test double for a mouse LED marker: it keeps the last colour written, counts the writes and
// reports a fixed valid status.
struct Marker : MouseLedMarker
{
    explicit Marker(int validStatus)
        : valid(validStatus)
    {
    }
    void setLedColor(const QColor &c) override
    {
        color = c;
        ++writes;
    }
    int getValidStatus() const override { return valid; }
    QColor color;
    int valid;
    int writes = 0;
};

// An engine on manual tickers with the supported model's 18 markers (LEDs at 0..7) and
// five brightness levels, ten speeds in every zone.
struct MouseFixture
{
    // The engine gets the fixture's ticker factory, so no frame runs until a test fires a ticker
    // by hand; markers 0..7 report valid status 1 and the rest 0.
    explicit MouseFixture(int markerCount = 18, int brightnessMax = 4)
        : engine(std::make_unique<mouseLightDealMain>(nullptr, &tickers))
    {
        QList<MouseLedMarker *> list;
        for (int i = 0; i < markerCount; ++i) {
            markers.push_back(std::make_unique<Marker>(i < 8 ? 1 : 0));
            list.append(markers.back().get());
        }
        engine->setLightButtonList(list);
        // Three speed and brightness pairs are given, each with speed maximum 9 and the same
        // brightness maximum, matching the fixture's ten speeds in each zone.
        engine->setSpeedAndBrightnessLevels(9, brightnessMax, 9, brightnessMax, 9, brightnessMax);
    }
    // Fires the named manual ticker n times, so n frames of that zone run synchronously before the
    // call returns.
    void around(int n = 1) { tickers.ticker("around")->fire(n); }
    void scroll(int n = 1) { tickers.ticker("scroll")->fire(n); }
    void logo(int n = 1) { tickers.ticker("logo")->fire(n); }
    void mirror() { tickers.ticker("mirror")->fire(); }
    void send() { tickers.ticker("send")->fire(); }
    // Reads the effect level of count slots starting at first, by default the eight LED slots
    // 0..7.
    QList<int> levels(int first = 0, int count = 8) const
    {
        QList<int> l;
        for (int i = first; i < first + count; ++i)
            l.append(engine->ledState(i).level);
        return l;
    }

    // Declared before engine so the factory exists when the engine is built with its address, and
    // members are destroyed in reverse order, so the engine goes first, before the markers and
    // tickers it holds pointers to.
    ManualLightTickerFactory tickers;
    std::vector<std::unique_ptr<Marker>> markers;
    std::unique_ptr<mouseLightDealMain> engine;
};

QList<int> filled(int value)
{
    // Eight copies of value, the per-slot shape the wave rows compare against.
    return QVector<int>(8, value).toList();
}

const QList<QColor> kDpiColors = { Qt::red, Qt::green, Qt::blue, Qt::white, Qt::yellow };

QColor rgbOf(const QByteArray &report, int slot)
{
    // Slot s starts at byte 6 + 3 * s, so the last of 18 slots covers bytes 57..59 and leaves
    // 60..63 as padding.
    const int at = 6 + 3 * slot;
    return QColor(quint8(report[at]), quint8(report[at + 1]), quint8(report[at + 2]));
}

// The slot the snake's head is in: the one slot rising with count 4.
int snakeHead(const mouseLightDealMain &e)
{
    // Only the eight LED slots are searched; -1 means no slot is rising with count 4 this frame.
    for (int i = 0; i < 8; ++i) {
        if (e.ledState(i).count == 4 && e.ledState(i).stage == 1)
            return i;
    }
    return -1;
}

} // namespace

class TestMouseLight : public QObject
{
    Q_OBJECT
private slots:
    void init() { simhid::reset(); }

    void frameIntervalAndBrightness_data()
    {
        // Each row gives the brightness maximum, the chosen brightness and speed, and the frame
        // interval and QColor::darker factor the engine must derive from them.
        QTest::addColumn<int>("brightnessMax");
        QTest::addColumn<int>("brightness");
        QTest::addColumn<int>("speed");
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("factor");
        // The same speed 4 gives interval 8 with four brightness levels but 20 with five, and full
        // brightness gives factor 100, which leaves the colour unchanged.
        QTest::newRow("four levels, speed 4") << 3 << 3 << 4 << 8 << 100;
        QTest::newRow("five levels, speed 4") << 4 << 4 << 4 << 20 << 100;
        QTest::newRow("five levels, speed 9") << 4 << 4 << 9 << 8 << 100;
        // Speed 0 at brightness 0 gives the longest interval here, 28, and the darkest factor,
        // 228, which divides the colour's value by 2.28.
        QTest::newRow("five levels, speed 0, darkest") << 4 << 0 << 0 << 28 << 228;
        // Speed 7 and brightness 1 under a four-level maximum give interval 8 and factor 180.
        QTest::newRow("four levels, beyond the table") << 3 << 1 << 7 << 8 << 180;
    }
    void frameIntervalAndBrightness()
    {
        QFETCH(int, brightnessMax);
        QFETCH(int, brightness);
        QFETCH(int, speed);
        QFETCH(int, interval);
        QFETCH(int, factor);
        MouseFixture f(18, brightnessMax);
        // The lightRecord arguments as used in these tests are mode, colour, full-colour flag,
        // direction, second colour, brightness and speed.
        f.engine->setAroundLightConfig(
            lightRecord(0, Qt::red, false, 0, Qt::black, brightness, speed));
        f.engine->setScrollLightConfig(
            lightRecord(0, Qt::red, false, 0, Qt::black, brightness, speed));
        QCOMPARE(f.engine->aroundFrameInterval(), interval);
        QCOMPARE(f.engine->scrollFrameInterval(), interval);
        QCOMPARE(f.engine->aroundDarkFactor(), factor);
        f.around();
        f.scroll();
        // After one frame the shown colour is the setting at alpha 250, darkened by the row's
        // factor for both zones.
        QCOMPARE(f.engine->aroundColor(0), QColor(255, 0, 0, 250).darker(factor));
        QCOMPARE(f.engine->scrollColor(), QColor(255, 0, 0, 250).darker(factor));
    }

    void storeKeepsTheRunningEffect()
    {
        MouseFixture f;
        f.engine->setAroundLightConfig(lightRecord(3, Qt::green, false, 0, Qt::black, 4, 2));
        f.around(20);
        const QList<int> before = f.levels();
        // Twenty frames of mode 3 raise slot 0 by one level per frame, to 20.
        QCOMPARE(before.first(), 20);
        // Storing a new config takes its speed, giving interval 8, but must not restart the
        // effect, so every level stays as it was.
        f.engine->storeAroundLightConfig(lightRecord(3, Qt::green, false, 0, Qt::black, 0, 9));
        QCOMPARE(f.engine->aroundFrameInterval(), 8);
        QCOMPARE(f.levels(), before);
        f.around();
        QCOMPARE(f.engine->ledState(0).level, 21);
        // One more frame gives level 21: green 21 * 255 / 256 = 20, alpha 21, then darkened by 228
        // from the stored brightness 0.
        QCOMPARE(f.engine->aroundColor(0), QColor(0, 21 * 255 / 256 + 0, 0, 21).darker(228));
    }

    void aroundSettingBlanksThenPublishes()
    {
        MouseFixture f;
        f.engine->setAroundLightConfig(lightRecord(0, QColor(10, 20, 30)));
        // Setting a config publishes at once to all 18 markers, the ones with valid status 0
        // included, at alpha 180.
        for (int i = 0; i < 18; ++i)
            QCOMPARE(f.markers[i]->color, QColor(10, 20, 30, 180));
        // Reactive has no software effect: the markers keep the setting's black.
        f.engine->setAroundLightConfig(lightRecord(5, QColor(10, 20, 30)));
        f.around(3);
        // After three frames of mode 5, marker 3 and the engine's colour for slot 3 are still
        // black at alpha 180.
        QCOMPARE(f.markers[3]->color, QColor(0, 0, 0, 180));
        QCOMPARE(f.engine->aroundColor(3), QColor(0, 0, 0, 180));
    }

    void staticBlackIsTransparent()
    {
        MouseFixture f;
        f.engine->setAroundLightConfig(lightRecord(0, Qt::black));
        f.engine->setLogoLightConfig(lightRecord(0, Qt::black));
        f.around();
        f.logo();
        for (int i = 0; i < 18; ++i)
            QCOMPARE(f.engine->aroundColor(i).alpha(), 0);
        QCOMPARE(f.engine->logoColor().alpha(), 0);
    }

    void breathSingleColourOnBlackBreathesOneColour()
    {
        MouseFixture f;
        f.engine->setAroundLightConfig(lightRecord(1, QColor(0, 0, 255)));
        // 128 frames down to 0 (and the end), a hold of 7, then up again in the same colour.
        f.around(128);
        // After 128 frames of mode 1 slot 0 reaches level 0; seven more frames of hold put it in
        // stage 1 with the same blue.
        QCOMPARE(f.engine->ledState(0).level, 0);
        f.around(7);
        QCOMPARE(f.engine->ledState(0).stage, 1);
        QCOMPARE(f.engine->ledState(0).color(), QColor(0, 0, 255));
        f.around(10);
        QCOMPARE(f.engine->ledState(0).level, 20);
        // Ten rising frames give level 20, so the shown blue is 255 * 20 / 256 = 19 at alpha 20.
        QCOMPARE(f.engine->aroundColor(0), QColor(0, 0, 255 * 20 / 256, 20));
    }

    void breathFullColourRunsThePalette()
    {
        MouseFixture f;
        f.engine->setScrollLightConfig(lightRecord(2, Qt::red, true));
        f.engine->setAroundLightConfig(lightRecord(0, Qt::red));
        const QColor first = f.engine->scrollState().color();
        // 128 + 7 frames is one full fall and hold, after which the full-colour effect has moved
        // to a different colour and begins rising from level 0.
        f.scroll(128 + 7);
        const QColor second = f.engine->scrollState().color();
        QVERIFY(second != first);
        QCOMPARE(f.engine->scrollState().level, 0);
        QCOMPARE(f.engine->scrollState().stage, 1);
    }

    void waveStart_data()
    {
        // For mode 2, each row gives the per-slot levels and stages the effect must start with,
        // and whether full colour starts every slot black.
        QTest::addColumn<bool>("colorful");
        QTest::addColumn<int>("direction");
        QTest::addColumn<QList<int>>("levels");
        QTest::addColumn<QList<int>>("stages");
        QTest::addColumn<bool>("black");
        // Direction 0 starts slot 0 at 245 and steps down by 35 per slot, with the last two slots
        // at 10 in stage 2; direction 1 is the same pattern from the other end.
        QTest::newRow("single, direction 0")
            << false << 0 << QList<int> { 245, 210, 175, 140, 105, 70, 35, 10 }
            << QList<int> { 1, 1, 1, 1, 1, 1, 2, 2 } << false;
        QTest::newRow("single, direction 1")
            << false << 1 << QList<int> { 10, 45, 80, 115, 150, 185, 220, 245 }
            << QList<int> { 2, 2, 2, 2, 2, 2, 1, 1 } << false;
        // Directions 2..5 start all eight slots equal: level 0 in single colour, level 255 on
        // black in full colour.
        for (int d = 2; d <= 5; ++d) {
            QTest::addRow("single, direction %d", d)
                << false << d << filled(0) << filled(1) << false;
            QTest::addRow("full colour, direction %d", d)
                << true << d << filled(255) << filled(1) << true;
        }
    }
    void waveStart()
    {
        QFETCH(bool, colorful);
        QFETCH(int, direction);
        QFETCH(QList<int>, levels);
        QFETCH(QList<int>, stages);
        QFETCH(bool, black);
        MouseFixture f;
        f.engine->setAroundLightConfig(lightRecord(2, Qt::red, colorful, direction));
        QCOMPARE(f.levels(), levels);
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(f.engine->ledState(i).stage, stages.at(i));
            if (black)
                QCOMPARE(f.engine->ledState(i).color(), QColor(Qt::black));
        }
        f.around(5);
        // In the full-colour rows five frames later every slot still shows black at alpha 250.
        if (black) {
            for (int i = 0; i < 8; ++i)
                QCOMPARE(f.engine->aroundColor(i), QColor(0, 0, 0, 250));
        }
    }

    void neonHoldSpansSlotVisits()
    {
        MouseFixture f;
        f.engine->setAroundLightConfig(lightRecord(3, Qt::red));
        // Every slot rises 255 frames and ends the rise at the 256th; then falls.
        f.around(256 + 255);
        QCOMPARE(f.engine->ledState(0).level, 0);
        QCOMPARE(f.engine->ledState(0).stage, 2);
        // The fall ends on slot 0: slots 1..6 are held, the hold ends, 7.. go on.
        f.around();
        QCOMPARE(f.engine->ledState(0).stage, 1);
        QCOMPARE(f.levels(0, 9), (QList<int> { 0, 0, 0, 0, 0, 0, 0, 0, 0 }));
        for (int i = 1; i <= 6; ++i)
            QCOMPARE(f.engine->ledState(i).stage, 2);
        // Slot 7 is back in stage 1 because its own fall ended after the hold, not because it was
        // skipped.
        QCOMPARE(f.engine->ledState(7).stage, 1); // its own fall ended after the hold
    }

    void snackHeadRuns_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<QList<int>>("heads");
        // Direction 0 moves the head from slot 0 up to 7 and wraps to 0; direction 1 runs 7 down
        // to 0 and wraps to 7.
        QTest::newRow("even") << 0 << QList<int> { 0, 1, 2, 3, 4, 5, 6, 7, 0 };
        QTest::newRow("odd") << 1 << QList<int> { 7, 6, 5, 4, 3, 2, 1, 0, 7 };
    }
    void snackHeadRuns()
    {
        QFETCH(int, direction);
        QFETCH(QList<int>, heads);
        MouseFixture f;
        f.engine->setAroundLightConfig(lightRecord(4, Qt::red, true, direction, Qt::blue));
        // The head moves on every 6 or 7 frames (a new head later in the pass is stepped in
        // the frame it is made).
        QList<int> seen { snakeHead(*f.engine) };
        // At most 60 frames, enough for nine head positions at 6 or 7 frames each; only changes of
        // head are recorded, so a head held over several frames counts once.
        for (int frame = 0; frame < 60 && seen.size() < heads.size(); ++frame) {
            f.around();
            const int head = snakeHead(*f.engine);
            // Every frame must have exactly one identifiable head; a frame without one fails here
            // rather than being skipped.
            QVERIFY(head >= 0);
            if (head != seen.last())
                seen.append(head);
        }
        QCOMPARE(seen, heads);
    }

    void snackTrailColours()
    {
        MouseFixture f;
        f.engine->setAroundLightConfig(lightRecord(4, Qt::red, true, 0, Qt::blue));
        const auto table = [](int i) { return LightTables::randomColorTable[i].toColor(); };
        QList<QColor> shown;
        // Thirty frames: 7 + 14 + 8 covers the head and two trail colours on slot 0, and the last
        // frame shows the second colour, blue.
        for (int frame = 0; frame < 7 + 14 + 8 + 1; ++frame) {
            f.around();
            shown.append(f.engine->ledState(0).color());
        }
        // Counts of each random-table colour seen on slot 0, so the test does not depend on the
        // order in which the head and trail pass.
        QCOMPARE(shown.count(table(4)), 6); // the head's frames, the 7th already moves on
        QCOMPARE(shown.count(table(3)), 14);
        QCOMPARE(shown.count(table(1)), 8);
        QCOMPARE(shown.last(), QColor(Qt::blue));
        // The shown alpha for slot 0 is 180 after these frames.
        QCOMPARE(f.engine->aroundColor(0).alpha(), 180);
    }

    void twinkleOrder()
    {
        MouseFixture f;
        f.engine->setAroundLightConfig(lightRecord(6, Qt::red));
        // For 34 frames of mode 6 every slot stays in stage 0; frame 35 starts slot 1 and 35
        // frames after that slot 4.
        f.around(34);
        for (int i = 0; i < 8; ++i)
            QCOMPARE(f.engine->ledState(i).stage, 0);
        f.around();
        QCOMPARE(f.engine->ledState(1).stage, 1);
        QCOMPARE(f.engine->ledState(1).level, 1);
        f.around(35);
        QCOMPARE(f.engine->ledState(4).stage, 1);
        QCOMPARE(f.engine->ledState(4).level, 1);
    }

    void speedRespondRun()
    {
        MouseFixture f;
        f.engine->setAroundLightConfig(lightRecord(8, Qt::red, true, 0));
        // Each press lengthens the run by one until it reaches all eight slots; the ninth press
        // leaves it at 8.
        for (int press = 1; press <= 9; ++press) {
            f.engine->triggerClickLight();
            QCOMPARE(f.engine->respondLedCount(), qMin(press, 8));
        }
        // Even direction: the run grows from slot 7 down to slot 0.
        QCOMPARE(f.engine->ledState(7).color(), LightTables::mouseReactiveColorTable[0].toColor());
        QCOMPARE(f.engine->ledState(0).color(), LightTables::mouseReactiveColorTable[7].toColor());
        // The far end falls by 30 a frame and leaves the run at the 9th frame.
        f.around(4);
        QCOMPARE(f.engine->ledState(0).level, 135);
        f.around(5);
        QCOMPARE(f.engine->ledState(0).level, 0);
        QCOMPARE(f.engine->respondLedCount(), 7);
        // Once the far end (now slot 1) has faded to 120 or below a press only relights
        // the run; while it is above 120 a press lengthens it.
        f.around(5); // 255 - 150 = 105
        f.engine->triggerClickLight();
        QCOMPARE(f.engine->respondLedCount(), 7);
        QCOMPARE(f.engine->ledState(1).level, 255);
        QCOMPARE(f.engine->ledState(0).level, 0);
        f.engine->triggerClickLight();
        QCOMPARE(f.engine->respondLedCount(), 8);
        QCOMPARE(f.engine->ledState(0).level, 255);
        // Eleven counts every call to triggerClickLight: nine presses plus two after the fade.
        QCOMPARE(f.engine->clickPressCount(), 11);
    }

    void dpiColours_data()
    {
        // Each row gives the DPI colour list, the start index passed with it, and the colour
        // expected after each of five level advances.
        QTest::addColumn<QList<QColor>>("colors");
        QTest::addColumn<int>("index");
        QTest::addColumn<QList<QColor>>("shown");
        QTest::newRow("five colours, round")
            << kDpiColors << 1
            << QList<QColor> { Qt::green, Qt::blue, Qt::white, Qt::yellow, Qt::red };
        // With two colours and index 2, the levels with no colour show black and the two colours
        // appear on the last two advances.
        QTest::newRow("fewer colours than levels")
            << QList<QColor> { Qt::red, Qt::green } << 2
            << QList<QColor> { Qt::black, Qt::black, Qt::black, Qt::red, Qt::green };
        QTest::newRow("no colours")
            << QList<QColor>() << 1
            << QList<QColor> { Qt::black, Qt::black, Qt::black, Qt::black, Qt::black };
    }
    void dpiColours()
    {
        QFETCH(QList<QColor>, colors);
        QFETCH(int, index);
        QFETCH(QList<QColor>, shown);
        MouseFixture f;
        f.engine->setColorBuildUp(colors, index);
        f.engine->setAroundLightConfig(lightRecord(7, Qt::red));
        f.engine->setLogoLightConfig(lightRecord(3, Qt::red));
        // Five advances return to the starting level, so the engine cycles through exactly five
        // DPI levels here.
        const int start = f.engine->getDpiLevel();
        QList<QColor> seen;
        for (int press = 0; press < 5; ++press) {
            f.engine->advanceDpiLightLevel();
            f.around();
            f.logo();
            // With around in mode 7 and logo in mode 3, both zones show the same DPI colour,
            // compared without alpha.
            QCOMPARE(f.engine->logoColor().rgb(), f.engine->aroundColor(0).rgb());
            seen.append(QColor(f.engine->aroundColor(0).rgb()));
        }
        QCOMPARE(seen, shown);
        QCOMPARE(f.engine->getDpiLevel(), start);
    }

    void mirrorShowsLinkedSlots_data()
    {
        QTest::addColumn<bool>("scrollLinked");
        QTest::addColumn<bool>("logoLinked");
        QTest::newRow("own zones") << false << false;
        QTest::newRow("scroll linked") << true << false;
        QTest::newRow("both linked") << true << true;
    }
    void mirrorShowsLinkedSlots()
    {
        QFETCH(bool, scrollLinked);
        QFETCH(bool, logoLinked);
        MouseFixture f;
        f.engine->setAroundLightConfig(lightRecord(0, Qt::red));
        f.engine->setScrollLightConfig(lightRecord(0, Qt::green));
        f.engine->setLogoLightConfig(lightRecord(0, Qt::blue));
        f.engine->setScrollLinkStatus(scrollLinked);
        f.engine->setLogoLinkStatus(logoLinked);
        f.around();
        f.scroll();
        f.logo();
        f.mirror();
        // A frame shows alpha 250, unlike the 180 of a setting's publish.
        const QColor around(255, 0, 0, 250);
        QCOMPARE(f.markers[0]->color, around);
        // Marker 7 is the scroll zone and marker 5 the logo zone; when linked each shows the
        // around colour instead of its own.
        QCOMPARE(f.markers[7]->color, scrollLinked ? around : QColor(0, 255, 0, 250));
        QCOMPARE(f.markers[5]->color, logoLinked ? around : QColor(0, 0, 255, 250));

        f.engine->setMirrorEnabled(false);
        f.engine->setAroundLightConfig(lightRecord(0, Qt::white));
        f.around();
        f.mirror();
        // With the mirror disabled, the mirror tick writes nothing, so marker 0 keeps the white
        // the setting published at alpha 180.
        QCOMPARE(f.markers[0]->color, QColor(255, 255, 255, 180)); // the init's publish only
    }

    // The zone and mirror tickers run only while the markers are shown or the stream is on.
    void tickersRunOnlyForAnOutlet()
    {
        MouseFixture f;
        f.engine->setPictureShown(false);
        f.engine->setAroundLightConfig(lightRecord(0, Qt::red));
        // The effect counts as running even though no ticker is active, because neither outlet is
        // on.
        QVERIFY(f.engine->isEffectRunning());
        for (const char *role : { "around", "scroll", "logo", "mirror" })
            QVERIFY2(!f.tickers.ticker(role)->isRunning(), role);
        // Turning the stream on starts the three zone tickers and the send ticker, but not the
        // mirror while the picture is hidden.
        f.engine->setSendToDeviceEnabled(true);
        for (const char *role : { "around", "scroll", "logo", "send" })
            QVERIFY2(f.tickers.ticker(role)->isRunning(), role);
        QVERIFY(!f.tickers.ticker("mirror")->isRunning());
        f.engine->setSendToDeviceEnabled(false);
        f.engine->setPictureShown(true);
        for (const char *role : { "around", "scroll", "logo", "mirror" })
            QVERIFY2(f.tickers.ticker(role)->isRunning(), role);
        // Disabling the mirror stops the zone tickers too, even while the picture is shown and the
        // stream is off.
        f.engine->setMirrorEnabled(false);
        for (const char *role : { "around", "scroll", "logo", "mirror" })
            QVERIFY2(!f.tickers.ticker(role)->isRunning(), role);
    }

    void stopEndsFramesMirrorAndStream()
    {
        MouseFixture f;
        f.engine->setAroundLightConfig(lightRecord(0, Qt::red));
        f.engine->setSendToDeviceEnabled(true);
        // Stopping must halt the send ticker, make later frames and mirror ticks do nothing, and
        // ignore DPI and click input.
        f.engine->stopAllThreads();
        QVERIFY(!f.tickers.ticker("send")->isRunning());
        const int writes = f.markers[0]->writes;
        f.around();
        f.mirror();
        QCOMPARE(f.engine->aroundColor(0), QColor(255, 0, 0, 180)); // no frame ran
        QCOMPARE(f.markers[0]->writes, writes);
        f.engine->advanceDpiLightLevel();
        f.engine->triggerClickLight();
        // The click after stopping is not counted, so the press count stays 0.
        QCOMPARE(f.engine->clickPressCount(), 0);
    }

    void colourFrameReachesTheMouse_data()
    {
        QTest::addColumn<bool>("scrollLinked");
        QTest::addColumn<bool>("logoLinked");
        QTest::newRow("own zones") << false << false;
        QTest::newRow("scroll linked") << true << false;
        QTest::newRow("logo linked") << false << true;
    }
    void colourFrameReachesTheMouse()
    {
        QFETCH(bool, scrollLinked);
        QFETCH(bool, logoLinked);
        LinkFixture link(1);
        MainHidInterFace *hid = link.link->getHidInterface();
        hid->setLightSynchronize(true);
        // Only eight markers, so slots 8..17 never get a colour and stay zero in the report.
        MouseFixture f(8);
        f.engine->setHidInterface(hid);
        f.engine->setAroundLightConfig(lightRecord(0, QColor(200, 10, 20)));
        f.engine->setScrollLightConfig(lightRecord(0, QColor(1, 2, 3)));
        f.engine->setLogoLightConfig(lightRecord(0, QColor(4, 5, 6)));
        f.engine->setScrollLinkStatus(scrollLinked);
        f.engine->setLogoLinkStatus(logoLinked);
        f.around();
        f.scroll();
        f.logo();
        f.engine->setSendToDeviceEnabled(true);
        // The first report opens the frame and the second closes it: both reach the mouse.
        f.send();
        f.send();
        // runEventsUntil pumps events until both 0x48 reports from the two send ticks have reached
        // the simulated device.
        QVERIFY(runEventsUntil([&] { return simhid::writtenWith(link.device, 0x48).size() == 2; }));
        const QByteArray report = simhid::writtenWith(link.device, 0x48).first();
        QCOMPARE(report.size(), 64);
        QCOMPARE(quint8(report[0]), HidCmdFrame::reportIdFor(simhid::path(link.device)));
        // Bytes 2..5 are fixed as 00 00 00 36, and 0x36 is 54, the size of 18 slots of 3 bytes.
        QCOMPARE(QByteArray(report.constData() + 2, 4), QByteArray("\x00\x00\x00\x36", 4));
        const QColor around(200, 10, 20);
        for (int s = 0; s < 8; ++s) {
            QColor expected = around;
            // Slot 7 carries the scroll colour and slot 5 the logo colour unless that zone is
            // linked to around.
            if (s == 7 && !scrollLinked)
                expected = QColor(1, 2, 3);
            if (s == 5 && !logoLinked)
                expected = QColor(4, 5, 6);
            QCOMPARE(rgbOf(report, s), expected);
        }
        // Slots without a marker have had no colour yet.
        for (int s = 8; s < 18; ++s)
            QCOMPARE(rgbOf(report, s), QColor(0, 0, 0));
        // The four bytes after the last slot, 60..63, stay zero.
        QCOMPARE(report.mid(60), QByteArray(4, '\0'));
    }

    void keyboardTransportKeepsItsFrame()
    {
        LinkFixture link(0);
        // The keyboard side of the link has a light frame length above 1.
        QVERIFY(link.link->getHidInterface()->lightFrameLength() > 1);
    }

    void lightSynchronisation()
    {
        LinkFixture link(1);
        MouseFixture f;
        f.engine->setHidInterface(link.link->getHidInterface());
        f.engine->setLightSynchronize(true);
        f.engine->setLightSynchronize(false);
        QVERIFY(runEventsUntil([&] { return simhid::writtenWith(link.device, 0x17).size() == 2; }));
        const QList<QByteArray> sync = simhid::writtenWith(link.device, 0x17);
        // The on report has byte 5 set to 1 and byte 6 set to 1; the off report has byte 6 set to
        // 0.
        QCOMPARE(int(sync[0][5]), 1);
        QCOMPARE(int(sync[0][6]), 1);
        QCOMPARE(int(sync[1][6]), 0);
        QVERIFY(!f.engine->isLightSynchronizeOn());
        // Once writing has settled, still only two sync reports exist, so disabling left no repeat
        // behind.
        QVERIFY(simhid::waitUntilWritten(link.device));
        QCOMPARE(simhid::writtenWith(link.device, 0x17).size(), 2);
    }

    void clearAllLedIsOpaqueBlack()
    {
        MouseFixture f;
        f.engine->setAroundLightConfig(lightRecord(0, Qt::red));
        f.around();
        f.engine->clearAllLed();
        // clearAllLed gives opaque black, alpha 255, in all 18 slots, unlike static black's alpha
        // 0.
        for (int i = 0; i < 18; ++i)
            QCOMPARE(f.engine->aroundColor(i), QColor(0, 0, 0, 255));
    }
};

QTEST_GUILESS_MAIN(TestMouseLight)
#include "test_mouselight.moc"
