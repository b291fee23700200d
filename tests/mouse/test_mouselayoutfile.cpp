// The mouse layout file: the shipped file and what the reader does with broken ones.
#include "mouselayoutfile.h"

#include <QtTest>

namespace {

// A layout text with one button and one LED whose members are given as JSON text.
QByteArray layout(const QByteArray &mouse, const QByteArray &button, const QByteArray &led)
{
    // `mouse` goes in front of the button key, so a non-empty value must end with a comma; an
    // empty one leaves the text without a Mouse object.
    return "{" + mouse + "\"EveryKeyInfo_Row00\": [" + button + "], \"EveryKeyInfo_MouseLight0\": ["
        + led + "]}";
}

// One button with all ten keys; the broken cases each remove one of them.
const QByteArray kButton = "{\"PosX01\": 1, \"PosY01\": 2, \"PosX02\": 3, \"PosY02\": 4, "
                           "\"PosX03\": 5, \"PosY03\": 6, \"Index\": 7, \"Dec\": 8, "
                           "\"qtDec\": 9, \"Character\": \"Name\"}";
// One LED with every key, placed at X 10.
const QByteArray kLed = "{\"PosX\": 10, \"PosY\": 20, \"Width\": 5, \"Height\": 6, \"Index\": 3, "
                        "\"validStatus\": 1, \"SidePosition\": 2, \"Mark\": \"0x03\"}";

} // namespace

class TestMouseLayoutFile : public QObject
{
    Q_OBJECT
private slots:
    void shippedFile()
    {
        MouseLayoutInfo info;
        // Loads the VM16 layout shipped with the program.
        QVERIFY(MouseLayoutFile::load("VM16", &info));
        QCOMPARE(info.showInfoTextWidth, 125);
        QCOMPARE(info.showInfoTextHeight, 20);
        QCOMPARE(info.supportEnableXY, 1);
        QCOMPARE(info.buttons.size(), 8);
        // Each row is one button's PosX01 to qtDec, in the order `got` lists them.
        const int anchors[8][9] = { { 325, 45, 260, 25, 170, 25, 0, 1, 0 },
            { 350, 95, 260, 70, 170, 70, 1, 32, 1 }, { 307, 93, 260, 125, 170, 125, 2, 16, 2 },
            { 305, 113, 260, 170, 170, 170, 3, 8, 3 }, { 375, 45, 440, 25, 530, 25, 4, 2, 4 },
            { 350, 55, 440, 75, 530, 75, 5, 4, 5 }, { 390, 90, 440, 125, 530, 125, 6, 16, 6 },
            { 392, 110, 440, 170, 530, 170, 7, 8, 7 } };
        for (int i = 0; i < 8; ++i) {
            const MouseButtonInfo &b = info.buttons.at(i);
            const int got[9] = { b.PosX01, b.PosY01, b.PosX02, b.PosY02, b.PosX03, b.PosY03,
                b.Index, b.Dec, b.qtDec };
            for (int k = 0; k < 9; ++k)
                QCOMPARE(got[k], anchors[i][k]);
        }
        QCOMPARE(QByteArray(info.buttons.at(5).Character), QByteArray("Center Click"));

        QCOMPARE(info.leds.size(), 18);
        const int leds[8][3] = { { 294, 149, 0 }, { 302, 182, 0 }, { 329, 205, 0 }, { 364, 205, 0 },
            { 387, 182, 0 }, { 347, 156, 2 }, { 396, 149, 0 }, { 346, 47, 1 } };
        // All 18 LEDs are numbered 1 to 18; the first 8 are placed, 10 wide and valid, and the
        // rest stay empty slots at X -1, width 0, invalid, side 3.
        for (int i = 0; i < 18; ++i) {
            const MouseLedInfo &led = info.leds.at(i);
            QCOMPARE(led.Index, i + 1);
            if (i < 8) {
                QCOMPARE(led.PosX, leds[i][0]);
                QCOMPARE(led.PosY, leds[i][1]);
                QCOMPARE(led.SidePosition, leds[i][2]);
                QCOMPARE(led.Width, 10);
                QCOMPARE(led.validStatus, 1);
            } else {
                QCOMPARE(led.PosX, -1);
                QCOMPARE(led.Width, 0);
                QCOMPARE(led.validStatus, 0);
                QCOMPARE(led.SidePosition, 3);
            }
        }
    }

    void brokenFiles_data()
    {
        // `width` is 110 wherever the Mouse object or its width is absent or unusable, and height
        // stays 20 in every case; `ledX` -2 means no LEDs at all and -1 means one empty slot.
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("parses");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("ledX");
        QTest::newRow("whole") << layout("\"Mouse\": {\"showInfoTextWidth\": 90},", kButton, kLed)
                               << true << 90 << 1 << 10;
        // Broken JSON, empty text and a top-level array all fail to parse and leave no buttons or
        // LEDs.
        QTest::newRow("not JSON") << QByteArray("{\"Mouse\": {") << false << 110 << 0 << -2;
        QTest::newRow("empty") << QByteArray() << false << 110 << 0 << -2;
        QTest::newRow("an array") << QByteArray("[1, 2]") << false << 110 << 0 << -2;
        QTest::newRow("no Mouse object") << layout("", kButton, kLed) << true << 110 << 1 << 10;
        QTest::newRow("width not a number")
            << layout("\"Mouse\": {\"showInfoTextWidth\": \"wide\"},", kButton, kLed) << true << 110
            << 1 << 10;
        // A button missing any key, or not an object, is dropped whole, leaving 0 buttons.
        QTest::newRow("button without PosX01")
            << layout("", QByteArray(kButton).replace("\"PosX01\": 1,", ""), kLed) << true << 110
            << 0 << 10;
        QTest::newRow("button without Character")
            << layout("", QByteArray(kButton).replace(", \"Character\": \"Name\"", ""), kLed)
            << true << 110 << 0 << 10;
        QTest::newRow("button not an object") << layout("", "5", kLed) << true << 110 << 0 << 10;
        // An LED lacking a key stays an empty slot, so later LEDs keep their numbers.
        QTest::newRow("LED without PosY")
            << layout("", kButton, QByteArray(kLed).replace("\"PosY\": 20,", "")) << true << 110
            << 1 << -1;
        QTest::newRow("LED not an object")
            << layout("", kButton, "\"x\"") << true << 110 << 1 << -1;
    }
    void brokenFiles()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, parses);
        QFETCH(int, width);
        QFETCH(int, buttons);
        QFETCH(int, ledX);
        MouseLayoutInfo info;
        // The button added here is gone in every case, even when parsing fails, so `parse` clears
        // the list before filling it.
        info.buttons.append(MouseButtonInfo()); // replaced, never added to
        QCOMPARE(MouseLayoutFile::parse(text, &info), parses);
        QCOMPARE(info.showInfoTextWidth, width);
        QCOMPARE(info.showInfoTextHeight, 20);
        QCOMPARE(info.buttons.size(), buttons);
        if (ledX == -2) {
            QVERIFY(info.leds.isEmpty());
        } else {
            QCOMPARE(info.leds.size(), 1);
            QCOMPARE(info.leds.first().PosX, ledX);
            // An empty slot is expected invalid, a placed LED valid.
            QCOMPARE(info.leds.first().validStatus, ledX == -1 ? 0 : 1);
        }
    }

    void characterIsCutAtACharacterBoundary_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("kept");
        // `Character` keeps at most 63 bytes: 61 a's plus a three-byte letter make 64 and lose the
        // letter, while 60 plus three make 63 and fit.
        const QByteArray a62(62, 'a');
        QTest::newRow("63 bytes") << QByteArray(63, 'b') << QByteArray(63, 'b');
        QTest::newRow("64 bytes") << QByteArray(64, 'b') << QByteArray(63, 'b');
        // Byte 63 would be the first half of "é": the whole letter goes.
        QTest::newRow("two-byte letter") << a62 + "\xc3\xa9z" << a62;
        QTest::newRow("three-byte letter")
            << QByteArray(61, 'a') + "\xe2\x82\xac" << QByteArray(61, 'a');
        QTest::newRow("fits") << QByteArray(60, 'a') + "\xe2\x82\xac"
                              << QByteArray(60, 'a') + "\xe2\x82\xac";
    }
    void characterIsCutAtACharacterBoundary()
    {
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, kept);
        MouseLayoutInfo info;
        QVERIFY(MouseLayoutFile::parse(
            layout("", QByteArray(kButton).replace("Name", name), kLed), &info));
        QCOMPARE(info.buttons.size(), 1);
        QCOMPARE(QByteArray(info.buttons.first().Character), kept);
    }

    void paths()
    {
        // A layout name maps to a resource path of fixed form built around it.
        QCOMPARE(MouseLayoutFile::resourcePath("VM16"),
            QString(":/images/configDir/mouseInfo_VM16.config"));
        QVERIFY(
            MouseLayoutFile::picturePath("VM16").endsWith("/images/hidImages/Keyboard_VM16.png"));
        // Empty names, path separators, parent references, dots and spaces all give empty paths
        // for both the resource and the picture.
        for (const QString &bad : QStringList { "", "../VM16", "VM16/../../x", "a b", "VM..16" }) {
            QVERIFY2(MouseLayoutFile::resourcePath(bad).isEmpty(), qPrintable(bad));
            QVERIFY2(MouseLayoutFile::picturePath(bad).isEmpty(), qPrintable(bad));
        }
        MouseLayoutInfo info;
        // An unknown layout fails to load and adds no buttons.
        QVERIFY(!MouseLayoutFile::load("VM99", &info));
        QVERIFY(info.buttons.isEmpty());
    }
};

// Runs without widgets, since only the file reader is tested.
QTEST_GUILESS_MAIN(TestMouseLayoutFile)
#include "test_mouselayoutfile.moc"
