// Saves replace the file whole: a process killed while saving, or a reader on another
// thread, finds the old or the new file, never a part of one.
#include "keptpermissions.h"
#include "storefixture.h"
#include "xmlfile.h"
#include "xmlinterface.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <sys/stat.h>
#include <utime.h>

namespace {

// A profile file of ten profiles with a key record for each of 104 keys, built through
// the store.
QByteArray largeProfileFile(xmlInterface &xml, const StoreFixture &f)
{
    const QByteArray path = f.path("quorexProFile.xml");
    xml.createFile(path);
    xml.addProfileConfig(path, "1", "Profile1", "", "", 0);
    // Key codes 4 to 107 make 104 records, each with its own text. Ten copies of the profile bring
    // the file past the 100000 bytes the kill test requires.
    for (int key = 4; key < 108; ++key) {
        const QByteArray code = QByteArray::number(key);
        xml.addKeyRecord(
            path, "1", code, "Key " + code, "6", "1", "0", "Some text typed by key " + code);
    }
    // Three identical steps; the reader test counts any read with a different number of steps as
    // incomplete.
    MacroInfo step;
    qstrcpy(step.mark, "0123456789abcdef");
    qstrcpy(step.delay, "25");
    xml.addBindMacro(path, "1", QList<MacroInfo>() << step << step << step, "1", "Macro1");
    // Copies profile 1 into indexes 2 to 10, making the ten profiles listProfileConfigs must later
    // report.
    for (int index = 2; index <= 10; ++index)
        xml.copyProfileConfig(path, index, path, "1");
    return path;
}

// A save that renames a new file into place changes the inode; any rewrite moves the modification
// time.
struct FileState
{
    ino_t inode = 0;
    time_t modified = 0;
};

FileState stateOf(const QByteArray &path)
{
    // Zero-initialised, so a failed stat leaves both fields 0.
    struct stat info
    {
    };
    ::stat(path.constData(), &info);
    return FileState { info.st_ino, info.st_mtime };
}

// Sets the file's modification time an hour back, so that a rewrite shows.
void age(const QByteArray &path)
{
    // Both access and modification times move one hour back. st_mtime counts whole seconds, so
    // without this a save in the same second would look like no write.
    struct utimbuf times
    {
        std::time(nullptr) - 3600, std::time(nullptr) - 3600
    };
    ::utime(path.constData(), &times);
}

} // namespace

class TestAtomicSave : public QObject
{
    Q_OBJECT
    xmlInterface xml;

private slots:
    // The child also writes index 3 inside a batch. The check that only the index-1 or index-2
    // bytes are ever found means that inner value never reaches the disk.
    void killedWhileSavingLeavesAWholeFile()
    {
        StoreFixture f;
        const QByteArray path = largeProfileFile(xml, f);
        xml.writeProfileIndex(path, 1);
        const QByteArray first = f.read("quorexProFile.xml");
        xml.writeProfileIndex(path, 2);
        const QByteArray second = f.read("quorexProFile.xml");
        // A file this large takes long enough to write that a kill can land in the middle of a
        // save.
        QVERIFY(first.size() > 100000);
        QVERIFY(first != second);

        for (int round = 0; round < 25; ++round) {
            QProcess child;
            child.start(SAVE_CHILD, { QString::fromLocal8Bit(path) });
            QVERIFY(child.waitForStarted());
            // Waits for the child's first line, so at least one full save is done before the kill.
            QVERIFY(child.waitForReadyRead(20000));
            // A random 0 to 39 ms wait lands the kill at different points of a save.
            QThread::msleep(QRandomGenerator::global()->bounded(40));
            child.kill();
            QVERIFY(child.waitForFinished());
            const QByteArray now = f.read("quorexProFile.xml");
            QVERIFY2(now == first || now == second,
                qPrintable(QString("round %1: %2 bytes").arg(round).arg(now.size())));
            IndexNameList profiles;
            // The file must also parse and still hold all ten profiles.
            xml.listProfileConfigs(path, profiles);
            QCOMPARE(profiles.size(), 10);
        }
    }

    // Only the store's form counts as a leftover: a leading dot, this file's name, ".tmp-" and
    // exactly six ASCII letters or digits, as in ".quorexProFile.xml.tmp-Ab12cZ".
    void temporaryNamesNoUserPicks_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("leftover");
        QTest::newRow("store's form") << ".quorexProFile.xml.tmp-Ab12cZ" << true;
        QTest::newRow("user's backup") << "quorexProFile.xml.backup" << false;
        QTest::newRow("user's six letters") << "quorexProFile.xml.2024ok" << false;
        QTest::newRow("no dot") << "quorexProFile.xml.tmp-Ab12cZ" << false;
        QTest::newRow("five") << ".quorexProFile.xml.tmp-Ab12c" << false;
        QTest::newRow("seven") << ".quorexProFile.xml.tmp-Ab12cZ7" << false;
        QTest::newRow("not a letter") << ".quorexProFile.xml.tmp-Ab_2cZ" << false;
        QTest::newRow("not ASCII")
            << QString(".quorexProFile.xml.tmp-Ab2cZ") + QChar(0xe9) << false;
        QTest::newRow("another file") << ".quorexMacro.xml.tmp-Ab12cZ" << false;
    }
    void temporaryNamesNoUserPicks()
    {
        QFETCH(QString, entry);
        QFETCH(bool, leftover);
        QCOMPARE(XmlFile::isInterruptedSave(entry, "quorexProFile.xml"), leftover);
    }

    void leftoversOfTheStoreAloneAreRemoved()
    {
        StoreFixture f;
        const QByteArray path = f.path("quorexProFile.xml");
        xml.createFile(path);
        for (const char *name : { ".quorexProFile.xml.tmp-Ab12cZ", "quorexProFile.xml.backup",
                 "quorexProFile.xml.2024ok", ".quorexMacro.xml.tmp-Ab12cZ" })
            f.write(name, "x");
        // Of the four names written, only the one in the store's form for this file is removed;
        // the same form for another file stays.
        QCOMPARE(XmlFile::removeInterruptedSaves(QFile::decodeName(path)), 1);
        QCOMPARE(f.entries(),
            QStringList({ ".quorexMacro.xml.tmp-Ab12cZ", "quorexProFile.xml",
                "quorexProFile.xml.2024ok", "quorexProFile.xml.backup" }));
    }

    void unchangedBytesAreNotWritten()
    {
        StoreFixture f;
        const QByteArray path = f.path("quorexProFile.xml");
        xml.createFile(path);
        xml.addProfileConfig(path, "1", "Profile1", "", "", 0);
        age(path);
        const FileState before = stateOf(path);
        const QByteArray bytes = f.read("quorexProFile.xml");
        const quint64 failures = XmlFile::failedSaveCount();

        xml.writeProfileIndex(path, 1); // already 1
        // Writing back the value just read must not write the file either.
        xml.writeLightOpenOrClose(path, "1", xml.readLightOpenOrClose(path, "1"));
        QCOMPARE(f.read("quorexProFile.xml"), bytes);
        QCOMPARE(stateOf(path).inode, before.inode);
        QCOMPARE(stateOf(path).modified, before.modified);
        QCOMPARE(XmlFile::failedSaveCount(), failures);

        xml.writeProfileIndex(path, 2);
        // A new inode shows the file was replaced by a rename rather than rewritten in place; the
        // entries check confirms no temporary file remains.
        QVERIFY(stateOf(path).inode != before.inode);
        QVERIFY(stateOf(path).modified > before.modified);
        QCOMPARE(xml.readProfileIndex(path), 2);
        QCOMPARE(f.entries(), QStringList { "quorexProFile.xml" });
    }

    void failedSavesAreLoggedCountedAndAnnounced_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("read-only folder") << "folder";
        QTest::newRow("read-only file") << "file";
        QTest::newRow("missing folder") << "missing";
    }
    // Makes a save fail in one of three ways. Each must count one failure, emit saveFailed once
    // with the path, log the path, and leave the old bytes with no temporary file.
    void failedSavesAreLoggedCountedAndAnnounced()
    {
        QFETCH(QString, how);
        StoreFixture f;
        QByteArray path = f.path("sub/quorexProFile.xml");
        QVERIFY(QDir().mkpath(QFile::decodeName(f.path("sub"))));
        xml.createFile(path);
        const QByteArray before = StoreFixture::readPath(path);
        const QString folder = QFile::decodeName(f.path("sub"));
        const testsupport::KeptPermissions keptFile(QFile::decodeName(path));
        // With read and execute only, no new file can be created in the folder.
        if (how == "folder")
            QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        else if (how == "file")
            QFile::setPermissions(QFile::decodeName(path), QFileDevice::ReadOwner);
        else
            path = f.path("gone/quorexProFile.xml");
        QSignalSpy announced(XmlSaveFailures::instance(), &XmlSaveFailures::saveFailed);
        const quint64 failures = XmlFile::failedSaveCount();

        if (how == "missing")
            xml.createFile(path);
        else
            xml.writeProfileIndex(path, 4);

        // Write permission is restored before the checks, so a failing check still leaves a folder
        // the fixture can remove.
        QFile::setPermissions(
            folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QCOMPARE(XmlFile::failedSaveCount(), failures + 1);
        QCOMPARE(announced.size(), 1);
        QCOMPARE(announced.first().first().toString(), QFile::decodeName(path));
        QVERIFY(logText().contains("XML save failed: " + path));
        QCOMPARE(StoreFixture::readPath(f.path("sub/quorexProFile.xml")), before);
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden),
            QStringList { "quorexProFile.xml" });
    }

    // The rename put the new file in place; a folder that cannot be synced after it is
    // logged, and the save counts as done.
    void folderNotSyncedAfterTheRename()
    {
        StoreFixture f;
        const QByteArray path = f.path("quorexProFile.xml");
        xml.createFile(path);
        xml.addProfileConfig(path, "1", "Profile1", "", "", 0);
        QSignalSpy announced(XmlSaveFailures::instance(), &XmlSaveFailures::saveFailed);
        const quint64 failures = XmlFile::failedSaveCount();

        // From here until the reset, the folder sync after a rename reports EIO.
        XmlFile::setFolderSyncError(EIO);
        TiXmlDocument document;
        document.Parse("<Parameters profileIndex=\"7\"><config index=\"1\"/></Parameters>");
        // Saves a document with profileIndex 7; writeProfileIndex then sets 3, so the file must
        // equal that document with 3, printed the store's way.
        const bool saved = XmlFile::saveDocument(document, path.constData());
        xml.writeProfileIndex(path, 3);
        XmlFile::setFolderSyncError(0);

        QVERIFY(saved);
        QCOMPARE(xml.readProfileIndex(path), 3);
        document.RootElement()->SetAttribute("profileIndex", "3");
        QCOMPARE(StoreFixture::readPath(path), XmlFile::printed(document));
        // The sync error counts no failure and emits no signal; it is only logged with the
        // folder's absolute path.
        QCOMPARE(XmlFile::failedSaveCount(), failures);
        QCOMPARE(announced.size(), 0);
        QVERIFY(logText().contains("XML save: folder not synced after the rename: "
            + QFile::encodeName(QFileInfo(QFile::decodeName(path)).absolutePath())));
        QCOMPARE(f.entries(), QStringList { "quorexProFile.xml" });
    }

    // A reader with its own xmlInterface reads profile 10's macro while this thread saves 40
    // times. Any read that does not see exactly three steps counts as incomplete.
    void readerOnAnotherThreadSeesWholeFiles()
    {
        StoreFixture f;
        const QByteArray path = largeProfileFile(xml, f);
        // Atomic, so the reader's loop sees the stop set by this thread.
        std::atomic<bool> done { false };
        int reads = 0;
        int incomplete = 0;
        QThread *reader = QThread::create([&] {
            xmlInterface own;
            while (!done) {
                QList<MacroInfo> steps;
                own.readBindMacroSteps(path, "10", "1", "Macro1", steps);
                ++reads;
                // reads and incomplete are touched only by the reader, and are read here only
                // after wait() has returned.
                incomplete += steps.size() != 3;
            }
        });
        reader->start();
        for (int round = 0; round < 40; ++round)
            xml.writeProfileIndex(path, round % 2 + 1);
        done = true;
        reader->wait();
        delete reader;
        QVERIFY(reads > 0);
        QCOMPARE(incomplete, 0);
    }
};

QTEST_GUILESS_MAIN(TestAtomicSave)
#include "test_atomicsave.moc"
