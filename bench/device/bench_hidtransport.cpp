// Cost of the HID transport loop, measured against a simulated keyboard:
// - the CPU time and the thread wake-ups (context switches of all the program's threads)
//   one open, idle transport costs per second of wall time, while the program's event
//   loop runs as it does in the program (the 700 ms keep-alive included), for a plugged
//   device and for one unplugged while open;
// - the time from a command queued with writeHidCmd to its report written on the device.
#include "hidcmdframe.h"
#include "mainhidinterface.h"
#include "percentile.h"
#include "simhid.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <thread>
#include <vector>

namespace {

double processCpuSeconds()
{
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// Context switches of every thread of this process so far: each time a thread goes to
// sleep or is taken off the processor it has to be woken again.
long long contextSwitches()
{
    long long total = 0;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile status(tasks.filePath(task + QStringLiteral("/status")));
        if (!status.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("voluntary_ctxt_switches:")
                || line.startsWith("nonvoluntary_ctxt_switches:"))
                total += line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
        }
    }
    return total;
}

// Opens the transport on the device and lets the serial query and its answer pass.
void startTransport(MainHidInterFace &hid, int device)
{
    hid.hidOpenPath(simhid::path(device));
    hid.start();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
}

void runEventLoopFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Argument 0: the device stays plugged; 1: it is unplugged after the open.
void BM_IdleTransportCpu(benchmark::State &state)
{
    simhid::reset();
    const int kb = simhid::plugKeyboard();
    MainHidInterFace hid(0, "VK108");
    startTransport(hid, kb);
    if (state.range(0) == 1)
        simhid::unplug(kb);
    runEventLoopFor(100);
    double cpu = 0;
    double wall = 0;
    long long switches = 0;
    for (auto _ : state) {
        const double cpu0 = processCpuSeconds();
        const long long switches0 = contextSwitches();
        const auto wall0 = std::chrono::steady_clock::now();
        runEventLoopFor(1400); // two keep-alive periods
        cpu += processCpuSeconds() - cpu0;
        switches += contextSwitches() - switches0;
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
    }
    hid.hidClose();
    state.counters["cpu_ms_per_s"] = 1000.0 * cpu / wall;
    state.counters["core_percent"] = 100.0 * cpu / wall;
    state.counters["wakeups_per_s"] = double(switches) / wall;
}
BENCHMARK(BM_IdleTransportCpu)->Arg(0)->Arg(1)->Iterations(4)->Unit(benchmark::kMillisecond);

void BM_CommandToDevice(benchmark::State &state)
{
    simhid::reset();
    const int kb = simhid::plugKeyboard();
    MainHidInterFace hid(0, "VK108");
    startTransport(hid, kb);
    std::vector<double> latencies;
    for (auto _ : state) {
        simhid::clearWritten();
        HidCmdFrame frame(Led0x07Cmd);
        const qint64 queuedAt = simhid::nowNs();
        hid.writeHidCmd(frame.data(), HidCmdFrame::Size);
        qint64 writtenAt = -1;
        while (writtenAt < 0) {
            std::this_thread::sleep_for(std::chrono::microseconds(20));
            for (const simhid::Written &w : simhid::written(kb))
                if (w.report.at(1) == char(Led0x07Cmd))
                    writtenAt = w.atNs;
        }
        state.SetIterationTime(double(writtenAt - queuedAt) / 1e9);
        latencies.push_back(double(writtenAt - queuedAt) / 1e3);
        // Let the loop settle into its idle rhythm again.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    hid.hidClose();
    state.counters["p50_us"] = percentile(latencies, 0.50);
    state.counters["p99_us"] = percentile(latencies, 0.99);
    state.counters["max_us"] = percentile(latencies, 1.0);
}
BENCHMARK(BM_CommandToDevice)->UseManualTime()->Iterations(500)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
