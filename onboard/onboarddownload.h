#pragma once

#include "xmlrecords.h"

#include <QByteArray>
#include <QList>

#include <functional>

// The reports of an onboard download: both key layers of a configuration as streams of
// 4-byte key records (command 0x18, 14 keys a report, not acknowledged), and the macros
// bound to keys of either layer, one device macro slot each (command 0x19, five reports a
// slot, each acknowledged by the keyboard's echo).
namespace OnboardDownload {

constexpr int RecordBytes = 4;
constexpr int KeysPerPacket = 14;
constexpr int MacroBlockBytes = 248;
constexpr int MaxMacroSteps = MacroBlockBytes / 4;
constexpr int MacroSlots = 10;
constexpr int ReportsPerSlot = 5;

// The 4-byte record of a key. `record` is the key's record in the layer (keyCode "-1" when
// it has none); `keyCode` the key's code in the view; `slot` the macro slot a macro key
// was given. Functions the keyboard cannot hold give four zeros.
QByteArray keyRecord(const CustomKeyInfo &record, int keyCode, int slot);
// The 248-byte macro block: four bytes a step (code, pressed << 4 | mouse, delay high,
// delay low), zeros after the last step; steps beyond 62 are not in it.
QByteArray macroBlock(const QList<MacroInfo> &steps);
// The five 0x19 reports of a macro key's slot: play mode, step count and repeat count in
// the first, then the block.
QList<QByteArray> macroReports(
    int slot, const CustomKeyInfo &record, const QList<MacroInfo> &steps);
// The five 0x19 reports of an empty slot.
QList<QByteArray> emptySlotReports(int slot);
// A 0x18 report: `bytes` (at most 56) of layer 0 (Default) or 1 (FN1)'s key stream.
QByteArray keyDataReport(int layer, int packet, const QByteArray &bytes);

// A whole download, in the order its reports are sent.
struct Plan
{
    enum Refusal {
        Ready,
        NoKeys, // no key list (no layout loaded)
        TooManyMacroKeys, // more macro keys in the two layers than the keyboard has slots
        MacroTooLong, // a bound macro has more steps than a slot holds
    };
    struct Report
    {
        QByteArray bytes;
        bool acknowledged = false; // a 0x19 report waits for the echo of the one before
    };
    Refusal refusal = Ready;
    // Key data and macro reports: each macro key's slot before the key data naming it.
    QList<Report> keysAndMacros;
    // The slots no macro key took, sent after a pause.
    QList<Report> emptySlots;
};

// Reads a key's record in layer 0 or 1 (keyCode "-1" when there is none), and the steps
// of the macro a macro record of that layer is bound to.
using RecordReader = std::function<CustomKeyInfo(int layer, int keyCode)>;
using MacroReader = std::function<QList<MacroInfo>(int layer, const CustomKeyInfo &record)>;

// The download of the keys `keyCodes` (the view's caps in order; 0 for a placeholder).
Plan plan(const QList<int> &keyCodes, const RecordReader &readRecord, const MacroReader &readMacro);

} // namespace OnboardDownload
