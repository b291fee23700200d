// Macro playback on a simulated keyboard: how late each event of a playing macro reaches
// the keyboard behind its schedule (the transport taking the key's press, plus the delays
// of the events so far; 10 ms stands for a delay of 5 or less), how far each gap to the
// event before is off its delay, and how soon a release ends a macro played while held
// that sits in a long delay. Reported as p50, p99 and max.
//
// Measured (Release build, 8 cores, load average 15 to 16 from parallel builds beside it,
// two runs): no event early; behind the schedule p50 3.9 to 4.3 ms, p99 23 to 54 ms, max
// 37 to 57 ms; gap off its delay p50 0.4 to 0.5 ms, p99 16 to 30 ms; a release ends the held
// macro p50 0.2 to 0.3 ms, p99 8 to 67 ms after the transport took it. The tests check only
// that no event comes early and that the release ends the macro long before its delay.
#include "ddevicekeyboardlink.h"
#include "hidcmdframe.h"
#include "mainhidinterface.h"
#include "percentile.h"
#include "simhid.h"
#include "xmlinterface.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

constexpr int kMacroKey = 30;
constexpr double kMs = 1e6;

// Runs the event loop, as the program's GUI thread does, until `done` holds (or a minute
// passed).
template<typename Done> bool runEventsUntil(Done done)
{
    const qint64 giveUp = simhid::nowNs() + 60000 * qint64(kMs);
    QEventLoop loop;
    QTimer poll;
    poll.setTimerType(Qt::PreciseTimer);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done() || simhid::nowNs() > giveUp)
            loop.quit();
    });
    poll.start(1);
    if (!done())
        loop.exec();
    return done();
}

MacroInfo step(int delay, const char *explain)
{
    MacroInfo s;
    qstrcpy(s.delay, QByteArray::number(delay));
    qstrcpy(s.type, "key");
    qstrcpy(s.keyCode, "4");
    qstrcpy(s.operateExplain, explain);
    return s;
}

// A simulated keyboard opened by a device link, its macro key bound to `steps` in `mode`.
struct MacroKeyboard
{
    QTemporaryDir dir;
    xmlInterface xml;
    int kb = 0;
    DDeviceKeyboardLink link { 0 };
    bool ready = false;

    MacroKeyboard(int mode, const QList<MacroInfo> &steps)
    {
        const QByteArray path = QFile::encodeName(dir.filePath("quorexProFile.xml"));
        xml.createFile(path);
        xml.addProfileConfig(path, "1", "Profile1", "", "", 0);
        xml.addBindMacro(path, "1", steps, "7", "Macro7");
        xml.addKeyRecord(
            path, "1", QByteArray::number(kMacroKey), "K", "1", "1", QByteArray::number(mode), "7");
        simhid::reset();
        kb = simhid::plugKeyboard();
        link.setProfileStore(&xml, path);
        hidStructInfo info;
        HidTextField::copy(info.hidPath, simhid::path(kb).toLatin1());
        HidTextField::copy(info.hidName, "VK108");
        link.openDevice(info);
        ready = runEventsUntil([&] { return link.isLightModeListReady(); });
    }
    ~MacroKeyboard() { link.getHidInterface()->hidClose(); }

    QList<simhid::Written> writtenSince(qint64 since, unsigned char command) const
    {
        QList<simhid::Written> out;
        for (const simhid::Written &w : simhid::written(kb))
            if (w.atNs >= since && static_cast<unsigned char>(w.report.at(1)) == command)
                out << w;
        return out;
    }

    // When the transport took the last key-state report.
    qint64 lastKeyStateTakenAt() const
    {
        qint64 at = -1;
        for (const simhid::Delivered &d : simhid::delivered(kb))
            if (d.report.at(1) == char(Key0x04Cmd))
                at = d.atNs;
        return at;
    }
};

// One macro of eight events with delays of 3 to 100 ms, played once per press.
void BM_MacroDelayError(benchmark::State &state)
{
    const QList<int> delays { 20, 20, 50, 50, 100, 100, 3, 7 };
    QList<MacroInfo> steps;
    for (int i = 0; i < delays.size(); ++i)
        steps << step(delays.at(i), i % 2 ? "up" : "down");
    MacroKeyboard rig(1, steps);
    if (!rig.ready) {
        state.SkipWithError("the simulated keyboard did not answer the open");
        return;
    }
    std::vector<double> late; // after the press, behind the sum of the delays so far
    std::vector<double> gapError; // |gap to the event before - its delay|
    int early = 0;
    int missing = 0;
    for (auto _ : state) {
        simhid::clearWritten();
        const qint64 start = simhid::nowNs();
        simhid::inject(rig.kb, simhid::keyState(0, { kMacroKey }));
        const bool ended
            = runEventsUntil([&] { return !rig.writtenSince(start, MouseKey0x13Cmd).isEmpty(); });
        // The key's release, once the macro ended, readies the next press.
        const qint64 released = simhid::nowNs();
        simhid::inject(rig.kb, simhid::keyState(0));
        runEventsUntil([&] { return !rig.writtenSince(released, Key0x04Cmd).isEmpty(); });
        if (!ended) {
            ++missing;
            continue;
        }
        // The answer to the press, the eight events, the release-all.
        const QList<simhid::Written> keys = rig.writtenSince(start, Key0x04Cmd);
        qint64 taken = -1;
        for (const simhid::Delivered &d : simhid::delivered(rig.kb))
            if (d.report.at(1) == char(Key0x04Cmd) && d.atNs >= start && taken < 0)
                taken = d.atNs; // the press taken by the transport
        qint64 due = taken;
        qint64 previous = taken;
        int event = 0;
        double worst = 0;
        for (const simhid::Written &w : keys) {
            if (event >= delays.size() || w.atNs >= released)
                break;
            const bool pressed = w.report.at(8) == char(4);
            if (w.atNs <= taken || pressed != (event % 2 == 0))
                continue;
            const int delay = delays.at(event) <= 5 ? 10 : delays.at(event);
            due += delay * qint64(kMs);
            const double behind = double(w.atNs - due) / kMs;
            if (behind < 0)
                ++early;
            late.push_back(std::max(0.0, behind));
            gapError.push_back(std::abs(double(w.atNs - previous) / kMs - delay));
            worst = std::max(worst, behind);
            previous = w.atNs;
            ++event;
        }
        missing += delays.size() - event;
        state.SetIterationTime(std::max(0.0, worst) / 1e3);
    }
    state.counters["late_p50_ms"] = percentile(late, 0.50);
    state.counters["late_p99_ms"] = percentile(late, 0.99);
    state.counters["late_max_ms"] = percentile(late, 1.0);
    state.counters["gap_err_p50_ms"] = percentile(gapError, 0.50);
    state.counters["gap_err_p99_ms"] = percentile(gapError, 0.99);
    state.counters["early_events"] = early;
    state.counters["missing"] = missing;
}
BENCHMARK(BM_MacroDelayError)->UseManualTime()->Iterations(40)->Unit(benchmark::kMillisecond);

// A macro played while held sits in a minute's delay; the key's release ends it. Timed
// from the transport taking the release to the release-all written.
void BM_ReleaseEndsHeldMacro(benchmark::State &state)
{
    MacroKeyboard rig(4, { step(0, "down"), step(60000, "up") });
    if (!rig.ready) {
        state.SkipWithError("the simulated keyboard did not answer the open");
        return;
    }
    std::vector<double> took;
    for (auto _ : state) {
        simhid::clearWritten();
        const qint64 start = simhid::nowNs();
        simhid::inject(rig.kb, simhid::keyState(0, { kMacroKey }));
        runEventsUntil([&] {
            for (const simhid::Written &w : rig.writtenSince(start, Key0x04Cmd))
                if (w.report.at(8) == char(4))
                    return true;
            return false;
        });
        const qint64 released = simhid::nowNs();
        simhid::inject(rig.kb, simhid::keyState(0));
        runEventsUntil([&] { return !rig.writtenSince(released, MouseKey0x13Cmd).isEmpty(); });
        const qint64 at = rig.writtenSince(released, MouseKey0x13Cmd).constFirst().atNs;
        const double ms = double(at - rig.lastKeyStateTakenAt()) / kMs;
        took.push_back(ms);
        state.SetIterationTime(ms / 1e3);
    }
    state.counters["p50_ms"] = percentile(took, 0.50);
    state.counters["p99_ms"] = percentile(took, 0.99);
    state.counters["max_ms"] = percentile(took, 1.0);
}
BENCHMARK(BM_ReleaseEndsHeldMacro)->UseManualTime()->Iterations(100)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
