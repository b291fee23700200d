// Macro playback against a simulated keyboard: the reports a playing macro writes and
// their times.
#include "linkfixture.h"

namespace {

using simhid::keyState;
using Reports = QList<QByteArray>;

constexpr int kMacroKey = 30;
constexpr qint64 kMs = 1000000;

MacroInfo step(int delay, const char *type, const char *keyCode, const char *explain)
{
    MacroInfo s;
    qstrcpy(s.delay, QByteArray::number(delay));
    qstrcpy(s.type, type);
    qstrcpy(s.keyCode, keyCode);
    qstrcpy(s.operateExplain, explain);
    return s;
}

MacroInfo keyDown(int delay, const char *usage = "4")
{
    return step(delay, "key", usage, "down");
}

MacroInfo keyUp(int delay, const char *usage = "4")
{
    return step(delay, "key", usage, "up");
}

// Binds the steps as macro `index` to the macro key of a profile.
void bindMacro(LinkFixture &kb, int mode, int repeat, const QList<MacroInfo> &steps,
    const char *index = "7", const char *profile = "1")
{
    kb.xml.addBindMacro(kb.path, profile, steps, index, QByteArray("Macro") + index);
    kb.assign(kMacroKey, 1, index, profile, QByteArray::number(mode), QByteArray::number(repeat));
}

// The reports of one command written to the device since `since`, with their times.
QList<simhid::Written> writtenSince(int device, qint64 since, unsigned char command)
{
    QList<simhid::Written> out;
    for (const simhid::Written &w : simhid::written(device))
        if (w.atNs >= since && static_cast<unsigned char>(w.report.at(1)) == command)
            out << w;
    return out;
}

int countSince(int device, qint64 since, unsigned char command)
{
    return writtenSince(device, since, command).size();
}

// The release-all of a finished macro ends with a mouse-key report.
int releaseAllsSince(int device, qint64 since)
{
    return countSince(device, since, MouseKey0x13Cmd);
}

// Presses of the usage in the six-key reports since `since`: reports that hold it more
// often than the report before.
int keyDownsSince(int device, qint64 since, int usage = 4)
{
    int n = 0;
    int before = 0;
    for (const simhid::Written &w : writtenSince(device, since, Key0x04Cmd)) {
        const int now = w.report.mid(8, 6).count(char(usage));
        n += qMax(0, now - before);
        before = now;
    }
    return n;
}

// Runs events until what was played lets everything go and every report queued has
// reached the device (a playback ending writes its release-all).
bool settle(int device)
{
    QElapsedTimer clock;
    clock.start();
    const auto held = [device] { return simhid::emittedInput(device).anythingHeld(); };
    while (clock.elapsed() < 20000) {
        if (!runEventsUntil([&] { return !held(); }, int(20000 - clock.elapsed())))
            return false;
        if (!simhid::waitUntilWritten(device))
            return false;
        if (!held())
            return true;
    }
    return false;
}

// When the transport took the last key-state report.
qint64 lastKeyStateTakenAt(int device)
{
    qint64 at = -1;
    for (const simhid::Delivered &d : simhid::delivered(device))
        if (d.report.at(1) == char(Key0x04Cmd))
            at = d.atNs;
    return at;
}

} // namespace

class TestMacroPlayback : public QObject
{
    Q_OBJECT

private slots:
    void init() { simhid::reset(); }
    void cleanup() { QCOMPARE(simhid::misuse(), QStringList()); }

    // Each event follows the one before by its delay, 10 ms when the delay is 5 or less.
    void delays_data()
    {
        QTest::addColumn<QList<int>>("delays");
        QTest::addColumn<QList<int>>("gaps");

        QTest::newRow("short and long")
            << QList<int> { 0, 3, 100, 40 } << QList<int> { 10, 10, 100, 40 };
        QTest::newRow("at the limit")
            << QList<int> { 5, 6, 250, 7 } << QList<int> { 10, 6, 250, 7 };
    }

    void delays()
    {
        QFETCH(QList<int>, delays);
        QFETCH(QList<int>, gaps);
        LinkFixture kb;
        bindMacro(kb, 1, 1,
            { keyDown(delays[0]), keyUp(delays[1]), keyDown(delays[2]), keyUp(delays[3]) });
        const qint64 start = simhid::nowNs();
        simhid::inject(kb.device, keyState(0, { kMacroKey }));
        QVERIFY(runEventsUntil([&] { return releaseAllsSince(kb.device, start) == 1; }));

        // The press's answer, the four events, the release-all.
        const QList<simhid::Written> keys = writtenSince(kb.device, start, Key0x04Cmd);
        QCOMPARE(keys.size(), 6);
        const Reports expected { answer::sixKeys(0), answer::sixKeys(0, { 4 }), answer::sixKeys(0),
            answer::sixKeys(0, { 4 }), answer::sixKeys(0), answer::sixKeys(0) };
        for (int i = 0; i < keys.size(); ++i)
            QCOMPARE(keys.at(i).report, expected.at(i));

        // Never early: the macro started after the transport took the press, and each
        // event waits for its gap after the one before. How late an event comes depends on
        // the machine's load; bench_macroplayback measures it.
        const qint64 taken = lastKeyStateTakenAt(kb.device);
        qint64 due = taken;
        for (int i = 0; i < gaps.size(); ++i) {
            const qint64 at = keys.at(1 + i).atNs;
            due += gaps.at(i) * kMs;
            QVERIFY2(at >= due,
                qPrintable(
                    QString("event %1 came %2 ms early").arg(i).arg(double(due - at) / kMs)));
        }
    }

    void passes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("repeat");
        QTest::addColumn<int>("passes");

        QTest::newRow("once") << 1 << 5 << 1;
        QTest::newRow("n times") << 2 << 3 << 3;
        QTest::newRow("n times, count below 1") << 2 << 0 << 1;
    }

    void passes()
    {
        QFETCH(int, mode);
        QFETCH(int, repeat);
        QFETCH(int, passes);
        LinkFixture kb;
        bindMacro(kb, mode, repeat, { keyDown(0), keyUp(0) });
        const qint64 start = simhid::nowNs();
        kb.exchange(QList<QByteArray> { keyState(0, { kMacroKey }), keyState(0) });
        QVERIFY(runEventsUntil([&] { return releaseAllsSince(kb.device, start) == 1; }));
        runEventsFor(50);
        QCOMPARE(keyDownsSince(kb.device, start), passes);
        QCOMPARE(releaseAllsSince(kb.device, start), 1);
    }

    // A second press of a macro played once, while the first playback still runs, starts
    // a second playback beside it: both hold the key at once.
    void oncePressedTwicePlaysTwice()
    {
        LinkFixture kb;
        // Each playback holds its key for three seconds: time enough, however busy the
        // machine, for the second press to come while the first playback holds.
        bindMacro(kb, 1, 1, { keyDown(0), keyUp(3000) });
        const qint64 start = simhid::nowNs();
        kb.exchange(QList<QByteArray> { keyState(0, { kMacroKey }), keyState(0) });
        QVERIFY(runEventsUntil([&] { return keyDownsSince(kb.device, start) == 1; }));
        QCOMPARE(releaseAllsSince(kb.device, start), 0);

        const QByteArray together = answer::sixKeys(0, { 4, 4 });
        const auto heldTwice = [&] {
            for (const simhid::Written &w : writtenSince(kb.device, start, Key0x04Cmd))
                if (w.report == together)
                    return true;
            return false;
        };
        kb.exchange(QList<QByteArray> { keyState(0, { kMacroKey }), keyState(0) });
        QVERIFY(runEventsUntil(heldTwice));
        QVERIFY(runEventsUntil([&] { return releaseAllsSince(kb.device, start) == 2; }));
        QCOMPARE(keyDownsSince(kb.device, start), 2);
        QVERIFY(!simhid::emittedInput(kb.device).anythingHeld());
    }

    void toggleStartsAndStops()
    {
        LinkFixture kb;
        bindMacro(kb, 3, 1, { keyDown(0), keyUp(0) });
        const qint64 start = simhid::nowNs();
        kb.exchange(QList<QByteArray> { keyState(0, { kMacroKey }), keyState(0) });
        QVERIFY(runEventsUntil([&] { return keyDownsSince(kb.device, start) >= 3; }));
        QCOMPARE(releaseAllsSince(kb.device, start), 0);

        const qint64 second = simhid::nowNs();
        kb.exchange(QList<QByteArray> { keyState(0, { kMacroKey }), keyState(0) });
        QVERIFY(runEventsUntil([&] { return releaseAllsSince(kb.device, start) == 1; }));
        const qint64 stopped = simhid::nowNs();
        runEventsFor(150);
        QCOMPARE(releaseAllsSince(kb.device, second), 1);
        QCOMPARE(keyDownsSince(kb.device, stopped), 0);
        QVERIFY(!simhid::emittedInput(kb.device).anythingHeld());
    }

    // A release during a long delay ends the macro at once; the GUI thread is not held.
    void whileHeldStopsDuringLongDelay()
    {
        LinkFixture kb;
        bindMacro(kb, 4, 1, { keyDown(0), keyUp(60000) });
        const qint64 start = simhid::nowNs();
        simhid::inject(kb.device, keyState(0, { kMacroKey }));
        QVERIFY(runEventsUntil([&] { return keyDownsSince(kb.device, start) == 1; }));
        runEventsFor(30);

        const qint64 released = simhid::nowNs();
        const Reports answers = kb.exchange(keyState(0));
        QVERIFY(!answers.isEmpty());
        QVERIFY(runEventsUntil([&] { return releaseAllsSince(kb.device, released) == 1; }));
        // Ended by the release, long before the minute's delay ran out (how soon after
        // the release is measured by bench_macroplayback).
        const qint64 took = writtenSince(kb.device, released, MouseKey0x13Cmd).constFirst().atNs
            - lastKeyStateTakenAt(kb.device);
        QVERIFY2(
            took >= 0 && took < 60000 * kMs, qPrintable(QString("%1 ms").arg(double(took) / kMs)));
        QVERIFY(!simhid::emittedInput(kb.device).anythingHeld());
    }

    // A toggle macro still playing when its key's function changed is stopped by the
    // key's next press.
    void nothingLeftPlaying_data()
    {
        QTest::addColumn<int>("newType");
        QTest::addColumn<int>("newMode");
        QTest::addColumn<int>("downs"); // presses of usage 5 by the new function

        QTest::newRow("toggle, then held") << 1 << 4 << 1;
        QTest::newRow("toggle, then toggle of another macro: switched off") << 1 << 3 << 0;
        QTest::newRow("toggle, then once") << 1 << 1 << 1;
        QTest::newRow("toggle, then remapped") << 0 << 0 << 1;
    }

    void nothingLeftPlaying()
    {
        QFETCH(int, newType);
        QFETCH(int, newMode);
        QFETCH(int, downs);
        LinkFixture kb;
        bindMacro(kb, 3, 1, { keyDown(0), keyUp(0) });
        if (newType == 1)
            bindMacro(kb, newMode, 1, { keyDown(0, "5"), keyUp(200, "5") }, "8", "2");
        else
            kb.assign(kMacroKey, 0, "5", "2");
        const qint64 start = simhid::nowNs();
        kb.exchange(QList<QByteArray> { keyState(0, { kMacroKey }), keyState(0) });
        QVERIFY(runEventsUntil([&] { return keyDownsSince(kb.device, start) >= 2; }));

        kb.link->setCurrentProfileIndex(2);
        kb.exchange(keyState(0, { kMacroKey }));
        // Held until the new function has pressed its key, however late its thread runs
        // (a held macro plays only while its key is held).
        QVERIFY(runEventsUntil([&] { return keyDownsSince(kb.device, start, 5) >= downs; }));
        kb.exchange(keyState(0));
        QVERIFY(settle(kb.device));
        const qint64 settled = simhid::nowNs();
        runEventsFor(150);
        QCOMPARE(keyDownsSince(kb.device, settled, 4), 0);
        QCOMPARE(keyDownsSince(kb.device, settled, 5), 0);
        QCOMPARE(keyDownsSince(kb.device, start, 5), downs);
        QVERIFY(!simhid::emittedInput(kb.device).anythingHeld());
    }

    void macroWithoutEventsEndsAtOnce_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("bound"); // the copy exists, without events

        for (int mode = 1; mode <= 4; ++mode) {
            QTest::addRow("mode %d, no events", mode) << mode << true;
            QTest::addRow("mode %d, no copy", mode) << mode << false;
        }
    }

    void macroWithoutEventsEndsAtOnce()
    {
        QFETCH(int, mode);
        QFETCH(bool, bound);
        LinkFixture kb;
        if (bound)
            bindMacro(kb, mode, 3, {});
        else
            kb.assign(kMacroKey, 1, "7", "1", QByteArray::number(mode), "3");
        for (int press = 1; press <= 2; ++press) {
            const qint64 start = simhid::nowNs();
            simhid::inject(kb.device, keyState(0, { kMacroKey }));
            QVERIFY(runEventsUntil([&] { return releaseAllsSince(kb.device, start) == 1; }));
            // One release-all, after the press: no pass of the three is played.
            QVERIFY(writtenSince(kb.device, start, MouseKey0x13Cmd).constFirst().atNs
                >= lastKeyStateTakenAt(kb.device));
            QCOMPARE(keyDownsSince(kb.device, start), 0);
            kb.exchange(keyState(0));
        }
    }

    void stepsThatCannotBePlayed()
    {
        LinkFixture kb;
        bindMacro(kb, 1, 1,
            { keyDown(0, "-1"), keyDown(0, "300"), keyDown(0, "abc"), keyDown(0, "0"), keyDown(0),
                step(0, "wheel", "4", "down"), keyUp(0) });
        const qint64 start = simhid::nowNs();
        simhid::inject(kb.device, keyState(0, { kMacroKey }));
        QVERIFY(runEventsUntil([&] { return releaseAllsSince(kb.device, start) == 1; }));
        Reports keys;
        for (const simhid::Written &w : writtenSince(kb.device, start, Key0x04Cmd))
            keys << w.report;
        const Reports expected { answer::sixKeys(0), answer::sixKeys(0, { 4 }), answer::sixKeys(0),
            answer::sixKeys(0) };
        QCOMPARE(keys, expected);
    }

    void mouseEvents()
    {
        LinkFixture kb;
        bindMacro(kb, 1, 1,
            { step(0, "mouse", "513", "down"), step(0, "mouse", "516", "down"),
                step(100, "mouse", "522", "down"), step(0, "mouse", "514", "up"),
                step(0, "mouse", "514", "down"), step(0, "mouse", "519", "down"),
                step(0, "mouse", "520", "up"), step(0, "mouse", "517", "up") });
        const qint64 start = simhid::nowNs();
        simhid::inject(kb.device, keyState(0, { kMacroKey }));
        QVERIFY(runEventsUntil(
            [&] { return countSince(kb.device, start, MouseKey0x13Cmd) == 7; }, 30000));
        const QList<simhid::Written> mouse = writtenSince(kb.device, start, MouseKey0x13Cmd);
        const Reports expected { answer::mouseKeys(1), answer::mouseKeys(3), answer::mouseKeys(2),
            answer::mouseKeys(6), answer::mouseKeys(2), answer::mouseKeys(0),
            answer::mouseKeys(0) };
        Reports got;
        for (const simhid::Written &w : mouse)
            got << w.report;
        QCOMPARE(got, expected);
        // The wheel event is not played but keeps its place in time: the third report
        // comes no earlier than the gaps of all events before it (10, 10, 100 and 10 ms)
        // after the transport took the press. Counted from the press, not from the report
        // before, so that a report the transport wrote late cannot shorten the gap.
        const qint64 taken = lastKeyStateTakenAt(kb.device);
        QVERIFY(taken > 0);
        QVERIFY2(mouse.at(2).atNs - taken >= 130 * kMs,
            qPrintable(QString("%1 ms").arg(double(mouse.at(2).atNs - taken) / kMs)));
    }

    // The end of a macro lets go of what the macro pressed, not of the user's keys.
    void usersKeysStayAfterTheMacro()
    {
        LinkFixture kb;
        bindMacro(kb, 1, 1, { keyDown(0, "225"), keyDown(0), keyUp(0), keyUp(0, "225") });
        const qint64 start = simhid::nowNs();
        kb.exchange(keyState(0x01, { 26 }));
        simhid::inject(kb.device, keyState(0x01, { 26, kMacroKey }));
        QVERIFY(runEventsUntil([&] { return releaseAllsSince(kb.device, start) == 1; }));
        const QList<simhid::Written> keys = writtenSince(kb.device, start, Key0x04Cmd);
        QCOMPARE(keys.at(keys.size() - 4).report, answer::sixKeys(0x03, { 26, 4 }));
        QCOMPARE(keys.constLast().report, answer::sixKeys(0x01, { 26 }));
    }

    void closedWhilePlaying_data()
    {
        QTest::addColumn<bool>("closeTransportFirst");
        QTest::newRow("transport closed, then the link destroyed") << true;
        QTest::newRow("link destroyed") << false;
    }

    void closedWhilePlaying()
    {
        QFETCH(bool, closeTransportFirst);
        LinkFixture kb;
        bindMacro(kb, 2, 255, { keyDown(0), keyUp(0) });
        const qint64 start = simhid::nowNs();
        simhid::inject(kb.device, keyState(0, { kMacroKey }));
        QVERIFY(runEventsUntil([&] { return keyDownsSince(kb.device, start) >= 2; }));
        if (closeTransportFirst)
            kb.link->getHidInterface()->hidClose();
        kb.link.reset();
        const qint64 closed = simhid::nowNs();
        runEventsFor(100);
        QCOMPARE(simhid::written(kb.device).constLast().atNs < closed, true);
        QCOMPARE(simhid::openHandles(), 0);
    }
};

QTEST_MAIN(TestMacroPlayback)
#include "test_macroplayback.moc"
