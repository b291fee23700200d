#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>
#include <string>
#include <tinyxml.h>
#include <type_traits>

#include "xmldocumentcache.h"
#include "xmltext.h"

// One store operation's document: loaded from a path, walked, saved back whole.
class XmlFile
{
public:
    // Loads the file. An absent, empty, unreadable or not well-formed file, or one
    // without an element, leaves root() null: the file counts as missing. A file loaded
    // `forEdit` inside a save batch (XmlSaveBatch) takes the batch's document itself when
    // nobody else reads it, instead of a copy; it goes back to the batch unless saved.
    // Otherwise `forEdit` takes the cache's parsed document when nobody else reads it
    // (XmlDocumentCache::takeParsed); unless saved, it is dropped.
    explicit XmlFile(const char *path, bool forEdit = false);
    ~XmlFile();
    XmlFile(const XmlFile &) = delete;
    XmlFile &operator=(const XmlFile &) = delete;

    TiXmlElement *root() const { return m_root; }
    TiXmlDocument &document() { return m_held ? *m_held : *m_doc; }

    // Replaces the file with the printed document. False (and a log line) on failure.
    bool save() const;
    // As save(), then hands the document to XmlDocumentCache as the file's parsed form, so
    // that the next operation on the file need not parse it again; root() is null
    // afterwards.
    bool saveAndShare();

    // Hands the loaded document over to a caller that outlives this object.
    std::unique_ptr<TiXmlDocument> takeDocument();

    // The bytes a document is saved as: TinyXML's printed form with CR LF line ends.
    static QByteArray printed(const TiXmlDocument &doc);
    // Writes the printed document to path through a temporary file in the same folder
    // that is renamed over the old file, so no reader ever sees half a file; the folder is
    // synced before it returns (a folder that cannot be synced is logged, and the save
    // counts as done: the file is in place). When the file
    // already holds exactly those bytes nothing is written (true). A missing folder or a
    // read-only file fails; every failure is logged ("XML save failed: <path> (<why>)"),
    // counted and announced through XmlSaveFailures.
    static bool saveDocument(const TiXmlDocument &doc, const char *path);

    // Temporary files of a save are named ".<file name>.tmp-" followed by six letters or
    // digits, in the file's folder. One is left behind only when the process dies between
    // writing and renaming it.
    static QString temporaryPrefix(const QString &fileName);
    // Whether a folder entry is such a leftover of the file named fileName.
    static bool isInterruptedSave(const QString &entry, const QString &fileName);
    // Removes the leftovers of interrupted saves of the file at filePath (and nothing
    // else); returns how many.
    static int removeInterruptedSaves(const QString &filePath);

    // A regular file at path that the store cannot read: not XML, cut short, nested too
    // deep, without a root element, or not readable. An absent file is not unreadable.
    static bool isUnreadable(const char *path);

    // Why the store cannot load the file at path: absent, not a regular file, or not
    // readable as a document. Empty when it can.
    static QString whyUnloadable(const char *path);
    // Reports a change that could not be made to the file at path as a failed save is
    // reported: the log line names the file and the reason, the failure is counted and
    // announced through XmlSaveFailures.
    static void reportUnsaved(const char *path, const QString &reason);

    // A file that holds a whole document followed by more bytes, or byte sequences that
    // are not UTF-8 in its texts: the bytes are first copied aside (copyDamagedFileAside),
    // then the file is written back as the document read from it (without what followed
    // it, U+FFFD in place of each such sequence). Each step is logged.
    struct TrailingContent
    {
        bool found = false;
        // Found: byte sequences that are not UTF-8, and no content after the document.
        bool invalidText = false;
        // Name of the copy; empty when none could be made (the file then stays as it was).
        QString aside;
    };
    static TrailingContent setTrailingContentAside(const QString &path);

    // Failed saves since the program started, of every thread.
    static quint64 failedSaveCount();

    // Opens a new file named like a save's temporary file of fileName (temporaryPrefix) in
    // folder, never through a link; -1 with errno set when none could be made. Its name goes
    // to *temporary.
    static int openTemporary(const QString &folder, const QString &fileName, QByteArray *temporary);
    // Writes all of bytes to fd, through interrupted and short writes; false with errno set.
    static bool writeAll(int fd, const QByteArray &bytes);
    // Flushes the folder's entries (a rename, a new name) to the disk, so that a file put
    // in place is there after a power cut too; false with errno set. A file system that
    // cannot sync a folder counts as done.
    static bool syncFolder(const QString &folder);

    // For tests: every save's write fails with this errno from now on (ENOSPC: as on a
    // full disk), until it is set back to 0.
    static void setWriteError(int error);
    // For tests: every folder sync fails with this errno from now on, until it is set
    // back to 0.
    static void setFolderSyncError(int error);

private:
    std::string m_path;
    std::unique_ptr<TiXmlDocument> m_doc;
    // Taken for an edit in place: the batch's document (m_fromBatch), or the parsed one
    // of the cache that no reader shared.
    std::shared_ptr<TiXmlDocument> m_held;
    bool m_fromBatch = false;
    TiXmlElement *m_root = nullptr;
};

// Announces every failed save of the store, from whichever thread saved.
class XmlSaveFailures : public QObject
{
    Q_OBJECT
public:
    static XmlSaveFailures *instance();

signals:
    void saveFailed(const QString &path);
};

// Element lookups of the store. Every function takes the first element in document
// order that qualifies and accepts a null parent (then nothing qualifies).
namespace xmlfind {

// The child selected by a key: the first child whose `index` equals the key, otherwise
// the first child with any attribute equal to the key. A null key selects nothing.
TiXmlElement *byKey(const TiXmlElement *parent, const char *key);
// The first child whose attribute `index` equals the text.
TiXmlElement *byIndex(const TiXmlElement *parent, const char *index);
// The first child element of that element name.
TiXmlElement *child(const TiXmlElement *parent, const char *name);
// The first child (of that element name, when one is given) whose attribute `attribute`
// equals the text.
TiXmlElement *withText(const TiXmlElement *parent, const char *attribute, const char *text,
    const char *element = nullptr);
// The first child (of that element name, when one is given) whose attribute `attribute`
// reads as the number.
TiXmlElement *withNumber(
    const TiXmlElement *parent, const char *attribute, int value, const char *element = nullptr);
// The first child with any attribute equal to the text.
TiXmlElement *withAnyAttribute(const TiXmlElement *parent, const char *text);
// The first child that has the attribute at all.
TiXmlElement *firstHaving(const TiXmlElement *parent, const char *attribute);

} // namespace xmlfind

// Attribute helpers: texts are stored as given (null as empty), numbers in decimal.
namespace xmlattr {

void setText(TiXmlElement *element, const char *name, const char *text);
void setNumber(TiXmlElement *element, const char *name, long long value);
// The numeric value of the attribute, or `fallback` when it is absent.
int number(const TiXmlElement *element, const char *name, int fallback);

} // namespace xmlattr

// Walks of one operation: load the file, find the target from the root, then read it or
// change it and save.
namespace xmlwalk {

// Runs `edit` on the element that `find` picks from the root and saves the file; returns
// whether the file was saved. When `find` picks nothing, or `edit` returns false (it found
// no element to change below the target), nothing is written and the change is reported
// as a failed save is (XmlFile::reportUnsaved).
template<typename Find, typename Edit> bool edit(const char *path, Find find, Edit change)
{
    XmlFile file(path, true);
    TiXmlElement *target = file.root() ? find(file.root()) : nullptr;
    bool changed = target != nullptr;
    if constexpr (std::is_same<decltype(change(target)), bool>::value) {
        if (target)
            changed = change(target);
    } else if (target) {
        change(target);
    }
    if (!changed) {
        const QString unloadable = file.root() ? QString() : XmlFile::whyUnloadable(path);
        XmlFile::reportUnsaved(
            path, unloadable.isEmpty() ? QStringLiteral("no element to change") : unloadable);
        return false;
    }
    return file.saveAndShare();
}

// Runs `read` on the element that `find` picks from the root, when there is one. Reads
// the shared parsed document of the file (XmlDocumentCache): `find` and `reader` must
// not change what they are given.
template<typename Find, typename Read> void read(const char *path, Find find, Read reader)
{
    const std::shared_ptr<const TiXmlDocument> document = XmlDocumentCache::load(path);
    if (const TiXmlElement *root = document ? document->RootElement() : nullptr) {
        if (auto *target = find(const_cast<TiXmlElement *>(root)))
            reader(target);
    }
}

// As read(), on the shared parsed document of the file (XmlDocumentCache): for readers
// that run on every key press. `find` and `reader` must not change what they are given.
template<typename Find, typename Read> void readCached(const char *path, Find find, Read reader)
{
    const std::shared_ptr<const TiXmlDocument> document = XmlDocumentCache::load(path);
    if (const TiXmlElement *root = document ? document->RootElement() : nullptr) {
        if (const TiXmlElement *target = find(root))
            reader(target);
    }
}

inline auto root()
{
    return [](TiXmlElement *r) { return r; };
}
inline auto byKey(const char *key)
{
    return [key](const TiXmlElement *r) { return xmlfind::byKey(r, key); };
}
inline auto byIndex(const char *index)
{
    return [index](TiXmlElement *r) { return xmlfind::byIndex(r, index); };
}

} // namespace xmlwalk
