// Every operation on a file that is missing, empty, cut off or not XML: the missing-file
// result, nothing written, no crash.
#include "damagedfile.h"
#include "storefixture.h"
#include "xmldocumentcache.h"
#include "xmlencoding.h"
#include "xmlfile.h"
#include "xmlinterface.h"

#include <QtTest>

#include <cstring>

namespace {

// A record filled with a pattern, to see that a reader left it alone.
template<typename Record> Record patterned()
{
    // The cast to void * lets memset fill any record type byte by byte. Padding bytes get the
    // pattern as well, so untouched() also catches a reader that writes only into padding.
    Record r;
    std::memset(static_cast<void *>(&r), 0x5a, sizeof(r));
    return r;
}

// This compares every byte of r, padding included, with a freshly made pattern. It returns true
// only when no byte differs, so any partial write by a reader makes it false.
template<typename Record> bool untouched(const Record &r)
{
    const Record p = patterned<Record>();
    return std::memcmp(&r, &p, sizeof(r)) == 0;
}

// This is the smallest readable profile file: root profileIndex 1 and one config with index 1
// named Profile1, holding an empty macro element. Rows cut it in half, append tails to it or
// splice instructions into it, and it serves as the sound file in operations between two files.
const QByteArray kGoodProfile = R"(<?xml version="1.0" encoding="UTF-8" ?>
<Parameters profileIndex="1">
    <config index="1" name="Profile1" proFileAppName="" proFileAppIco="">
        <macro />
    </config>
</Parameters>
)";

} // namespace

// One xmlInterface member serves every slot. A slot that rewrites a file's bytes behind its back
// calls XmlDocumentCache::clear so that the next read parses the new bytes rather than a document
// already held.
class TestBrokenFiles : public QObject
{
    Q_OBJECT
    xmlInterface xml;

    // The profile file at `path` reads, with nothing after its document and nothing set
    // aside.
    void readsWellFormed(StoreFixture &f, const QByteArray &path)
    {
        // The helper expects the file at path to hold kGoodProfile, possibly followed by comments
        // or instructions.
        const char *p = path.constData();
        // The cache is cleared so that readProfileInfo parses the file itself and can record
        // trailing content, instead of reusing a document loaded earlier.
        XmlDocumentCache::clear();
        ProfileInfo info;
        xml.readProfileInfo(p, "1", &info);
        // The name comes back only if the document was parsed as far as config index 1.
        QCOMPARE(QByteArray(info.name), QByteArray("Profile1"));
        QVERIFY(!XmlDocumentCache::hasTrailingContent(p));
        // The directory is listed first, so that the comparison below proves that
        // setTrailingContentAside made no copy aside.
        const QStringList entries = f.entries();
        QVERIFY(!XmlFile::setTrailingContentAside(QFile::decodeName(path)).found);
        QCOMPARE(f.entries(), entries);
    }

private slots:
    // Each row is one way a file can be unusable. The test slot runs every store operation against
    // it and expects the missing-file answer, with no byte written anywhere.
    void everyOperationTreatsItAsMissing_data()
    {
        QTest::addColumn<QByteArray>("content"); // null: no file; "<dir>": a folder
        // A null QByteArray means that no file is created at all. It is distinct from the empty
        // row that follows, which creates a file of zero bytes.
        QTest::newRow("absent") << QByteArray();
        QTest::newRow("empty") << QByteArray("");
        QTest::newRow("declaration only")
            << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n");
        QTest::newRow("comment only") << QByteArray("<!-- nothing -->\n");
        QTest::newRow("cut inside an element")
            << QByteArray("<?xml version=\"1.0\" ?>\n<Parameters profileIndex=\"1\">\n"
                          "    <config index=\"1\" name=\"Prof");
        QTest::newRow("cut before the end tag")
            << QByteArray("<Parameters profileIndex=\"1\">\n    <config index=\"1\" />\n");
        QTest::newRow("crossed tags") << QByteArray("<Parameters><config></Parameters></config>");
        QTest::newRow("duplicate attribute")
            << QByteArray("<Parameters profileIndex=\"1\" profileIndex=\"2\" />");
        // The length 6 is given explicitly because the literal starts with a NUL. Without it,
        // QByteArray would stop at the first byte and the row would be empty.
        QTest::newRow("binary") << QByteArray("\x00\xff\xfe<\x01\x02", 6);
        QTest::newRow("folder") << QByteArray("<dir>");
        // Nested deeper than the parser may go: refused before it recurses.
        const auto deepProfile = [](int depth) {
            // The root and the config are two levels, so depth - 2 nested <a> elements make the
            // total nesting equal to depth. For example, deepProfile(65) holds 63 <a> elements
            // inside config inside Parameters.
            return "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Parameters profileIndex=\"2\">"
                   "<config index=\"1\" name=\"Profile1\">"
                + QByteArray("<a>").repeated(depth - 2) + QByteArray("</a>").repeated(depth - 2)
                + "</config></Parameters>\n";
        };
        // 65 is a small depth above the parser's limit, while 200000 checks that very deep input
        // is refused as well.
        QTest::newRow("nested 65 deep") << deepProfile(65);
        QTest::newRow("nested 200000 deep") << deepProfile(200000);
    }
    void everyOperationTreatsItAsMissing()
    {
        QFETCH(QByteArray, content);
        StoreFixture f;
        const QByteArray path = f.path("broken.xml");
        // The "<dir>" marker puts a directory at the file's path, so that every open or write of
        // it as a file fails.
        if (content == "<dir>") {
            QVERIFY(QDir().mkdir(QFile::decodeName(path)));
        } else if (!content.isNull()) {
            QFile file(QFile::decodeName(path));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        // A sound file serves as the other side of exports, imports and copies. This shows that an
        // operation fails even when only one of its two files is broken.
        const QByteArray good = f.write("good.xml", kGoodProfile);
        const QByteArray goodBytes = f.read("good.xml");
        // These snapshots of both files and of the directory are compared at the very end. Any
        // write, creation, copy aside or temporary file made by any operation shows up there.
        const QByteArray brokenBytes = f.read("broken.xml");
        const QStringList entries = f.entries();
        const char *p = path.constData();

        // Whole files and root children.
        QCOMPARE(xml.readProfileIndex(p), 1);
        xml.writeProfileIndex(p, 3);
        QVERIFY(!xml.findRootElement(p, "1"));
        xml.removeRootElement(p, "1");
        xml.renameRootElement(p, "1", "", "x");
        // The list starts with one patterned record. Both list calls must append nothing and must
        // leave that record byte for byte as it was.
        IndexNameList names { patterned<IndexNamePair>() };
        xml.listProfileConfigs(p, names);
        xml.listMacroEntries(p, names);
        QCOMPARE(names.size(), 1);
        QVERIFY(untouched(names.first()));
        // Exports and imports are tried in both directions. Each direction must fail whether the
        // broken file is the source or the target.
        QVERIFY(!xml.exportProfileConfig(p, good, "1", "", true));
        QVERIFY(!xml.exportProfileConfig(good, p, "1", "", true));
        QVERIFY(!xml.importProfileConfig(p, good, "1"));
        QVERIFY(!xml.importProfileConfig(good, p, "1"));
        // copyProfileConfig returns nothing. Its effect on either file is checked only by the
        // final byte comparisons.
        xml.copyProfileConfig(p, 2, good, "1");
        xml.copyProfileConfig(good, 2, p, "1");

        // Profiles.
        xml.addProfileConfig(p, "1", "Profile1", "", "", 0);
        // The record is patterned, so a reader that fills in even defaults would be caught by
        // untouched().
        ProfileInfo profile = patterned<ProfileInfo>();
        xml.readProfileInfo(p, "1", &profile);
        QVERIFY(untouched(profile));
        xml.writeProfileInfo(p, "1", "", "n", "a", "i");
        xml.addKeyRecord(p, "1", "4", "A", "0", "1", "0", "5");
        xml.removeKeyRecord(p, "1", "4");
        CustomKeyInfo key = patterned<CustomKeyInfo>();
        xml.readKeyRecord(p, "1", "4", &key);
        QVERIFY(untouched(key));
        QVERIFY(!xml.hasKeyRecord(p, "1", "4"));
        // The list is seeded with "x" so that an appended or cleared list would both be caught.
        QStringList codes { "x" };
        xml.listKeyCodes(p, "1", codes);
        QCOMPARE(codes, QStringList { "x" });
        // -1 here means the count could not be made, rather than a count of zero.
        QCOMPARE(xml.countMacroKeyRecords(p, "1", "1", "3"), -1);
        // steps keeps its single patterned element through addBindMacro and readBindMacroSteps, as
        // the size check below shows. It is also reused later for the macro-file calls.
        QList<MacroInfo> steps { patterned<MacroInfo>() };
        xml.addBindMacro(p, "1", steps, "1", "Macro1");
        xml.removeBindMacro(p, "1", "1");
        xml.readBindMacroSteps(p, "1", "1", "", steps);
        QCOMPARE(steps.size(), 1);
        xml.writeFunctionSetting(p, "1", "0", "0", "0", "1");
        FunctionSettingInfo setting = patterned<FunctionSettingInfo>();
        xml.readFunctionSetting(p, "1", &setting);
        QVERIFY(untouched(setting));
        // A feature that cannot be read answers 0.
        QCOMPARE(xml.readFunctionFeature(p, "1", 0), 0);
        xml.writeFunctionFeature(p, "1", 0, 1);

        // Lighting, swatches, custom lights, DPI.
        colorInfoData light = patterned<colorInfoData>();
        xml.addLightItem(p, "1", colorInfoData());
        QVERIFY(!xml.readLightItem(p, "1", 0, 0, &light));
        QVERIFY(untouched(light));
        xml.updateLightItem(p, "1", 0, 0, colorInfoData());
        QVERIFY(!xml.hasLightItem(p, "1", 0, 0));
        xml.writeLightItemOpenOrClose(p, "1", 0, 0, 1);
        QCOMPARE(xml.readLightOpenOrClose(p, "1"), 0);
        xml.writeLightOpenOrClose(p, "1", 1);
        QCOMPARE(xml.readLightSynchronizeStatus(p, "1"), 0);
        xml.writeLightSynchronizeStatus(p, "1", 1);
        // The light using index falls back to 1 rather than 0 when it cannot be read.
        QCOMPARE(xml.readLightUsingIndex(p, "1", 0), 1);
        xml.writeLightUsingIndex(p, "1", 0, 5);
        QCOMPARE(xml.readLightLinkStatus(p, "1", 1), 0);
        xml.writeLightLinkStatus(p, "1", 1, 1);
        xml.addCustomColor(p, "1", CustomColorInfo());
        QList<CustomColorInfo> colors { patterned<CustomColorInfo>() };
        xml.listCustomColors(p, "1", colors);
        QCOMPARE(colors.size(), 1);
        xml.removeCustomColor(p, "1", "0");
        xml.addCustomLed(p, "1", "0", "Custom 0", "Using", 0);
        xml.addCustomLedKey(p, "1", "0", CustomLedKeyInfo());
        QList<CustomLedInfo> schemes { patterned<CustomLedInfo>() };
        xml.listCustomLeds(p, "1", schemes);
        QCOMPARE(schemes.size(), 1);
        QList<CustomLedKeyInfo> ledKeys { patterned<CustomLedKeyInfo>() };
        xml.listCustomLedKeys(p, "1", "0", ledKeys);
        xml.listDefaultCustomLedKeys(p, "0", ledKeys);
        QCOMPARE(ledKeys.size(), 1);
        xml.renameCustomLed(p, "1", "0", "x");
        xml.writeCustomLedUsing(p, "1", "0", "UnUsing", -1);
        // -1 means that no custom light scheme is active.
        QCOMPARE(xml.readActiveCustomLedIndex(p, "1"), -1);
        xml.clearCustomLedKeys(p, "1", "0");
        xml.writeDpiUsingIndex(p, "1", 2);
        xml.saveDpiUsingIndex(p, "1", 2);
        // The DPI using index falls back to 1, like the light using index.
        QCOMPARE(xml.readDpiUsingIndex(p, "1"), 1);
        xml.addDpiItem(p, "1", DpiConfigInfo());
        QList<DpiConfigInfo> levels { patterned<DpiConfigInfo>() };
        xml.listDpiItems(p, "1", levels);
        QCOMPARE(levels.size(), 1);
        xml.updateDpiItem(p, "1", 0, DpiConfigInfo());

        // Macro file.
        xml.addMacroEntry(p, "1", "Macro1");
        // steps still holds one element after adding, reading and the earlier bind-macro calls, so
        // no read appended to it.
        xml.addMacroSteps(p, steps, "1");
        xml.readMacroSteps(p, "1", "", steps);
        QCOMPARE(steps.size(), 1);
        MacroEntry entry = patterned<MacroEntry>();
        xml.readMacroEntry(p, "1", &entry);
        QVERIFY(untouched(entry));
        xml.removeMacroSteps(p, "1", "", "m");
        xml.updateMacroStep(p, "1", "", "m", 0, MacroInfo());
        xml.moveMacroStep(p, "1", "m", 0, 0);

        // Device lists.
        QList<HidListInfo> models { patterned<HidListInfo>() };
        xml.readHidList(p, models);
        QCOMPARE(models.size(), 1);
        QList<HidSupportInfo> supported { patterned<HidSupportInfo>() };
        xml.readHidSupportList(p, supported);
        QCOMPARE(supported.size(), 1);

        // The broken file keeps its bytes and the sound file keeps its own. No new entry, such as
        // a copy aside, appears in the directory.
        QCOMPARE(f.read("broken.xml"), brokenBytes);
        QCOMPARE(f.read("good.xml"), goodBytes);
        QCOMPARE(f.entries(), entries);
    }

    // A change whose element is not there is a failed save: counted, announced, and
    // logged with the file and why; the file stays as it was.
    void changeWithoutItsElementFails_data()
    {
        // The why column holds the reason text expected in parentheses at the end of the log line.
        QTest::addColumn<QByteArray>("content"); // null: no file; "<dir>": a folder
        QTest::addColumn<QByteArray>("change");
        QTest::addColumn<QString>("why");
        // Profile 1 here holds only light zone 0 and an empty macro element. It has no key
        // records, no second light zone, no function settings and no bound macros, so each of
        // those changes has nothing to change.
        const QByteArray noFunction = R"(<Parameters profileIndex="1">
    <config index="1" name="Profile1"><light0 usingIndex="2" /><macro /></config>
</Parameters>
)";
        QTest::newRow("absent file") << QByteArray() << QByteArray("key") << "no such file";
        QTest::newRow("folder in its place")
            << QByteArray("<dir>") << QByteArray("light") << "a folder is in its place";
        // Half of kGoodProfile ends inside an element, so the file cannot be parsed at all.
        QTest::newRow("cut in half") << kGoodProfile.left(kGoodProfile.size() / 2)
                                     << QByteArray("key") << "not a readable document";
        // The document is sound, but it has no config with index 7.
        QTest::newRow("no such profile")
            << kGoodProfile << QByteArray("key of 7") << "no element to change";
        QTest::newRow("profile without key records")
            << QByteArray("<Parameters profileIndex=\"1\"><config index=\"1\" /></Parameters>")
            << QByteArray("key") << "no element to change";
        QTest::newRow("profile without that light zone")
            << noFunction << QByteArray("side light") << "no element to change";
        QTest::newRow("light item not there")
            << noFunction << QByteArray("light") << "no element to change";
        QTest::newRow("profile without function settings")
            << noFunction << QByteArray("feature") << "no element to change";
        QTest::newRow("profile without bound macros")
            << noFunction << QByteArray("bind macro") << "no element to change";
        // kGoodProfile has no macro with index 9 to take steps.
        QTest::newRow("macro not there")
            << kGoodProfile << QByteArray("macro steps") << "no element to change";
    }
    void changeWithoutItsElementFails()
    {
        QFETCH(QByteArray, content);
        QFETCH(QByteArray, change);
        QFETCH(QString, why);
        StoreFixture f;
        const QByteArray path = f.path("profile.xml");
        if (content == "<dir>")
            QVERIFY(QDir().mkdir(QFile::decodeName(path)));
        else if (!content.isNull())
            f.write("profile.xml", content);
        // The failure count and the spy are taken before the change, so the checks below see
        // exactly the effect of this one call.
        const QByteArray before = f.read("profile.xml");
        const QStringList entries = f.entries();
        const quint64 failures = XmlFile::failedSaveCount();
        // The spy records each saveFailed emission of the XmlSaveFailures instance during the
        // change.
        QSignalSpy announced(XmlSaveFailures::instance(), &XmlSaveFailures::saveFailed);
        const char *p = path.constData();

        // The change column selects one write. Every branch targets an element, profile or file
        // that is not there.
        if (change == "key")
            xml.addKeyRecord(p, "1", "4", "A", "0", "1", "0", "5");
        else if (change == "key of 7")
            xml.addKeyRecord(p, "7", "4", "A", "0", "1", "0", "5");
        else if (change == "light")
            xml.updateLightItem(p, "1", 0, 3, colorInfoData());
        else if (change == "side light")
            xml.writeLightUsingIndex(p, "1", 1, 4);
        else if (change == "feature")
            xml.writeFunctionFeature(p, "1", 0, 1);
        else if (change == "bind macro")
            xml.addBindMacro(p, "1", { MacroInfo() }, "1", "Macro1");
        else if (change == "macro steps")
            xml.addMacroSteps(p, { MacroInfo() }, "9");

        // Exactly one failed save is counted, not zero and not one per attempt.
        QCOMPARE(XmlFile::failedSaveCount(), failures + 1);
        QCOMPARE(announced.size(), 1);
        // The first argument of the signal is the file's path, in the same decoded form as
        // QFile::decodeName gives.
        QCOMPARE(announced.first().first().toString(), QFile::decodeName(path));
        // The log must hold the line "XML save failed: <path> (<why>)". On failure, the last 300
        // characters of the log are shown.
        QVERIFY2(logText().contains(
                     ("XML save failed: " + QFile::decodeName(path) + " (" + why + ")").toUtf8()),
            logText().right(300).constData());
        // A failed save leaves the file's bytes and the directory as they were, and for a missing
        // file it creates nothing.
        QCOMPARE(f.read("profile.xml"), before);
        QCOMPARE(f.entries(), entries);
    }

    // A whole document followed by more bytes: read as the document, and its bytes are
    // copied aside before the file is written back as the document alone.
    void contentAfterTheDocumentIsKeptAside_data()
    {
        QTest::addColumn<QByteArray>("tail");
        QByteArray junk;
        // Lines are added until the junk reaches at least 4096 bytes. Each line mixes tag-like
        // text, an entity, a control byte, a byte that is not UTF-8 and CRLF.
        for (int i = 0; junk.size() < 4096; ++i)
            junk += "pasted line " + QByteArray::number(i) + " <b>&amp; \x01\xff\r\n";
        QTest::newRow("4 KB of junk") << junk;
        QTest::newRow("half a document again") << kGoodProfile.left(kGoodProfile.size() / 2);
        QTest::newRow("a second root") << QByteArray("<Parameters profileIndex=\"9\" />\r\n");
        QTest::newRow("text") << QByteArray("and some text\r\n");
        // The length 9 is explicit so that both NUL bytes and the text after them are kept.
        QTest::newRow("bytes after a NUL") << QByteArray("\0\0garbage", 9);
        QTest::newRow("an unclosed tag") << QByteArray("<config index=\"2\"");
    }
    void contentAfterTheDocumentIsKeptAside()
    {
        QFETCH(QByteArray, tail);
        StoreFixture f;
        // The file holds the document as StoreFixture::crlf returns it, followed by the tail. Only
        // the document part is expected back after the tail is set aside.
        const QByteArray whole = StoreFixture::crlf(kGoodProfile) + tail;
        const QByteArray path = f.path("profile.xml");
        {
            QFile file(QFile::decodeName(path));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(whole);
        }
        const char *p = path.constData();
        ProfileInfo info;
        xml.readProfileInfo(p, "1", &info);
        QCOMPARE(QByteArray(info.name), QByteArray("Profile1"));
        // Reading records that bytes follow the document; that flag is what
        // setTrailingContentAside acts on.
        QVERIFY(XmlDocumentCache::hasTrailingContent(p));

        const XmlFile::TrailingContent kept
            = XmlFile::setTrailingContentAside(QFile::decodeName(path));
        QVERIFY(kept.found);
        QVERIFY(kept.aside.startsWith("profile.xml.damaged-"));
        // The copy aside holds the whole original file, document and tail, not just the tail.
        QCOMPARE(StoreFixture::readPath(f.path(kept.aside.toUtf8().constData())), whole);
        // The file itself is written back as the document alone.
        QCOMPARE(f.read("profile.xml"), StoreFixture::crlf(kGoodProfile));
        // Setting the content aside clears the flag for that path.
        QVERIFY(!XmlDocumentCache::hasTrailingContent(p));
        QVERIFY(logText().contains(("kept as " + kept.aside).toUtf8()));

        // Nothing more to keep aside: a second look changes nothing.
        const QStringList entries = f.entries();
        // The file now ends with its document, so a second call finds nothing and makes no copy.
        QVERIFY(!XmlFile::setTrailingContentAside(QFile::decodeName(path)).found);
        QCOMPARE(f.entries(), entries);
    }

    // Comments and processing instructions after the root element belong to a well-formed
    // document: the file is not damaged, nothing is set aside, and a save keeps them.
    void commentsAfterTheRootStay_data()
    {
        QTest::addColumn<QByteArray>("tail");
        // Each row appends nodes that XML allows after the root element: comments, processing
        // instructions and blank lines.
        QTest::newRow("a comment") << QByteArray("<!-- edited by hand -->\r\n");
        QTest::newRow("a processing instruction") << QByteArray("<?editor saved-by=\"me\"?>\r\n");
        QTest::newRow("an instruction whose target starts with xml")
            << QByteArray("<?xml-stylesheet href=\"look.xsl\" type=\"text/xsl\"?>\r\n");
        QTest::newRow("both, with blank lines")
            << QByteArray("\r\n<!-- one -->\r\n\r\n<?pi two?>\r\n<!-- three -->\r\n\r\n");
    }
    void commentsAfterTheRootStay()
    {
        QFETCH(QByteArray, tail);
        StoreFixture f;
        const QByteArray whole = StoreFixture::crlf(kGoodProfile) + tail;
        const QByteArray path = f.write("profile.xml", whole);
        const char *p = path.constData();
        readsWellFormed(f, path);
        // A failed QCOMPARE inside readsWellFormed only returns from the helper, so the slot
        // checks the failure itself and stops there.
        if (QTest::currentTestFailed())
            return;
        // Reading alone never rewrites the file, so the tail is still byte for byte there.
        QCOMPARE(f.read("profile.xml"), whole);

        // Writing the same index 1 and then renaming forces saves of the document.
        xml.writeProfileIndex(p, 1);
        xml.renameRootElement(p, "1", nullptr, "Renamed");
        const QByteArray saved = f.read("profile.xml");
        QVERIFY(saved.contains("Renamed"));
        // Each non-blank line of the tail must survive the save. Lines are trimmed so that CR
        // characters and indentation changed by the save do not matter.
        const QByteArray trimmed = tail.trimmed();
        for (const QByteArray &node : trimmed.split('\n')) {
            if (!node.trimmed().isEmpty())
                QVERIFY2(saved.contains(node.trimmed()), node.constData());
        }
    }

    // The parser reads every "<?xml" as a declaration and keeps none of its text: an
    // instruction such as "<?xml-stylesheet ...?>" anywhere in the file stays as written
    // through a save, and the file's own declaration stays one.
    void instructionsNamedXmlKeepTheirText_data()
    {
        QTest::addColumn<QByteArray>("whole");
        QTest::addColumn<QByteArray>("instruction");
        const QByteArray pi("<?xml-stylesheet href=\"look.xsl\" type=\"text/xsl\"?>");
        // cut is the offset just past the declaration's newline, so the instruction goes between
        // the declaration and the root.
        const int cut = kGoodProfile.indexOf('\n') + 1;
        QTest::newRow("before the root")
            << kGoodProfile.left(cut) + pi + "\n" + kGoodProfile.mid(cut) << pi;
        // The instruction goes just before <macro inside config, with the indentation the macro
        // line had.
        const int inside = kGoodProfile.indexOf("<macro");
        QTest::newRow("inside an element")
            << kGoodProfile.left(inside) + pi + "\n        " + kGoodProfile.mid(inside) << pi;
        // This row checks that the target is matched without regard to case: "<?XML" is treated
        // like "<?xml".
        QTest::newRow("upper case, after the root")
            << kGoodProfile + "<?XML-model href=\"a.rnc\"?>\n"
            << QByteArray("<?XML-model href=\"a.rnc\"?>");
    }
    void instructionsNamedXmlKeepTheirText()
    {
        QFETCH(QByteArray, whole);
        QFETCH(QByteArray, instruction);
        StoreFixture f;
        // The file is written in the form StoreFixture::crlf gives.
        const QByteArray path = f.write("profile.xml", StoreFixture::crlf(whole));
        const char *p = path.constData();
        readsWellFormed(f, path);
        if (QTest::currentTestFailed())
            return;

        xml.renameRootElement(p, "1", nullptr, "Renamed");
        const QByteArray saved = f.read("profile.xml");
        QVERIFY(saved.contains("Renamed"));
        QVERIFY2(saved.contains(instruction), saved.constData());
        // "<?xml " with its space matches the declaration but not "<?xml-stylesheet". Exactly one
        // count means the declaration stays single and the instruction was not turned into a
        // second one.
        QCOMPARE(saved.count("<?xml "), 1);
        // No empty declaration may appear in place of the instruction's text.
        QVERIFY(!saved.contains("<?xml ?>"));
    }

    // Each byte sequence that is not UTF-8 reads as one U+FFFD: the longest start of a
    // character that could have been valid as one, any other byte as one.
    void invalidSequencesReadAsReplacement_data()
    {
        QTest::addColumn<QByteArray>("in");
        QTest::addColumn<QByteArray>("out");
        // r is U+FFFD encoded in UTF-8, the three bytes each replacement is written as.
        const QByteArray r("\xEF\xBF\xBD");
        QTest::newRow("valid") << QByteArray("a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80")
                               << QByteArray("a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
        // "\xE2\x82" is the start of a three-byte sequence, cut by the quote. The two bytes become
        // one replacement and the quote survives, which matters because it closes an attribute.
        QTest::newRow("cut three-byte before a quote")
            << QByteArray("B\xE2\x82\"") << "B" + r + "\"";
        QTest::newRow("cut four-byte at the end") << QByteArray("x\xF0\x9F\x98") << "x" + r;
        QTest::newRow("stray continuations") << QByteArray("\x80\xBF") << r + r;
        // \xC0 can never start a valid sequence, so it and the continuation byte after it each
        // become a replacement.
        QTest::newRow("overlong slash") << QByteArray("\xC0\xAF") << r + r;
        // \xE0 must be followed by \xA0 to \xBF. Since \x80 cannot follow it, \xE0 stands alone
        // and each of the three bytes becomes its own replacement.
        QTest::newRow("overlong three-byte") << QByteArray("\xE0\x80\xAF") << r + r + r;
        // \xED allows only \x80 to \x9F next, so \xA0 ends it. That gives three replacements, one
        // per byte.
        QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80") << r + r + r;
        // \xF4 allows only \x80 to \x8F next, so all four bytes are replaced separately.
        QTest::newRow("past U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << r + r + r + r;
        QTest::newRow("not a lead byte") << QByteArray("\xF5\xFF") << r + r;
        // The literal is split so that the compiler does not read "A" as a further hex digit of
        // the \xC3 escape.
        QTest::newRow("lead followed by ASCII") << QByteArray("\xC3"
                                                              "A")
                                                << r + "A";
    }
    void invalidSequencesReadAsReplacement()
    {
        QFETCH(QByteArray, in);
        QFETCH(QByteArray, out);
        std::string text(in.constData(), size_t(in.size()));
        // The text is repaired in place, and the return value is the number of replacements made.
        const std::size_t replaced = xmlencoding::replaceInvalidUtf8(text);
        QCOMPARE(QByteArray(text.data(), int(text.size())), out);
        // The count reported equals the number of replacement characters in the expected output.
        QCOMPARE(int(replaced), out.count("\xEF\xBF\xBD"));
    }

    // A macro name with bytes that are not UTF-8 (a character cut short before the closing
    // quote once swallowed the quote, and the whole file was set aside): every macro loads,
    // the bad bytes as U+FFFD; the original is copied aside once and the file written back
    // mended.
    void invalidTextKeepsTheRestOfTheFile_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("cut pair before the quote") << QByteArray("B\xE2\x82");
        // The literal is split because "e" is a hex digit and would otherwise join the \xFF
        // escape.
        QTest::newRow("stray byte inside") << QByteArray("B\xFF"
                                                         "eta");
        QTest::newRow("overlong form") << QByteArray("B\xC0\xAF");
    }
    void invalidTextKeepsTheRestOfTheFile()
    {
        QFETCH(QByteArray, name);
        StoreFixture f;
        const QByteArray path = f.path("macros.xml");
        const char *p = path.constData();
        xml.createFile(p);
        // Each macro's index is the character code of its first letter: Alpha 65, Beta 66 and
        // Gamma 71.
        for (const char *macro : { "Alpha", "Beta", "Gamma" })
            xml.addMacroEntry(p, QByteArray::number(int(macro[0])), macro);
        QByteArray bytes = f.read("macros.xml");
        // The quoted name must be present so that the replacement below really lands in Beta's
        // attribute.
        QVERIFY(bytes.contains("\"Beta\""));
        bytes.replace("\"Beta\"", "\"" + name + "\"");
        f.write("macros.xml", bytes);
        // The cache is cleared so that the listing parses the damaged bytes instead of the
        // document the store wrote.
        XmlDocumentCache::clear();

        IndexNameList names;
        xml.listMacroEntries(p, names);
        // All three macros load, so the bad bytes neither swallowed the closing quote nor cost the
        // elements after Beta.
        QCOMPARE(names.size(), 3);
        QCOMPARE(QByteArray(names.at(0).name), QByteArray("Alpha"));
        QVERIFY(QString::fromUtf8(names.at(1).name).contains(QChar::ReplacementCharacter));
        QVERIFY(QString::fromUtf8(names.at(1).name).startsWith("B"));
        QCOMPARE(QByteArray(names.at(2).name), QByteArray("Gamma"));

        const XmlFile::TrailingContent kept
            = XmlFile::setTrailingContentAside(QFile::decodeName(path));
        QVERIFY(kept.found);
        QVERIFY(kept.invalidText);
        QVERIFY(kept.aside.startsWith("macros.xml.damaged-"));
        // The copy aside holds the damaged bytes exactly as written.
        QCOMPARE(f.read(kept.aside.toUtf8().constData()), bytes);
        const QByteArray mended = f.read("macros.xml");
        QVERIFY(mended.contains("\xEF\xBF\xBD"));
        QVERIFY(mended.contains("\"Gamma\""));
        // The replacement character sits inside the text and not at its very start.
        QVERIFY(QString::fromUtf8(mended).indexOf(QChar::ReplacementCharacter) > 0);
        // Kept once: the mended file is sound.
        const QStringList entries = f.entries();
        // After the mend, nothing is left to set aside and no new entry appears. The next listing
        // still finds all three macros.
        QVERIFY(!XmlFile::setTrailingContentAside(QFile::decodeName(path)).found);
        QCOMPARE(f.entries(), entries);
        names.clear();
        xml.listMacroEntries(p, names);
        QCOMPARE(names.size(), 3);
    }

    // A file that names another encoding is read byte by byte, as the parser does: its
    // bytes are no fault.
    void otherEncodingsAreLeftAlone()
    {
        StoreFixture f;
        // The declaration names ISO-8859-1, and "\xE9" is a single byte that is not valid UTF-8 on
        // its own.
        const QByteArray path = f.write("macros.xml",
            "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?>\r\n<Parameters profileIndex=\"1\">"
            "\r\n    <macro index=\"1\" name=\"Caf\xE9\" />\r\n</Parameters>\r\n");
        XmlDocumentCache::clear();
        IndexNameList names;
        xml.listMacroEntries(path.constData(), names);
        QCOMPARE(names.size(), 1);
        // The name comes back with its original byte, not with a replacement.
        QCOMPARE(QByteArray(names.at(0).name), QByteArray("Caf\xE9"));
        // A file in another encoding is not counted as damaged.
        QVERIFY(!XmlFile::setTrailingContentAside(QFile::decodeName(path)).found);
    }

    // A file whose text ends before its root element closes (at a NUL byte, or where a
    // power cut zeroed its tail) is unreadable, not a shorter document followed by extra
    // bytes: nothing of it is read, nothing kept aside or written back.
    void cutAtANulIsUnreadable_data()
    {
        QTest::addColumn<bool>("macros"); // the macro file; otherwise a profile file
        QTest::addColumn<QByteArray>("damage");
        // Each damage is tried on both kinds of file, and addRow puts the kind in front of the row
        // name.
        for (const bool macros : { false, true }) {
            const char *kind = macros ? "three macros: " : "ten profiles: ";
            QTest::addRow("%sNUL inside the first", kind) << macros << QByteArray("nul");
            QTest::addRow("%slast 2 KB zeroed", kind) << macros << QByteArray("2048");
            QTest::addRow("%slast 16 KB zeroed", kind) << macros << QByteArray("16384");
        }
    }
    void cutAtANulIsUnreadable()
    {
        QFETCH(bool, macros);
        QFETCH(QByteArray, damage);
        StoreFixture f;
        const QByteArray path = f.path("file.xml");
        const char *p = path.constData();
        xml.createFile(p);
        if (macros) {
            MacroInfo step;
            // The fields are filled with qstrcpy, which copies the terminating NUL as well.
            qstrcpy(step.mark, "0123456789abcdef");
            qstrcpy(step.delay, "25");
            QList<MacroInfo> steps;
            // 400 steps per macro, over three macros, make the macro file large.
            for (int i = 0; i < 400; ++i)
                steps << step;
            for (int m = 1; m <= 3; ++m) {
                const QByteArray index = QByteArray::number(m);
                xml.addMacroEntry(p, index, "Macro" + index);
                xml.addMacroSteps(p, steps, index);
            }
        } else {
            for (int profile = 1; profile <= 10; ++profile) {
                const QByteArray index = QByteArray::number(profile);
                xml.addProfileConfig(p, index, "Profile" + index, "", "", 0);
                // Keys 4 to 107 give 104 key records per profile, 1040 over the ten profiles.
                for (int key = 4; key < 108; ++key)
                    xml.addKeyRecord(p, index, QByteArray::number(key), "Key", "6", "1", "0",
                        "Some text typed by the key");
            }
            xml.writeProfileIndex(p, 10);
        }
        QByteArray bytes = f.read("file.xml");
        // The file must exceed 40000 bytes, so that even 16384 zeroed bytes leave a long run of
        // whole elements before the cut.
        QVERIFY2(bytes.size() > 40000, QByteArray::number(bytes.size()).constData());
        if (damage == "nul") {
            const int first = bytes.indexOf(macros ? "<macro index=\"1\"" : "<config index=\"1\"");
            QVERIFY(first > 0);
            // A NUL placed 40 bytes into the first config or macro element ends the text inside
            // that element.
            bytes[first + 40] = '\0';
        } else {
            const int zeroed = damage.toInt();
            // The last zeroed bytes are overwritten with NULs, keeping the file's length.
            bytes.replace(bytes.size() - zeroed, zeroed, QByteArray(zeroed, '\0'));
        }
        {
            QFile file(QFile::decodeName(path));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        XmlDocumentCache::clear();
        const QStringList entries = f.entries();

        // The document fails to load even though the text before the NUL bytes parses element by
        // element.
        QVERIFY(!XmlDocumentCache::load(p));
        QVERIFY(XmlFile::isUnreadable(p));
        QCOMPARE(XmlFile::whyUnloadable(p), QString("not a readable document"));
        QVERIFY(!XmlDocumentCache::hasTrailingContent(p));
        // An unreadable file has no trailing content to keep, so nothing is copied aside.
        QVERIFY(!XmlFile::setTrailingContentAside(QFile::decodeName(path)).found);
        IndexNameList names;
        if (macros)
            xml.listMacroEntries(p, names);
        else
            xml.listProfileConfigs(p, names);
        // Nothing of the file is listed, not even the elements before the cut.
        QCOMPARE(names.size(), 0);
        // The damaged bytes are not written back over.
        QCOMPARE(f.read("file.xml"), bytes);
        QCOMPARE(f.entries(), entries);
    }

    // A copy aside is made once for the same bytes, however often the file is read.
    void sameBytesAreCopiedAsideOnce()
    {
        StoreFixture f;
        const QString path = QFile::decodeName(f.write("profile.xml", kGoodProfile + "junk"));
        // The file's bytes are kGoodProfile followed by "junk". The returned name is that of the
        // copy made aside.
        const QString first = copyDamagedFileAside(path);
        QVERIFY(first.startsWith("profile.xml.damaged-"));
        // Repeated calls on unchanged bytes return the first copy's name and make no new copy.
        QCOMPARE(copyDamagedFileAside(path), first);
        QCOMPARE(copyDamagedFileAside(path), first);
        // The directory holds two entries: the file and its single copy.
        QCOMPARE(f.entries().size(), 2);

        // Other bytes get a copy of their own.
        f.write("profile.xml", kGoodProfile + "more junk");
        // The bytes have changed, so a new copy with a different name is made.
        const QString second = copyDamagedFileAside(path);
        QVERIFY(!second.isEmpty() && second != first);
        QCOMPARE(f.read(second.toUtf8().constData()), f.read("profile.xml"));
        // The directory now holds the file and the two copies.
        QCOMPARE(f.entries().size(), 3);
    }

    void usableProfile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("usable");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("fellBack");
        // The two configs have indexes 3 and 5. Row expectations fall back to 3, the first config
        // in the file.
        const QByteArray two = "<config index=\"3\" name=\"A\" /><config index=\"5\" name=\"B\" />";
        QTest::newRow("named") << "<Parameters profileIndex=\"5\">" + two + "</Parameters>" << true
                               << 5 << false;
        // An index with no matching config, whether too large, negative or absent, falls back to
        // the first config, 3, with fellBack set.
        QTest::newRow("index too large")
            << "<Parameters profileIndex=\"2147483647\">" + two + "</Parameters>" << true << 3
            << true;
        QTest::newRow("negative index")
            << "<Parameters profileIndex=\"-7\">" + two + "</Parameters>" << true << 3 << true;
        QTest::newRow("no index") << "<Parameters>" + two + "</Parameters>" << true << 3 << true;
        // The indexes "one", " 1" with a leading space and "01" with a leading zero are all
        // rejected. Since no config has a usable index, the file is unusable.
        QTest::newRow("config index not a number")
            << QByteArray("<Parameters profileIndex=\"1\"><config index=\"one\" /><config "
                          "index=\" 1\" /><config index=\"01\" /></Parameters>")
            << false << 0 << false;
        // The profile index "x" falls back, skipping the config whose own index is "x". The first
        // config with a valid index, 4, is chosen.
        QTest::newRow("only the second config numbered") << QByteArray(
            "<Parameters profileIndex=\"x\"><config index=\"x\" /><config "
            "index=\"4\" /></Parameters>") << true << 4 << true;
        // The root must be Parameters: a Settings root is unusable even with matching configs.
        QTest::newRow("another root")
            << "<Settings profileIndex=\"3\">" + two + "</Settings>" << false << 0 << false;
        QTest::newRow("no configs") << QByteArray("<Parameters profileIndex=\"1\"><macro "
                                                  "index=\"1\" /></Parameters>")
                                    << false << 0 << false;
        QTest::newRow("every number garbled")
            << QByteArray("<Parameters profileIndex=\"?\"><config index=\"#\"><light0 "
                          "usingIndex=\"!\" /></config></Parameters>")
            << false << 0 << false;
    }
    void usableProfile()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, usable);
        QFETCH(int, index);
        QFETCH(bool, fellBack);
        StoreFixture f;
        const QByteArray p = f.write("profile.xml", content);
        // found is read only when the file is usable; fell is checked on every row, including
        // unusable ones.
        int found = 0;
        bool fell = false;
        QCOMPARE(xml.findUsableProfile(p.constData(), &found, &fell), usable);
        if (usable)
            QCOMPARE(found, index);
        QCOMPARE(fell, fellBack);
    }
};

QTEST_GUILESS_MAIN(TestBrokenFiles)
#include "test_brokenfiles.moc"
