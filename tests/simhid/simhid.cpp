/*
 * Stands in for hidapi's C functions with an in-process simulation. Tests plug devices into one
 * global State guarded by one mutex, and the program enumerates, opens, writes and reads them
 * through the usual hid_ calls. Each write is logged, checked against any strict expectation, and
 * passed to write watches. It is then answered by the device's override or the default Answer,
 * whose replies are queued with a ready time. Every open handle and every transport wait is a
 * Listener with its own sorted copy of the input and its own condition variable. The simhid
 * control functions read the logs and counters back for assertions.
 */
#include "simhid.h"

#include "hidreportwait.h"

#include <QMap>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <hidapi/hidapi.h>

namespace {

using Clock = std::chrono::steady_clock;

// A report and the moment it becomes readable. Every queue is kept sorted by readyAt.
struct Pending
{
    QByteArray report;
    Clock::time_point readyAt;
};

// Whatever waits on a device (an open handle, a transport's sleep): its own copy of every
// report the device sends, and its own condition, so that a change wakes only the waits it
// concerns.
struct Listener
{
    std::deque<Pending> input;
    std::condition_variable changed;
    // Only handles' queues count as untaken input in activity() and transportResting(); a wait's
    // copies are only signals.
    bool ofHandle = false; // an open handle's, whose reports the program reads
    // A transport's sleep: asleep now, and woken (by a report queued, a close) since it fell
    // asleep; the waking ends the sleep once the transport's thread gets its turn.
    bool asleep = false;
    bool woken = false;
};

struct SimDevice
{
    int id = 0;
    QString path;
    QByteArray pathBytes;
    simhid::InterfaceSpec spec;
    bool present = true;
    QMap<int, simhid::Answer> answers; // overrides of the default table
    // Reports sent while no handle is open, sorted by readyAt; the next handle opened
    // takes them over.
    std::deque<Pending> input;
    // Every open handle and every transport's sleep on the device: like a real device,
    // each open handle gets its own copy of every report the device sends.
    std::vector<Listener *> listeners;
    // The number of upcoming opens that fail; each failed open uses up one.
    int failOpens = 0;
    int opens = 0;
    // While set, writes to the device block until it is cleared or the device leaves.
    bool holdWrites = false;
    int waits = 0; // waits begun on the device by transports
    int sleepers = 0; // transports asleep on it now
    int sleeps = 0; // times a transport went to sleep on it
    int exchanges = 0; // reports written that it answered, and reports read from it
    int writes = 0; // reports written to it
    unsigned char lastCommand = 0; // command byte of the last one
    Clock::time_point lastWriteAt;
    Clock::time_point awakeSince = Clock::now(); // when the last sleep on it ended
};

// Expected report prefixes in order, the index of the next one to match, and command bytes left
// out of the check.
struct Strict
{
    QList<QByteArray> expected;
    int next = 0;
    QList<int> ignored;
};

// Records kept of the reports written and delivered: the newest ones, enough for any
// test, without growing for as long as a program streams.
constexpr int kHistoryLimit = 50000;

// A callback run on each write of the command to the device. It runs with the state mutex held.
struct WriteWatch
{
    int id;
    int device;
    unsigned char command;
    std::function<void()> onWrite;
};

// Every field is read and written only with the mutex held.
struct State
{
    std::mutex mutex;
    std::vector<std::shared_ptr<SimDevice>> devices;
    int nextId = 1;
    Clock::time_point start = Clock::now();
    QList<simhid::Written> written;
    QList<simhid::Delivered> delivered;
    std::vector<WriteWatch> writeWatches;
    int nextWatch = 1;
    QMap<int, Strict> strict;
    QStringList strictProblems;
    QStringList misuse;
    int liveEnumerations = 0;
    int openHandles = 0;
    int blockedWrites = 0;
    // Process facts: they survive reset(), like the library they stand for.
    bool initialised = false;
    int initCalls = 0;
    int exitCalls = 0;
};

// Never destroyed: the HID library is released at process exit, after static objects
// may already be gone.
State &state()
{
    static State *s = new State;
    return *s;
}

std::shared_ptr<SimDevice> findLocked(int id)
{
    for (const auto &d : state().devices)
        if (d->id == id)
            return d;
    return nullptr;
}

// An unknown id yields one shared static SimDevice, so setters on it change no plugged device and
// getters read its defaults.
SimDevice &deviceLocked(int id)
{
    static SimDevice none;
    const auto d = findLocked(id);
    return d ? *d : none;
}

// Records a call only while hid_init has not been called, or after hid_exit.
void noteMisuseLocked(const char *call)
{
    if (!state().initialised)
        state().misuse << QStringLiteral("%1 before hid_init").arg(QLatin1String(call));
}

void notifyLocked(SimDevice &dev)
{
    for (Listener *listener : dev.listeners)
        listener->changed.notify_all();
}

template<typename Record> void appendBounded(QList<Record> &records, const Record &record)
{
    // Trimmed by a quarter at a time, so that the list is not moved for every report.
    if (records.size() >= kHistoryLimit)
        records.erase(records.begin(), records.begin() + kHistoryLimit / 4);
    records.append(record);
}

void queueInputLocked(SimDevice &dev, const QByteArray &report, int delayMs)
{
    // The reply is padded or truncated to ReportSize, and a negative delay counts as none.
    Pending p { report.leftJustified(simhid::ReportSize, '\0', true),
        Clock::now() + std::chrono::milliseconds(std::max(0, delayMs)) };
    auto insertSorted = [&p](std::deque<Pending> &queue) {
        // upper_bound places the report after others with the same ready time, so replies from one
        // answer keep their order.
        auto at = std::upper_bound(queue.begin(), queue.end(), p,
            [](const Pending &a, const Pending &b) { return a.readyAt < b.readyAt; });
        queue.insert(at, p);
    };
    // With no listener, the report is parked for the next handle to open. Otherwise every handle
    // and every wait gets its own copy and is woken.
    if (dev.listeners.empty())
        insertSorted(dev.input);
    for (Listener *listener : dev.listeners) {
        insertSorted(listener->input);
        listener->changed.notify_all();
    }
}

void checkStrictLocked(int id, const QByteArray &report)
{
    auto it = state().strict.find(id);
    if (it == state().strict.end())
        return;
    Strict &s = it.value();
    // Ignored commands neither advance the expectation nor count as problems.
    if (report.size() > 1 && s.ignored.contains(static_cast<unsigned char>(report.at(1))))
        return;
    // A match needs only the expected bytes as a prefix. On a mismatch the index stays put, so the
    // next report is compared against the same entry.
    if (s.next < s.expected.size() && report.startsWith(s.expected.at(s.next))) {
        ++s.next;
        return;
    }
    state().strictProblems << QStringLiteral("device %1: unexpected report %2")
                                  .arg(id)
                                  .arg(QString::fromLatin1(report.left(16).toHex(' ')));
}

wchar_t *wideCopy(const QString &text)
{
    const std::wstring w = text.toStdWString();
    // calloc zeroes the buffer, which supplies the terminator. hid_free_enumeration releases it
    // with free.
    auto *out = static_cast<wchar_t *>(std::calloc(w.size() + 1, sizeof(wchar_t)));
    std::wmemcpy(out, w.c_str(), w.size());
    return out;
}

QString hexId(unsigned short id)
{
    // Example: 0x416 gives "0416".
    return QStringLiteral("%1").arg(id, 4, 16, QLatin1Char('0'));
}

} // namespace

// The handle holds a shared pointer, so its device outlives reset() or removal from the list.
struct hid_device_
{
    std::shared_ptr<SimDevice> device;
    bool nonblocking = false;
    Listener listener; // this handle's copy of the device's reports
    bool inUse = false; // a thread is inside a read or write on this handle
};

namespace {

// The library forbids using one handle from two threads at once (its calls share one
// error text); a read or write that meets another one still in progress is misuse.
class HandleUse
{
public:
    // Runs with the state mutex held. A read or write that waits on its condition lets the mutex
    // go while inUse stays set, so a second thread entering then is recorded. The second one
    // leaves the flag to the first.
    HandleUse(hid_device_ &dev, const char *call)
        : m_dev(dev)
    {
        if (m_dev.inUse) {
            state().misuse << QStringLiteral("%1 while another thread uses the handle")
                                  .arg(QLatin1String(call));
            m_owner = false;
        }
        m_dev.inUse = true;
    }
    ~HandleUse()
    {
        if (m_owner)
            m_dev.inUse = false;
    }

private:
    hid_device_ &m_dev;
    bool m_owner = true;
};

// A transport's sleep on a simulated device: ends when the device has sent an input
// report, when woken, or when the device is unplugged (reported once, after which only a
// wake or the time-out ends it). Like the real wait, which opens the device node a second
// time, it gets its own copy of every report the device sends and drops the copies it
// has seen; the reports themselves are read through the transport's handle.
class SimReportWait final : public HidReportWait
{
public:
    // Made under the library's lock.
    explicit SimReportWait(std::shared_ptr<SimDevice> device)
        : m_device(std::move(device))
    {
        // No lock is taken here because the caller already holds it. The destructor takes the lock
        // itself.
        if (m_device)
            m_device->listeners.push_back(&m_listener);
    }

    ~SimReportWait() override
    {
        std::lock_guard<std::mutex> lock(state().mutex);
        if (!m_device)
            return;
        auto &listeners = m_device->listeners;
        listeners.erase(
            std::remove(listeners.begin(), listeners.end(), &m_listener), listeners.end());
    }

    bool watchesDevice() const override
    {
        std::lock_guard<std::mutex> lock(state().mutex);
        return m_device && !m_gone;
    }

    Outcome wait(int timeoutMs) override
    {
        std::unique_lock<std::mutex> lock(state().mutex);
        // A negative timeout means no deadline.
        const auto deadline = timeoutMs >= 0 ? Clock::now() + std::chrono::milliseconds(timeoutMs)
                                             : Clock::time_point::max();
        if (m_device)
            ++m_device->waits;
        for (;;) {
            // A wake is checked first, so it wins over a report that is also ready.
            if (m_listener.woken) {
                m_listener.woken = false;
                return Woken;
            }
            const auto now = Clock::now();
            const bool watching = m_device && !m_gone;
            // The loss is reported once. After that, watching is false and no report ends the
            // wait, only a wake or the deadline.
            if (watching && !m_device->present) {
                m_gone = true;
                return DeviceGone;
            }
            std::deque<Pending> &input = m_listener.input;
            const auto firstInput
                = watching && !input.empty() ? input.front().readyAt : Clock::time_point::max();
            // All ready copies are dropped together: the wait only signals, and the program reads
            // the reports through its handle.
            if (firstInput <= now) {
                while (!input.empty() && input.front().readyAt <= now)
                    input.pop_front();
                return DeviceReady;
            }
            if (now >= deadline)
                return TimedOut;
            // Sleeps until the earlier of the deadline and the next report's ready time. Any early
            // or spurious wake-up goes round the loop and checks again.
            const auto wakeAt = std::min(deadline, firstInput);
            if (m_device) {
                ++m_device->sleepers;
                ++m_device->sleeps;
            }
            m_listener.asleep = true;
            if (wakeAt == Clock::time_point::max())
                m_listener.changed.wait(lock);
            else
                m_listener.changed.wait_until(lock, wakeAt);
            m_listener.asleep = false;
            // awakeSince marks when the last sleeper on the device woke.
            if (m_device && --m_device->sleepers == 0)
                m_device->awakeSince = Clock::now();
        }
    }

    void wake() override
    {
        {
            std::lock_guard<std::mutex> lock(state().mutex);
            m_listener.woken = true;
        }
        // Told after the lock is let go, so the waking thread does not run straight into it
        // (the real wait's event counter takes no lock at all).
        m_listener.changed.notify_all();
    }

private:
    std::shared_ptr<SimDevice> m_device; // none when the path named no device
    Listener m_listener; // this wait's copy of the device's reports
    bool m_gone = false; // the device was unplugged; it is no longer watched
};

// Matches a present device by its Latin-1 path. An unmatched path still gives a wait, but one that
// only a wake or its time-out can end.
std::unique_ptr<HidReportWait> simulatedWait(const QString &path)
{
    std::lock_guard<std::mutex> lock(state().mutex);
    const QByteArray bytes = path.toLatin1();
    for (const auto &d : state().devices)
        if (d->present && d->pathBytes == bytes)
            return std::make_unique<SimReportWait>(d);
    return std::make_unique<SimReportWait>(nullptr);
}

} // namespace

// ---------------------------------------------------------------- the C functions

extern "C" {

// The factory is installed before the lock is taken, and again on each call.
int hid_init(void)
{
    // Transports sleep on the simulated devices, not on device nodes.
    HidReportWait::setFactory(simulatedWait);
    std::lock_guard<std::mutex> lock(state().mutex);
    ++state().initCalls;
    state().initialised = true;
    return 0;
}

int hid_exit(void)
{
    std::lock_guard<std::mutex> lock(state().mutex);
    ++state().exitCalls;
    // Open handles at exit are recorded as misuse, but the library is still marked uninitialised.
    if (state().openHandles > 0)
        state().misuse << QStringLiteral("hid_exit with %1 open handles").arg(state().openHandles);
    state().initialised = false;
    return 0;
}

struct hid_device_info *hid_enumerate(unsigned short vendor_id, unsigned short product_id)
{
    std::lock_guard<std::mutex> lock(state().mutex);
    noteMisuseLocked("hid_enumerate");
    hid_device_info *head = nullptr;
    hid_device_info **tail = &head;
    for (const auto &d : state().devices) {
        // A zero vendor or product id matches any device.
        if (!d->present || (vendor_id && d->spec.vendorId != vendor_id)
            || (product_id && d->spec.productId != product_id))
            continue;
        auto *info = static_cast<hid_device_info *>(std::calloc(1, sizeof(hid_device_info)));
        info->path = strdup(d->pathBytes.constData());
        info->vendor_id = d->spec.vendorId;
        info->product_id = d->spec.productId;
        info->serial_number = wideCopy(QString());
        info->release_number = 0x0100;
        info->manufacturer_string = wideCopy(d->spec.manufacturer);
        info->product_string = wideCopy(d->spec.product);
        info->usage_page = d->spec.usagePage;
        info->usage = d->spec.usage;
        info->interface_number = d->spec.interfaceNumber;
        info->bus_type = HID_API_BUS_USB;
        *tail = info;
        tail = &info->next;
    }
    // Only a non-empty list is counted. hid_free_enumeration(nullptr) does nothing, so the count
    // stays balanced.
    if (head)
        ++state().liveEnumerations;
    return head;
}

void hid_free_enumeration(struct hid_device_info *devs)
{
    if (!devs)
        return;
    {
        std::lock_guard<std::mutex> lock(state().mutex);
        --state().liveEnumerations;
    }
    while (devs) {
        hid_device_info *next = devs->next;
        std::free(devs->path);
        std::free(devs->serial_number);
        std::free(devs->manufacturer_string);
        std::free(devs->product_string);
        std::free(devs);
        devs = next;
    }
}

hid_device *hid_open_path(const char *path)
{
    std::lock_guard<std::mutex> lock(state().mutex);
    noteMisuseLocked("hid_open_path");
    if (!path)
        return nullptr;
    for (const auto &d : state().devices) {
        if (!d->present || d->pathBytes != path)
            continue;
        // Opens are counted even when they are made to fail.
        ++d->opens;
        if (d->failOpens > 0) {
            --d->failOpens;
            return nullptr;
        }
        ++state().openHandles;
        auto *handle = new hid_device_;
        handle->device = d;
        handle->listener.ofHandle = true;
        // The first listener on a device takes over the reports parked while nothing was open.
        if (d->listeners.empty())
            handle->listener.input.swap(d->input);
        d->listeners.push_back(&handle->listener);
        return handle;
    }
    return nullptr;
}

int hid_set_nonblocking(hid_device *dev, int nonblock)
{
    std::lock_guard<std::mutex> lock(state().mutex);
    if (!dev)
        return -1;
    dev->nonblocking = nonblock != 0;
    return 0;
}

int hid_write(hid_device *dev, const unsigned char *data, size_t length)
{
    std::unique_lock<std::mutex> lock(state().mutex);
    noteMisuseLocked("hid_write");
    if (!dev || !data)
        return -1;
    const HandleUse use(*dev, "hid_write");
    SimDevice &d = *dev->device;
    if (d.holdWrites && d.present) {
        ++state().blockedWrites;
        // Waits on the handle's own condition. holdWrites, unplug and reset notify the device's
        // listeners, and this handle is one of them.
        dev->listener.changed.wait(lock, [&] { return !d.holdWrites || !d.present; });
        --state().blockedWrites;
    }
    // A write to an unplugged device fails and is neither logged nor answered.
    if (!d.present)
        return -1;
    const QByteArray report(reinterpret_cast<const char *>(data), int(length));
    appendBounded(state().written,
        simhid::Written { d.id, report,
            std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - state().start)
                .count() });
    checkStrictLocked(d.id, report);
    ++d.writes;
    d.lastWriteAt = Clock::now();
    // A report of one byte or less is logged and counted but carries no command, so nothing
    // answers it.
    if (report.size() > 1) {
        const unsigned char command = static_cast<unsigned char>(report.at(1));
        d.lastCommand = command;
        // Callbacks run with the state mutex held, so they must not call locking simhid functions
        // directly.
        for (const WriteWatch &watch : state().writeWatches) {
            if (watch.device == d.id && watch.command == command)
                watch.onWrite();
        }
        // A per-device override wins over the default table. An empty override Answer silences the
        // command.
        const simhid::Answer answer = d.answers.contains(command) ? d.answers.value(command)
                                                                  : simhid::defaultAnswer(command);
        if (answer) {
            // The answer may change the device's facts, for example a stored serial. Its replies
            // go to every listener, this handle included.
            const QList<simhid::Reply> replies = answer(d.spec.facts, report);
            if (!replies.isEmpty())
                ++d.exchanges;
            for (const simhid::Reply &r : replies)
                queueInputLocked(d, r.report, r.delayMs);
        }
    }
    return int(length);
}

int hid_read_timeout(hid_device *dev, unsigned char *data, size_t length, int milliseconds)
{
    std::unique_lock<std::mutex> lock(state().mutex);
    noteMisuseLocked("hid_read");
    if (!dev || !data)
        return -1;
    const HandleUse use(*dev, "hid_read");
    SimDevice &d = *dev->device;
    // The deadline only matters for a positive timeout. A negative one waits with no deadline.
    const auto deadline = Clock::now() + std::chrono::milliseconds(std::max(0, milliseconds));
    for (;;) {
        if (!d.present)
            return -1;
        const auto now = Clock::now();
        std::deque<Pending> &input = dev->listener.input;
        if (!input.empty() && input.front().readyAt <= now) {
            const QByteArray report = input.front().report;
            input.pop_front();
            ++d.exchanges;
            appendBounded(state().delivered,
                simhid::Delivered { d.id, report,
                    std::chrono::duration_cast<std::chrono::nanoseconds>(now - state().start)
                        .count() });
            const size_t n = std::min(length, size_t(report.size()));
            std::memcpy(data, report.constData(), n);
            return int(n);
        }
        // A zero timeout returns 0 at once when nothing is ready; a positive one returns 0 at its
        // deadline.
        if (milliseconds == 0 || (milliseconds > 0 && now >= deadline))
            return 0;
        auto wakeAt = milliseconds > 0 ? deadline : Clock::time_point::max();
        // A queued report that is not yet ready shortens the sleep to its ready time.
        if (!input.empty())
            wakeAt = std::min(wakeAt, input.front().readyAt);
        if (wakeAt == Clock::time_point::max())
            dev->listener.changed.wait(lock);
        else
            dev->listener.changed.wait_until(lock, wakeAt);
    }
}

int hid_read(hid_device *dev, unsigned char *data, size_t length)
{
    bool nonblocking = false;
    {
        std::lock_guard<std::mutex> lock(state().mutex);
        nonblocking = dev && dev->nonblocking;
    }
    // In blocking mode, -1 makes hid_read_timeout wait with no deadline.
    return hid_read_timeout(dev, data, length, nonblocking ? 0 : -1);
}

void hid_close(hid_device *dev)
{
    if (!dev)
        return;
    {
        std::lock_guard<std::mutex> lock(state().mutex);
        --state().openHandles;
        auto &listeners = dev->device->listeners;
        // Copies this handle has not read are destroyed with it; they are not parked back on the
        // device.
        listeners.erase(
            std::remove(listeners.begin(), listeners.end(), &dev->listener), listeners.end());
    }
    delete dev;
}

const wchar_t *hid_error(hid_device *dev)
{
    if (!dev)
        return L"Success";
    std::lock_guard<std::mutex> lock(state().mutex);
    return dev->device->present ? L"Success" : L"The device has been removed";
}

} // extern "C"

// ---------------------------------------------------------------- the control API

namespace simhid {

namespace {

// One pointer-to-member helper reads any counter under the lock.
int counter(int State::*field)
{
    std::lock_guard<std::mutex> lock(state().mutex);
    return state().*field;
}

// The records of one device (all for -1).
template<typename Record> QList<Record> ofDevice(const QList<Record> &records, int device)
{
    // The lock is taken here, so callers may pass state's lists by reference without locking.
    std::lock_guard<std::mutex> lock(state().mutex);
    QList<Record> out;
    for (const Record &r : records)
        if (device < 0 || r.device == device)
            out << r;
    return out;
}

} // namespace

void reset()
{
    std::lock_guard<std::mutex> lock(state().mutex);
    // Each device is marked absent and its listeners are woken, so blocked reads return -1 and
    // held writes give up. nextId, write watches and the init and exit counts are kept.
    for (const auto &d : state().devices) {
        d->present = false;
        d->holdWrites = false;
        notifyLocked(*d);
    }
    state().devices.clear();
    state().start = Clock::now();
    state().written.clear();
    state().delivered.clear();
    state().strict.clear();
    state().strictProblems.clear();
    state().misuse.clear();
}

int plug(const InterfaceSpec &spec)
{
    std::lock_guard<std::mutex> lock(state().mutex);
    auto d = std::make_shared<SimDevice>();
    d->id = state().nextId++;
    d->spec = spec;
    // A device-interface path with the ids in four-digit hex and the interface tag. The device id,
    // in four decimal digits, keeps each path unique, e.g. id 7 gives "0007".
    d->path = QStringLiteral(
        "\\\\?\\hid#vid_%1&pid_%2&%3#7&2c4f1a0b&0&%4#{4d1e55b2-f16f-11cf-88cb-001111000030}")
                  .arg(hexId(spec.vendorId), hexId(spec.productId), spec.interfaceTag)
                  .arg(d->id, 4, 10, QLatin1Char('0'));
    d->pathBytes = d->path.toLatin1();
    state().devices.push_back(d);
    return d->id;
}

namespace {

QByteArray serialFor(const char *prefix)
{
    static int counter = 0;
    // Example: the first call with "SIMKB" gives "SIMKB1" padded with '0' to 32 bytes. The counter
    // is shared by keyboards and mice and survives reset().
    return QByteArray(prefix).append(QByteArray::number(++counter)).leftJustified(32, '0');
}

} // namespace

QByteArray chipFamily(const QByteArray &model)
{
    // The model list's chip families (nucNum in hidList.xml); other models answer as the
    // full-size board's controller.
    static const QMap<QByteArray, QByteArray> families { { "VK108", "VCA108" },
        { "VK98", "VCA098" }, { "VK84", "VCA084" }, { "VK68", "VCA068" }, { "VK61", "VCA061" },
        { "VM16", "VCB016" } };
    // An unlisted model gets the mouse family if its name starts with "VM", otherwise the
    // full-size keyboard's.
    return families.value(model, model.startsWith("VM") ? "VCB016" : "VCA108");
}

int plugKeyboard(const QByteArray &model, unsigned short productId, const QString &interfaceTag)
{
    InterfaceSpec spec;
    spec.productId = productId;
    spec.interfaceTag = interfaceTag;
    spec.product = QStringLiteral("Velmark Keyboard");
    spec.facts.kind = 0;
    spec.facts.serial = serialFor("SIMKB");
    spec.facts.infoText = chipFamily(model) + ",0001,0002,0003," + model + ",V1.02";
    spec.facts.buildDate = "Mar  5 2020,14:22:10";
    spec.facts.keyboardModes = QByteArray::fromHex("0102030405a50404");
    spec.facts.sideModes = QByteArray::fromHex("010203a50404");
    return plug(spec);
}

int plugMouse(const QByteArray &model, unsigned short productId)
{
    InterfaceSpec spec;
    spec.productId = productId;
    spec.product = QStringLiteral("Velmark Mouse");
    spec.facts.kind = 1;
    spec.facts.serial = serialFor("SIMMS");
    spec.facts.infoText = chipFamily(model) + ",0001,0002,0003," + model + ",V1.00";
    spec.facts.buildDate = "Dec 12 2019,09:01:02";
    spec.facts.mouseModes = QByteArray::fromHex("0102a50405075a030309a50202");
    return plug(spec);
}

void unplug(int device)
{
    std::lock_guard<std::mutex> lock(state().mutex);
    SimDevice &d = deviceLocked(device);
    // The device stays in the list, but enumerate and open skip it, and reads and writes on its
    // handles fail.
    d.present = false;
    notifyLocked(d);
}

QString path(int device)
{
    std::lock_guard<std::mutex> lock(state().mutex);
    return deviceLocked(device).path;
}

DeviceFacts facts(int device)
{
    std::lock_guard<std::mutex> lock(state().mutex);
    return deviceLocked(device).spec.facts;
}

void setFacts(int device, const DeviceFacts &facts)
{
    std::lock_guard<std::mutex> lock(state().mutex);
    deviceLocked(device).spec.facts = facts;
}

void setAnswer(int device, unsigned char command, const Answer &answer)
{
    std::lock_guard<std::mutex> lock(state().mutex);
    deviceLocked(device).answers[command] = answer;
}

void setSilent(int device, unsigned char command)
{
    // An answer that returns no replies, so the program waits in vain.
    setAnswer(device, command, [](DeviceFacts &, const QByteArray &) { return QList<Reply>(); });
}

void setReplies(int device, unsigned char command, const QList<Reply> &replies)
{
    // The same captured replies are returned on every write of the command.
    setAnswer(device, command, [replies](DeviceFacts &, const QByteArray &) { return replies; });
}

void failOpens(int device, int count)
{
    std::lock_guard<std::mutex> lock(state().mutex);
    deviceLocked(device).failOpens = count;
}

void holdWrites(int device, bool hold)
{
    std::lock_guard<std::mutex> lock(state().mutex);
    SimDevice &d = deviceLocked(device);
    d.holdWrites = hold;
    // Wakes writes held on handles so they check the flag again.
    notifyLocked(d);
}

int blockedWrites()
{
    return counter(&State::blockedWrites);
}

void inject(int device, const QByteArray &report, int delayMs)
{
    std::lock_guard<std::mutex> lock(state().mutex);
    queueInputLocked(deviceLocked(device), report, delayMs);
}

QList<Written> written(int device)
{
    return ofDevice(state().written, device);
}

QList<QByteArray> writtenWith(int device, unsigned char command)
{
    QList<QByteArray> out;
    // The command is byte 1 of a report.
    for (const Written &w : written(device))
        if (w.report.size() > 1 && static_cast<unsigned char>(w.report.at(1)) == command)
            out << w.report;
    return out;
}

QList<int> writtenCommands(int device)
{
    QList<int> out;
    // A report too short to carry a command is listed as -1.
    for (const Written &w : written(device))
        out << (w.report.size() > 1 ? static_cast<unsigned char>(w.report.at(1)) : -1);
    return out;
}

int watchWrites(int device, unsigned char command, std::function<void()> onWrite)
{
    std::lock_guard<std::mutex> lock(state().mutex);
    const int id = state().nextWatch++;
    // Watch ids only grow, so removing one never affects another.
    state().writeWatches.push_back({ id, device, command, std::move(onWrite) });
    return id;
}

void unwatchWrites(int watch)
{
    std::lock_guard<std::mutex> lock(state().mutex);
    auto &watches = state().writeWatches;
    watches.erase(std::remove_if(watches.begin(), watches.end(),
                      [watch](const WriteWatch &w) { return w.id == watch; }),
        watches.end());
}

void clearWritten()
{
    std::lock_guard<std::mutex> lock(state().mutex);
    state().written.clear();
    state().delivered.clear();
}

QList<Delivered> delivered(int device)
{
    return ofDevice(state().delivered, device);
}

QByteArray keyState(unsigned char modifiers, const QList<int> &usages)
{
    QByteArray payload(8, '\0');
    // Modifiers go in byte 0 and byte 1 stays zero. Up to six usages fill bytes 2–7, and any
    // further ones are dropped.
    payload[0] = char(modifiers);
    for (int i = 0; i < usages.size() && i < 6; ++i)
        payload[2 + i] = char(usages.at(i));
    return report(0x04, payload);
}

QByteArray fullKeyState(const QByteArray &bytes)
{
    // The declared length is 0x15 even though only 13 payload bytes are sent.
    return report(0x05, bytes.left(13).leftJustified(13, '\0'), 0x15);
}

QByteArray multimediaState(unsigned char media, unsigned char browser, unsigned char tools)
{
    const char masks[] = { char(media), char(browser), char(tools) };
    return report(0x06, QByteArray(masks, 3));
}

QByteArray mouseState(unsigned char buttons, unsigned char wheel)
{
    QByteArray payload(6, '\0');
    payload[0] = char(buttons);
    payload[5] = char(wheel);
    return report(0x40, payload);
}

bool EmittedInput::anythingHeld() const
{
    return modifiers || !keys.isEmpty() || media[0] || media[1] || media[2] || mouseKeys
        || mouseKeysWheel || mouseButtons;
}

EmittedInput emittedInput(int device)
{
    EmittedInput in;
    // Replays the written reports in order. A later report of a kind replaces the earlier one, so
    // the result is the last state sent. Payloads start at byte 6, so for 0x04 the usages sit in
    // bytes 8–13 and zero bytes are skipped.
    for (const Written &w : written(device)) {
        const auto byte = [&](int i) { return static_cast<unsigned char>(w.report.at(i)); };
        if (w.report.size() < ReportSize)
            continue;
        switch (byte(1)) {
        case 0x04:
            in.modifiers = byte(6);
            in.keys.clear();
            for (int i = 8; i < 14; ++i)
                if (byte(i))
                    in.keys << byte(i);
            break;
        case 0x06:
            for (int i = 0; i < 3; ++i)
                in.media[i] = byte(6 + i);
            break;
        case 0x13:
            in.mouseKeys = byte(6);
            in.mouseKeysWheel = byte(11);
            break;
        case 0x40:
            in.mouseButtons = byte(6);
            break;
        default:
            break;
        }
    }
    return in;
}

qint64 nowNs()
{
    std::lock_guard<std::mutex> lock(state().mutex);
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - state().start)
        .count();
}

void expectExchanges(int device, const QList<QByteArray> &expected, const QList<int> &ignored)
{
    std::lock_guard<std::mutex> lock(state().mutex);
    // Replaces any earlier expectation for the device and starts again from its first entry.
    state().strict[device] = Strict { expected, 0, ignored };
}

QStringList strictProblems()
{
    std::lock_guard<std::mutex> lock(state().mutex);
    QStringList problems = state().strictProblems;
    for (auto it = state().strict.cbegin(); it != state().strict.cend(); ++it) {
        // Expected reports never matched are listed after the mismatches.
        for (int i = it->next; i < it->expected.size(); ++i)
            problems << QStringLiteral("device %1: expected report %2 never came")
                            .arg(it.key())
                            .arg(QString::fromLatin1(it->expected.at(i).toHex(' ')));
    }
    return problems;
}

int openHandles()
{
    return counter(&State::openHandles);
}

int liveEnumerations()
{
    return counter(&State::liveEnumerations);
}

int initCalls()
{
    return counter(&State::initCalls);
}

int exitCalls()
{
    return counter(&State::exitCalls);
}

int waits(int device)
{
    std::lock_guard<std::mutex> lock(state().mutex);
    return deviceLocked(device).waits;
}

int sleepers(int device)
{
    std::lock_guard<std::mutex> lock(state().mutex);
    return deviceLocked(device).sleepers;
}

int sleeps(int device)
{
    std::lock_guard<std::mutex> lock(state().mutex);
    return deviceLocked(device).sleeps;
}

Activity activity(int device)
{
    std::lock_guard<std::mutex> lock(state().mutex);
    const SimDevice &d = deviceLocked(device);
    Activity a;
    a.sleepers = d.sleepers;
    a.sleeps = d.sleeps;
    a.exchanges = d.exchanges;
    // Parked reports plus the handles' unread copies; the waits' copies are left out.
    a.untakenInput = int(d.input.size());
    for (const Listener *listener : d.listeners) {
        if (listener->ofHandle)
            a.untakenInput += int(listener->input.size());
    }
    a.writes = d.writes;
    a.lastCommand = d.lastCommand;
    const auto now = Clock::now();
    const auto ms = [](Clock::duration t) {
        return int(std::chrono::duration_cast<std::chrono::milliseconds>(t).count());
    };
    a.lastWriteAgoMs = d.writes > 0 ? ms(now - d.lastWriteAt) : -1;
    // While anything sleeps on the device, it reads as awake for 0 ms.
    a.awakeForMs = d.sleepers > 0 ? 0 : ms(now - d.awakeSince);
    return a;
}

bool transportResting(int device)
{
    std::lock_guard<std::mutex> lock(state().mutex);
    const auto d = findLocked(device);
    if (!d || !d->present)
        return false;
    if (!d->input.empty())
        return false;
    const auto now = Clock::now();
    bool resting = false;
    // Resting needs at least one wait asleep, not woken and with no ready copy, and every handle's
    // queue empty. A device with handles alone never rests.
    for (const Listener *listener : d->listeners) {
        // Answers on their way or not yet read keep the device busy.
        if (listener->ofHandle) {
            if (!listener->input.empty())
                return false;
            continue;
        }
        if (!listener->asleep || listener->woken)
            return false;
        if (!listener->input.empty() && listener->input.front().readyAt <= now)
            return false;
        resting = true;
    }
    return resting;
}

int openCalls(int device)
{
    std::lock_guard<std::mutex> lock(state().mutex);
    return deviceLocked(device).opens;
}

QStringList misuse()
{
    std::lock_guard<std::mutex> lock(state().mutex);
    return state().misuse;
}

QByteArray report(unsigned char command, const QByteArray &payload, int declaredLength)
{
    QByteArray r(ReportSize, '\0');
    r[0] = 1;
    r[1] = char(command);
    // Byte 5 defaults to the payload size, e.g. 32 for a serial. The payload is cut to ReportSize
    // − 6 bytes.
    r[5] = char(declaredLength >= 0 ? declaredLength : payload.size());
    r.replace(6, std::min(payload.size(), ReportSize - 6), payload.left(ReportSize - 6));
    return r;
}

} // namespace simhid
