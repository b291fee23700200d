#include "xmlrecordio.h"

#include "xmlfile.h"

namespace xmlrecordio {

void appendMacroStep(TiXmlElement *parent, const MacroInfo &step)
{
    auto *item = new TiXmlElement("item");
    xmlattr::setText(item, "mark", step.mark);
    xmlattr::setText(item, "delay", step.delay);
    xmlattr::setText(item, "type", step.type);
    xmlattr::setText(item, "keyCode", step.keyCode);
    xmlattr::setText(item, "codeName", step.codeName);
    xmlattr::setText(item, "operateExplain", step.operateExplain);
    parent->LinkEndChild(item);
}

MacroInfo readMacroStep(const TiXmlElement *element)
{
    MacroInfo step;
    xmlattr::readField(element, "mark", step.mark);
    xmlattr::readField(element, "delay", step.delay);
    xmlattr::readField(element, "type", step.type);
    xmlattr::readField(element, "keyCode", step.keyCode);
    xmlattr::readField(element, "codeName", step.codeName);
    xmlattr::readField(element, "operateExplain", step.operateExplain);
    return step;
}

void readMacroSteps(const TiXmlElement *parent, QList<MacroInfo> &steps)
{
    for (const TiXmlElement *e = parent->FirstChildElement(); e; e = e->NextSiblingElement())
        steps.append(readMacroStep(e));
}

void appendCustomLedKey(TiXmlElement *parent, const CustomLedKeyInfo &key)
{
    auto *item = new TiXmlElement("item");
    xmlattr::setText(item, "keyCode", key.keyCode);
    xmlattr::setText(item, "codeName", key.codeName);
    xmlattr::setNumber(item, "indexX", key.indexX);
    xmlattr::setNumber(item, "indexY", key.indexY);
    xmlattr::setNumber(item, "colorR", key.colorR);
    xmlattr::setNumber(item, "colorG", key.colorG);
    xmlattr::setNumber(item, "colorB", key.colorB);
    xmlattr::setNumber(item, "transparentNum", key.transparentNum);
    parent->LinkEndChild(item);
}

void readCustomLedKeys(const TiXmlElement *scheme, QList<CustomLedKeyInfo> &keys)
{
    for (const TiXmlElement *e = scheme->FirstChildElement(); e; e = e->NextSiblingElement()) {
        CustomLedKeyInfo key;
        xmlattr::readField(e, "keyCode", key.keyCode);
        xmlattr::readField(e, "codeName", key.codeName);
        xmlattr::readNumber(e, "indexX", key.indexX);
        xmlattr::readNumber(e, "indexY", key.indexY);
        xmlattr::readNumber(e, "colorR", key.colorR);
        xmlattr::readNumber(e, "colorG", key.colorG);
        xmlattr::readNumber(e, "colorB", key.colorB);
        xmlattr::readNumber(e, "transparentNum", key.transparentNum);
        keys.append(key);
    }
}

} // namespace xmlrecordio
