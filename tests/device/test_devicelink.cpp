/*
 * Drives DDeviceKeyboardLink and DDeviceHidCmdSend against simhid's simulated devices. The tests
 * check which reports the link exchanges when it opens, what it keeps from the answers, and how it
 * behaves with silent, broken or failing devices. Each test plugs a device, tells the simulator
 * which exchanges to expect, and opens a link on a record built by recordOf. It then waits through
 * QTRY macros or waitForHandshakes until the link's own thread has done its work. The simulator is
 * reset before every test and checked after it for open handles and misuse, so every link or
 * interface must be closed by the end of its test.
 */
#include "ddevicehidcmdsend.h"
#include "ddevicekeyboardlink.h"
#include "hidcmdframe.h"
#include "mainhidinterface.h"
#include "simhid.h"

#include <QtTest>

#include <memory>

namespace {

// Fills the record a link opens from: the simulator's path for that device, the model text and the
// kind, which is 0 for the keyboards and 1 for the mouse in these tests.
hidStructInfo recordOf(int device, const char *model, int kind)
{
    hidStructInfo info;
    HidTextField::copy(info.hidPath, simhid::path(device).toLatin1());
    HidTextField::copy(info.hidName, model);
    info.kind = kind;
    return info;
}

// Gives the first two bytes of a report for the command: the report id, then the command byte that
// handshakesSince reads at index 1. expectExchanges is given these prefixes instead of whole
// reports.
QByteArray header(unsigned char command)
{
    return simhid::report(command).left(2);
}

// QCOMPARE is a macro, so a braced list with commas cannot be passed to it directly; this turns
// the list into a QList<int> value first.
QList<int> ints(std::initializer_list<int> values)
{
    return QList<int>(values);
}

// Handshakes (0x01) the link wrote to the device at or after `since` (device clock).
int handshakesSince(int device, qint64 since)
{
    int n = 0;
    // The bool adds 0 or 1. A write counts only if it is at or after since and its command byte is
    // the handshake.
    for (const simhid::Written &w : simhid::written(device))
        n += w.atNs >= since && w.report.at(1) == char(ShakeHands0x01Cmd);
    return n;
}

// Waits until the link has written `count` handshakes since `since`. The handshakes come
// from a timer of the link's thread and leave through the same queue as every other
// report: once the second one is written, that thread has turned its event loop for a
// whole handshake interval after `since`, so whatever the device had sent by then has
// been handled, and every report the link queued before has been written.
bool waitForHandshakes(int device, qint64 since, int count = 2)
{
    // Gives up after 20000 ms and returns false, which the callers turn into a failed QVERIFY
    // rather than a hang.
    return QTest::qWaitFor([&] { return handshakesSince(device, since) >= count; }, 20000);
}

} // namespace

class TestDeviceLink : public QObject
{
    Q_OBJECT

private slots:
    // Each test starts with no devices and no recorded writes, so counts such as
    // writtenWith(...).size() cover that test alone.
    void init() { simhid::reset(); }

    void cleanup()
    {
        // Runs after the test's link has gone out of scope. A handle still open, or any misuse the
        // simulator logged, fails the test that caused it.
        QCOMPARE(simhid::openHandles(), 0);
        QCOMPARE(simhid::misuse(), QStringList());
    }

    void keyboardOpensWithSerialThenModeLists()
    {
        const int kb = simhid::plugKeyboard();
        // Order matters: the serial query comes first, then the two mode lists. strictProblems
        // below reports any difference from this sequence.
        simhid::expectExchanges(kb,
            { header(DeviceSn0x15Cmd), header(LightMode0x0ACmd), header(SideLightMode0x02Cmd) });
        // 3 is the thread index, and it must come back unchanged from the interface below.
        DDeviceKeyboardLink link(3);
        link.openDevice(recordOf(kb, "VK108", 0));
        QVERIFY(link.getHidInterface()->isHidOpen());
        // The mode lists are filled on the link's thread, hence QTRY. Device info is expected to
        // be ready by the time the lists are.
        QTRY_VERIFY(link.isLightModeListReady());
        QVERIFY(link.isDeviceInfoReady());
        QCOMPARE(simhid::strictProblems(), QStringList());

        const QString serial = QString::fromLatin1(simhid::facts(kb).serial);
        QCOMPARE(link.getSerialNumber(), serial);
        QCOMPARE(link.getHidInterface()->getSerialNumber(), serial);
        QCOMPARE(link.getHidInterface()->getThreadIndex(), 3);
        QCOMPARE(link.getKeyboardLightModeInfo().lightTypeList, ints({ 1, 2, 3, 4, 5 }));
        QCOMPARE(link.getKeyboardLightModeInfo().speedMax, 4);
        QCOMPARE(link.getSideLightModeInfo().lightTypeList, ints({ 1, 2, 3 }));
        QCOMPARE(link.getSideLightModeInfo().brightnessMax, 4);
    }

    void mouseOpensWithSerialThenItsThreeLists()
    {
        const int mouse = simhid::plugMouse();
        // A mouse is asked only the serial and one list command. All three lists checked below
        // come from that single answer.
        simhid::expectExchanges(
            mouse, { header(DeviceSn0x15Cmd), header(MouseLightModeList0x43Cmd) });
        DDeviceKeyboardLink link(0);
        link.openDevice(recordOf(mouse, "VM16", 1));
        QTRY_VERIFY(link.isLightModeListReady());
        // One handshake after this moment shows the link's thread ran on past the lists, so any
        // extra exchange would already appear in strictProblems.
        QVERIFY(waitForHandshakes(mouse, simhid::nowNs(), 1));
        QCOMPARE(simhid::strictProblems(), QStringList());
        // 1, 2, A5, 4, 5, 7, 5A, 3, 3, 9, A5, 2, 2
        QCOMPARE(link.getMouseLightModeInfo().lightTypeList, ints({ 1, 2 }));
        QCOMPARE(link.getMouseLightModeInfo().speedMax, 4);
        QCOMPARE(link.getMouseLightModeInfo().brightnessMax, 5);
        QCOMPARE(link.getMouseScrollLightModeInfo().lightTypeList, ints({ 7 }));
        QCOMPARE(link.getMouseScrollLightModeInfo().speedMax, 3);
        QCOMPARE(link.getMouseLogoLightModeInfo().lightTypeList, ints({ 9 }));
        QCOMPARE(link.getMouseLogoLightModeInfo().brightnessMax, 2);
    }

    // Each row sets the serial the simulated keyboard reports and the serial stored on the link.
    // written says what the link must send with the serial write command: empty for no write,
    // fresh for a newly made serial, or otherwise the exact stored text. The rows show that a
    // device serial of 32 plain characters is kept. A short, missing, spaced or path-like one is
    // replaced by the stored serial when that serial is valid, and by a fresh one otherwise.
    void serialHandshake_data()
    {
        QTest::addColumn<QByteArray>("deviceSerial");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("written"); // "" none, "fresh", or the text

        const QByteArray good = "0123456789abcdefABCDEF0123456789";
        const QString stored = "S0000000000000000000000000000042";
        QTest::newRow("valid") << good << stored << "";
        QTest::newRow("31 characters, none stored") << good.left(31) << ""
                                                    << "fresh";
        QTest::newRow("31 characters, stored") << good.left(31) << stored << stored;
        QTest::newRow("none, stored") << QByteArray() << stored << stored;
        QTest::newRow("path characters") << QByteArray("../../../../../../../../../../etc") << ""
                                         << "fresh";
        QTest::newRow("spaces") << QByteArray("0123456789 bcdefABCDEF0123456789") << stored
                                << stored;
        QTest::newRow("invalid stored") << QByteArray() << "short/one"
                                        << "fresh";
    }

    void serialHandshake()
    {
        QFETCH(QByteArray, deviceSerial);
        QFETCH(QString, stored);
        QFETCH(QString, written);
        const int kb = simhid::plugKeyboard();
        simhid::DeviceFacts facts = simhid::facts(kb);
        facts.serial = deviceSerial;
        simhid::setFacts(kb, facts);
        // The write command is expected between the serial query and the mode lists only when the
        // row says a serial is written.
        QList<QByteArray> expected = { header(DeviceSn0x15Cmd) };
        if (!written.isEmpty())
            expected << header(WriteSn0x16Cmd);
        expected << header(LightMode0x0ACmd) << header(SideLightMode0x02Cmd);
        simhid::expectExchanges(kb, expected);

        DDeviceKeyboardLink link(0);
        link.setStoredSerialNumber(stored);
        link.openDevice(recordOf(kb, "VK108", 0));
        QTRY_VERIFY(link.isLightModeListReady());
        QCOMPARE(simhid::strictProblems(), QStringList());

        const QString serial = link.getSerialNumber();
        // Whichever way the serial was chosen, the one the link ends with must pass the link's own
        // validity check.
        QVERIFY(DDeviceKeyboardLink::isValidSerialNumber(serial));
        if (written.isEmpty()) {
            QCOMPARE(serial, QString::fromLatin1(deviceSerial));
            return;
        }
        // The written report is 64 bytes: a six-byte head, the 32 serial characters at bytes 6 to
        // 37, then 26 zero bytes up to the end.
        const QByteArray report = simhid::writtenWith(kb, WriteSn0x16Cmd).value(0);
        QCOMPARE(report.left(6), QByteArray::fromHex("011600000020"));
        QCOMPARE(QString::fromLatin1(report.mid(6, 32)), serial);
        QCOMPARE(report.mid(38).count('\0'), 26);
        // A fresh serial is 32 lower-case hex digits, while a reused one must equal the stored
        // text exactly.
        if (written == "fresh")
            QVERIFY(QRegularExpression("^[0-9a-f]{32}$").match(serial).hasMatch());
        else
            QCOMPARE(serial, written);
    }

    void silentDeviceStaysUnidentified()
    {
        const int kb = simhid::plugKeyboard();
        // The device never answers the serial query, so the link must not go on to ask for the
        // mode lists.
        simhid::setSilent(kb, DeviceSn0x15Cmd);
        simhid::expectExchanges(kb, { header(DeviceSn0x15Cmd) });
        DDeviceKeyboardLink link(0);
        link.openDevice(recordOf(kb, "VK108", 0));
        QTRY_COMPARE(simhid::writtenWith(kb, DeviceSn0x15Cmd).size(), 1);
        // Counts two handshakes from the moment the serial query was written. By then the link has
        // had a full interval to react, and the expectation of a single exchange shows it asked
        // nothing more.
        QVERIFY(waitForHandshakes(kb, simhid::written(kb).constFirst().atNs));
        QCOMPARE(simhid::strictProblems(), QStringList());
        QCOMPARE(link.getSerialNumber(), QString());
        QVERIFY(!link.isLightModeListReady());
        QVERIFY(!link.isDeviceInfoReady());
    }

    // Broken mode-list answers end the open without crash or hang.
    void brokenModeAnswers_data()
    {
        // kind picks a keyboard or the mouse, command is the list query whose reply is replaced,
        // and ready is what isLightModeListReady must report afterwards. A list with no marker is
        // still accepted, and so is the eight-byte short report. An answer carrying another
        // command byte leaves the lists unready.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("command");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("ready");

        QTest::newRow("keyboard list without marker")
            << 0 << int(LightMode0x0ACmd) << simhid::report(LightMode0x0ACmd, QByteArray(58, 1))
            << true;
        QTest::newRow("keyboard answer of another command")
            << 0 << int(LightMode0x0ACmd) << simhid::report(Led0x07Cmd, "\x01\xa5\x02\x02")
            << false;
        QTest::newRow("mouse lists without marker")
            << 1 << int(MouseLightModeList0x43Cmd)
            << simhid::report(MouseLightModeList0x43Cmd, QByteArray(58, 3)) << true;
        QTest::newRow("short report") << 1 << int(MouseLightModeList0x43Cmd)
                                      << QByteArray::fromHex("0143000000000102") << true;
    }

    void brokenModeAnswers()
    {
        QFETCH(int, kind);
        QFETCH(int, command);
        QFETCH(QByteArray, reply);
        QFETCH(bool, ready);
        const int device = kind == 0 ? simhid::plugKeyboard() : simhid::plugMouse();
        // Replaces the simulator's reply to that command with the broken one.
        simhid::setReplies(device, static_cast<unsigned char>(command), { { reply, 0 } });
        DDeviceKeyboardLink link(0);
        link.openDevice(recordOf(device, kind == 0 ? "VK108" : "VM16", kind));
        // Waits for the single query of that command before looking for its reply.
        QTRY_VERIFY(simhid::writtenWith(device, static_cast<unsigned char>(command)).size() == 1);
        // The broken answer taken by the transport, then handled.
        qint64 answeredAt = -1;
        // Records when the transport delivered the broken reply, matching only on the reply's own
        // length.
        QTRY_VERIFY([&] {
            for (const simhid::Delivered &d : simhid::delivered(device))
                if (d.report.left(reply.size()) == reply)
                    answeredAt = d.atNs;
            return answeredAt >= 0;
        }());
        // Two handshakes after that moment show the link has handled the reply, so the ready flag
        // read below is final.
        QVERIFY(waitForHandshakes(device, answeredAt));
        QCOMPARE(link.isLightModeListReady(), ready);
    }

    // simhid::report places each payload after a six-byte head, so reading starts at pos 6. In the
    // first row, modes 1, 2 and 3 fill bytes 6 to 8, the marker is at 9, speed 5 at 10 and
    // brightness 4 at 11, and pos ends at 12. With the pair a5 5a at bytes 6 and 7, no mode is
    // read, the two maxima come from bytes 8 and 9, and pos ends at 10.
    void modeList_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QList<int>>("modes");
        QTest::addColumn<int>("speedMax");
        QTest::addColumn<int>("brightnessMax");
        QTest::addColumn<int>("next");

        QTest::newRow("one marker")
            << QByteArray::fromHex("010203a50504") << ints({ 1, 2, 3 }) << 5 << 4 << 12;
        QTest::newRow("marker pair") << QByteArray::fromHex("a55a0304") << ints({}) << 3 << 4 << 10;
        QTest::newRow("mode 0") << QByteArray::fromHex("0007a50102") << ints({ 0, 7 }) << 1 << 2
                                << 11;
        // Without a marker, every one of the 58 payload bytes (6 to 63) is read as a mode, both
        // maxima stay 0, and pos stops at the 64-byte end.
        QList<int> allOnes;
        for (int i = 0; i < 58; ++i)
            allOnes << 1;
        QTest::newRow("no marker") << QByteArray(58, 1) << allOnes << 0 << 0 << 64;
        // Here the marker sits at byte 62, so only the speed, 9 at byte 63, fits in the report.
        // Brightness stays 0 and pos ends at 64.
        QList<int> twos;
        for (int i = 0; i < 56; ++i)
            twos << 2;
        QTest::newRow("marker at byte 62")
            << QByteArray(56, 2) + QByteArray::fromHex("a509") << twos << 9 << 0 << 64;
    }

    void modeList()
    {
        QFETCH(QByteArray, payload);
        QFETCH(QList<int>, modes);
        QFETCH(int, speedMax);
        QFETCH(int, brightnessMax);
        QFETCH(int, next);
        // readModeList is static and moves pos past the bytes it read.
        const QByteArray report = simhid::report(LightMode0x0ACmd, payload);
        int pos = 6;
        const LightModeInfo info = DDeviceKeyboardLink::readModeList(report, pos);
        QCOMPARE(info.lightTypeList, modes);
        QCOMPARE(info.speedMax, speedMax);
        QCOMPARE(info.brightnessMax, brightnessMax);
        QCOMPARE(pos, next);
    }

    void failedOpenRefusesEveryReport()
    {
        const int kb = simhid::plugKeyboard();
        simhid::failOpens(kb, 1);
        DDeviceKeyboardLink link(0);
        link.openDevice(recordOf(kb, "VK108", 0));
        // The interface object exists even though the open failed, so it can be asked about its
        // state.
        QVERIFY(link.getHidInterface());
        QVERIFY(!link.getHidInterface()->isHidOpen());
        QVERIFY(!link.getHidInterface()->isRunning());
        // No transport runs and no handshake timer: only what is already posted could
        // still write.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QCOMPARE(simhid::written(kb).size(), 0);
    }

    void senderReports_data()
    {
        // which picks the sender method, and expected holds the leading bytes of the report, with
        // the command byte at index 1 used to find it. The full-key row passes a complete report
        // built by simhid::report rather than bare key bytes.
        QTest::addColumn<int>("which");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("expected"); // leading bytes; the rest must be zero

        QTest::newRow("six keys") << 0 << QByteArray::fromHex("0200040000000000")
                                  << QByteArray::fromHex("010400000009020004");
        QTest::newRow("multimedia")
            << 1 << QByteArray::fromHex("010204") << QByteArray::fromHex("010600000003010204");
        QTest::newRow("mouse keys")
            << 2 << QByteArray::fromHex("01ff") << QByteArray::fromHex("0113000000060100000000ff");
        QByteArray fullKey
            = simhid::report(FullKey0x05Cmd, QByteArray::fromHex("0102030405060708090a0b0c0d0e0f"));
        QTest::newRow("full keys")
            << 3 << fullKey << QByteArray::fromHex("0105000000150102030405060708090a0b0c0d");
    }

    void senderReports()
    {
        QFETCH(int, which);
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, expected);
        const int kb = simhid::plugKeyboard();
        // The sender is driven through a plain interface with no link; 0 is the result expected
        // from a successful open.
        MainHidInterFace hid(0, "VK108");
        QCOMPARE(hid.hidOpenPath(simhid::path(kb)), 0);
        hid.start();
        DDeviceHidCmdSend sender;
        sender.setHidInterface(&hid);
        const auto *bytes = reinterpret_cast<const unsigned char *>(input.constData());
        switch (which) {
        case 0:
            sender.sendSixKeys(bytes);
            break;
        case 1:
            sender.sendMultimedia(bytes);
            break;
        case 2:
            sender.sendMouseKeys(bytes);
            break;
        default:
            sender.sendFullKeys(bytes);
            break;
        }
        // Byte 1 of the expected prefix is the command byte, as in header.
        const unsigned char command = static_cast<unsigned char>(expected.at(1));
        QTRY_COMPARE(simhid::writtenWith(kb, command).size(), 1);
        // Closed before the checks so no handle is left for cleanup's open-handle count.
        hid.hidClose();
        const QByteArray report = simhid::writtenWith(kb, command).constFirst();
        QCOMPARE(report.size(), 64);
        QCOMPARE(report.left(expected.size()), expected);
        // Every byte after the prefix must be zero, so stray data anywhere in the 64 bytes fails
        // the test.
        QCOMPARE(report.mid(expected.size()).count('\0'), 64 - expected.size());
    }
};

QTEST_MAIN(TestDeviceLink)
#include "test_devicelink.moc"
