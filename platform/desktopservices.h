#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

// Desktop services the key functions use: opening a program, document or web address,
// the clipboard, and whether one of this program's own windows is the active one.
class DesktopServices
{
public:
    enum class OpenResult { Opened, Failed, Refused };

    virtual ~DesktopServices() = default;

    // Opens what `target` names the way the desktop's shell would, never through a
    // command interpreter: an executable file is started with no arguments, any other
    // existing file is opened with its default application, and a web or other address
    // with a scheme goes to its handler. Anything else is Refused.
    OpenResult openTarget(const QString &target);

    // Starts the first of `commands` (each the program's name, then its arguments) whose
    // program is found on the search path: detached, never waited for, never through a
    // command interpreter. Returns false when none is found or the start fails; `started`,
    // when given, receives the command tried (empty when none was found).
    bool startFirstFound(const QList<QStringList> &commands, QStringList *started = nullptr);
    // The desktops' own settings programs, most common desktops first.
    static QList<QStringList> mouseSettingsCommands();
    static QList<QStringList> keyboardSettingsCommands();

    virtual bool startProgram(const QString &program, const QStringList &arguments) = 0;
    // Full path of the executable `program` found on the search path; empty when none.
    virtual QString findProgram(const QString &program) const;
    virtual bool openUrl(const QUrl &url) = 0;
    virtual void setClipboardText(const QString &text) = 0;
    virtual bool isOwnWindowActive() const = 0;

    static DesktopServices &instance();
    // Installs `services` (not owned); nullptr restores the real implementation.
    static void setInstance(DesktopServices *services);
};
