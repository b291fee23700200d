#include "fakedesktopservices.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestDesktopServices : public QObject
{
    Q_OBJECT
private slots:
    void openTarget_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("url");

        const int opened = int(DesktopServices::OpenResult::Opened);
        const int refused = int(DesktopServices::OpenResult::Refused);
        QTest::newRow("web address") << "https://example.org/a?b=c" << opened << ""
                                     << "https://example.org/a?b=c";
        QTest::newRow("mail address") << "mailto:someone@example.org" << opened << ""
                                      << "mailto:someone@example.org";
        QTest::newRow("executable") << "@exe" << opened << "@exe"
                                    << "";
        QTest::newRow("document") << "@doc" << opened << ""
                                  << "file://@doc";
        QTest::newRow("folder") << "@dir" << opened << ""
                                << "file://@dir";
        QTest::newRow("empty") << "" << refused << ""
                               << "";
        QTest::newRow("command line") << "rm -rf /tmp/x; echo" << refused << ""
                                      << "";
        QTest::newRow("missing file") << "/nonexistent/tool" << refused << ""
                                      << "";
        QTest::newRow("relative name") << "calc" << refused << ""
                                       << "";
        QTest::newRow("drive letter") << "C:\\Windows\\notepad.exe" << refused << ""
                                      << "";
        QTest::newRow("file address") << "file:///bin/sh" << refused << ""
                                      << "";
    }
    void openTarget()
    {
        QFETCH(QString, target);
        QFETCH(int, result);
        QFETCH(QString, program);
        QFETCH(QString, url);

        QTemporaryDir dir;
        const QString exe = dir.filePath("tool"), doc = dir.filePath("notes.txt");
        for (const QString &path : { exe, doc }) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QFile(exe).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        auto fill = [&](QString s) {
            return s.replace("@exe", exe).replace("@doc", doc).replace("@dir", dir.path());
        };

        FakeDesktopServices fake;
        QCOMPARE(int(DesktopServices::instance().openTarget(fill(target))), result);
        if (program.isEmpty()) {
            QVERIFY(fake.programs.isEmpty());
        } else {
            QCOMPARE(fake.programs.size(), 1);
            QCOMPARE(fake.programs[0].first, fill(program));
            QVERIFY(fake.programs[0].second.isEmpty());
        }
        if (url.isEmpty()) {
            QVERIFY(fake.urls.isEmpty());
        } else {
            QCOMPARE(fake.urls.size(), 1);
            QCOMPARE(fake.urls[0].toString(), fill(url));
        }
    }

    void failureIsReported()
    {
        FakeDesktopServices fake;
        fake.succeed = false;
        QCOMPARE(DesktopServices::instance().openTarget("https://example.org"),
            DesktopServices::OpenResult::Failed);
    }
};

QTEST_GUILESS_MAIN(TestDesktopServices)
#include "test_desktopservices.moc"
