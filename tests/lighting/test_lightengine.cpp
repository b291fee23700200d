// The keyboard lighting engine's core: settings intake, timing, brightness, dispatch, the
// shared step mechanics and the steady effects, stepped frame by frame on manual tickers.
#include "lightcolortables.h"
#include "lightfixture.h"

#include <QtTest>

using namespace LightSteps;

// Ten send periods after the first send, the frames have ticked for ten send periods of
// theirs: empty when so, else what was counted. A busy machine delays a wake-up now and
// then; a ticker that took the other's period would be off by half or more.
static QString frameRateMiss(int framesInTenSends, int framePeriod, int sendPeriod)
{
    const int expected = 10 * sendPeriod / framePeriod;
    if (qAbs(framesInTenSends - expected) <= qMax(2, expected / 4))
        return QString();
    return QStringLiteral("%1 frames in 10 sends, %2 expected").arg(framesInTenSends).arg(expected);
}

class TestLightEngine : public QObject
{
    Q_OBJECT
private slots:
    void framePeriodFollowsSpeedTable_data()
    {
        QTest::addColumn<int>("keySpeedMax");
        QTest::addColumn<int>("sideSpeedMax");
        QTest::addColumn<int>("type");
        QTest::addColumn<QList<int>>("keyPeriods"); // speeds 0, 1, 2, ...
        QTest::addColumn<QList<int>>("sidePeriods");

        QTest::newRow("five speeds")
            << 4 << 4 << 0 << QList<int> { 28, 25, 19, 14, 8 } << QList<int> { 28, 25, 19, 14, 8 };
        QTest::newRow("ten speeds")
            << 9 << 9 << 0 << QList<int> { 28, 26, 24, 22, 20, 17, 14, 12, 10, 8 }
            << QList<int> { 28, 26, 24, 22, 20, 17, 14, 12, 10, 8 };
        // The side strip takes the short table only for a maximum of exactly 4.
        QTest::newRow("side maximum 3")
            << 3 << 3 << 0 << QList<int> { 28, 25, 19, 14 } << QList<int> { 28, 26, 24, 22 };
        QTest::newRow("musical rhythm") << 4 << 4 << 100 << QList<int> { 14, 14, 14, 14, 14 }
                                        << QList<int> { 28, 25, 19, 14, 8 };
        // Before the maxima arrive and for speeds beyond the table: the nearest end.
        QTest::newRow("no maxima yet") << -1 << -1 << 0 << QList<int> { 28, 25, 19, 14, 8, 8, 8 }
                                       << QList<int> { 28, 26, 24, 22, 20, 17, 14 };
    }

    void framePeriodFollowsSpeedTable()
    {
        QFETCH(int, keySpeedMax);
        QFETCH(int, sideSpeedMax);
        QFETCH(int, type);
        QFETCH(QList<int>, keyPeriods);
        QFETCH(QList<int>, sidePeriods);
        LightFixture f;
        if (keySpeedMax >= 0)
            f.engine->setSpeedAndBrightnessLevels(keySpeedMax, 4, sideSpeedMax, 4);
        for (int speed = 0; speed < keyPeriods.size(); ++speed) {
            f.engine->setKeyboardLightConfig(
                lightRecord(type, Qt::red, false, 0, Qt::black, 4, speed));
            QCOMPARE(f.engine->keyFrameInterval(), keyPeriods.at(speed));
        }
        for (int speed = 0; speed < sidePeriods.size(); ++speed) {
            f.engine->setSideLightConfig(lightRecord(0, Qt::red, false, 0, Qt::black, 4, speed));
            QCOMPARE(f.engine->sideFrameInterval(), sidePeriods.at(speed));
        }
        f.engine->setKeyboardLightConfig(lightRecord(0, Qt::red, false, 0, Qt::black, 4, -5));
        QCOMPARE(f.engine->keyFrameInterval(), 28);
    }

    // The program's tickers: periods clamped, ticks delivered in the owner's thread, and a
    // stopped ticker ends.
    void programTickers()
    {
        QObject owner;
        LightTicker *frame = TimerLightTickerFactory::instance()->create("key", 15, 8, 28, &owner);
        frame->setInterval(3);
        QCOMPARE(frame->interval(), 8);
        frame->setInterval(100);
        QCOMPARE(frame->interval(), 28);
        frame->setInterval(10);
        int ticks = 0;
        bool inOwnerThread = true;
        QObject::connect(frame, &LightTicker::tick, &owner, [&] {
            inOwnerThread = inOwnerThread && QThread::currentThread() == owner.thread();
            ++ticks;
        });
        frame->start();
        QVERIFY(frame->isRunning());
        QTRY_VERIFY(ticks >= 3);
        QVERIFY(inOwnerThread);
        frame->stop();
        QTRY_VERIFY(!frame->isRunning());
        QTest::qWait(40);
        const int after = ticks;
        QTest::qWait(60);
        QCOMPARE(ticks, after);
        // Started again, it ticks again.
        frame->start();
        QTRY_VERIFY(ticks > after);
        frame->stop();
    }

    // The program's tickers of one thread wake it together: a ticker started later ticks in
    // step with one running (the thread wakes once for both, nothing runs between them),
    // and each keeps its own period.
    void programTickersWakeTogether_data()
    {
        QTest::addColumn<int>("framePeriod");
        QTest::addColumn<int>("sendPeriod");
        QTest::newRow("frames 15, send 30") << 15 << 30;
        QTest::newRow("frames 10, send 30") << 10 << 30;
        QTest::newRow("both 28") << 28 << 28;
    }
    void programTickersWakeTogether()
    {
        QFETCH(int, framePeriod);
        QFETCH(int, sendPeriod);
        QObject owner;
        LightTickerFactory *factory = TimerLightTickerFactory::instance();
        LightTicker *frame = factory->create("key", framePeriod, 8, 28, &owner);
        LightTicker *send = factory->create("send", sendPeriod, sendPeriod, sendPeriod, &owner);
        int frames = 0;
        int sends = 0;
        int framesAtFirstSend = -1;
        bool frameJustTicked = false;
        bool eachSendWithAFrame = true;
        QObject::connect(frame, &LightTicker::tick, &owner, [&] {
            ++frames;
            frameJustTicked = true;
            // Cleared by the next round of the event loop.
            QMetaObject::invokeMethod(
                &owner, [&] { frameJustTicked = false; }, Qt::QueuedConnection);
        });
        QObject::connect(send, &LightTicker::tick, &owner, [&] {
            eachSendWithAFrame = eachSendWithAFrame && frameJustTicked;
            if (++sends == 1)
                framesAtFirstSend = frames;
        });
        frame->start();
        QTRY_VERIFY(frames >= 2);
        send->start();
        QTRY_VERIFY_WITH_TIMEOUT(sends >= 11, 20000);
        frame->stop();
        send->stop();
        QVERIFY(eachSendWithAFrame);
        const QString rate = frameRateMiss(frames - framesAtFirstSend, framePeriod, sendPeriod);
        QVERIFY2(rate.isEmpty(), qPrintable(rate));
    }

    // Frame tickers that wake no thread tick only with the send ticker: every frame they
    // owe comes in the send's wake-up, before it, whichever was made first, and the frames
    // keep their own rate: the thread never wakes for a frame alone.
    void framesThatWakeNoThreadComeWithTheSend_data()
    {
        QTest::addColumn<int>("framePeriod");
        QTest::addColumn<bool>("sendMadeFirst");
        QTest::newRow("frames 14, made first") << 14 << false;
        QTest::newRow("frames 8, send made first") << 8 << true;
        QTest::newRow("frames 28") << 28 << false;
    }
    void framesThatWakeNoThreadComeWithTheSend()
    {
        QFETCH(int, framePeriod);
        QFETCH(bool, sendMadeFirst);
        constexpr int sendPeriod = 30;
        QObject owner;
        LightTickerFactory *factory = TimerLightTickerFactory::instance();
        LightTicker *send = nullptr;
        if (sendMadeFirst)
            send = factory->create("send", sendPeriod, sendPeriod, sendPeriod, &owner);
        LightTicker *frame = factory->create("key", framePeriod, 8, 28, &owner);
        if (!sendMadeFirst)
            send = factory->create("send", sendPeriod, sendPeriod, sendPeriod, &owner);
        frame->setWaking(false);
        int frames = 0;
        int sends = 0;
        int framesAtFirstSend = -1;
        int framesThisRound = 0;
        bool framesOnlyBeforeASend = true;
        // The frames the sends' wake-ups owed, by the time between them: a busy machine
        // wakes the thread late, and then the frames owed by then come together (at most
        // kCatchUp; more are dropped as for a busy thread).
        constexpr int kCatchUp = 8;
        QElapsedTimer clock;
        qint64 lastSendNs = -1;
        double owedFrames = 0;
        QObject::connect(frame, &LightTicker::tick, &owner, [&] {
            ++frames;
            if (framesThisRound++ == 0) {
                // A frame left over at the next round of the event loop came without a send.
                QMetaObject::invokeMethod(
                    &owner,
                    [&] {
                        framesOnlyBeforeASend = framesOnlyBeforeASend && framesThisRound == 0;
                        framesThisRound = 0;
                    },
                    Qt::QueuedConnection);
            }
        });
        QObject::connect(send, &LightTicker::tick, &owner, [&] {
            framesThisRound = 0;
            const qint64 now = clock.nsecsElapsed();
            if (sends < 11 && lastSendNs >= 0)
                owedFrames += qMin<double>(kCatchUp, double(now - lastSendNs) / 1e6 / framePeriod);
            lastSendNs = now;
            if (++sends == 1)
                framesAtFirstSend = frames;
            if (sends == 11)
                frame->stop(); // frames counted up to this send's wake-up
        });
        clock.start();
        frame->start();
        send->start();
        QTRY_VERIFY_WITH_TIMEOUT(sends >= 11, 20000);
        frame->stop();
        send->stop();
        QVERIFY(framesOnlyBeforeASend);
        // The frames keep their own rate: as many as the time between the sends owed, not
        // one a send (nor the send's rate).
        const int framesInTenSends = frames - framesAtFirstSend;
        const int expected = qRound(owedFrames);
        QVERIFY2(qAbs(framesInTenSends - expected) <= qMax(2, expected / 4),
            qPrintable(QStringLiteral("%1 frames in 10 sends, %2 owed by their times (%3 ms)")
                           .arg(framesInTenSends)
                           .arg(expected)
                           .arg(owedFrames * framePeriod, 0, 'f', 0)));
        // Waking again, it ticks by itself.
        send->stop();
        frame->setWaking(true);
        frame->start();
        const int before = frames;
        QTRY_VERIFY(frames >= before + 2);
    }

    // The tickers run only while their frames go somewhere: onto the picture while it is
    // shown and mirrored, or to the keyboard while the stream is on.
    void tickersRunOnlyForAnOutlet_data()
    {
        QTest::addColumn<bool>("picture");
        QTest::addColumn<bool>("mirror");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("streaming");
        QTest::addColumn<bool>("frames");
        QTest::addColumn<bool>("mirrored");
        QTest::newRow("shown") << true << true << true << false << true << true;
        QTest::newRow("hidden") << true << true << false << false << false << false;
        QTest::newRow("hidden, streaming") << true << true << false << true << true << false;
        QTest::newRow("shown, streaming") << true << true << true << true << true << true;
        QTest::newRow("mirror off") << true << false << true << false << false << false;
        QTest::newRow("no picture") << false << true << true << false << false << false;
        QTest::newRow("no picture, streaming") << false << true << true << true << true << false;
    }
    void tickersRunOnlyForAnOutlet()
    {
        QFETCH(bool, picture);
        QFETCH(bool, mirror);
        QFETCH(bool, shown);
        QFETCH(bool, streaming);
        QFETCH(bool, frames);
        QFETCH(bool, mirrored);
        LightFixture f;
        f.engine->setLightPicture(picture ? &f.picture : nullptr);
        f.engine->setMirrorEnabled(mirror);
        f.engine->setPictureShown(shown);
        f.engine->setSendToDeviceEnabled(streaming);
        f.engine->setKeyboardLightConfig(lightRecord(2));
        QCOMPARE(f.tickers.ticker("key")->isRunning(), frames);
        QCOMPARE(f.tickers.ticker("side")->isRunning(), frames);
        QCOMPARE(f.tickers.ticker("mirror")->isRunning(), mirrored);
        QCOMPARE(f.tickers.ticker("send")->isRunning(), streaming);
        // Frames that reach only the keyboard come with the send: they wake no thread.
        if (frames) {
            QCOMPARE(f.tickers.ticker("key")->isWaking(), mirrored);
            QCOMPARE(f.tickers.ticker("side")->isWaking(), mirrored);
        }
        QVERIFY(f.engine->isEffectRunning());

        // Shown again with the stream off, everything that feeds the picture runs.
        f.engine->setLightPicture(&f.picture);
        f.engine->setMirrorEnabled(true);
        f.engine->setPictureShown(true);
        f.engine->setSendToDeviceEnabled(false);
        QVERIFY(f.tickers.ticker("key")->isRunning());
        QVERIFY(f.tickers.ticker("mirror")->isRunning());
        QVERIFY(!f.tickers.ticker("send")->isRunning());
        // Hidden, nothing runs; the effect itself stays on and goes on where it was.
        f.engine->setPictureShown(false);
        QVERIFY(!f.tickers.ticker("key")->isRunning());
        QVERIFY(!f.tickers.ticker("side")->isRunning());
        QVERIFY(!f.tickers.ticker("mirror")->isRunning());
        QVERIFY(f.engine->isEffectRunning());
        // Stopped, nothing starts again whatever is shown.
        f.engine->stopAllThreads();
        f.engine->setPictureShown(true);
        f.engine->setSendToDeviceEnabled(true);
        f.engine->setSendToDeviceEnabled(false);
        QVERIFY(!f.tickers.ticker("key")->isRunning());
        QVERIFY(!f.tickers.ticker("mirror")->isRunning());
    }

    // An engine on the program's own tickers runs frames and the mirror by itself.
    void runsOnProgramTickers()
    {
        GridPicture picture;
        lightDealMain engine;
        engine.setLightPicture(&picture);
        engine.setKeyboardLightConfig(lightRecord(0, Qt::blue));
        QTRY_COMPARE(rgba(picture.keys[5][21]), QString("0,0,255,180"));
        engine.stopAllThreads();
    }

    void storeChangesPeriodWithoutRestart()
    {
        LightFixture f;
        f.engine->setSpeedAndBrightnessLevels(4, 4, 4, 4);
        f.engine->setKeyboardLightConfig(lightRecord(1, Qt::green, false, 0, Qt::black, 4, 0));
        f.keyFrames(10);
        const LedState before = f.engine->keyState(2, 2);
        const QColor shown = f.engine->keyColor(2, 2);
        f.engine->storeKeyboardLightConfig(lightRecord(1, Qt::green, false, 0, Qt::black, 4, 4));
        QCOMPARE(f.engine->keyFrameInterval(), 8);
        QCOMPARE(f.engine->keyState(2, 2).level, before.level);
        QCOMPARE(f.engine->keyColor(2, 2), shown);
    }

    void brightnessDarkensFrame_data()
    {
        QTest::addColumn<int>("maximum"); // -1: maxima never arrived
        QTest::addColumn<int>("brightness");
        QTest::addColumn<int>("factor");

        QTest::newRow("full") << 4 << 4 << 100;
        QTest::newRow("lowest of five") << 4 << 0 << 228;
        QTest::newRow("middle of five") << 4 << 2 << 164;
        QTest::newRow("lowest of ten") << 9 << 0 << 244;
        QTest::newRow("above the maximum") << 4 << 9 << 100;
        QTest::newRow("below zero") << 4 << -3 << 228;
        QTest::newRow("no maxima yet") << -1 << 0 << 100;
    }

    void brightnessDarkensFrame()
    {
        QFETCH(int, maximum);
        QFETCH(int, brightness);
        QFETCH(int, factor);
        LightFixture f;
        if (maximum >= 0)
            f.engine->setSpeedAndBrightnessLevels(4, maximum, 4, maximum);
        f.engine->setKeyboardLightConfig(
            lightRecord(0, QColor(200, 100, 50), false, 0, Qt::black, brightness));
        QCOMPARE(f.engine->keyDarkFactor(), factor);
        f.keyFrames();
        QColor expected(200, 100, 50, 180);
        if (factor != 100)
            expected = expected.darker(factor);
        QCOMPARE(rgba(f.engine->keyColor(3, 7)), rgba(expected));
    }

    void intakeFoldsRotationDirections_data()
    {
        QTest::addColumn<int>("raw");
        QTest::addColumn<int>("working");
        QTest::newRow("clockwise") << 6 << 0;
        QTest::newRow("anticlockwise") << 7 << 1;
        QTest::newRow("gather") << 5 << 5;
    }

    void intakeFoldsRotationDirections()
    {
        QFETCH(int, raw);
        QFETCH(int, working);
        LightFixture f;
        f.engine->setKeyboardLightConfig(lightRecord(0, Qt::red, false, raw));
        QCOMPARE(f.engine->keyConfigRaw().ledDirection, raw);
        QCOMPARE(f.engine->keyConfig().ledDirection, working);
    }

    void keyCountSetsSnackEnd_data()
    {
        QTest::addColumn<QList<int>>("codes");
        QTest::addColumn<int>("lastIndex");
        QTest::newRow("84") << QList<int> { 84 } << 95;
        QTest::newRow("61") << QList<int> { 61 } << 74;
        QTest::newRow("unknown keeps the last") << QList<int> { 68, 70 } << 79;
        QTest::newRow("108") << QList<int> { 98, 108 } << 131;
    }

    void keyCountSetsSnackEnd()
    {
        QFETCH(QList<int>, codes);
        QFETCH(int, lastIndex);
        LightFixture f;
        for (int code : codes)
            f.engine->setKeyCount(code);
        QCOMPARE(f.engine->lastKeyIndex(), lastIndex);
    }

    void staticAndCustomFrames()
    {
        LightFixture f;
        f.engine->setSpeedAndBrightnessLevels(4, 4, 4, 4);
        f.engine->setKeyboardLightConfig(lightRecord(0, Qt::red));
        // The intake publishes the state with the picture's key at opacity 0.
        QCOMPARE(rgba(f.picture.keys[0][0]), QString("255,0,0,0"));
        f.keyFrames();
        for (int r = 0; r < 6; ++r) {
            for (int c = 0; c < 22; ++c)
                QCOMPARE(rgba(f.engine->keyColor(r, c)), QString("255,0,0,180"));
        }

        f.engine->setKeyboardLightConfig(lightRecord(0, Qt::black));
        f.keyFrames();
        QCOMPARE(f.engine->keyColor(4, 4).alpha(), 0);

        // Custom takes the picture's colours and leaves them on the picture.
        for (auto &row : f.picture.keys) {
            for (QColor &c : row)
                c = Qt::black;
        }
        f.picture.keys[1][2] = QColor(10, 20, 30);
        f.engine->setKeyboardLightConfig(lightRecord(10));
        QCOMPARE(f.picture.keys[1][2], QColor(10, 20, 30));
        f.keyFrames();
        QCOMPARE(rgba(f.engine->keyColor(1, 2)), QString("10,20,30,180"));
        QCOMPARE(f.engine->keyColor(1, 3).alpha(), 0);

        f.engine->setCustomLightColors({ { 5, 21, QColor(1, 2, 3) }, { 9, 40, Qt::red } });
        f.keyFrames();
        QCOMPARE(rgba(f.engine->keyColor(5, 21)), QString("1,2,3,180"));

        // Custom colours are not dimmed by the brightness: the picture is read back from.
        f.engine->setKeyboardLightConfig(lightRecord(10, Qt::red, false, 0, Qt::black, 1));
        f.keyFrames();
        QCOMPARE(rgba(f.engine->keyColor(1, 2)), QString("10,20,30,180"));
    }

    // A custom scheme shown on the picture stays there from the first mirror frame on: the
    // page blanks the picture, paints the scheme and hands it to the engine; a mirror frame
    // that comes before the next key frame shows the scheme, not the cleared colours.
    void customSchemeMirrorsAtOnce()
    {
        LightFixture f;
        f.engine->setKeyboardLightConfig(lightRecord(10));
        f.keyFrames();
        f.engine->clearLed_WaveFullColor_TabSaveUpdateAll();
        for (auto &row : f.picture.keys) {
            for (QColor &c : row)
                c = QColor(0, 0, 0, 0);
        }
        f.picture.keys[2][3] = QColor(0, 200, 90, 180);
        f.engine->initCustomLight();
        f.mirror();
        QCOMPARE(rgba(f.picture.keys[2][3]).section(',', 0, 2), QString("0,200,90"));
        QVERIFY(f.picture.keys[2][3].alpha() > 0);
        QCOMPARE(f.picture.keys[2][4].alpha(), 0);
    }

    void codeWithoutEffectBlanksOnce()
    {
        LightFixture f;
        f.engine->setKeyboardLightConfig(lightRecord(0, Qt::red));
        f.keyFrames();
        f.engine->setKeyboardLightConfig(lightRecord(13));
        QCOMPARE(f.engine->getKeyMode(), 13);
        f.keyFrames(3);
        QCOMPARE(rgba(f.engine->keyColor(2, 5)), QString("0,0,0,250"));
        QCOMPARE(rgba(f.picture.keys[2][5]), QString("0,0,0,250"));
    }

    void breathBottomsOutAndHolds_data()
    {
        QTest::addColumn<bool>("colorful");
        QTest::addColumn<QColor>("first");
        QTest::addColumn<QColor>("second");
        QTest::newRow("colourful") << true << QColor(255, 0, 0) << QColor(255, 255, 0);
        // Single colour over black breathes the foreground twice.
        QTest::newRow("single colour") << false << QColor(0, 0, 255) << QColor(0, 0, 255);
    }

    void breathBottomsOutAndHolds()
    {
        QFETCH(bool, colorful);
        QFETCH(QColor, first);
        QFETCH(QColor, second);
        LightFixture f;
        f.engine->setKeyboardLightConfig(lightRecord(1, Qt::blue, colorful));
        QCOMPARE(f.engine->keyState(0, 0).color(), first);
        // 255 down by 2 a frame reaches the bottom on the 128th frame.
        int frames = 0;
        while (f.engine->keyState(0, 0).level > 0 && frames < 1000) {
            f.keyFrames();
            ++frames;
        }
        QCOMPARE(frames, 128);
        QCOMPARE(rgba(f.engine->keyColor(0, 0)), QString("0,0,0,0"));
        // The first key set the hold: the keys after it skipped that frame.
        QCOMPARE(f.engine->keyState(5, 21).level, 1);
        const QColor held = f.engine->keyColor(2, 2);
        f.keyFrames(6);
        QCOMPARE(f.engine->keyColor(2, 2), held);
        QCOMPARE(f.engine->keyState(2, 2).level, 1);
        // The seventh frame starts the next colour without drawing.
        f.keyFrames();
        QCOMPARE(f.engine->keyState(2, 2).color(), second);
        QCOMPARE(f.engine->keyState(2, 2).stage, 1);
        QCOMPARE(f.engine->keyState(2, 2).level, 0);
        QCOMPARE(f.engine->keyColor(2, 2), held);
        f.keyFrames();
        QCOMPARE(f.engine->keyState(2, 2).level, 2);
        QCOMPARE(f.engine->keyColor(2, 2).alpha(), 2);
    }

    void neonColorfulRunsHueAndSingleHoldsPerKey()
    {
        LightFixture f;
        f.engine->setKeyboardLightConfig(lightRecord(3, Qt::red, true));
        f.keyFrames();
        QCOMPARE(rgba(f.engine->keyColor(0, 0)), QString("255,6,0,180"));
        QCOMPARE(f.engine->keyColor(5, 21), f.engine->keyColor(0, 0));

        f.engine->setKeyboardLightConfig(lightRecord(3, Qt::green, false));
        int frames = 0;
        while (f.engine->keyState(0, 0).stage != 2 && frames < 1000) {
            f.keyFrames();
            ++frames;
        }
        while (f.engine->keyState(0, 0).stage != 1 && frames < 2000) {
            LedState before[7];
            QColor shown[7];
            for (int c = 1; c < 7; ++c) {
                before[c] = f.engine->keyState(0, c);
                shown[c] = f.engine->keyColor(0, c);
            }
            f.keyFrames();
            ++frames;
            if (f.engine->keyState(0, 0).stage == 1) {
                // The first key reported the dark end: keys 2 to 7 are held this frame.
                for (int c = 1; c < 7; ++c) {
                    QCOMPARE(f.engine->keyState(0, c).level, before[c].level);
                    QCOMPARE(f.engine->keyColor(0, c), shown[c]);
                }
            }
        }
        QVERIFY(frames < 2000);
    }

    void twinkleStartsEveryKeyOnce()
    {
        LightFixture f;
        f.engine->setKeyboardLightConfig(lightRecord(9, Qt::red, true));
        f.keyFrames();
        for (int r = 0; r < 6; ++r) {
            for (int c = 0; c < 22; ++c)
                QCOMPARE(f.engine->keyState(r, c).stage, 0);
        }
        f.keyFrames();
        // The first start is the order's second entry: Twinkle index 109, row 1, column 18.
        QCOMPARE(f.engine->keyState(1, 18).stage, 1);
        f.keyFrames(262);
        QList<int> counts;
        for (int t = 0; t < 132; ++t) {
            const int start = LightTables::twinkleStartColors[t];
            QCOMPARE(f.engine->keyState(t % 6, t / 6).count, start == 0 ? 7 : start - 1);
        }
    }

    void stepMechanics()
    {
        qint32 level = 253;
        QCOMPARE(stepLevel(&level, 2, 1), 0);
        QCOMPARE(level, 255);
        QCOMPARE(stepLevel(&level, 2, 1), 1);
        level = 2;
        QCOMPARE(stepLevel(&level, 2, 2), 0);
        QCOMPARE(level, 0);
        QCOMPARE(stepLevel(&level, 2, 2), 2);
        QCOMPARE(stepLevel(&level, 2, 0), 0);

        for (const QColor &off : { QColor(255, 255, 255), QColor(0, 0, 0), QColor(120, 50, 200) })
            QCOMPARE(hueStep(off, 1, 9), off);
        QCOMPARE(hueStep(QColor(255, 0, 0), 1, 9), QColor(255, 9, 0));
        QCOMPARE(hueStep(QColor(255, 0, 0), 0, 9), QColor(255, 0, 9));
        QCOMPARE(hueStep(QColor(255, 250, 0), 1, 9), QColor(255, 255, 0));
        QCOMPARE(hueStepByDirection(QColor(255, 0, 0), 4, 9), QColor(255, 0, 0));

        // Darkening gives what QColor::darker gives, first time or remembered, for colours
        // that share a slot too, and leaves the opacity and the other colour models alone.
        for (int round = 0; round < 2; ++round) {
            for (int factor : { 100, 132, 164, 260 }) {
                for (int i = 0; i < 5000; ++i) {
                    const QColor c(i * 37 % 256, i * 101 % 256, i * 13 % 256, i % 3 ? 250 : 180);
                    QCOMPARE(darken(c, factor), factor == 100 ? c : c.darker(factor));
                }
            }
        }
        const QColor hsv = QColor::fromHsv(200, 255, 255);
        QCOMPARE(darken(hsv, 164), hsv.darker(164));
        QCOMPARE(darken(hsv, 164).spec(), QColor::Hsv);
        QCOMPARE(blend(QColor(255, 0, 0), QColor(0, 0, 255), 128), QColor(127, 0, 126));
    }

    void pressesOnlyWhileRunningAndInsideGrid()
    {
        LightFixture f;
        f.engine->triggerKeyReactive(1, 1);
        QCOMPARE(f.engine->reactivePressCount(), 0);
        f.engine->setKeyboardLightConfig(lightRecord(6));
        f.engine->stopAllThreads();
        f.engine->triggerKeyReactive(1, 1);
        QCOMPARE(f.engine->reactivePressCount(), 0);
        QCOMPARE(f.engine->keyState(1, 1).level, 0);
        // A stopped ticker's last tick changes nothing.
        const QColor shown = f.engine->keyColor(1, 1);
        f.keyFrames();
        f.mirror();
        QCOMPARE(f.engine->keyColor(1, 1), shown);
    }

    void mirrorCopiesFramesWhileEnabled()
    {
        LightFixture f(40);
        f.engine->setHasSideLight(true);
        f.engine->setKeyboardLightConfig(lightRecord(0, Qt::green));
        f.keyFrames();
        f.mirror();
        QCOMPARE(rgba(f.picture.keys[5][0]), QString("0,255,0,180"));

        f.engine->setMirrorEnabled(false);
        f.engine->setKeyboardLightConfig(lightRecord(0, Qt::blue));
        f.keyFrames();
        const int writes = f.picture.keyWrites;
        f.mirror();
        QCOMPARE(f.picture.keyWrites, writes);
        QCOMPARE(rgba(f.engine->keyColor(5, 0)), QString("0,0,255,180"));
    }

    // More side markers than the engine's 60 LEDs: the extra markers stay dark and
    // nothing is written past the engine's arrays.
    void sideMarkersBeyondSixtyAreLeftAlone()
    {
        LightFixture f(70);
        f.engine->setHasSideLight(true);
        f.engine->setKeyboardLightConfig(lightRecord(0));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("lists 70 side-light markers"));
        f.engine->setSideLightConfig(lightRecord(0, Qt::red));
        // The Static init publishes its state onto the first 60 markers only.
        QCOMPARE(rgba(f.picture.side[59]), QString("255,0,0,0"));
        QVERIFY(!f.picture.side[60].isValid());
        f.sideFrames();
        f.mirror();
        QVERIFY(!f.picture.side[69].isValid());
    }
};

QTEST_GUILESS_MAIN(TestLightEngine)
#include "test_lightengine.moc"
