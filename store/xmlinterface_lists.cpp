// Read-only files: the model list, the supported-device list and custom-light defaults.
#include "xmlinterface.h"

#include "ddatamanager.h"
#include "xmlfile.h"
#include "xmlrecordio.h"

#include <QFile>

#include <cstring>

namespace {

// One to four hexadecimal digits, the form of a USB id.
bool isUsbId(const char *text)
{
    // Null and empty text both fail, and more than four characters fails before any scan. For
    // example, "1A2b" passes, while "12345" and "0x1A" fail.
    const std::size_t length = text ? std::strlen(text) : 0;
    if (length == 0 || length > 4)
        return false;
    for (std::size_t i = 0; i < length; ++i) {
        const char c = text[i];
        const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        if (!hex)
            return false;
    }
    return true;
}

// Why a supported-device item can't be used, or null when it can.
const char *supportItemFault(const TiXmlElement *item)
{
    // The checks run in order and only the first problem is reported. An item with a bad Vid and a
    // bad Pid is logged for Vid.
    if (!isUsbId(item->Attribute("Vid")))
        return "Vid is not a hexadecimal USB id";
    if (!isUsbId(item->Attribute("Pid")))
        return "Pid is not a hexadecimal USB id";
    const char *type = item->Attribute("type");
    // type must be exactly "0" or "1". "01", " 1" or a missing type all fail.
    if (!type || (std::strcmp(type, "0") != 0 && std::strcmp(type, "1") != 0))
        return "type is neither 0 (keyboard) nor 1 (mouse)";
    return nullptr;
}

} // namespace

void xmlInterface::readHidList(const char *path, QList<HidListInfo> &list)
{
    xmlwalk::read(path, xmlwalk::root(),
        [&](const TiXmlElement *root) { xmlrecordio::readChildren(root, list); });
}

void xmlInterface::readHidSupportList(const char *path, QList<HidSupportInfo> &list)
{
    XmlFile file(path);
    // A file with no root element leaves list unchanged.
    if (!file.root())
        return;
    // position counts every child element, skipped ones included, and is logged one-based. A bad
    // third item is logged as item 3.
    int position = 0;
    for (const TiXmlElement *e = file.root()->FirstChildElement(); e;
         e = e->NextSiblingElement(), ++position) {
        if (const char *fault = supportItemFault(e)) {
            DDataManager::getInstance()->writeLog(
                QStringLiteral("Supported-device list %1: item %2 skipped, %3")
                    .arg(QFile::decodeName(QByteArray(path)))
                    .arg(position + 1)
                    .arg(QString::fromLatin1(fault)));
            // A skipped item doesn't end the scan, so valid items after it are still appended.
            continue;
        }
        HidSupportInfo info;
        xmlrecordio::read(e, info);
        list.append(info);
    }
}

void xmlInterface::listDefaultCustomLedKeys(
    const char *path, const char *schemeIndex, QList<CustomLedKeyInfo> &keys)
{
    // Here the index picks an element directly under the root, so schemeIndex selects a scheme of
    // the defaults file.
    xmlwalk::read(path, xmlwalk::byIndex(schemeIndex),
        [&](const TiXmlElement *scheme) { xmlrecordio::readChildren(scheme, keys); });
}
