/*
 * Maps each record type onto the attributes of one XML element through a table of fields, each
 * giving the attribute name, the member's byte offset in the record and its width. TEXT entries
 * carry the size of a char array, and NUMBER entries carry width 0, which writeFields and
 * readFields treat as an int copied byte for byte. LAYOUT specializes layoutOf for a record so
 * that it points at its table, which is how the header's write, read, appendItem and readChildren
 * templates reach the two loops at the end. Table order is the order attributes are written in.
 */
#include "xmlrecordio.h"

#include "xmlfile.h"

#include <cstring>
#include <iterator>
#include <string>

namespace xmlrecordio {

// The width is the array's full size, terminator included; for MacroInfo::mark it is 64, so at
// most 63 bytes of text come out.
#define TEXT(Record, field)                                                                        \
    Field                                                                                          \
    {                                                                                              \
#field, offsetof(Record, field), sizeof(Record::field)                                     \
    }
// Width 0 is what marks an int member; offsetof still locates it in the record.
#define NUMBER(Record, field)                                                                      \
    Field                                                                                          \
    {                                                                                              \
#field, offsetof(Record, field), 0                                                         \
    }
// Takes std::begin and std::end of the table, so it must follow the array's definition and only
// works on a true array, not a pointer.
#define LAYOUT(Record, table)                                                                      \
    template<> Layout layoutOf<Record>()                                                           \
    {                                                                                              \
        return Layout { std::begin(table), std::end(table) };                                      \
    }

namespace {

const Field kMacroInfo[] = {
    TEXT(MacroInfo, mark),
    TEXT(MacroInfo, delay),
    TEXT(MacroInfo, type),
    TEXT(MacroInfo, keyCode),
    TEXT(MacroInfo, codeName),
    TEXT(MacroInfo, operateExplain),
};
const Field kProfileInfo[] = {
    TEXT(ProfileInfo, index),
    TEXT(ProfileInfo, name),
    TEXT(ProfileInfo, proFileAppName),
    TEXT(ProfileInfo, proFileAppIco),
};
const Field kCustomKeyInfo[] = {
    TEXT(CustomKeyInfo, keyCode),
    TEXT(CustomKeyInfo, keyChar),
    TEXT(CustomKeyInfo, operateType),
    TEXT(CustomKeyInfo, repeatNum),
    TEXT(CustomKeyInfo, mode),
    TEXT(CustomKeyInfo, Value),
};
const Field kFunctionSettingInfo[] = {
    TEXT(FunctionSettingInfo, feature1),
    TEXT(FunctionSettingInfo, feature2),
    TEXT(FunctionSettingInfo, feature3),
    TEXT(FunctionSettingInfo, feature4),
};
const Field kColorInfoData[] = {
    NUMBER(colorInfoData, ledKeyboardOrSide),
    NUMBER(colorInfoData, ledType),
    NUMBER(colorInfoData, ledBrightness),
    NUMBER(colorInfoData, ledSpeed),
    NUMBER(colorInfoData, ledModeR),
    NUMBER(colorInfoData, ledModeG),
    NUMBER(colorInfoData, ledModeB),
    NUMBER(colorInfoData, ledBgR),
    NUMBER(colorInfoData, ledBgG),
    NUMBER(colorInfoData, ledBgB),
    NUMBER(colorInfoData, ledDirection),
    NUMBER(colorInfoData, ledModeType),
    NUMBER(colorInfoData, ledOpenOrClose),
    NUMBER(colorInfoData, ledUpdate),
};
const Field kCustomColorInfo[] = {
    NUMBER(CustomColorInfo, index),
    NUMBER(CustomColorInfo, actionStatus),
    NUMBER(CustomColorInfo, colorR),
    NUMBER(CustomColorInfo, colorG),
    NUMBER(CustomColorInfo, colorB),
    NUMBER(CustomColorInfo, transparentNum),
};
const Field kCustomLedInfo[] = {
    TEXT(CustomLedInfo, index),
    TEXT(CustomLedInfo, name),
    TEXT(CustomLedInfo, isUsing),
    NUMBER(CustomLedInfo, usingFlagIndex),
};
const Field kCustomLedKeyInfo[] = {
    TEXT(CustomLedKeyInfo, keyCode),
    TEXT(CustomLedKeyInfo, codeName),
    NUMBER(CustomLedKeyInfo, indexX),
    NUMBER(CustomLedKeyInfo, indexY),
    NUMBER(CustomLedKeyInfo, colorR),
    NUMBER(CustomLedKeyInfo, colorG),
    NUMBER(CustomLedKeyInfo, colorB),
    NUMBER(CustomLedKeyInfo, transparentNum),
};
// A DPI item carries its index first, unlike the record.
const Field kDpiConfigInfo[] = {
    NUMBER(DpiConfigInfo, index),
    NUMBER(DpiConfigInfo, selectStatus),
    NUMBER(DpiConfigInfo, isXY),
    NUMBER(DpiConfigInfo, dpiX),
    NUMBER(DpiConfigInfo, dpiY),
    NUMBER(DpiConfigInfo, dpiColorR),
    NUMBER(DpiConfigInfo, dpiColorG),
    NUMBER(DpiConfigInfo, dpiColorB),
};
// Text and number entries are mixed here, so each macro must match the member's type. A NUMBER
// entry on a char array would copy an int's bytes into the text.
const Field kHidListInfo[] = {
    TEXT(HidListInfo, hidType),
    TEXT(HidListInfo, addTime),
    NUMBER(HidListInfo, transparentImg),
    NUMBER(HidListInfo, SizeWidth),
    NUMBER(HidListInfo, SizeHeight),
    NUMBER(HidListInfo, LanguageNum),
    TEXT(HidListInfo, hidName),
    NUMBER(HidListInfo, keyNum),
    TEXT(HidListInfo, productName),
    TEXT(HidListInfo, likeName),
};
const Field kHidSupportInfo[] = {
    TEXT(HidSupportInfo, hidType),
    TEXT(HidSupportInfo, addTime),
    TEXT(HidSupportInfo, Vid),
    TEXT(HidSupportInfo, Pid),
    NUMBER(HidSupportInfo, type),
    TEXT(HidSupportInfo, nucName),
};

} // namespace

// Each specialization matches a declaration in xmlrecordio.h. A record type listed there without a
// definition here fails at link time once read or write is used for it.
LAYOUT(MacroInfo, kMacroInfo)
LAYOUT(ProfileInfo, kProfileInfo)
LAYOUT(CustomKeyInfo, kCustomKeyInfo)
LAYOUT(FunctionSettingInfo, kFunctionSettingInfo)
LAYOUT(colorInfoData, kColorInfoData)
LAYOUT(CustomColorInfo, kCustomColorInfo)
LAYOUT(CustomLedInfo, kCustomLedInfo)
LAYOUT(CustomLedKeyInfo, kCustomLedKeyInfo)
LAYOUT(DpiConfigInfo, kDpiConfigInfo)
LAYOUT(HidListInfo, kHidListInfo)
LAYOUT(HidSupportInfo, kHidSupportInfo)

#undef TEXT
#undef NUMBER
#undef LAYOUT

void writeFields(TiXmlElement *element, const void *record, Layout layout)
{
    const char *base = static_cast<const char *>(record);
    for (const Field *f = layout.begin; f != layout.end; ++f) {
        if (f->width > 0) {
            // A field the caller filled to the last byte still ends at its width.
            const char *text = base + f->offset;
            // For a 16-byte delay holding "250", strnlen gives 3 and the attribute is "250". With
            // no zero byte in the field, the count stops at 16 instead.
            element->SetAttribute(f->name, std::string(text, strnlen(text, f->width)).c_str());
        } else {
            int value;
            // Copying with memcpy reads the int without casting a char pointer, which keeps the
            // access free of alignment and aliasing assumptions.
            std::memcpy(&value, base + f->offset, sizeof(value));
            xmlattr::setNumber(element, f->name, value);
        }
    }
}

void readFields(const TiXmlElement *element, void *record, Layout layout)
{
    char *base = static_cast<char *>(record);
    for (const Field *f = layout.begin; f != layout.end; ++f) {
        const char *text = element->Attribute(f->name);
        // With no attribute present, the field keeps what the record already held, such as
        // usingFlagIndex's default of -1 in a newly made record.
        if (!text)
            continue;
        if (f->width > 0) {
            // The bound is the field's whole width with its terminator, the same width that
            // writeFields used to measure the text.
            xmltext::copyBounded(base + f->offset, f->width, text);
        } else {
            // Goes back through memcpy, mirroring the write, so the int lands at the table's
            // offset whatever the record's alignment.
            const int value = xmltext::readNumber(text);
            std::memcpy(base + f->offset, &value, sizeof(value));
        }
    }
}

} // namespace xmlrecordio
