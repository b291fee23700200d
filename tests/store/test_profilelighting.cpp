// Profile file: light items, zone attributes, colour swatches, custom lights, DPI levels.
#include "storefixture.h"
#include "xmlinterface.h"

#include <QtTest>

#include <cstring>

namespace {

// Fills every field of a light record. Only the zone and the effect vary, so a record read back
// can be compared with a fresh one as a whole.
colorInfoData lightRecord(int zone, int effect)
{
    colorInfoData d;
    d.ledKeyboardOrSide = zone;
    d.ledType = effect;
    d.ledBrightness = 3;
    d.ledSpeed = 2;
    d.ledModeR = 255;
    d.ledModeG = 1;
    d.ledModeB = 2;
    d.ledBgR = 3;
    d.ledBgG = 4;
    d.ledBgB = 5;
    d.ledDirection = 6;
    d.ledModeType = 1;
    d.ledOpenOrClose = 0;
    d.ledUpdate = -1;
    return d;
}

// A profile "1" whose zones carry some of their attributes; profile "2" has no zones.
const QByteArray kZones = R"(<Parameters profileIndex="1">
    <config index="1" name="Profile1">
        <light0 usingIndex="7" ledOpenOrClose="1" SynchronizeStatus="1" />
        <light1 />
        <light2 usingIndex="3" linkStatus="1" />
    </config>
    <config index="2" name="Bare" />
</Parameters>)";

} // namespace

class TestProfileLighting : public QObject
{
    Q_OBJECT
    xmlInterface xml;

    // The mouse argument is passed on as addProfileConfig's last argument. dpiLevels passes 1, and
    // that profile then reports a DPI usingIndex of 1.
    QByteArray newProfile(StoreFixture &f, int mouse = 0)
    {
        const QByteArray path = f.path("quorexProFile.xml");
        xml.createFile(path);
        xml.addProfileConfig(path, "1", "Profile1", "", "", mouse);
        return path;
    }

private slots:
    void lightItems()
    {
        StoreFixture f;
        const QByteArray path = newProfile(f);
        // Each field of the record is written as one attribute, in the order shown by the check
        // below.
        xml.addLightItem(path, "1", lightRecord(0, 5));
        QVERIFY(f.read("quorexProFile.xml")
                    .contains("<item ledKeyboardOrSide=\"0\" ledType=\"5\" ledBrightness=\"3\" "
                              "ledSpeed=\"2\" ledModeR=\"255\" ledModeG=\"1\" ledModeB=\"2\" "
                              "ledBgR=\"3\" ledBgG=\"4\" ledBgB=\"5\" ledDirection=\"6\" "
                              "ledModeType=\"1\" ledOpenOrClose=\"0\" ledUpdate=\"-1\" />"));
        colorInfoData read;
        QVERIFY(xml.readLightItem(path, "1", 0, 5, &read));
        const colorInfoData written = lightRecord(0, 5);
        // Every field read back must equal what was written, so the comparison covers the whole
        // struct at once.
        QCOMPARE(std::memcmp(&read, &written, sizeof(read)), 0);
        // A light item is looked up by profile, zone and effect. The same effect in zone 1 does
        // not match.
        QVERIFY(!xml.hasLightItem(path, "1", 1, 5)); // another zone

        // A zone outside 0..2 adds nothing.
        const QByteArray before = f.read("quorexProFile.xml");
        xml.addLightItem(path, "1", lightRecord(3, 5));
        QCOMPARE(f.read("quorexProFile.xml"), before);

        // An update can move the item to another effect.
        xml.updateLightItem(path, "1", 0, 5, lightRecord(0, 6));
        QVERIFY(!xml.hasLightItem(path, "1", 0, 5));
        QVERIFY(xml.hasLightItem(path, "1", 0, 6));

        // Only ledOpenOrClose of the item at zone 0, effect 6 changes.
        xml.writeLightItemOpenOrClose(path, "1", 0, 6, 1);
        QVERIFY(xml.readLightItem(path, "1", 0, 6, &read));
        QCOMPARE(read.ledOpenOrClose, 1);

        colorInfoData untouched = lightRecord(2, 9);
        // A missed read returns false and leaves the record as it was, so its ledType stays 9.
        QVERIFY(!xml.readLightItem(path, "1", 0, 5, &untouched));
        QCOMPARE(untouched.ledType, 9);
    }

    void zoneAttributes_data()
    {
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<QByteArray>("config");
        QTest::addColumn<int>("zone");
        QTest::addColumn<int>("value");
        // The rows show the default values. usingIndex reads as 1 when the attribute, the zone or
        // every zone is missing, and linkStatus reads as 0. ledOpenOrClose and SynchronizeStatus
        // take no zone and read from light0, so a missing attribute or a missing profile gives 0.
        QTest::newRow("in use, stored") << "usingIndex" << QByteArray("1") << 0 << 7;
        QTest::newRow("in use, absent") << "usingIndex" << QByteArray("1") << 1 << 1;
        QTest::newRow("in use, zone 2") << "usingIndex" << QByteArray("1") << 2 << 3;
        QTest::newRow("in use, no such zone") << "usingIndex" << QByteArray("1") << 3 << 1;
        QTest::newRow("in use, no zones") << "usingIndex" << QByteArray("2") << 0 << 1;
        QTest::newRow("link, stored") << "linkStatus" << QByteArray("1") << 2 << 1;
        QTest::newRow("link, absent") << "linkStatus" << QByteArray("1") << 1 << 0;
        QTest::newRow("on/off") << "ledOpenOrClose" << QByteArray("1") << 0 << 1;
        QTest::newRow("on/off, no zones") << "ledOpenOrClose" << QByteArray("2") << 0 << 0;
        QTest::newRow("sync") << "SynchronizeStatus" << QByteArray("1") << 0 << 1;
        QTest::newRow("sync, no profile") << "SynchronizeStatus" << QByteArray("9") << 0 << 0;
    }
    void zoneAttributes()
    {
        QFETCH(QString, attribute);
        QFETCH(QByteArray, config);
        QFETCH(int, zone);
        QFETCH(int, value);
        StoreFixture f;
        const QByteArray path = f.write("p.xml", kZones);
        // Every row parses the same kZones text and dispatches on the attribute name. Only the
        // usingIndex and linkStatus readers take a zone.
        if (attribute == "usingIndex")
            QCOMPARE(xml.readLightUsingIndex(path, config, zone), value);
        else if (attribute == "linkStatus")
            QCOMPARE(xml.readLightLinkStatus(path, config, zone), value);
        else if (attribute == "ledOpenOrClose")
            QCOMPARE(xml.readLightOpenOrClose(path, config), value);
        else
            QCOMPARE(xml.readLightSynchronizeStatus(path, config), value);
    }

    void newProfilesAndZoneWriters()
    {
        StoreFixture f;
        const QByteArray keyboard = newProfile(f);
        // A new keyboard profile gives zone 1 a usingIndex of 2 and writes no linkStatus
        // attribute. Reading linkStatus still gives 0.
        QCOMPARE(xml.readLightUsingIndex(keyboard, "1", 1), 2);
        QCOMPARE(xml.readLightLinkStatus(keyboard, "1", 1), 0);
        QVERIFY(!f.read("quorexProFile.xml").contains("linkStatus"));

        // The linkStatus and usingIndex writers take a zone, and a new attribute is appended after
        // the existing ones. The on/off and synchronize writers take no zone and land on light0,
        // as the text check below shows.
        xml.writeLightLinkStatus(keyboard, "1", 1, 1);
        xml.writeLightUsingIndex(keyboard, "1", 2, 9);
        xml.writeLightOpenOrClose(keyboard, "1", 1);
        xml.writeLightSynchronizeStatus(keyboard, "1", 1);
        const QByteArray text = f.read("quorexProFile.xml");
        QVERIFY(text.contains(
            "<light0 usingIndex=\"2\" ledOpenOrClose=\"1\" SynchronizeStatus=\"1\" />"));
        QVERIFY(text.contains("<light1 usingIndex=\"2\" linkStatus=\"1\" />")); // appended last
        QVERIFY(text.contains("<light2 usingIndex=\"9\" />"));
    }

    void colourSwatches()
    {
        StoreFixture f;
        const QByteArray path = newProfile(f);
        // The fields are index, actionStatus, red, green, blue and transparentNum, in that order,
        // as the attribute check shows.
        xml.addCustomColor(path, "1", CustomColorInfo { 3, 1, 10, 20, 30, 128 });
        xml.addCustomColor(path, "1", CustomColorInfo { 4, 0, 40, 50, 60, 0 });
        QVERIFY(f.read("quorexProFile.xml")
                    .contains("<item index=\"3\" actionStatus=\"1\" colorR=\"10\" colorG=\"20\" "
                              "colorB=\"30\" transparentNum=\"128\" />"));
        xml.removeCustomColor(path, "1", "03"); // texts compare as texts
        // listCustomColors appends after the preset entry. Because "03" removed nothing, both
        // swatches follow it and the size is 3.
        QList<CustomColorInfo> colors { CustomColorInfo { 9, 9, 9, 9, 9, 9 } };
        xml.listCustomColors(path, "1", colors);
        QCOMPARE(colors.size(), 3);
        QCOMPARE(colors[1].index, 3);
        QCOMPARE(colors[1].colorB, 30);
        QCOMPARE(colors[2].index, 4);

        // Only the exact text "3" matches index 3, so the swatch with index 4 is all that remains.
        xml.removeCustomColor(path, "1", "3");
        colors.clear();
        xml.listCustomColors(path, "1", colors);
        QCOMPARE(colors.size(), 1);
        QCOMPARE(colors[0].index, 4);
    }

    void activeCustomLight_data()
    {
        // In every row isUsing is "x", so the result follows usingFlagIndex alone. The active
        // scheme is the first whose flag is 0 or 1, and -1 and 2 are passed over. For example, {2,
        // -1, 1, -1, -1} gives 2, and when all flags are -1 the result is -1.
        QTest::addColumn<QList<int>>("flags"); // usingFlagIndex of schemes 0..4
        QTest::addColumn<int>("active");
        QTest::newRow("defaults") << QList<int> { 0, 1, -1, -1, -1 } << 0;
        QTest::newRow("first released") << QList<int> { -1, 1, -1, -1, -1 } << 1;
        QTest::newRow("none in use") << QList<int> { -1, -1, -1, -1, -1 } << -1;
        QTest::newRow("last in use") << QList<int> { -1, -1, -1, -1, 0 } << 4;
        QTest::newRow("slot 2 is no slot") << QList<int> { 2, -1, 1, -1, -1 } << 2;
    }
    void activeCustomLight()
    {
        QFETCH(QList<int>, flags);
        QFETCH(int, active);
        QByteArray schemes;
        // Builds five customLed schemes with indexes 0 to 4, each carrying its row's flag.
        for (int i = 0; i < flags.size(); ++i)
            schemes += QString("<customLed index=\"%1\" name=\"Custom %1\" isUsing=\"x\" "
                               "usingFlagIndex=\"%2\" />")
                           .arg(i)
                           .arg(flags[i])
                           .toUtf8();
        StoreFixture f;
        const QByteArray path = f.write("p.xml",
            "<Parameters><config index=\"1\"><customLight>" + schemes
                + "</customLight></config>"
                  "<config index=\"2\" /></Parameters>");
        QCOMPARE(xml.readActiveCustomLedIndex(path, "1"), active);
        QCOMPARE(xml.readActiveCustomLedIndex(path, "2"), -1); // no customLight
    }

    void customLightSchemes()
    {
        StoreFixture f;
        const QByteArray path = newProfile(f);
        // Custom lights find the profile by its index only: a profile named "2" before
        // profile 2 is not taken.
        xml.renameRootElement(path, "1", "", "2");
        xml.addProfileConfig(path, "2", "Second", "", "", 0);

        // The arguments are profile, scheme index, name, isUsing and usingFlagIndex.
        xml.addCustomLed(path, "2", "0", "Custom 0", "Using", 0);
        xml.addCustomLed(path, "2", "1", "Custom 1", "UnUsing", -1);
        CustomLedKeyInfo key;
        std::strcpy(key.keyCode, "26");
        std::strcpy(key.codeName, "W");
        key.indexX = 2;
        key.indexY = 3;
        key.colorR = 255;
        key.transparentNum = 128;
        // The fields left unset on the key come out as 0 in the file for the green and blue
        // colours.
        xml.addCustomLedKey(path, "2", "1", key);
        xml.addCustomLedKey(path, "2", "7", key); // no such scheme
        QVERIFY(
            f.read("quorexProFile.xml")
                .contains("<item keyCode=\"26\" codeName=\"W\" indexX=\"2\" indexY=\"3\" "
                          "colorR=\"255\" colorG=\"0\" colorB=\"0\" transparentNum=\"128\" />"));

        QList<CustomLedInfo> schemes;
        // Profile "1" now has the name "2" but owns no schemes, so the list stays empty.
        xml.listCustomLeds(path, "1", schemes);
        QVERIFY(schemes.isEmpty());
        xml.listCustomLeds(path, "2", schemes);
        QCOMPARE(schemes.size(), 2);
        QCOMPARE(QByteArray(schemes[1].isUsing), QByteArray("UnUsing"));
        QCOMPARE(schemes[1].usingFlagIndex, -1);

        // After the swap, scheme 1 holds flag 1 and scheme 0 holds -1, so scheme 1 becomes the
        // active one.
        xml.writeCustomLedUsing(path, "2", "1", "Using", 1);
        xml.writeCustomLedUsing(path, "2", "0", "UnUsing", -1);
        QCOMPARE(xml.readActiveCustomLedIndex(path, "2"), 1);

        QList<CustomLedKeyInfo> keys;
        xml.listCustomLedKeys(path, "2", "1", keys);
        QCOMPARE(keys.size(), 1);
        QCOMPARE(QByteArray(keys[0].codeName), QByteArray("W"));
        QCOMPARE(keys[0].indexY, 3);

        // The rename changes only the name, and clearing the keys leaves the scheme element in
        // place. The "Using" text and flag 1 written earlier therefore stay in the file.
        xml.renameCustomLed(path, "2", "1", "WASD");
        xml.clearCustomLedKeys(path, "2", "1");
        keys.clear();
        xml.listCustomLedKeys(path, "2", "1", keys);
        QVERIFY(keys.isEmpty());
        schemes.clear();
        xml.listCustomLeds(path, "2", schemes);
        QCOMPARE(QByteArray(schemes[1].name), QByteArray("WASD"));
        QVERIFY(f.read("quorexProFile.xml")
                    .contains("<customLed index=\"1\" name=\"WASD\" isUsing=\"Using\" "
                              "usingFlagIndex=\"1\" />"));
    }

    void dpiLevels()
    {
        StoreFixture f;
        const QByteArray path = newProfile(f, 1);
        // A new mouse profile starts with a DPI usingIndex of 1.
        QCOMPARE(xml.readDpiUsingIndex(path, "1"), 1);
        // The fields are selectStatus, index, isXY, dpiX, dpiY and the three colours. For example,
        // {1, 2, 0, ...} is written as index="2" selectStatus="1" isXY="0".
        xml.addDpiItem(path, "1", DpiConfigInfo { 1, 2, 0, 1600, 1600, 255, 0, 0 });
        xml.addDpiItem(path, "1", DpiConfigInfo { 0, 3, 1, 800, 400, 0, 255, 0 });
        QVERIFY(
            f.read("quorexProFile.xml")
                .contains("<item index=\"2\" selectStatus=\"1\" isXY=\"0\" dpiX=\"1600\" "
                          "dpiY=\"1600\" dpiColorR=\"255\" dpiColorG=\"0\" dpiColorB=\"0\" />"));

        // The level is chosen by its index: 3 matches the second item and 5 matches none. The list
        // then shows dpiX 3200 and blue 255 on that item, while the first item is unchanged.
        xml.updateDpiItem(path, "1", 3, DpiConfigInfo { 1, 3, 1, 3200, 400, 0, 0, 255 });
        xml.updateDpiItem(path, "1", 5, DpiConfigInfo { 1, 5, 1, 1, 1, 1, 1, 1 }); // none
        QList<DpiConfigInfo> levels;
        xml.listDpiItems(path, "1", levels);
        QCOMPARE(levels.size(), 2);
        QCOMPARE(levels[0].selectStatus, 1);
        QCOMPARE(levels[0].index, 2);
        QCOMPARE(levels[1].dpiX, 3200);
        QCOMPARE(levels[1].dpiColorB, 255);

        xml.writeDpiUsingIndex(path, "1", 3);
        QCOMPARE(xml.readDpiUsingIndex(path, "1"), 3);
        // Both writers change the same usingIndex attribute of the dpi element, which holds the
        // later value, 4.
        xml.saveDpiUsingIndex(path, "1", 4);
        QCOMPARE(xml.readDpiUsingIndex(path, "1"), 4);
        QVERIFY(f.read("quorexProFile.xml").contains("<dpi usingIndex=\"4\">"));
    }
};

// Runs the slots in order without creating a GUI application.
QTEST_GUILESS_MAIN(TestProfileLighting)
#include "test_profilelighting.moc"
