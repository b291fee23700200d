#pragma once

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <sys/types.h>

// A program started for a measurement: its standard error is read (and thrown away) on a
// thread of its own so that it never blocks on a full pipe; a line holding a marker text
// can be waited for. Ended with SIGTERM (SIGKILL after a grace) when the object goes.
class ChildProcess
{
public:
    ChildProcess(const std::string &program, const std::map<std::string, std::string> &env);
    ~ChildProcess();
    ChildProcess(const ChildProcess &) = delete;
    ChildProcess &operator=(const ChildProcess &) = delete;

    pid_t pid() const { return m_pid; }
    bool started() const { return m_pid > 0; }
    // Waits until a line of standard error contains `marker`; false on time-out or exit.
    bool waitForLine(const std::string &marker, std::chrono::milliseconds timeout);
    // Ends the program: SIGTERM, then SIGKILL if it is still there after `grace`.
    void stop(std::chrono::milliseconds grace = std::chrono::milliseconds(8000));

private:
    void drain(int fd);

    pid_t m_pid = -1;
    std::thread m_reader;
    std::mutex m_mutex;
    std::vector<std::string> m_lines; // lines holding a marker asked for so far
    std::string m_partial;
    std::atomic<bool> m_eof { false };
};

// What the kernel counts for a process: CPU time of all its threads (living and ended)
// and the context switches of its living threads.
struct ProcessSample
{
    double cpuSeconds = 0;
    std::map<int, long long> switchesByThread;
    std::chrono::steady_clock::time_point at;
};
ProcessSample sampleProcess(pid_t pid);
// Wake-ups between two samples: context switches of the threads of the later sample
// (a thread born in between counts from zero).
long long wakeupsBetween(const ProcessSample &before, const ProcessSample &after);

// Run and run-queue time of the main thread of a process so far (from its schedstat).
struct MainThreadTimes
{
    double runningMs = 0;
    double queuedMs = 0;
};
MainThreadTimes mainThreadTimes(pid_t pid);
