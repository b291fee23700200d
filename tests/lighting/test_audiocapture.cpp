// The loopback capture: the capture object over a scripted source, and the system's source
// against a private null-sink sound server.
#include "audiooutputdevices.h"
#include "dsoundcardaudiocapture.h"
#include "fakeloopbacksource.h"
#include "nullsinkserver.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

// Collects the blocks of a capture in the test's thread. The capture thread emits them;
// a QSignalSpy would be filled from that thread while the test reads it.
class BlockLog : public QObject
{
    Q_OBJECT
public:
    explicit BlockLog(DSoundCardAudioCapture *capture)
    {
        connect(
            capture, &DSoundCardAudioCapture::sigSendCaptureAudioData, this,
            [this](const QByteArray &block) { blocks.append(block); }, Qt::QueuedConnection);
    }
    int count() const { return blocks.size(); }

    QList<QByteArray> blocks;
};

class TestAudioCapture : public QObject
{
    Q_OBJECT
private slots:
    void blocksArriveAsOwnedCopies_data()
    {
        QTest::addColumn<QByteArray>("block");
        QTest::newRow("10 ms of silence") << FakeLoopbackSource::silence(441);
        QTest::newRow("1920 bytes of sine") << FakeLoopbackSource::sineOnBin(40, 480);
        QTest::newRow("odd size") << QByteArray("\x01\x02\x03", 3);
    }
    void blocksArriveAsOwnedCopies()
    {
        QFETCH(QByteArray, block);
        auto *source = new FakeLoopbackSource;
        DSoundCardAudioCapture capture { std::unique_ptr<LoopbackSource>(source) };
        QSignalSpy spy(&capture, &DSoundCardAudioCapture::sigSendCaptureAudioData);

        QVERIFY(!source->deliver(block)); // not started
        QCOMPARE(capture.startCapture(), 0);
        QVERIFY(capture.isCapturing());
        QByteArray scratch = block;
        QVERIFY(source->deliver(scratch));
        scratch.fill('\x55'); // the source reuses its buffer for the next block
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toByteArray(), block);

        QVERIFY(source->deliver(QByteArray())); // nothing to hand on
        QCOMPARE(spy.count(), 1);

        QCOMPARE(capture.stopCapture(), 0);
        QVERIFY(!capture.isCapturing());
        QVERIFY(!source->deliver(block));
        QCOMPARE(spy.count(), 1);
    }

    void startsOnceAndReportsFailure()
    {
        auto *source = new FakeLoopbackSource;
        DSoundCardAudioCapture capture { std::unique_ptr<LoopbackSource>(source) };
        source->startFails = true;
        QCOMPARE(capture.startCapture(), -1);
        QVERIFY(!capture.isCapturing());

        source->startFails = false;
        QCOMPARE(capture.startCapture(), 0);
        QCOMPARE(capture.startCapture(), 0); // a running capture is left as it is
        QCOMPARE(source->starts, 2);
    }

    void noServerRefusesStart()
    {
        NullSinkServer isolation; // clients may not spawn a server; none is started
        DSoundCardAudioCapture capture;
        QCOMPARE(capture.startCapture(), -1);
        QVERIFY(!capture.isCapturing());
        QCOMPARE(capture.stopCapture(), 0);
    }

    void capturesTheDefaultOutput()
    {
        if (!NullSinkServer::available())
            QSKIP("the sound server program is not installed (scripts/deps.sh installs it)");
        NullSinkServer server;
        QVERIFY(server.start());

        DSoundCardAudioCapture capture;
        BlockLog spy(&capture);
        QCOMPARE(capture.startCapture(), 0);
        QVERIFY(capture.isCapturing());
        QTRY_VERIFY_WITH_TIMEOUT(spy.count() >= 5, 20000);
        for (const QByteArray &block : qAsConst(spy.blocks)) {
            QVERIFY(!block.isEmpty());
            QCOMPARE(block.size() % 4, 0); // whole stereo frames of two 16-bit samples
            QCOMPARE(block.count('\0'), block.size()); // the null sink plays silence
        }

        QElapsedTimer stopping;
        stopping.start();
        QCOMPARE(capture.stopCapture(), 0);
        // The reads are 10 ms blocks, so the stop waits for one at most; how long it took
        // depends on the machine's load and is only reported.
        qInfo("stopped in %lld ms", stopping.elapsed());
        QVERIFY(!capture.isCapturing());
        QCoreApplication::processEvents(); // blocks queued before the stop
        const int afterStop = spy.count();
        QTest::qWait(60);
        QCOMPARE(spy.count(), afterStop);

        // A second start runs the whole start again.
        QCOMPARE(capture.startCapture(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(spy.count() > afterStop, 20000);
        QCOMPARE(capture.stopCapture(), 0);
    }

    void outputListNamesTheNullSink()
    {
        if (!NullSinkServer::available())
            QSKIP("the sound server program is not installed (scripts/deps.sh installs it)");
        NullSinkServer server;
        QVERIFY(server.start());
        const QStringList names = AudioOutputDevices::create()->outputNames();
        QVERIFY2(!names.isEmpty(), "no audio output listed");
        QVERIFY(!names.first().isEmpty());
        QCOMPARE(names.count(), QSet<QString>(names.begin(), names.end()).count());
    }

    void serverGoingAwayEndsTheThreadQuietly()
    {
        if (!NullSinkServer::available())
            QSKIP("the sound server program is not installed (scripts/deps.sh installs it)");
        NullSinkServer server;
        QVERIFY(server.start());
        DSoundCardAudioCapture capture;
        BlockLog spy(&capture);
        QCOMPARE(capture.startCapture(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(spy.count() >= 1, 20000);

        server.stop();
        QTest::qWait(200);
        QVERIFY(capture.isCapturing()); // until it is stopped
        QElapsedTimer stopping;
        stopping.start();
        QCOMPARE(capture.stopCapture(), 0);
        qInfo("stopped in %lld ms", stopping.elapsed());
        QCOMPARE(capture.startCapture(), -1);
    }
};

QTEST_GUILESS_MAIN(TestAudioCapture)
#include "test_audiocapture.moc"
