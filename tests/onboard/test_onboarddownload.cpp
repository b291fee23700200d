// The reports of the onboard download: key records, macro blocks, and the order of a
// whole download.
#include "onboarddownload.h"
#include "xmltext.h"

#include <QtTest>

using namespace OnboardDownload;

namespace {

// Builds a key record with every field written as decimal text through xmltext::copyField; repeat
// and mode default to 1, as most rows need them.
CustomKeyInfo rec(int code, int type, const QByteArray &value, int repeat = 1, int mode = 1)
{
    CustomKeyInfo r;
    xmltext::copyField(r.keyCode, QByteArray::number(code).constData());
    xmltext::copyField(r.operateType, QByteArray::number(type).constData());
    xmltext::copyField(r.Value, value.constData());
    xmltext::copyField(r.repeatNum, QByteArray::number(repeat).constData());
    xmltext::copyField(r.mode, QByteArray::number(mode).constData());
    return r;
}

// A record whose keyCode is "-1" and whose other fields keep their default state; the tests use it
// as the answer for a key that has no record.
CustomKeyInfo none()
{
    CustomKeyInfo r;
    xmltext::copyField(r.keyCode, "-1");
    return r;
}

// One key step of a macro, pressed when down is true and released otherwise; the delay goes in as
// decimal text, unclamped, so the clamping is left to macroBlock.
MacroInfo step(int usage, bool down, int delay)
{
    MacroInfo s;
    xmltext::copyField(s.type, "key");
    xmltext::copyField(s.keyCode, QByteArray::number(usage).constData());
    xmltext::copyField(s.operateExplain, down ? "down" : "up");
    xmltext::copyField(s.delay, QByteArray::number(delay).constData());
    return s;
}

// 132 key positions: the first 100 hold codes 4 to 103 (i = 99 gives 103), and positions 100 to
// 131 hold 0, which keyRecord turns into four zero bytes.
QList<int> layout132()
{
    QList<int> keys;
    for (int i = 0; i < 132; ++i)
        keys << (i < 100 ? 4 + i : 0);
    return keys;
}

} // namespace

class TestOnboardDownload : public QObject
{
    Q_OBJECT
private slots:
    // Each row gives an operate type, its value text and the four bytes keyRecord must return;
    // types 5 to 9 and -1 must all give four zero bytes.
    void keyRecords_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("FN1") << 0 << QByteArray("-20") << QByteArray::fromHex("14000000");
        QTest::newRow("Fn") << 0 << QByteArray("-10") << QByteArray::fromHex("01000000");
        QTest::newRow("remap A") << 0 << QByteArray("4") << QByteArray::fromHex("00040000");
        QTest::newRow("ctrl+alt+A") << 2 << QByteArray("5,4") << QByteArray::fromHex("13e0e204");
        QTest::newRow("ctrl+A") << 2 << QByteArray("1,4") << QByteArray::fromHex("13e00400");
        QTest::newRow("A alone") << 2 << QByteArray("0,4") << QByteArray::fromHex("13000400");
        QTest::newRow("three modifiers")
            << 2 << QByteArray("7,4") << QByteArray::fromHex("13e0e204");
        QTest::newRow("no comma") << 2 << QByteArray("7") << QByteArray::fromHex("13000000");
        QTest::newRow("wheel down") << 4 << QByteArray("4") << QByteArray::fromHex("1201ff00");
        QTest::newRow("back button") << 4 << QByteArray("6") << QByteArray::fromHex("12001000");
        QTest::newRow("mute") << 3 << QByteArray("2") << QByteArray::fromHex("07120000");
        QTest::newRow("macro") << 1 << QByteArray("3") << QByteArray::fromHex("10200200");
        for (int type : { 5, 6, 7, 8, 9, -1 })
            QTest::newRow(qPrintable(QString("type %1").arg(type)))
                << type << QByteArray("4") << QByteArray(4, '\0');
    }
    void keyRecords()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, value);
        QFETCH(QByteArray, bytes);
        // The record's own keyCode and the key argument are both 32, so only the type and value
        // decide the bytes.
        QCOMPARE(keyRecord(rec(32, type, value), 32, 2), bytes);
    }

    void keysWithoutRecordAndPlaceholders()
    {
        // Neither a missing record (keyCode -1) nor the placeholder code 0 yields any bytes,
        // whatever the record says.
        QCOMPARE(keyRecord(none(), 30, 0), QByteArray(4, '\0'));
        QCOMPARE(keyRecord(rec(0, 0, "4"), 0, 0), QByteArray(4, '\0'));
    }

    void macroReportsOfAPlayedMacro()
    {
        const QList<QByteArray> reports
            = macroReports(7, rec(30, 1, "1", 3, 2), { step(4, true, 20), step(4, false, 300) });
        // Five 64-byte reports. Bytes 4 and 5 hold the packet number and its payload length.
        // Report 0 carries 8 bytes from 6 to 13, then the first 50 bytes of the 248-byte block: 8
        // + 248 = 256 = 4 × 58 + 24.
        QCOMPARE(reports.size(), 5);
        QCOMPARE(reports.at(0).mid(0, 14),
            QByteArray::fromHex("01190700003a"
                                "0001000800030000"));
        // The two steps take 4 bytes each. Their last two bytes hold the delay, high byte first:
        // 20 gives 00 14 and 300 gives 01 2c.
        QCOMPARE(reports.at(0).mid(14, 8), QByteArray::fromHex("041000140400012c"));
        QCOMPARE(reports.at(0).mid(22), QByteArray(42, '\0'));
        const int lengths[] = { 58, 58, 58, 58, 24 };
        for (int p = 0; p < 5; ++p) {
            QCOMPARE(reports.at(p).size(), 64);
            QCOMPARE(int(reports.at(p).at(4)), p);
            QCOMPARE(int(reports.at(p).at(5)), lengths[p]);
        }
        // A delay beyond 16 bits is sent as the longest.
        const QByteArray block = macroBlock({ step(4, true, 70000) });
        // The block is always 248 bytes, padded even for a single step; 70000 does not fit in two
        // bytes, so it becomes ffff.
        QCOMPARE(block.size(), 248);
        QCOMPARE(block.mid(0, 4), QByteArray::fromHex("0410ffff"));
    }

    void blockSpreadsOverFivePackets()
    {
        QList<MacroInfo> steps;
        // 62 steps × 4 bytes fill the 248-byte block exactly, with no padding; the refusals test
        // shows that 63 steps are refused.
        for (int i = 0; i < 62; ++i)
            steps << step(4 + i % 20, i % 2 == 0, i);
        const QByteArray block = macroBlock(steps);
        const QList<QByteArray> reports = macroReports(0, rec(30, 1, "1"), steps);
        // Byte 9 holds the length of the steps in bytes (it was 8 for two steps). It is read as
        // quint8 because 248 is negative as a plain char.
        QCOMPARE(int(quint8(reports.at(0).at(9))), 248);
        QByteArray joined = reports.at(0).mid(14);
        for (int p = 1; p < 4; ++p)
            joined += reports.at(p).mid(6);
        // Reports 1 to 3 each add 58 bytes after their 6-byte header and report 4 adds 24: 50 +
        // 174 + 24 = 248.
        joined += reports.at(4).mid(6, 24);
        QCOMPARE(joined, block);
        QCOMPARE(reports.at(4).mid(30), QByteArray(34, '\0'));
    }

    void emptyConfiguration()
    {
        const Plan p = plan(
            layout132(), [](int, int) { return none(); },
            [](int, const CustomKeyInfo &) { return QList<MacroInfo>(); });
        QCOMPARE(p.refusal, Plan::Ready);
        // No record anywhere gives twenty key-data reports, all zero and none acknowledged yet.
        // Byte 2 counts two runs of ten, byte 4 counts the packet, and nine packets of 56 plus one
        // of 24 make 528 = 132 keys × 4 bytes.
        QCOMPARE(p.keysAndMacros.size(), 20);
        for (int i = 0; i < 20; ++i) {
            const QByteArray &r = p.keysAndMacros.at(i).bytes;
            QVERIFY(!p.keysAndMacros.at(i).acknowledged);
            QCOMPARE(int(r.at(1)), 0x18);
            QCOMPARE(int(r.at(2)), i / 10);
            QCOMPARE(int(r.at(4)), i % 10);
            QCOMPARE(int(r.at(5)), i % 10 == 9 ? 24 : 56);
            QCOMPARE(r.mid(6), QByteArray(58, '\0'));
        }
        // All ten macro slots are still sent empty, five reports each, with byte 2 the slot and
        // byte 4 the packet; this matches the refusal at eleven macro keys.
        QCOMPARE(p.emptySlots.size(), 50);
        for (int i = 0; i < 50; ++i) {
            const QByteArray &r = p.emptySlots.at(i).bytes;
            QCOMPARE(r.left(6),
                QByteArray::fromHex("0119") + char(i / 5) + char(0) + char(i % 5)
                    + char(i % 5 == 4 ? 24 : 58));
            QCOMPARE(r.mid(6), QByteArray(58, '\0'));
        }
    }

    void macroSlotsInKeyOrder()
    {
        // Default: macro keys 5, 20, 40; FN1: 10, 30.
        QMap<int, QList<int>> macroKeys;
        // The codes in layout132 are the position plus 4, so these lists name positions 5, 20, 40
        // on layer 0 and 10, 30 on layer 1.
        macroKeys[0] = { 5 + 4, 20 + 4, 40 + 4 };
        macroKeys[1] = { 10 + 4, 30 + 4 };
        const Plan p = plan(
            layout132(),
            [&](int layer, int code) {
                return macroKeys.value(layer).contains(code) ? rec(code, 1, "1") : none();
            },
            [](int, const CustomKeyInfo &) { return QList<MacroInfo> { step(4, true, 1) }; });
        QCOMPARE(p.refusal, Plan::Ready);
        QList<int> slotNumbers;
        using Sent = QPair<int, int>; // (command, slot or key-data packet)
        QList<Sent> order;
        for (const Plan::Report &r : p.keysAndMacros) {
            const int command = r.bytes.at(1);
            // Only packet 0 of each slot adds its number, so each slot is counted once. The
            // numbers must run 0 to 4 in the order the keys come.
            if (command == 0x19 && r.bytes.at(4) == 0)
                slotNumbers << r.bytes.at(2);
            // Slot reports are keyed by their slot (byte 2) and key-data reports by their packet
            // (byte 4).
            order << qMakePair(command, int(r.bytes.at(command == 0x19 ? 2 : 4)));
        }
        QCOMPARE(slotNumbers, QList<int>({ 0, 1, 2, 3, 4 }));
        // Each slot's five reports come right before the key-data report holding its key.
        const int firstData = order.indexOf(qMakePair(0x18, 0));
        const QList<Sent> slot0 = QVector<Sent>(5, qMakePair(0x19, 0)).toList();
        QCOMPARE(order.mid(0, 5), slot0);
        QCOMPARE(firstData, 5);
        // Key 9 (index 5) in packet 0 names slot 0.
        const QByteArray packet0 = p.keysAndMacros.at(5).bytes;
        QCOMPARE(packet0.mid(6 + 5 * 4, 4), QByteArray::fromHex("10090000"));
        // The five used slots leave slots 5 to 9 for the empty-slot reports: 5 × 5 = 25.
        QCOMPARE(p.emptySlots.size(), 25);
        QCOMPARE(int(p.emptySlots.first().bytes.at(2)), 5);
    }

    void refusals_data()
    {
        QTest::addColumn<int>("macroKeyCount");
        QTest::addColumn<int>("steps");
        QTest::addColumn<bool>("keys");
        QTest::addColumn<int>("refusal");
        QTest::newRow("eleven macro keys") << 11 << 1 << true << int(Plan::TooManyMacroKeys);
        QTest::newRow("ten macro keys") << 10 << 1 << true << int(Plan::Ready);
        QTest::newRow("63 steps") << 1 << 63 << true << int(Plan::MacroTooLong);
        QTest::newRow("no keys") << 0 << 0 << false << int(Plan::NoKeys);
    }
    void refusals()
    {
        QFETCH(int, macroKeyCount);
        QFETCH(int, steps);
        QFETCH(bool, keys);
        QFETCH(int, refusal);
        QList<MacroInfo> macro;
        for (int i = 0; i < steps; ++i)
            macro << step(4, i % 2 == 0, 1);
        const Plan p = plan(
            keys ? layout132() : QList<int>(),
            [&](int layer, int code) {
                // Codes start at 4, so this gives exactly macroKeyCount macro keys on layer 0 (11
                // gives codes 4 to 14).
                return layer == 0 && code < 4 + macroKeyCount ? rec(code, 1, "1") : none();
            },
            [&](int, const CustomKeyInfo &) { return macro; });
        QCOMPARE(int(p.refusal), refusal);
        // A refused plan carries no key or macro reports at all.
        QCOMPARE(p.keysAndMacros.isEmpty(), refusal != Plan::Ready);
    }
};

// Runs with no window system, since only byte arrays are checked.
QTEST_GUILESS_MAIN(TestOnboardDownload)
#include "test_onboarddownload.moc"
