#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

// The bytes of an INI file as QSettings(path, QSettings::IniFormat) of Qt 5.15 reads and
// writes them (no codec set), done in memory: nothing here opens, creates or names a file,
// so the settings can be read from bytes already in memory and written by whoever owns the
// file.
//
// What the reader and writer do, as found by running QSettings 5.15:
// - Written files hold the sections in the order of their names ("[General]", the
//   top-level keys, first, since its name is empty) and the keys of each section in the
//   order of their names (QString order: digits, upper case, '_', lower case, then
//   non-ASCII by UTF-16 code). The order of the file read is not kept, nor where a key
//   was added: a rewrite sorts everything. Duplicate sections are merged, the last value
//   of a duplicate key wins.
// - A key goes to the section named by its first path element; the rest of the path is
//   written with '\' in place of '/' ("a/b/c" is "[a]" with "b\c=").
// - Lines end in "\n" (a file with "\r\n" is written back with "\n"). Comments, lines
//   without '=', text after a section's ']' and blank lines are dropped.
// - Without a codec, bytes of 0x80 and above are read as Latin-1, and characters of 0x7F
//   and above are written as "\x" escapes of their UTF-16 code in lower-case hex (an
//   emoji is two escapes, "\xd83d\xde00"); hex digits right after such an escape
//   are escaped too. Keys and section names escape everything but [A-Za-z0-9_.-] as "%XX"
//   (up to 0xFF) or "%UXXXX".
// - A file that starts with a UTF-8 byte-order mark turns UTF-8 on for the values of that
//   file, read and written (raw UTF-8, no "\x" escapes; "@ByteArray(" and "@Variant(" values
//   keep the escapes). Keys stay Latin-1 and "%" escaped. The mark itself is not written
//   back, and the reader keeps its three bytes at the start of the top-level section:
//   when a key follows at once, the mark becomes part of that key's name ("%EF%BB%BFkey"
//   on the next write); when a section header follows, it is a line without '=' and the
//   file reads with a format error. Under the mark, characters outside the Basic
//   Multilingual Plane (emoji) vanish from values on write: QSettings encodes a value
//   one UTF-16 unit at a time, and half a surrogate pair encodes to nothing.
// - Values are decoded as QSettings does: comma lists become QStringList (or QVariantList
//   when an item is a typed "@" value), "@ByteArray(...)", "@Variant(...)" and
//   "@DateTime(...)" (QDataStream), "@Rect(...)", "@Size(...)", "@Point(...)",
//   "@Invalid()", "@String(...)", "@@" for a leading '@'; everything else is a QString.
namespace IniText {

struct Parsed
{
    // Every key (QSettings::allKeys) with what QSettings::value gives for it. Keys are
    // "Group/name", top-level keys have no group.
    QMap<QString, QVariant> values;
    // Exactly when QSettings::status() is FormatError once every key has been read: a
    // section header without ']' on its line, or a line that is neither a comment, a
    // section header nor holds a '='. (QSettings reads a section only when it first needs
    // it, so right after opening, its status only shows the header errors.)
    bool formatError = false;
    // The file holds a comment: a line whose first non-space character is ';', or a ';'
    // outside quotes later in a line (after a value, after a section header, anywhere);
    // text that a rewrite drops.
    bool comments = false;
};

Parsed parse(const QByteArray &bytes);

// The bytes QSettings writes for a file that held `bytes`, after setValue(key, value) for
// each of `set` (in the map's order) and then remove(key) for each of `removed`, then
// sync(). Keys are normalised as QSettings does (extra '/' dropped); an empty key in `set`
// is ignored, an empty key in `removed` removes everything.
//
// remove(key) removes the key and the keys under "key/" that QSettings has read at that
// moment: the keys of the section "[key]" itself and of the top-level section. Keys that
// a file holds in sections of their own further down ("[key/sub]", written by hand; QSettings
// itself writes "[key]" with "sub\name=") survive the remove, and so they do here.
//
// QSettings writes even when the file read with a format error (the damaged lines are
// dropped), and so does this. With nothing set and nothing removed, QSettings does not
// write at all; this still returns what it would write (every kept key, sorted and
// re-encoded): the caller decides whether to write it.
//
// `ok` is false (and the result empty) when a value of `set` cannot be written: a type
// that QDataStream cannot save, which none of the types QSettings reads back is.
QByteArray update(const QByteArray &bytes, const QMap<QString, QVariant> &set,
    const QStringList &removed, bool *ok = nullptr);

} // namespace IniText
