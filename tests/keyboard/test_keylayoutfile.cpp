/*
 * Checks the layout-file reader, which parses a keyboard layout's JSON into header fields,
 * side-light entries from row 00 and a 6 by 22 grid of key rows. It also checks how the reader
 * copes with odd numbers, two text encodings, names in any case, duplicate names, trailing bytes
 * and malformed rows. Helpers build layout text from row members and key entries, so each case
 * writes only the members it cares about. Further cases cover the map from key number to grid
 * slot, the file names and paths of shipped layouts, and reading raw files from disk.
 */
#include "keylayoutfile.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A layout whose row 01 holds one entry with the given members.
QByteArray oneKey(const QByteArray &members)
{
    // Wraps the members in one object inside row 01, which the reader stores as keys[0][0].
    return "{\"EveryKeyInfo_Row01\": [{" + members + "}]}";
}

// A placeholder in the form the layout files use.
const QByteArray kPlaceholder = "{\"PosX\": -1, \"PosY\": -1, \"Width\": 00, \"Height\": 00, "
                                "\"Dec\": 00, \"qtDec\": 00, \"Character\": \"-\"}";

// A 30 by 30 key at (10, 10) with the given number, which the reader treats as visible.
QByteArray visibleKey(int dec)
{
    return "{\"PosX\": 10, \"PosY\": 10, \"Width\": 30, \"Height\": 30, \"Dec\": "
        + QByteArray::number(dec) + ", \"qtDec\": 0, \"Character\": \"k\"}";
}

// Builds one "EveryKeyInfo_Row0" member followed by the row number, enough for the rows 1 to 7
// used here.
QByteArray rowOf(int row, const QList<QByteArray> &entries)
{
    return "\"EveryKeyInfo_Row0" + QByteArray::number(row) + "\": [" + entries.join(',') + "]";
}

// A list of count copies of one entry.
QList<QByteArray> entries(int count, const QByteArray &entry)
{
    QList<QByteArray> list;
    for (int i = 0; i < count; ++i)
        list.append(entry);
    return list;
}

} // namespace

class TestKeyLayoutFile : public QObject
{
    Q_OBJECT
private slots:
    void labelRule_data()
    {
        QTest::addColumn<QByteArray>("value"); // the JSON literal in the file
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("character");
        // Each row gives a raw JSON value, the expected label and the expected decoded character.
        // The label keeps the file's escaped text, except that an escaped quote loses its quote.
        QTest::newRow("plain") << QByteArray("\"Esc\"") << "Esc"
                               << "Esc";
        QTest::newRow("quote and bar") << QByteArray("\"\\\"|\"") << "\\|"
                                       << "\"|";
        QTest::newRow("lone quote") << QByteArray("\"\\\"\"") << "\\"
                                    << "\"";
        QTest::newRow("backslash") << QByteArray("\"\\\\\"") << "\\\\"
                                   << "\\";
        QTest::newRow("tab") << QByteArray("\"a\\tb\"") << "a\\tb"
                             << "a\tb";
        QTest::newRow("control byte")
            << QByteArray("\"\\u0001\"") << "\\u0001" << QString(QChar(1));
        // Non-ASCII text is accepted in both encodings named by the rows, with the same character
        // in both fields.
        QTest::newRow("utf-8") << QByteArray("\"\xc3\x87\"") << QString(QChar(0xC7))
                               << QString(QChar(0xC7));
        QTest::newRow("gbk") << QByteArray("\"\xb0\xa1\"") << QString(QChar(0x554A))
                             << QString(QChar(0x554A));
        // A number value is taken as its text; with no Character member, both fields stay empty.
        QTest::newRow("number value") << QByteArray("7") << "7"
                                      << "7";
        QTest::newRow("missing") << QByteArray() << QString() << QString();
    }
    void labelRule()
    {
        QFETCH(QByteArray, value);
        QFETCH(QString, label);
        QFETCH(QString, character);
        KeyboardInfo info;
        // A null value means the entry has no Character member, so it gets a Dec member instead
        // and is not empty.
        const QByteArray members
            = value.isNull() ? QByteArray("\"Dec\": 4") : "\"Character\": " + value;
        QVERIFY(KeyLayoutFile::parse(oneKey(members), &info));
        QCOMPARE(info.keys.at(0).size(), 1);
        QCOMPARE(info.keys.at(0).at(0).label, label);
        QCOMPARE(info.keys.at(0).at(0).Character, character);
    }

    void labelOfText()
    {
        // label() applied to decoded text turns a quote into a backslash and leaves other text
        // alone.
        QCOMPARE(KeyLayoutFile::label("\"|"), QStringLiteral("\\|"));
        QCOMPARE(KeyLayoutFile::label("Esc"), QStringLiteral("Esc"));
        QCOMPARE(KeyLayoutFile::label("\""), QStringLiteral("\\"));
    }

    void numbers_data()
    {
        QTest::addColumn<QByteArray>("literal");
        QTest::addColumn<int>("value");
        // Strict JSON rejects 00 and 012, but the reader takes them as decimal numbers; a fraction
        // is truncated, and a string gives 0.
        QTest::newRow("double zero") << QByteArray("00") << 0;
        QTest::newRow("leading zero") << QByteArray("012") << 12;
        QTest::newRow("negative") << QByteArray("-15") << -15;
        QTest::newRow("fraction dropped") << QByteArray("12.7") << 12;
        QTest::newRow("text is no number") << QByteArray("\"12\"") << 0;
    }
    void numbers()
    {
        QFETCH(QByteArray, literal);
        QFETCH(int, value);
        KeyboardInfo info;
        QVERIFY(KeyLayoutFile::parse(oneKey("\"PosX\": " + literal), &info));
        QCOMPARE(info.keys.at(0).at(0).PosX, value);
    }

    void header_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("sideLightHave");
        QTest::addColumn<bool>("supportOnboard");
        QTest::addColumn<int>("sideLights");
        const QByteArray side = ", \"EveryKeyInfo_Row00\": [{\"Index\": 1, \"validStatus\": 1}, "
                                "{\"Index\": 2, \"validStatus\": 0}]";
        // Side lights are read from row 00 only when sideLightHave is exactly 1.
        QTest::newRow("side strip")
            << "{\"Keyboard\": {\"sideLightHave\": 1}" + side + "}" << true << false << 2;
        QTest::newRow("flag 2 is not set")
            << "{\"Keyboard\": {\"sideLightHave\": 2}" + side + "}" << false << false << 0;
        QTest::newRow("row 00 without flag")
            << "{\"Keyboard\": {\"sideLightHave\": 0}" + side + "}" << false << false << 0;
        QTest::newRow("flag without row 00")
            << QByteArray("{\"Keyboard\": {\"sideLightHave\": 1}}") << true << false << 0;
        // Member names match in any case, and a value written as 01 still counts as 1.
        QTest::newRow("names in any case")
            << "{\"KEYBOARD\": {\"SideLightHave\": 1, \"supportonboard\": 01}" + side + "}" << true
            << true << 2;
        // Of two names that differ only in case, the first in the file wins.
        QTest::newRow("first of two names counts")
            << QByteArray("{\"Keyboard\": {\"supportOnboard\": 1, \"SupportOnboard\": 0}}") << false
            << true << 0;
        QTest::newRow("missing header") << "{" + side.mid(2) + "}" << false << false << 0;
    }
    void header()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, sideLightHave);
        QFETCH(bool, supportOnboard);
        QFETCH(int, sideLights);
        KeyboardInfo info;
        QVERIFY(KeyLayoutFile::parse(text, &info));
        QCOMPARE(info.sideLightHave, sideLightHave);
        QCOMPARE(info.supportOnboard, supportOnboard);
        QCOMPARE(info.sideLights.size(), sideLights);
        // The second light keeps its own Index and a status of 0.
        if (sideLights > 1) {
            QCOMPARE(info.sideLights.at(1).Index, 2);
            QCOMPARE(info.sideLights.at(1).validStatus, 0);
        }
    }

    void headerFields()
    {
        KeyboardInfo info;
        QVERIFY(KeyLayoutFile::parse(
            "{\"Keyboard\": {\"KeyboardIntroduction\": \"61Key\", \"specialEnterKey\": 1, "
            "\"showOnboardSelect\": 1, \"specialEnterKeyShape\": 1, \"sideLightNum\": 012, "
            "\"flag\": \"true\"}}",
            &info));
        QCOMPARE(info.KeyboardIntroduction, QStringLiteral("61Key"));
        QVERIFY(info.specialEnterKey);
        QVERIFY(info.showOnboardSelect);
        QCOMPARE(info.specialEnterKeyShape, 1);
        // 012 is read as 12, as in the numbers case.
        QCOMPARE(info.sideLightNum, 12);
        QCOMPARE(info.flag, QStringLiteral("true"));
    }

    void sideLightEntry()
    {
        KeyboardInfo info;
        QVERIFY(KeyLayoutFile::parse(
            "{\"Keyboard\": {\"sideLightHave\": 1}, \"EveryKeyInfo_Row00\": [{\"PosX\": -15, "
            "\"PosY\": 3, \"Width\": 55, \"Height\": 10, \"Index\": 4, \"validStatus\": 1, "
            "\"SidePosition\": 4, \"Mark\": \"0x04\", \"isDrawRounded\": 1}, {\"Index\": 5}]}",
            &info));
        QCOMPARE(info.sideLights.size(), 2);
        const SideLightInfo &a = info.sideLights.at(0);
        // All seven integer members of the first light come back as written, including a negative
        // PosX.
        QCOMPARE(QList<int>(
                     { a.PosX, a.PosY, a.Width, a.Height, a.Index, a.validStatus, a.SidePosition }),
            QList<int>({ -15, 3, 55, 10, 4, 1, 4 }));
        QCOMPARE(a.Mark, QStringLiteral("0x04"));
        QVERIFY(a.isDrawRounded);
        QVERIFY(!info.sideLights.at(1).isDrawRounded); // absent reads as false
    }

    void bytesAfterRoot()
    {
        KeyboardInfo info;
        // The explicit length keeps the NUL and the brace after it; the reader ignores bytes after
        // the root object, as it does with the trailing text below.
        const QByteArray text("{\"Keyboard\": {\"supportOnboard\": 1}}\0}", 37);
        QCOMPARE(text.size(), 37);
        QVERIFY(KeyLayoutFile::parse(text, &info));
        QVERIFY(info.supportOnboard);
        QVERIFY(KeyLayoutFile::parse("{\"Keyboard\": {\"supportOnboard\": 1}} trailing", &info));
        QVERIFY(info.supportOnboard);
    }

    void gridSlots()
    {
        QList<QByteArray> rows;
        for (int r = 1; r <= 6; ++r) {
            // Six rows of 22 entries fill the whole grid, and each Dec includes its row number so
            // the rows differ.
            QList<QByteArray> row = entries(22, visibleKey(100 + r));
            if (r == 2)
                row[3] = kPlaceholder;
            if (r == 6)
                row[21] = visibleKey(99);
            rows.append(rowOf(r, row));
        }
        KeyboardInfo info;
        QVERIFY(KeyLayoutFile::parse("{" + rows.join(',') + "}", &info));
        const KeyInfo *last = info.keyAt(5, 21);
        QVERIFY(last);
        QCOMPARE(last->Dec, 99);
        // Slots count row by row, 22 to a row: 5 × 22 + 21 = 131 for the last cell and 1 × 22 + 3
        // = 25 for the placeholder.
        QCOMPARE(last->slot(), 131);
        const KeyInfo *placeholder = info.keyAt(1, 3);
        QVERIFY(placeholder);
        QCOMPARE(placeholder->slot(), 25);
        // A placeholder keeps its grid cell and slot, but its Dec is 0 and it is invisible.
        QCOMPARE(placeholder->Dec, 0);
        QVERIFY(!placeholder->isVisible());
        QVERIFY(info.keyAt(1, 4)->isVisible());
        // Cells outside 6 rows by 22 columns give null.
        QVERIFY(!info.keyAt(6, 0));
        QVERIFY(!info.keyAt(0, 22));
    }

    // Hand-edited or replaced files: the reader stays inside the 6 x 22 grid and keeps
    // the slots of the keys it can read.
    void malformed_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("parsed");
        QTest::addColumn<QList<int>>("rowSizes");
        const QList<int> none { 0, 0, 0, 0, 0, 0 };
        // Text that fails to parse still leaves six empty rows. A row of 23 entries is cut to 22,
        // a row that is not an array stays empty, entries that are not objects keep their cells,
        // and row 07 lies outside the grid.
        QTest::newRow("not json") << QByteArray("KeyInfo = {") << false << none;
        QTest::newRow("empty") << QByteArray() << false << none;
        QTest::newRow("cut off") << QByteArray("{\"EveryKeyInfo_Row01\": [{\"PosX\": 1") << false
                                 << none;
        QTest::newRow("array root") << QByteArray("[{\"Keyboard\": {}}]") << false << none;
        QTest::newRow("short row") << "{" + rowOf(1, entries(3, visibleKey(4))) + "}" << true
                                   << QList<int> { 3, 0, 0, 0, 0, 0 };
        QTest::newRow("23 entries") << "{" + rowOf(2, entries(23, visibleKey(4))) + "}" << true
                                    << QList<int> { 0, 22, 0, 0, 0, 0 };
        QTest::newRow("row that is no array")
            << "{\"EveryKeyInfo_Row01\": 5, " + rowOf(6, entries(22, kPlaceholder)) + "}" << true
            << QList<int> { 0, 0, 0, 0, 0, 22 };
        QTest::newRow("entries that are no objects")
            << "{" + rowOf(3, { "5", "null", visibleKey(4) }) + "}" << true
            << QList<int> { 0, 0, 3, 0, 0, 0 };
        QTest::newRow("missing header and row 07")
            << "{" + rowOf(7, entries(9, visibleKey(50))) + "}" << true << none;
    }
    void malformed()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, parsed);
        QFETCH(QList<int>, rowSizes);
        KeyboardInfo info;
        // The result is reset whether or not parsing succeeds, so a flag left from an earlier file
        // does not survive.
        info.sideLightHave = true; // left over from an earlier file
        QCOMPARE(KeyLayoutFile::parse(text, &info), parsed);
        QCOMPARE(info.keys.size(), KeyGrid::Rows);
        QList<int> sizes;
        for (const QVector<KeyInfo> &row : info.keys)
            sizes.append(row.size());
        QCOMPARE(sizes, rowSizes);
        QVERIFY(!info.sideLightHave);
        for (const QVector<KeyInfo> &row : info.keys) {
            for (int c = 0; c < row.size(); ++c) {
                // Each entry's column matches its index, and its slot stays below the grid's slot
                // count.
                QCOMPARE(row.at(c).gridColumn, c);
                QVERIFY(row.at(c).slot() < KeyGrid::SlotCount);
            }
        }
    }

    void nonObjectEntryHoldsItsSlot()
    {
        KeyboardInfo info;
        QVERIFY(KeyLayoutFile::parse("{" + rowOf(3, { "5", visibleKey(4) }) + "}", &info));
        // The number 5 still fills cell 0 as an invisible entry, so the key after it keeps column
        // 1 and slot 2 × 22 + 1 = 45.
        QVERIFY(!info.keyAt(2, 0)->isVisible());
        QCOMPARE(info.keyAt(2, 1)->Dec, 4);
        QCOMPARE(info.keyAt(2, 1)->slot(), 45);
    }

    void keyMap_data()
    {
        QTest::addColumn<QList<QByteArray>>("row");
        QTest::addColumn<int>("dec");
        QTest::addColumn<int>("slot");
        const QByteArray hiddenEsc = "{\"PosX\": -1, \"PosY\": -1, \"Width\": 0, \"Height\": 0, "
                                     "\"Dec\": 41, \"Character\": \"Esc\"}";
        const QByteArray flatEsc = "{\"PosX\": -1, \"PosY\": -1, \"Width\": 20, \"Height\": 0, "
                                   "\"Dec\": 41, \"Character\": \"Esc\"}";
        // A visible key wins over a placeholder with the same number, whichever comes first. An
        // entry at (-1, -1) with zero height loses too, though it is 20 wide. Between two visible
        // keys, or two placeholders, the later one wins.
        QTest::newRow("placeholder after visible key")
            << QList<QByteArray> { visibleKey(41), kPlaceholder, hiddenEsc } << 41 << 0;
        QTest::newRow("flat placeholder after visible key")
            << QList<QByteArray> { visibleKey(41), flatEsc } << 41 << 0;
        QTest::newRow("visible key after placeholder")
            << QList<QByteArray> { hiddenEsc, visibleKey(41) } << 41 << 1;
        QTest::newRow("later visible key replaces")
            << QList<QByteArray> { visibleKey(41), visibleKey(41) } << 41 << 1;
        QTest::newRow("placeholders share one entry")
            << QList<QByteArray> { kPlaceholder, visibleKey(4), kPlaceholder } << 0 << 2;
    }
    void keyMap()
    {
        QFETCH(QList<QByteArray>, row);
        QFETCH(int, dec);
        QFETCH(int, slot);
        KeyboardInfo info;
        QVERIFY(KeyLayoutFile::parse("{" + rowOf(1, row) + "}", &info));
        // keyMapSlots maps each key number to the slot of the entry that won.
        const QMap<int, int> map = info.keyMapSlots();
        QVERIFY(map.contains(dec));
        QCOMPARE(map.value(dec), slot);
    }

    void paths()
    {
        QCOMPARE(KeyLayoutFile::fileName("VK61"), QStringLiteral("KeyInfo_VK61.config"));
        // false selects the built-in resource path; true selects configDir next to the executable.
        QCOMPARE(KeyLayoutFile::path("VK61", false),
            QStringLiteral(":/images/configDir/KeyInfo_VK61.config"));
        QCOMPARE(KeyLayoutFile::path("VK61", true),
            QCoreApplication::applicationDirPath() + "/configDir/KeyInfo_VK61.config");
    }

    void readFile()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath("KeyInfo_X.config");
        QByteArray text("stale");
        // A missing file logs this debug message, returns false and empties the buffer, which held
        // "stale".
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("loadKeyboardInfo => fp == NULL"));
        QVERIFY(!KeyLayoutFile::readFile(path, &text));
        QVERIFY(text.isEmpty());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Bytes are read back exactly as written, embedded NUL included.
        file.write(QByteArray("{}\0}", 4));
        file.close();
        QVERIFY(KeyLayoutFile::readFile(path, &text));
        QCOMPARE(text, QByteArray("{}\0}", 4));
    }

    void brokenFileIsLeftEmpty()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("KeyInfo_Broken.config");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("{\"Keyboard\": {\"sideLightHave\": 1}, \"EveryKeyInfo_Row01\": [");
        file.close();
        KeyboardInfo info;
        // A leftover key in row 0 lets the test see the failing load clear it.
        info.keys[0].append(KeyInfo());
        // A file cut off inside row 01 fails to load, and the result is reset: the flag is
        // cleared, six rows remain and row 0 is empty again.
        QVERIFY(!KeyLayoutFile::loadFrom(path, &info));
        QVERIFY(!info.sideLightHave);
        QCOMPARE(info.keys.size(), KeyGrid::Rows);
        QVERIFY(info.keys.at(0).isEmpty());

        // The shipped layouts load through the same road.
        QVERIFY(KeyLayoutFile::load("VK61", &info));
        QCOMPARE(info.KeyboardIntroduction, QStringLiteral("61Key"));
    }
};

QTEST_MAIN(TestKeyLayoutFile) // the data manager behind load() needs fonts
#include "test_keylayoutfile.moc"
