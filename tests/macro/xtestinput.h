#pragma once

#include <string>

// Fake input on the X display named by DISPLAY through XTEST, for the hook test. Plain
// C++: the X11 headers stay in xtestinput.cpp.
namespace xtestinput {

// Empty when the display offers RECORD and XTEST, else what is missing.
std::string missingExtensions();
// Presses or releases the key with this X keycode, or mouse button.
bool key(int keycode, bool press);
bool button(int number, bool press);

} // namespace xtestinput
