#pragma once

#include <memory>
#include <tinyxml.h>

// Parsed documents of the files read on every key press (a profile file of ten full
// profiles takes milliseconds to parse). A document is handed out read-only and shared;
// it is parsed again when the store wrote the file since, or when the file on disk is no
// longer the one that was parsed (another file, size or time stamps changed).
//
// Safe to use from several threads at once; the shared documents are never changed.
class XmlDocumentCache
{
public:
    // The document at path; null when the file counts as missing (absent, not a regular
    // file, unreadable, not well-formed, nested deeper than xmlnesting::kMaxDepth levels
    // or without a root element).
    static std::shared_ptr<const TiXmlDocument> load(const char *path);
    // Whether the file holds a whole document, its root element closed, followed by more
    // than white space, comments and processing instructions (another element, text, a cut
    // tail, bytes after a NUL). load() reads
    // the document and drops the rest. A root element cut short, at the end of the file or
    // at a NUL byte, is no whole document: the file is not well-formed. Asks the file on
    // disk (not a batch's document); shares its parse with load().
    static bool hasTrailingContent(const char *path);
    // What load() mends in a file it can read: content after the document (as
    // hasTrailingContent), and byte sequences that are not UTF-8 in a text read as UTF-8,
    // which load() reads as U+FFFD. Both false for a file load() cannot read. Asks the file
    // on disk (not a batch's document); shares its parse with load().
    struct Findings
    {
        bool trailing = false;
        bool invalidText = false;
    };
    static Findings examine(const char *path);
    // Forgets the document of path; every save through the store calls it.
    static void invalidate(const char *path);
    // Takes `document` as the parsed form of the file at path as it is on disk now (the
    // store's own save has just written it from that document).
    static void adopt(const char *path, std::shared_ptr<const TiXmlDocument> document);
    // Forgets every document.
    static void clear();

    // Documents of a save batch (XmlSaveBatch) not yet written: load() hands the held
    // document out whatever the disk holds, until it is released or the path invalidated.
    static void hold(const char *path, std::shared_ptr<TiXmlDocument> document);
    // Takes the held document of path back; null when none is held.
    static std::shared_ptr<TiXmlDocument> release(const char *path);
    // Takes the held document of path for a change in place: only when no reader shares
    // it at the moment; null otherwise (the editor then works on a copy).
    static std::shared_ptr<TiXmlDocument> takeHeld(const char *path);
    // Takes the parsed document of path, as load() would give it, for a change in place:
    // only when no reader shares it at the moment and no batch holds one; null otherwise.
    // The cache forgets it (the next load parses the file again, unless a save adopts the
    // changed document).
    static std::shared_ptr<TiXmlDocument> takeParsed(const char *path);
};
