/*
 * Reads the key-layout JSON files with cJSON into a KeyboardInfo. load picks the program-folder or
 * resource path from the data manager's switch, loadFrom reads the bytes, and parse walks the root
 * object. It reads the "Keyboard" header first, then row 0 as side lights when the header asks for
 * them, then the numbered key rows, tagging each key with its grid slot. Text members are decoded
 * as UTF-8, or GBK when that fails. The parsed tree is held by a unique_ptr, so it is freed on
 * every return.
 */
#include "keylayoutfile.h"

#include "ddatamanager.h"

#include <QDebug>
#include <QFile>
#include <QTextCodec>

#include <cjson/cJSON.h>

#include <memory>
#include "debuglines.h"

namespace {

struct JsonDeleter
{
    void operator()(cJSON *json) const { cJSON_Delete(json); }
};
using JsonPtr = std::unique_ptr<cJSON, JsonDeleter>;

// Layout texts are 8-bit: UTF-8 where they are valid UTF-8, else GBK, the code page the
// few non-ASCII labels of older layout files were written in.
QString decode(const char *bytes, int size)
{
    QTextCodec::ConverterState state;
    // Any byte the UTF-8 codec cannot read sends the whole text to GBK; without a GBK codec the
    // local 8-bit codec is used.
    const QString text = QTextCodec::codecForMib(106)->toUnicode(bytes, size, &state);
    if (state.invalidChars == 0)
        return text;
    if (QTextCodec *gbk = QTextCodec::codecForName("GBK"))
        return gbk->toUnicode(bytes, size);
    return QString::fromLocal8Bit(bytes, size);
}

// The value printed the way cJSON writes it, then decoded, without double quotes.
QString labelOf(const cJSON *value)
{
    if (!value)
        return QString();
    // A string "A" prints with its quotes and escapes, a number 5 prints as 5; the printed buffer
    // must go back through cJSON_free.
    char *printed = cJSON_PrintUnformatted(value);
    if (!printed)
        return QString();
    QString label = decode(printed, int(qstrlen(printed)));
    cJSON_free(printed);
    // Escaped quotes go too: a string holding one double quote prints as three quotes around a
    // backslash and leaves a lone backslash.
    label.remove(QLatin1Char('"'));
    return label;
}

QString textOf(const cJSON *object, const char *name)
{
    const cJSON *item = cJSON_GetObjectItem(object, name);
    if (cJSON_IsString(item) && item->valuestring)
        return decode(item->valuestring, int(qstrlen(item->valuestring)));
    return QString();
}

// Numbers read as integers with the fraction dropped; a missing or non-number member
// reads as 0.
int numberOf(const cJSON *object, const char *name)
{
    const cJSON *item = cJSON_GetObjectItem(object, name);
    return cJSON_IsNumber(item) ? item->valueint : 0;
}

bool flagOf(const cJSON *object, const char *name)
{
    const cJSON *item = cJSON_GetObjectItem(object, name);
    // Only a number exactly 1 is on: 2, 0.5, a JSON true or a string all read as off.
    return cJSON_IsNumber(item) && item->valuedouble == 1.0;
}

// Position and size on the picture, shared by keys and side lights.
template<typename Entry> void readBox(const cJSON *entry, Entry *box)
{
    box->PosX = numberOf(entry, "PosX");
    box->PosY = numberOf(entry, "PosY");
    box->Width = numberOf(entry, "Width");
    box->Height = numberOf(entry, "Height");
}

KeyInfo readKey(const cJSON *entry, int row, int column)
{
    KeyInfo key;
    key.gridRow = row;
    key.gridColumn = column;
    if (!cJSON_IsObject(entry))
        return key; // an entry that is no object only holds its slot
    readBox(entry, &key);
    key.Dec = numberOf(entry, "Dec");
    key.qtDec = numberOf(entry, "qtDec");
    // A string keeps its raw decoded text, anything else its printed form; `label` is always the
    // printed form, so the two differ where a string has escapes or quotes.
    const cJSON *character = cJSON_GetObjectItem(entry, "Character");
    if (cJSON_IsString(character) && character->valuestring)
        key.Character = decode(character->valuestring, int(qstrlen(character->valuestring)));
    else
        key.Character = labelOf(character);
    key.label = labelOf(character);
    return key;
}

SideLightInfo readSideLight(const cJSON *entry)
{
    SideLightInfo light;
    readBox(entry, &light);
    light.Index = numberOf(entry, "Index");
    light.validStatus = numberOf(entry, "validStatus");
    light.SidePosition = numberOf(entry, "SidePosition");
    light.Mark = textOf(entry, "Mark");
    // Any non-zero number rounds the marker, unlike flagOf, which wants exactly 1.
    light.isDrawRounded = numberOf(entry, "isDrawRounded") != 0;
    return light;
}

QByteArray rowName(int row)
{
    // The number is appended to a name that already ends in 0: row 1 is "EveryKeyInfo_Row01", row
    // 10 "EveryKeyInfo_Row010".
    return QByteArray("EveryKeyInfo_Row0") + QByteArray::number(row);
}

} // namespace

QString KeyLayoutFile::fileName(const QString &model)
{
    return QStringLiteral("KeyInfo_") + model + QStringLiteral(".config");
}

QString KeyLayoutFile::resourcePath(const QString &model)
{
    return QStringLiteral(":/images/configDir/") + fileName(model);
}

QString KeyLayoutFile::programFolderPath(const QString &model)
{
    return DDataManager::programDataDir() + QStringLiteral("/configDir/") + fileName(model);
}

QString KeyLayoutFile::path(const QString &model, bool fromProgramFolder)
{
    return fromProgramFolder ? programFolderPath(model) : resourcePath(model);
}

bool KeyLayoutFile::readFile(const QString &path, QByteArray *text)
{
    text->clear();
    QFile file(path);
    // An empty path is refused before opening, with the same debug line as a file that will not
    // open.
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        qCDebug(velmarkDebug).noquote()
            << "------------------------ loadKeyboardInfo => fp == NULL -------------------------";
        return false;
    }
    *text = file.readAll();
    return true;
}

bool KeyLayoutFile::parse(const QByteArray &text, KeyboardInfo *info)
{
    *info = KeyboardInfo();
    // The QByteArray's own terminating zero ends the text; anything after the root
    // object is not looked at.
    JsonPtr root(cJSON_ParseWithOpts(text.constData(), nullptr, 0));
    // A root that parses but is no object, such as an array, fails too; `info` was reset above, so
    // it stays empty.
    if (!root || !cJSON_IsObject(root.get()))
        return false;

    // Without a header every flag and count keeps its default, and sideLightHave off skips the
    // side-light row.
    if (const cJSON *header = cJSON_GetObjectItem(root.get(), "Keyboard")) {
        info->KeyboardIntroduction = textOf(header, "KeyboardIntroduction");
        info->sideLightHave = flagOf(header, "sideLightHave");
        info->supportOnboard = flagOf(header, "supportOnboard");
        info->specialEnterKey = flagOf(header, "specialEnterKey");
        info->showOnboardSelect = flagOf(header, "showOnboardSelect");
        info->specialEnterKeyShape = numberOf(header, "specialEnterKeyShape");
        info->sideLightNum = numberOf(header, "sideLightNum");
        info->flag = textOf(header, "flag");
    }

    if (info->sideLightHave) {
        const cJSON *row = cJSON_GetObjectItem(root.get(), rowName(0).constData());
        if (cJSON_IsArray(row)) {
            const cJSON *entry = nullptr;
            cJSON_ArrayForEach(entry, row)
            {
                // Unlike key entries, side-light entries that are no object are dropped and hold
                // no place.
                if (cJSON_IsObject(entry))
                    info->sideLights.append(readSideLight(entry));
            }
        }
    }

    for (int r = 0; r < KeyGrid::Rows; ++r) {
        // File row r + 1 fills keys[r]; a missing or non-array row leaves that row empty and the
        // rest are still read.
        const cJSON *row = cJSON_GetObjectItem(root.get(), rowName(r + 1).constData());
        if (!cJSON_IsArray(row))
            continue;
        QVector<KeyInfo> &keys = info->keys[r];
        const cJSON *entry = nullptr;
        cJSON_ArrayForEach(entry, row)
        {
            if (keys.size() == KeyGrid::Columns)
                break; // entries past the grid are not read
            keys.append(readKey(entry, r, keys.size()));
        }
    }
    return true;
}

QString KeyLayoutFile::label(const QByteArray &characterValue)
{
    JsonPtr value(cJSON_CreateString(characterValue.constData()));
    // If the string cannot be created labelOf receives null and the label is empty.
    return labelOf(value.get());
}

bool KeyLayoutFile::load(const QString &model, KeyboardInfo *info)
{
    // The switch is asked on each call, so toggling it takes effect at the next load.
    return loadFrom(path(model, DDataManager::getInstance()->isUserConfigEnabled()), info);
}

bool KeyLayoutFile::loadFrom(const QString &path, KeyboardInfo *info)
{
    *info = KeyboardInfo();
    QByteArray text;
    if (!readFile(path, &text))
        return false;
    if (!parse(text, info)) {
        DDataManager::getInstance()->writeLog(
            QStringLiteral("Layout file %1 is not valid JSON; the keyboard is left empty")
                .arg(path));
        return false;
    }
    return true;
}
