// The list of assigned keys: rows in file order, their texts, shortening and clicks.
#include "dcustomeventlistitem.h"
#include "dcustomeventlistpage.h"
#include "dcustomeventwidget.h"
#include "keyfixture.h"

#include <QFontMetrics>
#include <QLabel>
#include <QtTest>

namespace {

// Usage names the rows look up: 4 is A and 41 is Esc. Any other number has no name, which the
// remap and combination rows depend on.
const QMap<int, QString> kNames = { { 4, "A" }, { 41, "Esc" } };

// Builds a record for key 30 labelled "1!" with repeat 1. qstrncpy bounds the value to the Value
// buffer, so a long test text cannot run past it.
CustomKeyInfo record(const char *type, const char *value, const char *mode = "1")
{
    CustomKeyInfo info;
    qstrcpy(info.keyCode, "30");
    qstrcpy(info.keyChar, "1!");
    qstrcpy(info.operateType, type);
    qstrcpy(info.repeatNum, "1");
    qstrcpy(info.mode, mode);
    qstrncpy(info.Value, value, sizeof info.Value);
    return info;
}

} // namespace

class TestCustomEventList : public QObject
{
    Q_OBJECT
private:
    // Gives an empty list when the page has no event widget, so size checks read 0.
    QList<DCustomEventListItem *> rows(DCustomEventListPage &page)
    {
        return page.eventWidget() ? page.eventWidget()->items() : QList<DCustomEventListItem *>();
    }
    void load(DCustomEventListPage &page, KeyFixture &fixture, int profile = 1)
    {
        page.loadCustomEventList(&fixture.xml, fixture.path.constData(), profile, kNames);
    }

private slots:
    // Each row pairs an operate type and value with the expected function text. Combination values
    // are a mask and a usage: for "5,4" the mask 5 sets bits 0 and 2, which gives L_CTRL+L_ALT and
    // then A. Mask 64 is bit 6, R_ALT, and an unnamed usage adds nothing. A negative or zero mask
    // adds no modifier, and text that is not a number gives "". Types outside the known ones,
    // including non-numbers, read "Unknow".
    void functionTexts_data()
    {
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QByteArray>("mode");
        QTest::addColumn<QString>("text");
        QTest::newRow("remap") << QByteArray("0") << QByteArray("41") << QByteArray("1") << "Esc";
        QTest::newRow("remap unnamed")
            << QByteArray("0") << QByteArray("99") << QByteArray("1") << "";
        // Macro mode 2 appends a play description, and mode 0 leaves only the "Macro:" prefix.
        QTest::newRow("macro mode 2")
            << QByteArray("1") << QByteArray("3") << QByteArray("2") << "Macro:Play multiple times";
        QTest::newRow("macro mode 0")
            << QByteArray("1") << QByteArray("3") << QByteArray("0") << "Macro:";
        QTest::newRow("5,4") << QByteArray("2") << QByteArray("5,4") << QByteArray("1")
                             << "L_CTRL+L_ALT+A";
        QTest::newRow("mask 64 unknown usage")
            << QByteArray("2") << QByteArray("64,99") << QByteArray("1") << "R_ALT";
        QTest::newRow("mask 0") << QByteArray("2") << QByteArray("0,4") << QByteArray("1") << "A";
        QTest::newRow("abc") << QByteArray("2") << QByteArray("abc") << QByteArray("1") << "";
        QTest::newRow("5") << QByteArray("2") << QByteArray("5") << QByteArray("1")
                           << "L_CTRL+L_ALT";
        QTest::newRow("999,4") << QByteArray("2") << QByteArray("999,4") << QByteArray("1")
                               << "L_CTRL+L_SHIFT+L_ALT+R_SHIFT+R_ALT+R_WIN+A";
        QTest::newRow("-1,4") << QByteArray("2") << QByteArray("-1,4") << QByteArray("1") << "A";
        QTest::newRow("multimedia 7")
            << QByteArray("3") << QByteArray("7") << QByteArray("1") << "";
        QTest::newRow("multimedia 12")
            << QByteArray("3") << QByteArray("12") << QByteArray("1") << "Email";
        QTest::newRow("mouse 7") << QByteArray("4") << QByteArray("7") << QByteArray("1") << "";
        QTest::newRow("mouse 3") << QByteArray("4") << QByteArray("3") << QByteArray("1")
                                 << "Wheel Up";
        QTest::newRow("disable") << QByteArray("5") << QByteArray("-1") << QByteArray("1")
                                 << "Disable";
        QTest::newRow("text") << QByteArray("6") << QByteArray("Grüße") << QByteArray("1")
                              << QString::fromUtf8("Grüße");
        QTest::newRow("app") << QByteArray("8") << QByteArray("/usr/bin/x") << QByteArray("1")
                             << "/usr/bin/x";
        QTest::newRow("shortcut 1") << QByteArray("9") << QByteArray("1") << QByteArray("1") << "";
        QTest::newRow("shortcut 7")
            << QByteArray("9") << QByteArray("7") << QByteArray("1") << "Stick";
        QTest::newRow("type 10") << QByteArray("10") << QByteArray("0") << QByteArray("1")
                                 << "Unknow";
        QTest::newRow("type -1") << QByteArray("-1") << QByteArray("0") << QByteArray("1")
                                 << "Unknow";
        QTest::newRow("type abc") << QByteArray("abc") << QByteArray("4") << QByteArray("1")
                                  << "Unknow";
    }
    void functionTexts()
    {
        QFETCH(QByteArray, type);
        QFETCH(QByteArray, value);
        QFETCH(QByteArray, mode);
        QFETCH(QString, text);
        QCOMPARE(DCustomEventListItem::functionText(
                     record(type.constData(), value.constData(), mode.constData()), kNames, "P"),
            text);
    }

    void emptyProfileShowsTheTip()
    {
        KeyFixture fixture;
        DCustomEventListPage page;
        // The page is 700 by 150 pixels before anything is loaded.
        QCOMPARE(page.size(), QSize(700, 150));
        load(page, fixture);
        // A profile with no key records shows the tip label in place of the list.
        QVERIFY(page.isEmptyTextShown());
        QCOMPARE(
            page.findChild<QLabel *>("label_Tip")->text(), QString("No custom features added"));

        // An assignment shows the list again with one row.
        fixture.store(41, "5", "-1");
        // Loading again after a record is stored replaces the tip with a list of one row.
        load(page, fixture);
        QVERIFY(!page.isEmptyTextShown());
        QCOMPARE(rows(page).size(), 1);
        QCOMPARE(rows(page).at(0)->functionLabelText(), QString("Disable"));
    }

    // No store or no path keeps the view; a missing file shows an empty list, not the tip.
    void missingInputs()
    {
        KeyFixture fixture;
        fixture.store(41, "5", "-1");
        DCustomEventListPage page;
        load(page, fixture);
        DCustomEventWidget *before = page.eventWidget();
        // A null store or an empty path leaves the view untouched, so the same widget pointer
        // remains.
        page.loadCustomEventList(nullptr, fixture.path.constData(), 1, kNames);
        page.loadCustomEventList(&fixture.xml, "", 1, kNames);
        QCOMPARE(page.eventWidget(), before);
        // A path to a file that does not exist still rebuilds the view: the tip stays hidden and
        // the list is empty.
        page.loadCustomEventList(&fixture.xml,
            QFile::encodeName(fixture.dir.filePath("gone.xml")).constData(), 1, kNames);
        QVERIFY(!page.isEmptyTextShown());
        QCOMPARE(rows(page).size(), 0);
    }

    // Rows follow the file; a key saved again moves to the end.
    void rowsFollowTheFile()
    {
        KeyFixture fixture;
        fixture.store(41, "5", "-1");
        fixture.store(4, "0", "41");
        fixture.store(30, "3", "2");
        DCustomEventListPage page;
        // Records are stored as 41, 4, 30, so rows appear in file order, not sorted by key.
        load(page, fixture);
        QStringList keys;
        for (DCustomEventListItem *row : rows(page))
            keys << QString::number(row->keyDec());
        QCOMPARE(keys, QStringList({ "41", "4", "30" }));
        // store removes the record and then adds it again, which places 41 after 4 and 30 in the
        // file; the list follows that order.
        fixture.store(41, "6", "again");
        load(page, fixture);
        keys.clear();
        for (DCustomEventListItem *row : rows(page))
            keys << QString::number(row->keyDec());
        QCOMPARE(keys, QStringList({ "4", "30", "41" }));
        QCOMPARE(rows(page).last()->functionLabelText(), QString("again"));
        // A row with a short text keeps the 206 by 32 size.
        QCOMPARE(rows(page).last()->size(), QSize(206, 32));
    }

    void profileSwitchRowsNameTheTarget()
    {
        KeyFixture fixture;
        fixture.xml.addProfileConfig(fixture.path.constData(), "2", "Racing", "", "", 0);
        // Type 7 stores a target profile index; the row shows "Profile:" plus that profile's name,
        // with nothing after it when no profile 9 exists.
        fixture.store(41, "7", "2");
        fixture.store(4, "7", "9"); // the target is gone
        DCustomEventListPage page;
        load(page, fixture);
        QCOMPARE(rows(page).size(), 2);
        QCOMPARE(rows(page).at(0)->functionLabelText(), QString("Profile:Racing"));
        QCOMPARE(rows(page).at(1)->functionLabelText(), QString("Profile:"));
    }

    void badCombinationsShowRows()
    {
        KeyFixture fixture;
        int key = 4;
        // Keys 4 to 10 get the seven malformed combination values, and each must still produce a
        // row.
        for (const char *value : { "abc", "5", "999,4", "-1,4", "", "4,", ",4" })
            fixture.store(key++, "2", value);
        DCustomEventListPage page;
        load(page, fixture);
        QCOMPARE(rows(page).size(), 7);
    }

    void longTextsAreShortenedWithTheirToolTip()
    {
        KeyFixture fixture;
        DCustomEventWidget container;
        container.addCustomEventItem(record("6", "short"));
        CustomKeyInfo wide = record("5", "-1");
        // A key label too wide for its room ends in an ellipsis (U+2026) and keeps the whole label
        // as its tool tip; the short row has neither tool tip.
        qstrcpy(wide.keyChar, "Scroll Lock Extra");
        container.addCustomEventItem(wide);
        const QList<DCustomEventListItem *> items = container.items();
        QCOMPARE(items.at(0)->keyToolTip(), QString());
        QCOMPARE(items.at(0)->functionToolTip(), QString());
        QVERIFY(items.at(1)->keyText().endsWith(QChar(0x2026)));
        QCOMPARE(items.at(1)->keyToolTip(), QString("Scroll Lock Extra"));

        // A function text exactly as wide as its room keeps its form and gets the tool tip.
        const QFont font = items.at(0)->findChild<QLabel *>("label_CustomEvent")->font();
        const QFontMetrics metrics(font);
        QString exact;
        // Searches mixes of W and i for a text exactly FunctionTextWidth pixels wide in the
        // label's font. It tries up to 80 W's and 200 i's and stops at the first hit.
        for (int wides = 0; wides < 80 && exact.isEmpty(); ++wides) {
            for (int narrows = 0; narrows < 200; ++narrows) {
                const QString text = QString(wides, 'W') + QString(narrows, 'i');
                if (metrics.horizontalAdvance(text) == DCustomEventListItem::FunctionTextWidth) {
                    exact = text;
                    break;
                }
            }
        }
        // A font may have no text of that exact width, so the test skips rather than fails.
        if (exact.isEmpty())
            QSKIP("no text of exactly FunctionTextWidth pixels in this font");
        container.addCustomEventItem(record("6", exact.toUtf8().constData()));
        DCustomEventListItem *row = container.items().last();
        // At exactly the room's width the text is shown whole yet still gets a tool tip, so the
        // boundary itself counts as full.
        QCOMPARE(row->functionLabelText(), exact);
        QCOMPARE(row->functionToolTip(), exact);
        bool isShortened = false;
        // One pixel more room than "abc" needs returns it unchanged and leaves the flag false.
        QCOMPARE(DCustomEventListItem::shortened(
                     "abc", font, metrics.horizontalAdvance("abc") + 1, &isShortened),
            QString("abc"));
        QVERIFY(!isShortened);
    }

    // A function text wider than the narrowest row shows whole in a wider row while the
    // list has the room ("Wiedergabe/P…" was cut at 130 pixels in a 700 pixel panel); only
    // a text wider than the list is shortened, whole in its tool tip.
    void rowsTakeTheRoomTheirTextNeeds()
    {
        DCustomEventWidget container;
        const QString longer = "Wiedergabe/Pause, Desktop anzeigen";
        container.addCustomEventItem(record("6", longer.toUtf8().constData()));
        container.addCustomEventItem(record("6", QString(300, 'W').toUtf8().constData()));
        const QList<DCustomEventListItem *> items = container.items();
        QCOMPARE(items.at(0)->functionLabelText(), longer);
        QCOMPARE(items.at(0)->functionToolTip(), QString());
        const QFont font = items.at(0)->findChild<QLabel *>("label_CustomEvent")->font();
        // The row must be at least as wide as the whole text's advance plus 76 pixels.
        QVERIFY(items.at(0)->width() >= QFontMetrics(font).horizontalAdvance(longer) + 76);
        QVERIFY(items.at(0)->width() > DCustomEventListItem::NarrowestRow);
        // What the row reports to the screen checks: whole, not shortened.
        const QList<PaintedItem> painted = items.at(0)->paintedItems();
        QCOMPARE(painted.size(), 2);
        QCOMPARE(painted.at(1).text, longer);
        QVERIFY(!painted.at(1).elided);

        QVERIFY(items.at(1)->functionLabelText().endsWith(QChar(0x2026)));
        QCOMPARE(items.at(1)->functionToolTip(), QString(300, 'W'));
        // A 300-W text cannot fit, so the row stops growing at FunctionTextWidth plus 76, with 2
        // pixels of slack, and the painted entry reports the room it was cut to.
        QVERIFY(items.at(1)->width() <= DCustomEventListItem::FunctionTextWidth + 76 + 2);
        const PaintedItem cut = items.at(1)->paintedItems().at(1);
        QVERIFY(cut.elided);
        QCOMPARE(cut.toolTip, QString(300, 'W'));
        QCOMPARE(cut.room, int(DCustomEventListItem::FunctionTextWidth));
    }

    void pressReportsTheKeyOnce()
    {
        KeyFixture fixture;
        fixture.store(41, "5", "-1");
        DCustomEventListPage page;
        load(page, fixture);
        QSignalSpy clicked(&page, &DCustomEventListPage::sigCustomEventItemMouseClicked);
        page.show();
        // Waiting for exposure gives the row its real geometry before the press.
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // A right-button press at (100, 16) inside the row also counts. It sends one signal
        // carrying key 41 and the "K" that the fixture stores.
        QTest::mousePress(rows(page).at(0), Qt::RightButton, {}, QPoint(100, 16));
        QCOMPARE(clicked.size(), 1);
        QCOMPARE(clicked.at(0).at(0).toInt(), 41);
        QCOMPARE(clicked.at(0).at(1).toString(), QString("K"));
    }
};

QTEST_MAIN(TestCustomEventList)
#include "test_customeventlist.moc"
