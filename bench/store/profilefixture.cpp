/*
 * Builds large profile files through the store for benchmarks, and counts whole-file writes of a
 * file. buildOneProfile fills one profile "1" in a side file. buildFullProfileFile copies that
 * profile into indexes 1 to `profiles` of the target and then deletes the side file.
 * buildNewProfilesFile reads a 64-key profile back as a document, clones its config element once
 * per index with a new index and name, and saves the document once. FileWriteCounter watches the
 * file's folder with inotify, and take drains the queued notices without waiting.
 */
#include "profilefixture.h"

#include "xmldocumentcache.h"
#include "xmlfile.h"
#include "xmlinterface.h"
#include "xmlsavebatch.h"

#include <cstdio>
#include <cstring>

#include <sys/inotify.h>
#include <unistd.h>

namespace profilefixture {

// Usages 4 to 99 come first, then the eight modifiers 224 to 231: 104 in all, in this order.
// buildNewProfilesFile assigns the first 64 of this order.
QList<int> keyCodes()
{
    QList<int> codes;
    for (int usage = 4; usage <= 99; ++usage) // letters, digits, editing, F-keys, keypad
        codes << usage;
    for (int usage = 224; usage <= 231; ++usage) // modifiers
        codes << usage;
    return codes;
}

namespace {

// One light item is added per entry: 17 for zone 0 from the first table and 5 for zone 1 from the
// second.
const int kKeyboardEffects[] = { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 100 };
const int kSideEffects[] = { 0, 1, 2, 3, 4 };

// One profile "1" with everything filled in.
void buildOneProfile(xmlInterface &xml, const QByteArray &path)
{
    xml.createFile(path);
    xml.addProfileConfig(path, "1", "Profile1", "", "", 0);

    int n = 0;
    for (int code : keyCodes()) {
        const QByteArray key = QByteArray::number(code);
        // The type cycles 0 to 9 by position, not by usage; for example n = 6 is usage 10, which
        // gets type "6" and the value "Text typed by key 10" instead of its own code.
        const QByteArray type = QByteArray::number(n++ % 10);
        xml.addKeyRecord(path, "1", key, "Key" + key, type, "1", "0",
            type == "6" ? QByteArray("Text typed by key " + key) : key);
    }
    for (int zone = 0; zone < 2; ++zone) {
        const int *begin = zone == 0 ? std::begin(kKeyboardEffects) : std::begin(kSideEffects);
        const int *end = zone == 0 ? std::end(kKeyboardEffects) : std::end(kSideEffects);
        for (const int *effect = begin; effect != end; ++effect) {
            colorInfoData item;
            item.ledKeyboardOrSide = zone;
            item.ledType = *effect;
            item.ledBrightness = 3;
            item.ledSpeed = 3;
            item.ledModeR = 255;
            item.ledModeType = 1;
            xml.addLightItem(path, "1", item);
        }
    }
    for (int i = 0; i < 8; ++i)
        xml.addCustomColor(path, "1", CustomColorInfo { i, 0, 255, 32 * i, 0, 128 });
    for (int scheme = 0; scheme < 5; ++scheme) {
        const QByteArray index = QByteArray::number(scheme);
        // Schemes 0 and 1 are marked "Using" with their own number; schemes 2 to 4 are "UnUsing"
        // with -1.
        xml.addCustomLed(path, "1", index, "Custom " + index, scheme < 2 ? "Using" : "UnUsing",
            scheme < 2 ? scheme : -1);
        for (int row = 0; row < 6; ++row) {
            for (int column = 0; column < 22; ++column) {
                CustomLedKeyInfo key;
                // Codes run row by row from 4; for example row 5, column 21 gives 4 + 110 + 21 =
                // 135. snprintf keeps each text within its fixed field.
                std::snprintf(key.keyCode, sizeof(key.keyCode), "%d", 4 + row * 22 + column);
                std::snprintf(key.codeName, sizeof(key.codeName), "K%d.%d", row, column);
                key.indexX = row;
                key.indexY = column;
                key.colorB = 255;
                key.transparentNum = 128;
                xml.addCustomLedKey(path, "1", index, key);
            }
        }
    }
    // Only level 0 has the first field true; the two 800 * (level + 1) values run 800, 1600 …
    // 4000.
    for (int level = 0; level < 5; ++level)
        xml.addDpiItem(path, "1",
            DpiConfigInfo {
                level == 0, level, 0, 800 * (level + 1), 800 * (level + 1), 255, 0, 0 });
}

} // namespace

void buildFullProfileFile(const QByteArray &path, int profiles)
{
    xmlInterface xml;
    // The full profile is built in a separate file so that copyProfileConfig can copy it from one
    // file into another; the side file is removed afterwards.
    const QByteArray one = path + ".one";
    buildOneProfile(xml, one);
    xml.createFile(path);
    for (int index = 1; index <= profiles; ++index)
        xml.copyProfileConfig(path, index, one, "1");
    std::remove(one.constData());
}

void buildNewProfilesFile(const QByteArray &path, int configs)
{
    xmlInterface xml;
    const QByteArray one = path + ".one";
    xml.createFile(one);
    xml.addProfileConfig(one, "1", "Profile1", "", "", 0);
    {
        // The key records are added while this batch exists; it ends at the closing brace, before
        // the file is read back below.
        XmlSaveBatch batch;
        const QList<int> codes = keyCodes();
        for (int n = 0; n < 64; ++n) {
            const QByteArray key = QByteArray::number(codes.at(n));
            xml.addKeyRecord(one, "1", key, "Key" + key, QByteArray::number(n % 10), "1", "0", key);
        }
    }
    TiXmlDocument document;
    {
        // The XmlFile is scoped so it is gone before the side file's cache entry is invalidated
        // and the file is removed.
        XmlFile source(one);
        document = source.document();
    }
    XmlDocumentCache::invalidate(one);
    std::remove(one.constData());
    TiXmlElement *root = document.RootElement();
    // A copy of the first config element is taken before Clear, which removes root's children.
    const TiXmlElement config(*root->FirstChildElement("config"));
    root->Clear();
    for (int index = 1; index <= configs; ++index) {
        // Each clone gets its own index and name, for example index 3 gets "Profile3". The whole
        // document is written once by saveDocument at the end.
        TiXmlElement copy(config);
        xmlattr::setNumber(&copy, "index", index);
        xmlattr::setText(&copy, "name", ("Profile" + QByteArray::number(index)).constData());
        root->InsertEndChild(copy);
    }
    XmlFile::saveDocument(document, path);
}

} // namespace profilefixture

FileWriteCounter::FileWriteCounter(const QByteArray &path)
{
    // "/tmp/a.xml" gives the name "a.xml" and the watched folder "/tmp"; a path with no slash
    // keeps the whole path as the name and watches ".".
    const int slash = path.lastIndexOf('/');
    m_name = path.mid(slash + 1);
    // Non-blocking, so that take's read returns when nothing is queued; if init fails, m_fd stays
    // negative and take returns 0.
    m_fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_fd >= 0)
        inotify_add_watch(
            m_fd, slash > 0 ? path.left(slash).constData() : ".", IN_MOVED_TO | IN_CLOSE_WRITE);
}

FileWriteCounter::~FileWriteCounter()
{
    if (m_fd >= 0)
        close(m_fd);
}

int FileWriteCounter::take()
{
    int writes = 0;
    // The buffer is aligned so that each record can be read through an inotify_event pointer.
    alignas(inotify_event) char buffer[16384];
    for (;;) {
        const ssize_t n = m_fd >= 0 ? read(m_fd, buffer, sizeof buffer) : -1;
        // With a non-blocking descriptor, an empty queue returns -1, which ends the count along
        // with real errors.
        if (n <= 0)
            return writes;
        for (ssize_t at = 0; at < n;) {
            const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
            // Both a rename into place and a close after writing count; notices for other files in
            // the folder, or with no name, are skipped.
            if (event->len > 0 && m_name == event->name)
                ++writes;
            // Each record is its header followed by `len` name bytes.
            at += ssize_t(sizeof(inotify_event) + event->len);
        }
    }
}
