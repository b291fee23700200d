// Every operation on a file that is missing, empty, cut off or not XML: the missing-file
// result, nothing written, no crash.
#include "storefixture.h"
#include "xmlinterface.h"

#include <QtTest>

#include <cstring>

namespace {

// A record filled with a pattern, to see that a reader left it alone.
template<typename Record> Record patterned()
{
    Record r;
    std::memset(static_cast<void *>(&r), 0x5a, sizeof(r));
    return r;
}

template<typename Record> bool untouched(const Record &r)
{
    const Record p = patterned<Record>();
    return std::memcmp(&r, &p, sizeof(r)) == 0;
}

const QByteArray kGoodProfile = R"(<?xml version="1.0" encoding="UTF-8" ?>
<Parameters profileIndex="1">
    <config index="1" name="Profile1" proFileAppName="" proFileAppIco="">
        <macro />
    </config>
</Parameters>
)";

} // namespace

class TestBrokenFiles : public QObject
{
    Q_OBJECT
    xmlInterface xml;

private slots:
    void everyOperationTreatsItAsMissing_data()
    {
        QTest::addColumn<QByteArray>("content"); // null: no file; "<dir>": a folder
        QTest::newRow("absent") << QByteArray();
        QTest::newRow("empty") << QByteArray("");
        QTest::newRow("declaration only")
            << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n");
        QTest::newRow("comment only") << QByteArray("<!-- nothing -->\n");
        QTest::newRow("cut inside an element")
            << QByteArray("<?xml version=\"1.0\" ?>\n<Parameters profileIndex=\"1\">\n"
                          "    <config index=\"1\" name=\"Prof");
        QTest::newRow("cut before the end tag")
            << QByteArray("<Parameters profileIndex=\"1\">\n    <config index=\"1\" />\n");
        QTest::newRow("crossed tags") << QByteArray("<Parameters><config></Parameters></config>");
        QTest::newRow("duplicate attribute")
            << QByteArray("<Parameters profileIndex=\"1\" profileIndex=\"2\" />");
        QTest::newRow("binary") << QByteArray("\x00\xff\xfe<\x01\x02", 6);
        QTest::newRow("folder") << QByteArray("<dir>");
        // Nested deeper than the parser may go: refused before it recurses.
        const auto deepProfile = [](int depth) {
            return "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Parameters profileIndex=\"2\">"
                   "<config index=\"1\" name=\"Profile1\">"
                + QByteArray("<a>").repeated(depth - 2) + QByteArray("</a>").repeated(depth - 2)
                + "</config></Parameters>\n";
        };
        QTest::newRow("nested 65 deep") << deepProfile(65);
        QTest::newRow("nested 200000 deep") << deepProfile(200000);
    }
    void everyOperationTreatsItAsMissing()
    {
        QFETCH(QByteArray, content);
        StoreFixture f;
        const QByteArray path = f.path("broken.xml");
        if (content == "<dir>") {
            QVERIFY(QDir().mkdir(QFile::decodeName(path)));
        } else if (!content.isNull()) {
            QFile file(QFile::decodeName(path));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        const QByteArray good = f.write("good.xml", kGoodProfile);
        const QByteArray goodBytes = f.read("good.xml");
        const QByteArray brokenBytes = f.read("broken.xml");
        const QStringList entries = f.entries();
        const char *p = path.constData();

        // Whole files and root children.
        QCOMPARE(xml.readProfileIndex(p), 1);
        xml.writeProfileIndex(p, 3);
        QVERIFY(!xml.findRootElement(p, "1"));
        xml.removeRootElement(p, "1");
        xml.renameRootElement(p, "1", "", "x");
        IndexNameList names { patterned<IndexNamePair>() };
        xml.listProfileConfigs(p, names);
        xml.listMacroEntries(p, names);
        QCOMPARE(names.size(), 1);
        QVERIFY(untouched(names.first()));
        QVERIFY(!xml.exportProfileConfig(p, good, "1", "", true));
        QVERIFY(!xml.exportProfileConfig(good, p, "1", "", true));
        QVERIFY(!xml.importProfileConfig(p, good, "1"));
        QVERIFY(!xml.importProfileConfig(good, p, "1"));
        xml.copyProfileConfig(p, 2, good, "1");
        xml.copyProfileConfig(good, 2, p, "1");

        // Profiles.
        xml.addProfileConfig(p, "1", "Profile1", "", "", 0);
        ProfileInfo profile = patterned<ProfileInfo>();
        xml.readProfileInfo(p, "1", &profile);
        QVERIFY(untouched(profile));
        xml.writeProfileInfo(p, "1", "", "n", "a", "i");
        xml.addKeyRecord(p, "1", "4", "A", "0", "1", "0", "5");
        xml.removeKeyRecord(p, "1", "4");
        CustomKeyInfo key = patterned<CustomKeyInfo>();
        xml.readKeyRecord(p, "1", "4", &key);
        QVERIFY(untouched(key));
        QVERIFY(!xml.hasKeyRecord(p, "1", "4"));
        QStringList codes { "x" };
        xml.listKeyCodes(p, "1", codes);
        QCOMPARE(codes, QStringList { "x" });
        QCOMPARE(xml.countMacroKeyRecords(p, "1", "1", "3"), -1);
        QList<MacroInfo> steps { patterned<MacroInfo>() };
        xml.addBindMacro(p, "1", steps, "1", "Macro1");
        xml.removeBindMacro(p, "1", "1");
        xml.readBindMacroSteps(p, "1", "1", "", steps);
        QCOMPARE(steps.size(), 1);
        xml.writeFunctionSetting(p, "1", "0", "0", "0", "1");
        FunctionSettingInfo setting = patterned<FunctionSettingInfo>();
        xml.readFunctionSetting(p, "1", &setting);
        QVERIFY(untouched(setting));
        QCOMPARE(xml.readFunctionFeature(p, "1", 0), 0);
        xml.writeFunctionFeature(p, "1", 0, 1);

        // Lighting, swatches, custom lights, DPI.
        colorInfoData light = patterned<colorInfoData>();
        xml.addLightItem(p, "1", colorInfoData());
        QVERIFY(!xml.readLightItem(p, "1", 0, 0, &light));
        QVERIFY(untouched(light));
        xml.updateLightItem(p, "1", 0, 0, colorInfoData());
        QVERIFY(!xml.hasLightItem(p, "1", 0, 0));
        xml.writeLightItemOpenOrClose(p, "1", 0, 0, 1);
        QCOMPARE(xml.readLightOpenOrClose(p, "1"), 0);
        xml.writeLightOpenOrClose(p, "1", 1);
        QCOMPARE(xml.readLightSynchronizeStatus(p, "1"), 0);
        xml.writeLightSynchronizeStatus(p, "1", 1);
        QCOMPARE(xml.readLightUsingIndex(p, "1", 0), 1);
        xml.writeLightUsingIndex(p, "1", 0, 5);
        QCOMPARE(xml.readLightLinkStatus(p, "1", 1), 0);
        xml.writeLightLinkStatus(p, "1", 1, 1);
        xml.addCustomColor(p, "1", CustomColorInfo());
        QList<CustomColorInfo> colors { patterned<CustomColorInfo>() };
        xml.listCustomColors(p, "1", colors);
        QCOMPARE(colors.size(), 1);
        xml.removeCustomColor(p, "1", "0");
        xml.addCustomLed(p, "1", "0", "Custom 0", "Using", 0);
        xml.addCustomLedKey(p, "1", "0", CustomLedKeyInfo());
        QList<CustomLedInfo> schemes { patterned<CustomLedInfo>() };
        xml.listCustomLeds(p, "1", schemes);
        QCOMPARE(schemes.size(), 1);
        QList<CustomLedKeyInfo> ledKeys { patterned<CustomLedKeyInfo>() };
        xml.listCustomLedKeys(p, "1", "0", ledKeys);
        xml.listDefaultCustomLedKeys(p, "0", ledKeys);
        QCOMPARE(ledKeys.size(), 1);
        xml.renameCustomLed(p, "1", "0", "x");
        xml.writeCustomLedUsing(p, "1", "0", "UnUsing", -1);
        QCOMPARE(xml.readActiveCustomLedIndex(p, "1"), -1);
        xml.clearCustomLedKeys(p, "1", "0");
        xml.writeDpiUsingIndex(p, "1", 2);
        xml.saveDpiUsingIndex(p, "1", 2);
        QCOMPARE(xml.readDpiUsingIndex(p, "1"), 1);
        xml.addDpiItem(p, "1", DpiConfigInfo());
        QList<DpiConfigInfo> levels { patterned<DpiConfigInfo>() };
        xml.listDpiItems(p, "1", levels);
        QCOMPARE(levels.size(), 1);
        xml.updateDpiItem(p, "1", 0, DpiConfigInfo());

        // Macro file.
        xml.addMacroEntry(p, "1", "Macro1");
        xml.addMacroSteps(p, steps, "1");
        xml.readMacroSteps(p, "1", "", steps);
        QCOMPARE(steps.size(), 1);
        MacroEntry entry = patterned<MacroEntry>();
        xml.readMacroEntry(p, "1", &entry);
        QVERIFY(untouched(entry));
        xml.removeMacroSteps(p, "1", "", "m");
        xml.updateMacroStep(p, "1", "", "m", 0, MacroInfo());
        xml.moveMacroStep(p, "1", "m", 0, 0);

        // Device lists.
        QList<HidListInfo> models { patterned<HidListInfo>() };
        xml.readHidList(p, models);
        QCOMPARE(models.size(), 1);
        QList<HidSupportInfo> supported { patterned<HidSupportInfo>() };
        xml.readHidSupportList(p, supported);
        QCOMPARE(supported.size(), 1);

        QCOMPARE(f.read("broken.xml"), brokenBytes);
        QCOMPARE(f.read("good.xml"), goodBytes);
        QCOMPARE(f.entries(), entries);
    }
};

QTEST_GUILESS_MAIN(TestBrokenFiles)
#include "test_brokenfiles.moc"
