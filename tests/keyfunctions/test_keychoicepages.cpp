// The editors that pick one code from a list: shortcut, mouse button and multimedia.
#include "dhotkeypage.h"
#include "dmousekeypage.h"
#include "dmultimediapage.h"
#include "keyfixture.h"

#include <QFrame>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <memory>

namespace {

// Each value stands for one editor. The tests pass it as an int row value, and makePage, choicesOf
// and typeOf treat any value other than Shortcut or Mouse as Multimedia.
enum Kind { Shortcut, Mouse, Multimedia };

// Returns the editor behind the shared KeyChoicePage pointer, so each data-driven test runs one
// body for all three editors.
std::unique_ptr<KeyChoicePage> makePage(int kind)
{
    switch (kind) {
    case Shortcut:
        return std::make_unique<DHotKeyPage>();
    case Mouse:
        return std::make_unique<DMouseKeyPage>();
    default:
        return std::make_unique<DMultimediaPage>();
    }
}

// Radio name -> code, in form order.
QList<QPair<QString, int>> choicesOf(int kind)
{
    // The list order must match the order findChildren returns the radios in, because
    // eachChoiceSavesItsCode pairs them by index. The codes are not in list order: the first
    // shortcut radio saves 2, not 0.
    switch (kind) {
    case Shortcut:
        return { { "radioButton_ShowDesktop", 2 }, { "radioButton_CloseWindow", 0 },
            { "radioButton_LockingComputer", 4 }, { "radioButton_OpenMyComputer", 3 },
            { "radioButton_Copy", 5 }, { "radioButton_Paste", 7 }, { "radioButton_Find", 8 },
            { "radioButton_Cut", 6 }, { "radioButton_Save", 11 }, { "radioButton_Print", 10 },
            { "radioButton_CreateNew", 9 } };
    case Mouse:
        return { { "radioButton_mouseLeft", 0 }, { "radioButton_mouseCenter", 1 },
            { "radioButton_mouseRight", 2 }, { "radioButton_Return", 6 },
            { "radioButton_Going", 5 }, { "radioButton_mouseWheelDown", 4 },
            { "radioButton_mouseWheelUp", 3 }, { "radioButton_SniperKey", 7 } };
    default:
        return { { "radioButton_playOrPause", 3 }, { "radioButton_videoStop", 6 },
            { "radioButton_next", 4 }, { "radioButton_previous", 5 }, { "radioButton_volLower", 1 },
            { "radioButton_volAdd", 0 }, { "radioButton_mute", 2 }, { "radioButton_Player", 8 },
            { "radioButton_Calculator", 9 }, { "radioButton_Computer", 10 },
            { "radioButton_Email", 12 }, { "radioButton_Browser", 11 } };
    }
}

// The operateType text a saved record must carry. "9", "4" and "3" match the Shortcuts, Mouse and
// Multimedia entries of the type-name table in test_keyfunctiontext.
QByteArray typeOf(int kind)
{
    return kind == Shortcut ? "9" : kind == Mouse ? "4" : "3";
}

} // namespace

// Each test calls fixture.setUp before loadCustomKeyInfo. With no key given, the assertions show
// the edited key is 41, labelled "Esc".
class TestKeyChoicePages : public QObject
{
    Q_OBJECT
private slots:
    // One data table shared by three _data functions. defaultCode equals the code the "none" rows
    // of loadChecksStoredOrDefault expect to be checked.
    void kinds_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("defaultCode");
        QTest::newRow("shortcut") << int(Shortcut) << 2;
        QTest::newRow("mouse") << int(Mouse) << 0;
        QTest::newRow("multimedia") << int(Multimedia) << 3;
    }

    // Every choice is in the form in its order and saves its own code with OK.
    void eachChoiceSavesItsCode_data() { kinds_data(); }
    void eachChoiceSavesItsCode()
    {
        QFETCH(int, kind);
        KeyFixture fixture;
        auto page = makePage(kind);
        fixture.setUp(*page);
        page->loadCustomKeyInfo();
        // Equal sizes mean no radio in the form is missing from choicesOf, and no listed choice is
        // missing from the form.
        const QList<QRadioButton *> radios = page->findChildren<QRadioButton *>();
        const auto choices = choicesOf(kind);
        QCOMPARE(radios.size(), choices.size());
        QSet<int> saved;
        for (int i = 0; i < choices.size(); ++i) {
            QCOMPARE(radios.at(i)->objectName(), choices.at(i).first);
            // The radio is checked directly and the record is written only by the OK click. Every
            // pass overwrites the same record for key 41.
            radios.at(i)->setChecked(true);
            QTest::mouseClick(page->findChild<QPushButton *>("pushButton_OK"), Qt::LeftButton);
            const CustomKeyInfo record = fixture.record(41);
            QCOMPARE(QByteArray(record.operateType), typeOf(kind));
            QCOMPARE(QByteArray(record.Value), QByteArray::number(choices.at(i).second));
            // Besides type and value, a save also writes repeatNum "1", mode "1" and the edited
            // key's label.
            QCOMPARE(QByteArray(record.repeatNum), QByteArray("1"));
            QCOMPARE(QByteArray(record.mode), QByteArray("1"));
            QCOMPARE(QByteArray(record.keyChar), QByteArray("Esc"));
            saved << choices.at(i).second;
        }
        // Eleven, eight or twelve saves still leave a single record.
        QCOMPARE(fixture.keyCodes(), QStringList({ "41" }));
        // Shortcut 1 and multimedia 7 are never offered.
        QVERIFY(!(kind == Shortcut && saved.contains(1)));
        QVERIFY(!(kind == Multimedia && saved.contains(7)));
    }

    // The key's stored code is checked; no record, another function, or a stored value no
    // choice has checks the default.
    void loadChecksStoredOrDefault_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<int>("checked");
        // An empty type means no record is stored (see the check before store), so the default
        // code is checked.
        QTest::newRow("shortcut none") << int(Shortcut) << QByteArray() << QByteArray() << 2;
        QTest::newRow("shortcut stick") << int(Shortcut) << QByteArray("9") << QByteArray("7") << 7;
        // A record of another function type ("3", multimedia) is ignored even though 7 is a valid
        // shortcut code.
        QTest::newRow("shortcut other type")
            << int(Shortcut) << QByteArray("3") << QByteArray("7") << 2;
        // Code 1 has no shortcut radio, so the stored value falls back to the default 2.
        QTest::newRow("shortcut 1") << int(Shortcut) << QByteArray("9") << QByteArray("1") << 2;
        QTest::newRow("shortcut x") << int(Shortcut) << QByteArray("9") << QByteArray("x") << 2;
        QTest::newRow("mouse none") << int(Mouse) << QByteArray() << QByteArray() << 0;
        QTest::newRow("mouse wheel up") << int(Mouse) << QByteArray("4") << QByteArray("3") << 3;
        QTest::newRow("mouse go") << int(Mouse) << QByteArray("4") << QByteArray("5") << 5;
        QTest::newRow("mouse sniper") << int(Mouse) << QByteArray("4") << QByteArray("7") << 7;
        // No mouse radio carries 99, so the default 0 is checked.
        QTest::newRow("mouse 99") << int(Mouse) << QByteArray("4") << QByteArray("99") << 0;
        QTest::newRow("multimedia none") << int(Multimedia) << QByteArray() << QByteArray() << 3;
        QTest::newRow("multimedia volume up")
            << int(Multimedia) << QByteArray("3") << QByteArray("0") << 0;
        QTest::newRow("multimedia email")
            << int(Multimedia) << QByteArray("3") << QByteArray("12") << 12;
        QTest::newRow("multimedia 7") << int(Multimedia) << QByteArray("3") << QByteArray("7") << 3;
        // A negative or non-numeric stored value checks the default, just like a code with no
        // radio.
        QTest::newRow("multimedia -3")
            << int(Multimedia) << QByteArray("3") << QByteArray("-3") << 3;
        QTest::newRow("multimedia x") << int(Multimedia) << QByteArray("3") << QByteArray("x") << 3;
    }
    void loadChecksStoredOrDefault()
    {
        QFETCH(int, kind);
        QFETCH(QByteArray, type);
        QFETCH(QByteArray, value);
        QFETCH(int, checked);
        KeyFixture fixture;
        if (!type.isEmpty())
            fixture.store(41, type.constData(), value.constData());
        auto page = makePage(kind);
        fixture.setUp(*page);
        // A choice left from another key must not survive the load.
        page->findChildren<QRadioButton *>().last()->setChecked(true);
        page->loadCustomKeyInfo();
        QCOMPARE(page->checkedCode(), checked);
        const QByteArray before = fixture.fileBytes();
        QSignalSpy saved(page.get(), &KeyAssignPage::sigCustomKeyInfoSaveSuccessful);
        // The second load runs under the spy and the byte snapshot, so it shows that loading
        // neither writes the file nor reports success.
        page->loadCustomKeyInfo();
        QCOMPARE(fixture.fileBytes(), before); // loading writes nothing
        QCOMPARE(saved.size(), 0);
    }

    // In auto-apply mode a click saves at once and the OK row is hidden; otherwise a click
    // only changes the choice.
    void autoApplySavesOnClick_data() { kinds_data(); }
    void autoApplySavesOnClick()
    {
        QFETCH(int, kind);
        QFETCH(int, defaultCode);
        KeyFixture fixture;
        auto page = makePage(kind);
        fixture.setUp(*page);
        page->loadCustomKeyInfo();
        // Auto-apply is switched off after the load; the OK row must then be visible on the shown
        // page.
        page->setAutoApply(0);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        QVERIFY(page->findChild<QPushButton *>("pushButton_OK")->isVisible());
        const auto choices = choicesOf(kind);
        // The third choice, for example LockingComputer (code 4) for shortcuts.
        const QPair<QString, int> pick = choices.at(2);
        auto *radio = page->findChild<QRadioButton *>(pick.first);
        // A real mouse press at 8 pixels from the left and half the height, so the page's click
        // handling runs instead of a bare setChecked.
        QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(8, radio->height() / 2));
        QVERIFY(radio->isChecked());
        // Without auto-apply a click only changes the choice; no record exists yet.
        QCOMPARE(fixture.keyCodes(), QStringList());

        page->setAutoApply(1);
        QVERIFY(!page->findChild<QFrame *>("frame")->isVisible());
        QSignalSpy saved(page.get(), &KeyAssignPage::sigCustomKeyInfoSaveSuccessful);
        // The seventh choice, for example mouse wheel up with code 3, so it differs from the
        // manual pick above.
        auto *other = page->findChild<QRadioButton *>(choices.at(6).first);
        QTest::mouseClick(other, Qt::LeftButton, {}, QPoint(8, other->height() / 2));
        QCOMPARE(saved.size(), 1);
        QCOMPARE(QByteArray(fixture.record(41).Value), QByteArray::number(choices.at(6).second));
        QVERIFY(defaultCode >= 0);
    }

    // Mute is clicked without OK in auto-apply mode and writes value 2 with the multimedia type
    // "3".
    void muteSavesTwoWithoutOk()
    {
        KeyFixture fixture;
        DMultimediaPage page;
        fixture.setUp(page);
        page.loadCustomKeyInfo();
        page.setAutoApply(1);
        page.findChild<QRadioButton *>("radioButton_mute")->click();
        QCOMPARE(QByteArray(fixture.record(41).Value), QByteArray("2"));
        QCOMPARE(QByteArray(fixture.record(41).operateType), QByteArray("3"));
    }

    void sniperKeyOnlyForAMouse()
    {
        KeyFixture fixture;
        DMouseKeyPage page;
        fixture.setUp(page);
        // A freshly set-up mouse page hides the sniper choice until setSniperKeyVisible gets a
        // non-zero flag.
        QVERIFY(!page.isSniperKeyVisible());
        page.setSniperKeyVisible(1);
        QVERIFY(page.isSniperKeyVisible());
        page.setSniperKeyVisible(0);
        QVERIFY(!page.isSniperKeyVisible());

        // On a mouse in onboard editing the sniper choice saves on click like the others.
        page.setSniperKeyVisible(1);
        page.loadCustomKeyInfo();
        page.setAutoApply(1);
        // click() is enough here: with auto-apply on, the sniper choice writes code 7 at once.
        page.findChild<QRadioButton *>("radioButton_SniperKey")->click();
        QCOMPARE(QByteArray(fixture.record(41).Value), QByteArray("7"));
    }

    // Cancel writes nothing and asks for the reset page.
    void cancel_data() { kinds_data(); }
    // Runs for every kind: one cancel signal and no record for the key.
    void cancel()
    {
        QFETCH(int, kind);
        KeyFixture fixture;
        auto page = makePage(kind);
        fixture.setUp(*page);
        page->loadCustomKeyInfo();
        QSignalSpy cancelled(page.get(), &KeyAssignPage::sigClickedCancel);
        QTest::mouseClick(page->findChild<QPushButton *>("pushButton_Cancel"), Qt::LeftButton);
        QCOMPARE(cancelled.size(), 1);
        QCOMPARE(fixture.keyCodes(), QStringList());
    }
};

// Full QTEST_MAIN because the pages are widgets that need a QApplication.
QTEST_MAIN(TestKeyChoicePages)
#include "test_keychoicepages.moc"
