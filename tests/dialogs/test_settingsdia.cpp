/*
 * Drives the settings dialog against the user's settings file in the data manager's config folder
 * and reads the file back to check what each control stored. Helpers read, write and remove single
 * keys, replace or read the whole file, and find named children, stopping the run when a child is
 * missing; a Switcher stands in for the language loader, recording each value asked for and
 * failing those marked missing. init() removes the four keys the dialog writes and uninstalls the
 * switcher, so each dialog starts from defaults. Several tests break the file system on purpose
 * and put it back at their end.
 */
#include "autostart.h"
#include "cbnotice.h"
#include "ddatamanager.h"
#include "dfirwareinfoshow.h"
#include "dsettingsdia.h"
#include "fakedesktopservices.h"
#include "fullfolder.h"
#include "ownerrules.h"
#include "settingsondisk.h"

#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTranslator>

#include <memory>

#include <unistd.h>

// The settings dialog against a temporary user folder: what it reads, what each control
// writes, the language switch and its failure, start with the session, closing, the About
// page and the logo.
namespace {

QString iniPath()
{
    // Every helper below works on this single file in the data manager's user config folder.
    return DDataManager::getInstance()->getUserConfigDir() + QStringLiteral("/QuorexConfig.ini");
}

QByteArray iniBytes()
{
    QFile f(iniPath());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
}

QVariant iniValue(const QString &key)
{
    return testsupport::SettingsOnDisk::value(iniPath(), key);
}

void setIni(const QString &key, const QVariant &value)
{
    // An invalid QVariant means removing the key, so init() clears keys with setIni(key,
    // QVariant()).
    const bool written = value.isValid()
        ? testsupport::SettingsOnDisk::setValue(iniPath(), key, value)
        : testsupport::SettingsOnDisk::remove(iniPath(), key);
    QVERIFY2(written, "cannot write the settings file");
}

QString ownTemporaryFolder()
{
    // A folder under home that the tests own, so emptying it and changing its permissions touches
    // nothing else.
    return QDir::homePath() + QStringLiteral("/tmp");
}

// Removes everything inside `path`, the folder staying.
bool emptyFolder(const QString &path)
{
    // removeRecursively deletes the folder itself, so it is made again; either step failing gives
    // false.
    return QDir(path).removeRecursively() && QDir().mkpath(path);
}

void writeIni(const QByteArray &bytes)
{
    QFile f(iniPath());
    // A failed open or a short write stops the whole run with qFatal, not only the current test.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write the settings file");
}

// Every key of the settings file with its value, as the reader gives them.
QMap<QString, QVariant> iniValues()
{
    return testsupport::SettingsOnDisk::values(iniPath());
}

template<typename T> T *child(QWidget &dialog, const char *name)
{
    // Looked up by object name; a missing child stops the run with qFatal instead of returning
    // null.
    T *w = dialog.findChild<T *>(QLatin1String(name));
    if (!w)
        qFatal("no child %s", name);
    return w;
}

// Records the language switches and answers with `answer` (by language value).
struct Switcher
{
    // Every language value the dialog asked to switch to, in order.
    QList<int> calls;
    // Values whose translation counts as missing: the switcher returns false for them.
    QSet<int> missing;
    void install()
    {
        // The lambda captures this, so the Switcher must outlive every dialog using it; init()
        // installs nullptr before each test so no later dialog reaches a Switcher that is gone.
        DSettingsDia::setLanguageSwitcher([this](int value) {
            calls << value;
            return !missing.contains(value);
        });
    }
};

} // namespace

class TestSettingsDia : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // A temporary folder of this test's own, which the tests below empty as a cleaner
        // of old temporary files would.
        QVERIFY(QDir().mkpath(ownTemporaryFolder()));
        // TMPDIR is set before the data manager is first made, so the run's temporary folder is
        // the test's own from the start.
        qputenv("TMPDIR", QFile::encodeName(ownTemporaryFolder()));
        DDataManager::getInstance();
    }

    void init()
    {
        // The four keys the dialog writes are removed before each test, so every dialog starts
        // from the defaults.
        for (const char *key : { "Language/selectLanguageIndex", "Theme/selectThemeIndex",
                 "AutoStart/isAutoStart", "CloseToTray/isCloseToTray" })
            setIni(key, QVariant());
        DSettingsDia::setLanguageSwitcher(nullptr);
    }

    void storedLanguageIsShown_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("shown");
        // Stored values are language values, not list indexes: 7 is the item at index 12 and 10
        // the one at index 8; 0, 16 and a missing key fall back to the first item.
        QTest::newRow("7") << QVariant(7) << QString::fromUtf8("\u00A0عربي \u060C");
        QTest::newRow("10") << QVariant(10) << "Deutsch";
        QTest::newRow("0") << QVariant(0) << QString::fromUtf8("简体中文");
        QTest::newRow("16") << QVariant(16) << QString::fromUtf8("简体中文");
        QTest::newRow("no key") << QVariant() << QString::fromUtf8("简体中文");
    }
    void storedLanguageIsShown()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, shown);
        setIni("Language/selectLanguageIndex", stored);
        setIni("Theme/selectThemeIndex", 1);
        // The file's bytes before the dialog opens, to show that opening it writes nothing.
        const QByteArray before = iniBytes();
        Switcher switcher;
        switcher.install();
        DSettingsDia dialog;
        auto *languages = child<QComboBox>(dialog, "comboBox_Language");
        // Fifteen items, one for each language value from 1 to 15.
        QCOMPARE(languages->count(), 15);
        QCOMPARE(languages->itemText(0), QString::fromUtf8("简体中文"));
        QCOMPARE(languages->itemText(14), QString::fromUtf8("Čeština"));
        QCOMPARE(languages->currentText(), shown);
        QCOMPARE(
            child<QComboBox>(dialog, "comboBox_Theme")->currentText(), QStringLiteral("Light"));
        // Opening the dialog shows the stored language without switching to it.
        QVERIFY(switcher.calls.isEmpty());
        QCOMPARE(iniBytes(), before);
        QCOMPARE(dialog.size(), QSize(700, 460));
    }

    void languageTextsMapToValues()
    {
        const QStringList items = DSettingsDia::languageItemTexts();
        // The language value at each list index: index 1 holds 3, shown as English below, and
        // index 8 holds 10, Deutsch.
        const QList<int> values { 1, 3, 2, 5, 6, 4, 8, 9, 10, 11, 12, 13, 7, 14, 15 };
        for (int i = 0; i < 15; ++i) {
            QCOMPARE(DSettingsDia::languageValueAt(i), values.at(i));
            QCOMPARE(DSettingsDia::languageValueOfText(items.at(i)), values.at(i));
        }
        // Text not in the list maps to value 1, the first item's.
        QCOMPARE(DSettingsDia::languageValueOfText("Klingon"), 1);
    }

    void choosingALanguageSwitchesOnce()
    {
        setIni("Language/selectLanguageIndex", 3);
        Switcher switcher;
        switcher.install();
        DSettingsDia dialog;
        QSignalSpy updates(&dialog, &DSettingsDia::sigUpdataAllUI);
        // Choosing Deutsch stores its value 10, not its index 8, asks the switcher once and sends
        // one UI update signal.
        child<QComboBox>(dialog, "comboBox_Language")->setCurrentText("Deutsch");
        QCOMPARE(iniValue("Language/selectLanguageIndex").toInt(), 10);
        QCOMPARE(switcher.calls, QList<int>({ 10 }));
        QCOMPARE(updates.count(), 1);
    }

    // A translation that cannot be loaded keeps the language shown before, in the list,
    // the ini and the translator, and says so.
    void missingTranslationKeepsTheLanguage()
    {
        setIni("Language/selectLanguageIndex", 3);
        Switcher switcher;
        // Loading value 10 fails, so the dialog has to switch back to the stored 3.
        switcher.missing << 10;
        switcher.install();
        DSettingsDia dialog;
        auto *languages = child<QComboBox>(dialog, "comboBox_Language");
        auto *title = child<QLabel>(dialog, "label_Title");
        QSignalSpy updates(&dialog, &DSettingsDia::sigUpdataAllUI);
        // Set by hand to show whether the dialog retranslated: after the failure it still holds
        // this text.
        title->setText("as shown");
        languages->setCurrentText("Deutsch");
        // The failed value first, then the previous value again to restore the translator.
        QCOMPARE(switcher.calls, QList<int>({ 10, 3 }));
        QCOMPARE(iniValue("Language/selectLanguageIndex").toInt(), 3);
        QCOMPARE(languages->currentText(), QStringLiteral("English"));
        QCOMPARE(title->text(), QStringLiteral("as shown"));
        QCOMPARE(updates.count(), 0);
        QCOMPARE(dialog.notice()->text(), QStringLiteral("Set config failed"));

        // Without a stored value, the key is absent again afterwards.
        setIni("Language/selectLanguageIndex", QVariant());
        DSettingsDia second;
        child<QComboBox>(second, "comboBox_Language")->setCurrentText("Deutsch");
        QVERIFY(!iniValue("Language/selectLanguageIndex").isValid());
    }

    void themeIndexSurvivesALanguageChange()
    {
        setIni("Theme/selectThemeIndex", 2);
        Switcher switcher;
        switcher.install();
        DSettingsDia dialog;
        auto *themes = child<QComboBox>(dialog, "comboBox_Theme");
        QCOMPARE(themes->currentText(), QStringLiteral("Dark"));
        // themeIndex() gives the stored value 2, shown as Dark.
        QCOMPARE(dialog.themeIndex(), 2);
        QSignalSpy themeChanges(&dialog, &DSettingsDia::sigChangAppTheme);
        // Switching to English leaves the theme index, its shown text and its stored value at 2
        // and sends no theme signal.
        child<QComboBox>(dialog, "comboBox_Language")->setCurrentText("English");
        QCOMPARE(dialog.themeIndex(), 2);
        QCOMPARE(themes->currentText(), QStringLiteral("Dark"));
        QCOMPARE(iniValue("Theme/selectThemeIndex").toInt(), 2);
        QCOMPARE(themeChanges.count(), 0);

        // A theme choice writes 1 for Light and signals it once with that value.
        themes->setCurrentText("Light");
        QCOMPARE(iniValue("Theme/selectThemeIndex").toInt(), 1);
        QCOMPARE(themeChanges.count(), 1);
        QCOMPARE(themeChanges.first().first().toInt(), 1);
    }

    void autoStartWritesTheEntry()
    {
        const QString program = QCoreApplication::applicationFilePath();
        // The test program's path must hold a space, so the Exec line below shows that the path is
        // quoted.
        QVERIFY2(program.contains(' '), qPrintable(program));
        const QString entry
            = AutoStart::folder() + '/' + AutoStart::programEntryName() + ".desktop";
        DSettingsDia dialog;
        auto *box = child<QCheckBox>(dialog, "checkBox_AutoStart");
        QVERIFY(!box->isChecked());
        box->click();
        QCOMPARE(iniValue("AutoStart/isAutoStart").toBool(), true);
        QFile file(entry);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        // The argument may appear with or without quotes; the program path itself must be quoted.
        QVERIFY2(text.contains("Exec=\"" + program + "\" \"--AutoUp\"")
                || text.contains("Exec=\"" + program + "\" --AutoUp"),
            qPrintable(text));
        QCOMPARE(dialog.notice()->text(), QStringLiteral("Set config success"));

        // Unchecking removes the entry file and stores false.
        box->click();
        QVERIFY(!QFile::exists(entry));
        QCOMPARE(iniValue("AutoStart/isAutoStart").toBool(), false);
    }

    void failedWritesAreUndone()
    {
        // An autostart folder nobody can write to (a file in its place when the tests run
        // as root, whom permissions do not stop).
        const QString folder = AutoStart::folder();
        QDir().mkpath(folder);
        // Read and execute only for the owner, so the autostart entry cannot be created in it.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        const bool root = geteuid() == 0;
        if (root) {
            QDir(folder).removeRecursively();
            // Opening for writing creates a file where the folder was; it is closed when this
            // block ends.
            QFile blocker(folder);
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        {
            // The dialog lives in its own block, so it is gone before the folder becomes writable
            // again.
            DSettingsDia dialog;
            auto *box = child<QCheckBox>(dialog, "checkBox_AutoStart");
            box->click();
            QCOMPARE(dialog.notice()->text(), QStringLiteral("Set config failed"));
            // The failed write unchecks the box, stores false and leaves the program not enabled
            // to start with the session.
            QVERIFY(!box->isChecked());
            QCOMPARE(iniValue("AutoStart/isAutoStart").toBool(), false);
            QVERIFY(!AutoStart::instance().isProgramEnabled());
        }
        if (root)
            QFile::remove(folder);
        else
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        // An ini that cannot be written (a folder in its place): the check box goes back,
        // and the notice names the file, for the theme too, which still changes.
        const QString ini = iniPath();
        const QByteArray saved = iniBytes();
        QFile::remove(ini);
        // mkpath turns the ini path into a folder, so every write to the settings file fails.
        QVERIFY(QDir().mkpath(ini + "/blocked"));
        {
            // The expected notice names the full ini path as the data manager gives it.
            const QString told
                = QString("The change is not saved: the settings file %1 cannot be written")
                      .arg(DDataManager::userIniPath());
            DSettingsDia dialog;
            QSignalSpy themeChanges(&dialog, &DSettingsDia::sigChangAppTheme);
            auto *themes = child<QComboBox>(dialog, "comboBox_Theme");
            themes->setCurrentText("Light");
            // The theme still changes and is signalled, though it cannot be saved.
            QCOMPARE(themeChanges.count(), 1);
            QCOMPARE(dialog.notice()->text(), told);
            themes->setCurrentText("Dark");
            auto *box = child<QCheckBox>(dialog, "checkBox_Close");
            const bool was = box->isChecked();
            box->click();
            // The close box goes back to how it was, with the same notice.
            QCOMPARE(box->isChecked(), was);
            QCOMPARE(dialog.notice()->text(), told);
            // The ini path is still a folder after the dialog tried to write.
            QVERIFY(QFileInfo(ini).isDir());
        }
        // The blocking folder is removed and the file written back; a file that was missing before
        // comes back empty.
        QDir(ini).removeRecursively();
        QFile restore(ini);
        QVERIFY(restore.open(QIODevice::WriteOnly));
        restore.write(saved == "<none>" ? QByteArray() : saved);
    }

    void closeToTrayIsWritten()
    {
        DSettingsDia dialog;
        // One click turns close-to-tray on and stores true.
        child<QCheckBox>(dialog, "checkBox_Close")->click();
        QCOMPARE(iniValue("CloseToTray/isCloseToTray").toBool(), true);
        QCOMPARE(dialog.notice()->text(), QStringLiteral("Set config success"));
    }

    // The user's settings live in the program and in the user's file only: whatever became of
    // the temporary folder after the start (cleaned, missing, taking no file), the dialog
    // shows the user's values and a change keeps every other key of the file.
    void settingsNeedNoTemporaryFolder_data()
    {
        QTest::addColumn<QString>("temporary");
        QTest::newRow("cleaned after the start") << "cleaned";
        QTest::newRow("missing") << "missing";
        QTest::newRow("taking no file") << "refusing";
    }
    void settingsNeedNoTemporaryFolder()
    {
        QFETCH(QString, temporary);
        const QByteArray user = "[AutoStart]\nisAutoStart=false\n\n[CloseToTray]\n"
                                "isCloseToTray=true\n\n[Language]\nselectLanguageIndex=1\n\n"
                                "[MinimizeToTray]\nisMinimizeToTray=true\n\n[Theme]\n"
                                "selectThemeIndex=1\n\n[ThemeBgImage]\nBgImageIsUsing=false\n\n"
                                "[oldVersion]\nVersionInfo=V_1.04.01\n";
        writeIni(user);
        const QMap<QString, QVariant> before = iniValues();
        // Seven keys, one in each of the seven groups.
        QCOMPARE(before.size(), 7);

        // Everything the program made in the temporary folder goes: after the start (a
        // cleaner running while the program sits in the tray), or before it, the folder then
        // missing or taking no file.
        const QString own = ownTemporaryFolder();
        // The guard puts TMPDIR and the folder's permissions back however the test ends, also when
        // a failed check returns early.
        const auto restoreTemporary = qScopeGuard([own] {
            qputenv("TMPDIR", QFile::encodeName(own));
            QFile::setPermissions(
                own, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        });
        std::unique_ptr<testsupport::OwnerRulesOnly> ownerRules;
        // When cleaned, the file is prepared first and the folder emptied afterwards; the other
        // rows empty the folder before preparing.
        if (temporary == "cleaned") {
            QCOMPARE(DDataManager::prepareUserIni(), DDataManager::UserIniAccess::ReadWrite);
            QVERIFY(emptyFolder(own));
        } else {
            QVERIFY(emptyFolder(own));
            if (temporary == "missing") {
                // A TMPDIR that does not exist.
                qputenv("TMPDIR", QFile::encodeName(own + "/missing"));
            } else {
                // The folder refuses new files for its owner; as root, whom permissions do not
                // stop, the check below requires OwnerRulesOnly to be active.
                QVERIFY(QFile::setPermissions(own, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
                ownerRules = std::make_unique<testsupport::OwnerRulesOnly>();
                QVERIFY(ownerRules->isActive() || ::geteuid() != 0);
            }
            // Preparing the ini must still give read and write access in each row.
            QCOMPARE(DDataManager::prepareUserIni(), DDataManager::UserIniAccess::ReadWrite);
        }

        DSettingsDia dialog;
        auto *closeBox = child<QCheckBox>(dialog, "checkBox_Close");
        QVERIFY(closeBox->isChecked());
        QVERIFY(!child<QCheckBox>(dialog, "checkBox_AutoStart")->isChecked());
        QCOMPARE(child<QComboBox>(dialog, "comboBox_Theme")->currentText(), QString("Light"));
        closeBox->click();
        QCOMPARE(dialog.notice()->text(), QStringLiteral("Set config success"));
        QMap<QString, QVariant> expected = before;
        // Only the clicked key changes, read back as the text false; the six other keys stay as
        // they were.
        expected.insert("CloseToTray/isCloseToTray", "false");
        QCOMPARE(iniValues(), expected);
        // The owner rules end before the folder is inspected.
        ownerRules.reset();
        // Nothing was left in the temporary folder, and the missing TMPDIR was not created.
        QVERIFY(
            QDir(own).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
        QVERIFY(!QFileInfo::exists(own + "/missing"));
    }

    // The settings file removed while the program runs (a user starting afresh), then one
    // setting changed: the file holds that setting, not the old keys.
    void removedFileStartsAfresh()
    {
        writeIni("[CloseToTray]\nisCloseToTray=false\n\n[Language]\nselectLanguageIndex=1\n\n"
                 "[MinimizeToTray]\nisMinimizeToTray=true\n\n[Theme]\nselectThemeIndex=2\n");
        // The file is prepared while it exists and removed only afterwards.
        QCOMPARE(DDataManager::prepareUserIni(), DDataManager::UserIniAccess::ReadWrite);
        QVERIFY(QFile::remove(iniPath()));
        DSettingsDia dialog;
        auto *closeBox = child<QCheckBox>(dialog, "checkBox_Close");
        QVERIFY(!closeBox->isChecked());
        closeBox->click();
        QCOMPARE(dialog.notice()->text(), QStringLiteral("Set config success"));
        // The exact bytes are compared, so any other key in the file would fail the check.
        QCOMPARE(iniBytes(), QByteArray("[CloseToTray]\nisCloseToTray=true\n"));
    }

    // A note added by hand while the program runs (it sits in the tray), then the dialog
    // opened and a setting changed: the file as the user left it is copied aside once and
    // the user told, the setting saved.
    void aNoteAddedWhileRunningIsKept()
    {
        const QByteArray sound
            = "[CloseToTray]\nisCloseToTray=false\n\n[Theme]\nselectThemeIndex=2\n";
        writeIni(sound);
        QCOMPARE(DDataManager::prepareUserIni(), DDataManager::UserIniAccess::ReadWrite);
        // The note is added after preparation, like an edit made while the program runs.
        const QByteArray noted = sound + "; keep this note\n";
        writeIni(noted);
        UserSettings &settings = UserSettings::instance();
        // Findings from earlier tests are taken and dropped, so only those of the dialog below are
        // counted.
        settings.takeFindings();

        DSettingsDia dialog;
        // Opening the dialog yields one Notes finding whose copy holds the file exactly as noted.
        const QList<UserSettings::Finding> kept = settings.takeFindings();
        QCOMPARE(kept.size(), 1);
        QCOMPARE(kept.first().kind, UserSettings::Finding::Notes);
        const QString copy = kept.first().copy;
        QFile notes(copy);
        QVERIFY(notes.open(QIODevice::ReadOnly));
        QCOMPARE(notes.readAll(), noted);
        auto *closeBox = child<QCheckBox>(dialog, "checkBox_Close");
        QVERIFY(!closeBox->isChecked());
        closeBox->click();
        QCOMPARE(dialog.notice()->text(), QStringLiteral("Set config success"));
        QCOMPARE(iniValue("CloseToTray/isCloseToTray").toBool(), true);
        QCOMPARE(iniValue("Theme/selectThemeIndex").toInt(), 2);
        // The change itself adds no finding, and only one notes copy lies beside the ini.
        QCOMPARE(settings.takeFindings().size(), 0);
        QCOMPARE(QDir(QFileInfo(iniPath()).absolutePath())
                     .entryList({ "QuorexConfig.ini.notes-*" })
                     .size(),
            1);
        // The copy is removed so later tests count copies from zero.
        QVERIFY(QFile::remove(copy));
    }

    // The user's file, damaged, or holding a note, in a folder on a full disk at start: it
    // is left as it is, and the dialog shows the user's values; a change is told as not saved
    // while the disk is full and leaves the file as it was; once there is room again, a
    // change copies the file aside and then saves it with all of the user's values.
    void aFileLeftAsItIsOnAFullDisk_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("mark");
        QTest::newRow("damaged") << QByteArray("[CloseToTray]\nisCloseToTray=false\n[Mine]\n"
                                               "note=42\n[Theme]\nselectThemeIndex=1\njunk line\n")
                                 << "damaged";
        QTest::newRow("a note") << QByteArray("; my own note\n[CloseToTray]\nisCloseToTray=false\n"
                                              "[Mine]\nnote=42\n[Theme]\nselectThemeIndex=1\n")
                                << "notes";
    }
    void aFileLeftAsItIsOnAFullDisk()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, mark);
        const QString folder = QFileInfo(iniPath()).absolutePath();
        const QStringList before = QDir(folder).entryList(QDir::Files | QDir::Hidden);
        {
            // fill() fills the ini's folder and makeRoom() gives room again; the object's scope
            // ends before the cleanup below.
            testsupport::FullFolder disk(folder);
            // Written before the disk fills, so the file holds the row's bytes.
            writeIni(bytes);
            disk.fill();
            // Preparing the ini on the full disk still reports read and write access and leaves
            // the bytes untouched.
            QCOMPARE(DDataManager::prepareUserIni(), DDataManager::UserIniAccess::ReadWrite);
            QCOMPARE(iniBytes(), bytes);

            DSettingsDia dialog;
            auto *closeBox = child<QCheckBox>(dialog, "checkBox_Close");
            QVERIFY(!closeBox->isChecked());
            QCOMPARE(child<QComboBox>(dialog, "comboBox_Theme")->currentText(), QString("Light"));
            closeBox->click();
            // On the full disk the change is refused, the box goes back and the file keeps its
            // bytes.
            QCOMPARE(dialog.notice()->text(), QStringLiteral("Set config failed"));
            QVERIFY(!closeBox->isChecked());
            QCOMPARE(iniBytes(), bytes);

            disk.makeRoom();
            // With room again the same click saves: true is stored, and the theme and the user's
            // own Mine/note key are kept.
            closeBox->click();
            QCOMPARE(dialog.notice()->text(), QStringLiteral("Set config success"));
            QCOMPARE(iniValue("CloseToTray/isCloseToTray").toBool(), true);
            QCOMPARE(iniValue("Theme/selectThemeIndex").toInt(), 1);
            QCOMPARE(iniValue("Mine/note").toInt(), 42);
            // Exactly one copy, marked damaged or notes by the row, holding the file's bytes from
            // before the save.
            const QStringList copies
                = QDir(folder).entryList({ "QuorexConfig.ini." + mark + "-*" });
            QCOMPARE(copies.size(), 1);
            QFile copy(folder + "/" + copies.first());
            QVERIFY(copy.open(QIODevice::ReadOnly));
            QCOMPARE(copy.readAll(), bytes);
        }
        // What was there before the disk filled up.
        const QStringList after = QDir(folder).entryList(QDir::Files | QDir::Hidden);
        // Only files that appeared during the test are removed, and the ini is prepared again for
        // the tests after.
        for (const QString &name : after)
            if (!before.contains(name))
                QFile::remove(folder + "/" + name);
        DDataManager::prepareUserIni();
    }

    void closing_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("close button") << false;
        QTest::newRow("escape") << true;
    }
    void closing()
    {
        QFETCH(bool, escape);
        QWidget window;
        // Window 1000×700 and dialog 700×460: the expected position (150, 120) is ((1000 − 700) /
        // 2, (700 − 460) / 2), the dialog centred in the window.
        window.resize(1000, 700);
        auto *overlay = new QWidget(&window);
        overlay->setObjectName("widget");
        window.show();
        overlay->show();
        QPointer<DSettingsDia> dialog = new DSettingsDia(&window);
        QSignalSpy closes(dialog.data(), &DSettingsDia::sigSettingsWindowClose);
        // The overlay hides when the close signal arrives, so its visibility shows whether the
        // signal went out.
        connect(dialog.data(), &DSettingsDia::sigSettingsWindowClose, overlay, &QWidget::hide);
        QCOMPARE(dialog->pos(), QPoint(150, 120));
        dialog->setWindowModality(Qt::WindowModal);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.data()));
        if (escape)
            QTest::keyClick(dialog.data(), Qt::Key_Escape);
        else
            child<QPushButton>(*dialog, "pushButton_Close")->click();
        QCOMPARE(closes.count(), 1);
        QVERIFY(!overlay->isVisible());
        // The QPointer turns null once the dialog is deleted, which happens later through the
        // event loop, so it is waited for.
        QTRY_VERIFY(dialog.isNull());
    }

    void aboutPageReadsTheDefaultIni()
    {
        Switcher switcher;
        switcher.install();
        DSettingsDia dialog;
        // The switcher is called once, for English.
        child<QComboBox>(dialog, "comboBox_Language")->setCurrentText("English");
        QCOMPARE(switcher.calls.size(), 1);
        // The About page shows the name, version and rights line, with the link label visible.
        child<QPushButton>(dialog, "pushButton_About")->click();
        QCOMPARE(
            child<QLabel>(dialog, "label_AppName")->text(), QStringLiteral("Velmark Keyboard"));
        QCOMPARE(child<QLabel>(dialog, "label_AppVersion")->text(), QStringLiteral("V_1.04.01"));
        QCOMPARE(child<QLabel>(dialog, "label_Copyright")->text(),
            QString::fromUtf8("Copyright © 2026 Velmark Peripherals, all rights reserved"));
        QVERIFY(child<QLabel>(dialog, "label_Link")->text().contains("Velmark Keyboard"));
        QVERIFY(!child<QLabel>(dialog, "label_Link")->isHidden());
        // General brings the settings page back.
        child<QPushButton>(dialog, "pushButton_General")->click();
        QVERIFY(child<QWidget>(dialog, "page_Settings")->isVisibleTo(&dialog));
    }

    // The shipped rights line reads in the language chosen, like every text beside it.
    void aboutPageRightsLineIsTranslated()
    {
        QTranslator translator;
        // The translator is installed only while the dialog is made, so the rights line gets its
        // text at construction.
        QVERIFY(translator.load("German.qm", VELMARK_TRANSLATION_DIR));
        QCoreApplication::installTranslator(&translator);
        DSettingsDia dialog;
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(child<QLabel>(dialog, "label_Copyright")->text(),
            QString::fromUtf8("Copyright © 2026 Velmark Peripherals, alle Rechte vorbehalten"));
    }

    void linksOpenThroughTheDesktop()
    {
        FakeDesktopServices desktop;
        DSettingsDia dialog;
        // Activating the label's link opens one URL through the desktop services.
        emit child<QLabel>(dialog, "label_Link")->linkActivated("Company|Velmark Keyboard|");
        QCOMPARE(desktop.urls, QList<QUrl>({ QUrl("https://www.velmark.example/") }));
        // The hidden link buttons stay wired.
        for (const char *name : { "pushButton_feedbock", "pushButton_support",
                 "pushButton_feedbock02", "pushButton_support02" })
            child<QPushButton>(dialog, name)->click();
        // The label's link and the four buttons give five URLs, all on the same site.
        QCOMPARE(desktop.urls.size(), 5);
        for (const QUrl &url : desktop.urls)
            QCOMPARE(url.host().section('.', -2), QStringLiteral("velmark.example"));
    }

    void buttonsThatOnlySignal()
    {
        DSettingsDia dialog;
        QSignalSpy checks(&dialog, &DSettingsDia::sigFirmwareUpgradeCheck);
        QSignalSpy apps(&dialog, &DSettingsDia::sigUpdateApp);
        child<QPushButton>(dialog, "pushButton_UpgradeCheck")->click();
        child<QPushButton>(dialog, "pushButton_CheckUpdate")->click();
        QCOMPARE(checks.count(), 1);
        QCOMPARE(apps.count(), 1);
        // showNoUpgradeableDevice only sets the notice text.
        dialog.showNoUpgradeableDevice();
        QCOMPARE(dialog.notice()->text(), QStringLiteral("No upgradeable devices found"));
    }

    void companyLogoSwallowsALeftPress()
    {
        DSettingsDia dialog;
        dialog.show();
        auto *logo = child<QFrame>(dialog, "frame_CompanyLogo");
        int reachedParent = 0;
        struct Counter : QObject
        {
            int *count;
            // Counts presses reaching the parent and lets every event through.
            bool eventFilter(QObject *, QEvent *e) override
            {
                *count += e->type() == QEvent::MouseButtonPress;
                return false;
            }
        } counter;
        counter.count = &reachedParent;
        logo->parentWidget()->installEventFilter(&counter);
        // A left press stays with the logo, while a right press goes on to the parent.
        QTest::mousePress(logo, Qt::LeftButton);
        QCOMPARE(reachedParent, 0);
        QTest::mousePress(logo, Qt::RightButton);
        QCOMPARE(reachedParent, 1);
    }

    void titleLogoOpensTheInformation()
    {
        DSettingsDia dialog;
        // The logo answers double clicks from 500 ms after the dialog was made: a timer of
        // the same length started after it fires after it.
        bool armed = false;
        // Started after the dialog was made, so it fires after the logo's own 500 ms have passed.
        QTimer::singleShot(500, &dialog, [&armed] { armed = true; });
        dialog.setFirmwareInfoMap({ { "1-M2520A210098EU,VK98", "V2.01.04---2026/3/5 14:22:10" } });
        dialog.show();
        auto *logo = child<QFrame>(dialog, "frame_LogoSet");

        // Before any event ran, the 500 ms cannot have passed.
        QTest::mouseDClick(logo, Qt::LeftButton);
        QVERIFY(dialog.findChildren<DFirwareInfoShow *>().isEmpty());
        QVERIFY(!armed);
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));

        // Up to 20 s for the 500 ms timer, on a loaded machine.
        QTRY_VERIFY_WITH_TIMEOUT(armed, 20000);
        // Right double clicks are ignored even once the logo answers.
        QTest::mouseDClick(logo, Qt::RightButton);
        QVERIFY(dialog.findChildren<DFirwareInfoShow *>().isEmpty());

        QString seen;
        // The info dialog is modal, so this timer runs inside its loop, records what is open and
        // closes it, letting the double click below return.
        QTimer::singleShot(100, [&seen] {
            QWidget *w = QApplication::activeModalWidget();
            auto *info = qobject_cast<DFirwareInfoShow *>(w);
            seen = info ? QStringLiteral("info %1").arg(info->items().size())
                        : QStringLiteral("none");
            if (w)
                w->close();
        });
        QTest::mouseDClick(logo, Qt::LeftButton);
        // One row for the single map entry.
        QCOMPARE(seen, QStringLiteral("info 1"));
    }
};

QTEST_MAIN(TestSettingsDia)
#include "test_settingsdia.moc"
