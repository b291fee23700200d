#pragma once

#include <QByteArray>

// Facts about the running system that start-up decides on.
//
// Every platform service follows this shape: an abstract interface, the real
// implementation for this system, and a process-wide accessor that tests can point
// at a double (see fakes/) for the length of a test.
class SystemInfo
{
public:
    virtual ~SystemInfo() = default;

    // Version code of the host system: 1 for the oldest supported system (which runs
    // without high-DPI scaling), 5 for every current one, 0 when unrecognised.
    virtual int versionCode() const = 0;

    // The whole command line of this process as the system holds it, program included.
    virtual QByteArray rawCommandLine() const = 0;

    // The implementation in use; the real one unless a test installed another.
    static SystemInfo &instance();
    // Installs `info` (not owned) as the implementation; nullptr restores the real one.
    static void setInstance(SystemInfo *info);
};
