// What the lighting engines take from the device links: key presses for the reactive
// effects, the mouse's DPI button and clicks.
#include "lightdealmain.h"
#include "mouselightdealmain.h"

#include <QtTest>

namespace {

// Builds a colorInfoData with only ledType set; every other field keeps its default, so each row
// in this file differs from the next only by its effect code.
colorInfoData effect(int type)
{
    colorInfoData c;
    c.ledType = type;
    return c;
}

} // namespace

class TestLightReactive : public QObject
{
    Q_OBJECT
private slots:
    // Per the rows, presses are taken only for rows 0..5 and columns 0..21, under effect codes 6,
    // 7, 8, 11, 12 and 16, while settings exist and the threads run; code 0 takes none.
    void keyPress_data()
    {
        QTest::addColumn<int>("mode"); // -1: no settings yet
        QTest::addColumn<bool>("stopped");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("taken");

        QTest::newRow("reactive") << 6 << false << 2 << 3 << true;
        QTest::newRow("corners") << 8 << false << 5 << 21 << true;
        QTest::newRow("speed respond at the origin") << 12 << false << 0 << 0 << true;
        for (int mode : { 7, 11, 16 })
            QTest::addRow("effect %d", mode) << mode << false << 1 << 1 << true;
        QTest::newRow("row below") << 6 << false << -1 << 3 << false;
        QTest::newRow("row above") << 6 << false << 6 << 3 << false;
        QTest::newRow("column left") << 6 << false << 2 << -1 << false;
        QTest::newRow("column right") << 6 << false << 2 << 22 << false;
        QTest::newRow("no effect yet") << -1 << false << 2 << 3 << false;
        QTest::newRow("stopped") << 6 << true << 2 << 3 << false;
        QTest::newRow("static effect") << 0 << false << 2 << 3 << false;
    }

    // The press goes through a KeyReactiveFeed reference, the same interface the device link
    // calls, rather than through the engine's own methods.
    void keyPress()
    {
        QFETCH(int, mode);
        QFETCH(bool, stopped);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(bool, taken);
        lightDealMain engine;
        // Mode -1 skips setKeyboardLightConfig, so the engine has no effect settings at all when
        // the press arrives.
        if (mode >= 0)
            engine.setKeyboardLightConfig(effect(mode));
        // Stopping comes before the press, so a stopped engine must record nothing.
        if (stopped)
            engine.stopAllThreads();
        KeyReactiveFeed &feed = engine;
        feed.triggerKeyReactive(row, column);
        QCOMPARE(engine.reactivePressCount(), taken ? 1 : 0);
        // Only a taken press leaves a slot to check; it must hold the exact row and column passed
        // in.
        if (taken) {
            QCOMPARE(engine.lastReactiveSlot().row, row);
            QCOMPARE(engine.lastReactiveSlot().column, column);
        }
    }

    // Expected levels count from 0: start 2 with no advance reads 1. Each press adds one modulo
    // the five colours, so start 3 (index 2) plus five presses wraps back to 2, and start 5 (index
    // 4) plus one press reads 0.
    void dpiLevel_data()
    {
        QTest::addColumn<QList<int>>("modes"); // around, scroll, logo
        QTest::addColumn<bool>("running");
        QTest::addColumn<int>("start"); // DPI level counted from 1
        QTest::addColumn<int>("presses");
        QTest::addColumn<int>("level");

        QTest::newRow("around DPI effect") << QList<int> { 7, 0, 0 } << true << 1 << 3 << 3;
        QTest::newRow("scroll DPI effect") << QList<int> { 0, 3, 0 } << true << 2 << 1 << 2;
        QTest::newRow("logo DPI effect") << QList<int> { 0, 0, 3 } << true << 5 << 1 << 0;
        QTest::newRow("five presses come round") << QList<int> { 7, 0, 0 } << true << 3 << 5 << 2;
        QTest::newRow("no DPI effect") << QList<int> { 0, 0, 0 } << true << 2 << 3 << 1;
        // Every zone has a DPI effect here, yet a stopped engine keeps the start level.
        QTest::newRow("stopped") << QList<int> { 7, 3, 3 } << false << 2 << 3 << 1;
    }

    void dpiLevel()
    {
        QFETCH(QList<int>, modes);
        QFETCH(bool, running);
        QFETCH(int, start);
        QFETCH(int, presses);
        QFETCH(int, level);
        mouseLightDealMain engine;
        engine.setAroundLightConfig(effect(modes.at(0)));
        engine.setScrollLightConfig(effect(modes.at(1)));
        engine.setLogoLightConfig(effect(modes.at(2)));
        if (!running)
            engine.stopAllThreads();
        // The start level is set after the zone configs and any stop, and before the presses.
        engine.setColorBuildUp({ Qt::red, Qt::green, Qt::blue, Qt::white, Qt::yellow }, start);
        MouseLightFeed &feed = engine;
        for (int i = 0; i < presses; ++i)
            feed.advanceDpiLightLevel();
        QCOMPARE(engine.getDpiLevel(), level);
    }

    void clickLight_data()
    {
        QTest::addColumn<int>("around");
        QTest::addColumn<bool>("running");
        QTest::addColumn<int>("clicks");

        // Only around effect 8 counts clicks, and it counts both presses; effect 7 or a stopped
        // engine counts none.
        QTest::newRow("speed respond") << 8 << true << 2;
        QTest::newRow("other effect") << 7 << true << 0;
        QTest::newRow("stopped") << 8 << false << 0;
    }

    void clickLight()
    {
        QFETCH(int, around);
        QFETCH(bool, running);
        QFETCH(int, clicks);
        mouseLightDealMain engine;
        engine.setAroundLightConfig(effect(around));
        if (!running)
            engine.stopAllThreads();
        MouseLightFeed &feed = engine;
        feed.triggerClickLight();
        feed.triggerClickLight();
        QCOMPARE(engine.clickPressCount(), clicks);
    }
};

QTEST_GUILESS_MAIN(TestLightReactive)
#include "test_lightreactive.moc"
