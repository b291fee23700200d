/*
 * Checks HidInterfaceRules against enumeration records built by hand, and checks the 64-byte
 * HidCmdFrame layout. On Windows paths the vendor interface is chosen by a lower-case mi_02 or
 * col06 tag in the path text. On hidraw nodes it is chosen from the record's interface number or
 * usage page. The report id comes from the path, and HidCmdFrame::reportIdFor must agree with
 * HidInterfaceRules::reportId.
 */
#include "hidcmdframe.h"
#include "hidinterfacerules.h"

#include <QtTest>

#include <hidapi/hidapi.h>

// The interface rules decide from the enumeration record; these tests build records by
// hand, the way both the Windows path form and a Linux hidraw node present them.
class TestHidInterfaceRules : public QObject
{
    Q_OBJECT
private slots:
    // A bare /dev/hidraw path carries no tag, so the id 6 expected for /dev/hidraw4 can only come
    // from the record isVendorInterface saw before. Clearing what was remembered keeps one row
    // from affecting the next.
    void cleanup() { HidInterfaceRules::forgetNodes(); }

    void vendorInterface_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<int>("interfaceNumber");
        QTest::addColumn<int>("usagePage");
        QTest::addColumn<bool>("vendor");
        QTest::addColumn<int>("reportId");

        const QByteArray win = "\\\\?\\hid#vid_3e41&pid_a108&";
        QTest::newRow("mi_02") << win + "mi_02#7&1&0&0000#{x}" << 2 << 0xFF00 << true << 1;
        // col06 gives report id 6; every other row gives 1.
        QTest::newRow("col06") << win + "mi_01&col06#7&1&0&0000#{x}" << 1 << 0x0C << true << 6;
        QTest::newRow("MI_02 capitals") << win + "MI_02#7&1#{x}" << 2 << 0xFF00 << false << 1;
        // Capitals fail the vendor test but still give report id 6, so the report id match ignores
        // case.
        QTest::newRow("COL06 capitals") << win + "mi_01&COL06#7&1#{x}" << 1 << 0xFF00 << false << 6;
        QTest::newRow("keyboard interface") << win + "mi_00#7&1#{x}" << 0 << 0x01 << false << 1;
        // A Windows path with no interface part is judged by its text only.
        QTest::newRow("windows, no tag")
            << QByteArray("\\\\?\\hid#vid_3e41&pid_a108#1") << 2 << 0xFF00 << false << 1;
        QTest::newRow("hidraw interface 2") << QByteArray("/dev/hidraw3") << 2 << 0x01 << true << 1;
        QTest::newRow("hidraw vendor page")
            << QByteArray("/dev/hidraw4") << 1 << 0xFF1C << true << 6;
        QTest::newRow("hidraw keyboard") << QByteArray("/dev/hidraw5") << 0 << 0x01 << false << 1;
    }

    void vendorInterface()
    {
        QFETCH(QByteArray, path);
        QFETCH(int, interfaceNumber);
        QFETCH(int, usagePage);
        QFETCH(bool, vendor);
        QFETCH(int, reportId);

        // Zero-initialises every field the test does not set. The path points into the row's
        // QByteArray, which outlives the calls.
        hid_device_info info {};
        info.path = path.data();
        info.interface_number = interfaceNumber;
        info.usage_page = static_cast<unsigned short>(usagePage);
        QCOMPARE(HidInterfaceRules::isVendorInterface(info), vendor);
        QCOMPARE(int(HidInterfaceRules::reportId(QString::fromLatin1(path))), reportId);
        QCOMPARE(int(HidCmdFrame::reportIdFor(QString::fromLatin1(path))), reportId);
    }

    void frameLayout()
    {
        HidCmdFrame frame(MouseKey0x13Cmd);
        QCOMPARE(frame.toByteArray().size(), 64);
        // Byte 0 is report id 1 and byte 1 is the command; the other 62 bytes start zeroed.
        QCOMPARE(frame.toByteArray().left(2), QByteArray::fromHex("0113"));
        QCOMPARE(frame.toByteArray().mid(2).count('\0'), 62);
        // A payload longer than 58 bytes is refused and leaves the frame as it was.
        const QByteArray tooLong(59, 'x');
        QVERIFY(!frame.setPayload(tooLong.constData(), tooLong.size()));
        QCOMPARE(frame.toByteArray().mid(2).count('\0'), 62);
        const QByteArray full(58, 'y');
        QVERIFY(frame.setPayload(full.constData(), full.size()));
        // The payload starts at byte 6, so 6 + 58 fills the frame to exactly 64 bytes.
        QCOMPARE(frame.toByteArray().mid(6), full);
    }
};

QTEST_GUILESS_MAIN(TestHidInterfaceRules)
#include "test_hidinterfacerules.moc"
