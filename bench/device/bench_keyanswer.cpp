// Software key mapping: the time from a key-state report reaching the transport of a
// simulated keyboard to the link's answer written on the device, with a profile file of
// ten full profiles. Reported as p50 and p99 over many presses and releases.
#include "ddevicekeyboardlink.h"
#include "hidcmdframe.h"
#include "mainhidinterface.h"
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

double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t index = std::min(values.size() - 1, std::size_t(p * double(values.size())));
    return values[index];
}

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

void BM_KeyStateToAnswer(benchmark::State &state)
{
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath("quorexProFile.xml"));
    profilefixture::buildFullProfileFile(path);
    xmlInterface xml;

    simhid::reset();
    const int kb = simhid::plugKeyboard();
    DDeviceKeyboardLink link(0);
    link.setProfileStore(&xml, path);
    link.setCurrentProfileIndex(profilefixture::kProfiles); // the last profile of the file
    hidStructInfo info;
    HidTextField::copy(info.hidPath, simhid::path(kb).toLatin1());
    HidTextField::copy(info.hidName, "VK108");
    link.openDevice(info);
    runEventsUntil([&] { return link.isLightModeListReady(); });
    // The answers also read the key locks of the profile.
    simhid::inject(kb, simhid::report(ShakeHands0x01Cmd, QByteArray(1, 1)));
    runEventsUntil([&] { return link.isHostKeyMapping(); });

    // Usages 4 and 228 (right Ctrl) are remapped in every profile of the file.
    const QByteArray reports[] = { simhid::keyState(0x10, { 4 }), simhid::keyState(0) };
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
    link.getHidInterface()->hidClose();
    state.counters["p50_us"] = percentile(fromTransport, 0.50);
    state.counters["p99_us"] = percentile(fromTransport, 0.99);
    state.counters["max_us"] = percentile(fromTransport, 1.0);
    // Including the wait for the transport's next read turn.
    state.counters["p50_from_device_us"] = percentile(fromDevice, 0.50);
    state.counters["p99_from_device_us"] = percentile(fromDevice, 0.99);
}
BENCHMARK(BM_KeyStateToAnswer)->UseManualTime()->Iterations(4000)->Unit(benchmark::kMicrosecond);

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
