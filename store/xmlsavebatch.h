#pragma once

#include <memory>
#include <tinyxml.h>

// Gathers the store's saves of one user action into one write per file. While a batch
// lives in a thread, every save the store makes there keeps the changed document in
// memory, where every read (in any thread) finds it; when the outermost batch of the
// thread ends, each changed file is written once, atomically like every save.
//
//     {
//         XmlSaveBatch batch;
//         xml.removeKeyRecord(path, ...);
//         xml.addKeyRecord(path, ...);
//     } // the file is written here, once
//
// Only for actions that run to their end without waiting on the user (no dialog inside):
// what is held is written when the action returns.
class XmlSaveBatch
{
public:
    XmlSaveBatch();
    ~XmlSaveBatch();
    XmlSaveBatch(const XmlSaveBatch &) = delete;
    XmlSaveBatch &operator=(const XmlSaveBatch &) = delete;

    // Writes what the thread's batches hold so far; false when a write failed (each
    // failure is logged).
    bool flush();

    // Whether a batch lives in the calling thread.
    static bool isActive();
    // Keeps `document` as the new content of the file at path until the batch ends.
    static void hold(const char *path, std::shared_ptr<TiXmlDocument> document);
};
