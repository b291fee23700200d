#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// One mouse button of the layout file: three anchors on the button page (the point on the
// mouse, the bend of the connector, the connector's end beside the caption), the button
// position 0..7, its key codes and name.
struct MouseButtonInfo
{
    int PosX01 = 0;
    int PosY01 = 0;
    int PosX02 = 0;
    int PosY02 = 0;
    int PosX03 = 0;
    int PosY03 = 0;
    int Index = 0;
    int Dec = 0;
    int qtDec = 0;
    char Character[64] = {};
};

// One LED slot of the layout file: the marker's place on the lighting page, the LED
// number, whether the LED exists, and its zone (0 Around, 1 Scroll, 2 Logo, 3 none).
struct MouseLedInfo
{
    int PosX = -1;
    int PosY = -1;
    int Width = 0;
    int Height = 0;
    int Index = 0;
    int validStatus = 0;
    int SidePosition = 3;
};

// A parsed mouse layout file "mouseInfo_<model>.config".
struct MouseLayoutInfo
{
    // From the "Mouse" object; these values stay when it is missing.
    int showInfoTextWidth = 110;
    int showInfoTextHeight = 20;
    int supportEnableXY = 1;
    // "EveryKeyInfo_Row00", in file order; elements lacking a key are left out.
    QList<MouseButtonInfo> buttons;
    // "EveryKeyInfo_MouseLight0", in file order: position n is LED n. An element lacking a
    // key stays an empty slot, so that the positions keep their LED numbers.
    QList<MouseLedInfo> leds;
};

// Reader of the compiled-in mouse layout files.
class MouseLayoutFile
{
public:
    // ":/images/configDir/mouseInfo_<model>.config"; empty for a model name that is not a
    // plain name.
    static QString resourcePath(const QString &model);
    // The mouse picture both mouse pages show, "<program data>/images/hidImages/
    // Keyboard_<model>.png"; empty for a model name that is not a plain name.
    static QString picturePath(const QString &model);

    // Parses layout text into `info`, which is reset first. False when the text is not a
    // JSON object; `info` then stays empty.
    static bool parse(const QByteArray &text, MouseLayoutInfo *info);
    // Reads and parses the layout of a model. False when the file is missing or does not
    // parse.
    static bool load(const QString &model, MouseLayoutInfo *info);
};
