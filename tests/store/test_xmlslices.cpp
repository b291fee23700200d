// The parse of a text a slice of the root's children at a time gives the document the
// parser's own whole-text parse gives, gives the parsed text back on the way, and leaves
// every text it does not take as it was.
#include "xmldocumentcache.h"
#include "xmlfile.h"
#include "xmlslices.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <sys/stat.h>

namespace {

// The text as the store hands it to the parser: LF line ends, NUL bytes after it.
std::string prepared(const QByteArray &bytes)
{
    std::string text = bytes.toStdString();
    text.append(8, '\0');
    return text;
}

// Enough children (each with text, a comment and an empty element) for several slices.
QByteArray manyChildren(int children, const QByteArray &tail = QByteArray())
{
    QByteArray text
        = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<!-- head -->\n<Root a=\"1\">\n";
    for (int i = 0; i < children; ++i) {
        text += "    <config index=\"" + QByteArray::number(i) + "\" name=\"P&gt;"
            + QByteArray::number(i)
            + "\">\n        <item v='a>b' />\n        <!-- <not/> -->\n        <t>text "
            + QByteArray::number(i) + "</t>\n        <![CDATA[<raw>]]>\n    </config>\n";
        if (i == children / 2)
            text += "    <!-- between -->\n";
    }
    return text + "</Root>\n" + tail;
}

bool endsAtTheEnd(const char *end)
{
    if (!end)
        return true;
    while (*end == ' ' || *end == '\n' || *end == '\t')
        ++end;
    return !*end;
}

// A file of `children` root children in a temporary folder, written by the store from its
// parsed document.
struct SavedFile
{
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath("large.xml"));
    TiXmlDocument document;

    explicit SavedFile(int children)
    {
        const std::string text = prepared(manyChildren(children));
        document.Parse(text.c_str(), nullptr, TIXML_DEFAULT_ENCODING);
    }
    bool save() { return XmlFile::saveDocument(document, path.constData()); }
};

} // namespace

class TestXmlSlices : public QObject
{
    Q_OBJECT

private slots:
    void sameDocument_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("taken");
        QTest::newRow("plain") << QByteArray("<R>\n <a b=\"1\"/>\n <c>x</c>\n</R>\n") << true;
        QTest::newRow("declaration, comments, instructions") << QByteArray(
            "<?xml version=\"1.0\" ?>\n<!-- c -->\n<R a=\"x>y\">\n <a b='1'/>\n"
            " <!-- in -->\n <b>text <c/> more</b>\n <![CDATA[x<y]]>\n</R>\n"
            "<!-- after -->\n<?pi x?>\n") << true;
        QTest::newRow("text after the root") << QByteArray("<R>\n <a/>\n</R>\njunk") << true;
        QTest::newRow("error after the root") << QByteArray("<R>\n <a/>\n</R>\n<b></c>") << true;
        QTest::newRow("end tag with space") << QByteArray("<R><a/></R  >") << true;
        QTest::newRow("many children") << manyChildren(4000) << true;
        QTest::newRow("many children, then text") << manyChildren(4000, "tail <x/>") << true;
        QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBF<R><a/></R>") << false;
        QTest::newRow("text beside the children") << QByteArray("<R>words<a/></R>") << false;
        QTest::newRow("root cut short") << QByteArray("<R><a></R>") << false;
        QTest::newRow("empty root") << QByteArray("<R a=\"1\"/>") << false;
        QTest::newRow("other end tag") << QByteArray("<R><a/></S>") << false;
        QTest::newRow("no element") << QByteArray("<!-- only -->") << false;
    }

    // Taken or not, the store's document is the whole-text parse's, printed byte for byte,
    // with its errors and where it ended.
    void sameDocument()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, taken);
        std::string whole = prepared(text);
        TiXmlDocument expected;
        const char *expectedEnd = expected.Parse(whole.c_str(), nullptr, TIXML_DEFAULT_ENCODING);

        std::string sliced = prepared(text);
        TiXmlDocument document;
        const char *end = nullptr;
        const xmlslices::Outcome outcome = xmlslices::parse(sliced, document, &end);
        QCOMPARE(outcome == xmlslices::Outcome::Parsed, taken);
        if (!taken)
            return;
        QCOMPARE(document.Error(), expected.Error());
        QCOMPARE(XmlFile::printed(document), XmlFile::printed(expected));
        QCOMPARE(endsAtTheEnd(end), endsAtTheEnd(expectedEnd));
        if (!endsAtTheEnd(end))
            QCOMPARE(QByteArray(end), QByteArray(expectedEnd));
    }

    // Texts the parser reads in its own way are left to the whole-text parse: a byte order
    // mark right after the root's end tag (which the parser takes for the start of a text
    // only there), a declaration ending at a quoted ">" of an attribute it does not know,
    // and an encoding name that merely starts with "UTF-8" or "UTF8" (read as UTF-8).
    void oddInputsGiveTheWholeParse_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("taken");
        QTest::newRow("byte order mark after the root, then a comment")
            << QByteArray("<R>\n <a/>\n</R>\xEF\xBB\xBF<!-- c -->\n") << false;
        QTest::newRow("byte order mark after the root, then an element")
            << QByteArray("<R><a/></R>\xEF\xBB\xBF<b/>") << false;
        QTest::newRow("quoted > in an unknown declaration attribute") << QByteArray(
            "<?xml version=\"1.0\" note=\"a>b\" encoding=\"UTF-8\"?>\n"
            "<R><a/></R>\n") << false;
        QTest::newRow("quoted > in single quotes")
            << QByteArray("<?xml version='1.0' note='1>0' ?>\n<R><a/></R>\n") << false;
        QTest::newRow("encoding UTF-8x")
            << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8x\"?>\n<R><a t=\"&#233;\"/></R>\n")
            << false;
        QTest::newRow("encoding utf8-old") << QByteArray(
            "<?xml version=\"1.0\" encoding=\"utf8-old\"?>\n<R><a t=\"&#233;\"/></R>\n")
                                           << false;
        QTest::newRow("encoding utf-8, any case")
            << QByteArray("<?xml version=\"1.0\" encoding=\"Utf-8\"?>\n<R><a t=\"&#233;\"/></R>\n")
            << true;
        QTest::newRow("encoding ISO-8859-1") << QByteArray(
            "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<R><a t=\"&#233;\"/></R>\n")
                                             << true;
    }

    void oddInputsGiveTheWholeParse()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, taken);
        const std::string whole = prepared(text);
        TiXmlDocument expected;
        const char *expectedEnd = expected.Parse(whole.c_str(), nullptr, TIXML_DEFAULT_ENCODING);

        std::string sliced = prepared(text);
        TiXmlDocument document;
        const char *end = nullptr;
        const xmlslices::Outcome outcome = xmlslices::parse(sliced, document, &end);
        if (outcome == xmlslices::Outcome::Parsed) {
            QCOMPARE(XmlFile::printed(document), XmlFile::printed(expected));
            QCOMPARE(document.Error(), expected.Error());
            QCOMPARE(endsAtTheEnd(end), endsAtTheEnd(expectedEnd));
        } else {
            // Declined before any of it went: the store parses the text whole.
            QCOMPARE(int(outcome), int(xmlslices::Outcome::Declined));
            QVERIFY(sliced == whole);
        }
        QCOMPARE(outcome == xmlslices::Outcome::Parsed, taken);
    }

    // A text the parse declines before it gave any of it back stays as it was; the text of
    // a large file is given back as the parse moves on (its start reads as zeros), and one
    // that turns out unreadable late is marked spent, to be read again.
    void textGivenBack()
    {
        const std::string declinedText = prepared("<R>words<a/></R>");
        std::string copy = declinedText;
        TiXmlDocument declined;
        const char *end = nullptr;
        QCOMPARE(xmlslices::parse(copy, declined, &end), xmlslices::Outcome::Declined);
        QVERIFY(copy == declinedText);

        std::string large = prepared(manyChildren(8000));
        TiXmlDocument document;
        QCOMPARE(xmlslices::parse(large, document, &end), xmlslices::Outcome::Parsed);
        QVERIFY(large.size() > (1u << 20));
        QCOMPARE(large.substr(8192, 65536), std::string(65536, '\0'));

        QByteArray broken = manyChildren(8000);
        broken.replace(broken.size() - 100, 5, "<bad>");
        std::string brokenText = prepared(broken);
        TiXmlDocument spent;
        QCOMPARE(xmlslices::parse(brokenText, spent, &end), xmlslices::Outcome::Spent);
    }

    // Through the store: a large file loads as it reads and saves back to its own bytes; one
    // with an element left open near its end is unreadable, as a small one is.
    void largeFileThroughTheStore()
    {
        SavedFile saved(6000);
        QVERIFY(saved.save());
        const QByteArray &path = saved.path;
        QFile file(QFile::decodeName(path));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        file.close();

        XmlDocumentCache::clear();
        const std::shared_ptr<const TiXmlDocument> loaded
            = XmlDocumentCache::load(path.constData());
        QVERIFY(loaded);
        QCOMPARE(XmlFile::printed(*loaded), bytes);
        QVERIFY(!XmlDocumentCache::examine(path.constData()).trailing);

        QByteArray cut = bytes;
        cut.replace(cut.lastIndexOf("</config>"), 9, "<config>");
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(cut);
        file.close();
        XmlDocumentCache::clear();
        QVERIFY(!XmlDocumentCache::load(path.constData()));
        QVERIFY(XmlFile::isUnreadable(path.constData()));
    }

    // A file larger than the store prints whole is printed in blocks: the new bytes are
    // the printed document, an unchanged document writes nothing, and a write that fails
    // leaves the file as it was.
    void largeFileSavedInBlocks()
    {
        SavedFile large(60000);
        QVERIFY(large.save());
        const QByteArray &path = large.path;
        TiXmlDocument &document = large.document;
        const QFileInfo first(QFile::decodeName(path));
        QVERIFY(first.size() > (8 << 20));

        TiXmlElement *last = document.RootElement()->LastChild()->ToElement();
        QVERIFY(last);
        last->SetAttribute("name", "Changed");
        QVERIFY(XmlFile::saveDocument(document, path.constData()));
        QFile file(QFile::decodeName(path));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), XmlFile::printed(document));
        file.close();

        struct stat before;
        QCOMPARE(::stat(path.constData(), &before), 0);
        QVERIFY(XmlFile::saveDocument(document, path.constData()));
        struct stat after;
        QCOMPARE(::stat(path.constData(), &after), 0);
        QCOMPARE(after.st_ino, before.st_ino);

        last->SetAttribute("name", "Not written");
        XmlFile::setWriteError(ENOSPC);
        const bool saved = XmlFile::saveDocument(document, path.constData());
        XmlFile::setWriteError(0);
        QVERIFY(!saved);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("name=\"Changed\""));
        QCOMPARE(QDir(large.dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestXmlSlices)
#include "test_xmlslices.moc"
