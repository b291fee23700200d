// Software key mapping against the simulated devices: the answers a link writes for the
// key, multimedia and mouse reports of a device in app mode.
#include "linkfixture.h"

#include <QSignalSpy>
#include <QStandardPaths>

namespace {

using simhid::keyState;
using simhid::mouseState;
using simhid::multimediaState;

using Reports = QList<QByteArray>;

// The answers of one command only.
Reports only(const Reports &reports, unsigned char command)
{
    // Keeps, in their order, the reports whose second byte (the command byte) equals the command.
    // Byte 0 is not looked at. An empty list, or one with no match, gives an empty list.
    Reports out;
    for (const QByteArray &r : reports)
        if (static_cast<unsigned char>(r.at(1)) == command)
            out << r;
    return out;
}

// Joins the contents of every file in the LogCollect folder under the app-data location, in the
// order the directory listing gives them. Files that cannot be opened are skipped, and a missing
// folder gives an empty result.
QByteArray logText()
{
    // Flushes every open C output stream first, so anything still buffered through them is in the
    // files before they are read.
    std::fflush(nullptr);
    const QString folder
        = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/LogCollect";
    QByteArray all;
    for (const QString &name : QDir(folder).entryList(QDir::Files)) {
        QFile file(folder + "/" + name);
        if (file.open(QIODevice::ReadOnly))
            all += file.readAll();
    }
    return all;
}

// One key record for the data-driven tests: the key code it is bound to, the function type number
// and the value text. In keyFunctions a negative type is written as the text "x", so the record's
// type is not a number.
struct Assignment
{
    int keyCode;
    int type;
    QByteArray value;
};

} // namespace

// Lets QTest columns and QFETCH carry Assignment by value, and QList<Assignment> in mouseButtons
// too.
Q_DECLARE_METATYPE(Assignment)

class TestKeyMapping : public QObject
{
    Q_OBJECT

private slots:
    // Each test starts from a freshly reset simulation, so reports and handles from one test
    // cannot leak into the next.
    void init() { simhid::reset(); }
    // After each test the simulation must list no misuse. Any entry fails the test, and the
    // failure shows the list.
    void cleanup() { QCOMPARE(simhid::misuse(), QStringList()); }

    // Every key-state report is answered with the six-key report, after the presses and
    // then the releases it holds compared with the one before.
    void keyStateComparison_data()
    {
        // Each row gives the reports sent earlier, the report under test and the one six-key
        // answer that report must get.
        QTest::addColumn<Reports>("before");
        QTest::addColumn<QByteArray>("report");
        QTest::addColumn<QByteArray>("expected");

        // From an empty history, modifier 0x02 with usage 4 is echoed unchanged.
        QTest::newRow("shift and A from nothing")
            << Reports() << keyState(0x02, { 4 }) << answer::sixKeys(0x02, { 4 });
        // Two new presses keep the order of their slots in the report: 7, then 4.
        QTest::newRow("presses in slot order")
            << Reports() << keyState(0, { 7, 4 }) << answer::sixKeys(0, { 7, 4 });
        // All keys let go: the answer clears both the modifier byte and the usages.
        QTest::newRow("all released")
            << Reports { keyState(0x02, { 4 }) } << keyState(0) << answer::sixKeys(0);
        // A report equal to the one before still gets an answer, not silence.
        QTest::newRow("identical report still answered")
            << Reports { keyState(0x01, { 4 }) } << keyState(0x01, { 4 })
            << answer::sixKeys(0x01, { 4 });
        // Key 4 moving from the first slot to the second is neither a press nor a release. The
        // answer therefore keeps the earlier order 4, 5, not the report's 5, 4.
        QTest::newRow("a key that moves slot is no change")
            << Reports { keyState(0, { 4, 5 }) } << keyState(0, { 5, 4 })
            << answer::sixKeys(0, { 4, 5 });
        // Six keys held; the report presses 10 and releases 9: the press comes first and
        // finds the report full.
        QTest::newRow("presses before releases")
            << Reports { keyState(0, { 4, 5, 6, 7, 8, 9 }) } << keyState(0, { 4, 5, 6, 7, 8, 10 })
            << answer::sixKeys(0, { 4, 5, 6, 7, 8 });
        // Going from 0x22 to 0x20 releases only bit 0x02. Bit 0x20 and usage 4 stay.
        QTest::newRow("modifier released, key kept")
            << Reports { keyState(0x22, { 4 }) } << keyState(0x20, { 4 })
            << answer::sixKeys(0x20, { 4 });
    }

    // Before the report under test is sent, the earlier reports are sent and their answers
    // dropped. The report under test must be answered by exactly one report equal to the expected
    // one.
    void keyStateComparison()
    {
        QFETCH(Reports, before);
        QFETCH(QByteArray, report);
        QFETCH(QByteArray, expected);
        LinkFixture kb;
        kb.exchange(before);
        QCOMPARE(kb.exchange(report), Reports { expected });
    }

    // In onboard mode (setOnboardMode(1)) no report of any kind gets an answer and host key
    // mapping is off. Key 4 still reaches the light engine through its grid slot, {2, 3} giving
    // the (column, row) point (3, 2).
    void onboardModeAnswersNothing()
    {
        LinkFixture kb;
        LightFeedRecorder lights;
        kb.link->setLightEngine(&lights);
        // Mode 6 is the "reactive" mode of reactiveLighting_data, which lets key presses reach the
        // light engine.
        kb.link->setKeyboardLightMode(6);
        kb.link->setKeyButtonMap({ { 4, KeyGridSlot { 2, 3 } } });
        // Key 4 has a remap record here, yet no answer is expected for its press.
        kb.assign(4, 0, "5");
        kb.link->setOnboardMode(1);
        const Reports answers = kb.exchange(
            Reports { keyState(0, { 4 }), simhid::fullKeyState("\x01\x02"), multimediaState(4),
                simhid::report(ShakeHands0x01Cmd, QByteArray(1, 1)), keyState(0) });
        QCOMPARE(answers, Reports());
        QVERIFY(!kb.link->isHostKeyMapping());
        // The keys still light the keyboard.
        QCOMPARE(lights.keys, QList<QPoint> { QPoint(3, 2) });
    }

    // One key with a function: the answers to its press and to its release.
    void keyFunctions_data()
    {
        QTest::addColumn<Assignment>("assignment");
        QTest::addColumn<QByteArray>("press");
        QTest::addColumn<Reports>("pressAnswers");
        QTest::addColumn<QByteArray>("release");
        QTest::addColumn<Reports>("releaseAnswers");

        // The empty six-key report. Functions that write something other than a key answer with it
        // too.
        const QByteArray none = answer::sixKeys(0);
        // A record for key 30 leaves key 4 alone, so key 4 is answered as itself.
        QTest::newRow("no record: the key itself")
            << Assignment { 30, 0, "5" } << keyState(0, { 4 })
            << Reports { answer::sixKeys(0, { 4 }) } << keyState(0) << Reports { none };
        QTest::newRow("remapped") << Assignment { 4, 0, "5" } << keyState(0, { 4 })
                                  << Reports { answer::sixKeys(0, { 5 }) } << keyState(0)
                                  << Reports { none };
        // Usages 225 and 224 are modifiers in the HID keyboard table, so they are matched and
        // answered as modifier bits: bit 0x02 in, bit 0x01 out.
        QTest::newRow("remapped modifier")
            << Assignment { 225, 0, "224" } << keyState(0x02) << Reports { answer::sixKeys(0x01) }
            << keyState(0) << Reports { none };
        // Type 2 with "5,4" turns key 30 into one answer carrying modifier byte 0x05 and usage 4.
        QTest::newRow("combination 5,4")
            << Assignment { 30, 2, "5,4" } << keyState(0, { 30 })
            << Reports { answer::sixKeys(0x05, { 4 }) } << keyState(0) << Reports { none };
        // A multimedia function answers its press and its release each with a multimedia report
        // followed by the empty six-key report. Value 2 sets 4 in the first multimedia argument;
        // value 12 sets 1 in the second.
        QTest::newRow("multimedia mute") << Assignment { 58, 3, "2" } << keyState(0, { 58 })
                                         << Reports { answer::multimedia(4), none } << keyState(0)
                                         << Reports { answer::multimedia(0), none };
        QTest::newRow("multimedia e-mail")
            << Assignment { 58, 3, "12" } << keyState(0, { 58 })
            << Reports { answer::multimedia(0, 1), none } << keyState(0)
            << Reports { answer::multimedia(0), none };
        // Type 4 writes mouse-key reports. Value 0 sets button byte 1, value 4 sets the wheel to
        // 0xFF, and the release writes mouseKeys(0) in both cases.
        QTest::newRow("mouse left button") << Assignment { 30, 4, "0" } << keyState(0, { 30 })
                                           << Reports { answer::mouseKeys(1), none } << keyState(0)
                                           << Reports { answer::mouseKeys(0), none };
        QTest::newRow("mouse wheel down") << Assignment { 30, 4, "4" } << keyState(0, { 30 })
                                          << Reports { answer::mouseKeys(0, 0xFF), none }
                                          << keyState(0) << Reports { answer::mouseKeys(0), none };
        // Type 5 removes key 4 from the answer, while the user's modifier 0x01 stays.
        QTest::newRow("disabled") << Assignment { 4, 5, "" } << keyState(0x01, { 4 })
                                  << Reports { answer::sixKeys(0x01) } << keyState(0)
                                  << Reports { none };
        // Type 9 values map to fixed keystrokes: value 5 answers modifier 0x01 with usage 6, and
        // value 0 answers 0x04 with usage 61.
        QTest::newRow("shortcut copy")
            << Assignment { 30, 9, "5" } << keyState(0, { 30 })
            << Reports { answer::sixKeys(0x01, { 6 }) } << keyState(0) << Reports { none };
        QTest::newRow("shortcut close window")
            << Assignment { 30, 9, "0" } << keyState(0, { 30 })
            << Reports { answer::sixKeys(0x04, { 61 }) } << keyState(0) << Reports { none };
        // An unrecognised type 10 swallows the key: both press and release get only the empty
        // report.
        QTest::newRow("unknown function") << Assignment { 4, 10, "5" } << keyState(0, { 4 })
                                          << Reports { none } << keyState(0) << Reports { none };
        // A type that is not a number (written as "x") leaves the key as it is.
        QTest::newRow("unreadable function passes the key")
            << Assignment { 4, -1, "5" } << keyState(0, { 4 })
            << Reports { answer::sixKeys(0, { 4 }) } << keyState(0) << Reports { none };
        // A remap value that is not a number also lets the key through unchanged.
        QTest::newRow("unreadable remap passes the key")
            << Assignment { 4, 0, "five" } << keyState(0, { 4 })
            << Reports { answer::sixKeys(0, { 4 }) } << keyState(0) << Reports { none };
        // 260 does not fit the one-byte usage slots of the six-key report, so the key is answered
        // with nothing pressed.
        QTest::newRow("remap beyond a usage")
            << Assignment { 4, 0, "260" } << keyState(0, { 4 }) << Reports { none } << keyState(0)
            << Reports { none };
        // Without a record for the media key, a multimedia report is echoed as it came.
        QTest::newRow("multimedia key without record")
            << Assignment { 30, 0, "5" } << multimediaState(4) << Reports { answer::multimedia(4) }
            << multimediaState(0) << Reports { answer::multimedia(0) };
        // Media bit 2 stands for the key code 127.
        QTest::newRow("multimedia key remapped to a key")
            << Assignment { 127, 0, "4" } << multimediaState(4, 1)
            << Reports { answer::sixKeys(0, { 4 }), answer::multimedia(0, 1) }
            << multimediaState(0, 1) << Reports { none, answer::multimedia(0, 1) };
        // The media key becomes another multimedia function. Press and release are each answered
        // with three reports: a multimedia report, the empty six-key report, and the multimedia
        // report again.
        QTest::newRow("multimedia key to another multimedia function")
            << Assignment { 127, 3, "0" } << multimediaState(4)
            << Reports { answer::multimedia(1), none, answer::multimedia(1) } << multimediaState(0)
            << Reports { answer::multimedia(0), none, answer::multimedia(0) };
        // Media bits 0 and 7 share the key code 128: both are the host's.
        QTest::newRow("media bits sharing a code")
            << Assignment { 128, 5, "" } << multimediaState(0x81)
            << Reports { none, none, answer::multimedia(0) } << multimediaState(0)
            << Reports { none, none, answer::multimedia(0) };
    }

    void keyFunctions()
    {
        QFETCH(Assignment, assignment);
        QFETCH(QByteArray, press);
        QFETCH(Reports, pressAnswers);
        QFETCH(QByteArray, release);
        QFETCH(Reports, releaseAnswers);
        LinkFixture kb;
        // A negative type is written as "x" to make the record's type unreadable; the "unreadable
        // function" row relies on this.
        const QByteArray type
            = assignment.type < 0 ? QByteArray("x") : QByteArray::number(assignment.type);
        // The record is written straight into the fixture's XML file under profile "1". The other
        // fixed arguments are passed as the fixture expects them.
        kb.xml.addKeyRecord(kb.path, "1", QByteArray::number(assignment.keyCode), "K", type, "1",
            "0", assignment.value);
        // Press and release are sent in turn, and each must be answered by exactly the listed
        // reports, in order.
        QCOMPARE(kb.exchange(press), pressAnswers);
        QCOMPARE(kb.exchange(release), releaseAnswers);
    }

    // Six held keys fill the six-key report, so the media key's mapping to usage 10 would be a
    // seventh. The answer keeps only the six, and after 9 is released, 10 does not appear.
    void seventhKeyIsIgnored()
    {
        LinkFixture kb;
        kb.assign(127, 0, "10"); // the mute key types usage 10
        kb.exchange(keyState(0, { 4, 5, 6, 7, 8, 9 }));
        // only() keeps just the six-key answers, dropping whatever multimedia answer the same
        // report gets.
        QCOMPARE(only(kb.exchange(multimediaState(4)), Key0x04Cmd),
            Reports { answer::sixKeys(0, { 4, 5, 6, 7, 8, 9 }) });
        QCOMPARE(kb.exchange(keyState(0, { 4, 5, 6, 7, 8 })),
            Reports { answer::sixKeys(0, { 4, 5, 6, 7, 8 }) });
    }

    // Two keys putting in the same modifier or usage: releasing one keeps the other's.
    void sharedKeysStayWhileOneIsHeld()
    {
        // Key 30 (Ctrl+A) and key 31 (A) both put in usage 4.
        LinkFixture kb;
        kb.assign(30, 2, "1,4"); // Ctrl+A
        kb.assign(31, 0, "4"); // A
        kb.exchange(keyState(0x01, { 30, 31 }));
        // Letting go of 30 keeps usage 4 because 31 still adds it, and keeps 0x01 because the user
        // still holds that modifier.
        QCOMPARE(kb.exchange(keyState(0x01, { 31 })), Reports { answer::sixKeys(0x01, { 4 }) });
        // Dropping the user's modifier clears 0x01 while 31 keeps usage 4.
        QCOMPARE(kb.exchange(keyState(0, { 31 })), Reports { answer::sixKeys(0, { 4 }) });
        QCOMPARE(kb.exchange(keyState(0)), Reports { answer::sixKeys(0) });
    }

    // As the rows show, digit 1 locks Alt+Tab, digit 2 Alt+F4, digit 3 Shift+Tab and digit 4 the
    // Windows keys. A lock works only with host key mapping on.
    void keyLocks_data()
    {
        QTest::addColumn<bool>("hostMapping");
        QTest::addColumn<QByteArray>("features"); // feature1..feature4, one digit each
        QTest::addColumn<QByteArray>("report");
        QTest::addColumn<QByteArray>("expected");

        // With the Windows lock, Windows alone (0x08 or 0x80) is cleared entirely. With another
        // key, only the modifier is removed; Ctrl+Windows (0x09) passes whole.
        QTest::newRow("left Windows alone, locked")
            << true << QByteArray("0001") << keyState(0x08) << answer::sixKeys(0);
        QTest::newRow("right Windows alone, locked")
            << true << QByteArray("0001") << keyState(0x80) << answer::sixKeys(0);
        QTest::newRow("Windows and a key, locked")
            << true << QByteArray("0001") << keyState(0x08, { 7 }) << answer::sixKeys(0, { 7 });
        QTest::newRow("Windows alone, free")
            << true << QByteArray("0000") << keyState(0x08) << answer::sixKeys(0x08);
        QTest::newRow("Ctrl and Windows pass")
            << true << QByteArray("0001") << keyState(0x09) << answer::sixKeys(0x09);
        // Without enableHostKeyMapping, even "1111" lets Alt+Tab through.
        QTest::newRow("locks need host key mapping")
            << false << QByteArray("1111") << keyState(0x04, { 43 })
            << answer::sixKeys(0x04, { 43 });
        QTest::newRow("Alt+Tab locked")
            << true << QByteArray("1000") << keyState(0x04, { 43 }) << answer::sixKeys(0x04);
        // Right Alt (0x40) counts as Alt. Only Tab (43) is removed; usage 5 stays.
        QTest::newRow("right Alt+Tab locked")
            << true << QByteArray("1000") << keyState(0x40, { 43, 5 })
            << answer::sixKeys(0x40, { 5 });
        QTest::newRow("Alt+Tab free") << true << QByteArray("0100") << keyState(0x04, { 43 })
                                      << answer::sixKeys(0x04, { 43 });
        QTest::newRow("Alt+F4 locked")
            << true << QByteArray("0100") << keyState(0x04, { 61 }) << answer::sixKeys(0x04);
        QTest::newRow("Alt+F4 free") << true << QByteArray("1000") << keyState(0x04, { 61 })
                                     << answer::sixKeys(0x04, { 61 });
        QTest::newRow("Shift+Tab locked")
            << true << QByteArray("0010") << keyState(0x02, { 43 }) << answer::sixKeys(0x02);
        QTest::newRow("Shift+Tab free with Alt+Tab locked")
            << true << QByteArray("1000") << keyState(0x02, { 43 })
            << answer::sixKeys(0x02, { 43 });
    }

    void keyLocks()
    {
        QFETCH(bool, hostMapping);
        QFETCH(QByteArray, features);
        QFETCH(QByteArray, report);
        QFETCH(QByteArray, expected);
        LinkFixture kb;
        // The four digits are split into the four separate settings of profile "1".
        kb.xml.writeFunctionSetting(kb.path, "1", features.mid(0, 1), features.mid(1, 1),
            features.mid(2, 1), features.mid(3, 1));
        if (hostMapping)
            kb.enableHostKeyMapping();
        QCOMPARE(kb.exchange(report), Reports { expected });
    }

    // Functions the host performs itself, and what reaches the desktop double.
    void hostActions_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("reached"); // "clipboard:", "program:" or "url:" and the text
        QTest::addColumn<QByteArray>("pressAnswer");

        // Type 6 text reaches the clipboard unchanged, non-ASCII letters included. The press
        // answers modifier 0x01 with usage 25, which in the HID keyboard table are left Ctrl and
        // V.
        QTest::newRow("text") << 6 << QByteArray("Grüße, 42") << "clipboard:Grüße, 42"
                              << answer::sixKeys(0x01, { 25 });
        // For type 8, an executable path is started as a program and a web address is opened as a
        // URL. A command line with arguments reaches neither, and its press answers nothing
        // pressed.
        QTest::newRow("program") << 8 << QByteArray("@exe") << "program:@exe" << answer::sixKeys(0);
        QTest::newRow("web address") << 8 << QByteArray("https://example.org/x?a=1")
                                     << "url:https://example.org/x?a=1" << answer::sixKeys(0);
        QTest::newRow("command line refused")
            << 8 << QByteArray("xterm -e 'rm -rf ~'") << "" << answer::sixKeys(0);
    }

    void hostActions()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, value);
        QFETCH(QString, reached);
        QFETCH(QByteArray, pressAnswer);
        LinkFixture kb;
        // Creates an empty file in the fixture's directory that only its owner may run. Its path
        // replaces "@exe" in both the value and the expected text.
        const QString exe = kb.dir.filePath("tool");
        QFile tool(exe);
        QVERIFY(tool.open(QIODevice::WriteOnly));
        tool.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        value.replace("@exe", exe.toUtf8());
        reached.replace("@exe", exe);
        kb.assign(30, type, value);

        // The press gets one answer and the release clears everything.
        QCOMPARE(kb.exchange(keyState(0, { 30 })), Reports { pressAnswer });
        QCOMPARE(kb.exchange(keyState(0)), Reports { answer::sixKeys(0) });
        // Every action the desktop double saw goes into one list, so the comparison fails on an
        // extra action as well as a missing one.
        QStringList seen;
        if (!kb.desktop.clipboard.isEmpty())
            seen << "clipboard:" + kb.desktop.clipboard;
        for (const auto &program : kb.desktop.programs)
            seen << "program:" + program.first;
        for (const QUrl &url : kb.desktop.urls)
            seen << "url:" + url.toString();
        QCOMPARE(seen, reached.isEmpty() ? QStringList() : QStringList { reached });
        // A refused value must show up in the collected log files.
        if (reached.isEmpty())
            QVERIFY(logText().contains(value));
    }

    // Type 7 value 2 asks for profile 2 through a signal, and type 9 value 0 closes the window
    // through a signal. Both keys are answered with nothing pressed.
    void profileSwitchAndCloseWindowSignals()
    {
        LinkFixture kb;
        kb.assign(30, 7, "2");
        kb.assign(31, 9, "0");
        // With the program's own window active, the close shortcut emits sigCloseWindowForThis
        // instead of writing its keystroke.
        kb.desktop.ownWindowActive = true;
        QSignalSpy profile(kb.link.get(), &DDeviceKeyboardLink::sigCustomEventChangProfile);
        QSignalSpy close(kb.link.get(), &DDeviceKeyboardLink::sigCloseWindowForThis);
        QCOMPARE(kb.exchange(keyState(0, { 30, 31 })), Reports { answer::sixKeys(0) });
        QCOMPARE(kb.exchange(keyState(0)), Reports { answer::sixKeys(0) });
        QCOMPARE(profile.size(), 1);
        QCOMPARE(profile.at(0).at(0).toInt(), 2);
        QCOMPARE(close.size(), 1);
    }

    // A profile switch between press and release leaves nothing pressed.
    void profileSwitchWhileHeld()
    {
        LinkFixture kb;
        kb.assign(4, 0, "5");
        kb.assign(30, 4, "0"); // left mouse button
        kb.assign(58, 3, "2"); // mute
        // A second record maps key 4 to usage 6 in profile 2.
        kb.assign(4, 0, "6", "2");
        kb.exchange(keyState(0, { 4, 30, 58 }));
        QVERIFY(simhid::emittedInput(kb.device).anythingHeld());
        // The switch comes while the remapped key, the mouse button and mute are held. The
        // following release must let all of them go, including those profile 1 pressed.
        kb.link->setCurrentProfileIndex(2);
        kb.exchange(keyState(0));
        const simhid::EmittedInput emitted = simhid::emittedInput(kb.device);
        QVERIFY(!emitted.anythingHeld());
        // The keys work with the new profile.
        QCOMPARE(kb.exchange(keyState(0, { 4, 30 })), Reports { answer::sixKeys(0, { 6, 30 }) });
    }

    void mouseButtons_data()
    {
        QTest::addColumn<QList<Assignment>>("assignments");
        QTest::addColumn<Reports>("reports");
        QTest::addColumn<Reports>("expected"); // every answer, write-backs included

        // Rows without records show that plain button reports are echoed as they came.
        const QList<Assignment> none;
        QTest::newRow("buttons pass")
            << none << Reports { mouseState(0x03), mouseState(0x01), mouseState(0) }
            << Reports { mouseState(0x03), mouseState(0x01), mouseState(0) };
        // Disabled button bit 1 is removed from each report: 0x01 becomes 0 and 0x03 becomes 0x02.
        QTest::newRow("disabled button taken out")
            << QList<Assignment> { { 1, 5, "" } }
            << Reports { mouseState(0x01), mouseState(0x03), mouseState(0x02), mouseState(0) }
            << Reports { mouseState(0), mouseState(0x02), mouseState(0x02), mouseState(0) };
        // Button 0x10 as key 4: each mouse report is answered first with a six-key report, then
        // with the mouse report minus that bit.
        QTest::newRow("button as a key")
            << QList<Assignment> { { 16, 0, "4" } } << Reports { mouseState(0x10), mouseState(0) }
            << Reports { answer::sixKeys(0, { 4 }), mouseState(0), answer::sixKeys(0),
                   mouseState(0) };
        // Button 0x02 clicks bit 0x01, while real button 0x04 stays: 0x06 becomes 0x05.
        QTest::newRow("button as another button, with a real one")
            << QList<Assignment> { { 2, 4, "0" } }
            << Reports { mouseState(0x02), mouseState(0x06), mouseState(0) }
            << Reports { mouseState(0x01), mouseState(0x05), mouseState(0) };
        // Button 0x08 with mouse value 3 writes wheel 1 on press and 0 on release.
        QTest::newRow("button as the wheel")
            << QList<Assignment> { { 8, 4, "3" } } << Reports { mouseState(0x08), mouseState(0) }
            << Reports { mouseState(0, 1), mouseState(0) };
        // A wheel-only report passes unchanged, and the remap of 0x02 still applies afterwards.
        QTest::newRow("wheel passes unchanged, release with it")
            << QList<Assignment> { { 2, 4, "0" } }
            << Reports { mouseState(0x02), mouseState(0, 0xFF), mouseState(0x02) }
            << Reports { mouseState(0x01), mouseState(0, 0xFF), mouseState(0x01) };
        // Button 0x04 with multimedia value 3 answers multimedia(8), then the mouse report without
        // the bit.
        QTest::newRow("button as multimedia")
            << QList<Assignment> { { 4, 3, "3" } } << Reports { mouseState(0x04), mouseState(0) }
            << Reports { answer::multimedia(8), mouseState(0), answer::multimedia(0),
                   mouseState(0) };
    }

    void mouseButtons()
    {
        QFETCH(QList<Assignment>, assignments);
        QFETCH(Reports, reports);
        QFETCH(Reports, expected);
        LinkFixture mouse(1);
        for (const Assignment &a : assignments)
            mouse.assign(a.keyCode, a.type, a.value);
        Reports answers;
        // The answers of all reports are appended in order into one flat list.
        for (const QByteArray &r : reports)
            answers << mouse.exchange(r);
        QCOMPARE(answers, expected);
    }

    void mouseSignals()
    {
        LinkFixture mouse(1);
        mouse.assign(8, 4, "7"); // sniper
        QSignalSpy sniper(mouse.link.get(), &DDeviceKeyboardLink::sigMouseActivatesSniperKey);
        QSignalSpy dpi(mouse.link.get(), &DDeviceKeyboardLink::sigMouseTriggeredDPIkey);
        // Button 0x08 (sniper) is taken out of each report; 0x20 passes.
        const Reports expected { mouseState(0), mouseState(0x20), mouseState(0) };
        QCOMPARE(mouse.exchange(Reports { mouseState(0x08), mouseState(0x28), mouseState(0) }),
            expected);
        // The sniper signal fires true on press and false on release. The 0x20 press fires the DPI
        // signal once.
        QCOMPARE(sniper.size(), 2);
        QCOMPARE(sniper.at(0).at(0).toBool(), true);
        QCOMPARE(sniper.at(1).at(0).toBool(), false);
        QCOMPARE(dpi.size(), 1);
    }

    // Buttons held while the profile changes are let go with their release.
    void mouseProfileSwitchWhileHeld()
    {
        LinkFixture mouse(1);
        mouse.assign(2, 4, "0"); // right button clicks left
        mouse.assign(4, 5, ""); // middle button disabled
        // 0x06 becomes 0x01: bit 0x02 clicks left and bit 0x04 is disabled.
        QCOMPARE(mouse.exchange(mouseState(0x06)), Reports { mouseState(0x01) });
        mouse.link->setCurrentProfileIndex(2);
        // After the switch, the release lets go of the left click made under profile 1.
        QCOMPARE(mouse.exchange(mouseState(0)), Reports { mouseState(0) });
        // Under profile 2, the middle button is no longer disabled.
        QCOMPARE(mouse.exchange(mouseState(0x04)), Reports { mouseState(0x04) });
        QVERIFY(!simhid::emittedInput(mouse.device).mouseKeys);
    }

    void reactiveLighting_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("onboard");
        QTest::addColumn<Reports>("reports");
        QTest::addColumn<QList<QPoint>>("triggers"); // (column, row)

        // Presses 4, presses 5 while 4 is held, then lets both go.
        const Reports pressRelease { keyState(0, { 4 }), keyState(0, { 4, 5 }), keyState(0) };
        // Modes 6 and 8 (the latter in onboard mode) give one trigger, for key 4 only, because key
        // 5 has no grid slot.
        QTest::newRow("reactive") << 6 << false << pressRelease << QList<QPoint> { QPoint(3, 2) };
        QTest::newRow("ripple in onboard mode")
            << 8 << true << pressRelease << QList<QPoint> { QPoint(3, 2) };
        // Mode 12 gives three triggers, all at (0, 0).
        QTest::newRow("speed respond: mapped presses, every release")
            << 12 << false << pressRelease
            << QList<QPoint> { QPoint(0, 0), QPoint(0, 0), QPoint(0, 0) };
        // Mode 2 sends nothing to the light engine.
        QTest::newRow("not a reactive effect") << 2 << false << pressRelease << QList<QPoint>();
    }

    void reactiveLighting()
    {
        QFETCH(int, mode);
        QFETCH(bool, onboard);
        QFETCH(Reports, reports);
        QFETCH(QList<QPoint>, triggers);
        LinkFixture kb;
        LightFeedRecorder lights;
        kb.link->setLightEngine(&lights);
        kb.link->setKeyboardLightMode(mode);
        kb.link->setKeyButtonMap({ { 4, KeyGridSlot { 2, 3 } } }); // 5 has no button
        kb.link->setOnboardMode(onboard ? 1 : 0);
        for (const QByteArray &r : reports)
            kb.exchange(r);
        QCOMPARE(lights.keys, triggers);
    }

    void mouseLighting_data()
    {
        QTest::addColumn<QList<int>>("modes"); // main, scroll, logo
        QTest::addColumn<int>("clicks");
        QTest::addColumn<int>("dpiSteps");

        // A left click, then the DPI button, each pressed and released.
        QTest::newRow("click effect") << QList<int> { 8, 2, 2 } << 4 << 0;
        // Main mode 7, or mode 3 in the scroll or logo zone, counts one DPI step from the 0x20
        // press. With main mode 8, all four reports count as clicks.
        QTest::newRow("DPI effect of the main zone") << QList<int> { 7, 2, 2 } << 0 << 1;
        QTest::newRow("DPI effect of the scroll zone") << QList<int> { 2, 3, 2 } << 0 << 1;
        QTest::newRow("DPI effect of the logo zone") << QList<int> { 2, 2, 3 } << 0 << 1;
        QTest::newRow("other effects") << QList<int> { 2, 2, 2 } << 0 << 0;
    }

    void mouseLighting()
    {
        QFETCH(QList<int>, modes);
        QFETCH(int, clicks);
        QFETCH(int, dpiSteps);
        LinkFixture mouse(1);
        LightFeedRecorder lights;
        mouse.link->setMouseLightEngine(&lights);
        mouse.link->setMouseLightMode(modes.at(0));
        mouse.link->setMouseScrollLightMode(modes.at(1));
        mouse.link->setMouseLogoLightMode(modes.at(2));
        mouse.exchange(
            Reports { mouseState(0x01), mouseState(0), mouseState(0x20), mouseState(0) });
        QCOMPARE(lights.clicks, clicks);
        QCOMPARE(lights.dpiSteps, dpiSteps);
    }
};

// Creates the application object and runs each private slot of TestKeyMapping as a test, with init
// and cleanup around every one.
QTEST_MAIN(TestKeyMapping)
#include "test_keymapping.moc"
