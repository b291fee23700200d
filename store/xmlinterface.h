#pragma once

#include "hidlistinfo.h"
#include "xmlrecords.h"

#include <QList>
#include <QObject>
#include <QStringList>

#include <memory>
#include <tinyxml.h>

// A root child found by xmlInterface::findRootElement, read-only. It keeps the file's
// shared parsed document (XmlDocumentCache) for as long as it lives; an empty result
// converts to false.
class XmlRootChild
{
public:
    XmlRootChild() = default;
    XmlRootChild(std::shared_ptr<const TiXmlDocument> doc, const TiXmlElement *element);

    explicit operator bool() const { return m_element != nullptr; }
    const TiXmlElement *element() const { return m_element; }
    const TiXmlElement *operator->() const { return m_element; }

private:
    std::shared_ptr<const TiXmlDocument> m_doc;
    const TiXmlElement *m_element = nullptr;
};

// The XML store: every XML file of the program is read and written here.
//
// The store keeps no state. Each operation loads the file at `path` (8-bit text as
// QFile::encodeName gives it), walks it, reads or changes it, saves it when it writes,
// and drops it. The readers that run on every key press or list reload (readKeyRecord,
// readFunctionSetting, readBindMacroSteps, listKeyCodes, readProfileInfo) take the file's
// parsed document from XmlDocumentCache instead, which every save and every change of the
// file on disk renews, so their results are the same. A file that is absent, empty,
// unreadable or not well-formed counts as missing: readers then leave the caller's records
// and lists as they were and return their default, writers write nothing. So only
// createFile creates files. A writer that finds no file, or not the element it changes,
// reports the change as a failed save (XmlFile::reportUnsaved): logged with the file and
// why, counted and announced through XmlSaveFailures.
//
// A writer saves the whole file as soon as its walk reaches its saving level (the root,
// the profile's `config`, ...), also when nothing further had to change. Saves replace
// the file atomically; a failed save is logged.
//
// Finding a root child by key: the first child whose `index` equals the key, else the
// first child having any attribute equal to the key. Texts are compared byte for byte.
// Texts are stored as given and read back into fixed fields cut at a UTF-8 boundary;
// numbers are written in decimal and read as the leading integer of the text.
//
// Arguments named `unused` are kept for the callers, which pass an entry's name there.
// Calls share no state, so they may run on several threads at once (macro playback
// reads bound macros while the GUI thread saves the same file).
class xmlInterface : public QObject
{
    Q_OBJECT
public:
    explicit xmlInterface(QObject *parent = nullptr);

    // ---- Whole files and their root children -------------------------------------

    // Writes a new file (declaration and an empty `Parameters` root with
    // profileIndex "1"), replacing any file at path.
    void createFile(const char *path);
    // The root's `profileIndex`; 1 when the file, root or attribute is missing.
    int readProfileIndex(const char *path);
    void writeProfileIndex(const char *path, int index);
    // The profile of a profile file that can be used: the `config` that `profileIndex`
    // names, otherwise the first `config` (then *fellBack is set), into *index. Only a
    // config whose `index` is a plain decimal number counts, under a `Parameters` root.
    // False when there is none, or the file does not load.
    bool findUsableProfile(const char *path, int *index, bool *fellBack);
    XmlRootChild findRootElement(const char *path, const char *key, const char *unused = nullptr);
    // Both save the file when it has a root, also when nothing matches.
    void removeRootElement(const char *path, const char *key, const char *unused = nullptr);
    void renameRootElement(const char *path, const char *key, const char *unused, const char *name);
    // The (index, name) pairs of the root children in numeric order of the index, one per
    // distinct index text (the first child keeps its name). Replaces the list's content;
    // a missing file leaves it as it was.
    void listProfileConfigs(const char *path, IndexNameList &list);
    void listMacroEntries(const char *path, IndexNameList &list);
    // Copies the source's root child (with everything in it) to the end of the
    // destination's root; the source file never changes. The export renumbers the copy
    // to the key's value plus 1 when asked; the import gives it the destination's greatest
    // index plus 1 (0 into an empty root); the copy gives it `index`. The export and the
    // import return true only when the destination was saved.
    bool exportProfileConfig(const char *sourcePath, const char *destinationPath, const char *key,
        const char *unused, bool renumber);
    bool importProfileConfig(const char *destinationPath, const char *sourcePath, const char *key,
        const char *unused = nullptr);
    void copyProfileConfig(const char *destinationPath, int index, const char *sourcePath,
        const char *key, const char *unused = nullptr);

    // ---- Profiles: header, key records, bound macros, function settings -----------
    // `configKey` selects the profile's `config` by the key rule. Writers below save when
    // the config is found unless they say otherwise.

    // Appends a new profile (light zones, empty lists, default function settings); saves
    // when the root exists. mouse = 1 gives the zones 1 and 2 a `linkStatus`.
    void addProfileConfig(const char *path, const char *index, const char *name,
        const char *program, const char *icon, int mouse);
    void readProfileInfo(const char *path, const char *configKey, ProfileInfo *info);
    // Saves when the root exists.
    void writeProfileInfo(const char *path, const char *configKey, const char *unused,
        const char *name, const char *program, const char *icon);
    // Appends a key record; the caller removes an older record of the key first.
    void addKeyRecord(const char *path, const char *configKey, const char *keyCode,
        const char *keyChar, const char *operateType, const char *repeatNum, const char *mode,
        const char *value);
    void removeKeyRecord(
        const char *path, const char *configKey, const char *keyCode, const char *unused = nullptr);
    void readKeyRecord(
        const char *path, const char *configKey, const char *keyCode, CustomKeyInfo *info);
    bool hasKeyRecord(const char *path, const char *configKey, const char *keyCode);
    // Appends the keyCode of every key record in document order.
    void listKeyCodes(const char *path, const char *configKey, QStringList &keyCodes);
    // Key records bound to the macro (operateType "1", Value the macro index); -1 when
    // the file, root or config is missing, 0 when the config has no key records.
    int countMacroKeyRecords(
        const char *path, const char *configKey, const char *unused, const char *macroIndex);
    void addBindMacro(const char *path, const char *configKey, const QList<MacroInfo> &steps,
        const char *macroIndex, const char *macroName);
    void removeBindMacro(const char *path, const char *configKey, const char *macroKey,
        const char *unused = nullptr);
    void readBindMacroSteps(const char *path, const char *configKey, const char *macroKey,
        const char *unused, QList<MacroInfo> &steps);
    // Replaces the profile's `Setting` by a new one with the four texts.
    void writeFunctionSetting(const char *path, const char *configKey, const char *feature1,
        const char *feature2, const char *feature3, const char *feature4);
    void readFunctionSetting(const char *path, const char *configKey, FunctionSettingInfo *info);
    // Feature 0..3 names feature1..feature4; 0 when anything is missing.
    int readFunctionFeature(const char *path, const char *configKey, int feature);
    void writeFunctionFeature(const char *path, const char *configKey, int feature, int value);

    // ---- Profiles: lighting, colour swatches, custom lights, DPI -------------------
    // Zone 0, 1, 2 names `light0`, `light1`, `light2`; an effect's item is the zone's
    // first item whose `ledType` reads as the effect.

    // Appends to the zone of the record's ledKeyboardOrSide.
    void addLightItem(const char *path, const char *configKey, const colorInfoData &data);
    bool readLightItem(
        const char *path, const char *configKey, int zone, int effect, colorInfoData *data);
    void updateLightItem(
        const char *path, const char *configKey, int zone, int effect, const colorInfoData &data);
    bool hasLightItem(const char *path, const char *configKey, int zone, int effect);
    // Saves only when the zone element is found.
    void writeLightItemOpenOrClose(
        const char *path, const char *configKey, int zone, int effect, int value);
    int readLightOpenOrClose(const char *path, const char *configKey);
    void writeLightOpenOrClose(const char *path, const char *configKey, int value);
    int readLightSynchronizeStatus(const char *path, const char *configKey);
    void writeLightSynchronizeStatus(const char *path, const char *configKey, int value);
    int readLightUsingIndex(const char *path, const char *configKey, int zone);
    void writeLightUsingIndex(const char *path, const char *configKey, int zone, int value);
    int readLightLinkStatus(const char *path, const char *configKey, int zone);
    void writeLightLinkStatus(const char *path, const char *configKey, int zone, int value);

    void addCustomColor(const char *path, const char *configKey, const CustomColorInfo &color);
    void listCustomColors(const char *path, const char *configKey, QList<CustomColorInfo> &colors);
    void removeCustomColor(const char *path, const char *configKey, const char *colorIndex);

    // Custom lights find the `config` by its `index` only, and the scheme likewise.
    void addCustomLed(const char *path, const char *configIndex, const char *schemeIndex,
        const char *name, const char *isUsing, int usingFlagIndex);
    void addCustomLedKey(const char *path, const char *configIndex, const char *schemeIndex,
        const CustomLedKeyInfo &key);
    void listCustomLeds(const char *path, const char *configIndex, QList<CustomLedInfo> &schemes);
    void listCustomLedKeys(const char *path, const char *configIndex, const char *schemeIndex,
        QList<CustomLedKeyInfo> &keys);
    void renameCustomLed(
        const char *path, const char *configIndex, const char *schemeIndex, const char *name);
    void writeCustomLedUsing(const char *path, const char *configIndex, const char *schemeIndex,
        const char *isUsing, int usingFlagIndex);
    // The index of the first scheme in use (usingFlagIndex 0 or 1), else -1.
    int readActiveCustomLedIndex(const char *path, const char *configIndex);
    void clearCustomLedKeys(const char *path, const char *configIndex, const char *schemeIndex);

    void writeDpiUsingIndex(const char *path, const char *configKey, int value);
    void saveDpiUsingIndex(const char *path, const char *configKey, int value);
    int readDpiUsingIndex(const char *path, const char *configKey);
    void addDpiItem(const char *path, const char *configKey, const DpiConfigInfo &level);
    void listDpiItems(const char *path, const char *configKey, QList<DpiConfigInfo> &levels);
    // Rewrites the first level whose `index` reads as levelIndex.
    void updateDpiItem(
        const char *path, const char *configKey, int levelIndex, const DpiConfigInfo &level);

    // ---- Macro file -----------------------------------------------------------------
    // A macro is the root child selected by its key (its index). Writers save when the
    // root exists.

    void addMacroEntry(const char *path, const char *index, const char *name);
    void addMacroSteps(const char *path, const QList<MacroInfo> &steps, const char *key,
        const char *unused = nullptr);
    void readMacroSteps(
        const char *path, const char *key, const char *unused, QList<MacroInfo> &steps);
    // The macro's index and name; the record stays as it was when nothing matches.
    void readMacroEntry(const char *path, const char *key, MacroEntry *entry);
    // Removes every step whose `mark` equals the mark (both halves of a key press); an
    // empty mark removes nothing.
    void removeMacroSteps(const char *path, const char *key, const char *unused, const char *mark);
    // Sets delay, type, keyCode and codeName of the first step having an attribute equal
    // to mark, or of the second such step when second is 1.
    void updateMacroStep(const char *path, const char *key, const char *unused, const char *mark,
        int second, const MacroInfo &step);
    // Moves the first (second == 0) or second step having an attribute equal to mark one
    // place up (direction 1) or down (direction 0).
    void moveMacroStep(
        const char *path, const char *key, const char *mark, int direction, int second);

    // ---- Read-only lists and defaults ----------------------------------------------

    // One record per root child, appended.
    void readHidList(const char *path, QList<HidListInfo> &list);
    // One record per well-formed root child, appended; an item with a missing or non-hex
    // Vid or Pid, or an unknown type, is skipped and logged.
    void readHidSupportList(const char *path, QList<HidSupportInfo> &list);
    // The key colours of the default scheme whose `index` equals schemeIndex, appended.
    void listDefaultCustomLedKeys(
        const char *path, const char *schemeIndex, QList<CustomLedKeyInfo> &keys);
};
