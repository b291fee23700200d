#include "hidinterfacerules.h"

#include <QMutex>
#include <QSet>

#include <hidapi/hidapi.h>

namespace {

constexpr int kVendorInterfaceNumber = 2;
constexpr unsigned short kVendorUsagePageFirst = 0xFF00;
constexpr unsigned char kDefaultReportId = 1;
constexpr unsigned char kCollectionReportId = 6;

// hidraw nodes that stand for a "col06" interface, filled while enumerating.
QMutex g_nodesMutex;
QSet<QString> g_collectionNodes;

bool isWindowsStylePath(const QString &path)
{
    return path.contains(QLatin1String("vid_"), Qt::CaseInsensitive)
        || path.contains(QLatin1String("mi_"), Qt::CaseInsensitive)
        || path.contains(QLatin1String("col"), Qt::CaseInsensitive);
}

} // namespace

bool HidInterfaceRules::isVendorInterface(const hid_device_info &info)
{
    const QString path = QString::fromLatin1(info.path ? info.path : "");
    if (path.contains(QLatin1String("mi_02")) || path.contains(QLatin1String("col06")))
        return true;
    if (path.isEmpty() || isWindowsStylePath(path))
        return false;
    if (info.interface_number == kVendorInterfaceNumber)
        return true;
    if (info.usage_page >= kVendorUsagePageFirst) {
        QMutexLocker lock(&g_nodesMutex);
        g_collectionNodes.insert(path);
        return true;
    }
    return false;
}

unsigned char HidInterfaceRules::reportId(const QString &path)
{
    if (path.contains(QLatin1String("col06"), Qt::CaseInsensitive))
        return kCollectionReportId;
    QMutexLocker lock(&g_nodesMutex);
    return g_collectionNodes.contains(path) ? kCollectionReportId : kDefaultReportId;
}

void HidInterfaceRules::forgetNodes()
{
    QMutexLocker lock(&g_nodesMutex);
    g_collectionNodes.clear();
}
