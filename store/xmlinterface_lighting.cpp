// Profile file: light zones and their items, colour swatches, custom lights, DPI levels.
#include "xmlinterface.h"

#include "xmlfile.h"
#include "xmlrecordio.h"

#include <cstring>

namespace {

// light0, light1, light2 for the zones 0, 1, 2; no element for any other zone.
TiXmlElement *zoneElement(const TiXmlElement *config, int zone)
{
    static const char *const names[] = { "light0", "light1", "light2" };
    return zone >= 0 && zone < 3 ? xmlfind::child(config, names[zone]) : nullptr;
}

TiXmlElement *lightItem(const TiXmlElement *config, int zone, int effect)
{
    return xmlfind::withNumber(zoneElement(config, zone), "ledType", effect, "item");
}

// The fields of a light item with their attribute names, in stored order.
struct LightField
{
    const char *name;
    int colorInfoData::*field;
};
const LightField kLightFields[] = {
    { "ledKeyboardOrSide", &colorInfoData::ledKeyboardOrSide },
    { "ledType", &colorInfoData::ledType },
    { "ledBrightness", &colorInfoData::ledBrightness },
    { "ledSpeed", &colorInfoData::ledSpeed },
    { "ledModeR", &colorInfoData::ledModeR },
    { "ledModeG", &colorInfoData::ledModeG },
    { "ledModeB", &colorInfoData::ledModeB },
    { "ledBgR", &colorInfoData::ledBgR },
    { "ledBgG", &colorInfoData::ledBgG },
    { "ledBgB", &colorInfoData::ledBgB },
    { "ledDirection", &colorInfoData::ledDirection },
    { "ledModeType", &colorInfoData::ledModeType },
    { "ledOpenOrClose", &colorInfoData::ledOpenOrClose },
    { "ledUpdate", &colorInfoData::ledUpdate },
};

void writeLightFields(TiXmlElement *item, const colorInfoData &data)
{
    for (const LightField &f : kLightFields)
        xmlattr::setNumber(item, f.name, data.*f.field);
}

// A zone attribute: its value, or the fallback when anything on the way is missing.
int readZoneAttribute(
    const char *path, const char *configKey, int zone, const char *name, int fallback)
{
    int value = fallback;
    xmlwalk::read(path, xmlwalk::byKey(configKey), [&](const TiXmlElement *config) {
        value = xmlattr::number(zoneElement(config, zone), name, fallback);
    });
    return value;
}

void writeZoneAttribute(
    const char *path, const char *configKey, int zone, const char *name, int value)
{
    xmlwalk::edit(path, xmlwalk::byKey(configKey), [&](TiXmlElement *config) {
        if (TiXmlElement *light = zoneElement(config, zone))
            xmlattr::setNumber(light, name, value);
    });
}

// The scheme of a custom light: config by its index, `customLight`, scheme by its index.
TiXmlElement *scheme(const TiXmlElement *config, const char *schemeIndex)
{
    return xmlfind::byIndex(xmlfind::child(config, "customLight"), schemeIndex);
}

void writeDpiFields(TiXmlElement *item, const DpiConfigInfo &level)
{
    xmlattr::setNumber(item, "index", level.index);
    xmlattr::setNumber(item, "selectStatus", level.selectStatus);
    xmlattr::setNumber(item, "isXY", level.isXY);
    xmlattr::setNumber(item, "dpiX", level.dpiX);
    xmlattr::setNumber(item, "dpiY", level.dpiY);
    xmlattr::setNumber(item, "dpiColorR", level.dpiColorR);
    xmlattr::setNumber(item, "dpiColorG", level.dpiColorG);
    xmlattr::setNumber(item, "dpiColorB", level.dpiColorB);
}

} // namespace

// ---- Light items and zone attributes --------------------------------------------------

void xmlInterface::addLightItem(const char *path, const char *configKey, const colorInfoData &data)
{
    xmlwalk::edit(path, xmlwalk::byKey(configKey), [&](TiXmlElement *config) {
        if (TiXmlElement *light = zoneElement(config, data.ledKeyboardOrSide)) {
            auto *item = new TiXmlElement("item");
            writeLightFields(item, data);
            light->LinkEndChild(item);
        }
    });
}

bool xmlInterface::readLightItem(
    const char *path, const char *configKey, int zone, int effect, colorInfoData *data)
{
    bool found = false;
    xmlwalk::read(path, xmlwalk::byKey(configKey), [&](const TiXmlElement *config) {
        const TiXmlElement *item = lightItem(config, zone, effect);
        if (!item)
            return;
        found = true;
        if (data) {
            for (const LightField &f : kLightFields)
                xmlattr::readNumber(item, f.name, data->*f.field);
        }
    });
    return found;
}

void xmlInterface::updateLightItem(
    const char *path, const char *configKey, int zone, int effect, const colorInfoData &data)
{
    xmlwalk::edit(path, xmlwalk::byKey(configKey), [&](TiXmlElement *config) {
        if (TiXmlElement *item = lightItem(config, zone, effect))
            writeLightFields(item, data);
    });
}

bool xmlInterface::hasLightItem(const char *path, const char *configKey, int zone, int effect)
{
    return readLightItem(path, configKey, zone, effect, nullptr);
}

void xmlInterface::writeLightItemOpenOrClose(
    const char *path, const char *configKey, int zone, int effect, int value)
{
    xmlwalk::edit(
        path,
        [&](TiXmlElement *root) { return zoneElement(xmlfind::byKey(root, configKey), zone); },
        [&](TiXmlElement *light) {
            if (TiXmlElement *item = xmlfind::withNumber(light, "ledType", effect, "item"))
                xmlattr::setNumber(item, "ledOpenOrClose", value);
        });
}

int xmlInterface::readLightOpenOrClose(const char *path, const char *configKey)
{
    return readZoneAttribute(path, configKey, 0, "ledOpenOrClose", 0);
}

void xmlInterface::writeLightOpenOrClose(const char *path, const char *configKey, int value)
{
    writeZoneAttribute(path, configKey, 0, "ledOpenOrClose", value);
}

int xmlInterface::readLightSynchronizeStatus(const char *path, const char *configKey)
{
    return readZoneAttribute(path, configKey, 0, "SynchronizeStatus", 0);
}

void xmlInterface::writeLightSynchronizeStatus(const char *path, const char *configKey, int value)
{
    writeZoneAttribute(path, configKey, 0, "SynchronizeStatus", value);
}

int xmlInterface::readLightUsingIndex(const char *path, const char *configKey, int zone)
{
    return readZoneAttribute(path, configKey, zone, "usingIndex", 1);
}

void xmlInterface::writeLightUsingIndex(
    const char *path, const char *configKey, int zone, int value)
{
    writeZoneAttribute(path, configKey, zone, "usingIndex", value);
}

int xmlInterface::readLightLinkStatus(const char *path, const char *configKey, int zone)
{
    return readZoneAttribute(path, configKey, zone, "linkStatus", 0);
}

void xmlInterface::writeLightLinkStatus(
    const char *path, const char *configKey, int zone, int value)
{
    writeZoneAttribute(path, configKey, zone, "linkStatus", value);
}

// ---- Colour swatches ------------------------------------------------------------------

void xmlInterface::addCustomColor(
    const char *path, const char *configKey, const CustomColorInfo &color)
{
    xmlwalk::edit(path, xmlwalk::byKey(configKey), [&](TiXmlElement *config) {
        TiXmlElement *swatches = xmlfind::child(config, "customColor");
        if (!swatches)
            return;
        auto *item = new TiXmlElement("item");
        xmlattr::setNumber(item, "index", color.index);
        xmlattr::setNumber(item, "actionStatus", color.actionStatus);
        xmlattr::setNumber(item, "colorR", color.colorR);
        xmlattr::setNumber(item, "colorG", color.colorG);
        xmlattr::setNumber(item, "colorB", color.colorB);
        xmlattr::setNumber(item, "transparentNum", color.transparentNum);
        swatches->LinkEndChild(item);
    });
}

void xmlInterface::listCustomColors(
    const char *path, const char *configKey, QList<CustomColorInfo> &colors)
{
    xmlwalk::read(path, xmlwalk::byKey(configKey), [&](const TiXmlElement *config) {
        const TiXmlElement *swatches = xmlfind::child(config, "customColor");
        if (!swatches)
            return;
        for (const TiXmlElement *e = swatches->FirstChildElement("item"); e;
             e = e->NextSiblingElement("item")) {
            CustomColorInfo color;
            xmlattr::readNumber(e, "index", color.index);
            xmlattr::readNumber(e, "actionStatus", color.actionStatus);
            xmlattr::readNumber(e, "colorR", color.colorR);
            xmlattr::readNumber(e, "colorG", color.colorG);
            xmlattr::readNumber(e, "colorB", color.colorB);
            xmlattr::readNumber(e, "transparentNum", color.transparentNum);
            colors.append(color);
        }
    });
}

void xmlInterface::removeCustomColor(
    const char *path, const char *configKey, const char *colorIndex)
{
    xmlwalk::edit(path, xmlwalk::byKey(configKey), [&](TiXmlElement *config) {
        TiXmlElement *swatches = xmlfind::child(config, "customColor");
        if (TiXmlElement *item = xmlfind::withText(swatches, "index", colorIndex, "item"))
            swatches->RemoveChild(item);
    });
}

// ---- Custom lights --------------------------------------------------------------------

void xmlInterface::addCustomLed(const char *path, const char *configIndex, const char *schemeIndex,
    const char *name, const char *isUsing, int usingFlagIndex)
{
    xmlwalk::edit(path, xmlwalk::byIndex(configIndex), [&](TiXmlElement *config) {
        TiXmlElement *lights = xmlfind::child(config, "customLight");
        if (!lights)
            return;
        auto *led = new TiXmlElement("customLed");
        xmlattr::setText(led, "index", schemeIndex);
        xmlattr::setText(led, "name", name);
        xmlattr::setText(led, "isUsing", isUsing);
        xmlattr::setNumber(led, "usingFlagIndex", usingFlagIndex);
        lights->LinkEndChild(led);
    });
}

void xmlInterface::addCustomLedKey(
    const char *path, const char *configIndex, const char *schemeIndex, const CustomLedKeyInfo &key)
{
    xmlwalk::edit(path, xmlwalk::byIndex(configIndex), [&](TiXmlElement *config) {
        if (TiXmlElement *led = scheme(config, schemeIndex))
            xmlrecordio::appendCustomLedKey(led, key);
    });
}

void xmlInterface::listCustomLeds(
    const char *path, const char *configIndex, QList<CustomLedInfo> &schemes)
{
    xmlwalk::read(path, xmlwalk::byIndex(configIndex), [&](const TiXmlElement *config) {
        const TiXmlElement *lights = xmlfind::child(config, "customLight");
        if (!lights)
            return;
        for (const TiXmlElement *e = lights->FirstChildElement("customLed"); e;
             e = e->NextSiblingElement("customLed")) {
            CustomLedInfo info;
            xmlattr::readField(e, "index", info.index);
            xmlattr::readField(e, "name", info.name);
            xmlattr::readField(e, "isUsing", info.isUsing);
            xmlattr::readNumber(e, "usingFlagIndex", info.usingFlagIndex);
            schemes.append(info);
        }
    });
}

void xmlInterface::listCustomLedKeys(const char *path, const char *configIndex,
    const char *schemeIndex, QList<CustomLedKeyInfo> &keys)
{
    xmlwalk::read(path, xmlwalk::byIndex(configIndex), [&](const TiXmlElement *config) {
        if (const TiXmlElement *led = scheme(config, schemeIndex))
            xmlrecordio::readCustomLedKeys(led, keys);
    });
}

void xmlInterface::renameCustomLed(
    const char *path, const char *configIndex, const char *schemeIndex, const char *name)
{
    xmlwalk::edit(path, xmlwalk::byIndex(configIndex), [&](TiXmlElement *config) {
        if (TiXmlElement *led = scheme(config, schemeIndex))
            xmlattr::setText(led, "name", name);
    });
}

void xmlInterface::writeCustomLedUsing(const char *path, const char *configIndex,
    const char *schemeIndex, const char *isUsing, int usingFlagIndex)
{
    xmlwalk::edit(path, xmlwalk::byIndex(configIndex), [&](TiXmlElement *config) {
        if (TiXmlElement *led = scheme(config, schemeIndex)) {
            xmlattr::setText(led, "isUsing", isUsing);
            xmlattr::setNumber(led, "usingFlagIndex", usingFlagIndex);
        }
    });
}

int xmlInterface::readActiveCustomLedIndex(const char *path, const char *configIndex)
{
    int result = -1;
    xmlwalk::read(path, xmlwalk::byIndex(configIndex), [&](const TiXmlElement *config) {
        const TiXmlElement *lights = xmlfind::child(config, "customLight");
        if (!lights)
            return;
        // Attributes in document order: `index` names the candidate, a `usingFlagIndex` of
        // 0 or 1 ends the search with it.
        int candidate = -1;
        for (const TiXmlElement *e = lights->FirstChildElement(); e; e = e->NextSiblingElement()) {
            for (const TiXmlAttribute *a = e->FirstAttribute(); a; a = a->Next()) {
                if (std::strcmp(a->Name(), "index") == 0) {
                    candidate = xmltext::readNumber(a->Value());
                } else if (std::strcmp(a->Name(), "usingFlagIndex") == 0) {
                    const int slot = xmltext::readNumber(a->Value());
                    if (slot == 0 || slot == 1) {
                        result = candidate;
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
        if (TiXmlElement *led = scheme(config, schemeIndex))
            led->Clear();
    });
}

// ---- DPI levels -------------------------------------------------------------------------

void xmlInterface::writeDpiUsingIndex(const char *path, const char *configKey, int value)
{
    xmlwalk::edit(path, xmlwalk::byKey(configKey), [&](TiXmlElement *config) {
        if (TiXmlElement *dpi = xmlfind::child(config, "dpi"))
            xmlattr::setNumber(dpi, "usingIndex", value);
    });
}

void xmlInterface::saveDpiUsingIndex(const char *path, const char *configKey, int value)
{
    writeDpiUsingIndex(path, configKey, value);
}

int xmlInterface::readDpiUsingIndex(const char *path, const char *configKey)
{
    int value = 1;
    xmlwalk::read(path, xmlwalk::byKey(configKey), [&](const TiXmlElement *config) {
        value = xmlattr::number(xmlfind::child(config, "dpi"), "usingIndex", 1);
    });
    return value;
}

void xmlInterface::addDpiItem(const char *path, const char *configKey, const DpiConfigInfo &level)
{
    xmlwalk::edit(path, xmlwalk::byKey(configKey), [&](TiXmlElement *config) {
        if (TiXmlElement *dpi = xmlfind::child(config, "dpi")) {
            auto *item = new TiXmlElement("item");
            writeDpiFields(item, level);
            dpi->LinkEndChild(item);
        }
    });
}

void xmlInterface::listDpiItems(
    const char *path, const char *configKey, QList<DpiConfigInfo> &levels)
{
    xmlwalk::read(path, xmlwalk::byKey(configKey), [&](const TiXmlElement *config) {
        const TiXmlElement *dpi = xmlfind::child(config, "dpi");
        if (!dpi)
            return;
        for (const TiXmlElement *e = dpi->FirstChildElement("item"); e;
             e = e->NextSiblingElement("item")) {
            DpiConfigInfo level;
            xmlattr::readNumber(e, "selectStatus", level.selectStatus);
            xmlattr::readNumber(e, "index", level.index);
            xmlattr::readNumber(e, "isXY", level.isXY);
            xmlattr::readNumber(e, "dpiX", level.dpiX);
            xmlattr::readNumber(e, "dpiY", level.dpiY);
            xmlattr::readNumber(e, "dpiColorR", level.dpiColorR);
            xmlattr::readNumber(e, "dpiColorG", level.dpiColorG);
            xmlattr::readNumber(e, "dpiColorB", level.dpiColorB);
            levels.append(level);
        }
    });
}

void xmlInterface::updateDpiItem(
    const char *path, const char *configKey, int levelIndex, const DpiConfigInfo &level)
{
    xmlwalk::edit(path, xmlwalk::byKey(configKey), [&](TiXmlElement *config) {
        TiXmlElement *dpi = xmlfind::child(config, "dpi");
        if (TiXmlElement *item = xmlfind::withNumber(dpi, "index", levelIndex, "item"))
            writeDpiFields(item, level);
    });
}
