// Whole files and root children: value rules, key rule, listing, copying, printed form,
// failed saves.
#include "keptpermissions.h"
#include "storefixture.h"
#include "xmlinterface.h"
#include "xmltext.h"

#include <QtTest>

#include <climits>
#include <cstring>

namespace {

// The exact bytes createFile must leave behind: CRLF line ends and a Parameters root with
// profileIndex="1" and no children. The failed-save test also uses it as the target's content that
// must survive unchanged.
const QByteArray kEmptyFile = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\r\n"
                              "<Parameters profileIndex=\"1\" />\r\n";

// Children chosen so that keys collide across attributes: the first profile is named
// "3" with the icon "2", and an empty attribute comes first in it.
const QByteArray kKeyFile = R"(<?xml version="1.0" encoding="UTF-8" ?>
<Parameters profileIndex="1">
    <config index="1" name="3" proFileAppName="" proFileAppIco="2" />
    <config index="2" name="Two" proFileAppName="2" proFileAppIco="x" />
    <config index="3" name="Three" proFileAppName="p" proFileAppIco="x">
        <macro>
            <item keyCode="4" keyChar="A" operateType="0" repeatNum="1" mode="0" Value="5" />
        </macro>
    </config>
    <macro index="7" name="Seven" />
</Parameters>
)";

// Turns each pair into "index:name" in list order, so a failed QCOMPARE shows readable strings and
// the order the store produced.
QStringList listed(const IndexNameList &list)
{
    QStringList out;
    for (const IndexNamePair &p : list)
        out << QString::fromUtf8(p.index) + ":" + QString::fromUtf8(p.name);
    return out;
}

} // namespace

// One xmlInterface serves every slot. Each test that touches files makes its own StoreFixture
// folder, so no file carries over between tests.
class TestXmlStore : public QObject
{
    Q_OBJECT
    xmlInterface xml;

private slots:
    // The rows pin down the reading. Leading blanks are skipped and one sign is taken. Digits are
    // read up to the first non-digit. No digits at all gives 0. Out-of-range values clamp to the
    // int limits instead of wrapping.
    void readNumber_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("plain") << QByteArray("42") << 42;
        QTest::newRow("digits then letters") << QByteArray("12ab") << 12;
        QTest::newRow("letters") << QByteArray("abc") << 0;
        QTest::newRow("empty") << QByteArray("") << 0;
        QTest::newRow("blanks and sign") << QByteArray(" \t-7") << -7;
        QTest::newRow("plus sign") << QByteArray("+5") << 5;
        QTest::newRow("sign alone") << QByteArray("-") << 0;
        QTest::newRow("stops at blank") << QByteArray("4 2") << 4;
        QTest::newRow("leading zeros") << QByteArray("007") << 7;
        // 99999999999 is above INT_MAX (2147483647), so the expected value is the clamp, not a
        // truncated or wrapped number.
        QTest::newRow("too large") << QByteArray("99999999999") << INT_MAX;
        QTest::newRow("too small") << QByteArray("-99999999999") << INT_MIN;
    }
    void readNumber()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, value);
        QCOMPARE(xmltext::readNumber(text.constData()), value);
    }

    // The record's field is 7 bytes: 6 of text plus the terminator. A cut never splits a UTF-8
    // sequence. For "abcde" plus é, the two bytes of é would be bytes 6 and 7, so only "abcde" is
    // kept. Two three-byte characters fill the 6 bytes exactly. In "ab" plus two four-byte
    // characters, the second one is dropped whole.
    void boundedCopy_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("kept");
        // The field holds 6 bytes of text.
        QTest::newRow("fits") << QByteArray("abc") << QByteArray("abc");
        QTest::newRow("exact") << QByteArray("abcdef") << QByteArray("abcdef");
        QTest::newRow("cut ascii") << QByteArray("abcdefgh") << QByteArray("abcdef");
        QTest::newRow("two-byte char straddles")
            << QByteArray("abcde\xc3\xa9") << QByteArray("abcde");
        QTest::newRow("three-byte chars") << QByteArray("\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e")
                                          << QByteArray("\xe6\x97\xa5\xe6\x9c\xac");
        QTest::newRow("four-byte char straddles")
            << QByteArray("ab\xf0\x9f\x8e\xae\xf0\x9f\x8e\xae") << QByteArray("ab\xf0\x9f\x8e\xae");
    }
    void boundedCopy()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, kept);
        // The guard directly after the field is filled with 'x' along with the field. Any byte
        // written past the 7-byte field shows up as a changed guard. Building a QByteArray from
        // field also needs a terminator inside those 7 bytes.
        struct
        {
            char field[7];
            char guard[4];
        } record;
        std::memset(&record, 'x', sizeof(record));
        xmltext::copyField(record.field, text.constData());
        QCOMPARE(QByteArray(record.field), kept);
        QCOMPARE(QByteArray(record.guard, 4), QByteArray("xxxx"));
    }

    // The file starts with kKeyFile's children, so the comparison proves createFile replaces the
    // content rather than appending to it.
    void createFileWritesAnEmptyRootAndReplaces()
    {
        StoreFixture f;
        const QByteArray path = f.write("p.xml", kKeyFile);
        xml.createFile(path);
        QCOMPARE(f.read("p.xml"), kEmptyFile);
        QCOMPARE(f.entries(), QStringList { "p.xml" }); // no temporary file left behind
    }

    // An absent profileIndex reads as 1, like a missing file. A value that is not a number reads
    // as 0, the same as readNumber gives for "abc".
    void profileIndex_data()
    {
        QTest::addColumn<QByteArray>("root");
        QTest::addColumn<int>("value");
        QTest::newRow("stored") << QByteArray("<Parameters profileIndex=\"7\" />") << 7;
        QTest::newRow("absent") << QByteArray("<Parameters />") << 1;
        QTest::newRow("not a number") << QByteArray("<Parameters profileIndex=\"abc\" />") << 0;
    }
    void profileIndex()
    {
        QFETCH(QByteArray, root);
        QFETCH(int, value);
        StoreFixture f;
        const QByteArray path = f.write("p.xml", root);
        QCOMPARE(xml.readProfileIndex(path), value);
        xml.writeProfileIndex(path, -3);
        QCOMPARE(xml.readProfileIndex(path), -3);
        QCOMPARE(xml.readProfileIndex(f.path("missing.xml")), 1);
    }

    // The keys are matched against kKeyFile. Key "3" is the first child's name but the third
    // child's index, and "2" is the first child's icon but the second child's index. In both cases
    // the index match wins over the earlier attribute match. The empty key finds the first child
    // through its empty proFileAppName. "Seven" finds the macro element, so the element's name
    // does not matter.
    void keyRule_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("index"); // of the child found, empty for none
        QTest::newRow("index wins over an earlier name") << QByteArray("3") << QByteArray("3");
        QTest::newRow("index wins over an earlier program") << QByteArray("2") << QByteArray("2");
        QTest::newRow("by name") << QByteArray("Two") << QByteArray("2");
        QTest::newRow("by name of a later child") << QByteArray("Three") << QByteArray("3");
        QTest::newRow("empty key matches an empty attribute") << QByteArray("") << QByteArray("1");
        QTest::newRow("any element name") << QByteArray("Seven") << QByteArray("7");
        QTest::newRow("no match") << QByteArray("Four") << QByteArray();
        QTest::newRow("case-sensitive") << QByteArray("two") << QByteArray();
    }
    // The finder, the renamer and the remover are checked against the same expected index, so all
    // three share the one key rule.
    void keyRule()
    {
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, index);
        StoreFixture f;
        const QByteArray path = f.write("p.xml", kKeyFile);
        {
            const XmlRootChild found = xml.findRootElement(path, key);
            QCOMPARE(bool(found), !index.isEmpty());
            if (found)
                QCOMPARE(QByteArray(found->Attribute("index")), index);
        }
        // The writers select the same child.
        xml.renameRootElement(path, key, "", "Renamed");
        IndexNameList list;
        xml.listProfileConfigs(path, list);
        // Only the child whose index was expected may carry the new name. When no child matches,
        // no entry may be named "Renamed".
        for (const IndexNamePair &p : list)
            QCOMPARE(QByteArray(p.name) == "Renamed", QByteArray(p.index) == index);
        // The file is written again so the removal starts from the original children, not from the
        // renamed ones.
        f.write("p.xml", kKeyFile);
        xml.removeRootElement(path, key);
        list.clear();
        xml.listProfileConfigs(path, list);
        // kKeyFile has four root children, three config and one macro, and the listing includes
        // the macro. A matching key removes exactly one child; a key with no match removes none.
        QCOMPARE(list.size(), index.isEmpty() ? 4 : 3);
        for (const IndexNamePair &p : list)
            QVERIFY(QByteArray(p.index) != index);
    }

    // Entries are ordered by index as a number, so 10 comes after 2. The child with no index comes
    // after index -1, and its index is listed as empty, as is a missing name.
    void listing_data()
    {
        QTest::addColumn<QByteArray>("children");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("numeric order") << QByteArray(R"(<c index="10" name="ten" />
            <c index="2" name="two" /><c index="1" name="one" />)")
                                       << QStringList { "1:one", "2:two", "10:ten" };
        QTest::newRow("duplicate index keeps the first name")
            << QByteArray(R"(<c index="3" name="first" /><c index="3" name="second" />)")
            << QStringList { "3:first" };
        QTest::newRow("absent attributes") << QByteArray(R"(<c name="noindex" /><c index="-1" />)")
                                           << QStringList { "-1:", ":noindex" };
        // 62 'a' plus the two bytes of é make 64 bytes, which do not fit the name field. The cut
        // falls before é rather than inside it.
        QTest::newRow("long name cut on a character")
            << QByteArray("<c index=\"1\" name=\"" + QByteArray(62, 'a') + "\xc3\xa9\" />")
            << QStringList { "1:" + QString(62, 'a') };
        QTest::newRow("empty root") << QByteArray() << QStringList {};
    }
    void listing()
    {
        QFETCH(QByteArray, children);
        QFETCH(QStringList, expected);
        StoreFixture f;
        const QByteArray path = f.write("p.xml", "<Parameters>" + children + "</Parameters>");
        // The list starts with one default entry, so an exact comparison proves the listing
        // replaces the old content instead of appending.
        IndexNameList list { IndexNamePair() }; // the old content is replaced
        xml.listMacroEntries(path, list);
        QCOMPARE(listed(list), expected);

        IndexNameList untouched { IndexNamePair() };
        // For a missing file the list is left as it was, not cleared.
        xml.listProfileConfigs(f.path("missing.xml"), untouched);
        QCOMPARE(untouched.size(), 1);
    }

    // Renumbered export gives the same child index 4 under key "3" but 1 under key "Three", so the
    // new index follows the key, not the child's own index 3. Import gives one past the greatest
    // index in the destination, never below 0: 6 after 1, 5 and 2, and 0 both for an empty root
    // and after -9. Copy uses the index passed in, 9.
    void copying_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QByteArray>("destination"); // null: no destination file
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<bool>("written");
        QTest::addColumn<QByteArray>("copyIndex");
        const QByteArray empty = "<Parameters profileIndex=\"1\" />";
        const QByteArray three = R"(<Parameters><config index="1" /><config index="5" />
            <config index="2" /></Parameters>)";
        const QByteArray negative = R"(<Parameters><config index="-9" /></Parameters>)";
        QTest::newRow("export renumbered")
            << "export+1" << empty << QByteArray("3") << true << QByteArray("4");
        QTest::newRow("export as is")
            << "export" << empty << QByteArray("3") << true << QByteArray("3");
        QTest::newRow("export by name")
            << "export+1" << empty << QByteArray("Three") << true << QByteArray("1");
        QTest::newRow("import after the greatest")
            << "import" << three << QByteArray("3") << true << QByteArray("6");
        QTest::newRow("import into an empty root")
            << "import" << empty << QByteArray("3") << true << QByteArray("0");
        QTest::newRow("import after a negative")
            << "import" << negative << QByteArray("3") << true << QByteArray("0");
        QTest::newRow("copy") << "copy" << empty << QByteArray("3") << true << QByteArray("9");
        QTest::newRow("export unknown key")
            << "export" << empty << QByteArray("8") << false << QByteArray();
        QTest::newRow("import unknown key")
            << "import" << empty << QByteArray("8") << false << QByteArray();
        QTest::newRow("export to no file")
            << "export" << QByteArray() << QByteArray("3") << false << QByteArray();
        QTest::newRow("import to no file")
            << "import" << QByteArray() << QByteArray("3") << false << QByteArray();
    }
    // importProfileConfig takes the destination first and the source second. copyProfileConfig
    // returns nothing, so only the file contents judge it.
    void copying()
    {
        QFETCH(QString, operation);
        QFETCH(QByteArray, destination);
        QFETCH(QByteArray, key);
        QFETCH(bool, written);
        QFETCH(QByteArray, copyIndex);
        StoreFixture f;
        const QByteArray source = f.write("source.xml", kKeyFile);
        const QByteArray sourceBytes = f.read("source.xml");
        const QByteArray target
            = destination.isNull() ? f.path("target.xml") : f.write("target.xml", destination);
        const QByteArray targetBytes = f.read("target.xml");

        bool result = false;
        if (operation == "export")
            result = xml.exportProfileConfig(source, target, key, "", false);
        else if (operation == "export+1")
            result = xml.exportProfileConfig(source, target, key, "", true);
        else if (operation == "import")
            result = xml.importProfileConfig(target, source, key);
        else
            xml.copyProfileConfig(target, 9, source, key);
        if (operation != "copy")
            QCOMPARE(result, written);

        // No operation may change the source file. The target exists afterwards only if it existed
        // before, so no copy creates a missing destination.
        QCOMPARE(f.read("source.xml"), sourceBytes);
        QCOMPARE(f.exists("target.xml"), !destination.isNull());
        if (!written) {
            QCOMPARE(f.read("target.xml"), targetBytes);
            return;
        }
        // The copied child must be the destination root's last child, so a copy is appended after
        // the existing children.
        XmlFileCheck check(target);
        QVERIFY(check.last);
        QCOMPARE(QByteArray(check.last->Attribute("index")), copyIndex);
        // The nested macro and its item with Value="5" must arrive too, so the copy takes the
        // whole subtree, not only the element's attributes.
        if (key == "3") { // the whole profile came along, its key record included
            QCOMPARE(QByteArray(check.last->Attribute("name")), QByteArray("Three"));
            const TiXmlElement *item = check.last->FirstChildElement("macro")->FirstChildElement();
            QVERIFY(item);
            QCOMPARE(QByteArray(item->Attribute("Value")), QByteArray("5"));
        }
    }

    // None of the five writers creates the file it is given when the file is missing.
    void writesOnAMissingFileLeaveNoFile()
    {
        StoreFixture f;
        const QByteArray path = f.path("p.xml");
        xml.writeProfileIndex(path, 2);
        xml.removeRootElement(path, "1");
        xml.renameRootElement(path, "1", "", "x");
        xml.addProfileConfig(path, "1", "Profile1", "", "", 0);
        xml.addMacroEntry(path, "1", "Macro1");
        QCOMPARE(f.entries(), QStringList());
    }

    void savesInThePrintedForm()
    {
        StoreFixture f;
        const QByteArray path = f.write("p.xml",
            "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
            "<Parameters profileIndex=\"1\">\n"
            "\t<macro index='1' name=\"a&amp;b &lt;c&gt;\">\n"
            "\t\t<item mark=\"m\" delay=\"10\"/>\n"
            "\t</macro>\n"
            "</Parameters>\n");
        // The key matches no child, yet the file is rewritten in the store's printed form. Line
        // ends become CRLF and the indent becomes four spaces. Single quotes become double quotes,
        // a space comes before "/>", and entities stay escaped.
        xml.removeRootElement(path, "no such key");
        QCOMPARE(f.read("p.xml"),
            QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\r\n"
                       "<Parameters profileIndex=\"1\">\r\n"
                       "    <macro index=\"1\" name=\"a&amp;b &lt;c&gt;\">\r\n"
                       "        <item mark=\"m\" delay=\"10\" />\r\n"
                       "    </macro>\r\n"
                       "</Parameters>\r\n"));
    }

    // A missing name attribute is added after the existing ones. An existing name is changed in
    // place, so it stays before index.
    void attributeOrderIsKeptOnRename()
    {
        StoreFixture f;
        const QByteArray path = f.write("p.xml",
            R"(<Parameters><macro index="1" /><macro name="old" index="2" /></Parameters>)");
        xml.renameRootElement(path, "1", "", "new");
        xml.renameRootElement(path, "2", "", "new2");
        QVERIFY(f.read("p.xml").contains("<macro index=\"1\" name=\"new\" />"));
        QVERIFY(f.read("p.xml").contains("<macro name=\"new2\" index=\"2\" />"));
    }

    // A save into a folder that does not exist fails without creating the folder, and the path is
    // logged. A read-only target makes export and import report false. writeProfileIndex fails
    // silently there. The target's bytes stay unchanged, and no temporary file is left beside it.
    void failedSavesAreLoggedAndReported()
    {
        StoreFixture f;
        const QByteArray source = f.write("source.xml", kKeyFile);

        xml.createFile(f.path("no-folder/p.xml"));
        QVERIFY(!f.exists("no-folder"));
        QVERIFY(logText().contains("no-folder/p.xml"));

        const QByteArray target = f.write("target.xml", kEmptyFile);
        // Declared before the permissions change, so its destructor restores the target's
        // permissions even if a check below fails and the slot returns early.
        const testsupport::KeptPermissions keptFile(QFile::decodeName(target));
        QFile::setPermissions(QFile::decodeName(target), QFileDevice::ReadOwner);
        QVERIFY(!xml.exportProfileConfig(source, target, "3", "", false));
        QVERIFY(!xml.importProfileConfig(target, source, "3"));
        xml.writeProfileIndex(target, 5);
        QCOMPARE(f.read("target.xml"), kEmptyFile);
        QVERIFY(logText().contains("target.xml"));
        QCOMPARE(f.entries(), (QStringList { "source.xml", "target.xml" }));

        // Writable again: the same export succeeds.
        QFile::setPermissions(
            QFile::decodeName(target), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        // Once the owner may write again the same export succeeds, so the earlier failures came
        // from the permissions alone.
        QVERIFY(xml.exportProfileConfig(source, target, "3", "", false));
    }

private:
    // The destination file as loaded, with its last root child.
    struct XmlFileCheck
    {
        // Loads the file with the parser's own LoadFile, independently of the store. last stays
        // null when the file does not load, has no root, or the root's last child is missing or is
        // not an element.
        explicit XmlFileCheck(const QByteArray &path)
            : doc(path.constData())
        {
            if (doc.LoadFile() && doc.RootElement())
                last = doc.RootElement()->LastChild() ? doc.RootElement()->LastChild()->ToElement()
                                                      : nullptr;
        }
        TiXmlDocument doc;
        const TiXmlElement *last = nullptr;
    };
};

// Runs the slots with a core application and no GUI, since no test here needs widgets.
QTEST_GUILESS_MAIN(TestXmlStore)
#include "test_xmlstore.moc"
