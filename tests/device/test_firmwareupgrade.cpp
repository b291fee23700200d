/*
 * Drives FirmwareUpgrader against the simhid simulated bootloader and a fake port, and checks the
 * 64-byte block reports, which paths count as bootloaders, retries, progress and outcomes. The
 * upgrade tests plug simulated devices (cleared by init), start an upgrade for a candidate
 * keyboard, announce a bootloader arrival, then wait for the Recorder observer to see one outcome
 * and for the worker to stop. Recorder guards its state with a mutex because the observer is
 * called while the worker runs. The tests read that state directly only after the worker has
 * ended. PortProxy lets a port factory give the worker a port that the test still holds and
 * inspects afterwards.
 */
#include "bootloaderport.h"
#include "fakebootloaderport.h"
#include "firmwareimage.h"
#include "firmwareupgrader.h"
#include "simbootloader.h"
#include "simhid.h"

#include <QtTest>

#include <mutex>

// Bootloader programming against the simulated bootloader: the blocks that reach it,
// the replies it gives, retries, progress and the outcome.
Q_DECLARE_METATYPE(simhid::BootStatus)

namespace {

// Hands the worker a port that the test keeps.
class PortProxy final : public BootloaderPort
{
public:
    // Only forwards calls and does not delete the wrapped port, so the FakeBootloaderPort outlives
    // the proxy the worker destroys.
    explicit PortProxy(BootloaderPort *port) : m_port(port) { }
    QStringList findBootloaders() override { return m_port->findBootloaders(); }
    bool open(const QString &path) override { return m_port->open(path); }
    bool isOpen() const override { return m_port->isOpen(); }
    bool write(const QByteArray &report) override { return m_port->write(report); }
    QByteArray read(int timeoutMs) override { return m_port->read(timeoutMs); }
    void close() override { m_port->close(); }

private:
    BootloaderPort *m_port;
};

class Recorder final : public FirmwareUpgradeObserver
{
public:
    // Keeps every (total, done) pair in call order so the tests can check the whole progress
    // sequence, not just its end.
    void setUpgradeProgress(int total, int done) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        progress << qMakePair(total, done);
    }
    void setUpgradeSucceeded() override
    {
        std::lock_guard<std::mutex> lock(mutex);
        ++successes;
    }
    void setUpgradeFailed() override
    {
        std::lock_guard<std::mutex> lock(mutex);
        ++failures;
    }
    MainHidInterFace *getHidInterface() override { return nullptr; }

    // Success and failure together; the helpers wait for this to reach 1 to know a run has
    // finished.
    int outcomes()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return successes + failures;
    }

    std::mutex mutex;
    QList<QPair<int, int>> progress;
    int successes = 0;
    int failures = 0;
};

// Builds a device record for the given family and model with a fixed keyboard interface path; the
// family and model choose the image and its geometry.
HidFirmwareInfo candidate(const QByteArray &family, const QByteArray &model)
{
    HidFirmwareInfo info;
    HidTextField::copy(info.chipFamily, family);
    HidTextField::copy(info.hidName, model);
    HidTextField::copy(info.hidPath, "\\\\?\\hid#vid_3e41&pid_a068&mi_02#1");
    return info;
}

// The image the bootloader is expected to end up holding: the model's embedded file loaded with
// the geometry for that family and model.
QByteArray shippedImage(const QByteArray &family, const QByteArray &model)
{
    return loadFirmwareImage(embeddedFirmwarePath(model), firmwareGeometry(family, model));
}

} // namespace

class TestFirmwareUpgrade : public QObject
{
    Q_OBJECT
private:
    // Starts an upgrade of a VK68 (a 0x8000 image) and lets a bootloader arrive.
    void runUpgrade(FirmwareUpgrader &upgrader, Recorder &recorder, int bootloader)
    {
        // A zero search delay and a 50 ms reply timeout keep runs with several failed attempts
        // short. The 20 s wait covers a full 683-block run, and the second wait makes sure the
        // worker has stopped before callers read Recorder fields without the lock.
        upgrader.setObserver(&recorder);
        upgrader.setSearchDelay(0);
        upgrader.setReplyTimeout(50);
        QVERIFY(upgrader.startUpgrade(candidate("NUC", "VK68"), "SN0001"));
        upgrader.onBootloaderArrived(simhid::path(bootloader));
        QTRY_COMPARE_WITH_TIMEOUT(recorder.outcomes(), 1, 20000);
        QTRY_VERIFY(!upgrader.isRunning());
    }

private slots:
    // Clears the simulated devices so that device numbers, recorded reports and scripts do not
    // carry over between tests.
    void init() { simhid::reset(); }

    void blockFraming()
    {
        // Filler bytes of i*7 make each data byte tell which image offset it came from.
        QByteArray image(0x8000, '\0');
        for (int i = 0; i < image.size(); ++i)
            image[i] = char(i * 7);
        // Block 255 starts at offset 255*48, so these two bytes set up the inversion check on
        // bytes 6 and 7 below.
        image[255 * 48] = char(0xFF);
        image[255 * 48 + 1] = char(0x00);

        // Report layout as checked here: 01 0C, block index big-endian in bytes 3 and 4 (255 is 00
        // FF), byte 5 holding data length plus 2 (48+2 = 0x32), the data bitwise inverted from
        // byte 6, then the two trailing arguments (1 and 200), then zeros up to 64 bytes.
        const QByteArray b255 = UpgradeReport::block(image, 255, 1, 200);
        QCOMPARE(b255.size(), 64);
        QCOMPARE(b255.left(6), QByteArray::fromHex("010C0000FF32"));
        QCOMPARE(quint8(b255.at(6)), quint8(0x00));
        QCOMPARE(quint8(b255.at(7)), quint8(0xFF));
        QCOMPARE(quint8(b255.at(8)), quint8(~quint8(image.at(255 * 48 + 2))));
        QCOMPARE(quint8(b255.at(54)), quint8(1));
        QCOMPARE(quint8(b255.at(55)), quint8(200));
        QCOMPARE(b255.mid(56), QByteArray(8, '\0'));
        // Index 256 shows the high byte in byte 3: 01 00.
        QCOMPARE(UpgradeReport::block(image, 256, 1, 1).mid(3, 2), QByteArray::fromHex("0100"));

        // 0x8000 = 32768 bytes and 32768/48 = 682.67, rounded up to 683 blocks. The last block
        // holds 32768 - 682*48 = 32 bytes, so its length byte is 34 and its two trailing bytes sit
        // at 38 and 39.
        QCOMPARE(UpgradeReport::blockCount(0x8000), 683);
        const QByteArray last = UpgradeReport::block(image, 682, 9, 10);
        QCOMPARE(quint8(last.at(5)), quint8(34));
        QCOMPARE(quint8(last.at(6 + 32)), quint8(9));
        QCOMPARE(quint8(last.at(7 + 32)), quint8(10));
        QCOMPARE(last.mid(40), QByteArray(24, '\0'));

        // 65536/48 rounds up to 1366. Block 1365 (0x0555) holds 65536 - 1365*48 = 16 bytes, so its
        // length byte is 0x12.
        QCOMPARE(UpgradeReport::blockCount(0x10000), 1366);
        const QByteArray last64k = UpgradeReport::block(QByteArray(0x10000, '\0'), 1365, 1, 1);
        QCOMPARE(last64k.mid(3, 3), QByteArray::fromHex("055512"));
        // 0x7800 = 30720 divides into exactly 640 blocks, so the last one is a full 48 bytes and
        // its length byte is 50.
        QCOMPARE(UpgradeReport::blockCount(0x7800), 640);
        QCOMPARE(quint8(UpgradeReport::block(QByteArray(0x7800, '\0'), 639, 1, 1).at(5)),
            quint8(50));
        // The end report puts FF FF where a block index would be and carries no data.
        QCOMPARE(UpgradeReport::end(), QByteArray::fromHex("010C00FFFF") + QByteArray(59, '\0'));
    }

    void bootloaderIdentification_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("bootloader");
        // Matching ignores letter case and accepts only these vid/pid pairs; a vid from one
        // accepted pair with a pid from another is rejected.
        QTest::newRow("0416/3f00") << "\\\\?\\hid#vid_0416&pid_3f00#1" << true;
        QTest::newRow("upper case") << "\\\\?\\HID#VID_0416&PID_3F00#1" << true;
        QTest::newRow("0416/3f02") << "vid_0416&pid_3f02" << true;
        QTest::newRow("0c45/6565") << "vid_0c45&pid_6565" << true;
        QTest::newRow("0C45/4560") << "VID_0C45&PID_4560" << true;
        QTest::newRow("0416/3f01") << "\\\\?\\hid#vid_0416&pid_3f01#1" << false;
        QTest::newRow("keyboard") << "\\\\?\\hid#vid_3e41&pid_a108&mi_02#1" << false;
        QTest::newRow("pairs mixed") << "vid_0416&pid_6565" << false;
    }
    void bootloaderIdentification()
    {
        QFETCH(QString, path);
        QFETCH(bool, bootloader);
        QCOMPARE(BootloaderPort::isBootloaderPath(path), bootloader);
    }

    // The whole run: every block reaches the bootloader in order, the stored image is the
    // model's image, progress runs from 0 to 100, the end report comes last.
    void upgradeWritesTheImage()
    {
        // The default simulated bootloader accepts every block on the first attempt, so this run
        // has no retries.
        const int bootloader = simhid::plugBootloader();
        FirmwareUpgrader upgrader;
        Recorder recorder;
        runUpgrade(upgrader, recorder, bootloader);
        QCOMPARE(recorder.successes, 1);
        QCOMPARE(recorder.failures, 0);

        const QList<QByteArray> reports = simhid::bootloaderReports(bootloader);
        // 683 blocks plus one end report.
        QCOMPARE(reports.size(), 684);
        for (int i = 0; i < 683; ++i) {
            QCOMPARE(quint8(reports.at(i).at(3)) * 256 + quint8(reports.at(i).at(4)), i);
            // The data length comes from byte 5 minus 2, which places the two trailing bytes right
            // after the data.
            const int n = quint8(reports.at(i).at(5)) - 2;
            QCOMPARE(n, i == 682 ? 32 : 48);
            for (int f = 0; f < 2; ++f) {
                const int filler = quint8(reports.at(i).at(6 + n + f));
                // The two trailing bytes per block must lie in 1..200.
                QVERIFY2(filler >= 1 && filler <= 200, qPrintable(QString::number(filler)));
            }
        }
        QCOMPARE(reports.last(), UpgradeReport::end());
        QCOMPARE(simhid::bootloaderEndReports(bootloader), 1);
        QCOMPARE(simhid::bootloaderImage(bootloader), shippedImage("NUC", "VK68"));

        QCOMPARE(recorder.progress.size(), 683);
        QCOMPARE(recorder.progress.first(), qMakePair(683, 1));
        QCOMPARE(recorder.progress.last(), qMakePair(683, 683));
        // The first progress call has done = 1, but as a percentage it still rounds down to 0:
        // int(1/683*100) = 0.
        QCOMPARE(int(float(recorder.progress.first().second) / 683.0f * 100.0f), 0);
        for (int i = 0; i < recorder.progress.size(); ++i)
            QCOMPARE(recorder.progress.at(i).second, i + 1);
        QVERIFY(!upgrader.isUpgradePending());
        // Every handle to the bootloader must be closed once the run is over.
        QCOMPARE(simhid::openHandles(), 0);
    }

    void retries_data()
    {
        using S = simhid::BootStatus;
        QTest::addColumn<QList<simhid::BootStatus>>("script");
        QTest::addColumn<bool>("succeeds");
        QTest::addColumn<int>("attempts");
        // Each script entry is the simulated bootloader's reply to one attempt. Rows with four and
        // one scripted failures expect success on attempts five and two, so replies past the end
        // of the script are successes. Five failures in a row end the upgrade as failed.
        QTest::newRow("error 1 five times") << QList<S> { S::Error1, S::Error1, S::Error1, S::Error1, S::Error1 } << false << 5;
        QTest::newRow("error 2 five times") << QList<S> { S::Error2, S::Error2, S::Error2, S::Error2, S::Error2 } << false << 5;
        QTest::newRow("silent five times") << QList<S> { S::Silent, S::Silent, S::Silent, S::Silent, S::Silent } << false << 5;
        QTest::newRow("success on the fifth attempt") << QList<S> { S::Error1, S::Silent, S::Error2, S::Error1 } << true << 5;
        QTest::newRow("success on the second attempt") << QList<S> { S::Error2 } << true << 2;
    }
    void retries()
    {
        QFETCH(QList<simhid::BootStatus>, script);
        QFETCH(bool, succeeds);
        QFETCH(int, attempts);
        // A bootloader on one of the other accepted vid/pid pairs, to show the retry path does not
        // depend on the pair.
        const int bootloader = simhid::plugBootloader(0x0C45, 0x6565);
        simhid::setBootloaderScript(bootloader, script);
        FirmwareUpgrader upgrader;
        Recorder recorder;
        runUpgrade(upgrader, recorder, bootloader);
        QCOMPARE(recorder.successes, succeeds ? 1 : 0);
        QCOMPARE(recorder.failures, succeeds ? 0 : 1);
        // Each failed attempt stopped at its first block; a new attempt starts at block 0.
        const QList<QByteArray> reports = simhid::bootloaderReports(bootloader);
        int starts = 0;
        for (const QByteArray &r : reports)
            starts += r.mid(3, 2) == QByteArray(2, '\0');
        QCOMPARE(starts, attempts);
        QCOMPARE(simhid::bootloaderEndReports(bootloader), succeeds ? 1 : 0);
        if (succeeds)
            QCOMPARE(simhid::bootloaderImage(bootloader), shippedImage("NUC", "VK68"));
        // Each attempt restarts progress at (683, 1).
        QCOMPARE(recorder.progress.count(qMakePair(683, 1)), attempts);
    }

    void writeFailuresAreRetried_data()
    {
        // The zero-based write that fails: write 0 is the first block, and write 683 is the end
        // report after all 683 blocks.
        QTest::addColumn<int>("failingWrite");
        QTest::newRow("error 100, first block") << 0;
        QTest::newRow("error 104, end report") << 683;
    }
    void writeFailuresAreRetried()
    {
        QFETCH(int, failingWrite);
        FakeBootloaderPort fake;
        FakeBootloaderPort *port = &fake;
        port->setPaths({ "vid_0416&pid_3f02" });
        port->failWriteAt(failingWrite);
        FirmwareUpgrader upgrader;
        // The worker owns the proxy it gets from the factory, while the test keeps the fake and
        // reads its write log afterwards.
        upgrader.setPortFactory([port] { return std::make_unique<PortProxy>(port); });
        Recorder recorder;
        runUpgrade(upgrader, recorder, simhid::plugBootloader());
        QCOMPARE(recorder.successes, 1);
        QCOMPARE(recorder.failures, 0);
        // A failed write closes the port and the next attempt opens it again. That gives two opens
        // and two closes, with the failed attempt's writes up to and including the failing one,
        // then 684 writes for the full retry.
        QCOMPARE(port->opened().size(), 2);
        QCOMPARE(port->writes().size(), failingWrite + 1 + 684);
        QCOMPARE(port->closes(), 2);
    }

    // Every dead end tells the observer of a failure and writes nothing.
    void deadEndsReportFailure()
    {
        {   // no bootloader to be found
            FirmwareUpgrader upgrader;
            Recorder recorder;
            // A keyboard arrives instead of a bootloader, so the search finds nothing to open.
            runUpgrade(upgrader, recorder, simhid::plugKeyboard());
            QCOMPARE(recorder.failures, 1);
            QCOMPARE(recorder.successes, 0);
        }
        {   // a bootloader that cannot be opened
            const int bootloader = simhid::plugBootloader();
            // Opens on this bootloader fail ten times, which the test expects to be more than the
            // upgrader tries.
            simhid::failOpens(bootloader, 10);
            FirmwareUpgrader upgrader;
            Recorder recorder;
            runUpgrade(upgrader, recorder, bootloader);
            QCOMPARE(recorder.failures, 1);
            QVERIFY(simhid::bootloaderReports(bootloader).isEmpty());
        }
        {   // a model without an image, and a family without a geometry
            FirmwareUpgrader upgrader;
            Recorder recorder;
            upgrader.setObserver(&recorder);
            // These refusals come straight from startUpgrade, so the failures are counted without
            // waiting for a worker and nothing is left pending.
            QVERIFY(!upgrader.startUpgrade(candidate("M252", "VM16"), "x"));
            QVERIFY(!upgrader.startUpgrade(candidate("STM32", "VK68"), "x"));
            QCOMPARE(recorder.failures, 2);
            QVERIFY(!upgrader.isUpgradePending());
        }
    }

    // A bootloader that nobody waits for gets nothing; neither does one arriving while a
    // worker runs, and a new start cannot swap the image under the running worker.
    void unexpectedBootloadersStartNothing()
    {
        const int bootloader = simhid::plugBootloader();
        FirmwareUpgrader upgrader;
        Recorder recorder;
        upgrader.setObserver(&recorder);
        upgrader.setSearchDelay(0);
        upgrader.onBootloaderArrived(simhid::path(bootloader));
        // With no upgrade started, neither an arrival nor this call should start a search or a
        // worker.
        upgrader.ontheHidIntoFirmwareUpgrade();
        // Neither call started a worker or left a search to run.
        QVERIFY(!upgrader.isRunning());
        // Flushing posted events shows that nothing was queued to start later.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QVERIFY(!upgrader.isRunning());
        QVERIFY(simhid::bootloaderReports(bootloader).isEmpty());
        QCOMPARE(recorder.outcomes(), 0);

        QVERIFY(upgrader.startUpgrade(candidate("NUC", "VK68"), "SN"));
        // Holding writes parks the worker at its first block, so it is still running while the
        // calls below test what happens during a run.
        simhid::holdWrites(bootloader, true);
        upgrader.onBootloaderArrived(simhid::path(bootloader));
        QTRY_COMPARE(simhid::blockedWrites(), 1);
        QVERIFY(upgrader.isRunning());
        upgrader.onBootloaderArrived(simhid::path(bootloader));
        upgrader.ontheHidIntoFirmwareUpgrade();
        // The refused start must leave the running worker's image at the VK68 size.
        QVERIFY(!upgrader.startUpgrade(candidate("M252", "VK98"), "SN2"));
        QCOMPARE(upgrader.imageSize(), 0x8000);
        simhid::holdWrites(bootloader, false);
        QTRY_COMPARE_WITH_TIMEOUT(recorder.outcomes(), 1, 20000);
        QTRY_VERIFY(!upgrader.isRunning());
        // The worker has ended: only what it posted is still to come.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QCOMPARE(recorder.outcomes(), 1);
        QCOMPARE(recorder.successes, 1);
        QCOMPARE(simhid::bootloaderReports(bootloader).size(), 684);
        QCOMPARE(simhid::bootloaderImage(bootloader), shippedImage("NUC", "VK68"));
    }
};

QTEST_GUILESS_MAIN(TestFirmwareUpgrade)
#include "test_firmwareupgrade.moc"
