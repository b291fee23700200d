/*
 * Builds the HID output reports of an onboard download. keyRecord encodes each key as 4 bytes.
 * plan reads every record and macro of both layers through the supplied readers and refuses before
 * building any report if a limit is exceeded. For each layer it then queues a macro key's five
 * 0x19 slot reports ahead of the 0x18 key-data report that names that slot. Slots are numbered
 * across both layers in the order macro keys are met, and unused slots are returned separately as
 * empty-slot reports.
 */
#include "onboarddownload.h"

#include "hidcmdframe.h"
#include "mousekeydata.h"
#include "onboardcodes.h"
#include "onboardmodels.h"
#include "xmltext.h"

namespace OnboardDownload {

namespace {

// The macro block is split over a slot's five reports as 50 + 58 × 3 + 24 = 248 bytes, which
// equals MacroBlockBytes.
constexpr int ReportSize = 64;
constexpr int BlockBytesInFirst = 50; // bytes 14..63 of packet 0
constexpr int BlockBytesInMiddle = 58; // bytes 6..63 of packets 1..3
constexpr int BlockBytesInLast = 24; // bytes 6..29 of packet 4

char low(int value)
{
    // Keeps the low 8 bits, e.g. 300 becomes 44.
    return static_cast<char>(value & 0xFF);
}

QByteArray header(unsigned char command, int selector, int packet, int length)
{
    // Byte 0 is 1, byte 1 the command, byte 2 the layer or slot, byte 3 stays zero, byte 4 the
    // packet index and byte 5 the payload length; the payload starts at byte 6.
    QByteArray report(ReportSize, '\0');
    report[0] = 1;
    report[1] = static_cast<char>(command);
    report[2] = low(selector);
    report[4] = low(packet);
    report[5] = low(length);
    return report;
}

QByteArray record4(int b0, int b1, int b2, int b3)
{
    const char bytes[] = { low(b0), low(b1), low(b2), low(b3) };
    return QByteArray(bytes, 4);
}

bool hasRecord(const CustomKeyInfo &record)
{
    // A keyCode of "-1" is the marker the readers and plan use for a key with no record.
    return qstrcmp(record.keyCode, "-1") != 0;
}

} // namespace

QByteArray keyRecord(const CustomKeyInfo &record, int keyCode, int slot)
{
    // Placeholders (code 0) and keys without a record give four zero bytes.
    if (keyCode == 0 || !hasRecord(record))
        return record4(0, 0, 0, 0);
    const int value = xmltext::readNumber(record.Value);
    switch (xmltext::readNumber(record.operateType)) {
    case 0:
        // In type 0, the FN1 and Fn values get their own first byte; any other value is sent as a
        // plain remap of that value.
        if (value == OnboardModels::Fn1Value)
            return record4(0x14, 0, 0, 0);
        if (value == OnboardModels::FnKey)
            return record4(0x01, 0, 0, 0);
        return record4(0x00, value, 0, 0);
    case 1:
        // A macro record carries the view's key code and the slot plan gave it.
        return record4(0x10, keyCode, slot, 0);
    case 2: {
        const OnboardCodes::Combination codes = OnboardCodes::combinationCodes(record);
        // When second is zero, key moves up into the third byte, e.g. first=2, second=0, key=4
        // gives 13 02 04 00.
        if (codes.second == 0)
            return record4(0x13, codes.first, codes.key, 0);
        return record4(0x13, codes.first, codes.second, codes.key);
    }
    case 3:
        return record4(0x07, OnboardCodes::multimediaCode(record), 0, 0);
    case 4:
        // The second byte is 1 only for the wheel values.
        return record4(
            0x12, OnboardCodes::isWheelValue(record) ? 1 : 0, OnboardCodes::mouseCode(record), 0);
    default:
        return record4(0, 0, 0, 0); // host-side functions have no onboard form
    }
}

QByteArray macroBlock(const QList<MacroInfo> &steps)
{
    // Truncated to 62 steps and then to 248 bytes, and zero-padded to exactly 248; at four bytes a
    // step, 3 steps give 12 bytes followed by 236 zeros.
    QByteArray block = MouseKeyData::macroBytes(steps.mid(0, MaxMacroSteps)).left(MacroBlockBytes);
    return block + QByteArray(MacroBlockBytes - block.size(), '\0');
}

QList<QByteArray> emptySlotReports(int slot)
{
    QList<QByteArray> reports;
    // Length fields are 58, 58, 58, 58 and 24; the payload is left all zero.
    for (int packet = 0; packet < ReportsPerSlot; ++packet) {
        reports << header(Onboard0x19Cmd, slot, packet,
            packet == ReportsPerSlot - 1 ? BlockBytesInLast : BlockBytesInMiddle);
    }
    return reports;
}

QList<QByteArray> macroReports(int slot, const CustomKeyInfo &record, const QList<MacroInfo> &steps)
{
    const QByteArray block = macroBlock(steps);
    QList<QByteArray> reports = emptySlotReports(slot);
    QByteArray &first = reports[0];
    // Byte 7 is the record's mode minus one, and byte 11 its repeat count.
    first[7] = low(xmltext::readNumber(record.mode) - 1);
    // Byte count of the steps, capped at 62 × 4 = 248 so it fits in a byte; e.g. 10 steps give 40.
    first[9] = low(qMin(steps.size(), MaxMacroSteps) * RecordBytes);
    first[11] = low(xmltext::readNumber(record.repeatNum));
    first.replace(14, BlockBytesInFirst, block.mid(0, BlockBytesInFirst));
    for (int packet = 1; packet < ReportsPerSlot; ++packet) {
        // Offsets into the block: packet 1 starts at 50, 2 at 108, 3 at 166 and 4 at 224 with 24
        // bytes, ending at 248.
        const int from = BlockBytesInFirst + BlockBytesInMiddle * (packet - 1);
        const int length = packet == ReportsPerSlot - 1 ? BlockBytesInLast : BlockBytesInMiddle;
        reports[packet].replace(6, length, block.mid(from, length));
    }
    return reports;
}

QByteArray keyDataReport(int layer, int packet, const QByteArray &bytes)
{
    // At most 14 records (56 bytes) are kept; the length field is the real size, so a layer's last
    // report can be shorter.
    const QByteArray data = bytes.left(KeysPerPacket * RecordBytes);
    QByteArray report = header(Onboard0x18Cmd, layer, packet, data.size());
    report.replace(6, data.size(), data);
    return report;
}

Plan plan(const QList<int> &keyCodes, const RecordReader &readRecord, const MacroReader &readMacro)
{
    Plan result;
    if (keyCodes.isEmpty()) {
        result.refusal = Plan::NoKeys;
        return result;
    }
    // Every record of both layers, and every macro, read before anything is sent.
    QList<CustomKeyInfo> records[2];
    QList<QList<MacroInfo>> macros[2];
    int macroKeys = 0;
    for (int layer = 0; layer < 2; ++layer) {
        for (int keyCode : keyCodes) {
            CustomKeyInfo record;
            // Placeholders are not read and are marked absent with "-1", so they never count as
            // macros.
            if (keyCode != 0)
                record = readRecord(layer, keyCode);
            else
                xmltext::copyField(record.keyCode, "-1");
            QList<MacroInfo> steps;
            const bool macro
                = keyCode != 0 && hasRecord(record) && xmltext::readNumber(record.operateType) == 1;
            if (macro) {
                ++macroKeys;
                steps = readMacro(layer, record);
                // A single overlong macro refuses the whole download before any report is built.
                if (steps.size() > MaxMacroSteps) {
                    result.refusal = Plan::MacroTooLong;
                    return result;
                }
            }
            records[layer] << record;
            macros[layer] << steps;
        }
    }
    // Counted across both layers, e.g. 6 macro keys in each layer make 12, which is more than 10
    // slots, so the download is refused.
    if (macroKeys > MacroSlots) {
        result.refusal = Plan::TooManyMacroKeys;
        return result;
    }

    // Shared by both layers, so FN1-layer macros continue the numbering after the Default layer's;
    // the first macro key gets slot 0.
    int slot = -1;
    for (int layer = 0; layer < 2; ++layer) {
        QByteArray stream;
        int packet = 0;
        for (int i = 0; i < keyCodes.size(); ++i) {
            const CustomKeyInfo &record = records[layer].at(i);
            int keySlot = 0;
            if (keyCodes.at(i) != 0 && hasRecord(record)
                && xmltext::readNumber(record.operateType) == 1) {
                keySlot = ++slot;
                // A macro's slot reports are queued before the key-data report that carries its
                // record, so the slot is filled before a key names it.
                for (const QByteArray &report : macroReports(keySlot, record, macros[layer].at(i)))
                    result.keysAndMacros << Plan::Report { report, true };
            }
            stream += keyRecord(record, keyCodes.at(i), keySlot);
            const int counted = i + 1;
            // A report is emitted every 14 keys and after the last key. For 100 keys, packets 0 to
            // 6 hold 14 keys each and packet 7 holds 2. The packet counter restarts for each
            // layer.
            if (counted % KeysPerPacket == 0 || counted == keyCodes.size()) {
                result.keysAndMacros
                    << Plan::Report { keyDataReport(layer, packet++, stream), false };
                stream.clear();
            }
        }
    }
    // Fills slots from the one after the last used up to 9; with no macro keys, all ten slots are
    // sent empty.
    for (int empty = slot + 1; empty < MacroSlots; ++empty) {
        for (const QByteArray &report : emptySlotReports(empty))
            result.emptySlots << Plan::Report { report, true };
    }
    return result;
}

} // namespace OnboardDownload
