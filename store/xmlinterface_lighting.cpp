// Profile file: light zones and their items, colour swatches, custom lights, DPI levels.
#include "xmlinterface.h"

#include "xmlfile.h"
#include "xmlrecordio.h"

#include <cstring>

namespace {

// light0, light1, light2 for the zones 0, 1, 2; no element for any other zone.
TiXmlElement *zoneElement(const TiXmlElement *config, int zone)
{
    // Only three zones exist, so a zone outside 0..2 yields null rather than reading past the
    // table. Callers treat that the same as a missing element.
    static const char *const names[] = { "light0", "light1", "light2" };
    return zone >= 0 && zone < 3 ? xmlfind::child(config, names[zone]) : nullptr;
}

TiXmlElement *lightItem(const TiXmlElement *config, int zone, int effect)
{
    // Looks inside the zone element for the `item` whose numeric `ledType` equals effect. For a
    // zone outside 0..2 it searches under null.
    return xmlfind::withNumber(zoneElement(config, zone), "ledType", effect, "item");
}

// A zone attribute: its value, or the fallback when anything on the way is missing.
int readZoneAttribute(
    const char *path, const char *configKey, int zone, const char *name, int fallback)
{
    // The value is set before the walk, so the fallback is returned unchanged when the walk never
    // calls the lambda.
    int value = fallback;
    xmlwalk::read(path, xmlwalk::byKey(configKey), [&](const TiXmlElement *config) {
        value = xmlattr::number(zoneElement(config, zone), name, fallback);
    });
    return value;
}

void writeZoneAttribute(
    const char *path, const char *configKey, int zone, const char *name, int value)
{
    // The edit is told whether the zone existed. A zone outside 0..2 writes nothing and reports
    // false.
    xmlwalk::edit(path, xmlwalk::byKey(configKey), [&](TiXmlElement *config) {
        TiXmlElement *light = zoneElement(config, zone);
        if (light)
            xmlattr::setNumber(light, name, value);
        return light != nullptr;
    });
}

// The scheme of a custom light: config by its index, `customLight`, scheme by its index.
TiXmlElement *scheme(const TiXmlElement *config, const char *schemeIndex)
{
    // Scheme lookup goes by the same `index` text that addCustomLed writes. A scheme added with
    // schemeIndex "2" is found here with "2".
    return xmlfind::byIndex(xmlfind::child(config, "customLight"), schemeIndex);
}

} // namespace

// ---- Light items and zone attributes --------------------------------------------------

void xmlInterface::addLightItem(const char *path, const char *configKey, const colorInfoData &data)
{
    xmlwalk::edit(path, xmlwalk::byKey(configKey), [&](TiXmlElement *config) {
        // The zone comes from the record's own ledKeyboardOrSide, not from a parameter. A value
        // outside 0..2 appends nothing and reports false.
        TiXmlElement *light = zoneElement(config, data.ledKeyboardOrSide);
        if (light)
            xmlrecordio::appendItem(light, data);
        return light != nullptr;
    });
}

// This returns true as soon as the item exists, even when data is null. hasLightItem relies on
// that to test presence without copying anything.
bool xmlInterface::readLightItem(
    const char *path, const char *configKey, int zone, int effect, colorInfoData *data)
{
    bool found = false;
    xmlwalk::read(path, xmlwalk::byKey(configKey), [&](const TiXmlElement *config) {
        const TiXmlElement *item = lightItem(config, zone, effect);
        if (!item)
            return;
        found = true;
        // data is optional and is filled only when given.
        if (data)
            xmlrecordio::read(item, *data);
    });
    return found;
}

void xmlInterface::updateLightItem(
    const char *path, const char *configKey, int zone, int effect, const colorInfoData &data)
{
    xmlwalk::edit(path, xmlwalk::byKey(configKey), [&](TiXmlElement *config) {
        // The item must already exist, because this never creates one. A new zone and effect pair
        // needs addLightItem first.
        TiXmlElement *item = lightItem(config, zone, effect);
        if (item)
            xmlrecordio::write(item, data);
        return item != nullptr;
    });
}

bool xmlInterface::hasLightItem(const char *path, const char *configKey, int zone, int effect)
{
    return readLightItem(path, configKey, zone, effect, nullptr);
}

void xmlInterface::writeLightItemOpenOrClose(
    const char *path, const char *configKey, int zone, int effect, int value)
{
    // This uses the two-step edit form. The first lambda resolves the config and zone from the
    // root, and the second sees only that zone element. ledOpenOrClose is then set on the matching
    // item, whereas writeLightOpenOrClose sets it on light0 itself.
    xmlwalk::edit(
        path,
        [&](TiXmlElement *root) { return zoneElement(xmlfind::byKey(root, configKey), zone); },
        [&](TiXmlElement *light) {
            TiXmlElement *item = xmlfind::withNumber(light, "ledType", effect, "item");
            if (item)
                xmlattr::setNumber(item, "ledOpenOrClose", value);
            return item != nullptr;
        });
}

int xmlInterface::readLightOpenOrClose(const char *path, const char *configKey)
{
    // Open/close state is kept only on light0, whatever zone is involved. addProfileConfig creates
    // it there with "0".
    return readZoneAttribute(path, configKey, 0, "ledOpenOrClose", 0);
}

void xmlInterface::writeLightOpenOrClose(const char *path, const char *configKey, int value)
{
    writeZoneAttribute(path, configKey, 0, "ledOpenOrClose", value);
}

int xmlInterface::readLightSynchronizeStatus(const char *path, const char *configKey)
{
    // The synchronize state is also kept only on light0. It reads 0 when absent, which matches
    // what addProfileConfig writes.
    return readZoneAttribute(path, configKey, 0, "SynchronizeStatus", 0);
}

void xmlInterface::writeLightSynchronizeStatus(const char *path, const char *configKey, int value)
{
    writeZoneAttribute(path, configKey, 0, "SynchronizeStatus", value);
}

int xmlInterface::readLightUsingIndex(const char *path, const char *configKey, int zone)
{
    // The fallback here is 1, while addProfileConfig writes "2" into every zone. A freshly created
    // profile therefore reads 2.
    return readZoneAttribute(path, configKey, zone, "usingIndex", 1);
}

void xmlInterface::writeLightUsingIndex(
    const char *path, const char *configKey, int zone, int value)
{
    writeZoneAttribute(path, configKey, zone, "usingIndex", value);
}

int xmlInterface::readLightLinkStatus(const char *path, const char *configKey, int zone)
{
    // addProfileConfig writes linkStatus only on light1 and light2, and only for mouse profiles.
    // Zone 0 or a keyboard profile reads the fallback 0.
    return readZoneAttribute(path, configKey, zone, "linkStatus", 0);
}

void xmlInterface::writeLightLinkStatus(
    const char *path, const char *configKey, int zone, int value)
{
    // The write needs only the zone element to exist. Zones outside 0..2 are ignored.
    writeZoneAttribute(path, configKey, zone, "linkStatus", value);
}

// ---- Colour swatches ------------------------------------------------------------------

void xmlInterface::addCustomColor(
    const char *path, const char *configKey, const CustomColorInfo &color)
{
    xmlwalk::edit(path, xmlwalk::byKey(configKey), [&](TiXmlElement *config) {
        // Swatches live under the config's customColor child, which addProfileConfig creates
        // empty. Without that child nothing is appended and the edit reports false.
        TiXmlElement *swatches = xmlfind::child(config, "customColor");
        if (swatches)
            xmlrecordio::appendItem(swatches, color);
        return swatches != nullptr;
    });
}

void xmlInterface::listCustomColors(
    const char *path, const char *configKey, QList<CustomColorInfo> &colors)
{
    xmlwalk::read(path, xmlwalk::byKey(configKey), [&](const TiXmlElement *config) {
        // Swatches are read from the `item` children of customColor. When the walk doesn't reach a
        // config, colors is left untouched.
        xmlrecordio::readChildren(xmlfind::child(config, "customColor"), colors, "item");
    });
}

void xmlInterface::removeCustomColor(
    const char *path, const char *configKey, const char *colorIndex)
{
    xmlwalk::edit(path, xmlwalk::byKey(configKey), [&](TiXmlElement *config) {
        TiXmlElement *swatches = xmlfind::child(config, "customColor");
        // Only the swatch whose `index` text equals colorIndex is removed, and RemoveChild deletes
        // it. An unknown index leaves the tree as it was.
        if (TiXmlElement *item = xmlfind::withText(swatches, "index", colorIndex, "item"))
            swatches->RemoveChild(item);
    });
}

// ---- Custom lights --------------------------------------------------------------------

void xmlInterface::addCustomLed(const char *path, const char *configIndex, const char *schemeIndex,
    const char *name, const char *isUsing, int usingFlagIndex)
{
    // Custom lights select the config by its index, unlike swatches and light items, which select
    // it by key.
    xmlwalk::edit(path, xmlwalk::byIndex(configIndex), [&](TiXmlElement *config) {
        TiXmlElement *lights = xmlfind::child(config, "customLight");
        if (!lights)
            return false;
        // There is no check for an existing scheme with the same index, so repeating a schemeIndex
        // adds a second customLed.
        auto *led = new TiXmlElement("customLed");
        xmlattr::setText(led, "index", schemeIndex);
        xmlattr::setText(led, "name", name);
        xmlattr::setText(led, "isUsing", isUsing);
        xmlattr::setNumber(led, "usingFlagIndex", usingFlagIndex);
        // LinkEndChild hands ownership of led to the tree, so it is not deleted here.
        lights->LinkEndChild(led);
        return true;
    });
}

void xmlInterface::addCustomLedKey(
    const char *path, const char *configIndex, const char *schemeIndex, const CustomLedKeyInfo &key)
{
    xmlwalk::edit(path, xmlwalk::byIndex(configIndex), [&](TiXmlElement *config) {
        // Keys are appended under the scheme element itself. An unknown scheme adds nothing and
        // reports false.
        TiXmlElement *led = scheme(config, schemeIndex);
        if (led)
            xmlrecordio::appendItem(led, key);
        return led != nullptr;
    });
}

void xmlInterface::listCustomLeds(
    const char *path, const char *configIndex, QList<CustomLedInfo> &schemes)
{
    xmlwalk::read(path, xmlwalk::byIndex(configIndex), [&](const TiXmlElement *config) {
        // This reads the customLed children of customLight into schemes. The keys inside each
        // scheme are read separately by listCustomLedKeys.
        xmlrecordio::readChildren(xmlfind::child(config, "customLight"), schemes, "customLed");
    });
}

void xmlInterface::listCustomLedKeys(const char *path, const char *configIndex,
    const char *schemeIndex, QList<CustomLedKeyInfo> &keys)
{
    xmlwalk::read(path, xmlwalk::byIndex(configIndex), [&](const TiXmlElement *config) {
        // A missing scheme leaves keys untouched.
        if (const TiXmlElement *led = scheme(config, schemeIndex))
            xmlrecordio::readChildren(led, keys, "item");
    });
}

void xmlInterface::renameCustomLed(
    const char *path, const char *configIndex, const char *schemeIndex, const char *name)
{
    xmlwalk::edit(path, xmlwalk::byIndex(configIndex), [&](TiXmlElement *config) {
        TiXmlElement *led = scheme(config, schemeIndex);
        if (led)
            xmlattr::setText(led, "name", name);
        return led != nullptr;
    });
}

void xmlInterface::writeCustomLedUsing(const char *path, const char *configIndex,
    const char *schemeIndex, const char *isUsing, int usingFlagIndex)
{
    xmlwalk::edit(path, xmlwalk::byIndex(configIndex), [&](TiXmlElement *config) {
        TiXmlElement *led = scheme(config, schemeIndex);
        if (led) {
            // isUsing and usingFlagIndex are written together, as addCustomLed writes them.
            // readActiveCustomLedIndex then sees the new flag.
            xmlattr::setText(led, "isUsing", isUsing);
            xmlattr::setNumber(led, "usingFlagIndex", usingFlagIndex);
        }
        return led != nullptr;
    });
}

int xmlInterface::readActiveCustomLedIndex(const char *path, const char *configIndex)
{
    // -1 means no active scheme: no config, no customLight, or no element with usingFlagIndex 0 or
    // 1.
    int result = -1;
    xmlwalk::read(path, xmlwalk::byIndex(configIndex), [&](const TiXmlElement *config) {
        const TiXmlElement *lights = xmlfind::child(config, "customLight");
        if (!lights)
            return;
        // Attributes in document order: `index` names the candidate, a `usingFlagIndex` of
        // 0 or 1 ends the search with it.
        int candidate = -1;
        // Every child of customLight is scanned, and the result depends on attribute order, since
        // addCustomLed writes index before usingFlagIndex. Example: index="2" usingFlagIndex="3",
        // then index="4" usingFlagIndex="1", returns 4.
        for (const TiXmlElement *e = lights->FirstChildElement(); e; e = e->NextSiblingElement()) {
            for (const TiXmlAttribute *a = e->FirstAttribute(); a; a = a->Next()) {
                if (std::strcmp(a->Name(), "index") == 0) {
                    // candidate carries over between elements. An element flagged 0 or 1 that has
                    // no index of its own returns the last index seen.
                    candidate = xmltext::readNumber(a->Value());
                } else if (std::strcmp(a->Name(), "usingFlagIndex") == 0) {
                    const int slot = xmltext::readNumber(a->Value());
                    if (slot == 0 || slot == 1) {
                        result = candidate;
                        // This return leaves only the lambda, after result already holds the
                        // answer.
                        return;
                    }
                }
            }
        }
    });
    return result;
}

void xmlInterface::clearCustomLedKeys(
    const char *path, const char *configIndex, const char *schemeIndex)
{
    xmlwalk::edit(path, xmlwalk::byIndex(configIndex), [&](TiXmlElement *config) {
        // Clear deletes the scheme's children, which are its keys. The index, name and isUsing
        // attributes stay, so the scheme is still listed.
        if (TiXmlElement *led = scheme(config, schemeIndex))
            led->Clear();
    });
}

// ---- DPI levels -------------------------------------------------------------------------

void xmlInterface::writeDpiUsingIndex(const char *path, const char *configKey, int value)
{
    xmlwalk::edit(path, xmlwalk::byKey(configKey), [&](TiXmlElement *config) {
        // Nothing is written when the config has no dpi child.
        if (TiXmlElement *dpi = xmlfind::child(config, "dpi"))
            xmlattr::setNumber(dpi, "usingIndex", value);
    });
}

void xmlInterface::saveDpiUsingIndex(const char *path, const char *configKey, int value)
{
    // This forwards unchanged to writeDpiUsingIndex.
    writeDpiUsingIndex(path, configKey, value);
}

int xmlInterface::readDpiUsingIndex(const char *path, const char *configKey)
{
    int value = 1;
    xmlwalk::read(path, xmlwalk::byKey(configKey), [&](const TiXmlElement *config) {
        // The result is 1 when dpi or its usingIndex is missing, and also stays 1 when the config
        // isn't found.
        value = xmlattr::number(xmlfind::child(config, "dpi"), "usingIndex", 1);
    });
    return value;
}

void xmlInterface::addDpiItem(const char *path, const char *configKey, const DpiConfigInfo &level)
{
    xmlwalk::edit(path, xmlwalk::byKey(configKey), [&](TiXmlElement *config) {
        // DPI levels are appended as children of dpi. A config without dpi gets nothing.
        if (TiXmlElement *dpi = xmlfind::child(config, "dpi"))
            xmlrecordio::appendItem(dpi, level);
    });
}

void xmlInterface::listDpiItems(
    const char *path, const char *configKey, QList<DpiConfigInfo> &levels)
{
    xmlwalk::read(path, xmlwalk::byKey(configKey), [&](const TiXmlElement *config) {
        xmlrecordio::readChildren(xmlfind::child(config, "dpi"), levels, "item");
    });
}

void xmlInterface::updateDpiItem(
    const char *path, const char *configKey, int levelIndex, const DpiConfigInfo &level)
{
    xmlwalk::edit(path, xmlwalk::byKey(configKey), [&](TiXmlElement *config) {
        TiXmlElement *dpi = xmlfind::child(config, "dpi");
        // The level is chosen by its numeric `index` attribute, not by position. An unknown
        // levelIndex writes nothing.
        if (TiXmlElement *item = xmlfind::withNumber(dpi, "index", levelIndex, "item"))
            xmlrecordio::write(item, level);
    });
}
