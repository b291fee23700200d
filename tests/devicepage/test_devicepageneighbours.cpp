// The key-function editors, mouse views, lighting panel and hook object as the device
// page uses them.
#include "colorwheeltool.h"
#include "dchangekeypage.h"
#include "dcustomeventlistpage.h"
#include "dcustomeventwidget.h"
#include "dkeycombinationpage.h"
#include "dmacrocmdpage.h"
#include "dmouselightpage.h"
#include "dmousepage.h"
#include "dmouseperformanceview.h"
#include "dperformancepage.h"
#include "dresetdefaultpage.h"
#include "windowshookinterface.h"
#include "xmlinterface.h"

#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <cstring>

namespace {

// A profile file with profile 1 (keyboard) or a mouse profile.
struct ProfileFixture
{
    // Builds the profile file inside the fixture's own temporary folder, so each test starts from
    // a new file. It adds one profile under index "1" and passes `mouse` through as the last
    // argument; 0 gives the keyboard profile and 1 the mouse profile.
    explicit ProfileFixture(int mouse = 0)
    {
        path = QFile::encodeName(dir.filePath("quorexProFile.xml"));
        xml.createFile(path.constData());
        xml.addProfileConfig(path.constData(), "1", "Profile1", "", "", mouse);
    }
    // The xml interface takes C strings, so the key code is turned into its decimal text first (30
    // becomes "30"). The lookup is always made in profile "1".
    bool hasRecord(int keyCode)
    {
        return xml.hasKeyRecord(path.constData(), "1", QByteArray::number(keyCode).constData());
    }
    // Members are destroyed in reverse order, so `xml` goes before `dir` removes the folder and
    // the file in it.
    QTemporaryDir dir;
    QByteArray path;
    xmlInterface xml;
};

} // namespace

class TestDevicePageNeighbours : public QObject
{
    Q_OBJECT
private slots:
    // Every setter is read back through its getter. `setInterfaces` gets null as its first
    // argument because only the xml interface is checked here.
    void editorKeepsWhatItIsGiven()
    {
        DMacroCmdPage editor;
        xmlInterface xml;
        char macroPath[] = "/tmp/macro.xml";
        char keyPath[] = "/tmp/keys.xml";
        editor.setInterfaces(nullptr, &xml);
        editor.setCurrentKey(41, "Esc");
        editor.setConfigPaths(macroPath, keyPath);
        editor.setProfileIndex(3);
        editor.setAutoApply(1);
        // The paths are copies: the caller's buffers may change afterwards.
        std::strcpy(macroPath, "/x");
        std::strcpy(keyPath, "/y");
        QCOMPARE(editor.xml(), &xml);
        QCOMPARE(editor.currentKeyCode(), 41);
        QCOMPARE(editor.currentKeyLabel(), QString("Esc"));
        QCOMPARE(editor.macroFilePath(), QString("/tmp/macro.xml"));
        QCOMPARE(editor.keyFilePath(), QString("/tmp/keys.xml"));
        QCOMPARE(editor.profileIndex(), 3);
        QCOMPARE(editor.autoApply(), 1);
    }

    // Each successful save must report the keyboard update before the success signal. Two saves in
    // a row therefore give the sequence update, saved, update, saved.
    void saveUpdatesKeyboardThenReportsSuccess()
    {
        ProfileFixture profile;
        DChangeKeyPage editor;
        editor.setInterfaces(nullptr, &profile.xml);
        editor.setCurrentKey(41, "Esc");
        editor.setConfigPaths("", profile.path.constData());
        QStringList order;
        connect(&editor, &KeyAssignPage::sigShoudUpdateKeyboard, this,
            [&](int key) { order << QString("update %1").arg(key); });
        connect(&editor, &KeyAssignPage::sigCustomKeyInfoSaveSuccessful, this,
            [&] { order << "saved"; });
        QVERIFY(editor.saveKeyRecord(DChangeKeyPage::OperateType, "4"));
        QVERIFY(editor.saveKeyRecord(DChangeKeyPage::OperateType, "5"));
        QCOMPARE(order, QStringList({ "update 41", "saved", "update 41", "saved" }));
        // One record per key: the second save replaced the first.
        QStringList codes;
        profile.xml.listKeyCodes(profile.path.constData(), "1", codes);
        QCOMPARE(codes, QStringList({ "41" }));
        // The record is read back from the file rather than from the editor's memory. The stored
        // operate type is "0" for the `OperateType` argument used above.
        editor.loadCustomKeyInfo();
        QCOMPARE(QByteArray(editor.customKeyInfo().Value), QByteArray("5"));
        QCOMPARE(QByteArray(editor.customKeyInfo().operateType), QByteArray("0"));

        // Without a key nothing is written and nothing is reported.
        editor.setCurrentKey(-1, QString());
        QVERIFY(!editor.saveKeyRecord(0, "4"));
        QCOMPARE(order.size(), 4);
    }

    // The update handler notes whether key 30 still has a record at the moment it runs. "record 0"
    // proves the reset removed the record before it emitted the signal, and "saved" follows.
    void resetRemovesTheRecordBeforeReporting()
    {
        ProfileFixture profile;
        DChangeKeyPage remap;
        remap.setInterfaces(nullptr, &profile.xml);
        remap.setCurrentKey(30, "1");
        remap.setConfigPaths("", profile.path.constData());
        // This first write gives the reset page a record to remove. The assertion right after it
        // confirms that the record exists.
        QVERIFY(remap.saveKeyRecord(0, "31"));
        QVERIFY(profile.hasRecord(30));

        DResetDefaultPage reset;
        reset.setInterfaces(nullptr, &profile.xml);
        reset.setCurrentKey(30, "1");
        reset.setConfigPaths("", profile.path.constData());
        QStringList seen;
        connect(&reset, &KeyAssignPage::sigShoudUpdateKeyboard, this, [&](int key) {
            seen << QString("update %1 record %2").arg(key).arg(profile.hasRecord(30));
        });
        connect(
            &reset, &KeyAssignPage::sigCustomKeyInfoSaveSuccessful, this, [&] { seen << "saved"; });
        reset.confirm();
        QCOMPARE(seen, QStringList({ "update 30 record 0", "saved" }));
    }

    // Only codes present in the name map are taken. 99 has no name, so `capturedKey` stays -1.
    void capturedKeys()
    {
        ProfileFixture profile;
        DChangeKeyPage remap;
        remap.setInterfaces(nullptr, &profile.xml);
        remap.setCurrentKey(30, "1");
        remap.setConfigPaths("", profile.path.constData());
        remap.setKeyNameMap({ { 4, "A" }, { 5, "B" } });
        QSignalSpy saved(&remap, &KeyAssignPage::sigCustomKeyInfoSaveSuccessful);
        remap.setCapturedKey(99); // no name: ignored
        QCOMPARE(remap.capturedKey(), -1);
        remap.setCapturedKey(4); // auto apply off: kept, not saved
        QCOMPARE(remap.capturedKey(), 4);
        QCOMPARE(saved.size(), 0);
        remap.setAutoApply(1);
        // With auto apply on, capturing the same key again is not a change and saves nothing. Key
        // 5 differs from the held 4, so exactly one save follows.
        remap.setCapturedKey(4); // repeat: ignored
        QCOMPARE(saved.size(), 0);
        remap.setCapturedKey(5);
        QCOMPARE(saved.size(), 1);

        DKeyCombinationPage combination;
        // Three modifier codes and then two ordinary keys are fed in. The expected result keeps
        // only the first two modifiers and only the first ordinary key, 4, not 5.
        for (int usage : { 0xE0, 0xE1, 0xE2, 4, 5 })
            combination.addCapturedKey(usage);
        QCOMPARE(combination.capturedModifiers(), QList<int>({ 0xE0, 0xE1 }));
        QCOMPARE(combination.capturedKey(), 4);
    }

    // The performance page has a fixed size. It reads its settings from the fixture file only
    // after `setInterfaces`, `setConfigPaths` and `setProfileIndex` are called, and
    // `loadFunctionSettings` then picks up what `writeFunctionSetting` stored.
    void performanceAndEventList()
    {
        ProfileFixture profile;
        DPerformancePage performance;
        QCOMPARE(performance.size(), QSize(700, 150));
        performance.setInterfaces(nullptr, &profile.xml);
        performance.setConfigPaths("", profile.path.constData());
        performance.setProfileIndex(1);
        profile.xml.writeFunctionSetting(profile.path.constData(), "1", "1", "0", "1", "0");
        performance.loadFunctionSettings();
        QCOMPARE(QByteArray(performance.functionSettings().feature3), QByteArray("1"));
        QSignalSpy restore(&performance, &DPerformancePage::sigResetoreCurrentProfile);
        // The restore button is found by its object name. Clicking it emits the restore request
        // exactly once.
        performance.findChild<QAbstractButton *>("pushButton_Restore")->click();
        QCOMPARE(restore.size(), 1);

        // A single record for key 4 in profile 1 is matched by the name map {4, "A"}, so the list
        // widget shows one item.
        profile.xml.addKeyRecord(profile.path.constData(), "1", "4", "A", "0", "1", "1", "5");
        DCustomEventListPage list;
        list.loadCustomEventList(&profile.xml, profile.path.constData(), 1, { { 4, "A" } });
        QVERIFY(list.eventWidget());
        QCOMPARE(list.eventWidget()->items().size(), 1);
    }

    // Maps each button position to its caption and stored key code. The left and right side
    // buttons share codes: both forward buttons use 16 and both backward buttons use 8.
    void mouseButtons_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("keyCode");
        QTest::newRow("0") << 0 << "Left Click" << 1;
        QTest::newRow("1") << 1 << "Dpi Loop" << 32;
        QTest::newRow("2") << 2 << "Forward_L" << 16;
        QTest::newRow("3") << 3 << "Backward_L" << 8;
        QTest::newRow("4") << 4 << "Right Click" << 2;
        QTest::newRow("5") << 5 << "Center Click" << 4;
        QTest::newRow("6") << 6 << "Forward_R" << 16;
        QTest::newRow("7") << 7 << "Backward_R" << 8;
    }
    void mouseButtons()
    {
        QFETCH(int, index);
        QFETCH(QString, caption);
        QFETCH(int, keyCode);
        // The device page keeps button records under these codes and opens the editor of
        // the position the page reports.
        DMousePage page("VM16");
        QCOMPARE(page.size(), QSize(700, 210));
        QCOMPARE(DMousePage::buttonKeyCode(index), keyCode);
        QCOMPARE(DMousePage::defaultCaption(index), caption);
        QCOMPARE(page.buttonCaption(index), caption);
        QSignalSpy clicked(&page, &DMousePage::sigMouseButtonClicked);
        // A change of position is passed on through `sigMouseButtonClicked`, which carries the
        // same index it was given.
        page.onCurMouseIndexChanged(index);
        QCOMPARE(clicked.size(), 1);
        QCOMPARE(clicked.first().first().toInt(), index);
    }

    // `ProfileFixture(1)` makes a mouse profile. `loadLinkStatus` emits each link signal once,
    // with the value that the two getters then report: the scroll wheel linked and the logo not.
    void mouseLightLinks()
    {
        ProfileFixture profile(1);
        profile.xml.writeLightLinkStatus(profile.path.constData(), "1", 1, 1);
        DMouseLightPage page("VM16");
        page.setProfileXmlInfo(profile.path.constData(), &profile.xml);
        page.setProfileIndex(1);
        QSignalSpy scroll(&page, &DMouseLightPage::sigScrollLinkStatus);
        QSignalSpy logo(&page, &DMouseLightPage::sigLogoLinkStatus);
        page.loadLinkStatus();
        QCOMPARE(scroll.size(), 1);
        QCOMPARE(scroll.first().first().toInt(), 1);
        QCOMPARE(logo.size(), 1);
        QCOMPARE(logo.first().first().toInt(), 0);
        QVERIFY(page.isScrollLinked());
        QVERIFY(!page.isLogoLinked());
    }

    // `setRateIndex` emits only when the index differs from the current one. The calls 3, 3, 0
    // therefore give two signals, carrying 3 and 0.
    void reportRateSignalsOnlyChanges()
    {
        DMousePerformanceView view;
        QSignalSpy changed(&view, &DMousePerformanceView::sigCurIndexChanged_MouseRateNumIndex);
        view.setRateIndex(3);
        view.setRateIndex(3);
        view.setRateIndex(0);
        QCOMPARE(changed.size(), 2);
        QCOMPARE(changed.at(0).first().toInt(), 3);
        QCOMPARE(changed.at(1).first().toInt(), 0);
    }

    // A side-zone record with brightness 4 is stored for profile 1. `loadCustomColors` reads it
    // into the tool.
    void lightingPanelKeepsOneRecordPerZone()
    {
        ProfileFixture profile;
        colorInfoData side;
        side.ledKeyboardOrSide = 1;
        side.ledType = 3;
        side.ledBrightness = 4;
        profile.xml.addLightItem(profile.path.constData(), "1", side);

        ColorWheelTool tool;
        QSignalSpy keyboardSend(&tool, &ColorWheelTool::sigSendSetKeyboardColorData);
        QSignalSpy sideSend(&tool, &ColorWheelTool::sigSendSetSideColorData);
        QSignalSpy success(&tool, &ColorWheelTool::sigSetLightEffectSuccessful);
        tool.loadCustomColors(profile.path.constData(), &profile.xml, 1);
        colorInfoData keys;
        keys.ledType = 7;
        tool.setColorInfoData(keys);
        // Choosing a zone replaces the keyboard data set just before with the stored side record.
        // So brightness becomes 4 and the zone flag becomes 1, although `keys` left both at their
        // defaults.
        tool.selectLightZone(1, 3, 0);
        QCOMPARE(tool.getColorInfoData().ledBrightness, 4);
        QCOMPARE(tool.getColorInfoData().ledKeyboardOrSide, 1);
        // Confirming sends only the data for the zone in use (the side), plus one success signal.
        tool.confirmLightSettings();
        QCOMPARE(sideSend.size(), 1);
        QCOMPARE(keyboardSend.size(), 0);
        QCOMPARE(success.size(), 1);
    }

    // The static receiver follows the most recently constructed object. It goes back to null once
    // both objects are destroyed at the end of the block, with `second` destroyed first.
    void lastHookObjectReceives()
    {
        QCOMPARE(WindowsHookInterface::receiver(), nullptr);
        {
            WindowsHookInterface first;
            WindowsHookInterface second;
            QCOMPARE(WindowsHookInterface::receiver(), &second);
        }
        QCOMPARE(WindowsHookInterface::receiver(), nullptr);
    }
};

// The macro supplies `main` and the application object. The moc include is needed because the
// `Q_OBJECT` class is declared in this source file.
QTEST_MAIN(TestDevicePageNeighbours)
#include "test_devicepageneighbours.moc"
