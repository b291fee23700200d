/*
 * Finds keyboard bootloaders among the HID devices hidapi enumerates and exchanges fixed-size
 * reports with one of them through a single handle. A device qualifies by its vendor and product
 * ids or by those ids appearing as text in its path, and both checks read the same table. open
 * replaces any handle held before, and the destructor closes it.
 */
#include "bootloaderport.h"

#include <hidapi.h>

namespace {

struct IdPair
{
    unsigned short vendorId;
    unsigned short productId;
    const char *vendorText;
    const char *productText;
};

// Each pair is held as numbers for isBootloaderId and as text for isBootloaderPath.
constexpr IdPair kBootloaderIds[] = {
    { 0x0416, 0x3F00, "0416", "3f00" },
    { 0x0416, 0x3F02, "0416", "3f02" },
    { 0x0C45, 0x6565, "0C45", "6565" },
    { 0x0C45, 0x4560, "0C45", "4560" },
};

// hidapi on hidraw. The caller has set up the HID library.
class HidBootloaderPort final : public BootloaderPort
{
public:
    ~HidBootloaderPort() override { close(); }

    QStringList findBootloaders() override
    {
        QStringList paths;
        hid_device_info *list = hid_enumerate(0, 0);
        // The contains check keeps each path once even if the enumeration yields it repeatedly.
        for (hid_device_info *cur = list; cur; cur = cur->next) {
            const QString path = QString::fromLocal8Bit(cur->path);
            if ((isBootloaderId(cur->vendor_id, cur->product_id) || isBootloaderPath(path))
                && !paths.contains(path))
                paths << path;
        }
        hid_free_enumeration(list);
        return paths;
    }

    bool open(const QString &path) override
    {
        close();
        m_handle = hid_open_path(path.toLocal8Bit().constData());
        return m_handle != nullptr;
    }

    bool isOpen() const override { return m_handle != nullptr; }

    bool write(const QByteArray &report) override
    {
        // A report of any other length is refused without touching the device, so a 63-byte array
        // returns false.
        if (!m_handle || report.size() != ReportSize)
            return false;
        return hid_write(m_handle, reinterpret_cast<const unsigned char *>(report.constData()),
                   size_t(report.size()))
            == ReportSize;
    }

    QByteArray read(int timeoutMs) override
    {
        if (!m_handle)
            return QByteArray();
        unsigned char buffer[ReportSize] = {};
        const int count = hid_read_timeout(m_handle, buffer, ReportSize, timeoutMs);
        if (count < 0)
            return QByteArray();
        // A timeout gives an empty but non-null array, unlike the null one for a failed read, so
        // callers can tell waiting from a lost device.
        if (count == 0)
            return QByteArray("");
        // The buffer was zero-filled, so a shorter report still comes back as ReportSize bytes
        // with a zeroed tail.
        QByteArray reply(reinterpret_cast<const char *>(buffer), ReportSize);
        return reply;
    }

    void close() override
    {
        if (m_handle)
            hid_close(m_handle);
        // Clearing the handle makes a second close, such as the destructor's, do nothing.
        m_handle = nullptr;
    }

private:
    hid_device *m_handle = nullptr;
};

} // namespace

bool BootloaderPort::isBootloaderPath(const QString &path)
{
    for (const IdPair &pair : kBootloaderIds) {
        // Both texts may sit anywhere in the path, in either order and letter case.
        if (path.contains(QLatin1String(pair.vendorText), Qt::CaseInsensitive)
            && path.contains(QLatin1String(pair.productText), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

bool BootloaderPort::isBootloaderId(unsigned short vendorId, unsigned short productId)
{
    for (const IdPair &pair : kBootloaderIds) {
        if (pair.vendorId == vendorId && pair.productId == productId)
            return true;
    }
    return false;
}

std::unique_ptr<BootloaderPort> BootloaderPort::create()
{
    return std::make_unique<HidBootloaderPort>();
}
