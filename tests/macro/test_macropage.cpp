// The macro page: the macro list and selection, recording from the hooks (marks, delays,
// limits, saving), key capture and forwarding, event rows, layout and fields.
#include "macropagefixture.h"

#include "ddatamanager.h"
#include "dmacrolistitem.h"
#include "widgetstyles.h"
#include "xmlsavebatch.h"

#include <QPushButton>
#include <QValidator>

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>

class TestMacroPage : public QObject
{
    Q_OBJECT

private slots:
    // Checks one run that records a key tap and a left click, then a second run that appends to
    // the same macro. The delays chain as 0, 120, 300 and 80 ms, so the total is 500.
    void recordsKeyAndClickWithMarksAndDelays()
    {
        MacroPageFixture f;
        f.addMacro(1, QStringLiteral("Macro1"));
        DMacroPage *page = f.open();
        // The spy counts sigMacroListHaveChanged, which is expected once per stopped run and
        // carries the macro index and name as strings.
        QSignalSpy changed(page, &DMacroPage::sigMacroListHaveChanged);
        f.clickRecord();
        QVERIFY(page->isRecording());
        // The keyboard hook is present only while a run is active; the check after stopping
        // expects it removed again.
        QVERIFY(f.hooks.keyboardInstalled());
        f.tapKey(65, 0x1E, 120);
        f.clock.advance(300);
        f.hooks.mouse(512); // moves are not recorded
        f.hooks.mouse(513);
        f.clock.advance(80);
        f.hooks.mouse(514);
        // The four rows are key down, key up, click down and click up; message 512 produced none.
        QCOMPARE(page->eventRows().size(), 4);
        f.clickRecord();
        QVERIFY(!page->isRecording());
        QVERIFY(!f.hooks.keyboardInstalled());
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.at(0), QVariantList({ "1", "Macro1" }));

        // steps(1) returns the events the fixture finds stored for macro 1, so these checks cover
        // what was kept after the run, not only the visible rows.
        const QList<MacroEvent> events = f.steps(1);
        QCOMPARE(events.size(), 4);
        QCOMPARE(events[0].type, QStringLiteral("key"));
        // The stored keyCode is not the hook's virtual key: 65 is kept as 4, named "A", and the
        // first event of a run gets delay 0.
        QCOMPARE(events[0].keyCode, 4);
        QCOMPARE(events[0].codeName, QStringLiteral("A"));
        QCOMPARE(events[0].operateExplain, QStringLiteral("down"));
        QCOMPARE(events[0].delay, 0);
        QCOMPARE(events[1].operateExplain, QStringLiteral("up"));
        QCOMPARE(events[1].delay, 120);
        // Down and up of one key share a mark, a 16-character lowercase hex string, which pairs
        // them.
        QCOMPARE(events[1].mark, events[0].mark);
        QCOMPARE(events[0].mark.size(), 16);
        QVERIFY(
            QRegularExpression(QStringLiteral("^[0-9a-f]{16}$")).match(events[0].mark).hasMatch());
        // Mouse buttons keep the hook's message number as keyCode: 513 for the press and 514 for
        // the release, under their own mark distinct from the key's.
        QCOMPARE(events[2].keyCode, 513);
        QCOMPARE(events[2].codeName, QStringLiteral("Left Click Down"));
        // The delay is the time since the previous recorded event: the 300 ms advance lands on the
        // click-down because the move at 512 left no row.
        QCOMPARE(events[2].delay, 300);
        QCOMPARE(events[3].keyCode, 514);
        QCOMPARE(events[3].codeName, QStringLiteral("Left Click Up"));
        QCOMPARE(events[3].mark, events[2].mark);
        QVERIFY(events[2].mark != events[0].mark);
        // 0 + 120 + 300 + 80 = 500, the sum of all stored delays.
        QCOMPARE(page->totalTime(), 500);
        QCOMPARE(f.child<QLabel>("label_TotalTime")->text(), QStringLiteral("500 MS"));

        // A second run appends to the macro, once.
        f.clickRecord();
        // The second run adds B down and up, so 4 + 2 = 6 events, and the signal count rises by
        // exactly one.
        f.tapKey(66, 0x30, 10);
        f.clickRecord();
        QCOMPARE(f.steps(1).size(), 6);
        QCOMPARE(changed.size(), 2);
    }

    // A and B are pressed and released interleaved; 0x80 in the flags marks a key-up in these
    // calls. Each up must find its own key's mark, not the most recent one.
    void overlappingKeysKeepTheirMarks()
    {
        MacroPageFixture f;
        f.addMacro(1, QStringLiteral("Macro1"));
        f.open();
        f.clickRecord();
        f.hooks.key(65, 0x1E, 0);
        f.hooks.key(66, 0x30, 0);
        f.hooks.key(65, 0x1E, 0x80);
        f.hooks.key(66, 0x30, 0x80);
        f.clickRecord();
        const QList<MacroEvent> events = f.steps(1);
        QCOMPARE(events.size(), 4);
        QCOMPARE(events[2].keyCode, 4);
        QCOMPARE(events[2].mark, events[0].mark);
        QCOMPARE(events[3].keyCode, 5);
        QCOMPARE(events[3].mark, events[1].mark);
    }

    // Each row gives the delay radio button to check, how long the tapped key is held, and the
    // delays expected on the two new events.
    void delayModes_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("gap");
        QTest::addColumn<QList<int>>("delays");
        // 70000 ms is above the 65535 limit, so the recorded delay is clamped to 65535; the run's
        // first event still gets 0.
        QTest::newRow("recorded, 70 s pause")
            << "radioButton_RecordDelay" << 70000 << QList<int> { 0, 65535 };
        QTest::newRow("no delay") << "radioButton_NoDelay" << 500 << QList<int> { 0, 0 };
        QTest::newRow("default 100")
            << "radioButton_DefaultDelay" << 500 << QList<int> { 100, 100 };
    }
    // The macro starts with 30 + 20 = 50 ms. The total then grows by the two new delays, e.g. 50 +
    // 100 + 100 = 250 in default mode.
    void delayModes()
    {
        QFETCH(QString, mode);
        QFETCH(int, gap);
        QFETCH(QList<int>, delays);
        MacroPageFixture f;
        f.addMacro(1, QStringLiteral("Macro1"), { "key:4:A:down:30", "key:4:A:up:20" });
        DMacroPage *page = f.open();
        // The mode is chosen by the radio button's object name before the run starts.
        f.child<QRadioButton>(mode.toLatin1().constData())->setChecked(true);
        QCOMPARE(page->totalTime(), 50);
        f.clickRecord();
        f.tapKey(66, 0x30, quint32(gap));
        f.clickRecord();
        const QList<MacroEvent> events = f.steps(1);
        QCOMPARE(events.size(), 4);
        QCOMPARE(events[2].delay, delays[0]);
        QCOMPARE(events[3].delay, delays[1]);
        QCOMPARE(page->totalTime(), 50 + delays[0] + delays[1]);
    }

    // A run caps key-downs at 20 and rows at 40; anything past either cap is dropped.
    void limitsOfARun()
    {
        MacroPageFixture f;
        f.addMacro(1, QStringLiteral("Macro1"));
        DMacroPage *page = f.open();
        f.clickRecord();
        // 21 keys held: the 21st key-down is not recorded, nor its key-up.
        const QList<int> keys = { 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80,
            81, 82, 83, 84, 85 };
        for (int vk : keys)
            f.hooks.key(vk, 0, 0);
        // Twenty downs fill the key-down cap, so the 21st key, 85, left no row.
        QCOMPARE(page->eventRows().size(), 20);
        QCOMPARE(page->downEventCount(), 20);
        // The up of the dropped key 85 is ignored too, since its down was never recorded.
        f.hooks.key(85, 0, 0x80);
        QCOMPARE(page->eventRows().size(), 20);
        for (int i = 0; i < 20; ++i)
            f.hooks.key(keys[i], 0, 0x80); // earlier key-ups are recorded, up to 40 rows
        // Twenty downs plus twenty ups reach the 40-row cap.
        QCOMPARE(page->eventRows().size(), 40);
        // At 40 rows even a mouse press and release add nothing, and only those 40 are saved.
        f.hooks.mouse(513);
        f.hooks.mouse(514);
        QCOMPARE(page->eventRows().size(), 40);
        f.clickRecord();
        QCOMPARE(f.steps(1).size(), 40);
    }

    // Between Enter and Leave on frame_Record, mouse buttons are left out of the run.
    void mouseOverTheRecordButtonIsNotRecorded()
    {
        MacroPageFixture f;
        f.addMacro(1, QStringLiteral("Macro1"));
        DMacroPage *page = f.open();
        f.clickRecord();
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(f.child<QWidget>("frame_Record"), &enter);
        f.hooks.mouse(513);
        f.hooks.mouse(514);
        QCOMPARE(page->eventRows().size(), 0);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(f.child<QWidget>("frame_Record"), &leave);
        // After Leave, messages 516 and 517 are recorded again, giving exactly two rows.
        f.hooks.mouse(516);
        f.hooks.mouse(517);
        QCOMPARE(page->eventRows().size(), 2);
        f.clickRecord();
    }

    // With another page's hook running, keys are forwarded as (0, usage, pressed) through
    // sigHookKeyboardRecviveStream instead of being recorded.
    void keysGoToTheDevicePageWhileAnotherPageIsShown()
    {
        MacroPageFixture f;
        WindowsHookInterface remapPage; // built before the macro page, as the device page's
        DMacroPage *page = f.open(false);
        QSignalSpy forwarded(page, &DMacroPage::sigHookKeyboardRecviveStream);
        // startHook(2) is expected to report 1 for the page built first.
        QCOMPARE(remapPage.startHook(2), 1);
        f.tapKey(27, 0x01);
        f.hooks.key(13, 0x1C, 1); // keypad Enter
        f.hooks.key(92, 0x5C, 1); // right Windows key: in no table
        // Four hook calls give four signals. Esc maps to 41 with 1 then 0 for down and up,
        // extended Enter to 88, and an unmapped key to -1.
        QCOMPARE(forwarded.size(), 4);
        QCOMPARE(forwarded.at(0), QVariantList({ 0, 41, 1 }));
        QCOMPARE(forwarded.at(1), QVariantList({ 0, 41, 0 }));
        QCOMPARE(forwarded.at(2), QVariantList({ 0, 88, 1 }));
        QCOMPARE(forwarded.at(3), QVariantList({ 0, -1, 1 }));
        remapPage.stopHook();
    }

    // Focusing the key field installs the keyboard hook; vk 116 then shows as "F5" in a field
    // limited to 2 characters.
    void keyFieldsCaptureKeys()
    {
        MacroPageFixture f;
        f.addMacro(1, QStringLiteral("Macro1"));
        DMacroPage *page = f.open();
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page));
        page->activateWindow();
        auto *enterKey = f.child<QLineEdit>("lineEdit_EnterKey");
        enterKey->setFocus();
        // QTRY_VERIFY waits because focus changes arrive through the event loop.
        QTRY_VERIFY(enterKey->hasFocus());
        QVERIFY(f.hooks.keyboardInstalled());
        f.hooks.key(116, 0x3F, 0);
        QCOMPARE(enterKey->text(), QStringLiteral("F5"));
        QCOMPARE(enterKey->maxLength(), 2);
        // Keys typed in the field itself do not reach it while capturing.
        QTest::keyClick(enterKey, Qt::Key_X);
        QCOMPARE(enterKey->text(), QStringLiteral("F5"));
        enterKey->clearFocus();
        // Losing focus removes the hook, again after the event loop runs.
        QTRY_VERIFY(!f.hooks.keyboardInstalled());
    }

    // Columns: hook virtual key, scan code, flags, expected stored keyCode and expected name.
    void japaneseAndEnterKeysRecord_data()
    {
        QTest::addColumn<int>("vk");
        QTest::addColumn<int>("scan");
        QTest::addColumn<int>("flags");
        QTest::addColumn<int>("usage");
        QTest::addColumn<QString>("name");
        QTest::newRow("Enter") << 13 << 0x1C << 0 << 40 << "Enter";
        QTest::newRow("Alt+Enter") << 13 << 0x1C << 32 << 40 << "Enter";
        QTest::newRow("Num Enter") << 13 << 0x1C << 1 << 88 << "Num Enter";
        // Both these rows share vk 255, so only the scan code (125 against 121) tells the two keys
        // apart.
        QTest::newRow("Yen") << 255 << 125 << 0 << 137 << QString::fromUtf8("￥|-");
        QTest::newRow("Henkan") << 255 << 121 << 0 << 138 << QString::fromUtf8("変換");
        QTest::newRow("Ro") << 193 << 0x73 << 0 << 135 << "\\-";
        QTest::newRow("Muhenkan") << 235 << 0x7B << 0 << 139 << QString::fromUtf8("無変換");
        // A key in no table is stored with keyCode -1 and an empty name.
        QTest::newRow("unknown key") << 92 << 0x5C << 1 << -1 << "";
    }
    // The up uses the same flags plus 0x80; both events must carry the same keyCode and share one
    // mark.
    void japaneseAndEnterKeysRecord()
    {
        QFETCH(int, vk);
        QFETCH(int, scan);
        QFETCH(int, flags);
        QFETCH(int, usage);
        QFETCH(QString, name);
        MacroPageFixture f;
        f.addMacro(1, QStringLiteral("Macro1"));
        f.open();
        f.clickRecord();
        f.hooks.key(vk, scan, flags);
        f.hooks.key(vk, scan, flags | 0x80);
        f.clickRecord();
        const QList<MacroEvent> events = f.steps(1);
        QCOMPARE(events.size(), 2);
        QCOMPARE(events[0].keyCode, usage);
        QCOMPARE(events[0].codeName, name);
        QCOMPARE(events[1].keyCode, usage);
        QCOMPARE(events[1].mark, events[0].mark);
    }

    // Macros added as 10, 2, 1 are listed by numeric index: "Two" comes before "Ten", which string
    // order of "2" and "10" would reverse.
    void listIsSortedAndTheLowestSelected()
    {
        MacroPageFixture f;
        f.addMacro(10, QStringLiteral("Ten"));
        f.addMacro(2, QStringLiteral("Two"), { "key:4:A:down:0", "key:4:A:up:5" });
        f.addMacro(1, QStringLiteral("One"),
            { "key:4:A:down:0", "key:4:A:up:5", "mouse:513:down:7", "mouse:514:up:3",
                "key:5:B:down:1", "key:5:B:up:1" });
        DMacroPage *page = f.open();
        QStringList names;
        for (DMacroListItem *row : page->macroListItems())
            names.append(row->macroName());
        QCOMPARE(names, QStringList({ "One", "Two", "Ten" }));
        // The lowest index is chosen on open, and its events fill the row list.
        QCOMPARE(page->currentMacroIndex(), QStringLiteral("1"));
        // Macro 1 has three downs (A, click, B) and delays 0 + 5 + 7 + 3 + 1 + 1 = 17.
        QCOMPARE(page->downEventCount(), 3);
        QCOMPARE(page->totalTime(), 17);
        QCOMPARE(page->eventRows().size(), 6);
        // The mouse row for message 513 is shown as "Left Click".
        QCOMPARE(page->eventRows().at(2)->explainText(), QStringLiteral("Left Click"));

        // Macro 10 has no events, so the event area switches to page_isEmpty.
        QTest::mousePress(page->macroListItems().at(2), Qt::LeftButton);
        QCOMPARE(page->currentMacroIndex(), QStringLiteral("10"));
        QCOMPARE(f.child<QStackedWidget>("stackedWidget_2")->currentWidget()->objectName(),
            QStringLiteral("page_isEmpty"));
        // Clicks during a run change nothing.
        f.clickRecord();
        // A press on another row during a run leaves the selection at "10".
        QTest::mousePress(page->macroListItems().at(1), Qt::LeftButton);
        QCOMPARE(page->currentMacroIndex(), QStringLiteral("10"));
        f.clickRecord();
        // Showing the page again selects the lowest index.
        page->refreshMacroList();
        QCOMPARE(page->currentMacroIndex(), QStringLiteral("1"));
    }

    // A long list has rows only for the macros in view, bound to others as it scrolls:
    // the chosen macro, a rename and a deletion follow the macros, not the rows.
    void longListShowsTheMacrosInView()
    {
        MacroPageFixture f;
        {
            // The batch lives only for the 300 additions; of these, only macro 300 gets events,
            // two of them.
            XmlSaveBatch batch;
            for (int i = 1; i <= 300; ++i)
                f.addMacro(i, QStringLiteral("Macro%1").arg(i),
                    i == 300 ? QStringList { "key:4:A:down:0", "key:4:A:up:5" } : QStringList());
        }
        DMacroPage *page = f.open();
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page));
        auto *area = f.child<QScrollArea>("scrollArea_2");
        QScrollBar *bar = area->verticalScrollBar();
        const auto names = [page] {
            QStringList shown;
            for (DMacroListItem *row : page->macroListItems())
                shown.append(row->macroName());
            return shown;
        };
        const auto selected = [page] {
            QStringList shown;
            for (DMacroListItem *row : page->macroListItems()) {
                if (row->isSelected())
                    shown.append(row->macroName());
            }
            return shown;
        };
        // Rows cover the viewport plus two; with a 400 px viewport and 40 px rows that would be
        // 12.
        const int inView = area->viewport()->height() / DMacroListItem::RowHeight + 2;
        QCOMPARE(page->macroCount(), 300);
        QCOMPARE(page->macroListItems().size(), inView);
        // No extra row widgets exist beyond what the page height can show, even with 300 macros.
        QVERIFY(page->findChildren<DMacroListItem *>().size()
            <= page->height() / DMacroListItem::RowHeight + 2);
        QStringList top;
        for (int i = 1; i <= inView; ++i)
            top.append(QStringLiteral("Macro%1").arg(i));
        QCOMPARE(names(), top);
        QCOMPARE(selected(), QStringList { "Macro1" });
        // The list scrolls over every macro: its room is that of 300 rows.
        QCOMPARE(bar->maximum() + area->viewport()->height(), 300 * DMacroListItem::RowHeight);

        // Scrolling 100 rows and 10 px puts Macro101 first, shifted up 10 px. Macro1 is out of
        // view, so no shown row is selected.
        bar->setValue(100 * DMacroListItem::RowHeight + 10);
        QCOMPARE(names().first(), QStringLiteral("Macro101"));
        QCOMPARE(page->macroListItems().first()->mapTo(area->viewport(), QPoint()).y(), -10);
        QVERIFY(selected().isEmpty());

        // The last macro shows at the bottom; choosing it shows its events.
        bar->setValue(bar->maximum());
        DMacroListItem *last = page->macroListItems().last();
        QCOMPARE(last->macroName(), QStringLiteral("Macro300"));
        // The last row must lie wholly inside the viewport.
        QVERIFY(area->viewport()->rect().contains(
            QRect(last->mapTo(area->viewport(), QPoint()), last->size())));
        // Pressing the row chooses macro 300 by its index, shows its 2 events, and marks only that
        // row.
        QTest::mousePress(last, Qt::LeftButton);
        QCOMPARE(page->currentMacroIndex(), QStringLiteral("300"));
        QCOMPARE(page->eventRows().size(), 2);
        QCOMPARE(selected(), QStringList { "Macro300" });
        // Back at the top the same names return, and none is selected, since the chosen macro 300
        // is out of view.
        bar->setValue(0);
        QCOMPARE(names(), top);
        QVERIFY(selected().isEmpty());

        // A rename stays with its macro when the list scrolls away and back.
        DMacroListItem *first = page->macroListItems().first();
        // onMacroModifyNanme starts the rename and on_pushButton_Save_clicked commits it. The new
        // name must survive the row being rebound and reach the stored list.
        first->onMacroModifyNanme();
        first->findChild<QLineEdit *>(QStringLiteral("lineEdit_MacroName"))
            ->setText(QStringLiteral("First"));
        first->on_pushButton_Save_clicked();
        bar->setValue(bar->maximum());
        bar->setValue(0);
        QCOMPARE(page->macroListItems().first()->macroName(), QStringLiteral("First"));
        QCOMPARE(f.macros().first(), qMakePair(QStringLiteral("1"), QStringLiteral("First")));
        // One in progress ends unsaved when its macro scrolls out of view.
        first = page->macroListItems().first();
        first->onMacroModifyNanme();
        first->findChild<QLineEdit *>(QStringLiteral("lineEdit_MacroName"))
            ->setText(QStringLiteral("never"));
        bar->setValue(bar->maximum());
        // The list stays where it was scrolled to (the focus of the ended rename does not
        // pull it back), and shows each macro once.
        QCOMPARE(bar->value(), bar->maximum());
        QCOMPARE(names().size(), inView);
        QCOMPARE(names().last(), QStringLiteral("Macro300"));
        for (DMacroListItem *row : page->macroListItems())
            QVERIFY(!row->isRenaming());
        bar->setValue(0);
        QCOMPARE(page->macroListItems().first()->macroName(), QStringLiteral("First"));
        QVERIFY(!page->macroListItems().first()->isRenaming());

        // Deleting through a row takes its macro out of the list and the file.
        first = page->macroListItems().first();
        // The delete signal is emitted straight from the row with its macro's index and name. The
        // count drops to 299 and Macro2 leads, while the chosen macro 300 stays chosen.
        emit first->sigDeleteMacro(first->macroIndex(), first->macroName());
        QCOMPARE(page->macroCount(), 299);
        QCOMPARE(names().first(), QStringLiteral("Macro2"));
        QCOMPARE(f.macros().size(), 299);
        QCOMPARE(f.macros().first().first, QStringLiteral("2"));
        QCOMPARE(page->currentMacroIndex(), QStringLiteral("300"));
    }

    // The fifth field of each step gives its mark. Deleting A's down also removes A's up: 4 rows
    // become 2, the total is 100 - 10 - 30 = 60, and B (5) is first.
    void deletingADownRowTakesItsPartner()
    {
        MacroPageFixture f;
        f.addMacro(1, QStringLiteral("One"),
            { "key:4:A:down:10:aaaaaaaaaaaaaaaa", "key:5:B:down:20:bbbbbbbbbbbbbbbb",
                "key:4:A:up:30:aaaaaaaaaaaaaaaa", "key:5:B:up:40:bbbbbbbbbbbbbbbb" });
        DMacroPage *page = f.open();
        QSignalSpy changed(page, &DMacroPage::sigMacroListHaveChanged);
        QCOMPARE(page->totalTime(), 100);
        DCatchKeyAndMouseItem *down = page->eventRows().at(0);
        QTest::mouseClick(down->findChild<QPushButton *>("pushButton_Delete"), Qt::LeftButton);
        QCOMPARE(page->eventRows().size(), 2);
        QCOMPARE(page->totalTime(), 60);
        QCOMPARE(page->downEventCount(), 1);
        QCOMPARE(f.steps(1).size(), 2);
        QCOMPARE(f.steps(1).at(0).keyCode, 5);
        QCOMPARE(changed.size(), 1);
    }

    // Pressing A's up row (position 2) selects it and fills the fields with delay 30 and key "A".
    void clickingAnUpRowHighlightsThePair()
    {
        MacroPageFixture f;
        f.addMacro(1, QStringLiteral("One"),
            { "key:4:A:down:10:aaaaaaaaaaaaaaaa", "key:5:B:down:20:bbbbbbbbbbbbbbbb",
                "key:4:A:up:30:aaaaaaaaaaaaaaaa", "key:5:B:up:40:bbbbbbbbbbbbbbbb" });
        DMacroPage *page = f.open();
        const ThemeColorInfo theme = DDataManager::getInstance()->getThemeColorInfo();
        const QString checked
            = QStringLiteral("rgb(%1)").arg(WidgetStyles::rgbText(theme.TextCheckedColor));
        const QString selected = QStringLiteral("rgb(%1)").arg(
            WidgetStyles::rgbText(theme.MacroListItemSelectedColor));
        const QList<DCatchKeyAndMouseItem *> rows = page->eventRows();
        QTest::mousePress(rows.at(2), Qt::LeftButton);
        QVERIFY(page->isEventSelected());
        QCOMPARE(page->selectedEventPosition(), 2);
        QCOMPARE(f.child<QLineEdit>("lineEdit_DelayNum")->text(), QStringLiteral("30"));
        QCOMPARE(f.child<QLineEdit>("lineEdit_PressKey")->text(), QStringLiteral("A"));
        auto look = [](DCatchKeyAndMouseItem *row, const char *name) {
            return row->findChild<QWidget *>(QLatin1String(name))->styleSheet();
        };
        // Both rows with A's mark get the selected frame colour; B's row does not.
        QVERIFY(look(rows.at(2), "frame").contains(selected));
        QVERIFY(look(rows.at(0), "frame").contains(selected));
        QVERIFY(!look(rows.at(1), "frame").contains(selected));
        // Only the pressed row's explain label takes the checked text colour; its partner keeps
        // its own.
        QVERIFY(look(rows.at(2), "label_CatchEventExplain").contains(checked));
        QVERIFY(!look(rows.at(0), "label_CatchEventExplain").contains(checked));
    }

    // Checks the starting pages of the stacks, the column width caps and the delay field
    // validators.
    void columnsAndFields()
    {
        MacroPageFixture f;
        DMacroPage *page = f.open();
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page));
        QVERIFY(!f.child<QRadioButton>("radioButton_Delay")->isVisibleTo(page));
        QCOMPARE(f.child<QStackedWidget>("stackedWidget")->currentWidget()->objectName(),
            QStringLiteral("page_Key"));
        QCOMPARE(f.child<QStackedWidget>("stackedWidget_Property")->currentWidget()->objectName(),
            QStringLiteral("page_1"));
        // At width 1005 the caps are 280, 440 and 280. At 990 they drop to 277 and 435, matching
        // 990/1000 of 280 and 440 rounded down.
        page->resize(1005, 700);
        QCoreApplication::processEvents();
        QCOMPARE(f.child<QWidget>("frame_Left")->maximumWidth(), 280);
        QCOMPARE(f.child<QWidget>("frame_Center")->maximumWidth(), 440);
        QCOMPARE(f.child<QWidget>("frame_Right")->maximumWidth(), 280);
        page->resize(990, 700);
        QCOMPARE(f.child<QWidget>("frame_Left")->maximumWidth(), 277);
        QCOMPARE(f.child<QWidget>("frame_Center")->maximumWidth(), 435);

        // Each delay field accepts only digits from 0 to 65535. "12a" is Invalid, while 65536 need
        // only be not Acceptable.
        for (const char *name :
            { "lineEdit_DefaultDelayNum", "lineEdit_DelayNum", "lineEdit_EnterDelayNum" }) {
            const QValidator *v = f.child<QLineEdit>(name)->validator();
            QVERIFY(v);
            int pos = 0;
            QString text = QStringLiteral("12a");
            QCOMPARE(v->validate(text, pos), QValidator::Invalid);
            text = QStringLiteral("65536");
            QVERIFY(v->validate(text, pos) != QValidator::Acceptable);
            text = QStringLiteral("65535");
            QCOMPARE(v->validate(text, pos), QValidator::Acceptable);
            text = QStringLiteral("0");
            QCOMPARE(v->validate(text, pos), QValidator::Acceptable);
        }
        auto *defaultDelay = f.child<QLineEdit>("lineEdit_DefaultDelayNum");
        QCOMPARE(defaultDelay->text(), QStringLiteral("100"));
        defaultDelay->setText(QStringLiteral("7"));
        // retranslate sets the default delay back to "100", overwriting the typed "7".
        page->retranslate();
        QCOMPARE(defaultDelay->text(), QStringLiteral("100"));
        // One group makes the three delay modes exclusive across their frames.
        f.child<QRadioButton>("radioButton_DefaultDelay")->setChecked(true);
        // Checking one mode clears another that sits in a different frame.
        QVERIFY(!f.child<QRadioButton>("radioButton_RecordDelay")->isChecked());
    }

    void badInput()
    {
        // A macro file that is not XML: no rows, the empty page.
        MacroPageFixture f;
        // The macro file at the fixture's path is overwritten with non-XML text before the page
        // opens.
        QFile file(QFile::decodeName(f.path));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("not xml at all <<<");
        file.close();
        DMacroPage *page = f.open();
        QVERIFY(page->macroListItems().isEmpty());
        QCOMPARE(f.child<QStackedWidget>("stackedWidget_2")->currentWidget()->objectName(),
            QStringLiteral("page_isEmpty"));
        // No macro selected: the record button does nothing.
        f.clickRecord();
        QVERIFY(!page->isRecording());
        QVERIFY(!f.hooks.keyboardInstalled());
    }

    // When the keyboard hook fails, no run starts, the notice text mentions X11 and the center
    // frame stays enabled.
    void hooksThatCannotBeInstalledStartNoRun()
    {
        MacroPageFixture f;
        f.addMacro(1, QStringLiteral("Macro1"));
        DMacroPage *page = f.open();
        f.hooks.failKeyboard = true;
        // ignoreMessage expects this exact debug line from the failed hook.
        QTest::ignoreMessage(QtDebugMsg, "Set keyboard Hook error, error code=5");
        f.clickRecord();
        QVERIFY(!page->isRecording());
        QVERIFY(f.noticeText().contains(QStringLiteral("X11")));
        QVERIFY(f.child<QWidget>("frame_Center")->isEnabled());
    }

    void keyTablesLoadOnce()
    {
        MacroPageFixture f;
        DMacroPage *page = f.open();
        // The key tables are filled when the page opens; the entries 999 and 998 are checked
        // directly.
        QCOMPARE(page->keyNameMap().value(999), QStringLiteral("Enter"));
        QCOMPARE(page->keyUsageMap().value(998), 88);
        const int size = page->keyUsageMap().size();
        // Feeding invalid JSON to buildKeyNameTables leaves the loaded table size unchanged.
        page->buildKeyNameTables("not json");
        QCOMPARE(page->keyUsageMap().size(), size);
    }
};

// QTEST_MAIN creates the application and runs every private slot. The .moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestMacroPage)
#include "test_macropage.moc"
