// Profile file: new profiles, the profile header, key records, bound macro copies and
// function settings.
#include "storefixture.h"
#include "xmlinterface.h"

#include <QtTest>

#include <cstring>

namespace {

// Builds one macro step of type "key" with code name "A". Each argument is copied with strcpy, so
// every text must fit its MacroInfo field with room for the terminating zero.
MacroInfo step(const char *mark, const char *delay, const char *keyCode, const char *explain)
{
    MacroInfo s;
    std::strcpy(s.mark, mark);
    std::strcpy(s.delay, delay);
    std::strcpy(s.type, "key");
    std::strcpy(s.keyCode, keyCode);
    std::strcpy(s.codeName, "A");
    std::strcpy(s.operateExplain, explain);
    return s;
}

// Flattens each step into "mark/delay/type/keyCode/codeName/operateExplain" so a whole list
// compares in one QCOMPARE. For example, step("m1", "0", "4", "down") becomes "m1/0/key/4/A/down".
// The fields are read up to their zero byte.
QStringList describe(const QList<MacroInfo> &steps)
{
    QStringList out;
    for (const MacroInfo &s : steps)
        out << QStringList { s.mark, s.delay, s.type, s.keyCode, s.codeName, s.operateExplain }
                   .join('/');
    return out;
}

} // namespace

class TestProfileFile : public QObject
{
    Q_OBJECT
    xmlInterface xml;

    // A profile file with one new keyboard profile "1".
    QByteArray newProfile(StoreFixture &f)
    {
        const QByteArray path = f.path("quorexProFile.xml");
        xml.createFile(path);
        xml.addProfileConfig(path, "1", "Profile1", "", "", 0);
        return path;
    }

private slots:
    // The second profile's name holds the XML special characters & and <, and it also has an app
    // path and an icon. The whole file must then match newprofiles.xml byte for byte.
    void newProfilesMatchTheGoldenFile()
    {
        StoreFixture f;
        const QByteArray path = newProfile(f);
        xml.addProfileConfig(path, "2", "Glide & <Aim>", "/usr/bin/game", "game.png", 1);
        QCOMPARE(f.read("quorexProFile.xml"),
            StoreFixture::readPath(STORE_TEST_DATA "/newprofiles.xml"));
    }

    void profileHeader()
    {
        StoreFixture f;
        const QByteArray path = f.write("p.xml", R"(<Parameters>
            <config index="1" name="Old" proFileAppName="" proFileAppIco="i" />
            <config index="2" name="Kept" /></Parameters>)");
        ProfileInfo info;
        // The value is preset before the read. Config "2" has no proFileAppName attribute, so the
        // read cannot overwrite it.
        std::strcpy(info.proFileAppName, "preset");
        xml.readProfileInfo(f.path("p.xml"), "2", &info);
        QCOMPARE(QByteArray(info.index), QByteArray("2"));
        QCOMPARE(QByteArray(info.name), QByteArray("Kept"));
        QCOMPARE(QByteArray(info.proFileAppName), QByteArray("preset")); // absent: kept

        // Profile "1" is found by its index. The file shows that the third argument becomes name,
        // the fourth proFileAppName and the fifth proFileAppIco, which replaces the former "i"
        // with an empty text. The multi-byte UTF-8 name is written unchanged.
        xml.writeProfileInfo(path, "1", "Old", "Gaming \xe2\x9c\x93", "/opt/game", "");
        QVERIFY(f.read("p.xml").contains(
            "<config index=\"1\" name=\"Gaming \xe2\x9c\x93\" proFileAppName=\"/opt/game\" "
            "proFileAppIco=\"\" />"));

        const QByteArray before = f.read("p.xml");
        // There is no profile "9", so the write must leave every byte of the file as it was.
        xml.writeProfileInfo(path, "9", "", "x", "y", "z");
        QCOMPARE(f.read("p.xml"), before);
    }

    void keyRecords()
    {
        StoreFixture f;
        const QByteArray path = newProfile(f);
        xml.addKeyRecord(path, "1", "4", "A", "0", "1", "0", "5");
        xml.addKeyRecord(path, "1", "30", "1", "1", "2", "1", "3");
        // Key "4" gets a second record instead of having its first one replaced. The later list
        // therefore names "4" twice.
        xml.addKeyRecord(path, "1", "4", "A", "6", "1", "0", "second");
        QVERIFY(f.read("quorexProFile.xml")
                    .contains("<item keyCode=\"4\" keyChar=\"A\" operateType=\"0\" repeatNum=\"1\" "
                              "mode=\"0\" Value=\"5\" />"));

        QStringList codes { "x" };
        // listKeyCodes appends to the list it is given and does not clear it. It gives the key
        // codes in file order, with duplicates kept: "x" stays first.
        xml.listKeyCodes(path, "1", codes);
        QCOMPARE(codes, (QStringList { "x", "4", "30", "4" }));

        CustomKeyInfo info;
        xml.readKeyRecord(path, "1", "4", &info);
        QCOMPARE(QByteArray(info.Value), QByteArray("5")); // the first record of the key
        QVERIFY(xml.hasKeyRecord(path, "1", "30"));
        QVERIFY(!xml.hasKeyRecord(path, "1", "31"));
        // The key exists only under profile "1", so asking profile "2" finds nothing.
        QVERIFY(!xml.hasKeyRecord(path, "2", "30"));

        // Both records of key "4" have key char "A", yet only one is removed. The one left, with
        // Value "second", is what the next read finds.
        xml.removeKeyRecord(path, "1", "4", "A");
        xml.readKeyRecord(path, "1", "4", &info);
        QCOMPARE(QByteArray(info.Value), QByteArray("second"));

        CustomKeyInfo absent;
        // The preset "-1" shows that reading a key with no record leaves the struct untouched.
        std::strcpy(absent.keyCode, "-1");
        xml.readKeyRecord(path, "1", "99", &absent);
        QCOMPARE(QByteArray(absent.keyCode), QByteArray("-1"));
    }

    void longTextsAreCutToTheirFields()
    {
        StoreFixture f;
        const QByteArray path = newProfile(f);
        // 2000 three-byte characters: the field of 5120 holds 1706 of them (5118 bytes).
        QByteArray text;
        for (int i = 0; i < 2000; ++i)
            text += "\xe6\x97\xa5";
        xml.addKeyRecord(path, "1", "4", QByteArray(100, 'k'), "6", "1", "0", text);
        CustomKeyInfo info;
        xml.readKeyRecord(path, "1", "4", &info);
        // The field keeps 5119 bytes before its zero. 5119 / 3 gives 1706 whole characters, which
        // is 5118 bytes, so the cut falls on a character boundary and not inside the 1707th
        // character.
        QCOMPARE(QByteArray(info.Value), text.left(5118));
        // The 100-byte key char comes back as its first 63 bytes.
        QCOMPARE(QByteArray(info.keyChar), QByteArray(63, 'k'));
        // The file keeps the whole text.
        QVERIFY(f.read("quorexProFile.xml").contains(text));
    }

    void countMacroKeyRecords_data()
    {
        QTest::addColumn<QByteArray>("items");
        QTest::addColumn<int>("count");
        // The arguments in the test below ask for operateType "1" and Value "3". The rows show
        // that matches are made on exact text: "01" and "03" do not count. They also show that an
        // item whose Value comes before operateType is not counted.
        QTest::newRow("bound") << QByteArray(R"(<item operateType="1" Value="3" />)") << 1;
        QTest::newRow("two keys") << QByteArray(R"(<item keyCode="4" operateType="1" Value="3" />
            <item keyCode="5" operateType="1" Value="3" />)")
                                  << 2;
        QTest::newRow("type 01") << QByteArray(R"(<item operateType="01" Value="3" />)") << 0;
        QTest::newRow("value 03") << QByteArray(R"(<item operateType="1" Value="03" />)") << 0;
        QTest::newRow("other function") << QByteArray(R"(<item operateType="0" Value="3" />)") << 0;
        QTest::newRow("value before type")
            << QByteArray(R"(<item Value="3" operateType="1" />)") << 0;
        QTest::newRow("other macro") << QByteArray(R"(<item operateType="1" Value="4" />)") << 0;
    }
    void countMacroKeyRecords()
    {
        QFETCH(QByteArray, items);
        QFETCH(int, count);
        StoreFixture f;
        const QByteArray path = f.write("p.xml",
            "<Parameters><config index=\"1\"><macro>" + items
                + "</macro></config><config index=\"2\" />"
                  "</Parameters>");
        QCOMPARE(xml.countMacroKeyRecords(path, "1", "1", "3"), count);
        // A profile with no key records gives 0, while a missing profile gives -1. Callers can use
        // this to tell the two apart.
        QCOMPARE(xml.countMacroKeyRecords(path, "2", "1", "3"), 0); // no key records
        QCOMPARE(xml.countMacroKeyRecords(path, "3", "1", "3"), -1); // no such profile
    }

    void boundMacroCopies()
    {
        StoreFixture f;
        const QByteArray path = newProfile(f);
        const QList<MacroInfo> steps { step("m1", "0", "4", "down"), step("m1", "35", "4", "up") };
        // Each call stores its own copy of the steps under a macro index and a macro name.
        xml.addBindMacro(path, "1", steps, "2", "Macro2");
        xml.addBindMacro(path, "1", { step("m9", "5", "5", "down") }, "12", "Macro12");

        QList<MacroInfo> read { step("old", "1", "1", "up") };
        // readBindMacroSteps appends to the list, so the preset "old" step stays first.
        xml.readBindMacroSteps(path, "1", "2", "Macro2", read);
        QCOMPARE(describe(read),
            QStringList({ "old/1/key/1/A/up", "m1/0/key/4/A/down", "m1/35/key/4/A/up" }));
        read.clear();
        // The third argument may be the macro's name instead of its index: "Macro12" finds the
        // copy added under index "12".
        xml.readBindMacroSteps(path, "1", "Macro12", "", read);
        QCOMPARE(describe(read), QStringList({ "m9/5/key/5/A/down" }));

        // Only the copy with index "2" is removed. Index "12" ends in "2" but survives, so the
        // index is compared as a whole text.
        xml.removeBindMacro(path, "1", "2");
        read.clear();
        xml.readBindMacroSteps(path, "1", "2", "", read);
        QVERIFY(read.isEmpty());
        xml.readBindMacroSteps(path, "1", "12", "", read);
        QCOMPARE(read.size(), 1);
    }

    void unterminatedFieldsEndAtTheirWidth()
    {
        StoreFixture f;
        const QByteArray path = newProfile(f);
        MacroInfo full = step("m", "5", "4", "down");
        // memset fills sizeof(full.mark) bytes. The file shows exactly 64 'a', followed directly
        // by the delay, so the writer stops at the field's width.
        std::memset(full.mark, 'a', sizeof(full.mark)); // no terminating zero
        xml.addBindMacro(path, "1", { full }, "1", "Macro1");
        QVERIFY(f.read("quorexProFile.xml")
                    .contains("<item mark=\"" + QByteArray(64, 'a') + "\" delay=\"5\""));
    }

    void functionSettings()
    {
        StoreFixture f;
        const QByteArray path = newProfile(f);
        FunctionSettingInfo info;
        xml.readFunctionSetting(path, "1", &info);
        // A new profile starts with the features 0, 0, 0, 1.
        QCOMPARE(QStringList({ info.feature1, info.feature2, info.feature3, info.feature4 }),
            QStringList({ "0", "0", "0", "1" }));

        xml.writeFunctionSetting(path, "1", "1", "0", "1", "0");
        // The write replaces the values of the one Setting element instead of adding a second one.
        QCOMPARE(f.read("quorexProFile.xml").count("<Setting "), 1);
        // readFunctionFeature takes a zero-based index: 0 reads feature1 and 3 reads feature4.
        // With "1", "0", "1", "0" written, these are 1 and 0.
        QCOMPARE(xml.readFunctionFeature(path, "1", 0), 1);
        QCOMPARE(xml.readFunctionFeature(path, "1", 3), 0);

        // This sets feature4, giving 1, 0, 1, 1 as the file check below shows.
        xml.writeFunctionFeature(path, "1", 3, 1);
        xml.writeFunctionFeature(path, "1", 4, 1); // names no feature: nothing changes
        QCOMPARE(xml.readFunctionFeature(path, "1", 3), 1);
        QCOMPARE(xml.readFunctionFeature(path, "1", 4), 0);
        // An index below 0 or above 3 reads as 0.
        QCOMPARE(xml.readFunctionFeature(path, "1", -1), 0);
        QVERIFY(f.read("quorexProFile.xml")
                    .contains(
                        "<Setting feature1=\"1\" feature2=\"0\" feature3=\"1\" feature4=\"1\" />"));

        // An empty `function` gets its one Setting.
        const QByteArray bare = f.write(
            "bare.xml", "<Parameters><config index=\"1\"><function /></config></Parameters>");
        xml.writeFunctionSetting(bare, "1", "0", "1", "0", "1");
        QCOMPARE(f.read("bare.xml").count("<Setting "), 1);
        QCOMPARE(xml.readFunctionFeature(bare, "1", 1), 1);
    }
};

// Runs the slots in order without creating a GUI application.
QTEST_GUILESS_MAIN(TestProfileFile)
#include "test_profilefile.moc"
