// The shared texts of key records: function names, value tables and combinations.
#include "keyfunctiontype.h"

#include <QtTest>

// Checks the text helpers alone, with no page or key file, by calling KeyFunctionText with fixed
// inputs.
class TestKeyFunctionText : public QObject
{
    Q_OBJECT
private slots:
    void typeNames_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("text");
        // Indexed by type, 0 to 10, with the table's own spellings. Type 10 is "Unknow".
        const char *const names[]
            = { "Remap key", "Macro", "key combination", "Multimedia", "Mouse", "Disable", "Text",
                  "Switch profile", "Launch application", "Shortcuts", "Unknow" };
        for (int type = 0; type <= 10; ++type)
            QTest::addRow("%d", type) << type << QString(names[type]);
        // Types on either side of the table, -1 and 11, both give "Default".
        QTest::newRow("-1 (empty preset slot)") << -1 << "Default";
        QTest::newRow("11") << 11 << "Default";
    }
    void typeNames()
    {
        QFETCH(int, type);
        QFETCH(QString, text);
        QCOMPARE(KeyFunctionText::typeName(type), text);
    }

    void valueTables()
    {
        QCOMPARE(KeyFunctionText::multimedia(0), QString("Volume Up"));
        QCOMPARE(KeyFunctionText::multimedia(12), QString("Email"));
        // Code 7 has no multimedia name and, with no fallback given, yields an empty string. Codes
        // outside the table, 13 and -1, take the fallback.
        QCOMPARE(KeyFunctionText::multimedia(7), QString());
        QCOMPARE(KeyFunctionText::multimedia(13, "Unknow"), QString("Unknow"));
        QCOMPARE(KeyFunctionText::multimedia(-1, "Unknow"), QString("Unknow"));
        QCOMPARE(KeyFunctionText::mouseButton(6), QString("Mouse left side key-Back"));
        QCOMPARE(KeyFunctionText::mouseButton(7), QString());
        QCOMPARE(KeyFunctionText::shortcut(7), QString("Stick"));
        QCOMPARE(KeyFunctionText::shortcut(11), QString("Save"));
        // Switching windows is performed but named by nobody, whatever the fallback.
        QCOMPARE(KeyFunctionText::shortcut(1, "Unknow"), QString());
        QCOMPARE(KeyFunctionText::shortcut(12, "Unknow"), QString("Unknow"));
        // Only some play modes are named; 0 and 5 yield empty strings.
        QCOMPARE(KeyFunctionText::macroPlayMode(2), QString("Play multiple times"));
        QCOMPARE(KeyFunctionText::macroPlayMode(0), QString());
        QCOMPARE(KeyFunctionText::macroPlayMode(5), QString());
        // Usage 224 gives bit 1 and 231 gives 128, one bit per usage from 224 up (231 − 224 = 7, 1
        // << 7 = 128). Usages 232 and 4 are not modifiers and give 0.
        QCOMPARE(KeyFunctionText::modifierBit(224), 1);
        QCOMPARE(KeyFunctionText::modifierBit(231), 128);
        QCOMPARE(KeyFunctionText::modifierBit(232), 0);
        QCOMPARE(KeyFunctionText::modifierBit(4), 0);
    }

    void combinations_data()
    {
        // NameLowBits names the bits of the mask's low byte whatever its range. StrictByte gives
        // "Unknow" for a mask outside 0 to 255, and an empty string when there is no comma.
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("lowBits");
        QTest::addColumn<QString>("strictByte");
        QTest::newRow("5,4") << "5,4"
                             << "L_CTRL+L_ALT+A"
                             << "L_CTRL+L_ALT+A";
        QTest::newRow("3,4") << "3,4"
                             << "L_CTRL+L_SHIFT+A"
                             << "L_CTRL+L_SHIFT+A";
        QTest::newRow("mask 0") << "0,4"
                                << "A"
                                << "A";
        // 64 is bit 6, the seventh name, R_ALT. Usage 99 has no name, so only the modifier shows.
        QTest::newRow("unknown usage") << "64,99"
                                       << "R_ALT"
                                       << "R_ALT";
        QTest::newRow("blanks") << " 1 , 4 "
                                << "L_CTRL+A"
                                << "L_CTRL+A";
        QTest::newRow("all modifiers") << "255,4"
                                       << "L_CTRL+L_SHIFT+L_ALT+L_WIN+R_CTRL+R_SHIFT+R_ALT+R_WIN+A"
                                       << "L_CTRL+L_SHIFT+L_ALT+L_WIN+R_CTRL+R_SHIFT+R_ALT+R_WIN+A";
        // 257 is 256 + 1, whose low byte 1 names L_CTRL under NameLowBits, while StrictByte
        // rejects the mask.
        QTest::newRow("mask above a byte") << "257,4"
                                           << "L_CTRL+A"
                                           << "Unknow";
        QTest::newRow("negative mask") << "-3,4"
                                       << "A"
                                       << "Unknow";
        // The mask saturates to INT_MAX (see numbers), whose low byte is 255, so NameLowBits names
        // all eight modifiers.
        QTest::newRow("huge mask") << "99999999999,4"
                                   << "L_CTRL+L_SHIFT+L_ALT+L_WIN+R_CTRL+R_SHIFT+R_ALT+R_WIN+A"
                                   << "Unknow";
        // 5 is 1 + 4, L_CTRL and L_ALT; with no key part StrictByte yields nothing.
        QTest::newRow("no comma") << "5"
                                  << "L_CTRL+L_ALT"
                                  << "";
        QTest::newRow("not a number") << "abc"
                                      << ""
                                      << "";
        QTest::newRow("empty") << ""
                               << ""
                               << "";
        // A third part is ignored; 1,4 gives L_CTRL+A.
        QTest::newRow("three parts") << "1,4,5"
                                     << "L_CTRL+A"
                                     << "L_CTRL+A";
    }
    void combinations()
    {
        QFETCH(QString, value);
        QFETCH(QString, lowBits);
        QFETCH(QString, strictByte);
        const QMap<int, QString> names = { { 4, "A" } };
        using KeyFunctionText::MaskRule;
        QCOMPARE(KeyFunctionText::combination(value, names, MaskRule::NameLowBits), lowBits);
        QCOMPARE(KeyFunctionText::combination(value, names, MaskRule::StrictByte), strictByte);
    }

    void numbers()
    {
        // Leading blanks are skipped and trailing junk dropped. Text with no number gives 0,
        // overflow clamps to INT_MAX, and a plus sign is accepted.
        QCOMPARE(KeyFunctionText::number("  -12x"), -12);
        QCOMPARE(KeyFunctionText::number("x"), 0);
        QCOMPARE(KeyFunctionText::number("99999999999"), INT_MAX);
        QCOMPARE(KeyFunctionText::number(QString("+7")), 7);
    }
};

// GUILESS main because no widget is created.
QTEST_GUILESS_MAIN(TestKeyFunctionText)
#include "test_keyfunctiontext.moc"
