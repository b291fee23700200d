#include "xmlsavebatch.h"

#include "xmldocumentcache.h"
#include "xmlfile.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

thread_local int t_depth = 0;
// Files held by the thread's batches, in the order of their first save.
thread_local std::vector<std::string> t_held;

} // namespace

XmlSaveBatch::XmlSaveBatch()
{
    ++t_depth;
}

XmlSaveBatch::~XmlSaveBatch()
{
    if (t_depth == 1)
        flush();
    --t_depth;
}

bool XmlSaveBatch::flush()
{
    bool written = true;
    std::vector<std::string> held;
    held.swap(t_held);
    for (const std::string &path : held) {
        // A file replaced whole in the meantime (created anew, say) holds nothing more.
        std::shared_ptr<TiXmlDocument> document = XmlDocumentCache::release(path.c_str());
        if (!document)
            continue;
        if (XmlFile::saveDocument(*document, path.c_str()))
            XmlDocumentCache::adopt(path.c_str(), std::move(document));
        else
            written = false;
    }
    return written;
}

bool XmlSaveBatch::isActive()
{
    return t_depth > 0;
}

void XmlSaveBatch::hold(const char *path, std::shared_ptr<TiXmlDocument> document)
{
    if (!path)
        return;
    XmlDocumentCache::hold(path, std::move(document));
    if (std::find(t_held.begin(), t_held.end(), path) == t_held.end())
        t_held.emplace_back(path);
}
