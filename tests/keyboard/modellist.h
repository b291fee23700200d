#pragma once

#include "ddatamanager.h"
#include "xmlinterface.h"

#include <QFile>
#include <QTemporaryDir>

// Hands the shipped model list to the data manager, as the main window does at start.
// Returns the model names in list order.
inline QStringList registerShippedModels()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("hidList.xml");
    QFile::copy(":/images/configDir/hidList.xml", path);
    QList<HidListInfo> list;
    xmlInterface xml;
    xml.readHidList(QFile::encodeName(path).constData(), list);
    QMap<QString, HidListInfo> map;
    QStringList names;
    for (const HidListInfo &info : list) {
        map.insert(QString::fromUtf8(info.hidName), info);
        names << QString::fromUtf8(info.hidName);
    }
    DDataManager::getInstance()->setHidInfoMap(map);
    return names;
}

// The keyboard models of the shipped list.
inline QStringList shippedKeyboards()
{
    QStringList keyboards;
    const auto map = DDataManager::getInstance()->getHidInfoMap();
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        if (qstrcmp(it->hidType, "keyboard") == 0)
            keyboards << it.key();
    }
    return keyboards;
}
