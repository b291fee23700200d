// Key data of a mouse button (0x47): the reports built from a key record and its macro,
// and what a simulated mouse receives and echoes.
#include "hidcmdframe.h"
#include "mainhidinterface.h"
#include "mousekeydata.h"
#include "reportlog.h"
#include "simhid.h"
#include "xmltext.h"

#include <QtTest>

namespace {

// Every field of the record is text that MouseKeyData::build parses, so a test can pass values
// that are not numbers or do not fit in a byte. The key code is always "2", and mode and repeat
// default to "1".
CustomKeyInfo keyRecord(
    const char *type, const char *value, const char *mode = "1", const char *repeat = "1")
{
    CustomKeyInfo r;
    xmltext::copyField(r.keyCode, "2");
    xmltext::copyField(r.operateType, type);
    xmltext::copyField(r.Value, value);
    xmltext::copyField(r.mode, mode);
    xmltext::copyField(r.repeatNum, repeat);
    return r;
}

// One macro step with all four fields given as text, so tests can use codes and delays beyond what
// the step bytes can hold.
MacroInfo step(const char *type, const char *keyCode, const char *explain, const char *delay)
{
    MacroInfo s;
    xmltext::copyField(s.type, type);
    xmltext::copyField(s.keyCode, keyCode);
    xmltext::copyField(s.operateExplain, explain);
    xmltext::copyField(s.delay, delay);
    return s;
}

// `count` key steps of usage 4, pressed and released by turns, 20 ms apart.
QList<MacroInfo> keySteps(int count)
{
    QList<MacroInfo> steps;
    // Even indices are presses and odd ones releases, so an odd count ends on a press; with usage
    // 4 and 20 ms each step encodes as 04, then 10 or 00, then 00 14.
    for (int i = 0; i < count; ++i)
        steps << step("key", "4", i % 2 ? "up" : "down", "20");
    return steps;
}

// A 64-byte report from its leading bytes, the rest zero.
QByteArray reportOf(const char *hex)
{
    // leftJustified pads with zero bytes up to 64 but never truncates, so a hex string longer than
    // 64 bytes would give a longer array and fail the comparison.
    return QByteArray::fromHex(hex).leftJustified(64, '\0');
}

} // namespace

// Each case builds its bytes through MouseKeyData::build, stream or macroBytes and compares them
// as spaced hex, so a failure prints the differing byte.
class TestMouseKeyData : public QObject
{
    Q_OBJECT

private slots:
    // simhid::reset runs before every test, so a mouse plugged or silenced by the echo test does
    // not carry into the next one.
    void init() { simhid::reset(); }

    // One report for every simple function: the stream from byte 6, [5] = 0x3A.
    void simpleFunctionsGoInOneReport_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("expected");
        // Byte 2 is derived from the button index, not the index itself: button 4 gives 01 here,
        // button 5 gives 00, button 0 gives FF and buttons 6 and 7 give 02 and 03.
        QTest::newRow("Right Click remapped to usage 4")
            << 4 << "0"
            << "4" << reportOf("01 47 01 00 00 3A 03 02 00 00 00 00 00 00 04");
        QTest::newRow("wheel down on Center Click")
            << 5 << "4"
            << "4" << reportOf("01 47 00 00 00 3A 03 01 00 00 00 00 00 00 FF");
        QTest::newRow("wheel up on Left Click")
            << 0 << "4"
            << "3" << reportOf("01 47 FF 00 00 3A 03 01 00 00 00 00 00 00 01");
        QTest::newRow("mouse forward on Dpi Loop")
            << 1 << "4"
            << "6" << reportOf("01 47 04 00 00 3A 01 00 00 00 00 00 00 00 10");
        QTest::newRow("Sniper Key has no device code")
            << 2 << "4"
            << "7" << reportOf("01 47 02 00 00 3A 01 00 00 00 00 00 00 00 00");
        // A mouse value that does not parse gives the same report as Sniper Key: byte 6 is 01 and
        // byte 14 stays zero.
        QTest::newRow("mouse value not a number is no button")
            << 4 << "4"
            << "abc" << reportOf("01 47 01 00 00 3A 01 00 00 00 00 00 00 00 00");
        QTest::newRow("multimedia 8 on Backward_L")
            << 3 << "3"
            << "8" << reportOf("01 47 03 00 00 3A 03 03 00 00 00 00 00 00 30");
        // An unknown multimedia value still gives an upload: the bytes 03 03 stay and only the
        // code at byte 14 is zero.
        QTest::newRow("unknown multimedia value")
            << 3 << "3"
            << "13" << reportOf("01 47 03 00 00 3A 03 03 00 00 00 00 00 00 00");
        // Modifier mask 3 has its two low bits set and yields E0 and E1 before usage 04; byte 7
        // counts the three codes written.
        QTest::newRow("Ctrl+Shift+A on Forward_R")
            << 6 << "2"
            << "3,4" << reportOf("01 47 02 00 00 3A 04 03 00 00 00 00 00 00 E0 E1 04");
        // Mask 2 yields only E1, so byte 7 drops to 02 for the two codes.
        QTest::newRow("Shift+A: one modifier")
            << 6 << "2"
            << "2,4" << reportOf("01 47 02 00 00 3A 04 02 00 00 00 00 00 00 E1 04");
        // Mask 13 sets three bits, but only the lowest and highest modifier, E0 and E3, are
        // written, so byte 7 is 03 with usage 05 last.
        QTest::newRow("three modifiers: lowest and highest")
            << 7 << "2"
            << "13,5" << reportOf("01 47 03 00 00 3A 04 03 00 00 00 00 00 00 E0 E3 05");
        // Disable clears bytes 6 and 7 as well as the code, leaving only the report prefix and 3A.
        QTest::newRow("disable on Backward_R")
            << 7 << "5"
            << "0" << reportOf("01 47 03 00 00 3A 00 00 00 00 00 00 00 00 00");
    }

    void simpleFunctionsGoInOneReport()
    {
        QFETCH(int, button);
        QFETCH(QString, type);
        QFETCH(QString, value);
        QFETCH(QByteArray, expected);
        // A three-step macro is passed on purpose: for these types it must not turn into chunk
        // reports, so exactly one report comes back and acknowledged stays false, unlike a macro
        // upload.
        const MouseKeyData::Upload upload = MouseKeyData::build(
            button, keyRecord(type.toLatin1(), value.toLatin1()), keySteps(3));
        QCOMPARE(upload.outcome, MouseKeyData::Upload::Send);
        QVERIFY(!upload.acknowledged);
        QCOMPARE(upload.reports.size(), 1);
        QCOMPARE(upload.reports.at(0).toHex(' '), expected.toHex(' '));
    }

    // Functions the host performs, a missing record, an unknown button and values no
    // report can carry send nothing.
    void nothingIsSent_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("outcome");
        // NothingToSend covers the host-side types 6 to 9, a missing record, a type that does not
        // parse and an out-of-range button; BadValue is kept for numbers that parse but exceed a
        // byte.
        const int nothing = MouseKeyData::Upload::NothingToSend;
        const int bad = MouseKeyData::Upload::BadValue;
        QTest::newRow("text") << 4 << "6"
                              << "hello" << nothing;
        QTest::newRow("switch profile") << 4 << "7"
                                        << "2" << nothing;
        QTest::newRow("launch") << 4 << "8"
                                << "/usr/bin/true" << nothing;
        QTest::newRow("shortcut") << 4 << "9"
                                  << "1" << nothing;
        // A type and value of -1 stand for no record at all.
        QTest::newRow("no record (Default)") << 4 << "-1"
                                             << "-1" << nothing;
        QTest::newRow("type not a number") << 4 << "abc"
                                           << "4" << nothing;
        // The other tests use buttons 0 to 7; 8 and -1 fall outside that range and give no report.
        QTest::newRow("button 8") << 8 << "0"
                                  << "4" << nothing;
        QTest::newRow("button -1") << -1 << "0"
                                   << "4" << nothing;
        // 300 and 256 do not fit in a byte, so the build refuses them rather than sending their
        // low bytes 2C and 00.
        QTest::newRow("remap beyond a byte") << 4 << "0"
                                             << "300" << bad;
        QTest::newRow("combination key beyond a byte") << 4 << "2"
                                                       << "1,256" << bad;
    }

    void nothingIsSent()
    {
        QFETCH(int, button);
        QFETCH(QString, type);
        QFETCH(QString, value);
        QFETCH(int, outcome);
        const MouseKeyData::Upload upload
            = MouseKeyData::build(button, keyRecord(type.toLatin1(), value.toLatin1()), {});
        QCOMPARE(int(upload.outcome), outcome);
        QVERIFY(upload.reports.isEmpty());
    }

    // Chunks at stream offsets 0, 0x38, 0x68, 0x98 with their payload lengths, then the
    // end report; a macro beyond four chunks is refused whole.
    void macroChunks_data()
    {
        QTest::addColumn<int>("steps");
        QTest::addColumn<QList<int>>("lengths"); // [5] of each chunk
        // With no steps the stream is only the 8-byte header, so one chunk carries 8 bytes.
        QTest::newRow("no steps") << 0 << QList<int>({ 8 });
        // 12 steps are 48 bytes plus the 8-byte header, 56 = 0x38, which fills the first chunk
        // exactly.
        QTest::newRow("12 steps, one full chunk") << 12 << QList<int>({ 0x38 });
        // 13 steps make 60 bytes: 0x38 in the first chunk and 4 left for a second.
        QTest::newRow("13 steps") << 13 << QList<int>({ 0x38, 4 });
        // The second and third chunks carry at most 0x30, so 24 steps, 104 bytes, split as 0x38 +
        // 0x30.
        QTest::newRow("24 steps") << 24 << QList<int>({ 0x38, 0x30 });
        QTest::newRow("25 steps") << 25 << QList<int>({ 0x38, 0x30, 4 });
        QTest::newRow("37 steps") << 37 << QList<int>({ 0x38, 0x30, 0x30, 4 });
        // 50 steps give 208 bytes, filling four chunks as 0x38 + 0x30 + 0x30 + 0x38; the fourth
        // chunk may again carry 0x38.
        QTest::newRow("50 steps, the most") << 50 << QList<int>({ 0x38, 0x30, 0x30, 0x38 });
        // 51 steps need 212 bytes, more than the four chunks hold, so the whole macro is refused.
        QTest::newRow("51 steps") << 51 << QList<int>();
        QTest::newRow("60 steps") << 60 << QList<int>();
    }

    void macroChunks()
    {
        QFETCH(int, steps);
        QFETCH(QList<int>, lengths);
        const QList<MacroInfo> macro = keySteps(steps);
        const MouseKeyData::Upload upload
            = MouseKeyData::build(6, keyRecord("1", "3", "2", "5"), macro);
        if (lengths.isEmpty()) {
            QCOMPARE(upload.outcome, MouseKeyData::Upload::MacroTooLong);
            QVERIFY(upload.reports.isEmpty());
            return;
        }
        QCOMPARE(upload.outcome, MouseKeyData::Upload::Send);
        QVERIFY(upload.acknowledged);
        // One report per chunk plus a single end report.
        QCOMPARE(upload.reports.size(), lengths.size() + 1);

        // The chunks put together give the stream back.
        QByteArray header = QByteArray::fromHex("05 01 00 00 00 05 00 00");
        // Header byte 3 holds four bytes per step; at most 50 steps are accepted, so it stays at
        // or below 200 and fits the byte.
        header[3] = char(steps * 4);
        const QByteArray expectedStream = header + MouseKeyData::macroBytes(macro);
        QByteArray stream;
        // Each offset is the sum of the payload lengths before it: 0x38, then 0x38 + 0x30 = 0x68,
        // then 0x68 + 0x30 = 0x98.
        const int offsets[] = { 0x00, 0x38, 0x68, 0x98 };
        for (int i = 0; i < lengths.size(); ++i) {
            const QByteArray &r = upload.reports.at(i);
            QCOMPARE(r.size(), 64);
            // Every chunk starts 01 47, then 02 for button 6, then 00; only the end report has FF
            // in byte 3.
            QCOMPARE(r.left(4).toHex(' '), QByteArray("01 47 02 00"));
            QCOMPARE(int(static_cast<unsigned char>(r.at(4))), offsets[i]);
            QCOMPARE(int(static_cast<unsigned char>(r.at(5))), lengths.at(i));
            // The payload starts at byte 6, so a report holds at most 58 stream bytes and the
            // bytes after the payload must be zero.
            stream += r.mid(6, lengths.at(i));
            QCOMPARE(r.mid(6 + lengths.at(i)), QByteArray(58 - lengths.at(i), '\0'));
        }
        QCOMPARE(stream.toHex(' '), expectedStream.toHex(' '));
        // The end report has FF FF in bytes 3 and 4, where chunks hold 00 and the offset, and
        // carries 3A followed by 05.
        QCOMPARE(upload.reports.last().toHex(' '), reportOf("01 47 02 FF FF 3A 05").toHex(' '));
    }

    // Four bytes per step: code, flags, delay high, delay low.
    void macroStepBytes_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("keyCode");
        QTest::addColumn<QString>("explain");
        QTest::addColumn<QString>("delay");
        QTest::addColumn<QByteArray>("bytes");
        // 300 ms is 0x012C, written high byte first; byte 1 is 10 for a key press and 00 for a
        // release.
        QTest::newRow("key down, 300 ms") << "key"
                                          << "65"
                                          << "down"
                                          << "300" << QByteArray::fromHex("41 10 01 2C");
        QTest::newRow("key up, 20 ms") << "key"
                                       << "65"
                                       << "up"
                                       << "20" << QByteArray::fromHex("41 00 00 14");
        // Key code 321 is 0x141 and only its low byte 41 is kept.
        QTest::newRow("key code low byte") << "key"
                                           << "321"
                                           << "up"
                                           << "0" << QByteArray::fromHex("41 00 00 00");
        // Mouse steps add the low bit to the flags, giving 11 for down and 01 for up, and codes
        // 513/514, 516/517 and 519/520 become 01, 02 and 04.
        QTest::newRow("left down") << "mouse"
                                   << "513"
                                   << "down"
                                   << "5" << QByteArray::fromHex("01 11 00 05");
        QTest::newRow("left up") << "mouse"
                                 << "514"
                                 << "up"
                                 << "5" << QByteArray::fromHex("01 01 00 05");
        QTest::newRow("right down") << "mouse"
                                    << "516"
                                    << "down"
                                    << "0" << QByteArray::fromHex("02 11 00 00");
        QTest::newRow("right up") << "mouse"
                                  << "517"
                                  << "up"
                                  << "0" << QByteArray::fromHex("02 01 00 00");
        QTest::newRow("middle down") << "mouse"
                                     << "519"
                                     << "down"
                                     << "0" << QByteArray::fromHex("04 11 00 00");
        QTest::newRow("middle up") << "mouse"
                                   << "520"
                                   << "up"
                                   << "0" << QByteArray::fromHex("04 01 00 00");
        // Code 522 maps to no button byte but still takes four bytes.
        QTest::newRow("wheel keeps four bytes") << "mouse"
                                                << "522"
                                                << "down"
                                                << "1" << QByteArray::fromHex("00 11 00 01");
        // A type that is neither key nor mouse gives code 00 with the press flag 10 and no mouse
        // bit.
        QTest::newRow("neither key nor mouse") << "pause"
                                               << "7"
                                               << "down"
                                               << "1" << QByteArray::fromHex("00 10 00 01");
        // Delays clamp to 0 to 65535: 70000 becomes FF FF and -5 becomes 00 00.
        QTest::newRow("delay beyond two bytes") << "key"
                                                << "4"
                                                << "up"
                                                << "70000" << QByteArray::fromHex("04 00 FF FF");
        QTest::newRow("negative delay") << "key"
                                        << "4"
                                        << "up"
                                        << "-5" << QByteArray::fromHex("04 00 00 00");
    }

    void macroStepBytes()
    {
        QFETCH(QString, type);
        QFETCH(QString, keyCode);
        QFETCH(QString, explain);
        QFETCH(QString, delay);
        QFETCH(QByteArray, bytes);
        const MacroInfo s
            = step(type.toLatin1(), keyCode.toLatin1(), explain.toLatin1(), delay.toLatin1());
        QCOMPARE(MouseKeyData::macroBytes({ s }).toHex(' '), bytes.toHex(' '));
        // A step after it stays aligned.
        const QByteArray two = MouseKeyData::macroBytes({ s, step("key", "5", "up", "1") });
        // mid(4) lines up only if the first step took exactly four bytes, whatever its type.
        QCOMPARE(two.mid(4).toHex(' '), QByteArray::fromHex("05 00 00 01").toHex(' '));
    }

    // Play mode and repeat count go into the header, kept within what the mouse knows.
    void macroHeader_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("repeat");
        QTest::addColumn<QByteArray>("header");
        // Header byte 1 is the mode minus one and byte 5 the repeat count; byte 3 is 08 from the
        // two steps of four bytes each.
        QTest::newRow("mode 1, once") << "1"
                                      << "1" << QByteArray::fromHex("05 00 00 08 00 01 00 00");
        QTest::newRow("mode 4, 255 times")
            << "4"
            << "255" << QByteArray::fromHex("05 03 00 08 00 FF 00 00");
        // Mode 0 clamps up to 00, and 300 repeats clamp down to FF.
        QTest::newRow("mode 0, repeats beyond a byte")
            << "0"
            << "300" << QByteArray::fromHex("05 00 00 08 00 FF 00 00");
        // Mode 7 clamps to 03, the same as mode 4.
        QTest::newRow("mode 7") << "7"
                                << "2" << QByteArray::fromHex("05 03 00 08 00 02 00 00");
    }

    void macroHeader()
    {
        QFETCH(QString, mode);
        QFETCH(QString, repeat);
        QFETCH(QByteArray, header);
        // stream returns the header followed by the step bytes, without splitting them into
        // reports.
        const QByteArray s = MouseKeyData::stream(
            keyRecord("1", "1", mode.toLatin1(), repeat.toLatin1()), keySteps(2));
        QCOMPARE(s.left(8).toHex(' '), header.toHex(' '));
    }

    // The reports reach a simulated mouse as built; it echoes each one unless silent.
    void mouseEchoesKeyData_data()
    {
        QTest::addColumn<bool>("silent");
        QTest::newRow("echoing") << false;
        QTest::newRow("silent") << true;
    }

    void mouseEchoesKeyData()
    {
        QFETCH(bool, silent);
        // The handle from plugMouse selects this mouse for its path, for silencing and for the log
        // of what it received.
        const int mouse = simhid::plugMouse();
        // A silenced mouse still receives and logs the 0x47 reports but sends no echo for them.
        if (silent)
            simhid::setSilent(mouse, Mouse0x47Cmd);
        MainHidInterFace hid(0, "VM16");
        ReportLog log(&hid);
        // The test expects hidOpenPath and writeHidCmd to return 0 when they succeed.
        QCOMPARE(hid.hidOpenPath(simhid::path(mouse)), 0);
        hid.start();
        const MouseKeyData::Upload upload
            = MouseKeyData::build(4, keyRecord("1", "1", "1", "1"), keySteps(13));
        // 13 steps give two chunks plus the end report.
        QCOMPARE(upload.reports.size(), 3);
        // r is a copy, so the non-const data() gives a writable buffer without touching
        // upload.reports.
        for (QByteArray r : upload.reports)
            QCOMPARE(hid.writeHidCmd(reinterpret_cast<unsigned char *>(r.data()), 64), 0);
        // QTRY_COMPARE retries until the mouse has logged all three reports in the order written.
        QTRY_COMPARE(simhid::writtenWith(mouse, Mouse0x47Cmd), upload.reports);
        QTRY_VERIFY(!log.serial.isEmpty()); // the answer to the query written before
        // A second query after them: the mouse answers in order, so once its answer is in,
        // every echo the mouse gave is in too.
        HidCmdFrame query(DeviceSn0x15Cmd);
        QCOMPARE(hid.writeHidCmd(query.data(), HidCmdFrame::Size), 0);
        // The count of 2 is the earlier answer plus this one; the timeout is raised from QTRY's
        // default of 5 s to 20 s.
        QTRY_COMPARE_WITH_TIMEOUT(log.serial.size(), 2, 20000);
        QList<QByteArray> echoes;
        // Only reports whose byte 1 is the 0x47 command count as echoes; the serial answers are
        // left out.
        for (const ReportLog::Data &d : log.data)
            if (d.report.at(1) == char(Mouse0x47Cmd))
                echoes << d.report;
        // An echo must repeat its written report byte for byte, in the same order.
        QCOMPARE(echoes, silent ? QList<QByteArray>() : upload.reports);
        hid.hidClose();
    }
};

// QTEST_GUILESS_MAIN runs with a core application only, since these tests build bytes and talk to
// the simulated device without widgets.
QTEST_GUILESS_MAIN(TestMouseKeyData)
#include "test_mousekeydata.moc"
