/*
 * Carries out the store's whole-file and root-child operations. Readers take the file's shared
 * parsed document from XmlDocumentCache and only read it. Writers either go through xmlwalk::edit
 * or load an XmlFile for edit themselves, and finish with saveAndShare so the cache holds what was
 * saved. rootEntries feeds both the listings and the AfterLast renumbering of appendCopy.
 * appendCopy finds its source element before it loads the destination.
 */
#include "xmlinterface.h"

#include "xmlfile.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

// `number` is the index text read as its leading integer; it is used for sorting and for the
// greatest index, never written back.
struct RootEntry
{
    std::string index;
    std::string name;
    int number = 0;
};

// The root children as (index, name) in numeric order of the index, one per distinct
// index text; the first child of an index keeps its name.
std::vector<RootEntry> rootEntries(const TiXmlElement *root)
{
    std::vector<RootEntry> entries;
    std::set<std::string> seen;
    for (const TiXmlElement *e = root->FirstChildElement(); e; e = e->NextSiblingElement()) {
        const char *index = e->Attribute("index");
        const char *name = e->Attribute("name");
        RootEntry entry;
        entry.index = index ? index : "";
        // Duplicates are dropped by text, before the name is read, so the first child of an index
        // keeps its name. "1" and "01" are different texts and both stay.
        if (!seen.insert(entry.index).second)
            continue;
        entry.name = name ? name : "";
        entry.number = xmltext::readNumber(entry.index.c_str());
        entries.push_back(std::move(entry));
    }
    // The sort is stable, so entries with equal numbers keep document order. Example: indexes "2",
    // "1", "01" come out as "1", "01", "2".
    std::stable_sort(entries.begin(), entries.end(),
        [](const RootEntry &a, const RootEntry &b) { return a.number < b.number; });
    return entries;
}

void listRootChildren(const char *path, IndexNameList &list)
{
    const std::shared_ptr<const TiXmlDocument> document = XmlDocumentCache::load(path);
    const TiXmlElement *root = document ? document->RootElement() : nullptr;
    if (!root)
        return;
    // The result is built aside and assigned at the end. A missing root returns before this point
    // and leaves the caller's list as it was; otherwise the list is replaced, not appended to.
    IndexNameList result;
    for (const RootEntry &entry : rootEntries(root)) {
        IndexNamePair pair;
        xmltext::copyField(pair.index, entry.index.c_str());
        xmltext::copyField(pair.name, entry.name.c_str());
        result.append(pair);
    }
    list = result;
}

enum class CopyIndex { Keep, KeyPlusOne, AfterLast, Given };

// Appends a deep copy of the source's root child selected by key to the destination's
// root, with its `index` set as `mode` says. True when the destination was saved.
bool appendCopy(const char *sourcePath, const char *key, const char *destinationPath,
    CopyIndex mode, int given = 0)
{
    const std::shared_ptr<const TiXmlDocument> source = XmlDocumentCache::load(sourcePath);
    const TiXmlElement *found = xmlfind::byKey(source ? source->RootElement() : nullptr, key);
    if (!found)
        return false;
    // The copy gets its own index; the shared source stays as it is.
    TiXmlElement copy(*found);
    TiXmlElement *element = &copy;
    XmlFile destination(destinationPath, true);
    TiXmlElement *root = destination.root();
    // Without a destination root nothing is written and nothing is reported, unlike xmlwalk::edit.
    if (!root)
        return false;
    switch (mode) {
    case CopyIndex::Keep:
        break;
    case CopyIndex::KeyPlusOne:
        // The key is widened before adding 1, so a key of 2147483647 gives 2147483648 without int
        // overflow. Key "7" gives index 8.
        xmlattr::setNumber(element, "index", static_cast<long long>(xmltext::readNumber(key)) + 1);
        break;
    case CopyIndex::AfterLast: {
        const std::vector<RootEntry> entries = rootEntries(root);
        // The entries are sorted, so the last one holds the greatest index; an empty root gives -1
        // and so index 0. The clamp below keeps all-negative files at 0. Example: indexes 0, 3, 1
        // give 4.
        long long last = entries.empty() ? -1 : entries.back().number;
        if (last < -1)
            last = -1;
        xmlattr::setNumber(element, "index", last + 1);
        break;
    }
    case CopyIndex::Given:
        xmlattr::setNumber(element, "index", given);
        break;
    }
    // TinyXML inserts a clone of the element, so the local copy may go out of scope afterwards.
    root->InsertEndChild(*element);
    return destination.saveAndShare();
}

} // namespace

// Holding the document keeps `element` pointing into live memory for as long as the result exists.
XmlRootChild::XmlRootChild(std::shared_ptr<const TiXmlDocument> doc, const TiXmlElement *element)
    : m_doc(std::move(doc))
    , m_element(element)
{
}

xmlInterface::xmlInterface(QObject *parent)
    : QObject(parent)
{
}

void xmlInterface::createFile(const char *path)
{
    TiXmlDocument doc;
    doc.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", ""));
    auto *root = new TiXmlElement("Parameters");
    root->SetAttribute("profileIndex", "1");
    doc.LinkEndChild(root);
    // saveDocument logs and announces a failure itself; createFile passes no result back.
    XmlFile::saveDocument(doc, path);
}

int xmlInterface::readProfileIndex(const char *path)
{
    const std::shared_ptr<const TiXmlDocument> document = XmlDocumentCache::load(path);
    return xmlattr::number(document ? document->RootElement() : nullptr, "profileIndex", 1);
}

bool xmlInterface::findUsableProfile(const char *path, int *index, bool *fellBack)
{
    *fellBack = false;
    const std::shared_ptr<const TiXmlDocument> document = XmlDocumentCache::load(path);
    const TiXmlElement *root = document ? document->RootElement() : nullptr;
    if (!root || root->ValueStr() != "Parameters")
        return false;
    // The index the page addresses a profile by is the number's decimal text.
    const auto numbered = [](const TiXmlElement *config, int *number) {
        const char *text = config->Attribute("index");
        if (!text || !xmltext::startsWithNumber(text))
            return false;
        *number = xmltext::readNumber(text);
        return xmltext::number(*number) == text;
    };
    const char *wanted = root->Attribute("profileIndex");
    int first = -1;
    bool found = false;
    for (const TiXmlElement *config = root->FirstChildElement("config"); config;
         config = config->NextSiblingElement("config")) {
        int number = 0;
        if (!numbered(config, &number))
            continue;
        if (!found) {
            first = number;
            found = true;
        }
        // profileIndex is compared as text, so "02" never matches and the first numbered config is
        // used instead.
        if (wanted && xmltext::number(number) == wanted) {
            *index = number;
            return true;
        }
    }
    *index = first;
    *fellBack = found;
    return found;
}

void xmlInterface::writeProfileIndex(const char *path, int index)
{
    xmlwalk::edit(path, xmlwalk::root(),
        [&](TiXmlElement *root) { xmlattr::setNumber(root, "profileIndex", index); });
}

XmlRootChild xmlInterface::findRootElement(const char *path, const char *key, const char *)
{
    // The shared parsed document, not a copy: a macro file of thousands of macros takes
    // longer to copy than to read one macro from.
    std::shared_ptr<const TiXmlDocument> document = XmlDocumentCache::load(path);
    // A missing document gives byKey a null parent, which selects nothing.
    const TiXmlElement *element = xmlfind::byKey(document ? document->RootElement() : nullptr, key);
    if (!element)
        return XmlRootChild();
    return XmlRootChild(std::move(document), element);
}

void xmlInterface::removeRootElement(const char *path, const char *key, const char *)
{
    xmlwalk::edit(path, xmlwalk::root(), [&](TiXmlElement *root) {
        // TinyXML's RemoveChild deletes the element, so no pointer to it is valid afterwards.
        if (TiXmlElement *element = xmlfind::byKey(root, key))
            root->RemoveChild(element);
    });
}

void xmlInterface::renameRootElement(
    const char *path, const char *key, const char *, const char *name)
{
    xmlwalk::edit(path, xmlwalk::root(), [&](TiXmlElement *root) {
        if (TiXmlElement *element = xmlfind::byKey(root, key))
            xmlattr::setText(element, "name", name);
    });
}

void xmlInterface::listProfileConfigs(const char *path, IndexNameList &list)
{
    // Profile files and macro files are listed by the same rule.
    listRootChildren(path, list);
}

void xmlInterface::listMacroEntries(const char *path, IndexNameList &list)
{
    listRootChildren(path, list);
}

bool xmlInterface::exportProfileConfig(const char *sourcePath, const char *destinationPath,
    const char *key, const char *, bool renumber)
{
    return appendCopy(
        sourcePath, key, destinationPath, renumber ? CopyIndex::KeyPlusOne : CopyIndex::Keep);
}

bool xmlInterface::importProfileConfig(
    const char *destinationPath, const char *sourcePath, const char *key, const char *)
{
    return appendCopy(sourcePath, key, destinationPath, CopyIndex::AfterLast);
}

void xmlInterface::copyProfileConfig(
    const char *destinationPath, int index, const char *sourcePath, const char *key, const char *)
{
    // The copy's outcome is not returned; a failed save is still logged by the save itself.
    appendCopy(sourcePath, key, destinationPath, CopyIndex::Given, index);
}
