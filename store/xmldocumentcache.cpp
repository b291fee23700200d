#include "xmldocumentcache.h"

#include "xmlencoding.h"
#include "xmlnesting.h"
#include "xmlslices.h"

#include <algorithm>
#include <cstdio>
#include <list>
#include <map>
#include <mutex>
#include <string>
#include <sys/stat.h>

namespace {

// The few files the key functions read; the least recently used one is dropped first.
constexpr std::size_t kCapacity = 4;

// What identifies the contents of a file on disk without reading it. A save replaces the
// file through a rename, which gives it a new inode as well.
struct FileStamp
{
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified {};
    timespec changed {};

    bool operator==(const FileStamp &o) const
    {
        return device == o.device && inode == o.inode && size == o.size
            && modified.tv_sec == o.modified.tv_sec && modified.tv_nsec == o.modified.tv_nsec
            && changed.tv_sec == o.changed.tv_sec && changed.tv_nsec == o.changed.tv_nsec;
    }
};

bool stampOf(const char *path, FileStamp &stamp)
{
    struct stat info;
    if (::stat(path, &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    stamp.device = info.st_dev;
    stamp.inode = info.st_ino;
    stamp.size = info.st_size;
    stamp.modified = info.st_mtim;
    stamp.changed = info.st_ctim;
    return true;
}

struct Entry
{
    std::string path;
    FileStamp stamp;
    std::shared_ptr<const TiXmlDocument> document;
    // What parseFile mended in the file (content after the document, text not UTF-8).
    XmlDocumentCache::Findings findings;
};

std::mutex g_mutex;
std::list<Entry> g_entries; // most recently used first
// Documents of save batches not yet written; never dropped for room.
std::map<std::string, std::shared_ptr<TiXmlDocument>> g_held;

// Whether a node after the root element belongs to a well-formed document: a comment or
// a processing instruction (which the parser keeps as an unknown node "<?...?>").
bool mayFollowRoot(const TiXmlNode *node)
{
    if (node->ToComment())
        return true;
    const TiXmlUnknown *unknown = node->ToUnknown();
    const std::string &value = unknown ? unknown->ValueStr() : std::string();
    return value.size() >= 2 && value.front() == '?' && value.back() == '?';
}

// Whether a node the parser read as a declaration is in fact a processing instruction
// whose target only starts with "xml", as "<?xml-stylesheet href=...?>": the parser takes
// every "<?xml" for a declaration, keeps none of its text and would write "<?xml ?>".
bool isOtherInstruction(const xmlnesting::Span &span)
{
    const char next = span.end - span.begin > 5 ? span.begin[5] : '\0';
    return next != ' ' && next != '\t' && next != '\n' && next != '\r' && next != '?'
        && next != '>' && next != '\0' && span.end[-1] == '>';
}

void collectDeclarations(TiXmlNode *parent, std::vector<TiXmlNode *> &found)
{
    for (TiXmlNode *node = parent->FirstChild(); node; node = node->NextSibling()) {
        if (node->ToDeclaration())
            found.push_back(node);
        else if (node->ToElement())
            collectDeclarations(node, found);
    }
}

// Gives each such instruction back its text, as the unknown node the parser makes of any
// other "<?...?>", so that it stays as written. `declarations` are the declarations the
// walk of the text met, in its order; where the walk and the parse disagree on them,
// nothing is changed.
void keepOtherInstructions(TiXmlDocument &document,
                           const std::vector<xmlnesting::Span> &declarations)
{
    if (std::none_of(declarations.begin(), declarations.end(), isOtherInstruction))
        return;
    std::vector<TiXmlNode *> found;
    collectDeclarations(&document, found);
    if (found.size() != declarations.size())
        return;
    for (std::size_t i = 0; i < found.size(); ++i) {
        const xmlnesting::Span &span = declarations[i];
        if (!isOtherInstruction(span))
            continue;
        TiXmlUnknown instruction;
        instruction.SetValue(std::string(span.begin + 1, span.end - 1));
        found[i]->Parent()->ReplaceChild(found[i], instruction);
    }
}

// Drops what follows the root element and is no part of the document; comments and
// processing instructions stay. When the parse failed after the root, the node it failed
// on is the last one. Returns whether anything followed the root, and *dropped whether
// any of it was dropped.
bool dropAfterRoot(TiXmlDocument &document, TiXmlElement *root, bool *dropped)
{
    const bool failed = document.Error();
    bool followed = false;
    for (TiXmlNode *next = root->NextSibling(); next;) {
        TiXmlNode *const after = next->NextSibling();
        followed = true;
        if ((failed && !after) || !mayFollowRoot(next)) {
            document.RemoveChild(next);
            *dropped = true;
        }
        next = after;
    }
    return followed;
}

// Reads and parses the file as TiXmlDocument::LoadFile does (CR LF and lone CR read as LF,
// the text ends at its first NUL byte), but refuses a text whose elements nest deeper
// than the parser's recursion can safely go. Whatever follows the closed root element
// (text, more nodes, a cut tail, bytes after a NUL) is no part of the document: it is
// dropped and `findings->trailing` set, when given; comments and processing instructions
// after the root are part of a well-formed document and stay. A root element that is not
// closed before the text ends (at the end of the file or at a NUL, as after a power cut
// that zeroed its tail) makes the file unreadable: the part before the cut is not the
// document. In a text read as UTF-8, each byte sequence that is not UTF-8 reads as U+FFFD
// (`findings->invalidText`): the parser would otherwise take the bytes after a cut
// character, a closing quote among them, as part of it.
std::shared_ptr<TiXmlDocument> parseFile(
    const char *path, XmlDocumentCache::Findings *findings = nullptr, bool inSlices = true)
{
    if (findings)
        *findings = XmlDocumentCache::Findings();
    std::FILE *file = std::fopen(path, "rb");
    if (!file)
        return nullptr;
    std::string text;
    // Room for the whole file and the NUL bytes added after it at once: growing by
    // doubling would hold twice a large file for a moment.
    struct stat info;
    if (::fstat(fileno(file), &info) == 0 && info.st_size > 0)
        text.reserve(std::size_t(info.st_size) + 9);
    char chunk[65536];
    for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, file)) > 0;)
        text.append(chunk, got);
    const bool failed = std::ferror(file);
    std::fclose(file);
    if (failed || text.empty())
        return nullptr;
    std::size_t out = 0;
    std::size_t in = 0;
    for (; in < text.size() && text[in] != '\0'; ++in) {
        if (text[in] == '\r') {
            text[out++] = '\n';
            if (in + 1 < text.size() && text[in + 1] == '\n')
                ++in;
        } else {
            text[out++] = text[in];
        }
    }
    bool after = in < text.size();
    text.resize(out);
    const bool invalidText
        = xmlencoding::readAsUtf8(text) && xmlencoding::replaceInvalidUtf8(text) > 0;
    // The parser may step up to three bytes past a multi-byte character cut by the end of
    // the text: NUL bytes after the end keep it inside the buffer.
    text.append(8, '\0');
    std::vector<xmlnesting::Span> declarations;
    if (!xmlnesting::withinBound(text.c_str(), &declarations))
        return nullptr;
    auto document = std::make_shared<TiXmlDocument>();
    document->SetValue(path);
    // A slice at a time where it can: the text goes as its document grows. An instruction
    // that the parser reads as a declaration takes its text back from the text afterwards,
    // so a text holding one is parsed whole.
    const bool instructions
        = std::any_of(declarations.begin(), declarations.end(), isOtherInstruction);
    const char *end = nullptr;
    const xmlslices::Outcome outcome = inSlices && !instructions
        ? xmlslices::parse(text, *document, &end)
        : xmlslices::Outcome::Declined;
    if (outcome == xmlslices::Outcome::Spent) {
        // Read again and parsed whole. The half-built document and what is left of the
        // text go first: a file found damaged late takes no more memory than a sound one.
        document.reset();
        std::string().swap(text);
        std::vector<xmlnesting::Span>().swap(declarations);
        return parseFile(path, findings, false);
    }
    if (outcome == xmlslices::Outcome::Declined) {
        document = std::make_shared<TiXmlDocument>();
        document->SetValue(path);
        end = document->Parse(text.c_str(), nullptr, TIXML_DEFAULT_ENCODING);
        keepOtherInstructions(*document, declarations);
    }
    TiXmlElement *root = document->RootElement();
    if (!root)
        return nullptr;
    // A node after the root element is linked even when it failed to parse; an error
    // inside the root ends the parse with the root as the last node.
    bool dropped = false;
    const bool closed = dropAfterRoot(*document, root, &dropped);
    after = after || dropped;
    if (document->Error()) {
        if (!closed)
            return nullptr;
        document->ClearError();
    }
    // Text at the top level ends the parse where it starts.
    if (end) {
        while (*end == ' ' || *end == '\t' || *end == '\n')
            ++end;
        after = after || *end;
    }
    if (findings) {
        findings->trailing = after;
        findings->invalidText = invalidText;
    }
    return document;
}

void eraseLocked(const std::string &path)
{
    g_entries.remove_if([&](const Entry &e) { return e.path == path; });
}

} // namespace

namespace {

// The parsed document of the file as it is on disk: the cached one while the file is
// unchanged, otherwise parsed now and cached. *findings (when given) tells what the parse
// mended in the file.
std::shared_ptr<const TiXmlDocument> loadFromDisk(
    const char *path, XmlDocumentCache::Findings *findings)
{
    const std::string key(path);
    FileStamp stamp;
    if (!stampOf(path, stamp)) {
        std::lock_guard<std::mutex> lock(g_mutex);
        eraseLocked(key);
        return nullptr;
    }
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        for (auto it = g_entries.begin(); it != g_entries.end(); ++it) {
            if (it->path != key)
                continue;
            if (it->stamp == stamp) {
                g_entries.splice(g_entries.begin(), g_entries, it);
                if (findings)
                    *findings = g_entries.front().findings;
                return g_entries.front().document;
            }
            g_entries.erase(it);
            break;
        }
    }

    // Parsed outside the lock. The stamp was taken before the parse: should the file be
    // replaced meanwhile, the next look-up sees a newer stamp and parses again.
    XmlDocumentCache::Findings after;
    std::shared_ptr<TiXmlDocument> document = parseFile(path, &after);
    if (!document)
        return nullptr;
    if (findings)
        *findings = after;
    std::lock_guard<std::mutex> lock(g_mutex);
    eraseLocked(key);
    g_entries.push_front(Entry { key, stamp, document, after });
    if (g_entries.size() > kCapacity)
        g_entries.pop_back();
    return document;
}

} // namespace

std::shared_ptr<const TiXmlDocument> XmlDocumentCache::load(const char *path)
{
    if (!path)
        return nullptr;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        const auto held = g_held.find(path);
        if (held != g_held.end())
            return held->second;
    }
    return loadFromDisk(path, nullptr);
}

void XmlDocumentCache::adopt(const char *path, std::shared_ptr<const TiXmlDocument> document)
{
    if (!path || !document || !document->RootElement())
        return;
    const std::string key(path);
    FileStamp stamp;
    std::lock_guard<std::mutex> lock(g_mutex);
    eraseLocked(key);
    if (!stampOf(path, stamp))
        return;
    g_entries.push_front(Entry { key, stamp, std::move(document), {} });
    if (g_entries.size() > kCapacity)
        g_entries.pop_back();
}

void XmlDocumentCache::invalidate(const char *path)
{
    if (!path)
        return;
    std::lock_guard<std::mutex> lock(g_mutex);
    eraseLocked(path);
    g_held.erase(path);
}

void XmlDocumentCache::clear()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_entries.clear();
    g_held.clear();
}

void XmlDocumentCache::hold(const char *path, std::shared_ptr<TiXmlDocument> document)
{
    if (!path || !document)
        return;
    std::lock_guard<std::mutex> lock(g_mutex);
    eraseLocked(path);
    g_held[path] = std::move(document);
}

std::shared_ptr<TiXmlDocument> XmlDocumentCache::release(const char *path)
{
    if (!path)
        return nullptr;
    std::lock_guard<std::mutex> lock(g_mutex);
    const auto held = g_held.find(path);
    if (held == g_held.end())
        return nullptr;
    std::shared_ptr<TiXmlDocument> document = std::move(held->second);
    g_held.erase(held);
    return document;
}

bool XmlDocumentCache::hasTrailingContent(const char *path)
{
    return examine(path).trailing;
}

XmlDocumentCache::Findings XmlDocumentCache::examine(const char *path)
{
    // The file on disk, whatever a batch holds for it; its parse is the one load() shares
    // (a second parse would hold a large file's document twice).
    Findings findings;
    if (!path || !loadFromDisk(path, &findings))
        return Findings();
    return findings;
}

std::shared_ptr<TiXmlDocument> XmlDocumentCache::takeParsed(const char *path)
{
    if (!path)
        return nullptr;
    const std::string key(path);
    FileStamp stamp;
    if (!stampOf(path, stamp))
        return nullptr;
    std::lock_guard<std::mutex> lock(g_mutex);
    if (g_held.count(key))
        return nullptr;
    for (auto it = g_entries.begin(); it != g_entries.end(); ++it) {
        if (it->path != key)
            continue;
        if (!(it->stamp == stamp) || it->document.use_count() != 1)
            return nullptr;
        // Every cached document was made as a changeable one (parseFile, a store's save).
        auto document = std::const_pointer_cast<TiXmlDocument>(std::move(it->document));
        g_entries.erase(it);
        return document;
    }
    return nullptr;
}

std::shared_ptr<TiXmlDocument> XmlDocumentCache::takeHeld(const char *path)
{
    if (!path)
        return nullptr;
    std::lock_guard<std::mutex> lock(g_mutex);
    const auto held = g_held.find(path);
    // Handed out only while the map's reference is the one there is.
    if (held == g_held.end() || held->second.use_count() != 1)
        return nullptr;
    std::shared_ptr<TiXmlDocument> document = std::move(held->second);
    g_held.erase(held);
    return document;
}
