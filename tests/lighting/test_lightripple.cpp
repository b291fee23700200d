// Aurora, Ripple (column and diamond renderers), Auto Ripple and Fireworks on the ripple
// queue, stepped frame by frame.
#include "lightcolortables.h"
#include "lightfixture.h"

#include <QtTest>

namespace {

constexpr const char *kDiamondBoard = "VCA084000100020003";

// Frames until the queue steps once more (the step accumulators carry over, so this
// watches the queue rather than counting frames).
int framesUntilRadiusChanges(LightFixture &f, int index, int limit = 50)
{
    const int before = f.engine->rippleEntry(index).radius;
    const int column = f.engine->rippleEntry(index).column;
    for (int frame = 1; frame <= limit; ++frame) {
        f.keyFrames();
        const auto e = f.engine->rippleEntry(index);
        if (e.radius != before || e.column != column)
            return frame;
    }
    return -1;
}

} // namespace

class TestLightRipple : public QObject
{
    Q_OBJECT
private slots:
    void queueHoldsTwentyRipples()
    {
        LightFixture f;
        f.engine->setKeyboardLightConfig(lightRecord(8, Qt::red, true));
        for (int i = 0; i < 20; ++i)
            f.engine->triggerKeyReactive(i % 6, i);
        QCOMPARE(f.engine->liveRipples(), 20);
        QCOMPARE(f.engine->rippleSlot(), 0);
        QCOMPARE(f.engine->rippleEntry(19).column, 0);
        QCOMPARE(f.engine->rippleEntry(19).id, 19);
        QCOMPARE(f.engine->rippleEntry(0).column, 19);
        f.engine->triggerKeyReactive(5, 21);
        QCOMPARE(f.engine->liveRipples(), 20);
        QCOMPARE(f.engine->rippleEntry(0).column, 19);

        // Removing entry 7 moves entries 0..6 one place up and frees entry 0.
        const auto six = f.engine->rippleEntry(6);
        f.engine->removeRipple(7);
        QCOMPARE(f.engine->rippleEntry(0).column, 255);
        QCOMPARE(f.engine->rippleSlot(), 1);
        QCOMPARE(f.engine->rippleEntry(7).column, six.column);
        QCOMPARE(f.engine->rippleEntry(7).row, six.row);
        QCOMPARE(f.engine->rippleEntry(7).id, 7); // the first form leaves ids in place
        f.engine->removeDiamondRipple(10);
        QCOMPARE(f.engine->rippleSlot(), 2);
        QCOMPARE(f.engine->rippleEntry(10).id, 9); // the diamond form moves them
        // Colour indices of presses are draws modulo 7.
        for (int i = 0; i < 20; ++i)
            QVERIFY(f.engine->rippleEntry(i).colorIndex < 7);
    }

    void oddDirectionConverges_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("radius");
        QTest::newRow("aurora column 0") << 7 << 0 << 21;
        QTest::newRow("ripple column 0") << 8 << 0 << 21;
        QTest::newRow("ripple column 3") << 8 << 3 << 18;
        QTest::newRow("ripple column 15") << 8 << 15 << 15;
        QTest::newRow("fireworks") << 16 << 3 << 0;
    }

    void oddDirectionConverges()
    {
        QFETCH(int, type);
        QFETCH(int, column);
        QFETCH(int, radius);
        LightFixture f;
        f.engine->setKeyboardLightConfig(lightRecord(type, Qt::red, true, 1));
        f.engine->triggerKeyReactive(2, column);
        QCOMPARE(f.engine->rippleEntry(19).radius, radius);
        if (type == 16)
            return;
        // The radius falls step by step to 0; after painting radius 0 the ripple goes.
        int expected = radius;
        while (f.engine->rippleEntry(19).column != 255) {
            QVERIFY(framesUntilRadiusChanges(f, 19) > 0);
            if (f.engine->rippleEntry(19).column == 255)
                break;
            --expected;
            QCOMPARE(f.engine->rippleEntry(19).radius, expected);
        }
        QCOMPARE(expected, 0);
        QCOMPARE(
            f.engine->keyState(2, column).stage != 0 || f.engine->keyState(2, column).count > 0,
            true);
    }

    void columnRippleRepeatsEveryNineColumns()
    {
        LightFixture f;
        f.engine->setKeyboardLightConfig(lightRecord(8, Qt::red, true, 0));
        f.engine->triggerKeyReactive(3, 2);
        QVERIFY(framesUntilRadiusChanges(f, 19) > 0); // radius 0 painted: the centre
        const int centre = f.engine->keyState(3, 2).count;
        QCOMPARE(centre, 9);
        for (int step = 1; step <= 9; ++step)
            QVERIFY(framesUntilRadiusChanges(f, 19) > 0);
        QCOMPARE(f.engine->keyState(0, 11).count, centre);
        QCOMPARE(f.engine->keyState(5, 11).count, centre);
        QCOMPARE(f.engine->keyState(3, 3).count, 8);
        QCOMPARE(f.engine->keyState(3, 10).count, 1);
    }

    // An odd-direction ring starts far out (radius 21 from column 0) over dark keys: its
    // deep bands land on them. One step later the same keys, still lit and fading, refuse
    // the next deep bands; only bands of 205 and up overwrite a lit key.
    void diamondBandsAndLitKeys()
    {
        LightFixture f;
        f.engine->setModelName(kDiamondBoard);
        f.engine->setKeyboardLightConfig(lightRecord(8, Qt::red, true, 1));
        QVERIFY(f.engine->isDiamondRippleStyle());
        f.engine->triggerKeyReactive(2, 0);
        f.keyFrames(4);
        QCOMPARE(f.engine->rippleEntry(19).radius, 20);
        const LedState depth9 = f.engine->keyState(2, 12);
        QCOMPARE(depth9.level, 55);
        QCOMPARE(depth9.stage, 2);
        QCOMPARE(depth9.spare, 19);
        QCOMPARE(f.engine->keyState(2, 13).level, 105); // depth 8
        QCOMPARE(f.engine->keyState(2, 14).level, 155); // depth 7
        QCOMPARE(f.engine->keyState(2, 15).level, 205); // depth 6
        QCOMPARE(f.engine->keyState(2, 21).level, 255); // the leading edge holds
        QCOMPARE(f.engine->keyState(2, 21).stage, 0);
        QCOMPARE(f.engine->keyState(2, 21).color(),
            LightTables::twinkleColorTable[f.engine->rippleEntry(19).colorIndex].toColor());
        QCOMPARE(f.engine->keyState(1, 20).level, 255); // a diamond: row 1 one column in
        QCOMPARE(f.engine->keyState(2, 11).level, 0);

        f.keyFrames(4);
        QCOMPARE(f.engine->keyState(2, 12).level, 15); // depth 8 refused: 55 faded by 40
        QCOMPARE(f.engine->keyState(2, 13).level, 65); // depth 7 refused
        QCOMPARE(f.engine->keyState(2, 14).level, 205); // depth 6 overwrites
        QCOMPARE(f.engine->keyState(2, 11).level, 55); // a dark key takes depth 9
    }

    void autoRipplePicksRepeatAfterInit()
    {
        LightFixture f;
        f.engine->setKeyboardLightConfig(lightRecord(14, Qt::red, true, 0));
        const QList<int> colors = f.engine->autoRippleColorPicks();
        const QList<int> keys = f.engine->autoRippleKeyPicks();
        QCOMPARE(colors.size(), 100);
        f.engine->random().next();
        f.engine->setKeyboardLightConfig(lightRecord(14, Qt::red, true, 0));
        QCOMPARE(f.engine->autoRippleColorPicks(), colors);
        QCOMPARE(f.engine->autoRippleKeyPicks(), keys);
        QVERIFY(keys.contains(15));

        // Presses queue nothing; one ripple at a time, started at the step after the
        // last one ended, never from a pick of 15.
        f.engine->triggerKeyReactive(1, 1);
        QCOMPARE(f.engine->liveRipples(), 0);
        QList<QPoint> starts;
        bool wasLive = false;
        for (int frame = 0; frame < 3000 && starts.size() < 20; ++frame) {
            f.keyFrames();
            QVERIFY(f.engine->liveRipples() <= 1);
            const auto e = f.engine->rippleEntry(19);
            const bool live = e.column != 255;
            if (live && !wasLive) {
                QCOMPARE(e.radius, 0);
                starts << QPoint(e.column, e.row);
            }
            wasLive = live;
        }
        QCOMPARE(starts.size(), 20);
        const QList<QPoint> allowed { { 2, 1 }, { 2, 5 }, { 4, 3 }, { 6, 0 }, { 7, 1 }, { 7, 3 },
            { 19, 3 }, { 13, 3 }, { 11, 5 }, { 16, 0 }, { 18, 5 }, { 12, 5 }, { 17, 2 }, { 9, 3 },
            { 16, 4 } };
        for (const QPoint &p : starts)
            QVERIFY(allowed.contains(p));
        QVERIFY(!starts.contains(QPoint(21, 1)));
    }

    void fireworksBurst_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QList<QPoint>>("stageOne"); // (column, row) lit by stage 1
        // Row 3: the row above (row 2) is one column to the left.
        QTest::newRow("row 3") << 3 << 10
                               << QList<QPoint> { { 9, 2 }, { 10, 2 }, { 10, 4 }, { 9, 4 },
                                      { 9, 3 }, { 11, 3 } };
        // Row 2: the row below (row 3) is one column to the right.
        QTest::newRow("row 2") << 2 << 10
                               << QList<QPoint> { { 10, 1 }, { 11, 1 }, { 11, 3 }, { 10, 3 },
                                      { 9, 2 }, { 11, 2 } };
        QTest::newRow("corner") << 0 << 0 << QList<QPoint> { { 0, 1 }, { 1, 0 } };
    }

    void fireworksBurst()
    {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QList<QPoint>, stageOne);
        LightFixture f;
        f.engine->setKeyboardLightConfig(lightRecord(16, Qt::red, true, 0));
        f.engine->triggerKeyReactive(row, column);
        QList<int> radii;
        for (int step = 0; step < 4; ++step) {
            QVERIFY(framesUntilRadiusChanges(f, 19) > 0);
            radii << f.engine->rippleEntry(19).radius;
            if (step == 1) {
                QList<QPoint> lit;
                for (int r = 0; r < 6; ++r) {
                    for (int c = 0; c < 22; ++c) {
                        const LedState s = f.engine->keyState(r, c);
                        if (s.count == 9 && s.level == 0)
                            lit << QPoint(c, r);
                    }
                }
                std::sort(lit.begin(), lit.end(), [](QPoint a, QPoint b) {
                    return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x();
                });
                std::sort(stageOne.begin(), stageOne.end(), [](QPoint a, QPoint b) {
                    return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x();
                });
                QCOMPARE(lit, stageOne);
            }
        }
        // Stages 0, 1, 2 paint; the fourth step removes the burst.
        QCOMPARE(radii, (QList<int> { 1, 2, 3, 0 }));
        QCOMPARE(f.engine->rippleEntry(19).column, 255);
    }

    void badInputStaysInsideGrid_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("diamond");
        QTest::newRow("aurora") << 7 << false;
        QTest::newRow("ripple") << 8 << false;
        QTest::newRow("diamond ripple") << 8 << true;
        QTest::newRow("auto ripple") << 14 << false;
        QTest::newRow("fireworks") << 16 << false;
    }

    // 100 presses in one frame, presses off the grid, direction 9: at most 20 entries and
    // nothing outside the grid (the sanitizer build watches the reads and writes).
    void badInputStaysInsideGrid()
    {
        QFETCH(int, type);
        QFETCH(bool, diamond);
        for (bool colorful : { true, false }) {
            for (int direction : { 0, 1, 9 }) {
                LightFixture f;
                if (diamond)
                    f.engine->setModelName(kDiamondBoard);
                f.engine->setKeyboardLightConfig(lightRecord(type, Qt::red, colorful, direction));
                for (int frame = 0; frame < 120; ++frame) {
                    for (int i = 0; i < (frame == 0 ? 100 : 3); ++i)
                        f.engine->triggerKeyReactive((i * 7) % 8 - 1, (i * 5) % 24 - 1);
                    QVERIFY(f.engine->liveRipples() <= 20);
                    f.keyFrames();
                }
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestLightRipple)
#include "test_lightripple.moc"
