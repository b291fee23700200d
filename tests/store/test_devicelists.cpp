// Model list, supported-device list and custom-light defaults, on fixtures and on the
// lists the program ships.
#include "storefixture.h"
#include "xmlinterface.h"

#include <QSet>
#include <QtTest>

#include <cstring>

namespace {

// The bootloader's vendor and product ids; no supported device may use them.
const char *const kBootloaderIds[][2]
    = { { "0416", "3f00" }, { "0416", "3f02" }, { "0C45", "6565" }, { "0C45", "4560" } };

// The ids are built as "Vid:Pid" in list order, keeping the case in which the file wrote them.
QStringList supportedIds(const QList<HidSupportInfo> &list)
{
    QStringList ids;
    for (const HidSupportInfo &s : list)
        ids << QString("%1:%2").arg(s.Vid, s.Pid);
    return ids;
}

// A shipped resource copied to a plain file, since the store opens files by path.
QByteArray shipped(const StoreFixture &f, const char *name)
{
    // The old file is removed first because QFile::copy does not overwrite an existing target.
    const QString target = QFile::decodeName(f.path(name));
    QFile::remove(target);
    // A missing resource stops the test run through qFatal, rather than letting later checks fail
    // on an absent file.
    if (!QFile::copy(QString(":/images/configDir/") + name, target))
        qFatal("resource %s is missing", name);
    return f.path(name);
}

} // namespace

class TestDeviceLists : public QObject
{
    Q_OBJECT
    xmlInterface xml;

private slots:
    void modelList()
    {
        StoreFixture f;
        const QByteArray path
            = f.write("hidList.xml", R"(<hidList hidTotalNumber="2" name="hidList">
            <item hidType="keyboard" addTime="2026-01-02" transparentImg="1" SizeWidth="700" SizeHeight="230" LanguageNum="91" hidName="VKA" keyNum="104" productName="Velmark" likeName="Alpha" nucNum="X1" />
            <model hidType="keyboard" addTime="2026-01-02" transparentImg="1" SizeWidth="700" SizeHeight="230" LanguageNum="91" hidName="VKA" keyNum="104" productName="Velmark" likeName="Alpha" />
        </hidList>)");
        // The list starts with one default record, so the check below shows the reader appends
        // rather than replaces.
        QList<HidListInfo> list { HidListInfo() };
        xml.readHidList(path, list);
        // Three records are expected: the seeded one, the item element and the model element.
        QCOMPARE(list.size(), 3); // appended after what was there
        const HidListInfo &a = list[1];
        QCOMPARE(QByteArray(a.hidType), QByteArray("keyboard"));
        QCOMPARE(QByteArray(a.addTime), QByteArray("2026-01-02"));
        QCOMPARE(a.transparentImg, 1);
        QCOMPARE(a.SizeWidth, 700);
        QCOMPARE(a.SizeHeight, 230);
        QCOMPARE(a.LanguageNum, 91);
        QCOMPARE(QByteArray(a.hidName), QByteArray("VKA"));
        QCOMPARE(a.keyNum, 104);
        QCOMPARE(QByteArray(a.productName), QByteArray("Velmark"));
        QCOMPARE(QByteArray(a.likeName), QByteArray("Alpha"));
        // An extra attribute and another element name change nothing.
        QCOMPARE(std::memcmp(&list[1], &list[2], sizeof(HidListInfo)), 0);
    }

    void supportList_data()
    {
        QTest::addColumn<QByteArray>("items");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<bool>("logged");
        // Ids are kept exactly as written, so lower-case and upper-case forms of the same id are
        // two entries. Neither is logged.
        QTest::newRow("case kept as written")
            << QByteArray(R"(<item hidType="keyboard" Vid="0c45" Pid="a001" type="0" nucName="c" />
                            <item hidType="keyboard" Vid="0C45" Pid="A001" type="0" nucName="c" />)")
            << QStringList { "0c45:a001", "0C45:A001" } << false;
        // An item that fails a check is skipped and logged, and the items after it are still read.
        QTest::newRow("missing Vid")
            << QByteArray(R"(<item Pid="a001" type="0" /><item Vid="3E41" Pid="B016" type="1" />)")
            << QStringList { "3E41:B016" } << true;
        QTest::newRow("Pid not hexadecimal") << QByteArray(
            R"(<item Vid="3E41" Pid="12G4" type="0" /><item Vid="3E41" Pid="A108" type="0" />)")
                                             << QStringList { "3E41:A108" } << true;
        // An id must be exactly four hexadecimal digits: a 0x prefix or a fifth digit rejects the
        // item.
        QTest::newRow("prefixed id")
            << QByteArray(R"(<item Vid="0x3E41" Pid="A108" type="0" />)") << QStringList {} << true;
        QTest::newRow("too long id")
            << QByteArray(R"(<item Vid="3E410" Pid="A108" type="0" />)") << QStringList {} << true;
        // Type 2 and a missing type both reject the item; only the type 0 item is read.
        QTest::newRow("unknown type")
            << QByteArray(R"(<item Vid="3E41" Pid="A108" type="2" /><item Vid="3E41" Pid="A098" />
                            <item Vid="3E41" Pid="A084" type="0" />)")
            << QStringList { "3E41:A084" } << true;
    }
    void supportList()
    {
        QFETCH(QByteArray, items);
        QFETCH(QStringList, ids);
        QFETCH(bool, logged);
        StoreFixture f;
        const QByteArray path = f.write("hidListSupport.xml", "<hidList>" + items + "</hidList>");
        // Log mentions of the file name are counted before the read. logged then means that the
        // read added at least one more.
        const int logBefore = logText().count("hidListSupport.xml");
        QList<HidSupportInfo> list;
        xml.readHidSupportList(path, list);
        QCOMPARE(supportedIds(list), ids);
        QCOMPARE(logText().count("hidListSupport.xml") > logBefore, logged);
    }

    void supportRecordFields()
    {
        StoreFixture f;
        // This single item sets every field that supportList does not check.
        const QByteArray path = f.write("s.xml", R"(<hidList>
            <item hidType="mouse" addTime="2026-12-12" Vid="3E41" Pid="B016" type="1" nucName="VCB016" /></hidList>)");
        QList<HidSupportInfo> list;
        xml.readHidSupportList(path, list);
        QCOMPARE(list.size(), 1);
        QCOMPARE(QByteArray(list[0].hidType), QByteArray("mouse"));
        QCOMPARE(QByteArray(list[0].addTime), QByteArray("2026-12-12"));
        QCOMPARE(list[0].type, 1);
        QCOMPARE(QByteArray(list[0].nucName), QByteArray("VCB016"));
    }

    void defaultCustomLightKeys_data()
    {
        QTest::addColumn<QByteArray>("scheme");
        QTest::addColumn<QStringList>("keys");
        // Scheme 0's keys come back in document order, formatted as keyCode@indexX,indexY.
        QTest::newRow("scheme 0") << QByteArray("0") << QStringList { "20@2,1", "26@1,2" };
        // Scheme 0 is named "1", so asking for "1" must return index 1's single key. That shows
        // the lookup goes by index and not by name.
        QTest::newRow("by index, not by name") << QByteArray("1") << QStringList { "82@4,16" };
        QTest::newRow("empty scheme") << QByteArray("2") << QStringList {};
        // A scheme that is empty and a scheme that is absent both give an empty list.
        QTest::newRow("no such scheme") << QByteArray("5") << QStringList {};
    }
    void defaultCustomLightKeys()
    {
        QFETCH(QByteArray, scheme);
        QFETCH(QStringList, keys);
        StoreFixture f;
        const QByteArray path = f.write("customLightDefaultConfig.xml", R"(<customLight>
            <customLed index="0" name="1" isUsing="Using" usingFlagIndex="0">
                <item keyCode="20" codeName="Q" indexX="2" indexY="1" colorR="0" colorG="0" colorB="255" transparentNum="128" />
                <item keyCode="26" codeName="W" indexX="1" indexY="2" colorR="0" colorG="0" colorB="255" transparentNum="128" />
            </customLed>
            <customLed index="1" name="Custom 1" isUsing="Using" usingFlagIndex="1">
                <item keyCode="82" codeName="Up" indexX="4" indexY="16" colorR="255" colorG="0" colorB="0" transparentNum="128" />
            </customLed>
            <customLed index="2" name="Custom 2" isUsing="UnUsing" usingFlagIndex="-1" />
        </customLight>)");
        QList<CustomLedKeyInfo> list;
        xml.listDefaultCustomLedKeys(path, scheme, list);
        QStringList got;
        for (const CustomLedKeyInfo &k : list) {
            got << QString("%1@%2,%3").arg(k.keyCode).arg(k.indexX).arg(k.indexY);
            QCOMPARE(k.transparentNum, 128);
            // Each default key color has exactly one channel at 255 and the others at 0, so the
            // sum is 255.
            QCOMPARE(k.colorR + k.colorG + k.colorB, 255);
        }
        QCOMPARE(got, keys);
    }

    void shippedModelSet()
    {
        StoreFixture f;
        QList<HidListInfo> models;
        xml.readHidList(shipped(f, "hidList.xml"), models);
        QList<HidSupportInfo> supported;
        xml.readHidSupportList(shipped(f, "hidListSupport.xml"), supported);

        // The shipped support list holds six devices, and the set check shows that all six ids
        // differ.
        QCOMPARE(supported.size(), 6);
        const QStringList ids = supportedIds(supported);
        QCOMPARE(QSet<QString>(ids.begin(), ids.end()).size(), 6);
        int keyboards = 0;
        int mice = 0;
        for (const HidSupportInfo &s : supported) {
            // The comparison yields 0 or 1, so these lines count the devices of each type.
            keyboards += s.type == 0;
            mice += s.type == 1;
            // The hidType text must agree with the numeric type: 0 for keyboard, 1 for mouse.
            QCOMPARE(QByteArray(s.hidType), QByteArray(s.type == 0 ? "keyboard" : "mouse"));
            for (const auto &boot : kBootloaderIds) {
                // Ids are compared without regard to case, since the store keeps them as written.
                const bool same = QString(s.Vid).compare(boot[0], Qt::CaseInsensitive) == 0
                    && QString(s.Pid).compare(boot[1], Qt::CaseInsensitive) == 0;
                QVERIFY2(!same, s.Pid);
            }
        }
        QCOMPARE(keyboards, 5);
        QCOMPARE(mice, 1);

        // Model names are unique; every supported device has its model in the model list,
        // tied by the chip code (nucName there, the board code nucNum here).
        QSet<QString> names;
        QSet<QString> boardCodes;
        // The model file is parsed directly with TinyXML to reach each element's nucNum attribute.
        TiXmlDocument doc(f.path("hidList.xml").constData());
        QVERIFY(doc.LoadFile());
        int position = 0;
        // The loop walks the root's child elements in order, and position pairs each one with the
        // record at the same place in models. The final size check confirms that there is one
        // record per element.
        for (const TiXmlElement *e = doc.RootElement()->FirstChildElement(); e;
             e = e->NextSiblingElement(), ++position) {
            const HidListInfo &model = models.at(position);
            QVERIFY2(!names.contains(model.hidName), model.hidName);
            names << model.hidName;
            // Every model has a LanguageNum of 31 or 91.
            QVERIFY(model.LanguageNum == 31 || model.LanguageNum == 91);
            QVERIFY(model.keyNum > 0);
            // A model's key is its nucNum attribute joined with its hidType, so a keyboard and a
            // mouse that share a code stay apart.
            boardCodes << QString("%1/%2").arg(e->Attribute("nucNum"), model.hidType);
        }
        QCOMPARE(models.size(), position);
        // Every supported device's nucName and hidType pair must match some model's key.
        for (const HidSupportInfo &s : supported)
            QVERIFY2(boardCodes.contains(QString("%1/%2").arg(s.nucName, s.hidType)), s.nucName);
    }
};

QTEST_GUILESS_MAIN(TestDeviceLists)
#include "test_devicelists.moc"
