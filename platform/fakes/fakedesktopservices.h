#pragma once

#include "desktopservices.h"

#include <QList>
#include <QPair>

// Records what would have been opened or copied; installs itself for its lifetime. Every
// program is found on the search path (as "/usr/bin/<name>") unless it is listed as missing.
class FakeDesktopServices final : public DesktopServices
{
public:
    FakeDesktopServices() { DesktopServices::setInstance(this); }
    ~FakeDesktopServices() override { DesktopServices::setInstance(nullptr); }

    bool startProgram(const QString &program, const QStringList &arguments) override
    {
        programs.append({ program, arguments });
        return succeed;
    }
    QString findProgram(const QString &program) const override
    {
        if (!findsPrograms || missingPrograms.contains(program))
            return QString();
        return QStringLiteral("/usr/bin/") + program;
    }
    bool openUrl(const QUrl &url) override
    {
        urls.append(url);
        return succeed;
    }
    void setClipboardText(const QString &text) override { clipboard = text; }
    bool isOwnWindowActive() const override { return ownWindowActive; }

    QList<QPair<QString, QStringList>> programs;
    QList<QUrl> urls;
    QString clipboard;
    bool ownWindowActive = false;
    bool succeed = true;
    bool findsPrograms = true;
    QStringList missingPrograms;
};
