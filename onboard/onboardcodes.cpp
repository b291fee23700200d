#include "onboardcodes.h"

#include <QByteArray>
#include <QList>

namespace {

// The record's Value as a whole decimal number; ok false for anything else.
int valueNumber(const CustomKeyInfo &info, bool *ok)
{
    return QByteArray(info.Value, int(qstrnlen(info.Value, sizeof info.Value))).trimmed().toInt(ok);
}

} // namespace

namespace OnboardCodes {

Combination combinationCodes(const CustomKeyInfo &info)
{
    const QList<QByteArray> parts
        = QByteArray(info.Value, int(qstrnlen(info.Value, sizeof info.Value))).split(',');
    Combination codes;
    if (parts.size() != 2)
        return codes;
    bool maskOk = false;
    bool keyOk = false;
    const int mask = parts[0].trimmed().toInt(&maskOk);
    const int key = parts[1].trimmed().toInt(&keyOk);
    if (!maskOk || !keyOk)
        return codes;
    for (int bit = 0; bit < 8; ++bit) {
        if (!(mask & (1 << bit)))
            continue;
        if (codes.first == 0)
            codes.first = 0xE0 + bit;
        else
            codes.second = 0xE0 + bit;
    }
    codes.key = key;
    return codes;
}

int mouseCode(const CustomKeyInfo &info)
{
    static const int codes[] = { 1, 4, 2, 1, 0xFF, 8, 0x10 };
    bool ok = false;
    const int value = valueNumber(info, &ok);
    return ok && value >= 0 && value < int(sizeof codes / sizeof codes[0]) ? codes[value] : 0;
}

bool isWheelValue(const CustomKeyInfo &info)
{
    bool ok = false;
    const int value = valueNumber(info, &ok);
    return ok && (value == 3 || value == 4);
}

int multimediaCode(const CustomKeyInfo &info)
{
    static const int codes[]
        = { 0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x30, 0x32, 0x34, 0x23, 0x20 };
    bool ok = false;
    const int value = valueNumber(info, &ok);
    return ok && value >= 0 && value < int(sizeof codes / sizeof codes[0]) ? codes[value] : 0;
}

} // namespace OnboardCodes
