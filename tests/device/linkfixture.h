#pragma once

#include "ddevicekeyboardlink.h"
#include "fakedesktopservices.h"
#include "hidcmdframe.h"
#include "mainhidinterface.h"
#include "simhid.h"
#include "simwait.h"
#include "xmlinterface.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

// Runs the event loop as the program's GUI thread does, waking at once for queued signals
// (QTest::qWait sleeps between its turns, which would shift the reports' times), until
// `done` holds or `timeoutMs` have passed. Returns whether `done` holds.
template<typename Done> bool runEventsUntil(Done done, int timeoutMs = 20000)
{
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer poll;
    poll.setTimerType(Qt::PreciseTimer);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done() || clock.elapsed() >= timeoutMs)
            loop.quit();
    });
    poll.start(1);
    if (!done())
        loop.exec();
    return done();
}

inline void runEventsFor(int ms)
{
    runEventsUntil([] { return false; }, ms);
}

// Expected answers of a link, as the device receives them.
namespace answer {

inline QByteArray sixKeys(unsigned char modifiers, const QList<int> &usages = {})
{
    QByteArray payload(8, '\0');
    payload[0] = char(modifiers);
    for (int i = 0; i < usages.size(); ++i)
        payload[2 + i] = char(usages.at(i));
    return simhid::report(Key0x04Cmd, payload, 9);
}

inline QByteArray multimedia(
    unsigned char media, unsigned char browser = 0, unsigned char tools = 0)
{
    const char masks[] = { char(media), char(browser), char(tools) };
    return simhid::report(Multimedia0x06Cmd, QByteArray(masks, 3));
}

inline QByteArray mouseKeys(unsigned char buttons, unsigned char wheel = 0)
{
    QByteArray payload(6, '\0');
    payload[0] = char(buttons);
    payload[5] = char(wheel);
    return simhid::report(MouseKey0x13Cmd, payload);
}

} // namespace answer

// One simulated keyboard or mouse opened through a link, with a profile file of two
// empty profiles and the desktop double installed. Open and identified when built.
class LinkFixture
{
public:
    explicit LinkFixture(int kind = 0)
        : kind(kind)
    {
        device = kind == 0 ? simhid::plugKeyboard() : simhid::plugMouse();
        path = QFile::encodeName(dir.filePath("quorexProFile.xml"));
        xml.createFile(path);
        xml.addProfileConfig(path, "1", "Profile1", "", "", kind);
        xml.addProfileConfig(path, "2", "Profile2", "", "", kind);
        link = std::make_unique<DDeviceKeyboardLink>(0);
        link->setProfileStore(&xml, path);
        hidStructInfo info;
        HidTextField::copy(info.hidPath, simhid::path(device).toLatin1());
        HidTextField::copy(info.hidName, kind == 0 ? "VK108" : "VM16");
        info.kind = kind;
        link->openDevice(info);
        if (!runEventsUntil([&] { return link->isLightModeListReady(); }))
            qWarning("the simulated device did not answer the open");
        // What the open sent has landed: the record holds the test's reports alone.
        if (!simhid::clearWhenWritten(device))
            qWarning("the simulated device's reports did not all land");
    }

    ~LinkFixture()
    {
        if (link && link->getHidInterface())
            link->getHidInterface()->hidClose();
    }

    // A key record of a profile.
    void assign(int keyCode, int type, const QByteArray &value, const char *profile = "1",
        const char *mode = "0", const char *repeat = "1")
    {
        const QByteArray key = QByteArray::number(keyCode);
        xml.removeKeyRecord(path, profile, key);
        xml.addKeyRecord(path, profile, key, "K", QByteArray::number(type), repeat, mode, value);
    }

    // The key answers see the key locks from now on.
    void enableHostKeyMapping()
    {
        exchange(simhid::report(ShakeHands0x01Cmd, QByteArray(1, 1)));
        QVERIFY(link->isHostKeyMapping());
    }

    // Sends the reports as the device would and returns the answers written to it
    // (keep-alive reports left out). A keyboard's answers are complete when the echo of a
    // marked full-key report follows them; a mouse's with its button report written back.
    QList<QByteArray> exchange(const QList<QByteArray> &reports)
    {
        const int before = simhid::written(device).size();
        for (const QByteArray &r : reports)
            simhid::inject(device, r);
        int marker = 0;
        if (kind == 0 && link->getOnboardMode() != 1) {
            marker = ++m_marker;
            simhid::inject(device, simhid::fullKeyState(QByteArray(1, char(marker))));
        }
        const auto done = [&] {
            const QList<simhid::Written> all = simhid::written(device);
            int writeBacks = 0;
            for (int i = before; i < all.size(); ++i) {
                const QByteArray &r = all.at(i).report;
                if (marker && r.at(1) == char(FullKey0x05Cmd) && r.at(6) == char(marker))
                    return true;
                writeBacks += r.at(1) == char(MouseInput0x40Cmd);
            }
            return !marker && writeBacks >= reports.size();
        };
        if (kind == 0 && !marker)
            runEventsFor(150); // onboard mode: nothing is expected
        else if (!runEventsUntil(done))
            qWarning("no complete answer");
        QList<QByteArray> out;
        const QList<simhid::Written> all = simhid::written(device);
        for (int i = before; i < all.size(); ++i) {
            const QByteArray &r = all.at(i).report;
            if (r.at(1) != char(ShakeHands0x01Cmd) && !(marker && r.at(1) == char(FullKey0x05Cmd)))
                out << r;
        }
        return out;
    }
    QList<QByteArray> exchange(const QByteArray &report)
    {
        return exchange(QList<QByteArray> { report });
    }

    const int kind;
    int device = 0;
    QTemporaryDir dir;
    QByteArray path;
    xmlInterface xml;
    FakeDesktopServices desktop;
    std::unique_ptr<DDeviceKeyboardLink> link;

private:
    int m_marker = 0;
};

// Records what the link feeds the lighting engines.
class LightFeedRecorder : public KeyReactiveFeed, public MouseLightFeed
{
public:
    void triggerKeyReactive(int row, int column) override { keys << QPoint(column, row); }
    void advanceDpiLightLevel() override { ++dpiSteps; }
    void triggerClickLight() override { ++clicks; }

    QList<QPoint> keys; // (column, row)
    int dpiSteps = 0;
    int clicks = 0;
};
