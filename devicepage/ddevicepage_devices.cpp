// Device list: one device link per connected device, opened and closed as devices come
// and go.
#include "ddevicepage.h"

#include "ddevicekeyboardlink.h"
#include "dperformancepage.h"
#include "lightdealmain.h"
#include "mouselightdealmain.h"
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
    const hidStructInfo first = m_hidDeviceList.first();
    m_currentHidPath = QString::fromLatin1(first.hidPath);
    if (!m_deviceLinkMap.contains(m_currentHidPath))
        return;
    buildDeviceView(first);
    onInitLoadHid(QString::fromLatin1(first.hidName), 0);
}

void DDevicePage::onHomePageDeviceItemClicked(QString hidPath)
{
    if (!m_deviceLinkMap.contains(hidPath) || hidPath == m_currentHidPath)
        return;
    m_currentHidPath = hidPath;
    const hidStructInfo info = m_hidInfoMap.value(hidPath);
    buildDeviceView(info);
    onInitLoadHid(QString::fromLatin1(info.hidName), 1);
}

void DDevicePage::closeDeviceLink(const QString &path)
{
    // The link's destructor closes the device and waits for its transport thread.
    DDeviceKeyboardLink *link = m_deviceLinkMap.take(path);
    if (link && link == m_deviceLink) {
        // Nothing may keep writing to the transport that goes with the link.
        m_lightDealMain->setSendToDeviceEnabled(false);
        m_lightDealMain->setHidInterface(nullptr);
        m_mouseLightDealMain->setSendToDeviceEnabled(false);
        m_mouseLightDealMain->setHidInterface(nullptr);
        m_performancePage->setInterfaces(nullptr, m_xml);
        m_deviceLink = nullptr;
        m_hidInterface = nullptr;
    }
    delete link;
    m_hidInfoMap.remove(path);
}
