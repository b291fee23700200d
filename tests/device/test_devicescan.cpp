/*
 * Runs MainHidInterFace's device scan against simhid's simulated keyboards and mouse. The tests
 * check which interfaces the scan keeps, which devices it queries for device information, and how
 * it treats the answers. The supported board entries of DDataManager are set once for the run,
 * while a fresh scanner receives the supported model names before each test. getHidList takes a
 * reason (full scan, arrival or removal) and finishes before it returns; the tests then read the
 * kept device list, the device information list and the firmware text map. DeviceInfoReply's
 * build-date conversion and the open retry count are tested separately.
 */
#include "ddatamanager.h"
#include "deviceinforeply.h"
#include "hidcmdframe.h"
#include "mainhidinterface.h"
#include "modeltables.h"
#include "simhid.h"

#include <QtTest>

namespace {

using testsupport::supportEntry;

// Model texts of the list, in the list's own order.
QStringList names(const QList<hidStructInfo> &list)
{
    QStringList out;
    for (const hidStructInfo &info : list)
        out << QString::fromLatin1(info.hidName);
    return out;
}

// Paths in list order. Tests compare them with sorted expectations, so the scanner's list is
// expected to be ordered by path.
QStringList paths(const QList<hidStructInfo> &list)
{
    QStringList out;
    for (const hidStructInfo &info : list)
        out << QString::fromLatin1(info.hidPath);
    return out;
}

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// Returns a pointer into list that is valid only while that list lives, or null when no entry has
// the path.
const hidStructInfo *find(const QList<hidStructInfo> &list, const QString &path)
{
    for (const hidStructInfo &info : list)
        if (path == QLatin1String(info.hidPath))
            return &info;
    return nullptr;
}

using simhid::Reply;

// A device information answer whose payload is the given text.
QByteArray infoReport(const QByteArray &text)
{
    return simhid::report(DeviceInfo0x0DCmd, text);
}

} // namespace

// Lets simhid::Answer values be stored in QTest data columns.
Q_DECLARE_METATYPE(simhid::Answer)

class TestDeviceScan : public QObject
{
    Q_OBJECT
    MainHidInterFace *m_scanner = nullptr;

private slots:
    void initTestCase()
    {
        // Registered once for the whole run: these entries outlive each test, unlike the scanner,
        // which init recreates.
        DDataManager::getInstance()->setSupportHidList(
            { supportEntry("A108", 0), supportEntry("A098", 0), supportEntry("A084", 0),
                supportEntry("A068", 0), supportEntry("A061", 0), supportEntry("B016", 1) });
    }

    void init()
    {
        simhid::reset();
        m_scanner = new MainHidInterFace(0, "mainThread");
        m_scanner->setSupportHidList({ "VK108", "VK98", "VK84", "VK68", "VK61", "VM16" });
    }

    void cleanup()
    {
        // Deleted first, so any handle or enumeration the scanner still holds counts against this
        // test's checks.
        delete m_scanner;
        QCOMPARE(simhid::openHandles(), 0);
        QCOMPARE(simhid::liveEnumerations(), 0);
        QCOMPARE(simhid::misuse(), QStringList());
    }

    void fullScanKeepsVendorInterfacesOfKnownModels()
    {
        // Of these devices, only the lower-case mi_02 and the collection interface of a known
        // model with its own product id are kept, plus the mouse. The capital MI_02, the mi_00
        // interface and the foreign product id are never written to. The unknown model is queried
        // but dropped.
        const int vk108 = simhid::plugKeyboard("VK108", 0xA108, "mi_02");
        const int vk108col = simhid::plugKeyboard("VK108", 0xA108, "mi_01&col06");
        const int keysOnly = simhid::plugKeyboard("VK108", 0xA108, "mi_00");
        const int capitals = simhid::plugKeyboard("VK84", 0xA084, "MI_02");
        const int foreignIds = simhid::plugKeyboard("VK68", 0xA999, "mi_02");
        const int unknownModel = simhid::plugKeyboard("VK999", 0xA068, "mi_02");
        const int mouse = simhid::plugMouse();

        QSignalSpy done(m_scanner, &MainHidInterFace::sigGetHidListSuccessful);
        m_scanner->getHidList(MainHidInterFace::FullScan);
        // The spy has already counted one signal here, so the scan completes inside getHidList.
        QCOMPARE(done.count(), 1);
        QVERIFY(!m_scanner->isScanningHidList());

        const QList<hidStructInfo> found = m_scanner->getHidStructList();
        QStringList expectedPaths
            = { simhid::path(vk108), simhid::path(vk108col), simhid::path(mouse) };
        std::sort(expectedPaths.begin(), expectedPaths.end());
        QCOMPARE(paths(found), expectedPaths);

        const hidStructInfo *kb = find(found, simhid::path(vk108));
        QVERIFY(kb);
        QCOMPARE(kb->vendorId, 0x3E41);
        QCOMPARE(kb->productId, 0xA108);
        QCOMPARE(QByteArray(kb->hidName), QByteArray("VK108"));
        // The board code joins the first four fields of the device's answer without their commas.
        QCOMPARE(QByteArray(kb->boardCode), QByteArray("VCA108000100020003"));
        QCOMPARE(QByteArray(kb->manufacturer), QByteArray("Velmark"));
        QCOMPARE(QByteArray(kb->product), QByteArray("Velmark Keyboard"));
        QCOMPARE(kb->kind, 0);
        QCOMPARE(find(found, simhid::path(mouse))->kind, 1);

        // The query carries report id 6 on the collection interface only.
        QCOMPARE(simhid::writtenWith(vk108, DeviceInfo0x0DCmd),
            QList<QByteArray>({ simhid::report(DeviceInfo0x0DCmd, {}, 0) }));
        QCOMPARE(simhid::writtenWith(vk108col, DeviceInfo0x0DCmd).value(0).left(2),
            QByteArray::fromHex("060d"));
        for (int skipped : { keysOnly, capitals, foreignIds })
            QCOMPARE(simhid::written(skipped).size(), 0);
        QCOMPARE(simhid::writtenWith(unknownModel, DeviceInfo0x0DCmd).size(), 1);

        // Every answered query is in the information list, also the unknown model.
        QCOMPARE(m_scanner->getDeviceInfoList().size(), 4);
        const QMap<QString, QString> firmware = m_scanner->getFirmwareInfoMap();
        QCOMPARE(firmware.size(), 4);
        for (auto it = firmware.cbegin(); it != firmware.cend(); ++it) {
            // Each key is a query number, a dash, the board code, a comma and the model. Each
            // value joins the version and the converted build date with three dashes.
            QVERIFY2(QRegularExpression("^\\d+-VC[AB]\\d{3}000100020003,VK(108|999)$|"
                                        "^\\d+-VCB016000100020003,VM16$")
                         .match(it.key())
                         .hasMatch(),
                qPrintable(it.key()));
            if (it.key().endsWith("VM16"))
                QCOMPARE(it.value(), QString("V1.00---2019/12/12 09:01:02"));
            else
                QCOMPARE(it.value(), QString("V1.02---2020/3/5 14:22:10"));
        }
        // The first entry's fields come from the same answer, and newVersion is empty after a
        // plain scan.
        const HidFirmwareInfo info = m_scanner->getDeviceInfoList().constFirst();
        QCOMPARE(QByteArray(info.chipFamily).left(2), QByteArray("VC"));
        QCOMPARE(QByteArray(info.identifier3), QByteArray("0003"));
        QCOMPARE(QByteArray(info.newVersion), QByteArray());
    }

    // One device that arrives or leaves alone: only its path is asked or forgotten.
    void arrivalAndRemovalOfOneDevice()
    {
        const int first = simhid::plugKeyboard("VK108", 0xA108);
        m_scanner->getHidList(MainHidInterFace::FullScan);
        QCOMPARE(names(m_scanner->getHidStructList()), QStringList({ "VK108" }));

        const int second = simhid::plugKeyboard("VK61", 0xA061);
        // Cleared so the counts below cover only the arrival scan.
        simhid::clearWritten();
        m_scanner->getHidList(MainHidInterFace::DeviceArrived);
        QList<hidStructInfo> found = m_scanner->getHidStructList();
        QCOMPARE(paths(found), sorted({ simhid::path(first), simhid::path(second) }));
        QCOMPARE(QByteArray(find(found, simhid::path(second))->hidName), QByteArray("VK61"));
        QCOMPARE(QByteArray(find(found, simhid::path(second))->boardCode),
            QByteArray("VCA061000100020003"));
        // Across all devices, the only command written is one information query, and it goes to
        // the new keyboard.
        QCOMPARE(simhid::writtenCommands(-1), QList<int>({ DeviceInfo0x0DCmd }));
        QCOMPARE(simhid::written(second).size(), 1);
        QCOMPARE(m_scanner->getFirmwareInfoMap().size(), 2);

        // A scan that finds nothing new asks nothing and changes nothing.
        simhid::clearWritten();
        m_scanner->getHidList(MainHidInterFace::DeviceArrived);
        QCOMPARE(paths(m_scanner->getHidStructList()), paths(found));
        QCOMPARE(simhid::written().size(), 0);

        // Removal drops the device from all three lists without asking the remaining device
        // anything.
        simhid::unplug(first);
        m_scanner->getHidList(MainHidInterFace::DeviceRemoved);
        QCOMPARE(names(m_scanner->getHidStructList()), QStringList({ "VK61" }));
        QCOMPARE(m_scanner->getFirmwareInfoMap().size(), 1);
        QCOMPARE(m_scanner->getDeviceInfoList().size(), 1);
        QCOMPARE(simhid::written().size(), 0);
    }

    // Devices that come and go between two scans, and a scan that sees more than its
    // reason: after each scan the list holds what is there, each new device asked once.
    void scanFollowsEveryChange_data()
    {
        // Trace of the last row: both original devices are unplugged and two VK108 keyboards
        // plugged in. expected then holds only the two new paths, and exactly two queries are
        // written whatever reason is passed.
        QTest::addColumn<int>("reason");
        QTest::addColumn<int>("leaving"); // devices unplugged, of the two there at first
        QTest::addColumn<int>("arriving"); // keyboards plugged in meanwhile
        QTest::newRow("removal scan that sees the device back")
            << int(MainHidInterFace::DeviceRemoved) << 1 << 1;
        QTest::newRow("arrival scan that sees the device gone")
            << int(MainHidInterFace::DeviceArrived) << 1 << 1;
        QTest::newRow("two arrive") << int(MainHidInterFace::DeviceArrived) << 0 << 2;
        QTest::newRow("two leave") << int(MainHidInterFace::DeviceRemoved) << 2 << 0;
        QTest::newRow("two leave, two arrive") << int(MainHidInterFace::DeviceRemoved) << 2 << 2;
    }

    void scanFollowsEveryChange()
    {
        QFETCH(int, reason);
        QFETCH(int, leaving);
        QFETCH(int, arriving);
        const QList<int> there = { simhid::plugKeyboard("VK98", 0xA098), simhid::plugMouse() };
        m_scanner->getHidList(MainHidInterFace::FullScan);
        QCOMPARE(m_scanner->getHidStructList().size(), 2);

        QStringList expected;
        // The first leaving entries of there are unplugged; the rest stay in expected.
        for (int n = 0; n < there.size(); ++n) {
            if (n < leaving)
                simhid::unplug(there.at(n));
            else
                expected << simhid::path(there.at(n));
        }
        QList<int> arrived;
        for (int n = 0; n < arriving; ++n) {
            arrived << simhid::plugKeyboard("VK108", 0xA108);
            expected << simhid::path(arrived.last());
        }
        // Only the writes of the scan under test are counted.
        simhid::clearWritten();
        m_scanner->getHidList(reason);
        const QList<hidStructInfo> found = m_scanner->getHidStructList();
        QCOMPARE(paths(found), sorted(expected));
        for (int device : arrived) {
            QCOMPARE(QByteArray(find(found, simhid::path(device))->hidName), QByteArray("VK108"));
            QCOMPARE(simhid::writtenWith(device, DeviceInfo0x0DCmd).size(), 1);
        }
        // Only new devices are asked; the information of those gone is forgotten.
        QCOMPARE(simhid::written().size(), arriving);
        QCOMPARE(m_scanner->getFirmwareInfoMap().size(), expected.size());
        QCOMPARE(m_scanner->getDeviceInfoList().size(), expected.size());

        // The scan of the other notice that follows finds nothing left to do.
        simhid::clearWritten();
        m_scanner->getHidList(reason == MainHidInterFace::DeviceRemoved
                ? MainHidInterFace::DeviceArrived
                : MainHidInterFace::DeviceRemoved);
        QCOMPARE(paths(m_scanner->getHidStructList()), sorted(expected));
        QCOMPARE(simhid::written().size(), 0);
    }

    // The number before the first dash grows by one with each full scan of the same device, while
    // the rest of the key stays the same.
    void queryNumberGrowsAcrossScans()
    {
        simhid::plugKeyboard();
        m_scanner->getHidList(MainHidInterFace::FullScan);
        const QString firstKey = m_scanner->getFirmwareInfoMap().firstKey();
        m_scanner->getHidList(MainHidInterFace::FullScan);
        const QString secondKey = m_scanner->getFirmwareInfoMap().firstKey();
        // section('-', 1) takes everything from the first dash onward.
        QCOMPARE(firstKey.section('-', 1), secondKey.section('-', 1));
        QCOMPARE(secondKey.section('-', 0, 0).toInt(), firstKey.section('-', 0, 0).toInt() + 1);
    }

    // The columns give the device's answer behaviour, whether the device is kept, whether firmware
    // text is recorded, and how many queries are written. The second value of a Reply is a delay
    // checked against the query bound: 400 misses it, while 120 and 150 do not.
    void doubtfulAnswers_data()
    {
        QTest::addColumn<simhid::Answer>("answer");
        QTest::addColumn<bool>("kept");
        QTest::addColumn<bool>("hasFirmwareText");
        QTest::addColumn<int>("queries");

        const QByteArray info = "VCA108,0001,0002,0003,VK108,V1.02";
        const QByteArray date = "Mar  5 2020,14:22:10";
        // Sends the same replies to every query.
        auto fixed = [](QList<Reply> replies) {
            return simhid::Answer(
                [replies](simhid::DeviceFacts &, const QByteArray &) { return replies; });
        };
        QTest::newRow("healthy") << fixed({ { infoReport(info) }, { infoReport(date) } }) << true
                                 << true << 1;
        QTest::newRow("build date first") << simhid::Answer(
            [=](simhid::DeviceFacts &f, const QByteArray &) {
                // infoText of the device facts serves as a flag. The first query gets only the
                // date reply and the repeat gets the full pair, so the device is kept after two
                // queries.
                const bool first = f.infoText != "asked";
                f.infoText = "asked";
                return first ? QList<Reply> { { infoReport(date) } }
                             : QList<Reply> { { infoReport(info) }, { infoReport(date) } };
            }) << true << true << 2;
        // A device that only ever sends the date is asked five times in all and then dropped.
        QTest::newRow("always build date")
            << fixed({ { infoReport(date) } }) << false << false << 5;
        QTest::newRow("silent") << fixed({}) << false << false << 1;
        QTest::newRow("late") << fixed({ { infoReport(info), 400 } }) << false << false << 1;
        QTest::newRow("slow, within the bound")
            << fixed({ { infoReport(info), 120 }, { infoReport(date), 150 } }) << true << true << 1;
        // The information reply arrives in time but the date arrives after the bound. The device
        // is kept without firmware text, and its board code stays empty, as checked below.
        QTest::newRow("build date after the bound")
            << fixed({ { infoReport(info) }, { infoReport(date), 400 } }) << true << false << 1;
        QTest::newRow("other command")
            << fixed({ { simhid::report(LightMode0x0ACmd, info) } }) << false << false << 1;
        // The payload is filled to 58 bytes with no NUL, so the text has no end inside the report.
        QTest::newRow("no NUL") << fixed(
            { { infoReport(info + QByteArray(58 - info.size(), 'x')) } })
                                << false << false << 1;
        // The information text must have exactly six comma-separated fields; five or seven are
        // refused.
        QTest::newRow("five fields")
            << fixed({ { infoReport("VCA108,0001,0002,VK108,V1.02") } }) << false << false << 1;
        QTest::newRow("seven fields")
            << fixed({ { infoReport("A,VCA108,0001,0002,0003,VK108,V1.02") } }) << false << false
            << 1;
        QTest::newRow("no build date") << fixed({ { infoReport(info) } }) << true << false << 1;
        QTest::newRow("build date of another command")
            << fixed({ { infoReport(info) }, { simhid::report(Key0x04Cmd, date) } }) << true
            << false << 1;
    }

    void doubtfulAnswers()
    {
        QFETCH(simhid::Answer, answer);
        QFETCH(bool, kept);
        QFETCH(bool, hasFirmwareText);
        QFETCH(int, queries);
        const int kb = simhid::plugKeyboard();
        simhid::setAnswer(kb, DeviceInfo0x0DCmd, answer);
        m_scanner->getHidList(MainHidInterFace::FullScan);
        QCOMPARE(m_scanner->getHidStructList().size(), kept ? 1 : 0);
        QCOMPARE(m_scanner->getDeviceInfoList().size(), kept ? 1 : 0);
        QCOMPARE(m_scanner->getFirmwareInfoMap().size(), hasFirmwareText ? 1 : 0);
        QCOMPARE(simhid::writtenWith(kb, DeviceInfo0x0DCmd).size(), queries);
        // The board code is filled only when the firmware text was also recorded.
        if (kept) {
            const hidStructInfo found = m_scanner->getHidStructList().constFirst();
            QCOMPARE(QByteArray(found.boardCode),
                hasFirmwareText ? QByteArray("VCA108000100020003") : QByteArray());
        }
    }

    // Each query ends as soon as the device has answered, not at its bound: the next
    // device is asked at once.
    void queryEndsWithTheAnswer()
    {
        const int first = simhid::plugKeyboard();
        const int second = simhid::plugKeyboard("VK98", 0xA098);
        m_scanner->getHidList(MainHidInterFace::FullScan);
        QCOMPARE(names(m_scanner->getHidStructList()).size(), 2);
        const QList<simhid::Written> asked = simhid::written();
        qint64 firstAt = -1, secondAt = -1;
        // Takes each device's first information query and skips every other command.
        for (const simhid::Written &w : asked) {
            if (static_cast<unsigned char>(w.report.at(1)) != DeviceInfo0x0DCmd)
                continue;
            if (w.device == first && firstAt < 0)
                firstAt = w.atNs;
            if (w.device == second && secondAt < 0)
                secondAt = w.atNs;
        }
        QVERIFY(firstAt >= 0 && secondAt >= 0);
        // The bound is 250 ms a query; an answered one ends long before it.
        QVERIFY2(std::abs(secondAt - firstAt) < 250 * 1000 * 1000LL,
            qPrintable(QString("%1 ms between the queries").arg((secondAt - firstAt) / 1e6)));
    }

    // With three failures, the fourth attempt succeeds and returns the model. Four failures use up
    // every attempt and return the error text.
    void openIsTriedFourTimes_data()
    {
        QTest::addColumn<int>("failures");
        QTest::addColumn<QString>("result");
        QTest::newRow("three failures") << 3 << "VK108";
        QTest::newRow("four failures") << 4 << "Open error";
    }

    void openIsTriedFourTimes()
    {
        QFETCH(int, failures);
        QFETCH(QString, result);
        const int kb = simhid::plugKeyboard();
        simhid::failOpens(kb, failures);
        QCOMPARE(m_scanner->getHidDeviceInfo(simhid::path(kb)), result);
        // Three failures give 4 open calls, and four failures also give 4, since attempts stop at
        // four.
        QCOMPARE(simhid::openCalls(kb), qMin(failures + 1, 4));
    }

    // The conversion takes the date part before the comma and writes the year first, then the
    // month as a number, then the day without padding, followed by the time. An unknown month name
    // gives 1. Input with no comma still keeps the same shape, with empty or repeated parts, as
    // the last two rows show.
    void buildDateText_data()
    {
        QTest::addColumn<QString>("sent");
        QTest::addColumn<QString>("written");
        QTest::newRow("day with space") << "Mar  5 2020,14:22:10"
                                        << "2020/3/5 14:22:10";
        QTest::newRow("two-digit day") << "Dec 12 2019,09:01:02"
                                       << "2019/12/12 09:01:02";
        QTest::newRow("unknown month") << "Foo  7 2021,01:02:03"
                                       << "2021/1/7 01:02:03";
        QTest::newRow("no comma") << "x"
                                  << "x/1/ x";
        QTest::newRow("empty") << ""
                               << "/1/ ";
    }

    void buildDateText()
    {
        QFETCH(QString, sent);
        QFETCH(QString, written);
        QCOMPARE(DeviceInfoReply::buildDateText(sent), written);
    }
};

QTEST_MAIN(TestDeviceScan)
#include "test_devicescan.moc"
