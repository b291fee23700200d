// Profile file: profile header, key records, bound macro copies and function settings.
#include "xmlinterface.h"

#include "xmlfile.h"
#include "xmlrecordio.h"

#include <cstring>

namespace {

TiXmlElement *appendChild(TiXmlElement *parent, const char *name)
{
    // LinkEndChild gives the new element to parent, and it is returned so the caller can set
    // attributes on it.
    auto *element = new TiXmlElement(name);
    parent->LinkEndChild(element);
    return element;
}

// The `item` under the config's `macro` whose keyCode equals the text.
TiXmlElement *keyRecord(const TiXmlElement *config, const char *keyCode)
{
    // Key records are the `item` children of the config's own macro element, separate from the
    // bindMacro copies.
    return xmlfind::withText(xmlfind::child(config, "macro"), "keyCode", keyCode, "item");
}

// feature1 .. feature4 for 0 .. 3, null for any other number.
const char *featureName(int feature)
{
    static const char *const names[] = { "feature1", "feature2", "feature3", "feature4" };
    // Only four features exist, so numbers outside 0..3 give null. Callers treat null as "nothing
    // to read or write".
    return feature >= 0 && feature < 4 ? names[feature] : nullptr;
}

} // namespace

void xmlInterface::addProfileConfig(const char *path, const char *index, const char *name,
    const char *program, const char *icon, int mouse)
{
    xmlwalk::edit(path, xmlwalk::root(), [&](TiXmlElement *root) {
        // The new config is appended without checking for an existing config with the same index.
        TiXmlElement *config = appendChild(root, "config");
        xmlattr::setText(config, "index", index);
        xmlattr::setText(config, "name", name);
        xmlattr::setText(config, "proFileAppName", program);
        xmlattr::setText(config, "proFileAppIco", icon);

        // Only light0 holds the open/close and synchronize state that the zone-0 accessors read.
        TiXmlElement *light0 = appendChild(config, "light0");
        light0->SetAttribute("usingIndex", "2");
        light0->SetAttribute("ledOpenOrClose", "0");
        light0->SetAttribute("SynchronizeStatus", "0");
        // light1 and light2 get linkStatus only when mouse == 1. Otherwise it is absent and reads
        // as 0.
        for (const char *zone : { "light1", "light2" }) {
            TiXmlElement *light = appendChild(config, zone);
            light->SetAttribute("usingIndex", "2");
            if (mouse == 1)
                light->SetAttribute("linkStatus", "0");
        }
        // These containers start empty. The add methods need them present and add nothing without
        // them.
        for (const char *empty :
            { "customColor", "customLight", "ribbon", "onboardBinding", "macro", "dpi" })
            appendChild(config, empty);
        // Setting is the only child of function, starting with feature4 at 1 and the others at 0.
        // Readers take the first child of function.
        TiXmlElement *setting = appendChild(appendChild(config, "function"), "Setting");
        setting->SetAttribute("feature1", "0");
        setting->SetAttribute("feature2", "0");
        setting->SetAttribute("feature3", "0");
        setting->SetAttribute("feature4", "1");
        appendChild(config, "bindMacro");
    });
}

void xmlInterface::readProfileInfo(const char *path, const char *configKey, ProfileInfo *info)
{
    if (!info)
        return;
    // info is filled only when the config is reached.
    xmlwalk::readCached(path, xmlwalk::byKey(configKey),
        [&](const TiXmlElement *config) { xmlrecordio::read(config, *info); });
}

void xmlInterface::writeProfileInfo(const char *path, const char *configKey, const char *,
    const char *name, const char *program, const char *icon)
{
    // The config is resolved from the root inside the edit. An unknown configKey changes nothing
    // and reports false.
    xmlwalk::edit(path, xmlwalk::root(), [&](TiXmlElement *root) {
        TiXmlElement *config = xmlfind::byKey(root, configKey);
        if (config) {
            xmlattr::setText(config, "name", name);
            xmlattr::setText(config, "proFileAppName", program);
            xmlattr::setText(config, "proFileAppIco", icon);
        }
        return config != nullptr;
    });
}

void xmlInterface::addKeyRecord(const char *path, const char *configKey, const char *keyCode,
    const char *keyChar, const char *operateType, const char *repeatNum, const char *mode,
    const char *value)
{
    xmlwalk::edit(path, xmlwalk::byKey(configKey), [&](TiXmlElement *config) {
        TiXmlElement *records = xmlfind::child(config, "macro");
        if (!records)
            return false;
        // There is no check for an existing keyCode, so a second add with the same code leaves two
        // items.
        TiXmlElement *item = appendChild(records, "item");
        xmlattr::setText(item, "keyCode", keyCode);
        xmlattr::setText(item, "keyChar", keyChar);
        xmlattr::setText(item, "operateType", operateType);
        xmlattr::setText(item, "repeatNum", repeatNum);
        xmlattr::setText(item, "mode", mode);
        xmlattr::setText(item, "Value", value);
        return true;
    });
}

void xmlInterface::removeKeyRecord(
    const char *path, const char *configKey, const char *keyCode, const char *)
{
    xmlwalk::edit(path, xmlwalk::byKey(configKey), [&](TiXmlElement *config) {
        // Parent() here is the macro container that keyRecord searched.
        if (TiXmlElement *item = keyRecord(config, keyCode))
            item->Parent()->RemoveChild(item);
    });
}

void xmlInterface::readKeyRecord(
    const char *path, const char *configKey, const char *keyCode, CustomKeyInfo *info)
{
    if (!info)
        return;
    xmlwalk::readCached(path, xmlwalk::byKey(configKey), [&](const TiXmlElement *config) {
        // A missing record leaves info as it was.
        if (const TiXmlElement *item = keyRecord(config, keyCode))
            xmlrecordio::read(item, *info);
    });
}

bool xmlInterface::hasKeyRecord(const char *path, const char *configKey, const char *keyCode)
{
    bool found = false;
    xmlwalk::read(path, xmlwalk::byKey(configKey),
        [&](const TiXmlElement *config) { found = keyRecord(config, keyCode) != nullptr; });
    return found;
}

void xmlInterface::listKeyCodes(const char *path, const char *configKey, QStringList &keyCodes)
{
    xmlwalk::readCached(path, xmlwalk::byKey(configKey), [&](const TiXmlElement *config) {
        const TiXmlElement *records = xmlfind::child(config, "macro");
        if (!records)
            return;
        // Only `item` elements that have a keyCode are listed. They are appended after whatever
        // keyCodes already holds.
        for (const TiXmlElement *e = records->FirstChildElement("item"); e;
             e = e->NextSiblingElement("item")) {
            if (const char *keyCode = e->Attribute("keyCode"))
                keyCodes.append(QString::fromUtf8(keyCode));
        }
    });
}

int xmlInterface::countMacroKeyRecords(
    const char *path, const char *configKey, const char *, const char *macroIndex)
{
    // The count stays -1 when the config isn't reached. It becomes 0 once the config is reached,
    // even with no records or no macroIndex.
    int count = -1;
    xmlwalk::read(path, xmlwalk::byKey(configKey), [&](const TiXmlElement *config) {
        count = 0;
        const TiXmlElement *records = xmlfind::child(config, "macro");
        if (!records || !macroIndex)
            return;
        for (const TiXmlElement *e = records->FirstChildElement("item"); e;
             e = e->NextSiblingElement("item")) {
            bool armed = false;
            // This depends on attribute order: operateType must come before Value, as addKeyRecord
            // writes them. operateType="1" … Value="7" counts for macroIndex "7", while
            // operateType="2" never counts.
            for (const TiXmlAttribute *a = e->FirstAttribute(); a; a = a->Next()) {
                if (std::strcmp(a->Name(), "operateType") == 0
                    && std::strcmp(a->Value(), "1") == 0) {
                    armed = true;
                } else if (armed && std::strcmp(a->Name(), "Value") == 0
                    && std::strcmp(a->Value(), macroIndex) == 0) {
                    ++count;
                    // break ensures each item is counted at most once.
                    break;
                }
            }
        }
    });
    return count;
}

void xmlInterface::addBindMacro(const char *path, const char *configKey,
    const QList<MacroInfo> &steps, const char *macroIndex, const char *macroName)
{
    xmlwalk::edit(path, xmlwalk::byKey(configKey), [&](TiXmlElement *config) {
        TiXmlElement *bound = xmlfind::child(config, "bindMacro");
        if (!bound)
            return false;
        // Each call appends a new macro copy with its steps, even when one with this index is
        // already bound.
        TiXmlElement *macro = appendChild(bound, "macro");
        xmlattr::setText(macro, "index", macroIndex);
        xmlattr::setText(macro, "name", macroName);
        for (const MacroInfo &step : steps)
            xmlrecordio::appendItem(macro, step);
        return true;
    });
}

void xmlInterface::removeBindMacro(
    const char *path, const char *configKey, const char *macroKey, const char *)
{
    xmlwalk::edit(path, xmlwalk::byKey(configKey), [&](TiXmlElement *config) {
        TiXmlElement *bound = xmlfind::child(config, "bindMacro");
        // The bound copy is found by key inside bindMacro, and removing it also removes its steps.
        if (TiXmlElement *macro = xmlfind::byKey(bound, macroKey))
            bound->RemoveChild(macro);
    });
}

void xmlInterface::readBindMacroSteps(const char *path, const char *configKey, const char *macroKey,
    const char *, QList<MacroInfo> &steps)
{
    xmlwalk::readCached(path, xmlwalk::byKey(configKey), [&](const TiXmlElement *config) {
        if (const TiXmlElement *macro
            = xmlfind::byKey(xmlfind::child(config, "bindMacro"), macroKey))
            xmlrecordio::readChildren(macro, steps);
    });
}

void xmlInterface::writeFunctionSetting(const char *path, const char *configKey,
    const char *feature1, const char *feature2, const char *feature3, const char *feature4)
{
    xmlwalk::edit(path, xmlwalk::byKey(configKey), [&](TiXmlElement *config) {
        TiXmlElement *function = xmlfind::child(config, "function");
        if (!function)
            return false;
        // old is taken before the append, so the new Setting is never the one removed. When old
        // was the only child, the new Setting becomes the first.
        TiXmlElement *old = function->FirstChildElement();
        TiXmlElement *setting = appendChild(function, "Setting");
        const char *values[] = { feature1, feature2, feature3, feature4 };
        // featureName maps i = 0..3 to feature1..feature4.
        for (int i = 0; i < 4; ++i)
            xmlattr::setText(setting, featureName(i), values[i]);
        if (old)
            function->RemoveChild(old);
        return true;
    });
}

void xmlInterface::readFunctionSetting(
    const char *path, const char *configKey, FunctionSettingInfo *info)
{
    if (!info)
        return;
    xmlwalk::readCached(path, xmlwalk::byKey(configKey), [&](const TiXmlElement *config) {
        const TiXmlElement *function = xmlfind::child(config, "function");
        // Only the first child of function is read.
        if (const TiXmlElement *setting = function ? function->FirstChildElement() : nullptr)
            xmlrecordio::read(setting, *info);
    });
}

int xmlInterface::readFunctionFeature(const char *path, const char *configKey, int feature)
{
    const char *name = featureName(feature);
    int value = 0;
    // A feature outside 0..3 returns 0 without reading the file.
    if (!name)
        return value;
    xmlwalk::read(path, xmlwalk::byKey(configKey), [&](const TiXmlElement *config) {
        const TiXmlElement *function = xmlfind::child(config, "function");
        if (const TiXmlElement *setting = xmlfind::firstHaving(function, name))
            value = xmlattr::number(setting, name, 0);
    });
    return value;
}

void xmlInterface::writeFunctionFeature(
    const char *path, const char *configKey, int feature, int value)
{
    const char *name = featureName(feature);
    xmlwalk::edit(path, xmlwalk::byKey(configKey), [&](TiXmlElement *config) {
        TiXmlElement *function = xmlfind::child(config, "function");
        // An invalid feature skips the search, so the edit reports false and nothing changes.
        TiXmlElement *setting = name ? xmlfind::firstHaving(function, name) : nullptr;
        if (setting)
            xmlattr::setNumber(setting, name, value);
        return setting != nullptr;
    });
}
