#include "damagedfile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

QString setDamagedFileAside(const QString &path)
{
    const QFileInfo file(path);
    const QDir folder = file.dir();
    const QString stem = file.fileName() + QStringLiteral(".damaged-")
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    // QFile::rename never replaces a file: a copy kept in the same second stays too.
    QString aside = stem;
    for (int n = 2; !QFile::rename(path, folder.filePath(aside)); ++n) {
        if (n > 99 || !file.exists())
            return QString();
        aside = stem + QLatin1Char('-') + QString::number(n);
    }
    return aside;
}
