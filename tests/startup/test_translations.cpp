#include "ddatamanager.h"
#include "qtlinguist.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMetaEnum>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

class TestTranslations : public QObject
{
    Q_OBJECT

    static QString login() { return QCoreApplication::translate("DLoginWidget", "Login"); }

    static QStringList languageKeys()
    {
        QStringList keys;
        const QMetaEnum languages = QMetaEnum::fromType<QtLinguist::Language>();
        for (int i = 0; i < languages.keyCount(); ++i)
            keys << QLatin1String(languages.key(i));
        return keys;
    }

    struct TsFile
    {
        bool readable = false;
        QSet<QString> texts; // "context/source"
        QStringList untranslated; // texts without a finished, non-empty translation
    };

    static TsFile readTs(const QString &path)
    {
        TsFile result;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return result;
        QXmlStreamReader xml(&file);
        QString context;
        QString text;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (xml.name() == QLatin1String("source")) {
                text = context + QLatin1Char('/') + xml.readElementText();
                result.texts.insert(text);
            } else if (xml.name() == QLatin1String("translation")) {
                const bool finished = xml.attributes().value(QLatin1String("type")).isEmpty();
                if (!finished || xml.readElementText().isEmpty())
                    result.untranslated << text;
            }
        }
        result.readable = !xml.hasError();
        return result;
    }

private slots:
    void localeTable_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("language");
        QTest::newRow("Chinese, China") << "zh_CN" << 1;
        QTest::newRow("Chinese, Taiwan") << "zh_TW" << 2;
        QTest::newRow("Chinese, Hong Kong") << "zh_HK" << 2;
        QTest::newRow("Chinese, Singapore") << "zh_SG" << 2;
        QTest::newRow("Portuguese, Brazil") << "pt_BR" << 9;
        QTest::newRow("Arabic") << "ar_EG" << 7;
        QTest::newRow("Ukrainian") << "uk_UA" << 14;
        QTest::newRow("Czech") << "cs_CZ" << 15;
        QTest::newRow("English, UK") << "en_GB" << 3;
        QTest::newRow("Dutch has no translation") << "nl_NL" << 3;
    }

    void localeTable()
    {
        QFETCH(QString, locale);
        QFETCH(int, language);
        QCOMPARE(QtLinguist::languageForLocale(QLocale(locale)), language);
    }

    void fileNames()
    {
        QtLinguist linguist;
        QCOMPARE(linguist.fileName(1), QString("Zh_SM.qm"));
        QCOMPARE(linguist.fileName(9), QString("Portugal.qm"));
        QCOMPARE(linguist.fileName(15), QString("Czech.qm"));
        QVERIFY(linguist.fileName(0).isEmpty());
        QVERIFY(linguist.fileName(16).isEmpty());
        QCOMPARE(linguist.translationFolder(), DDataManager::programDataDir() + "/translation");
    }

    // Beside the executable in the build tree, under share/ once installed.
    void programFilesFolder()
    {
        QTemporaryDir root;
        const QString build = root.filePath("build/bin");
        const QString prefix = root.filePath("usr");
        QVERIFY(QDir().mkpath(build + "/translation"));
        QVERIFY(QDir().mkpath(prefix + "/bin"));
        QCOMPARE(DDataManager::programDataDirFor(build), build);
        // Installed, but its share folder is missing: the executable's own folder.
        QCOMPARE(DDataManager::programDataDirFor(prefix + "/bin"), prefix + "/bin");
        QVERIFY(QDir().mkpath(prefix + "/share/VelmarkKeyboard/translation"));
        QCOMPARE(DDataManager::programDataDirFor(prefix + "/bin"),
            prefix + "/share/VelmarkKeyboard");

        // Only a build folder (its cache beside bin/) counts as a build tree.
        QVERIFY(!DDataManager::runsFromBuildTreeAt(build));
        QFile cache(root.filePath("build/CMakeCache.txt"));
        QVERIFY(cache.open(QIODevice::WriteOnly));
        cache.close();
        QVERIFY(DDataManager::runsFromBuildTreeAt(build));
        QVERIFY(!DDataManager::runsFromBuildTreeAt(prefix + "/bin"));
    }

    // German is there, Polish is not: a failed load falls back to English, an unknown
    // value changes nothing.
    void loadAndFallBack()
    {
        QTemporaryDir folder;
        QVERIFY(QFile::copy(VELMARK_TRANSLATION_DIR "/German.qm", folder.filePath("German.qm")));
        QtLinguist linguist;
        linguist.setTranslationFolder(folder.path());

        QVERIFY(linguist.loadLanguage(QtLinguist::German));
        QCOMPARE(login(), QString("Anmelden"));
        QVERIFY(!linguist.loadLanguage(99));
        QVERIFY(!linguist.loadLanguage(0));
        QCOMPARE(login(), QString("Anmelden"));
        QVERIFY(!linguist.loadLanguage(QtLinguist::Polish));
        QCOMPARE(login(), QString("Login"));
        QVERIFY(linguist.loadLanguage(QtLinguist::German));
        QCOMPARE(login(), QString("Anmelden"));
    }

    // Every language has a compiled file beside the program, and every text of the
    // program is translated in every source file.
    void shippedTranslations_data()
    {
        QTest::addColumn<QString>("key");
        for (const QString &key : languageKeys())
            QTest::newRow(qPrintable(key)) << key;
    }

    void shippedTranslations()
    {
        QFETCH(QString, key);
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(VELMARK_TRANSLATION_DIR "/%1.qm").arg(key)));
        const QString text = translator.translate("DLoginWidget", "Login");
        QVERIFY(!text.isEmpty());
        if (key != QLatin1String("English"))
            QVERIFY2(text != QLatin1String("Login"), qPrintable(text));

        const TsFile source = readTs(QStringLiteral(VELMARK_TS_DIR "/%1.ts").arg(key));
        QVERIFY(source.readable);
        QVERIFY2(source.untranslated.isEmpty(), qPrintable(source.untranslated.join(", ")));
        // Every file carries the same texts as the English one.
        QCOMPARE(source.texts, readTs(QStringLiteral(VELMARK_TS_DIR "/English.ts")).texts);
    }
};

QTEST_GUILESS_MAIN(TestTranslations)
#include "test_translations.moc"
