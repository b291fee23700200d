/*
 * Turns the program's start at login on and off with an XDG autostart desktop entry, written
 * atomically into the user's autostart folder or removed from it. Every entry path is the
 * validated name plus ".desktop". The Exec line is built from quoted parts, so spaces and reserved
 * characters survive. Callers go through instance(), which setInstance can replace;
 * setProgramEnabled names the entry after the application.
 */
#include "autostart.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

// Quotes one part of an Exec value. Inside double quotes the desktop-entry rules
// reserve ", `, $ and \, each escaped with a backslash; the file's string escaping then
// doubles every backslash once more. A literal % is written %%, since %x are field codes.
QString quoteExecPart(const QString &part)
{
    QString quoted;
    quoted.reserve(part.size() + 2);
    for (const QChar c : part) {
        // Example: the part a$b is written "a\\$b", and a single backslash becomes four.
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$'))
            quoted += QLatin1String("\\\\") + c;
        else if (c == QLatin1Char('\\'))
            quoted += QLatin1String("\\\\\\\\");
        else if (c == QLatin1Char('%'))
            quoted += QLatin1String("%%");
        else
            quoted += c;
    }
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// A line break would start a new key in the desktop file.
bool hasControlCharacter(const QString &text)
{
    for (const QChar c : text)
        if (c.category() == QChar::Other_Control)
            return true;
    return false;
}

class XdgAutoStart final : public AutoStart
{
public:
    bool enable(const QString &name, const QString &program, const QStringList &arguments) override
    {
        // The program must be an absolute path, and no part may hold a control character, so each
        // key of the entry stays on one line.
        if (!isValidName(name) || !QFileInfo(program).isAbsolute() || hasControlCharacter(program))
            return false;
        for (const QString &argument : arguments)
            if (hasControlCharacter(argument))
                return false;
        if (!QDir().mkpath(folder()))
            return false;
        // QSaveFile writes to a temporary file and renames it only on commit, which fails after
        // any write error, so a failed write leaves an earlier entry untouched.
        QSaveFile file(entryPath(name));
        if (!file.open(QIODevice::WriteOnly))
            return false;
        file.write(entryText(name, program, arguments));
        return file.commit();
    }

    bool disable(const QString &name) override
    {
        if (!isValidName(name))
            return false;
        const QString path = entryPath(name);
        // An entry that does not exist already counts as disabled.
        return !QFileInfo::exists(path) || QFile::remove(path);
    }

    bool isEnabled(const QString &name) const override
    {
        // A folder of that name does not count.
        return isValidName(name) && QFileInfo(entryPath(name)).isFile();
    }

private:
    static QString entryPath(const QString &name)
    {
        // isValidName rejects slashes, "." and "..", so this path stays inside the autostart
        // folder.
        return folder() + QLatin1Char('/') + name + QLatin1String(".desktop");
    }
};

XdgAutoStart g_xdg;
AutoStart *g_current = &g_xdg;

} // namespace

bool AutoStart::setProgramEnabled(bool on)
{
    const QString name = programEntryName();
    if (!on)
        return disable(name);
    // Runs the current executable with AutoStartArgument as its single argument.
    return enable(name, QCoreApplication::applicationFilePath(),
        { QString::fromLatin1(AutoStartArgument) });
}

bool AutoStart::isProgramEnabled() const
{
    return isEnabled(programEntryName());
}

QString AutoStart::programEntryName()
{
    return QCoreApplication::applicationName();
}

QString AutoStart::execValue(const QString &program, const QStringList &arguments)
{
    QStringList parts { quoteExecPart(program) };
    for (const QString &argument : arguments)
        parts << quoteExecPart(argument);
    return parts.join(QLatin1Char(' '));
}

QByteArray AutoStart::entryText(
    const QString &name, const QString &program, const QStringList &arguments)
{
    QString text;
    text += QLatin1String("[Desktop Entry]\n");
    text += QLatin1String("Type=Application\n");
    text += QLatin1String("Name=") + name + QLatin1Char('\n');
    text += QLatin1String("Exec=") + execValue(program, arguments) + QLatin1Char('\n');
    text += QLatin1String("Terminal=false\n");
    text += QLatin1String("X-GNOME-Autostart-enabled=true\n");
    return text.toUtf8();
}

QString AutoStart::folder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QLatin1String("/autostart");
}

bool AutoStart::isValidName(const QString &name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && name != QLatin1String(".")
        && name != QLatin1String("..") && !hasControlCharacter(name);
}

AutoStart &AutoStart::instance()
{
    return *g_current;
}

void AutoStart::setInstance(AutoStart *service)
{
    // The service is not owned and must outlive its use. Null restores the built-in XDG one.
    g_current = service ? service : &g_xdg;
}
