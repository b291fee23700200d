#include "xmlnesting.h"

#include <tinyxml.h>

#include <set>
#include <string>
#include <vector>

namespace {

// Gives the walk the parser's own low-level routines (protected members of TiXmlBase), so
// that it steps over names, white space and multi-byte characters exactly as the parser.
class Walk : public TiXmlBase
{
public:
    static int depth(const char *text, int stopAbove, std::vector<xmlnesting::Span> *declarations);

private:
    enum class Kind { None, Declaration, Comment, Cdata, Unknown, Element };

    // What the node at p is; the parser's own choice (TiXmlNode::Identify).
    static Kind identify(const char *p, TiXmlEncoding encoding);
    // Parses a node that holds no elements; returns where the parser goes on (null on an
    // error). The encoding a declaration names is stored in `declared`.
    // Declarations are noted in `declarations`, when given.
    static const char *leaf(Kind kind, const char *p, TiXmlEncoding encoding,
                            std::vector<xmlnesting::Span> *declarations,
                            std::string *declared = nullptr);
    // Walks one element of the document level and everything in it; null on an error.
    static const char *element(const char *p, TiXmlEncoding encoding, int stopAbove,
                               int &deepest, std::vector<xmlnesting::Span> *declarations);
};

Walk::Kind Walk::identify(const char *p, TiXmlEncoding encoding)
{
    p = SkipWhiteSpace(p, encoding);
    if (!p || *p != '<')
        return Kind::None;
    if (StringEqual(p, "<?xml", true, encoding))
        return Kind::Declaration;
    if (StringEqual(p, "<!--", false, encoding))
        return Kind::Comment;
    if (StringEqual(p, "<![CDATA[", false, encoding))
        return Kind::Cdata;
    if (StringEqual(p, "<!", false, encoding))
        return Kind::Unknown;
    if (IsAlpha(static_cast<unsigned char>(p[1]), encoding) || p[1] == '_')
        return Kind::Element;
    return Kind::Unknown;
}

const char *Walk::leaf(Kind kind, const char *p, TiXmlEncoding encoding,
                       std::vector<xmlnesting::Span> *declarations, std::string *declared)
{
    switch (kind) {
    case Kind::Declaration: {
        TiXmlDeclaration declaration;
        const char *const begin = SkipWhiteSpace(p, encoding);
        p = declaration.Parse(p, nullptr, encoding);
        if (declared)
            *declared = declaration.Encoding();
        if (declarations && p)
            declarations->push_back({ begin, p });
        return p;
    }
    case Kind::Comment:
        return TiXmlComment().Parse(p, nullptr, encoding);
    case Kind::Cdata: {
        TiXmlText text("");
        text.SetCDATA(true);
        return text.Parse(p, nullptr, encoding);
    }
    case Kind::Unknown:
        return TiXmlUnknown().Parse(p, nullptr, encoding);
    case Kind::None:
    case Kind::Element:
        break;
    }
    return nullptr;
}

const char *Walk::element(const char *p, TiXmlEncoding encoding, int stopAbove, int &deepest,
                          std::vector<xmlnesting::Span> *declarations)
{
    std::vector<std::string> endTags; // of the elements open around p, innermost last
    for (;;) {
        // The start tag at p (TiXmlElement::Parse).
        p = SkipWhiteSpace(p + 1, encoding);
        std::string name;
        p = p ? ReadName(p, &name, encoding) : nullptr;
        if (!p || !*p)
            return nullptr;
        const int level = static_cast<int>(endTags.size()) + 1;
        if (level > deepest)
            deepest = level;
        if (deepest > stopAbove)
            return nullptr;
        bool empty = false;
        std::set<std::string> attributes;
        for (;;) {
            p = SkipWhiteSpace(p, encoding);
            if (!p || !*p)
                return nullptr;
            if (*p == '/') {
                if (p[1] != '>')
                    return nullptr;
                p += 2;
                empty = true;
                break;
            }
            if (*p == '>') {
                ++p;
                break;
            }
            TiXmlAttribute attribute;
            p = attribute.Parse(p, nullptr, encoding);
            if (!p || !*p || !attributes.insert(attribute.Name()).second)
                return nullptr;
        }
        if (!empty)
            endTags.push_back("</" + name);

        // The contents of the innermost open element up to its next child element or its
        // end tag (TiXmlElement::ReadValue), then the end tag.
        bool child = false;
        while (!endTags.empty()) {
            const char *withWhiteSpace = p;
            p = SkipWhiteSpace(p, encoding);
            while (p && *p) {
                if (*p != '<') {
                    TiXmlText text("");
                    p = text.Parse(
                        TiXmlBase::IsWhiteSpaceCondensed() ? p : withWhiteSpace, nullptr, encoding);
                } else if (StringEqual(p, "</", false, encoding)) {
                    break;
                } else {
                    const Kind kind = identify(p, encoding);
                    if (kind == Kind::Element) {
                        child = true;
                        break;
                    }
                    p = leaf(kind, p, encoding, declarations);
                }
                withWhiteSpace = p;
                p = SkipWhiteSpace(p, encoding);
            }
            if (child)
                break;
            if (!p || !*p || !StringEqual(p, endTags.back().c_str(), false, encoding))
                return nullptr;
            p = SkipWhiteSpace(p + endTags.back().size(), encoding);
            if (!p || *p != '>')
                return nullptr;
            ++p;
            endTags.pop_back();
        }
        if (!child)
            return p;
    }
}

int Walk::depth(const char *text, int stopAbove, std::vector<xmlnesting::Span> *declarations)
{
    // The document level (TiXmlDocument::Parse).
    const char *p = text;
    if (!p || !*p)
        return 0;
    TiXmlEncoding encoding = TIXML_ENCODING_UNKNOWN;
    const auto *bytes = reinterpret_cast<const unsigned char *>(p);
    if (bytes[0] == 0xefU && bytes[1] == 0xbbU && bytes[2] == 0xbfU)
        encoding = TIXML_ENCODING_UTF8;
    int deepest = 0;
    p = SkipWhiteSpace(p, encoding);
    while (p && *p) {
        const Kind kind = identify(p, encoding);
        if (kind == Kind::None)
            break;
        if (kind == Kind::Element) {
            p = element(p, encoding, stopAbove, deepest, declarations);
        } else {
            std::string declared;
            p = leaf(kind, p, encoding, declarations, &declared);
            if (kind == Kind::Declaration && encoding == TIXML_ENCODING_UNKNOWN) {
                const bool utf8 = declared.empty()
                    || StringEqual(declared.c_str(), "UTF-8", true, TIXML_ENCODING_UNKNOWN)
                    || StringEqual(declared.c_str(), "UTF8", true, TIXML_ENCODING_UNKNOWN);
                encoding = utf8 ? TIXML_ENCODING_UTF8 : TIXML_ENCODING_LEGACY;
            }
        }
        p = p ? SkipWhiteSpace(p, encoding) : nullptr;
    }
    return deepest;
}

} // namespace

namespace xmlnesting {

int depth(const char *text, int stopAbove, std::vector<Span> *declarations)
{
    return Walk::depth(text, stopAbove, declarations);
}

} // namespace xmlnesting
