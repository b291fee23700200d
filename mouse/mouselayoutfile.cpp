/*
 * Reads a mouse model's layout, a JSON text in the Qt resources, into a MouseLayoutInfo using
 * cJSON. load turns the model name into a resource path, refusing names that are not plain, reads
 * the whole file and hands it to parse. parse resets the result, then takes the optional "Mouse"
 * sizes, the button array and the LED array. A malformed button is dropped, while a malformed LED
 * becomes an empty slot.
 */
#include "mouselayoutfile.h"

#include "ddatamanager.h"

#include <QFile>
#include <QRegularExpression>

#include <cjson/cJSON.h>

#include <memory>

namespace {

// Lets JsonPtr free the whole parsed tree with cJSON_Delete on every return path of parse.
struct JsonDelete
{
    void operator()(cJSON *json) const { cJSON_Delete(json); }
};
using JsonPtr = std::unique_ptr<cJSON, JsonDelete>;

bool isPlainModelName(const QString &model)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_.\\-]+$"));
    // Only letters, digits, '_', '.' and '-' are allowed, and no "..": "M1.pro" passes, while
    // "M1..pro" and "a/b" give an empty path.
    return plain.match(model).hasMatch() && !model.contains(QLatin1String(".."));
}

// The integer member `name`; false when it is missing or not a number.
bool readInt(const cJSON *object, const char *name, int *value)
{
    // cJSON_GetObjectItem matches keys without regard to case and gives null when the key is
    // absent, which cJSON_IsNumber rejects.
    const cJSON *item = cJSON_GetObjectItem(object, name);
    if (!cJSON_IsNumber(item))
        return false;
    *value = item->valueint;
    return true;
}

// Copies at most size - 1 bytes of `text`, never cutting a UTF-8 sequence in two.
void copyText(char *field, int size, const char *text)
{
    int length = int(qstrlen(text));
    if (length > size - 1) {
        // Worked case: size 3 with "aé" (bytes 61 C3 A9) first gives length 2. text[2] is the
        // continuation byte A9, so length drops to 1 and only "a" is kept.
        length = size - 1;
        // Step back over continuation bytes to the start of the cut sequence.
        while (length > 0 && (uchar(text[length]) & 0xC0) == 0x80)
            --length;
    }
    memcpy(field, text, size_t(length));
    field[length] = '\0';
}

bool readButton(const cJSON *entry, MouseButtonInfo *button)
{
    if (!cJSON_IsObject(entry))
        return false;
    const cJSON *character = cJSON_GetObjectItem(entry, "Character");
    if (!cJSON_IsString(character) || !character->valuestring)
        return false;
    // All nine numbers are required. A failing read can leave earlier fields written, but the
    // caller then discards the button.
    if (!readInt(entry, "PosX01", &button->PosX01) || !readInt(entry, "PosY01", &button->PosY01)
        || !readInt(entry, "PosX02", &button->PosX02) || !readInt(entry, "PosY02", &button->PosY02)
        || !readInt(entry, "PosX03", &button->PosX03) || !readInt(entry, "PosY03", &button->PosY03)
        || !readInt(entry, "Index", &button->Index) || !readInt(entry, "Dec", &button->Dec)
        || !readInt(entry, "qtDec", &button->qtDec))
        return false;
    // The name is copied last, only after every number has been read.
    copyText(button->Character, int(sizeof button->Character), character->valuestring);
    return true;
}

bool readLed(const cJSON *entry, MouseLedInfo *led)
{
    return cJSON_IsObject(entry) && readInt(entry, "PosX", &led->PosX)
        && readInt(entry, "PosY", &led->PosY) && readInt(entry, "Width", &led->Width)
        && readInt(entry, "Height", &led->Height) && readInt(entry, "Index", &led->Index)
        && readInt(entry, "validStatus", &led->validStatus)
        && readInt(entry, "SidePosition", &led->SidePosition);
}

} // namespace

QString MouseLayoutFile::resourcePath(const QString &model)
{
    if (!isPlainModelName(model))
        return QString();
    return QStringLiteral(":/images/configDir/mouseInfo_") + model + QStringLiteral(".config");
}

QString MouseLayoutFile::picturePath(const QString &model)
{
    if (!isPlainModelName(model))
        return QString();
    return DDataManager::programDataDir() + QStringLiteral("/images/hidImages/Keyboard_") + model
        + QStringLiteral(".png");
}

bool MouseLayoutFile::parse(const QByteArray &text, MouseLayoutInfo *info)
{
    *info = MouseLayoutInfo();
    // With a null terminator not required, trailing text after the JSON value is not an error.
    JsonPtr root(cJSON_ParseWithOpts(text.constData(), nullptr, 0));
    if (!root || !cJSON_IsObject(root.get()))
        return false;

    // readInt's results are ignored here, so each missing or non-numeric size keeps its default.
    if (const cJSON *mouse = cJSON_GetObjectItem(root.get(), "Mouse")) {
        readInt(mouse, "showInfoTextWidth", &info->showInfoTextWidth);
        readInt(mouse, "showInfoTextHeight", &info->showInfoTextHeight);
        readInt(mouse, "supportEnableXY", &info->supportEnableXY);
    }

    // One iterator serves both array loops.
    const cJSON *entry = nullptr;
    const cJSON *buttons = cJSON_GetObjectItem(root.get(), "EveryKeyInfo_Row00");
    if (cJSON_IsArray(buttons)) {
        cJSON_ArrayForEach(entry, buttons)
        {
            MouseButtonInfo button;
            if (readButton(entry, &button))
                info->buttons.append(button);
        }
    }

    const cJSON *leds = cJSON_GetObjectItem(root.get(), "EveryKeyInfo_MouseLight0");
    if (cJSON_IsArray(leds)) {
        cJSON_ArrayForEach(entry, leds)
        {
            MouseLedInfo led;
            // A partly read LED is reset whole, so it reads as PosX -1, validStatus 0 and
            // SidePosition 3 rather than as a mix of fields.
            if (!readLed(entry, &led))
                led = MouseLedInfo();
            info->leds.append(led);
        }
    }
    // Missing or non-array lists still count as success, with the lists left empty.
    return true;
}

bool MouseLayoutFile::load(const QString &model, MouseLayoutInfo *info)
{
    *info = MouseLayoutInfo();
    const QString path = resourcePath(model);
    QFile file(path);
    // An empty path means the model name was refused; in that case the file is never opened.
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return false;
    return parse(file.readAll(), info);
}
