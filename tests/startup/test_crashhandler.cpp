#include "crashhandler.h"
#include "settingsondisk.h"
#include "startup.h"

#include <QDateTime>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

volatile bool g_never = false;

// Recurses until the thread's stack is gone.
int overflowStack(int depth)
{
    volatile char frame[1024];
    frame[0] = char(depth);
    if (g_never)
        return 0;
    return overflowStack(depth + 1) + frame[0];
}

void writeToBadAddress()
{
    // Through a volatile pointer, so the compiler neither warns nor drops the write.
    volatile int *volatile bad = reinterpret_cast<volatile int *>(std::uintptr_t(16));
    *bad = 1;
}

// Waits (a minute at most) until the folder holds a file: a crash report has begun.
void waitForFile(const QString &folder)
{
    for (int waited = 0; waited < 60000 && QDir(folder).entryList(QDir::Files).isEmpty(); ++waited)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// Standard error becomes a pipe that nobody reads, already full: a write to it blocks.
void blockStandardError()
{
    int ends[2];
    if (pipe(ends) != 0)
        return;
    fcntl(ends[1], F_SETFL, O_NONBLOCK);
    const char block[4096] = {};
    while (write(ends[1], block, sizeof block) > 0) { }
    fcntl(ends[1], F_SETFL, 0);
    dup2(ends[1], STDERR_FILENO);
}

// Standard error becomes a pipe whose reader has gone: a write to it fails (and raises
// SIGPIPE).
void closeStandardErrorReader()
{
    int ends[2];
    if (pipe(ends) != 0)
        return;
    close(ends[0]);
    dup2(ends[1], STDERR_FILENO);
    close(ends[1]);
}

// What the report meets when it starts the message program (_Fork below), from
// VELMARK_TEST_AT_FORK: "stall" never returns, "again" sends the process a second SIGSEGV
// first, "fault" faults there.
enum class AtFork { Nothing, Stall, SignalAgain, Fault };
AtFork g_atFork = AtFork::Nothing;
using ForkFunction = pid_t (*)();
ForkFunction g_realFork = nullptr;

// A worker as the program starts them: its stack first, then its work.
class OverflowThread : public QThread
{
protected:
    void run() override
    {
        CrashHandler::prepareThread();
        overflowStack(0);
    }
};

// Threads that crash together, released at the same moment.
void crashTogether(int count)
{
    std::atomic<int> waiting { count };
    std::vector<std::thread> threads;
    for (int i = 0; i < count; ++i) {
        threads.emplace_back([&waiting] {
            CrashHandler::prepareThread();
            --waiting;
            while (waiting.load() > 0) { }
            writeToBadAddress();
        });
    }
    for (std::thread &thread : threads)
        thread.join();
}

// The child side: installs the handler the way main() does and crashes as told.
int crashChild(const char *argv0, const char *kind, const char *folder)
{
    CrashHandler::instance().install(
        folder ? QString::fromLocal8Bit(folder) : crashDumpFolder(argv0));
    CrashHandler::instance().setMessage(QStringLiteral("Exe Crash: sorry"));
    // The program itself shows the message, as its own main() prepares it.
    CrashHandler::instance().setMessageProgram(
        QStringLiteral(VELMARK_EXECUTABLE), { QString::fromLatin1(kCrashMessageArgument) });
    // Looked up now: the loader may not be called once the process crashed.
    g_realFork = reinterpret_cast<ForkFunction>(dlsym(RTLD_NEXT, "_Fork"));
    const QByteArray atFork = qgetenv("VELMARK_TEST_AT_FORK");
    g_atFork = atFork == "stall" ? AtFork::Stall
        : atFork == "again"      ? AtFork::SignalAgain
        : atFork == "fault"      ? AtFork::Fault
                                 : AtFork::Nothing;
    if (std::strcmp(kind, "write") == 0) {
        writeToBadAddress();
    } else if (std::strcmp(kind, "fullpipe") == 0) {
        blockStandardError();
        writeToBadAddress();
    } else if (std::strcmp(kind, "closedpipe") == 0) {
        closeStandardErrorReader();
        writeToBadAddress();
    } else if (std::strcmp(kind, "overflow-std") == 0) {
        std::thread([] {
            CrashHandler::prepareThread();
            overflowStack(0);
        }).join();
    } else if (std::strcmp(kind, "overflow-qthread") == 0) {
        OverflowThread thread;
        thread.start();
        thread.wait();
    } else if (std::strcmp(kind, "together") == 0) {
        crashTogether(4);
    } else if (std::strcmp(kind, "stalled") == 0) {
        // The report stalls (VELMARK_TEST_AT_FORK); meanwhile a second thread crashes.
        const QString dumps = folder ? QString::fromLocal8Bit(folder) : crashDumpFolder(argv0);
        std::thread([dumps] {
            CrashHandler::prepareThread();
            waitForFile(dumps);
            writeToBadAddress();
        }).detach();
        writeToBadAddress();
    } else if (std::strcmp(kind, "loader") == 0) {
        // A second thread crashes inside the loader, holding its lock, while this one
        // reports (crashloader.cpp).
        const QString dumps = folder ? QString::fromLocal8Bit(folder) : crashDumpFolder(argv0);
        int ready[2];
        if (pipe(ready) != 0)
            return 1;
        qputenv("VELMARK_LOADER_READY_FD", QByteArray::number(ready[1]));
        qputenv("VELMARK_LOADER_WAIT_FOLDER", QFile::encodeName(dumps));
        std::thread([] {
            CrashHandler::prepareThread();
            dlopen(VELMARK_CRASH_LOADER, RTLD_NOW);
        }).detach();
        char byte = 0;
        if (read(ready[0], &byte, 1) != 1)
            return 1;
        writeToBadAddress();
    } else if (std::strcmp(kind, "abort") == 0)
        std::abort();
    else
        std::raise(std::atoi(kind));
    return 0;
}

} // namespace

// The crash handler closes the crashed copy's files in the process it starts for the
// message, before that process becomes the message program. With
// VELMARK_TEST_FAULT_BEFORE_EXEC set, that process faults here instead.
extern "C" int close_range(unsigned int first, unsigned int last, int flags) noexcept
{
    if (std::getenv("VELMARK_TEST_FAULT_BEFORE_EXEC"))
        writeToBadAddress();
    return int(syscall(SYS_close_range, first, last, flags));
}

// The crash report starts the message program through _Fork; here it meets what
// VELMARK_TEST_AT_FORK asks for first.
extern "C" pid_t _Fork() noexcept
{
    switch (g_atFork) {
    case AtFork::Stall:
        for (;;) {
            const timespec step = { 1, 0 };
            nanosleep(&step, nullptr);
        }
    case AtFork::SignalAgain:
        kill(getpid(), SIGSEGV);
        break;
    case AtFork::Fault:
        writeToBadAddress();
        break;
    case AtFork::Nothing:
        break;
    }
    return g_realFork ? g_realFork() : -1;
}

class TestCrashHandler : public QObject
{
    Q_OBJECT

    static QString dumpDir()
    {
        return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
            + QStringLiteral("/dump");
    }

    struct Crash
    {
        QProcess::ExitStatus status;
        // The signal that ended it (a crash), or its exit code.
        int exitCode;
        QByteArray errors;
        // Exit codes of the processes the crash started (-1: one still runs).
        QList<int> started;
        // Whether the crashed process ended (within a minute), and its id.
        bool ended;
        qint64 pid;
    };

    // The lines of the one dump in the dump folder (none when there is not exactly one).
    static QList<QByteArray> dumpLines()
    {
        const QStringList dumps = QDir(dumpDir()).entryList(QDir::Files);
        if (dumps.size() != 1)
            return {};
        QFile dump(QDir(dumpDir()).filePath(dumps[0]));
        if (!dump.open(QIODevice::ReadOnly))
            return {};
        return dump.readAll().split('\n');
    }

    // Crashes a child as told. `environment` adds to (or, with an empty value for a
    // name, removes from) this process's environment, which loses DISPLAY and
    // WAYLAND_DISPLAY first.
    static Crash runCrash(const QStringList &args, const QString &tz = QString(),
        const QMap<QString, QString> &environment = {})
    {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        if (!tz.isEmpty())
            env.insert(QStringLiteral("TZ"), tz);
        for (auto it = environment.cbegin(); it != environment.cend(); ++it)
            env.insert(it.key(), it.value());
        child.setProcessEnvironment(env);
        // A file, not a pipe: what a started process writes after the crash stays there.
        const QString errorFile = QDir::home().filePath("crash-errors.txt");
        QFile::remove(errorFile);
        child.setStandardErrorFile(errorFile);
        child.start(QCoreApplication::applicationFilePath(), QStringList { "--crash" } + args);
        const qint64 pid = child.processId();
        const bool ended = child.waitForFinished(60000);
        Crash crash { child.exitStatus(), child.exitCode(), QByteArray(), adoptedExits(), ended,
            pid };
        QFile errors(errorFile);
        if (errors.open(QIODevice::ReadOnly))
            crash.errors = errors.readAll();
        return crash;
    }

    // This process adopts what a crashed child started (it is their subreaper): waits for
    // them to end, generously, and gives their exit codes.
    static QList<int> adoptedExits()
    {
        QList<int> codes;
        QElapsedTimer waited;
        waited.start();
        for (;;) {
            int status = 0;
            const pid_t pid = waitpid(-1, &status, WNOHANG);
            if (pid > 0) {
                codes << (WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
                continue;
            }
            if (pid < 0) // none left
                return codes;
            if (waited.elapsed() > 120000)
                return codes << -1;
            QTest::qWait(50);
        }
    }

    static QString boxLine(const QByteArray &errors, const char *field)
    {
        for (const QByteArray &line : errors.split('\n')) {
            if (line.startsWith(QByteArray("crash box ") + field + '='))
                return QString::fromUtf8(line.mid(int(qstrlen(field)) + 11));
        }
        return QString();
    }

private slots:
    void init() { QDir(dumpDir()).removeRecursively(); }

    void crashLeavesOneDump_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("tz");
        QTest::addColumn<int>("utcOffset");
        // The signal's code and address lines; "%1" stands for the crashed process's id.
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("address");
        const int local = QDateTime::currentDateTime().offsetFromUtc();
        const QString sent = "Code: -6 (SI_TKILL, sent by a thread)";
        const QString byProcess = "Address: none, sent by process %1";
        QTest::newRow("bad write")
            << "write"
            << "SIGSEGV" << QString() << local << "Code: 1 (SEGV_MAPERR, address not mapped)"
            << "Address: 0x10";
        QTest::newRow("abort") << "abort"
                               << "SIGABRT" << QString() << local << sent << byProcess;
        QTest::newRow("SIGFPE") << QString::number(SIGFPE) << "SIGFPE" << QString() << local << sent
                                << byProcess;
        QTest::newRow("SIGBUS") << QString::number(SIGBUS) << "SIGBUS" << QString() << local << sent
                                << byProcess;
        QTest::newRow("SIGILL") << QString::number(SIGILL) << "SIGILL" << QString() << local << sent
                                << byProcess;
        QTest::newRow("named after local time") << QString::number(SIGSEGV) << "SIGSEGV"
                                                << "XST-9" << 9 * 3600 << sent << byProcess;
    }

    void crashLeavesOneDump()
    {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        QFETCH(QString, tz);
        QFETCH(int, utcOffset);
        QFETCH(QString, code);
        QFETCH(QString, address);

        const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(utcOffset - 1);
        const Crash crash = runCrash({ kind }, tz);
        const QDateTime after = QDateTime::currentDateTimeUtc().addSecs(utcOffset + 1);
        QCOMPARE(crash.status, QProcess::CrashExit);
        QVERIFY2(crash.errors.contains("Exe Crash: sorry"), crash.errors.constData());

        const QStringList dumps = QDir(dumpDir()).entryList(QDir::Files);
        QCOMPARE(dumps.size(), 1);
        const QRegularExpressionMatch match
            = QRegularExpression("^(\\d{4}_\\d\\d_\\d\\d_\\d\\d_\\d\\d_\\d\\d)\\.dmp$")
                  .match(dumps[0]);
        QVERIFY2(match.hasMatch(), qPrintable(dumps[0]));
        QDateTime named = QDateTime::fromString(match.captured(1), "yyyy_MM_dd_hh_mm_ss");
        named.setTimeSpec(Qt::UTC);
        QVERIFY2(named >= before.addMSecs(-before.time().msec()) && named <= after,
            qPrintable(dumps[0] + " outside " + before.toString() + " .. " + after.toString()));

        QFile dump(QDir(dumpDir()).filePath(dumps[0]));
        QVERIFY(dump.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = dump.readAll().split('\n');
        const int number = name == "SIGSEGV" ? SIGSEGV
            : name == "SIGABRT"              ? SIGABRT
            : name == "SIGFPE"               ? SIGFPE
            : name == "SIGBUS"               ? SIGBUS
                                             : SIGILL;
        QCOMPARE(
            lines.value(0), QStringLiteral("Signal: %1 (%2)").arg(number).arg(name).toLatin1());
        QCOMPARE(QString::fromLatin1(lines.value(1)), code);
        QCOMPARE(QString::fromLatin1(lines.value(2)), address.arg(crash.pid));
        // The main thread crashed: its id is the process's.
        QVERIFY2(
            lines.value(3).startsWith(QStringLiteral("Thread: %1 (").arg(crash.pid).toLatin1()),
            lines.value(3).constData());
        QCOMPARE(lines.value(4), QByteArray("Backtrace:"));
        // One frame a line, the crashing program's among them.
        QVERIFY(lines.size() > 4);
        QVERIFY(std::any_of(lines.begin() + 2, lines.end(),
            [](const QByteArray &line) { return line.contains("test_crashhandler("); }));
    }

    // A stack overflow on a thread started after the handler: the thread's own signal
    // stack lets the handler run. The sanitizer's signal stacks are off in the child, so
    // only the program's own are there.
    void workerStackOverflow_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("std::thread") << "overflow-std";
        QTest::newRow("QThread") << "overflow-qthread";
    }
    void workerStackOverflow()
    {
        QFETCH(QString, kind);
        const QString sanitizer = qEnvironmentVariable("ASAN_OPTIONS");
        const Crash crash = runCrash({ kind }, QString(),
            { { "ASAN_OPTIONS",
                (sanitizer.isEmpty() ? QString() : sanitizer + ':') + "use_sigaltstack=0" } });
        QCOMPARE(crash.status, QProcess::CrashExit);
        QCOMPARE(crash.errors.count("Exe Crash: sorry\n"), 1);
        const QStringList dumps = QDir(dumpDir()).entryList(QDir::Files);
        QCOMPARE(dumps.size(), 1);
        QFile dump(QDir(dumpDir()).filePath(dumps[0]));
        QVERIFY(dump.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = dump.readAll().split('\n');
        QCOMPARE(lines.value(0), QStringLiteral("Signal: %1 (SIGSEGV)").arg(SIGSEGV).toLatin1());
        // The worker that overflowed is named, not the main thread.
        QVERIFY2(lines.value(3).startsWith("Thread: "), lines.value(3).constData());
        QVERIFY2(
            !lines.value(3).startsWith(QStringLiteral("Thread: %1 ").arg(crash.pid).toLatin1()),
            lines.value(3).constData());
        QCOMPARE(lines.value(4), QByteArray("Backtrace:"));
        QVERIFY(lines.size() > 7);
    }

    // Four threads crash at the same moment: one reports, whole (the line once, one dump
    // with every frame written), the others wait for the end.
    void threadsCrashingTogether()
    {
        // Repeated: the threads meet the handler in a different order each time.
        for (int run = 0; run < 5; ++run) {
            QDir(dumpDir()).removeRecursively();
            const Crash crash = runCrash({ "together" });
            QCOMPARE(crash.status, QProcess::CrashExit);
            QCOMPARE(crash.errors.count("Exe Crash: sorry\n"), 1);
            const QStringList dumps = QDir(dumpDir()).entryList(QDir::Files);
            QCOMPARE(dumps.size(), 1);
            QFile dump(QDir(dumpDir()).filePath(dumps[0]));
            QVERIFY(dump.open(QIODevice::ReadOnly));
            const QByteArray bytes = dump.readAll();
            const QList<QByteArray> lines = bytes.split('\n');
            QCOMPARE(
                lines.value(0), QStringLiteral("Signal: %1 (SIGSEGV)").arg(SIGSEGV).toLatin1());
            QCOMPARE(lines.value(4), QByteArray("Backtrace:"));
            QCOMPARE(bytes.count("Backtrace:"), 1);
            // The frames written whole, this program's among them.
            QVERIFY(bytes.endsWith('\n'));
            QVERIFY2(lines.size() > 7, bytes.constData());
            QVERIFY2(bytes.contains("test_crashhandler("), bytes.constData());
        }
    }

    // A second thread crashes inside the loader (a library's constructor) while the first
    // reports: it holds the loader's lock for good, and the report needs none, so the
    // process ends with the frames written.
    void secondCrashInsideTheLoader()
    {
        const Crash crash = runCrash({ "loader" });
        QVERIFY(crash.ended);
        QCOMPARE(crash.status, QProcess::CrashExit);
        QVERIFY2(crash.errors.contains("Exe Crash: sorry\n"), crash.errors.constData());
        const QList<QByteArray> lines = dumpLines();
        QCOMPARE(lines.value(0), QStringLiteral("Signal: %1 (SIGSEGV)").arg(SIGSEGV).toLatin1());
        QCOMPARE(lines.value(4), QByteArray("Backtrace:"));
        // Frames named by file and offset, this program's among them, written whole.
        QVERIFY2(std::any_of(lines.begin() + 5, lines.end(),
                     [](const QByteArray &line) {
                         return QRegularExpression("test_crashhandler\\(\\+0x[0-9a-f]+\\) "
                                                   "\\[0x[0-9a-f]+\\]$")
                             .match(QString::fromLatin1(line))
                             .hasMatch();
                     }),
            lines.join('\n').constData());
        QVERIFY(!lines.contains("Report cut short: it did not end within the time it is given"));
    }

    // The report stalls (the message program cannot be started) and a second thread
    // crashes meanwhile: the alarm ends the process, with the frames written, the dump
    // saying that the report was cut short and that another thread crashed, and the line.
    void stalledReportEnds()
    {
        const Crash crash = runCrash({ "stalled" }, QString(),
            { { "DISPLAY", ":97" }, { "QT_QPA_PLATFORM", "offscreen" },
                { "VELMARK_TEST_AT_FORK", "stall" } });
        QVERIFY(crash.ended);
        QCOMPARE(crash.status, QProcess::CrashExit);
        QCOMPARE(crash.exitCode, SIGSEGV);
        const QList<QByteArray> lines = dumpLines();
        const QByteArray text = lines.join('\n');
        QCOMPARE(lines.value(0), QStringLiteral("Signal: %1 (SIGSEGV)").arg(SIGSEGV).toLatin1());
        QVERIFY2(
            lines.value(3).startsWith(QStringLiteral("Thread: %1 (").arg(crash.pid).toLatin1()),
            text.constData());
        QVERIFY2(text.contains("test_crashhandler("), text.constData());
        QVERIFY2(lines.contains("Report cut short: it did not end within the time it is given"),
            text.constData());
        const QRegularExpression other(
            "\nAnother thread crashed meanwhile: (\\d+), signal 11 \\(SIGSEGV\\), address 0x10\n");
        const QRegularExpressionMatch match = other.match(QString::fromLatin1(text) + '\n');
        QVERIFY2(match.hasMatch(), text.constData());
        QVERIFY(match.captured(1).toLongLong() != crash.pid);
        QVERIFY2(crash.errors.contains("Exe Crash: sorry\n"), crash.errors.constData());
        QCOMPARE(crash.started, QList<int>());
    }

    // Standard error that cannot take the line: a pipe nobody reads, already full, or one
    // whose reader has gone. The report neither waits for it nor dies of it: the process
    // ends of its own signal, the dump holds the frames, the message box shows.
    void brokenStandardError_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("full pipe") << "fullpipe";
        QTest::newRow("reader gone") << "closedpipe";
    }
    void brokenStandardError()
    {
        QFETCH(QString, kind);
        const Crash crash = runCrash({ kind }, QString(),
            { { "DISPLAY", ":97" }, { "QT_QPA_PLATFORM", "offscreen" },
                { "VELMARK_TRACE_WINDOW", "1" } });
        QVERIFY(crash.ended);
        QCOMPARE(crash.status, QProcess::CrashExit);
        QCOMPARE(crash.exitCode, SIGSEGV);
        const QList<QByteArray> lines = dumpLines();
        const QByteArray text = lines.join('\n');
        QCOMPARE(lines.value(0), QStringLiteral("Signal: %1 (SIGSEGV)").arg(SIGSEGV).toLatin1());
        QCOMPARE(lines.value(4), QByteArray("Backtrace:"));
        QVERIFY2(text.contains("test_crashhandler("), text.constData());
        QVERIFY2(!text.contains("Report cut short"), text.constData());
        // The box was shown and closed (the trace presses its OK; its own lines on standard
        // error are lost too).
        QCOMPARE(crash.started, QList<int> { 0 });
    }

    // A second fatal signal on the reporting thread itself, while it starts the message
    // program: one sent by a process is noted and the report goes on; a fault of the report
    // is noted, cuts the report short and still leaves the line.
    void secondSignalOnTheReportingThread_data()
    {
        QTest::addColumn<QString>("atFork");
        QTest::addColumn<QString>("noted");
        QTest::addColumn<bool>("cutShort");
        QTest::addColumn<QList<int>>("started");
        QTest::newRow("sent by a process")
            << "again"
            << "signal 11 (SIGSEGV), sent by process %1" << false << QList<int> { 0 };
        QTest::newRow("the report faults")
            << "fault"
            << "signal 11 (SIGSEGV), address 0x10" << true << QList<int>();
    }
    void secondSignalOnTheReportingThread()
    {
        QFETCH(QString, atFork);
        QFETCH(QString, noted);
        QFETCH(bool, cutShort);
        QFETCH(QList<int>, started);
        const Crash crash = runCrash({ "write" }, QString(),
            { { "DISPLAY", ":97" }, { "QT_QPA_PLATFORM", "offscreen" },
                { "VELMARK_TRACE_WINDOW", "1" }, { "VELMARK_TEST_AT_FORK", atFork } });
        QVERIFY(crash.ended);
        QCOMPARE(crash.status, QProcess::CrashExit);
        QCOMPARE(crash.exitCode, SIGSEGV);
        const QList<QByteArray> lines = dumpLines();
        const QByteArray text = lines.join('\n');
        QCOMPARE(lines.value(4), QByteArray("Backtrace:"));
        QVERIFY2(text.contains("test_crashhandler("), text.constData());
        QVERIFY2(lines.contains("A second fatal signal came meanwhile, on the reporting thread: "
                     + noted.arg(crash.pid).toLatin1()),
            text.constData());
        QCOMPARE(lines.contains("Report cut short: it faulted itself"), cutShort);
        QVERIFY2(crash.errors.contains("Exe Crash: sorry\n"), crash.errors.constData());
        QCOMPARE(crash.started, started);
    }

    // The process started for the message faults before it becomes the message program:
    // it ends of that fault as any program would, rather than take itself for a second
    // crashing thread of the copy it came from and wait.
    void messageProcessFaultEnds()
    {
        const Crash crash = runCrash({ QString::number(SIGSEGV) }, QString(),
            { { "DISPLAY", ":97" }, { "QT_QPA_PLATFORM", "offscreen" },
                { "VELMARK_TEST_FAULT_BEFORE_EXEC", "1" } });
        QVERIFY(crash.ended);
        QCOMPARE(crash.status, QProcess::CrashExit);
        QVERIFY2(crash.errors.contains("Exe Crash: sorry\n"), crash.errors.constData());
        QCOMPARE(crash.started, QList<int> { 128 + SIGSEGV });
        QCOMPARE(
            dumpLines().value(0), QStringLiteral("Signal: %1 (SIGSEGV)").arg(SIGSEGV).toLatin1());
    }

    void unwritableFolderStillEnds()
    {
        // A dump folder below a plain file can't be made.
        QFile blocker(QDir::home().filePath("blocker"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const Crash crash = runCrash({ QString::number(SIGSEGV), blocker.fileName() + "/dump" });
        QCOMPARE(crash.status, QProcess::CrashExit);
        QVERIFY(crash.errors.contains("Exe Crash: sorry"));
        QVERIFY(QFileInfo(blocker.fileName()).isFile());
    }

    // The folder main() prepares before the application object exists is the one the
    // application object's data folder holds.
    void dumpFolderBeforeTheApplication()
    {
        QCOMPARE(
            crashDumpFolder(QFile::encodeName(QCoreApplication::applicationFilePath())), dumpDir());
        QCOMPARE(crashDumpFolder("VelmarkKeyboard"),
            QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                + "/VelmarkKeyboard/dump");
    }

    // After the dump and the line, the program shows the crash message in a process of its
    // own, when there is a display to show it on; the crashed process does not wait for it.
    void crashShowsTheMessage_data()
    {
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("dumpFolderMade");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        // English is the English translation's wording; without a language in the
        // settings, the system's (C here) decides, which is English too.
        const QString title = "Program crash";
        const QString english = "We are very sorry for this crash!";
        QTest::newRow("X display, English settings") << "DISPLAY"
                                                     << ":97" << 3 << true << title << english;
        QTest::newRow("Wayland display, no settings")
            << "WAYLAND_DISPLAY"
            << "wayland-97" << 0 << true << title << english;
        QTest::newRow("German settings") << "DISPLAY"
                                         << ":97" << 10 << true << "Programmabsturz"
                                         << "Dieser Absturz tut uns sehr leid!";
        QTest::newRow("no dump folder") << "DISPLAY"
                                        << ":97" << 0 << false << title << english;
    }
    void crashShowsTheMessage()
    {
        QFETCH(QString, display);
        QFETCH(QString, value);
        QFETCH(int, language);
        QFETCH(bool, dumpFolderMade);
        QFETCH(QString, title);
        QFETCH(QString, text);

        // The program's own settings, in its data folder.
        const QString ini = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
            + "/VelmarkKeyboard/UserConfig/QuorexConfig.ini";
        QFile::remove(ini);
        if (language)
            QVERIFY(testsupport::SettingsOnDisk::setValue(
                ini, "Language/selectLanguageIndex", language));
        QStringList args { QString::number(SIGSEGV) };
        QFile blocker(QDir::home().filePath("blocker"));
        if (!dumpFolderMade) {
            QVERIFY(blocker.open(QIODevice::WriteOnly));
            blocker.close();
            args << blocker.fileName() + "/dump";
        }
        const Crash crash = runCrash(args, QString(),
            { { display, value }, { "QT_QPA_PLATFORM", "offscreen" }, { "LC_ALL", "C" },
                { "VELMARK_TRACE_WINDOW", "1" } });
        QFile::remove(ini);
        blocker.remove();

        QCOMPARE(crash.status, QProcess::CrashExit);
        QVERIFY2(crash.errors.contains("Exe Crash: sorry\n"), crash.errors.constData());
        QCOMPARE(QDir(dumpDir()).entryList(QDir::Files).size(), dumpFolderMade ? 1 : 0);
        // One process was started; it showed the box and ended when OK was pressed.
        QCOMPARE(crash.started, QList<int> { 0 });
        const QRegularExpression shown("crash box pid=\\d+ shown=1 parent=0 icon=3 buttons=1024\n");
        QVERIFY2(shown.match(QString::fromUtf8(crash.errors)).hasMatch(), crash.errors.constData());
        QCOMPARE(boxLine(crash.errors, "title"), title);
        QCOMPARE(boxLine(crash.errors, "text"),
            QStringLiteral("<FONT size=3><div><b>%1</b></div>").arg(text));
        QVERIFY2(crash.errors.contains("\ncrash box closed\n"), crash.errors.constData());
        // It showed only the box: no window, no other start.
        QVERIFY2(!crash.errors.contains("window "), crash.errors.constData());
    }

    // No display to show a box on: the dump and the line, and nothing is started.
    void noDisplayNoMessage_data()
    {
        QTest::addColumn<QString>("display");
        QTest::newRow("neither") << QString();
        QTest::newRow("empty DISPLAY") << "DISPLAY";
        QTest::newRow("empty WAYLAND_DISPLAY") << "WAYLAND_DISPLAY";
    }
    void noDisplayNoMessage()
    {
        QFETCH(QString, display);
        QMap<QString, QString> environment { { "QT_QPA_PLATFORM", "offscreen" },
            { "VELMARK_TRACE_WINDOW", "1" } };
        if (!display.isEmpty())
            environment.insert(display, QString());
        const Crash crash = runCrash({ QString::number(SIGSEGV) }, QString(), environment);
        QCOMPARE(crash.status, QProcess::CrashExit);
        QVERIFY(crash.errors.contains("Exe Crash: sorry\n"));
        QCOMPARE(QDir(dumpDir()).entryList(QDir::Files).size(), 1);
        QCOMPARE(crash.started, QList<int>());
        QVERIFY2(!crash.errors.contains("crash box"), crash.errors.constData());
    }

    // What main() prepares for the handler names this very program.
    void ownProgramFile()
    {
        QCOMPARE(ownExecutablePath(), QCoreApplication::applicationFilePath());
    }
};

int main(int argc, char *argv[])
{
    if (argc >= 3 && std::strcmp(argv[1], "--crash") == 0)
        return crashChild(argv[0], argv[2], argc > 3 ? argv[3] : nullptr);
    // Processes that a crashed child started come to this one, which waits for them.
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    QCoreApplication app(argc, argv);
    TestCrashHandler test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_crashhandler.moc"
