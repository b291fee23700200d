#pragma once

// Translation of Linux input codes into what the Windows low-level hooks report, so that
// a recording holds the physical key pressed whatever keyboard layout is active. No Qt and
// no X11 types here: the X11 code and the tests share it.
namespace linuxkeymap {

// A physical key as Windows reports it with the US layout and Num Lock on.
struct WindowsKey
{
    int vk = 0;
    int scan = 0;
    bool extended = false;
};

// Linux key code (linux/input-event-codes.h; an X keycode minus 8). False for a code
// without a Windows key.
bool windowsKey(int linuxCode, WindowsKey *key);

// Low-level hook flag bits.
enum : int { FlagExtended = 0x01, FlagInjected = 0x10, FlagAltDown = 0x20, FlagReleased = 0x80 };

// A mouse button event of X (buttons 1 to 9) as a mouse message and its data word.
// False for buttons without one, and for the releases of wheel buttons.
bool mouseButtonMessage(int xButton, bool pressed, int *message, int *mouseData);

// The message of a pointer move.
constexpr int MouseMoveMessage = 512;

// Linux key codes of both Alt keys, which set bit 5 of every key event while held.
bool isAltKey(int linuxCode);

} // namespace linuxkeymap
