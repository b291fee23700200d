// The onboard files: configurations, presets, layer editing, export and import, on real
// files in a temporary folder through the XML store.
#include "onboardfiles.h"
#include "xmlinterface.h"
#include "xmltext.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace OnboardFiles;

namespace {

// Reads the whole file, or gives an empty array when it cannot be opened, so a missing file
// compares equal to an empty one.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Entries that hold only their index, with the name left as default; nextConfigIndex needs nothing
// more.
IndexNameList entries(const QList<int> &indexes)
{
    IndexNameList list;
    for (int index : indexes) {
        IndexNamePair pair;
        xmltext::copyField(pair.index, QByteArray::number(index).constData());
        list.append(pair);
    }
    return list;
}

} // namespace

// Each test works on the list file and the two layer files kept in one folder, VK108/SN1, inside
// the temporary directory.
class TestOnboardFiles : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // The list file and the two layer files; init sets them before each test.
    Paths m_paths;
    // One XML store, shared by all the helpers and by the calls under test.
    xmlInterface m_xml;

    // Encodes the path for the store's char-pointer calls.
    QByteArray path(const QString &file) { return QFile::encodeName(file); }

    // Every record of layer `index` in `file`, in file order: "code:type:value".
    QStringList records(const QString &file, int index)
    {
        // The codes come in file order, one for each record, so a key with two records is listed
        // twice.
        QStringList codes;
        m_xml.listKeyCodes(path(file).constData(), QByteArray::number(index).constData(), codes);
        QStringList out;
        // Read the records one by one, taking each first record off a scratch copy.
        const QString scratch = m_dir.filePath("scratch.xml");
        // QFile::copy does not replace an existing file, so the scratch copy left by the last call
        // must go first.
        QFile::remove(scratch);
        QFile::copy(file, scratch);
        for (const QString &code : qAsConst(codes)) {
            // After the earlier records of this code are removed, keyRecord reaches the next one,
            // so duplicates each show their own values.
            const CustomKeyInfo r = keyRecord(m_xml, scratch, index, code.toInt());
            out << QStringLiteral("%1:%2:%3").arg(r.keyCode, r.operateType, r.Value);
            m_xml.removeKeyRecord(path(scratch).constData(), QByteArray::number(index).constData(),
                code.toUtf8().constData());
        }
        return out;
    }

    // Adds a record at the end of layer index; the other fields are fixed strings the tests never
    // read.
    void addRecord(const QString &file, int index, int code, int type, const QByteArray &value)
    {
        m_xml.addKeyRecord(path(file).constData(), QByteArray::number(index).constData(),
            QByteArray::number(code).constData(), "k", QByteArray::number(type).constData(), "1",
            "1", value.constData());
    }

    // The configuration indexes that the list file holds, as numbers.
    QList<int> listIndexes()
    {
        IndexNameList list;
        m_xml.listMacroEntries(path(m_paths.list).constData(), list);
        QList<int> out;
        for (const IndexNamePair &p : list)
            out << xmltext::readNumber(p.index);
        return out;
    }

    // The configuration indexes that a layer file holds; an exported file is read the same way.
    QList<int> layerIndexes(const QString &file)
    {
        IndexNameList list;
        m_xml.listProfileConfigs(path(file).constData(), list);
        QList<int> out;
        for (const IndexNamePair &p : list)
            out << xmltext::readNumber(p.index);
        return out;
    }

    // A configuration 1 as the editor's first opening leaves it.
    void firstConfig(bool dedicated = false)
    {
        // Registers index 1 in the list, then writes the default configuration into both layer
        // files.
        m_xml.addMacroEntry(path(m_paths.list).constData(), "1", "NewConfig1");
        writeDefaultConfig(m_xml, m_paths, 1, dedicated);
    }

private slots:
    // Runs before each test. The temporary directory lives as long as the test object, so earlier
    // tests' files and backups are removed before createFiles starts afresh.
    void init()
    {
        QVERIFY(m_dir.isValid());
        const QString folder = m_dir.filePath("VK108/SN1");
        QDir().mkpath(folder);
        m_paths = pathsIn(folder);
        for (const QString &f : { m_paths.list, m_paths.defaultLayer, m_paths.fn1Layer,
                 m_paths.defaultLayer + ".bak", m_paths.fn1Layer + ".bak" })
            QFile::remove(f);
        QVERIFY(createFiles(m_xml, m_paths));
    }

    void nextIndex_data()
    {
        // The lowest positive index not yet taken: {1,2,4} gives 3, {2,3} gives 1, {1,2,3} gives
        // 4.
        QTest::addColumn<QList<int>>("indexes");
        QTest::addColumn<int>("next");
        QTest::newRow("empty") << QList<int>() << 1;
        QTest::newRow("gap") << QList<int> { 1, 2, 4 } << 3;
        QTest::newRow("no 1") << QList<int> { 2, 3 } << 1;
        QTest::newRow("full") << QList<int> { 1, 2, 3 } << 4;
    }
    void nextIndex()
    {
        QFETCH(QList<int>, indexes);
        QFETCH(int, next);
        QCOMPARE(nextConfigIndex(entries(indexes)), next);
    }

    void namesNeverRepeat()
    {
        // The number counts up past taken names: with NewConfig3 and NewConfig4 taken, 3 gives
        // NewConfig5.
        QCOMPARE(generatedName(3, { "Arcade" }), QString("NewConfig3"));
        QCOMPARE(generatedName(3, { "NewConfig3", "NewConfig4" }), QString("NewConfig5"));
        QVERIFY(fitsStoredName(QString(63, 'a')));
        QVERIFY(!fitsStoredName(QString(63, 'a') + "b"));
        // The limit is in bytes: 63 ASCII bytes fit, 64 do not, and 32 two-byte characters also
        // make 64.
        QVERIFY(!fitsStoredName(QString(32, QChar(0x00E9)))); // 64 bytes of UTF-8
    }

    void defaultConfigMatchesGolden_data()
    {
        QTest::addColumn<bool>("dedicated");
        QTest::addColumn<QString>("golden");
        QTest::newRow("Fn model") << false << "defaultconfig3_fn.xml";
        QTest::newRow("dedicated FN1 model") << true << "defaultconfig3_fn1.xml";
    }
    void defaultConfigMatchesGolden()
    {
        QFETCH(bool, dedicated);
        QFETCH(QString, golden);
        // Writes configuration 3; both layer files must then match, byte for byte, the golden file
        // for the model kind.
        writeDefaultConfig(m_xml, m_paths, 3, dedicated);
        const QByteArray expected = bytesOf(QStringLiteral(VELMARK_ONBOARD_TEST_DATA "/") + golden);
        // Without this check, a missing golden file would read as empty and the failure would be
        // less clear.
        QVERIFY(!expected.isEmpty());
        QCOMPARE(bytesOf(m_paths.defaultLayer), expected);
        QCOMPARE(bytesOf(m_paths.fn1Layer), expected);
        // A config that is not there changes neither file.
        removeConfig(m_xml, m_paths, 9);
        QCOMPARE(bytesOf(m_paths.defaultLayer), expected);
        QCOMPARE(bytesOf(m_paths.fn1Layer), expected);
    }

    // Remap to A, an FN1 key, a gap entry and a key with two records.
    void shownRecordsTakeFirstPerKey()
    {
        // The default configuration already holds the -10 record, which comes first in the list.
        firstConfig();
        addRecord(m_paths.defaultLayer, 1, 30, 0, "4");
        addRecord(m_paths.defaultLayer, 1, 57, 0, "-20");
        addRecord(m_paths.defaultLayer, 1, -1, -1, "0");
        addRecord(m_paths.defaultLayer, 1, 31, 3, "2");
        addRecord(m_paths.defaultLayer, 1, 31, 0, "5");
        QStringList shown;
        for (const CustomKeyInfo &r : shownRecords(m_xml, m_paths.defaultLayer, 1))
            shown << QStringLiteral("%1:%2:%3").arg(r.keyCode, r.operateType, r.Value);
        // The -1 gap entry is not shown, and only key 31's first record (type 3) is kept.
        QCOMPARE(shown, QStringList({ "-10:0:-10", "30:0:4", "57:0:-20", "31:3:2" }));
    }

    void presetOnFn1Layer()
    {
        firstConfig();
        setFn1Key(m_xml, m_paths, 1, 57, "Caps Lock");
        // QWERTY applied to the FN1 layer of configuration 1 on a model without a dedicated FN1
        // key.
        QVERIFY(applyPreset(m_xml, m_paths, Fn1Layer, 1, "VK108", QWERTY, false));
        // The FN1 layer is the preset's first configuration under index 1 ...
        const QStringList fn1 = records(m_paths.fn1Layer, 1);
        // The preset fills the layer with 132 records: identity remaps like 4:0:4, the -10 record
        // and -1 gap entries.
        QCOMPARE(fn1.size(), 132);
        QVERIFY(fn1.contains("4:0:4"));
        QVERIFY(fn1.contains("-10:0:-10"));
        QVERIFY(fn1.contains("-1:-1:0"));
        ProfileInfo info;
        m_xml.readProfileInfo(path(m_paths.fn1Layer).constData(), "1", &info);
        QCOMPARE(QByteArray(info.name), QByteArray("Profile_QWERTY"));
        // ... and the Default layer lost its FN1 key.
        QCOMPARE(records(m_paths.defaultLayer, 1), QStringList({ "-10:0:-10" }));
    }

    void presetLayouts_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("record");
        QTest::newRow("QWERTY Q") << int(QWERTY) << "20:0:20";
        // On the Mac layout, code 227 sends 226; a layout number with no preset of its own falls
        // back to QWERTY, where 227 sends itself.
        QTest::newRow("Mac left Win sends Alt") << int(Mac) << "227:0:226";
        QTest::newRow("Dvorak Q sends apostrophe") << int(Dvorak) << "20:0:52";
        QTest::newRow("other number is QWERTY") << 7 << "227:0:227";
    }
    void presetLayouts()
    {
        QFETCH(int, layout);
        QFETCH(QString, record);
        firstConfig();
        QVERIFY(applyPreset(m_xml, m_paths, DefaultLayer, 1, "VK108", layout, false));
        QVERIFY(records(m_paths.defaultLayer, 1).contains(record));
    }

    void dedicatedPresetKeepsFn1Key()
    {
        firstConfig(true);
        // On a dedicated FN1 model the FN1 key 251 is kept; records() lists the FN1 layer's
        // duplicate records one by one.
        QVERIFY(applyPreset(m_xml, m_paths, DefaultLayer, 1, "VK61", QWERTY, true));
        QCOMPARE(records(m_paths.fn1Layer, 1),
            QStringList({ "251:0:-20", "41:0:41", "251:0:-20", "41:0:41" }));
        const QStringList def = records(m_paths.defaultLayer, 1);
        QVERIFY(def.contains("251:0:-20"));
        QVERIFY(def.contains("38:2:2,38"));
        // The -10 record that the non-dedicated default writes is absent here.
        QVERIFY(!def.contains("-10:0:-10"));
    }

    void missingPresetKeepsLayer()
    {
        firstConfig();
        addRecord(m_paths.defaultLayer, 1, 30, 0, "4");
        const QByteArray before = bytesOf(m_paths.defaultLayer);
        // VK68 has no preset: the call fails and the layer stays byte-identical.
        QVERIFY(!applyPreset(m_xml, m_paths, DefaultLayer, 1, "VK68", QWERTY, false));
        QCOMPARE(bytesOf(m_paths.defaultLayer), before);
    }

    void cleanLayer_data()
    {
        QTest::addColumn<bool>("keep");
        QTest::addColumn<QStringList>("cleaned");
        QTest::addColumn<QStringList>("other");
        // keep decides whether the FN1 key 57 survives the clean. Either way the FN1 layer's own
        // record 20 goes; with keep false, 57 goes from the Default layer too.
        QTest::newRow("yes") << true << QStringList { "-10:0:-10", "57:0:-20" }
                             << QStringList { "-10:0:-10", "30:0:4", "57:0:-20" };
        QTest::newRow("no") << false << QStringList { "-10:0:-10" }
                            << QStringList { "-10:0:-10", "30:0:4" };
    }
    void cleanLayer()
    {
        QFETCH(bool, keep);
        QFETCH(QStringList, cleaned);
        QFETCH(QStringList, other);
        firstConfig();
        addRecord(m_paths.defaultLayer, 1, 30, 0, "4");
        addRecord(m_paths.defaultLayer, 1, 57, 0, "-20");
        addRecord(m_paths.fn1Layer, 1, 20, 0, "5");
        OnboardFiles::cleanLayer(m_xml, m_paths, Fn1Layer, 1, keep, false);
        QCOMPARE(records(m_paths.fn1Layer, 1), cleaned);
        QCOMPARE(records(m_paths.defaultLayer, 1), other);
    }

    void fn1KeysAndEmptying()
    {
        firstConfig();
        setFn1Key(m_xml, m_paths, 1, 57, "Caps Lock");
        setFn1Key(m_xml, m_paths, 1, 58, "F1");
        // setFn1Key writes the same record, in the same order, to both layers.
        for (const QString &file : { m_paths.defaultLayer, m_paths.fn1Layer })
            QCOMPARE(records(file, 1), QStringList({ "-10:0:-10", "57:0:-20", "58:0:-20" }));
        // An FN1 key goes from both layers, an ordinary key from the current one only.
        addRecord(m_paths.defaultLayer, 1, 30, 0, "4");
        addRecord(m_paths.fn1Layer, 1, 30, 0, "5");
        // Emptying works from the FN1 layer: the FN1 key 57 leaves both files, key 30 leaves only
        // this one, and a second emptying of 30 finds nothing and returns false.
        QVERIFY(emptyKey(m_xml, m_paths, Fn1Layer, 1, 57));
        QVERIFY(emptyKey(m_xml, m_paths, Fn1Layer, 1, 30));
        QVERIFY(!emptyKey(m_xml, m_paths, Fn1Layer, 1, 30));
        QCOMPARE(
            records(m_paths.defaultLayer, 1), QStringList({ "-10:0:-10", "58:0:-20", "30:0:4" }));
        QCOMPARE(records(m_paths.fn1Layer, 1), QStringList({ "-10:0:-10", "58:0:-20" }));
    }

    // A second export into the same file replaces it only when told (the user agreed).
    void exportReplacesWhenToldAndImportAddsOne()
    {
        firstConfig();
        addRecord(m_paths.defaultLayer, 1, 30, 0, "4");
        addRecord(m_paths.fn1Layer, 1, 31, 0, "5");
        const QString out = m_dir.filePath("Work.xml");
        // The first export creates the file; the appended marker shows whether a later export
        // rewrites it.
        QVERIFY(exportConfig(m_xml, m_paths, 1, out));
        QFile written(out);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray first = written.readAll();
        written.close();
        QVERIFY(written.open(QIODevice::WriteOnly | QIODevice::Append));
        written.write("<!-- mine -->");
        written.close();
        // Without the replace flag, the existing file is refused and keeps its contents, marker
        // included.
        QVERIFY(!exportConfig(m_xml, m_paths, 1, out));
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), first + "<!-- mine -->");
        written.close();
        QVERIFY(exportConfig(m_xml, m_paths, 1, out, true));
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), first);
        written.close();
        // The export holds two configurations: 1 from the Default layer and 2 from the FN1 layer,
        // as the import below shows.
        QCOMPARE(layerIndexes(out), QList<int>({ 1, 2 }));

        // Importing under index 2 adds one list entry; configuration 1 goes into the Default layer
        // and configuration 2 into the FN1 layer.
        QVERIFY(importConfig(m_xml, m_paths, out, 2, "NewConfig2", false));
        QCOMPARE(listIndexes(), QList<int>({ 1, 2 }));
        QCOMPARE(records(m_paths.defaultLayer, 2), QStringList({ "-10:0:-10", "30:0:4" }));
        QCOMPARE(records(m_paths.fn1Layer, 2), QStringList({ "-10:0:-10", "31:0:5" }));
    }

    void importOfOneConfigGetsDefaultFn1Layer()
    {
        firstConfig(true);
        const QString one = m_dir.filePath("one.xml");
        m_xml.createFile(path(one).constData());
        // A file with a single, empty configuration 7.
        m_xml.addProfileConfig(path(one).constData(), "7", "Solo", "", "", 0);
        QVERIFY(importConfig(m_xml, m_paths, one, 2, "NewConfig2", true));
        // With only one configuration in the file, a dedicated model's FN1 layer gets its default
        // records, and the Default layer gets the empty configuration.
        QCOMPARE(records(m_paths.fn1Layer, 2), QStringList({ "251:0:-20", "41:0:41" }));
        QCOMPARE(records(m_paths.defaultLayer, 2), QStringList());
    }

    void refusedImportChangesNothing_data()
    {
        QTest::addColumn<int>("configs");
        QTest::addColumn<bool>("listEntries");
        QTest::newRow("no config") << 0 << false;
        QTest::newRow("three configs") << 3 << false;
        // Files with no configuration, with three, or with list entries instead of configurations
        // must all be refused.
        QTest::newRow("a list file") << 1 << true;
    }
    void refusedImportChangesNothing()
    {
        QFETCH(int, configs);
        QFETCH(bool, listEntries);
        firstConfig();
        const QString bad = m_dir.filePath("bad.xml");
        m_xml.createFile(path(bad).constData());
        for (int i = 1; i <= configs; ++i) {
            const QByteArray key = QByteArray::number(i);
            if (listEntries)
                m_xml.addMacroEntry(path(bad).constData(), key.constData(), "x");
            else
                m_xml.addProfileConfig(path(bad).constData(), key.constData(), "x", "", "", 0);
        }
        const QByteArray list = bytesOf(m_paths.list);
        const QByteArray def = bytesOf(m_paths.defaultLayer);
        const QByteArray fn1 = bytesOf(m_paths.fn1Layer);
        // A refused import must leave all three files byte-identical.
        QVERIFY(!importConfig(m_xml, m_paths, bad, 2, "NewConfig2", false));
        QCOMPARE(bytesOf(m_paths.list), list);
        QCOMPARE(bytesOf(m_paths.defaultLayer), def);
        QCOMPARE(bytesOf(m_paths.fn1Layer), fn1);
    }

    void failedImportWriteRestoresFiles()
    {
        firstConfig();
        const QString out = m_dir.filePath("Restore.xml");
        QVERIFY(exportConfig(m_xml, m_paths, 1, out));
        const QByteArray list = bytesOf(m_paths.list);
        const QByteArray def = bytesOf(m_paths.defaultLayer);
        // The FN1 layer file cannot be written: its folder takes no new file.
        QFile::remove(m_paths.fn1Layer);
        // A directory now sits where the FN1 layer file should be, so writing it fails partway
        // through the import.
        QDir().mkpath(m_paths.fn1Layer);
        QVERIFY(!importConfig(m_xml, m_paths, out, 2, "NewConfig2", false));
        QCOMPARE(bytesOf(m_paths.list), list);
        QCOMPARE(bytesOf(m_paths.defaultLayer), def);
        // The directory must go, or later tests could not create the FN1 layer file.
        QDir(m_paths.fn1Layer).removeRecursively();
    }

    void lostListFileKeepsLayersAsBackup()
    {
        firstConfig();
        addRecord(m_paths.defaultLayer, 1, 30, 0, "4");
        const QByteArray def = bytesOf(m_paths.defaultLayer);
        const QByteArray fn1 = bytesOf(m_paths.fn1Layer);
        QFile::remove(m_paths.list);
        // With the list file lost, createFiles saves both old layer files as .bak copies and
        // starts a Default layer with no configurations.
        QVERIFY(createFiles(m_xml, m_paths));
        QCOMPARE(bytesOf(m_paths.defaultLayer + ".bak"), def);
        QCOMPARE(bytesOf(m_paths.fn1Layer + ".bak"), fn1);
        QVERIFY(layerIndexes(m_paths.defaultLayer).isEmpty());
    }
};

// Runs with no window system; only files are checked.
QTEST_GUILESS_MAIN(TestOnboardFiles)
#include "test_onboardfiles.moc"
