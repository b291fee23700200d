#pragma once

#include "desktopservices.h"

#include <QList>
#include <QPair>

// Records what would have been opened or copied; installs itself for its lifetime.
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
};
