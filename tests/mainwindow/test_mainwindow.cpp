/*
 * Tests the main window against simulated HID devices, fake system notifiers and the user's
 * settings and macro files on disk. Before each test, init resets the simulated HID layer and
 * installs a fake autostart store, device-change notifier and power notifier. The window each test
 * builds is driven through those fakes, and the test then checks the files, the window's notices,
 * the device lists and the log. After each test, cleanup removes the settings and macro files, so
 * the next test starts like a first start. The settings and macro tests call
 * DDataManager::prepareUserIni themselves before building the window, as the program's start
 * would.
 */
#include "autostart.h"
#include "cbnotice.h"
#include "ddatamanager.h"
#include "ddevicekeyboardlink.h"
#include "ddevicepage.h"
#include "debuglines.h"
#include "dhomepage.h"
#include "dlinkagepage.h"
#include "dmacropage.h"
#include "dmainwidget.h"
#include "fakeautostart.h"
#include "fakedevicechangenotifier.h"
#include "fakeinputhookbackend.h"
#include "fakepowernotifier.h"
#include "hidcmdframe.h"
#include "logfiles.h"
#include "keptpermissions.h"
#include "ownerrules.h"
#include "mainhidinterface.h"
#include "powernotifier.h"
#include "settingsfile.h"
#include "settingsondisk.h"
#include "simhid.h"
#include "simwait.h"
#include "xmldocumentcache.h"
#include "xmlfile.h"
#include "xmlinterface.h"

#include <QAbstractButton>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

#include <cerrno>
#include <memory>

#include <sys/stat.h>

namespace {

// Tests and window share this one path, so whatever a test writes or removes here is exactly what
// the window reads at start.
QString userIni()
{
    return DDataManager::userIniPath();
}

// A window shown and quit again: the notice it showed, with none waiting behind it, is
// added to `shown`.
void noticeAtShow(QStringList *shown)
{
    // The window is built and shown here, so any notice queued during construction is on screen by
    // the time the text is read.
    DMainWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Takes the first CbNotice that is a direct child of the window; the settings tests elsewhere
    // check that there is exactly one.
    CbNotice *notice
        = window.findChildren<CbNotice *>(QString(), Qt::FindDirectChildrenOnly).first();
    // The text can arrive through the event loop after exposure, so QTRY polls (five seconds by
    // default) instead of reading once.
    QTRY_VERIFY(!notice->text().isEmpty());
    *shown << notice->text();
    // Nothing waiting behind the shown notice means the single text appended to `shown` is every
    // notice the start produced.
    QCOMPARE(notice->waitingCount(), 0);
    // Quits through the window's own path, which other tests show hides the window and closes
    // every device handle, before the destructor runs.
    window.onQuitApp();
}

QString macroFile()
{
    // The fixed macro file name in the user config folder; cleanup deletes it, so each test starts
    // with no macro file.
    return DDataManager::getInstance()->getUserConfigDir() + "/quorexMacro.xml";
}

QStringList linkPaths(DMainWidget &window)
{
    // The link map's keys are device paths (tests compare them to simhid::path); sorting makes
    // comparisons independent of the map's order.
    QStringList paths = window.devicePage()->getDeviceLinkMap().keys();
    paths.sort();
    return paths;
}

// Takes the list by value and sorts the copy, so the caller can pass a temporary or keep its own
// order.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// hidPath is read as Latin-1 bytes; the result is sorted so it can be compared with `sorted(...)`
// lists and linkPaths.
QStringList listPaths(const QList<hidStructInfo> &list)
{
    QStringList paths;
    for (const hidStructInfo &info : list)
        paths << QString::fromLatin1(info.hidPath);
    paths.sort();
    return paths;
}

// The trace lines written while it lives.
class TraceLines
{
public:
    // The collected lines live in a static list, so the constructor clears it and two TraceLines
    // alive at once would share and reset it.
    TraceLines()
    {
        s_lines.clear();
        // The previous handler is kept only to be put back by the destructor; collect does not
        // pass messages on to it while this object lives.
        m_previous = qInstallMessageHandler(collect);
    }
    ~TraceLines() { qInstallMessageHandler(m_previous); }
    QStringList lines() const { return s_lines; }

private:
    // A QtMessageHandler is a plain function pointer and cannot reach an instance, which is why
    // the state is static.
    static void collect(QtMsgType, const QMessageLogContext &context, const QString &text)
    {
        // Compares category names as strings, not pointers, so any logger using the same category
        // name counts; messages with no category are ignored.
        if (context.category && qstrcmp(context.category, velmarkDebug().categoryName()) == 0)
            s_lines << text;
    }
    static QStringList s_lines;
    QtMessageHandler m_previous;
};
// Out-of-class definition of the static list that collect appends to.
QStringList TraceLines::s_lines;

// Builds a supported-device record with only its vendor and product ids set; qstrncpy truncates to
// the field size and always terminates it.
HidSupportInfo supported(const char *vid, const char *pid)
{
    HidSupportInfo info;
    qstrncpy(info.Vid, vid, sizeof info.Vid);
    qstrncpy(info.Pid, pid, sizeof info.Pid);
    return info;
}

} // namespace

// Each private slot is one test; Qt Test runs init before and cleanup after every slot, and once
// per data row for slots with a _data table.
class TestMainWindow : public QObject
{
    Q_OBJECT

    std::unique_ptr<FakeAutoStart> m_autoStart;
    // Made fresh in init, before each test's window exists; tests deliver arrival and removal
    // notices to the window by calling its arrive and remove.
    std::unique_ptr<FakeDeviceChangeNotifier> m_notifier;
    // powerNoticesWithoutSystemBus resets this before building its window, so that window has no
    // fake power notifier to use.
    std::unique_ptr<FakePowerNotifier> m_power;

    // Waits until every device notice has been acted on and no scan runs or is queued.
    static bool settle(DMainWidget &window, int timeoutMs = 30000)
    {
        // qWaitFor keeps processing events while it polls and returns false on timeout, so callers
        // wrap it in QVERIFY to fail instead of hanging.
        return QTest::qWaitFor([&] { return window.isDeviceChangeSettled(); }, timeoutMs);
    }

private slots:
    // The application name is set before the data manager singleton is first made; the log check
    // in the upgrade tests reads AppDataLocation, which Qt derives from this name.
    void initTestCase()
    {
        QCoreApplication::setApplicationName(QStringLiteral("VelmarkKeyboard"));
        DDataManager::getInstance();
    }

    // Resets the simulated HID layer first, so devices plugged by an earlier test are gone before
    // the fakes are created.
    void init()
    {
        simhid::reset();
        m_autoStart = std::make_unique<FakeAutoStart>();
        m_notifier = std::make_unique<FakeDeviceChangeNotifier>();
        m_power = std::make_unique<FakePowerNotifier>();
    }

    // Tears down in reverse order of init, then deletes the settings and macro files;
    // firstAndSecondStart depends on the macro file being absent.
    void cleanup()
    {
        m_power.reset();
        m_notifier.reset();
        m_autoStart.reset();
        QFile::remove(userIni());
        QFile::remove(macroFile());
        simhid::reset();
    }

    // The first start writes its defaults and registers autostart; the second start must keep the
    // user's choices and set aside a macro file it cannot read.
    void firstAndSecondStart()
    {
        QVERIFY(!QFile::exists(macroFile()));
        {
            DMainWidget window;
            // The snapshot is read while the window still lives, so the defaults must already be
            // on disk after construction alone.
            const testsupport::SettingsOnDisk::Snapshot ini(userIni());
            QCOMPARE(ini.value("AutoStart/isAutoStart").toString(), QString("true"));
            QCOMPARE(ini.value("MinimizeToTray/isMinimizeToTray").toString(), QString("true"));
            QCOMPARE(ini.value("CloseToTray/isCloseToTray").toString(), QString("true"));
            // The window id must be written as a number other than zero; it is removed before the
            // second start and must come back.
            QVERIFY(ini.value("MainWinID/MainWinIdNum").toULongLong() != 0);
            // The fake autostart store records the program entry: this binary's path plus the
            // --AutoUp argument.
            QCOMPARE(m_autoStart->entries.value(AutoStart::programEntryName()),
                (QStringList { QCoreApplication::applicationFilePath(), "--AutoUp" }));
            QCOMPARE(window.windowTitle(), QString("Velmark Keyboard"));
            QVERIFY(window.devicePage()->getDeviceLinkMap().isEmpty());
        }
        // Once the first window is gone, its macro file must exist and contain the <Parameters
        // element.
        QFile macro(macroFile());
        QVERIFY(macro.open(QIODevice::ReadOnly));
        QVERIFY(macro.readAll().contains("<Parameters"));
        macro.close();

        // The user switched everything off; the program was started again.
        {
            // The edits are made between the two windows, standing in for what the user changed
            // through the program.
            testsupport::SettingsOnDisk::Edit ini(userIni());
            ini.setValue("AutoStart/isAutoStart", false);
            ini.setValue("MinimizeToTray/isMinimizeToTray", false);
            ini.setValue("CloseToTray/isCloseToTray", false);
            ini.remove("MainWinID");
        }
        // Clears the recorded entries and remembers the enable count, so the second start can be
        // shown to have made no autostart call at all.
        m_autoStart->entries.clear();
        const int enableCalls = m_autoStart->enableCalls;
        // Replaces the macro file with bytes that are not XML, for the second start to meet.
        QVERIFY(macro.open(QIODevice::WriteOnly));
        macro.write("kept as it is");
        macro.close();
        {
            // A window built and destroyed at once: only the work done during construction counts
            // here.
            DMainWidget window;
        }
        const testsupport::SettingsOnDisk::Snapshot ini(userIni());
        QCOMPARE(ini.value("AutoStart/isAutoStart").toString(), QString("false"));
        QCOMPARE(ini.value("MinimizeToTray/isMinimizeToTray").toString(), QString("false"));
        QCOMPARE(ini.value("CloseToTray/isCloseToTray").toString(), QString("false"));
        // MainWinID was removed from the file and must have been written back.
        QVERIFY(ini.contains("MainWinID/MainWinIdNum"));
        QCOMPARE(m_autoStart->enableCalls, enableCalls);
        QVERIFY(m_autoStart->entries.isEmpty());
        // The unreadable macro file was kept aside, beside a new one that new macros go to.
        QVERIFY(macro.open(QIODevice::ReadOnly));
        // A new macro file with <Parameters now stands at the usual path.
        QVERIFY(macro.readAll().contains("<Parameters"));
        const QFileInfo macroInfo(macroFile());
        // The unreadable file is kept under its own name plus ".damaged-" and a suffix; exactly
        // one such copy may exist.
        const QStringList aside = macroInfo.dir().entryList(
            { macroInfo.fileName() + ".damaged-*" }, QDir::Files);
        QCOMPARE(aside.size(), 1);
        QFile kept(macroInfo.dir().filePath(aside.first()));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("kept as it is"));
    }

    // A settings file with a line the reader cannot parse, as the program starts: the
    // language step copies it aside byte for byte before anything writes it, the language
    // and theme read from it stay, and the window tells the user where the copy is.
    void damagedSettingsAreToldAndKept()
    {
        // CRLF line ends throughout; the [Notes] section's only line has no '=', which is the
        // damage.
        const QByteArray bytes = "[Language]\r\nselectLanguageIndex=13\r\n[Theme]\r\n"
                                 "selectThemeIndex=1\r\n[Notes]\r\nno equals sign here\r\n";
        {
            QFile ini(userIni());
            QVERIFY(ini.open(QIODevice::WriteOnly));
            ini.write(bytes);
        }
        // Even a damaged file is prepared as read-write; this same call makes the copy counted
        // below.
        QCOMPARE(DDataManager::prepareUserIni(), DDataManager::UserIniAccess::ReadWrite);
        const QDir folder = QFileInfo(userIni()).absoluteDir();
        const QStringList aside = folder.entryList({ "QuorexConfig.ini.damaged-*" });
        QCOMPARE(aside.size(), 1);
        const QString copy = folder.filePath(aside.first());
        {
            // Stands in for the language step: it must read index 13 from the damaged file and
            // write it back before the window starts.
            testsupport::SettingsOnDisk::Edit languageStep(userIni());
            QCOMPARE(languageStep.value("Language/selectLanguageIndex").toInt(), 13);
            languageStep.setValue("Language/selectLanguageIndex", 13);
        }
        {
            DMainWidget window;
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            // Only one direct-child notice exists, so a second message would have to queue behind
            // it rather than appear beside it.
            const QList<CbNotice *> notices
                = window.findChildren<CbNotice *>(QString(), Qt::FindDirectChildrenOnly);
            QCOMPARE(notices.size(), 1);
            // The notice names the exact copy path found on disk above.
            QTRY_COMPARE(notices.first()->text(),
                QString("The settings file was damaged; it was kept as %1 and the settings that "
                        "could be read were kept")
                    .arg(copy));
            window.onQuitApp();
        }
        QFile kept(copy);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        // The copy keeps every byte, including the CRLF ends and the line without '='.
        QCOMPARE(kept.readAll(), bytes);
        const testsupport::SettingsOnDisk::Snapshot ini(userIni());
        QCOMPARE(ini.value("Language/selectLanguageIndex").toInt(), 13);
        QCOMPARE(ini.value("Theme/selectThemeIndex").toInt(), 1);
        // Reads every key first, so the status reflects a parse of the whole rewritten file and
        // not just the two keys read above.
        ini.allKeys();
        QCOMPARE(ini.status(), QSettings::NoError);
        QFile::remove(copy);
    }

    // A settings file the program cannot use as it is: the window shows all the same and
    // tells the user once, naming the file (or the copy of it kept); the path stays as it
    // was. The notices shown in turn say it all.
    void settingsFileIsToldOfAtShow_data()
    {
        // `told` uses %1 for the settings path itself and %2 for the path of the kept copy; only
        // one marker appears in each row.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("told");
        const QString noFile = "The settings file %1 is not a file that can be read or "
                               "written: the default settings are used, and changes to them "
                               "are not saved";
        // The three path kinds write no bytes, so there is nothing to copy and the notice names
        // the settings path.
        QTest::newRow("pipe") << "fifo" << noFile;
        QTest::newRow("folder") << "folder" << noFile;
        QTest::newRow("link to nothing") << "link" << noFile;
        const QString notes = "The settings file held comments, which the program does not "
                              "keep in it; the file as it was is kept as %2";
        QTest::newRow("comment lines") << "notes" << notes;
        QTest::newRow("comment after a value") << "trailing" << notes;
        // A valid theme section followed by 17 MiB of filler; the row expects the program to fall
        // back to its defaults.
        QTest::newRow("far beyond what the program writes")
            << "oversized"
            << "The settings file was far larger than any the program writes; it was kept as "
               "%2 and the default settings are used";
    }
    void settingsFileIsToldOfAtShow()
    {
        QFETCH(QString, kind);
        QFETCH(QString, told);
        const QString folder = QFileInfo(userIni()).absolutePath();
        QFile::remove(userIni());
        // The pipe is owner read/write only; mkfifo returns 0 on success.
        if (kind == "fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(userIni()).constData(), 0600), 0);
        else if (kind == "folder")
            QVERIFY(QDir().mkpath(userIni()));
        else if (kind == "link")
            QVERIFY(QFile::link(folder + "/gone.ini", userIni()));
        // Only the three content kinds put bytes in a regular file; for the others `bytes` stays
        // empty, and that emptiness decides `copied` below.
        QByteArray bytes;
        if (kind == "notes")
            bytes = "; mine\r\n[Theme]\r\nselectThemeIndex=0\r\n";
        else if (kind == "trailing")
            bytes = "[Language]\r\nselectLanguageIndex=12 ; my note\r\n";
        else if (kind == "oversized")
            bytes = "[Theme]\r\nselectThemeIndex=2\r\n" + QByteArray(17 * 1024 * 1024, 'x');
        if (!bytes.isEmpty()) {
            QFile ini(userIni());
            QVERIFY(ini.open(QIODevice::WriteOnly));
            ini.write(bytes);
        }
        // As the program starts: the language step prepares the file first.
        DDataManager::prepareUserIni();
        QStringList shown;
        {
            DMainWidget window;
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            const QList<CbNotice *> notices
                = window.findChildren<CbNotice *>(QString(), Qt::FindDirectChildrenOnly);
            // The window has exactly one direct-child notice, whatever the kind.
            QCOMPARE(notices.size(), 1);
            QTRY_VERIFY(!notices.first()->text().isEmpty());
            shown << notices.first()->text();
            // Nothing waiting behind it: the window tells the user once.
            QCOMPARE(notices.first()->waitingCount(), 0);
            window.onQuitApp();
        }
        // A copy is expected exactly when content was written; the pipe, folder and link kinds are
        // left without one.
        const bool copied = !bytes.isEmpty();
        // An oversized file is kept as a ".damaged-" copy, a file with comments as a ".notes-"
        // copy.
        const QStringList copies = QDir(folder).entryList(
            { kind == "oversized" ? "QuorexConfig.ini.damaged-*" : "QuorexConfig.ini.notes-*" },
            QDir::Files);
        QCOMPARE(copies.size(), copied ? 1 : 0);
        // QString::arg fills the lowest-numbered marker present, so one arg serves both forms: for
        // "notes", %2 becomes folder/QuorexConfig.ini.notes-…; for "fifo", %1 becomes the settings
        // path.
        QCOMPARE(shown,
            QStringList { told.arg(copied ? folder + '/' + copies.first() : userIni()) });
        if (copied) {
            // Byte for byte.
            QFile kept(folder + '/' + copies.first());
            QVERIFY(kept.open(QIODevice::ReadOnly));
            QVERIFY(kept.readAll() == bytes);
        }
        if (kind == "oversized") {
            // Started on the defaults, in a file of the program's own size.
            QVERIFY(QFileInfo(userIni()).size() < 4096);
            QCOMPARE(
                testsupport::SettingsOnDisk::value(userIni(), "Theme/selectThemeIndex").toInt(), 0);
        }
        if (kind == "fifo") {
            // The pipe is still there, and is neither a regular file nor a folder: the program did
            // not replace it.
            QFileInfo pipe(userIni());
            QVERIFY(!pipe.isFile() && pipe.exists() && !pipe.isDir());
        }
        // removeRecursively handles the folder kind and QFile::remove handles the file, pipe and
        // link kinds; the last prepare must find a usable path again.
        QDir(userIni()).removeRecursively();
        QFile::remove(userIni());
        for (const QString &copy : copies)
            QFile::remove(folder + '/' + copy);
        QCOMPARE(DDataManager::prepareUserIni(), DDataManager::UserIniAccess::ReadWrite);
    }

    // A damaged settings file whose repair cannot be written at start (the disk refuses the
    // writes after its copy): the window tells once, when it shows, that the file was left as
    // it is, whatever its own saves meet; the file stays byte for byte.
    void settingsFileLeftAsItIsIsToldAtShow()
    {
        // LF line ends with one line that has no '=', so the file counts as damaged.
        const QByteArray bytes = "[Theme]\nselectThemeIndex=1\njunk line\n";
        {
            QFile ini(userIni());
            QVERIFY(ini.open(QIODevice::WriteOnly));
            ini.write(bytes);
        }
        // Every settings write now fails with ENOSPC; the scope guard undoes this even when a
        // failed check returns early.
        SettingsFile::setWriteError(ENOSPC);
        auto writable = qScopeGuard([] { SettingsFile::setWriteError(0); });
        DDataManager::prepareUserIni();
        QStringList shown;
        // QVERIFY inside the helper only returns from the helper, so the test has to check for a
        // failure itself before going on.
        noticeAtShow(&shown);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(shown,
            QStringList { QString("The settings file %1 was left as it is: it could not be copied "
                                  "aside and written anew, and changes to the settings are not "
                                  "saved until it can be")
                              .arg(userIni()) });
        QFile ini(userIni());
        QVERIFY(ini.open(QIODevice::ReadOnly));
        // Not a byte changed, even though the window ran and quit with writes refused.
        QCOMPARE(ini.readAll(), bytes);
        // Dismissed because the error is reset explicitly on the next line.
        writable.dismiss();
        SettingsFile::setWriteError(0);
        const QDir folder = QFileInfo(userIni()).absoluteDir();
        // Removes any damaged copies that exist, so later tests count theirs from zero.
        for (const QString &copy : folder.entryList({ "QuorexConfig.ini.damaged-*" }))
            QFile::remove(folder.filePath(copy));
        QFile::remove(userIni());
        QCOMPARE(DDataManager::prepareUserIni(), DDataManager::UserIniAccess::ReadWrite);
    }

    // The settings file's path becomes a pipe (a folder, a link to nothing) while the
    // window runs: a changed setting is refused at once, never waiting on the path, the
    // window says so once, and the window quits without touching the path.
    void settingsFileTurnsIntoSomethingElse_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("pipe") << "fifo";
        QTest::newRow("folder") << "folder";
        QTest::newRow("link to nothing") << "link";
    }
    void settingsFileTurnsIntoSomethingElse()
    {
        QFETCH(QString, kind);
        QFile::remove(userIni());
        // Counted before the window is made, so the check at the end proves exactly one new log
        // line, whatever earlier tests logged.
        const QByteArray logged = "Settings file is no longer a regular file: "
            + QFile::encodeName(userIni());
        const int loggedBefore = testsupport::logText().count(logged);
        DDataManager::prepareUserIni();
        DMainWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The path starts as a regular file, and the window starts with no notice to show.
        QVERIFY(QFileInfo(userIni()).isFile());
        CbNotice *notice
            = window.findChildren<CbNotice *>(QString(), Qt::FindDirectChildrenOnly).first();
        QCOMPARE(notice->text(), QString());

        // Swaps the regular file for the row's kind while the window is running.
        QVERIFY(QFile::remove(userIni()));
        if (kind == "fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(userIni()).constData(), 0600), 0);
        else if (kind == "folder")
            QVERIFY(QDir().mkpath(userIni()));
        else
            QVERIFY(QFile::link(QFileInfo(userIni()).absolutePath() + "/gone.ini", userIni()));
        // Two changes, each refused at once; both failing saves must together produce just one
        // notice and one log line.
        for (int change = 0; change < 2; ++change) {
            UserSettings::instance().setValue("Theme/selectThemeIndex", change + 1);
            QVERIFY(!DDataManager::saveUserSettings());
            QVERIFY(!DDataManager::canSaveSettings());
        }
        // QTRY because the notice is set through the event loop after the failed saves.
        QTRY_COMPARE(notice->text(),
            QString("The settings file %1 is no longer a file the program can write: changes "
                    "to the settings are not saved")
                .arg(userIni()));
        QCOMPARE(notice->waitingCount(), 0);
        window.onQuitApp();

        // lstat examines the link itself rather than its missing target, so the type checked below
        // is what now stands at the path.
        struct stat info;
        QCOMPARE(::lstat(QFile::encodeName(userIni()).constData(), &info), 0);
        QVERIFY(kind == "fifo" ? S_ISFIFO(info.st_mode)
                               : kind == "folder" ? S_ISDIR(info.st_mode) : S_ISLNK(info.st_mode));
        // One log line for two refused saves.
        QCOMPARE(testsupport::logText().count(logged), loggedBefore + 1);
        QDir(userIni()).removeRecursively();
        QFile::remove(userIni());
        // Makes the settings path usable again for the next row.
        DDataManager::prepareUserIni();
    }

    // The settings file changed after the start's read and before the window (the
    // program starts at login; an editor saves meanwhile): the window's own first save
    // finds it, keeps what it keeps of it, and the window tells it when it shows.
    void settingsFileChangedBeforeTheWindowIsTold_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("told");
        QTest::newRow("damaged") << "damaged"
                                 << "The settings file was damaged; it was kept as %1 and the "
                                    "settings that could be read were kept";
        QTest::newRow("comments") << "notes"
                                  << "The settings file held comments, which the program does "
                                     "not keep in it; the file as it was is kept as %1";
        QTest::newRow("pipe") << "fifo"
                              << "The settings file %1 is no longer a file the program can "
                                 "write: changes to the settings are not saved";
    }
    void settingsFileChangedBeforeTheWindowIsTold()
    {
        QFETCH(QString, kind);
        QFETCH(QString, told);
        const QString folder = QFileInfo(userIni()).absolutePath();
        // The "damaged" bytes hold a line with no '='; the others end a value with a comment. The
        // pipe row writes no bytes.
        const QByteArray bytes = kind == "damaged"
            ? "[Theme]\nselectThemeIndex=1\njunk line\n"
            : "[Theme]\nselectThemeIndex=1 ; mine\n";
        QFile::remove(userIni());
        // As the program starts: the language step reads the file first.
        QCOMPARE(DDataManager::prepareUserIni(), DDataManager::UserIniAccess::ReadWrite);
        if (kind == "fifo") {
            QCOMPARE(::mkfifo(QFile::encodeName(userIni()).constData(), 0600), 0);
        } else {
            QFile ini(userIni());
            QVERIFY(ini.open(QIODevice::WriteOnly));
            ini.write(bytes);
        }
        QStringList shown;
        noticeAtShow(&shown);
        // noticeAtShow's failures only leave the helper, so the test stops here if one happened.
        if (QTest::currentTestFailed())
            return;
        const QStringList copies = QDir(folder).entryList(
            { kind == "damaged" ? "QuorexConfig.ini.damaged-*" : "QuorexConfig.ini.notes-*" },
            QDir::Files);
        // A pipe cannot be copied, so that row expects no copy and a notice naming the settings
        // path.
        QCOMPARE(copies.size(), kind == "fifo" ? 0 : 1);
        QCOMPARE(shown,
            QStringList { told.arg(kind == "fifo" ? userIni() : folder + '/' + copies.first()) });
        // Each copy must match the bytes written, and is deleted after the check.
        for (const QString &copy : copies) {
            QFile kept(folder + '/' + copy);
            QVERIFY(kept.open(QIODevice::ReadOnly));
            QVERIFY(kept.readAll() == bytes);
            kept.remove();
        }
        // For both content kinds the theme value 1 survives in the file the window rewrote.
        if (kind != "fifo")
            QCOMPARE(
                testsupport::SettingsOnDisk::value(userIni(), "Theme/selectThemeIndex").toInt(), 1);
        QFile::remove(userIni());
        QCOMPARE(DDataManager::prepareUserIni(), DDataManager::UserIniAccess::ReadWrite);
    }

    // A data folder whose owner may not enter it: the settings are told of at show, and the
    // macro page names the macro file that can be neither read nor saved.
    void macroFileInAFolderThatCannotBeEntered()
    {
        const QString folder = QFileInfo(macroFile()).absolutePath();
        const testsupport::KeptPermissions kept(folder);
        // Owner read and write but no execute bit: the folder can be listed, but nothing inside it
        // can be opened or created.
        QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        {
            testsupport::OwnerRulesOnly ownerRules;
            // Root ignores permission bits, so the test needs either owner-only rules in force or
            // a user other than root.
            QVERIFY(ownerRules.isActive() || ::geteuid() != 0);
            DMainWidget window;
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            // The macro file's notice appears once the macro page is opened.
            window.findChild<QAbstractButton *>("pushButton_Macro")->click();
            QTRY_COMPARE(window.macroPage()->notice()->text(),
                QString("The macro file %1 cannot be read or saved, as its folder cannot be "
                        "opened or written; changes to it will not be saved")
                    .arg(macroFile()));
            window.onQuitApp();
        }
        DDataManager::prepareUserIni();
    }

    // What can be read of a macro file is used: a character cut short in one macro's name
    // reads as U+FFFD, every macro is on the page, the original is kept aside and the page
    // says where; a comment after the root element is no damage at all.
    void macroFileKeepsWhatCanBeRead_data()
    {
        QTest::addColumn<bool>("cutCharacter");
        QTest::newRow("cut character in a name") << true;
        QTest::newRow("comment after the root") << false;
    }
    void macroFileKeepsWhatCanBeRead()
    {
        QFETCH(bool, cutCharacter);
        // Removes leftover damaged copies first, so the count checked after the window starts is
        // exact.
        const QFileInfo macroInfo(macroFile());
        const QString folder = macroInfo.absolutePath();
        const QByteArray path = QFile::encodeName(macroFile());
        QFile::remove(macroFile());
        for (const QString &name :
            QDir(folder).entryList({ macroInfo.fileName() + ".damaged-*" }, QDir::Files))
            QFile::remove(folder + "/" + name);
        xmlInterface xml;
        xml.createFile(path.constData());
        // Three macros are written through xmlInterface, so the file has the program's own layout
        // before it is changed.
        xml.addMacroEntry(path.constData(), "1", "Alpha");
        xml.addMacroEntry(path.constData(), "2", "Beta");
        xml.addMacroEntry(path.constData(), "3", "Gamma");
        QFile macro(macroFile());
        QVERIFY(macro.open(QIODevice::ReadOnly));
        QByteArray bytes = macro.readAll();
        macro.close();
        if (cutCharacter)
            bytes.replace("\"Beta\"", "\"B\xE2\x82\"");
        else
            bytes += "<!-- kept by hand -->\r\n";
        QVERIFY(macro.open(QIODevice::WriteOnly));
        macro.write(bytes);
        macro.close();
        // Clears the cached documents, so the window parses the bytes now on disk instead of what
        // xmlInterface last wrote.
        XmlDocumentCache::clear();

        DMainWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.findChild<QAbstractButton *>("pushButton_Macro")->click();
        // All three macros are listed in both rows, including the one whose name was cut.
        QCOMPARE(window.macroPage()->macroListItems().size(), 3);
        const QStringList aside
            = QDir(folder).entryList({ macroInfo.fileName() + ".damaged-*" }, QDir::Files);
        if (!cutCharacter) {
            // The comment row: no copy is made, no notice is shown, and the file is left byte for
            // byte.
            QVERIFY(aside.isEmpty());
            QCOMPARE(window.macroPage()->notice()->text(), QString());
            QVERIFY(macro.open(QIODevice::ReadOnly));
            QCOMPARE(macro.readAll(), bytes);
            return;
        }
        QCOMPARE(aside.size(), 1);
        QFile kept(folder + "/" + aside.first());
        QVERIFY(kept.open(QIODevice::ReadOnly));
        // The copy holds the damaged bytes, not a repaired version of them.
        QCOMPARE(kept.readAll(), bytes);
        // Two chained arg calls: the first fills %1 with U+FFFD and the second fills %2 with the
        // copy's path.
        QTRY_COMPARE(window.macroPage()->notice()->text(),
            QString("The file quorexMacro.xml had characters that could not be read; they are "
                    "shown as %1 and a copy was kept as %2")
                .arg(QChar(QChar::ReplacementCharacter))
                .arg(folder + "/" + aside.first()));
        QFile::remove(folder + "/" + aside.first());
    }

    // A macro file cut in half, beside leftovers of interrupted saves and a user's own
    // backup: the leftovers go, the backup stays, the damaged bytes are kept aside and the
    // macro page tells the user when it is opened.
    void damagedMacroFileIsToldOnTheMacroPage()
    {
        const QFileInfo macroInfo(macroFile());
        const QString folder = macroInfo.absolutePath();
        for (const QString &name :
            QDir(folder).entryList({ macroInfo.fileName() + ".damaged-*" }, QDir::Files))
            QFile::remove(folder + "/" + name);
        { DMainWidget first; }
        QFile macro(macroFile());
        QVERIFY(macro.open(QIODevice::ReadOnly));
        // Appends one macro element after the file's end and keeps the first half of that, so the
        // cut falls inside the document.
        const QByteArray whole = macro.readAll() + "<macro index=\"1\" name=\"M\" />";
        macro.close();
        const QByteArray half = whole.left(whole.size() / 2);
        // QVERIFY in the lambda only returns from the lambda, so a failed write does not stop the
        // test.
        const auto put = [](const QString &name, const QByteArray &bytes) {
            QFile file(name);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        };
        put(macroFile(), half);
        // Only the names in `leftovers` must be removed; those in `kept` are a backup, suffixes of
        // other lengths (five and seven characters), and another file's temporary name.
        const QStringList leftovers { ".quorexMacro.xml.tmp-a1B2c3", ".quorexMacro.xml.tmp-ZZZZZZ" };
        const QStringList kept { "quorexMacro.xml.backup", ".quorexMacro.xml.tmp-notmine",
            ".quorexMacro.xml.tmp-12345", ".quorexProFile.xml.tmp-abcdef" };
        for (const QString &name : leftovers + kept)
            put(folder + "/" + name, "leftover");

        // The cleanup and the copy are checked before show, so both happen during construction.
        DMainWidget window;
        for (const QString &name : leftovers)
            QVERIFY2(!QFile::exists(folder + "/" + name), qPrintable(name));
        for (const QString &name : kept)
            QVERIFY2(QFile::exists(folder + "/" + name), qPrintable(name));
        const QStringList aside
            = QDir(folder).entryList({ macroInfo.fileName() + ".damaged-*" }, QDir::Files);
        QCOMPARE(aside.size(), 1);
        QFile keptAside(folder + "/" + aside.first());
        QVERIFY(keptAside.open(QIODevice::ReadOnly));
        QCOMPARE(keptAside.readAll(), half);

        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Nothing is said until the macro page is opened.
        QCOMPARE(window.macroPage()->notice()->text(), QString());
        window.findChild<QAbstractButton *>("pushButton_Macro")->click();
        QTRY_COMPARE(window.macroPage()->notice()->text(),
            QString("The macro file could not be read; it was kept as %1 and a new one was made")
                .arg(folder + "/" + aside.first()));
        for (const QString &name : kept + aside)
            QFile::remove(folder + "/" + name);
    }

    // A macro file of three macros whose text ends inside its root element (a NUL byte,
    // a zeroed tail) is set aside whole as unreadable, not read as its first macro; on a
    // full disk the notice says that no new file could be made.
    void macroFileCutAtANul_data()
    {
        QTest::addColumn<QByteArray>("damage");
        QTest::newRow("NUL inside the first macro") << QByteArray("nul");
        QTest::newRow("last 2 KB zeroed") << QByteArray("2048");
        QTest::newRow("last 16 KB zeroed") << QByteArray("16384");
        QTest::newRow("cut in half on a full disk") << QByteArray("full");
    }
    void macroFileCutAtANul()
    {
        QFETCH(QByteArray, damage);
        const QFileInfo macroInfo(macroFile());
        const QString folder = macroInfo.absolutePath();
        // Lists the damaged copies of the macro file; it is called both before and after the
        // window starts.
        const auto asides = [&] {
            return QDir(folder).entryList({ macroInfo.fileName() + ".damaged-*" }, QDir::Files);
        };
        for (const QString &name : asides())
            QFile::remove(folder + "/" + name);
        {
            // Makes a valid macro file, which the three entries below are added to.
            DMainWidget first;
        }
        const QByteArray path = QFile::encodeName(macroFile());
        {
            xmlInterface xml;
            MacroInfo step;
            qstrcpy(step.mark, "0123456789abcdef");
            qstrcpy(step.delay, "25");
            QList<MacroInfo> steps;
            // 300 steps in each of three macros push the file past 20000 bytes, so after 16384
            // zeroed bytes at least 3616 bytes are left at its start.
            for (int i = 0; i < 300; ++i)
                steps << step;
            for (int m = 1; m <= 3; ++m) {
                const QByteArray index = QByteArray::number(m);
                xml.addMacroEntry(path, index, "Macro" + index);
                xml.addMacroSteps(path, steps, index);
            }
        }
        QFile macro(macroFile());
        QVERIFY(macro.open(QIODevice::ReadOnly));
        QByteArray bytes = macro.readAll();
        macro.close();
        QVERIFY(bytes.size() > 20000);
        if (damage == "nul") {
            // A NUL 30 bytes into the first macro's opening tag, so the readable text ends inside
            // the root element.
            bytes[bytes.indexOf("<macro index=\"1\"") + 30] = '\0';
        } else if (damage == "full") {
            // The full-disk row cuts the file in half instead of zeroing it.
            bytes.truncate(bytes.size() / 2);
        } else {
            const int zeroed = damage.toInt();
            // Replaces the last N bytes with NULs; the file keeps its size.
            bytes.replace(bytes.size() - zeroed, zeroed, QByteArray(zeroed, '\0'));
        }
        QVERIFY(macro.open(QIODevice::WriteOnly));
        macro.write(bytes);
        macro.close();

        // Only writes made while the window is being constructed fail; the error is reset as soon
        // as construction returns.
        XmlFile::setWriteError(damage == "full" ? ENOSPC : 0);
        DMainWidget window;
        XmlFile::setWriteError(0);

        const QStringList aside = asides();
        QCOMPARE(aside.size(), 1);
        QFile kept(folder + "/" + aside.first());
        QVERIFY(kept.open(QIODevice::ReadOnly));
        // The copy holds exactly the damaged bytes in every row.
        QCOMPARE(kept.readAll(), bytes);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.findChild<QAbstractButton *>("pushButton_Macro")->click();
        if (damage == "full") {
            // On a full disk no replacement file exists at all.
            QVERIFY(!QFile::exists(macroFile()));
            QTRY_COMPARE(window.macroPage()->notice()->text(),
                QString("The macro file could not be read; it was kept as %1, but no new one "
                        "could be made: changes will not be saved")
                    .arg(folder + "/" + aside.first()));
        } else {
            IndexNameList macros;
            xmlInterface().listMacroEntries(path, macros);
            // The new file holds no macros: nothing of the damaged file's first macro was carried
            // over.
            QCOMPARE(macros.size(), 0);
            QTRY_COMPARE(window.macroPage()->notice()->text(),
                QString(
                    "The macro file could not be read; it was kept as %1 and a new one was made")
                    .arg(folder + "/" + aside.first()));
        }
        QFile::remove(folder + "/" + aside.first());
    }

    // In these rows, an available area wider or taller than 1920×1080 gets the larger minimum of
    // 1550×850; full HD exactly and smaller get 1280×715.
    void minimumSize_data()
    {
        QTest::addColumn<QSize>("available");
        QTest::addColumn<QSize>("minimum");
        QTest::newRow("exactly full HD") << QSize(1920, 1080) << QSize(1280, 715);
        QTest::newRow("wider") << QSize(1921, 1040) << QSize(1550, 850);
        QTest::newRow("taller") << QSize(1600, 1081) << QSize(1550, 850);
        QTest::newRow("small") << QSize(1366, 728) << QSize(1280, 715);
    }
    void minimumSize()
    {
        QFETCH(QSize, available);
        QFETCH(QSize, minimum);
        QCOMPARE(DMainWidget::minimumSizeFor(available), minimum);
    }

    // `record` is the index into the two-entry list built in the test (0 and 1 in order), or -1
    // for no match; `bootloader` is what isBootloaderPath should answer.
    void deviceNoticeMatching_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("record");
        QTest::addColumn<bool>("bootloader");
        QTest::newRow("upper case") << "\\\\?\\USB#VID_0416&PID_B23C#6&1a2b" << 1 << false;
        QTest::newRow("lower case") << "\\\\?\\usb#vid_0416&pid_b23c#6&1a2b" << 1 << false;
        QTest::newRow("ids anywhere, any order") << "b23c-xx-0416" << 1 << false;
        // The path holds the ids of both entries; the answer is 0, the first entry in list order.
        QTest::newRow("first of two matches") << "vid_3e41&pid_a108&pid_b23c&vid_0416" << 0 << false;
        QTest::newRow("no ids") << "/devices/pci0000:00/usb1/1-1" << -1 << false;
        // The vendor id alone matches nothing: the product id must match the same entry.
        QTest::newRow("vendor only") << "vid_3e41&pid_ffff" << -1 << false;
        // The vendor id matches entry 1 but the product id does not, so there is no record; the
        // path still counts as a bootloader.
        QTest::newRow("bootloader") << "vid_0416&pid_3f00" << -1 << true;
        QTest::newRow("other bootloader, upper case") << "VID_0C45&PID_4560" << -1 << true;
        QTest::newRow("bootloader ids apart") << "0c45/x/6565" << -1 << true;
    }
    void deviceNoticeMatching()
    {
        QFETCH(QString, path);
        QFETCH(int, record);
        QFETCH(bool, bootloader);
        const QList<HidSupportInfo> list { supported("3E41", "A108"), supported("0416", "B23C") };
        QCOMPARE(DMainWidget::findSupportedDevice(path, list), record);
        QCOMPARE(DMainWidget::isBootloaderPath(path), bootloader);
    }

    void arrivalRescansAndHandsOverTheList_data()
    {
        QTest::addColumn<bool>("upperCase");
        QTest::newRow("path as the system writes it") << false;
        QTest::newRow("path in upper case") << true;
    }
    // A device arrival starts exactly one scan, and the new list reaches the device page, its
    // links and the home page; notices naming no supported device start nothing.
    void arrivalRescansAndHandsOverTheList()
    {
        QFETCH(bool, upperCase);
        DMainWidget window;
        // Both spies are made before the device is plugged, so the scan's signals are all counted.
        QSignalSpy lists(window.devicePage(), &DDevicePage::sigHidDeviceListUpdate);
        QSignalSpy scans(window.scanner(), &MainHidInterFace::sigGetHidListSuccessful);

        const int keyboard = simhid::plugKeyboard();
        QString notice = simhid::path(keyboard);
        if (upperCase)
            notice = notice.toUpper();
        m_notifier->arrive(notice);
        QTRY_VERIFY_WITH_TIMEOUT(!lists.isEmpty(), 10000);
        QVERIFY(settle(window));
        // The first argument of the last list signal is the scanned list itself.
        const auto list = lists.last().first().value<QList<hidStructInfo>>();
        QCOMPARE(listPaths(list), QStringList { simhid::path(keyboard) });
        QCOMPARE(linkPaths(window), QStringList { simhid::path(keyboard) });
        QCOMPARE(listPaths(window.homePage()->deviceList()), QStringList { simhid::path(keyboard) });
        // One notice, one scan.
        QCOMPARE(scans.count(), 1);

        // A card press shows the device page.
        emit window.homePage()->sigHomePage(simhid::path(keyboard));
        // The card press switches the window to the device page.
        QCOMPARE(window.currentPageId(), 11);

        // A notice that names no supported device starts nothing.
        m_notifier->arrive(QStringLiteral("/sys/devices/pci0000:00/usb1/1-4"));
        m_notifier->remove(QStringLiteral("vid_046d&pid_c52b"));
        // Neither unrelated notice is queued, so the window stays settled and the scan count stays
        // at one.
        QCOMPARE(window.deviceNoticesWaiting(), 0);
        QVERIFY(window.isDeviceChangeSettled());
        QCOMPARE(scans.count(), 1);
        QVERIFY(!window.isRescanRunning());

        // Removal closes the device.
        simhid::unplug(keyboard);
        m_notifier->remove(notice);
        QTRY_COMPARE_WITH_TIMEOUT(scans.count(), 2, 10000);
        QVERIFY(settle(window));
        QVERIFY(linkPaths(window).isEmpty());
        // Every simulated handle is closed once the keyboard's link is gone.
        QTRY_COMPARE(simhid::openHandles(), 0);
    }

    void changeDuringAScanIsPickedUpAfterwards()
    {
        DMainWidget window;
        QSignalSpy scans(window.scanner(), &MainHidInterFace::sigGetHidListSuccessful);
        const int first = simhid::plugKeyboard();
        // Writes to the first keyboard block, so the scan that asks it for its information hangs
        // until they are released.
        simhid::holdWrites(first, true);
        m_notifier->arrive(simhid::path(first));
        // The scan asks the new keyboard for its information and hangs on the write.
        QTRY_VERIFY_WITH_TIMEOUT(simhid::blockedWrites() > 0, 10000);
        QVERIFY(window.isRescanRunning());

        const int second = simhid::plugMouse();
        m_notifier->arrive(simhid::path(second));
        m_notifier->arrive(simhid::path(second)); // a second notice of the same change
        // Both notices wait while the scan hangs, the duplicate included.
        QCOMPARE(window.deviceNoticesWaiting(), 2);
        // Both are taken off the queue while the first scan still runs.
        QTRY_COMPARE_WITH_TIMEOUT(window.deviceNoticesWaiting(), 0, 20000);
        QVERIFY(window.isRescanRunning());
        simhid::holdWrites(first, false);

        QVERIFY(settle(window));
        // The first scan and exactly one more: two notices never run two extra scans.
        QCOMPARE(scans.count(), 2);
        const QStringList expected = sorted({ simhid::path(first), simhid::path(second) });
        QCOMPARE(listPaths(window.devicePage()->getHidDeviceList()), expected);
        QCOMPARE(linkPaths(window), expected);
    }

    void unplugDuringAScanAndReplug()
    {
        const int keyboard = simhid::plugKeyboard();
        const int mouse = simhid::plugMouse();
        DMainWidget window;
        QCOMPARE(linkPaths(window), sorted({ simhid::path(keyboard), simhid::path(mouse) }));

        // A second keyboard of another model and id, whose blocked writes hold the scan.
        const int other = simhid::plugKeyboard("VK61", 0xA061);
        simhid::holdWrites(other, true);
        m_notifier->arrive(simhid::path(other));
        QTRY_VERIFY_WITH_TIMEOUT(simhid::blockedWrites() > 0, 10000);

        // The keyboard is pulled out and put back while the scan hangs.
        simhid::unplug(keyboard);
        // The removal and the new arrival both come in while that scan hangs.
        m_notifier->remove(simhid::path(keyboard));
        const int replugged = simhid::plugKeyboard();
        m_notifier->arrive(simhid::path(replugged));
        QTRY_COMPARE_WITH_TIMEOUT(window.deviceNoticesWaiting(), 0, 20000);
        QVERIFY(window.isRescanRunning());
        simhid::holdWrites(other, false);

        QVERIFY(settle(window));
        // The keyboard that was pulled out is gone; its replacement is listed under its own path.
        const QStringList present
            = sorted({ simhid::path(mouse), simhid::path(other), simhid::path(replugged) });
        QCOMPARE(linkPaths(window), present);
        QCOMPARE(listPaths(window.devicePage()->getHidDeviceList()), present);
        // One open transport per device, none left on the keyboard that went away.
        QTRY_COMPARE(simhid::openHandles(), 3);
        for (DDeviceKeyboardLink *link : window.devicePage()->getDeviceLinkMap())
            QVERIFY(link->getHidInterface()->isHidOpen());
    }

    // A keyboard unplugged and back on a new path before the removal's scan runs: that scan
    // lists it again and the device page opens it, whether its own notice comes after
    // that scan or not at all.
    void returnSeenByTheRemovalScan_data()
    {
        QTest::addColumn<bool>("beside");
        QTest::newRow("alone") << false;
        QTest::newRow("beside a mouse") << true;
    }
    void returnSeenByTheRemovalScan()
    {
        QFETCH(bool, beside);
        const int keyboard = simhid::plugKeyboard();
        QStringList present;
        if (beside)
            present << simhid::path(simhid::plugMouse());
        DMainWidget window;
        QSignalSpy scans(window.scanner(), &MainHidInterFace::sigGetHidListSuccessful);

        // The keyboard is back on a new path before the removal notice is sent, so the removal's
        // scan already finds it.
        simhid::unplug(keyboard);
        const int back = simhid::plugKeyboard();
        present = sorted(present << simhid::path(back));
        m_notifier->remove(simhid::path(keyboard));
        // That single scan must list and open the returned keyboard with no arrival notice yet.
        QTRY_COMPARE_WITH_TIMEOUT(scans.count(), 1, 10000);
        QVERIFY(settle(window));
        QCOMPARE(listPaths(window.devicePage()->getHidDeviceList()), present);
        QCOMPARE(linkPaths(window), present);

        // The late arrival notice runs one more scan, which changes nothing.
        m_notifier->arrive(simhid::path(back));
        QTRY_COMPARE_WITH_TIMEOUT(scans.count(), 2, 10000);
        QVERIFY(settle(window));
        QCOMPARE(listPaths(window.devicePage()->getHidDeviceList()), present);
        QCOMPARE(linkPaths(window), present);
        QCOMPARE(listPaths(window.homePage()->deviceList()), present);
        // One open transport per device, none left on the keyboard that went away.
        QTRY_COMPARE(simhid::openHandles(), present.size());
        for (DDeviceKeyboardLink *link : window.devicePage()->getDeviceLinkMap())
            QVERIFY(link->getHidInterface()->isHidOpen());
    }

    void quitEndsRecordingAndClosesDevices()
    {
        const int keyboard = simhid::plugKeyboard();
        DMainWidget window;
        window.show();
        QCOMPARE(linkPaths(window), QStringList { simhid::path(keyboard) });
        QVERIFY(simhid::openHandles() > 0);
        // Recording needs a macro and hooks that install.
        FakeInputHookBackend hooks;
        xmlInterface xml;
        const QByteArray macroFile
            = QFile::encodeName(DDataManager::getInstance()->getUserConfigDir() + "/quorexMacro.xml");
        xml.addMacroEntry(macroFile.constData(), "1", "Macro1");
        // The page reloads the macro list so that the entry just written exists when recording is
        // toggled.
        window.macroPage()->refreshMacroList();
        window.macroPage()->toggleRecordMacro();
        QVERIFY(window.macroPage()->isRecording());

        window.onQuitApp();
        // Quitting ended the recording, hid the window and closed every device handle.
        QVERIFY(!window.macroPage()->isRecording());
        QVERIFY(!window.isVisible());
        QCOMPARE(simhid::openHandles(), 0);
        const QByteArray log = testsupport::logText();
        QVERIFY(log.contains("__********************--------------------Into DMainWidget INIT:"));
        QVERIFY(log.contains("__********************--------------------END DMainWidget INIT:"));
        // The last log line is the stop marker, so nothing is logged after quitting.
        QVERIFY(log.trimmed().split('\n').last().contains(
            "__********************--------------------*** Stop collect log:"));
    }

    void withoutATrayNothingHidesTheWindow()
    {
        // Offscreen has no tray; the first start wrote both tray options on.
        DMainWidget window;
        // Without a tray icon the menu is still built, with five actions.
        QVERIFY(!window.trayIcon());
        QVERIFY(!window.isTrayUsable());
        QVERIFY(window.trayMenu());
        QCOMPARE(window.trayMenu()->actions().size(), 5);
        // Close-to-tray is on in the file, yet the close button below quits instead of hiding to a
        // tray.
        QVERIFY(
            testsupport::SettingsOnDisk::value(userIni(), "CloseToTray/isCloseToTray").toBool());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        window.findChild<QAbstractButton *>("pushButton_Min")->click();
        QVERIFY(window.isMinimized());
        window.showNormal();
        QVERIFY(window.isVisible());

        window.findChild<QAbstractButton *>("pushButton_Close")->click();
        // The window is gone and the log ends with the stop marker, so closing quit the program.
        QVERIFY(!window.isVisible());
        QVERIFY(
            testsupport::logText().trimmed().split('\n').last().contains("*** Stop collect log:"));
    }

    void linkagePageKeepsItsColours()
    {
        DMainWidget window;
        // After switching through three themes the linkage page must still carry its own fixed
        // colours.
        for (int theme : { 1, 3, 0 })
            window.onChangAppTheme(theme);
        const auto *frame = window.linkagePage()->findChild<QFrame *>("frame");
        const auto *caption = window.linkagePage()->findChild<QLabel *>("label_4");
        QVERIFY(frame && caption);
        QVERIFY(frame->styleSheet().contains("rgb(35, 35, 35)"));
        QVERIFY(caption->styleSheet().contains("rgb(216, 226, 209)"));
        QCOMPARE(caption->text(), QString("Linkage"));
    }

    // The title buttons read on every theme's title: the light theme's near-white title
    // hid the light grey icons.
    void titleButtonsReadOnEveryTheme_data()
    {
        QTest::addColumn<int>("theme");
        for (int theme = 0; theme <= 4; ++theme)
            QTest::newRow(qPrintable(QString("theme %1").arg(theme))) << theme;
    }
    void titleButtonsReadOnEveryTheme()
    {
        QFETCH(int, theme);
        DMainWidget window;
        // Loads the theme's config before applying it, so getThemeColorInfo answers for this
        // theme.
        DDataManager::getInstance()->loadThemeConfig(theme);
        window.onChangAppTheme(theme);
        const ThemeColorInfo colours = DDataManager::getInstance()->getThemeColorInfo();
        QList<int> titleLumas; // both ends of the title's gradient
        for (const QString &end :
            { colours.MainWidgetTitleColorStart, colours.MainWidgetTitleColorStop }) {
            // Splits on runs of non-digits: "rgb(12, 34, 56)" gives 12, 34 and 56, and qGray turns
            // them into one luminance.
            const QStringList rgb = end.split(QRegularExpression("[^0-9]+"), Qt::SkipEmptyParts);
            QCOMPARE(rgb.size(), 3);
            titleLumas << qGray(rgb.at(0).toInt(), rgb.at(1).toInt(), rgb.at(2).toInt());
        }
        for (const char *name :
            { "pushButton_Setting", "pushButton_Min", "pushButton_Max", "pushButton_Close" }) {
            const QString sheet = window.findChild<QWidget *>(name)->styleSheet();
            // Captures the Qt resource path (starting with ':') of the button's border-image.
            const QRegularExpressionMatch rest
                = QRegularExpression(R"(QPushButton\{border-image: url\((:[^)]+)\))").match(sheet);
            QVERIFY2(rest.hasMatch(), qPrintable(sheet));
            const QImage icon(rest.captured(1));
            QVERIFY2(!icon.isNull(), qPrintable(rest.captured(1)));
            // The icon's strongest stroke against each end of the title.
            for (int titleLuma : titleLumas) {
                // Only pixels with alpha above 200 count; the largest luminance gap must exceed 75
                // against both ends of the gradient. A stroke of luminance 200 on a title of 240
                // gives only 40.
                int best = 0;
                for (int y = 0; y < icon.height(); ++y) {
                    for (int x = 0; x < icon.width(); ++x) {
                        const QRgb pixel = icon.pixel(x, y);
                        if (qAlpha(pixel) > 200)
                            best = qMax(best, qAbs(qGray(pixel) - titleLuma));
                    }
                }
                QVERIFY2(best > 75, qPrintable(QString("%1: %2").arg(name).arg(best)));
            }
        }
    }

    void pageButtons()
    {
        DMainWidget window;
        // The linkage button starts hidden, and the window opens on page 10.
        QVERIFY(window.findChild<QAbstractButton *>("pushButton_Linkage")->isHidden());
        QCOMPARE(window.currentPageId(), 10);
        window.findChild<QAbstractButton *>("pushButton_Macro")->click();
        QCOMPARE(window.currentPageId(), 12);
        QVERIFY(window.macroPage()->isPageActive());
        // Recording is started on the macro page so the test can show that leaving the page stops
        // it.
        window.macroPage()->toggleRecordMacro();
        window.findChild<QAbstractButton *>("pushButton_Device")->click();
        QCOMPARE(window.currentPageId(), 11);
        QVERIFY(!window.macroPage()->isPageActive());
        // Leaving the macro page turns the page inactive and ends the recording.
        QVERIFY(!window.macroPage()->isRecording());
        QVERIFY(window.findChild<QAbstractButton *>("pushButton_Device")->isChecked());
    }

    // Suspend and resume are written as one trace line each; nothing else happens.
    void powerNoticesOnlyTrace()
    {
        const int device = simhid::plugKeyboard();
        DMainWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(settle(window));
        // The window started the fake power notifier exactly once.
        QCOMPARE(m_power->startCalls, 1);
        // The window's picture before the notices, compared with the picture after them.
        const QImage before = window.grab().toImage();
        // Everything but the keep-alive report that the link writes on its own.
        const auto commands = [device] {
            QList<int> all = simhid::writtenCommands(device);
            all.removeAll(int(ShakeHands0x01Cmd));
            return all;
        };
        // What loading the keyboard sent has landed before the count.
        QVERIFY(simhid::waitUntilWritten(device));
        const QList<int> written = commands();
        const QByteArray log = testsupport::logText();

        // Installed after the log snapshot, so it holds only the lines written from the suspend
        // on.
        TraceLines trace;
        m_power->suspend();
        // One trace line for the suspend and one for the resume, and nothing more.
        QCOMPARE(trace.lines(),
            QStringList { "------------------------ Computer is sleep -------------------------" });
        m_power->resume();
        QCOMPARE(trace.lines(),
            (QStringList { "------------------------ Computer is sleep -------------------------",
                "------------------------ Computer is regain consciousness "
                "-------------------------" }));

        QVERIFY(settle(window));
        QVERIFY(simhid::waitUntilWritten(device));
        QVERIFY(window.isVisible());
        // The same picture, no new commands and the same log text: the notices changed nothing
        // else.
        QCOMPARE(window.grab().toImage(), before);
        QCOMPARE(commands(), written);
        QCOMPARE(testsupport::logText(), log);
    }

    // No system bus: one log line says so, and the window starts as before.
    void powerNoticesWithoutSystemBus()
    {
        // The fake is dropped, and the system bus address is pointed at a socket that does not
        // exist in the home folder.
        m_power.reset();
        // qgetenv returns a null array when the variable is unset, which is how the restore below
        // knows to unset it rather than set it empty.
        const QByteArray address = qgetenv("DBUS_SYSTEM_BUS_ADDRESS");
        qputenv("DBUS_SYSTEM_BUS_ADDRESS",
            "unix:path=" + QFile::encodeName(QDir::home().filePath("no-such-bus")));
        {
            DMainWidget window;
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QVERIFY(window.isVisible());
        }
        if (address.isNull())
            qunsetenv("DBUS_SYSTEM_BUS_ADDRESS");
        else
            qputenv("DBUS_SYSTEM_BUS_ADDRESS", address);
        const QList<QByteArray> lines = testsupport::logText().split('\n');
        const int notices = int(std::count_if(lines.begin(), lines.end(),
            [](const QByteArray &line) { return line.contains("Power notices:"); }));
        // Exactly one line mentions power notices, and it says that there is no system bus.
        QCOMPARE(notices, 1);
        QVERIFY2(testsupport::logText().contains("Power notices: no system bus"), testsupport::logText().constData());
    }
};

// Provides main(), which creates the application object the window needs and runs every slot of
// the test class.
QTEST_MAIN(TestMainWindow)
#include "test_mainwindow.moc"
