#include "desktopservices.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>

namespace {

class QtDesktopServices final : public DesktopServices
{
public:
    bool startProgram(const QString &program, const QStringList &arguments) override
    {
        return QProcess::startDetached(program, arguments);
    }
    bool openUrl(const QUrl &url) override { return QDesktopServices::openUrl(url); }
    void setClipboardText(const QString &text) override
    {
        // Only a GUI application has a clipboard; a headless one has nothing to paste to.
        if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
            return;
        if (QClipboard *clipboard = QGuiApplication::clipboard())
            clipboard->setText(text);
    }
    bool isOwnWindowActive() const override { return QGuiApplication::focusWindow() != nullptr; }
};

QtDesktopServices g_qt;
DesktopServices *g_current = &g_qt;

} // namespace

DesktopServices::OpenResult DesktopServices::openTarget(const QString &target)
{
    const QString trimmed = target.trimmed();
    if (trimmed.isEmpty())
        return OpenResult::Refused;
    const QFileInfo file(trimmed);
    if (file.isAbsolute() && file.exists()) {
        if (file.isFile() && file.isExecutable())
            return startProgram(file.absoluteFilePath(), {}) ? OpenResult::Opened
                                                             : OpenResult::Failed;
        return openUrl(QUrl::fromLocalFile(file.absoluteFilePath())) ? OpenResult::Opened
                                                                     : OpenResult::Failed;
    }
    const QUrl url(trimmed, QUrl::StrictMode);
    // A scheme of one letter is a drive letter, not an address.
    if (url.isValid() && url.scheme().size() > 1 && url.scheme() != QLatin1String("file"))
        return openUrl(url) ? OpenResult::Opened : OpenResult::Failed;
    return OpenResult::Refused;
}

DesktopServices &DesktopServices::instance()
{
    return *g_current;
}

void DesktopServices::setInstance(DesktopServices *services)
{
    g_current = services ? services : &g_qt;
}
