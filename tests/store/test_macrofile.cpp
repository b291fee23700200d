// Macro file: macro entries and the step operations.
#include "storefixture.h"
#include "xmlinterface.h"

#include <QtTest>

#include <cstring>

namespace {

// Macro 1 holds the steps A and B (one key, mark m) and C (mark n); macro 2 has none.
const QByteArray kMacros = R"(<Parameters profileIndex="1">
    <macro index="1" name="Macro1">
        <item mark="m" delay="10" type="key" keyCode="4" codeName="A" operateExplain="down" />
        <item mark="m" delay="20" type="key" keyCode="4" codeName="B" operateExplain="up" />
        <item mark="n" delay="30" type="mouse" keyCode="513" codeName="C" operateExplain="down" />
    </macro>
    <macro index="2" name="Macro2" />
</Parameters>)";

// codeName of each step of macro 1, in file order.
QString stepNames(xmlInterface &xml, const QByteArray &path)
{
    // Reads macro 1 into an empty list and joins each step's codeName, so the untouched kMacros
    // gives "ABC" and every expected order below is a rearrangement of those letters.
    QList<MacroInfo> steps;
    xml.readMacroSteps(path, "1", "", steps);
    QString names;
    for (const MacroInfo &s : steps)
        names += QString::fromUtf8(s.codeName);
    return names;
}

// Only mark, delay and codeName vary; type, keyCode and operateExplain are always "key", "5" and
// "down", which the file text checked in entriesAndSteps relies on.
MacroInfo step(const char *mark, const char *delay, const char *codeName)
{
    MacroInfo s;
    std::strcpy(s.mark, mark);
    std::strcpy(s.delay, delay);
    std::strcpy(s.type, "key");
    std::strcpy(s.keyCode, "5");
    std::strcpy(s.codeName, codeName);
    std::strcpy(s.operateExplain, "down");
    return s;
}

} // namespace

class TestMacroFile : public QObject
{
    Q_OBJECT
    xmlInterface xml;

private slots:
    // Direction 0 moves a step down and 1 up; second 0 picks the first step with the mark and 1
    // the second. Traced: "release down" picks B, the second step marked m, and swaps it with C,
    // giving ACB. Moves past either end, a missing second step, direction 2 and an unknown mark
    // leave ABC. The last row finds C by its delay 30, so this lookup, unlike removal, is not
    // limited to the mark.
    void moveStep_data()
    {
        QTest::addColumn<QByteArray>("mark");
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("second");
        QTest::addColumn<QString>("order");
        QTest::newRow("first step down") << QByteArray("m") << 0 << 0 << "BAC";
        QTest::newRow("last step up") << QByteArray("n") << 1 << 0 << "ACB";
        QTest::newRow("first step up") << QByteArray("m") << 1 << 0 << "ABC";
        QTest::newRow("last step down") << QByteArray("n") << 0 << 0 << "ABC";
        QTest::newRow("release down") << QByteArray("m") << 0 << 1 << "ACB";
        QTest::newRow("release up") << QByteArray("m") << 1 << 1 << "BAC";
        QTest::newRow("no second step") << QByteArray("n") << 1 << 1 << "ABC";
        QTest::newRow("other direction") << QByteArray("m") << 2 << 0 << "ABC";
        QTest::newRow("unknown mark") << QByteArray("x") << 0 << 0 << "ABC";
        QTest::newRow("by another attribute") << QByteArray("30") << 1 << 0 << "ACB";
    }
    void moveStep()
    {
        QFETCH(QByteArray, mark);
        QFETCH(int, direction);
        QFETCH(int, second);
        QFETCH(QString, order);
        StoreFixture f;
        const QByteArray path = f.write("m.xml", kMacros);
        xml.moveMacroStep(path, "1", mark, direction, second);
        QCOMPARE(stepNames(xml, path), order);
        // The moved step keeps its attributes.
        QVERIFY(
            f.read("m.xml").contains("<item mark=\"n\" delay=\"30\" type=\"mouse\" "
                                     "keyCode=\"513\" codeName=\"C\" operateExplain=\"down\" />"));
    }

    // Only a whole mark value removes steps: "m" takes both A and B, leaving C, while an empty
    // mark, C's delay 30 and "ow", a part of "down", remove nothing.
    void removeSteps_data()
    {
        QTest::addColumn<QByteArray>("mark");
        QTest::addColumn<QString>("left");
        QTest::newRow("both halves of a key") << QByteArray("m") << "C";
        QTest::newRow("single step") << QByteArray("n") << "AB";
        QTest::newRow("empty mark") << QByteArray("") << "ABC";
        QTest::newRow("value of another attribute") << QByteArray("30") << "ABC";
        QTest::newRow("part of a value") << QByteArray("ow") << "ABC";
        QTest::newRow("unknown") << QByteArray("x") << "ABC";
    }
    void removeSteps()
    {
        QFETCH(QByteArray, mark);
        QFETCH(QString, left);
        StoreFixture f;
        const QByteArray path = f.write("m.xml", kMacros);
        xml.removeMacroSteps(path, "1", "Macro1", mark);
        QCOMPARE(stepNames(xml, path), left);
    }

    // Second 0 changes the first step with the mark (A, position 0) and 1 the second (B, position
    // 1); second 2 falls back to A, while mark n has no second step and mark x no step at all, so
    // nothing changes.
    void updateStep_data()
    {
        QTest::addColumn<QByteArray>("mark");
        QTest::addColumn<int>("second");
        QTest::addColumn<int>("changed"); // position of the changed step, -1 none
        QTest::newRow("press") << QByteArray("m") << 0 << 0;
        QTest::newRow("release") << QByteArray("m") << 1 << 1;
        QTest::newRow("second 2 takes the first") << QByteArray("m") << 2 << 0;
        QTest::newRow("no second step") << QByteArray("n") << 1 << -1;
        QTest::newRow("unknown mark") << QByteArray("x") << 0 << -1;
    }
    void updateStep()
    {
        QFETCH(QByteArray, mark);
        QFETCH(int, second);
        QFETCH(int, changed);
        StoreFixture f;
        const QByteArray path = f.write("m.xml", kMacros);
        QList<MacroInfo> before;
        xml.readMacroSteps(path, "1", "", before);
        xml.updateMacroStep(path, "1", "", mark, second, step("new", "99", "Z"));
        QList<MacroInfo> after;
        xml.readMacroSteps(path, "1", "", after);
        QCOMPARE(after.size(), 3);
        // The new step carries mark "new" and operateExplain "down", yet both must equal the old
        // values: in the release row B keeps "up". codeName and delay come from the new step, and
        // the list stays three long.
        for (int i = 0; i < 3; ++i) {
            const bool isChanged = i == changed;
            QCOMPARE(QByteArray(after[i].codeName) == "Z", isChanged);
            QCOMPARE(QByteArray(after[i].delay) == "99", isChanged);
            QCOMPARE(QByteArray(after[i].mark), QByteArray(before[i].mark));
            QCOMPARE(QByteArray(after[i].operateExplain), QByteArray(before[i].operateExplain));
        }
    }

    // Macro 1 is named "3" before macro 3 appears, yet key "3" yields index 3 and "Three"; key 9
    // matches nothing, and the entry keeps its prefilled -5 and "kept", so a failed read writes
    // nothing.
    void readEntry_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<int>("index");
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("by index") << QByteArray("4") << 4 << QByteArray("Four");
        QTest::newRow("index wins over an earlier name")
            << QByteArray("3") << 3 << QByteArray("Three");
        QTest::newRow("no match") << QByteArray("9") << -5 << QByteArray("kept");
    }
    void readEntry()
    {
        QFETCH(QByteArray, key);
        QFETCH(int, index);
        QFETCH(QByteArray, name);
        StoreFixture f;
        const QByteArray path = f.write("m.xml", R"(<Parameters>
            <macro index="1" name="3" /><macro index="3" name="Three" />
            <macro index="4" name="Four" /></Parameters>)");
        MacroEntry entry;
        entry.index = -5;
        std::strcpy(entry.name, "kept");
        xml.readMacroEntry(path, key, &entry);
        QCOMPARE(entry.index, index);
        QCOMPARE(QByteArray(entry.name), name);
    }

    void entriesAndSteps()
    {
        StoreFixture f;
        const QByteArray path = f.path("quorexMacro.xml");
        xml.createFile(path);
        xml.addMacroEntry(path, "1", "Macro1");
        // A second entry with index 1 is not added: the list holds two entries and the first keeps
        // the name Macro1.
        xml.addMacroEntry(path, "1", "Duplicate");
        xml.addMacroEntry(path, "2", "Macro2");
        IndexNameList list;
        xml.listMacroEntries(path, list);
        QCOMPARE(list.size(), 2);
        QCOMPARE(QByteArray(list[0].name), QByteArray("Macro1"));

        // Steps for macro 2 land in it with and without its name, in call order; steps for macro
        // 7, which does not exist, are dropped, as the final check for codeName X shows.
        xml.addMacroSteps(path, { step("k", "0", "A"), step("k", "15", "B") }, "2");
        xml.addMacroSteps(path, { step("j", "5", "C") }, "2", "Macro2");
        xml.addMacroSteps(path, { step("j", "5", "X") }, "7"); // no such macro
        // The saved file uses four spaces per level and CRLF line ends, and item attributes keep
        // the order mark, delay, type, keyCode, codeName, operateExplain.
        QVERIFY(f.read("quorexMacro.xml")
                    .contains("    <macro index=\"2\" name=\"Macro2\">\r\n"
                              "        <item mark=\"k\" delay=\"0\" type=\"key\" keyCode=\"5\" "
                              "codeName=\"A\" operateExplain=\"down\" />\r\n"));
        // readMacroSteps appends to the list it is given: the prefilled step O stays first, then
        // A, B and C from the file.
        QList<MacroInfo> steps { step("old", "1", "O") };
        xml.readMacroSteps(path, "2", "", steps);
        QStringList names;
        for (const MacroInfo &s : steps)
            names << s.codeName;
        QCOMPARE(names, (QStringList { "O", "A", "B", "C" }));
        QVERIFY(!f.read("quorexMacro.xml").contains("codeName=\"X\""));
    }

    // Adding no steps still saves the file in the store's own format: the tab becomes four spaces
    // and every line, the last included, ends in CRLF.
    void emptyStepListStillRewritesTheFile()
    {
        StoreFixture f;
        const QByteArray path
            = f.write("m.xml", "<Parameters>\n\t<macro index=\"1\" />\n</Parameters>");
        xml.addMacroSteps(path, {}, "1");
        QCOMPARE(f.read("m.xml"),
            QByteArray("<Parameters>\r\n    <macro index=\"1\" />\r\n"
                       "</Parameters>\r\n"));
    }
};

QTEST_GUILESS_MAIN(TestMacroFile)
#include "test_macrofile.moc"
