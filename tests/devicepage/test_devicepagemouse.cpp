// Mouse DPI, sniper level and report rate as the simulated mouse receives them.
#include "ddevicepage.h"

#include "ddevicekeyboardlink.h"
#include "hidcmdframe.h"
#include "mainhidinterface.h"
#include "simhid.h"
#include "simwait.h"
#include "xmlinterface.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// Builds one DPI level with the same value on both axes; `select` goes into selectStatus
// unchanged, and the colour is given as three separate components.
DpiConfigInfo level(int select, int dpi, int r, int g, int b)
{
    DpiConfigInfo info;
    info.selectStatus = select;
    info.dpiX = dpi;
    info.dpiY = dpi;
    info.dpiColorR = r;
    info.dpiColorG = g;
    info.dpiColorB = b;
    return info;
}

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

} // namespace

class TestDevicePageMouse : public QObject
{
    Q_OBJECT

    // A page whose current device is an opened simulated mouse with profile 1.
    struct Fixture
    {
        // Sets up the page's members directly instead of loading through a device list, so the
        // page skips its own scan and load. The page gets no HID interface here; only open() hands
        // it one.
        Fixture()
        {
            device = simhid::plugMouse();
            hidStructInfo info;
            HidTextField::copy(info.hidPath, simhid::path(device).toLatin1());
            HidTextField::copy(info.hidName, QByteArray("VM16"));
            info.kind = 1;
            // The link opens the mouse in its own time, so the constructor cannot give the
            // interface to the page yet.
            link.openDevice(info);
            path = dir.filePath("quorexProFile.xml");
            xml.createFile(QFile::encodeName(path).constData());
            xml.addProfileConfig(QFile::encodeName(path).constData(), "1", "Profile1", "", "", 1);
            page.m_xml = &xml;
            page.m_profileFilePath = path;
            page.m_currentProfileIndex = 1;
            page.m_currentHidInfo = info;
        }
        bool open()
        {
            // Uses qWaitFor's default bound of five seconds. On timeout the page is left without
            // an interface and the caller's QVERIFY fails.
            if (!QTest::qWaitFor(
                    [&] { return link.getHidInterface() && link.getHidInterface()->isHidOpen(); }))
                return false;
            page.m_hidInterface = link.getHidInterface();
            return true;
        }
        QByteArray bytes() const { return QFile::encodeName(path); }
        // The last report of the command the mouse received, waiting for it.
        QByteArray lastReport(unsigned char command, int count)
        {
            // Returns an empty array if fewer than `count` reports arrived in time, or if more
            // did. An extra report then shows as a mismatch rather than being skipped.
            if (!QTest::qWaitFor(
                    [&] { return simhid::writtenWith(device, command).size() >= count; }))
                return QByteArray();
            const QList<QByteArray> reports = simhid::writtenWith(device, command);
            return reports.size() == count ? reports.last() : QByteArray();
        }

        int device = -1;
        DDeviceKeyboardLink link { 1 };
        QTemporaryDir dir;
        QString path;
        xmlInterface xml;
        // Declared after xml and dir, so the page is destroyed first, while the xmlInterface it
        // points to and the temporary folder still exist.
        DDevicePage page;
    };

private slots:
    // Each test also builds its own Fixture, so neither a device nor a page carries over from one
    // test to the next.
    void init() { simhid::reset(); }

    void dpiCodes_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<int>("code");
        QTest::newRow("200") << 200 << 4;
        QTest::newRow("800") << 800 << 18;
        QTest::newRow("2300") << 2300 << 52;
        QTest::newRow("2400") << 2400 << 55;
        QTest::newRow("5000") << 5000 << 115;
    }
    void dpiCodes()
    {
        QFETCH(int, dpi);
        QFETCH(int, code);
        DDevicePage page;
        // An unlisted DPI reads as 0 through value(); badProfileStaysInsideTheReport relies on
        // this for 250.
        QCOMPARE(page.m_dpiCodeMap.size(), 49);
        QCOMPARE(page.m_dpiCodeMap.value(dpi), code);
    }

    void dpiReportAndSniperLevel()
    {
        Fixture f;
        QVERIFY(f.open());
        f.xml.addDpiItem(f.bytes().constData(), "1", level(0, 800, 255, 0, 0));
        f.xml.addDpiItem(f.bytes().constData(), "1", level(1, 1600, 0, 255, 0));
        f.xml.writeDpiUsingIndex(f.bytes().constData(), "1", 2);

        // Reads the levels and the current index from the profile and sends one 0x41 report. Each
        // level takes six bytes from offset 7: select, code, code, R, G, B. A closing 1 follows.
        // Current index 2 arrives as 1 in byte 6.
        f.page.onMouseDpiInfoSet();
        QByteArray expected(64, '\0');
        expected.replace(0, 20,
            hex("01410000002601"
                "001212ff0000"
                "012424"
                "00ff00"
                "01"));
        // 800 and 1600 have the codes 0x12 and 0x24 of the DPI table.
        QCOMPARE(f.lastReport(0x41, 1).toHex(), expected.toHex());

        // Each toggle resends the whole report. Only byte 6 is checked: 5 while the sniper key is
        // active, then back to 1, the level that was current before.
        f.page.onMouseActivatesSniperKey(true);
        QCOMPARE(int(f.lastReport(0x41, 2).at(6)), 5);
        f.page.onMouseActivatesSniperKey(false);
        QCOMPARE(int(f.lastReport(0x41, 3).at(6)), 1);
    }

    void reportRate_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("code");
        QTest::newRow("125 Hz") << 0 << 8;
        QTest::newRow("250 Hz") << 1 << 4;
        QTest::newRow("500 Hz") << 2 << 2;
        QTest::newRow("1000 Hz") << 3 << 1;
        // An index past the table still saves 7 in the profile, but sends code 0.
        QTest::newRow("out of range") << 7 << 0;
    }
    void reportRate()
    {
        QFETCH(int, index);
        QFETCH(int, code);
        Fixture f;
        QVERIFY(f.open());
        f.page.onCurIndexChanged_MouseRateNumIndex(index);
        QByteArray expected(64, '\0');
        expected.replace(0, 7, hex("01460000000100"));
        expected[6] = char(code);
        QCOMPARE(f.lastReport(0x46, 1).toHex(), expected.toHex());
        QCOMPARE(f.xml.readFunctionFeature(f.bytes().constData(), "1", 0), index);
    }

    // A hand-edited profile: too many levels, a DPI outside the table, level 0 in use.
    void badProfileStaysInsideTheReport()
    {
        Fixture f;
        QVERIFY(f.open());
        // Twelve levels are more than fit: 7 + 9 × 6 = 61 bytes, plus the closing byte, gives 62
        // of 64. So nine levels are sent and the other three are dropped.
        for (int i = 0; i < 12; ++i)
            f.xml.addDpiItem(f.bytes().constData(), "1", level(1, i == 0 ? 250 : 400, 1, 2, 3));
        f.xml.writeDpiUsingIndex(f.bytes().constData(), "1", 0);
        f.page.onMouseDpiInfoSet();
        const QByteArray report = f.lastReport(0x41, 1);
        QCOMPARE(report.size(), 64);
        QCOMPARE(int(report.at(6)), 0);
        QCOMPARE(int(report.at(8)), 0); // 250 has no code
        QCOMPARE(int(report.at(14)), 8); // 400
        // Nine levels end at offset 60; the closing 1 follows; nothing after it.
        QCOMPARE(int(report.at(60)), 3);
        QCOMPARE(int(report.at(61)), 1);
        QCOMPARE(report.mid(62), QByteArray(2, '\0'));
    }

    void noDeviceSendsNothingButKeepsTheRate()
    {
        Fixture f;
        // open() is never called, so the page has no interface. The rate is still written to the
        // profile.
        f.page.onCurIndexChanged_MouseRateNumIndex(2);
        f.page.onMouseDpiInfoSet();
        QCOMPARE(f.xml.readFunctionFeature(f.bytes().constData(), "1", 0), 2);
        // The wait comes before the check, so the empty list is not read too early.
        QVERIFY(simhid::waitUntilWritten(f.device));
        QVERIFY(simhid::writtenWith(f.device, 0x46).isEmpty());
    }
};

// QTEST_MAIN supplies main, which creates the application object that the page's widgets need.
QTEST_MAIN(TestDevicePageMouse)
#include "test_devicepagemouse.moc"
