#pragma once

#include <QString>
#include <QStringList>

// Starting a program with the user's desktop session.
//
// On this system an entry is a desktop file "<name>.desktop" in the user's autostart
// folder ($XDG_CONFIG_HOME/autostart, ~/.config/autostart by default) whose Exec line
// runs the program by its absolute path with the given arguments. Entries are written
// atomically; removing an absent entry succeeds.
//
// Same shape as the other platform services: an interface, the real implementation, a
// process-wide accessor and a double in fakes/.
class AutoStart
{
public:
    // The argument that marks a start made by the desktop session: the program then
    // starts hidden when the user asked for that.
    static constexpr const char *AutoStartArgument = "--AutoUp";

    virtual ~AutoStart() = default;

    // Writes (or replaces) the entry `name` that starts `program` with `arguments`.
    // False when `name` or `program` is unusable (a name with a path separator, a
    // relative program path) or the entry can't be written.
    virtual bool enable(const QString &name, const QString &program, const QStringList &arguments)
        = 0;
    // Removes the entry `name`; true when none is left behind.
    virtual bool disable(const QString &name) = 0;
    virtual bool isEnabled(const QString &name) const = 0;

    // The running program's own entry: named after the application, starting this
    // executable with AutoStartArgument.
    bool setProgramEnabled(bool on);
    bool isProgramEnabled() const;
    static QString programEntryName();

    // The Exec value of a desktop file that runs `program` with `arguments`: every part
    // double-quoted with the characters the desktop-entry rules reserve escaped, so that
    // no path runs anything but that program.
    static QString execValue(const QString &program, const QStringList &arguments);
    // The whole desktop file of an entry.
    static QByteArray entryText(
        const QString &name, const QString &program, const QStringList &arguments);
    // The folder the entries live in.
    static QString folder();
    // A usable entry name: not empty, no "/", not "." or "..", no control characters.
    static bool isValidName(const QString &name);

    static AutoStart &instance();
    // Installs `service` (not owned); nullptr restores the real implementation.
    static void setInstance(AutoStart *service);
};
