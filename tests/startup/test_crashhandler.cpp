#include "crashhandler.h"
#include "startup.h"

#include <QDateTime>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtTest>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>

namespace {

// The child side: installs the handler the way main() does and crashes as told.
int crashChild(const char *argv0, const char *kind, const char *folder)
{
    CrashHandler::instance().install(
        folder ? QString::fromLocal8Bit(folder) : crashDumpFolder(argv0));
    CrashHandler::instance().setMessage(QStringLiteral("Exe Crash: sorry"));
    if (std::strcmp(kind, "write") == 0) {
        // Through a volatile pointer, so the compiler neither warns nor drops the write.
        volatile int *volatile bad = reinterpret_cast<volatile int *>(std::uintptr_t(16));
        *bad = 1;
    }
    else if (std::strcmp(kind, "abort") == 0)
        std::abort();
    else
        std::raise(std::atoi(kind));
    return 0;
}

} // namespace

class TestCrashHandler : public QObject
{
    Q_OBJECT

    static QString dumpDir()
    {
        return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
            + QStringLiteral("/dump");
    }

    struct Crash
    {
        QProcess::ExitStatus status;
        QByteArray errors;
    };

    static Crash runCrash(const QStringList &args, const QString &tz = QString())
    {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (!tz.isEmpty())
            env.insert(QStringLiteral("TZ"), tz);
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), QStringList { "--crash" } + args);
        child.waitForFinished(60000);
        return { child.exitStatus(), child.readAllStandardError() };
    }

private slots:
    void init() { QDir(dumpDir()).removeRecursively(); }

    void crashLeavesOneDump_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("tz");
        QTest::addColumn<int>("utcOffset");
        const int local = QDateTime::currentDateTime().offsetFromUtc();
        QTest::newRow("bad write") << "write"
                                   << "SIGSEGV" << QString() << local;
        QTest::newRow("abort") << "abort"
                               << "SIGABRT" << QString() << local;
        QTest::newRow("SIGFPE") << QString::number(SIGFPE) << "SIGFPE" << QString() << local;
        QTest::newRow("SIGBUS") << QString::number(SIGBUS) << "SIGBUS" << QString() << local;
        QTest::newRow("SIGILL") << QString::number(SIGILL) << "SIGILL" << QString() << local;
        QTest::newRow("named after local time") << QString::number(SIGSEGV) << "SIGSEGV"
                                                << "XST-9" << 9 * 3600;
    }

    void crashLeavesOneDump()
    {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        QFETCH(QString, tz);
        QFETCH(int, utcOffset);

        const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(utcOffset - 1);
        const Crash crash = runCrash({ kind }, tz);
        const QDateTime after = QDateTime::currentDateTimeUtc().addSecs(utcOffset + 1);
        QCOMPARE(crash.status, QProcess::CrashExit);
        QVERIFY2(crash.errors.contains("Exe Crash: sorry"), crash.errors.constData());

        const QStringList dumps = QDir(dumpDir()).entryList(QDir::Files);
        QCOMPARE(dumps.size(), 1);
        const QRegularExpressionMatch match
            = QRegularExpression("^(\\d{4}_\\d\\d_\\d\\d_\\d\\d_\\d\\d_\\d\\d)\\.dmp$")
                  .match(dumps[0]);
        QVERIFY2(match.hasMatch(), qPrintable(dumps[0]));
        QDateTime named = QDateTime::fromString(match.captured(1), "yyyy_MM_dd_hh_mm_ss");
        named.setTimeSpec(Qt::UTC);
        QVERIFY2(named >= before.addMSecs(-before.time().msec()) && named <= after,
            qPrintable(dumps[0] + " outside " + before.toString() + " .. " + after.toString()));

        QFile dump(QDir(dumpDir()).filePath(dumps[0]));
        QVERIFY(dump.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = dump.readAll().split('\n');
        const int number = name == "SIGSEGV" ? SIGSEGV
            : name == "SIGABRT"              ? SIGABRT
            : name == "SIGFPE"               ? SIGFPE
            : name == "SIGBUS"               ? SIGBUS
                                             : SIGILL;
        QCOMPARE(
            lines.value(0), QStringLiteral("Signal: %1 (%2)").arg(number).arg(name).toLatin1());
        QCOMPARE(lines.value(1), QByteArray("Backtrace:"));
        // One frame a line, the crashing program's among them.
        QVERIFY(lines.size() > 4);
        QVERIFY(std::any_of(lines.begin() + 2, lines.end(),
            [](const QByteArray &line) { return line.contains("test_crashhandler("); }));
    }

    void unwritableFolderStillEnds()
    {
        // A dump folder below a plain file can't be made.
        QFile blocker(QDir::home().filePath("blocker"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const Crash crash = runCrash({ QString::number(SIGSEGV), blocker.fileName() + "/dump" });
        QCOMPARE(crash.status, QProcess::CrashExit);
        QVERIFY(crash.errors.contains("Exe Crash: sorry"));
        QVERIFY(QFileInfo(blocker.fileName()).isFile());
    }

    // The folder main() prepares before the application object exists is the one the
    // application object's data folder holds.
    void dumpFolderBeforeTheApplication()
    {
        QCOMPARE(
            crashDumpFolder(QFile::encodeName(QCoreApplication::applicationFilePath())), dumpDir());
        QCOMPARE(crashDumpFolder("VelmarkKeyboard"),
            QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                + "/VelmarkKeyboard/dump");
    }
};

int main(int argc, char *argv[])
{
    if (argc >= 3 && std::strcmp(argv[1], "--crash") == 0)
        return crashChild(argv[0], argv[2], argc > 3 ? argv[3] : nullptr);
    QCoreApplication app(argc, argv);
    TestCrashHandler test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_crashhandler.moc"
