// The program with simulated devices, measured from outside as a user's desktop sees it
// (run under an X server, e.g. `xvfb-run -a -s "-screen 0 1920x1080x24" bench_program`):
//
//   BM_Load/<case>     CPU (per cent of one core) and wake-ups per second (context switches
//                      of all its threads) over a window after the steps of the case and a
//                      settle: idle on the home page, the lighting view with Wave streaming
//                      to the keyboard, the same with the window minimised.
//   BM_StartToWindow   time from the start of the program to its first mapped window, and
//                      the processor time the program used until then, and how long its
//                      main thread slept or blocked (neither ran nor waited for a processor);
//                      also with a macro file of 5,000 macros of ten events (5.2 MB) and
//                      the peak memory the program reached (its resident high-water mark).
//
// On a loaded machine run the start-up cases on their own (--benchmark_filter=Start).
//
// VELMARK_BENCH_WINDOW_S sets the measuring window (default 20 s); VELMARK_SIM_PROGRAM
// another program to measure (default: the one built beside this benchmark).
#include "childprocess.h"
#include "macrofixture.h"
#include "profilefixture.h"
#include "xmapwatch.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono;

std::string program()
{
    const char *other = std::getenv("VELMARK_SIM_PROGRAM");
    return other && *other ? other : VELMARK_SIM_PROGRAM;
}

double windowSeconds()
{
    const char *text = std::getenv("VELMARK_BENCH_WINDOW_S");
    const double value = text ? std::atof(text) : 0;
    return value > 0 ? value : 20;
}

bool haveDisplay(benchmark::State &state)
{
    const char *display = std::getenv("DISPLAY");
    if (!display || !*display) {
        state.SkipWithError("no X server: run under xvfb-run");
        return false;
    }
    return true;
}

// The steps of the screen script up to the marker; the program then waits.
const char *const kToLightingView = "device:0;wait:2500;click:pushButton_Led;wait:1000;"
                                    "click:toolButton_Wave;wait:800;";

void BM_Load(benchmark::State &state, const char *devices, std::string steps)
{
    if (!haveDisplay(state))
        return;
    const double window = windowSeconds();
    for (auto _ : state) {
        ChildProcess child(program(),
            { { "VELMARK_SIM_DEVICES", devices },
                { "VELMARK_SIM_SCRIPT", steps + "cards;wait:86400000" },
                { "VELMARK_SIM_TIMEOUT_MS", "86400000" } });
        if (!child.started() || !child.waitForLine("home cards", seconds(60))) {
            state.SkipWithError("the program did not reach the measured state");
            return;
        }
        std::this_thread::sleep_for(seconds(3)); // settle
        const ProcessSample before = sampleProcess(child.pid());
        std::this_thread::sleep_for(duration<double>(window));
        const ProcessSample after = sampleProcess(child.pid());
        const double elapsed = duration<double>(after.at - before.at).count();
        state.SetIterationTime(elapsed);
        state.counters["cpu_percent"] = 100.0 * (after.cpuSeconds - before.cpuSeconds) / elapsed;
        state.counters["wakeups_per_s"] = double(wakeupsBetween(before, after)) / elapsed;
        state.counters["threads"] = double(after.switchesByThread.size());
    }
}
BENCHMARK_CAPTURE(BM_Load, no_device_idle, "", "page:10;wait:500;")
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(3)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_Load, VK108_home_idle, "VK108", "page:10;wait:500;")
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(3)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_Load, VK108_wave_shown_streaming, "VK108",
    std::string(kToLightingView) + "click:checkBox_LightSynchronize;wait:500;")
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(3)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_Load, VK108_wave_minimised_streaming, "VK108",
    std::string(kToLightingView) + "click:checkBox_LightSynchronize;wait:500;minimize;wait:500;")
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(3)
    ->Unit(benchmark::kSecond);

// A data folder for the simulated program holding a macro file of `macros` macros; removed
// with the object.
struct MacroHome
{
    std::string path;
    explicit MacroHome(int macros)
    {
        if (macros <= 0)
            return;
        char pattern[] = "/tmp/velmark-bench-home.XXXXXX";
        if (!mkdtemp(pattern))
            return;
        path = pattern;
        // The data folder is named after the program file.
        const std::filesystem::path folder = std::filesystem::path(path) / "data"
            / std::filesystem::path(program()).filename() / "UserConfig";
        std::filesystem::create_directories(folder);
        macrofixture::writeMacroFile(
            QByteArray::fromStdString((folder / "quorexMacro.xml").string()), macros);
    }
    ~MacroHome()
    {
        if (!path.empty())
            std::filesystem::remove_all(path);
    }
};

// The resident high-water mark of a process so far, in MB.
double peakMegabytes(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atof(line.c_str() + 6) / 1024;
    }
    return 0;
}

void BM_StartToWindow(benchmark::State &state, const char *devices, int macros)
{
    if (!haveDisplay(state))
        return;
    const MacroHome home(macros);
    std::map<std::string, std::string> environment { { "VELMARK_SIM_DEVICES", devices } };
    if (!home.path.empty())
        environment["VELMARK_SIM_HOME"] = home.path;
    std::vector<double> times;
    std::vector<double> cpu;
    std::vector<double> blocked;
    std::vector<double> peaks;
    for (auto _ : state) {
        XMapWatch watch;
        if (!watch.isOpen()) {
            state.SkipWithError("cannot reach the X server");
            return;
        }
        const auto start = steady_clock::now();
        ChildProcess child(program(), environment);
        steady_clock::time_point mapped;
        if (!child.started() || !watch.waitForMap(seconds(60), mapped)) {
            state.SkipWithError("no window was mapped");
            return;
        }
        // Its own work until then; the rest of the time it waited (or, on a busy machine,
        // waited for a processor).
        cpu.push_back(sampleProcess(child.pid()).cpuSeconds * 1000);
        const double s = duration<double>(mapped - start).count();
        // The main thread's time neither running nor waiting for a processor: its sleeps
        // and blocking waits, whatever the load of the machine.
        const MainThreadTimes main = mainThreadTimes(child.pid());
        blocked.push_back(s * 1000 - main.runningMs - main.queuedMs);
        state.SetIterationTime(s);
        times.push_back(s * 1000);
        // What it holds once its window is up and its pages made.
        std::this_thread::sleep_for(seconds(2));
        peaks.push_back(peakMegabytes(child.pid()));
    }
    std::sort(times.begin(), times.end());
    std::sort(cpu.begin(), cpu.end());
    std::sort(blocked.begin(), blocked.end());
    std::sort(peaks.begin(), peaks.end());
    if (!times.empty()) {
        state.counters["p50_ms"] = times[times.size() / 2];
        state.counters["max_ms"] = times.back();
        state.counters["cpu_p50_ms"] = cpu[cpu.size() / 2];
        state.counters["main_blocked_p50_ms"] = blocked[blocked.size() / 2];
        state.counters["peak_MB"] = peaks.back();
    }
}
BENCHMARK_CAPTURE(BM_StartToWindow, no_device, "", 0)
    ->UseManualTime()
    ->Iterations(7)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartToWindow, VK108_VM16, "VK108,VM16", 0)
    ->UseManualTime()
    ->Iterations(7)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartToWindow, no_device_5000_macros, "", 5000)
    ->UseManualTime()
    ->Iterations(7)
    ->Unit(benchmark::kMillisecond);

// A data folder in which the simulated VK108 (the first keyboard plugged in, serial
// "SIMKB1" and zeros) finds a profile file of `configs` profiles; removed with the object.
struct ProfileHome
{
    std::string path;
    std::string file;
    explicit ProfileHome(int configs)
    {
        char pattern[] = "/tmp/velmark-bench-home.XXXXXX";
        if (!mkdtemp(pattern))
            return;
        path = pattern;
        const std::filesystem::path folder = std::filesystem::path(path) / "data"
            / std::filesystem::path(program()).filename() / "UserConfig" / "VK108"
            / std::string("SIMKB1").append(26, '0');
        std::filesystem::create_directories(folder);
        file = (folder / "quorexProFile.xml").string();
        if (configs > 0)
            profilefixture::buildNewProfilesFile(QByteArray::fromStdString(file), configs);
    }
    ~ProfileHome()
    {
        if (!path.empty())
            std::filesystem::remove_all(path);
    }
};

// A VK108 whose profile file holds `configs` profiles (7,216 make 50 MB): the time from
// the start until its device page shows the profile panel, the peak memory of the
// program, and above the same program with a profile file of its own making; then each
// profile operation of the case after it (`action`: switch to a profile far down the
// list, rename the current one, delete one), timed from the panel shown to the operation
// done.
void BM_DeviceProfiles(benchmark::State &state, int configs, std::string action)
{
    if (!haveDisplay(state))
        return;
    const ProfileHome home(configs);
    const std::string steps
        = "device:0;profiles;stats;" + action + (action.empty() ? "" : ";") + "cards;wait:86400000";
    std::vector<double> loads;
    std::vector<double> actions;
    std::vector<double> peaks;
    for (auto _ : state) {
        const auto start = steady_clock::now();
        ChildProcess child(program(),
            { { "VELMARK_SIM_DEVICES", "VK108" }, { "VELMARK_SIM_HOME", home.path },
                { "VELMARK_SIM_SCRIPT", steps }, { "VELMARK_SIM_TIMEOUT_MS", "86400000" },
                { "VELMARK_SIM_STEP_MS", "600000" } });
        if (!child.started() || !child.waitForLine("stats threads", seconds(600))) {
            state.SkipWithError("the profile panel was not shown");
            return;
        }
        const auto shown = steady_clock::now();
        if (!child.waitForLine("home cards", seconds(600))) {
            state.SkipWithError("the operation did not end");
            return;
        }
        const auto done = steady_clock::now();
        loads.push_back(duration<double>(shown - start).count() * 1000);
        actions.push_back(duration<double>(done - shown).count() * 1000);
        state.SetIterationTime(duration<double>(done - start).count());
        peaks.push_back(peakMegabytes(child.pid()));
    }
    std::sort(loads.begin(), loads.end());
    std::sort(actions.begin(), actions.end());
    std::sort(peaks.begin(), peaks.end());
    const double fileMB = configs > 0 ? std::filesystem::file_size(home.file) / 1048576.0 : 0;
    if (!loads.empty()) {
        state.counters["file_MB"] = fileMB;
        state.counters["panel_p50_ms"] = loads[loads.size() / 2];
        state.counters["action_p50_ms"] = actions[actions.size() / 2];
        state.counters["peak_MB"] = peaks.back();
        if (fileMB > 0)
            state.counters["peak_per_file_size"] = peaks.back() / fileMB;
    }
}
BENCHMARK_CAPTURE(BM_DeviceProfiles, own_profile, 0, "")
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DeviceProfiles, 7216_profiles, 7216, "")
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DeviceProfiles, 7216_profiles_switch, 7216, "profilescroll:3600;profilerow:2")
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DeviceProfiles, 7216_profiles_rename, 7216, "profilerename:Renamed")
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(
    BM_DeviceProfiles, 7216_profiles_delete, 7216, "profilescroll:3600;profiledelete:2")
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
