#pragma once

#include <QString>
#include <QStringList>

// Leaves a dump file behind when the process dies of a fatal error.
//
// Once installed, a fatal signal (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT) on any thread
// creates "<dump folder>/yyyy_MM_dd_hh_mm_ss.dmp", named after the local time of the crash,
// and writes into it the signal, its code, the fault address, the crashing thread and the
// backtrace (each frame as "file(+offset) [address]"); then starts the message program
// (which shows the crash message on the screen; only when the environment names a
// display), then prints the crash message on standard error (without waiting: a full pipe
// or one whose reader has gone loses the line, SIGPIPE is ignored from then on), and ends
// the process through the signal's default action, without waiting for the message
// program. The dump folder and its parents are created when missing; when that fails, the
// message is still shown and printed.
//
// One thread reports: another that crashes meanwhile is noted in the dump and waits for
// the process to end. A second fatal signal on the reporting thread itself is noted too:
// one sent by a process lets the report go on, a fault of the report ends it (the dump
// says it was cut short) after the message program and the line. The report takes no lock
// another thread may hold, and it is bounded: when it has not ended within a few seconds
// (a stack the unwinder cannot leave), an alarm ends the process with what the dump holds
// and a line that says it was cut short, after the steps not taken yet.
//
// A stack overflow reaches the handler only on a thread that has a signal stack of its
// own: the thread that installs the handler gets one, and every other thread the program
// starts calls prepareThread() first.
class CrashHandler
{
public:
    virtual ~CrashHandler() = default;

    // Starts catching the fatal signals; a later call only changes the dump folder.
    virtual void install(const QString &dumpFolder) = 0;
    // The (translated) text printed on standard error after a crash.
    virtual void setMessage(const QString &message) = 0;
    // The program started after a crash, with `arguments` (the program's own name is
    // added in front). Prepared here, because the handler itself may only start it.
    virtual void setMessageProgram(const QString &program, const QStringList &arguments) = 0;

    // Gives the calling thread a signal stack of its own for as long as it runs (freed when
    // it ends), so that a stack overflow on it still reaches the handler. A thread that
    // has one already keeps it; a second call does nothing.
    static void prepareThread();

    // The implementation in use; the real one unless a test installed another.
    static CrashHandler &instance();
    // Installs `handler` (not owned) as the implementation; nullptr restores the real one.
    static void setInstance(CrashHandler *handler);
};
