// The engine's colour stream and light synchronisation, as the simulated keyboard
// receives them through a real transport.
#include "hidcmdframe.h"
#include "lightfixture.h"
#include "mainhidinterface.h"
#include "simhid.h"

#include <QTimer>
#include <QtTest>

namespace {

// A transport open on a simulated keyboard of `model`, its loop running, light data
// accepted; waits for the serial query so later reports are the test's own.
std::unique_ptr<MainHidInterFace> openKeyboard(int device, const QString &model)
{
    // The model string is passed to the transport here; the test that calls this with each model
    // checks that the side packet sizes follow the model.
    auto hid = std::make_unique<MainHidInterFace>(device, model);
    // A non-zero result from hidOpenPath means the path did not open, and the null return makes
    // the caller's QVERIFY fail before any light traffic.
    if (hid->hidOpenPath(simhid::path(device)) != 0)
        return nullptr;
    hid->start();
    // Polls for up to 20000 ms until the simulated keyboard has recorded a DeviceSn0x15Cmd report,
    // which only appears once the started loop is writing.
    if (!QTest::qWaitFor(
            [&] { return !simhid::writtenWith(device, DeviceSn0x15Cmd).isEmpty(); }, 20000))
        return nullptr;
    hid->setLightSynchronize(true);
    return hid;
}

// Builds the 64-byte colour report the keyboard should receive: report id 1, command, target (0
// for keys, 1 for the side strip in these tests), byte 3 left zero, packet index, byte count of
// the RGB run, then the RGB bytes from offset 6 and zero padding to the end.
QByteArray colorReport(int target, int packet, const QByteArray &rgb)
{
    QByteArray r(64, '\0');
    r[0] = 1;
    r[1] = char(KeyboardColor0x0FCmd);
    r[2] = char(target);
    r[4] = char(packet);
    r[5] = char(rgb.size());
    r.replace(6, rgb.size(), rgb);
    return r;
}

QByteArray repeated(const QByteArray &rgb, int leds)
{
    // Lays the same RGB triple end to end once per LED, e.g. red for 18 LEDs gives 54 bytes,
    // filling offsets 6..59 of a report.
    return rgb.repeated(leds);
}

} // namespace

class TestLightStream : public QObject
{
    Q_OBJECT
private slots:
    // Clears the simulated devices before each test so writtenWith counts only what that test
    // caused.
    void init() { simhid::reset(); }

    void oneSendTickOffersWholeFrame_data()
    {
        // Each row pairs a model with the LED count of every side packet; the sums 33, 41, 45 and
        // 50 are the strip lengths, split into runs of at most 18.
        QTest::addColumn<QString>("model");
        QTest::addColumn<QList<int>>("sidePacketLeds");
        QTest::newRow("default strip") << "VK108" << QList<int> { 18, 15 };
        QTest::newRow("41 LEDs") << "VKX01" << QList<int> { 18, 18, 5 };
        QTest::newRow("45 LEDs") << "VKX02" << QList<int> { 18, 18, 9 };
        QTest::newRow("50 LEDs") << "VKX05" << QList<int> { 18, 18, 14 };
    }

    void oneSendTickOffersWholeFrame()
    {
        QFETCH(QString, model);
        QFETCH(QList<int>, sidePacketLeds);
        const int kb = simhid::plugKeyboard();
        auto hid = openKeyboard(kb, model);
        QVERIFY(hid);
        LightFixture f(50);
        f.engine->setHidName(model);
        f.engine->setHidInterface(hid.get());
        f.engine->setHasSideLight(true);
        f.engine->setKeyboardLightConfig(lightRecord(0, QColor(255, 0, 0)));
        f.engine->setSideLightConfig(lightRecord(0, QColor(0, 0, 255)));
        f.keyFrames();
        f.sideFrames();
        f.engine->setSendToDeviceEnabled(true);
        f.send();

        // Eight key packets plus one per side packet, e.g. the 41-LED row expects 8 + 3 = 11
        // colour reports from a single send tick.
        const int expected = 8 + sidePacketLeds.size();
        // QTRY_COMPARE keeps polling because the reports reach the simulated keyboard through the
        // transport's running loop, not during send().
        QTRY_COMPARE(simhid::writtenWith(kb, KeyboardColor0x0FCmd).size(), expected);
        const QList<QByteArray> packets = simhid::writtenWith(kb, KeyboardColor0x0FCmd);
        const QByteArray red("\xff\x00\x00", 3);
        // Key packets 0..6 carry 18 red LEDs each and packet 7 carries the last 6, i.e. 7 * 18 + 6
        // = 132 keys.
        for (int p = 0; p < 8; ++p)
            QCOMPARE(packets.at(p), colorReport(0, p, repeated(red, p < 7 ? 18 : 6)));
        // The model's strip length of side colours, whatever the keyboard's markers.
        const QByteArray blue("\x00\x00\xff", 3);
        for (int p = 0; p < sidePacketLeds.size(); ++p)
            QCOMPARE(packets.at(8 + p), colorReport(1, p, repeated(blue, sidePacketLeds.at(p))));
        hid->hidClose();
    }

    void lightSynchronizeReports()
    {
        const int kb = simhid::plugKeyboard();
        auto hid = openKeyboard(kb, "VK108");
        QVERIFY(hid);
        LightFixture f;
        f.engine->setHidInterface(hid.get());

        // Expected sync report: id 1, the 0x17 command, byte 5 set to 1 and byte 6 as the on flag;
        // the off report differs only in byte 6.
        QByteArray on(64, '\0');
        on[0] = 1;
        on[1] = char(Light0x17Cmd);
        on[5] = 1;
        on[6] = 1;
        QByteArray off = on;
        off[6] = 0;

        f.engine->setLightSynchronize(true);
        QTRY_COMPARE(simhid::writtenWith(kb, Light0x17Cmd), QList<QByteArray> { on });
        // Takes the engine's first QTimer child as the repeat timer; enabling sync must leave it
        // running every 3000 ms.
        auto *repeat = f.engine->findChild<QTimer *>();
        QVERIFY(repeat && repeat->isActive());
        QCOMPARE(repeat->interval(), 3000);
        // Each repeat sends the report again.
        f.engine->onSendLightSynchronize0x17Cmd();
        QTRY_COMPARE(simhid::writtenWith(kb, Light0x17Cmd), (QList<QByteArray> { on, on }));

        // Disabling stops the repeat timer at once and sends exactly one off report after the two
        // on reports.
        f.engine->setLightSynchronize(false);
        QVERIFY(!repeat->isActive());
        QTRY_COMPARE(simhid::writtenWith(kb, Light0x17Cmd), (QList<QByteArray> { on, on, off }));
        // Switching off again still tells the keyboard once.
        f.engine->setLightSynchronize(false);
        // A second disable with sync already off still writes a fourth report, and it is the off
        // report.
        QTRY_COMPARE(simhid::writtenWith(kb, Light0x17Cmd).size(), 4);
        QCOMPARE(simhid::writtenWith(kb, Light0x17Cmd).last(), off);
        hid->hidClose();
    }

    // A transport that refuses (not open) does not stop the stream: once it opens, the
    // next tick's frame arrives. With no transport nothing is queued.
    void refusingOrMissingTransport()
    {
        const int kb = simhid::plugKeyboard();
        // Constructed but not opened, so the engine's sends and sync calls reach a transport that
        // refuses them.
        MainHidInterFace hid(kb, "VK108");
        LightFixture f;
        f.engine->setKeyboardLightConfig(lightRecord(0, Qt::white));
        f.keyFrames();
        f.engine->setSendToDeviceEnabled(true);
        // These calls run before any transport is attached and must not fail or leave anything to
        // be written later.
        f.send();
        f.engine->setLightSynchronize(true);
        f.engine->setLightSynchronize(false);

        // From here the engine holds the unopened transport; the send and sync call that follow
        // are refused but must not stop the stream.
        f.engine->setHidInterface(&hid);
        f.send();
        f.engine->setLightSynchronize(true);

        // Opening and starting only after the refused calls shows that the later send tick alone
        // produces the frame.
        QCOMPARE(hid.hidOpenPath(simhid::path(kb)), 0);
        hid.start();
        hid.setLightSynchronize(true);
        f.send();
        // Ten reports is the same count as the first test's VK108 row: 8 key packets plus the 18-
        // and 15-LED strip packets.
        QTRY_COMPARE(simhid::writtenWith(kb, KeyboardColor0x0FCmd).size(), 10);
        // Offset 6 is the red byte of the first LED in the first packet, 255 for the white key
        // setting.
        QCOMPARE(simhid::writtenWith(kb, KeyboardColor0x0FCmd).first().at(6), char(255));
        f.engine->setLightSynchronize(false);
        hid.hidClose();
    }
};

QTEST_GUILESS_MAIN(TestLightStream)
#include "test_lightstream.moc"
