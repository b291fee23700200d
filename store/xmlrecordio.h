#pragma once

#include "hidlistinfo.h"
#include "xmlrecords.h"

#include <QList>

#include <cstddef>
#include <tinyxml.h>

// How records map onto elements: every field of a record is an attribute of the same
// name. A layout lists a record's fields in the order the store writes them; readers take
// attributes by name, so the order does not matter there.
namespace xmlrecordio {

struct Field
{
    const char *name;
    std::size_t offset;
    std::size_t width; // bytes of a text field; 0 for a 32-bit integer
};

struct Layout
{
    const Field *begin;
    const Field *end;
};

// The layout of each record type (defined beside the tables).
template<typename Record> Layout layoutOf();

// Sets every field's attribute, in layout order; existing attributes keep their place.
void writeFields(TiXmlElement *element, const void *record, Layout layout);
// Fills the fields whose attribute the element has; the others keep their content.
void readFields(const TiXmlElement *element, void *record, Layout layout);

template<typename Record> void write(TiXmlElement *element, const Record &record)
{
    writeFields(element, &record, layoutOf<Record>());
}

template<typename Record> void read(const TiXmlElement *element, Record &record)
{
    readFields(element, &record, layoutOf<Record>());
}

// Appends an `item` holding the record to parent.
template<typename Record> void appendItem(TiXmlElement *parent, const Record &record)
{
    auto *item = new TiXmlElement("item");
    write(item, record);
    parent->LinkEndChild(item);
}

// Appends one record per child element of parent (of that element name when one is
// given), in document order; a field whose attribute is absent keeps its default.
template<typename Record>
void readChildren(const TiXmlElement *parent, QList<Record> &list, const char *name = nullptr)
{
    if (!parent)
        return;
    for (const TiXmlElement *e
         = name ? parent->FirstChildElement(name) : parent->FirstChildElement();
         e; e = name ? e->NextSiblingElement(name) : e->NextSiblingElement()) {
        Record record;
        read(e, record);
        list.append(record);
    }
}

template<> Layout layoutOf<MacroInfo>();
template<> Layout layoutOf<ProfileInfo>();
template<> Layout layoutOf<CustomKeyInfo>();
template<> Layout layoutOf<FunctionSettingInfo>();
template<> Layout layoutOf<colorInfoData>();
template<> Layout layoutOf<CustomColorInfo>();
template<> Layout layoutOf<CustomLedInfo>();
template<> Layout layoutOf<CustomLedKeyInfo>();
template<> Layout layoutOf<DpiConfigInfo>();
template<> Layout layoutOf<HidListInfo>();
template<> Layout layoutOf<HidSupportInfo>();

} // namespace xmlrecordio
