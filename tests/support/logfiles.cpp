#include "logfiles.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QStandardPaths>

namespace testsupport {

QByteArray logText(const QString &path)
{
    const QDir folder(path);
    // File names carry the date without leading zeros ("2026-3-9_Log.txt"), so the
    // names' own order is not the days' order.
    static const QRegularExpression name(QStringLiteral("^(\\d+)-(\\d+)-(\\d+)_Log\\.txt$"));
    QMap<QDate, QString> byDay;
    for (const QString &file : folder.entryList(QDir::Files)) {
        const QRegularExpressionMatch m = name.match(file);
        if (m.hasMatch())
            byDay.insert(QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt()),
                folder.filePath(file));
    }
    QByteArray text;
    for (const QString &path : qAsConst(byDay)) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            text += file.readAll();
    }
    return text;
}

QByteArray logText()
{
    return logText(
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/LogCollect");
}

} // namespace testsupport
