/*
 * An AutoStart double that keeps entries in memory, counts enable and disable calls and fails both
 * on demand.
 */
#pragma once

#include "autostart.h"

#include <QMap>
#include <QStringList>

// Keeps the entries in a map (name -> program and arguments); installs itself for its
// lifetime.
class FakeAutoStart final : public AutoStart
{
public:
    FakeAutoStart() { AutoStart::setInstance(this); }
    ~FakeAutoStart() override { AutoStart::setInstance(nullptr); }

    bool enable(const QString &name, const QString &program, const QStringList &arguments) override
    {
        ++enableCalls;
        // A refused call is still counted but leaves the entries untouched.
        if (!succeed)
            return false;
        // The stored list is the program followed by its arguments; enabling a name again replaces
        // it.
        entries.insert(name, QStringList { program } + arguments);
        return true;
    }
    bool disable(const QString &name) override
    {
        ++disableCalls;
        if (!succeed)
            return false;
        entries.remove(name);
        return true;
    }
    bool isEnabled(const QString &name) const override { return entries.contains(name); }

    QMap<QString, QStringList> entries;
    int enableCalls = 0;
    int disableCalls = 0;
    bool succeed = true;
};
