#pragma once

#include <cstddef>
#include <string>

// Value rules of the XML files: numbers are plain decimal texts, and record fields are
// fixed-width zero-terminated texts.
namespace xmltext {

// The leading decimal integer of a text: leading blanks are skipped, one sign is taken,
// digits are read up to the first non-digit. A text that does not start with a number
// (and a null text) reads 0; values beyond the int range are clamped.
int readNumber(const char *text);

// True when a text starts with a number: optional spaces or tabs, an optional sign, then a
// digit. Tells a stored 0 apart from a text that is no number at all.
bool startsWithNumber(const char *text);

// The decimal form of a number: a minus sign for negative values, no leading zeros.
std::string number(long long value);

// Length of the longest prefix of `text` that has at most `maxBytes` bytes and does not
// end inside a UTF-8 character.
std::size_t boundedLength(const char *text, std::size_t maxBytes);

// Fills a field of `width` bytes with `text` (a null text counts as empty), cut at a
// UTF-8 character boundary so that the terminating zero fits; the rest is zeroed.
void copyBounded(char *field, std::size_t width, const char *text);

template<std::size_t N> void copyField(char (&field)[N], const char *text)
{
    static_assert(N > 0, "a field holds at least its terminating zero");
    copyBounded(field, N, text);
}

} // namespace xmltext
