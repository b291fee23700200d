// The answers a healthy simulated device gives, one entry per command byte. A test
// replaces single entries per device (simhid::setAnswer); a new report the program
// relies on gets its row here.
#include "simhid.h"

#include <QMap>

#include <memory>

namespace simhid {

namespace {

QList<Reply> one(unsigned char command, const QByteArray &payload)
{
    return { Reply { report(command, payload), 0 } };
}

// Keep-alive: the reply carries the host key mapping flag.
QList<Reply> shakeHands(DeviceFacts &f, const QByteArray &)
{
    return one(0x01, QByteArray(1, f.hostKeyMapping ? 1 : 0));
}

QList<Reply> serialNumber(DeviceFacts &f, const QByteArray &)
{
    return one(0x15, f.serial);
}

// A written serial number is kept and acknowledged.
QList<Reply> writeSerial(DeviceFacts &f, const QByteArray &request)
{
    f.serial = request.mid(6, 32);
    const int end = f.serial.indexOf('\0');
    if (end >= 0)
        f.serial.truncate(end);
    return one(0x16, QByteArray());
}

// Information text first, then the build date, as two reports.
QList<Reply> deviceInfo(DeviceFacts &f, const QByteArray &)
{
    QList<Reply> replies;
    if (!f.infoText.isNull())
        replies << Reply { report(0x0D, f.infoText), 0 };
    if (!f.buildDate.isNull())
        replies << Reply { report(0x0D, f.buildDate), 0 };
    return replies;
}

QList<Reply> keyboardModes(DeviceFacts &f, const QByteArray &)
{
    return f.kind == 0 ? one(0x0A, f.keyboardModes) : QList<Reply>();
}

QList<Reply> sideModes(DeviceFacts &f, const QByteArray &)
{
    return f.kind == 0 ? one(0x02, f.sideModes) : QList<Reply>();
}

QList<Reply> mouseModes(DeviceFacts &f, const QByteArray &)
{
    return f.kind == 1 ? one(0x43, f.mouseModes) : QList<Reply>();
}

// A mouse acknowledges every key-data report by echoing it.
QList<Reply> mouseKeyData(DeviceFacts &f, const QByteArray &request)
{
    return f.kind == 1 ? QList<Reply> { Reply { request, 0 } } : QList<Reply>();
}

// Keeps the payload of an onboard report in the keyboard's onboard memory.
void storeOnboard(OnboardMemory &memory, const QByteArray &request)
{
    const auto at = [&](int i) { return int(static_cast<unsigned char>(request.at(i))); };
    if (request.size() < ReportSize)
        return;
    const int selector = at(2);
    const int packet = at(4);
    const auto put = [](QByteArray &target, int size, int offset, const QByteArray &bytes) {
        if (target.size() != size)
            target = QByteArray(size, '\0');
        if (offset >= 0 && offset < size)
            target.replace(offset, qMin(bytes.size(), size - offset), bytes.left(size - offset));
    };
    if (at(1) == 0x18 && selector < 2) {
        put(memory.layers[selector], OnboardMemory::LayerBytes, packet * 56,
            request.mid(6, qMin(at(5), 58)));
    } else if (at(1) == 0x19 && selector < OnboardMemory::Slots && packet < 5) {
        QByteArray &block = memory.macroBlocks[selector];
        if (packet == 0) {
            put(memory.macroHeaders[selector], OnboardMemory::HeaderBytes, 0, request.mid(6, 8));
            put(block, OnboardMemory::BlockBytes, 0, request.mid(14, 50));
        } else {
            put(block, OnboardMemory::BlockBytes, 50 + 58 * (packet - 1),
                request.mid(6, packet == 4 ? 24 : 58));
        }
    }
}

// A keyboard keeps the onboard reports and echoes each one.
QList<Reply> onboardData(DeviceFacts &f, const QByteArray &request)
{
    if (f.kind != 0)
        return {};
    storeOnboard(f.onboard, request);
    return { Reply { request, 0 } };
}

using AnswerFunction = QList<Reply> (*)(DeviceFacts &, const QByteArray &);

const QMap<int, AnswerFunction> &table()
{
    static const QMap<int, AnswerFunction> answers = {
        { 0x01, shakeHands },
        { 0x02, sideModes },
        { 0x0A, keyboardModes },
        { 0x0D, deviceInfo },
        { 0x15, serialNumber },
        { 0x16, writeSerial },
        { 0x43, mouseModes },
        { 0x18, onboardData },
        { 0x19, onboardData },
        { 0x47, mouseKeyData },
    };
    return answers;
}

} // namespace

Answer defaultAnswer(unsigned char command)
{
    const AnswerFunction f = table().value(command, nullptr);
    return f ? Answer(f) : Answer();
}

Answer onboardEcho(int dropFirst, int delayMs)
{
    auto dropped = std::make_shared<int>(0);
    return [=](DeviceFacts &f, const QByteArray &request) {
        QList<Reply> replies = onboardData(f, request);
        if (*dropped < dropFirst) {
            ++*dropped;
            return QList<Reply>();
        }
        for (Reply &r : replies)
            r.delayMs = delayMs;
        return replies;
    };
}

} // namespace simhid
