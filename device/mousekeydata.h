#pragma once

#include "xmlrecords.h"

#include <QByteArray>
#include <QList>

// The key data of one mouse button (command 0x47): the button's function as the mouse
// stores it, built from its key record and, for a macro, the macro's steps.
//
// The stream is a class byte and the function's data bytes:
//   remap        3 | 2, six 0s, target usage
//   macro        5 | mode - 1, 0, N, 0, repeat count, 0, 0, then N macro bytes
//   combination  4 | 2 or 3, six 0s, first modifier, [second modifier], key usage
//   multimedia   3 | 3, six 0s, multimedia code
//   mouse        1 | 0, six 0s, mouse code   (wheel: 3 | 1, six 0s, 1 up / 0xFF down)
//   disable      0 | eight 0s
// Each macro step gives four bytes: code, flags (0x10 pressed, +1 for a mouse button),
// delay in ms high byte, low byte.
//
// Reports: [2] device button number, [3] 0, [4] offset of the chunk in the stream,
// [5] payload length, stream bytes from [6]. A simple function goes in one report with
// [5] = 0x3A; a macro in up to four chunks (the mouse acknowledges each), then an end
// report [3] = [4] = 0xFF, [5] = 0x3A, [6] = 5.
namespace MouseKeyData {

// Macro bytes that the four chunks hold (50 steps).
constexpr int MaxMacroBytes = 202;
constexpr int BytesPerStep = 4;

// Device button number of the mouse button at `buttonIndex` in the page's button table
// (0 "Left Click" .. 7 "Backward_R"); -1 outside the table.
int deviceButtonNumber(int buttonIndex);

// Codes the mouse and the onboard key data use for a stored function. `Value` is read within
// its field and only as whole decimal numbers: anything else gives the zero codes.
struct CombinationCodes
{
    int first = 0; // usage 0xE0 + i of the lowest bit i of the mask, 0 when none
    int second = 0; // usage of the highest further bit, 0 when none
    int key = 0; // the key usage after the comma
};
// `Value` of a combination: "mask,usage", bit i (0..7) of the mask is modifier usage 0xE0 + i.
// A Value that is no such pair gives all zeros.
CombinationCodes combinationCodes(const CustomKeyInfo &record);
// Device code of the mouse function in `Value` 0..6 (0 for anything else and "Sniper Key").
int mouseCode(const CustomKeyInfo &record);
// True for the wheel values 3 (up) and 4 (down) of a mouse function.
bool isWheelValue(const CustomKeyInfo &record);
// Device code of the multimedia function in `Value` 0..12 (0 for anything else).
int multimediaCode(const CustomKeyInfo &record);

// Four bytes per step. A step that names no key and no known mouse button keeps its four
// bytes with code 0, so that the steps after it stay aligned.
QByteArray macroBytes(const QList<MacroInfo> &steps);

// What one button's upload comes to.
struct Upload
{
    enum Outcome {
        Send, // `reports` are written in order
        NothingToSend, // no record, a function the host performs, or an unknown button
        MacroTooLong, // the macro does not fit the four chunks; nothing may be sent
        BadValue, // a stored value no report can carry; nothing may be sent
    };
    Outcome outcome = NothingToSend;
    // The data reports, then the end report of a macro.
    QList<QByteArray> reports;
    // Each report of a macro waits for the mouse's acknowledgement of the one before.
    bool acknowledged = false;
};

// The stream of the record's function; empty with `outcome` set when nothing is to be
// sent. `steps` are read only for a macro.
QByteArray stream(
    const CustomKeyInfo &record, const QList<MacroInfo> &steps, Upload::Outcome *outcome = nullptr);

// The reports of the mouse button at `buttonIndex` (0..7) for its record.
Upload build(int buttonIndex, const CustomKeyInfo &record, const QList<MacroInfo> &steps);

} // namespace MouseKeyData
