// The rules of the profile file behind the profile panel: new indexes, stored names,
// export file names, export and import.
#include "keptpermissions.h"
#include "profilefile.h"
#include "xmlfile.h"
#include "xmlinterface.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {

// Builds a list whose entries carry the given indexes as decimal text, in the given order. Every
// name is "P" because nextIndex only looks at the indexes; qstrncpy stops at the field's size and
// ends the copy with a NUL.
IndexNameList pairs(const QList<int> &indexes)
{
    IndexNameList list;
    for (int index : indexes) {
        IndexNamePair pair;
        qstrncpy(pair.index, QByteArray::number(index).constData(), sizeof pair.index);
        qstrncpy(pair.name, "P", sizeof pair.name);
        list.append(pair);
    }
    return list;
}

} // namespace

class TestProfileRules : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // One xmlInterface serves every test: it writes the profile files the tests start from, reads
    // back what ProfileFile wrote, and is the object handed to exportProfile and importProfile.
    xmlInterface m_xml;

    // Paths inside m_dir, the temporary folder shared by all tests of this object.
    QString file(const QString &name) const { return m_dir.filePath(name); }

    // A profile file with the given (index, name) profiles.
    QString profileFile(const QString &name, const QList<QPair<int, QString>> &profiles)
    {
        // Writes the file through m_xml rather than by hand, so each test starts from the format
        // the program itself writes; the path is passed in the 8-bit encoding that
        // QFile::encodeName gives.
        const QString path = file(name);
        const QByteArray p = QFile::encodeName(path);
        m_xml.createFile(p.constData());
        // Each profile's index is stored as decimal text and its name as UTF-8; the remaining
        // fields are left empty and 0.
        for (const auto &profile : profiles)
            m_xml.addProfileConfig(p.constData(), QByteArray::number(profile.first).constData(),
                profile.second.toUtf8().constData(), "", "", 0);
        return path;
    }

    IndexNameList list(const QString &path)
    {
        IndexNameList result;
        // Reads the file's profiles back as (index, name) text pairs, in the order
        // listProfileConfigs reports them.
        m_xml.listProfileConfigs(QFile::encodeName(path).constData(), result);
        return result;
    }

    static QByteArray bytes(const QString &path)
    {
        QFile f(path);
        // A file that cannot be opened gives an empty array, so a missing file and an empty one
        // compare alike.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    void nextIndex_data()
    {
        // The rows pin the rule: one past the highest index in the list, a gap is never reused,
        // and the count plus one is not used. {1, 3} gives 4, not 2; {1, 2, 5} gives 6; an empty
        // list gives 2.
        QTest::addColumn<QList<int>>("indexes");
        QTest::addColumn<int>("next");
        QTest::newRow("1 2 3") << QList<int>{ 1, 2, 3 } << 4;
        QTest::newRow("2 deleted from 1 2 3") << QList<int>{ 1, 3 } << 4;
        QTest::newRow("3 deleted from 1 2 3") << QList<int>{ 1, 2 } << 3;
        QTest::newRow("no profile") << QList<int>{} << 2;
        QTest::newRow("gap kept") << QList<int>{ 1, 2, 5 } << 6;
    }

    void nextIndex()
    {
        QFETCH(QList<int>, indexes);
        QFETCH(int, next);
        QCOMPARE(ProfileFile::nextIndex(pairs(indexes)), next);
    }

    void storedNameIsCutAtACharacter_data()
    {
        // storedName turns the name into UTF-8 of at most 63 bytes, kept whole when shorter
        // (spaces are not trimmed) and cut only between characters; 70 ASCII letters keep 63.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("short") << "Game" << QByteArray("Game");
        QTest::newRow("spaces") << "   " << QByteArray("   ");
        QTest::newRow("70 ascii") << QString(70, 'a') << QByteArray(63, 'a');
        // 31 two-byte letters are 62 bytes; the 32nd would end at byte 64.
        QTest::newRow("two-byte letters") << QString(40, QChar(0x0416))
                                          << QString(31, QChar(0x0416)).toUtf8();
        // 21 three-byte letters fill exactly 63 bytes; the 22nd would end at byte 66.
        QTest::newRow("three-byte letters") << QString(30, QChar(0x6587))
                                            << QString(21, QChar(0x6587)).toUtf8();
    }

    void storedNameIsCutAtACharacter()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, stored);
        QCOMPARE(ProfileFile::storedName(name), stored);
    }

    void exportFileName_data()
    {
        // exportFileName keeps letters and spaces, Cyrillic included, turns each slash, backslash
        // and control character into an underscore, does the same to a leading dot so the file is
        // not hidden, gives "_" for an empty name, then appends ".xml". "../evil" traces as:
        // leading dot to "_", second dot kept, slash to "_", giving "_._evil.xml".
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("plain") << "Profile2" << "Profile2.xml";
        QTest::newRow("spaces and letters") << QString::fromUtf8("Мой профиль 1")
                                            << QString::fromUtf8("Мой профиль 1.xml");
        QTest::newRow("parent folder") << "../evil" << "_._evil.xml";
        QTest::newRow("separator") << "a/b" << "a_b.xml";
        QTest::newRow("backslash") << "a\\b" << "a_b.xml";
        QTest::newRow("hidden") << ".profile" << "_profile.xml";
        QTest::newRow("dot") << "." << "_.xml";
        QTest::newRow("control characters") << "a\tb\nc" << "a_b_c.xml";
        QTest::newRow("empty") << "" << "_.xml";
    }

    void exportFileName()
    {
        QFETCH(QString, name);
        QFETCH(QString, fileName);
        QCOMPARE(ProfileFile::exportFileName(name), fileName);
    }

    // The profile with index 2 named N goes into N.xml, root profileIndex 1, index kept;
    // a second export appends a second copy.
    void exportCopiesTheProfileWithItsIndex()
    {
        const QString device = profileFile("device.xml", { { 1, "One" }, { 2, "N" }, { 3, "T" } });
        // The folder must exist beforehand: exporting into a missing folder fails.
        QDir(m_dir.path()).mkdir("out1");
        const QString target = ProfileFile::exportFilePath(file("out1"), "N");
        QCOMPARE(target, file("out1/N.xml"));

        QVERIFY(ProfileFile::exportProfile(m_xml, device, "2", target));
        const QByteArray t = QFile::encodeName(target);
        // The exported file's root carries profileIndex 1, while the one config inside keeps the
        // device's index 2 and its name.
        QCOMPARE(m_xml.readProfileIndex(t.constData()), 1);
        IndexNameList exported = list(target);
        QCOMPARE(exported.size(), 1);
        QCOMPARE(QByteArray(exported[0].index), QByteArray("2"));
        QCOMPARE(QByteArray(exported[0].name), QByteArray("N"));
        // The file is written with an XML declaration naming UTF-8.
        QVERIFY(bytes(target).startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\""));

        // Exporting to the same file again appends rather than replaces, so two config elements
        // follow.
        QVERIFY(ProfileFile::exportProfile(m_xml, device, "2", target));
        QCOMPARE(bytes(target).count("<config "), 2);
        QCOMPARE(list(device).size(), 3); // the device's file is only read
    }

    // An earlier export that is read-only is left as it is: the export fails and says why,
    // and no save of the store's counts as failed (the user changed nothing).
    void appendIntoAReadOnlyExportSaysWhy()
    {
        const QString device = profileFile("device5.xml", { { 1, "One" }, { 2, "Two" } });
        const QString target = file("Earlier.xml");
        QVERIFY(ProfileFile::exportProfile(m_xml, device, "1", target));
        const testsupport::KeptPermissions keptFile(target);
        QVERIFY(QFile::setPermissions(target, QFileDevice::ReadOwner));
        const QByteArray before = bytes(target);
        // The spy must be in place before the failing export to see any saveFailed signal it
        // sends.
        QSignalSpy failedSaves(XmlSaveFailures::instance(), &XmlSaveFailures::saveFailed);
        ExportFile::Failure failure;
        // The fifth argument false asks for no replacement of the earlier file; failure receives
        // the reason.
        QVERIFY(!ProfileFile::exportProfile(m_xml, device, "2", target, false, &failure));
        QCOMPARE(failure.problem, ExportFile::Problem::ReadOnlyFile);
        // The read-only file keeps every byte it had.
        QCOMPARE(bytes(target), before);
        QCOMPARE(failedSaves.count(), 0);
        // Writable again, the same export adds the profile and keeps the permissions.
        QVERIFY(QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QVERIFY(ProfileFile::exportProfile(m_xml, device, "2", target, false, &failure));
        QCOMPARE(list(target).size(), 2);
        // stat reads the mode bits: after the append the file is still 0600, owner read and write,
        // exactly what setPermissions just set, so appending does not reset them.
        struct stat info;
        QCOMPARE(::stat(QFile::encodeName(target).constData(), &info), 0);
        QCOMPARE(info.st_mode & 0777, mode_t(0600));
        QFile::remove(target);
    }

    // Names that would leave the chosen folder or hide the file stay inside it.
    void exportStaysInTheChosenFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("parent folder") << "../evil";
        QTest::newRow("sub folder") << "a/b";
        QTest::newRow("absolute") << "/tmp/evil";
    }

    void exportStaysInTheChosenFolder()
    {
        QFETCH(QString, name);
        QTemporaryDir root;
        // chosen/a exists so that a name such as "a/b", had its separator been kept, would find a
        // real folder to write into; the check on chosen/a below then shows it stayed empty.
        QVERIFY(QDir(root.path()).mkpath("chosen/a"));
        // The device's file lives in m_dir, not in root, so root holds no file before the export;
        // the profile is named after the tested name.
        const QString device = profileFile("device.xml", { { 1, name } });
        const QString target = ProfileFile::exportFilePath(root.filePath("chosen"), name);
        // The target's folder must be the chosen folder itself, so "/tmp/evil" becomes a file
        // inside chosen rather than an absolute path.
        QCOMPARE(QFileInfo(target).absolutePath(), QFileInfo(root.filePath("chosen")).absoluteFilePath());
        QVERIFY(ProfileFile::exportProfile(m_xml, device, "1", target));
        // QDir::Hidden also lists dot files, so a file hidden by a leading dot would be caught
        // too; the names found are printed when the check fails.
        const QStringList outside = QDir(root.path()).entryList(QDir::Files | QDir::Hidden);
        QVERIFY2(outside.isEmpty(), qPrintable(outside.join(',')));
        QVERIFY(QDir(root.filePath("chosen/a")).entryList(QDir::Files).isEmpty());
        // Exactly one file: the export itself.
        QCOMPARE(QDir(root.filePath("chosen")).entryList(QDir::Files).size(), 1);
    }

    // A file of that name that is not a profile file is left alone and the export fails.
    void exportOverAForeignFileFails()
    {
        const QString device = profileFile("device2.xml", { { 1, "Keep" } });
        const QString target = file("Keep.xml");
        {
            QFile f(target);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("my notes");
        }
        QVERIFY(!ProfileFile::exportProfile(m_xml, device, "1", target));
        QCOMPARE(bytes(target), QByteArray("my notes"));
        // A target whose folder does not exist fails too.
        QVERIFY(!ProfileFile::exportProfile(m_xml, device, "1", file("missing/Keep.xml")));
        // So does an index the device's file does not hold: device2.xml has only index 1.
        QVERIFY(!ProfileFile::exportProfile(m_xml, device, "7", file("Seven.xml")));
    }

    // Only a regular file holding profiles alone is added to; anything else is left as it
    // is unless the new file may replace it (never a link).
    void exportIntoAnotherKind_data()
    {
        // Only the first row is a profile file: a Parameters root whose children are all config
        // elements. Each other row differs by one trait: another root, a macro child, a config
        // mixed with a macro, no children, not XML, an unclosed root, or a NUL byte inside.
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("exportFile");
        QTest::newRow("profiles") << QByteArray("<?xml version=\"1.0\" ?>\r\n<Parameters "
                                                "profileIndex=\"1\"><config index=\"4\" "
                                                "name=\"Old\"/></Parameters>\r\n")
                                  << true;
        QTest::newRow("notes") << QByteArray("<?xml version=\"1.0\" ?>\r\n<notes><config "
                                             "index=\"4\"/></notes>\r\n")
                               << false;
        QTest::newRow("macros") << QByteArray("<Parameters profileIndex=\"1\"><macro index=\"1\" "
                                              "name=\"M\"/></Parameters>")
                                << false;
        QTest::newRow("profiles and more") << QByteArray("<Parameters><config index=\"4\"/>"
                                                         "<macro index=\"1\"/></Parameters>")
                                           << false;
        QTest::newRow("empty root") << QByteArray("<Parameters profileIndex=\"1\"/>") << false;
        QTest::newRow("not XML") << QByteArray("my notes") << false;
        QTest::newRow("cut") << QByteArray("<Parameters><config index=\"4\"/>") << false;
        // The length 45 takes in the whole literal, NUL included, so the array holds the bytes
        // after the NUL as well; without it the array would stop at the NUL.
        QTest::newRow("NUL inside")
            << QByteArray("<Parameters><config index=\"4\"/>\0</Parameters>", 45) << false;
    }

    void exportIntoAnotherKind()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, exportFile);
        const QString device = profileFile("device3.xml", { { 1, "One" } });
        const QString target = file("Other.xml");
        {
            QFile f(target);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        // isExportFile must agree with whether a plain export succeeds on the same file.
        QCOMPARE(ProfileFile::isExportFile(target), exportFile);
        QCOMPARE(ProfileFile::exportProfile(m_xml, device, "1", target), exportFile);
        if (exportFile) {
            // Appending keeps the old config (index 4) and adds index 1, so two.
            QCOMPARE(list(target).size(), 2);
        } else {
            QCOMPARE(bytes(target), content);
            // Agreed: the file holds the one profile and nothing of before.
            QVERIFY(ProfileFile::exportProfile(m_xml, device, "1", target, true));
            QCOMPARE(list(target).size(), 1);
            QCOMPARE(QByteArray(list(target)[0].index), QByteArray("1"));
        }
        // Every row writes the same Other.xml, so it is removed before the next row.
        QFile::remove(target);
    }

    // A link in the export's place is never written through, nor replaced, even when it
    // leads to an export file of profiles.
    void exportNeverWritesThroughALink()
    {
        const QString device = profileFile("device4.xml", { { 1, "One" } });
        QTemporaryDir other;
        const QString real = other.filePath("Real.xml");
        // Real.xml is a valid profile file, which a plain export would add to if it were the
        // target itself.
        const QString before = "<?xml version=\"1.0\" ?>\r\n<Parameters profileIndex=\"1\"><config "
                               "index=\"4\" name=\"Old\"/></Parameters>\r\n";
        {
            QFile f(real);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(before.toUtf8());
        }
        const QString link = file("Linked.xml");
        QVERIFY(QFile::link(real, link));
        // isExportFile says no for the link itself, whatever the file it points to.
        QVERIFY(!ProfileFile::isExportFile(link));
        QVERIFY(!ProfileFile::exportProfile(m_xml, device, "1", link));
        QVERIFY(!ProfileFile::exportProfile(m_xml, device, "1", link, true));
        // Real.xml keeps its bytes and the link still stands, so nothing was written through it
        // nor put in its place.
        QCOMPARE(bytes(real), before.toUtf8());
        QVERIFY(QFileInfo(link).isSymLink());
        QFile::remove(link);
    }

    // The highest index of the file is imported as the device's highest + 1, named as in
    // the file.
    void importAppendsTheHighestWithTheNextIndex()
    {
        // Device indexes 1, 2 and 5 give next index 6; from the source only index 9 is taken, as
        // the highest, so "Low" is not imported.
        const QString device = profileFile("dev3.xml", { { 1, "A" }, { 2, "B" }, { 5, "C" } });
        const QString source = profileFile("src3.xml", { { 4, "Low" }, { 9, "Imported" } });
        QVERIFY(ProfileFile::importProfile(m_xml, device, source));
        const IndexNameList after = list(device);
        QCOMPARE(after.size(), 4);
        // The imported profile is the last in the device's file, with the new index and the
        // source's name.
        QCOMPARE(QByteArray(after.last().index), QByteArray("6"));
        QCOMPARE(QByteArray(after.last().name), QByteArray("Imported"));
        // The source file is only read.
        QCOMPARE(list(source).size(), 2);
    }

    // Two configs with the same index: the first in file order is imported.
    void importTakesTheFirstOfEqualIndexes()
    {
        const QString device = profileFile("dev4.xml", { { 1, "A" } });
        // Both have index 3, the source's highest; the one written first is imported.
        const QString source = profileFile("src4.xml", { { 3, "First" }, { 3, "Second" } });
        QVERIFY(ProfileFile::importProfile(m_xml, device, source));
        QCOMPARE(QByteArray(list(device).last().name), QByteArray("First"));
    }

    void importOfNothingFails_data()
    {
        QTest::addColumn<QByteArray>("content"); // null: no file
        // QByteArray() is null while QByteArray("") is empty but not null, which is how the first
        // two rows differ.
        QTest::newRow("no file") << QByteArray();
        QTest::newRow("empty file") << QByteArray("");
        QTest::newRow("not xml") << QByteArray("hello");
        // A Parameters root with no config elements holds nothing to import.
        QTest::newRow("root without profiles")
            << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\r\n"
                          "<Parameters profileIndex=\"1\" />\r\n");
    }

    void importOfNothingFails()
    {
        QFETCH(QByteArray, content);
        const QString device = profileFile("dev5.xml", { { 1, "A" } });
        const QByteArray before = bytes(device);
        const QString source = file("source5.xml");
        // Every row uses source5.xml, so any file an earlier row wrote is removed first.
        QFile::remove(source);
        if (!content.isNull()) {
            QFile f(source);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        QVERIFY(!ProfileFile::importProfile(m_xml, device, source));
        // A failed import leaves the device's file byte for byte as it was.
        QCOMPARE(bytes(device), before);
    }
};

// Runs the tests under a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(TestProfileRules)
#include "test_profilerules.moc"
