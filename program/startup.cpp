#include "startup.h"

#include "systeminfo.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSharedMemory>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTextStream>
#include <QThread>

#include <unistd.h>

const char *const kInstanceKey = "VelmarkKeyboard1.0";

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
