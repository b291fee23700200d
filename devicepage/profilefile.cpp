#include "profilefile.h"

#include "xmlinterface.h"
#include "xmltext.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include "debuglines.h"

namespace ProfileFile {

int nextIndex(const IndexNameList &list)
{
    const int last = list.isEmpty() ? 1 : xmltext::readNumber(list.last().index);
    return last + 1;
}

QByteArray storedName(const QString &name)
{
    const QByteArray utf8 = name.toUtf8();
    return utf8.left(static_cast<int>(xmltext::boundedLength(utf8.constData(), MaxNameBytes)));
}

QString exportFileName(const QString &profileName)
{
    QString name = profileName;
    for (QChar &c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            c = QLatin1Char('_');
    }
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')))
        name.replace(0, name.isEmpty() ? 0 : 1, QLatin1Char('_'));
    return name + QStringLiteral(".xml");
}

QString exportFilePath(const QString &folder, const QString &profileName)
{
    return QDir(folder).filePath(exportFileName(profileName));
}

bool exportProfile(xmlInterface &xml, const QString &profilePath, const QString &index,
    const QString &exportPath)
{
    const QByteArray target = QFile::encodeName(exportPath);
    if (!QFileInfo::exists(exportPath))
        xml.createFile(target.constData());
    return xml.exportProfileConfig(QFile::encodeName(profilePath).constData(),
        target.constData(), index.toUtf8().constData(), nullptr, false);
}

bool importProfile(xmlInterface &xml, const QString &profilePath, const QString &sourcePath)
{
    const QByteArray source = QFile::encodeName(sourcePath);
    IndexNameList pairs;
    xml.listProfileConfigs(source.constData(), pairs);
    for (const IndexNamePair &pair : qAsConst(pairs))
        qCDebug(velmarkDebug) << " key:" << pair.index << " Value:" << pair.name;
    if (pairs.isEmpty())
        return false;
    return xml.importProfileConfig(
        QFile::encodeName(profilePath).constData(), source.constData(), pairs.last().index);
}

void replaceWithEmpty(xmlInterface &xml, const QString &profilePath, int index, bool mouse)
{
    const QByteArray path = QFile::encodeName(profilePath);
    const QByteArray key = QByteArray::number(index);
    ProfileInfo info;
    xml.readProfileInfo(path.constData(), key.constData(), &info);
    xml.removeRootElement(path.constData(), key.constData());
    xml.addProfileConfig(path.constData(), key.constData(), info.name, "", "", mouse ? 1 : 0);
}

} // namespace ProfileFile
