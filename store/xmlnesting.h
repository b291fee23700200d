#pragma once

// How deep the elements of an XML text nest, as TinyXML's parser would descend into them.
//
// TinyXML parses an element's children by recursion, one level of the call stack per level
// of nesting, so a file nested a few ten thousand levels deep overflows the stack. The store
// measures a text with this walk first, which follows the parser step for step (it uses the
// parser's own routines for names, attributes, texts, comments and declarations) but keeps
// the open elements in a list of its own, and refuses a text that nests too deep.
#include <vector>

namespace xmlnesting {

// Far above anything the program writes (a profile file nests five levels).
constexpr int kMaxDepth = 64;

// Where a node of the text starts ('<') and where the parser goes on after it.
struct Span
{
    const char *begin;
    const char *end;
};

// The deepest level of elements the parser would reach in the NUL-terminated text, or a
// number above `stopAbove` as soon as the walk gets there. Where the parser would stop at
// an error, the walk stops too. Each text the parser reads as a declaration (everything
// that starts "<?xml", in any case) is added to `declarations`, when given, in the order
// of the text.
int depth(const char *text, int stopAbove = kMaxDepth, std::vector<Span> *declarations = nullptr);

// Whether the parser would stay within kMaxDepth levels.
inline bool withinBound(const char *text, std::vector<Span> *declarations = nullptr)
{
    return depth(text, kMaxDepth, declarations) <= kMaxDepth;
}

} // namespace xmlnesting
