#include "crashhandler.h"

#include <QFile>
#include <QStringList>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <ctime>

#include <execinfo.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

extern char **environ;

// Everything the signal handler touches is prepared beforehand in static storage: it
// calls only async-signal-safe functions (gettid, nanosleep, time, alarm, mkdir, open,
// read, write, fcntl, close, backtrace after a warm-up call, fork, sigprocmask,
// close_range, execve, _exit, sigaction, raise, prctl), formats numbers and dates itself
// and takes its turn through a lock-free atomic. It takes no lock: not the allocator's, and not the
// loader's (frames are named from /proc/self/maps, not through dladdr), which a thread
// that crashed inside the loader would hold for good.
namespace {

const int kFatalSignals[] = { SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT };

const char *signalName(int sig)
{
    switch (sig) {
    case SIGSEGV:
        return "SIGSEGV";
    case SIGBUS:
        return "SIGBUS";
    case SIGFPE:
        return "SIGFPE";
    case SIGILL:
        return "SIGILL";
    case SIGABRT:
        return "SIGABRT";
    default:
        return "signal";
    }
}

constexpr int kFolderBytes = PATH_MAX;
constexpr int kMessageBytes = 1024;
constexpr int kProgramBytes = PATH_MAX + 1024;
constexpr int kProgramArguments = 16;

// The message program's command line: its texts one after another in `bytes`, and
// `argv` pointing at them, closed by a null pointer as execve wants it.
struct ProgramLine
{
    char bytes[kProgramBytes];
    char *argv[kProgramArguments + 1];
};

// Two slots each, so that a new value is complete before the handler can see it.
char g_folder[2][kFolderBytes];
char g_message[2][kMessageBytes];
std::atomic<int> g_folderSlot { -1 };
std::atomic<int> g_messageSlot { -1 };
ProgramLine g_program[2];
std::atomic<int> g_programSlot { -1 };
// Seconds east of UTC, taken outside the handler (localtime is not safe inside it).
std::atomic<long> g_utcOffset { 0 };

constexpr size_t kSignalStackBytes = 64 * 1024;
alignas(16) char g_altStack[kSignalStackBytes];

// The thread that reports the crash (0: none yet), its signal and its open dump.
std::atomic<pid_t> g_reportingThread { 0 };
std::atomic<int> g_reportedSignal { 0 };
std::atomic<int> g_dumpFd { -1 };

// The longest a report may take: an alarm then ends the process with what is written.
constexpr unsigned kReportSeconds = 5;

// The first thread that crashed while another reported, and how many did.
std::atomic<pid_t> g_otherThread { 0 };
std::atomic<int> g_otherSignal { 0 };
// Its fault address, or for a signal sent by a process, the sender.
std::atomic<uintptr_t> g_otherAddress { 0 };
std::atomic<bool> g_otherFault { false };
std::atomic<int> g_otherCount { 0 };
// Whether the dump has told of them (once).
std::atomic<bool> g_otherWritten { false };

// The first fatal signal that came to the reporting thread itself during the report, how
// many did, and whether the dump has told of it (once). A signal sent by a process gives
// the sender, a fault its address.
std::atomic<int> g_againSignal { 0 };
std::atomic<bool> g_againFault { false };
std::atomic<uintptr_t> g_againFrom { 0 };
std::atomic<int> g_againCount { 0 };
std::atomic<bool> g_againWritten { false };

// The steps after the frames, each taken once by whoever gets there first: the reporting
// thread, the alarm, or a fault of the report itself.
std::atomic<bool> g_messageStarted { false };
std::atomic<bool> g_lineWritten { false };

static_assert(std::atomic<int>::is_always_lock_free, "the handler reads these atomics");
static_assert(std::atomic<pid_t>::is_always_lock_free, "the handler takes its turn with it");
static_assert(std::atomic<long>::is_always_lock_free, "the handler reads these atomics");
static_assert(std::atomic<uintptr_t>::is_always_lock_free, "the handler reads these atomics");
static_assert(std::atomic<bool>::is_always_lock_free, "the handler reads these atomics");

// Stores `text` in the free slot of `buffers` and publishes it. A text that does not fit
// is dropped (slot -1) rather than cut, so that a cut path never names another folder.
template<int Bytes>
void publish(char (&buffers)[2][Bytes], std::atomic<int> &current, const QByteArray &text)
{
    if (text.isEmpty() || text.size() >= Bytes) {
        current.store(-1);
        return;
    }
    const int next = current.load() == 0 ? 1 : 0;
    std::memcpy(buffers[next], text.constData(), size_t(text.size()) + 1);
    current.store(next);
}

// Stores the command line in the free slot of g_program and publishes it. One that does
// not fit is dropped (slot -1): no message program rather than a cut one.
void publishProgram(const QList<QByteArray> &line)
{
    int total = 0;
    for (const QByteArray &text : line)
        total += text.size() + 1;
    if (line.isEmpty() || line.first().isEmpty() || line.size() > kProgramArguments
        || total > kProgramBytes) {
        g_programSlot.store(-1);
        return;
    }
    const int next = g_programSlot.load() == 0 ? 1 : 0;
    ProgramLine &program = g_program[next];
    char *at = program.bytes;
    int count = 0;
    for (const QByteArray &text : line) {
        std::memcpy(at, text.constData(), size_t(text.size()) + 1);
        program.argv[count++] = at;
        at += text.size() + 1;
    }
    program.argv[count] = nullptr;
    g_programSlot.store(next);
}

void refreshUtcOffset()
{
    const time_t now = time(nullptr);
    struct tm local;
    if (localtime_r(&now, &local))
        g_utcOffset.store(local.tm_gmtoff);
}

// Bounded text building on a caller's buffer; never writes past it.
struct Text
{
    char *data;
    size_t capacity;
    size_t length = 0;

    void append(const char *s)
    {
        while (*s && length + 1 < capacity)
            data[length++] = *s++;
        data[length] = '\0';
    }
    void appendNumber(long value, int width = 0)
    {
        char digits[24];
        int n = 0;
        const bool negative = value < 0;
        unsigned long v = negative ? 0UL - static_cast<unsigned long>(value)
                                   : static_cast<unsigned long>(value);
        do {
            digits[n++] = char('0' + v % 10);
            v /= 10;
        } while (v && n < 20);
        while (n < width && n < 20)
            digits[n++] = '0';
        if (negative)
            digits[n++] = '-';
        char out[24];
        for (int i = 0; i < n; ++i)
            out[i] = digits[n - 1 - i];
        out[n] = '\0';
        append(out);
    }
    void appendHex(uintptr_t value)
    {
        char digits[2 * sizeof value + 1];
        int n = 0;
        do {
            digits[n++] = "0123456789abcdef"[value & 0xf];
            value >>= 4;
        } while (value);
        append("0x");
        char out[sizeof digits + 1];
        for (int i = 0; i < n; ++i)
            out[i] = digits[n - 1 - i];
        out[n] = '\0';
        append(out);
    }
};

void writeAll(int fd, const char *data, size_t length)
{
    while (length > 0) {
        const ssize_t n = write(fd, data, length);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        data += n;
        length -= size_t(n);
    }
}

void writeText(int fd, const char *text)
{
    writeAll(fd, text, strlen(text));
}

// Writes what the descriptor takes at once: a full pipe or a stopped terminal loses the
// text rather than hold the report. The descriptor's own mode is put back afterwards.
void writeWithoutBlocking(int fd, const char *data, size_t length)
{
    const int flags = fcntl(fd, F_GETFL);
    if (flags < 0)
        return;
    const bool changed = !(flags & O_NONBLOCK) && fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0;
    writeAll(fd, data, length);
    if (changed)
        fcntl(fd, F_SETFL, flags);
}

// Creates every missing folder of `path` (an absolute path, changed and restored).
void makeFolders(char *path)
{
    for (char *p = path + 1; *p; ++p) {
        if (*p == '/') {
            *p = '\0';
            mkdir(path, 0777);
            *p = '/';
        }
    }
    mkdir(path, 0777);
}

// "yyyy_MM_dd_hh_mm_ss" of a local time given as seconds since the epoch.
void appendDumpTime(Text &text, long long local)
{
    long long days = local / 86400;
    long long secs = local % 86400;
    if (secs < 0) {
        secs += 86400;
        --days;
    }
    // Civil date from days since 1970-01-01 (proleptic Gregorian calendar).
    days += 719468;
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const long long doe = days - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    const long long day = doy - (153 * mp + 2) / 5 + 1;
    const long long month = mp < 10 ? mp + 3 : mp - 9;
    const long long year = yoe + era * 400 + (month <= 2 ? 1 : 0);

    text.appendNumber(long(year), 4);
    text.append("_");
    text.appendNumber(long(month), 2);
    text.append("_");
    text.appendNumber(long(day), 2);
    text.append("_");
    text.appendNumber(long(secs / 3600), 2);
    text.append("_");
    text.appendNumber(long(secs / 60 % 60), 2);
    text.append("_");
    text.appendNumber(long(secs % 60), 2);
}

// What the signal's code says of its cause, or null for a code without a name here.
const char *codeName(int sig, int code)
{
    switch (code) {
    case SI_USER:
        return "SI_USER, sent by a process";
    case SI_TKILL:
        return "SI_TKILL, sent by a thread";
    case SI_QUEUE:
        return "SI_QUEUE, sent by a process";
    default:
        break;
    }
    if (sig == SIGSEGV) {
        if (code == SEGV_MAPERR)
            return "SEGV_MAPERR, address not mapped";
        if (code == SEGV_ACCERR)
            return "SEGV_ACCERR, access not permitted";
    } else if (sig == SIGBUS) {
        if (code == BUS_ADRALN)
            return "BUS_ADRALN, misaligned address";
        if (code == BUS_ADRERR)
            return "BUS_ADRERR, no such physical address";
        if (code == BUS_OBJERR)
            return "BUS_OBJERR, hardware error";
    } else if (sig == SIGFPE) {
        if (code == FPE_INTDIV)
            return "FPE_INTDIV, integer divided by zero";
        if (code == FPE_INTOVF)
            return "FPE_INTOVF, integer overflow";
        if (code == FPE_FLTDIV)
            return "FPE_FLTDIV, floating-point divided by zero";
    } else if (sig == SIGILL) {
        if (code == ILL_ILLOPC)
            return "ILL_ILLOPC, illegal opcode";
        if (code == ILL_PRVOPC)
            return "ILL_PRVOPC, privileged opcode";
    }
    return nullptr;
}

// Whether the signal came from the processor (a fault at an address) rather than from a
// process (kill, raise, abort).
bool isFault(const siginfo_t *info)
{
    return info && info->si_code > 0;
}

// " <tid> (<name>)" of the calling thread.
void appendThisThread(Text &text, pid_t tid)
{
    text.appendNumber(long(tid));
    char name[17] = {};
    if (prctl(PR_GET_NAME, name, 0, 0, 0) == 0 && name[0]) {
        text.append(" (");
        text.append(name);
        text.append(")");
    }
}

// Creates the dump file and writes the signal, its cause and the thread into it; -1 when
// it could not be made.
int openDump(int sig, const siginfo_t *info, pid_t tid)
{
    const int slot = g_folderSlot.load();
    if (slot < 0)
        return -1;
    char path[kFolderBytes + 32] = {};
    Text text { path, sizeof path };
    text.append(g_folder[slot]);
    makeFolders(path);
    text.append("/");
    appendDumpTime(text, static_cast<long long>(time(nullptr)) + g_utcOffset.load());
    text.append(".dmp");

    // Never waits for a reader: a pipe in the dump's place is refused at once.
    const int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NONBLOCK, 0600);
    if (fd < 0)
        return -1;
    char line[256];
    Text header { line, sizeof line };
    header.append("Signal: ");
    header.appendNumber(sig);
    header.append(" (");
    header.append(signalName(sig));
    header.append(")\n");
    if (info) {
        header.append("Code: ");
        header.appendNumber(info->si_code);
        if (const char *name = codeName(sig, info->si_code)) {
            header.append(" (");
            header.append(name);
            header.append(")");
        }
        header.append("\nAddress: ");
        if (isFault(info)) {
            header.appendHex(reinterpret_cast<uintptr_t>(info->si_addr));
        } else {
            header.append("none, sent by process ");
            header.appendNumber(long(info->si_pid));
        }
        header.append("\n");
    }
    header.append("Thread: ");
    appendThisThread(header, tid);
    header.append("\nBacktrace:\n");
    writeText(fd, line);
    return fd;
}

// Where a frame's address lies: the file mapped there and the address relative to the
// file's load address, as addr2line takes it.
struct FrameModule
{
    char path[512];
    uintptr_t offset;
};

// Reads hexadecimal digits at *at; moves past them.
uintptr_t readHex(const char *&at, const char *end)
{
    uintptr_t value = 0;
    for (; at < end; ++at) {
        const char c = *at;
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else
            break;
        value = value << 4 | uintptr_t(digit);
    }
    return value;
}

// One line of /proc/self/maps: "start-end perms offset dev inode   path".
void matchMapsLine(const char *line, const char *end, void *const *frames, int count,
    FrameModule *modules, uintptr_t &base, char *basePath, size_t basePathBytes)
{
    const char *at = line;
    const uintptr_t start = readHex(at, end);
    if (at >= end || *at != '-')
        return;
    ++at;
    const uintptr_t stop = readHex(at, end);
    // Past the permissions to the offset.
    while (at < end && *at == ' ')
        ++at;
    while (at < end && *at != ' ')
        ++at;
    while (at < end && *at == ' ')
        ++at;
    const uintptr_t offset = readHex(at, end);
    // Past the device and the inode to the path (absent for anonymous memory).
    for (int field = 0; field < 2; ++field) {
        while (at < end && *at == ' ')
            ++at;
        while (at < end && *at != ' ')
            ++at;
    }
    while (at < end && *at == ' ')
        ++at;
    if (at >= end || *at != '/')
        return;
    const size_t pathLength = size_t(end - at);
    // A file's first mapping (offset 0) is where it was loaded.
    if (offset == 0 && pathLength < basePathBytes) {
        std::memcpy(basePath, at, pathLength);
        basePath[pathLength] = '\0';
        base = start;
    }
    const bool sameFile = pathLength < basePathBytes && std::strncmp(basePath, at, pathLength) == 0
        && basePath[pathLength] == '\0';
    for (int i = 0; i < count; ++i) {
        const uintptr_t address = reinterpret_cast<uintptr_t>(frames[i]);
        if (address < start || address >= stop || modules[i].path[0])
            continue;
        const size_t n
            = pathLength < sizeof modules[i].path ? pathLength : sizeof modules[i].path - 1;
        std::memcpy(modules[i].path, at, n);
        modules[i].path[n] = '\0';
        modules[i].offset = sameFile ? address - base : address - start + offset;
    }
}

// Names the module of every frame from /proc/self/maps, in one pass over it.
void findModules(void *const *frames, int count, FrameModule *modules)
{
    for (int i = 0; i < count; ++i)
        modules[i].path[0] = '\0';
    const int maps = open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
    if (maps < 0)
        return;
    static char buffer[8192];
    static char basePath[512];
    basePath[0] = '\0';
    uintptr_t base = 0;
    size_t held = 0;
    for (;;) {
        const ssize_t got = read(maps, buffer + held, sizeof buffer - held);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        held += size_t(got);
        size_t from = 0;
        for (size_t i = 0; i < held; ++i) {
            if (buffer[i] != '\n')
                continue;
            matchMapsLine(
                buffer + from, buffer + i, frames, count, modules, base, basePath, sizeof basePath);
            from = i + 1;
        }
        if (from == 0 && held == sizeof buffer)
            from = held; // a line longer than the buffer: skipped
        std::memmove(buffer, buffer + from, held - from);
        held -= from;
    }
    close(maps);
}

// The frames of the crashing thread, one a line ("file(+offset) [address]"), without the
// loader's help.
void writeFrames(int fd)
{
    if (fd < 0)
        return;
    static void *frames[64];
    static FrameModule modules[64];
    const int count = backtrace(frames, 64);
    findModules(frames, count, modules);
    for (int i = 0; i < count; ++i) {
        char line[sizeof modules[i].path + 64];
        Text text { line, sizeof line };
        if (modules[i].path[0]) {
            text.append(modules[i].path);
            text.append("(+");
            text.appendHex(modules[i].offset);
            text.append(") ");
        }
        text.append("[");
        text.appendHex(reinterpret_cast<uintptr_t>(frames[i]));
        text.append("]\n");
        writeText(fd, line);
    }
}

// " N (NAME), address X" or " N (NAME), sent by process P", then "; and K more" when
// `count` signals came.
void appendSignalDetail(Text &text, int sig, bool fault, uintptr_t from, int count)
{
    text.appendNumber(sig);
    text.append(" (");
    text.append(signalName(sig));
    if (fault) {
        text.append("), address ");
        text.appendHex(from);
    } else {
        text.append("), sent by process ");
        text.appendNumber(long(from));
    }
    if (count > 1) {
        text.append("; and ");
        text.appendNumber(count - 1);
        text.append(" more");
    }
    text.append("\n");
}

// Tells, once, of a thread that crashed while this one reported.
void writeOtherCrash(int fd)
{
    if (fd < 0 || g_otherCount.load() == 0 || g_otherWritten.exchange(true))
        return;
    char line[256];
    Text text { line, sizeof line };
    text.append("Another thread crashed meanwhile: ");
    text.appendNumber(long(g_otherThread.load()));
    text.append(", signal ");
    appendSignalDetail(text, g_otherSignal.load(), g_otherFault.load(), g_otherAddress.load(),
        g_otherCount.load());
    writeText(fd, line);
}

// Tells, once, of a fatal signal that came to the reporting thread during the report.
void writeSignalAgain(int fd)
{
    if (fd < 0 || g_againCount.load() == 0 || g_againWritten.exchange(true))
        return;
    char line[256];
    Text text { line, sizeof line };
    text.append("A second fatal signal came meanwhile, on the reporting thread: signal ");
    appendSignalDetail(text, g_againSignal.load(), g_againFault.load(), g_againFrom.load(),
        g_againCount.load());
    writeText(fd, line);
}

bool isSetting(const char *entry, const char *name)
{
    while (*name && *entry == *name) {
        ++entry;
        ++name;
    }
    // The name and its '=' matched, and a value follows.
    return !*name && entry[0] != '\0';
}

// Whether the environment names an X or a Wayland display to show a window on.
bool namesDisplay(char **environment)
{
    for (char **entry = environment; entry && *entry; ++entry) {
        if (isSetting(*entry, "DISPLAY=") || isSetting(*entry, "WAYLAND_DISPLAY="))
            return true;
    }
    return false;
}

#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 34))
#define VELMARK_HAS_FORK_AND_CLOSE_RANGE 1
#endif

pid_t forkFromHandler()
{
#ifdef VELMARK_HAS_FORK_AND_CLOSE_RANGE
    // Skips the fork handlers and the allocator's locks, which a crash inside the
    // allocator may still hold.
    return _Fork();
#else
    return fork();
#endif
}

// Closes everything but standard input, output and error: the new program must not hold
// the crashed copy's devices, log or sockets open.
void closeInheritedFiles()
{
#ifdef VELMARK_HAS_FORK_AND_CLOSE_RANGE
    if (close_range(3, ~0U, 0) == 0)
        return;
#endif
    for (int fd = 3; fd < 4096; ++fd)
        close(fd);
}

void resetFatalSignals()
{
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (int sig : kFatalSignals)
        sigaction(sig, &action, nullptr);
}

// Starts the message program and leaves it running on its own; the crashing process
// does not wait for it.
void startMessageProgram()
{
    const int slot = g_programSlot.load();
    if (slot < 0 || !namesDisplay(environ))
        return;
    if (forkFromHandler() != 0)
        return; // this process (or no new one could be made)
    // The new process: before anything else the fatal signals end it as they would any
    // program (this copy's handler would take it for a second crash and wait), then a
    // clean signal mask, then the program in place of this copy.
    resetFatalSignals();
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    closeInheritedFiles();
    execve(g_program[slot].argv[0], g_program[slot].argv, environ);
    _exit(127);
}

// Ends the process the way the signal would have without this handler.
[[noreturn]] void endProcess(int sig)
{
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(sig, &action, nullptr);
    raise(sig);
    // A signal whose default action does not end the process (none of kFatalSignals).
    _exit(128 + sig);
}

// The line on standard error, once, as one write that never waits.
void writeMessageLine()
{
    if (g_lineWritten.exchange(true))
        return;
    const int slot = g_messageSlot.load();
    if (slot < 0)
        return;
    char line[kMessageBytes + 1];
    Text text { line, sizeof line };
    text.append(g_message[slot]);
    text.append("\n");
    writeWithoutBlocking(STDERR_FILENO, line, text.length);
}

// What follows the frames: the message program, then the line on standard error, then
// what else came meanwhile; then the end. Each step is taken once, whoever calls.
[[noreturn]] void finishReport()
{
    if (!g_messageStarted.exchange(true))
        startMessageProgram();
    writeMessageLine();
    const int fd = g_dumpFd.load();
    writeOtherCrash(fd);
    writeSignalAgain(fd);
    endProcess(g_reportedSignal.load());
}

// The report took too long (a stack the unwinder cannot leave, a message program that
// cannot be started): the dump says so, and what the report has not done yet is done.
void onReportStalled(int)
{
    const int fd = g_dumpFd.load();
    if (fd >= 0)
        writeText(fd, "\nReport cut short: it did not end within the time it is given\n");
    finishReport();
}

// Bounds the report: SIGALRM, taken on whichever thread, ends the process.
void startReportAlarm()
{
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = onReportStalled;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_ONSTACK;
    sigaction(SIGALRM, &action, nullptr);
    sigset_t alarmOnly;
    sigemptyset(&alarmOnly);
    sigaddset(&alarmOnly, SIGALRM);
    sigprocmask(SIG_UNBLOCK, &alarmOnly, nullptr);
    alarm(kReportSeconds);
}

// A standard error whose reader has gone fails the write instead of ending the process
// (the message program started afterwards keeps this too).
void ignoreBrokenPipes()
{
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = SIG_IGN;
    sigemptyset(&action.sa_mask);
    sigaction(SIGPIPE, &action, nullptr);
}

// A thread that crashed while another reports: it is noted for the dump and waits for the
// process to end, a little longer than the report may take; should nothing end it by
// then, it ends the process itself.
[[noreturn]] void waitForReport(int sig, const siginfo_t *info, pid_t self)
{
    // The first one is named; the count tells of the others.
    pid_t none = 0;
    if (g_otherThread.compare_exchange_strong(none, self)) {
        g_otherSignal.store(sig);
        g_otherFault.store(isFault(info));
        g_otherAddress.store(isFault(info) ? reinterpret_cast<uintptr_t>(info->si_addr)
                                           : uintptr_t(info ? info->si_pid : 0));
    }
    ++g_otherCount;
    struct timespec step = { 0, 100 * 1000 * 1000 };
    for (unsigned waited = 0; waited < (kReportSeconds + 2) * 10; ++waited)
        nanosleep(&step, nullptr);
    const int reported = g_reportedSignal.load();
    endProcess(reported ? reported : sig);
}

// A fatal signal on the reporting thread while it reports. One sent by a process is
// noted and the report goes on; a fault of the report itself ends it with what is written,
// after the steps it has not taken yet.
void onSignalDuringReport(int sig, const siginfo_t *info)
{
    int none = 0;
    if (g_againSignal.compare_exchange_strong(none, sig)) {
        g_againFault.store(isFault(info));
        g_againFrom.store(isFault(info) ? reinterpret_cast<uintptr_t>(info->si_addr)
                                        : uintptr_t(info ? info->si_pid : 0));
    }
    ++g_againCount;
    if (!isFault(info))
        return;
    const int fd = g_dumpFd.load();
    if (fd >= 0)
        writeText(fd, "\nReport cut short: it faulted itself\n");
    finishReport();
}

void onFatalSignal(int sig, siginfo_t *info, void *)
{
    const pid_t self = gettid();
    pid_t reporting = 0;
    if (!g_reportingThread.compare_exchange_strong(reporting, self)) {
        if (reporting == self) {
            onSignalDuringReport(sig, info);
            return;
        }
        waitForReport(sig, info, self);
    }
    g_reportedSignal.store(sig);
    ignoreBrokenPipes();
    startReportAlarm();
    // The dump first, whole: its header and the frames. Then what the user sees: the
    // message box, and the line on standard error, which may go nowhere.
    const int dump = openDump(sig, info, self);
    g_dumpFd.store(dump);
    writeFrames(dump);
    finishReport();
}

// A signal stack that lives as long as its thread.
class ThreadSignalStack
{
public:
    ~ThreadSignalStack()
    {
        if (!m_memory)
            return;
        stack_t current;
        if (sigaltstack(nullptr, &current) == 0 && current.ss_sp == stackStart()) {
            if (current.ss_flags & SS_ONSTACK)
                return; // in use: leaving it mapped is the lesser harm
            stack_t off;
            std::memset(&off, 0, sizeof off);
            off.ss_flags = SS_DISABLE;
            if (sigaltstack(&off, nullptr) != 0)
                return;
        }
        munmap(m_memory, m_bytes);
    }

    void prepare()
    {
        stack_t current;
        if (m_memory || sigaltstack(nullptr, &current) != 0 || !(current.ss_flags & SS_DISABLE))
            return;
        // A guard page below the stack: a handler that overruns it faults instead of
        // writing over whatever lies beneath.
        m_guard = size_t(sysconf(_SC_PAGESIZE));
        m_bytes = kSignalStackBytes + m_guard;
        void *memory = mmap(nullptr, m_bytes, PROT_READ | PROT_WRITE,
            MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0);
        if (memory == MAP_FAILED)
            return;
        m_memory = memory;
        mprotect(m_memory, m_guard, PROT_NONE);
        stack_t stack;
        std::memset(&stack, 0, sizeof stack);
        stack.ss_sp = stackStart();
        stack.ss_size = kSignalStackBytes;
        if (sigaltstack(&stack, nullptr) != 0) {
            munmap(m_memory, m_bytes);
            m_memory = nullptr;
        }
    }

private:
    void *stackStart() const { return static_cast<char *>(m_memory) + m_guard; }

    void *m_memory = nullptr;
    size_t m_bytes = 0;
    size_t m_guard = 0;
};

thread_local ThreadSignalStack t_signalStack;

class LinuxCrashHandler final : public CrashHandler
{
public:
    void install(const QString &dumpFolder) override
    {
        publish(g_folder, g_folderSlot, QFile::encodeName(dumpFolder));
        refreshUtcOffset();
        if (m_installed)
            return;
        m_installed = true;

        // The first backtrace() loads the unwinder, which must not happen in the handler.
        void *warmUp[1];
        backtrace(warmUp, 1);

        // A stack of its own, so that a stack overflow still reaches the handler. Static:
        // it outlives the thread-local ones, for a crash while the program ends.
        stack_t current;
        if (sigaltstack(nullptr, &current) == 0 && (current.ss_flags & SS_DISABLE)) {
            stack_t stack;
            std::memset(&stack, 0, sizeof stack);
            stack.ss_sp = g_altStack;
            stack.ss_size = kSignalStackBytes;
            sigaltstack(&stack, nullptr);
        }

        struct sigaction action;
        std::memset(&action, 0, sizeof action);
        action.sa_sigaction = onFatalSignal;
        sigemptyset(&action.sa_mask);
        // No SA_RESETHAND: a second thread crashing during the report must reach the
        // handler (and wait there), not end the process half-way through the dump; and
        // SA_NODEFER lets a second signal on the reporting thread reach it too, to be
        // noted (SA_RESTART: the report's calls go on after it).
        action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_NODEFER | SA_RESTART;
        for (int sig : kFatalSignals)
            sigaction(sig, &action, nullptr);
    }

    void setMessage(const QString &message) override
    {
        QByteArray bytes = message.toLocal8Bit();
        if (bytes.size() >= kMessageBytes)
            bytes.truncate(kMessageBytes - 1);
        publish(g_message, g_messageSlot, bytes);
        refreshUtcOffset();
    }

    void setMessageProgram(const QString &program, const QStringList &arguments) override
    {
        QList<QByteArray> line { QFile::encodeName(program) };
        for (const QString &argument : arguments)
            line << argument.toLocal8Bit();
        publishProgram(line);
    }

private:
    bool m_installed = false;
};

LinuxCrashHandler g_linux;
CrashHandler *g_current = &g_linux;

} // namespace

void CrashHandler::prepareThread()
{
    t_signalStack.prepare();
}

CrashHandler &CrashHandler::instance()
{
    return *g_current;
}

void CrashHandler::setInstance(CrashHandler *handler)
{
    g_current = handler ? handler : &g_linux;
}
