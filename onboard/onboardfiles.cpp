/*
 * Keeps onboard configurations in three XML files through xmlInterface: a list file naming each
 * configuration, and one file for each key layer (Default and FN1) holding a config element per
 * index with its key records. Most operations change both layer files at the same index, so a
 * configuration is a matched pair. FN1 assignments are written to both layers, and the Fn, FN1 and
 * Esc records are appended again whenever a layer is rebuilt. Presets are copied out of the
 * resources before the store reads them, exports are staged in a temporary file, and importConfig
 * snapshots all three files so it can put them back.
 */
#include "onboardfiles.h"

#include "exportfile.h"
#include "onboardmodels.h"
#include "xmlinterface.h"
#include "xmltext.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>

namespace OnboardFiles {

namespace {

using OnboardModels::DedicatedFn1Key;
using OnboardModels::EscKey;
using OnboardModels::Fn1Value;
using OnboardModels::FnKey;

const char kPresetFolder[] = ":/images/configDir/onboardDeviceConfig/";

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

QByteArray number(int value)
{
    return QByteArray::number(value);
}

// Every fixed record (Fn, FN1, Esc) and every FN1 assignment is written through here with the same
// three constant fields; only the code, label and value differ.
void appendRemap(xmlInterface &xml, const QString &file, int index, int keyCode,
    const QByteArray &keyChar, int value)
{
    xml.addKeyRecord(encoded(file).constData(), number(index).constData(),
        number(keyCode).constData(), keyChar.constData(), "0", "1", "1", number(value).constData());
}

void appendFn1(xmlInterface &xml, const QString &file, int index)
{
    // Stores Fn1Value, which keyRecord in the download encodes with first byte 0x14.
    appendRemap(xml, file, index, DedicatedFn1Key, "FN1", Fn1Value);
}

void appendEsc(xmlInterface &xml, const QString &file, int index)
{
    // Esc is stored mapped to its own code.
    appendRemap(xml, file, index, EscKey, "Esc", EscKey);
}

// Writes `bytes` over `path` atomically.
bool writeWhole(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    // Any open, short-write or commit failure returns false after a warning; QSaveFile discards
    // uncommitted data, so the existing file stays as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        qWarning().noquote() << "Onboard: cannot write" << path;
        return false;
    }
    return true;
}

bool readWhole(const QString &path, QByteArray *bytes)
{
    QFile file(path);
    // Fails only when the file cannot be opened.
    if (!file.open(QIODevice::ReadOnly))
        return false;
    *bytes = file.readAll();
    return true;
}

bool hasConfig(xmlInterface &xml, const QString &file, int index)
{
    IndexNameList list;
    xml.listProfileConfigs(encoded(file).constData(), list);
    for (const IndexNamePair &pair : qAsConst(list)) {
        // Compared as numbers, so the index text itself does not have to match.
        if (xmltext::readNumber(pair.index) == index)
            return true;
    }
    return false;
}

// The files as they were, put back when a change across them fails half way.
class Snapshot
{
public:
    explicit Snapshot(const QStringList &files)
    {
        for (const QString &file : files) {
            QByteArray bytes;
            // Existence is recorded first; on restore, a file that did not exist is removed, so
            // files created by the failed change disappear.
            m_files.append({ file, QFileInfo::exists(file), QByteArray() });
            if (m_files.last().existed && readWhole(file, &bytes))
                m_files.last().bytes = bytes;
        }
    }
    void restore() const
    {
        for (const Saved &saved : m_files) {
            if (saved.existed)
                writeWhole(saved.path, saved.bytes);
            else
                QFile::remove(saved.path);
        }
    }

private:
    struct Saved
    {
        QString path;
        bool existed;
        QByteArray bytes;
    };
    QList<Saved> m_files;
};

} // namespace

Paths pathsIn(const QString &folder)
{
    // The three file names are fixed inside the given folder.
    return { folder + QStringLiteral("/quorexOnboardProFile.xml"),
        folder + QStringLiteral("/OnboardDefaultProFile.xml"),
        folder + QStringLiteral("/OnboardFN1ProFile.xml") };
}

bool createFiles(xmlInterface &xml, const Paths &paths)
{
    bool ok = true;
    for (const QString &layer : { paths.defaultLayer, paths.fn1Layer }) {
        QByteArray bytes;
        if (QFileInfo::exists(layer)) {
            // ok is placed last so every layer is still backed up after an earlier failure; any
            // failed backup returns before a file is created.
            ok = readWhole(layer, &bytes) && writeWhole(layer + QStringLiteral(".bak"), bytes)
                && ok;
        }
    }
    if (!ok)
        return false; // keep the layers rather than lose them
    for (const QString &file : { paths.list, paths.defaultLayer, paths.fn1Layer })
        xml.createFile(encoded(file).constData());
    for (const QString &file : { paths.list, paths.defaultLayer, paths.fn1Layer })
        ok = QFileInfo::exists(file) && ok;
    return ok;
}

int nextConfigIndex(const IndexNameList &entries)
{
    // Returns the first free index when entries are in ascending order: 1, 2, 4 gives 3; 1, 2, 3
    // gives 4; a list starting at 2 gives 1.
    if (entries.isEmpty())
        return 1;
    int previous = xmltext::readNumber(entries.first().index);
    if (previous != 1)
        return 1;
    for (int i = 1; i < entries.size(); ++i) {
        const int index = xmltext::readNumber(entries.at(i).index);
        if (index > previous + 1)
            return previous + 1;
        previous = index;
    }
    return previous + 1;
}

QString generatedName(int index, const QStringList &namesInUse)
{
    // Starts at the index and counts up, e.g. index 3 with NewConfig3 taken gives NewConfig4.
    for (int n = index;; ++n) {
        const QString name = QStringLiteral("NewConfig%1").arg(n);
        if (!namesInUse.contains(name))
            return name;
    }
}

bool fitsStoredName(const QString &name)
{
    // Counts UTF-8 bytes, not characters, so an accented letter can use two of the MaxNameBytes.
    return name.toUtf8().size() <= MaxNameBytes;
}

void appendDefaultKeys(xmlInterface &xml, const QString &layerFile, int index, bool dedicatedFn1)
{
    // Dedicated models get FN1 and Esc records; others get a single Fn record mapped to itself.
    if (dedicatedFn1) {
        appendFn1(xml, layerFile, index);
        appendEsc(xml, layerFile, index);
    } else {
        appendRemap(xml, layerFile, index, FnKey, "Fn", FnKey);
    }
}

void writeDefaultConfig(xmlInterface &xml, const Paths &paths, int index, bool dedicatedFn1)
{
    const QByteArray key = number(index);
    const QByteArray name = "Profile" + key;
    // Config elements are added to both layers before any key record, each named Profile followed
    // by the index.
    for (const QString &file : { paths.defaultLayer, paths.fn1Layer })
        xml.addProfileConfig(
            encoded(file).constData(), key.constData(), name.constData(), "", "", 0);
    for (const QString &file : { paths.defaultLayer, paths.fn1Layer })
        appendDefaultKeys(xml, file, index, dedicatedFn1);
}

void removeConfig(xmlInterface &xml, const Paths &paths, int index)
{
    const QByteArray key = number(index);
    // Only the two layer files change; the list file keeps its entry.
    for (const QString &file : { paths.defaultLayer, paths.fn1Layer })
        xml.removeRootElement(encoded(file).constData(), key.constData());
}

CustomKeyInfo keyRecord(xmlInterface &xml, const QString &layerFile, int index, int keyCode)
{
    CustomKeyInfo record;
    // Starts as "-1", the marker the callers read as no record.
    xmltext::copyField(record.keyCode, "-1");
    xml.readKeyRecord(encoded(layerFile).constData(), number(index).constData(),
        number(keyCode).constData(), &record);
    return record;
}

bool isFn1Record(const CustomKeyInfo &record)
{
    return xmltext::readNumber(record.operateType) == 0
        && xmltext::readNumber(record.Value) == Fn1Value;
}

QList<CustomKeyInfo> shownRecords(xmlInterface &xml, const QString &layerFile, int index)
{
    QStringList codes;
    xml.listKeyCodes(encoded(layerFile).constData(), number(index).constData(), codes);
    // A code listed more than once is read only once.
    codes.removeDuplicates();
    QList<CustomKeyInfo> records;
    for (const QString &code : qAsConst(codes)) {
        const CustomKeyInfo record = keyRecord(xml, layerFile, index, code.toInt());
        if (xmltext::readNumber(record.keyCode) == -1)
            continue; // no record, or a gap entry of a preset
        records.append(record);
    }
    return records;
}

bool applyPreset(xmlInterface &xml, const Paths &paths, int layer, int index, const QString &model,
    int layout, bool dedicatedFn1)
{
    static const char *const suffixes[] = { "_DefQWERTY.xml", "_DefMac.xml", "_DefDvorak.xml" };
    // A layout outside QWERTY..Dvorak falls back to the QWERTY preset.
    const char *suffix = layout >= QWERTY && layout <= Dvorak ? suffixes[layout - 1] : suffixes[0];
    const QString presetName = model + QLatin1String(suffix);
    // The store reads plain files: the preset is copied out of the resources first.
    QTemporaryDir folder;
    if (!folder.isValid())
        return false;
    const QString copy = folder.filePath(presetName);
    if (!QFile::copy(QLatin1String(kPresetFolder) + presetName, copy))
        return false;
    IndexNameList configs;
    xml.listProfileConfigs(encoded(copy).constData(), configs);
    // A preset with no config returns false before the store has been changed.
    if (configs.isEmpty())
        return false;

    const QString current = paths.layer(layer);
    const QString other = paths.otherLayer(layer);
    const QByteArray key = number(index);
    // The current layer's config is replaced by the preset's first config at this index.
    xml.removeRootElement(encoded(current).constData(), key.constData());
    xml.copyProfileConfig(
        encoded(current).constData(), index, encoded(copy).constData(), configs.first().index);

    QStringList codes;
    xml.listKeyCodes(encoded(other).constData(), key.constData(), codes);
    // FN1 records in the other layer are removed, except the dedicated FN1 key's on dedicated
    // models; those models then get FN1 and Esc appended there.
    for (const QString &code : qAsConst(codes)) {
        if (dedicatedFn1 && code.toInt() == DedicatedFn1Key)
            continue;
        if (isFn1Record(keyRecord(xml, other, index, code.toInt())))
            xml.removeKeyRecord(
                encoded(other).constData(), key.constData(), code.toUtf8().constData());
    }
    if (dedicatedFn1) {
        appendFn1(xml, other, index);
        appendEsc(xml, other, index);
    }
    return true;
}

void cleanLayer(
    xmlInterface &xml, const Paths &paths, int layer, int index, bool keepFn1, bool dedicatedFn1)
{
    const QString current = paths.layer(layer);
    const QString other = paths.otherLayer(layer);
    const QByteArray key = number(index);
    const QByteArray name = "Profile" + key;
    // The current layer is rebuilt empty under the name Profile followed by the index; the other
    // layer keeps its config.
    xml.removeRootElement(encoded(current).constData(), key.constData());
    xml.addProfileConfig(
        encoded(current).constData(), key.constData(), name.constData(), "", "", 0);
    if (dedicatedFn1) {
        // On dedicated models, Esc is appended to both layer files, and FN1 to both only when
        // keepFn1 is set.
        if (keepFn1) {
            appendFn1(xml, paths.defaultLayer, index);
            appendFn1(xml, paths.fn1Layer, index);
        }
        appendEsc(xml, paths.defaultLayer, index);
        appendEsc(xml, paths.fn1Layer, index);
    } else {
        appendRemap(xml, current, index, FnKey, "Fn", FnKey);
    }

    QStringList codes;
    xml.listKeyCodes(encoded(other).constData(), key.constData(), codes);
    codes.removeDuplicates();
    for (const QString &code : qAsConst(codes)) {
        const CustomKeyInfo record = keyRecord(xml, other, index, code.toInt());
        if (!isFn1Record(record))
            continue;
        // With keepFn1, each FN1 assignment of the other layer is copied into the rebuilt layer
        // with the same code and label; without it, those assignments are removed from the other
        // layer.
        if (keepFn1) {
            appendRemap(
                xml, current, index, xmltext::readNumber(record.keyCode), record.keyChar, Fn1Value);
        } else {
            xml.removeKeyRecord(
                encoded(other).constData(), key.constData(), code.toUtf8().constData());
        }
    }
}

bool emptyKey(xmlInterface &xml, const Paths &paths, int layer, int index, int keyCode)
{
    const CustomKeyInfo record = keyRecord(xml, paths.layer(layer), index, keyCode);
    // Returns false when the layer has no record for the key, and changes nothing.
    if (xmltext::readNumber(record.keyCode) == -1)
        return false;
    const QByteArray key = number(index);
    const QByteArray code = number(keyCode);
    // An FN1 record is removed from both layers, since setFn1Key writes it to both.
    if (isFn1Record(record)) {
        for (const QString &file : { paths.defaultLayer, paths.fn1Layer })
            xml.removeKeyRecord(encoded(file).constData(), key.constData(), code.constData());
    }
    xml.removeKeyRecord(encoded(paths.layer(layer)).constData(), key.constData(), code.constData());
    return true;
}

void setFn1Key(xmlInterface &xml, const Paths &paths, int index, int keyCode, const QString &label)
{
    const QByteArray key = number(index);
    const QByteArray code = number(keyCode);
    // Any existing record for the key is removed from each layer before the FN1 record is
    // appended.
    for (const QString &file : { paths.defaultLayer, paths.fn1Layer }) {
        xml.removeKeyRecord(encoded(file).constData(), key.constData(), code.constData());
        appendRemap(xml, file, index, keyCode, label.toUtf8(), Fn1Value);
    }
}

bool exportConfig(xmlInterface &xml, const Paths &paths, int index, const QString &exportPath,
    bool replace, ExportFile::Failure *failure)
{
    QTemporaryDir folder;
    if (!folder.isValid())
        return false;
    const QByteArray staged = encoded(folder.filePath(QStringLiteral("export.xml")));
    const QByteArray key = number(index);
    xml.createFile(staged.constData());
    // Both layers are exported into one staged file, Default first and then FN1; either failure
    // returns false before anything is placed at exportPath.
    if (!xml.exportProfileConfig(encoded(paths.defaultLayer).constData(), staged.constData(),
            key.constData(), nullptr, false)
        || !xml.exportProfileConfig(encoded(paths.fn1Layer).constData(), staged.constData(),
            key.constData(), nullptr, true))
        return false;
    QByteArray bytes;
    return readWhole(QFile::decodeName(staged), &bytes)
        && ExportFile::place(exportPath, bytes, replace, failure);
}

bool importConfig(xmlInterface &xml, const Paths &paths, const QString &sourcePath, int listIndex,
    const QString &name, bool dedicatedFn1)
{
    const QByteArray source = encoded(sourcePath);
    IndexNameList configs;
    xml.listProfileConfigs(source.constData(), configs);
    // A source must hold one or two configs, each a "config" element whose index attribute matches
    // its listed index; three configs are refused before any file changes.
    if (configs.isEmpty() || configs.size() > 2)
        return false;
    for (const IndexNamePair &pair : qAsConst(configs)) {
        const XmlRootChild child = xml.findRootElement(source.constData(), pair.index);
        if (!child || child->ValueStr() != "config"
            || xmltext::readNumber(child->Attribute("index")) != xmltext::readNumber(pair.index))
            return false;
    }

    const Snapshot before({ paths.list, paths.defaultLayer, paths.fn1Layer });
    const QByteArray key = number(listIndex);
    xml.addMacroEntry(encoded(paths.list).constData(), key.constData(), name.toUtf8().constData());
    xml.copyProfileConfig(encoded(paths.defaultLayer).constData(), listIndex, source.constData(),
        configs.at(0).index);
    // A second config becomes the FN1 layer; with only one, the FN1 layer gets a fresh default
    // layer.
    if (configs.size() == 2) {
        xml.copyProfileConfig(encoded(paths.fn1Layer).constData(), listIndex, source.constData(),
            configs.at(1).index);
    } else {
        const QByteArray layerName = "Profile" + key;
        xml.addProfileConfig(
            encoded(paths.fn1Layer).constData(), key.constData(), layerName.constData(), "", "", 0);
        appendDefaultKeys(xml, paths.fn1Layer, listIndex, dedicatedFn1);
    }

    IndexNameList entries;
    xml.listMacroEntries(encoded(paths.list).constData(), entries);
    bool listed = false;
    for (const IndexNamePair &entry : qAsConst(entries))
        listed |= xmltext::readNumber(entry.index) == listIndex;
    // Succeeds only if the list entry and both layer configs are present; otherwise all three
    // files are put back as they were.
    if (listed && hasConfig(xml, paths.defaultLayer, listIndex)
        && hasConfig(xml, paths.fn1Layer, listIndex))
        return true;
    before.restore();
    return false;
}

} // namespace OnboardFiles
