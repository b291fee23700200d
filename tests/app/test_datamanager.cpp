#include "damagedfile.h"
#include "ddatamanager.h"
#include "fullfolder.h"
#include "settingsfile.h"
#include "settingsondisk.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

#include <cerrno>

#include <sys/stat.h>

// Each DDataManager built here replays one program start against the test's own
// (empty at first) data folder.
class TestDataManager : public QObject
{
    Q_OBJECT

    QString dataDir() const
    {
        return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    }
    QString iniPath() const { return dataDir() + "/UserConfig/QuorexConfig.ini"; }
    // The day's log, where every start writes its line.
    QString todayLogPath() const
    {
        const QDate d = QDate::currentDate();
        return QString("%1/LogCollect/%2-%3-%4_Log.txt")
            .arg(dataDir())
            .arg(d.year())
            .arg(d.month())
            .arg(d.day());
    }
    void setUserValue(const QString &key, const QVariant &value)
    {
        QVERIFY(testsupport::SettingsOnDisk::setValue(iniPath(), key, value));
    }
    QVariant userValue(const QString &key)
    {
        return testsupport::SettingsOnDisk::value(iniPath(), key);
    }
    static bool writeFile(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }
    static QByteArray fileBytes(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
    }
    // Every key of the settings file at `path` with its value, as the reader gives them.
    static QMap<QString, QVariant> valuesOf(const QString &path)
    {
        return testsupport::SettingsOnDisk::values(path);
    }
    // A start of the program: the settings read afresh, then the data manager.
    static void start()
    {
        DDataManager::prepareUserIni();
        DDataManager data;
        Q_UNUSED(data)
    }
    // The copies of the settings file the user is told of, of the findings not taken yet.
    static QStringList told(UserSettings::Finding::Kind kind)
    {
        QStringList paths;
        for (const UserSettings::Finding &finding : UserSettings::instance().takeFindings()) {
            if (finding.kind == kind)
                paths << finding.copy;
        }
        return paths;
    }
    // The copies of the settings file kept aside with `mark`, whole paths.
    QStringList copies(const QString &mark) const
    {
        const QString folder = dataDir() + "/UserConfig";
        QStringList paths;
        for (const QString &name : QDir(folder).entryList({ "QuorexConfig.ini." + mark + "-*" }))
            paths << folder + "/" + name;
        return paths;
    }

private slots:
    void init()
    {
        QVERIFY(dataDir().startsWith(QDir::homePath()) || dataDir().startsWith("/tmp"));
        QDir(dataDir()).removeRecursively();
    }
    void cleanup()
    {
        QFile::setPermissions(dataDir() + "/UserConfig",
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    void firstAndSecondStart()
    {
        {
            DDataManager first;
            QVERIFY(QFileInfo(dataDir() + "/UserConfig").isDir());
            QVERIFY(QFileInfo(dataDir() + "/LogCollect").isDir());
            QVERIFY(!QFileInfo::exists(dataDir() + "/dump"));
            QCOMPARE(first.getUserConfigDir(), dataDir() + "/UserConfig");
            QVERIFY(first.isVersionChanged());
            QVERIFY(!first.isUserConfigEnabled());
            QVERIFY(!first.isLightSynchronize());
            QCOMPARE(first.getCurrentAppIndexNum(), 48);
            QVERIFY(!first.isSupportAnimation());
        }
        QCOMPARE(userValue("Theme/selectThemeIndex").toInt(), 0);
        QCOMPARE(userValue("ThemeBgImage/BgImageIsUsing").toString(), QString("false"));
        QCOMPARE(userValue("oldVersion/VersionInfo").toString(), QString("V_1.04.01"));

        QFile ini(iniPath());
        QVERIFY(ini.open(QIODevice::ReadOnly));
        const QByteArray before = ini.readAll();
        ini.close();
        const QDateTime stamp = QFileInfo(iniPath()).lastModified();
        QTest::qWait(20);
        {
            DDataManager second;
            QVERIFY(!second.isVersionChanged());
        }
        QVERIFY(ini.open(QIODevice::ReadOnly));
        QCOMPARE(ini.readAll(), before);
        QCOMPARE(QFileInfo(iniPath()).lastModified(), stamp);

        // Both starts wrote their start line into the day's log.
        QFile log(todayLogPath());
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QByteArray text = log.readAll();
        QCOMPARE(text.count("__********************--------------------Start collect log:"), 2);
    }

    // A file the reader cannot take whole is renamed aside byte for byte before anything
    // writes it; what could be read of it (the language, the theme) stays in the new file.
    void damagedSettingsAreKeptAside_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("damaged");
        QTest::addColumn<int>("theme");
        QTest::addColumn<QVariant>("language");
        const QByteArray rs(4096, 'R');
        QTest::newRow("binary junk") << QByteArray("\x7f"
                                                   "ELF\x02\x01\x00\x00[x]\xff=\x01\n",
            15) << true << 0 << QVariant();
        QTest::newRow("unclosed section")
            << QByteArray("[Theme\nselectThemeIndex=3\n") << true << 3 << QVariant();
        QTest::newRow("not UTF-8")
            << QByteArray("[Theme]\nselectThemeIndex=3\nx=\xff\xfe\n") << true << 3 << QVariant();
        // The reader parses a group only when a key of it is asked for: the line sits in a
        // group the start reads late.
        QTest::newRow("a line without an equals sign")
            << QByteArray("[Language]\r\nselectLanguageIndex=12\r\n[Theme]\r\nselectThemeIndex="
                          "2\r\n[zzz]\r\nno equals sign\r\n")
            << true << 2 << QVariant(12);
        QTest::newRow("4096 R before a line") << QByteArray(
            "[Language]\nselectLanguageIndex=12\n" + rs + "[Theme]\nselectThemeIndex=1\n")
                                              << true << 0 << QVariant(12);
        QTest::newRow("4096 R after a line") << QByteArray(
            "[Theme]\nselectThemeIndex=1\n[Language]\nselectLanguageIndex=12\n" + rs + "\n")
                                             << true << 1 << QVariant(12);
        QTest::newRow("sound") << QByteArray("[Theme]\r\nselectThemeIndex=3\r\n") << false << 3
                               << QVariant();
        QTest::newRow("byte-order mark")
            << QByteArray("\xEF\xBB\xBF[Language]\r\nselectLanguageIndex=12\r\n[Theme]\r\n"
                          "selectThemeIndex=3\r\n")
            << false << 3 << QVariant(12);
    }
    void damagedSettingsAreKeptAside()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, damaged);
        QFETCH(int, theme);
        QFETCH(QVariant, language);
        QVERIFY(QDir().mkpath(dataDir() + "/UserConfig"));
        {
            QFile ini(iniPath());
            QVERIFY(ini.open(QIODevice::WriteOnly));
            ini.write(bytes);
        }
        // As the program starts: the language step reads and writes its key first.
        QString toldCopy;
        {
            QCOMPARE(DDataManager::prepareUserIni(), DDataManager::UserIniAccess::ReadWrite);
            const QStringList copies = told(UserSettings::Finding::Damaged);
            QCOMPARE(copies.size(), damaged ? 1 : 0);
            toldCopy = copies.value(0);
            QCOMPARE(UserSettings::instance().takeFindings().size(), 0);
            testsupport::SettingsOnDisk::Edit languageStep(iniPath());
            QCOMPARE(languageStep.value("Language/selectLanguageIndex"),
                language.isValid() ? QVariant(language.toString()) : QVariant());
            languageStep.setValue(
                "Language/selectLanguageIndex", language.isValid() ? language : 1);
        }
        {
            DDataManager start;
            Q_UNUSED(start)
        }
        const QStringList aside
            = QDir(dataDir() + "/UserConfig").entryList({ "QuorexConfig.ini.damaged-*" });
        QCOMPARE(userValue("Theme/selectThemeIndex").toInt(), theme);
        if (!damaged) {
            QVERIFY(aside.isEmpty());
            return;
        }
        QCOMPARE(aside.size(), 1);
        QVERIFY(QRegularExpression("^QuorexConfig\\.ini\\.damaged-\\d{8}-\\d{6}$")
                    .match(aside.first())
                    .hasMatch());
        // The notice names the copy with its folder.
        QCOMPARE(toldCopy, dataDir() + "/UserConfig/" + aside.first());
        QFile kept(toldCopy);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), bytes);
        if (language.isValid())
            QCOMPARE(userValue("Language/selectLanguageIndex").toInt(), language.toInt());
        // The new file holds sound values only, every group of it readable.
        const testsupport::SettingsOnDisk::Snapshot ini(iniPath());
        for (const QString &key : ini.allKeys())
            QVERIFY2(!key.contains(QChar::ReplacementCharacter), qPrintable(key));
        QCOMPARE(ini.status(), QSettings::NoError);
        QVERIFY(ini.childGroups().contains("Theme"));
        QVERIFY(!ini.childGroups().contains("zzz"));
        // The next start finds a sound file and sets nothing aside again.
        DDataManager::prepareUserIni();
        QCOMPARE(UserSettings::instance().takeFindings().size(), 0);
        {
            DDataManager again;
        }
        QCOMPARE(
            QDir(dataDir() + "/UserConfig").entryList({ "QuorexConfig.ini.damaged-*" }), aside);
        QCOMPARE(userValue("Theme/selectThemeIndex").toInt(), theme);
    }

    // A settings path that is no regular file is never opened (a pipe would hold the start
    // for good, a device could answer without end): the start goes on with the defaults,
    // held in memory, and leaves the path as it is. A file that refuses writes is read and never
    // written. Either way the user is told, the file named, and the log says so.
    void settingsFileThatCannotBeUsed_data()
    {
        using Access = DDataManager::UserIniAccess;
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("access");
        QTest::addColumn<int>("theme");
        QTest::newRow("pipe") << "fifo" << int(Access::None) << 0;
        QTest::newRow("folder") << "folder" << int(Access::None) << 0;
        QTest::newRow("link to nothing") << "link" << int(Access::None) << 0;
        QTest::newRow("device") << "device" << int(Access::None) << 0;
        QTest::newRow("folder refuses writes") << "readonly" << int(Access::ReadOnly) << 3;
        QTest::newRow("damaged, folder refuses writes")
            << "damaged readonly" << int(Access::ReadOnly) << 3;
    }
    void settingsFileThatCannotBeUsed()
    {
        QFETCH(QString, kind);
        QFETCH(int, access);
        QFETCH(int, theme);
        const QString folder = dataDir() + "/UserConfig";
        QVERIFY(QDir().mkpath(folder));
        QByteArray bytes = "[Theme]\r\nselectThemeIndex=3\r\n";
        if (kind == "damaged readonly")
            bytes += "[zzz]\r\nno equals sign\r\n";
        if (kind == "fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(iniPath()).constData(), 0600), 0);
        else if (kind == "folder")
            QVERIFY(QDir().mkpath(iniPath() + "/inside"));
        else if (kind == "link")
            QVERIFY(QFile::link(folder + "/gone.ini", iniPath()));
        else if (kind == "device")
            QVERIFY(QFile::link("/dev/zero", iniPath()));
        else {
            QFile ini(iniPath());
            QVERIFY(ini.open(QIODevice::WriteOnly));
            ini.write(bytes);
            ini.close();
            QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        }

        QCOMPARE(int(DDataManager::prepareUserIni()), access);
        QVERIFY(!DDataManager::canSaveSettings());
        QVERIFY2(DDataManager::unsavedSettingsNotice().contains(iniPath()),
            qPrintable(DDataManager::unsavedSettingsNotice()));
        QVERIFY(DDataManager::unsavedChangeNotice().contains(iniPath()));
        {
            DDataManager start;
            Q_UNUSED(start)
        }
        // The start read what there was to read and holds its first values in memory.
        const UserSettings &settings = UserSettings::instance();
        QCOMPARE(settings.value("Theme/selectThemeIndex").toInt(), theme);
        QVERIFY(settings.contains("oldVersion/VersionInfo"));

        // The path is as it was.
        struct stat info;
        QCOMPARE(::lstat(QFile::encodeName(iniPath()).constData(), &info), 0);
        if (kind == "fifo")
            QVERIFY(S_ISFIFO(info.st_mode));
        else if (kind == "folder")
            QVERIFY(S_ISDIR(info.st_mode));
        else if (kind == "link" || kind == "device")
            QVERIFY(S_ISLNK(info.st_mode));
        else {
            QFile ini(iniPath());
            QVERIFY(ini.open(QIODevice::ReadOnly));
            QCOMPARE(ini.readAll(), bytes);
            QCOMPARE(QDir(folder).entryList({ "QuorexConfig.ini*" }, QDir::AllEntries),
                QStringList { "QuorexConfig.ini" });
        }
        QFile log(todayLogPath());
        QVERIFY(log.open(QIODevice::ReadOnly));
        QVERIFY(log.readAll().contains(
            (access == int(DDataManager::UserIniAccess::None)
                    ? "Settings file is not a regular file that can be read: "
                    : "Settings file cannot be written: ")
            + QFile::encodeName(iniPath())));

        // Once the path is a file that can be written again, the next start uses it.
        cleanup();
        QFileInfo(iniPath()).isDir() ? QDir(iniPath()).removeRecursively()
                                     : QFile::remove(iniPath());
        QCOMPARE(DDataManager::prepareUserIni(), DDataManager::UserIniAccess::ReadWrite);
        QVERIFY(DDataManager::canSaveSettings());
        QCOMPARE(DDataManager::unsavedSettingsNotice(), QString());
        UserSettings::instance().setValue("Theme/selectThemeIndex", 2);
        QVERIFY(DDataManager::saveUserSettings());
        QCOMPARE(userValue("Theme/selectThemeIndex").toInt(), 2);
    }

    // Comments, which the reader skips (a whole line, or what follows a value) and the writer
    // drops, go aside with the file as it was, byte for byte, once; the values are read as
    // always. A ';' inside a quoted value is no comment.
    void commentLinesAreKeptAside_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("copied");
        QTest::newRow("whole lines") << QByteArray("; my own note\r\n[Language]\r\n"
                                                   "selectLanguageIndex=12\r\n  ; another one\r\n"
                                                   "[Theme]\r\nselectThemeIndex=2\r\n")
                                     << true;
        QTest::newRow("after a value") << QByteArray(
            "[Language]\r\nselectLanguageIndex=12 ; my note\r\n[Theme]\r\n"
            "selectThemeIndex=2\r\n") << true;
        QTest::newRow("after a group's name") << QByteArray(
            "[Language]\r\nselectLanguageIndex=12\r\n[Theme] ; my own note\r\n"
            "selectThemeIndex=2\r\n") << true;
        QTest::newRow("inside quotes")
            << QByteArray("[Language]\r\nselectLanguageIndex=12\r\n[Theme]\r\n"
                          "selectThemeIndex=2\r\nname=\"a;b\"\r\n")
            << false;
    }
    void commentLinesAreKeptAside()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, copied);
        const QString folder = dataDir() + "/UserConfig";
        QVERIFY(QDir().mkpath(folder));
        {
            QFile ini(iniPath());
            QVERIFY(ini.open(QIODevice::WriteOnly));
            ini.write(bytes);
        }
        if (!copied) {
            QCOMPARE(DDataManager::prepareUserIni(), DDataManager::UserIniAccess::ReadWrite);
            QCOMPARE(UserSettings::instance().takeFindings().size(), 0);
            QVERIFY(QDir(folder).entryList({ "QuorexConfig.ini.*" }).isEmpty());
            DDataManager data;
            QCOMPARE(userValue("Theme/selectThemeIndex").toInt(), 2);
            return;
        }
        QCOMPARE(DDataManager::prepareUserIni(), DDataManager::UserIniAccess::ReadWrite);
        const QStringList toldCopies = told(UserSettings::Finding::Notes);
        QCOMPARE(toldCopies.size(), 1);
        const QString toldCopy = toldCopies.first();
        const QStringList copies = QDir(folder).entryList({ "QuorexConfig.ini.notes-*" });
        QCOMPARE(copies.size(), 1);
        QVERIFY(QRegularExpression("^QuorexConfig\\.ini\\.notes-\\d{8}-\\d{6}$")
                    .match(copies.first())
                    .hasMatch());
        QCOMPARE(toldCopy, folder + "/" + copies.first());
        QFile kept(toldCopy);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), bytes);
        QVERIFY(QDir(folder).entryList({ "QuorexConfig.ini.damaged-*" }).isEmpty());
        // The start reads the file's values; the next one makes no second copy.
        for (int start = 0; start < 2; ++start) {
            DDataManager data;
            Q_UNUSED(data)
        }
        QCOMPARE(UserSettings::instance().takeFindings().size(), 0);
        QCOMPARE(QDir(folder).entryList({ "QuorexConfig.ini.notes-*" }), copies);
        QCOMPARE(userValue("Theme/selectThemeIndex").toInt(), 2);
        QCOMPARE(userValue("Language/selectLanguageIndex").toInt(), 12);
    }

    // Someone else turns the settings file, while the program runs, into one the program
    // would not write over unseen: the save keeps it (copied aside, or renamed aside whole
    // when far too large), says so, and then writes the program's change.
    void aSaveKeepsAFileChangedMeanwhile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("mark");
        QTest::addColumn<QVariant>("language");
        QTest::newRow("damaged") << QByteArray("[Language]\nselectLanguageIndex=7\n[zzz\n")
                                 << int(UserSettings::Finding::Damaged) << "damaged" << QVariant(7);
        QTest::newRow("far too large")
            << QByteArray("[Language]\nselectLanguageIndex=7\n")
                + QByteArray(int(UserSettings::kSizeLimit), ';')
            << int(UserSettings::Finding::Oversized) << "damaged" << QVariant();
        QTest::newRow("comments") << QByteArray("[Language] ; mine\nselectLanguageIndex=7\n")
                                  << int(UserSettings::Finding::Notes) << "notes" << QVariant(7);
    }
    void aSaveKeepsAFileChangedMeanwhile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, kind);
        QFETCH(QString, mark);
        QFETCH(QVariant, language);
        {
            DDataManager start;
            Q_UNUSED(start)
        }
        {
            QFile ini(iniPath());
            QVERIFY(ini.open(QIODevice::WriteOnly));
            QCOMPARE(ini.write(bytes), qint64(bytes.size()));
        }
        UserSettings &settings = UserSettings::instance();
        settings.takeFindings();
        settings.setValue("Theme/selectThemeIndex", 3);
        QVERIFY(settings.save());

        const QString folder = dataDir() + "/UserConfig";
        const QStringList copies = QDir(folder).entryList({ "QuorexConfig.ini." + mark + "-*" });
        QCOMPARE(copies.size(), 1);
        const QList<UserSettings::Finding> kept = settings.takeFindings();
        QCOMPARE(kept.size(), 1);
        QCOMPARE(int(kept.first().kind), kind);
        QCOMPARE(kept.first().copy, folder + "/" + copies.first());
        QFile copy(folder + "/" + copies.first());
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QVERIFY(copy.readAll() == bytes);
        QCOMPARE(userValue("Theme/selectThemeIndex").toInt(), 3);
        QCOMPARE(userValue("Language/selectLanguageIndex"),
            language.isValid() ? QVariant(language.toString()) : QVariant());
    }

    // The same, found when a view takes in the file as it is now (the settings dialog opens):
    // kept and told there, once; the save after it finds nothing more to keep.
    void aRefreshKeepsAFileChangedMeanwhile_data() { aSaveKeepsAFileChangedMeanwhile_data(); }
    void aRefreshKeepsAFileChangedMeanwhile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, kind);
        QFETCH(QString, mark);
        QFETCH(QVariant, language);
        start();
        QVERIFY(writeFile(iniPath(), bytes));
        UserSettings &settings = UserSettings::instance();
        settings.takeFindings();
        QSignalSpy found(&settings, &UserSettings::newFindings);
        settings.refresh();
        QCOMPARE(copies(mark).size(), 1);
        QCOMPARE(found.count(), 1);
        const QList<UserSettings::Finding> kept = settings.takeFindings();
        QCOMPARE(kept.size(), 1);
        QCOMPARE(int(kept.first().kind), kind);
        QCOMPARE(kept.first().copy, copies(mark).first());
        QVERIFY(fileBytes(copies(mark).first()) == bytes);
        QCOMPARE(settings.value("Language/selectLanguageIndex"),
            language.isValid() ? QVariant(language.toString()) : QVariant());

        settings.setValue("Theme/selectThemeIndex", 3);
        QVERIFY(settings.save());
        QCOMPARE(copies(mark).size(), 1);
        QCOMPARE(found.count(), 1);
        QCOMPARE(userValue("Theme/selectThemeIndex").toInt(), 3);
        QCOMPARE(userValue("Language/selectLanguageIndex"),
            language.isValid() ? QVariant(language.toString()) : QVariant());
    }

    // A damaged file's repair writes every readable value that can be written back, and
    // leaves out one that reads but cannot be written (it is in the exact copy), whether the
    // start, a save or a refresh finds the damage: never an empty file.
    void aRepairLeavesOutWhatCannotBeWritten_data()
    {
        QTest::addColumn<QString>("reader");
        QTest::newRow("start") << "start";
        QTest::newRow("save") << "save";
        QTest::newRow("refresh") << "refresh";
    }
    void aRepairLeavesOutWhatCannotBeWritten()
    {
        QFETCH(QString, reader);
        const QByteArray bytes = "[MinimizeToTray]\nisMinimizeToTray=false\n[Mine]\nnote=42\n"
                                 "[Theme]\nselectThemeIndex=2\n[X]\nv=@Variant(\\0\\0\\0\\x1f)\n"
                                 "junk line\n";
        QVERIFY(QDir().mkpath(dataDir() + "/UserConfig"));
        UserSettings &settings = UserSettings::instance();
        if (reader == "start") {
            QVERIFY(writeFile(iniPath(), bytes));
            start();
            QCOMPARE(told(UserSettings::Finding::Damaged), copies("damaged"));
        } else {
            start();
            QVERIFY(writeFile(iniPath(), bytes));
            settings.setValue("CloseToTray/isCloseToTray", true);
            if (reader == "refresh")
                settings.refresh();
            QVERIFY(settings.save());
        }
        QCOMPARE(copies("damaged").size(), 1);
        QVERIFY(fileBytes(copies("damaged").first()) == bytes);
        const QMap<QString, QVariant> values = valuesOf(iniPath());
        QCOMPARE(values.value("MinimizeToTray/isMinimizeToTray"), QVariant("false"));
        QCOMPARE(values.value("Mine/note"), QVariant("42"));
        QCOMPARE(values.value("Theme/selectThemeIndex"), QVariant("2"));
        QVERIFY(!values.contains("X/v"));
        if (reader != "start")
            QCOMPARE(values.value("CloseToTray/isCloseToTray"), QVariant("true"));
        QCOMPARE(settings.value("Mine/note").toString(), QString("42"));
    }

    // A damaged file's readable values hold what a save of the same file without the
    // damage holds, byte for byte: text in UTF-8 as the user wrote it, escapes as
    // QSettings wrote them, quoted values.
    void aRepairKeepsWhatASaveKeeps()
    {
        const QByteArray sound = "[Mine]\nname=Gr\xc3\xb6\xc3\x9f"
                                 "e\ncjk=\xe4\xb8\xad\xe6\x96\x87\n"
                                 "eur=5 \xe2\x82\xac\nescaped=a\\x1b\nquoted=\"a;b\"\n"
                                 "[Theme]\nselectThemeIndex=2\n";
        const QByteArray damaged = sound + "[Damage]\njunk line\n";
        QVERIFY(QDir().mkpath(dataDir() + "/UserConfig"));
        // What QSettings writes of the sound file on a save.
        const QString saved = dataDir() + "/sound.ini";
        QVERIFY(writeFile(saved, sound));
        const QMap<QString, QVariant> values = valuesOf(saved);
        QCOMPARE(values.size(), 6);
        {
            QSettings save(saved, QSettings::IniFormat);
            save.setValue("Theme/selectThemeIndex", "2");
        }

        QVERIFY(writeFile(iniPath(), damaged));
        QCOMPARE(DDataManager::prepareUserIni(), DDataManager::UserIniAccess::ReadWrite);
        QCOMPARE(copies("damaged").size(), 1);
        QCOMPARE(valuesOf(iniPath()), values);
        QCOMPARE(fileBytes(iniPath()), fileBytes(saved));
        QCOMPARE(UserSettings::instance().value("Mine/name").toString(),
            values.value("Mine/name").toString());
        // The start goes on.
        DDataManager data;
        Q_UNUSED(data)
    }

    // A damaged file whose copy aside cannot be made (a full disk), or whose repair cannot be
    // written after its copy (the writes refused; as a kill between the two steps leaves
    // it): the path keeps the user's file byte for byte, the program goes on with what it
    // could read, and the user is told once that the file was left as it is. When writes
    // work again, a save (or the next start, after a quit) copies it once and writes the
    // repair.
    void aRepairThatCannotBeWrittenLeavesTheFile_data()
    {
        QTest::addColumn<QString>("reader");
        QTest::addColumn<bool>("copyFails");
        for (const char *reader : { "start", "save", "refresh" }) {
            QTest::addRow("%s, full disk", reader) << reader << true;
            QTest::addRow("%s, writes refused", reader) << reader << false;
        }
    }
    void aRepairThatCannotBeWrittenLeavesTheFile()
    {
        QFETCH(QString, reader);
        QFETCH(bool, copyFails);
        const QByteArray bytes = "[MinimizeToTray]\nisMinimizeToTray=false\n[Mine]\nnote=42\n"
                                 "[Theme]\nselectThemeIndex=2\njunk line\n";
        const QString folder = dataDir() + "/UserConfig";
        testsupport::FullFolder disk(folder);
        const auto refuse = [&](bool on) {
            if (copyFails)
                on ? disk.fill() : disk.makeRoom();
            else
                SettingsFile::setWriteError(on ? ENOSPC : 0);
        };
        auto allow = qScopeGuard([&] { refuse(false); });
        UserSettings &settings = UserSettings::instance();
        // The dialog's change: refused and taken back.
        const auto refusedChange = [&] {
            settings.setValue("CloseToTray/isCloseToTray", true);
            QVERIFY(!settings.save());
            settings.discardChange("CloseToTray/isCloseToTray");
        };
        if (reader == "start") {
            QVERIFY(writeFile(iniPath(), bytes));
            refuse(true);
            start();
        } else {
            start();
            settings.takeFindings();
            QVERIFY(writeFile(iniPath(), bytes));
            refuse(true);
            if (reader == "refresh")
                settings.refresh();
            refusedChange();
        }
        const QList<UserSettings::Finding> left = settings.takeFindings();
        QCOMPARE(left.size(), 1);
        QCOMPARE(left.first().kind, UserSettings::Finding::LeftAsItIs);
        QCOMPARE(fileBytes(iniPath()), bytes);
        QCOMPARE(copies("damaged").size(), copyFails ? 0 : 1);
        for (const QString &copy : copies("damaged"))
            QCOMPARE(fileBytes(copy), bytes);
        QCOMPARE(settings.value("Theme/selectThemeIndex").toInt(), 2);
        QCOMPARE(settings.value("Mine/note").toString(), QString("42"));
        QCOMPARE(settings.value("MinimizeToTray/isMinimizeToTray").toString(), QString("false"));
        // Refused again: the save says so, the user is not told twice.
        refusedChange();
        QCOMPARE(settings.takeFindings().size(), 0);
        QCOMPARE(fileBytes(iniPath()), bytes);

        refuse(false);
        if (reader == "start") {
            // The user quits; the next start finds the file as it was.
            start();
        } else {
            settings.setValue("CloseToTray/isCloseToTray", true);
            QVERIFY(settings.save());
        }
        QCOMPARE(copies("damaged").size(), 1);
        QCOMPARE(fileBytes(copies("damaged").first()), bytes);
        QCOMPARE(told(UserSettings::Finding::Damaged), copies("damaged"));
        const QMap<QString, QVariant> values = valuesOf(iniPath());
        QCOMPARE(values.value("Theme/selectThemeIndex").toString(), QString("2"));
        QCOMPARE(values.value("Mine/note").toString(), QString("42"));
        QCOMPARE(values.value("MinimizeToTray/isMinimizeToTray").toString(), QString("false"));
        if (reader != "start")
            QCOMPARE(values.value("CloseToTray/isCloseToTray").toString(), QString("true"));
    }

    // The user writes the file anew by hand after it was left as it is: the program's next
    // save builds on that file, never on what it read of the damaged one.
    void aHandEditAfterALeftFileIsKept()
    {
        const QString folder = dataDir() + "/UserConfig";
        testsupport::FullFolder disk(folder);
        QVERIFY(writeFile(iniPath(),
            "[MinimizeToTray]\nisMinimizeToTray=false\n[Mine]\nnote=42\n[Theme]\n"
            "selectThemeIndex=2\njunk line\n"));
        disk.fill();
        start();
        disk.makeRoom();
        const QByteArray edited = "[Mine]\nnote=43\n[Theme]\nselectThemeIndex=3\n";
        QVERIFY(writeFile(iniPath(), edited));
        UserSettings &settings = UserSettings::instance();
        settings.setValue("CloseToTray/isCloseToTray", true);
        QVERIFY(settings.save());
        const QMap<QString, QVariant> values = valuesOf(iniPath());
        QCOMPARE(values.value("Theme/selectThemeIndex").toString(), QString("3"));
        QCOMPARE(values.value("Mine/note").toString(), QString("43"));
        QVERIFY(!values.contains("MinimizeToTray/isMinimizeToTray"));
        QCOMPARE(values.value("CloseToTray/isCloseToTray").toString(), QString("true"));
        QCOMPARE(settings.value("Mine/note").toString(), QString("43"));
    }

    // A damaged file with nothing that can be written back (junk, an entry the writer
    // drops): the start copies it and leaves it at its path, never an empty file; the first
    // save with something to write puts the program's values over it.
    void aRepairWithNothingToWriteLeavesTheFile()
    {
        const QByteArray bytes = "=dropped\njunk line\n";
        QVERIFY(QDir().mkpath(dataDir() + "/UserConfig"));
        QVERIFY(writeFile(iniPath(), bytes));
        QCOMPARE(DDataManager::prepareUserIni(), DDataManager::UserIniAccess::ReadWrite);
        QCOMPARE(fileBytes(iniPath()), bytes);
        QCOMPARE(copies("damaged").size(), 1);
        QCOMPARE(fileBytes(copies("damaged").first()), bytes);
        {
            DDataManager data;
            Q_UNUSED(data)
        }
        QCOMPARE(copies("damaged").size(), 1);
        QCOMPARE(told(UserSettings::Finding::Damaged), copies("damaged"));
        QCOMPARE(valuesOf(iniPath()).value("Theme/selectThemeIndex").toString(), QString("0"));
    }

    // The settings file is a link into a folder of the user's: whatever goes aside, the copy
    // holds the bytes of what the link names, the link stays and names the same file, which
    // gets the program's values.
    void aLinkedFileStaysALink_data() { aSaveKeepsAFileChangedMeanwhile_data(); }
    void aLinkedFileStaysALink()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, kind);
        QFETCH(QString, mark);
        QFETCH(QVariant, language);
        const QString own = dataDir() + "/mine/quorex.ini";
        QVERIFY(QDir().mkpath(dataDir() + "/mine"));
        QVERIFY(QDir().mkpath(dataDir() + "/UserConfig"));
        QVERIFY(writeFile(own, bytes));
        QVERIFY(QFile::link(own, iniPath()));
        start();
        QVERIFY(QFileInfo(iniPath()).isSymLink());
        QCOMPARE(QFileInfo(iniPath()).symLinkTarget(), own);
        QCOMPARE(copies(mark).size(), 1);
        QVERIFY(QFileInfo(copies(mark).first()).isFile()
            && !QFileInfo(copies(mark).first()).isSymLink());
        QVERIFY(fileBytes(copies(mark).first()) == bytes);
        const QList<UserSettings::Finding> kept = UserSettings::instance().takeFindings();
        QCOMPARE(kept.size(), 1);
        QCOMPARE(int(kept.first().kind), kind);
        QCOMPARE(kept.first().copy, copies(mark).first());
        QVERIFY(QFileInfo(own).size() < 4096);
        const QMap<QString, QVariant> values = valuesOf(own);
        QCOMPARE(values.value("Language/selectLanguageIndex"),
            language.isValid() ? QVariant(language.toString()) : QVariant());
        QCOMPARE(values.value("Theme/selectThemeIndex").toString(), QString("0"));
        QCOMPARE(QDir(dataDir() + "/mine").entryList(QDir::Files), QStringList { "quorex.ini" });
        // A change goes through the link too.
        UserSettings::instance().setValue("Theme/selectThemeIndex", 3);
        QVERIFY(UserSettings::instance().save());
        QVERIFY(QFileInfo(iniPath()).isSymLink());
        QCOMPARE(valuesOf(own).value("Theme/selectThemeIndex").toString(), QString("3"));
        QCOMPARE(copies(mark).size(), 1);
    }

    // A file with comments whose copy cannot be made (a full disk) is never written over:
    // the start takes its values and tells once that it was left as it is; a save fails and
    // says so; once there is room, the next save copies it and then writes.
    void aCommentIsNeverWrittenOverWithoutItsCopy_data()
    {
        aRepairLeavesOutWhatCannotBeWritten_data();
    }
    void aCommentIsNeverWrittenOverWithoutItsCopy()
    {
        QFETCH(QString, reader);
        const QByteArray bytes = "; my own note\n[Theme]\nselectThemeIndex=2\n";
        const QString folder = dataDir() + "/UserConfig";
        testsupport::FullFolder disk(folder);
        UserSettings &settings = UserSettings::instance();
        if (reader == "start") {
            QVERIFY(writeFile(iniPath(), bytes));
            disk.fill();
            start();
        } else {
            start();
            settings.takeFindings();
            QVERIFY(writeFile(iniPath(), bytes));
            disk.fill();
            if (reader == "refresh")
                settings.refresh();
        }
        settings.setValue("CloseToTray/isCloseToTray", true);
        QVERIFY(!settings.save());
        QVERIFY(!settings.save());
        const QList<UserSettings::Finding> left = settings.takeFindings();
        QCOMPARE(left.size(), 1);
        QCOMPARE(left.first().kind, UserSettings::Finding::LeftAsItIs);
        QCOMPARE(fileBytes(iniPath()), bytes);
        QCOMPARE(settings.value("Theme/selectThemeIndex").toInt(), 2);
        QVERIFY(copies("notes").isEmpty());

        disk.makeRoom();
        QVERIFY(settings.save());
        QCOMPARE(copies("notes").size(), 1);
        QCOMPARE(fileBytes(copies("notes").first()), bytes);
        QCOMPARE(told(UserSettings::Finding::Notes), copies("notes"));
        const QMap<QString, QVariant> values = valuesOf(iniPath());
        QCOMPARE(values.value("Theme/selectThemeIndex").toString(), QString("2"));
        QCOMPARE(values.value("CloseToTray/isCloseToTray").toString(), QString("true"));
    }

    // Another program (an editor) changes the settings file while the program runs: the
    // program's next save keeps that change and puts its own on top, as a QSettings on the
    // file would.
    void outsideChangesAreKeptBySaves()
    {
        {
            DDataManager start;
            Q_UNUSED(start)
        }
        setUserValue("Language/selectLanguageIndex", 5);
        setUserValue("Theme/selectThemeIndex", 1);
        UserSettings::instance().setValue("Theme/selectThemeIndex", 3);
        QVERIFY(DDataManager::saveUserSettings());
        QCOMPARE(userValue("Language/selectLanguageIndex").toInt(), 5);
        QCOMPARE(userValue("Theme/selectThemeIndex").toInt(), 3);
        QCOMPARE(userValue("oldVersion/VersionInfo").toString(), QString("V_1.04.01"));
        QCOMPARE(UserSettings::instance().value("Language/selectLanguageIndex").toInt(), 5);
    }

    // A settings file far beyond any the program writes is never read: it goes aside whole,
    // byte for byte, and the start goes on with the defaults in a new file.
    void oversizedSettingsAreSetAside()
    {
        const QString folder = dataDir() + "/UserConfig";
        QVERIFY(QDir().mkpath(folder));
        const QByteArray bytes
            = "[Theme]\r\nselectThemeIndex=2\r\n" + QByteArray(16 * 1024 * 1024, ';') + "\r\n";
        {
            QFile ini(iniPath());
            QVERIFY(ini.open(QIODevice::WriteOnly));
            QCOMPARE(ini.write(bytes), qint64(bytes.size()));
        }
        {
            DDataManager start;
            Q_UNUSED(start)
        }
        const QStringList aside = QDir(folder).entryList({ "QuorexConfig.ini.damaged-*" });
        QCOMPARE(aside.size(), 1);
        QCOMPARE(
            told(UserSettings::Finding::Oversized), QStringList { folder + "/" + aside.first() });
        QCOMPARE(UserSettings::instance().takeFindings().size(), 0);
        QFile kept(folder + "/" + aside.first());
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QVERIFY(kept.readAll() == bytes);
        QVERIFY(QFileInfo(iniPath()).size() < 4096);
        QCOMPARE(userValue("Theme/selectThemeIndex").toInt(), 0);
        QVERIFY(userValue("oldVersion/VersionInfo").isValid());
        QFile log(todayLogPath());
        QVERIFY(log.open(QIODevice::ReadOnly));
        QVERIFY(log.readAll().contains("Settings file is far larger than the program writes"));
    }

    void olderStoredVersionCountsAsChange()
    {
        {
            DDataManager first;
        }
        setUserValue("oldVersion/VersionInfo", "V_1.03.00");
        {
            DDataManager next;
            QVERIFY(next.isVersionChanged());
        }
        QCOMPARE(userValue("oldVersion/VersionInfo").toString(), QString("V_1.04.01"));
    }

    void themeChoice_data()
    {
        QTest::addColumn<int>("storedIndex");
        QTest::addColumn<int>("indexAfter");
        QTest::addColumn<QString>("checkedColor");
        QTest::newRow("black") << 0 << 0 << "255,130,0";
        QTest::newRow("light") << 1 << 1 << "135,10,15";
        QTest::newRow("blue") << 2 << 2 << "225,245,255";
        QTest::newRow("pink") << 3 << 3 << "255,215,255";
        QTest::newRow("other without the user-config switch") << 4 << 0 << "255,130,0";
        // An index no theme has counts as absent: the dark theme, and the value mended.
        QTest::newRow("unknown index") << 9 << 0 << "255,130,0";
        QTest::newRow("one past the last") << 5 << 0 << "255,130,0";
        QTest::newRow("negative") << -1 << 0 << "255,130,0";
    }
    void themeChoice()
    {
        QFETCH(int, storedIndex);
        QFETCH(int, indexAfter);
        QFETCH(QString, checkedColor);
        QDir().mkpath(dataDir() + "/UserConfig");
        setUserValue("Theme/selectThemeIndex", storedIndex);
        {
            DDataManager data;
            QCOMPARE(data.getThemeColorInfo().TextCheckedColor, checkedColor);
            QCOMPARE(data.getThemeColorInfo().TextFont, QString("Microsoft YaHei"));
        }
        QCOMPARE(userValue("Theme/selectThemeIndex").toInt(), indexAfter);
    }

    void opacityFollowsTheBackgroundSwitch()
    {
        DDataManager data;
        QCOMPARE(data.getThemeColorInfo().MainWidgetBgColor, QString("30,30,30"));
        QCOMPARE(data.getThemeColorInfo().HomeBgColor, QString("30,30,30"));
        // Trailing blank in the file is not part of the value.
        QCOMPARE(
            data.getThemeColorInfo().DeviceLeftAreaItemTextDefaultColor, QString("185,185,185"));

        data.setBgImageUsing(true);
        data.loadThemeConfig(0);
        QCOMPARE(data.getThemeColorInfo().MainWidgetBgColor, QString("30,30,30,128"));
        QCOMPARE(data.getThemeColorInfo().HomeBgColor, QString("30,30,30,1"));
        data.loadThemeConfig(2);
        QCOMPARE(data.getThemeColorInfo().MainWidgetBgColor, QString("69,103,164"));

        QCOMPARE(data.stripColorOpacity("1,2,3,4"), QString("1,2,3,4"));
        data.setBgImageUsing(false);
        QCOMPARE(data.stripColorOpacity("1,2,3,4"), QString("1,2,3"));
        QCOMPARE(data.stripColorOpacity("1,2,3"), QString("1,2,3"));
        QCOMPARE(data.stripColorOpacity(""), QString(""));
        QCOMPARE(data.stripColorOpacity("1,2,3,4,5"), QString("1,2,3,4,5"));
    }

    void everyThemeFileFillsEveryField()
    {
        DDataManager data;
        for (int index = 0; index <= 4; ++index) {
            data.loadThemeConfig(index);
            const ThemeColorInfo theme = data.getThemeColorInfo();
            for (const ThemeColorField &field : themeColorFields()) {
                const QString value = theme.*(field.member);
                QVERIFY2(!value.isEmpty(), field.key);
                if (QByteArray(field.key) != "TextFont")
                    QVERIFY2(
                        QRegularExpression("^\\d{1,3},\\d{1,3},\\d{1,3}$").match(value).hasMatch(),
                        qPrintable(QString("%1 %2 = %3").arg(index).arg(field.key, value)));
            }
        }
    }

    void fontsAndLookups()
    {
        DDataManager data;
        QCOMPARE(data.getFont(0).family(), QString("Microsoft YaHei"));
        QCOMPARE(data.getFont(0), data.getFont(1)); // switch off: the fallback for both
        data.setUseFontStatus(true);
        QCOMPARE(data.getFont(0).weight(), 75);
        QCOMPARE(data.getFont(1).weight(), 50);
        QCOMPARE(data.getFont(1).pointSize(), 10);
        QCOMPARE(data.getFont(7), data.getFont(-1));

        QCOMPARE(data.getHidLanguageNum("absent model"), 31);
        HidListInfo info;
        info.LanguageNum = 91;
        data.setHidInfoMap({ { "present model", info } });
        QCOMPARE(data.getHidLanguageNum("present model"), 91);

        const QFont font = data.getFont(1);
        QCOMPARE(data.elideText(font, "ok", 1000), QString("ok"));
        const QString elided = data.elideText(font, QString(200, 'W'), 60);
        QVERIFY(elided.endsWith(QChar(0x2026)));
        QVERIFY(QFontMetrics(font).horizontalAdvance(elided) <= 60);
    }
};

QTEST_MAIN(TestDataManager)
#include "test_datamanager.moc"
