#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

// Resident memory of this process from /proc/self/status, in MB: now ("VmRSS:") or its
// peak ("VmHWM:") since the start or the last reset of the peak.
inline double statusMegabytes(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').value(0).toDouble() / 1024;
    }
    return 0;
}
