// Reactive, Cross, Speed Respond and Striation, stepped frame by frame.
#include "lightcolortables.h"
#include "lightfixture.h"

#include <QtTest>

namespace {

// Counts the keys in the 6 by 22 grid whose level equals the given value exactly.
int litKeys(const lightDealMain &engine, int level)
{
    int lit = 0;
    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c < 22; ++c)
            lit += engine.keyState(r, c).level == level;
    }
    return lit;
}

// A row is idle when every key in it is at stage 0.
bool rowIdle(const lightDealMain &engine, int row)
{
    for (int c = 0; c < 22; ++c) {
        if (engine.keyState(row, c).stage != 0)
            return false;
    }
    return true;
}

} // namespace

class TestLightReactiveEffects : public QObject
{
    Q_OBJECT
private slots:
    void reactivePressFades_data()
    {
        QTest::addColumn<bool>("colorful");
        QTest::addColumn<int>("darkAfter");
        // Colourful: the first frame reports the top, then nine runs of 19 frames.
        QTest::newRow("colourful") << true << 172;
        // The single-colour key takes 128 frames, counting the first one, to reach stage 0.
        QTest::newRow("single colour") << false << 128;
    }

    void reactivePressFades()
    {
        QFETCH(bool, colorful);
        QFETCH(int, darkAfter);
        LightFixture f;
        // The fifth argument is the colour the single-colour key must settle on once dark, checked
        // after the loop.
        f.engine->setKeyboardLightConfig(lightRecord(6, Qt::cyan, colorful, 0, QColor(0, 0, 40)));
        f.engine->triggerKeyReactive(2, 3);
        // The press lights the key at full level before any frame runs.
        QCOMPARE(f.engine->keyState(2, 3).level, 255);
        f.keyFrames();
        // After one frame a colourful key is at stage 2 with count 8.
        if (colorful) {
            QCOMPARE(f.engine->keyState(2, 3).count, 8);
            QCOMPARE(f.engine->keyState(2, 3).stage, 2);
        }
        // Starts at 1 for the frame already run; the 1000 cap turns a key that never darkens into
        // a failed compare instead of an endless loop.
        int frames = 1;
        while (f.engine->keyState(2, 3).stage != 0 && frames < 1000) {
            f.keyFrames();
            ++frames;
        }
        QCOMPARE(frames, darkAfter);
        if (!colorful)
            QCOMPARE(f.engine->keyState(2, 3).color(), QColor(0, 0, 40));
        // The neighbouring key must stay untouched by the fade.
        QCOMPARE(f.engine->keyState(2, 4).stage, 0);
    }

    void crossLightsRowAndColumn()
    {
        LightFixture f;
        f.engine->setKeyboardLightConfig(lightRecord(11, Qt::yellow, true));
        f.engine->triggerKeyReactive(3, 7);
        // 6 + 22 writes, the pressed key twice: 27 keys.
        QCOMPARE(litKeys(*f.engine, 255), 27);
        // Every key of the pressed column takes count 9.
        for (int r = 0; r < 6; ++r)
            QCOMPARE(f.engine->keyState(r, 7).count, 9);
        // The far end of the pressed row shows entry 9 of the random colour table.
        QCOMPARE(f.engine->keyState(3, 21).color(), LightTables::randomColorTable[9].toColor());
        // A diagonal neighbour is in neither line, so it stays dark.
        QCOMPARE(f.engine->keyState(2, 6).level, 0);
    }

    void speedRespondStacksRows_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("firstRow");
        // Even directions start at row 5 and stack upward; odd ones start at row 0 and stack
        // downward.
        QTest::addColumn<int>("step"); // row order from the starting edge
        QTest::newRow("even grows from the bottom") << 0 << 5 << -1;
        QTest::newRow("odd grows from row 0") << 1 << 0 << 1;
    }

    void speedRespondStacksRows()
    {
        QFETCH(int, direction);
        QFETCH(int, firstRow);
        QFETCH(int, step);
        LightFixture f;
        f.engine->setKeyboardLightConfig(lightRecord(12, Qt::red, true, direction));
        f.engine->triggerKeyReactive(0, 0);
        QCOMPARE(f.engine->speedRespondRows(), 1);
        QCOMPARE(f.engine->keyState(firstRow, 0).level, 255);
        QCOMPARE(
            f.engine->keyState(firstRow, 0).color(), LightTables::reactiveColorTable[0].toColor());
        // Fast presses add rows, never more than six.
        for (int i = 0; i < 8; ++i)
            f.engine->triggerKeyReactive(0, 0);
        QCOMPARE(f.engine->speedRespondRows(), 6);
        for (int i = 0; i < 6; ++i) {
            // Row i from the starting edge is lit at 255 - 20 i with reactive colour i, so the
            // sixth row (i = 5) is at 155.
            QCOMPARE(f.engine->keyState(firstRow + step * i, 21).level, 255 - 20 * i);
            QCOMPARE(f.engine->keyState(firstRow + step * i, 21).color(),
                LightTables::reactiveColorTable[i].toColor());
        }
        // The top row fades by 25 a frame; at 120 or below a press relights but adds none.
        const int top = firstRow + step * 5;
        f.keyFrames(2); // 155 -> 105
        QCOMPARE(f.engine->keyState(top, 0).level, 105);
        QCOMPARE(f.engine->keyState(firstRow, 0).level, 255);
        // The top row is at 105, at or below 120, so this press relights it to 155 without adding
        // a row.
        f.engine->triggerKeyReactive(0, 0);
        QCOMPARE(f.engine->speedRespondRows(), 6);
        QCOMPARE(f.engine->keyState(top, 0).level, 155);
        // Without presses one row goes each time the top row reaches 0.
        QList<int> rowsAfter;
        // The 200-frame cap ends the loop even if rows never drain.
        for (int frame = 0; frame < 200 && f.engine->speedRespondRows() > 0; ++frame) {
            const int before = f.engine->speedRespondRows();
            f.keyFrames();
            // Rows never drop by more than one in a single frame.
            QVERIFY(f.engine->speedRespondRows() >= before - 1);
            if (f.engine->speedRespondRows() != before)
                rowsAfter << f.engine->speedRespondRows();
        }
        QCOMPARE(rowsAfter, (QList<int> { 5, 4, 3, 2, 1, 0 }));
    }

    void striationStreaksEnterInTurn_data()
    {
        QTest::addColumn<bool>("colorful");
        QTest::addColumn<int>("direction");
        QTest::newRow("colourful, left to right") << true << 0;
        QTest::newRow("single colour, right to left") << false << 1;
    }

    void striationStreaksEnterInTurn()
    {
        QFETCH(bool, colorful);
        QFETCH(int, direction);
        LightFixture f;
        f.engine->setKeyboardLightConfig(lightRecord(15, Qt::green, colorful, direction));
        // The colourful left-to-right head is checked at column 1, the single-colour right-to-left
        // head at column 20.
        const int headColumn = direction == 0 ? 1 : 20;
        // Five frames leave row 0 fully idle.
        f.keyFrames(5);
        QVERIFY(rowIdle(*f.engine, 0));
        f.keyFrames();
        // The first advance comes on the sixth frame: row 0's head at position 20.
        QCOMPARE(f.engine->keyState(0, headColumn).stage, colorful ? 1 : 2);
        if (colorful)
            QCOMPARE(f.engine->keyState(0, headColumn).count, 9);
        // Tracks how many frames have run, so each row's wait can be measured from frame 0.
        int frames = 6;
        for (int row = 1; row < 6; ++row) {
            // Row i enters at step 10 i (frame 60 i), at the first column of its direction.
            f.keyFrames(60 * row - 1 - frames);
            // For row 1 this runs 53 frames, reaching 59, so the next frame is frame 60, when the
            // row must enter.
            frames = 60 * row - 1;
            QVERIFY2(rowIdle(*f.engine, row), qPrintable(QString("row %1 early").arg(row)));
            f.keyFrames();
            ++frames;
            // The head is at column 0 for direction 0 and at column 21 otherwise.
            const LedState head = f.engine->keyState(row, direction == 0 ? 0 : 21);
            QVERIFY2(head.stage != 0, qPrintable(QString("row %1 late").arg(row)));
        }
    }

    void badInputStaysInsideTables_data()
    {
        QTest::addColumn<int>("type");
        // Codes 13, 2, 4 and 5 are run too, alongside the reactive codes used above.
        for (int type : { 6, 11, 12, 15, 13, 2, 4, 5 })
            QTest::addRow("effect %d", type) << type;
    }

    // Direction 9 and unknown codes: presses and frames stay inside the grid and tables
    // (the sanitizer build watches the reads).
    void badInputStaysInsideTables()
    {
        QFETCH(int, type);
        for (bool colorful : { true, false }) {
            LightFixture f;
            // A key count of 100 goes beyond the 6 by 22 grid.
            f.engine->setKeyCount(100);
            f.engine->setKeyboardLightConfig(lightRecord(type, Qt::red, colorful, 9));
            for (int i = 0; i < 400; ++i) {
                // Rows run from -1 to 5 and columns from -1 to 22, so some presses fall one step
                // outside each edge.
                f.engine->triggerKeyReactive(i % 7 - 1, i % 24 - 1);
                f.keyFrames();
            }
            // The only value asserted is that Speed Respond never holds more than six rows.
            QVERIFY(f.engine->speedRespondRows() <= 6);
        }
    }
};

QTEST_GUILESS_MAIN(TestLightReactiveEffects)
#include "test_lightreactiveeffects.moc"
