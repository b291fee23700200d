#pragma once

#include "systeminfo.h"

// Settable system facts; installs itself for its lifetime.
class FakeSystemInfo final : public SystemInfo
{
public:
    FakeSystemInfo() { SystemInfo::setInstance(this); }
    ~FakeSystemInfo() override { SystemInfo::setInstance(nullptr); }

    int versionCode() const override { return code; }
    QByteArray rawCommandLine() const override { return commandLine; }

    int code = 5;
    QByteArray commandLine;
};
