// The program's own list rows tell the screen checks which of them is selected: three rows
// of each kind in a list, one selected, give the selected one measured against its two
// neighbours.
#include "dcatchkeyandmouseitem.h"
#include "dcustomlightlistitem.h"
#include "ddevicelistitem.h"
#include "dmacrolistitem.h"
#include "profilelistitem.h"
#include "screencheck.h"

#include <QVBoxLayout>
#include <QtTest>

#include <functional>

using namespace screencheck;

using MakeRow = std::function<QWidget *(bool selected)>;
// Registering the factory type lets each data row carry its own row builder, which QFETCH then
// hands to the test.
Q_DECLARE_METATYPE(MakeRow)

class TestSelectedRows : public QObject
{
    Q_OBJECT
private slots:
    // Each data row builds one kind of list row, either selected or not. Each row uses the setter
    // its type offers: setSelectedMark for device rows, setSelectedLook for macro events, and
    // setSelected for the rest.
    void rowsAreMeasured_data()
    {
        QTest::addColumn<MakeRow>("make");
        QTest::newRow("macro") << MakeRow([](bool selected) {
            auto *row = new DMacroListItem;
            row->setMacroInfo("1", "Reload");
            row->setSelected(selected);
            return row;
        });
        QTest::newRow("profile") << MakeRow([](bool selected) {
            auto *row = new profileListItem;
            row->setItemInfo("1", "Profile1");
            row->setSelected(selected);
            return row;
        });
        QTest::newRow("custom light") << MakeRow([](bool selected) {
            auto *row = new DCustomLightListItem;
            row->setItemInfo("1", "1", "Scheme", "", 0);
            row->setSelected(selected);
            return row;
        });
        QTest::newRow("device") << MakeRow([](bool selected) {
            auto *row = new DDeviceListItem;
            row->setInfo(0x1234, 0xA108, "path", "Velmark", "VK108", "VK108", 0, "VK108");
            row->setSelectedMark(selected);
            return row;
        });
        QTest::newRow("macro event") << MakeRow([](bool selected) {
            auto *row = new DCatchKeyAndMouseItem("aaaa");
            row->setMacroEvent(120, "key", 4, "A", "down");
            row->setSelectedLook(selected);
            return row;
        });
    }
    void rowsAreMeasured()
    {
        QFETCH(MakeRow, make);
        QWidget list;
        auto *layout = new QVBoxLayout(&list);
        QList<QWidget *> rows;
        // Only the middle row (i == 1) is selected, so it has an unselected neighbour above and
        // below it.
        for (int i = 0; i < 3; ++i) {
            rows << make(i == 1);
            layout->addWidget(rows.last());
        }
        list.resize(420, 200);
        list.show();
        // The window has to be exposed before anything can be measured on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        // The screen checks read the "selected" property, so this confirms that each kind's setter
        // sets that property to match.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(rows.at(i)->property("selected"), QVariant(i == 1));
        const QList<StateContrast> states = measureStates(&list);
        // With one selected row between two unselected ones, the test expects exactly two
        // contrasts.
        QCOMPARE(states.size(), 2);
        // Every "states" coverage entry for the list must report two offered and two measured.
        for (const Coverage &c : coverage(&list))
            if (c.measure == "states")
                QCOMPARE(qMakePair(c.offered, c.measured), qMakePair(2, 2));
    }
};

QTEST_MAIN(TestSelectedRows)
#include "test_selectedrows.moc"
