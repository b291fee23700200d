// Wave, Radar and Snack, and the layout tables of every group.
#include "keylayoutfile.h"
#include "lightcolortables.h"
#include "lightfixture.h"

#include <QtTest>

using LightTables::LayoutTables;

namespace {

// True only when all three channels are zero; the table checks below use it both to skip unlit
// entries and to confirm the padding columns are empty.
bool isBlackRgb(const LightRgb &c)
{
    return c.r == 0 && c.g == 0 && c.b == 0;
}

} // namespace

// Each test drives the engine through lightRecord with the effect type first (2 for the wave
// tests, 4 for radar, 5 for snack), then a colour, the colourful flag and a direction, and reads
// per-key state on the 6 by 22 grid, mostly before any frame has run.
class TestLightLayoutEffects : public QObject
{
    Q_OBJECT
private slots:
    // Colourful wave in direction 2 gives every key of a row one colour, taken from row 1 of the
    // line table.
    void waveColourfulUpTakesOneColourPerRow()
    {
        LightFixture f;
        f.engine->setKeyCount(104);
        f.engine->setKeyboardLightConfig(lightRecord(2, Qt::red, true, 2));
        const LayoutTables &t = LightTables::layoutTables(104);
        // Row 0 samples column 15, and each row below samples three columns earlier, so row 5
        // lands on column 0.
        const int columns[6] = { 15, 12, 9, 6, 3, 0 };
        for (int r = 0; r < 6; ++r) {
            for (int c = 0; c < 22; ++c)
                QCOMPARE(f.engine->keyState(r, c).color(), t.line[1][columns[r]].toColor());
        }
        // The 24-column line table: row 2, column 5 is entry 2 x 24 + 5.
        f.engine->setKeyboardLightConfig(lightRecord(2, Qt::red, true, 0));
        // Checked straight after configuring, before any frame, so this is the unmoved table
        // colour.
        QCOMPARE(f.engine->keyState(2, 5).color(), QColor(151, 255, 0));
        // Directions 0, 2, 4 run red, magenta, blue...; 1, 3, 5 the other way.
        f.engine->setKeyboardLightConfig(lightRecord(2, Qt::red, true, 0));
        f.keyFrames();
        // Red at full with blue non-zero puts this key on the red-to-magenta edge after one round
        // of frames, while direction 5 below yields green non-zero, the opposite edge.
        QCOMPARE(f.engine->keyState(0, 0).color(), QColor(255, 0, 9));
        f.engine->setKeyboardLightConfig(lightRecord(2, Qt::red, true, 5));
        f.keyFrames();
        QCOMPARE(f.engine->keyState(1, 10).color(), QColor(255, 9, 0));
    }

    // Stage 1 marks a rising level and stage 2 a falling one, as the row names show; direction 9
    // lies outside 0 to 5 and starts level 0, stage 1.
    void waveSingleColourStartLevels_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("stage");
        QTest::newRow("right, column 9 falls") << 0 << 0 << 9 << 216 << 2;
        QTest::newRow("right, column 10 rises") << 0 << 0 << 10 << 240 << 1;
        QTest::newRow("left") << 1 << 3 << 9 << 39 << 2;
        QTest::newRow("up") << 2 << 5 << 0 << 240 << 1;
        QTest::newRow("down") << 3 << 1 << 4 << 207 << 1;
        QTest::newRow("dispersion, outer slope") << 4 << 3 << 0 << 84 << 1;
        QTest::newRow("dispersion, inside") << 4 << 0 << 10 << 51 << 2;
        QTest::newRow("gather") << 5 << 2 << 9 << 245 << 2;
        QTest::newRow("direction 9") << 9 << 2 << 9 << 0 << 1;
    }

    // A fresh fixture per row, so the level and stage read are the values set by configuration
    // alone.
    void waveSingleColourStartLevels()
    {
        QFETCH(int, direction);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(int, level);
        QFETCH(int, stage);
        LightFixture f;
        f.engine->setKeyCount(104);
        f.engine->setKeyboardLightConfig(lightRecord(2, Qt::white, false, direction));
        QCOMPARE(f.engine->keyState(row, column).level, level);
        QCOMPARE(f.engine->keyState(row, column).stage, stage);
    }

    // No key count is set, so the fixture's default layout is used.
    void waveSingleColourOscillates()
    {
        LightFixture f;
        f.engine->setKeyboardLightConfig(lightRecord(2, Qt::white, false, 0));
        // Seeded at opposite extremes so the first sample replaces both.
        int low = 255;
        int high = 0;
        for (int i = 0; i < 300; ++i) {
            f.keyFrames();
            low = qMin(low, f.engine->keyState(0, 9).level);
            high = qMax(high, f.engine->keyState(0, 9).level);
        }
        QCOMPARE(high, 255);
        // The trough is a range rather than an exact value, and it never reaches zero.
        QVERIFY(low >= 6 && low <= 9);
    }

    void radar()
    {
        LightFixture f;
        f.engine->setKeyboardLightConfig(lightRecord(4, Qt::red, true, 3));
        // Sampled before any frame, for comparison after 50 frames.
        const QColor first = f.engine->keyColor(4, 4);
        f.keyFrames(50);
        QCOMPARE(
            f.engine->keyState(4, 4).color(), LightTables::layoutTables(104).radar[4][4].toColor());
        QCOMPARE(
            f.engine->keyColor(4, 4).rgb(), QColor(first.red(), first.green(), first.blue()).rgb());

        // Single-colour radar in directions 2 to 5 starts all 132 cells dark and rising.
        for (int direction = 2; direction <= 5; ++direction) {
            f.engine->setKeyboardLightConfig(lightRecord(4, Qt::red, false, direction));
            for (int r = 0; r < 6; ++r) {
                for (int c = 0; c < 22; ++c) {
                    QCOMPARE(f.engine->keyState(r, c).level, 0);
                    QCOMPARE(f.engine->keyState(r, c).stage, 1);
                }
            }
        }
        f.engine->setKeyboardLightConfig(lightRecord(4, Qt::red, false, 0));
        // Direction 0 does not start uniformly: (0,10) begins near full and rising, while (5,10)
        // and (0,0) begin falling, and the neighbour (0,11) rises.
        QCOMPARE(f.engine->keyState(0, 10).level, 254);
        QCOMPARE(f.engine->keyState(0, 10).stage, 1);
        QCOMPARE(f.engine->keyState(5, 10).stage, 2);
        QCOMPARE(f.engine->keyState(0, 0).stage, 2);
        QCOMPARE(f.engine->keyState(0, 11).stage, 1);
    }

    void snackWalksItsPath_data()
    {
        QTest::addColumn<int>("keyCount");
        QTest::addColumn<int>("direction");
        // Points hold the column first, so { 0, 5 } is row 5, column 0.
        QTest::addColumn<QList<QPoint>>("heads"); // (column, row) of the first heads
        QTest::newRow("104 even") << 104 << 0 << QList<QPoint> { { 0, 0 }, { 1, 0 }, { 2, 0 } };
        // Odd: from the path's last cell (row 5 runs right to left) backwards.
        QTest::newRow("104 odd") << 104 << 1 << QList<QPoint> { { 0, 5 }, { 1, 5 }, { 2, 5 } };
        QTest::newRow("61 even") << 61 << 0 << QList<QPoint> { { 0, 1 }, { 1, 1 }, { 2, 1 } };
        // Group 68's path starts on row 1, so its row 5 runs left to right.
        QTest::newRow("68 odd") << 68 << 1 << QList<QPoint> { { 15, 5 }, { 14, 5 }, { 13, 5 } };
    }

    void snackWalksItsPath()
    {
        QFETCH(int, keyCount);
        QFETCH(int, direction);
        QFETCH(QList<QPoint>, heads);
        // Both modes must walk the same path; only the head marker differs.
        for (bool colorful : { true, false }) {
            LightFixture f;
            f.engine->setKeyCount(keyCount);
            f.engine->setKeyboardLightConfig(lightRecord(5, Qt::blue, colorful, direction));
            // A head is recognised by its count: 9 in colourful mode, 1 in single-colour mode.
            const int headCount = colorful ? 9 : 1;
            QList<QPoint> seen;
            // Scanning precedes keyFrames, so frame 0 inspects the configured state; the loop ends
            // early once enough heads are collected.
            for (int frame = 0; frame < 40 && seen.size() < heads.size(); ++frame) {
                for (int r = 0; r < 6; ++r) {
                    for (int c = 0; c < 22; ++c) {
                        const LedState s = f.engine->keyState(r, c);
                        if (s.count == headCount && !seen.contains(QPoint(c, r))
                            && (colorful || s.level >= 235 || seen.isEmpty()))
                            seen << QPoint(c, r);
                    }
                }
                f.keyFrames();
            }
            // If fewer heads were seen, mid returns a shorter list and the comparison fails.
            QCOMPARE(seen.mid(0, heads.size()), heads);
        }
    }

    // The 61-key path starts on row 1 (see the "61 even" row), so over 600 frames no key on row 0
    // may light.
    void snackOnSixtyOneNeverLightsRowZero()
    {
        LightFixture f;
        f.engine->setKeyCount(61);
        f.engine->setKeyboardLightConfig(lightRecord(5, Qt::blue, false, 1));
        for (int frame = 0; frame < 600; ++frame) {
            f.keyFrames();
            for (int c = 0; c < 22; ++c)
                QCOMPARE(f.engine->keyState(0, c).level, 0);
        }
    }

    // Key counts map to layout groups: 70 and 100 fall into group 104, several others into the
    // next smaller group, and 108 and 21 are groups of their own.
    void groupsOfKeyCounts_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("group");
        QTest::newRow("70") << 70 << 104;
        QTest::newRow("100") << 100 << 104;
        QTest::newRow("88") << 88 << 83;
        QTest::newRow("84") << 84 << 82;
        QTest::newRow("69") << 69 << 68;
        QTest::newRow("65") << 65 << 63;
        QTest::newRow("62") << 62 << 61;
        QTest::newRow("108") << 108 << 108;
        QTest::newRow("21") << 21 << 21;
    }

    void groupsOfKeyCounts()
    {
        QFETCH(int, code);
        QFETCH(int, group);
        QCOMPARE(LightTables::layoutTables(code).group, group);
    }

    // Every group has its tables; line tables' last two columns are black; the small
    // boards share one level table; single-colour tables stay in range.
    void everyGroupHasItsTables()
    {
        for (int group : LightTables::layoutGroups()) {
            const LayoutTables *t = LightTables::layoutTablesOfGroup(group);
            // QVERIFY2 returns from the test on failure, so the null table is never dereferenced
            // below, and the message names the group.
            QVERIFY2(t, qPrintable(QString::number(group)));
            QCOMPARE(t->group, group);
            for (int r = 0; r < 6; ++r) {
                // Line rows have 24 entries; columns 22 and 23 lie past the 22-column grid and
                // must stay black.
                QVERIFY(isBlackRgb(t->line[r][22]) && isBlackRgb(t->line[r][23]));
                for (int c = 0; c < 22; ++c) {
                    // Colours on the hue hexagon, so that the colourful frames move them.
                    for (const LightRgb &k : { t->line[r][c], t->spread[r][c], t->radar[r][c] }) {
                        if (isBlackRgb(k))
                            continue;
                        const int hi = qMax(k.r, qMax(k.g, k.b));
                        const int lo = qMin(k.r, qMin(k.g, k.b));
                        // Any lit entry needs one full and one empty channel; black entries were
                        // skipped above.
                        QVERIFY2(hi == 255 && lo == 0, qPrintable(QString("group %1").arg(group)));
                    }
                }
            }
        }
        const LayoutTables *small = LightTables::layoutTablesOfGroup(61);
        for (int group : { 63, 68 }) {
            // Groups 63 and 68 must compare equal to group 61 for both level tables; 108 matches
            // 104 for spread levels, and the two wave profiles are told apart by groups 61 and 98.
            QCOMPARE(LightTables::layoutTablesOfGroup(group)->spreadLevels, small->spreadLevels);
            QCOMPARE(LightTables::layoutTablesOfGroup(group)->radarLevels, small->radarLevels);
        }
        QCOMPARE(LightTables::layoutTablesOfGroup(108)->spreadLevels,
            LightTables::layoutTablesOfGroup(104)->spreadLevels);
        QCOMPARE(LightTables::layoutTablesOfGroup(61)->waveProfile, LightTables::waveProfileB);
        QCOMPARE(LightTables::layoutTablesOfGroup(98)->waveProfile, LightTables::waveProfileA);
    }

    void shippedLayoutsLeaveEmptySlotsBlack_data()
    {
        // Each model name is a resource layout, paired with the key count the engine is set to.
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("keyCount");
        QTest::newRow("VK98") << "VK98" << 98;
        QTest::newRow("VK84") << "VK84" << 84;
        QTest::newRow("VK68") << "VK68" << 68;
        QTest::newRow("VK61") << "VK61" << 61;
    }

    // Colourful Wave (every direction) and Radar on the shipped layouts: a slot without a
    // key is black, a key is not.
    void shippedLayoutsLeaveEmptySlotsBlack()
    {
        QFETCH(QString, model);
        QFETCH(int, keyCount);
        QByteArray text;
        // The file is read from the resource path and then parsed into KeyboardInfo; either step
        // failing ends the test.
        QVERIFY(KeyLayoutFile::readFile(KeyLayoutFile::resourcePath(model), &text));
        KeyboardInfo info;
        QVERIFY(KeyLayoutFile::parse(text, &info));
        // Zero-initialised, then marked only for visible keys at their grid row and column.
        bool present[6][22] = {};
        for (const auto &row : info.keys) {
            for (const KeyInfo &key : row) {
                if (key.isVisible())
                    present[key.gridRow][key.gridColumn] = true;
            }
        }
        // One fixture serves every configuration; each setKeyboardLightConfig replaces the
        // previous effect.
        LightFixture f;
        f.engine->setKeyCount(keyCount);
        for (int type : { 2, 4 }) {
            // Wave is checked in directions 0, 1, 4 and 5, radar in direction 0 only.
            for (int direction : type == 2 ? QList<int> { 0, 1, 4, 5 } : QList<int> { 0 }) {
                f.engine->setKeyboardLightConfig(lightRecord(type, Qt::red, true, direction));
                for (int r = 0; r < 6; ++r) {
                    for (int c = 0; c < 22; ++c) {
                        const bool black = f.engine->keyState(r, c).color() == QColor(0, 0, 0);
                        // The cell must be black exactly when no key occupies it, so a lit empty
                        // slot and a dark key both fail.
                        QVERIFY2(black != present[r][c],
                            qPrintable(QString("%1 effect %2 direction %3 slot %4,%5")
                                           .arg(model)
                                           .arg(type)
                                           .arg(direction)
                                           .arg(r)
                                           .arg(c)));
                    }
                }
            }
        }
    }
};

// Runs the suite with a non-GUI application object.
QTEST_GUILESS_MAIN(TestLightLayoutEffects)
#include "test_lightlayouteffects.moc"
