#include "crashhandler.h"

#include <QFile>
#include <QStringList>

#include <atomic>
#include <csignal>
#include <cstring>
#include <ctime>

#include <execinfo.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

extern char **environ;

// Everything the signal handler touches is prepared beforehand in static storage: it
// calls only async-signal-safe functions (gettid, pause, time, mkdir, open, write, close,
// backtrace after a warm-up call, fork, sigprocmask, close_range, execve, _exit, sigaction,
// raise), formats numbers and dates itself and takes its turn through a lock-free atomic.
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

// The thread that reports the crash (0: none yet).
std::atomic<pid_t> g_reportingThread { 0 };

static_assert(std::atomic<int>::is_always_lock_free, "the handler reads these atomics");
static_assert(std::atomic<pid_t>::is_always_lock_free, "the handler takes its turn with it");
static_assert(std::atomic<long>::is_always_lock_free, "the handler reads these atomics");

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
};

void writeAll(int fd, const char *data, size_t length)
{
    while (length > 0) {
        const ssize_t n = write(fd, data, length);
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

// Creates the dump file and writes the signal into it; -1 when it could not be made.
int openDump(int sig)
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

    const int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return -1;
    char line[64];
    Text header { line, sizeof line };
    header.append("Signal: ");
    header.appendNumber(sig);
    header.append(" (");
    header.append(signalName(sig));
    header.append(")\n");
    writeText(fd, line);
    writeText(fd, "Backtrace:\n");
    return fd;
}

// The frames of the crashing thread, one a line; closes the dump.
void finishDump(int fd)
{
    if (fd < 0)
        return;
    void *frames[64];
    const int count = backtrace(frames, 64);
    backtrace_symbols_fd(frames, count, fd);
    close(fd);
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

// Starts the message program and leaves it running on its own; the crashing process
// does not wait for it.
void startMessageProgram()
{
    const int slot = g_programSlot.load();
    if (slot < 0 || !namesDisplay(environ))
        return;
    if (forkFromHandler() != 0)
        return; // this process (or no new one could be made)
    // The new process: a clean signal mask, then the program in place of this copy.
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

void onFatalSignal(int sig)
{
    const pid_t self = gettid();
    pid_t reporting = 0;
    if (!g_reportingThread.compare_exchange_strong(reporting, self)) {
        // The reporting thread crashed again inside the report: end with what is written.
        if (reporting == self)
            endProcess(sig);
        // Another thread reports: this one waits for the process to end.
        for (;;)
            pause();
    }
    // What the user sees first: the dump's first lines, the message and its box. The
    // backtrace, which walks a stack that may be broken, comes last.
    const int dump = openDump(sig);
    const int slot = g_messageSlot.load();
    if (slot >= 0) {
        writeText(STDERR_FILENO, g_message[slot]);
        writeText(STDERR_FILENO, "\n");
    }
    startMessageProgram();
    finishDump(dump);
    endProcess(sig);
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
        action.sa_handler = onFatalSignal;
        sigemptyset(&action.sa_mask);
        // No SA_RESETHAND: a second thread crashing during the report must reach the
        // handler (and wait there), not end the process half-way through the dump.
        action.sa_flags = SA_ONSTACK | SA_NODEFER;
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
