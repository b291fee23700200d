#include "xmlfile.h"

#include "ddatamanager.h"
#include "xmldocumentcache.h"
#include "xmlsavebatch.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>

namespace {

// Only regular files are parsed: a folder or a pipe at the path counts as missing.
bool isRegularFile(const char *path)
{
    struct stat info;
    return ::stat(path, &info) == 0 && S_ISREG(info.st_mode);
}

bool isReadOnly(const QString &name)
{
    const QFileInfo info(name);
    if (!info.exists())
        return false;
    const QFileDevice::Permissions writable
        = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return !info.isWritable() || !(info.permissions() & writable);
}

void logSaveFailure(const QString &name, const QString &reason)
{
    DDataManager::getInstance()->writeLog(
        QStringLiteral("XML save failed: %1 (%2)").arg(name, reason));
}

} // namespace

XmlFile::XmlFile(const char *path)
    : m_path(path ? path : "")
    , m_doc(new TiXmlDocument)
{
    // A batch may hold a newer document than the disk has (see XmlSaveBatch).
    if (!path || (!isRegularFile(path) && !XmlSaveBatch::isActive()))
        return;
    // A copy of the shared parsed document costs a fraction of a parse.
    if (const std::shared_ptr<const TiXmlDocument> shared = XmlDocumentCache::load(path)) {
        *m_doc = *shared;
        m_root = m_doc->RootElement();
    }
}

bool XmlFile::save() const
{
    return saveDocument(*m_doc, m_path.c_str());
}

bool XmlFile::saveAndShare()
{
    if (XmlSaveBatch::isActive()) {
        // Written when the batch ends; a save that is bound to fail fails now.
        const QString name = QFile::decodeName(QByteArray(m_path.c_str()));
        if (name.isEmpty() || isReadOnly(name)) {
            logSaveFailure(name,
                name.isEmpty() ? QStringLiteral("no path") : QStringLiteral("the file is read-only"));
            return false;
        }
        XmlSaveBatch::hold(m_path.c_str(), std::shared_ptr<const TiXmlDocument>(std::move(m_doc)));
        m_doc.reset(new TiXmlDocument);
        m_root = nullptr;
        return true;
    }
    if (!save())
        return false;
    XmlDocumentCache::adopt(m_path.c_str(), std::shared_ptr<const TiXmlDocument>(std::move(m_doc)));
    m_doc.reset(new TiXmlDocument);
    m_root = nullptr;
    return true;
}

std::unique_ptr<TiXmlDocument> XmlFile::takeDocument()
{
    m_root = nullptr;
    return std::move(m_doc);
}

QByteArray XmlFile::printed(const TiXmlDocument &doc)
{
    char *buffer = nullptr;
    std::size_t size = 0;
    FILE *stream = open_memstream(&buffer, &size);
    if (!stream)
        return QByteArray();
    doc.SaveFile(stream);
    std::fclose(stream);
    // The file is written as a text file of the platform whose files we exchange:
    // every line ends in CR LF.
    QByteArray bytes;
    bytes.reserve(static_cast<int>(size + size / 16));
    for (std::size_t i = 0; i < size; ++i) {
        if (buffer[i] == '\n')
            bytes.append('\r');
        bytes.append(buffer[i]);
    }
    std::free(buffer);
    return bytes;
}

bool XmlFile::saveDocument(const TiXmlDocument &doc, const char *path)
{
    const QString name = QFile::decodeName(QByteArray(path ? path : ""));
    XmlDocumentCache::invalidate(path);
    if (name.isEmpty()) {
        logSaveFailure(name, QStringLiteral("no path"));
        return false;
    }
    if (isReadOnly(name)) {
        logSaveFailure(name, QStringLiteral("the file is read-only"));
        return false;
    }
    const QByteArray bytes = printed(doc);
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly)) {
        logSaveFailure(name, file.errorString());
        return false;
    }
    if (file.write(bytes) != bytes.size()) {
        logSaveFailure(name, file.errorString());
        file.cancelWriting();
        return false;
    }
    const bool committed = file.commit();
    // Readers of the shared documents see the new file from now on.
    XmlDocumentCache::invalidate(path);
    if (!committed) {
        logSaveFailure(name, file.errorString());
        return false;
    }
    return true;
}

namespace xmlfind {

namespace {

const TiXmlElement *firstElement(const TiXmlElement *parent, const char *name)
{
    return name ? parent->FirstChildElement(name) : parent->FirstChildElement();
}

const TiXmlElement *nextElement(const TiXmlElement *element, const char *name)
{
    return name ? element->NextSiblingElement(name) : element->NextSiblingElement();
}

// The first child element (of that name, when one is given) that matches.
template<typename Match>
TiXmlElement *firstChild(const TiXmlElement *parent, Match match, const char *name = nullptr)
{
    if (!parent)
        return nullptr;
    for (const TiXmlElement *e = firstElement(parent, name); e; e = nextElement(e, name)) {
        if (match(e))
            return const_cast<TiXmlElement *>(e);
    }
    return nullptr;
}

bool equals(const char *a, const char *b)
{
    return a && b && std::strcmp(a, b) == 0;
}

} // namespace

TiXmlElement *byKey(const TiXmlElement *parent, const char *key)
{
    if (!key)
        return nullptr;
    if (TiXmlElement *indexed = byIndex(parent, key))
        return indexed;
    return withAnyAttribute(parent, key);
}

TiXmlElement *byIndex(const TiXmlElement *parent, const char *index)
{
    return withText(parent, "index", index);
}

TiXmlElement *child(const TiXmlElement *parent, const char *name)
{
    if (!parent)
        return nullptr;
    return const_cast<TiXmlElement *>(parent->FirstChildElement(name));
}

TiXmlElement *withText(
    const TiXmlElement *parent, const char *attribute, const char *text, const char *element)
{
    return firstChild(
        parent, [&](const TiXmlElement *e) { return equals(e->Attribute(attribute), text); },
        element);
}

TiXmlElement *withNumber(
    const TiXmlElement *parent, const char *attribute, int value, const char *element)
{
    return firstChild(
        parent,
        [&](const TiXmlElement *e) {
            const char *text = e->Attribute(attribute);
            return text && xmltext::readNumber(text) == value;
        },
        element);
}

TiXmlElement *withAnyAttribute(const TiXmlElement *parent, const char *text)
{
    return firstChild(parent, [&](const TiXmlElement *e) {
        for (const TiXmlAttribute *a = e->FirstAttribute(); a; a = a->Next()) {
            if (equals(a->Value(), text))
                return true;
        }
        return false;
    });
}

TiXmlElement *firstHaving(const TiXmlElement *parent, const char *attribute)
{
    return firstChild(parent, [&](const TiXmlElement *e) { return e->Attribute(attribute); });
}

} // namespace xmlfind

namespace xmlattr {

void setText(TiXmlElement *element, const char *name, const char *text)
{
    element->SetAttribute(name, text ? text : "");
}

void setNumber(TiXmlElement *element, const char *name, long long value)
{
    element->SetAttribute(name, xmltext::number(value).c_str());
}

int number(const TiXmlElement *element, const char *name, int fallback)
{
    const char *text = element ? element->Attribute(name) : nullptr;
    return text ? xmltext::readNumber(text) : fallback;
}

} // namespace xmlattr
