// Cost of the HID transport loop, measured against a simulated keyboard:
// - the CPU time one open, idle transport takes per second of wall time;
// - the time from a command queued with writeHidCmd to its report written on the device.
#include "hidcmdframe.h"
#include "mainhidinterface.h"
#include "simhid.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <thread>

namespace {

double processCpuSeconds()
{
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// Opens the transport on the device and lets the serial query and its answer pass.
void startTransport(MainHidInterFace &hid, int device)
{
    hid.hidOpenPath(simhid::path(device));
    hid.start();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
}

void BM_IdleTransportCpu(benchmark::State &state)
{
    simhid::reset();
    const int kb = simhid::plugKeyboard();
    MainHidInterFace hid(0, "VK108");
    startTransport(hid, kb);
    double cpu = 0;
    double wall = 0;
    for (auto _ : state) {
        const double cpu0 = processCpuSeconds();
        const auto wall0 = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        cpu += processCpuSeconds() - cpu0;
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
    }
    hid.hidClose();
    state.counters["cpu_ms_per_s"] = 1000.0 * cpu / wall;
}
BENCHMARK(BM_IdleTransportCpu)->Iterations(8)->Unit(benchmark::kMillisecond);

void BM_CommandToDevice(benchmark::State &state)
{
    simhid::reset();
    const int kb = simhid::plugKeyboard();
    MainHidInterFace hid(0, "VK108");
    startTransport(hid, kb);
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
        // Let the loop settle into its idle rhythm again.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    hid.hidClose();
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
