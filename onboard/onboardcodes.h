#pragma once

#include "mousekeydata.h"
#include "xmlrecords.h"

// Device codes of the onboard key stream, read from the Value of a key record. The onboard
// key data uses the same codes as the mouse's key data, so these read them from there.
namespace OnboardCodes {

using Combination = MouseKeyData::CombinationCodes;

// Value "mask,usage": bit i (0..7) of the mask is modifier usage 0xE0 + i. A Value that is
// no such pair gives all zeros.
Combination combinationCodes(const CustomKeyInfo &info);
// Mouse value 0..6 to the device's button code; anything else 0.
int mouseCode(const CustomKeyInfo &info);
// True for the wheel values 3 (up) and 4 (down).
bool isWheelValue(const CustomKeyInfo &info);
// Multimedia value 0..12 to the device's consumer code; anything else 0.
int multimediaCode(const CustomKeyInfo &info);

} // namespace OnboardCodes
