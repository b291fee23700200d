// The key-press readers (key record, function settings, bound macro steps) work on a
// cached parse of the profile file: every change, through the store or on disk, must be
// seen by the next read.
#include "storefixture.h"
#include "xmldocumentcache.h"
#include "xmlfile.h"
#include "xmlinterface.h"

#include <QFileInfo>

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

namespace {

// Profile 1 holds what the readers below fetch: the key record for keyCode 4 with Value AAAA,
// feature4 set to 1, and bound macro 3 with one step; unchanged, they give AAAA, 1 and 1.
const char *const kProfile = R"(<?xml version="1.0" encoding="UTF-8" ?>
<Parameters profileIndex="1">
    <config index="1" name="Profile1" proFileAppName="" proFileAppIco="">
        <macro>
            <item keyCode="4" keyChar="A" operateType="0" repeatNum="1" mode="0" Value="AAAA" />
        </macro>
        <function>
            <Setting feature1="0" feature2="0" feature3="0" feature4="1" />
        </function>
        <bindMacro>
            <macro index="3" name="Macro3">
                <item mark="a" delay="10" type="key" keyCode="4" codeName="A" operateExplain="down" />
            </macro>
        </bindMacro>
    </config>
</Parameters>
)";

// Value is prefilled with "untouched", so a read that finds no record shows that instead of
// leftover bytes.
QByteArray valueOf(xmlInterface &xml, const QByteArray &path)
{
    CustomKeyInfo info;
    qstrcpy(info.Value, "untouched");
    xml.readKeyRecord(path, "1", "4", &info);
    return info.Value;
}

// feature4 is prefilled with "-" for the same reason: a profile that is gone reads as "-".
QByteArray lockOf(xmlInterface &xml, const QByteArray &path)
{
    FunctionSettingInfo info;
    qstrcpy(info.feature4, "-");
    xml.readFunctionSetting(path, "1", &info);
    return info.feature4;
}

// The list starts empty, so its size counts only the steps read: 0 once macro 3 or the file is
// gone.
int stepsOf(xmlInterface &xml, const QByteArray &path)
{
    QList<MacroInfo> steps;
    xml.readBindMacroSteps(path, "1", "3", nullptr, steps);
    return steps.size();
}

using Change = std::function<void(xmlInterface &, const QByteArray &)>;

// Changes the file through the same open file rather than a new one; resizing to the write
// position cuts off the old tail when the text shrinks and changes nothing when it grew, as AAAA
// to DDDDD does by one byte.
void rewriteInPlace(const QByteArray &path, const QByteArray &from, const QByteArray &to)
{
    QFile file(QFile::decodeName(path));
    QVERIFY(file.open(QIODevice::ReadWrite));
    const QByteArray text = file.readAll();
    QVERIFY(file.seek(0));
    file.write(QByteArray(text).replace(from, to));
    file.resize(file.pos());
}

} // namespace

// Declaring the std::function type lets it serve as a QTest column and be fetched with QFETCH.
Q_DECLARE_METATYPE(Change)

class TestProfileCache : public QObject
{
    Q_OBJECT
private slots:
    // Each row gives a change and what the three readers must then return; rows that leave no
    // profile 1 expect the prefilled "untouched", "-" and 0.
    void changeIsSeen_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QByteArray>("lock");
        QTest::addColumn<int>("steps");

        QTest::newRow("key record replaced") << Change([](xmlInterface &xml, const QByteArray &p) {
            xml.removeKeyRecord(p, "1", "4");
            xml.addKeyRecord(p, "1", "4", "A", "0", "1", "0", "BBBB");
        }) << QByteArray("BBBB") << QByteArray("1")
                                             << 1;
        QTest::newRow("function setting") << Change([](xmlInterface &xml, const QByteArray &p) {
            xml.writeFunctionSetting(p, "1", "0", "0", "0", "0");
        }) << QByteArray("AAAA") << QByteArray("0")
                                          << 1;
        QTest::newRow("bound macro removed") << Change(
            [](xmlInterface &xml, const QByteArray &p) { xml.removeBindMacro(p, "1", "3"); })
                                             << QByteArray("AAAA") << QByteArray("1") << 0;
        QTest::newRow("profile removed")
            << Change([](xmlInterface &xml, const QByteArray &p) { xml.removeRootElement(p, "1"); })
            << QByteArray("untouched") << QByteArray("-") << 0;
        // The expectations show profile 1 gone after createFile, as after removeRootElement.
        QTest::newRow("file created anew")
            << Change([](xmlInterface &xml, const QByteArray &p) { xml.createFile(p); })
            << QByteArray("untouched") << QByteArray("-") << 0;
        // QSaveFile writes a new file and renames it over the old one; CCCC has the length of
        // AAAA, so the size does not change.
        QTest::newRow("replaced on disk, same size")
            << Change([](xmlInterface &, const QByteArray &p) {
                   QByteArray text = StoreFixture::readPath(p);
                   QSaveFile file(QFile::decodeName(p));
                   QVERIFY(file.open(QIODevice::WriteOnly));
                   file.write(text.replace("AAAA", "CCCC"));
                   QVERIFY(file.commit());
               })
            << QByteArray("CCCC") << QByteArray("1") << 1;
        QTest::newRow("written in place, other size")
            << Change(
                   [](xmlInterface &, const QByteArray &p) { rewriteInPlace(p, "AAAA", "DDDDD"); })
            << QByteArray("DDDDD") << QByteArray("1") << 1;
        // Same length, same file, and the modification time set a minute before the old one, so
        // the next read must take any different time, not only a later one, as a change.
        QTest::newRow("written in place, same size, new time") << Change(
            [](xmlInterface &, const QByteArray &p) {
                const QString name = QFile::decodeName(p);
                const QDateTime before = QFileInfo(name).lastModified();
                rewriteInPlace(p, "AAAA", "EEEE");
                QFile file(name);
                QVERIFY(file.open(QIODevice::ReadWrite));
                QVERIFY(file.setFileTime(before.addSecs(-60), QFileDevice::FileModificationTime));
            }) << QByteArray("EEEE") << QByteArray("1") << 1;
        QTest::newRow("deleted") << Change([](xmlInterface &, const QByteArray &p) {
            QVERIFY(QFile::remove(QFile::decodeName(p)));
        }) << QByteArray("untouched")
                                 << QByteArray("-") << 0;
        // The path then names a folder, which must read as no profile at all.
        QTest::newRow("folder in its place") << Change([](xmlInterface &, const QByteArray &p) {
            QVERIFY(QFile::remove(QFile::decodeName(p)));
            QVERIFY(QDir().mkdir(QFile::decodeName(p)));
        }) << QByteArray("untouched") << QByteArray("-")
                                             << 0;
    }

    void changeIsSeen()
    {
        QFETCH(Change, change);
        QFETCH(QByteArray, value);
        QFETCH(QByteArray, lock);
        QFETCH(int, steps);
        StoreFixture files;
        const QByteArray path = files.write("profile.xml", kProfile);
        xmlInterface xml;
        // Read twice, so that the second read comes from the cache.
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(valueOf(xml, path), QByteArray("AAAA"));
            QCOMPARE(lockOf(xml, path), QByteArray("1"));
            QCOMPARE(stepsOf(xml, path), 1);
        }
        // The reads after the change use the same xmlInterface whose earlier reads filled the
        // cache.
        change(xml, path);
        QCOMPARE(valueOf(xml, path), value);
        QCOMPARE(lockOf(xml, path), lock);
        QCOMPARE(stepsOf(xml, path), steps);
    }

    // An edit takes the cached parse for itself only when no reader holds it: a reader's
    // document never changes under it, and an edit that is not saved is not seen.
    void editsLeaveReadersAndTheDiskAlone()
    {
        StoreFixture files;
        const QByteArray path = files.write("profile.xml", kProfile);
        xmlInterface xml;
        QCOMPARE(lockOf(xml, path), QByteArray("1"));

        // reading keeps a shared pointer to the cached parse while writeFunctionSetting saves
        // feature4 0: the held document still says 1, yet lockOf already reads 0.
        const std::shared_ptr<const TiXmlDocument> reading = XmlDocumentCache::load(path);
        QVERIFY(reading);
        xml.writeFunctionSetting(path, "1", "0", "0", "0", "0");
        // Follows the path laid out in kProfile down to Setting and returns its feature4.
        const auto lockIn = [](const TiXmlDocument &doc) {
            const TiXmlElement *setting = doc.RootElement()
                                              ->FirstChildElement("config")
                                              ->FirstChildElement("function")
                                              ->FirstChildElement("Setting");
            return QByteArray(setting->Attribute("feature4"));
        };
        QCOMPARE(lockIn(*reading), QByteArray("1"));
        QCOMPARE(lockOf(xml, path), QByteArray("0"));

        for (int i = 0; i < 2; ++i) { // the second one finds the parse no reader holds
            XmlFile edit(path, true);
            QVERIFY(edit.root());
            edit.root()->SetAttribute("profileIndex", 7);
        }
        // Neither edit was saved, so a fresh load still has profileIndex 1, and the saved feature4
        // 0 is kept.
        const std::shared_ptr<const TiXmlDocument> after = XmlDocumentCache::load(path);
        QCOMPARE(QByteArray(after->RootElement()->Attribute("profileIndex")), QByteArray("1"));
        QCOMPARE(lockOf(xml, path), QByteArray("0"));
    }

    // Macro threads read bound macros while the GUI thread saves the same file: every
    // read sees one whole version of the file (none, one or two steps).
    void readersOnThreadsSeeWholeVersions()
    {
        // Three threads, each with its own xmlInterface, count steps until stop is set; a count
        // outside 0 to 2 bumps bad. 0 is a whole version too: between removeBindMacro and
        // addBindMacro the macro is absent.
        StoreFixture files;
        const QByteArray path = files.write("profile.xml", kProfile);
        xmlInterface xml;
        std::atomic<bool> stop { false };
        std::atomic<int> bad { 0 };
        std::vector<std::thread> readers;
        for (int t = 0; t < 3; ++t) {
            readers.emplace_back([&] {
                xmlInterface own;
                while (!stop.load()) {
                    const int n = stepsOf(own, path);
                    if (n < 0 || n > 2)
                        ++bad;
                }
            });
        }
        // Only type is set; the test counts steps and looks at no other field.
        MacroInfo step;
        qstrcpy(step.type, "key");
        // Each round saves a two-step version, then a one-step one, and checks both through the
        // GUI-side reader.
        for (int i = 0; i < 40; ++i) {
            xml.removeBindMacro(path, "1", "3");
            xml.addBindMacro(path, "1", QList<MacroInfo>() << step << step, "3", "Macro3");
            QCOMPARE(stepsOf(xml, path), 2);
            xml.removeBindMacro(path, "1", "3");
            xml.addBindMacro(path, "1", QList<MacroInfo>() << step, "3", "Macro3");
            QCOMPARE(stepsOf(xml, path), 1);
        }
        // Readers check stop once per read, so setting it before joining lets each finish its
        // current read and exit.
        stop = true;
        for (std::thread &t : readers)
            t.join();
        QCOMPARE(bad.load(), 0);
    }
};

QTEST_GUILESS_MAIN(TestProfileCache)
#include "test_profilecache.moc"
