#include "ddevicepage.h"

#include "ddevicekeyboardlink.h"
#include "mainhidinterface.h"

#include <QDebug>

#include <cstring>

DDevicePage::DDevicePage(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DDevicePage"));
    connect(this, &DDevicePage::sigHomePageDeviceItemClicked, this,
        &DDevicePage::onHomePageDeviceItemClicked);
    connect(this, &DDevicePage::sigMacroListHaveChangedSendToDevice, this,
        &DDevicePage::onMacroListHaveChangedSendToDevice);
    connect(this, &DDevicePage::sigHookKeyboardRecviveStreamToDevice, this,
        &DDevicePage::onHookKeyboardRecviveStreamToDevice);
}

DDevicePage::~DDevicePage()
{
    // Each link closes its device and ends its transport thread.
    qDeleteAll(m_deviceLinkMap);
}

void DDevicePage::setXmlInterface(const char *macroFilePath, xmlInterface *xml)
{
    std::memset(m_macroFilePath, 0, sizeof m_macroFilePath);
    if (macroFilePath)
        std::strncpy(m_macroFilePath, macroFilePath, sizeof m_macroFilePath - 1);
    m_xml = xml;
}

void DDevicePage::setMainWidget(QWidget *window)
{
    m_mainWidget = window;
}

bool DDevicePage::updateHidDeviceList(QList<hidStructInfo> list)
{
    m_hidDeviceList = list;
    m_hidInfoMap.clear();
    m_newHidPathList.clear();
    bool built = false;
    if (m_isDeviceListBuilt) {
        for (const hidStructInfo &info : qAsConst(list)) {
            const QString path = QString::fromLatin1(info.hidPath);
            m_hidInfoMap.insert(path, info);
            m_newHidPathList << path;
        }
    } else {
        for (const hidStructInfo &info : qAsConst(list)) {
            const QString path = QString::fromLatin1(info.hidPath);
            m_hidInfoMap.insert(path, info);
            m_newHidPathList << path;
            createDeviceLink(info);
        }
        if (!m_deviceLinkMap.isEmpty()) {
            m_isDeviceListBuilt = true;
            m_oldHidPathList = m_newHidPathList;
            loadFirstDevice();
            built = true;
        }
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

void DDevicePage::setUpgradePending(bool pending, QString path, QString serialNumber)
{
    m_isUpgradePending = pending;
    m_upgradeHidPath = path;
    m_upgradeSerialNumber = serialNumber;
}

int DDevicePage::askSaveLightEffect()
{
    // Nothing can be unsaved until the lighting view exists: nothing to keep.
    return 2;
}

void DDevicePage::saveLightEffect() { }

void DDevicePage::applyTheme() { }

void DDevicePage::retranslate() { }

void DDevicePage::onHomePageDeviceItemClicked(QString hidPath)
{
    if (m_deviceLinkMap.contains(hidPath))
        m_currentHidPath = hidPath;
}

void DDevicePage::onMacroListHaveChangedSendToDevice(QString strMacroIndex, QString strMacroName)
{
    Q_UNUSED(strMacroIndex)
    Q_UNUSED(strMacroName)
}

void DDevicePage::onHookKeyboardRecviveStreamToDevice(int dataFrom, int keyCode, int flag)
{
    Q_UNUSED(dataFrom)
    Q_UNUSED(keyCode)
    Q_UNUSED(flag)
}

void DDevicePage::onCustomEventChangProfile(int changeProfileIndex)
{
    if (DDeviceKeyboardLink *link = m_deviceLinkMap.value(m_currentHidPath))
        link->setCurrentProfileIndex(changeProfileIndex);
}

void DDevicePage::onMouseActivatesSniperKey(bool set)
{
    m_sniperActive = set;
}

void DDevicePage::onMouseTriggeredDPIkey() { }

void DDevicePage::onRuningOnboard0x19Cmd() { }

void DDevicePage::onRuningOnboard0x18Cmd() { }

void DDevicePage::onRuningMouse0x47Cmd() { }

void DDevicePage::createDeviceLink(const hidStructInfo &info)
{
    const QString path = QString::fromLatin1(info.hidPath);
    // A link made anew for a path replaces the old one, whose device is closed first.
    delete m_deviceLinkMap.take(path);
    auto *link = new DDeviceKeyboardLink(m_nextDeviceIndex++);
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
    delete m_deviceLinkMap.take(path);
    m_hidInfoMap.remove(path);
}
