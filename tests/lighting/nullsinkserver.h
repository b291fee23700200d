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

class NullSinkServer
{
public:
    NullSinkServer() { isolateClients(); }
    ~NullSinkServer() { stop(); }

    // Whether the server program is installed at all.
    static bool available() { return !program().isEmpty(); }

    // Starts the server and waits (up to 10 s) for its socket; false when it did not come up.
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
            if (QFileInfo::exists(socketPath()))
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
