/*
 * Names, exports, imports and resets profiles through xmlInterface, with ExportFile putting export
 * results in place. Every export is written to export.xml inside a QTemporaryDir and then passed
 * to ExportFile::place as bytes. When replace is off and an existing user file already holds
 * profiles, its bytes are first copied into the staging file, so the new profile is added to them.
 * The staging folder is removed when its QTemporaryDir goes out of scope, so each staged file is
 * read back before the function returns.
 */
#include "profilefile.h"

#include "exportfile.h"
#include "xmlinterface.h"
#include "xmltext.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include "debuglines.h"

namespace ProfileFile {

int nextIndex(const IndexNameList &list)
{
    // The new index is one past the last entry's number, not past the largest; an empty list gives
    // 2.
    const int last = list.isEmpty() ? 1 : xmltext::readNumber(list.last().index);
    return last + 1;
}

QByteArray storedName(const QString &name)
{
    const QByteArray utf8 = name.toUtf8();
    // The UTF-8 bytes are cut to the length xmltext::boundedLength reports within MaxNameBytes.
    return utf8.left(static_cast<int>(xmltext::boundedLength(utf8.constData(), MaxNameBytes)));
}

QString exportFileName(const QString &profileName)
{
    QString name = profileName;
    for (QChar &c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            c = QLatin1Char('_');
    }
    // An empty name becomes "_", since replacing no characters at 0 inserts one, and a leading dot
    // is replaced: ".x/y" gives "_x_y.xml" and "" gives "_.xml".
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')))
        name.replace(0, name.isEmpty() ? 0 : 1, QLatin1Char('_'));
    return name + QStringLiteral(".xml");
}

QString exportFilePath(const QString &folder, const QString &profileName)
{
    return QDir(folder).filePath(exportFileName(profileName));
}

namespace {

// Whether the bytes are an export file of profiles (see isExportFile).
bool isExportDocument(const QByteArray &bytes)
{
    // Parse reads a C string, which ends at the first NUL, so any bytes after a NUL would go
    // unchecked; such input is rejected.
    if (bytes.contains('\0'))
        return false;
    TiXmlDocument doc;
    doc.Parse(bytes.constData(), nullptr, TIXML_ENCODING_UTF8);
    if (doc.Error())
        return false;
    const TiXmlElement *root = nullptr;
    // Only declarations and comments may stand beside the root; text or a second element rejects
    // the document.
    for (const TiXmlNode *node = doc.FirstChild(); node; node = node->NextSibling()) {
        if (node->ToDeclaration() || node->ToComment())
            continue;
        if (root || !node->ToElement())
            return false;
        root = node->ToElement();
    }
    if (!root || root->ValueStr() != "Parameters")
        return false;
    int configs = 0;
    // Every other child of Parameters must be a config element, and at least one must be present.
    for (const TiXmlNode *node = root->FirstChild(); node; node = node->NextSibling()) {
        if (node->ToComment())
            continue;
        const TiXmlElement *child = node->ToElement();
        if (!child || child->ValueStr() != "config")
            return false;
        ++configs;
    }
    return configs > 0;
}

// Exports the profile into the staged file and puts the result in place of the export
// file (ExportFile::place: never through a link, never over a read-only file).
bool exportStaged(xmlInterface &xml, const QByteArray &source, const QByteArray &key,
    const QString &staged, const QString &exportPath, bool replace, ExportFile::Failure *failure)
{
    const QByteArray stagedName = QFile::encodeName(staged);
    if (!xml.exportProfileConfig(
            source.constData(), stagedName.constData(), key.constData(), nullptr, false))
        return false;
    QFile file(staged);
    // The staged result is read back whole and passed as bytes, so place never receives the
    // staging path.
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return ExportFile::place(exportPath, file.readAll(), replace, failure);
}

// Adds the profile to the export file there: its bytes, read without following a link,
// take the profile in a staging folder and the result is put in place of the file as a
// replace would (ExportFile::place: never through a link, never over a read-only file).
bool appendToExport(xmlInterface &xml, const QByteArray &source, const QByteArray &key,
    const QString &exportPath, const QByteArray &existing, ExportFile::Failure *failure)
{
    QTemporaryDir staging;
    if (!staging.isValid())
        return false;
    const QString staged = staging.filePath(QStringLiteral("export.xml"));
    {
        QFile file(staged);
        if (!file.open(QIODevice::WriteOnly) || file.write(existing) != existing.size())
            return false;
    }
    // The staged copy already holds the existing profiles, so the result replaces the file.
    return exportStaged(xml, source, key, staged, exportPath, true, failure);
}

} // namespace

bool isExportFile(const QString &path)
{
    if (ExportFile::find(path) != ExportFile::Found::UserFile)
        return false;
    QByteArray bytes;
    return ExportFile::readUserFile(path, &bytes) && isExportDocument(bytes);
}

bool exportProfile(xmlInterface &xml, const QString &profilePath, const QString &index,
    const QString &exportPath, bool replace, ExportFile::Failure *failure)
{
    const QByteArray source = QFile::encodeName(profilePath);
    const QByteArray key = index.toUtf8();
    // Appending is tried only when replace is off and the path is a user file holding a valid
    // export document. A failed read returns false; a file with any other content falls through to
    // a new export.
    if (!replace && ExportFile::find(exportPath) == ExportFile::Found::UserFile) {
        QByteArray existing;
        if (!ExportFile::readUserFile(exportPath, &existing, failure))
            return false;
        if (isExportDocument(existing))
            return appendToExport(xml, source, key, exportPath, existing, failure);
    }
    // A new file, made aside and then put in place whole.
    QTemporaryDir staging;
    if (!staging.isValid())
        return false;
    const QString staged = staging.filePath(QStringLiteral("export.xml"));
    xml.createFile(QFile::encodeName(staged).constData());
    return exportStaged(xml, source, key, staged, exportPath, replace, failure);
}

bool importProfile(xmlInterface &xml, const QString &profilePath, const QString &sourcePath)
{
    const QByteArray source = QFile::encodeName(sourcePath);
    IndexNameList pairs;
    // Each listed config is logged, but only the last one is imported.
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
    // The name is read before the config is removed, so the empty config added in its place keeps
    // it under the same key, with 1 or 0 marking a mouse profile.
    xml.readProfileInfo(path.constData(), key.constData(), &info);
    xml.removeRootElement(path.constData(), key.constData());
    xml.addProfileConfig(path.constData(), key.constData(), info.name, "", "", mouse ? 1 : 0);
}

} // namespace ProfileFile
