/*
 * Checks the day-file logger in several ways: how names and prefixes are formatted for given
 * dates, that lines append across separate openings of one folder, and that each line reaches disk
 * as soon as it is written. It also checks that over-long texts are cut to the line budget without
 * splitting UTF-8 characters, and that nothing is written when the folder is unusable or the
 * switch is not 1. Each test opens a LogCollectClass on a fresh temporary folder and reads back
 * every day file there through logLines.
 */
#include "logcollectclass.h"
#include "logfiles.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestLogCollect : public QObject
{
    Q_OBJECT

    // The lines of every day file in the folder, oldest day first: each run writes into the
    // file of the day it opened its log, which need not be today's when it is read.
    static QByteArray logLines(const QString &folder) { return testsupport::logText(folder); }

private slots:
    void namesAndPrefixes_data()
    {
        QTest::addColumn<QList<int>>("when");
        QTest::addColumn<QByteArray>("fileName");
        QTest::addColumn<QByteArray>("prefix");
        // Month 5 and day 7 stay one digit in both the name and the prefix, while hour 9, minute 5
        // and second 3 are padded to two digits.
        QTest::newRow("no leading zeros in the date") << QList<int> { 2022, 5, 7, 9, 5,
            3 } << QByteArray("2022-5-7_Log.txt") << QByteArray("2022-5-7 09:05:03");
        QTest::newRow("two-digit month and day")
            << QList<int> { 2022, 12, 25, 23, 59, 10 } << QByteArray("2022-12-25_Log.txt")
            << QByteArray("2022-12-25 23:59:10");
    }
    void namesAndPrefixes()
    {
        // The list holds year, month, day, hour, minute and second; the file name takes only the
        // first three.
        QFETCH(QList<int>, when);
        QFETCH(QByteArray, fileName);
        QFETCH(QByteArray, prefix);
        QCOMPARE(LogCollectClass::fileNameFor(when[0], when[1], when[2]), fileName);
        QCOMPARE(LogCollectClass::prefixFor(when[0], when[1], when[2], when[3], when[4], when[5]),
            prefix);
    }

    void linesAppendAcrossRuns()
    {
        // Each block destroys its logger before the next one opens, so the second run must append
        // to the same day file rather than truncate it.
        QTemporaryDir dir;
        {
            LogCollectClass log;
            QCOMPARE(log.openLogFile(QFile::encodeName(dir.path()), 1), 0);
            log.writeLogLine("first run");
        }
        {
            LogCollectClass log;
            QCOMPARE(log.openLogFile(QFile::encodeName(dir.path()), 1), 0);
            log.writeLogLine("second run");
        }
        const QList<QByteArray> lines = logLines(dir.path()).split('\n');
        QCOMPARE(lines.size(), 3); // two lines and the empty rest after the last LF
        QVERIFY(lines[0].endsWith("__first run"));
        QVERIFY(lines[1].endsWith("__second run"));
        // Lines end in a bare LF, with no CR before it.
        QVERIFY(!lines[0].contains('\r'));
        // A four-digit year, then month and day without a leading zero, then two-digit time
        // fields, then the __ separator before the text.
        const QRegularExpression form(
            QStringLiteral("^\\d{4}-[1-9]\\d?-[1-9]\\d? \\d\\d:\\d\\d:\\d\\d__"));
        QVERIFY(form.match(QString::fromUtf8(lines[0])).hasMatch());
    }

    void eachLineIsInTheFileOnceWritten()
    {
        // A program that is killed never closes its log: what it wrote must be there.
        QTemporaryDir dir;
        LogCollectClass log;
        QCOMPARE(log.openLogFile(QFile::encodeName(dir.path()), 1), 0);
        log.writeLogLine("before the crash");
        // Read while the logger is still open, so only what has already reached the file counts.
        QVERIFY(logLines(dir.path()).endsWith("__before the crash\n"));
        log.writeLogLine("and one more");
        QVERIFY(logLines(dir.path()).endsWith("__and one more\n"));
    }

    void longTextsAreCutWithinTheLine()
    {
        QTemporaryDir dir;
        {
            LogCollectClass log;
            QCOMPARE(log.openLogFile(QFile::encodeName(dir.path()), 1), 0);
            // A text of exactly MaxTextBytes is kept whole, while the 2000-byte one goes over and
            // must be cut.
            log.writeLogLine(QByteArray(LogCollectClass::MaxTextBytes, 'a'));
            log.writeLogLine(QByteArray(2000, 'b'));
            // 300 two-byte characters: the cut must not split one.
            log.writeLogLine(QString(300, QChar(0x00E9)).toUtf8());
        }

        const QList<QByteArray> lines = logLines(dir.path()).split('\n');
        QCOMPARE(lines.size(), 4);
        // The untouched text plus prefix, separator and LF fills the line budget exactly.
        QCOMPARE(lines[0].size() + 1, LogCollectClass::MaxLineBytes);
        QVERIFY(lines[0].endsWith(QByteArray(LogCollectClass::MaxTextBytes, 'a')));
        QVERIFY(lines[1].size() + 1 <= LogCollectClass::MaxLineBytes);
        QVERIFY(lines[2].size() + 1 <= LogCollectClass::MaxLineBytes);
        // Everything up to the first __ is the prefix, so only the logged text is kept.
        const QString text = QString::fromUtf8(lines[2].mid(lines[2].indexOf("__") + 2));
        QVERIFY(!text.contains(QChar::ReplacementCharacter));
        // Whatever count survived, the text is made only of é characters, so the cut fell between
        // two-byte sequences.
        QCOMPARE(text, QString(text.size(), QChar(0x00E9)));
    }

    void unwritableFolderLeavesLoggingOff_data()
    {
        QTest::addColumn<QByteArray>("folder");
        QTest::newRow("missing folder") << QByteArray("/nonexistent/velmark/LogCollect");
        // The folder given here is a 205-byte path.
        QTest::newRow("path over the limit") << QByteArray("/tmp/") + QByteArray(200, 'x');
    }
    void unwritableFolderLeavesLoggingOff()
    {
        QFETCH(QByteArray, folder);
        LogCollectClass log;
        // Both rows fail the open with the same code, 201.
        QCOMPARE(log.openLogFile(folder, 1), 201);
        log.writeLogLine("dropped"); // must neither crash nor write
        // The failed open and the dropped line must not create the folder.
        QVERIFY(!QDir(QString::fromUtf8(folder)).exists());
    }

    void switchOtherThanOneOpensNothing()
    {
        QTemporaryDir dir;
        LogCollectClass log;
        // A switch of 0 still returns 0, yet no file appears even after a write.
        QCOMPARE(log.openLogFile(QFile::encodeName(dir.path()), 0), 0);
        log.writeLogLine("dropped");
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 0);
    }
};

QTEST_GUILESS_MAIN(TestLogCollect)
#include "test_logcollect.moc"
