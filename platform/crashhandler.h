#pragma once

#include <QString>
#include <QStringList>

// Leaves a dump file behind when the process dies of a fatal error.
//
// Once installed, a fatal signal (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT) writes
// "<dump folder>/yyyy_MM_dd_hh_mm_ss.dmp", named after the local time of the crash and
// holding the signal and a backtrace, prints the crash message on standard error, starts
// the message program (which shows the crash message on the screen; only when the
// environment names a display) and then ends the process through the signal's default
// action, without waiting for the message program. The dump folder and its parents are
// created when missing; when that fails, the message is still printed and shown.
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

    // The implementation in use; the real one unless a test installed another.
    static CrashHandler &instance();
    // Installs `handler` (not owned) as the implementation; nullptr restores the real one.
    static void setInstance(CrashHandler *handler);
};
