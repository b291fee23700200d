/*
 * Simulates a firmware bootloader on top of the simhid devices. plugBootloader plugs a device and
 * replaces its 0x0C answer with a lambda. That lambda takes statuses one at a time from a
 * per-device Script, which the test setters reach through the same scriptOf map. The blocks are
 * read back from simhid's log of written reports, either to rebuild the image or to count end
 * reports. BootloaderSwap watches a keyboard for 0x0B writes and, on its own thread's event loop,
 * unplugs the keyboard and plugs a bootloader in its place.
 */
#include "simbootloader.h"

#include "simhid.h"

#include <QMap>

#include <memory>
#include <mutex>

namespace simhid {

namespace {

// One Script is shared by the answer lambda, which runs inside hid_write on the program's thread,
// and by the test's setters, so it has its own mutex.
struct Script
{
    std::mutex mutex;
    QList<BootStatus> statuses;
    int replyDelayMs = 0;
};

std::mutex g_scriptsMutex;
QMap<int, std::shared_ptr<Script>> g_scripts;

// The script is created on first use, so the setters work on any device id. Entries are never
// removed from the map.
std::shared_ptr<Script> scriptOf(int device)
{
    std::lock_guard<std::mutex> lock(g_scriptsMutex);
    std::shared_ptr<Script> &script = g_scripts[device];
    if (!script)
        script = std::make_shared<Script>();
    return script;
}

bool isEndReport(const QByteArray &report)
{
    // A block number of 0xFFFF in bytes 3 and 4 marks the end report.
    return quint8(report.at(3)) == 0xFF && quint8(report.at(4)) == 0xFF;
}

} // namespace

int plugBootloader(unsigned short vendorId, unsigned short productId)
{
    InterfaceSpec spec;
    spec.vendorId = vendorId;
    spec.productId = productId;
    spec.interfaceTag = QStringLiteral("mi_00");
    spec.interfaceNumber = 0;
    spec.manufacturer = QStringLiteral("Bootloader");
    spec.product = QStringLiteral("USB Bootloader");
    spec.facts.infoText = QByteArray(); // answers nothing but blocks
    const int device = plug(spec);
    const std::shared_ptr<Script> script = scriptOf(device);
    {
        std::lock_guard<std::mutex> lock(script->mutex);
        script->statuses.clear();
    }
    setAnswer(device, 0x0C, [script](DeviceFacts &, const QByteArray &request) -> QList<Reply> {
        if (isEndReport(request))
            return {};
        // An exhausted or empty script accepts the block; Silent drops the reply altogether.
        BootStatus status = BootStatus::Accept;
        int delayMs = 0;
        {
            std::lock_guard<std::mutex> lock(script->mutex);
            if (!script->statuses.isEmpty())
                status = script->statuses.takeFirst();
            delayMs = script->replyDelayMs;
        }
        if (status == BootStatus::Silent)
            return {};
        QByteArray reply(ReportSize, '\0');
        reply[0] = 0x01;
        reply[1] = 0x0C;
        // Byte 2 carries the status code. Bytes 3 and 4 echo the block number so the program can
        // match each reply to its block.
        reply[2] = char(status == BootStatus::Error1 ? 1 : status == BootStatus::Error2 ? 2 : 0);
        reply[3] = request.at(3);
        reply[4] = request.at(4);
        return { Reply { reply, delayMs } };
    });
    return device;
}

void setBootloaderScript(int device, const QList<BootStatus> &script)
{
    const std::shared_ptr<Script> s = scriptOf(device);
    std::lock_guard<std::mutex> lock(s->mutex);
    s->statuses = script;
}

void setBootloaderReplyDelay(int device, int delayMs)
{
    const std::shared_ptr<Script> s = scriptOf(device);
    std::lock_guard<std::mutex> lock(s->mutex);
    s->replyDelayMs = delayMs;
}

QList<QByteArray> bootloaderReports(int device)
{
    return writtenWith(device, 0x0C);
}

QByteArray bootloaderImage(int device)
{
    QByteArray image;
    for (const QByteArray &report : bootloaderReports(device)) {
        if (isEndReport(report))
            continue;
        // Example: bytes 3–4 = 00 02 and byte 5 = 50 give n = 48, stored at offsets 96–143 with
        // each byte inverted back. Any gap before a block is filled with zeros.
        const int block = quint8(report.at(3)) * 256 + quint8(report.at(4));
        const int n = quint8(report.at(5)) - 2;
        // A declared length below 2 or above 50 leaves the block out.
        if (n < 0 || n > 48)
            continue;
        const int at = block * 48;
        if (image.size() < at + n)
            image.append(QByteArray(at + n - image.size(), '\0'));
        for (int i = 0; i < n; ++i)
            image[at + i] = char(~quint8(report.at(6 + i)));
    }
    return image;
}

int bootloaderEndReports(int device)
{
    int count = 0;
    for (const QByteArray &report : bootloaderReports(device))
        count += isEndReport(report);
    return count;
}

BootloaderSwap::BootloaderSwap(int keyboard, std::function<void(const QString &)> onArrival)
    : m_keyboard(keyboard)
    , m_onArrival(std::move(onArrival))
{
    // Told of the report when it is written (no polling: a program with simulated
    // keyboards stays as quiet as with real ones); one written before counts as well.
    m_watch = watchWrites(keyboard, 0x0B, [this] {
        // The watch callback runs inside hid_write while simhid's non-recursive mutex is held.
        // restart() calls unplug, which takes that mutex, so it is queued onto this object's
        // thread instead of being called here.
        QMetaObject::invokeMethod(this, [this] { restart(); }, Qt::QueuedConnection);
    });
    // A 0x0B written before this swap existed triggers the restart as well.
    if (!writtenWith(keyboard, 0x0B).isEmpty())
        QMetaObject::invokeMethod(this, [this] { restart(); }, Qt::QueuedConnection);
}

BootloaderSwap::~BootloaderSwap()
{
    unwatchWrites(m_watch);
}

void BootloaderSwap::restart()
{
    // The keyboard leaves only once, even if the program writes 0x0B again.
    if (m_left)
        return; // a second report on the way
    unplug(m_keyboard);
    m_left = true;
    // With setBootloaderAppears(false), the keyboard is gone and no bootloader device is ever
    // plugged.
    if (!m_appears)
        return;
    m_bootloader = plugBootloader();
    if (m_onArrival)
        m_onArrival(path(m_bootloader));
}

} // namespace simhid
