/*
 * Checks how the program chooses, finds and loads its translations, and whether the shipped
 * translations are complete. It covers how a locale maps to a language number and how that number
 * maps to a compiled file. It covers where the translation folder lies in a build tree and in an
 * install, and what a failed load leaves in place. readTs parses each .ts source directly, so the
 * data-driven slots can require full and consistent coverage for every QtLinguist::Language key. A
 * few slots install a QTranslator on the application and read a real label in that language.
 */
#include "ddatamanager.h"
#include "macroevents.h"
#include "qtlinguist.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QMetaEnum>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

class TestTranslations : public QObject
{
    Q_OBJECT

    static QString login() { return QCoreApplication::translate("DLoginWidget", "Login"); }

    // Reads the enumerator names of QtLinguist::Language from Qt's meta-object data, in
    // declaration order. These names are also the base names of the .ts and .qm files, so a
    // language added to the enum gets its own rows below.
    static QStringList languageKeys()
    {
        QStringList keys;
        const QMetaEnum languages = QMetaEnum::fromType<QtLinguist::Language>();
        for (int i = 0; i < languages.keyCount(); ++i)
            keys << QLatin1String(languages.key(i));
        return keys;
    }

    // Holds what readTs gathers from one .ts file. The default value, with readable false, is what
    // an unopenable file yields.
    struct TsFile
    {
        // True only when the XML parsed without error and no message held a second source.
        bool readable = false;
        QSet<QString> texts; // "context/source"
        QStringList untranslated; // texts without a finished, non-empty translation
        // Keyed by the bare source, so one English text used in several contexts lands in a single
        // list; oneTranslationPerText compares the entries of that list.
        QHash<QString, QStringList> bySource; // source -> "translation (context)" of each use
    };

    // Walks the XML as a stream and keeps the last context name and source seen. Each translation
    // is therefore credited to the message whose source came just before it, which depends on the
    // .ts order of name, source, translation.
    static TsFile readTs(const QString &path)
    {
        TsFile result;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return result;
        QXmlStreamReader xml(&file);
        QString context;
        QString source;
        QString text;
        // Counts the sources of the current message; every message start resets it.
        int sources = 0;
        bool malformed = false;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            // A context's name sets the prefix of every following key until the next context
            // begins.
            if (xml.name() == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (xml.name() == QLatin1String("message")) {
                sources = 0;
            } else if (xml.name() == QLatin1String("source")) {
                // A message pairs one source with one translation: a second source in
                // the same message hides the first from the compiled file.
                if (++sources > 1)
                    malformed = true;
                source = xml.readElementText();
                // For example, context DLoginWidget with source Login gives the key
                // DLoginWidget/Login.
                text = context + QLatin1Char('/') + source;
                result.texts.insert(text);
            } else if (xml.name() == QLatin1String("translation")) {
                const QStringRef type = xml.attributes().value(QLatin1String("type"));
                if (type == QLatin1String("vanished") || type == QLatin1String("obsolete")) {
                    // Kept for the translators by the update; no longer a text of the program.
                    result.texts.remove(text);
                    // Skipping the element here keeps a retired text out of untranslated and
                    // bySource, so it can cause neither a failure nor a clash.
                    xml.skipCurrentElement();
                    continue;
                }
                // Only a translation with no type attribute counts as finished; any other type,
                // such as unfinished, leaves the text in untranslated.
                const bool finished = type.isEmpty();
                const QString translation = xml.readElementText();
                if (!finished || translation.isEmpty())
                    result.untranslated << text;
                // Each use is stored as translation, then the context in brackets, for example
                // "Anmelden (DLoginWidget)". Empty translations are stored too.
                result.bySource[source] << translation + QLatin1String(" (") + context + ')';
            }
        }
        // hasError also catches a file that ends early, so a cut-off file reads as unreadable
        // rather than as one with fewer texts.
        result.readable = !xml.hasError() && !malformed;
        return result;
    }

private slots:
    // Each row pairs a locale name with the number languageForLocale must return. Taiwan, Hong
    // Kong and Singapore all expect 2, mainland China expects 1, and a locale with no translation
    // expects the same 3 as English UK.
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

    // Numbers 0 and 16, just outside the 1 to 15 tested here, must give an empty file name rather
    // than a wrong one.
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
        // The build layout needs only a translation folder beside the executable; the installed
        // prefix starts with a bin folder and no share folder.
        QVERIFY(QDir().mkpath(build + "/translation"));
        QVERIFY(QDir().mkpath(prefix + "/bin"));
        QCOMPARE(DDataManager::programDataDirFor(build), build);
        // Installed, but its share folder is missing: the executable's own folder.
        QCOMPARE(DDataManager::programDataDirFor(prefix + "/bin"), prefix + "/bin");
        // Once share/<program>/translation exists, the same bin folder resolves to the share
        // folder instead.
        QVERIFY(QDir().mkpath(prefix + "/share/VelmarkKeyboard/translation"));
        QCOMPARE(DDataManager::programDataDirFor(prefix + "/bin"),
            prefix + "/share/VelmarkKeyboard");

        // Only a build folder (its cache beside bin/) counts as a build tree.
        QVERIFY(!DDataManager::runsFromBuildTreeAt(build));
        // The cache file only has to exist; an empty one is enough to make its folder a build
        // tree.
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
        // Only German.qm is copied into the fresh folder, so Polish has no file to load.
        QTemporaryDir folder;
        QVERIFY(QFile::copy(VELMARK_TRANSLATION_DIR "/German.qm", folder.filePath("German.qm")));
        QtLinguist linguist;
        linguist.setTranslationFolder(folder.path());

        QVERIFY(linguist.loadLanguage(QtLinguist::German));
        QCOMPARE(login(), QString("Anmelden"));
        // German is loaded first so these rejections can be seen to leave the loaded translation
        // in place.
        QVERIFY(!linguist.loadLanguage(99));
        QVERIFY(!linguist.loadLanguage(0));
        QCOMPARE(login(), QString("Anmelden"));
        QVERIFY(!linguist.loadLanguage(QtLinguist::Polish));
        // The Polish failure drops the German translation, so the untranslated source text shows
        // again.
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

    // Runs three checks per language. The compiled .qm must load and translate a known text, to a
    // different word unless the language is English. The .ts source must parse with no unfinished
    // or empty translation. Its set of keys must match English.ts.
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

    // One English text reads the same wherever it appears: "Cancel" is one word in every
    // dialog of a language. "Dark" names both a theme and the dark end of the brightness
    // scale, which some languages word apart.
    void oneTranslationPerText_data() { shippedTranslations_data(); }

    // Cuts each use back to its translation and counts the distinct wordings per source. For
    // example, "X (DialogA)" and "Y (DialogB)" give two words, so the source is listed with all
    // its uses.
    void oneTranslationPerText()
    {
        QFETCH(QString, key);
        const TsFile source = readTs(QStringLiteral(VELMARK_TS_DIR "/%1.ts").arg(key));
        QVERIFY(source.readable);
        QStringList clashes;
        for (auto it = source.bySource.cbegin(); it != source.bySource.cend(); ++it) {
            if (it.key() == QLatin1String("Dark"))
                continue;
            QSet<QString> words;
            for (const QString &use : it.value())
                words.insert(use.left(use.lastIndexOf(QLatin1String(" ("))));
            if (words.size() > 1)
                clashes << it.key() + QLatin1String(": ") + it.value().join(QLatin1String(", "));
        }
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QLatin1Char('\n'))));
    }

    // The program's own texts keep their words as the translations' keys; the English
    // translation shows them as they should read.
    void englishReadsRight_data()
    {
        // Each row gives the context, the source text as written in the code, and the text
        // English.qm must show for it.
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("shown");
        QTest::newRow("keyboard settings") << "DPerformancePage"
                                           << "Wimdows Keyboard Properties"
                                           << "Keyboard Properties";
        QTest::newRow("effect") << "DDevicePage"
                                << "Snack"
                                << "Snake";
        QTest::newRow("paste") << "KeyFunctionType"
                               << "Stick"
                               << "Paste";
        QTest::newRow("shortcut paste") << "DHotKeyPage"
                                        << "Stick"
                                        << "Paste";
        QTest::newRow("playback") << "DMacroCmdPage"
                                  << "Continous playback on/off"
                                  << "Continuous playback on/off";
        QTest::newRow("profile title") << "DChangProfilePage"
                                       << "Assign proFile"
                                       << "Assign Profile";
        QTest::newRow("key list") << "DDevicePage"
                                  << "key combination"
                                  << "Key Combination";
        QTest::newRow("firmware row") << "UpdateFirmwareInfoItem"
                                      << "Like name:"
                                      << "Device:";
        QTest::newRow("unit") << "DMacroPage"
                              << "MS"
                              << "ms";
        QTest::newRow("unknown") << "KeyFunctionType"
                                 << "Unknow"
                                 << "Unknown";
    }

    void englishReadsRight()
    {
        QFETCH(QString, context);
        QFETCH(QString, source);
        QFETCH(QString, shown);
        QTranslator english;
        QVERIFY(english.load(QStringLiteral(VELMARK_TRANSLATION_DIR "/English.qm")));
        // qPrintable's temporary lives until the end of the full expression, so both pointers stay
        // valid during translate.
        QCOMPARE(english.translate(qPrintable(context), qPrintable(source)), shown);
    }

    // A delay shows the unit of the delay fields beside it, in the language chosen.
    void delayUnit_data()
    {
        // Each row gives the label expected for a 120 ms delay. Zh_SM is the Chinese file's base
        // name, the same name fileName(1) returns.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("shown");
        QTest::newRow("English") << "English"
                                 << "120 ms";
        QTest::newRow("German") << "German"
                                << "120 ms";
        QTest::newRow("Russian") << "Russian"
                                 << "120 мс";
        QTest::newRow("Chinese") << "Zh_SM"
                                 << "120 毫秒";
    }

    void delayUnit()
    {
        QFETCH(QString, key);
        QFETCH(QString, shown);
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(VELMARK_TRANSLATION_DIR "/%1.qm").arg(key)));
        // Installing the translator on the application means delayLabel's text is looked up in
        // this file while it runs. Removing it right after the call limits this language to that
        // one call.
        QCoreApplication::installTranslator(&translator);
        const QString label = MacroEvents::delayLabel(120);
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(label, shown);
    }
};

// Builds a QCoreApplication without a GUI; the slots need it because they install translators on
// it and call QCoreApplication::translate.
QTEST_GUILESS_MAIN(TestTranslations)
#include "test_translations.moc"
