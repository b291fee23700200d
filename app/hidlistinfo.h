#pragma once

#include <QMetaType>

// One known device model of the model list (hidList.xml). Text fields are fixed-width,
// zero-terminated UTF-8; the widths include the terminating zero.
struct HidListInfo
{
    char hidType[64] = {}; // "keyboard" or "mouse"
    char addTime[64] = {}; // date the model joined the list, free text
    int transparentImg = 0; // 1: picture drawn over the lighting, 0: lighting over it
    int SizeWidth = 0; // picture width in pixels
    int SizeHeight = 0; // picture height in pixels
    int LanguageNum = 0; // key-label language layout, 31 by default
    char hidName[128] = {}; // model name, the key of the data manager's maps
    int keyNum = 0; // key-count code of the model
    char productName[128] = {}; // first part of the display name
    char likeName[128] = {}; // second part of the display name
};

// One supported USB device of the support list (hidListSupport.xml).
struct HidSupportInfo
{
    char hidType[64] = {}; // "keyboard" or "mouse"
    char addTime[64] = {};
    char Vid[16] = {}; // vendor id, four hexadecimal digits without prefix
    char Pid[16] = {}; // product id, same form
    int type = 0; // 0 keyboard, 1 mouse
    char nucName[128] = {}; // chip family name
};

Q_DECLARE_METATYPE(HidListInfo)
Q_DECLARE_METATYPE(HidSupportInfo)
