// Device list: one device link per connected device, opened and closed as devices come
// and go.
#include "ddevicepage.h"

#include "ddevicekeyboardlink.h"
#include "mainhidinterface.h"

#include <QDebug>

bool DDevicePage::updateHidDeviceList(QList<hidStructInfo> list)
{
    m_hidDeviceList = list;
    m_hidInfoMap.clear();
    m_newHidPathList.clear();
    bool built = false;
    for (const hidStructInfo &info : qAsConst(list)) {
        const QString path = QString::fromLatin1(info.hidPath);
        m_hidInfoMap.insert(path, info);
        m_newHidPathList << path;
        if (!m_isDeviceListBuilt)
            createDeviceLink(info);
    }
    if (!m_isDeviceListBuilt && !m_deviceLinkMap.isEmpty()) {
        m_isDeviceListBuilt = true;
        m_oldHidPathList = m_newHidPathList;
        loadFirstDevice();
        built = true;
    }
    emit sigHidDeviceListUpdate(list);
    return built;
}

void DDevicePage::handleHidDeviceChange(bool isInsert, QString hidPath)
{
    Q_UNUSED(hidPath)
    if (isInsert) {
        qDebug().noquote() << "------------------------------------------ "
                              "****************************** Keyboard [ Insert ] "
                              "****************************** "
                              "--------------------------------------------";
        for (const QString &path : qAsConst(m_newHidPathList)) {
            if (m_oldHidPathList.contains(path))
                continue;
            m_oldHidPathList << path;
            qDebug().noquote() << "------------------------------------------ InsertHidPath "
                                  "FindHidPath:"
                               << path;
            createDeviceLink(m_hidInfoMap.value(path));
            return;
        }
        return;
    }
    qDebug().noquote() << "------------------------------------------ "
                          "****************************** Keyboard [ OutPut ] "
                          "****************************** "
                          "--------------------------------------------";
    for (const QString &oldPath : qAsConst(m_oldHidPathList)) {
        if (m_newHidPathList.contains(oldPath))
            continue;
        const QString path = oldPath; // the list changes below
        m_oldHidPathList.removeOne(path);
        qDebug().noquote() << "------------------------------------------OutPutHidPath "
                              "FindHidPath:"
                           << path;
        closeDeviceLink(path);
        if (m_deviceLinkMap.isEmpty()) {
            m_isDeviceListBuilt = false;
            m_isDeviceLoaded = false;
            m_currentHidPath.clear();
        } else if (path == m_currentHidPath) {
            m_currentHidPath = m_newHidPathList.value(0);
        }
        return;
    }
}

void DDevicePage::loadFirstDevice()
{
    if (m_hidDeviceList.isEmpty() || m_isDeviceLoaded)
        return;
    m_isDeviceLoaded = true;
    m_currentHidPath = QString::fromLatin1(m_hidDeviceList.first().hidPath);
}

void DDevicePage::onHomePageDeviceItemClicked(QString hidPath)
{
    if (m_deviceLinkMap.contains(hidPath))
        m_currentHidPath = hidPath;
}

void DDevicePage::createDeviceLink(const hidStructInfo &info)
{
    const QString path = QString::fromLatin1(info.hidPath);
    // A link made anew for a path replaces the old one, whose device is closed first.
    delete m_deviceLinkMap.take(path);
    auto *link = new DDeviceKeyboardLink(++m_deviceLinkCount);
    if (m_isUpgradePending && path == m_upgradeHidPath)
        link->setStoredSerialNumber(m_upgradeSerialNumber);
    connect(link, &DDeviceKeyboardLink::sigCloseWindowForThis, this,
        &DDevicePage::sigCloseWindowForThis_DevicePage);
    connect(link, &DDeviceKeyboardLink::sigCustomEventChangProfile, this,
        &DDevicePage::onCustomEventChangProfile);
    connect(link, &DDeviceKeyboardLink::sigMouseActivatesSniperKey, this,
        &DDevicePage::onMouseActivatesSniperKey);
    connect(link, &DDeviceKeyboardLink::sigMouseTriggeredDPIkey, this,
        &DDevicePage::onMouseTriggeredDPIkey);
    connect(link, &DDeviceKeyboardLink::sigRuningOnboard0x19Cmd, this,
        &DDevicePage::onRuningOnboard0x19Cmd);
    connect(link, &DDeviceKeyboardLink::sigRuningOnboard0x18Cmd, this,
        &DDevicePage::onRuningOnboard0x18Cmd);
    connect(link, &DDeviceKeyboardLink::sigRuningMouse0x47Cmd, this,
        &DDevicePage::onRuningMouse0x47Cmd);
    m_deviceLinkMap.insert(path, link);
    link->openDevice(info);
}

void DDevicePage::closeDeviceLink(const QString &path)
{
    // The link's destructor closes the device and waits for its transport thread.
    DDeviceKeyboardLink *link = m_deviceLinkMap.take(path);
    if (link == m_deviceLink) {
        m_deviceLink = nullptr;
        m_hidInterface = nullptr;
    }
    delete link;
    m_hidInfoMap.remove(path);
}

void DDevicePage::onCustomEventChangProfile(int changeProfileIndex)
{
    if (DDeviceKeyboardLink *link = m_deviceLinkMap.value(m_currentHidPath))
        link->setCurrentProfileIndex(changeProfileIndex);
}
