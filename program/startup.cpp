#include "startup.h"

#include "systeminfo.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSharedMemory>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTextStream>
#include <QThread>

#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

const char *const kInstanceKey = "VelmarkKeyboard1.0";
const char *const kCrashMessageArgument = "--crash-message";

QString instanceKey()
{
    return QString::fromLatin1(kInstanceKey) + QLatin1Char('-') + QString::number(::getuid());
}

QString crashDumpFolder(const char *argv0)
{
    // The application object names the data folder after the program file: the generic
    // data folder plus the file name of argv[0] (no organisation name is set).
    QByteArray program(argv0 ? argv0 : "");
    const int slash = program.lastIndexOf('/');
    if (slash >= 0)
        program = program.mid(slash + 1);
    QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (!program.isEmpty())
        folder += QLatin1Char('/') + QFile::decodeName(program);
    return folder + QStringLiteral("/dump");
}

bool isCrashMessageStart(int argc, char **argv)
{
    return argc == 2 && argv[1] && std::strcmp(argv[1], kCrashMessageArgument) == 0;
}

QString ownExecutablePath()
{
    return QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
}

bool createInstanceSegment(QSharedMemory &segment, int waitMs)
{
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        {
            // Detaching the last attachment removes the segment: this clears one whose
            // copy was killed, and leaves one that a running copy holds.
            QSharedMemory leftover(segment.key());
            if (leftover.attach())
                leftover.detach();
        }
        if (segment.create(1, QSharedMemory::ReadWrite))
            return true;
        if (waited.elapsed() >= waitMs)
            return false;
        QThread::msleep(100);
    }
}

bool isPrivateFolder(const QString &folder)
{
    struct stat info;
    return !folder.isEmpty() && ::lstat(QFile::encodeName(folder).constData(), &info) == 0
        && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & 077) == 0;
}

QString instanceChannelFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime) && isPrivateFolder(runtime))
        return QDir::cleanPath(runtime);
    // Without a runtime folder of its own, the user's folders hold the channel (never the
    // shared temporary folder, where another account can make the name first).
    for (const QStandardPaths::StandardLocation location :
        { QStandardPaths::CacheLocation, QStandardPaths::AppDataLocation }) {
        const QString base = QStandardPaths::writableLocation(location);
        if (base.isEmpty() || !QDir::isAbsolutePath(base))
            continue;
        const QString folder = QDir::cleanPath(base + QStringLiteral("/instance"));
        QDir().mkpath(base);
        ::mkdir(QFile::encodeName(folder).constData(), 0700);
        if (isPrivateFolder(folder))
            return folder;
    }
    return QString();
}

int getWindowsVersion()
{
    const int code = SystemInfo::instance().versionCode();
    if (code != 0)
        QTextStream(stdout) << QSysInfo::prettyProductName() << Qt::endl;
    return code;
}

bool restartDetached(const QString &program, const QString &argument)
{
    return QProcess::startDetached(program, QStringList { argument });
}
