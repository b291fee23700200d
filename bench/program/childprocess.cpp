/*
 * Starts a program with extra environment variables, reads its output lines on a reader thread,
 * and ends it with SIGTERM and then SIGKILL. It also reads a process's CPU time, per-thread
 * context switches and main-thread schedule times from /proc. The constructor hands the pipe's
 * read end to drain, which fills m_lines under m_mutex while waitForLine polls them. The
 * destructor must call stop before it joins the reader, since drain returns only at end of file.
 */
#include "childprocess.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include <dirent.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

ChildProcess::ChildProcess(
    const std::string &program, const std::map<std::string, std::string> &env)
{
    int pipeFds[2];
    // If the pipe can't be made, m_pid stays -1, so started() is false and stop does nothing.
    if (pipe(pipeFds) != 0)
        return;
    m_pid = fork();
    if (m_pid == 0) {
        // Both of its outputs are read here: what it prints (its first line names the
        // system) never mixes into the benchmark's own output (its JSON, for one).
        dup2(pipeFds[1], STDOUT_FILENO);
        dup2(pipeFds[1], STDERR_FILENO);
        close(pipeFds[0]);
        close(pipeFds[1]);
        for (const auto &entry : env)
            setenv(entry.first.c_str(), entry.second.c_str(), 1);
        execl(program.c_str(), program.c_str(), static_cast<char *>(nullptr));
        // Reached only if exec fails; _Exit with 127 leaves the benchmark's copied stdio buffers
        // and exit handlers untouched.
        std::_Exit(127);
    }
    // The parent must drop its write end, or drain would never see end of file after the program
    // exits.
    close(pipeFds[1]);
    if (m_pid < 0) {
        close(pipeFds[0]);
        return;
    }
    const int fd = pipeFds[0];
    m_reader = std::thread([this, fd] { drain(fd); });
}

ChildProcess::~ChildProcess()
{
    stop();
    if (m_reader.joinable())
        m_reader.join();
}

void ChildProcess::drain(int fd)
{
    char buffer[8192];
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        // Zero means end of file; any text after the last newline never becomes a line.
        if (n <= 0)
            break;
        std::lock_guard<std::mutex> lock(m_mutex);
        m_partial.append(buffer, size_t(n));
        size_t end;
        while ((end = m_partial.find('\n')) != std::string::npos) {
            m_lines.push_back(m_partial.substr(0, end));
            // Keeps the buffer bounded: at the 2001st line the oldest 1000 are dropped, leaving
            // 1001.
            if (m_lines.size() > 2000)
                m_lines.erase(m_lines.begin(), m_lines.begin() + 1000);
            m_partial.erase(0, end + 1);
        }
    }
    close(fd);
    m_eof = true;
}

bool ChildProcess::waitForLine(const std::string &marker, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // Every kept line is scanned, so a marker printed before this call still counts.
            for (const std::string &line : m_lines)
                if (line.find(marker) != std::string::npos)
                    return true;
        }
        // Checked after the scan, so lines that arrived before the program ended are still
        // matched.
        if (m_eof)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

void ChildProcess::stop(std::chrono::milliseconds grace)
{
    if (m_pid <= 0)
        return;
    kill(m_pid, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + grace;
    for (;;) {
        int status = 0;
        const pid_t done = waitpid(m_pid, &status, WNOHANG);
        // Stops once the child is reaped, or when waitpid fails for any reason other than an
        // interrupt.
        if (done == m_pid || (done < 0 && errno != EINTR))
            break;
        if (std::chrono::steady_clock::now() >= deadline) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // A second call, such as the destructor's after an explicit stop, returns at once.
    m_pid = -1;
}

namespace {

long long statusField(const std::string &path, const char *name)
{
    std::ifstream in(path);
    std::string line;
    const size_t length = std::strlen(name);
    while (std::getline(in, line)) {
        // The name is matched as a prefix of the line, and atoll skips the spaces after it; a
        // missing field gives 0.
        if (line.compare(0, length, name) == 0)
            return std::atoll(line.c_str() + length);
    }
    return 0;
}

} // namespace

ProcessSample sampleProcess(pid_t pid)
{
    ProcessSample sample;
    sample.at = std::chrono::steady_clock::now();
    const std::string base = "/proc/" + std::to_string(pid);
    {
        std::ifstream in(base + "/stat");
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Fields after the command name in parentheses; utime and stime are fields 14 and 15.
        const size_t close = text.rfind(')');
        if (close != std::string::npos) {
            std::istringstream fields(text.substr(close + 2));
            std::string field;
            long long utime = 0, stime = 0;
            for (int i = 3; i <= 15 && fields >> field; ++i) {
                if (i == 14)
                    utime = std::atoll(field.c_str());
                if (i == 15)
                    stime = std::atoll(field.c_str());
            }
            sample.cpuSeconds = double(utime + stime) / double(sysconf(_SC_CLK_TCK));
        }
    }
    if (DIR *tasks = opendir((base + "/task").c_str())) {
        while (dirent *entry = readdir(tasks)) {
            if (entry->d_name[0] == '.')
                continue;
            const std::string status = base + "/task/" + entry->d_name + "/status";
            sample.switchesByThread[std::atoi(entry->d_name)]
                = statusField(status, "voluntary_ctxt_switches:")
                + statusField(status, "nonvoluntary_ctxt_switches:");
        }
        closedir(tasks);
    }
    return sample;
}

long long wakeupsBetween(const ProcessSample &before, const ProcessSample &after)
{
    long long total = 0;
    for (const auto &thread : after.switchesByThread) {
        const auto earlier = before.switchesByThread.find(thread.first);
        // A thread that ended before the later sample is left out.
        total += thread.second - (earlier == before.switchesByThread.end() ? 0 : earlier->second);
    }
    return total;
}

MainThreadTimes mainThreadTimes(pid_t pid)
{
    MainThreadTimes times;
    std::ifstream in(
        "/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/schedstat");
    long long running = 0, queued = 0;
    // The first two numbers are nanoseconds on a processor and nanoseconds waiting in a run queue;
    // if the file can't be read, both stay 0.
    if (in >> running >> queued) {
        times.runningMs = double(running) / 1e6;
        times.queuedMs = double(queued) / 1e6;
    }
    return times;
}
