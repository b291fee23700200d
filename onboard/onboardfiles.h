#pragma once

#include "exportfile.h"

#include "xmlrecords.h"

#include <QList>
#include <QString>
#include <QStringList>

class xmlInterface;

// The three onboard files of one device and every change the onboard editor makes to
// them, over the XML store. The list file holds the configurations (index and name) and
// the one selected last; each layer file holds one `config` per configuration: the
// Default layer in one file, the FN1 layer in the other.
namespace OnboardFiles {

// Longest configuration name the store keeps, in bytes of UTF-8.
constexpr int MaxNameBytes = 63;
// Layers of a configuration.
constexpr int DefaultLayer = 0;
constexpr int Fn1Layer = 1;
// The layout presets.
enum Layout { QWERTY = 1, Mac = 2, Dvorak = 3 };

struct Paths
{
    QString list; // quorexOnboardProFile.xml
    QString defaultLayer; // OnboardDefaultProFile.xml
    QString fn1Layer; // OnboardFN1ProFile.xml

    // The file of layer 0 (Default) or 1 (FN1), and the file of the other layer.
    QString layer(int layer) const { return layer == Fn1Layer ? fn1Layer : defaultLayer; }
    QString otherLayer(int layer) const { return layer == Fn1Layer ? defaultLayer : fn1Layer; }
};

// The three files in a device's onboard folder.
Paths pathsIn(const QString &folder);

// Creates the three files empty. A layer file that exists already is first kept as
// "<file>.bak" (so a lost list file costs no layer); false when a copy or a file could
// not be written.
bool createFiles(xmlInterface &xml, const Paths &paths);

// The index a new configuration takes: 1 when the list is empty or lacks 1, else the
// first free index after a gap, else the highest plus 1. ({1,2,4} -> 3, {2,3} -> 1.)
int nextConfigIndex(const IndexNameList &entries);
// "NewConfig<n>" for the index, or for the next number after it whose name is not in use.
QString generatedName(int index, const QStringList &namesInUse);
// The name as the list file stores it: UTF-8, at most MaxNameBytes bytes.
bool fitsStoredName(const QString &name);

// The key records of a new configuration's layer: the Fn record, or on the
// dedicated-FN1 model the FN1 record of key 251 and the Esc record of key 41.
void appendDefaultKeys(xmlInterface &xml, const QString &layerFile, int index, bool dedicatedFn1);
// Appends layer `index` with the default key records to the Default file, then the FN1 file.
void writeDefaultConfig(xmlInterface &xml, const Paths &paths, int index, bool dedicatedFn1);
// Removes layer `index` from the Default file, then the FN1 file.
void removeConfig(xmlInterface &xml, const Paths &paths, int index);

// Loads the model's preset into layer `layer` of configuration `index` and takes the FN1
// keys out of the other layer (the dedicated FN1 key excepted, which the other layer then
// gets again with the Esc key). The preset is read first: false, with nothing changed,
// when the model has no such preset or it holds no configuration.
bool applyPreset(xmlInterface &xml, const Paths &paths, int layer, int index, const QString &model,
    int layout, bool dedicatedFn1);
// Empties layer `layer` of configuration `index` down to its fixed keys. keepFn1: the FN1
// keys of the other layer are kept (copied into this layer); otherwise they are removed
// from the other layer too.
void cleanLayer(
    xmlInterface &xml, const Paths &paths, int layer, int index, bool keepFn1, bool dedicatedFn1);

// Removes the key's record from layer `layer` (and from both layers when it is an FN1
// key); false when the layer has no record of the key.
bool emptyKey(xmlInterface &xml, const Paths &paths, int layer, int index, int keyCode);
// Makes the key an FN1 key in both layers.
void setFn1Key(xmlInterface &xml, const Paths &paths, int index, int keyCode, const QString &label);

// The records a layer shows: the first record of every key code in file order, gap
// entries left out.
QList<CustomKeyInfo> shownRecords(xmlInterface &xml, const QString &layerFile, int index);
// The key's first record in the layer; keyCode "-1" when there is none.
CustomKeyInfo keyRecord(xmlInterface &xml, const QString &layerFile, int index, int keyCode);
bool isFn1Record(const CustomKeyInfo &record);

// Writes configuration `index` to `exportPath` as a file of its own: the Default layer
// under the index, then the FN1 layer under index + 1. A file already there is replaced
// whole (atomically) only with `replace` (the user agreed), and never a link, a folder or
// a file of the program's own (ExportFile::place); false, with nothing written, when the
// file could not be written (*failure, when given, says why it could not be put in place).
bool exportConfig(xmlInterface &xml, const Paths &paths, int index, const QString &exportPath,
    bool replace = false, ExportFile::Failure *failure = nullptr);

// Adds the configuration of an export file under list index `listIndex` and `name`: its
// first `config` becomes the Default layer, its second (or, when it has one only, a
// default FN1 layer) the FN1 layer. A file that holds anything but one or two `config`
// elements, or a write that fails, leaves all three files as they were and gives false.
bool importConfig(xmlInterface &xml, const Paths &paths, const QString &sourcePath, int listIndex,
    const QString &name, bool dedicatedFn1);

} // namespace OnboardFiles
