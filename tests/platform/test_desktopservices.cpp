/*
 * Tests the DesktopServices decisions on what to open or start, with FakeDesktopServices recording
 * each program started and each URL opened instead of acting on them. The fake's missingPrograms
 * field makes program lookups fail by name, and its succeed field sets what a start or open
 * returns. openTarget rows write @exe, @doc and @dir, which are replaced by paths in a temporary
 * folder made for each row. findProgramLooksOnTheSearchPath uses a subclass that keeps the real
 * lookup and records only the start. It runs on a search path made of a single temporary folder.
 */
#include "fakedesktopservices.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestDesktopServices : public QObject
{
    Q_OBJECT
private slots:
    // The columns are the target, the expected OpenResult as an int, the program expected to be
    // started (empty: none) and the URL expected to be opened (empty: none).
    void openTarget_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("url");

        // The enum values are stored as ints so they fit a plain test column.
        const int opened = int(DesktopServices::OpenResult::Opened);
        const int refused = int(DesktopServices::OpenResult::Refused);
        QTest::newRow("web address") << "https://example.org/a?b=c" << opened << ""
                                     << "https://example.org/a?b=c";
        QTest::newRow("mail address") << "mailto:someone@example.org" << opened << ""
                                      << "mailto:someone@example.org";
        // An executable file is started directly, with no arguments. A document or a folder is
        // opened as a file URL instead.
        QTest::newRow("executable") << "@exe" << opened << "@exe"
                                    << "";
        QTest::newRow("document") << "@doc" << opened << ""
                                  << "file://@doc";
        QTest::newRow("folder") << "@dir" << opened << ""
                                << "file://@dir";
        QTest::newRow("empty") << "" << refused << ""
                               << "";
        // Refused targets record neither a program nor a URL: text that looks like a command line,
        // a path that does not exist, a bare name, a drive-letter path, and a file: URL given as
        // text.
        QTest::newRow("command line") << "rm -rf /tmp/x; echo" << refused << ""
                                      << "";
        QTest::newRow("missing file") << "/nonexistent/tool" << refused << ""
                                      << "";
        QTest::newRow("relative name") << "calc" << refused << ""
                                       << "";
        QTest::newRow("drive letter") << "C:\\Windows\\notepad.exe" << refused << ""
                                      << "";
        QTest::newRow("file address") << "file:///bin/sh" << refused << ""
                                      << "";
    }
    void openTarget()
    {
        QFETCH(QString, target);
        QFETCH(int, result);
        QFETCH(QString, program);
        QFETCH(QString, url);

        QTemporaryDir dir;
        // Both files are created empty. Only exe is given the execute bit at 253, so doc is a file
        // that exists but is not executable.
        const QString exe = dir.filePath("tool"), doc = dir.filePath("notes.txt");
        for (const QString &path : { exe, doc }) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QFile(exe).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The lambda takes the string by value, so replace works on a copy.
        auto fill = [&](QString s) {
            return s.replace("@exe", exe).replace("@doc", doc).replace("@dir", dir.path());
        };

        FakeDesktopServices fake;
        QCOMPARE(int(DesktopServices::instance().openTarget(fill(target))), result);
        if (program.isEmpty()) {
            QVERIFY(fake.programs.isEmpty());
        } else {
            QCOMPARE(fake.programs.size(), 1);
            QCOMPARE(fake.programs[0].first, fill(program));
            // A started executable gets an empty argument list.
            QVERIFY(fake.programs[0].second.isEmpty());
        }
        if (url.isEmpty()) {
            QVERIFY(fake.urls.isEmpty());
        } else {
            QCOMPARE(fake.urls.size(), 1);
            QCOMPARE(fake.urls[0].toString(), fill(url));
        }
    }

    // missing lists the names the fake reports as not found, and succeed is what its start
    // returns. program is the full path expected to be started, and arguments are its expected
    // arguments.
    void startFirstFound_data()
    {
        QTest::addColumn<QStringList>("missing");
        QTest::addColumn<bool>("succeed");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        // The argument "b c" must reach the program as one argument.
        QTest::newRow("first found") << QStringList() << true << true << "/usr/bin/one"
                                     << QStringList { "a", "b c" };
        // With "one" missing, the empty command is skipped and "two" is started without arguments.
        QTest::newRow("first missing") << QStringList { "one" } << true << true << "/usr/bin/two"
                                       << QStringList();
        QTest::newRow("none found") << QStringList { "one", "two", "three" } << true << false
                                    << "" << QStringList();
        // "two" is found and its start is recorded but fails. Only that one start is recorded, so
        // the search stops there, "three" is not tried, and the call returns false.
        QTest::newRow("start refused") << QStringList { "one" } << false << false
                                       << "/usr/bin/two" << QStringList();
    }
    void startFirstFound()
    {
        QFETCH(QStringList, missing);
        QFETCH(bool, succeed);
        QFETCH(bool, result);
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        FakeDesktopServices fake;
        fake.missingPrograms = missing;
        fake.succeed = succeed;
        QStringList started;
        // The list includes an empty command, which must be skipped rather than treated as a
        // failure.
        const QList<QStringList> commands
            = { { "one", "a", "b c" }, {}, { "two" }, { "three", "x" } };
        QCOMPARE(DesktopServices::instance().startFirstFound(commands, &started), result);
        if (program.isEmpty()) {
            QVERIFY(fake.programs.isEmpty());
            QVERIFY(started.isEmpty());
        } else {
            QCOMPARE(fake.programs.size(), 1);
            QCOMPARE(fake.programs[0].first, program);
            QCOMPARE(fake.programs[0].second, arguments);
            // started gets the bare program name, the part after the last '/'. In the refused row
            // it is filled too.
            QCOMPARE(started.first(), program.section('/', -1));
        }
    }

    // Only the virtual actions are overridden, so findProgram and startFirstFound keep the base
    // behaviour.
    void findProgramLooksOnTheSearchPath()
    {
        // The lookup of the real services, with only the start recorded.
        struct PathOnly : DesktopServices {
            bool startProgram(const QString &program, const QStringList &arguments) override
            {
                programs.append({ program, arguments });
                return true;
            }
            bool openUrl(const QUrl &) override { return false; }
            void setClipboardText(const QString &) override { }
            bool isOwnWindowActive() const override { return false; }
            QList<QPair<QString, QStringList>> programs;
        } services;
        QTemporaryDir dir;
        QFile tool(dir.filePath("velmark-settings-tool"));
        QVERIFY(tool.open(QIODevice::WriteOnly));
        tool.close();
        QFile plain(dir.filePath("velmark-plain-file"));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        // Only the tool is made executable; the plain file stays non-executable.
        tool.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QByteArray oldPath = qgetenv("PATH");
        // PATH is set to just the temporary folder, so the names can be found nowhere else, and
        // the old value is put back at 345.
        qputenv("PATH", QFile::encodeName(dir.path()));
        // A name found on the search path comes back as its full path.
        QCOMPARE(services.findProgram("velmark-settings-tool"), tool.fileName());
        // A file that is not executable is not found.
        QVERIFY(services.findProgram("velmark-plain-file").isEmpty());
        // A full path gives an empty result: the lookup only resolves names.
        QVERIFY(services.findProgram(tool.fileName()).isEmpty());
        // The non-executable first command is skipped, and the tool is started with "mouse".
        QVERIFY(services.startFirstFound({ { "velmark-plain-file" },
            { "velmark-settings-tool", "mouse" } }));
        qputenv("PATH", oldPath);
        QCOMPARE(services.programs.size(), 1);
        QCOMPARE(services.programs[0].first, tool.fileName());
        QCOMPARE(services.programs[0].second, QStringList { "mouse" });
    }

    void failureIsReported()
    {
        FakeDesktopServices fake;
        fake.succeed = false;
        // When the start or open itself fails, the result is Failed, which is a different result
        // from Refused.
        QCOMPARE(DesktopServices::instance().openTarget("https://example.org"),
            DesktopServices::OpenResult::Failed);
    }
};

QTEST_GUILESS_MAIN(TestDesktopServices)
#include "test_desktopservices.moc"
