/*
 * Checks how a kernel product text of hex vendor, product and version parts, together with a
 * device path, becomes the notice text used for device arrival. It also checks that a
 * FakeDeviceChangeNotifier takes over instance() while it lives and hands it back when it is
 * destroyed.
 */
#include "devicechangenotifier.h"
#include "fakedevicechangenotifier.h"

#include <QtTest>

class TestDeviceChangeNotifier : public QObject
{
    Q_OBJECT
private slots:
    void noticeText_data()
    {
        QTest::addColumn<QByteArray>("product");
        QTest::addColumn<QString>("text");
        const QString sys = "/sys/devices/pci0000:00/usb1/1-2";
        QTest::newRow("keyboard") << QByteArray("3e41/a108/100") << "usb#vid_3e41&pid_a108#" + sys;
        // The kernel drops leading zeros; the notice keeps four digits, as ids are matched
        // as four-digit texts.
        QTest::newRow("short ids") << QByteArray("416/3f00/1") << "usb#vid_0416&pid_3f00#" + sys;
        QTest::newRow("upper case") << QByteArray("C45/6565/1") << "usb#vid_0c45&pid_6565#" + sys;
        // An absent text, a lone part, non-hex digits or a five-digit id all yield an empty
        // notice.
        QTest::newRow("missing") << QByteArray() << QString();
        QTest::newRow("one part") << QByteArray("3e41") << QString();
        QTest::newRow("not hex") << QByteArray("zz/a108/1") << QString();
        QTest::newRow("too wide") << QByteArray("13e41/a108/1") << QString();
    }

    void noticeText()
    {
        QFETCH(QByteArray, product);
        QFETCH(QString, text);
        QCOMPARE(
            DeviceChangeNotifier::noticeText(product, "/sys/devices/pci0000:00/usb1/1-2"), text);
    }

    void installedDoubleReplacesTheSystem()
    {
        DeviceChangeNotifier *real = &DeviceChangeNotifier::instance();
        {
            FakeDeviceChangeNotifier fake;
            // Merely building the fake makes instance() return it.
            QCOMPARE(&DeviceChangeNotifier::instance(), static_cast<DeviceChangeNotifier *>(&fake));
            QSignalSpy arrived(
                &DeviceChangeNotifier::instance(), &DeviceChangeNotifier::deviceArrived);
            QVERIFY(DeviceChangeNotifier::instance().start());
            fake.arrive("usb#vid_3e41&pid_a108#x");
            // arrive emits deviceArrived carrying the given text unchanged, seen as the first
            // argument of the first caught signal.
            QCOMPARE(arrived.value(0).value(0).toString(), QString("usb#vid_3e41&pid_a108#x"));
        }
        // Leaving the block destroys the fake, and instance() is the system notifier again.
        QCOMPARE(&DeviceChangeNotifier::instance(), real);
        // The system monitor starts or reports that it cannot; either way nothing breaks.
        real->start();
    }
};

QTEST_GUILESS_MAIN(TestDeviceChangeNotifier)
#include "test_devicechangenotifier.moc"
