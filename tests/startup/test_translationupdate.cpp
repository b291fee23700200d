// The translation update (scripts/update_translations.py) run on copies of the 15 .ts files:
// it keeps every context and message, a second run changes nothing, and an lupdate that
// would lose a text leaves the files as they were.
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

// Runs the Python update script on temporary copies of the .ts sources and checks their contents
// and hashes before and after.
class TestTranslationUpdate : public QObject
{
    Q_OBJECT

    struct Run
    {
        // Stays -1 when the script does not finish in time or does not exit normally.
        int exitCode = -1;
        QString output;
    };

    static QStringList tsFiles(const QString &folder)
    {
        // Lists only files and sorts them by name, so every loop over them and every snapshot sees
        // the same order.
        return QDir(folder).entryList({ QStringLiteral("*.ts") }, QDir::Files, QDir::Name);
    }

    static bool copySources(const QString &to)
    {
        const QString from = QStringLiteral(VELMARK_TS_DIR);
        const QStringList names = tsFiles(from);
        // Any other count fails the copy, so the tests never run on a partial set.
        if (names.size() != 15)
            return false;
        for (const QString &name : names) {
            if (!QFile::copy(from + '/' + name, to + '/' + name))
                return false;
        }
        return true;
    }

    // File name -> hash of its bytes.
    static QHash<QString, QByteArray> snapshot(const QString &folder)
    {
        // A file that cannot be opened is left out of the snapshot, so a comparison with an
        // earlier snapshot still shows a difference.
        QHash<QString, QByteArray> result;
        for (const QString &name : tsFiles(folder)) {
            QFile file(folder + '/' + name);
            if (file.open(QIODevice::ReadOnly))
                result.insert(
                    name, QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1));
        }
        return result;
    }

    // "context/source" -> translation, with "!" before the translation of a text the file
    // keeps only as obsolete.
    static QHash<QString, QString> messages(const QString &path)
    {
        // The key carries over from the last source seen; a source repeated within one context
        // keeps only its last translation.
        QHash<QString, QString> result;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return result;
        QXmlStreamReader xml(&file);
        QString context;
        QString key;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (xml.name() == QLatin1String("source")) {
                key = context + '/' + xml.readElementText();
            } else if (xml.name() == QLatin1String("translation")) {
                const QStringRef type = xml.attributes().value(QLatin1String("type"));
                const bool gone
                    = type == QLatin1String("vanished") || type == QLatin1String("obsolete");
                result.insert(
                    key, (gone ? QStringLiteral("!") : QString()) + xml.readElementText());
            }
        }
        return result;
    }

    static Run update(const QString &folder, const QStringList &extra = {})
    {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        // findExecutable gives an empty path when python3 is absent; initTestCase fails before any
        // test reaches this point.
        process.start(QStandardPaths::findExecutable(QStringLiteral("python3")),
            QStringList {
                QStringLiteral(VELMARK_UPDATE_SCRIPT), QStringLiteral("--ts-dir"), folder }
                + extra);
        Run run;
        // Waits up to two minutes; a script that hangs returns with exitCode -1 and no output.
        if (!process.waitForFinished(120000))
            return run;
        run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        // With merged channels the script's error text is in output too, and the tests search that
        // text.
        run.output = QString::fromUtf8(process.readAll());
        return run;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(!QStandardPaths::findExecutable(QStringLiteral("python3")).isEmpty());
    }

    // Every text of the files is still there with its translation; a text no longer in
    // the sources is only marked obsolete; a second run writes nothing.
    void keepsEveryTextAndSettles()
    {
        QTemporaryDir folder;
        QVERIFY(copySources(folder.path()));
        QHash<QString, QHash<QString, QString>> before;
        for (const QString &name : tsFiles(folder.path()))
            before.insert(name, messages(folder.filePath(name)));

        const Run first = update(
            folder.path(), { QStringLiteral("--lupdate"), QStringLiteral(VELMARK_LUPDATE) });
        QVERIFY2(first.exitCode == 0, qPrintable(first.output));
        for (const QString &name : tsFiles(folder.path())) {
            const QHash<QString, QString> after = messages(folder.filePath(name));
            QVERIFY(!after.isEmpty());
            // Every message present before must still exist with the same words. The "!" marker is
            // dropped on both sides, so a text the update turned obsolete passes as long as its
            // translation is kept.
            for (auto it = before[name].cbegin(); it != before[name].cend(); ++it) {
                QVERIFY2(after.contains(it.key()), qPrintable(name + ": " + it.key()));
                QString translation = after.value(it.key());
                // remove(0, 0) leaves an unmarked translation unchanged.
                translation.remove(0, translation.startsWith('!') ? 1 : 0);
                QCOMPARE(translation, it.value().mid(it.value().startsWith('!') ? 1 : 0));
            }
        }

        // The second run must report "nothing changed" and leave every hash as the first run left
        // it.
        const QHash<QString, QByteArray> settled = snapshot(folder.path());
        const Run second = update(
            folder.path(), { QStringLiteral("--lupdate"), QStringLiteral(VELMARK_LUPDATE) });
        QVERIFY2(second.exitCode == 0, qPrintable(second.output));
        QVERIFY2(
            second.output.contains(QLatin1String("nothing changed")), qPrintable(second.output));
        QCOMPARE(snapshot(folder.path()), settled);
    }

    // An lupdate that loses a text, or fails, leaves every file as it was and the command
    // fails.
    void lossLeavesTheFiles_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("said");
        // "ctx" removes the whole DMacroPage context. "msg" removes the first Record message of
        // each file. "tr" empties the Login translation. "fail" exits with code 3 before touching
        // any file.
        QTest::newRow("context dropped") << "ctx"
                                         << "context DMacroPage dropped";
        QTest::newRow("message dropped") << "msg"
                                         << "dropped";
        QTest::newRow("translation emptied") << "tr"
                                             << "lost its translation";
        QTest::newRow("lupdate fails") << "fail"
                                       << "lupdate failed";
    }

    void lossLeavesTheFiles()
    {
        QFETCH(QString, damage);
        QFETCH(QString, said);
        QTemporaryDir folder;
        QVERIFY(copySources(folder.path()));
        // A stand-in for lupdate that damages the files it is given (after "-ts").
        const QString fake = folder.filePath(QStringLiteral("fake-lupdate"));
        QFile script(fake);
        QVERIFY(script.open(QIODevice::WriteOnly));
        // The script edits in place every path that follows -ts in its arguments.
        script.write(QStringLiteral(R"(#!/usr/bin/env python3
import re, sys
damage = "%1"
if damage == "fail":
    sys.exit(3)
for path in sys.argv[sys.argv.index("-ts") + 1:]:
    text = open(path, encoding="utf-8").read()
    if damage == "ctx":
        text = re.sub(r"<context>\s*<name>DMacroPage</name>.*?</context>\s*", "", text, flags=re.S)
    elif damage == "msg":
        text = re.sub(r"<message>\s*<source>Record</source>.*?</message>\s*", "", text, count=1, flags=re.S)
    elif damage == "tr":
        text = re.sub(r"(<source>Login</source>\s*<translation)>[^<]*<", r"\1><", text)
    open(path, "w", encoding="utf-8").write(text)
)")
                         .arg(damage)
                         .toUtf8());
        script.close();
        // The owner's execute bit lets the update run the script directly by its path, through its
        // first line.
        QVERIFY(script.setPermissions(script.permissions() | QFileDevice::ExeOwner));

        const QHash<QString, QByteArray> before = snapshot(folder.path());
        const Run run = update(folder.path(), { QStringLiteral("--lupdate"), fake });
        // Every kind of damage, the plain failure included, must give a non-zero exit, the row's
        // message, "nothing written" and unchanged hashes.
        QVERIFY2(run.exitCode != 0, qPrintable(run.output));
        QVERIFY2(run.output.contains(said), qPrintable(run.output));
        QVERIFY2(run.output.contains(QLatin1String("nothing written")), qPrintable(run.output));
        QCOMPARE(snapshot(folder.path()), before);
    }
};

QTEST_GUILESS_MAIN(TestTranslationUpdate)
#include "test_translationupdate.moc"
