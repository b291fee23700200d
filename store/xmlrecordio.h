#pragma once

#include "xmlrecords.h"

#include <tinyxml.h>

// How the records shared by several files map onto elements: each writer appends one
// `item` with the record's attributes in their stored order, each reader fills the fields
// whose attribute the element has.
namespace xmlrecordio {

void appendMacroStep(TiXmlElement *parent, const MacroInfo &step);
MacroInfo readMacroStep(const TiXmlElement *element);
// Appends one step per child element of `parent`, in document order.
void readMacroSteps(const TiXmlElement *parent, QList<MacroInfo> &steps);

void appendCustomLedKey(TiXmlElement *parent, const CustomLedKeyInfo &key);
// Appends one key colour per child element of `scheme`, in document order.
void readCustomLedKeys(const TiXmlElement *scheme, QList<CustomLedKeyInfo> &keys);

} // namespace xmlrecordio
