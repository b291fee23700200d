#pragma once

#include <QMap>
#include <QString>

// The functions a key record can hold: the values of CustomKeyInfo::operateType.
struct KeyFunctionType
{
    enum Value : int {
        RemapKey = 0, // Value: HID usage of the key sent instead
        Macro = 1, // Value: macro index; repeatNum and mode as the binding says
        KeyCombination = 2, // Value: "<modifier mask>,<usage>"
        Multimedia = 3, // Value: multimedia code
        Mouse = 4, // Value: mouse button code
        Disable = 5, // Value: "-1"
        Text = 6, // Value: the text, UTF-8
        SwitchProfile = 7, // Value: profile index
        LaunchApplication = 8, // Value: program path, UTF-8
        Shortcut = 9, // Value: shortcut code
        Unknow = 10, // written by no editor
    };
};

// The texts that describe a key record: the name of its function and the details of its
// value. Shared by the key pop-up, the onboard keyboard, the list of assigned keys and the
// mouse button captions; every text is translated in the context "KeyFunctionType". A
// caller that shows something else for a value these tables do not name passes it as
// `unknown`.
namespace KeyFunctionText {

// "Remap key" ... "Shortcuts", "Unknow" for 10, "Default" for any other value.
QString typeName(int operateType);

// Multimedia codes 0..12 (no 7): "Volume Up", "Volume Down", "Mute", "Play/Pause", ...
QString multimedia(int code, const QString &unknown = QString());
// Mouse codes 0..6: "Mouse Left", "Mouse Center", "Mouse Right", "Wheel Up", "Wheel Down",
// "Mouse left side key-Go", "Mouse left side key-Back" (7, the sniper key, is not named).
QString mouseButton(int code, const QString &unknown = QString());
// Shortcut codes 0..11: "Close window", (1: the empty text), "Show desktop", ...
QString shortcut(int code, const QString &unknown = QString());
// Macro play modes 1..4: "Play once", "Play multiple times", "Continous playback on/off",
// "Play while assigned key is pressed"; the empty text otherwise.
QString macroPlayMode(int mode);

// The modifier whose bit in a combination mask is `bit` (0..7): "L_CTRL" ... "R_WIN"
// (never translated); the empty text for any other bit.
QString modifierName(int bit);
// The mask bit of a modifier usage (224..231 give 1..128), 0 for any other usage.
int modifierBit(int usage);

// How a combination value that the combination editor never writes is described.
enum class MaskRule {
    // Only bits 0..7 of the mask are named, a negative mask names no modifier, and a value
    // without a comma names the mask's modifiers alone.
    NameLowBits,
    // A mask outside 0..255 reads "Unknow"; a value without a comma describes nothing.
    StrictByte,
};
// A combination value "<mask>,<usage>": the names of the mask's set bits, lowest first,
// then the key's name when the map has the usage, joined with "+" (a part that is no
// number counts 0).
QString combination(const QString &value, const QMap<int, QString> &keyNames,
    MaskRule rule = MaskRule::NameLowBits);

// A record text read as a number: leading blanks, one sign, then the digits up to the first
// other character; 0 without digits, clamped to the int range.
int number(const char *text);
int number(const QString &text);

} // namespace KeyFunctionText
