#include "logfiles.h"
#include "settingsondisk.h"
#include "startup.h"

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QSharedMemory>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <csignal>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <thread>
#include <unistd.h>
#include <vector>

// Runs the program as separate processes under the offscreen platform, with the test's
// own HOME, runtime folder and temporary folder. VELMARK_TRACE_WINDOW makes each copy
// print "window <login|raised> visible=<0|1> minimized=<0|1>" on standard error.
namespace {

// A process whose standard streams in `closed` are closed when the program starts, as a
// shell's `2>&-` leaves them.
class StreamClosingProcess : public QProcess
{
public:
    explicit StreamClosingProcess(QList<int> closed)
        : m_closed(std::move(closed))
    {
    }

protected:
    void setupChildProcess() override
    {
        for (const int fd : qAsConst(m_closed))
            ::close(fd);
    }

private:
    QList<int> m_closed;
};

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

    struct Copy
    {
        std::unique_ptr<QProcess> process;
        QByteArray errors;
    };
    std::vector<std::unique_ptr<Copy>> m_copies;

    static QString dataDir()
    {
        return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
            + QStringLiteral("/VelmarkKeyboard");
    }
    static QString userIni() { return dataDir() + QStringLiteral("/UserConfig/QuorexConfig.ini"); }

    Copy &start(const QStringList &args, const QMap<QString, QString> &env = {},
        const QList<int> &closedStreams = {})
    {
        auto copy = std::make_unique<Copy>();
        copy->process = std::make_unique<StreamClosingProcess>(closedStreams);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("VELMARK_TRACE_WINDOW"), QStringLiteral("1"));
        for (auto it = env.begin(); it != env.end(); ++it) {
            if (it.value().isNull())
                environment.remove(it.key());
            else
                environment.insert(it.key(), it.value());
        }
        copy->process->setProcessEnvironment(environment);
        copy->process->start(QStringLiteral(VELMARK_EXECUTABLE), args);
        m_copies.push_back(std::move(copy));
        return *m_copies.back();
    }

    // Waits for a trace line starting with `prefix`; returns the line, empty on time-out.
    static QByteArray waitForTrace(Copy &copy, const QByteArray &prefix, int timeoutMs = 120000)
    {
        QElapsedTimer timer;
        timer.start();
        for (;;) {
            copy.errors += copy.process->readAllStandardError();
            for (const QByteArray &line : copy.errors.split('\n')) {
                if (line.startsWith(prefix))
                    return line;
            }
            if (timer.elapsed() > timeoutMs || copy.process->state() == QProcess::NotRunning)
                return QByteArray();
            copy.process->waitForReadyRead(200);
        }
    }

    static int exitCodeOf(Copy &copy)
    {
        if (!copy.process->waitForFinished(120000))
            return -1;
        copy.errors += copy.process->readAllStandardError();
        return copy.process->exitStatus() == QProcess::NormalExit ? copy.process->exitCode() : -2;
    }

    static void setUserValue(const QString &key, const QVariant &value)
    {
        QVERIFY(testsupport::SettingsOnDisk::setValue(userIni(), key, value));
    }

    // Removes the instance segment a terminated copy leaves behind.
    static void releaseLeftoverSegment()
    {
        QSharedMemory leftover(instanceKey());
        if (leftover.attach())
            leftover.detach();
    }

private slots:
    void initTestCase()
    {
        const QString tmp = QDir::homePath() + QStringLiteral("/tmp");
        QVERIFY(QDir().mkpath(tmp));
        // The instance segment's key file lives in the temporary folder: keep it apart
        // from any copy of the program running outside this test.
        qputenv("TMPDIR", QFile::encodeName(tmp));
        QVERIFY(QFileInfo(QStringLiteral(VELMARK_EXECUTABLE)).isExecutable());
    }

    void cleanup()
    {
        for (auto &copy : m_copies) {
            if (copy->process->state() != QProcess::NotRunning) {
                copy->process->terminate();
                if (!copy->process->waitForFinished(60000)) {
                    copy->process->kill();
                    copy->process->waitForFinished(60000);
                }
            }
        }
        m_copies.clear();
        releaseLeftoverSegment();
        QDir(dataDir()).removeRecursively();
    }

    void automaticStart_data()
    {
        QTest::addColumn<QVariant>("autoStart");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("visible");
        QTest::newRow("started by the system")
            << QVariant(true) << QStringList { "--AutoUp" } << false;
        QTest::newRow("marker inside an argument")
            << QVariant(true) << QStringList { "xAutoUpx" } << false;
        QTest::newRow("marker in other letters")
            << QVariant(true) << QStringList { "--autoup" } << true;
        QTest::newRow("no marker") << QVariant(true) << QStringList {} << true;
        QTest::newRow("auto start off") << QVariant(false) << QStringList { "--AutoUp" } << true;
        // The window writes the first-run default before the start decides: off for the
        // program in its build tree, as here.
        QTest::newRow("auto start never set") << QVariant() << QStringList { "--AutoUp" } << true;
    }

    void automaticStart()
    {
        QFETCH(QVariant, autoStart);
        QFETCH(QStringList, args);
        QFETCH(bool, visible);
        if (autoStart.isValid())
            setUserValue(QStringLiteral("AutoStart/isAutoStart"), autoStart);

        Copy &copy = start(args);
        const QByteArray line = waitForTrace(copy, "window login");
        QVERIFY2(!line.isEmpty(), copy.errors.constData());
        QCOMPARE(
            line, QByteArray("window login visible=") + (visible ? "1" : "0") + " minimized=0");
    }

    void secondCopyRaisesTheFirst()
    {
        setUserValue(QStringLiteral("AutoStart/isAutoStart"), true);
        Copy &first = start({ QStringLiteral("--AutoUp") });
        QCOMPARE(
            waitForTrace(first, "window login"), QByteArray("window login visible=0 minimized=0"));

        for (const QStringList &args :
            { QStringList { QStringLiteral("hello") }, QStringList {} }) {
            Copy &second = start(args);
            QCOMPARE(exitCodeOf(second), 1);
            QVERIFY2(!second.errors.contains("window"), second.errors.constData());
            QCOMPARE(waitForTrace(first, "window raised"),
                QByteArray("window raised visible=1 minimized=0"));
            first.errors.clear();
        }
        QCOMPARE(first.process->state(), QProcess::Running);
    }

    void killedCopyDoesNotBlockTheNext()
    {
        Copy &first = start({});
        QVERIFY(!waitForTrace(first, "window login").isEmpty());
        first.process->kill();
        QVERIFY(first.process->waitForFinished(60000));

        // Its segment and socket name are still there; the next copy starts anyway and
        // answers later copies.
        Copy &next = start({});
        QCOMPARE(
            waitForTrace(next, "window login"), QByteArray("window login visible=1 minimized=0"));
        Copy &third = start({});
        QCOMPARE(exitCodeOf(third), 1);
        QVERIFY(!waitForTrace(next, "window raised").isEmpty());
    }

    void segmentHeldWithoutAnAnswer()
    {
        // A live holder of the segment that does not answer on the channel.
        QSharedMemory holder(instanceKey());
        QVERIFY(holder.create(1));
        Copy &copy = start({});
        QCOMPARE(
            waitForTrace(copy, "window login"), QByteArray("window login visible=1 minimized=0"));
    }

    void anotherAccountsCopyNeitherBlocksNorAnswers()
    {
        // The segment another account's running copy holds.
        QSharedMemory other(
            QString::fromLatin1(kInstanceKey) + QLatin1Char('-') + QString::number(::getuid() + 1));
        QVERIFY(other.create(1));
        QVERIFY(instanceKey() != other.key());
        Copy &first = start({});
        QCOMPARE(
            waitForTrace(first, "window login"), QByteArray("window login visible=1 minimized=0"));
        // This user's own second copy still finds the first.
        Copy &second = start({});
        QCOMPARE(exitCodeOf(second), 1);
        QVERIFY(!waitForTrace(first, "window raised").isEmpty());
    }

    void languageAtStart_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("written");
        QTest::newRow("China") << "zh_CN.UTF-8" << QVariant() << "1";
        QTest::newRow("Taiwan") << "zh_TW.UTF-8" << QVariant() << "2";
        QTest::newRow("language without translation") << "nl_NL.UTF-8" << QVariant() << "3";
        QTest::newRow("minus one counts as unset") << "de_DE.UTF-8" << QVariant(-1) << "10";
        QTest::newRow("stored choice wins") << "de_DE.UTF-8" << QVariant(12) << "12";
        QTest::newRow("text reads as zero") << "de_DE.UTF-8" << QVariant("abc") << "0";
        QTest::newRow("value without a file") << "de_DE.UTF-8" << QVariant(99) << "99";
    }

    void languageAtStart()
    {
        QFETCH(QString, locale);
        QFETCH(QVariant, stored);
        QFETCH(QString, written);
        if (stored.isValid())
            setUserValue(QStringLiteral("Language/selectLanguageIndex"), stored);

        Copy &copy
            = start({}, { { "LC_ALL", locale }, { "LANG", locale }, { "LANGUAGE", QString() } });
        QVERIFY(!waitForTrace(copy, "window login").isEmpty());
        // The choice reaches the file at the settings' next automatic write.
        QTRY_COMPARE_WITH_TIMEOUT(
            testsupport::SettingsOnDisk::value(userIni(), "Language/selectLanguageIndex")
                .toString(),
            written, 60000);
    }

    // A settings path that is no regular file: the program starts (a pipe is never opened,
    // so the start does not wait for a writer), ends through its quit path on SIGTERM, and
    // leaves the path as it was; a second start does the same.
    void settingsFileThatIsNoFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("pipe") << "fifo";
        QTest::newRow("link to nothing") << "link";
    }
    void settingsFileThatIsNoFile()
    {
        QFETCH(QString, kind);
        QVERIFY(QDir().mkpath(dataDir() + "/UserConfig"));
        const QByteArray path = QFile::encodeName(userIni());
        if (kind == "fifo")
            QCOMPARE(::mkfifo(path.constData(), 0600), 0);
        else
            QVERIFY(QFile::link(dataDir() + "/UserConfig/gone.ini", userIni()));
        for (int run = 0; run < 2; ++run) {
            Copy &copy = start({});
            QVERIFY2(!waitForTrace(copy, "window login").isEmpty(), copy.errors.constData());
            QCOMPARE(::kill(pid_t(copy.process->processId()), SIGTERM), 0);
            QCOMPARE(exitCodeOf(copy), 0);
            struct stat info;
            QCOMPARE(::lstat(path.constData(), &info), 0);
            QVERIFY(kind == "fifo" ? S_ISFIFO(info.st_mode) : S_ISLNK(info.st_mode));
        }
        QVERIFY(testsupport::logText(dataDir() + "/LogCollect")
                    .contains("Settings file is not a regular file that can be read: " + path));
    }

    // Runs ended by a kill leave nothing of the settings in the temporary folder, nor does
    // a run that quits: the settings live in the program and in the user's file only.
    void killedRunsLeaveNothingOfTheSettings()
    {
        QVERIFY(QDir().mkpath(dataDir() + "/UserConfig"));
        setUserValue("CloseToTray/isCloseToTray", true);
        setUserValue("Theme/selectThemeIndex", 2);
        for (int run = 0; run < 5; ++run) {
            Copy &copy = start({});
            QVERIFY2(!waitForTrace(copy, "window login").isEmpty(), copy.errors.constData());
            QCOMPARE(::kill(pid_t(copy.process->processId()), SIGKILL), 0);
            QVERIFY(copy.process->waitForFinished(120000));
            releaseLeftoverSegment();
        }
        Copy &last = start({});
        QVERIFY2(!waitForTrace(last, "window login").isEmpty(), last.errors.constData());
        QCOMPARE(::kill(pid_t(last.process->processId()), SIGTERM), 0);
        QCOMPARE(exitCodeOf(last), 0);

        QStringList leftovers;
        QDirIterator files(QDir::tempPath(), QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
            QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            QFile file(path);
            if (path.contains("Quorex") || path.contains("Settings")
                || (file.open(QIODevice::ReadOnly)
                    && file.read(1 << 20).contains("selectThemeIndex")))
                leftovers << path;
        }
        QCOMPARE(leftovers, QStringList());
        const testsupport::SettingsOnDisk::Snapshot ini(userIni());
        QCOMPARE(ini.value("Theme/selectThemeIndex").toInt(), 2);
        QCOMPARE(ini.value("CloseToTray/isCloseToTray").toBool(), true);
    }

    // The settings file turns into a pipe while the program runs: SIGTERM still ends it
    // through its quit path (its last save never opens the path), and the pipe stays.
    void settingsFileTurnsIntoAPipeWhileRunning()
    {
        Copy &copy = start({});
        QVERIFY2(!waitForTrace(copy, "window login").isEmpty(), copy.errors.constData());
        const QByteArray path = QFile::encodeName(userIni());
        QVERIFY(QFileInfo(userIni()).isFile());
        QVERIFY(QFile::remove(userIni()));
        QCOMPARE(::mkfifo(path.constData(), 0600), 0);
        QCOMPARE(::kill(pid_t(copy.process->processId()), SIGTERM), 0);
        QCOMPARE(exitCodeOf(copy), 0);
        struct stat info;
        QCOMPARE(::lstat(path.constData(), &info), 0);
        QVERIFY(S_ISFIFO(info.st_mode));
        QVERIFY(testsupport::logText(dataDir() + "/LogCollect")
                    .trimmed()
                    .split('\n')
                    .last()
                    .contains("Stop collect log:"));
    }

    // A desktop logout, Ctrl+C, a closed terminal: the program ends through its quit
    // path, with exit code 0 and the stop line in its log. The first start against the
    // empty HOME also leaves what the README says the program writes.
    void quitSignalsEndCleanly_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }
    void quitSignalsEndCleanly()
    {
        QFETCH(int, signalNumber);
        QVERIFY(!QFileInfo::exists(dataDir()));
        Copy &copy = start({});
        QVERIFY(!waitForTrace(copy, "window login").isEmpty());
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(::kill(pid_t(copy.process->processId()), signalNumber), 0);
        QCOMPARE(exitCodeOf(copy), 0);
        qInfo("ended %lld ms after the signal", timer.elapsed());

        const QByteArray lines = testsupport::logText(dataDir() + "/LogCollect");
        QVERIFY(lines.contains("__********************--------------------Start collect log:"));
        QVERIFY(lines.contains("__********************--------------------Into DMainWidget INIT:"));
        QVERIFY(lines.trimmed().split('\n').last().contains(
            "__********************--------------------*** Stop collect log:"));

        QVERIFY(QFileInfo(userIni()).isFile());
        QVERIFY(QFileInfo(dataDir() + "/UserConfig/quorexMacro.xml").isFile());
        // Started from the build tree, the program is not set up to start at every login
        // (the installed program is: tests/install).
        QVERIFY(
            !QFile::exists(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                + "/autostart/VelmarkKeyboard.desktop"));
        QCOMPARE(testsupport::SettingsOnDisk::value(userIni(), "AutoStart/isAutoStart").toString(),
            QString("false"));
        QVERIFY(lines.contains("Start with the system: off, the program runs from its build tree"));
    }

    // Started with standard streams closed (`2>&-`, `1>&- 2>&-`, `0<&-`): what the program
    // writes there must not reach a file or socket of its own (the quit signals' socket
    // took descriptor 2 and read every warning as a quit request). The window comes up,
    // the copy stays and answers a second copy, and SIGTERM ends it with exit code 0.
    void closedStandardStreams_data()
    {
        QTest::addColumn<QList<int>>("closed");
        QTest::newRow("2>&-") << QList<int> { 2 };
        QTest::newRow("1>&- 2>&-") << QList<int> { 1, 2 };
        QTest::newRow("0<&- 1>&- 2>&-") << QList<int> { 0, 1, 2 };
    }
    void closedStandardStreams()
    {
        QFETCH(QList<int>, closed);
        Copy &copy = start({}, {}, closed);
        QElapsedTimer timer;
        timer.start();
        const QByteArray initEnd
            = "__********************--------------------END DMainWidget INIT:";
        while (!testsupport::logText(dataDir() + "/LogCollect").contains(initEnd)
            && copy.process->state() != QProcess::NotRunning && timer.elapsed() < 120000)
            copy.process->waitForFinished(200);
        QCOMPARE(copy.process->state(), QProcess::Running);

        Copy &second = start({});
        QCOMPARE(exitCodeOf(second), 1);
        QCOMPARE(copy.process->state(), QProcess::Running);
        QVERIFY(!testsupport::logText(dataDir() + "/LogCollect").contains("Stop collect log:"));

        QCOMPARE(::kill(pid_t(copy.process->processId()), SIGTERM), 0);
        QCOMPARE(exitCodeOf(copy), 0);
        QVERIFY(testsupport::logText(dataDir() + "/LogCollect")
                    .trimmed()
                    .split('\n')
                    .last()
                    .contains("Stop collect log:"));
    }

    void channelFolderIsTheUsersAlone_data()
    {
        QTest::addColumn<QString>("runtime"); // "private", "open", or unset
        QTest::addColumn<QString>("cacheFolder"); // "", "open", "other owner", "link"
        QTest::addColumn<QString>("expected"); // "runtime", "cache", "data"
        QTest::newRow("private runtime folder") << "private"
                                                << ""
                                                << "runtime";
        QTest::newRow("runtime folder open to all") << "open"
                                                    << ""
                                                    << "cache";
        QTest::newRow("no runtime folder") << QString() << ""
                                           << "cache";
        QTest::newRow("cache folder open to all") << QString() << "open"
                                                  << "data";
        QTest::newRow("cache folder of another owner") << QString() << "other owner"
                                                       << "data";
        QTest::newRow("cache folder a link") << QString() << "link"
                                             << "data";
    }
    void channelFolderIsTheUsersAlone()
    {
        QFETCH(QString, runtime);
        QFETCH(QString, cacheFolder);
        QFETCH(QString, expected);
        if (cacheFolder == "other owner" && ::geteuid() != 0)
            QSKIP("giving a folder to another account needs the administrator");
        QTemporaryDir scratch;
        const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
        const QByteArray savedCache = qgetenv("XDG_CACHE_HOME");
        const QByteArray savedData = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_CACHE_HOME", QFile::encodeName(scratch.path() + "/cache"));
        qputenv("XDG_DATA_HOME", QFile::encodeName(scratch.path() + "/data"));
        const QString runtimeDir = scratch.path() + "/runtime";
        QVERIFY(QDir().mkpath(runtimeDir));
        QVERIFY(::chmod(QFile::encodeName(runtimeDir).constData(), runtime == "open" ? 0777 : 0700)
            == 0);
        if (runtime.isNull())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir));
        const QString cache
            = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + "/instance";
        const QString data
            = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/instance";
        QVERIFY(cache.startsWith(scratch.path()) && data.startsWith(scratch.path()));
        if (cacheFolder == "open" || cacheFolder == "other owner") {
            QVERIFY(QDir().mkpath(cache));
            QVERIFY(::chmod(QFile::encodeName(cache).constData(), 0777) == 0);
            if (cacheFolder == "other owner") {
                QVERIFY(::chmod(QFile::encodeName(cache).constData(), 0700) == 0);
                QVERIFY(::chown(QFile::encodeName(cache).constData(), 65534, 65534) == 0);
            }
        } else if (cacheFolder == "link") {
            QVERIFY(QDir().mkpath(QFileInfo(cache).path()));
            QVERIFY(QFile::link(runtimeDir, cache));
        }
        struct stat before
        {
        };
        ::lstat(QFile::encodeName(cache).constData(), &before);

        const QString folder = instanceChannelFolder();

        qputenv("XDG_RUNTIME_DIR", savedRuntime);
        qputenv("XDG_CACHE_HOME", savedCache);
        qputenv("XDG_DATA_HOME", savedData);
        const QMap<QString, QString> folders
            = { { "runtime", runtimeDir }, { "cache", cache }, { "data", data } };
        QCOMPARE(folder, folders.value(expected));
        QVERIFY(isPrivateFolder(folder));
        struct stat made
        {
        };
        QCOMPARE(::lstat(QFile::encodeName(folder).constData(), &made), 0);
        QCOMPARE(int(made.st_mode & 0777), 0700);
        if (!cacheFolder.isEmpty()) {
            // A refused folder is left as it was found.
            struct stat after
            {
            };
            ::lstat(QFile::encodeName(cache).constData(), &after);
            QCOMPARE(after.st_mode, before.st_mode);
            QCOMPARE(after.st_uid, before.st_uid);
        }
    }

    void singleCopyWithoutARuntimeFolder()
    {
        // Qt's own fallback in the temporary folder, made first by another account (or
        // open to all where the test can't give it away), and the program's cache folder
        // open to all: both refused; the copies meet in the data folder.
        const passwd *account = ::getpwuid(::geteuid());
        QVERIFY(account);
        const QString qtFallback
            = QDir::tempPath() + "/runtime-" + QString::fromLocal8Bit(account->pw_name);
        QDir().mkpath(qtFallback);
        ::chmod(QFile::encodeName(qtFallback).constData(), 0777);
        if (::geteuid() == 0)
            ::chown(QFile::encodeName(qtFallback).constData(), 65534, 65534);
        const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
            + "/VelmarkKeyboard/instance";
        QVERIFY(QDir().mkpath(cache));
        QVERIFY(::chmod(QFile::encodeName(cache).constData(), 0777) == 0);
        const QMap<QString, QString> noRuntime { { "XDG_RUNTIME_DIR", QString() } };

        Copy &first = start({}, noRuntime);
        QCOMPARE(
            waitForTrace(first, "window login"), QByteArray("window login visible=1 minimized=0"));
        Copy &second = start({}, noRuntime);
        QCOMPARE(exitCodeOf(second), 1);
        QVERIFY(!waitForTrace(first, "window raised").isEmpty());
        QVERIFY(QFileInfo::exists(dataDir() + "/instance/VelmarkKeyboard"));
        QCOMPARE(QDir(cache).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
            QStringList());
        ::chown(QFile::encodeName(qtFallback).constData(), ::geteuid(), ::getegid());
        QDir(qtFallback).removeRecursively();
        QDir(QFileInfo(cache).path()).removeRecursively();
    }

    void restartedCopyWaitsForTheSegment()
    {
        QSharedMemory old(instanceKey());
        QVERIFY(old.create(1));
        QSharedMemory mine(instanceKey());
        QVERIFY(!createInstanceSegment(mine, 0));
        QVERIFY(old.isAttached());

        std::thread ending([&old] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            old.detach();
        });
        const bool created = createInstanceSegment(mine, 10000);
        ending.join();
        QVERIFY(created);
    }
};

QTEST_GUILESS_MAIN(TestStartup)
#include "test_startup.moc"
