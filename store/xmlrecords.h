#pragma once

#include <QList>
#include <QMetaType>

// Records that the XML store fills and writes. Text fields are fixed-width and
// zero-terminated; a width includes the terminating zero, so a field of 16 bytes holds at
// most 15 bytes of text. A text longer than its field is cut at a UTF-8 character boundary.

// One (index, name) pair of a file's root children.
struct IndexNamePair
{
    char index[64] = {};
    char name[64] = {};
};
// Pairs in ascending numeric order of the index, one per distinct index text.
using IndexNameList = QList<IndexNamePair>;

// One macro step: one key or mouse event, stored as an `item` with these six attributes.
struct MacroInfo
{
    char mark[64] = {}; // ties the press and the release of one key together
    char delay[16] = {}; // milliseconds before the event, decimal
    char type[16] = {}; // "key" or "mouse"
    char keyCode[16] = {}; // HID usage, or the mouse message number
    char codeName[64] = {}; // name of the key or button as shown
    char operateExplain[64] = {}; // "down" or "up"
};

// The header of one software profile: the attributes of its `config` element.
struct ProfileInfo
{
    char index[8] = {};
    char name[128] = {};
    char proFileAppName[256] = {}; // program the profile is linked to, or empty
    char proFileAppIco[256] = {}; // icon reference of that program, or empty
};

// One key's assignment in a profile (an `item` under `config`/`macro`).
struct CustomKeyInfo
{
    char keyCode[16] = {}; // HID usage of the key, decimal; identifies the record
    char keyChar[64] = {}; // label of the key
    char operateType[8] = {}; // the function (KeyFunctionType number)
    char repeatNum[8] = {}; // repeat count of a macro binding
    char mode[8] = {}; // play mode of a macro binding
    char Value[5120] = {}; // the function's argument
};

// The four key-lock settings of a profile (the `Setting` under `config`/`function`).
struct FunctionSettingInfo
{
    char feature1[8] = {};
    char feature2[8] = {};
    char feature3[8] = {};
    char feature4[8] = {};
};

// One light zone's settings for one effect (an `item` under `light0`, `light1` or
// `light2`); the fields are written as attributes of the same names, in this order.
struct colorInfoData
{
    int ledKeyboardOrSide = 0; // zone 0, 1 or 2
    int ledType = 0; // effect number; identifies the item within its zone
    int ledBrightness = 0;
    int ledSpeed = 0;
    int ledModeR = 0;
    int ledModeG = 0;
    int ledModeB = 0;
    int ledBgR = 0;
    int ledBgG = 0;
    int ledBgB = 0;
    int ledDirection = 0;
    int ledModeType = 0; // full-colour flag
    int ledOpenOrClose = 0; // lights on (0) or off (1)
    int ledUpdate = 0;
};

// One user colour swatch (an `item` under `customColor`).
struct CustomColorInfo
{
    int index = 0;
    int actionStatus = 0;
    int colorR = 0;
    int colorG = 0;
    int colorB = 0;
    int transparentNum = 0;
};

// The header of one custom-light scheme (a `customLed` under `customLight`).
struct CustomLedInfo
{
    char index[16] = {};
    char name[64] = {};
    char isUsing[16] = {}; // "Using" or "UnUsing"
    int usingFlagIndex = -1; // device slot 0 or 1 while in use, -1 otherwise
};

// One key's colour in a custom-light scheme (an `item` of a `customLed`).
struct CustomLedKeyInfo
{
    char keyCode[16] = {};
    char codeName[64] = {};
    int indexX = 0; // grid row 0..5
    int indexY = 0; // grid column 0..21
    int colorR = 0;
    int colorG = 0;
    int colorB = 0;
    int transparentNum = 0;
};

// One DPI level (an `item` under `dpi`). The item writes `index` first.
struct DpiConfigInfo
{
    int selectStatus = 0;
    int index = 0;
    int isXY = 0;
    int dpiX = 0;
    int dpiY = 0;
    int dpiColorR = 0;
    int dpiColorG = 0;
    int dpiColorB = 0;
};

// A macro found by its key: the number of the matching attribute and the text of the
// attribute after it (the macro's name).
struct MacroEntry
{
    int index = 0;
    char name[48] = {};
};

Q_DECLARE_METATYPE(IndexNamePair)
Q_DECLARE_METATYPE(MacroInfo)
Q_DECLARE_METATYPE(ProfileInfo)
Q_DECLARE_METATYPE(CustomKeyInfo)
Q_DECLARE_METATYPE(FunctionSettingInfo)
Q_DECLARE_METATYPE(colorInfoData)
Q_DECLARE_METATYPE(CustomColorInfo)
Q_DECLARE_METATYPE(CustomLedInfo)
Q_DECLARE_METATYPE(CustomLedKeyInfo)
Q_DECLARE_METATYPE(DpiConfigInfo)
Q_DECLARE_METATYPE(MacroEntry)
