// The launch-application and profile-switch editors.
#include "dchangprofilepage.h"
#include "dkeywithapppage.h"
#include "fakeprompts.h"
#include "keyfixture.h"

#include <QComboBox>
#include <QPushButton>
#include <QtTest>

class TestKeyAppProfilePages : public QObject
{
    Q_OBJECT
private:
    void click(QWidget &page, const char *name)
    {
        // Clicks a named push button with the left button.
        QTest::mouseClick(page.findChild<QPushButton *>(name), Qt::LeftButton);
    }
    // An executable file in the fixture's folder.
    QString program(KeyFixture &fixture, const QString &name)
    {
        // Writes a shell header and adds owner-execute permission so the page accepts the file as
        // a program. Returns an empty string if the file cannot be created.
        const QString path = fixture.dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return QString();
        file.write("#!/bin/sh\n");
        file.close();
        file.setPermissions(file.permissions() | QFile::ExeOwner);
        return path;
    }

private slots:
    void launchStoresThePickedPath()
    {
        KeyFixture fixture;
        ScriptedPrompts prompts;
        // Spaces, an umlaut and Chinese characters in the name check that the path survives UTF-8
        // storage in the record.
        const QString path = program(fixture, QString::fromUtf8("Spiel für 游戏"));
        DKeyWithAppPage page;
        fixture.setUp(page);
        page.loadCustomKeyInfo();
        // The scripted prompt answers the next open-file box with this path. calls records each
        // box's kind, start folder and caption.
        prompts.answerText(path);
        click(page, "pushButton_selectAppPath");
        QCOMPARE(prompts.calls.size(), 1);
        QCOMPARE(prompts.calls.at(0).kind, ScriptedPrompts::Kind::OpenFile);
        QCOMPARE(prompts.calls.at(0).start, Prompts::desktopPath());
        QCOMPARE(prompts.calls.at(0).caption, QString("Select exe"));
        QCOMPARE(page.shownPath(), path);
        QSignalSpy saved(&page, &KeyAssignPage::sigCustomKeyInfoSaveSuccessful);
        click(page, "pushButton_OK");
        QCOMPARE(saved.size(), 1);
        const CustomKeyInfo record = fixture.record(41);
        QCOMPARE(QByteArray(record.operateType), QByteArray("8"));
        QCOMPARE(QString::fromUtf8(record.Value), path);
        click(page, "pushButton_OK"); // again: still one record
        QCOMPARE(fixture.keyCodes(), QStringList({ "41" }));

        // Shown again unchanged when the page loads the key.
        page.loadCustomKeyInfo();
        QCOMPARE(page.shownPath(), path);
    }

    // OK before any pick writes nothing, even while a stored path is shown; a pick made
    // for one key is never saved for another.
    void okSavesOnlyAPickForThisKey()
    {
        KeyFixture fixture;
        ScriptedPrompts prompts;
        const QString stored = program(fixture, "stored");
        const QString picked = program(fixture, "picked");
        fixture.store(41, "8", stored.toUtf8().constData());
        DKeyWithAppPage page;
        QSignalSpy saved(&page, &KeyAssignPage::sigCustomKeyInfoSaveSuccessful);
        fixture.setUp(page);
        page.loadCustomKeyInfo();
        QCOMPARE(page.shownPath(), stored);
        // Comparing the file bytes proves that OK wrote nothing at all, not merely that it sent no
        // signal.
        const QByteArray before = fixture.fileBytes();
        click(page, "pushButton_OK");
        QCOMPARE(saved.size(), 0);
        QCOMPARE(fixture.fileBytes(), before);

        prompts.answerText(picked);
        click(page, "pushButton_selectAppPath"); // picked for key A (41)
        // Loading another key drops the pending pick, so OK on key 30 finds nothing to save and
        // only 41's stored record remains.
        fixture.setUp(page, 30, "1!"); // then key B is loaded
        page.loadCustomKeyInfo();
        QCOMPARE(page.shownPath(), QString());
        click(page, "pushButton_OK");
        QCOMPARE(saved.size(), 0);
        QCOMPARE(fixture.keyCodes(), QStringList({ "41" }));
    }

    // Cancelled boxes, missing files and files that are no program change nothing.
    void refusedPicks_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("cancelled") << QString();
        QTest::newRow("missing") << QString("/nonexistent/program");
        QTest::newRow("not executable") << QString("plain.txt");
        QTest::newRow("folder") << QString(".");
    }
    void refusedPicks()
    {
        QFETCH(QString, answer);
        KeyFixture fixture;
        ScriptedPrompts prompts;
        QFile plain(fixture.dir.filePath("plain.txt"));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        DKeyWithAppPage page;
        fixture.setUp(page);
        page.loadCustomKeyInfo();
        // Relative answers are resolved inside the fixture folder, so "." names the folder itself
        // and "plain.txt" the empty file made above. Empty and absolute answers pass through
        // unchanged.
        prompts.answerText(
            answer.startsWith('/') || answer.isEmpty() ? answer : fixture.dir.filePath(answer));
        click(page, "pushButton_selectAppPath");
        // A refused pick leaves both the picked and the shown path empty, and OK then writes no
        // record.
        QCOMPARE(page.pickedPath(), QString());
        QCOMPARE(page.shownPath(), QString());
        click(page, "pushButton_OK");
        QCOMPARE(fixture.keyCodes(), QStringList());
    }

    void profilesListInNumericOrderAndSelectTheTarget()
    {
        KeyFixture fixture;
        // Profiles are added as 10, 3, 9, 2, so the list's order shows sorting is numeric: P10
        // comes after P9, not after Profile1 as text order would put it.
        for (const char *index : { "10", "3", "9", "2" })
            fixture.xml.addProfileConfig(fixture.path.constData(), index,
                QByteArray("P").append(index).constData(), "", "", 0);
        fixture.store(41, "7", "3");
        DChangProfilePage page;
        fixture.setUp(page);
        page.loadCustomKeyInfo();
        auto *combo = page.findChild<QComboBox *>("comboBox_Profile");
        QStringList names;
        for (int i = 0; i < combo->count(); ++i)
            names << combo->itemText(i);
        QCOMPARE(names, QStringList({ "Profile1", "P2", "P3", "P9", "P10" }));
        // The stored value 3 selects P3.
        QCOMPARE(page.selectedProfile(), 3);

        // A key without a switch record selects the first profile; OK stores it.
        fixture.setUp(page, 30, "1!");
        page.loadCustomKeyInfo();
        QCOMPARE(page.selectedProfile(), 1);
        // Index 4 is P10, so OK stores the value "10" with type 7.
        combo->setCurrentIndex(4);
        QSignalSpy saved(&page, &KeyAssignPage::sigCustomKeyInfoSaveSuccessful);
        click(page, "pushButton_OK");
        QCOMPARE(saved.size(), 1);
        QCOMPARE(QByteArray(fixture.record(30).Value), QByteArray("10"));
        QCOMPARE(QByteArray(fixture.record(30).operateType), QByteArray("7"));
    }

    // Selection is by name: of two profiles with one name the first is selected.
    void sameNameSelectsTheFirst()
    {
        KeyFixture fixture;
        fixture.xml.addProfileConfig(fixture.path.constData(), "2", "Twin", "", "", 0);
        fixture.xml.addProfileConfig(fixture.path.constData(), "3", "Twin", "", "", 0);
        fixture.store(41, "7", "3");
        DChangProfilePage page;
        fixture.setUp(page);
        page.loadCustomKeyInfo();
        // Profile 3 is stored, but the page reports 2, the first profile named Twin.
        QCOMPARE(page.selectedProfile(), 2);
    }

    void emptyListWritesNothing()
    {
        KeyFixture fixture;
        DChangProfilePage page;
        fixture.setUp(page);
        // A profile file that does not exist gives no profiles, so nothing is selected (-1) and OK
        // sends neither a save nor a keyboard update.
        page.setConfigPaths("", QFile::encodeName(fixture.dir.filePath("none.xml")).constData());
        page.loadCustomKeyInfo();
        QCOMPARE(page.selectedProfile(), -1);
        QSignalSpy saved(&page, &KeyAssignPage::sigCustomKeyInfoSaveSuccessful);
        QSignalSpy update(&page, &KeyAssignPage::sigShoudUpdateKeyboard);
        click(page, "pushButton_OK");
        QCOMPARE(saved.size(), 0);
        QCOMPARE(update.size(), 0);
    }

    void cancelWritesNothing()
    {
        KeyFixture fixture;
        DChangProfilePage page;
        fixture.setUp(page);
        page.loadCustomKeyInfo();
        QSignalSpy cancelled(&page, &KeyAssignPage::sigClickedCancel);
        // Cancel sends only its own signal and writes no record.
        click(page, "pushButton_Cancel");
        QCOMPARE(cancelled.size(), 1);
        QCOMPARE(fixture.keyCodes(), QStringList());
    }
};

QTEST_MAIN(TestKeyAppProfilePages)
#include "test_keyappprofilepages.moc"
