#include "hidcmdframe.h"
#include "mainhidinterface.h"
#include "reportlog.h"
#include "simhid.h"
#include "simwait.h"
#include "timer.h"

#include <QTimer>
#include <QtTest>

#include <hidapi/hidapi.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>

namespace {

QByteArray colourPacket(int index)
{
    HidCmdFrame frame(KeyboardColor0x0FCmd);
    frame.setArguments(0, 0, static_cast<unsigned char>(index));
    return frame.toByteArray();
}

int offerLight(MainHidInterFace &hid, int index)
{
    QByteArray packet = colourPacket(index);
    return hid.writeLightData(reinterpret_cast<unsigned char *>(packet.data()), packet.size());
}

int queueCommand(MainHidInterFace &hid, unsigned char command)
{
    HidCmdFrame frame(command);
    return hid.writeHidCmd(frame.data(), HidCmdFrame::Size);
}

// Packet numbers (byte 4) of the colour packets written to the device, in order.
QList<int> lightPacketsWritten(int device)
{
    QList<int> out;
    for (const QByteArray &r : simhid::writtenWith(device, KeyboardColor0x0FCmd))
        out << static_cast<unsigned char>(r.at(4));
    return out;
}

// Waits for `done` without running this thread's event loop, so that the keep-alive
// timer cannot wake the transport meanwhile. The limit is wall-clock time and generous:
// on a loaded machine the transport thread may wait long for a processor.
template<typename Done> bool becomesTrueWithoutEvents(Done done)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
        if (done())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

QList<int> range(int first, int last)
{
    QList<int> out;
    for (int i = first; i <= last; ++i)
        out << i;
    return out;
}

} // namespace

class TestHidTransport : public QObject
{
    Q_OBJECT

    // Opens a transport on the device and starts its loop with a ReportLog attached;
    // waits for the serial query.
    std::unique_ptr<MainHidInterFace> openRunning(int device, const QString &name = "VK108")
    {
        auto hid = std::make_unique<MainHidInterFace>(device, name);
        new ReportLog(hid.get());
        if (hid->hidOpenPath(simhid::path(device)) != 0)
            return nullptr;
        hid->start();
        if (!QTest::qWaitFor(
                [&] { return !simhid::writtenWith(device, DeviceSn0x15Cmd).isEmpty(); }, 20000))
            return nullptr;
        return hid;
    }

private slots:
    void init() { simhid::reset(); }

    void cleanup()
    {
        QCOMPARE(simhid::openHandles(), 0);
        QCOMPARE(simhid::misuse(), QStringList());
    }

    void openWritesSerialQueryFirstThenKeepAlive_data()
    {
        QTest::addColumn<bool>("appMode");
        QTest::addColumn<int>("modeByte");
        QTest::newRow("app mode") << true << 0;
        QTest::newRow("onboard mode") << false << 1;
    }

    void openWritesSerialQueryFirstThenKeepAlive()
    {
        QFETCH(bool, appMode);
        QFETCH(int, modeByte);
        const int kb = simhid::plugKeyboard();
        QByteArray keepAlive = simhid::report(ShakeHands0x01Cmd, QByteArray(1, char(modeByte)));
        simhid::expectExchanges(
            kb, { simhid::report(DeviceSn0x15Cmd, {}, 0), keepAlive, keepAlive }, {});

        MainHidInterFace hid(0, "VK108");
        QSignalSpy opened(&hid, &MainHidInterFace::sigOpenHidSuccessful);
        hid.setAppMode(appMode);
        QCOMPARE(hid.hidOpenPath(simhid::path(kb)), 0);
        QCOMPARE(opened.count(), 1);
        QVERIFY(hid.isHidOpen());
        hid.start();
        QTRY_COMPARE_WITH_TIMEOUT(simhid::writtenWith(kb, ShakeHands0x01Cmd).size(), 2, 20000);
        hid.hidClose();
        QCOMPARE(simhid::strictProblems(), QStringList());

        // Every 700 ms: never sooner; later only by what a busy machine adds.
        const QList<simhid::Written> w = simhid::written(kb);
        const qint64 gapMs = (w.at(2).atNs - w.at(1).atNs) / 1000000;
        QVERIFY2(gapMs >= 400, qPrintable(QString::number(gapMs)));
        QList<int> intervals;
        for (const QTimer *timer : hid.findChildren<QTimer *>())
            intervals << timer->interval();
        QVERIFY2(intervals.contains(700), qPrintable(QString::number(intervals.size())));
        QVERIFY(!hid.isRunning());
    }

    void strictModeReportsSurprisesAndMissingReports()
    {
        const int kb = simhid::plugKeyboard();
        simhid::expectExchanges(kb, { simhid::report(LightMode0x0ACmd, {}, 0) }, {});
        auto hid = openRunning(kb);
        QVERIFY(hid);
        hid->hidClose();
        const QStringList problems = simhid::strictProblems();
        QCOMPARE(problems.size(), 2);
        QVERIFY(problems.at(0).contains("unexpected report 01 15"));
        QVERIFY(problems.at(1).contains("never came"));
    }

    void reportIdFollowsCollectionPath_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<int>("reportId");
        QTest::newRow("mi_02") << "mi_02" << 1;
        QTest::newRow("col06") << "mi_01&col06" << 6;
        QTest::newRow("COL06") << "mi_01&COL06" << 6;
        QTest::newRow("Col06") << "mi_01&Col06" << 6;
    }

    void reportIdFollowsCollectionPath()
    {
        QFETCH(QString, tag);
        QFETCH(int, reportId);
        const int kb = simhid::plugKeyboard("VK108", 0xA108, tag);
        auto hid = openRunning(kb);
        QVERIFY(hid);
        hid->setLightSynchronize(true);
        hid->setLightFrameLength(1);
        QCOMPARE(queueCommand(*hid, Led0x07Cmd), 0);
        QCOMPARE(offerLight(*hid, 1), 0);
        QCOMPARE(offerLight(*hid, 2), 0);
        QTRY_COMPARE(lightPacketsWritten(kb).size(), 2);
        hid->hidClose();
        for (const simhid::Written &w : simhid::written(kb))
            QCOMPARE(int(static_cast<unsigned char>(w.report.at(0))), reportId);
    }

    void lightPacketsAreDroppedUntilSynchronised()
    {
        const int kb = simhid::plugKeyboard();
        auto hid = openRunning(kb);
        QVERIFY(hid);
        for (int i = 1; i <= 12; ++i)
            QCOMPARE(offerLight(*hid, i), 0);
        // A command queued after them is written on the transport's next turns.
        QCOMPARE(queueCommand(*hid, Led0x07Cmd), 0);
        QTRY_COMPARE_WITH_TIMEOUT(simhid::writtenWith(kb, Led0x07Cmd).size(), 1, 20000);
        QVERIFY(becomesTrueWithoutEvents([&] { return simhid::sleepers(kb) == 1; }));
        QCOMPARE(lightPacketsWritten(kb), QList<int>());
        hid->hidClose();
    }

    // Frame length 9: packets 1..10 are collected and only the 10th closes the frame;
    // while it drains, the 11th is dropped and a command goes ahead of the remaining
    // packets; once drained, the next packet starts a new frame.
    void lightFrameIsWrittenWholeAndCommandsGoFirst()
    {
        const int kb = simhid::plugKeyboard();
        auto hid = openRunning(kb);
        QVERIFY(hid);
        QCOMPARE(hid->lightFrameLength(), 9);
        hid->setLightSynchronize(true);
        simhid::holdWrites(kb, true);
        for (int i = 1; i <= 9; ++i)
            QCOMPARE(offerLight(*hid, i), 0);
        // The transport asleep (without this thread's events, no keep-alive is queued):
        // an open frame is not written.
        QVERIFY(becomesTrueWithoutEvents([&] { return simhid::sleepers(kb) == 1; }));
        QCOMPARE(simhid::blockedWrites(), 0);
        QCOMPARE(offerLight(*hid, 10), 0);
        QTRY_COMPARE(simhid::blockedWrites(), 1); // packet 1 is on its way
        QCOMPARE(offerLight(*hid, 11), 1);
        QCOMPARE(queueCommand(*hid, Led0x07Cmd), 0);
        simhid::holdWrites(kb, false);
        QTRY_COMPARE(lightPacketsWritten(kb), range(1, 10));

        QList<int> order;
        for (const simhid::Written &w : simhid::written(kb)) {
            const int cmd = static_cast<unsigned char>(w.report.at(1));
            if (cmd == Led0x07Cmd)
                order << -1;
            else if (cmd == KeyboardColor0x0FCmd)
                order << static_cast<unsigned char>(w.report.at(4));
        }
        QCOMPARE(order, QList<int>({ 1, -1, 2, 3, 4, 5, 6, 7, 8, 9, 10 }));

        for (int i = 12; i <= 21; ++i)
            QCOMPARE(offerLight(*hid, i), 0);
        QTRY_COMPARE(lightPacketsWritten(kb), range(1, 10) + range(12, 21));
        hid->hidClose();
    }

    void lightQueueIsEmptiedAfterAWrite_data()
    {
        QTest::addColumn<int>("frameLength");
        QTest::addColumn<bool>("clearRequest");
        QTest::addColumn<int>("packetsWritten");
        QTest::newRow("whole frame") << 9 << false << 10;
        QTest::newRow("more than 30 waiting") << 40 << false << 1;
        QTest::newRow("30 waiting") << 30 << false << 31;
        QTest::newRow("clear request") << 9 << true << 1;
    }

    void lightQueueIsEmptiedAfterAWrite()
    {
        QFETCH(int, frameLength);
        QFETCH(bool, clearRequest);
        QFETCH(int, packetsWritten);
        const int kb = simhid::plugKeyboard();
        auto hid = openRunning(kb);
        QVERIFY(hid);
        hid->setLightFrameLength(frameLength);
        if (clearRequest)
            hid->requestClearLightData(); // no effect before a packet is written
        hid->setLightSynchronize(true);
        simhid::holdWrites(kb, true);
        for (int i = 1; i <= frameLength + 1; ++i)
            QCOMPARE(offerLight(*hid, i), 0);
        QTRY_COMPARE(simhid::blockedWrites(), 1);
        simhid::holdWrites(kb, false);
        QTRY_COMPARE(lightPacketsWritten(kb).size(), packetsWritten);
        // Asleep again: nothing more was left to write.
        QVERIFY(becomesTrueWithoutEvents([&] { return simhid::sleepers(kb) == 1; }));
        QCOMPARE(lightPacketsWritten(kb), range(1, packetsWritten));
        hid->hidClose();
    }

    void serialReportReachesBothSignals()
    {
        const int kb = simhid::plugKeyboard();
        MainHidInterFace hid(7, "VK108");
        ReportLog log(&hid);
        QCOMPARE(hid.hidOpenPath(simhid::path(kb)), 0);
        hid.start();
        QTRY_COMPARE(log.serial.size(), 1);
        QTRY_VERIFY(!log.data.isEmpty());
        hid.hidClose();

        const QByteArray expected = simhid::report(DeviceSn0x15Cmd, simhid::facts(kb).serial);
        QCOMPARE(log.serial.at(0).handle, static_cast<void *>(&hid));
        QCOMPARE(log.serial.at(0).report, expected);
        QCOMPARE(log.serial.at(0).name, QString("VK108"));
        QCOMPARE(log.data.at(0).report, expected);
        QCOMPARE(log.data.at(0).length, 64);
        QCOMPARE(log.data.at(0).threadIndex, 7);
    }

    void injectedReportsArriveInOrder()
    {
        const int kb = simhid::plugKeyboard();
        auto hid = openRunning(kb);
        QVERIFY(hid);
        ReportLog &log = *ReportLog::of(hid.get());
        for (int i = 1; i <= 5; ++i)
            simhid::inject(kb, simhid::report(Key0x04Cmd, QByteArray(3, char(i))));
        QList<int> keys;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                keys.clear();
                for (const ReportLog::Data &d : log.data)
                    if (d.report.at(1) == char(Key0x04Cmd))
                        keys << d.report.at(6);
                return keys.size() == 5;
            }(),
            5000);
        QCOMPARE(keys, range(1, 5));
        hid->hidClose();
    }

    void closedTransportRefusesReports()
    {
        const int kb = simhid::plugKeyboard();
        auto hid = openRunning(kb);
        QVERIFY(hid);
        QCOMPARE(hid->hidClose(), 0);
        QVERIFY(!hid->isHidOpen());
        QVERIFY(hid->wait(20000));
        const int before = simhid::written(kb).size();
        QCOMPARE(queueCommand(*hid, Led0x07Cmd), -1);
        QCOMPARE(offerLight(*hid, 1), -1);
        // The loop has ended: only a keep-alive could still be written, and it is refused.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QCOMPARE(simhid::written(kb).size(), before);
    }

    void failedOpenLeavesTransportClosed()
    {
        const int kb = simhid::plugKeyboard();
        simhid::failOpens(kb, 1);
        MainHidInterFace hid(0, "VK108");
        QSignalSpy opened(&hid, &MainHidInterFace::sigOpenHidSuccessful);
        QCOMPARE(hid.hidOpenPath(simhid::path(kb)), -1);
        QCOMPARE(hid.hidOpenPath("no such path"), -1);
        QCOMPARE(opened.count(), 0);
        QVERIFY(!hid.isHidOpen());
        QCOMPARE(queueCommand(hid, Led0x07Cmd), -1);
        QCOMPARE(hid.hidClose(), 0);
    }

    void unplugWhileRunning()
    {
        const int kb = simhid::plugKeyboard();
        auto hid = openRunning(kb);
        QVERIFY(hid);
        ReportLog &log = *ReportLog::of(hid.get());
        // The removal ends the transport's wait; once it sleeps again, whatever it read
        // before has been handed over.
        const int waitsPlugged = simhid::waits(kb);
        simhid::unplug(kb);
        QTRY_VERIFY_WITH_TIMEOUT(simhid::waits(kb) > waitsPlugged, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(simhid::sleepers(kb), 1, 20000);
        QCoreApplication::sendPostedEvents();
        log.data.clear();
        hid->setLightSynchronize(true);
        hid->setLightFrameLength(1);
        QCOMPARE(offerLight(*hid, 1), 0);
        QCOMPARE(offerLight(*hid, 2), 0);
        QTRY_COMPARE(log.writeErrors.size(), 2); // a frame of two packets
        QVERIFY(log.writeErrors.at(0).startsWith("hid_write lightData ERROR:[-1]"));
        // Asleep again after the failed writes, with nothing read.
        QTRY_COMPARE_WITH_TIMEOUT(simhid::sleepers(kb), 1, 20000);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(log.data.size(), 0);
        QVERIFY(hid->isRunning());
        QCOMPARE(hid->hidClose(), 0);
        QVERIFY(hid->wait(20000));
    }

    // Closing one device leaves the library and the other device working.
    void twoDevicesOneClosed()
    {
        const int kb = simhid::plugKeyboard();
        const int mouse = simhid::plugMouse();
        auto first = openRunning(kb);
        auto second = openRunning(mouse, "VM16");
        QVERIFY(first && second);
        ReportLog &log = *ReportLog::of(second.get());
        first->hidClose();
        QCOMPARE(simhid::openHandles(), 1);
        QCOMPARE(queueCommand(*second, Dpi0x41Cmd), 0);
        simhid::inject(mouse, simhid::report(MouseInput0x40Cmd, QByteArray(1, 1)));
        QTRY_COMPARE(simhid::writtenWith(mouse, Dpi0x41Cmd).size(), 1);
        QTRY_VERIFY(!log.data.isEmpty());
        QCOMPARE(simhid::exitCalls(), 0);
        QCOMPARE(simhid::initCalls(), 1);
        second->hidClose();
    }

    // A close that arrives while the loop is inside a write waits for the write to
    // return before the handle goes.
    void closeWaitsForTheWriteInProgress()
    {
        const int kb = simhid::plugKeyboard();
        simhid::holdWrites(kb, true);
        MainHidInterFace hid(0, "VK108");
        QCOMPARE(hid.hidOpenPath(simhid::path(kb)), 0);
        hid.start();
        QTRY_COMPARE(simhid::blockedWrites(), 1);
        int handlesDuringWrite = -1;
        std::thread releaser([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            handlesDuringWrite = simhid::openHandles();
            simhid::holdWrites(kb, false);
        });
        hid.hidClose();
        releaser.join();
        QCOMPARE(handlesDuringWrite, 1);
        QCOMPARE(simhid::openHandles(), 0);
        QCOMPARE(simhid::writtenWith(kb, DeviceSn0x15Cmd).size(), 1);
        QVERIFY(hid.isFinished());
    }

    void destroyingAnOpenTransportEndsItsLoop()
    {
        const int kb = simhid::plugKeyboard();
        auto hid = openRunning(kb);
        QVERIFY(hid);
        hid.reset();
        QCOMPARE(simhid::openHandles(), 0);
    }

    // An idle transport sleeps; a report from the device or a queued command wakes it,
    // and it goes back to sleep once that is done. The sleep has no time-out, so a wake
    // that never comes leaves the report waiting and fails the test.
    void sleepingTransportWakesForWork_data()
    {
        QTest::addColumn<bool>("fromDevice");
        QTest::newRow("device offers a report") << true;
        QTest::newRow("command queued") << false;
    }

    void sleepingTransportWakesForWork()
    {
        QFETCH(bool, fromDevice);
        const int kb = simhid::plugKeyboard();
        auto hid = openRunning(kb);
        QVERIFY(hid);
        ReportLog &log = *ReportLog::of(hid.get());
        QTRY_COMPARE(log.serial.size(), 1);
        QTRY_COMPARE(simhid::sleepers(kb), 1);
        for (int round = 1; round <= 3; ++round) {
            const QByteArray key = simhid::keyState(0, { 3 + round });
            if (fromDevice) {
                simhid::inject(kb, key);
                QVERIFY(becomesTrueWithoutEvents([&] {
                    const QList<simhid::Delivered> taken = simhid::delivered(kb);
                    return !taken.isEmpty() && taken.constLast().report == key;
                }));
            } else {
                QCOMPARE(queueCommand(*hid, Led0x07Cmd), 0);
                QVERIFY(becomesTrueWithoutEvents(
                    [&] { return simhid::writtenWith(kb, Led0x07Cmd).size() == round; }));
            }
            QVERIFY(becomesTrueWithoutEvents([&] { return simhid::sleepers(kb) == 1; }));
            if (fromDevice) {
                QTRY_VERIFY(std::any_of(log.data.cbegin(), log.data.cend(),
                    [&](const ReportLog::Data &d) { return d.report == key; }));
            }
        }
        hid->hidClose();
    }

    // What a device did: a light stream it does not answer leaves the answered traffic
    // alone, while each answered report counts once written and again once read; an
    // answer still on its way is untaken input, even with the transport asleep.
    void activityTellsAnsweredTrafficFromAStream()
    {
        const int kb = simhid::plugKeyboard();
        auto hid = openRunning(kb);
        QVERIFY(hid);
        const auto settled = [&] {
            const simhid::Activity a = simhid::activity(kb);
            return a.sleepers == 1 && a.untakenInput == 0;
        };
        QVERIFY(becomesTrueWithoutEvents(settled));
        const simhid::Activity before = simhid::activity(kb);

        hid->setLightSynchronize(true);
        for (int i = 1; i <= hid->lightFrameLength() + 1; ++i)
            QCOMPARE(offerLight(*hid, i), 0);
        QVERIFY(becomesTrueWithoutEvents(
            [&] { return lightPacketsWritten(kb).size() == hid->lightFrameLength() + 1; }));
        QVERIFY(becomesTrueWithoutEvents(settled));
        const simhid::Activity streamed = simhid::activity(kb);
        QCOMPARE(streamed.exchanges, before.exchanges);
        QCOMPARE(streamed.writes, before.writes + hid->lightFrameLength() + 1);
        QCOMPARE(streamed.lastCommand, KeyboardColor0x0FCmd);
        QVERIFY(streamed.sleeps > before.sleeps);
        QCOMPARE(streamed.awakeForMs, 0);

        // Two answers to one report: written once, read twice.
        simhid::setReplies(
            kb, Led0x07Cmd, { { simhid::keyState(0), 0 }, { simhid::keyState(0), 0 } });
        QCOMPARE(queueCommand(*hid, Led0x07Cmd), 0);
        QVERIFY(becomesTrueWithoutEvents(
            [&] { return simhid::activity(kb).exchanges == streamed.exchanges + 3; }));
        QVERIFY(becomesTrueWithoutEvents(settled));

        simhid::setReplies(kb, Led0x07Cmd, { { simhid::keyState(0), 600000 } });
        QCOMPARE(queueCommand(*hid, Led0x07Cmd), 0);
        QVERIFY(becomesTrueWithoutEvents([&] {
            const simhid::Activity a = simhid::activity(kb);
            return a.sleepers == 1 && a.untakenInput == 1 && a.exchanges == streamed.exchanges + 4;
        }));
        hid->hidClose();
    }

    // Asleep, plugged or unplugged, the transport wakes only for the keep-alive (every
    // 700 ms a report out and, while plugged, its answer in).
    void idleTransportStaysAsleep_data()
    {
        QTest::addColumn<bool>("unplugged");
        QTest::newRow("plugged") << false;
        QTest::newRow("unplugged") << true;
    }

    void idleTransportStaysAsleep()
    {
        QFETCH(bool, unplugged);
        const int kb = simhid::plugKeyboard();
        auto hid = openRunning(kb);
        QVERIFY(hid);
        QTRY_COMPARE(simhid::sleepers(kb), 1);
        if (unplugged) {
            const int waitsPlugged = simhid::waits(kb);
            simhid::unplug(kb); // ends the wait on the device, once
            QTRY_VERIFY(simhid::waits(kb) > waitsPlugged);
            QTRY_COMPARE(simhid::sleepers(kb), 1);
        }
        const int waitsBefore = simhid::waits(kb);
        QElapsedTimer slept;
        slept.start();
        QTest::qWait(800);
        // The keep-alive wakes it at least once; on a busy machine the timer or the
        // transport thread may come late.
        QTRY_VERIFY_WITH_TIMEOUT(simhid::waits(kb) > waitsBefore, 10000);
        const int waits = simhid::waits(kb) - waitsBefore;
        // Two waits end for each keep-alive that fell in the time (more than 800 ms when
        // the machine is busy), plus the one running at either end; a spinning loop would
        // end hundreds.
        const int keepAlives = int(slept.elapsed() / 700) + 1;
        QVERIFY2(waits <= 2 * keepAlives + 2,
            qPrintable(QString("%1 waits in %2 ms").arg(waits).arg(slept.elapsed())));
        QVERIFY(hid->isRunning());

        // Still woken by what is queued, and asleep again after it.
        QTRY_COMPARE(simhid::sleepers(kb), 1);
        const int waitsQueued = simhid::waits(kb);
        QCOMPARE(queueCommand(*hid, Led0x07Cmd), 0);
        QVERIFY(becomesTrueWithoutEvents(
            [&] { return simhid::waits(kb) > waitsQueued && simhid::sleepers(kb) == 1; }));
        QCOMPARE(simhid::writtenWith(kb, Led0x07Cmd).size(), unplugged ? 0 : 1);
        QCOMPARE(hid->hidClose(), 0);
        QVERIFY(hid->isFinished());
    }

    // What one device sends wakes only the waits on that device: an idle keyboard sleeps on
    // while another one takes a stream of reports.
    void anotherDevicesReportsLeaveTheTransportAsleep()
    {
        const int idle = simhid::plugKeyboard();
        const int busy = simhid::plugKeyboard();
        auto idleHid = openRunning(idle);
        auto busyHid = openRunning(busy);
        QVERIFY(idleHid && busyHid);
        QTRY_COMPARE(simhid::sleepers(idle), 1);
        QTRY_COMPARE(simhid::sleepers(busy), 1);
        const int sleepsBefore = simhid::sleeps(idle);
        const int busyBefore = simhid::sleeps(busy);
        QElapsedTimer clock;
        clock.start();
        // Paced like a stream, so that every report could wake a sleeper on its own.
        for (int i = 0; i < 200; ++i) {
            simhid::inject(busy, simhid::keyState(0, { 4 + i % 20 }));
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        QTRY_VERIFY(simhid::delivered(busy).size() >= 200);
        const qint64 elapsed = clock.elapsed();
        QVERIFY(simhid::sleeps(busy) > busyBefore);
        // The idle one wakes for its own keep-alive only (every 700 ms, two wakes each).
        const int keepAlives = int(elapsed / 700) + 1;
        QVERIFY2(simhid::sleeps(idle) - sleepsBefore <= 2 * keepAlives + 2,
            qPrintable(QString("%1 sleeps in %2 ms")
                           .arg(simhid::sleeps(idle) - sleepsBefore)
                           .arg(elapsed)));
        idleHid->hidClose();
        busyHid->hidClose();
    }

    // The simulated devices keep the newest reports written, not all of them.
    void writtenReportsAreBounded()
    {
        const int kb = simhid::plugKeyboard();
        hid_device *handle = hid_open_path(simhid::path(kb).toLatin1().constData());
        QVERIFY(handle);
        QByteArray report = simhid::report(KeyboardColor0x0FCmd, QByteArray(54, '\x11'));
        for (int i = 0; i < 60000; ++i) {
            report[4] = char(i % 8);
            report[6] = char(i & 0xFF);
            report[7] = char((i >> 8) & 0xFF);
            QCOMPARE(hid_write(handle, reinterpret_cast<const unsigned char *>(report.constData()),
                         size_t(report.size())),
                64);
        }
        hid_close(handle);
        const QList<simhid::Written> kept = simhid::written(kb);
        QVERIFY(kept.size() >= 30000);
        QVERIFY(kept.size() <= 50000);
        // The newest are kept, in order.
        QCOMPARE(kept.last().report, report);
        for (int i = 1; i < kept.size(); i += 997)
            QVERIFY(kept.at(i - 1).atNs <= kept.at(i).atNs);
    }

    // Every handle of a device gets its own copy of each report: one that another handle
    // (a device query of the scanner) leaves unread does not keep the transport awake.
    void otherHandlesInputLeavesTheTransportAsleep()
    {
        const int kb = simhid::plugKeyboard();
        auto hid = openRunning(kb);
        QVERIFY(hid);
        hid_device *other = hid_open_path(simhid::path(kb).toLatin1().constData());
        QVERIFY(other);
        QVERIFY(becomesTrueWithoutEvents([&] { return simhid::sleepers(kb) == 1; }));
        const int waitsBefore = simhid::waits(kb);
        const QByteArray key = simhid::keyState(0, { 4 });
        simhid::inject(kb, key);
        QVERIFY(becomesTrueWithoutEvents([&] {
            const QList<simhid::Delivered> taken = simhid::delivered(kb);
            return !taken.isEmpty() && taken.constLast().report == key;
        }));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        QVERIFY2(simhid::waits(kb) - waitsBefore <= 2,
            qPrintable(QString::number(simhid::waits(kb) - waitsBefore)));
        unsigned char report[64];
        QCOMPARE(hid_read_timeout(other, report, sizeof report, 0), 64);
        QCOMPARE(QByteArray(reinterpret_cast<char *>(report), 64), key);
        hid_close(other);
        hid->hidClose();
    }

    // Closing a sleeping transport wakes it and returns once the loop has ended.
    void closeWhileSleeping()
    {
        const int kb = simhid::plugKeyboard();
        auto hid = openRunning(kb);
        QVERIFY(hid);
        QTRY_COMPARE(simhid::sleepers(kb), 1);
        QCOMPARE(hid->hidClose(), 0);
        QVERIFY(hid->isFinished());
        QCOMPARE(simhid::sleepers(kb), 0);
        QCOMPARE(simhid::openHandles(), 0);
    }

    // Commands queued before the close are all written before the handle goes, even when
    // the loop is inside a write as the close comes.
    void commandsQueuedBeforeCloseAreWritten()
    {
        const int kb = simhid::plugKeyboard();
        auto hid = openRunning(kb);
        QVERIFY(hid);
        QTRY_COMPARE(simhid::sleepers(kb), 1);
        simhid::clearWritten();
        simhid::holdWrites(kb, true);
        QCOMPARE(queueCommand(*hid, Led0x07Cmd), 0);
        QTRY_COMPARE(simhid::blockedWrites(), 1);
        QCOMPARE(queueCommand(*hid, LightMode0x0ACmd), 0);
        QCOMPARE(queueCommand(*hid, DeviceInfo0x0DCmd), 0);
        std::thread releaser([kb] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            simhid::holdWrites(kb, false);
        });
        hid->hidClose();
        releaser.join();
        QList<int> commands = simhid::writtenCommands(kb);
        commands.removeAll(ShakeHands0x01Cmd);
        QCOMPARE(commands, QList<int>({ Led0x07Cmd, LightMode0x0ACmd, DeviceInfo0x0DCmd }));
    }

    // The rest tests wait for before they count: never while a queued report is unwritten
    // or an answer unread; a report queued ends it at once, before the loop even wakes.
    void restingTransportHasWrittenAllQueued()
    {
        const int kb = simhid::plugKeyboard();
        auto hid = openRunning(kb);
        QVERIFY(hid);
        QVERIFY(simhid::waitUntilWritten(kb));
        QVERIFY(simhid::transportResting(kb));
        simhid::clearWritten();
        simhid::holdWrites(kb, true);
        QCOMPARE(queueCommand(*hid, Led0x07Cmd), 0);
        QVERIFY(!simhid::transportResting(kb));
        QTRY_COMPARE(simhid::blockedWrites(), 1);
        QCOMPARE(queueCommand(*hid, DeviceInfo0x0DCmd), 0); // answered
        QVERIFY(!simhid::transportResting(kb));
        simhid::holdWrites(kb, false);
        QVERIFY(simhid::waitUntilWritten(kb));
        QList<int> commands = simhid::writtenCommands(kb);
        commands.removeAll(ShakeHands0x01Cmd);
        QCOMPARE(commands, QList<int>({ Led0x07Cmd, DeviceInfo0x0DCmd }));
        QCOMPARE(simhid::activity(kb).untakenInput, 0);
        // An answer still on its way keeps it busy until read.
        simhid::setReplies(
            kb, DeviceInfo0x0DCmd, { simhid::Reply { simhid::report(DeviceInfo0x0DCmd), 300 } });
        const int read = simhid::delivered(kb).size();
        QCOMPARE(queueCommand(*hid, DeviceInfo0x0DCmd), 0);
        QVERIFY(simhid::waitUntilWritten(kb));
        QList<int> answers;
        for (const simhid::Delivered &d : simhid::delivered(kb).mid(read))
            answers << quint8(d.report.at(1));
        QVERIFY(answers.contains(DeviceInfo0x0DCmd));
        hid->hidClose();
        QVERIFY(!simhid::transportResting(kb));
    }

    // A closed light frame wakes the loop; so does switching synchronisation on while a
    // closed frame waits for it.
    void closedLightFrameWakesTheLoop()
    {
        const int kb = simhid::plugKeyboard();
        auto hid = openRunning(kb);
        QVERIFY(hid);
        hid->setLightFrameLength(2);
        hid->setLightSynchronize(true);
        QTRY_COMPARE(simhid::sleepers(kb), 1);
        QCOMPARE(offerLight(*hid, 1), 0);
        QCOMPARE(offerLight(*hid, 2), 0);
        // An open frame is nothing to write: the loop stays asleep.
        QVERIFY(becomesTrueWithoutEvents([&] { return simhid::sleepers(kb) == 1; }));
        QCOMPARE(lightPacketsWritten(kb), QList<int>());
        QCOMPARE(offerLight(*hid, 3), 0);
        QVERIFY(becomesTrueWithoutEvents([&] { return lightPacketsWritten(kb) == range(1, 3); }));

        // A closed frame stopped by switching synchronisation off goes on when it is
        // switched on again.
        QVERIFY(becomesTrueWithoutEvents([&] { return simhid::sleepers(kb) == 1; }));
        simhid::holdWrites(kb, true);
        for (int i = 4; i <= 6; ++i)
            QCOMPARE(offerLight(*hid, i), 0);
        QVERIFY(becomesTrueWithoutEvents([&] { return simhid::blockedWrites() == 1; }));
        hid->setLightSynchronize(false);
        simhid::holdWrites(kb, false);
        QVERIFY(becomesTrueWithoutEvents([&] { return simhid::sleepers(kb) == 1; }));
        QCOMPARE(lightPacketsWritten(kb), range(1, 4));
        hid->setLightSynchronize(true);
        QVERIFY(becomesTrueWithoutEvents([&] { return lightPacketsWritten(kb) == range(1, 6); }));
        hid->hidClose();
    }

    void timerTicksUntilStopped()
    {
        Timer timer;
        QSignalSpy ticks(&timer, &Timer::sigTimeout);
        QVERIFY(!timer.GetIsCreateFlag());
        timer.start(2);
        QVERIFY(timer.GetIsCreateFlag());
        QTRY_VERIFY(ticks.count() >= 3);
        timer.stop();
        QVERIFY(!timer.GetIsCreateFlag());
        const int seen = ticks.count();
        QTest::qWait(20);
        QCOMPARE(ticks.count(), seen);
    }
};

QTEST_GUILESS_MAIN(TestHidTransport)
#include "test_hidtransport.moc"
