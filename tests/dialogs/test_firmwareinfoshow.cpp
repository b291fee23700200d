/*
 * Checks that the firmware information dialog turns a map of key to version text into one row per
 * entry, in the map's key order, each row showing the key with everything up to and including its
 * first dash removed, next to the value unchanged. A helper reads the rows back through items() as
 * "key|value" strings, so each test compares whole lists. The tests also check the dialog's title,
 * fixed size and missing help button, that a second setInfo call replaces the rows instead of
 * adding to them, and that no row item is left as a child once deferred deletes are processed.
 */
#include "dfirwareinfoshow.h"

#include <QtTest>

// The firmware information dialog lists the firmware map's entries in key order, without
// the running number in front of the key.
class TestFirmwareInfoShow : public QObject
{
    Q_OBJECT
private:
    static QStringList shown(const DFirwareInfoShow &dialog)
    {
        QStringList texts;
        for (DFirwareInfoItem *row : dialog.items())
            texts << row->hidInfoText() + QLatin1Char('|') + row->dateTimeText();
        return texts;
    }

private slots:
    void rowsFollowTheKeyText()
    {
        DFirwareInfoShow dialog;
        QMap<QString, QString> map;
        // QMap orders the keys as text, so "10-…" sorts between "1-…" and "2-…", which is the row
        // order expected below.
        map.insert("2-NUC0B120068US,VK68", "V1.07.02---2026/12/12 10:00:00");
        map.insert("1-M2520A210098EU,VK98", "V2.01.04---2026/3/5 14:22:10");
        map.insert("10-VCA108000100020003,VK108", "V1.02---2020/3/26 20:50:50");
        dialog.setInfo(map);
        QCOMPARE(shown(dialog),
            QStringList({ "M2520A210098EU,VK98|V2.01.04---2026/3/5 14:22:10",
                "VCA108000100020003,VK108|V1.02---2020/3/26 20:50:50",
                "NUC0B120068US,VK68|V1.07.02---2026/12/12 10:00:00" }));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Firmware Info"));
        QCOMPARE(dialog.size(), QSize(350, 370));
        QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    }

    void onlyTheFirstDashIsCut_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("shown");
        QTest::newRow("two dashes") << "7-AB-CD,X" << "AB-CD,X";
        QTest::newRow("dash first") << "-X" << "X";
        QTest::newRow("no dash") << "ABCD,X" << "ABCD,X";
        QTest::newRow("empty") << "" << "";
    }
    void onlyTheFirstDashIsCut()
    {
        QFETCH(QString, key);
        QFETCH(QString, shown);
        DFirwareInfoItem row;
        row.setInfo(key, "V1---date");
        QCOMPARE(row.hidInfoText(), shown);
        QCOMPARE(row.dateTimeText(), QStringLiteral("V1---date"));
    }

    void secondMapReplacesTheRows()
    {
        DFirwareInfoShow dialog;
        // Two rows first; the next call leaves only its single row, and an empty map leaves none.
        dialog.setInfo({ { "1-A,VK98", "a" }, { "2-B,VK68", "b" } });
        QCOMPARE(dialog.items().size(), 2);
        dialog.setInfo({ { "3-C,VK61", "c" } });
        QCOMPARE(shown(dialog), QStringList({ "C,VK61|c" }));
        dialog.setInfo({});
        QVERIFY(dialog.items().isEmpty());
        // The rows taken out are gone once the event loop ran.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(dialog.findChildren<DFirwareInfoItem *>().size(), 0);
    }
};

QTEST_MAIN(TestFirmwareInfoShow)
#include "test_firmwareinfoshow.moc"
