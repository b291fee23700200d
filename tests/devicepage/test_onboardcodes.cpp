// Device codes of onboard key records.
#include "onboardcodes.h"

#include <QtTest>

#include <cstring>

namespace {
// strncpy copies at most one byte less than the field and pads a shorter value with zeros, so such
// a value ends in a terminator inside the field.
CustomKeyInfo record(const QByteArray &value)
{
    CustomKeyInfo info;
    std::strncpy(info.Value, value.constData(), sizeof info.Value - 1);
    return info;
}
} // namespace

class TestOnboardCodes : public QObject
{
    Q_OBJECT
private slots:
    // Value is "mask,key": set bit n among the mask's low eight bits stands for modifier code 0xE0
    // + n; the lowest set bit becomes first and the highest second, so 3 gives 0xE0 and 0xE1, and
    // 128 alone gives 0xE7 with second 0.
    void combination_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<int>("key");
        QTest::newRow("ctrl+A") << QByteArray("1,4") << 0xE0 << 0 << 4;
        QTest::newRow("ctrl+shift+A") << QByteArray("3,4") << 0xE0 << 0xE1 << 4;
        QTest::newRow("right gui alone") << QByteArray("128,41") << 0xE7 << 0 << 41;
        // Three modifiers: the one between the lowest and the highest is dropped.
        QTest::newRow("ctrl+alt+rgui") << QByteArray("133,5") << 0xE0 << 0xE7 << 5;
        // 255 sets every bit, and only bit 0 (0xE0) and bit 7 (0xE7) are kept.
        QTest::newRow("all eight") << QByteArray("255,30") << 0xE0 << 0xE7 << 30;
        // 258 is 256 + 2: bit 8 is ignored and bit 1 alone gives 0xE1 as first.
        QTest::newRow("bits above 7 ignored") << QByteArray("258,30") << 0xE1 << 0 << 30;
        // A mask of 0 still yields the key; any value that does not parse as two numbers yields
        // all zeros.
        QTest::newRow("mask 0") << QByteArray("0,4") << 0 << 0 << 4;
        QTest::newRow("not numbers") << QByteArray("abc") << 0 << 0 << 0;
        QTest::newRow("no comma") << QByteArray("3") << 0 << 0 << 0;
        QTest::newRow("key not a number") << QByteArray("3,x") << 0 << 0 << 0;
        QTest::newRow("empty") << QByteArray() << 0 << 0 << 0;
    }
    void combination()
    {
        QFETCH(QByteArray, value);
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(int, key);
        const OnboardCodes::Combination codes = OnboardCodes::combinationCodes(record(value));
        QCOMPARE(codes.first, first);
        QCOMPARE(codes.second, second);
        QCOMPARE(codes.key, key);
    }

    void mouse_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("wheel");
        // Values 0 to 6 map through this table by index; 3 and 4 are the wheel values, and
        // anything outside 0 to 6 gives code 0 and no wheel.
        const int codes[] = { 1, 4, 2, 1, 0xFF, 8, 0x10 };
        for (int v = 0; v < 7; ++v)
            QTest::addRow("value %d", v) << QByteArray::number(v) << codes[v] << (v == 3 || v == 4);
        QTest::newRow("7") << QByteArray("7") << 0 << false;
        QTest::newRow("-1") << QByteArray("-1") << 0 << false;
        QTest::newRow("abc") << QByteArray("abc") << 0 << false;
        QTest::newRow("empty") << QByteArray() << 0 << false;
    }
    void mouse()
    {
        QFETCH(QByteArray, value);
        QFETCH(int, code);
        QFETCH(bool, wheel);
        QCOMPARE(OnboardCodes::mouseCode(record(value)), code);
        QCOMPARE(OnboardCodes::isWheelValue(record(value)), wheel);
    }

    void multimedia_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<int>("code");
        // Values 0 to 12 map through this table by index; 13, negatives and text give 0.
        const int codes[]
            = { 0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x30, 0x32, 0x34, 0x23, 0x20 };
        for (int v = 0; v < 13; ++v)
            QTest::addRow("value %d", v) << QByteArray::number(v) << codes[v];
        QTest::newRow("13") << QByteArray("13") << 0;
        QTest::newRow("-1") << QByteArray("-1") << 0;
        QTest::newRow("abc") << QByteArray("abc") << 0;
    }
    void multimedia()
    {
        QFETCH(QByteArray, value);
        QFETCH(int, code);
        QCOMPARE(OnboardCodes::multimediaCode(record(value)), code);
    }

    // A Value filling its whole field (no terminator) is read within the field.
    void unterminatedValue()
    {
        CustomKeyInfo info;
        // Every byte becomes '1' with no terminator; the resulting text has no comma and is no
        // value from 0 to 12, so both reads give 0.
        std::memset(info.Value, '1', sizeof info.Value);
        QCOMPARE(OnboardCodes::multimediaCode(info), 0);
        QCOMPARE(OnboardCodes::combinationCodes(info).key, 0);
    }
};

QTEST_GUILESS_MAIN(TestOnboardCodes)
#include "test_onboardcodes.moc"
