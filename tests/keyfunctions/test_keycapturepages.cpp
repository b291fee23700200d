// The remap and combination editors: key capture through the hooks and the soft keyboard,
// what they store, and what they show for stored values.
#include "dchangekeypage.h"
#include "dkeycombinationpage.h"
#include "fakeinputhookbackend.h"
#include "keyfixture.h"
#include "windowshookinterface.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

const QMap<int, QString> kNames = { { 4, "A" }, { 5, "B" }, { 6, "C" }, { 41, "Esc" },
    { 224, "Left Ctrl" }, { 225, "Left Shift" }, { 226, "Left Alt" }, { -10, "Fn" } };

} // namespace

class TestKeyCapturePages : public QObject
{
    Q_OBJECT
private:
    FakeInputHookBackend *m_hooks = nullptr;

    template<typename Page> void open(KeyFixture &fixture, Page &page, int autoApply = 0)
    {
        fixture.setUp(page, 30, "1!");
        page.setKeyNameMap(kNames);
        page.loadCustomKeyInfo();
        page.setAutoApply(autoApply);
    }
    void ok(QWidget &page)
    {
        QTest::mouseClick(page.findChild<QPushButton *>("pushButton_OK"), Qt::LeftButton);
    }

private slots:
    void init()
    {
        WindowsHookInterface::resetRegistry();
        m_hooks = new FakeInputHookBackend;
    }
    void cleanup()
    {
        WindowsHookInterface::resetRegistry();
        delete m_hooks;
        m_hooks = nullptr;
    }

    void remapStoresTheCapturedUsage()
    {
        KeyFixture fixture;
        DChangeKeyPage page;
        open(fixture, page);
        QSignalSpy saved(&page, &KeyAssignPage::sigCustomKeyInfoSaveSuccessful);
        ok(page); // nothing captured: nothing written
        QCOMPARE(saved.size(), 0);
        QCOMPARE(fixture.keyCodes(), QStringList());

        page.setCapturedKey(41);
        QCOMPARE(page.shownKeyName(), QString("Esc"));
        ok(page);
        QCOMPARE(saved.size(), 1);
        const CustomKeyInfo record = fixture.record(30);
        QCOMPARE(QByteArray(record.Value), QByteArray("41"));
        QCOMPARE(QByteArray(record.operateType), QByteArray("0"));
        QCOMPARE(QByteArray(record.keyChar), QByteArray("1!")); // the edited key's label
        QCOMPARE(page.capturedKey(), -1);
        QCOMPARE(page.shownKeyName(), QString("Esc")); // the name stays on display

        // Loading shows the stored target; OK at once writes nothing.
        page.loadCustomKeyInfo();
        QCOMPARE(page.shownKeyName(), QString("Esc"));
        ok(page);
        QCOMPARE(saved.size(), 1);
    }

    void remapIgnoresRepeatsUnknownAndFnKeys()
    {
        KeyFixture fixture;
        DChangeKeyPage page;
        open(fixture, page);
        QSignalSpy saved(&page, &KeyAssignPage::sigCustomKeyInfoSaveSuccessful);
        page.setCapturedKey(4);
        page.setCapturedKey(4); // the same key again before a save: ignored
        QCOMPARE(page.capturedKey(), 4);
        page.setCapturedKey(99); // no name
        page.setCapturedKey(-1); // a key the hook translation does not know
        page.setCapturedKey(-10); // the soft keyboard's Fn: no byte to send
        QCOMPARE(page.capturedKey(), 4);
        QCOMPARE(page.shownKeyName(), QString("A"));
        ok(page);
        QCOMPARE(saved.size(), 1);
        QCOMPARE(QByteArray(fixture.record(30).Value), QByteArray("4"));
        QCOMPARE(fixture.keyCodes(), QStringList({ "30" }));
    }

    // In auto-apply mode every captured key is written: the last one stays.
    void remapAutoApplyWritesEachKey()
    {
        KeyFixture fixture;
        DChangeKeyPage page;
        open(fixture, page, 1);
        QVERIFY(!page.findChild<QFrame *>("frame")->isVisibleTo(&page));
        QSignalSpy saved(&page, &KeyAssignPage::sigCustomKeyInfoSaveSuccessful);
        for (int usage : { 4, 5, 6 }) {
            page.setCapturedKey(usage);
            QCOMPARE(QByteArray(fixture.record(30).Value), QByteArray::number(usage));
        }
        QCOMPARE(saved.size(), 3);
        QCOMPARE(fixture.keyCodes(), QStringList({ "30" }));
        page.setCapturedKey(6); // after a save the same key is captured again
        QCOMPARE(saved.size(), 4);
    }

    // Focus in the key field starts the hooks and tells the device page; clicking OK moves
    // the focus away, which ends both.
    void focusRunsTheHooks_data()
    {
        QTest::addColumn<bool>("combination");
        QTest::newRow("remap") << false;
        QTest::newRow("combination") << true;
    }
    void focusRunsTheHooks()
    {
        QFETCH(bool, combination);
        KeyFixture fixture;
        DChangeKeyPage remap;
        DKeyCombinationPage combo;
        KeyAssignPage *page = combination ? static_cast<KeyAssignPage *>(&combo) : &remap;
        QSignalSpy focus(page, SIGNAL(sigChangKeyOrCombinationKeyFocusIn(bool)));
        QVERIFY(!m_hooks->keyboardInstalled()); // no focus yet: no hooks
        page->show();
        QApplication::setActiveWindow(page);
        QVERIFY(QTest::qWaitForWindowActive(page));
        page->setInterfaces(nullptr, &fixture.xml); // gives the field the focus
        QTRY_VERIFY_WITH_TIMEOUT(m_hooks->keyboardInstalled(), 20000);
        QVERIFY(m_hooks->mouseInstalled());
        QCOMPARE(focus.size(), 1);
        QCOMPARE(focus.at(0).at(0).toBool(), true);

        // Through the window, as a user clicks: the press moves the focus to the button.
        QPushButton *okButton = page->findChild<QPushButton *>("pushButton_OK");
        QTest::mouseClick(page->windowHandle(), Qt::LeftButton, Qt::NoModifier,
            okButton->mapTo(page, okButton->rect().center()));
        QTRY_VERIFY_WITH_TIMEOUT(!m_hooks->keyboardInstalled(), 20000);
        QVERIFY(!m_hooks->mouseInstalled());
        QCOMPARE(focus.size(), 2);
        QCOMPARE(focus.at(1).at(0).toBool(), false);
    }

    void combinationTakesTwoModifiersThenAKey()
    {
        KeyFixture fixture;
        DKeyCombinationPage page;
        open(fixture, page);
        QSignalSpy refused(&page, &DKeyCombinationPage::sigResetSoftKeyStatusToDefault);
        QSignalSpy released(&page, &DKeyCombinationPage::sigSoftKeyboardClickedKeyReset);
        const int releasedOnLoad = released.size();
        for (int usage : { 224, 225, 226, 4 })
            page.addCapturedKey(usage);
        QCOMPARE(refused.size(), 1);
        QCOMPARE(refused.at(0).at(0).toInt(), 226); // the third modifier
        QCOMPARE(released.size(), releasedOnLoad + 1); // the capture ended
        QCOMPARE(page.shownText(), QString("L_CTRL+L_SHIFT+A"));
        ok(page);
        QCOMPARE(QByteArray(fixture.record(30).Value), QByteArray("3,4"));
        QCOMPARE(QByteArray(fixture.record(30).operateType), QByteArray("2"));
        QCOMPARE(released.size(), releasedOnLoad + 2); // and the save releases again
        QCOMPARE(page.shownText(), QString("L_CTRL+L_SHIFT+A"));
    }

    void combinationStartsWithAModifier()
    {
        KeyFixture fixture;
        DKeyCombinationPage page;
        open(fixture, page);
        QSignalSpy released(&page, &DKeyCombinationPage::sigSoftKeyboardClickedKeyReset);
        page.addCapturedKey(4); // A first: refused
        QCOMPARE(released.size(), 1);
        QCOMPARE(page.shownText(), QString());
        page.addCapturedKey(224);
        page.addCapturedKey(224); // pressed again: the mask stays 1
        page.addCapturedKey(4);
        QCOMPARE(page.shownText(), QString("L_CTRL+A"));
        QCOMPARE(page.capturedMask(), 1);
        QCOMPARE(page.capturedKey(), 4);

        // A key the map lacks ends the capture without a key; the next key starts anew.
        page.addCapturedKey(226);
        page.addCapturedKey(99);
        QCOMPARE(page.capturedKey(), 0);
        QSignalSpy saved(&page, &KeyAssignPage::sigCustomKeyInfoSaveSuccessful);
        ok(page);
        QCOMPARE(saved.size(), 0);
        page.addCapturedKey(225);
        page.addCapturedKey(-10); // the soft keyboard's Fn: refused, the capture goes on
        page.addCapturedKey(5);
        QCOMPARE(page.shownText(), QString("L_SHIFT+B"));
        ok(page);
        QCOMPARE(QByteArray(fixture.record(30).Value), QByteArray("2,5"));
    }

    void combinationAutoApplySavesAtTheKey()
    {
        KeyFixture fixture;
        DKeyCombinationPage page;
        open(fixture, page, 1);
        QSignalSpy saved(&page, &KeyAssignPage::sigCustomKeyInfoSaveSuccessful);
        page.addCapturedKey(228);
        QCOMPARE(saved.size(), 0);
        page.addCapturedKey(6);
        QCOMPARE(saved.size(), 1);
        QCOMPARE(QByteArray(fixture.record(30).Value), QByteArray("16,6"));
    }

    void combinationCancelForgetsTheCapture()
    {
        KeyFixture fixture;
        DKeyCombinationPage page;
        open(fixture, page);
        page.addCapturedKey(224);
        page.addCapturedKey(4);
        QSignalSpy cancelled(&page, &KeyAssignPage::sigClickedCancel);
        QTest::mouseClick(page.findChild<QPushButton *>("pushButton_Cancel"), Qt::LeftButton);
        QCOMPARE(cancelled.size(), 1);
        QCOMPARE(page.shownText(), QString());
        ok(page);
        QCOMPARE(fixture.keyCodes(), QStringList());
    }

    // Stored values the editors never write load without a crash and show what they can.
    void storedValues_data()
    {
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("remap");
        QTest::addColumn<QString>("combination");
        QTest::newRow("remap A") << QByteArray("0") << QByteArray("4") << "A"
                                 << "";
        QTest::newRow("remap abc") << QByteArray("0") << QByteArray("abc") << ""
                                   << "";
        QTest::newRow("remap 99") << QByteArray("0") << QByteArray("99") << ""
                                  << "";
        QTest::newRow("5,4") << QByteArray("2") << QByteArray("5,4") << ""
                             << "L_CTRL+L_ALT+A";
        QTest::newRow("abc") << QByteArray("2") << QByteArray("abc") << ""
                             << "";
        QTest::newRow("5") << QByteArray("2") << QByteArray("5") << ""
                           << "L_CTRL+L_ALT";
        QTest::newRow("999,4") << QByteArray("2") << QByteArray("999,4") << ""
                               << "L_CTRL+L_SHIFT+L_ALT+R_SHIFT+R_ALT+R_WIN+A";
        QTest::newRow("-3,4") << QByteArray("2") << QByteArray("-3,4") << ""
                              << "A";
        QTest::newRow("x") << QByteArray("2") << QByteArray("x") << ""
                           << "";
        QTest::newRow("empty") << QByteArray("2") << QByteArray("") << ""
                               << "";
    }
    void storedValues()
    {
        QFETCH(QByteArray, type);
        QFETCH(QByteArray, value);
        QFETCH(QString, remap);
        QFETCH(QString, combination);
        KeyFixture fixture;
        fixture.store(30, type.constData(), value.constData());
        DChangeKeyPage remapPage;
        open(fixture, remapPage);
        QCOMPARE(remapPage.shownKeyName(), remap);
        DKeyCombinationPage combinationPage;
        open(fixture, combinationPage);
        QCOMPARE(combinationPage.shownText(), combination);
        // The shown value is not captured: OK writes nothing.
        QSignalSpy saved(&combinationPage, &KeyAssignPage::sigCustomKeyInfoSaveSuccessful);
        ok(combinationPage);
        ok(remapPage);
        QCOMPARE(saved.size(), 0);
        QCOMPARE(QByteArray(fixture.record(30).Value), value);
    }
};

QTEST_MAIN(TestKeyCapturePages)
#include "test_keycapturepages.moc"
