// The scanning role of MainHidInterFace: finding the supported devices and asking each
// for its information.
#include "ddatamanager.h"
#include "deviceinforeply.h"
#include "hidcmdframe.h"
#include "hidinterfacerules.h"
#include "hidlibrary.h"
#include "mainhidinterface.h"

#include <QDeadlineTimer>
#include <QDebug>

#include <cstring>

#include <hidapi/hidapi.h>
#include "debuglines.h"

namespace {

constexpr int kOpenAttempts = 4;
constexpr qint64 kReplyWaitMs = 250;
// A device that answers with its build date again and again is asked this many more
// times at most; the first scan runs on the GUI thread and must end.
constexpr int kBuildDateRepeats = 4;

const char *const kNoAnswerName = "Keyboard Name";
const char *const kOpenErrorName = "Open error";
const char *const kUnnamedDevice = "Hid Name";

int hexNumber(const char *text)
{
    QString digits = QString::fromLatin1(text).trimmed();
    if (digits.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        digits = digits.mid(2);
    bool ok = false;
    const int value = digits.toInt(&ok, 16);
    return ok ? value : -1;
}

QByteArray latin1(const wchar_t *text)
{
    return text ? QString::fromWCharArray(text).toLatin1() : QByteArray();
}

// The text between the first "-" and the first "," of a key text.
QString boardCodeOf(const QString &key)
{
    const int dash = key.indexOf(QLatin1Char('-'));
    const int comma = key.indexOf(QLatin1Char(','));
    if (dash < 0 || comma <= dash)
        return QString();
    return key.mid(dash + 1, comma - dash - 1);
}

} // namespace

void MainHidInterFace::setSupportHidList(const QStringList &names)
{
    std::lock_guard<std::mutex> lock(m_publishMutex);
    m_supportHidNames = names;
}

QList<hidStructInfo> MainHidInterFace::getHidStructList() const
{
    std::lock_guard<std::mutex> lock(m_publishMutex);
    return m_hidStructList;
}

QList<HidFirmwareInfo> MainHidInterFace::getDeviceInfoList() const
{
    std::lock_guard<std::mutex> lock(m_publishMutex);
    return m_deviceInfoList;
}

QMap<QString, QString> MainHidInterFace::getFirmwareInfoMap() const
{
    std::lock_guard<std::mutex> lock(m_publishMutex);
    return m_firmwareInfoMap;
}

void MainHidInterFace::getHidList(int reason)
{
    std::lock_guard<std::mutex> scanLock(m_scanMutex);
    m_isScanning = true;
    // A full scan starts afresh: every path present is new to it.
    if (reason == FullScan) {
        m_pathMap.clear();
        m_infoTextMap.clear();
        m_infoMap.clear();
        m_previousPaths.clear();
    }

    const QList<HidSupportInfo> support = DDataManager::getInstance()->getSupportHidList();
    QStringList currentPaths;
    hid_device_info *devices = HidLibrary::ensureInitialised() ? hid_enumerate(0, 0) : nullptr;
    for (hid_device_info *cur = devices; cur; cur = cur->next) {
        const QString path = QString::fromLatin1(cur->path ? cur->path : "");
        const HidSupportInfo *match = nullptr;
        for (const HidSupportInfo &entry : support) {
            qCDebug(velmarkDebug).noquote() << "-------------------------- ************** cur_dev->path:"
                               << path;
            if (hexNumber(entry.Vid) == cur->vendor_id && hexNumber(entry.Pid) == cur->product_id
                && HidInterfaceRules::isVendorInterface(*cur)) {
                match = &entry;
                break;
            }
        }
        // A hidraw node lists one entry per top-level collection; it is one interface.
        if (!match || currentPaths.contains(path))
            continue;
        qCDebug(velmarkDebug).noquote() << "-------------------------- ************** vidNum:" << cur->vendor_id
                           << " pidNum : " << cur->product_id << "  nucName:" << match->nucName;
        currentPaths << path;
        if (!m_previousPaths.contains(path)) {
            hidStructInfo record;
            record.vendorId = cur->vendor_id;
            record.productId = cur->product_id;
            HidTextField::copy(record.hidPath, path.toLatin1());
            HidTextField::copy(record.manufacturer, latin1(cur->manufacturer_string));
            HidTextField::copy(record.product, latin1(cur->product_string));
            HidTextField::copy(record.hidName, kUnnamedDevice);
            record.kind = match->type;
            m_pathMap.insert(path, record);
        }
    }
    hid_free_enumeration(devices);

    // Whatever the reason of the scan, the lists follow what is there now: a device may
    // leave and come back, or two may come and go together, between two scans. Every path
    // handled before and gone now is forgotten; every path not handled before is asked,
    // in the order of the enumeration.
    for (const QString &gone : qAsConst(m_previousPaths)) {
        if (currentPaths.contains(gone))
            continue;
        m_pathMap.remove(gone);
        m_infoTextMap.remove(gone);
        m_infoMap.remove(gone);
    }
    for (const QString &path : qAsConst(currentPaths)) {
        if (m_previousPaths.contains(path))
            continue;
        ++m_deviceQueryNum;
        keepOrDropQueried(path, getHidDeviceInfo(path));
    }

    {
        std::lock_guard<std::mutex> lock(m_publishMutex);
        m_hidStructList = m_pathMap.values();
        m_firmwareInfoMap.clear();
        for (const InfoText &text : qAsConst(m_infoTextMap))
            m_firmwareInfoMap.insert(text.key, text.value);
        m_deviceInfoList = m_infoMap.values();
    }
    // Each path present now has been handled: the next scan knows them all.
    m_previousPaths = currentPaths;

    emit sigGetHidListSuccessful();
    m_isScanning = false;
    qCDebug(velmarkDebug).noquote() << "\n\n---------------------------------------------------- ***** [ "
                          "Main_thread Get hid list over ] ****** "
                          "----------------------------------------------------\n\n";
}

void MainHidInterFace::keepOrDropQueried(const QString &path, const QString &modelName)
{
    bool supported;
    {
        std::lock_guard<std::mutex> lock(m_publishMutex);
        supported = m_supportHidNames.contains(modelName);
    }
    auto record = m_pathMap.find(path);
    if (!supported || record == m_pathMap.end()) {
        m_pathMap.remove(path);
        return;
    }
    HidTextField::copy(record->hidName, modelName.toLatin1());
    HidTextField::copy(record->boardCode, boardCodeOf(m_infoTextMap.value(path).key).toLatin1());
}

QString MainHidInterFace::getHidDeviceInfo(const QString &path)
{
    QString result = QLatin1String(kNoAnswerName);
    hid_device_ *device = nullptr;
    if (HidLibrary::ensureInitialised()) {
        const QByteArray pathBytes = path.toLatin1();
        for (int attempt = 0; attempt < kOpenAttempts && !device; ++attempt)
            device = hid_open_path(pathBytes.constData());
    }
    if (!device) {
        qCDebug(velmarkDebug).noquote() << "\nUnable to open Hid\n";
        DDataManager::getInstance()->writeLog(
            QStringLiteral("Get hid device info start: [Open_path - Unable to open Hid]"));
        return QLatin1String(kOpenErrorName);
    }

    HidCmdFrame query(DeviceInfo0x0DCmd);
    query[0] = HidCmdFrame::reportIdFor(path);
    unsigned char reply[HidCmdFrame::Size];
    for (int buildDateReplies = 0;;) {
        hid_write(device, query.data(), HidCmdFrame::Size);
        hid_set_nonblocking(device, 1);
        // The answer is waited for up to the bound, and taken as soon as it arrives.
        QDeadlineTimer replyBound(kReplyWaitMs);
        std::memset(reply, 0, sizeof reply);
        if (hid_read_timeout(device, reply, sizeof reply, int(replyBound.remainingTime())) < 1
            || reply[1] != DeviceInfo0x0DCmd)
            break;

        bool terminated = false;
        const QString text = QString::fromLatin1(DeviceInfoReply::payloadText(reply, &terminated));
        const QString numbered = QStringLiteral("%1-%2").arg(m_deviceQueryNum).arg(text);
        if (numbered.contains(QLatin1Char(':'))) {
            DDataManager::getInstance()->writeLog(QStringLiteral(
                "Get hid device info start: [ReadFile 0x0d - Read_InfoError goto Loop]"));
            if (++buildDateReplies > kBuildDateRepeats)
                break;
            continue;
        }
        // Only a complete text of exactly six fields is an information answer.
        const QStringList fields = DeviceInfoReply::infoFields(text);
        if (!terminated || fields.isEmpty())
            break;

        const QString modelName = fields.at(4);
        result = modelName;
        HidFirmwareInfo info;
        HidTextField::copy(info.chipFamily, fields.at(0).toLatin1());
        HidTextField::copy(info.identifier1, fields.at(1).toLatin1());
        HidTextField::copy(info.identifier2, fields.at(2).toLatin1());
        HidTextField::copy(info.identifier3, fields.at(3).toLatin1());
        HidTextField::copy(info.hidName, modelName.toLatin1());
        HidTextField::copy(info.firmwareVersion, fields.at(5).toLatin1());
        HidTextField::copy(info.hidPath, path.toLatin1());
        m_infoMap.insert(path, info);

        // The build date follows as a second report of the same command, within the
        // same bound.
        std::memset(reply, 0, sizeof reply);
        if (hid_read_timeout(device, reply, sizeof reply, int(replyBound.remainingTime())) > 0
            && reply[1] == DeviceInfo0x0DCmd) {
            const QString buildDate = QString::fromLatin1(DeviceInfoReply::payloadText(reply));
            const QString key = QStringLiteral("%1-%2,%3")
                                    .arg(m_deviceQueryNum)
                                    .arg(fields.mid(0, 4).join(QString()), modelName);
            const QString value = QStringLiteral("%1---%2").arg(
                fields.at(5), DeviceInfoReply::buildDateText(buildDate));
            qCDebug(velmarkDebug).noquote() << "------------------------------- Key:" << key
                               << "  Value:" << value;
            m_infoTextMap.insert(path, InfoText { key, value });
        }
        break;
    }
    hid_close(device);
    return result;
}
