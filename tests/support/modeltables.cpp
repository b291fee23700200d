/*
 * Builds test fixtures for the device model code. loadModelTables reads the shipped model list
 * into the data manager's key-count and record maps, both keyed by model name. scanRecord and
 * supportEntry build records shaped like a device scan result and a supported-device entry.
 * resetUserConfigDir wipes and recreates the user configuration folder.
 */
#include "modeltables.h"

#include "ddatamanager.h"
#include "simhid.h"
#include "xmlinterface.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>

namespace testsupport {

void loadModelTables()
{
    QTemporaryDir dir;
    const QString copy = dir.filePath("hidList.xml");
    // The reader opens a file by name, and a Qt resource path is not one, so the list is first
    // copied to a real file that is removed along with dir.
    QFile::copy(":/images/configDir/hidList.xml", copy);
    xmlInterface xml;
    QList<HidListInfo> models;
    xml.readHidList(QFile::encodeName(copy).constData(), models);
    QMap<QString, int> keyNums;
    QMap<QString, HidListInfo> infos;
    // A model listed twice keeps its last record in both maps, since QMap::insert replaces.
    for (const HidListInfo &model : qAsConst(models)) {
        keyNums.insert(QString::fromUtf8(model.hidName), model.keyNum);
        infos.insert(QString::fromUtf8(model.hidName), model);
    }
    DDataManager::getInstance()->setKeyNumMap(keyNums);
    DDataManager::getInstance()->setHidInfoMap(infos);
}

hidStructInfo scanRecord(int device, const QByteArray &model, int kind)
{
    hidStructInfo info;
    HidTextField::copy(info.hidPath, simhid::path(device).toLatin1());
    HidTextField::copy(info.hidName, model);
    HidTextField::copy(info.boardCode, QByteArray("BOARD"));
    info.kind = kind;
    return info;
}

HidSupportInfo supportEntry(const char *pid, int type)
{
    HidSupportInfo entry;
    // qstrncpy cuts each text to its field's size and always ends it with a zero.
    qstrncpy(entry.Vid, "3E41", sizeof entry.Vid);
    qstrncpy(entry.Pid, pid, sizeof entry.Pid);
    entry.type = type;
    qstrncpy(entry.nucName, "VC", sizeof entry.nucName);
    return entry;
}

void resetUserConfigDir()
{
    const QString dir = DDataManager::getInstance()->getUserConfigDir();
    QDir(dir).removeRecursively();
    // Recreated empty, so later writes into the folder find it present.
    QDir().mkpath(dir);
}

} // namespace testsupport
