/*
 * Fills the macro editor's key tables, code to name and code to HID usage, from a keyboard layout
 * text. load reads the reference layout from the resources and passes it to build. build parses
 * it, takes every key except Fn and then adds six fixed codes.
 */
#include "keynametables.h"

#include "keyboardinfo.h"
#include "keylayoutfile.h"

#include <QDebug>
#include "debuglines.h"

bool KeyNameTables::build(const QByteArray &layoutText)
{
    KeyboardInfo info;
    if (!KeyLayoutFile::parse(layoutText, &info))
        return false;
    // Keyed by qtDec with Dec as the usage; a later key with the same qtDec replaces an earlier
    // one.
    for (const QVector<KeyInfo> &row : info.keys) {
        for (const KeyInfo &key : row) {
            if (key.Dec == -10) // Fn: no key of its own
                continue;
            // The apostrophe key's label in the file is a lone double quote.
            names[key.qtDec] = key.Dec == 52 ? QStringLiteral("' \"") : key.label;
            usages[key.qtDec] = key.Dec;
        }
    }
    qCDebug(velmarkDebug).noquote() << "----------------------- *** Load Over *** ------------------------";

    struct Fixed
    {
        int code;
        const char *name;
        int usage;
    };
    // Keys of other layouts: the ISO key beside the left Shift and the Japanese keys.
    static const Fixed fixed[] = {
        { 226, "\\|", 100 },
        { 981, "\xEF\xBF\xA5|-", 137 },
        { 984, "\\-", 135 },
        { 986, "\xE7\x84\xA1\xE5\xA4\x89\xE6\x8F\x9B", 139 },
        { 987, "\xE5\xA4\x89\xE6\x8F\x9B", 138 },
        { 988,
            "\xE3\x82\xAB\xE3\x82\xBF\xE3\x82\xAB\xE3\x83\x8A/\xE3\x81\xB2\xE3\x82\x89\xE3\x81\x8B"
            "\xE3\x81\xAA",
            136 },
    };
    // Added after the layout keys, so these codes keep their fixed names and usages even if the
    // layout also gave them.
    for (const Fixed &key : fixed) {
        names[key.code] = QString::fromUtf8(key.name);
        usages[key.code] = key.usage;
    }
    return true;
}

bool KeyNameTables::load()
{
    QByteArray text;
    if (!KeyLayoutFile::readFile(
            KeyLayoutFile::resourcePath(KeyLayoutFile::ReferenceModel), &text)) {
        qCDebug(velmarkDebug).noquote() << "------------------------ loadKeyboardInfo => fp == NULL "
                              "-------------------------";
        return false;
    }
    return build(text);
}
