// The nesting walk that guards the parser: it must reach the depth the parser reaches on
// every text the parser takes, whatever hides an end tag from a simple scan, and stop early
// on a deep text.
#include "xmlnesting.h"

#include <QtTest>

#include <tinyxml.h>

namespace {

// Depth of the elements of a parsed (small) document.
int domDepth(const TiXmlNode *node)
{
    int deepest = 0;
    for (const TiXmlElement *e = node->FirstChildElement(); e; e = e->NextSiblingElement())
        deepest = std::max(deepest, 1 + domDepth(e));
    return deepest;
}

QByteArray nested(int depth, const QByteArray &open = "<a>", const QByteArray &close = "</a>")
{
    return open.repeated(depth) + close.repeated(depth);
}

} // namespace

class TestXmlNesting : public QObject
{
    Q_OBJECT

private slots:
    // Texts the parser reads whole: the walk's depth is the document's.
    void followsTheParser_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("profile") << QByteArray(
            "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Parameters profileIndex=\"1\">\n"
            "  <config index=\"1\"><light0><item ledType=\"1\" /></light0><macro /></config>\n"
            "</Parameters>\n");
        QTest::newRow("flat") << QByteArray("<a><b/><b/><b></b></a>");
        QTest::newRow("end tag in attributes")
            << QByteArray("<a x=\"</a>\" y='</a></a>'><b z=\"/>\"><c/></b></a>");
        QTest::newRow("end tag in a comment") << QByteArray("<a><!-- </a> --><b><c/></b></a>");
        QTest::newRow("end tag in CDATA") << QByteArray("<a><![CDATA[</a></a>]]><b><c/></b></a>");
        QTest::newRow("end tag in an unknown") << QByteArray("<a><!DOCTYPE </a><b><c/></b></a>");
        QTest::newRow("end tag in the declaration")
            << QByteArray("<?xml version=\"</a>\" encoding=\"UTF-8\"?><a><b><c/></b></a>");
        QTest::newRow("end tag swallowed by a cut UTF-8 character")
            << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><r><a>\xf0</x><b/></a></r>");
        QTest::newRow("quote swallowed by a cut UTF-8 character")
            << QByteArray("<?xml version=\"1.0\"?><r><a v=\"\xf0\"</a>\"><b><c/></b></a></r>");
        QTest::newRow("byte order mark") << QByteArray("\xef\xbb\xbf<r><a>\xf0</x><b/></a></r>");
        QTest::newRow("legacy encoding")
            << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r><a>\xf0</a><b/></r>");
        QTest::newRow("end tag with space") << QByteArray("<a><b><c></c ></b ></a>");
        QTest::newRow("entities") << QByteArray("<a t=\"&#x3c;&lt;/a&gt;\">&#60;/a&gt;<b/></a>");
        QTest::newRow("two roots") << QByteArray("<a><b/></a><c><d><e/></d></c>");
        QTest::newRow("stray end tag at the top") << QByteArray("</x><a><b><c/></b></a>");
        QTest::newRow("unquoted attribute") << QByteArray("<a x=1><b y=2/></a>");
        QTest::newRow("nested 64") << nested(64);
    }
    void followsTheParser()
    {
        QFETCH(QByteArray, text);
        TiXmlDocument doc;
        doc.Parse(text.constData());
        QVERIFY2(!doc.Error(), doc.ErrorDesc());
        QCOMPARE(xmlnesting::depth(text.constData(), 1000), domDepth(&doc));
    }

    // Texts the parser refuses part-way: the walk gets at least as deep as the parser got
    // before its error, so a deep prefix is caught whatever follows it.
    void deepTextsAreCaught_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("within");
        QTest::newRow("64 deep") << nested(64) << true;
        QTest::newRow("65 deep") << nested(65) << false;
        QTest::newRow("200000 deep") << nested(200000) << false;
        QTest::newRow("200000 opened, never closed") << QByteArray("<a>").repeated(200000) << false;
        QTest::newRow("deep, then junk") << QByteArray("<a>").repeated(100) + "\x01</b>" << false;
        QTest::newRow("deep under attributes hiding end tags")
            << nested(70, "<a x=\"</a>\" y='/>'>") << false;
        QTest::newRow("deep after a comment hiding end tags")
            << "<r><!--" + QByteArray("</r>").repeated(100) + "-->" + nested(70) + "</r>" << false;
        QTest::newRow("empty elements do not nest")
            << QByteArray("<r>") + QByteArray("<a/>").repeated(5000) + "</r>" << true;
        QTest::newRow("empty") << QByteArray("") << true;
    }
    void deepTextsAreCaught()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, within);
        QCOMPARE(xmlnesting::withinBound(text.constData()), within);
    }

    void stopsOnceTooDeep()
    {
        // The walk ends just past the bound instead of descending through the whole text.
        QCOMPARE(xmlnesting::depth(nested(200000).constData(), 10), 11);
    }
};

QTEST_GUILESS_MAIN(TestXmlNesting)
#include "test_xmlnesting.moc"
