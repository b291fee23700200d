#pragma once

// A private sound server for tests: one null sink (its monitor records silence unless
// something plays into it), reachable through the socket in $XDG_RUNTIME_DIR, started and
// killed by the test itself. Clients are kept from spawning a server of their own, so a
// test without this server sees no audio system at all.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <cstring>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

class NullSinkServer
{
public:
    NullSinkServer() { isolateClients(); }
    ~NullSinkServer() { stop(); }

    // Whether the server program is installed at all.
    static bool available() { return !program().isEmpty(); }

    // Starts the server and waits (up to 30 s) until its socket takes a connection; false
    // when it did not come up.
    bool start()
    {
        if (!available())
            return false;
        QFile::remove(socketPath());
        m_process.setProgram(program());
        m_process.setArguments({ "--daemonize=no", "--exit-idle-time=-1", "--disallow-exit", "-n",
            "--use-pid-file=no", "--load=module-null-sink", "--load=module-native-protocol-unix",
            "--log-target=stderr" });
        m_process.setStandardErrorFile(QProcess::nullDevice());
        m_process.setStandardOutputFile(QProcess::nullDevice());
        m_process.start();
        if (!m_process.waitForStarted(20000))
            return false;
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 30000) {
            if (acceptsConnections())
                return true;
            if (m_process.state() != QProcess::Running)
                return false;
            QThread::msleep(20);
        }
        return false;
    }

    // Kills the server (SIGKILL after a second of SIGTERM).
    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(1000)) {
            m_process.kill();
            m_process.waitForFinished(3000);
        }
    }

private:
    // The socket file appears when the server binds it, a moment before it listens: until
    // then a client's connection is refused.
    static bool acceptsConnections()
    {
        const QByteArray path = QFile::encodeName(socketPath());
        sockaddr_un address {};
        if (path.size() >= int(sizeof(address.sun_path)))
            return false;
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return false;
        const bool accepted
            = ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) == 0;
        ::close(fd);
        return accepted;
    }

    static QString program() { return QStandardPaths::findExecutable("pulseaudio"); }
    static QString runtimeDir() { return qEnvironmentVariable("XDG_RUNTIME_DIR"); }
    static QString socketPath() { return runtimeDir() + "/pulse/native"; }

    // Clients talk only to the socket in this test's runtime folder and never start a
    // server themselves.
    static void isolateClients()
    {
        qunsetenv("PULSE_SERVER");
        qunsetenv("PULSE_SINK");
        qunsetenv("PULSE_SOURCE");
        qunsetenv("DISPLAY");
        const QString conf = QDir(runtimeDir()).filePath("client.conf");
        QFile file(conf);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write("autospawn = no\n");
        qputenv("PULSE_CLIENTCONFIG", QFile::encodeName(conf));
    }

    QProcess m_process;
};
