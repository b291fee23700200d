#pragma once

#include "keyboardinfo.h"

#include <QByteArray>
#include <QString>

// Reader of the key-layout files "KeyInfo_<model>.config": one JSON object per model
// (member names matched without regard to case, the first of two equal names counts,
// numbers may carry leading zeros, bytes after the root object are ignored).
class KeyLayoutFile
{
public:
    // The full-size layout whose key codes and names the macro editor's tables use.
    static constexpr const char *ReferenceModel = "VK108";

    static QString fileName(const QString &model);
    // The compiled-in layout, ":/images/configDir/KeyInfo_<model>.config".
    static QString resourcePath(const QString &model);
    // The replaceable copy in the program folder's configDir.
    static QString programFolderPath(const QString &model);
    // Where the layout of a model is read from: the program folder when the user-config
    // switch is on, the resources otherwise.
    static QString path(const QString &model, bool fromProgramFolder);

    // Reads a whole file. False, with a debug line, when it cannot be opened.
    static bool readFile(const QString &path, QByteArray *text);

    // Parses layout text into `info`, which is reset first. Returns false when the text
    // is not JSON; `info` then stays empty. Rows are read up to 22 entries; a short or
    // missing row leaves its remaining slots without key; a missing header leaves every
    // flag off.
    static bool parse(const QByteArray &text, KeyboardInfo *info);

    // The label of a Character value: the value printed as a JSON string (quotes, the
    // JSON escapes, bytes from 128 up unchanged), decoded, with every double quote
    // removed. A value of "|, with its quote, gives \|.
    static QString label(const QByteArray &characterValue);

    // Locates, reads and parses the layout of a model, honouring the user-config switch
    // of the data manager. A file that cannot be read or is not JSON is logged and gives
    // false with `info` empty.
    static bool load(const QString &model, KeyboardInfo *info);
    // The same for a layout file named by its path.
    static bool loadFrom(const QString &path, KeyboardInfo *info);
};
