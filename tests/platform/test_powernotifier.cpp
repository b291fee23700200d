// The suspend and resume notices from logind, heard on a private message bus of the test's
// own that stands in for the system bus.
#include "powernotifier.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

const char *const kLogind = "org.freedesktop.login1";

// A dbus-daemon of the test's own, listening in a temporary folder.
class PrivateBus
{
public:
    PrivateBus()
    {
        const QString config = m_folder.filePath("bus.conf");
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly))
            return;
        file.write(QStringLiteral(
            "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
            " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
            "<busconfig>\n"
            "  <type>custom</type>\n"
            "  <listen>unix:path=%1</listen>\n"
            "  <auth>EXTERNAL</auth>\n"
            "  <policy context=\"default\">\n"
            "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
            "    <allow eavesdrop=\"true\"/>\n"
            "    <allow own=\"*\"/>\n"
            "  </policy>\n"
            "</busconfig>\n")
                       .arg(m_folder.filePath("bus"))
                       .toUtf8());
        file.close();
        m_daemon.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_daemon.start(QStringLiteral("dbus-daemon"),
            { "--config-file=" + config, "--nofork", "--print-address=1" });
        if (!m_daemon.waitForStarted(30000))
            return;
        // The daemon prints its address once it listens.
        QElapsedTimer waited;
        waited.start();
        while (!m_daemon.canReadLine() && waited.elapsed() < 30000)
            m_daemon.waitForReadyRead(1000);
        m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    }
    ~PrivateBus()
    {
        m_daemon.kill();
        m_daemon.waitForFinished(30000);
    }
    QString address() const { return m_address; }

private:
    QTemporaryDir m_folder;
    QProcess m_daemon;
    QString m_address;
};

QDBusMessage prepareForSleep(bool start)
{
    QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"));
    signal << start;
    return signal;
}

// Returns once the bus has handled everything `connection` sent before: a call's answer
// comes after them.
void passedTheBus(const QDBusConnection &connection)
{
    connection.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.DBus"));
}

} // namespace

class TestPowerNotifier : public QObject
{
    Q_OBJECT

private slots:
    // Without a bus, or without logind on it, no notices come and the reason says which.
    void unavailable_data()
    {
        QTest::addColumn<bool>("runBus");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no bus") << false << "Power notices: no system bus";
        QTest::newRow("no logind") << true << "Power notices: no logind on the system bus";
    }
    void unavailable()
    {
        QFETCH(bool, runBus);
        QFETCH(QString, reason);
        std::unique_ptr<PrivateBus> bus;
        QString address = "unix:path=" + QDir::home().filePath("no-such-bus");
        if (runBus) {
            bus = std::make_unique<PrivateBus>();
            QVERIFY2(!bus->address().isEmpty(), "dbus-daemon did not start");
            address = bus->address();
        }
        std::unique_ptr<PowerNotifier> notifier = PowerNotifier::createLogind(address);
        QString why;
        QVERIFY(!notifier->start(&why));
        QVERIFY2(why.startsWith(reason), qPrintable(why));
    }

    // logind's PrepareForSleep(true) is the suspend, (false) the resume; the same signal
    // from anyone else on the bus is not.
    void suspendAndResume()
    {
        PrivateBus bus;
        QVERIFY2(!bus.address().isEmpty(), "dbus-daemon did not start");
        QDBusConnection logind = QDBusConnection::connectToBus(bus.address(), "fake-logind");
        QDBusConnection impostor = QDBusConnection::connectToBus(bus.address(), "impostor");
        QVERIFY(logind.isConnected() && impostor.isConnected());
        QVERIFY(logind.registerService(QLatin1String(kLogind)));

        std::unique_ptr<PowerNotifier> notifier = PowerNotifier::createLogind(bus.address());
        QString why;
        QVERIFY2(notifier->start(&why), qPrintable(why));
        QSignalSpy suspending(notifier.get(), &PowerNotifier::suspending);
        QSignalSpy resumed(notifier.get(), &PowerNotifier::resumed);

        QVERIFY(impostor.send(prepareForSleep(true)));
        passedTheBus(impostor);
        QVERIFY(logind.send(prepareForSleep(true)));
        QTRY_COMPARE_WITH_TIMEOUT(suspending.count(), 1, 30000);
        QCOMPARE(resumed.count(), 0);

        QVERIFY(impostor.send(prepareForSleep(false)));
        passedTheBus(impostor);
        QVERIFY(logind.send(prepareForSleep(false)));
        QTRY_COMPARE_WITH_TIMEOUT(resumed.count(), 1, 30000);
        // The bus handled the impostor's notices before logind's, and hands them on in
        // that order: had they been heard, they would have been counted by now.
        QCOMPARE(suspending.count(), 1);
        QCOMPARE(resumed.count(), 1);

        notifier.reset();
        QDBusConnection::disconnectFromBus("impostor");
        QDBusConnection::disconnectFromBus("fake-logind");
    }
};

QTEST_GUILESS_MAIN(TestPowerNotifier)
#include "test_powernotifier.moc"
