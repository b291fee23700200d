/*
 * Converts events between the page's MacroEvent and the MacroInfo record's fixed char fields, and
 * supplies event marks, the three buttons' messages and names, and the delay label. The per-button
 * functions index one table through button(), while mouseCodeName searches that table by message.
 * toMacroInfo zero-fills and cuts each field; fromMacroInfo reads each only up to its first zero
 * byte.
 */
#include "macroevents.h"

#include <QCoreApplication>
#include <QUuid>

#include <cstring>

namespace MacroEvents {

namespace {

struct Button
{
    int press;
    int release;
    const char *pressName;
    const char *releaseName;
};

constexpr Button Buttons[3] = {
    { 513, 514, "Left Click Down", "Left Click Up" },
    { 519, 520, "Center Click Down", "Center Click Up" },
    { 516, 517, "Right Click Down", "Right Click Up" },
};

const Button &button(int index)
{
    // Any other index, such as -1 or 3, falls back to the left button.
    return Buttons[index >= 0 && index < 3 ? index : 0];
}

// Copies at most size - 1 bytes and never splits a UTF-8 sequence.
void copyField(char *field, size_t size, const QByteArray &text)
{
    std::memset(field, 0, size);
    size_t length = std::min(size_t(text.size()), size - 1);
    // Steps back over continuation bytes (10xxxxxx) at the cut: "aéb" into a 3-byte field first
    // gives length 2, byte 2 continues é, so only "a" is kept.
    while (length > 0 && length < size_t(text.size())
        && (static_cast<unsigned char>(text.at(int(length))) & 0xC0) == 0x80)
        --length;
    std::memcpy(field, text.constData(), length);
}

QString fieldText(const char *field, size_t size)
{
    // Stops at the first zero byte, or at the field's size when there is none.
    return QString::fromLatin1(field, int(strnlen(field, size)));
}

} // namespace

QString makeEventMark()
{
    // The braces are cut and then the dashes, leaving 32 hex digits of which the first 16 are
    // kept.
    QString text = QUuid::createUuid().toString().toLower();
    text = text.mid(1, text.size() - 2);
    text.remove(QLatin1Char('-'));
    return text.left(16);
}

int mousePressCode(int index)
{
    return button(index).press;
}

int mouseReleaseCode(int index)
{
    return button(index).release;
}

QString mousePressName(int index)
{
    return QString::fromLatin1(button(index).pressName);
}

QString mouseReleaseName(int index)
{
    return QString::fromLatin1(button(index).releaseName);
}

QString mouseCodeName(int message)
{
    for (const Button &b : Buttons) {
        if (b.press == message)
            return QString::fromLatin1(b.pressName);
        if (b.release == message)
            return QString::fromLatin1(b.releaseName);
    }
    return QString();
}

MacroInfo toMacroInfo(const MacroEvent &event)
{
    MacroInfo info;
    copyField(info.mark, sizeof info.mark, event.mark.toLatin1());
    copyField(info.delay, sizeof info.delay, QByteArray::number(event.delay));
    copyField(info.type, sizeof info.type, event.type.toLatin1());
    copyField(info.keyCode, sizeof info.keyCode, QByteArray::number(event.keyCode));
    // Only the code name is stored as UTF-8; the other text fields go through Latin-1.
    copyField(info.codeName, sizeof info.codeName, event.codeName.toUtf8());
    copyField(info.operateExplain, sizeof info.operateExplain, event.operateExplain.toLatin1());
    return info;
}

MacroEvent fromMacroInfo(const MacroInfo &info)
{
    MacroEvent event;
    event.mark = fieldText(info.mark, sizeof info.mark);
    event.delay = fieldText(info.delay, sizeof info.delay).toInt();
    event.type = fieldText(info.type, sizeof info.type);
    event.keyCode = fieldText(info.keyCode, sizeof info.keyCode).toInt();
    event.codeName
        = QString::fromUtf8(info.codeName, int(strnlen(info.codeName, sizeof info.codeName)));
    event.operateExplain = fieldText(info.operateExplain, sizeof info.operateExplain);
    return event;
}

QString delayLabel(int milliseconds)
{
    // The unit is the one the page's delay fields show beside them.
    return QString::number(milliseconds) + QLatin1Char(' ')
        + QCoreApplication::translate("DMacroPage", "MS");
}

} // namespace MacroEvents
