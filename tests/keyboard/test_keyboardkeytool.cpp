/*
 * Checks how keyboardKeyTool describes a key from a stored profile record. writeRecord builds a
 * profile file through the shared xmlInterface, and the tool is pointed at it with
 * setProfileSource. fillKeyToolTip is then called with a model, a usage number and the key's
 * label. The tests read the results back through titleText, functionText, describedContent and
 * contentText. The static helpers elideText and recordNumber, and the three labels' sizes and
 * style sheets, are tested on their own. Without a readable source the tool keeps its defaults.
 */
#include "keyboardkeytool.h"
#include "xmlinterface.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct Record
{
    const char *type;
    const char *mode;
    const char *value;
};

} // namespace

Q_DECLARE_METATYPE(QList<QByteArray>)

class TestKeyboardKeyTool : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Local 8-bit path of profile.xml inside m_dir, set once in initTestCase and passed as const
    // char * both when writing and when reading.
    QByteArray m_profile;
    // One xmlInterface both writes the records and serves as the tool's store, so the tool reads
    // what writeRecord just wrote.
    xmlInterface m_xml;
    // Names looked up by key number. 44 and 4 name the targets of the remap and combination rows;
    // numbers missing here, such as 99, show no name.
    QMap<int, QString> m_names { { 4, "A" }, { 44, "Space" } };

    // Profile 1 holds the record under test for usage 30; profile 2 is named "Gaming".
    void writeRecord(const QByteArray &type, const QByteArray &mode, const QByteArray &value)
    {
        m_xml.createFile(m_profile.constData());
        m_xml.addProfileConfig(m_profile.constData(), "1", "Default", "", "", 0);
        m_xml.addProfileConfig(m_profile.constData(), "2", "Gaming", "", "", 0);
        // An empty type writes the two profiles but no key records, which is the "no record" row.
        if (!type.isEmpty()) {
            // The same record goes to usage 30 (the key under test), -10 (Fn) and 41 (Esc). This
            // lets describesRecords compare the locked keys against a record they really have.
            m_xml.addKeyRecord(m_profile.constData(), "1", "30", "1!", type.constData(), "1",
                mode.constData(), value.constData());
            m_xml.addKeyRecord(m_profile.constData(), "1", "-10", "Fn", type.constData(), "1",
                mode.constData(), value.constData());
            m_xml.addKeyRecord(m_profile.constData(), "1", "41", "Esc", type.constData(), "1",
                mode.constData(), value.constData());
        }
    }

private slots:
    void initTestCase()
    {
        // The temporary directory must exist before its path is used; encodeName turns the QString
        // path into bytes for the char-pointer APIs.
        QVERIFY(m_dir.isValid());
        m_profile = QFile::encodeName(m_dir.filePath("profile.xml"));
    }

    void describesRecords_data()
    {
        QTest::addColumn<QByteArray>("type"); // empty: no record
        QTest::addColumn<QByteArray>("mode");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("content");
        QTest::newRow("no record") << QByteArray() << QByteArray() << QByteArray() << "Default"
                                   << "1!";
        QTest::newRow("remap") << QByteArray("0") << QByteArray("0") << QByteArray("44")
                               << "Remap key"
                               << "Space";
        QTest::newRow("remap to unnamed key")
            << QByteArray("0") << QByteArray("0") << QByteArray("99") << "Remap key"
            << "";
        QTest::newRow("macro played twice")
            << QByteArray("1") << QByteArray("2") << QByteArray("3") << "Macro"
            << "Play multiple times";
        QTest::newRow("macro, unknown mode")
            << QByteArray("1") << QByteArray("9") << QByteArray("3") << "Macro"
            << "";
        // The value is a modifier mask, a comma, then a key number. Mask 3 = 1|2 gives
        // L_CTRL+L_SHIFT, and key 4 adds "+A".
        QTest::newRow("combination 3,4")
            << QByteArray("2") << QByteArray("0") << QByteArray("3,4") << "key combination"
            << "L_CTRL+L_SHIFT+A";
        QTest::newRow("combination 1,4")
            << QByteArray("2") << QByteArray("0") << QByteArray("1,4") << "key combination"
            << "L_CTRL+A";
        // A key number without a name leaves only the modifiers, with no trailing '+'.
        QTest::newRow("combination, key without name")
            << QByteArray("2") << QByteArray("0") << QByteArray("1,99") << "key combination"
            << "L_CTRL";
        // Mask 240 = 16|32|64|128 gives the four right-hand modifiers in this order.
        QTest::newRow("combination, right modifiers")
            << QByteArray("2") << QByteArray("0") << QByteArray("240,44") << "key combination"
            << "R_CTRL+R_SHIFT+R_ALT+R_WIN+Space";
        // Without a comma, no part of the value is described.
        QTest::newRow("combination without comma")
            << QByteArray("2") << QByteArray("0") << QByteArray("34") << "key combination"
            << "";
        // A mask above 255 gives the text "Unknow" instead of any modifier names.
        QTest::newRow("combination, mask above 255")
            << QByteArray("2") << QByteArray("0") << QByteArray("256,4") << "key combination"
            << "Unknow";
        QTest::newRow("multimedia")
            << QByteArray("3") << QByteArray("0") << QByteArray("3") << "Multimedia"
            << "Play/Pause";
        // Multimedia value 7 has no name, and 13 lies past the names; both leave the content
        // empty.
        QTest::newRow("multimedia gap")
            << QByteArray("3") << QByteArray("0") << QByteArray("7") << "Multimedia"
            << "";
        QTest::newRow("multimedia out of range")
            << QByteArray("3") << QByteArray("0") << QByteArray("13") << "Multimedia"
            << "";
        QTest::newRow("mouse") << QByteArray("4") << QByteArray("0") << QByteArray("6") << "Mouse"
                               << "Mouse left side key-Back";
        QTest::newRow("mouse out of range")
            << QByteArray("4") << QByteArray("0") << QByteArray("-1") << "Mouse"
            << "";
        QTest::newRow("disable") << QByteArray("5") << QByteArray("0") << QByteArray("0")
                                 << "Disable"
                                 << "Disable";
        QTest::newRow("text") << QByteArray("6") << QByteArray("0") << QByteArray("gg wp") << "Text"
                              << "gg wp";
        QTest::newRow("switch profile")
            << QByteArray("7") << QByteArray("0") << QByteArray("2") << "Switch profile"
            << "Profile:Gaming";
        // Profile 9 does not exist in the file, so nothing follows "Profile:".
        QTest::newRow("switch to missing profile")
            << QByteArray("7") << QByteArray("0") << QByteArray("9") << "Switch profile"
            << "Profile:";
        QTest::newRow("launch") << QByteArray("8") << QByteArray("0")
                                << QByteArray("/usr/bin/xterm") << "Launch application"
                                << "/usr/bin/xterm";
        QTest::newRow("shortcut") << QByteArray("9") << QByteArray("0") << QByteArray("11")
                                  << "Shortcuts"
                                  << "Save";
        QTest::newRow("shortcut without name")
            << QByteArray("9") << QByteArray("0") << QByteArray("1") << "Shortcuts"
            << "";
        // Type 10 names its function "Unknow" but shows the key's own label as content.
        QTest::newRow("unknown function")
            << QByteArray("10") << QByteArray("0") << QByteArray("0") << "Unknow"
            << "1!";
        // A type past the known functions is treated like no record at all.
        QTest::newRow("type beyond the table")
            << QByteArray("42") << QByteArray("0") << QByteArray("0") << "Default"
            << "1!";
    }
    void describesRecords()
    {
        QFETCH(QByteArray, type);
        QFETCH(QByteArray, mode);
        QFETCH(QByteArray, value);
        QFETCH(QString, function);
        QFETCH(QString, content);
        writeRecord(type, mode, value);
        keyboardKeyTool tool;
        // Before any source is set, the function line already reads "Default".
        QCOMPARE(tool.functionText(), QString("Default"));
        // Profile number 1 selects the "Default" profile that writeRecord filled.
        tool.setProfileSource(m_profile.constData(), &m_xml, 1, m_names);
        tool.fillKeyToolTip("VK108", 30, "1!");
        // The title is the label passed to fillKeyToolTip, whatever the record says.
        QCOMPARE(tool.titleText(), QString("1!"));
        QCOMPARE(tool.functionText(), function);
        QCOMPARE(tool.describedContent(), content);

        // Fn, and Esc on the model that locks it, cannot be remapped whatever the record;
        // the function line still follows the record.
        tool.fillKeyToolTip("VK108", -10, "Fn");
        QCOMPARE(tool.describedContent(), QString("Cannot be remapped"));
        QCOMPARE(tool.functionText(), function);
        tool.fillKeyToolTip("VK61", 41, "Esc");
        QCOMPARE(tool.describedContent(), QString("Cannot be remapped"));
        tool.fillKeyToolTip("VK108", 41, "Esc");
        QVERIFY(tool.describedContent() != "Cannot be remapped");
    }

    void unreadableProfileGivesDefault()
    {
        keyboardKeyTool tool;
        // An unreadable path and a tool never given a source both end the same way: function
        // "Default", and the key's own label as content.
        tool.setProfileSource("/nonexistent/profile.xml", &m_xml, 1, m_names);
        tool.fillKeyToolTip("VK108", 4, "A");
        QCOMPARE(tool.functionText(), QString("Default"));
        QCOMPARE(tool.contentText(), QString("A"));

        keyboardKeyTool withoutStore;
        withoutStore.fillKeyToolTip("VK108", 4, "A");
        QCOMPARE(withoutStore.functionText(), QString("Default"));
        QCOMPARE(withoutStore.contentText(), QString("A"));
    }

    // Details wider than their line are shortened with an ellipsis; those that fit are
    // shown whole.
    void longTextIsElided()
    {
        // Longer than LabelWidth at the content label's font, so it must be shortened.
        const QByteArray text = "This text is far too long for the pop-up line";
        writeRecord("6", "0", text);
        keyboardKeyTool tool;
        tool.setProfileSource(m_profile.constData(), &m_xml, 1, m_names);
        tool.fillKeyToolTip("VK108", 30, "1!");
        const QString shown = tool.contentText();
        // U+2026 is the single-character ellipsis that ends shortened text.
        QVERIFY(shown.endsWith(QChar(0x2026)));
        QVERIFY(shown.size() < text.size());
        // The third label holds the content; its font, not the default one, decides where the text
        // is cut.
        QLabel *content = tool.findChildren<QLabel *>().at(2);
        // The label's font is the one its style sheet gives (14 pt).
        QCOMPARE(content->font().pointSize(), 14);
        // The shortened text must fit within LabelWidth pixels.
        QVERIFY(
            QFontMetrics(content->font()).horizontalAdvance(shown) <= keyboardKeyTool::LabelWidth);

        // Rewriting the record and filling again shows a short text unchanged, so the earlier
        // shortening is not kept.
        writeRecord("6", "0", "gg");
        tool.fillKeyToolTip("VK108", 30, "1!");
        QCOMPARE(tool.contentText(), QString("gg"));
    }

    void elideText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("elided");
        // The advance of the sample text in the default font; the rows place the limit just above,
        // at and below it.
        const int wide = QFontMetrics(QFont()).horizontalAdvance("Launch application");
        QTest::newRow("narrower") << "Launch application" << wide + 1 << false;
        // A width equal to the text's advance still elides; only a strictly wider width keeps the
        // text whole.
        QTest::newRow("exactly as wide") << "Launch application" << wide << true;
        QTest::newRow("wider") << "Launch application" << wide / 2 << true;
    }
    void elideText()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(bool, elided);
        const QString result = keyboardKeyTool::elideText(text, QFont(), width);
        // The result differs from the input exactly when eliding was expected.
        QCOMPARE(result != text, elided);
        if (elided)
            QVERIFY(result.endsWith(QChar(0x2026)));
    }

    void layoutAndStyles()
    {
        keyboardKeyTool tool;
        const QList<QLabel *> labels = tool.findChildren<QLabel *>();
        // The tool owns exactly three labels, each 200x34 and centred.
        QCOMPARE(labels.size(), 3);
        for (QLabel *label : labels) {
            QCOMPARE(label->size(), QSize(200, 34));
            QCOMPARE(label->alignment(), Qt::AlignCenter);
        }
        // The middle label keeps its own 12pt, near-white style. setLabelStyle changes only the
        // first and third labels.
        QVERIFY(labels.at(1)->styleSheet().contains("12pt"));
        tool.setLabelStyle("color: rgb(1, 2, 3);");
        QCOMPARE(labels.at(0)->styleSheet(), QString("color: rgb(1, 2, 3);"));
        QCOMPARE(labels.at(2)->styleSheet(), QString("color: rgb(1, 2, 3);"));
        QVERIFY(labels.at(1)->styleSheet().contains("245, 245, 245"));
    }

    void recordNumbers_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("number");
        // The rows show the parsing rule: an optional sign, then leading digits up to the first
        // non-digit. No digits, or an empty string, give 0.
        QTest::newRow("plain") << QByteArray("12") << 12;
        QTest::newRow("sign") << QByteArray("-1") << -1;
        QTest::newRow("trailing text") << QByteArray("7abc") << 7;
        QTest::newRow("no digits") << QByteArray("abc") << 0;
        QTest::newRow("empty") << QByteArray("") << 0;
    }
    void recordNumbers()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, number);
        QCOMPARE(keyboardKeyTool::recordNumber(text.constData()), number);
    }
};

// QTEST_MAIN provides the application object that the labels and font metrics here need.
QTEST_MAIN(TestKeyboardKeyTool)
#include "test_keyboardkeytool.moc"
