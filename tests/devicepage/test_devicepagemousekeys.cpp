// A saved mouse button function reaching the simulated mouse as key data (0x47), with the
// acknowledgement waits of a macro, and the bound-macro refresh of the profile.
#include "ddevicepage.h"

#include "cbnotice.h"
#include "ddevicekeyboardlink.h"
#include "hidcmdframe.h"
#include "mainhidinterface.h"
#include "simhid.h"
#include "simwait.h"
#include "xmlinterface.h"
#include "xmltext.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

namespace {

MacroInfo keyStep(int i)
{
    MacroInfo s;
    xmltext::copyField(s.mark, QByteArray::number(i / 2).constData());
    xmltext::copyField(s.delay, "20");
    xmltext::copyField(s.type, "key");
    xmltext::copyField(s.keyCode, "4");
    xmltext::copyField(s.codeName, "A");
    xmltext::copyField(s.operateExplain, i % 2 ? "up" : "down");
    return s;
}

QList<MacroInfo> keySteps(int count)
{
    QList<MacroInfo> steps;
    for (int i = 0; i < count; ++i)
        steps << keyStep(i);
    return steps;
}

QByteArray reportOf(const char *hex)
{
    return QByteArray::fromHex(hex).leftJustified(64, '\0');
}

} // namespace

class TestDevicePageMouseKeys : public QObject
{
    Q_OBJECT

    // A page whose current device is an opened simulated mouse on profile 1, with a
    // profile file and a macro file.
    struct Fixture
    {
        explicit Fixture(bool echoing = true)
        {
            device = simhid::plugMouse();
            if (!echoing)
                simhid::setSilent(device, Mouse0x47Cmd);
            HidTextField::copy(info.hidPath, simhid::path(device).toLatin1());
            HidTextField::copy(info.hidName, QByteArray("VM16"));
            info.kind = 1;
            profilePath = dir.filePath("quorexProFile.xml");
            macroPath = dir.filePath("quorexMacro.xml");
            xml.createFile(profile().constData());
            xml.addProfileConfig(profile().constData(), "1", "Profile1", "", "", 1);
            xml.createFile(macros().constData());
            page.m_xml = &xml;
            page.m_profileFilePath = profilePath;
            page.m_macroFilePath = macroPath;
            page.m_currentProfileIndex = 1;
            page.m_currentProfileIndexText = "1";
            page.m_currentHidInfo = info;
            page.m_currentHidPath = simhid::path(device);
            page.createDeviceLink(info);
        }
        bool open()
        {
            DDeviceKeyboardLink *link = page.m_deviceLinkMap.value(page.m_currentHidPath);
            if (!link || !QTest::qWaitFor([&] { return link->isLightModeListReady(); }))
                return false;
            page.m_deviceLink = link;
            page.m_hidInterface = link->getHidInterface();
            // What opening the device sent has landed: the record holds the test's alone.
            return simhid::clearWhenWritten(device);
        }
        QByteArray profile() const { return QFile::encodeName(profilePath); }
        QByteArray macros() const { return QFile::encodeName(macroPath); }
        // Assigns a function to the button with key code `keyCode` and saves it as an
        // editor does, with the button at `buttonIndex` selected.
        void save(int keyCode, int buttonIndex, const char *type, const char *value,
            const char *mode = "1", const char *repeat = "1")
        {
            const QByteArray code = QByteArray::number(keyCode);
            xml.removeKeyRecord(profile().constData(), "1", code.constData());
            if (qstrcmp(type, "-1") != 0) {
                xml.addKeyRecord(profile().constData(), "1", code.constData(), "button", type,
                    repeat, mode, value);
            }
            page.m_selectKeyDec = keyCode;
            page.m_selectMouseButtonIndex = buttonIndex;
            page.onCustomKeyInfoSaveSuccessful();
        }
        void addMacro(const char *index, int steps)
        {
            xml.addMacroEntry(macros().constData(), index, "Macro");
            xml.addMacroSteps(macros().constData(), keySteps(steps), index);
        }
        QList<simhid::Written> keyData() const
        {
            QList<simhid::Written> out;
            for (const simhid::Written &w : simhid::written(device))
                if (w.report.at(1) == char(Mouse0x47Cmd))
                    out << w;
            return out;
        }
        QString notice() const { return page.m_notice->text(); }

        int device = -1;
        hidStructInfo info;
        QTemporaryDir dir;
        QString profilePath;
        QString macroPath;
        xmlInterface xml;
        DDevicePage page;
    };

private slots:
    void init() { simhid::reset(); }

    // Simple functions go in one report, written at once; functions the host performs and
    // a reset to Default send nothing. Every save is confirmed.
    void savedButtonFunction_data()
    {
        QTest::addColumn<int>("keyCode");
        QTest::addColumn<int>("buttonIndex");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("report"); // empty: nothing sent
        QTest::newRow("Right Click remapped to usage 4")
            << 2 << 4 << "0"
            << "4" << reportOf("01 47 01 00 00 3A 03 02 00 00 00 00 00 00 04");
        QTest::newRow("wheel down on Center Click")
            << 4 << 5 << "4"
            << "4" << reportOf("01 47 00 00 00 3A 03 01 00 00 00 00 00 00 FF");
        QTest::newRow("Ctrl+Shift+A on Forward_R") << 16 << 6 << "2"
                                                   << "3,4"
                                                   << reportOf("01 47 02 00 00 3A 04 03 00 00 "
                                                               "00 00 00 00 E0 E1 04");
        QTest::newRow("text") << 2 << 4 << "6"
                              << "hello" << QByteArray();
        QTest::newRow("switch profile") << 2 << 4 << "7"
                                        << "2" << QByteArray();
        QTest::newRow("launch") << 2 << 4 << "8"
                                << "/usr/bin/true" << QByteArray();
        QTest::newRow("shortcut") << 2 << 4 << "9"
                                  << "1" << QByteArray();
        QTest::newRow("Default") << 2 << 4 << "-1"
                                 << "" << QByteArray();
    }

    void savedButtonFunction()
    {
        QFETCH(int, keyCode);
        QFETCH(int, buttonIndex);
        QFETCH(QString, type);
        QFETCH(QString, value);
        QFETCH(QByteArray, report);
        Fixture f;
        QVERIFY(f.open());
        f.save(keyCode, buttonIndex, type.toLatin1().constData(), value.toLatin1().constData());
        QCOMPARE(f.notice(), QString("Operate successful"));
        if (report.isEmpty()) {
            QVERIFY(simhid::waitUntilWritten(f.device));
            QCOMPARE(f.keyData().size(), 0);
            return;
        }
        QTRY_COMPARE(f.keyData().size(), 1);
        QCOMPARE(f.keyData().at(0).report.toHex(' '), report.toHex(' '));
    }

    // A keyboard's key functions are not written: the save is only confirmed.
    void keyboardSaveSendsNothing()
    {
        Fixture f;
        QVERIFY(f.open());
        f.page.m_currentHidInfo.kind = 0;
        f.save(2, 4, "0", "4");
        QCOMPARE(f.notice(), QString("Operate successful"));
        QVERIFY(simhid::waitUntilWritten(f.device));
        QCOMPARE(f.keyData().size(), 0);
    }

    // 13 steps: chunk 0, chunk 1 and the end report. An echoing mouse gets each report as
    // soon as it acknowledged the one before: with a wait for the acknowledgement far
    // longer than any answer takes, the upload ends long before one wait could run out. A
    // silent one gets each after the 100 ms wait. (How soon the echoing mouse gets them is
    // measured by bench_mousekeydata.)
    void macroChunksWaitForTheEcho_data()
    {
        QTest::addColumn<bool>("echoing");
        QTest::newRow("echoing mouse") << true;
        QTest::newRow("silent mouse") << false;
    }

    void macroChunksWaitForTheEcho()
    {
        QFETCH(bool, echoing);
        Fixture f(echoing);
        QVERIFY(f.open());
        QCOMPARE(f.page.m_mouse0x47AckWaitMs, 100);
        if (echoing)
            f.page.m_mouse0x47AckWaitMs = 60000;
        f.addMacro("3", 13);
        QElapsedTimer upload;
        upload.start();
        f.save(16, 6, "1", "3", "2", "5");
        // Two waits: before chunk 1 and before the end report (the first chunk goes at once).
        const qint64 tookMs = upload.elapsed();
        if (echoing)
            QVERIFY2(tookMs < 60000, qPrintable(QString("%1 ms").arg(tookMs)));
        else
            QVERIFY2(tookMs >= 200, qPrintable(QString("%1 ms").arg(tookMs)));
        QTRY_COMPARE(f.keyData().size(), 3);
        const QList<simhid::Written> sent = f.keyData();
        QCOMPARE(sent.at(0).report.left(6).toHex(' '), QByteArray("01 47 02 00 00 38"));
        QCOMPARE(sent.at(0).report.mid(6, 8).toHex(' '), QByteArray("05 01 00 34 00 05 00 00"));
        QCOMPARE(sent.at(1).report.left(6).toHex(' '), QByteArray("01 47 02 00 38 04"));
        QCOMPARE(sent.at(2).report.toHex(' '), reportOf("01 47 02 FF FF 3A 05").toHex(' '));
        if (echoing) {
            // Each report after the mouse's echo of the one before.
            const QList<simhid::Delivered> echoes = simhid::delivered(f.device);
            for (int i = 1; i < sent.size(); ++i) {
                int echoed = 0;
                for (const simhid::Delivered &d : echoes)
                    echoed += d.report.at(1) == char(Mouse0x47Cmd) && d.atNs <= sent.at(i).atNs;
                QVERIFY2(echoed >= i, qPrintable(QString("report %1").arg(i)));
            }
        }
    }

    // A macro the four chunks cannot hold is not sent at all; the user is told.
    void tooLongMacroIsNotSent()
    {
        Fixture f;
        QVERIFY(f.open());
        f.addMacro("4", 60);
        f.save(16, 6, "1", "4");
        QCOMPARE(f.notice(), QString("The macro is too long for the mouse"));
        QVERIFY(simhid::waitUntilWritten(f.device));
        QCOMPARE(f.keyData().size(), 0);
    }

    // Unplugged during a macro upload: the removal drops the link while the page waits
    // for an acknowledgement; the upload ends there.
    void unplugDuringUpload()
    {
        Fixture f(false);
        QVERIFY(f.open());
        f.addMacro("5", 40); // four chunks and the end report
        // Unplugged once the second report reached the mouse, during the wait after it.
        int written = 0;
        const int watch = simhid::watchWrites(f.device, Mouse0x47Cmd, [&f, &written] {
            if (++written != 2)
                return;
            QMetaObject::invokeMethod(
                &f.page,
                [&f] {
                    simhid::unplug(f.device);
                    f.page.closeDeviceLink(f.page.m_currentHidPath);
                },
                Qt::QueuedConnection);
        });
        f.save(16, 6, "1", "5");
        simhid::unwatchWrites(watch);
        QVERIFY(!f.page.m_hidInterface);
        const int sent = f.keyData().size();
        QVERIFY2(sent == 2, qPrintable(QString::number(sent)));
    }

    // An edited macro renews the profile's bound copy when a key of the profile uses it,
    // and leaves the profile alone otherwise.
    void editedMacroRenewsTheBoundCopy()
    {
        Fixture f;
        const QByteArray profile = f.profile();
        f.xml.addKeyRecord(profile.constData(), "1", "2", "button", "1", "1", "1", "3");
        f.xml.addBindMacro(profile.constData(), "1", keySteps(2), "3", "Macro");
        f.addMacro("3", 6);
        f.addMacro("7", 4);

        QFile file(f.profilePath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();
        f.page.onMacroListHaveChangedSendToDevice("7", "Macro");
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
        file.close();

        f.page.onMacroListHaveChangedSendToDevice("3", "Macro");
        QList<MacroInfo> bound;
        f.xml.readBindMacroSteps(profile.constData(), "1", "3", nullptr, bound);
        QCOMPARE(bound.size(), 6);
        QCOMPARE(QByteArray(bound.at(5).operateExplain), QByteArray("up"));
        QVERIFY(simhid::writtenWith(f.device, Mouse0x47Cmd).isEmpty()); // nor to the mouse
    }
};

QTEST_MAIN(TestDevicePageMouseKeys)
#include "test_devicepagemousekeys.moc"
