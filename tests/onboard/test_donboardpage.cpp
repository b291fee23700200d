// The onboard view, its key tip and the two menus.
#include "arrowwidget.h"
#include "ddatamanager.h"
#include "donboardpage.h"
#include "modeltables.h"
#include "onboardexplaindia.h"
#include "onboardkeyboardkeytool.h"
#include "onboardprofilemenutoolwidget.h"
#include "softkeyboardbutcustom.h"

#include <QLabel>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

namespace {

// Sends a separate press and release at the widget's centre; the right-button checks go through
// it.
void press(QWidget *w, Qt::MouseButton button)
{
    QTest::mousePress(w, button);
    QTest::mouseRelease(w, button);
}

} // namespace

class TestDOnboardPage : public QObject
{
    Q_OBJECT
private slots:
    // Loads the model tables that setModel reads. Every view here is built from them.
    void initTestCase() { testsupport::loadModelTables(); }

    void sizes_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("caps");
        // Rows give the view size and cap count each model builds. VKP17 and VK68 build no caps,
        // so no load signal comes and the checks stop early.
        QTest::newRow("VK108") << "VK108" << QSize(700, 210) << 132;
        QTest::newRow("VK84") << "VK84" << QSize(549, 210) << 132;
        QTest::newRow("VK61") << "VK61" << QSize(245, 210) << 132;
        QTest::newRow("keypad") << "VKP17" << QSize(145, 210) << 0;
        QTest::newRow("VK68, no copy") << "VK68" << QSize(700, 210) << 0;
    }
    void sizes()
    {
        QFETCH(QString, model);
        QFETCH(QSize, size);
        QFETCH(int, caps);
        DOnboardPage view;
        QSignalSpy loaded(&view, &DOnboardPage::sigOnboardLayoutUIAlreadyLoad);
        view.setModel(model);
        QCOMPARE(view.size(), size);
        QCOMPARE(view.getKeyButtonList().size(), caps);
        QCOMPARE(loaded.count(), caps ? 1 : 0);
        if (!caps)
            return;
        // One map entry for all placeholders; every visible cap lies inside the view.
        const QMap<int, SoftKeyboardButCustom *> map = view.getKeyButtonMap();
        QVERIFY(map.contains(0));
        int placeholders = 0;
        for (SoftKeyboardButCustom *cap : view.getKeyButtonList()) {
            if (cap->getKeyDec() == 0) {
                ++placeholders;
                continue;
            }
            QVERIFY(QRect(QPoint(), size).contains(cap->geometry()));
            QCOMPARE(map.value(cap->getKeyDec()), cap);
        }
        QVERIFY(placeholders > 0);
    }

    void fixedKeysIgnoreClicks_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("key");
        QTest::newRow("Fn") << "VK108" << -10;
        QTest::newRow("fixed Esc") << "VK61" << 41;
    }
    void fixedKeysIgnoreClicks()
    {
        QFETCH(QString, model);
        QFETCH(int, key);
        DOnboardPage view;
        view.setModel(model);
        view.show();
        // value() gives null for a code the model lacks, which QVERIFY catches before the cap is
        // used.
        SoftKeyboardButCustom *cap = view.getKeyButtonMap().value(key);
        QVERIFY(cap);
        QSignalSpy left(&view, &DOnboardPage::sigKeyboardClicked);
        QSignalSpy right(&view, &DOnboardPage::sigKeyboardMouseRightKeyClicked);
        QTest::mouseClick(cap, Qt::LeftButton);
        press(cap, Qt::RightButton);
        QCOMPARE(left.count(), 0);
        QCOMPARE(right.count(), 0);
        QVERIFY(!view.currentButton());

        // The tip says why.
        QEvent enter(QEvent::Enter);
        // Entering the cap opens the tip popup. Leaving destroys it, so keyToolPopup returns null
        // afterwards.
        QCoreApplication::sendEvent(cap, &enter);
        QVERIFY(view.keyToolPopup());
        auto *tool = view.keyToolPopup()->findChild<onboardKeyboardKeyTool *>();
        QCOMPARE(tool->contentText(), QString("Cannot be remapped"));
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(cap, &leave);
        QVERIFY(!view.keyToolPopup());

        // Esc is an ordinary key on other models.
        if (model == "VK108") {
            // On VK108 code 41 is an ordinary key: one left click emits and makes it the current
            // button.
            SoftKeyboardButCustom *esc = view.getKeyButtonMap().value(41);
            QTest::mouseClick(esc, Qt::LeftButton);
            QCOMPARE(left.count(), 1);
            QCOMPARE(view.currentButton(), esc);
        }
    }

    void clicksSelectAndReport()
    {
        DOnboardPage view;
        view.setModel("VK108");
        view.show();
        QSignalSpy left(&view, &DOnboardPage::sigKeyboardClicked);
        QSignalSpy right(&view, &DOnboardPage::sigKeyboardMouseRightKeyClicked);
        SoftKeyboardButCustom *a = view.getKeyButtonMap().value(4);
        SoftKeyboardButCustom *b = view.getKeyButtonMap().value(5);
        // Each left click emits the code and name and moves the mark to the clicked cap. A right
        // click emits its own signal but keeps the current cap.
        QTest::mouseClick(a, Qt::LeftButton);
        QTest::mouseClick(b, Qt::LeftButton);
        QCOMPARE(left.count(), 2);
        QCOMPARE(left.last().at(0).toInt(), 5);
        QCOMPARE(left.last().at(1).toString(), QString("B"));
        QVERIFY(b->isMarked());
        QVERIFY(!a->isMarked());
        press(a, Qt::RightButton);
        QCOMPARE(right.count(), 1);
        QCOMPARE(view.currentButton(), b);
        view.clearSelection();
        QVERIFY(!view.currentButton());
        QVERIFY(!b->isMarked());
    }

    void labels_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("label");
        // Labels come from the model's tables: code 52 reads "' \"" on VK108 but "~^" on VK84.
        QTest::newRow("apostrophe") << "VK108" << 52 << QString("' \"");
        QTest::newRow("backslash") << "VK108" << 49 << QString("\\|");
        QTest::newRow("91: 47") << "VK84" << 47 << QString::fromUtf8("\xC2\xB4 `");
        QTest::newRow("91: 51") << "VK84" << 51 << QString::fromUtf8("\xC3\x87");
        QTest::newRow("91: 52") << "VK84" << 52 << QString("~^");
    }
    void labels()
    {
        QFETCH(QString, model);
        QFETCH(int, key);
        QFETCH(QString, label);
        DOnboardPage view;
        view.setModel(model);
        QCOMPARE(view.getKeyButtonMap().value(key)->getKeyCharacter(), label);
    }

    void tipContent()
    {
        DOnboardPage view;
        view.setModel("VK108");
        view.show();
        SoftKeyboardButCustom *a = view.getKeyButtonMap().value(4);
        // Sends Enter to the cap and returns the tool inside the popup that this opens.
        const auto tipOf = [&](SoftKeyboardButCustom *cap) {
            QEvent enter(QEvent::Enter);
            QCoreApplication::sendEvent(cap, &enter);
            return view.keyToolPopup()->findChild<onboardKeyboardKeyTool *>();
        };
        onboardKeyboardKeyTool *tool = tipOf(a);
        QCOMPARE(tool->contentText(), QString("Empty"));
        QCOMPARE(tool->typeText(), QString("Default"));
        QCOMPARE(tool->keyNameText(), QString("A"));
        QPointer<ArrowWidget> first = view.keyToolPopup();

        // Quoted parts of type 2 text are shown without their quotes, and the type line calls the
        // text a key combination.
        a->setShowText(2, "L_CTRL+\"Q\"");
        tool = tipOf(a);
        // Opening a tip again deletes the earlier popup, which the QPointer then reports as null.
        QVERIFY(!first); // the older tip is gone
        QCOMPARE(tool->contentText(), QString("L_CTRL+Q"));
        QCOMPARE(tool->typeText(), QString("key combination"));

        // This text is wider than 140 pixels in the content label's font, so it is shortened to an
        // ellipsis-ended text within that width.
        const QString longText = "L_CTRL+L_SHIFT+L_ALT+L_WIN+R_CTRL+Page Down";
        a->setShowText(2, longText);
        tool = tipOf(a);
        const QFontMetrics metrics(tool->contentLabel()->font());
        QVERIFY(tool->contentText().endsWith(QChar(0x2026)));
        QVERIFY(metrics.horizontalAdvance(tool->contentText()) <= 140);
        QVERIFY(metrics.horizontalAdvance(longText) > 140);
    }

    void menuModes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("items");
        // Mode 0 lists four layout items, mode 1 the five profile actions, and mode 2 only two of
        // the layout items.
        QTest::newRow("layout") << 0 << QStringList { "QWERTY", "Mac", "Dvorak", "Clean layer" };
        QTest::newRow("configuration")
            << 1 << QStringList { "Create New", "Export", "Import", "Delete", "Modify Name" };
        QTest::newRow("reduced layout") << 2 << QStringList { "QWERTY", "Clean layer" };
    }
    void menuModes()
    {
        QFETCH(int, mode);
        QFETCH(QStringList, items);
        // The constructor gets 1 for mode 1 and 2 for both layout modes.
        onboardProfileMenuToolWidget menu(mode == 1 ? 1 : 2);
        menu.setMode(mode);
        QStringList shown;
        for (QLabel *label : menu.shownItems())
            shown << label->text();
        QCOMPARE(shown, items);
    }

    void menuReleaseEmitsCloseThenItem()
    {
        onboardProfileMenuToolWidget menu(1);
        menu.setMode(1);
        menu.show();
        QStringList order;
        connect(&menu, &onboardProfileMenuToolWidget::sigCloseMenuWidow, this,
            [&] { order << "close"; });
        connect(&menu, &onboardProfileMenuToolWidget::sigProfileDelete, this,
            [&] { order << "delete"; });
        QLabel *item = menu.item("label_Delete");
        // A press alone does nothing. The release first closes the menu and then reports the item,
        // and a right click does the same.
        QTest::mousePress(item, Qt::LeftButton);
        QVERIFY(order.isEmpty());
        QTest::mouseRelease(item, Qt::LeftButton);
        QCOMPARE(order, QStringList({ "close", "delete" }));
        order.clear();
        press(item, Qt::RightButton);
        QCOMPARE(order, QStringList({ "close", "delete" }));
    }

    void explainPanel()
    {
        onboardExplainDia panel;
        // The panel opens at 430 by 470 on page_2, and label_Title03 reads "Layers:".
        QCOMPARE(panel.size(), QSize(430, 470));
        auto *title = panel.findChild<QLabel *>("label_Title03");
        QCOMPARE(title->text(), QString("Layers:"));
        auto *stack = panel.findChild<QStackedWidget *>("stackedWidget");
        QCOMPARE(stack->currentWidget()->objectName(), QString("page_2"));
    }
};

QTEST_MAIN(TestDOnboardPage)
#include "test_donboardpage.moc"
