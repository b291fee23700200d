// The macro binding, reset and disable editors: the key records they write and the
// profile's copies of bound macros.
#include "dkeydisablepage.h"
#include "dmacrocmdpage.h"
#include "dresetdefaultpage.h"
#include "keyfixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtTest>

namespace {

// The macro file beside the profile: macros 1 (two events), 2 (none) and 3 (four events).
struct MacroKeyFixture : KeyFixture
{
    // The macro file is created before any entry is added. It holds macros 1 to 3 in file order,
    // which is the order the combo box lists them.
    MacroKeyFixture()
    {
        macroPath = QFile::encodeName(dir.filePath("quorexMacro.xml"));
        xml.createFile(macroPath.constData());
        addMacro("1", "Jump", 2);
        addMacro("2", "Empty", 0);
        addMacro("3", "Combo", 4);
    }
    // Each macro entry is added first and its steps after. Events alternate down and up from i =
    // 0, so 2 events are one press and 4 events are two.
    void addMacro(const char *index, const char *name, int events)
    {
        xml.addMacroEntry(macroPath.constData(), index, name);
        QList<MacroInfo> steps;
        for (int i = 0; i < events; ++i) {
            MacroInfo step;
            qstrcpy(step.mark, "0123456789abcdef");
            qstrcpy(step.delay, "10");
            qstrcpy(step.type, "key");
            qstrcpy(step.keyCode, "4");
            qstrcpy(step.codeName, "A");
            qstrcpy(step.operateExplain, i % 2 ? "up" : "down");
            steps.append(step);
        }
        // With zero events no steps are written, so macro 2 has an entry and no steps.
        if (!steps.isEmpty())
            xml.addMacroSteps(macroPath.constData(), steps, index);
    }
    // This runs after the fixture's setUp, so the page ends with both paths: the macro file first,
    // the profile file second. The key name follows the code, so 41 gives "K41".
    void setUpMacro(KeyAssignPage &page, int keyCode)
    {
        setUp(page, keyCode, QStringLiteral("K%1").arg(keyCode));
        page.setConfigPaths(macroPath.constData(), path.constData());
    }
    // The events of the profile's copy of a macro (0 when there is no copy).
    int copySteps(const char *index)
    {
        QList<MacroInfo> steps;
        // This reads profile "1"'s own copy of the macro, not the macro file. That lets the tests
        // tell the profile's copy apart from the editor's macro.
        xml.readBindMacroSteps(path.constData(), "1", index, nullptr, steps);
        return steps.size();
    }
    QByteArray macroPath;
};

} // namespace

// The tests call the pages' OK slots directly and read the saved record back through the fixture.
class TestKeyMacroPages : public QObject
{
    Q_OBJECT

private slots:
    // A key without a record opens on the first macro, plays once, and has the repeat field
    // disabled. OK saves once with operate type, repeat, mode and value all "1", and copies macro
    // 1's two events into the profile.
    void bindingAKeyWithoutRecord()
    {
        MacroKeyFixture f;
        DMacroCmdPage page;
        f.setUpMacro(page, 41);
        page.loadCustomKeyInfo();
        auto *combo = page.findChild<QComboBox *>("comboBox_Macro");
        QCOMPARE(combo->count(), 3);
        QCOMPARE(combo->currentText(), QStringLiteral("Jump"));
        QVERIFY(page.findChild<QRadioButton *>("radioButton_playOne")->isChecked());
        QVERIFY(!page.findChild<QLineEdit *>("lineEdit_playMany")->isEnabled());
        QSignalSpy saved(&page, &KeyAssignPage::sigCustomKeyInfoSaveSuccessful);
        page.on_pushButton_OK_clicked();
        QCOMPARE(saved.size(), 1);
        const CustomKeyInfo record = f.record(41);
        QCOMPARE(QByteArray(record.operateType), QByteArray("1"));
        QCOMPARE(QByteArray(record.repeatNum), QByteArray("1"));
        QCOMPARE(QByteArray(record.mode), QByteArray("1"));
        QCOMPARE(QByteArray(record.Value), QByteArray("1"));
        QCOMPARE(f.copySteps("1"), 2);
    }

    void aSecondKeyLeavesTheCopy()
    {
        MacroKeyFixture f;
        DMacroCmdPage page;
        f.setUpMacro(page, 41);
        page.loadCustomKeyInfo();
        // Combo row 2 holds macro index 3, the third entry in file order.
        page.findChild<QComboBox *>("comboBox_Macro")->setCurrentIndex(2); // Combo, index 3
        QCOMPARE(page.selectedMacroIndex(), 3);
        page.on_pushButton_OK_clicked();
        QCOMPARE(f.copySteps("3"), 4);
        // The macro changes in the editor; binding another key keeps the copy as it was.
        f.xml.removeRootElement(f.macroPath.constData(), "3");
        f.addMacro("3", "Combo", 2);
        f.setUpMacro(page, 42);
        page.loadCustomKeyInfo();
        page.findChild<QComboBox *>("comboBox_Macro")->setCurrentIndex(2);
        page.on_pushButton_OK_clicked();
        QCOMPARE(QByteArray(f.record(42).Value), QByteArray("3"));
        QCOMPARE(f.copySteps("3"), 4);
    }

    void repeatCountOfPlayMultiple_data()
    {
        QTest::addColumn<QString>("count");
        QTest::addColumn<QByteArray>("saved");
        // An empty or zero count is saved as 1, and other counts are saved as typed.
        QTest::newRow("empty") << "" << QByteArray("1");
        QTest::newRow("zero") << "0" << QByteArray("1");
        QTest::newRow("seven") << "7" << QByteArray("7");
        QTest::newRow("most") << "255" << QByteArray("255");
    }
    void repeatCountOfPlayMultiple()
    {
        QFETCH(QString, count);
        QFETCH(QByteArray, saved);
        MacroKeyFixture f;
        DMacroCmdPage page;
        f.setUpMacro(page, 41);
        page.loadCustomKeyInfo();
        // Choosing play-many enables the count field, and OK then saves mode "2".
        page.findChild<QRadioButton *>("radioButton_playMany")->click();
        auto *field = page.findChild<QLineEdit *>("lineEdit_playMany");
        QVERIFY(field->isEnabled());
        field->setText(count);
        page.on_pushButton_OK_clicked();
        QCOMPARE(QByteArray(f.record(41).mode), QByteArray("2"));
        QCOMPARE(QByteArray(f.record(41).repeatNum), saved);
    }

    void aStoredBindingShowsAndSwitches()
    {
        MacroKeyFixture f;
        // The stored record's repeat "7", mode "2" and value "3" are what the page must show:
        // play-many, 7 and Combo.
        f.xml.addKeyRecord(f.path.constData(), "1", "41", "Esc", "1", "7", "2", "3");
        DMacroCmdPage page;
        f.setUpMacro(page, 41);
        page.loadCustomKeyInfo();
        QVERIFY(page.findChild<QRadioButton *>("radioButton_playMany")->isChecked());
        QCOMPARE(page.findChild<QLineEdit *>("lineEdit_playMany")->text(), QStringLiteral("7"));
        QCOMPARE(
            page.findChild<QComboBox *>("comboBox_Macro")->currentText(), QStringLiteral("Combo"));
        // Switching to stop-on-release resets the repeat to 1 and saves mode "3". The macro value
        // stays 3.
        page.findChild<QRadioButton *>("radioButton_playKeyPressRelStop")->click();
        page.on_pushButton_OK_clicked();
        QCOMPARE(QByteArray(f.record(41).repeatNum), QByteArray("1"));
        QCOMPARE(QByteArray(f.record(41).mode), QByteArray("3"));
        QCOMPARE(QByteArray(f.record(41).Value), QByteArray("3"));
    }

    // With auto-apply on, loading still writes nothing, because record(41) reports keyCode -1 as
    // for a key without a record. A radio click then saves mode "4" without OK.
    void autoApplySavesEachChoice()
    {
        MacroKeyFixture f;
        DMacroCmdPage page;
        f.setUpMacro(page, 41);
        page.setAutoApply(1);
        page.loadCustomKeyInfo();
        QCOMPARE(f.record(41).keyCode, QByteArray("-1")); // loading saves nothing
        page.findChild<QRadioButton *>("radioButton_playWhellKeyPress")->click();
        QCOMPARE(QByteArray(f.record(41).mode), QByteArray("4"));
    }

    // Keys 41 and 42 both bind macro 3. Resetting 41 keeps the copy while 42 uses it, and
    // resetting 42 removes it, leaving 0 steps.
    void resetRemovesAnUnsharedCopy()
    {
        MacroKeyFixture f;
        DMacroCmdPage bind;
        for (int key : { 41, 42 }) {
            f.setUpMacro(bind, key);
            bind.loadCustomKeyInfo();
            bind.findChild<QComboBox *>("comboBox_Macro")->setCurrentIndex(2);
            bind.on_pushButton_OK_clicked();
        }
        QCOMPARE(f.copySteps("3"), 4);
        DResetDefaultPage reset;
        QSignalSpy saved(&reset, &KeyAssignPage::sigCustomKeyInfoSaveSuccessful);
        f.setUpMacro(reset, 41);
        reset.on_pushButton_OK_clicked();
        QCOMPARE(f.record(41).keyCode, QByteArray("-1"));
        QCOMPARE(f.copySteps("3"), 4); // key 42 still binds it
        f.setUpMacro(reset, 42);
        reset.on_pushButton_OK_clicked();
        QCOMPARE(f.copySteps("3"), 0);
        QCOMPARE(saved.size(), 2);

        // A key whose record is no macro binding leaves every copy.
        f.setUpMacro(bind, 43);
        bind.loadCustomKeyInfo();
        bind.on_pushButton_OK_clicked();
        // Key 44 holds operate type "0" with value "1". That value matches macro 1's index but is
        // not a macro binding, so resetting it leaves key 43's copy.
        f.store(44, "0", "1");
        f.setUpMacro(reset, 44);
        reset.on_pushButton_OK_clicked();
        QCOMPARE(f.copySteps("1"), 2);

        // Without a key nothing happens.
        reset.setCurrentKey(-1, QStringLiteral("Default"));
        const QByteArray before = f.fileBytes();
        reset.on_pushButton_OK_clicked();
        QCOMPARE(f.fileBytes(), before);
        // Exactly one more save signal arrives across the reset of key 44 and the keyless reset.
        QCOMPARE(saved.size(), 3);
    }

    void disableTwiceLeavesOneRecord()
    {
        MacroKeyFixture f;
        // The existing record for key 41 is replaced rather than joined: two disables still leave
        // only key 41, with operate type "5" and value "-1".
        f.store(41, "0", "30");
        DKeyDisablePage page;
        f.setUp(page);
        QCOMPARE(page.findChild<QLabel *>("label_KeyChar")->text(), QStringLiteral("Esc"));
        page.on_pushButton_OK_clicked();
        page.on_pushButton_OK_clicked();
        QCOMPARE(f.keyCodes(), QStringList({ "41" }));
        QCOMPARE(QByteArray(f.record(41).operateType), QByteArray("5"));
        QCOMPARE(QByteArray(f.record(41).Value), QByteArray("-1"));
        QSignalSpy cancelled(&page, &KeyAssignPage::sigClickedCancel);
        page.on_pushButton_Cancel_clicked();
        QCOMPARE(cancelled.size(), 1);
    }

    // The play choices wrap in the editors' narrow column: every line fits beside the
    // indicator, and no line breaks before a word that would still have fit.
    void playChoicesFillTheirRoom_data()
    {
        QTest::addColumn<int>("column");
        QTest::newRow("the editors' column") << 200;
        QTest::newRow("narrower") << 150;
        QTest::newRow("wide") << 400;
    }
    void playChoicesFillTheirRoom()
    {
        QFETCH(int, column);
        DMacroCmdPage page;
        // The page is shown and exposed before measuring, so the style and fonts are applied to
        // the radio buttons.
        page.setFixedWidth(column);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QCoreApplication::processEvents();
        for (QRadioButton *radio : page.findChildren<QRadioButton *>()) {
            QStyleOptionButton option;
            option.initFrom(radio);
            // The room is the width the style gives the text beside the indicator.
            const int room = radio->style()
                                 ->subElementRect(QStyle::SE_RadioButtonContents, &option, radio)
                                 .width();
            const QFontMetrics metrics(radio->font());
            // Lines come only from explicit '\n' in the text, so the wrapping tested is the one
            // written into each label.
            const QStringList lines = radio->text().split(QLatin1Char('\n'));
            for (int i = 0; i < lines.size(); ++i) {
                QVERIFY2(metrics.horizontalAdvance(lines.at(i)) <= room,
                    qPrintable(radio->objectName() + ": " + lines.at(i)));
                if (i + 1 == lines.size())
                    continue;
                const QString next = lines.at(i + 1).section(QLatin1Char(' '), 0, 0);
                // After a '/' the next word joins without a space, so "a/" and "b" make "a/b".
                const QString joined = lines.at(i).endsWith(QLatin1Char('/'))
                    ? lines.at(i) + next
                    : lines.at(i) + QLatin1Char(' ') + next;
                // If the joined text still fit, the break came too early.
                QVERIFY2(metrics.horizontalAdvance(joined) > room,
                    qPrintable(radio->objectName() + " broke early: " + joined));
            }
        }
    }

    // Entering key mode with no key chosen passes no name: the name's box is not drawn
    // empty, and comes back with the next key.
    void keyNameBoxOnlyWithAName()
    {
        DResetDefaultPage reset;
        DKeyDisablePage disable;
        // Both pages are driven through the base class, so the same rule holds for each.
        for (KeyAssignPage *page :
            { static_cast<KeyAssignPage *>(&reset), static_cast<KeyAssignPage *>(&disable) }) {
            auto *name = page->findChild<QLabel *>("label_KeyChar");
            QVERIFY(name->isHidden()); // before any key
            page->setCurrentKey(41, QStringLiteral("Esc"));
            // Key -1 with an empty name hides the label again, and the next real key shows it with
            // its name.
            page->setCurrentKey(-1, QString());
            QVERIFY(name->isHidden());
            page->setCurrentKey(41, QStringLiteral("Esc"));
            QVERIFY(!name->isHidden());
            QCOMPARE(name->text(), QStringLiteral("Esc"));
        }
    }
};

QTEST_MAIN(TestKeyMacroPages)
#include "test_keymacropages.moc"
