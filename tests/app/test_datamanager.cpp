#include "damagedfile.h"
#include "ddatamanager.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QSettings>
#include <QStandardPaths>
#include <QtTest>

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
    void setUserValue(const QString &key, const QVariant &value)
    {
        QSettings ini(iniPath(), QSettings::IniFormat);
        ini.setValue(key, value);
    }
    QVariant userValue(const QString &key)
    {
        QSettings ini(iniPath(), QSettings::IniFormat);
        return ini.value(key);
    }

private slots:
    void init()
    {
        QVERIFY(dataDir().startsWith(QDir::homePath()) || dataDir().startsWith("/tmp"));
        QDir(dataDir()).removeRecursively();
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
        const QDate d = QDate::currentDate();
        QFile log(QString("%1/LogCollect/%2-%3-%4_Log.txt")
                      .arg(dataDir())
                      .arg(d.year())
                      .arg(d.month())
                      .arg(d.day()));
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
        QString told;
        {
            const QString aside = DDataManager::setAsideDamagedUserIni();
            QCOMPARE(aside.isEmpty(), !damaged);
            told = takeDamagedSettingsCopy();
            QCOMPARE(told.isEmpty(), !damaged);
            QCOMPARE(takeDamagedSettingsCopy(), QString());
            QSettings languageStep(iniPath(), QSettings::IniFormat);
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
        QCOMPARE(told, dataDir() + "/UserConfig/" + aside.first());
        QFile kept(told);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), bytes);
        if (language.isValid())
            QCOMPARE(userValue("Language/selectLanguageIndex").toInt(), language.toInt());
        // The new file holds sound values only, every group of it readable.
        QSettings ini(iniPath(), QSettings::IniFormat);
        for (const QString &key : ini.allKeys())
            QVERIFY2(!key.contains(QChar::ReplacementCharacter), qPrintable(key));
        QCOMPARE(ini.status(), QSettings::NoError);
        QVERIFY(ini.childGroups().contains("Theme"));
        QVERIFY(!ini.childGroups().contains("zzz"));
        // The next start finds a sound file and sets nothing aside again.
        QCOMPARE(DDataManager::setAsideDamagedUserIni(), QString());
        {
            DDataManager again;
        }
        QCOMPARE(
            QDir(dataDir() + "/UserConfig").entryList({ "QuorexConfig.ini.damaged-*" }), aside);
        QCOMPARE(userValue("Theme/selectThemeIndex").toInt(), theme);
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
