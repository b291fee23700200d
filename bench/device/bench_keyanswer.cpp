// Software key mapping: the time from a key-state report reaching the transport of a
// simulated keyboard to the link's answer written on the device, with a profile file of
// ten full profiles. Reported as p50 and p99 over many presses and releases, counted
// from the transport taking the report and from the device offering it; and for a burst
// of 200 reports 1 ms apart, how late each answer is after its report.
#include "ddevicekeyboardlink.h"
#include "hidcmdframe.h"
#include "mainhidinterface.h"
#include "percentile.h"
#include "profilefixture.h"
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

// Runs the event loop, as the program's GUI thread does, until `done` holds.
template<typename Done> void runEventsUntil(Done done)
{
    QEventLoop loop;
    QTimer poll;
    poll.setTimerType(Qt::PreciseTimer);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    poll.start(1);
    if (!done())
        loop.exec();
}

// A simulated keyboard in host key mapping, opened by a device link on the last profile
// of a ten-profile file.
struct MappedKeyboard
{
    QTemporaryDir dir;
    xmlInterface xml;
    int kb = 0;
    DDeviceKeyboardLink link { 0 };

    MappedKeyboard()
    {
        const QByteArray path = QFile::encodeName(dir.filePath("quorexProFile.xml"));
        profilefixture::buildFullProfileFile(path);
        simhid::reset();
        kb = simhid::plugKeyboard();
        link.setProfileStore(&xml, path);
        link.setCurrentProfileIndex(profilefixture::kProfiles);
        hidStructInfo info;
        HidTextField::copy(info.hidPath, simhid::path(kb).toLatin1());
        HidTextField::copy(info.hidName, "VK108");
        link.openDevice(info);
        runEventsUntil([&] { return link.isLightModeListReady(); });
        // The answers also read the key locks of the profile.
        simhid::inject(kb, simhid::report(ShakeHands0x01Cmd, QByteArray(1, 1)));
        runEventsUntil([&] { return link.isHostKeyMapping(); });
        // The first answer reads the profile file in; in the program that happened long
        // before the user's keys come.
        simhid::inject(kb, simhid::keyState(0x10, { 4 }));
        simhid::inject(kb, simhid::keyState(0));
        runEventsUntil([&] { return simhid::writtenWith(kb, Key0x04Cmd).size() >= 2; });
    }
    ~MappedKeyboard() { link.getHidInterface()->hidClose(); }
};

// Usages 4 and 228 (right Ctrl) are remapped in every profile of the file.
const QByteArray kPressAndRelease[] = { simhid::keyState(0x10, { 4 }), simhid::keyState(0) };

void BM_KeyStateToAnswer(benchmark::State &state)
{
    MappedKeyboard rig;
    const int kb = rig.kb;
    const QByteArray *reports = kPressAndRelease;
    std::vector<double> fromTransport;
    std::vector<double> fromDevice;
    int n = 0;
    for (auto _ : state) {
        simhid::clearWritten();
        const qint64 sentAt = simhid::nowNs();
        simhid::inject(kb, reports[n++ % 2]);
        qint64 answeredAt = -1;
        runEventsUntil([&] {
            for (const simhid::Written &w : simhid::written(kb))
                if (w.report.at(1) == char(Key0x04Cmd))
                    answeredAt = w.atNs;
            return answeredAt >= 0;
        });
        const QList<simhid::Delivered> taken = simhid::delivered(kb);
        const qint64 takenAt = taken.isEmpty() ? sentAt : taken.constFirst().atNs;
        fromTransport.push_back(double(answeredAt - takenAt) / 1e3);
        fromDevice.push_back(double(answeredAt - sentAt) / 1e3);
        state.SetIterationTime(double(answeredAt - takenAt) / 1e9);
    }
    state.counters["p50_us"] = percentile(fromTransport, 0.50);
    state.counters["p99_us"] = percentile(fromTransport, 0.99);
    state.counters["max_us"] = percentile(fromTransport, 1.0);
    // Including the wait for the transport's next read turn.
    state.counters["p50_from_device_us"] = percentile(fromDevice, 0.50);
    state.counters["p99_from_device_us"] = percentile(fromDevice, 0.99);
}
BENCHMARK(BM_KeyStateToAnswer)->UseManualTime()->Iterations(4000)->Unit(benchmark::kMicrosecond);

// 200 key reports offered 1 ms apart (presses and releases by turns); each one's answer
// is timed from the moment the device offers the report.
void BM_KeyBurstAnswers(benchmark::State &state)
{
    MappedKeyboard rig;
    const int kb = rig.kb;
    constexpr int kReports = 200;
    std::vector<double> lateness;
    int lateAnswers = 0;
    int missing = 0;
    for (auto _ : state) {
        simhid::clearWritten();
        // The first report 2 ms from now leaves the time to schedule them all.
        std::vector<qint64> offeredAt;
        for (int i = 0; i < kReports; ++i) {
            const qint64 now = simhid::nowNs();
            simhid::inject(kb, kPressAndRelease[i % 2], 2 + i);
            offeredAt.push_back(now + (2 + i) * qint64(1000000));
        }
        const qint64 start = offeredAt.front();
        QList<qint64> answers;
        runEventsUntil([&] {
            answers.clear();
            for (const simhid::Written &w : simhid::written(kb))
                if (w.report.at(1) == char(Key0x04Cmd))
                    answers << w.atNs;
            return answers.size() >= kReports
                || simhid::nowNs() - start > (kReports + 500) * qint64(1000000);
        });
        missing += kReports - int(answers.size());
        double worst = 0;
        for (int i = 0; i < answers.size() && i < kReports; ++i) {
            const double us = double(answers.at(i) - offeredAt[std::size_t(i)]) / 1e3;
            lateness.push_back(us);
            worst = std::max(worst, us);
            if (us > 1000.0)
                ++lateAnswers;
        }
        state.SetIterationTime(worst / 1e6);
    }
    state.counters["p50_us"] = percentile(lateness, 0.50);
    state.counters["p99_us"] = percentile(lateness, 0.99);
    state.counters["max_us"] = percentile(lateness, 1.0);
    state.counters["over_1ms"] = lateAnswers;
    state.counters["missing"] = missing;
}
BENCHMARK(BM_KeyBurstAnswers)->UseManualTime()->Iterations(10)->Unit(benchmark::kMicrosecond);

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
