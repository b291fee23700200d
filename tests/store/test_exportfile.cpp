// Putting an export in place: what it refuses, why it failed, and what it does on a file
// system that refuses a rename that cannot replace.
#include "exportfile.h"
#include "keptpermissions.h"
#include "storefixture.h"
#include "xmlfile.h"

#include <QtTest>

#include <cerrno>
#include <optional>

#include <sys/stat.h>

class TestExportFile : public QObject
{
    Q_OBJECT

    static QFileDevice::Permissions readOnly()
    {
        return QFileDevice::ReadOwner | QFileDevice::ExeOwner;
    }
    static QFileDevice::Permissions readWrite()
    {
        return QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    }

private slots:
    void cleanup()
    {
        XmlFile::setWriteError(0);
        XmlFile::setFolderSyncError(0);
        ExportFile::setNoReplaceRenameRefused(false);
    }

    // Every failure leaves what was there and no temporary file, and says why.
    void failuresSayWhy_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<bool>("replace");
        QTest::addColumn<int>("problem");
        QTest::newRow("read-only file, replaced")
            << "read-only file" << true << int(ExportFile::Problem::ReadOnlyFile);
        QTest::newRow("read-only folder")
            << "read-only folder" << false << int(ExportFile::Problem::ReadOnlyFolder);
        QTest::newRow("disk full") << "disk full" << false << int(ExportFile::Problem::DiskFull);
        QTest::newRow("folder became a file")
            << "folder is a file" << false << int(ExportFile::Problem::FolderUnusable);
        QTest::newRow("folder gone")
            << "folder gone" << false << int(ExportFile::Problem::FolderUnusable);
        QTest::newRow("name taken, not replaced")
            << "taken" << false << int(ExportFile::Problem::NameTaken);
    }
    void failuresSayWhy()
    {
        QFETCH(QString, setting);
        QFETCH(bool, replace);
        QFETCH(int, problem);
        StoreFixture f;
        const QString folder = QFile::decodeName(f.path("out"));
        QString path = folder + "/Export.xml";
        QVERIFY(QDir().mkdir(folder));
        std::optional<testsupport::KeptPermissions> keptFolder, keptFile;
        if (setting == "read-only file" || setting == "taken") {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("before");
            old.close();
            if (setting == "read-only file") {
                keptFile.emplace(path);
                QVERIFY(old.setPermissions(QFileDevice::ReadOwner));
            }
        } else if (setting == "read-only folder") {
            keptFolder.emplace(folder);
            QVERIFY(QFile::setPermissions(folder, readOnly()));
        } else if (setting == "disk full") {
            XmlFile::setWriteError(ENOSPC);
        } else if (setting == "folder is a file") {
            QVERIFY(QDir(folder).removeRecursively());
            QFile file(folder);
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else if (setting == "folder gone") {
            path = folder + "/gone/Export.xml";
        }
        const QStringList before = f.entries();
        ExportFile::Failure failure;
        QVERIFY(!ExportFile::place(path, "new bytes", replace, &failure));
        QCOMPARE(int(failure.problem), problem);
        QCOMPARE(f.entries(), before);
        if (QFileInfo(folder).isDir()) {
            QFile::setPermissions(folder, readWrite());
            const QStringList inside
                = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
            QCOMPARE(inside.size(), QFileInfo::exists(path) ? 1 : 0);
        }
        if (QFileInfo::exists(path))
            QCOMPARE(StoreFixture::readPath(QFile::encodeName(path)), QByteArray("before"));
    }

    // The rename put the export in place; a folder that cannot be synced after it is
    // logged, and the export counts as done: a second one finds the name taken.
    void folderNotSyncedAfterTheRename_data()
    {
        QTest::addColumn<bool>("noReplaceRefused");
        QTest::newRow("rename") << false;
        QTest::newRow("exclusive create") << true;
    }
    void folderNotSyncedAfterTheRename()
    {
        QFETCH(bool, noReplaceRefused);
        StoreFixture f;
        ExportFile::setNoReplaceRenameRefused(noReplaceRefused);
        XmlFile::setFolderSyncError(EIO);
        const QString path = QFile::decodeName(f.path("Export.xml"));
        ExportFile::Failure failure;
        QVERIFY(ExportFile::place(path, "new bytes", false, &failure));
        QCOMPARE(failure.problem, ExportFile::Problem::None);
        QCOMPARE(f.read("Export.xml"), QByteArray("new bytes"));
        QVERIFY(!ExportFile::place(path, "other bytes", false, &failure));
        QCOMPARE(failure.problem, ExportFile::Problem::NameTaken);
        QVERIFY(ExportFile::place(path, "newer bytes", true, &failure));
        QCOMPARE(f.read("Export.xml"), QByteArray("newer bytes"));
        QCOMPARE(f.entries(), QStringList { "Export.xml" });
        QVERIFY(logText().contains("Export: folder not synced after the rename"));
    }

    // A folder whose names cannot be looked at is told, not taken for a full one.
    void freeNameInAFolderThatIsAFile()
    {
        StoreFixture f;
        const QString notFolder = QFile::decodeName(f.write("chosen", "a file"));
        ExportFile::Failure failure;
        int error = 0;
        QCOMPARE(
            ExportFile::find(notFolder + "/Export.xml", &error), ExportFile::Found::Unreachable);
        QCOMPARE(error, ENOTDIR);
        QCOMPARE(ExportFile::freePath(notFolder + "/Export.xml", &failure), QString());
        QCOMPARE(failure.problem, ExportFile::Problem::FolderUnusable);
    }

    // Where the file system refuses the rename that cannot replace (and hard links), the
    // name is made by an exclusive create: a free name gets the bytes whole, a taken one is
    // never replaced.
    void refusedNoReplaceRenameCreatesExclusively()
    {
        StoreFixture f;
        ExportFile::setNoReplaceRenameRefused(true);
        const QString fresh = QFile::decodeName(f.path("Fresh.xml"));
        QVERIFY(ExportFile::place(fresh, "fresh bytes", false));
        QCOMPARE(f.read("Fresh.xml"), QByteArray("fresh bytes"));
        QCOMPARE(f.entries(), QStringList { "Fresh.xml" });

        const QString taken = QFile::decodeName(f.write("Taken.xml", "mine"));
        ExportFile::Failure failure;
        QVERIFY(!ExportFile::place(taken, "other bytes", false, &failure));
        QCOMPARE(failure.problem, ExportFile::Problem::NameTaken);
        QCOMPARE(f.read("Taken.xml"), QByteArray("mine"));
        QCOMPARE(f.entries(), QStringList({ "Fresh.xml", "Taken.xml" }));
    }

    // A file read for an export is never read through a link, nor waited on as a pipe.
    void readUserFileTakesRegularFilesOnly()
    {
        StoreFixture f;
        const QString real = QFile::decodeName(f.write("Real.xml", "real"));
        const QString link = QFile::decodeName(f.path("Link.xml"));
        QVERIFY(QFile::link(real, link));
        const QString fifo = QFile::decodeName(f.path("Pipe.xml"));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QByteArray bytes;
        QVERIFY(ExportFile::readUserFile(real, &bytes));
        QCOMPARE(bytes, QByteArray("real"));
        QVERIFY(!ExportFile::readUserFile(link, &bytes));
        QVERIFY(!ExportFile::readUserFile(fifo, &bytes));
        QCOMPARE(ExportFile::find(link), ExportFile::Found::Link);
        QCOMPARE(ExportFile::find(fifo), ExportFile::Found::Special);
        QCOMPARE(ExportFile::find(QFile::decodeName(f.path("."))), ExportFile::Found::Folder);
    }
};

QTEST_GUILESS_MAIN(TestExportFile)
#include "test_exportfile.moc"
