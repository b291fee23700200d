#include "xmlslices.h"

#include <cctype>
#include <cstdint>
#include <cstring>
#include <sys/mman.h>
#include <unistd.h>

namespace xmlslices {

namespace {

constexpr std::size_t kSlice = 64 * 1024;
const char kByteOrderMark[] = "\xEF\xBB\xBF";

// White space as the parser reads it.
bool isSpace(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return u < 0x80 && (std::isspace(u) || c == '\n' || c == '\r');
}

const char *skipSpace(const char *p)
{
    while (*p && isSpace(*p))
        ++p;
    return p;
}

bool blank(const char *from, const char *to)
{
    for (; from < to; ++from) {
        if (!isSpace(*from))
            return false;
    }
    return true;
}

// An element's start tag begins at p ('<' then a name), as the parser tells one.
bool opensElement(const char *p)
{
    const auto next = static_cast<unsigned char>(p[1]);
    return next == '_' || std::isalpha(next) || next >= 0x80;
}

// The '>' that ends the start tag at p, past quoted attribute values; null when the text
// ends first.
const char *startTagEnd(const char *p)
{
    for (++p; *p; ++p) {
        if (*p == '"' || *p == '\'') {
            p = std::strchr(p + 1, *p);
            if (!p)
                return nullptr;
        } else if (*p == '>') {
            return p;
        }
    }
    return nullptr;
}

// One past the end of the markup at p that is neither an element's start nor an end tag
// (a comment, a CDATA section, a declaration, anything else the parser keeps as unknown);
// null when the text ends first.
const char *otherEnd(const char *p)
{
    if (std::strncmp(p, "<!--", 4) == 0) {
        const char *e = std::strstr(p + 4, "-->");
        return e ? e + 3 : nullptr;
    }
    if (std::strncmp(p, "<![CDATA[", 9) == 0) {
        const char *e = std::strstr(p + 9, "]]>");
        return e ? e + 3 : nullptr;
    }
    if (std::strncmp(p, "<?xml", 5) == 0) {
        const char *e = startTagEnd(p);
        return e ? e + 1 : nullptr;
    }
    const char *e = std::strchr(p, '>');
    return e ? e + 1 : nullptr;
}

// Gives the whole pages of the text before `upTo` back to the system: they read as zeros
// afterwards, and the parse never looks back.
class Release
{
public:
    explicit Release(char *base)
        : m_page(std::uintptr_t(::sysconf(_SC_PAGESIZE)))
        , m_from((std::uintptr_t(base) + m_page - 1) & ~(m_page - 1))
    {
    }
    void upTo(const char *at)
    {
        const std::uintptr_t to = std::uintptr_t(at) & ~(m_page - 1);
        if (to > m_from
            && ::madvise(reinterpret_cast<void *>(m_from), to - m_from, MADV_DONTNEED) == 0) {
            m_from = to;
            m_spent = true;
        }
    }
    bool spent() const { return m_spent; }

private:
    std::uintptr_t m_page;
    std::uintptr_t m_from;
    bool m_spent = false;
};

// Parses the nodes of [from, to) on their own (the text is cut there for the while) into
// `scratch`; false on an error or when the parse stopped short of `to`.
bool parseSlice(char *from, char *to, TiXmlDocument &scratch, TiXmlEncoding encoding)
{
    scratch.Clear();
    if (blank(from, to))
        return true;
    const char saved = *to;
    *to = '\0';
    const char *end = scratch.Parse(from, nullptr, encoding);
    *to = saved;
    // The parse gives null when it read to the end of the text.
    return !scratch.Error() && (!end || skipSpace(end) >= to);
}

} // namespace

Outcome parse(std::string &text, TiXmlDocument &document, const char **end)
{
    char *const base = &text[0];
    Release release(base);
    const auto declined
        = [&release] { return release.spent() ? Outcome::Spent : Outcome::Declined; };
    // A byte order mark sets the encoding the parser reads with: the whole-text parse.
    if (std::strncmp(base, kByteOrderMark, 3) == 0)
        return Outcome::Declined;

    // The nodes before the root element.
    char *root = nullptr;
    for (const char *at = skipSpace(base); *at;) {
        if (*at != '<')
            return Outcome::Declined;
        if (opensElement(at)) {
            root = const_cast<char *>(at);
            break;
        }
        at = otherEnd(at);
        if (!at)
            return Outcome::Declined;
        at = skipSpace(at);
    }
    if (!root)
        return Outcome::Declined;
    TiXmlEncoding encoding = TIXML_ENCODING_UNKNOWN;
    if (!blank(base, root)) {
        const char saved = *root;
        *root = '\0';
        const char *const prologEnd = document.Parse(base, nullptr, TIXML_ENCODING_UNKNOWN);
        // The parser ends a declaration at the first ">", also one quoted in an attribute
        // it does not know, and then stops short of the root, where the walk above went on.
        const bool stoppedShort = prologEnd && *prologEnd;
        *root = saved;
        if (document.Error() || stoppedShort)
            return Outcome::Declined;
        // As the whole-text parse does: the first declaration names the encoding.
        for (const TiXmlNode *node = document.FirstChild(); node; node = node->NextSibling()) {
            if (const TiXmlDeclaration *declaration = node->ToDeclaration()) {
                const std::string named = declaration->Encoding();
                std::string lower;
                for (char c : named)
                    lower += char(std::tolower(static_cast<unsigned char>(c)));
                const bool utf8 = named.empty() || lower == "utf-8" || lower == "utf8";
                // The parser reads every name that starts with "UTF-8" or "UTF8" as UTF-8.
                if (!utf8
                    && (lower.compare(0, 5, "utf-8") == 0 || lower.compare(0, 4, "utf8") == 0))
                    return Outcome::Declined;
                encoding = utf8 ? TIXML_ENCODING_UTF8 : TIXML_ENCODING_LEGACY;
                break;
            }
        }
    }

    // The root's start tag, parsed as an empty element.
    const char *const tagEnd = startTagEnd(root);
    if (!tagEnd || tagEnd[-1] == '/')
        return Outcome::Declined;
    TiXmlDocument scratch;
    {
        std::string tag(root, std::size_t(tagEnd - root));
        tag += "/>";
        scratch.Parse(tag.c_str(), nullptr, encoding);
        if (scratch.Error() || !scratch.RootElement()
            || scratch.FirstChild() != scratch.LastChild())
            return Outcome::Declined;
    }
    TiXmlNode *const rootElement = document.InsertEndChild(*scratch.RootElement());
    if (!rootElement)
        return Outcome::Declined;
    const std::string endTag = "</" + rootElement->ValueStr();

    // Its children, a slice at a time; the slices end between two children.
    char *slice = const_cast<char *>(tagEnd) + 1;
    char *at = slice;
    int depth = 0;
    char *rootEnd = nullptr;
    const auto flush = [&](char *to) {
        if (!parseSlice(slice, to, scratch, encoding))
            return false;
        // Each node goes as soon as its copy is in place: a slice is never held twice.
        while (TiXmlNode *node = scratch.FirstChild()) {
            if (node->ToDeclaration() || !rootElement->InsertEndChild(*node))
                return false;
            scratch.RemoveChild(node);
        }
        slice = to;
        release.upTo(to);
        return true;
    };
    while (!rootEnd) {
        char *markup = depth == 0 ? const_cast<char *>(skipSpace(at)) : std::strchr(at, '<');
        // Text beside the children, or the text ends before the root does.
        if (!markup || *markup != '<')
            return declined();
        if (markup[1] == '/') {
            char *const close = std::strchr(markup, '>');
            if (!close)
                return declined();
            if (depth == 0) {
                if (std::strncmp(markup, endTag.c_str(), endTag.size()) != 0
                    || skipSpace(markup + endTag.size()) != close)
                    return declined();
                rootEnd = markup;
                at = close + 1;
                break;
            }
            --depth;
            at = close + 1;
        } else if (opensElement(markup)) {
            const char *const close = startTagEnd(markup);
            if (!close)
                return declined();
            if (close[-1] != '/')
                ++depth;
            at = const_cast<char *>(close) + 1;
        } else {
            const char *const next = otherEnd(markup);
            if (!next)
                return declined();
            at = const_cast<char *>(next);
        }
        if (depth == 0 && std::size_t(at - slice) >= kSlice && !flush(at))
            return declined();
    }
    if (!flush(rootEnd))
        return declined();
    // A byte order mark right after the root's end tag: where the whole-text parse has not
    // been told the encoding it stops there, while a parse of the rest alone takes the mark
    // for the start of a UTF-8 text and reads on.
    if (std::strncmp(at, kByteOrderMark, 3) == 0)
        return declined();

    // What follows the root, as the whole-text parse reads it.
    *end = *skipSpace(at) ? document.Parse(at, nullptr, encoding) : nullptr;
    return Outcome::Parsed;
}

} // namespace xmlslices
