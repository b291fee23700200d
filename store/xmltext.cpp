/*
 * Helpers for numbers stored as decimal text and for fixed-width text fields: readNumber parses
 * with clamping, and copyBounded uses boundedLength to cut text at a UTF-8 boundary before
 * zero-filling.
 */
#include "xmltext.h"

#include <climits>
#include <cstring>

namespace xmltext {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

} // namespace

int readNumber(const char *text)
{
    if (!text)
        return 0;
    while (isBlank(*text))
        ++text;
    bool negative = false;
    if (*text == '+' || *text == '-') {
        negative = *text == '-';
        ++text;
    }
    long long value = 0;
    for (; *text >= '0' && *text <= '9'; ++text) {
        // Digits stop counting once the value passes INT_MAX+1, so it never overflows long long;
        // INT_MAX+1 is still kept so that "-2147483648" negates to exactly INT_MIN.
        if (value <= static_cast<long long>(INT_MAX) + 1)
            value = value * 10 + (*text - '0');
    }
    if (negative)
        value = -value;
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

bool startsWithNumber(const char *text)
{
    if (!text)
        return false;
    // Only spaces and tabs are skipped here, while readNumber skips every blank.
    while (*text == ' ' || *text == '\t')
        ++text;
    if (*text == '+' || *text == '-')
        ++text;
    return *text >= '0' && *text <= '9';
}

std::string number(long long value)
{
    return std::to_string(value);
}

std::size_t boundedLength(const char *text, std::size_t maxBytes)
{
    if (!text)
        return 0;
    std::size_t length = 0;
    // Scans at most maxBytes+1 bytes, so a long text is never read further.
    while (length <= maxBytes && text[length] != '\0')
        ++length;
    if (length <= maxBytes)
        return length;
    // text[maxBytes] is the first byte left out: step back while it continues a
    // character that started inside the kept part.
    length = maxBytes;
    // Example: "é" is C3 A9; with maxBytes 1, text[1] is A9, a continuation byte, so the length
    // drops to 0.
    while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
        --length;
    return length;
}

void copyBounded(char *field, std::size_t width, const char *text)
{
    if (!field || width == 0)
        return;
    const std::size_t length = boundedLength(text, width - 1);
    if (length > 0)
        std::memcpy(field, text, length);
    // length is at most width-1, so this always writes at least the terminating zero.
    std::memset(field + length, 0, width - length);
}

} // namespace xmltext
