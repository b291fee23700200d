#pragma once

#include "xmlrecords.h"

// Colour swatches of a profile (`customColor`) that the lighting panel and the mouse DPI
// view share: both keep slot numbers of their own there, so a swatch is named by its slot
// and its colour together.
namespace customcolorstore {

// A new swatch of a palette slot as both palettes store it: in use, transparency 128.
CustomColorInfo swatch(int slot, int r, int g, int b);

// Removes the first swatch item of the profile whose slot (`index`) and colour both match
// `color`; true when one was removed and the file saved.
bool removeCustomColor(const char *path, const char *configKey, const CustomColorInfo &color);

} // namespace customcolorstore
