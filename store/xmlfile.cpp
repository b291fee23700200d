#include "xmlfile.h"

#include "damagedfile.h"
#include "ddatamanager.h"
#include "xmldocumentcache.h"
#include "xmlsavebatch.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Only regular files are parsed: a folder or a pipe at the path counts as missing.
bool isRegularFile(const char *path)
{
    struct stat info;
    return ::stat(path, &info) == 0 && S_ISREG(info.st_mode);
}

// A file or folder that is not writable, or has no write permission at all (which the
// administrator's account would otherwise ignore).
bool isWriteProtected(const QFileInfo &info)
{
    const QFileDevice::Permissions writable
        = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return !info.isWritable() || !(info.permissions() & writable);
}

// Whether the file or its folder refuses to be written.
QString readOnlyReason(const QString &name)
{
    const QFileInfo info(name);
    if (info.exists() && isWriteProtected(info))
        return QStringLiteral("the file is read-only");
    const QFileInfo folder(info.absolutePath());
    if (folder.isDir() && isWriteProtected(folder))
        return QStringLiteral("the folder is read-only");
    return QString();
}

// Length of the random tag that ends the name of a temporary file.
constexpr int kTemporaryTagLength = 6;

std::atomic<quint64> g_failedSaves { 0 };
Q_GLOBAL_STATIC(XmlSaveFailures, g_saveFailures)

void reportSaveFailure(const QString &name, const QString &reason)
{
    ++g_failedSaves;
    DDataManager::getInstance()->writeLog(
        QStringLiteral("XML save failed: %1 (%2)").arg(name, reason));
    if (XmlSaveFailures *failures = g_saveFailures())
        emit failures->saveFailed(name);
}

// Whether the file at name is a regular file holding exactly these bytes. Compared a block
// at a time: a large file is never held twice.
bool holdsBytes(const QString &name, const QByteArray &bytes)
{
    const QFileInfo info(name);
    if (!info.isFile() || info.size() != bytes.size())
        return false;
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    char block[1 << 16];
    qint64 at = 0;
    while (at < bytes.size()) {
        const qint64 got = file.read(block, sizeof block);
        if (got <= 0 || got > bytes.size() - at
            || std::memcmp(block, bytes.constData() + at, size_t(got)) != 0)
            return false;
        at += got;
    }
    return file.atEnd();
}

// Files up to this size are printed whole once; larger ones a block at a time, twice.
constexpr qint64 kWholePrintLimit = 8 << 20;

// The error every write of a save fails with, for tests (0: writes go through).
std::atomic<int> g_writeError { 0 };
// The error every folder sync fails with, for tests (0: syncs go through).
std::atomic<int> g_folderSyncError { 0 };

} // namespace

bool XmlFile::writeAll(int fd, const QByteArray &bytes)
{
    if (const int error = g_writeError.load()) {
        errno = error;
        return false;
    }
    const char *data = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        left -= written;
    }
    return true;
}

bool XmlFile::syncFolder(const QString &folder)
{
    if (const int error = g_folderSyncError.load()) {
        errno = error;
        return false;
    }
    const int fd
        = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    int result = ::fsync(fd);
    const int error = errno;
    ::close(fd);
    if (result != 0 && (error == EINVAL || error == EROFS || error == ENOTSUP))
        result = 0;
    errno = error;
    return result == 0;
}

int XmlFile::openTemporary(const QString &folder, const QString &fileName, QByteArray *temporary)
{
    const QString prefix = temporaryPrefix(fileName);
    static const char kTagCharacters[]
        = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        QString tag;
        for (int i = 0; i < kTemporaryTagLength; ++i)
            tag += QLatin1Char(kTagCharacters[QRandomGenerator::global()->bounded(62)]);
        *temporary = QFile::encodeName(folder + "/" + prefix + tag);
        const int fd = ::open(
            temporary->constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

namespace {

// Writes the bytes to a new temporary file beside name (".<file name>.tmp-" and six letters
// or digits, a name no user gives a file and that the leftover clean-up recognises), then
// renames it over name. The file keeps the permissions it had; a new file gets the usual
// ones (0666 less the umask). A symbolic link at name stays and its target is replaced.
bool replaceFile(const QString &name, const std::function<bool(int)> &write, QString *reason)
{
    QFileInfo target(name);
    if (target.isSymLink())
        target.setFile(target.symLinkTarget());
    QByteArray temporary;
    const int fd = XmlFile::openTemporary(target.absolutePath(), target.fileName(), &temporary);
    if (fd < 0) {
        *reason = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    struct stat old;
    if (::stat(QFile::encodeName(target.absoluteFilePath()).constData(), &old) == 0)
        ::fchmod(fd, old.st_mode & 07777);
    bool ok = write(fd);
    int error = errno;
    if (ok && ::fsync(fd) != 0 && errno != EINVAL && errno != EROFS) {
        ok = false;
        error = errno;
    }
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok
        && ::rename(temporary.constData(), QFile::encodeName(target.absoluteFilePath()).constData())
            != 0) {
        ok = false;
        error = errno;
    }
    // The new name is flushed to the disk. The file is in place once the rename is done:
    // a folder that cannot be synced leaves a log line, the save counts as done.
    if (ok && !XmlFile::syncFolder(target.absolutePath())) {
        const QString why = QString::fromLocal8Bit(std::strerror(errno));
        DDataManager::getInstance()->writeLog(
            QStringLiteral("XML save: folder not synced after the rename: %1 (%2)")
                .arg(target.absolutePath(), why));
    }
    if (!ok) {
        ::unlink(temporary.constData());
        *reason = QString::fromLocal8Bit(std::strerror(error));
    }
    return ok;
}

} // namespace

XmlFile::XmlFile(const char *path, bool forEdit)
    : m_path(path ? path : "")
    , m_doc(new TiXmlDocument)
{
    if (forEdit && path && XmlSaveBatch::isActive()) {
        m_held = XmlDocumentCache::takeHeld(path);
        if (m_held) {
            m_fromBatch = true;
            m_root = m_held->RootElement();
            return;
        }
    }
    // A batch may hold a newer document than the disk has (see XmlSaveBatch).
    if (!path || (!isRegularFile(path) && !XmlSaveBatch::isActive()))
        return;
    // The parsed document itself when nobody else reads it: a profile file of fifty
    // profiles takes longer to copy than the edit and its save together.
    if (forEdit) {
        m_held = XmlDocumentCache::takeParsed(path);
        if (m_held) {
            m_root = m_held->RootElement();
            return;
        }
    }
    // A copy of the shared parsed document costs a fraction of a parse.
    if (const std::shared_ptr<const TiXmlDocument> shared = XmlDocumentCache::load(path)) {
        *m_doc = *shared;
        m_root = m_doc->RootElement();
    }
}

XmlFile::~XmlFile()
{
    // Not saved: the batch keeps its document as it was; a document taken from the cache
    // is dropped (the file is parsed again).
    if (m_held && m_fromBatch)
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
        const QString readOnly = name.isEmpty() ? QStringLiteral("no path") : readOnlyReason(name);
        if (!readOnly.isEmpty()) {
            reportSaveFailure(name, readOnly);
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

namespace {

// TinyXML's printed form (what TiXmlDocument::SaveFile writes) with CR LF line ends, built
// straight into the bytes: the library prints through one formatted call per name,
// attribute and indent, which made printing most of the time of a save. Every line end
// becomes CR LF, those inside texts too: the file is written as a text file of the
// platform whose files we exchange.
class Printer
{
public:
    QByteArray out;
    // Given: the bytes go to it a block at a time instead of piling up in `out`; it
    // returns false to end the printing there.
    std::function<bool(const QByteArray &)> sink;

    // False when the sink ended the printing.
    bool document(const TiXmlDocument &doc)
    {
        if (sink)
            out.reserve(kBlock * 2);
        for (const TiXmlNode *node = doc.FirstChild(); node && !m_stopped;
             node = node->NextSibling()) {
            print(node, 0);
            out.append("\r\n", 2);
        }
        flush();
        return !m_stopped;
    }

private:
    static constexpr int kBlock = 1 << 16;
    bool m_stopped = false;

    void flush()
    {
        if (!sink || m_stopped || out.isEmpty())
            return;
        m_stopped = !sink(out);
        out.resize(0);
    }

    void lineEnd() { out.append("\r\n", 2); }
    void indent(int depth)
    {
        for (int i = 0; i < depth; ++i)
            out.append("    ", 4);
    }
    // As the library's formatted printing does: a text ends at its first NUL.
    void text(const std::string &value)
    {
        const char *at = value.c_str();
        const char *const end = at + std::strlen(at);
        while (at < end) {
            const auto *newline
                = static_cast<const char *>(std::memchr(at, '\n', size_t(end - at)));
            if (!newline) {
                out.append(at, int(end - at));
                return;
            }
            out.append(at, int(newline - at));
            lineEnd();
            at = newline + 1;
        }
    }

    void print(const TiXmlNode *node, int depth)
    {
        if (sink && out.size() >= kBlock)
            flush();
        if (m_stopped)
            return;
        if (const TiXmlElement *element = node->ToElement()) {
            printElement(element, depth);
        } else if (const TiXmlText *textNode = node->ToText()) {
            printText(textNode, depth);
        } else if (const TiXmlComment *comment = node->ToComment()) {
            indent(depth);
            out.append("<!--", 4);
            text(comment->ValueStr());
            out.append("-->", 3);
        } else if (const TiXmlDeclaration *declaration = node->ToDeclaration()) {
            std::string printed;
            declaration->Print(nullptr, depth, &printed);
            text(printed);
        } else if (const TiXmlUnknown *unknown = node->ToUnknown()) {
            indent(depth);
            out.append('<');
            text(unknown->ValueStr());
            out.append('>');
        }
    }

    void printElement(const TiXmlElement *element, int depth)
    {
        indent(depth);
        out.append('<');
        text(element->ValueStr());
        std::string attribute;
        for (const TiXmlAttribute *a = element->FirstAttribute(); a; a = a->Next()) {
            out.append(' ');
            attribute.clear();
            a->Print(nullptr, depth, &attribute);
            text(attribute);
        }
        const TiXmlNode *first = element->FirstChild();
        if (!first) {
            out.append(" />", 3);
        } else if (first == element->LastChild() && first->ToText()) {
            out.append('>');
            print(first, depth + 1);
            out.append("</", 2);
            text(element->ValueStr());
            out.append('>');
        } else {
            out.append('>');
            for (const TiXmlNode *child = first; child; child = child->NextSibling()) {
                if (!child->ToText())
                    lineEnd();
                print(child, depth + 1);
            }
            lineEnd();
            indent(depth);
            out.append("</", 2);
            text(element->ValueStr());
            out.append('>');
        }
    }

    void printText(const TiXmlText *node, int depth)
    {
        if (node->CDATA()) {
            lineEnd();
            indent(depth);
            out.append("<![CDATA[", 9);
            text(node->ValueStr());
            out.append("]]>", 3);
            lineEnd();
        } else {
            std::string encoded;
            TiXmlBase::EncodeString(node->ValueStr(), &encoded);
            text(encoded);
        }
    }
};

} // namespace

namespace {

// The printed document, in a buffer made with room for `expected` bytes at first (or for
// the size the last document printed had: saves of one file follow each other), so that
// a large file is not printed through buffers that double and copy it on the way.
QByteArray printWithRoom(const TiXmlDocument &doc, qint64 expected)
{
    static std::atomic<int> lastSize { 1 << 16 };
    const qint64 room = expected > 0 ? expected : lastSize.load(std::memory_order_relaxed);
    Printer printer;
    // An eighth more: a change seldom grows a file by more.
    printer.out.reserve(
        int(qMin<qint64>(room + room / 8 + (1 << 12), std::numeric_limits<int>::max() / 2)));
    printer.document(doc);
    lastSize.store(printer.out.size(), std::memory_order_relaxed);
    return printer.out;
}

// Whether the file at name is a regular file holding exactly the printed document,
// compared a block at a time as it is printed.
bool holdsPrinted(const QString &name, const TiXmlDocument &doc)
{
    const QFileInfo info(name);
    if (!info.isFile())
        return false;
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    Printer printer;
    QByteArray held;
    printer.sink = [&file, &held](const QByteArray &block) {
        held.resize(block.size());
        return file.read(held.data(), block.size()) == block.size() && held == block;
    };
    return printer.document(doc) && file.atEnd();
}

} // namespace

QByteArray XmlFile::printed(const TiXmlDocument &doc)
{
    return printWithRoom(doc, 0);
}

bool XmlFile::saveDocument(const TiXmlDocument &doc, const char *path)
{
    const QString name = QFile::decodeName(QByteArray(path ? path : ""));
    if (name.isEmpty()) {
        reportSaveFailure(name, QStringLiteral("no path"));
        return false;
    }
    // A save that would write the bytes the file already holds leaves it alone (and its
    // modification time), so that readers' parsed copies stay valid too. A file of a few
    // megabytes is printed whole once, to about its size; a larger one is printed a block
    // at a time, compared with the file and then printed again into the new file, so that
    // its printed form is never held whole beside its document.
    const qint64 size = QFileInfo(name).size();
    const bool inBlocks = size > kWholePrintLimit;
    QByteArray bytes;
    if (!inBlocks) {
        bytes = printWithRoom(doc, size);
        if (holdsBytes(name, bytes))
            return true;
    } else if (holdsPrinted(name, doc)) {
        return true;
    }
    XmlDocumentCache::invalidate(path);
    const QString readOnly = readOnlyReason(name);
    if (!readOnly.isEmpty()) {
        reportSaveFailure(name, readOnly);
        return false;
    }
    QString reason;
    const bool written = replaceFile(
        name,
        [&doc, &bytes, inBlocks](int fd) {
            if (!inBlocks)
                return XmlFile::writeAll(fd, bytes);
            Printer printer;
            printer.sink = [fd](const QByteArray &block) { return XmlFile::writeAll(fd, block); };
            return printer.document(doc);
        },
        &reason);
    // Readers of the shared documents see the new file from now on.
    XmlDocumentCache::invalidate(path);
    if (!written) {
        reportSaveFailure(name, reason);
        return false;
    }
    return true;
}

QString XmlFile::temporaryPrefix(const QString &fileName)
{
    return QStringLiteral(".") + fileName + QStringLiteral(".tmp-");
}

bool XmlFile::isInterruptedSave(const QString &entry, const QString &fileName)
{
    const QString prefix = temporaryPrefix(fileName);
    if (!entry.startsWith(prefix) || entry.size() != prefix.size() + kTemporaryTagLength)
        return false;
    for (int i = prefix.size(); i < entry.size(); ++i) {
        const ushort c = entry.at(i).unicode();
        if (c >= 0x80 || !std::isalnum(c))
            return false;
    }
    return true;
}

int XmlFile::removeInterruptedSaves(const QString &filePath)
{
    const QFileInfo file(filePath);
    QDir folder = file.absoluteDir();
    int removed = 0;
    const QStringList entries = folder.entryList(
        { temporaryPrefix(file.fileName()) + "*" }, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &entry : entries) {
        if (isInterruptedSave(entry, file.fileName()) && folder.remove(entry))
            ++removed;
    }
    return removed;
}

bool XmlFile::isUnreadable(const char *path)
{
    return path && isRegularFile(path) && !XmlDocumentCache::load(path);
}

QString XmlFile::whyUnloadable(const char *path)
{
    if (!path || !*path)
        return QStringLiteral("no path");
    struct stat info;
    if (::stat(path, &info) != 0)
        return QStringLiteral("no such file");
    if (!S_ISREG(info.st_mode))
        return S_ISDIR(info.st_mode) ? QStringLiteral("a folder is in its place")
                                     : QStringLiteral("not a regular file");
    if (!XmlDocumentCache::load(path))
        return QStringLiteral("not a readable document");
    return QString();
}

void XmlFile::reportUnsaved(const char *path, const QString &reason)
{
    reportSaveFailure(QFile::decodeName(QByteArray(path ? path : "")), reason);
}

XmlFile::TrailingContent XmlFile::setTrailingContentAside(const QString &path)
{
    TrailingContent result;
    const QByteArray name = QFile::encodeName(path);
    const XmlDocumentCache::Findings findings = XmlDocumentCache::examine(name.constData());
    result.found = findings.trailing || findings.invalidText;
    // Content after the document is what the user is told of when there is both (such bytes
    // are often in that content, which goes).
    result.invalidText = findings.invalidText && !findings.trailing;
    if (!result.found)
        return result;
    const QString what = findings.trailing ? QStringLiteral("content after its document")
                                           : QStringLiteral("byte sequences that are not UTF-8");
    DDataManager *data = DDataManager::getInstance();
    result.aside = copyDamagedFileAside(path);
    if (result.aside.isEmpty()) {
        data->writeLog(
            QStringLiteral("XML file has %1 and could not be copied aside: %2").arg(what, path));
        return result;
    }
    data->writeLog(QStringLiteral("XML file has %1: %2; kept as %3").arg(what, path, result.aside));
    // The document as read replaces the file (a failure is logged by the save).
    XmlDocumentCache::invalidate(name.constData());
    if (const std::shared_ptr<const TiXmlDocument> document
        = XmlDocumentCache::load(name.constData()))
        saveDocument(*document, name.constData());
    return result;
}

void XmlFile::setWriteError(int error)
{
    g_writeError.store(error);
}

void XmlFile::setFolderSyncError(int error)
{
    g_folderSyncError.store(error);
}

quint64 XmlFile::failedSaveCount()
{
    return g_failedSaves.load();
}

XmlSaveFailures *XmlSaveFailures::instance()
{
    return g_saveFailures();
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
