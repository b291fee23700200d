#include "linuxkeymap.h"

namespace linuxkeymap {

namespace {

struct Row
{
    int linuxCode;
    int vk;
    int scan;
    bool extended;
};

// Linux key code, Windows virtual key, set-1 scan code, extended bit. The Japanese keys
// take the codes the recorder's own tables tell apart (255 with the scan code for Yen,
// Henkan and Katakana/Hiragana; 193 Ro; 235 Muhenkan).
constexpr Row Keys[] = {
    { 1, 27, 0x01, false }, // Esc
    { 2, 49, 0x02, false }, { 3, 50, 0x03, false }, { 4, 51, 0x04, false }, { 5, 52, 0x05, false },
    { 6, 53, 0x06, false }, { 7, 54, 0x07, false }, { 8, 55, 0x08, false }, { 9, 56, 0x09, false },
    { 10, 57, 0x0A, false }, { 11, 48, 0x0B, false }, // 0
    { 12, 189, 0x0C, false }, // - _
    { 13, 187, 0x0D, false }, // = +
    { 14, 8, 0x0E, false }, // Backspace
    { 15, 9, 0x0F, false }, // Tab
    { 16, 81, 0x10, false }, { 17, 87, 0x11, false }, { 18, 69, 0x12, false },
    { 19, 82, 0x13, false }, { 20, 84, 0x14, false }, { 21, 89, 0x15, false },
    { 22, 85, 0x16, false }, { 23, 73, 0x17, false }, { 24, 79, 0x18, false },
    { 25, 80, 0x19, false }, // Q .. P
    { 26, 219, 0x1A, false }, // [ {
    { 27, 221, 0x1B, false }, // ] }
    { 28, 13, 0x1C, false }, // Enter
    { 29, 162, 0x1D, false }, // Left Ctrl
    { 30, 65, 0x1E, false }, { 31, 83, 0x1F, false }, { 32, 68, 0x20, false },
    { 33, 70, 0x21, false }, { 34, 71, 0x22, false }, { 35, 72, 0x23, false },
    { 36, 74, 0x24, false }, { 37, 75, 0x25, false }, { 38, 76, 0x26, false }, // A .. L
    { 39, 186, 0x27, false }, // ; :
    { 40, 222, 0x28, false }, // ' "
    { 41, 192, 0x29, false }, // ` ~
    { 42, 160, 0x2A, false }, // Left Shift
    { 43, 220, 0x2B, false }, // \ |
    { 44, 90, 0x2C, false }, { 45, 88, 0x2D, false }, { 46, 67, 0x2E, false },
    { 47, 86, 0x2F, false }, { 48, 66, 0x30, false }, { 49, 78, 0x31, false },
    { 50, 77, 0x32, false }, // Z .. M
    { 51, 188, 0x33, false }, // , <
    { 52, 190, 0x34, false }, // . >
    { 53, 191, 0x35, false }, // / ?
    { 54, 161, 0x36, false }, // Right Shift
    { 55, 106, 0x37, false }, // Num *
    { 56, 164, 0x38, false }, // Left Alt
    { 57, 32, 0x39, false }, // Space
    { 58, 20, 0x3A, false }, // Caps Lock
    { 59, 112, 0x3B, false }, { 60, 113, 0x3C, false }, { 61, 114, 0x3D, false },
    { 62, 115, 0x3E, false }, { 63, 116, 0x3F, false }, { 64, 117, 0x40, false },
    { 65, 118, 0x41, false }, { 66, 119, 0x42, false }, { 67, 120, 0x43, false },
    { 68, 121, 0x44, false }, // F1 .. F10
    { 69, 144, 0x45, true }, // Num Lock
    { 70, 145, 0x46, false }, // Scroll Lock
    { 71, 103, 0x47, false }, { 72, 104, 0x48, false }, { 73, 105, 0x49, false }, // Num 7 8 9
    { 74, 109, 0x4A, false }, // Num -
    { 75, 100, 0x4B, false }, { 76, 101, 0x4C, false }, { 77, 102, 0x4D, false }, // Num 4 5 6
    { 78, 107, 0x4E, false }, // Num +
    { 79, 97, 0x4F, false }, { 80, 98, 0x50, false }, { 81, 99, 0x51, false }, // Num 1 2 3
    { 82, 96, 0x52, false }, // Num 0
    { 83, 110, 0x53, false }, // Num .
    { 85, 243, 0x29, false }, // Zenkaku/Hankaku
    { 86, 226, 0x56, false }, // the 102nd key (ISO \ |)
    { 87, 122, 0x57, false }, // F11
    { 88, 123, 0x58, false }, // F12
    { 89, 193, 0x73, false }, // Ro
    { 92, 255, 0x79, false }, // Henkan
    { 93, 255, 0x70, false }, // Katakana/Hiragana
    { 94, 235, 0x7B, false }, // Muhenkan
    { 96, 13, 0x1C, true }, // Num Enter
    { 97, 163, 0x1D, true }, // Right Ctrl
    { 98, 111, 0x35, true }, // Num /
    { 99, 44, 0x37, true }, // Print Screen
    { 100, 165, 0x38, true }, // Right Alt
    { 102, 36, 0x47, true }, // Home
    { 103, 38, 0x48, true }, // Up
    { 104, 33, 0x49, true }, // Page Up
    { 105, 37, 0x4B, true }, // Left
    { 106, 39, 0x4D, true }, // Right
    { 107, 35, 0x4F, true }, // End
    { 108, 40, 0x50, true }, // Down
    { 109, 34, 0x51, true }, // Page Down
    { 110, 45, 0x52, true }, // Insert
    { 111, 46, 0x53, true }, // Delete
    { 113, 173, 0x20, true }, // Mute
    { 114, 174, 0x2E, true }, // Volume Down
    { 115, 175, 0x30, true }, // Volume Up
    { 119, 19, 0x45, false }, // Pause
    { 121, 108, 0x7E, false }, // Num , (separator)
    { 122, 21, 0x72, false }, // Hangeul
    { 123, 25, 0x71, false }, // Hanja
    { 124, 255, 0x7D, false }, // Yen
    { 125, 91, 0x5B, true }, // Left Win
    { 126, 92, 0x5C, true }, // Right Win
    { 127, 93, 0x5D, true }, // Menu
    { 140, 183, 0x21, true }, // Calculator
    { 150, 172, 0x32, true }, // Browser home
    { 155, 180, 0x6C, true }, // Mail
    { 156, 171, 0x66, true }, // Favourites
    { 158, 166, 0x6A, true }, // Browser back
    { 159, 167, 0x69, true }, // Browser forward
    { 163, 176, 0x19, true }, // Next track
    { 164, 179, 0x22, true }, // Play/Pause
    { 165, 177, 0x10, true }, // Previous track
    { 166, 178, 0x24, true }, // Stop
    { 173, 168, 0x67, true }, // Browser refresh
    { 183, 124, 0x64, false }, { 184, 125, 0x65, false }, { 185, 126, 0x66, false },
    { 186, 127, 0x67, false }, { 187, 128, 0x68, false }, { 188, 129, 0x69, false },
    { 189, 130, 0x6A, false }, { 190, 131, 0x6B, false }, { 191, 132, 0x6C, false },
    { 192, 133, 0x6D, false }, { 193, 134, 0x6E, false }, { 194, 135, 0x76, false }, // F13 .. F24
    { 217, 170, 0x65, true }, // Browser search
    { 226, 181, 0x6D, true }, // Media select
};

} // namespace

bool windowsKey(int linuxCode, WindowsKey *key)
{
    for (const Row &row : Keys) {
        if (row.linuxCode == linuxCode) {
            if (key)
                *key = WindowsKey { row.vk, row.scan, row.extended };
            return true;
        }
    }
    return false;
}

bool mouseButtonMessage(int xButton, bool pressed, int *message, int *mouseData)
{
    int msg = 0;
    int data = 0;
    switch (xButton) {
    case 1:
        msg = pressed ? 513 : 514;
        break;
    case 2:
        msg = pressed ? 519 : 520;
        break;
    case 3:
        msg = pressed ? 516 : 517;
        break;
    case 4:
    case 5:
        // A wheel notch arrives as a press and a release; the press is the notch.
        if (!pressed)
            return false;
        msg = 522;
        data = xButton == 4 ? 120 : -120;
        break;
    case 6:
    case 7:
        if (!pressed)
            return false;
        msg = 526;
        data = xButton == 7 ? 120 : -120;
        break;
    case 8:
    case 9:
        msg = pressed ? 523 : 524;
        data = xButton == 8 ? 1 : 2;
        break;
    default:
        return false;
    }
    if (message)
        *message = msg;
    if (mouseData)
        *mouseData = data;
    return true;
}

bool isAltKey(int linuxCode)
{
    return linuxCode == 56 || linuxCode == 100;
}

} // namespace linuxkeymap
