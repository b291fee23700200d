/*
 * Checks the bytes of an XML text before parsing. readAsUtf8 looks for a byte order mark or at the
 * encoding named in the XML declaration. replaceInvalidUtf8 measures one character at a time with
 * characterLength and swaps in U+FFFD for each ill-formed sequence.
 */
#include "xmlencoding.h"

#include <cctype>
#include <cstring>

namespace xmlencoding {

namespace {

// Stops at the end of text without reading past it: a NUL in text differs from any remaining
// prefix byte, so the call returns false.
bool startsWithIgnoringCase(const char *text, const char *prefix)
{
    for (; *prefix; ++text, ++prefix) {
        if (std::tolower(static_cast<unsigned char>(*text))
            != std::tolower(static_cast<unsigned char>(*prefix)))
            return false;
    }
    return true;
}

// How many bytes from `at` form one well-formed UTF-8 character (at least 1, for ASCII);
// 0 when they do not, then *bad holds how many bytes count as the one ill-formed sequence.
std::size_t characterLength(const unsigned char *at, const unsigned char *end, std::size_t *bad)
{
    const unsigned char lead = at[0];
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // Leads 0xC0 and 0xC1 could only start overlong forms, and 0x80–0xBF are stray continuation
    // bytes. Like leads above 0xF4, they count as a one-byte fault.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0; // overlong below
        else if (lead == 0xED)
            high = 0x9F; // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F; // past U+10FFFF
    } else {
        *bad = 1;
        return 0;
    }
    // Only the second byte has a narrowed range. The loop also stops at the end of the text, so a
    // cut character is never read past end.
    std::size_t i = 1;
    for (; i < length && at + i < end; ++i) {
        const unsigned char c = at[i];
        const unsigned char from = i == 1 ? low : 0x80;
        const unsigned char to = i == 1 ? high : 0xBF;
        if (c < from || c > to)
            break;
    }
    // For example, with E2 82 'A', i stops at 2: bad is 2, both bytes become one U+FFFD, and 'A'
    // is read next.
    if (i == length)
        return length;
    *bad = i;
    return 0;
}

} // namespace

bool readAsUtf8(const std::string &text)
{
    const char *at = text.c_str();
    if (std::strncmp(at, "\xEF\xBB\xBF", 3) == 0)
        return true;
    // A byte order mark must be the very first bytes, but a declaration may follow leading white
    // space.
    while (*at == ' ' || *at == '\t' || *at == '\n' || *at == '\r')
        ++at;
    if (!startsWithIgnoringCase(at, "<?xml"))
        return false;
    const char *end = std::strstr(at, "?>");
    const std::string declaration(at, end ? std::size_t(end - at) : std::strlen(at));
    const std::size_t name = declaration.find("encoding");
    if (name == std::string::npos)
        return true;
    std::size_t value = declaration.find_first_of("\"'", name);
    if (value == std::string::npos)
        return true;
    const char *encoding = declaration.c_str() + value + 1;
    // An empty value such as encoding="" counts as UTF-8. So does a declaration naming no
    // encoding, or one with no quote after the word.
    return *encoding == declaration[value] || startsWithIgnoringCase(encoding, "UTF-8")
        || startsWithIgnoringCase(encoding, "UTF8");
}

std::size_t replaceInvalidUtf8(std::string &text)
{
    const auto *const begin = reinterpret_cast<const unsigned char *>(text.data());
    const unsigned char *const end = begin + text.size();
    const unsigned char *at = begin;
    // Most texts are valid: nothing is copied until the first fault.
    std::size_t bad = 0;
    while (at < end) {
        const std::size_t length = characterLength(at, end, &bad);
        if (!length)
            break;
        at += length;
    }
    if (at == end)
        return 0;
    // The valid prefix is copied once. Each replaced byte grows the text by up to two bytes, which
    // the extra room partly covers.
    std::string repaired(reinterpret_cast<const char *>(begin), std::size_t(at - begin));
    repaired.reserve(text.size() + 16);
    std::size_t replaced = 0;
    while (at < end) {
        const std::size_t length = characterLength(at, end, &bad);
        if (length) {
            repaired.append(reinterpret_cast<const char *>(at), length);
            at += length;
        } else {
            repaired.append("\xEF\xBF\xBD", 3);
            ++replaced;
            // bad is at least 1, so each pass moves forward.
            at += bad;
        }
    }
    text.swap(repaired);
    return replaced;
}

} // namespace xmlencoding
