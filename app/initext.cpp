/*
 * Reads and writes INI text the way QSettings' INI format does, working on byte arrays instead of
 * files. parse cuts the bytes into raw per-section text, decodes every section into keys and
 * values, and reports format errors and whether comments were seen. update decodes the same way,
 * applies the set keys and then the removals, and writes the merged map back in key order, so
 * comments and the original layout are not kept. FileState follows QSettings' lazy decoding: a
 * section is decoded only when a key needs it, which decides which keys a removal reaches. The
 * escaping helpers come in pairs, each writer producing what its reader decodes.
 */
#include "initext.h"

#include <QDataStream>
#include <QPoint>
#include <QRect>
#include <QSet>
#include <QSize>
#include <QTextCodec>

#include <algorithm>
#include <cstring>

namespace IniText {

namespace {

// Uppercase digits, indexed by nibble when writing; the hex-escape reader upcases a digit and
// finds its value by its position here.
const char hexDigits[] = "0123456789ABCDEF";

// Bit flags: line ends carry both, so they are skipped as blanks and also stop a run of plain
// text.
enum CharTrait { Space = 1, Special = 2 };

// Space: '\t' '\n' '\r' ' '; Special: the characters that end a run of plain text on a
// line, '\n' '\r' '"' ';' '=' '\\'.
int traits(char c)
{
    switch (c) {
    case '\t':
    case ' ':
        return Space;
    case '\n':
    case '\r':
        return Space | Special;
    case '"':
    case ';':
    case '=':
    case '\\':
        return Special;
    default:
        return 0;
    }
}

// What a QSettings object knows of one file: the sections not yet decoded (by group
// prefix, "" for the top level, "name/" for a group), the keys decoded so far, and the
// changes made on top of them.
struct FileState
{
    QTextCodec *codec = nullptr; // UTF-8 after a byte-order mark, none otherwise
    // Set by a header without ']' on its line, or by a line without '=' in any decoded section.
    bool formatError = false;
    // Set during the first pass over the whole file, so it covers sections decoded later too.
    bool comments = false;
    // Raw text for each section prefix; a section named twice has its two parts joined by a
    // newline. Entries are erased as they are decoded.
    QMap<QString, QByteArray> unparsed;
    // Decoded keys, each the section prefix plus the key; a later line with the same key replaces
    // an earlier one.
    QMap<QString, QVariant> original;
    QMap<QString, QVariant> added;
    // Keys of `original` dropped by a removal; only keys already decoded at the time of the
    // removal are added.
    QSet<QString> removedKeys;
};

// One logical line from `dataPos` on: leading blanks, blank lines and comments skipped, a
// backslash keeps the next character (a line end too) in the line, quotes keep line ends
// and ';' in it, an unquoted ';' ends it. `equalsPos` is the first unquoted '='.
bool readIniLine(const QByteArray &data, int &dataPos, int &lineStart, int &lineLen, int &equalsPos,
    bool &comments)
{
    const int dataLen = data.size();
    bool inQuotes = false;
    equalsPos = -1;

    lineStart = dataPos;
    // Blanks include line ends, so leading empty lines are skipped here as well.
    while (lineStart < dataLen && (traits(data.at(lineStart)) & Space))
        ++lineStart;

    int i = lineStart;
    while (i < dataLen) {
        char ch = data.at(i);
        // Ordinary bytes are passed over in one run; only special bytes are examined.
        while (!(traits(ch) & Special)) {
            if (++i == dataLen)
                goto lineEnd;
            ch = data.at(i);
        }
        ++i;
        if (ch == '=') {
            if (!inQuotes && equalsPos == -1)
                equalsPos = i - 1;
        } else if (ch == '\n' || ch == '\r') {
            // A line end that is the line's first character moves the start past it instead of
            // ending an empty line.
            if (i == lineStart + 1) {
                ++lineStart;
            } else if (!inQuotes) {
                // Outside quotes the line ends here; i steps back so the line end is left for the
                // next call, whose blank skipping consumes it.
                --i;
                goto lineEnd;
            }
        } else if (ch == '\\') {
            // A backslash takes the next byte, so an escaped quote does not toggle quoting and an
            // escaped line end continues the line; a CR LF or LF CR pair after it counts as one.
            if (i < dataLen) {
                const char escaped = data.at(i++);
                if (i < dataLen) {
                    const char next = data.at(i);
                    // "\n", "\r", "\r\n" and "\n\r" are each one line end.
                    if ((escaped == '\n' && next == '\r') || (escaped == '\r' && next == '\n'))
                        ++i;
                }
            }
        } else if (ch == '"') {
            inQuotes = !inQuotes;
        } else { // ';'
            // A ';' as the line's first character starts a comment: the rest of the physical line
            // and the blanks after it are skipped, and the line begins again after them.
            if (i == lineStart + 1) {
                comments = true;
                while (i < dataLen && data.at(i) != '\n' && data.at(i) != '\r')
                    ++i;
                while (i < dataLen && (traits(data.at(i)) & Space))
                    ++i;
                lineStart = i;
            } else if (!inQuotes) {
                // A later unquoted ';' ends the line and stays in place, so the next call meets it
                // first and skips it as a comment. Example: 'k=1 ; note' gives the line 'k=1 ' and
                // sets `comments`.
                --i;
                goto lineEnd;
            }
        }
    }

lineEnd:
    dataPos = i;
    lineLen = i - lineStart;
    // False only when nothing but blanks and comments was left, which ends the callers' loops.
    return lineLen > 0;
}

// Appends the key or section name `key[from, to)` to `result`: '\' is '/', "%XX" and
// "%UXXXX" are characters, other bytes are Latin-1.
void iniUnescapedKey(const QByteArray &key, int from, int to, QString &result)
{
    int i = from;
    while (i < to) {
        int ch = uchar(key.at(i));
        if (ch == '\\') {
            result += QLatin1Char('/');
            ++i;
            continue;
        }
        // A '%' in the last position has no digits after it and is kept as it is.
        if (ch != '%' || i == to - 1) {
            result += QLatin1Char(char(ch));
            ++i;
            continue;
        }
        int numDigits = 2;
        int firstDigitPos = i + 1;
        if (key.at(i + 1) == 'U') {
            ++firstDigitPos;
            numDigits = 4;
        }
        // Too few bytes left, or non-hex digits, keep the '%' and go on from the next byte: '%ZZ'
        // stays '%ZZ', '%41' is 'A', and '%U20AC' is the euro sign.
        if (firstDigitPos + numDigits > to) {
            result += QLatin1Char('%');
            ++i;
            continue;
        }
        bool ok = false;
        ch = key.mid(firstDigitPos, numDigits).toInt(&ok, 16);
        if (!ok) {
            result += QLatin1Char('%');
            ++i;
            continue;
        }
        result += QChar(ushort(ch));
        i = firstDigitPos + numDigits;
    }
}

// The inverse of iniUnescapedKey. '/' becomes '\', letters, digits, '_', '-' and '.' stay, other
// Latin-1 characters become %XX and the rest %UXXXX, in uppercase: 'a b' gives 'a%20b'. Each
// UTF-16 unit is escaped on its own.
void iniEscapedKey(const QString &key, QByteArray &result)
{
    for (const QChar c : key) {
        uint ch = c.unicode();
        if (ch == '/') {
            result += '\\';
        } else if ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9')
            || ch == '_' || ch == '-' || ch == '.') {
            result += char(ch);
        } else if (ch <= 0xFF) {
            result += '%';
            result += hexDigits[ch / 16];
            result += hexDigits[ch % 16];
        } else {
            result += "%U";
            char code[4];
            for (int i = 3; i >= 0; --i) {
                code[i] = hexDigits[ch % 16];
                ch >>= 4;
            }
            result.append(code, 4);
        }
    }
}

void chopTrailingSpaces(QString &str, int limit)
{
    int n = str.size() - 1;
    // Never cuts below `limit`, so blanks produced by an escape, or kept inside quotes before that
    // index, survive.
    while (n >= limit && (str.at(n) == QLatin1Char(' ') || str.at(n) == QLatin1Char('\t')))
        str.truncate(n--);
}

// Decodes the value `str[from, to)`. Returns true for a comma list (its items in
// `list`), false for a single value (in `single`).
bool iniUnescapedStringList(
    const QByteArray &str, int from, int to, QString &single, QStringList &list, QTextCodec *codec)
{
    // Escape letters and the characters they stand for, as in C string literals.
    static const char escapeCodes[][2] = { { 'a', '\a' }, { 'b', '\b' }, { 'f', '\f' },
        { 'n', '\n' }, { 'r', '\r' }, { 't', '\t' }, { 'v', '\v' }, { '"', '"' }, { '?', '?' },
        { '\'', '\'' }, { '\\', '\\' } };

    bool isStringList = false;
    bool inQuotedString = false;
    bool currentValueIsQuoted = false;
    int escapeVal = 0;
    int i = from;
    int chopLimit = 0;
    char ch;

    // SkipSpaces drops blanks before an item, Normal collects text, the two escape states gather
    // digits until a non-digit, and End stops.
    enum State { SkipSpaces, Normal, HexEscape, OctEscape, End } state = SkipSpaces;
    while (state != End) {
        switch (state) {
        case SkipSpaces:
            while (i < to && ((ch = str.at(i)) == ' ' || ch == '\t'))
                ++i;
            state = Normal;
            break;
        case Normal: {
            // Text already in `single`, such as quoted text before this point, is out of reach of
            // the final chop.
            chopLimit = single.length();
            State next = End;
            while (i < to) {
                switch (str.at(i)) {
                case '\\': {
                    ++i;
                    if (i >= to) // a final backslash ends the value, unchopped
                        goto leaveNormal;
                    ch = str.at(i++);
                    bool simple = false;
                    for (const auto &code : escapeCodes) {
                        if (ch == code[0]) {
                            single += QLatin1Char(code[1]);
                            simple = true;
                            break;
                        }
                    }
                    if (simple) {
                        // The limit is moved past the escaped character, so 'a\t' keeps its tab.
                        chopLimit = single.length();
                        break;
                    }
                    if (ch == 'x') {
                        // '\x' starts a hex escape only when a hex digit follows; that digit is
                        // not consumed here but read in HexEscape.
                        escapeVal = 0;
                        if (i >= to)
                            goto leaveNormal;
                        ch = str.at(i);
                        if ((ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f')
                            || (ch >= 'A' && ch <= 'F')) {
                            next = HexEscape;
                            goto leaveNormal;
                        }
                    } else if (ch >= '0' && ch <= '7') {
                        // The first octal digit is already taken; OctEscape reads the rest.
                        escapeVal = ch - '0';
                        next = OctEscape;
                        goto leaveNormal;
                    } else if (ch == '\n' || ch == '\r') {
                        if (i < to) {
                            const char ch2 = str.at(i);
                            if ((ch2 == '\n' || ch2 == '\r') && ch2 != ch)
                                ++i;
                        }
                    }
                    // An escaped line end, an 'x' without a hex digit or any other
                    // escaped character adds nothing.
                    chopLimit = single.length();
                    break;
                }
                case '"':
                    ++i;
                    // A value with any quote is not chopped, so '"a "' keeps its trailing space.
                    currentValueIsQuoted = true;
                    inQuotedString = !inQuotedString;
                    if (!inQuotedString) {
                        // After the closing quote, blanks are skipped and any text that follows is
                        // appended to the same item.
                        next = SkipSpaces;
                        goto leaveNormal;
                    }
                    break;
                case ',':
                    // An unquoted comma turns the value into a list: 'a , b' gives the items 'a'
                    // and 'b'. Inside quotes the comma falls through and is kept as text.
                    if (!inQuotedString) {
                        if (!currentValueIsQuoted)
                            chopTrailingSpaces(single, chopLimit);
                        if (!isStringList) {
                            isStringList = true;
                            list.clear();
                        }
                        list.append(single);
                        single.clear();
                        currentValueIsQuoted = false;
                        ++i;
                        next = SkipSpaces;
                        goto leaveNormal;
                    }
                    Q_FALLTHROUGH();
                default: {
                    // Plain text runs up to the next backslash, quote or comma; those are ASCII
                    // bytes, which never occur inside a multi-byte UTF-8 sequence, so each run
                    // decodes whole.
                    int j = i + 1;
                    while (j < to) {
                        ch = str.at(j);
                        if (ch == '\\' || ch == '"' || ch == ',')
                            break;
                        ++j;
                    }
                    // Only a byte-order mark sets a codec; without one, each byte is taken as
                    // Latin-1.
                    if (codec) {
                        single += codec->toUnicode(str.constData() + i, j - i);
                    } else {
                        for (int k = i; k < j; ++k)
                            single += QLatin1Char(str.at(k));
                    }
                    i = j;
                }
                }
            }
            // The end of the value.
            if (!currentValueIsQuoted)
                chopTrailingSpaces(single, chopLimit);
            next = End;
        leaveNormal:
            state = next;
            break;
        }
        case HexEscape:
            // At the end of the value, the digits read so far give the character.
            if (i >= to) {
                single += QChar(ushort(escapeVal));
                state = End;
                break;
            }
            ch = str.at(i);
            if (ch >= 'a')
                ch -= 'a' - 'A';
            // Hex digits are taken without limit: '\x41B' reads as the single character U+041B,
            // not 'A' then 'B'. This is why the writer escapes a hex digit that follows an escape.
            if ((ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'F')) {
                escapeVal <<= 4;
                escapeVal += int(strchr(hexDigits, ch) - hexDigits);
                ++i;
            } else {
                single += QChar(ushort(escapeVal));
                // The non-digit is not consumed: Normal resumes with it and resets the chop limit,
                // so the escaped character is never chopped.
                state = Normal;
            }
            break;
        case OctEscape:
            if (i >= to) {
                single += QChar(ushort(escapeVal));
                state = End;
                break;
            }
            ch = str.at(i);
            // Example: '\101' gives 1, then 8, then 65, which is the letter 'A'.
            if (ch >= '0' && ch <= '7') {
                escapeVal <<= 3;
                escapeVal += ch - '0';
                ++i;
            } else {
                single += QChar(ushort(escapeVal));
                state = Normal;
            }
            break;
        case End:
            break;
        }
    }
    // The last item is appended after the final comma or the end of the value; a single value
    // leaves `list` as it was.
    if (isStringList)
        list.append(single);
    return isStringList;
}

// Splits the text after the '(' at index `idx` on spaces and ')'. Example: '@Size(3 4)' with idx 5
// gives '3' and '4'. Two spaces in a row add an empty item, which makes the count checks below
// fail.
QStringList splitArgs(const QString &s, int idx)
{
    const int l = s.length();
    QStringList result;
    QString item;
    for (++idx; idx < l; ++idx) {
        const QChar c = s.at(idx);
        if (c == QLatin1Char(')')) {
            result.append(item);
            item.clear();
        } else if (c == QLatin1Char(' ')) {
            result.append(item);
            item.clear();
        } else {
            item.append(c);
        }
    }
    return result;
}

// Reverses variantToString. The '@' forms become typed values, and '@@' at the start stands for a
// literal '@'. Any other text stays a string, including an '@' form whose arguments do not fit.
QVariant stringToVariant(const QString &s)
{
    if (s.startsWith(QLatin1Char('@'))) {
        if (s.endsWith(QLatin1Char(')'))) {
            if (s.startsWith(QLatin1String("@ByteArray("))) {
                // 11 and 8 are the lengths of '@ByteArray(' and '@String('; the final ')' is
                // dropped as well.
                return QVariant(s.midRef(11, s.size() - 12).toLatin1());
            } else if (s.startsWith(QLatin1String("@String("))) {
                return QVariant(s.midRef(8, s.size() - 9).toString());
            } else if (s.startsWith(QLatin1String("@Variant("))
                || s.startsWith(QLatin1String("@DateTime("))) {
                QDataStream::Version version;
                int offset;
                // The letter after '@' picks the stream version: DateTime payloads use Qt 5.6 and
                // other variants Qt 4.0, matching variantToString.
                if (s.at(1) == QLatin1Char('D')) {
                    version = QDataStream::Qt_5_6;
                    offset = 10;
                } else {
                    version = QDataStream::Qt_4_0;
                    offset = 9;
                }
                // The characters are turned back into bytes as Latin-1, the inverse of how
                // variantToString stored them.
                QByteArray a = s.midRef(offset).toLatin1();
                QDataStream stream(&a, QIODevice::ReadOnly);
                stream.setVersion(version);
                QVariant result;
                stream >> result;
                return result;
            } else if (s.startsWith(QLatin1String("@Rect("))) {
                const QStringList args = splitArgs(s, 5);
                if (args.size() == 4)
                    return QVariant(
                        QRect(args[0].toInt(), args[1].toInt(), args[2].toInt(), args[3].toInt()));
            } else if (s.startsWith(QLatin1String("@Size("))) {
                const QStringList args = splitArgs(s, 5);
                if (args.size() == 2)
                    return QVariant(QSize(args[0].toInt(), args[1].toInt()));
            } else if (s.startsWith(QLatin1String("@Point("))) {
                const QStringList args = splitArgs(s, 6);
                if (args.size() == 2)
                    return QVariant(QPoint(args[0].toInt(), args[1].toInt()));
            } else if (s == QLatin1String("@Invalid()")) {
                return QVariant();
            }
        }
        if (s.startsWith(QLatin1String("@@")))
            return QVariant(s.mid(1));
    }
    return QVariant(s);
}

// A list stays a QStringList unless an item starts with a single '@'; then every item of the input
// goes through stringToVariant and a QVariantList is returned. Example: ['@@a', 'b'] gives the
// strings '@a' and 'b', while ['@Size(1 2)', 'b'] gives a QSize and 'b'.
QVariant stringListToVariantList(const QStringList &l)
{
    QStringList out = l;
    for (int i = 0; i < out.count(); ++i) {
        const QString &str = out.at(i);
        if (str.startsWith(QLatin1Char('@'))) {
            if (str.length() >= 2 && str.at(1) == QLatin1Char('@')) {
                out[i].remove(0, 1);
            } else {
                QVariantList variants;
                variants.reserve(l.count());
                for (const QString &item : l)
                    variants.append(stringToVariant(item));
                return variants;
            }
        }
    }
    return out;
}

QString variantToString(const QVariant &v)
{
    switch (v.userType()) {
    case QMetaType::UnknownType:
        return QStringLiteral("@Invalid()");
    case QMetaType::QByteArray: {
        const QByteArray a = v.toByteArray();
        return QLatin1String("@ByteArray(") + QLatin1String(a.constData(), a.size())
            + QLatin1Char(')');
    }
    case QMetaType::QString:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Bool:
    case QMetaType::Double:
    case QMetaType::QKeySequence: {
        QString result = v.toString();
        // A NUL would not survive as plain text, so the string is wrapped. A leading '@' is
        // doubled so that it is not read as a type tag: '@x' is saved as '@@x'.
        if (result.contains(QChar::Null))
            result = QLatin1String("@String(") + result + QLatin1Char(')');
        else if (result.startsWith(QLatin1Char('@')))
            result.prepend(QLatin1Char('@'));
        return result;
    }
    case QMetaType::QRect: {
        const QRect r = v.toRect();
        return QString::asprintf("@Rect(%d %d %d %d)", r.x(), r.y(), r.width(), r.height());
    }
    case QMetaType::QSize: {
        const QSize s = v.toSize();
        return QString::asprintf("@Size(%d %d)", s.width(), s.height());
    }
    case QMetaType::QPoint: {
        const QPoint p = v.toPoint();
        return QString::asprintf("@Point(%d %d)", p.x(), p.y());
    }
    // Any other type is streamed with QDataStream, and each byte is kept as one Latin-1 character;
    // QDateTime uses the Qt 5.6 format and everything else Qt 4.0.
    default: {
        QDataStream::Version version;
        const char *typeSpec;
        if (v.userType() == QMetaType::QDateTime) {
            version = QDataStream::Qt_5_6;
            typeSpec = "@DateTime(";
        } else {
            version = QDataStream::Qt_4_0;
            typeSpec = "@Variant(";
        }
        QByteArray a;
        {
            QDataStream s(&a, QIODevice::WriteOnly);
            s.setVersion(version);
            s << v;
        }
        return QLatin1String(typeSpec) + QLatin1String(a.constData(), a.size()) + QLatin1Char(')');
    }
    }
}

void iniEscapedString(const QString &str, QByteArray &result, QTextCodec *codec)
{
    bool needsQuotes = false;
    bool escapeNextIfDigit = false;
    // Texts starting with '@ByteArray(' or '@Variant(' carry raw bytes, so their non-ASCII
    // characters are written as escapes even when a codec is set.
    const bool useCodec = codec && !str.startsWith(QLatin1String("@ByteArray("))
        && !str.startsWith(QLatin1String("@Variant("));
    const int startPos = result.size();

    const QChar *unicode = str.unicode();
    for (int i = 0; i < str.size(); ++i) {
        const uint ch = unicode[i].unicode();
        // These would end or split the value when read back, so any of them gets the whole value
        // quoted.
        if (ch == ';' || ch == ',' || ch == '=')
            needsQuotes = true;

        // After a '\0' or '\x' escape, the reader would take a following hex digit as part of it,
        // so that digit is escaped too: NUL then '1' gives '\0\x31'. Only a non-hex character
        // clears the flag.
        if (escapeNextIfDigit
            && ((ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f') || (ch >= 'A' && ch <= 'F'))) {
            result += "\\x" + QByteArray::number(ch, 16);
            continue;
        }
        escapeNextIfDigit = false;

        switch (ch) {
        case '\0':
            result += "\\0";
            escapeNextIfDigit = true;
            break;
        case '\a':
            result += "\\a";
            break;
        case '\b':
            result += "\\b";
            break;
        case '\f':
            result += "\\f";
            break;
        case '\n':
            result += "\\n";
            break;
        case '\r':
            result += "\\r";
            break;
        case '\t':
            result += "\\t";
            break;
        case '\v':
            result += "\\v";
            break;
        case '"':
        case '\\':
            result += '\\';
            result += char(ch);
            break;
        default:
            // Control characters are always escaped, and other non-ASCII characters only when
            // there is no codec: 'é' without a codec gives '\xe9'.
            if (ch <= 0x1F || (ch >= 0x7F && !useCodec)) {
                result += "\\x" + QByteArray::number(ch, 16);
                escapeNextIfDigit = true;
            } else if (useCodec) {
                // One UTF-16 unit at a time: a surrogate pair does not survive.
                result += codec->fromUnicode(&unicode[i], 1);
            } else {
                result += char(ch);
            }
        }
    }

    // Leading or trailing spaces would be chopped on reading, so they also cause quoting; the
    // quotes wrap only what this call appended.
    if (needsQuotes
        || (startPos < result.size()
            && (result.at(startPos) == ' ' || result.at(result.size() - 1) == ' '))) {
        result.insert(startPos, '"');
        result += '"';
    }
}

void iniEscapedStringList(const QStringList &strs, QByteArray &result, QTextCodec *codec)
{
    if (strs.isEmpty()) {
        // An empty list reads back as an empty list from "@Invalid()".
        result += "@Invalid()";
        return;
    }
    // Items are joined with ', '; the reader skips the blank after each comma.
    for (int i = 0; i < strs.size(); ++i) {
        if (i != 0)
            result += ", ";
        iniEscapedString(strs.at(i), result, codec);
    }
}

// Drops empty path elements: "/a//b/" is "a/b".
QString normalizedKey(const QString &key)
{
    QString result;
    result.reserve(key.size());
    for (const QString &part : key.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (!result.isEmpty())
            result += QLatin1Char('/');
        result += part;
    }
    return result;
}

// First pass over the whole file: finds the section headers and stores each section's raw text
// under its prefix in `state.unparsed`, without decoding any keys. Returns false when a header has
// no ']' on its line.
bool readIniFile(const QByteArray &data, FileState &state)
{
    QString currentSection;
    int currentSectionStart = 0;
    int dataPos = 0;
    int lineStart = 0;
    int lineLen = 0;
    int equalsPos = -1;
    bool ok = true;

    // The mark turns UTF-8 on for the values, yet its bytes stay part of the top-level
    // section's text: the section starts at 0 while the lines are read from 3.
    if (data.startsWith("\xef\xbb\xbf")) {
        state.codec = QTextCodec::codecForName("UTF-8");
        dataPos = 3;
    }

    // Stores the text from the end of the previous header up to the start of the current header
    // line; a section name seen again has its text appended after a newline.
    const auto flushSection = [&] {
        QByteArray &sectionData = state.unparsed[currentSection];
        if (!sectionData.isEmpty())
            sectionData.append('\n');
        sectionData += data.mid(currentSectionStart, lineStart - currentSectionStart);
    };

    while (readIniLine(data, dataPos, lineStart, lineLen, equalsPos, state.comments)) {
        if (data.at(lineStart) != '[')
            continue;
        flushSection();

        QByteArray iniSection;
        const int idx = data.indexOf(']', lineStart);
        // With no ']' on the line, the rest of the line becomes the name and the file counts as
        // faulty.
        if (idx == -1 || idx >= lineStart + lineLen) {
            ok = false;
            iniSection = data.mid(lineStart + 1, lineLen - 1);
        } else {
            iniSection = data.mid(lineStart + 1, idx - lineStart - 1);
        }
        iniSection = iniSection.trimmed();

        // '[General]' in any case is the top level; '[%General]' names a real group called
        // 'General' with its case kept, which is what writeIniFile writes for such a group.
        if (iniSection.compare("general", Qt::CaseInsensitive) == 0) {
            currentSection.clear();
        } else {
            if (iniSection.compare("%general", Qt::CaseInsensitive) == 0) {
                currentSection = QLatin1String(iniSection.constData() + 1);
            } else {
                currentSection.clear();
                iniUnescapedKey(iniSection, 0, iniSection.size(), currentSection);
            }
            currentSection += QLatin1Char('/');
        }
        // The next section's text starts right after this header line.
        currentSectionStart = dataPos;
    }
    // Stores the text after the last header, or the whole file when there is no header.
    flushSection();
    return ok;
}

bool readIniSection(const QString &section, const QByteArray &data,
    QMap<QString, QVariant> &settings, QTextCodec *codec)
{
    bool ok = true;
    bool comments = false;
    int dataPos = 0;
    int lineStart;
    int lineLen;
    int equalsPos;
    QStringList listValue;

    while (readIniLine(data, dataPos, lineStart, lineLen, equalsPos, comments)) {
        char ch = data.at(lineStart);
        // A line without '=' is a format error and is skipped; decoding goes on with the next
        // line.
        if (equalsPos == -1) {
            if (ch != ';')
                ok = false;
            continue;
        }
        int keyEnd = equalsPos;
        // Blanks before '=' are not part of the key, so 'name = 1' gives the key 'name'.
        while (keyEnd > lineStart && ((ch = data.at(keyEnd - 1)) == ' ' || ch == '\t'))
            --keyEnd;
        // The key is prefixed with its section: 'x=1' under '[a]' is 'a/x'.
        QString key = section;
        iniUnescapedKey(data, lineStart, keyEnd, key);

        QString value;
        const bool isList = iniUnescapedStringList(
            data, equalsPos + 1, lineStart + lineLen, value, listValue, codec);
        // A key seen again replaces the earlier value.
        settings.insert(key, isList ? stringListToVariantList(listValue) : stringToVariant(value));
    }
    return ok;
}

void parseSection(FileState &state, QMap<QString, QByteArray>::iterator section)
{
    if (!readIniSection(section.key(), section.value(), state.original, state.codec))
        state.formatError = true;
    // Erased after decoding so that the section is never decoded twice.
    state.unparsed.erase(section);
}

// Decodes the one section QSettings decodes before it looks `key` up: the top-level
// section for a key without '/', otherwise the section whose prefix is the longest one
// not after the key in order, when the key starts with it.
void parseSectionFor(FileState &state, const QString &key)
{
    if (state.unparsed.isEmpty())
        return;
    QMap<QString, QByteArray>::iterator i;
    if (key.contains(QLatin1Char('/'))) {
        // Example: with 'a/' and 'a/b/' not yet decoded, 'a/b/c' finds 'a/b/' and decodes only
        // that, leaving 'a/' raw; 'ab/x' finds no section it starts with and decodes nothing.
        i = state.unparsed.upperBound(key);
        if (i == state.unparsed.begin())
            return;
        --i;
        if (i.key().isEmpty() || !key.startsWith(i.key()))
            return;
    } else {
        // A key without '/' belongs to the top level, whose prefix '' sorts first.
        i = state.unparsed.begin();
        if (i == state.unparsed.end() || !i.key().isEmpty())
            return;
    }
    parseSection(state, i);
}

void parseAllSections(FileState &state)
{
    for (auto i = state.unparsed.cbegin(); i != state.unparsed.cend(); ++i) {
        if (!readIniSection(i.key(), i.value(), state.original, state.codec))
            state.formatError = true;
    }
    state.unparsed.clear();
}

FileState readState(const QByteArray &bytes)
{
    FileState state;
    if (!readIniFile(bytes, state))
        state.formatError = true;
    return state;
}

void removeKey(FileState &state, const QString &key)
{
    const QString prefix = key + QLatin1Char('/');
    // The key's own section and the section found for 'key/' are decoded first so that their keys
    // can be marked; keys of sections still undecoded are not marked and survive the later full
    // decode. Example: removing 'a' decodes the top level and '[a]', so both 'a' and 'a/x' go.
    parseSectionFor(state, key);
    parseSectionFor(state, prefix);

    // Set values under the group are dropped outright, since they never reached `original`.
    auto added = state.added.lowerBound(prefix);
    while (added != state.added.end() && added.key().startsWith(prefix))
        added = state.added.erase(added);
    state.added.remove(key);

    for (auto j = state.original.lowerBound(prefix);
         j != state.original.cend() && j.key().startsWith(prefix); ++j)
        state.removedKeys.insert(j.key());
    if (state.original.contains(key))
        state.removedKeys.insert(key);
}

void clearAll(FileState &state)
{
    // Decodes every section first so that every key of the file is marked removed.
    parseAllSections(state);
    state.added.clear();
    const QList<QString> keys = state.original.keys();
    state.removedKeys = QSet<QString>(keys.cbegin(), keys.cend());
}

// Whether QDataStream can save `v` (a value of a type without stream operators is
// written as nothing useful, with a warning).
bool canSave(const QVariant &v)
{
    const int type = v.userType();
    if (type == QMetaType::UnknownType)
        return true;
    // Containers are checked item by item, and one item that cannot be saved rejects the whole
    // value.
    if (type == QMetaType::QVariantList || type == QMetaType::QStringList) {
        const QVariantList items = v.toList();
        return std::all_of(items.cbegin(), items.cend(), canSave);
    }
    if (type == QMetaType::QVariantMap) {
        const QVariantMap items = v.toMap();
        return std::all_of(items.cbegin(), items.cend(), canSave);
    }
    if (type == QMetaType::QVariantHash) {
        const QVariantHash items = v.toHash();
        return std::all_of(items.cbegin(), items.cend(), canSave);
    }
    QByteArray sink;
    QDataStream stream(&sink, QIODevice::WriteOnly);
    return QMetaType::save(stream, type, v.constData());
}

QByteArray writeIniFile(const QMap<QString, QVariant> &keys, QTextCodec *codec)
{
    // Sections in the order of their names, and in each the keys in the order of theirs.
    QMap<QString, QMap<QString, QVariant>> sections;
    for (auto j = keys.cbegin(); j != keys.cend(); ++j) {
        // Only the first '/' picks the section: 'a/b/c' is written as the key 'b\c' under '[a]'.
        const int slash = j.key().indexOf(QLatin1Char('/'));
        if (slash == -1)
            sections[QString()].insert(j.key(), j.value());
        else
            sections[j.key().left(slash)].insert(j.key().mid(slash + 1), j.value());
    }

    QByteArray out;
    bool first = true;
    for (auto i = sections.cbegin(); i != sections.cend(); ++i) {
        QByteArray header;
        iniEscapedKey(i.key(), header);
        if (header.isEmpty()) {
            header = "[General]";
        } else if (header.compare("general", Qt::CaseInsensitive) == 0) {
            // A group spelt 'general' in any case would read back as the top level, hence the '%'.
            header = "[%General]";
        } else {
            header.prepend('[');
            header.append(']');
        }
        // A blank line separates sections; the first one has none before it.
        if (!first)
            out += '\n';
        first = false;
        out += header;
        out += '\n';

        for (auto j = i.value().cbegin(); j != i.value().cend(); ++j) {
            iniEscapedKey(j.key(), out);
            out += '=';
            const QVariant &value = j.value();
            // A one-item list is no comma list: it is saved whole.
            if (value.userType() == QMetaType::QStringList
                || (value.userType() == QMetaType::QVariantList && value.toList().size() != 1)) {
                QStringList items;
                for (const QVariant &item : value.toList())
                    items.append(variantToString(item));
                iniEscapedStringList(items, out, codec);
            } else {
                iniEscapedString(variantToString(value), out, codec);
            }
            out += '\n';
        }
    }
    return out;
}

} // namespace

Parsed parse(const QByteArray &bytes)
{
    // A full decode for reading: every section is decoded at once.
    FileState state = readState(bytes);
    parseAllSections(state);

    Parsed parsed;
    parsed.formatError = state.formatError;
    parsed.comments = state.comments;
    // Example: a key stored as 'a//b' is listed under that name with the value of 'a/b', or an
    // invalid value when there is no 'a/b'.
    for (auto i = state.original.cbegin(); i != state.original.cend(); ++i) {
        // value() looks the key up normalised, and gives nothing for an empty key.
        parsed.values.insert(
            i.key(), i.key().isEmpty() ? QVariant() : state.original.value(normalizedKey(i.key())));
    }
    return parsed;
}

QByteArray update(const QByteArray &bytes, const QMap<QString, QVariant> &set,
    const QStringList &removed, bool *ok)
{
    if (ok)
        *ok = true;
    // Every value is checked before anything changes; a rejected call returns empty bytes with *ok
    // false, whereas empty bytes with *ok true are a file with no keys.
    for (const QVariant &value : set) {
        if (!canSave(value)) {
            if (ok)
                *ok = false;
            return QByteArray();
        }
    }

    FileState state = readState(bytes);
    for (auto i = set.cbegin(); i != set.cend(); ++i) {
        // An empty key is never stored.
        if (i.key().isEmpty())
            continue;
        const QString key = normalizedKey(i.key());
        state.removedKeys.remove(key);
        state.added.insert(key, i.value());
    }
    // Removals run after all the sets, so a key that is both set and removed ends up removed; an
    // empty or all-slash removal key clears the whole file, values just set included.
    for (const QString &key : removed) {
        const QString normalized = normalizedKey(key);
        if (normalized.isEmpty())
            clearAll(state);
        else
            removeKey(state, normalized);
    }

    // Sections no removal reached are decoded only now, so their keys stay.
    parseAllSections(state);
    QMap<QString, QVariant> merged = state.original;
    for (const QString &key : qAsConst(state.removedKeys))
        merged.remove(key);
    for (auto i = state.added.cbegin(); i != state.added.cend(); ++i)
        merged.insert(i.key(), i.value());
    // Written in key order with the codec found in `bytes`; the comments and layout of `bytes` are
    // not carried over.
    return writeIniFile(merged, state.codec);
}

} // namespace IniText
