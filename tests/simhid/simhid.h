#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// Control API of the simulated HID devices. The library also defines the HID library's
// C functions (hid_init ... hid_error), so a test program that links it talks to these
// devices instead of real hardware.
//
// Devices are plugged and unplugged at any moment; each answers the reports written to
// it from a table of answers per command byte (simanswers.cpp holds the defaults, a test
// replaces single entries); every report written is recorded with its time; a strict
// mode lists the expected exchanges; input reports can be injected as a user would
// cause them.
namespace simhid {

constexpr int ReportSize = 64;
constexpr unsigned short VelmarkVid = 0x3E41;

// What a keyboard holds in its onboard memory, as decoded from the onboard reports it was
// sent: the key stream of each layer (0x18) and each macro slot (0x19). Empty until the
// first report reaches it; parts no report wrote stay zero.
struct OnboardMemory
{
    static constexpr int LayerBytes = 528; // 132 keys of 4 bytes
    static constexpr int Slots = 10;
    static constexpr int HeaderBytes = 8; // bytes 6..13 of a slot's first report
    static constexpr int BlockBytes = 248;
    QByteArray layers[2];
    QByteArray macroHeaders[Slots];
    QByteArray macroBlocks[Slots];
};

// What a device knows about itself; the default answers are built from it.
struct DeviceFacts
{
    int kind = 0; // 0 keyboard, 1 mouse
    QByteArray serial; // bytes 6.. of the 0x15 answer (up to 32 bytes)
    bool hostKeyMapping = false; // byte 6 of the 0x01 answer
    QByteArray infoText; // 0x0D answer: the six comma-separated fields
    QByteArray buildDate; // second 0x0D answer, e.g. "Mar  5 2020,14:22:10"
    QByteArray keyboardModes; // 0x0A answer from byte 6
    QByteArray sideModes; // 0x02 answer from byte 6
    QByteArray mouseModes; // 0x43 answer from byte 6
    OnboardMemory onboard; // a keyboard's onboard memory
};

// One HID interface as the system enumerates it.
struct InterfaceSpec
{
    unsigned short vendorId = VelmarkVid;
    unsigned short productId = 0xA108;
    // Interface part of the Windows-style path: "mi_02", "mi_01&col06", "MI_02", ...
    QString interfaceTag = QStringLiteral("mi_02");
    int interfaceNumber = 2;
    unsigned short usagePage = 0xFF00;
    unsigned short usage = 1;
    QString manufacturer = QStringLiteral("Velmark");
    QString product = QStringLiteral("Velmark Device");
    DeviceFacts facts;
};

// A report the device sends, `delayMs` after the report that caused it.
struct Reply
{
    QByteArray report;
    int delayMs = 0;
};

// Answer to one written report: the reports the device sends back (none for silence).
// Runs inside the library (under its lock): it may change the facts, but must not call
// this API.
using Answer = std::function<QList<Reply>(DeviceFacts &facts, const QByteArray &request)>;

struct Written
{
    int device = 0;
    QByteArray report; // the 64 bytes as written
    qint64 atNs = 0; // steady-clock time since the last reset()
};

// Forgets every device, record, expectation and counter. Handles still open keep their
// device object, which then counts as unplugged.
void reset();

// Plugs in an interface; returns its device id. The path is Windows-style:
// "\\?\hid#vid_3e41&pid_a108&<interfaceTag>#<instance>#{4d1e55b2-f16f-11cf-88cb-001111000030}".
int plug(const InterfaceSpec &spec);
// A keyboard / mouse of the shipped model set on its vendor interface, answering as a
// healthy device of that model does.
// The controller family a simulated device of `model` reports in its information answer:
// the model list's chip family of that model.
QByteArray chipFamily(const QByteArray &model);
int plugKeyboard(const QByteArray &model = "VK108", unsigned short productId = 0xA108,
    const QString &interfaceTag = QStringLiteral("mi_02"));
int plugMouse(const QByteArray &model = "VM16", unsigned short productId = 0xB016);
// Unplugs: the device leaves the enumeration and reads and writes on its open handles
// fail from now on, as a removed device's do.
void unplug(int device);

QString path(int device);
DeviceFacts facts(int device);
void setFacts(int device, const DeviceFacts &facts);

// Answer table of one device: replaces the answer to `command`.
void setAnswer(int device, unsigned char command, const Answer &answer);
// Convenience answers. A mouse echoes every key-data report (0x47) as its
// acknowledgement; setSilent(mouse, 0x47) makes it a mouse that never acknowledges.
void setSilent(int device, unsigned char command);
void setReplies(int device, unsigned char command, const QList<Reply> &replies);
// The next `count` opens of the device fail.
void failOpens(int device, int count);
// While held, a write to the device blocks inside the HID library call.
void holdWrites(int device, bool hold);
// Number of writes currently blocked by holdWrites.
int blockedWrites();

// An input report the device sends on its own (a key press), after `delayMs`.
void inject(int device, const QByteArray &report, int delayMs = 0);

// Input reports as a user's keys and buttons make them.
// Key state 0x04: modifier byte (bit 0 left Ctrl .. bit 7 right GUI), a reserved byte and
// up to six key usages.
QByteArray keyState(unsigned char modifiers, const QList<int> &usages = {});
// Full-key state 0x05: the 13 bytes from byte 6.
QByteArray fullKeyState(const QByteArray &bytes);
// Multimedia keys 0x06: media, browser and tools masks.
QByteArray multimediaState(unsigned char media, unsigned char browser = 0, unsigned char tools = 0);
// Mouse 0x40: button byte (bits 0 to 5) and wheel (1 up, 0xFF down).
QByteArray mouseState(unsigned char buttons, unsigned char wheel = 0);

// An input report as the program's transport took it from the device.
struct Delivered
{
    int device = 0;
    QByteArray report;
    qint64 atNs = 0; // on the clock of Written::atNs
};
QList<Delivered> delivered(int device = -1);

// What the device makes of the program's answers: the input it passes on to the
// computer, from the last report of each kind written to it (0x04 keys, 0x06
// multimedia, 0x13 mouse keys, 0x40 mouse write-back). All zero before any answer.
struct EmittedInput
{
    unsigned char modifiers = 0;
    QList<int> keys; // non-zero usages in slot order
    unsigned char media[3] = { 0, 0, 0 };
    unsigned char mouseKeys = 0; // button byte of the last 0x13
    unsigned char mouseKeysWheel = 0;
    unsigned char mouseButtons = 0; // button byte of the last 0x40 written back
    bool anythingHeld() const;
};
EmittedInput emittedInput(int device);

// Every report written to the device (all devices for -1), oldest first. The library
// keeps the newest 50,000 reports written and as many delivered, so that a program that
// streams for hours does not grow.
QList<Written> written(int device = -1);
// The reports written to the device whose command byte (byte 1) is `command`.
QList<QByteArray> writtenWith(int device, unsigned char command);
// Command bytes written to the device, in order.
QList<int> writtenCommands(int device);
void clearWritten();
// Calls `onWrite` after every report written to the device with this command byte, on
// the writing thread and with the library locked (it may only hand the news on, e.g.
// post it to a thread), until unwatchWrites with the number returned.
int watchWrites(int device, unsigned char command, std::function<void()> onWrite);
void unwatchWrites(int watch);
// Now on the clock of Written::atNs.
qint64 nowNs();

// Strict mode: from now on every report written to the device must match the next of
// `expected` (a report matches when it starts with the expected bytes); reports whose
// command byte is in `ignored` are let through. strictProblems() lists every unexpected
// report and, once asked, every expected one that never came; empty when all is well.
void expectExchanges(
    int device, const QList<QByteArray> &expected, const QList<int> &ignored = { 0x01 });
QStringList strictProblems();

// Library state, for leak and misuse checks.
int openHandles();
int liveEnumerations();
int initCalls();
int exitCalls();
int openCalls(int device);
// Waits a transport began on the device since it was plugged, and the transports asleep
// on it right now (a transport sleeps while it has nothing to read or write).
int waits(int device);
int sleepers(int device);
// Times a transport went to sleep on the device: a sleep woken for nothing (by a report of
// another device, say) counts again when it goes back to sleep.
int sleeps(int device);
// All of the above at one moment, with the traffic: what tells a device at work from one
// at rest, and what it was doing when it was found at work.
struct Activity
{
    int sleepers = 0;
    int sleeps = 0;
    // Reports written to the device that it answered, and reports read from it: a stream
    // of reports it does not answer leaves the count alone.
    int exchanges = 0;
    // Input it sent that no handle has read yet, answers still on their way included.
    int untakenInput = 0;
    int writes = 0; // reports written to it
    unsigned char lastCommand = 0; // command byte of the last one
    int lastWriteAgoMs = -1; // -1 before the first
    int awakeForMs = 0; // 0 while a transport sleeps on it; else since the last one woke
};
Activity activity(int device);
// True while every transport on the (plugged) device sleeps and has not been woken since it
// fell asleep, and no input the device sent, answers on their way included, is left to
// read. A transport sleeps only once it found nothing to write and nothing to read, and a
// report queued wakes it, so every report queued before this moment has been written and
// every answer it drew has been read (simwait.h waits for it).
bool transportResting(int device);
// Misuse seen by the library (a call before hid_init, hid_exit with open handles, one
// handle read or written by two threads at once, ...).
QStringList misuse();

// Builds a 64-byte report: byte 0 = 1, byte 1 = command, byte 5 = payload length when
// given, payload from byte 6.
QByteArray report(
    unsigned char command, const QByteArray &payload = QByteArray(), int declaredLength = -1);

// Default answers, keyed by command byte (simanswers.cpp).
Answer defaultAnswer(unsigned char command);
// A keyboard's answer to the onboard reports 0x18 and 0x19 (its default): it keeps what the
// report carries in its onboard memory and echoes the report as its acknowledgement. This
// one leaves the first `dropFirst` echoes out and sends the others `delayMs` late.
Answer onboardEcho(int dropFirst = 0, int delayMs = 0);

} // namespace simhid
