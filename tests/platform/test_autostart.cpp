/*
 * Tests the AutoStart service, which writes and removes desktop entries in an autostart folder.
 * Entries are never compared as raw text. parseExec reads an Exec value the way a session would,
 * and each test checks that the result is exactly the program followed by "--AutoUp". The tests
 * cover quoting of awkward paths through entryText, the enable, replace and disable cycle on the
 * real folder, refusal of unsafe input without leaving a file, and the program's own entry.
 * FakeAutoStart stands in for AutoStart::instance() only while it is alive. The folder tests share
 * one folder: each test that enables an entry disables it again, because unsafeEntriesAreRefused
 * expects the folder to be empty.
 */
#include "autostart.h"
#include "fakeautostart.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QtTest>

namespace {

// Reads an Exec value the way a desktop session does: first the string escapes of the
// file (\\ \s \n \t \r), then the quoting rules (inside double quotes a backslash
// escapes the next character), then %% -> %.
QStringList parseExec(const QString &value)
{
    // First pass: the string escapes. A backslash that is the last character fails the bounds
    // check and is copied as it is.
    QString unescaped;
    for (int i = 0; i < value.size(); ++i) {
        if (value.at(i) == QLatin1Char('\\') && i + 1 < value.size()) {
            // The ++i consumes the escaped character, so "a\sb" becomes "a b". An unknown escape
            // such as "\$" keeps both characters, so the quoting pass below still sees the
            // backslash.
            const QChar next = value.at(++i);
            if (next == QLatin1Char('s'))
                unescaped += QLatin1Char(' ');
            else if (next == QLatin1Char('n'))
                unescaped += QLatin1Char('\n');
            else if (next == QLatin1Char('t'))
                unescaped += QLatin1Char('\t');
            else if (next == QLatin1Char('r'))
                unescaped += QLatin1Char('\r');
            else if (next == QLatin1Char('\\'))
                unescaped += QLatin1Char('\\');
            else
                unescaped += QLatin1Char('\\') + QString(next);
        } else {
            unescaped += value.at(i);
        }
    }
    // Second pass: split the unescaped text into arguments on spaces that are outside double
    // quotes.
    QStringList parts;
    QString current;
    bool inQuotes = false;
    // inPart separates an empty quoted argument, which must be kept, from a run of spaces, which
    // must produce nothing.
    bool inPart = false;
    for (int i = 0; i < unescaped.size(); ++i) {
        const QChar c = unescaped.at(i);
        if (inQuotes) {
            if (c == QLatin1Char('\\') && i + 1 < unescaped.size())
                current += unescaped.at(++i);
            else if (c == QLatin1Char('"'))
                inQuotes = false;
            else
                current += c;
        } else if (c == QLatin1Char('"')) {
            // An opening quote starts an argument even if nothing follows, so "" yields one empty
            // argument. A quote in the middle of a word continues it: a"b c" gives the single
            // argument "ab c".
            inQuotes = inPart = true;
        } else if (c == QLatin1Char(' ')) {
            // Only a space separates arguments. Tabs and line breaks produced by the first pass
            // stay inside the argument.
            if (inPart)
                parts << current;
            current.clear();
            inPart = false;
        } else {
            current += c;
            inPart = true;
        }
    }
    // Flush the last argument. This also happens when the value ends inside quotes that were never
    // closed.
    if (inPart)
        parts << current;
    // %% is undone per argument after the quoting, so a single % that is not doubled stays as
    // written.
    for (QString &part : parts)
        part.replace(QLatin1String("%%"), QLatin1String("%"));
    return parts;
}

// Returns the text after "Exec=" on the first line that starts with it, or an empty string when
// there is none. An empty string parses to an empty list, so any comparison against it fails.
QString execLineOf(const QByteArray &entry)
{
    for (const QByteArray &line : entry.split('\n'))
        if (line.startsWith("Exec="))
            return QString::fromUtf8(line.mid(5));
    return QString();
}

} // namespace

class TestAutoStart : public QObject
{
    Q_OBJECT
private slots:
    // Each row is a program path that must come back unchanged: spaces, characters a shell would
    // act on (quote, dollar, backquote, semicolon), a backslash, a percent sign followed by text
    // like a field code, and non-Latin letters.
    void execValueRunsExactlyTheProgram_data()
    {
        QTest::addColumn<QString>("program");
        QTest::newRow("plain") << "/usr/bin/VelmarkKeyboard";
        QTest::newRow("spaces") << "/home/a user/My Programs/VelmarkKeyboard";
        QTest::newRow("quote and dollar") << "/opt/x\"y/$HOME/prog";
        QTest::newRow("backquote") << "/opt/`id`/prog";
        QTest::newRow("backslash") << "/opt/a\\b/prog";
        QTest::newRow("percent") << "/opt/100%/prog %f";
        QTest::newRow("semicolon") << "/opt/a;rm -rf ~/prog";
        QTest::newRow("non-latin") << QString::fromUtf8("/home/ü/Программы/prog");
    }
    void execValueRunsExactlyTheProgram()
    {
        QFETCH(QString, program);
        // entryText is called directly, without touching the folder. The argument comes from
        // AutoStart::AutoStartArgument while the expected list spells it "--AutoUp", so the test
        // also pins that constant.
        const QByteArray entry = AutoStart::entryText(QStringLiteral("Velmark"), program,
            { QString::fromLatin1(AutoStart::AutoStartArgument) });
        QCOMPARE(parseExec(execLineOf(entry)), (QStringList { program, "--AutoUp" }));
    }

    void enableWritesTheEntryAndDisableRemovesIt()
    {
        AutoStart &service = AutoStart::instance();
        const QString name = QStringLiteral("VelmarkKeyboard");
        // The file operations below happen in the real service folder. This check ties that folder
        // to XDG_CONFIG_HOME, and the test expects it to start empty.
        QVERIFY(AutoStart::folder().startsWith(qEnvironmentVariable("XDG_CONFIG_HOME")));
        QVERIFY(!service.isEnabled(name));
        // Disabling an entry that does not exist reports success.
        QVERIFY(service.disable(name)); // nothing to remove is no failure

        QVERIFY(service.enable(name, "/opt/velmark/bin/VelmarkKeyboard", { "--AutoUp" }));
        QVERIFY(service.isEnabled(name));
        const QString path = AutoStart::folder() + "/VelmarkKeyboard.desktop";
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        file.close();
        QVERIFY(text.startsWith("[Desktop Entry]\n"));
        // The validator is used only when desktop-file-validate is on the search path. When it is
        // there, it must exit with 0.
        const QString validator = QStandardPaths::findExecutable("desktop-file-validate");
        if (!validator.isEmpty())
            QCOMPARE(QProcess::execute(validator, { path }), 0);
        QVERIFY(text.contains("\nType=Application\n"));
        QCOMPARE(parseExec(execLineOf(text)),
            (QStringList { "/opt/velmark/bin/VelmarkKeyboard", "--AutoUp" }));

        // A second enable replaces the entry.
        QVERIFY(service.enable(name, "/usr/bin/VelmarkKeyboard", { "--AutoUp" }));
        // The same path is reopened, so the second enable wrote the same file name rather than a
        // new one.
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(parseExec(execLineOf(file.readAll())),
            (QStringList { "/usr/bin/VelmarkKeyboard", "--AutoUp" }));
        file.close();

        QVERIFY(service.disable(name));
        // Disable deletes the file.
        QVERIFY(!QFile::exists(path));
        QVERIFY(!service.isEnabled(name));
    }

    void unsafeEntriesAreRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("argument");
        // Each row must be refused: a name that climbs out of the folder, an empty name, a
        // relative program, and line breaks that would add a key or a second group to the entry.
        QTest::newRow("name with a path") << "../../.bashrc"
                                          << "/usr/bin/prog"
                                          << "--AutoUp";
        QTest::newRow("empty name") << ""
                                    << "/usr/bin/prog"
                                    << "--AutoUp";
        QTest::newRow("relative program") << "prog"
                                          << "bin/prog"
                                          << "--AutoUp";
        QTest::newRow("line break in program") << "prog"
                                               << "/usr/bin/prog\nExec=/bin/evil"
                                               << "--AutoUp";
        QTest::newRow("line break in argument") << "prog"
                                                << "/usr/bin/prog"
                                                << "x\n[Desktop Entry]";
    }
    void unsafeEntriesAreRefused()
    {
        QFETCH(QString, name);
        QFETCH(QString, program);
        QFETCH(QString, argument);
        QVERIFY(!AutoStart::instance().enable(name, program, { argument }));
        // A refusal leaves no partial file. This check relies on the folder being empty when the
        // test starts.
        QVERIFY(QDir(AutoStart::folder()).entryList(QDir::Files).isEmpty());
        // For the path row, no ".bashrc.desktop" may appear directly in the config folder.
        QVERIFY(!QFile::exists(qEnvironmentVariable("XDG_CONFIG_HOME") + "/.bashrc.desktop"));
    }

    void programEntryUsesTheRunningExecutable()
    {
        // The program's own entry is named after the application name, and it runs
        // applicationFilePath with "--AutoUp".
        QVERIFY(AutoStart::instance().setProgramEnabled(true));
        QVERIFY(AutoStart::instance().isProgramEnabled());
        QFile file(AutoStart::folder() + '/' + QCoreApplication::applicationName() + ".desktop");
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(parseExec(execLineOf(file.readAll())),
            (QStringList { QCoreApplication::applicationFilePath(), "--AutoUp" }));
        QVERIFY(AutoStart::instance().setProgramEnabled(false));
        // exists() checks the path again after the disable.
        QVERIFY(!file.exists());
    }

    void doubleReplacesTheServiceForItsLifetime()
    {
        {
            // While fake is alive, calls through AutoStart::instance() reach it. Its entries map
            // an entry name to the program and its arguments.
            FakeAutoStart fake;
            QVERIFY(AutoStart::instance().setProgramEnabled(true));
            QCOMPARE(fake.entries.value(QCoreApplication::applicationName()),
                (QStringList { QCoreApplication::applicationFilePath(), "--AutoUp" }));
        }
        // Once the fake is gone, the real service is back, and nothing was written to the real
        // folder.
        QVERIFY(!AutoStart::instance().isProgramEnabled());
    }
};

QTEST_GUILESS_MAIN(TestAutoStart)
#include "test_autostart.moc"
