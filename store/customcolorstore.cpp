/*
 * Builds the colour swatches of a profile's customColor list and removes one of them, editing the
 * profile element that configKey picks out of the file at path.
 */
#include "customcolorstore.h"

#include "xmlfile.h"
#include "xmlrecordio.h"

namespace customcolorstore {

CustomColorInfo swatch(int slot, int r, int g, int b)
{
    CustomColorInfo info;
    info.index = slot;
    info.actionStatus = 1;
    info.colorR = r;
    info.colorG = g;
    info.colorB = b;
    info.transparentNum = 128;
    return info;
}

bool removeCustomColor(const char *path, const char *configKey, const CustomColorInfo &color)
{
    bool removed = false;
    xmlwalk::edit(path, xmlwalk::byKey(configKey), [&](TiXmlElement *config) {
        TiXmlElement *swatches = xmlfind::child(config, "customColor");
        if (!swatches)
            return;
        for (TiXmlElement *item = swatches->FirstChildElement("item"); item;
             item = item->NextSiblingElement("item")) {
            CustomColorInfo stored;
            xmlrecordio::read(item, stored);
            // Only the slot and the three colour parts are compared; actionStatus and
            // transparentNum play no part, so a swatch is found whatever those hold.
            if (stored.index == color.index && stored.colorR == color.colorR
                && stored.colorG == color.colorG && stored.colorB == color.colorB) {
                swatches->RemoveChild(item);
                removed = true;
                // Leaving at the first match keeps later identical items and keeps the loop from
                // stepping on from an item RemoveChild has just deleted.
                return;
            }
        }
    });
    return removed;
}

} // namespace customcolorstore
