#include "customcolorstore.h"

#include "xmlfile.h"
#include "xmlrecordio.h"

namespace customcolorstore {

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
            if (stored.index == color.index && stored.colorR == color.colorR
                && stored.colorG == color.colorG && stored.colorB == color.colorB) {
                swatches->RemoveChild(item);
                removed = true;
                return;
            }
        }
    });
    return removed;
}

} // namespace customcolorstore
