#include "keyfunctiontype.h"

#include "xmltext.h"

#include <QCoreApplication>
#include <QStringList>

namespace KeyFunctionText {

namespace {

// Must equal the context in every QT_TRANSLATE_NOOP below, or the marked texts are not found when
// translated.
constexpr char kContext[] = "KeyFunctionType";
// Usages 224..231 map to mask bits 0..7 in modifierBit, the same order as the names in
// modifierName.
constexpr int kFirstModifierUsage = 224;
constexpr int kModifierCount = 8;

QString translated(const char *source)
{
    return QCoreApplication::translate(kContext, source);
}

// The text of `code` in a table whose null entries name nothing.
template<std::size_t N>
QString fromTable(const char *const (&table)[N], int code, const QString &unknown)
{
    // A negative code, one past the table or a null entry all give `unknown`; for example
    // multimedia(7) and multimedia(13) both do.
    if (code < 0 || code >= int(N) || !table[code])
        return unknown;
    return translated(table[code]);
}

} // namespace

QString typeName(int operateType)
{
    // Indexed by operateType: 11 entries for 0..10, so -1 or 11 reads "Default".
    static const char *const names[] = {
        QT_TRANSLATE_NOOP("KeyFunctionType", "Remap key"),
        QT_TRANSLATE_NOOP("KeyFunctionType", "Macro"),
        QT_TRANSLATE_NOOP("KeyFunctionType", "key combination"),
        QT_TRANSLATE_NOOP("KeyFunctionType", "Multimedia"),
        QT_TRANSLATE_NOOP("KeyFunctionType", "Mouse"),
        QT_TRANSLATE_NOOP("KeyFunctionType", "Disable"),
        QT_TRANSLATE_NOOP("KeyFunctionType", "Text"),
        QT_TRANSLATE_NOOP("KeyFunctionType", "Switch profile"),
        QT_TRANSLATE_NOOP("KeyFunctionType", "Launch application"),
        QT_TRANSLATE_NOOP("KeyFunctionType", "Shortcuts"),
        QT_TRANSLATE_NOOP("KeyFunctionType", "Unknow"),
    };
    return fromTable(
        names, operateType, translated(QT_TRANSLATE_NOOP("KeyFunctionType", "Default")));
}

QString multimedia(int code, const QString &unknown)
{
    static const char *const names[] = {
        QT_TRANSLATE_NOOP("KeyFunctionType", "Volume Up"),
        QT_TRANSLATE_NOOP("KeyFunctionType", "Volume Down"),
        QT_TRANSLATE_NOOP("KeyFunctionType", "Mute"),
        QT_TRANSLATE_NOOP("KeyFunctionType", "Play/Pause"),
        QT_TRANSLATE_NOOP("KeyFunctionType", "Next track"),
        QT_TRANSLATE_NOOP("KeyFunctionType", "Prev track"),
        QT_TRANSLATE_NOOP("KeyFunctionType", "Stop"),
        nullptr,
        QT_TRANSLATE_NOOP("KeyFunctionType", "Player"),
        QT_TRANSLATE_NOOP("KeyFunctionType", "Calculator"),
        QT_TRANSLATE_NOOP("KeyFunctionType", "Computer"),
        QT_TRANSLATE_NOOP("KeyFunctionType", "Browser"),
        QT_TRANSLATE_NOOP("KeyFunctionType", "Email"),
    };
    return fromTable(names, code, unknown);
}

QString mouseButton(int code, const QString &unknown)
{
    static const char *const names[] = {
        QT_TRANSLATE_NOOP("KeyFunctionType", "Mouse Left"),
        QT_TRANSLATE_NOOP("KeyFunctionType", "Mouse Center"),
        QT_TRANSLATE_NOOP("KeyFunctionType", "Mouse Right"),
        QT_TRANSLATE_NOOP("KeyFunctionType", "Wheel Up"),
        QT_TRANSLATE_NOOP("KeyFunctionType", "Wheel Down"),
        QT_TRANSLATE_NOOP("KeyFunctionType", "Mouse left side key-Go"),
        QT_TRANSLATE_NOOP("KeyFunctionType", "Mouse left side key-Back"),
    };
    return fromTable(names, code, unknown);
}

QString shortcut(int code, const QString &unknown)
{
    // Code 1 (switch to another window) is performed but offered by no editor.
    if (code == 1)
        return QString();
    // The null at index 1 is never reached, because code 1 returns the empty text above instead of
    // `unknown`.
    static const char *const names[] = {
        QT_TRANSLATE_NOOP("KeyFunctionType", "Close window"),
        nullptr,
        QT_TRANSLATE_NOOP("KeyFunctionType", "Show desktop"),
        QT_TRANSLATE_NOOP("KeyFunctionType", "Open my computer"),
        QT_TRANSLATE_NOOP("KeyFunctionType", "Lock computer"),
        QT_TRANSLATE_NOOP("KeyFunctionType", "Copy"),
        QT_TRANSLATE_NOOP("KeyFunctionType", "Cut"),
        QT_TRANSLATE_NOOP("KeyFunctionType", "Stick"),
        QT_TRANSLATE_NOOP("KeyFunctionType", "Find"),
        QT_TRANSLATE_NOOP("KeyFunctionType", "New"),
        QT_TRANSLATE_NOOP("KeyFunctionType", "Print"),
        QT_TRANSLATE_NOOP("KeyFunctionType", "Save"),
    };
    return fromTable(names, code, unknown);
}

QString macroPlayMode(int mode)
{
    // The null at index 0 makes mode 0 empty, like any mode outside 1..4.
    static const char *const names[] = {
        nullptr,
        QT_TRANSLATE_NOOP("KeyFunctionType", "Play once"),
        QT_TRANSLATE_NOOP("KeyFunctionType", "Play multiple times"),
        QT_TRANSLATE_NOOP("KeyFunctionType", "Continous playback on/off"),
        QT_TRANSLATE_NOOP("KeyFunctionType", "Play while assigned key is pressed"),
    };
    return fromTable(names, mode, QString());
}

QString modifierName(int bit)
{
    static const char *const names[kModifierCount]
        = { "L_CTRL", "L_SHIFT", "L_ALT", "L_WIN", "R_CTRL", "R_SHIFT", "R_ALT", "R_WIN" };
    if (bit < 0 || bit >= kModifierCount)
        return QString();
    // Returned as written, not passed through translated().
    return QLatin1String(names[bit]);
}

int modifierBit(int usage)
{
    // Example: usage 226 gives 1 << 2 = 4, the bit that modifierName(2) names "L_ALT".
    if (usage < kFirstModifierUsage || usage >= kFirstModifierUsage + kModifierCount)
        return 0;
    return 1 << (usage - kFirstModifierUsage);
}

QString combination(const QString &value, const QMap<int, QString> &keyNames, MaskRule rule)
{
    const int comma = value.indexOf(QLatin1Char(','));
    // Without a comma the whole value is read as the mask.
    const int mask = number(comma < 0 ? value : value.left(comma));
    // Under StrictByte a value with no comma gives the empty text, and a mask outside 0..255 gives
    // "Unknow" before any name is collected.
    if (rule == MaskRule::StrictByte) {
        if (comma < 0)
            return QString();
        if (mask < 0 || mask > 255)
            return translated(QT_TRANSLATE_NOOP("KeyFunctionType", "Unknow"));
    }
    QStringList names;
    // A negative mask names nothing. Under NameLowBits a larger mask names its low bits only: 300
    // (bits 2, 3, 5, 8) reads "L_ALT+L_WIN+R_SHIFT".
    if (mask > 0) {
        for (int bit = 0; bit < kModifierCount; ++bit) {
            if (mask & (1 << bit))
                names << modifierName(bit);
        }
    }
    if (comma >= 0) {
        // Only the second part names the key; anything after a further comma is ignored.
        const int usage = number(value.mid(comma + 1).section(QLatin1Char(','), 0, 0));
        // A usage the map lacks adds nothing, so "3,999" reads "L_CTRL+L_SHIFT"; "0,999" reads the
        // empty text.
        if (keyNames.contains(usage))
            names << keyNames.value(usage);
    }
    return names.join(QLatin1Char('+'));
}

int number(const char *text)
{
    return xmltext::readNumber(text);
}

int number(const QString &text)
{
    // Converted to UTF-8 so both overloads read the text with the same rules.
    return xmltext::readNumber(text.toUtf8().constData());
}

} // namespace KeyFunctionText
