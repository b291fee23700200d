#include "modeltraits.h"

#include <QFile>

#include <QtTest>

class TestModelTraits : public QObject
{
    Q_OBJECT
private slots:
    void lookups()
    {
        const ModelTraits traits = ModelTraits::fromJson(R"({"models": {
            "A": {"lightFrameLength": 10, "isoEnterNotch": [10, 30], "roundedSideMarkers": true,
                  "lockedKeys": [227, 231], "pictureWidth": 155}}})");
        QCOMPARE(traits.lightFrameLength("A"), 10);
        QCOMPARE(traits.isoEnterNotch("A"), QPoint(10, 30));
        QVERIFY(traits.roundedSideMarkers("A"));
        QCOMPARE(traits.lockedKeys("A"), (QList<int> { 227, 231 }));
        QCOMPARE(traits.pictureWidth("A"), 155);
        // Unknown models take every default.
        QCOMPARE(traits.lightFrameLength("B"), 9);
        QCOMPARE(traits.isoEnterNotch("B"), QPoint(10, 30));
        QVERIFY(!traits.roundedSideMarkers("B"));
        QVERIFY(traits.lockedKeys("B").isEmpty());
        QCOMPARE(traits.pictureWidth("B"), 0);
        // A broken file gives defaults, not a crash.
        QCOMPARE(ModelTraits::fromJson("{not json").lightFrameLength("A"), 9);
    }

    void shippedFile()
    {
        const ModelTraits &traits = ModelTraits::shipped();
        int tenPacketModels = 0;
        for (int i = 1; i <= 7; ++i)
            tenPacketModels += traits.lightFrameLength(QString("VKX0%1").arg(i)) == 10;
        QCOMPARE(tenPacketModels, 7);
        for (const char *model : { "VK108", "VK98", "VK84", "VK68", "VK61", "VM16" })
            QCOMPARE(traits.lightFrameLength(model), 9);
        // The device page's soft keyboard before any keyboard is loaded; the model must
        // have a layout of its own.
        QCOMPARE(traits.defaultSoftKeyboardModel(), QString("VK108"));
        QVERIFY(QFile::exists(":/images/configDir/KeyInfo_VK108.config"));
        QCOMPARE(ModelTraits::fromJson("{}").defaultSoftKeyboardModel(), QString());
        // New profiles of two keyboards start the side light with Breath; one keyboard
        // offers the factory reset.
        QStringList sideBreath;
        QStringList factoryReset;
        for (const char *model : { "VK108", "VK98", "VK84", "VK68", "VK61", "VM16" }) {
            if (traits.defaultSideBreath(model))
                sideBreath << model;
            if (traits.factoryResetButton(model))
                factoryReset << model;
        }
        QCOMPARE(sideBreath, QStringList({ "VK108", "VK98" }));
        QCOMPARE(factoryReset, QStringList({ "VK61" }));
    }

    // The transport closes a light frame after lightFrameLength + 1 reports: the 8 key
    // packets and the side packets of the streamed strip must make exactly that many.
    void sideStreamMatchesFrameLength()
    {
        const ModelTraits &traits = ModelTraits::shipped();
        QMap<int, int> modelsByLength;
        QStringList models { "VK108", "VK98", "VK84", "VK68", "VK61" };
        for (int i = 1; i <= 7; ++i)
            models << QString("VKX0%1").arg(i);
        for (const QString &model : models) {
            const int leds = traits.sideStreamLeds(model);
            const int sidePackets = (leds + 17) / 18;
            QCOMPARE(8 + sidePackets, traits.lightFrameLength(model) + 1);
            ++modelsByLength[leds];
        }
        const QMap<int, int> expected { { 33, 5 }, { 41, 1 }, { 45, 2 }, { 49, 1 }, { 50, 3 } };
        QCOMPARE(modelsByLength, expected);
    }
};

QTEST_GUILESS_MAIN(TestModelTraits)
#include "test_modeltraits.moc"
