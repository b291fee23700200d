/*
 * Turns one mouse button's stored function, and its macro steps when it is a macro, into the byte
 * stream and the HID reports of command 0x47. stream() reads the record's operate type and builds
 * the stream: codes() handles the single-code functions, and a macro gets an eight-byte header
 * followed by macroBytes(). build() maps the page's button index to the device button number and
 * calls stream(). A simple function then goes out in one report. A macro stream is cut at fixed
 * offsets into up to four chunk reports, followed by an end report. The small lookup helpers read
 * the record's Value only as a whole decimal number inside its fixed-size field.
 */
#include "mousekeydata.h"

#include "hidcmdframe.h"
#include "xmltext.h"

#include <QList>
#include <QtGlobal>

#include <cstring>

namespace MouseKeyData {

namespace {

// FunctionType holds the numbers read from operateType, which select the case in stream().
// FunctionClass is the first byte of every stream, and build() checks it for MacroClass to choose
// between a single report and chunked sending.
enum FunctionType { Remap = 0, Macro = 1, Combination = 2, Multimedia = 3, Mouse = 4, Disable = 5 };
enum FunctionClass : unsigned char {
    DisableClass = 0,
    MouseClass = 1,
    KeyClass = 3,
    CombinationClass = 4,
    MacroClass = 5,
};

constexpr unsigned char kSimplePayloadLength = 0x3A;
// Chunk start offsets within the stream. The first three chunks hold 0x38, 0x30 and 0x30 bytes,
// and the last one runs to the end of the stream. The longest stream is 8 header bytes plus 202
// macro bytes, which is 210 bytes. Its last chunk starts at 0x98 (152) and holds 58 bytes, which
// is 0x3A.
constexpr int kChunkOffsets[] = { 0x00, 0x38, 0x68, 0x98 };
constexpr int kChunks = 4;
constexpr int kMacroHeaderBytes = 8; // class byte and seven header bytes
constexpr int kMaxDelayMs = 0xFFFF;
constexpr unsigned char kPressedFlag = 0x10;
constexpr unsigned char kMouseStepFlag = 0x01;

// The record's Value within its field, which need not hold a terminator.
QByteArray valueField(const CustomKeyInfo &record)
{
    // qstrnlen stops at the field size, so a Value that fills its whole field with no terminator
    // is still read without overrunning the field.
    return QByteArray(record.Value, int(qstrnlen(record.Value, sizeof record.Value)));
}

// The record's Value as a whole decimal number; ok false for anything else.
int valueNumber(const CustomKeyInfo &record, bool *ok)
{
    // trimmed() lets " 3 " read as 3. An empty Value, or one such as "3x", makes toInt fail and
    // sets ok to false.
    return valueField(record).trimmed().toInt(ok);
}

// The entry of `codes` the Value picks; 0 for a Value outside the table or no number.
int tableCode(const CustomKeyInfo &record, const int *codes, int count)
{
    bool ok = false;
    const int value = valueNumber(record, &ok);
    // With a 7-entry table, a Value of "2" gives codes[2], while "7", "-1" or "abc" give 0.
    return ok && value >= 0 && value < count ? codes[value] : 0;
}

bool fitsByte(int value)
{
    return value >= 0 && value <= 0xFF;
}

// Six zero bytes between the lead byte and the codes of a function.
QByteArray codes(unsigned char functionClass, unsigned char lead, const QList<int> &tail)
{
    QByteArray out;
    out.append(char(functionClass));
    out.append(char(lead));
    // For example, codes(KeyClass, 2, {0x04}) gives 03 02 00 00 00 00 00 00 04: the class, the
    // lead byte, six zeros, then the codes.
    out.append(6, '\0');
    for (int code : tail)
        out.append(char(code));
    return out;
}

unsigned char stepCode(const MacroInfo &step, bool *isMouse)
{
    *isMouse = false;
    // strstr matches any type text that contains "key", and that test comes before the mouse test.
    // Only the low byte of the key code is kept.
    if (std::strstr(step.type, "key"))
        return static_cast<unsigned char>(xmltext::readNumber(step.keyCode) & 0xFF);
    if (std::strstr(step.type, "mouse")) {
        *isMouse = true;
        switch (xmltext::readNumber(step.keyCode)) {
        case 513: // left button down, up
        case 514:
            return 1;
        case 516: // right button
        case 517:
            return 2;
        case 519: // middle button
        case 520:
            return 4;
        default:
            break;
        }
    }
    // A mouse step whose code is none of the six button messages also ends here, returning 0 with
    // isMouse still true, so it keeps the mouse flag.
    return 0; // wheel and side-button steps: no button code
}

QByteArray report(int buttonNumber, unsigned char third, unsigned char fourth,
    unsigned char payloadLength, const QByteArray &payload)
{
    // The payload length byte is passed separately from the payload bytes. For a simple function
    // it is 0x3A whatever the stream's size.
    HidCmdFrame frame(Mouse0x47Cmd);
    frame.setArguments(static_cast<unsigned char>(buttonNumber), third, fourth);
    frame.setPayloadLength(payloadLength);
    frame.setPayload(payload.constData(), payload.size());
    return frame.toByteArray();
}

} // namespace

// Index 0 (left click) maps to 0xFF. Forward and backward map to 2 and 3 on both sides of the
// mouse.
int deviceButtonNumber(int buttonIndex)
{
    // Left Click, Dpi Loop, Forward_L, Backward_L, Right Click, Center Click, Forward_R,
    // Backward_R
    static const int numbers[] = { 0xFF, 4, 2, 3, 1, 0, 2, 3 };
    if (buttonIndex < 0 || buttonIndex >= int(sizeof numbers / sizeof numbers[0]))
        return -1;
    return numbers[buttonIndex];
}

CombinationCodes combinationCodes(const CustomKeyInfo &record)
{
    CombinationCodes out;
    // For example, "5,4" gives mask 5 (bits 0 and 2) and key 4, which yields first 0xE0, second
    // 0xE2 and key 4.
    const QList<QByteArray> parts = valueField(record).split(',');
    if (parts.size() != 2)
        return out;
    bool maskOk = false;
    bool keyOk = false;
    const int mask = parts[0].trimmed().toInt(&maskOk);
    const int key = parts[1].trimmed().toInt(&keyOk);
    if (!maskOk || !keyOk)
        return out;
    for (int bit = 0; bit < 8; ++bit) {
        if (!(mask & (1 << bit)))
            continue;
        // Zero works as "unset" here, because 0xE0 + bit is never 0. With mask 7, first becomes
        // 0xE0, bit 1 sets second to 0xE1, and bit 2 then overwrites it with 0xE2.
        if (out.first == 0)
            out.first = 0xE0 + bit;
        else
            out.second = 0xE0 + bit; // the highest further bit wins
    }
    out.key = key;
    return out;
}

int mouseCode(const CustomKeyInfo &record)
{
    // Value 3 gives 1 and Value 4 gives 0xFF, which are the wheel up and wheel down codes that
    // stream() sends under KeyClass.
    static const int codes[] = { 1, 4, 2, 1, 0xFF, 8, 0x10 };
    return tableCode(record, codes, int(sizeof codes / sizeof codes[0]));
}

bool isWheelValue(const CustomKeyInfo &record)
{
    bool ok = false;
    const int value = valueNumber(record, &ok);
    // Only these two values make stream() send a mouse function as KeyClass with lead byte 1
    // instead of MouseClass.
    return ok && (value == 3 || value == 4);
}

int multimediaCode(const CustomKeyInfo &record)
{
    static const int codes[]
        = { 0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x30, 0x32, 0x34, 0x23, 0x20 };
    return tableCode(record, codes, int(sizeof codes / sizeof codes[0]));
}

QByteArray macroBytes(const QList<MacroInfo> &steps)
{
    QByteArray out;
    // Every step appends exactly BytesPerStep bytes, so this reserve matches the final size.
    out.reserve(steps.size() * BytesPerStep);
    for (const MacroInfo &step : steps) {
        bool isMouse = false;
        const unsigned char code = stepCode(step, &isMouse);
        // The flag values are 0x10 for a key down, 0x00 for a key up, 0x11 for a mouse button down
        // and 0x01 for a mouse button up.
        unsigned char flags = std::strcmp(step.operateExplain, "down") == 0 ? kPressedFlag : 0;
        if (isMouse)
            flags += kMouseStepFlag;
        // The delay is clamped to two bytes and written big-endian. For example, 300 ms gives 0x01
        // 0x2C, 70000 gives 0xFF 0xFF, and a negative delay gives 0.
        const int delay = qBound(0, xmltext::readNumber(step.delay), kMaxDelayMs);
        out.append(char(code));
        out.append(char(flags));
        out.append(char((delay >> 8) & 0xFF));
        out.append(char(delay & 0xFF));
    }
    return out;
}

QByteArray stream(
    const CustomKeyInfo &record, const QList<MacroInfo> &steps, Upload::Outcome *outcome)
{
    Upload::Outcome result = Upload::Send;
    QByteArray out;
    // An operateType that does not start with a number becomes -1 and falls into the default case,
    // NothingToSend.
    const int type = xmltext::startsWithNumber(record.operateType)
        ? xmltext::readNumber(record.operateType)
        : -1;
    // Only the Remap case uses this number. The other cases read Value through their own helpers.
    const int value = xmltext::readNumber(record.Value);
    switch (type) {
    case Remap:
        if (fitsByte(value))
            out = codes(KeyClass, 2, { value });
        else
            result = Upload::BadValue;
        break;
    case Macro: {
        const QByteArray bytes = macroBytes(steps);
        // At four bytes per step, 50 steps (200 bytes) fit, while 51 steps (204 bytes) are refused
        // and nothing is sent.
        if (bytes.size() > MaxMacroBytes) {
            result = Upload::MacroTooLong;
            break;
        }
        // The record stores the mode starting from 1, and the stream carries it starting from 0,
        // clamped to 0..3. Mode 1 gives 0, mode 9 gives 3, and mode 0 gives 0.
        const int mode = qBound(0, xmltext::readNumber(record.mode) - 1, 3);
        const int repeat = qBound(0, xmltext::readNumber(record.repeatNum), 0xFF);
        // Byte 3 is the macro byte count, which fits in a char because the limit of 202 was
        // checked above. Byte 5 is the repeat count, clamped to 0..255.
        const char header[kMacroHeaderBytes]
            = { char(MacroClass), char(mode), 0, char(bytes.size()), 0, char(repeat), 0, 0 };
        out = QByteArray(header, kMacroHeaderBytes) + bytes;
        break;
    }
    case Combination: {
        const CombinationCodes c = combinationCodes(record);
        // A Value that is not a valid "mask,usage" pair gives all zeros. Key 0 passes this check,
        // so that stream is still sent.
        if (!fitsByte(c.key)) {
            result = Upload::BadValue;
            break;
        }
        // A second modifier switches the lead byte to 3 and sends three codes. Otherwise the lead
        // byte is 2 and two codes follow.
        if (c.second)
            out = codes(CombinationClass, 3, { c.first, c.second, c.key });
        else
            out = codes(CombinationClass, 2, { c.first, c.key });
        break;
    }
    case Multimedia:
        out = codes(KeyClass, 3, { multimediaCode(record) });
        break;
    case Mouse: {
        const bool wheel = isWheelValue(record);
        // Wheel values go as KeyClass with lead byte 1 and code 1 or 0xFF. Every other mouse value
        // goes as MouseClass with lead byte 0.
        out = codes(wheel ? KeyClass : MouseClass, wheel ? 1 : 0, { mouseCode(record) });
        break;
    }
    case Disable:
        out = codes(DisableClass, 0, { 0 });
        break;
    default: // no record, or a function the host performs (text, program, shortcut...)
        result = Upload::NothingToSend;
        break;
    }
    // Whenever the outcome is not Send, the caller gets an empty stream, never a partly built one.
    if (result != Upload::Send)
        out.clear();
    // outcome is optional, so callers that only need the bytes can pass nothing.
    if (outcome)
        *outcome = result;
    return out;
}

Upload build(int buttonIndex, const CustomKeyInfo &record, const QList<MacroInfo> &steps)
{
    Upload upload;
    const int button = deviceButtonNumber(buttonIndex);
    // An unknown button leaves the default outcome, NothingToSend, with no reports.
    if (button < 0)
        return upload;
    const QByteArray bytes = stream(record, steps, &upload.outcome);
    if (upload.outcome != Upload::Send)
        return upload;

    // Every stream with the Send outcome has at least 8 bytes, so at(0) is always its class byte.
    if (static_cast<unsigned char>(bytes.at(0)) != MacroClass) {
        upload.reports << report(button, 0, 0, kSimplePayloadLength, bytes);
        return upload;
    }
    // acknowledged is set only for macros. A simple function's single report keeps it false.
    upload.acknowledged = true;
    for (int chunk = 0; chunk < kChunks; ++chunk) {
        const int from = kChunkOffsets[chunk];
        // Chunk 0 is always sent. A later chunk is sent only when the stream reaches its offset.
        // For example, 20 steps make an 88-byte stream, which gives two reports: bytes 0..56 and
        // 56..88.
        if (chunk > 0 && bytes.size() <= from)
            break;
        const int to
            = chunk + 1 < kChunks ? qMin(kChunkOffsets[chunk + 1], bytes.size()) : bytes.size();
        const QByteArray part = bytes.mid(from, to - from);
        // The fourth byte carries the chunk's offset (0, 0x38, 0x68 or 0x98, all of which fit in a
        // byte). The length byte is this chunk's real size.
        upload.reports << report(button, 0, static_cast<unsigned char>(from),
            static_cast<unsigned char>(part.size()), part);
    }
    // The end report marks both argument bytes 0xFF and carries only the macro class byte.
    upload.reports << report(
        button, 0xFF, 0xFF, kSimplePayloadLength, QByteArray(1, char(MacroClass)));
    return upload;
}

} // namespace MouseKeyData
