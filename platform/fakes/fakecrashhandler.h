/*
 * A CrashHandler double that catches no signal and only records calls: each dump folder in order,
 * the last message, and the message program with its arguments as one list.
 */
#pragma once

#include "crashhandler.h"

#include <QStringList>

// Records what start-up asks of the crash handler; installs itself for its lifetime.
class FakeCrashHandler final : public CrashHandler
{
public:
    FakeCrashHandler() { CrashHandler::setInstance(this); }
    ~FakeCrashHandler() override { CrashHandler::setInstance(nullptr); }

    void install(const QString &dumpFolder) override { installedFolders << dumpFolder; }
    void setMessage(const QString &text) override { message = text; }
    void setMessageProgram(const QString &program, const QStringList &arguments) override
    {
        messageProgram = QStringList { program } + arguments;
    }

    QStringList installedFolders;
    QString message;
    QStringList messageProgram;
};
