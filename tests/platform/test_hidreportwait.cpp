// The real wait, on a pseudo-terminal standing in for a hidraw node: both are character
// devices that turn readable when the other side sends, and hang up when it goes away,
// as a removed HID device does.
#include "hidreportwait.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

#include <thread>

#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

namespace {

// A pseudo-terminal pair: the "device" writes on the master side; the wait watches the
// terminal side by its path.
struct FakeNode
{
    int master = -1;
    QString path;

    FakeNode()
    {
        master = posix_openpt(O_RDWR | O_NOCTTY);
        if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0)
            return;
        path = QString::fromLocal8Bit(ptsname(master));
        // Raw mode, so every byte sent is readable at once and nothing is echoed.
        const int terminal = open(ptsname(master), O_RDWR | O_NOCTTY);
        termios mode;
        if (terminal >= 0 && tcgetattr(terminal, &mode) == 0) {
            cfmakeraw(&mode);
            tcsetattr(terminal, TCSANOW, &mode);
        }
        if (terminal >= 0)
            close(terminal);
    }
    ~FakeNode() { unplug(); }

    bool send(const QByteArray &bytes)
    {
        return write(master, bytes.constData(), size_t(bytes.size())) == bytes.size();
    }
    void unplug()
    {
        if (master >= 0)
            close(master);
        master = -1;
    }
};

} // namespace

class TestHidReportWait : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { HidReportWait::setFactory({}); }

    // A report ends the wait; the copy on the waiting handle is taken off, so the next
    // wait sleeps again until the next report.
    void deviceReportEndsTheWait()
    {
        FakeNode node;
        QVERIFY(!node.path.isEmpty());
        auto wait = HidReportWait::create(node.path);
        QVERIFY(wait->watchesDevice());
        QCOMPARE(wait->wait(0), HidReportWait::TimedOut);
        QVERIFY(node.send(QByteArray(64, '\x04')));
        QCOMPARE(wait->wait(2000), HidReportWait::DeviceReady);
        QCOMPARE(wait->wait(0), HidReportWait::TimedOut);
        QVERIFY(node.send(QByteArray(64, '\x05')));
        QVERIFY(node.send(QByteArray(64, '\x06')));
        QCOMPARE(wait->wait(2000), HidReportWait::DeviceReady);
        QCOMPARE(wait->wait(0), HidReportWait::TimedOut);
    }

    // A wake from another thread ends a wait without a time-out; one that comes while
    // nobody waits ends the next wait, and only that one.
    void wakeEndsTheWait()
    {
        FakeNode node;
        auto wait = HidReportWait::create(node.path);
        std::thread waker([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            wait->wake();
        });
        QCOMPARE(wait->wait(-1), HidReportWait::Woken);
        waker.join();
        wait->wake();
        wait->wake();
        QCOMPARE(wait->wait(-1), HidReportWait::Woken);
        QCOMPARE(wait->wait(0), HidReportWait::TimedOut);
    }

    // A removed device is reported once; later waits no longer return at once because
    // of it, and wakes still work.
    void hangUpIsReportedOnce()
    {
        FakeNode node;
        auto wait = HidReportWait::create(node.path);
        QVERIFY(wait->watchesDevice());
        node.unplug();
        QCOMPARE(wait->wait(2000), HidReportWait::DeviceGone);
        QVERIFY(!wait->watchesDevice());
        QElapsedTimer slept;
        slept.start();
        QCOMPARE(wait->wait(50), HidReportWait::TimedOut);
        QVERIFY(slept.elapsed() >= 40);
        wait->wake();
        QCOMPARE(wait->wait(-1), HidReportWait::Woken);
    }

    // Paths that are not device nodes are not watched (a regular file would always read
    // as ready); the wait still serves wakes and time-outs.
    void pathsThatAreNoDeviceNode_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("missing") << "missing";
        QTest::newRow("regular file") << "file";
        QTest::newRow("Windows-style path") << "windows";
    }

    void pathsThatAreNoDeviceNode()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        QString path = dir.filePath("hidraw0");
        if (kind == "file") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(64, 'x'));
        } else if (kind == "windows") {
            path = "\\\\?\\hid#vid_3e41&pid_a108&mi_02#7&2c4f1a0b&0&0000#{4d1e55b2}";
        }
        auto wait = HidReportWait::create(path);
        QVERIFY(!wait->watchesDevice());
        QCOMPARE(wait->wait(10), HidReportWait::TimedOut);
        wait->wake();
        QCOMPARE(wait->wait(-1), HidReportWait::Woken);
    }

    // An installed factory decides; one that declines falls back to the real wait.
    void factoryIsUsedWhenInstalled()
    {
        FakeNode node;
        QStringList asked;
        HidReportWait::setFactory([&](const QString &path) {
            asked << path;
            return std::unique_ptr<HidReportWait>();
        });
        auto wait = HidReportWait::create(node.path);
        QCOMPARE(asked, QStringList({ node.path }));
        QVERIFY(wait && wait->watchesDevice());
        HidReportWait::setFactory({});
        HidReportWait::create(node.path);
        QCOMPARE(asked.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestHidReportWait)
#include "test_hidreportwait.moc"
