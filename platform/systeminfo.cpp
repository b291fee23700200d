#include "systeminfo.h"

#include <QFile>

namespace {

class LinuxSystemInfo final : public SystemInfo
{
public:
    // Linux has no old system that must run unscaled: report the current code.
    int versionCode() const override { return 5; }

    QByteArray rawCommandLine() const override
    {
        QFile file(QStringLiteral("/proc/self/cmdline"));
        if (!file.open(QIODevice::ReadOnly))
            return QByteArray();
        QByteArray line = file.readAll();
        // Arguments are separated by NUL bytes; the whole line reads as one text with
        // single spaces between the arguments.
        while (line.endsWith('\0'))
            line.chop(1);
        line.replace('\0', ' ');
        return line;
    }
};

LinuxSystemInfo g_linux;
SystemInfo *g_current = &g_linux;

} // namespace

SystemInfo &SystemInfo::instance()
{
    return *g_current;
}

void SystemInfo::setInstance(SystemInfo *info)
{
    g_current = info ? info : &g_linux;
}
