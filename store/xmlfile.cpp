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

XmlFile::XmlFile(const char *path, bool forEdit)
    : m_path(path ? path : "")
    , m_doc(new TiXmlDocument)
{
    if (forEdit && path && XmlSaveBatch::isActive()) {
        m_held = XmlDocumentCache::takeHeld(path);
        if (m_held) {
            m_root = m_held->RootElement();
            return;
        }
    }
    // A batch may hold a newer document than the disk has (see XmlSaveBatch).
    if (!path || (!isRegularFile(path) && !XmlSaveBatch::isActive()))
        return;
    // A copy of the shared parsed document costs a fraction of a parse.
    if (const std::shared_ptr<const TiXmlDocument> shared = XmlDocumentCache::load(path)) {
        *m_doc = *shared;
        m_root = m_doc->RootElement();
    }
}

XmlFile::~XmlFile()
{
    // Not saved: the batch keeps its document as it was.
    if (m_held)
        XmlDocumentCache::hold(m_path.c_str(), std::move(m_held));
}

bool XmlFile::save() const
{
    return saveDocument(m_held ? *m_held : *m_doc, m_path.c_str());
}

bool XmlFile::saveAndShare()
{
    if (XmlSaveBatch::isActive()) {
        // Written when the batch ends; a save that is bound to fail fails now.
        const QString name = QFile::decodeName(QByteArray(m_path.c_str()));
        if (name.isEmpty() || isReadOnly(name)) {
            logSaveFailure(name,
                name.isEmpty() ? QStringLiteral("no path") : QStringLiteral("the file is read-only"));
            // Nothing the batch holds for the file can be written: readers see the disk.
            m_held.reset();
            XmlDocumentCache::invalidate(m_path.c_str());
            return false;
        }
        XmlSaveBatch::hold(m_path.c_str(),
            m_held ? std::move(m_held) : std::shared_ptr<TiXmlDocument>(std::move(m_doc)));
        m_doc.reset(new TiXmlDocument);
        m_root = nullptr;
        return true;
    }
    if (!save())
        return false;
    XmlDocumentCache::adopt(m_path.c_str(),
        m_held ? std::move(m_held) : std::shared_ptr<const TiXmlDocument>(std::move(m_doc)));
    m_doc.reset(new TiXmlDocument);
    m_root = nullptr;
    return true;
}

std::unique_ptr<TiXmlDocument> XmlFile::takeDocument()
{
    m_root = nullptr;
    if (m_held) // the batch keeps its own; the caller gets a copy
        return std::make_unique<TiXmlDocument>(*m_held);
    return std::move(m_doc);
}

QByteArray XmlFile::printed(const TiXmlDocument &doc)
{
    // TinyXML prints to a stream; ours appends what it prints to the bytes as it comes,
    // turning every line end into CR LF on the way: the file is written as a text file of
    // the platform whose files we exchange.
    QByteArray bytes;
    const cookie_io_functions_t appendCrLf { nullptr,
        [](void *cookie, const char *data, size_t size) -> ssize_t {
            auto *out = static_cast<QByteArray *>(cookie);
            const char *at = data;
            const char *const end = data + size;
            while (at < end) {
                const auto *lineEnd
                    = static_cast<const char *>(std::memchr(at, '\n', size_t(end - at)));
                if (!lineEnd) {
                    out->append(at, int(end - at));
                    break;
                }
                out->append(at, int(lineEnd - at));
                out->append("\r\n", 2);
                at = lineEnd + 1;
            }
            return ssize_t(size);
        },
        nullptr, nullptr };
    FILE *stream = fopencookie(&bytes, "w", appendCrLf);
    if (!stream)
        return QByteArray();
    std::setvbuf(stream, nullptr, _IOFBF, 1 << 16);
    doc.SaveFile(stream);
    std::fclose(stream);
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
