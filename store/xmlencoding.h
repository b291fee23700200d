#pragma once

#include <cstddef>
#include <string>

// Byte-level rules of the XML texts the store reads, applied before the parser sees them.
namespace xmlencoding {

// Whether the parser reads the text as UTF-8: it starts with the UTF-8 byte order mark,
// or with an XML declaration that names UTF-8 or no encoding at all. A text without a
// declaration, or one that names another encoding, is read byte by byte.
bool readAsUtf8(const std::string &text);

// Replaces every byte sequence that is not UTF-8 (a stray continuation byte, a character
// cut short, an overlong form, a surrogate, a value past U+10FFFF) by U+FFFD: the longest
// start of a character that could still have been valid counts as one sequence, any other
// byte as one. Returns how many were replaced; the text is unchanged when none was.
std::size_t replaceInvalidUtf8(std::string &text);

} // namespace xmlencoding
