// Saves replace the file whole: a process killed while saving, or a reader on another
// thread, finds the old or the new file, never a part of one.
#include "storefixture.h"
#include "xmlinterface.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QThread>
#include <QtTest>

#include <atomic>

namespace {

// A profile file of ten profiles with a key record for each of 104 keys, built through
// the store.
QByteArray largeProfileFile(xmlInterface &xml, const StoreFixture &f)
{
    const QByteArray path = f.path("quorexProFile.xml");
    xml.createFile(path);
    xml.addProfileConfig(path, "1", "Profile1", "", "", 0);
    for (int key = 4; key < 108; ++key) {
        const QByteArray code = QByteArray::number(key);
        xml.addKeyRecord(
            path, "1", code, "Key " + code, "6", "1", "0", "Some text typed by key " + code);
    }
    MacroInfo step;
    qstrcpy(step.mark, "0123456789abcdef");
    qstrcpy(step.delay, "25");
    xml.addBindMacro(path, "1", QList<MacroInfo>() << step << step << step, "1", "Macro1");
    for (int index = 2; index <= 10; ++index)
        xml.copyProfileConfig(path, index, path, "1");
    return path;
}

} // namespace

class TestAtomicSave : public QObject
{
    Q_OBJECT
    xmlInterface xml;

private slots:
    void killedWhileSavingLeavesAWholeFile()
    {
        StoreFixture f;
        const QByteArray path = largeProfileFile(xml, f);
        xml.writeProfileIndex(path, 1);
        const QByteArray first = f.read("quorexProFile.xml");
        xml.writeProfileIndex(path, 2);
        const QByteArray second = f.read("quorexProFile.xml");
        QVERIFY(first.size() > 100000);
        QVERIFY(first != second);

        for (int round = 0; round < 25; ++round) {
            QProcess child;
            child.start(SAVE_CHILD, { QString::fromLocal8Bit(path) });
            QVERIFY(child.waitForStarted());
            QVERIFY(child.waitForReadyRead(20000));
            QThread::msleep(QRandomGenerator::global()->bounded(40));
            child.kill();
            QVERIFY(child.waitForFinished());
            const QByteArray now = f.read("quorexProFile.xml");
            QVERIFY2(now == first || now == second,
                qPrintable(QString("round %1: %2 bytes").arg(round).arg(now.size())));
            IndexNameList profiles;
            xml.listProfileConfigs(path, profiles);
            QCOMPARE(profiles.size(), 10);
        }
    }

    void readerOnAnotherThreadSeesWholeFiles()
    {
        StoreFixture f;
        const QByteArray path = largeProfileFile(xml, f);
        std::atomic<bool> done { false };
        int reads = 0;
        int incomplete = 0;
        QThread *reader = QThread::create([&] {
            xmlInterface own;
            while (!done) {
                QList<MacroInfo> steps;
                own.readBindMacroSteps(path, "10", "1", "Macro1", steps);
                ++reads;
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
