/*
 * Puts the desktop services on Qt. A static QtDesktopServices backs them unless setInstance points
 * elsewhere. The shared logic (openTarget, startFirstFound and the settings lists) sits in the
 * base class and reaches the system only through the virtual calls, so a test double that
 * overrides those still runs it.
 */
#include "desktopservices.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>

namespace {

class QtDesktopServices final : public DesktopServices
{
public:
    bool startProgram(const QString &program, const QStringList &arguments) override
    {
        // The child is detached, so it is not waited for and outlives this process; the result
        // only says whether it could be started.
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
    // Qt reports a focus window only while one of this application's windows holds the input
    // focus.
    bool isOwnWindowActive() const override { return QGuiApplication::focusWindow() != nullptr; }
};

// The real implementation, which setInstance falls back to when given nullptr.
QtDesktopServices g_qt;
DesktopServices *g_current = &g_qt;

} // namespace

DesktopServices::OpenResult DesktopServices::openTarget(const QString &target)
{
    const QString trimmed = target.trimmed();
    if (trimmed.isEmpty())
        return OpenResult::Refused;
    const QFileInfo file(trimmed);
    // Only an absolute path that exists counts as a file; a relative or missing path falls through
    // to the address check and is Refused unless it parses as an address with a scheme.
    if (file.isAbsolute() && file.exists()) {
        if (file.isFile() && file.isExecutable())
            return startProgram(file.absoluteFilePath(), {}) ? OpenResult::Opened
                                                             : OpenResult::Failed;
        // Directories and non-executable files go to their default application as file URLs.
        return openUrl(QUrl::fromLocalFile(file.absoluteFilePath())) ? OpenResult::Opened
                                                                     : OpenResult::Failed;
    }
    const QUrl url(trimmed, QUrl::StrictMode);
    // A scheme of one letter is a drive letter, not an address.
    if (url.isValid() && url.scheme().size() > 1 && url.scheme() != QLatin1String("file"))
        return openUrl(url) ? OpenResult::Opened : OpenResult::Failed;
    // Reached by bare names, relative paths, file: URLs and text that strict parsing rejects.
    return OpenResult::Refused;
}

QString DesktopServices::findProgram(const QString &program) const
{
    // Only a bare name is looked up: a path would bypass the search path.
    if (program.isEmpty() || program.contains(QLatin1Char('/')))
        return QString();
    return QStandardPaths::findExecutable(program);
}

bool DesktopServices::startFirstFound(const QList<QStringList> &commands, QStringList *started)
{
    if (started)
        started->clear();
    for (const QStringList &command : commands) {
        if (command.isEmpty())
            continue;
        const QString path = findProgram(command.first());
        if (path.isEmpty())
            continue;
        // `started` is set before the start, so it names the command even when startProgram fails;
        // a failed start does not go on to the later commands.
        if (started)
            *started = command;
        return startProgram(path, command.mid(1));
    }
    return false;
}

QList<QStringList> DesktopServices::mouseSettingsCommands()
{
    // startFirstFound takes the first entry whose program is found, so an earlier entry wins on a
    // system that has several.
    return { { QStringLiteral("gnome-control-center"), QStringLiteral("mouse") },
        { QStringLiteral("kcmshell5"), QStringLiteral("kcm_mouse") },
        { QStringLiteral("kcmshell6"), QStringLiteral("kcm_mouse") },
        { QStringLiteral("xfce4-mouse-settings") },
        { QStringLiteral("cinnamon-settings"), QStringLiteral("mouse") },
        { QStringLiteral("mate-mouse-properties") }, { QStringLiteral("lxqt-config-input") } };
}

QList<QStringList> DesktopServices::keyboardSettingsCommands()
{
    return { { QStringLiteral("gnome-control-center"), QStringLiteral("keyboard") },
        { QStringLiteral("kcmshell5"), QStringLiteral("kcm_keyboard") },
        { QStringLiteral("kcmshell6"), QStringLiteral("kcm_keyboard") },
        { QStringLiteral("xfce4-keyboard-settings") },
        { QStringLiteral("cinnamon-settings"), QStringLiteral("keyboard") },
        { QStringLiteral("mate-keyboard-properties") }, { QStringLiteral("lxqt-config-input") } };
}

DesktopServices &DesktopServices::instance()
{
    return *g_current;
}

void DesktopServices::setInstance(DesktopServices *services)
{
    g_current = services ? services : &g_qt;
}
