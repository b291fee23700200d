/*
 * Turns logind's PrepareForSleep signal into the suspending() and resumed() signals, over a D-Bus
 * connection opened under a name unique to each notifier. start() runs listen() once. listen()
 * connects to the system bus or to the given address, checks that logind is registered or
 * activatable, and then subscribes onPrepareForSleep. A failure comes back to the caller as a log
 * line through `why`. instance() returns an installed double, or a logind notifier built on first
 * use and never freed.
 */
#include "powernotifier.h"

#include <QAtomicInt>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusError>

namespace {

const char *const kLogindService = "org.freedesktop.login1";
const char *const kLogindPath = "/org/freedesktop/login1";
const char *const kLogindManager = "org.freedesktop.login1.Manager";

QString connectionName()
{
    // The shared counter gives each notifier its own connection name, such as velmark-power-0 and
    // then velmark-power-1, so two notifiers never share one named connection.
    static QAtomicInt next;
    return QStringLiteral("velmark-power-%1").arg(next.fetchAndAddRelaxed(1));
}

} // namespace

// Listens to logind's PrepareForSleep on a bus connection of its own.
class LogindPowerNotifier final : public PowerNotifier
{
    Q_OBJECT
public:
    explicit LogindPowerNotifier(const QString &busAddress)
        : m_address(busAddress)
        , m_name(connectionName())
    {
    }

    ~LogindPowerNotifier() override
    {
        // The name is released even when the connection failed, since connectToBus registered it
        // either way.
        if (m_connected)
            QDBusConnection::disconnectFromBus(m_name);
    }

    bool start(QString *why) override
    {
        // A second start after a success subscribes nothing again, so each sleep still emits only
        // once.
        if (m_listening)
            return true;
        const QString failure = listen();
        if (failure.isEmpty())
            return m_listening = true;
        if (why)
            *why = failure;
        return false;
    }

private slots:
    void onPrepareForSleep(bool start)
    {
        // logind sends true just before the suspend and false after the resume.
        if (start)
            emit suspending();
        else
            emit resumed();
    }

private:
    // Empty when listening; otherwise why not.
    QString listen()
    {
        const QDBusConnection bus = m_address.isEmpty()
            ? QDBusConnection::connectToBus(QDBusConnection::SystemBus, m_name)
            : QDBusConnection::connectToBus(m_address, m_name);
        // Set before the connection is checked: a failed connectToBus still leaves the name
        // registered for the destructor to drop.
        m_connected = true;
        if (!bus.isConnected()) {
            const QDBusError error = bus.lastError();
            return QStringLiteral("Power notices: no system bus (%1)")
                .arg(error.isValid() ? error.message() : QStringLiteral("no connection"));
        }
        const QString service = QLatin1String(kLogindService);
        QDBusConnectionInterface *names = bus.interface();
        // Counting activatable names too accepts a logind that is not running yet but that the bus
        // would start on demand.
        const bool present = names
            && (names->isServiceRegistered(service).value()
                || names->activatableServiceNames().value().contains(service));
        if (!present)
            return QStringLiteral("Power notices: no logind on the system bus (%1 is not there)")
                .arg(service);
        QDBusConnection listener(bus);
        if (!listener.connect(service, QLatin1String(kLogindPath), QLatin1String(kLogindManager),
                QStringLiteral("PrepareForSleep"), this, SLOT(onPrepareForSleep(bool)))) {
            return QStringLiteral("Power notices: logind's PrepareForSleep can't be heard (%1)")
                .arg(listener.lastError().message());
        }
        return QString();
    }

    const QString m_address;
    const QString m_name;
    bool m_connected = false;
    bool m_listening = false;
};

namespace {

PowerNotifier *g_installed = nullptr;

} // namespace

PowerNotifier &PowerNotifier::instance()
{
    if (g_installed)
        return *g_installed;
    // Made once and kept for the process; setInstance(nullptr) later returns to this same object.
    static PowerNotifier *real = createLogind().release();
    return *real;
}

void PowerNotifier::setInstance(PowerNotifier *notifier)
{
    g_installed = notifier;
}

std::unique_ptr<PowerNotifier> PowerNotifier::createLogind(const QString &busAddress)
{
    return std::make_unique<LogindPowerNotifier>(busAddress);
}

#include "powernotifier.moc"
