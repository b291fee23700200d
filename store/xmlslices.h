#pragma once

#include <string>
#include <tinyxml.h>

// Parses a large text a slice at a time, so that its text and its document are never held
// whole together: the root element's children are parsed in slices of about 64 kB, and
// the pages of the text already parsed go back to the system as the parse moves on. The
// document is the one the parser's own whole-text parse (TiXmlDocument::Parse) makes of
// the text.
namespace xmlslices {

enum class Outcome {
    // The document holds the text's nodes; *end is where the parse ended, as
    // TiXmlDocument::Parse returns it (after the root element, errors there included).
    Parsed,
    // Not of the shape parsed in slices (no root element, a byte order mark at the start
    // or right after the root, text beside the root's children, an error before the root
    // closed, a declaration the parser ends early or whose encoding name only starts with
    // "UTF-8"): the document is to be dropped; the text is as it was.
    Declined,
    // As Declined, but part of the text is given back already: it is to be read again.
    Spent,
};

// `text` is the prepared text (line ends as LF, ending in NUL bytes); `document` empty.
Outcome parse(std::string &text, TiXmlDocument &document, const char **end);

} // namespace xmlslices
