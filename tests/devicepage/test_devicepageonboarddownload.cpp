// The onboard download from the device page to a simulated keyboard: the reports it
// receives, what it keeps in its onboard memory, and the echo faults.
#include "ddevicepage.h"
#include "ui_ddevicepage.h"

#include "cbnotice.h"
#include "donboardpage.h"
#include "fakeprompts.h"
#include "hidcmdframe.h"
#include "mainhidinterface.h"
#include "modeltables.h"
#include "simhid.h"
#include "simwait.h"
#include "softkeyboardbutcustom.h"
#include "xmlinterface.h"

#include <QTemporaryDir>
#include <QtTest>

class TestDevicePageOnboardDownload : public QObject
{
    Q_OBJECT

    struct Fixture
    {
        Fixture()
        {
            // The handle returned here names the simulated keyboard in every later simhid call and
            // in the scan record passed to the page.
            device = simhid::plugKeyboard("VK108");
            page.setXmlInterface("", &xml);
            // A loaded machine may take longer than the keyboard's 100 ms to pass an echo on.
            page.setOnboardAckWaitMs(3000);
            // One scan record, for the plugged keyboard at index 0, is the whole device list the
            // page sees.
            page.updateHidDeviceList({ testsupport::scanRecord(device, "VK108", 0) });
            page.onCurIndexChangedSelMode(1);
            // An empty configuration: both layers without key records.
            for (const QString &file : { page.m_onboard.m_onboardDefaultProFilePath,
                     page.m_onboard.m_onboardFN1ProFilePath }) {
                // Removing root element "1" and adding it again as Profile1 leaves each layer file
                // with a profile and no key records, whatever was in it before.
                xml.removeRootElement(QFile::encodeName(file).constData(), "1");
                xml.addProfileConfig(
                    QFile::encodeName(file).constData(), "1", "Profile1", "", "", 0);
            }
            // What loading the keyboard sent has landed: the record holds the test's alone.
            if (!simhid::clearWhenWritten(device))
                qWarning("the keyboard's reports did not all land");
        }
        QString notice() { return page.m_notice->text(); }
        // Keeps only reports whose command byte, at index 1, is 0x18 (key data) or 0x19 (macro),
        // in the order they were written; every report is taken to be at least two bytes long.
        QList<QByteArray> onboardReports()
        {
            QList<QByteArray> out;
            for (const simhid::Written &w : simhid::written(device)) {
                const int command = w.report.at(1);
                if (command == 0x18 || command == 0x19)
                    out << w.report;
            }
            return out;
        }
        // A macro key in layer file `file`: its record and its bound macro of `steps` steps.
        void addMacroKey(const QString &file, int key, int steps = 2)
        {
            // The key record and the macro binding both carry the key's number as text, which ties
            // the macro to the key; each step is key code 4 with a delay of 20, so the default two
            // steps are one press and one release.
            const QByteArray path = QFile::encodeName(file);
            xml.addKeyRecord(path.constData(), "1", QByteArray::number(key).constData(), "k", "1",
                "3", "2", QByteArray::number(key).constData());
            QList<MacroInfo> macro;
            // Step i is a down for even i and an up for odd i, so with 63 steps the last step is a
            // down.
            for (int i = 0; i < steps; ++i) {
                MacroInfo s;
                qstrcpy(s.type, "key");
                qstrcpy(s.keyCode, "4");
                qstrcpy(s.operateExplain, i % 2 ? "up" : "down");
                qstrcpy(s.delay, "20");
                macro << s;
            }
            xml.addBindMacro(
                path.constData(), "1", macro, QByteArray::number(key).constData(), "M");
        }
        QString defaultFile() { return page.m_onboard.m_onboardDefaultProFilePath; }
        QString fn1File() { return page.m_onboard.m_onboardFN1ProFilePath; }

        // Zero until the constructor stores the plugged keyboard's handle.
        int device = 0;
        ScriptedPrompts prompts;
        xmlInterface xml;
        // Declared last so it is destroyed first, while the xml object it was handed in the
        // constructor still exists.
        DDevicePage page;
    };

private slots:
    // The model tables are loaded once for the whole run, not before each test.
    void initTestCase() { testsupport::loadModelTables(); }
    void init()
    {
        // The simulated HID layer and the user config folder are reset before each test, so every
        // fixture plugs a fresh keyboard into an empty folder.
        simhid::reset();
        testsupport::resetUserConfigDir();
    }

    void emptyConfiguration()
    {
        Fixture f;
        // The notice and the log text are already set when the handler returns; only the arrival
        // of the reports is waited for.
        f.page.on_toolButton_OnboardDownload_clicked();
        QCOMPARE(f.notice(), QString("Download config successful"));
        QCOMPARE(f.page.ui->label_LogMsg->text(), QString("Write Over"));
        // 70 reports: 20 of key data (two layers of 10 packets) and 50 macro reports (10 slots of
        // 5).
        QTRY_COMPARE(f.onboardReports().size(), 70);
        const QList<QByteArray> reports = f.onboardReports();
        // Byte 2 is the layer (i / 10), byte 4 the packet within it and byte 5 its length; nine
        // packets of 56 bytes and one of 24 give 9 × 56 + 24 = 528, the size of a layer, which is
        // 132 four-byte key entries, 14 per full packet.
        for (int i = 0; i < 20; ++i) {
            QCOMPARE(int(reports.at(i).at(1)), 0x18);
            QCOMPARE(int(reports.at(i).at(2)), i / 10);
            QCOMPARE(int(reports.at(i).at(4)), i % 10);
            QCOMPARE(int(reports.at(i).at(5)), i % 10 == 9 ? 24 : 56);
        }
        // Byte 2 is the slot; a slot's five reports are 58, 58, 58, 58 and 24 bytes long, 256 in
        // all, as many as an 8-byte macro header and a 248-byte macro block together.
        for (int i = 20; i < 70; ++i) {
            QCOMPARE(int(reports.at(i).at(1)), 0x19);
            QCOMPARE(int(reports.at(i).at(2)), (i - 20) / 5);
            QCOMPARE(int(reports.at(i).at(5)), (i - 20) % 5 == 4 ? 24 : 58);
        }
        // With no key records the Default layer is all zero, and so is the last macro slot.
        const simhid::OnboardMemory memory = simhid::facts(f.device).onboard;
        QCOMPARE(memory.layers[0], QByteArray(528, '\0'));
        QCOMPARE(memory.macroBlocks[9], QByteArray(248, '\0'));
    }

    void macroKeysAndTheirSlots()
    {
        Fixture f;
        // A plain record of value 5 on key 4, checked below as the entry 00 05 00 00 at the key's
        // position.
        f.xml.addKeyRecord(
            QFile::encodeName(f.defaultFile()).constData(), "1", "4", "A", "0", "1", "1", "5");
        for (int key : { 20, 7, 30 })
            f.addMacroKey(f.defaultFile(), key);
        for (int key : { 10, 40 })
            f.addMacroKey(f.fn1File(), key);
        f.page.on_toolButton_OnboardDownload_clicked();
        QCOMPARE(f.notice(), QString("Download config successful"));
        const simhid::OnboardMemory memory = simhid::facts(f.device).onboard;
        // Slots in key-list order: the Default layer's keys, then the FN1 layer's.
        const QList<int> keyOrder = [&] {
            QList<int> order;
            // The onboard page's key buttons give the key-list order; a key's entry sits at its
            // index × 4 in each 528-byte layer.
            for (auto *cap : f.page.m_onboard.m_onboardPage->getKeyButtonList())
                order << cap->getKeyDec();
            return order;
        }();
        const int a = keyOrder.indexOf(4);
        QCOMPARE(memory.layers[0].mid(a * 4, 4), QByteArray::fromHex("00050000"));
        // The Default macro keys in key-list order, not in the order they were added: slot numbers
        // follow this order.
        QList<int> defaultMacroKeys;
        for (int key : keyOrder)
            if (key == 20 || key == 7 || key == 30)
                defaultMacroKeys << key;
        // Each Default macro key's entry is 0x10, the key's number, its slot and 0; slot k goes to
        // the k-th macro key in key-list order.
        for (int slot = 0; slot < 3; ++slot) {
            const int at = keyOrder.indexOf(defaultMacroKeys.at(slot));
            QCOMPARE(memory.layers[0].mid(at * 4, 4),
                QByteArray::fromHex("10") + char(defaultMacroKeys.at(slot)) + char(slot) + char(0));
        }
        // Slot 0 holds two 4-byte steps, both with key code 4 and the delay 20 (0x14); the down
        // step has 0x10 in its second byte and the up step 0x00.
        QCOMPARE(memory.macroHeaders[0], QByteArray::fromHex("0001000800030000"));
        QCOMPARE(memory.macroBlocks[0].left(8), QByteArray::fromHex("0410001404000014"));
        // Byte 2 of an entry is its slot: the FN1 macro keys take slots 3 and 4, after the Default
        // layer's three.
        QCOMPARE(int(memory.layers[1].at(keyOrder.indexOf(10) * 4 + 2)), 3);
        QCOMPARE(int(memory.layers[1].at(keyOrder.indexOf(40) * 4 + 2)), 4);
        // Five macro keys use five slots, so the headers of slots 5 to 9 stay zero.
        for (int slot = 5; slot < 10; ++slot)
            QCOMPARE(memory.macroHeaders[slot], QByteArray(8, '\0'));
        // Each slot's reports come right before the key data naming its key.
        const QList<QByteArray> reports = f.onboardReports();
        for (int slot = 0; slot < 3; ++slot) {
            // A key's packet is its index divided by 14, the number of four-byte entries in a
            // 56-byte packet; a key at index 30 lies in packet 2.
            const int packet = keyOrder.indexOf(defaultMacroKeys.at(slot)) / 14;
            int slotAt = -1, packetAt = -1;
            for (int i = 0; i < reports.size(); ++i) {
                const QByteArray &r = reports.at(i);
                // Byte 4 of a macro report is its place in the slot, so 4 marks the slot's last
                // report.
                if (r.at(1) == 0x19 && r.at(2) == slot && r.at(4) == 4)
                    slotAt = i;
                if (r.at(1) == 0x18 && r.at(2) == 0 && r.at(4) == packet)
                    packetAt = i;
            }
            // The slot's last report comes before the key-data packet naming its key.
            QVERIFY(slotAt >= 0 && slotAt < packetAt);
            // Nothing else sits between: the report just before that packet is a macro report or
            // the packet before it.
            QVERIFY(packet == 0 || reports.at(packetAt - 1).at(1) == 0x19
                || reports.at(packetAt - 1).at(4) == packet - 1);
        }
    }

    void silentKeyboard()
    {
        Fixture f;
        f.addMacroKey(f.defaultFile(), 20);
        // The keyboard gives no echo to macro reports; the shorter 100 ms wait makes the failure
        // come quickly.
        simhid::setSilent(f.device, 0x19);
        f.page.setOnboardAckWaitMs(100);
        f.page.on_toolButton_OnboardDownload_clicked();
        QCOMPARE(f.notice(), QString("Download config failed, Please try again"));
        QCOMPARE(f.page.ui->label_LogMsg->text(), QString("Onboard Download [Failed]"));
        // Waits until every report the page sent has landed before they are counted.
        QVERIFY(simhid::waitUntilWritten(f.device));
        const QList<QByteArray> sent = simhid::writtenWith(f.device, 0x19);
        // The first macro report goes out four times, all identical, and no other macro report
        // follows it.
        QCOMPARE(sent.size(), 4);
        for (const QByteArray &r : sent)
            QCOMPARE(r, sent.first());
        // Nothing after the first macro report: the key data of its packet never goes.
        bool macroSeen = false;
        for (const QByteArray &r : f.onboardReports()) {
            macroSeen |= r.at(1) == 0x19;
            QVERIFY(!(macroSeen && r.at(1) == 0x18));
        }
        // The download button is enabled again after the failure, so the download can be started
        // anew.
        QVERIFY(f.page.ui->toolButton_OnboardDownload->isEnabled());
    }

    void oneDroppedEchoCostsOneResend()
    {
        Fixture f;
        simhid::setAnswer(f.device, 0x19, simhid::onboardEcho(1));
        f.page.on_toolButton_OnboardDownload_clicked();
        QCOMPARE(f.notice(), QString("Download config successful"));
        // An empty configuration sends 50 macro reports; with this answer one of them goes out a
        // second time, giving 51, and the download still succeeds.
        QTRY_COMPARE(simhid::writtenWith(f.device, 0x19).size(), 51);
    }

    void refusals_data()
    {
        QTest::addColumn<int>("macroKeys");
        QTest::addColumn<int>("steps");
        QTest::addColumn<QString>("text");
        // Ten macro slots give the limit of ten keys; 62 steps of four bytes fill the 248-byte
        // macro block, so 63 do not fit.
        QTest::newRow("eleven macro keys") << 11 << 2 << "At most 10 macro keys can be downloaded";
        QTest::newRow("63 steps") << 1 << 63
                                  << "A macro of more than 62 steps cannot be downloaded";
    }
    void refusals()
    {
        QFETCH(int, macroKeys);
        QFETCH(int, steps);
        QFETCH(QString, text);
        Fixture f;
        for (int i = 0; i < macroKeys; ++i)
            f.addMacroKey(i % 2 ? f.fn1File() : f.defaultFile(), 4 + i, steps);
        f.page.on_toolButton_OnboardDownload_clicked();
        QCOMPARE(f.notice(), text);
        QVERIFY(simhid::waitUntilWritten(f.device));
        // A refused download sends no onboard report at all, checked only after every write has
        // landed.
        QVERIFY(f.onboardReports().isEmpty());
    }

    void secondClickDuringARunDoesNothing()
    {
        Fixture f;
        f.addMacroKey(f.defaultFile(), 20);
        simhid::setAnswer(f.device, 0x19, simhid::onboardEcho(0, 30));
        int clicks = 0;
        // A real mouse click on the button and a direct call of the handler are both tried while
        // the first download runs.
        QTimer::singleShot(50, &f.page, [&] {
            ++clicks;
            QTest::mouseClick(f.page.ui->toolButton_OnboardDownload, Qt::LeftButton);
            f.page.on_toolButton_OnboardDownload_clicked();
        });
        f.page.on_toolButton_OnboardDownload_clicked();
        // The timer has fired by the time the first handler returns, so both attempts came during
        // the running download.
        QCOMPARE(clicks, 1);
        // 70 reports are one download's worth; counting again after every write has landed shows
        // no second run started late.
        QTRY_COMPARE(f.onboardReports().size(), 70);
        QVERIFY(simhid::waitUntilWritten(f.device));
        QCOMPARE(f.onboardReports().size(), 70);
    }

    void unplugDuringADownload()
    {
        Fixture f;
        simhid::setAnswer(f.device, 0x19, simhid::onboardEcho(0, 30));
        // At 200 ms, while the download runs, the keyboard is unplugged and the page learns of it
        // through both its device list and the device-change handler.
        QTimer::singleShot(200, &f.page, [&] {
            simhid::unplug(f.device);
            f.page.updateHidDeviceList({});
            f.page.handleHidDeviceChange(false, simhid::path(f.device));
        });
        f.page.on_toolButton_OnboardDownload_clicked();
        QCOMPARE(f.notice(), QString("Download config failed, Please try again"));
    }
};

QTEST_MAIN(TestDevicePageOnboardDownload)
#include "test_devicepageonboarddownload.moc"
