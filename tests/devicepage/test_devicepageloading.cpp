// Loading a device on the device page and applying its profile, against the simulated
// keyboards and mice, with a temporary home folder.
#include "ddevicepage.h"
#include "ui_ddevicepage.h"

#include "cbnotice.h"
#include "colorwheeltool.h"
#include "custombutton.h"
#include "ddatamanager.h"
#include "ddevicekeyboardlink.h"
#include "ddpiconfiglistitem.h"
#include "dmouseconfigview.h"
#include "hidcmdframe.h"
#include "keyboardbutcustom.h"
#include "keyboardpage.h"
#include "lightdealmain.h"
#include "mainhidinterface.h"
#include "modeltables.h"
#include "simhid.h"
#include "simwait.h"
#include "xmlinterface.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {

using testsupport::loadModelTables;
using testsupport::scanRecord;

// The longest a test waits for a simulated device's answers. Waits end as soon as the
// answer is there; the bound only matters on a machine so loaded that the page's own
// 1.5 s for the light modes would run out before the device thread gets its turn.
constexpr int kAnswerWaitMs = 30000;

// Ends the page's wait for the light modes once `device` has been asked for them (the link
// asks only after it has the serial number), after `then`. For devices that never answer
// the question: a fixed bound could run out on a loaded machine before the serial came.
class EndWaitWhenAsked
{
public:
    EndWaitWhenAsked(DDevicePage &page, int device, std::function<void()> then = {})
    {
        page.setLightModeWaitMs(kAnswerWaitMs);
        m_poll.setInterval(5);
        QObject::connect(&m_poll, &QTimer::timeout, [this, &page, device, then] {
            if (simhid::writtenWith(device, 0x0A).isEmpty())
                return;
            m_poll.stop();
            if (then)
                then();
            page.setLightModeWaitMs(0);
        });
        m_poll.start();
    }

private:
    QTimer m_poll;
};

// Commands of the reports a device received, in order, among those named.
QList<int> commandsAmong(int device, const QList<int> &commands)
{
    QList<int> seen;
    for (int command : simhid::writtenCommands(device)) {
        if (commands.contains(command))
            seen << command;
    }
    return seen;
}

QString profileFile(const QString &model, const QByteArray &serial)
{
    return DDataManager::getInstance()->getUserConfigDir() + "/" + model + "/"
        + QString::fromLatin1(serial) + "/quorexProFile.xml";
}

} // namespace

class TestDevicePageLoading : public QObject
{
    Q_OBJECT

    static Ui::DDevicePage *form(DDevicePage &page) { return page.ui; }

    // Loads the device through the page's device list, as the main window's scan does.
    static void load(DDevicePage &page, const hidStructInfo &info)
    {
        page.updateHidDeviceList({ info });
    }

private slots:
    void initTestCase() { loadModelTables(); }
    void init()
    {
        simhid::reset();
        testsupport::resetUserConfigDir();
    }

    void firstKeyboardLoad()
    {
        const int device = simhid::plugKeyboard();
        const QByteArray serial = simhid::facts(device).serial;
        xmlInterface xml;
        DDevicePage page;
        page.setLightModeWaitMs(kAnswerWaitMs);
        page.setXmlInterface("", &xml);
        load(page, scanRecord(device, "VK108", 0));

        const QString file = profileFile("VK108", serial);
        QVERIFY(QFile::exists(file));
        const QByteArray path = QFile::encodeName(file);
        ProfileInfo info;
        xml.readProfileInfo(path.constData(), "1", &info);
        QCOMPARE(QByteArray(info.name), QByteArray("Profile1"));
        QCOMPARE(form(page)->label_currentProfileName->text(), QString("Profile1"));
        // Keyboard defaults: Wave on the keys, Breath on the side light of this model.
        QCOMPARE(xml.readLightUsingIndex(path.constData(), "1", 0), 2);
        QCOMPARE(xml.readLightUsingIndex(path.constData(), "1", 1), 1);
        QVERIFY(xml.hasLightItem(path.constData(), "1", 1, 1));
        QVERIFY(!xml.hasLightItem(path.constData(), "1", 1, 2));
        QList<CustomLedInfo> schemes;
        xml.listCustomLeds(path.constData(), "1", schemes);
        QCOMPARE(schemes.size(), 5);
        QCOMPARE(QByteArray(schemes.at(0).name), QByteArray("Alphabets"));
        QCOMPARE(QByteArray(schemes.at(4).name), QByteArray("Custom 5"));
        QList<CustomLedKeyInfo> alphabets;
        xml.listCustomLedKeys(path.constData(), "1", "0", alphabets);
        QCOMPARE(alphabets.size(), 34);

        // After the link's own reports: the key effect, synchronisation off, the side effect.
        QTRY_COMPARE_WITH_TIMEOUT(commandsAmong(device, { 0x07, 0x08, 0x17 }),
            QList<int>({ 0x07, 0x17, 0x08 }), kAnswerWaitMs);
        QCOMPARE(int(simhid::writtenWith(device, 0x17).first().at(6)), 0);
        const QByteArray keys = simhid::writtenWith(device, 0x07).first();
        QCOMPARE(int(keys.at(5)), 14);
        QCOMPARE(int(keys.at(6)), 2);
        QCOMPARE(int(simhid::writtenWith(device, 0x08).first().at(6)), 1);
        // The page ends on the key view of a loaded keyboard.
        QVERIFY(form(page)->frame_Custom->isVisible() || !page.isVisible());
        QCOMPARE(form(page)->stackedWidget_CustomAll->currentWidget(), form(page)->page_CustomKey);
    }

    void firstMouseLoad()
    {
        const int device = simhid::plugMouse();
        const QByteArray serial = simhid::facts(device).serial;
        xmlInterface xml;
        DDevicePage page;
        page.setLightModeWaitMs(kAnswerWaitMs);
        page.setXmlInterface("", &xml);
        load(page, scanRecord(device, "VM16", 1));

        const QByteArray path = QFile::encodeName(profileFile("VM16", serial));
        QVERIFY(QFile::exists(QFile::decodeName(path)));
        QCOMPARE(xml.readLightLinkStatus(path.constData(), "1", 1), 0);
        QCOMPARE(xml.readLightLinkStatus(path.constData(), "1", 2), 0);
        QList<DpiConfigInfo> levels;
        xml.listDpiItems(path.constData(), "1", levels);
        QCOMPARE(levels.size(), 6);
        QCOMPARE(levels.at(5).dpiX, 600);
        QCOMPARE(xml.readDpiUsingIndex(path.constData(), "1"), 3);
        QCOMPARE(xml.readFunctionFeature(path.constData(), "1", 0), 2);

        // The zones' effects, then the Scroll and Logo links as loaded (unlinked).
        QTRY_COMPARE_WITH_TIMEOUT(commandsAmong(device, { 0x46, 0x42, 0x17 }),
            QList<int>({ 0x46, 0x46, 0x42, 0x42, 0x42, 0x17, 0x42, 0x42 }), kAnswerWaitMs);
        for (const QByteArray &rate : simhid::writtenWith(device, 0x46))
            QCOMPARE(int(rate.at(6)), 2);
        QList<int> zones;
        for (const QByteArray &zone : simhid::writtenWith(device, 0x42))
            zones << int(zone.at(2));
        QCOMPARE(zones, QList<int>({ 0, 1, 2, 1, 2 }));
        QCOMPARE(int(simhid::writtenWith(device, 0x42).at(3).at(18)), 1);
        QCOMPARE(int(simhid::writtenWith(device, 0x42).at(4).at(18)), 1);
        QCOMPARE(int(simhid::writtenWith(device, 0x17).first().at(6)), 0);

        // The DPI view loaded the levels and sent them once, level 3 current.
        QTRY_COMPARE(simhid::writtenWith(device, 0x41).size(), 1);
        QCOMPARE(simhid::writtenWith(device, 0x41).first().toHex(),
            DDevicePage::buildDpiReport(3, levels, page.m_dpiCodeMap).toHex());
        QCOMPARE(page.m_mouseConfigView->selectedRow()->getIndex(), 3);

        // The mouse's DPI button makes level 4 current and sends the levels again.
        page.onMouseTriggeredDPIkey();
        QCOMPARE(xml.readDpiUsingIndex(path.constData(), "1"), 4);
        QTRY_COMPARE(simhid::writtenWith(device, 0x41).size(), 2);
        QCOMPARE(int(simhid::writtenWith(device, 0x41).last().at(6)), 3);
    }

    void musicProfileSwitchesSynchronisationOn_data()
    {
        QTest::addColumn<int>("mainView");
        QTest::newRow("key view") << 0;
        QTest::newRow("profile panel") << 2;
    }
    void musicProfileSwitchesSynchronisationOn()
    {
        QFETCH(int, mainView);
        const int device = simhid::plugKeyboard();
        xmlInterface xml;
        DDevicePage page;
        page.setLightModeWaitMs(kAnswerWaitMs);
        page.setXmlInterface("", &xml);
        load(page, scanRecord(device, "VK108", 0));
        const QByteArray path = QFile::encodeName(page.m_profileFilePath);
        colorInfoData music;
        music.ledType = 100;
        music.ledBrightness = 3;
        xml.addLightItem(path.constData(), "1", music);
        xml.writeLightUsingIndex(path.constData(), "1", 0, 100);
        QCOMPARE(xml.readLightSynchronizeStatus(path.constData(), "1"), 0);

        page.m_stopPageIndexp = mainView;
        QWidget *shown = form(page)->stackedWidget_CustomAll->currentWidget();
        // The load's own synchronisation report (off) has landed before the record starts.
        QVERIFY(simhid::clearWhenWritten(device));
        page.applyKeyboardProfile(1);
        QVERIFY(form(page)->checkBox_LightSynchronize->isChecked());
        QCOMPARE(xml.readLightSynchronizeStatus(path.constData(), "1"), 1);
        QTRY_VERIFY_WITH_TIMEOUT(!simhid::writtenWith(device, 0x17).isEmpty(), kAnswerWaitMs);
        QCOMPARE(int(simhid::writtenWith(device, 0x17).first().at(6)), 1);
        QVERIFY(form(page)->toolButton_MusicalRhythm->isSelectedState());
        if (mainView == 2) {
            QCOMPARE(page.m_stopPageIndexp, 2);
            QCOMPARE(form(page)->stackedWidget_CustomAll->currentWidget(), shown);
        }
        page.m_lightDealMain->setLightSynchronize(false);
    }

    // Minimised, the window shows nothing: the picture stops following the effect while
    // the keyboard still receives every frame of the stream; restored, the picture runs
    // again.
    void minimisedWindowStreamsWithoutMirror()
    {
        const int device = simhid::plugKeyboard();
        xmlInterface xml;
        DDevicePage page;
        page.setXmlInterface("", &xml);
        page.resize(1280, 800);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        load(page, scanRecord(device, "VK108", 0));
        form(page)->pushButton_Led->click();
        QTRY_VERIFY(page.m_lightDealMain->isPictureShown());
        form(page)->checkBox_LightSynchronize->click();
        QVERIFY(form(page)->checkBox_LightSynchronize->isChecked());
        keyboardButCustom *key = page.m_keyboardPage->getKeyButtonMap().first();
        const QColor first = key->getLightColor();
        QTRY_VERIFY(key->getLightColor() != first); // Wave moves on the picture

        page.setWindowState(page.windowState() | Qt::WindowMinimized);
        QTRY_VERIFY(!page.m_lightDealMain->isPictureShown());
        const QColor still = key->getLightColor();
        const int framesBefore = simhid::writtenWith(device, KeyboardColor0x0FCmd).size();
        // Twenty whole frames of key and side packets reach the keyboard...
        QTRY_VERIFY_WITH_TIMEOUT(
            simhid::writtenWith(device, KeyboardColor0x0FCmd).size() >= framesBefore + 20 * 10,
            20000);
        QCOMPARE(key->getLightColor(), still);
        // ...and they move with the effect.
        QSet<QByteArray> firstPackets;
        const QList<QByteArray> packets = simhid::writtenWith(device, KeyboardColor0x0FCmd);
        for (int i = framesBefore; i < packets.size(); ++i) {
            if (packets.at(i).at(2) == 0 && packets.at(i).at(4) == 0)
                firstPackets.insert(packets.at(i));
        }
        QVERIFY(firstPackets.size() > 1);

        page.setWindowState(page.windowState() & ~Qt::WindowMinimized);
        QTRY_VERIFY(page.m_lightDealMain->isPictureShown());
        QTRY_VERIFY(key->getLightColor() != still);
        form(page)->checkBox_LightSynchronize->click();
    }

    void silentModeInquiryStillLoads()
    {
        const int device = simhid::plugKeyboard();
        simhid::setSilent(device, 0x0A);
        xmlInterface xml;
        DDevicePage page;
        EndWaitWhenAsked endWait(page, device);
        page.setXmlInterface("", &xml);
        load(page, scanRecord(device, "VK108", 0));
        QVERIFY(QFile::exists(profileFile("VK108", simhid::facts(device).serial)));
        QCOMPARE(form(page)->label_currentProfileName->text(), QString("Profile1"));
    }

    void silentSerialLeavesNoFolder()
    {
        const int device = simhid::plugKeyboard();
        simhid::setSilent(device, 0x15);
        simhid::setSilent(device, 0x16);
        xmlInterface xml;
        DDevicePage page;
        page.setLightModeWaitMs(200);
        page.setXmlInterface("", &xml);
        page.show();
        load(page, scanRecord(device, "VK108", 0));
        const QStringList made = QDir(DDataManager::getInstance()->getUserConfigDir())
                                     .entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        QVERIFY2(made.isEmpty(), qPrintable(made.join(',')));
        // The device stays unloaded: key and lighting choices refuse.
        form(page)->pushButton_Led->click();
        QCOMPARE(page.m_notice->text(), QString("Please open hid first!"));
    }

    // Only a listed model and a serial of 32 letters or digits name a folder.
    void folderNames_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<bool>("accepted");
        const QString good = QString(32, 'A');
        QTest::newRow("listed model, good serial") << "VK108" << good << true;
        QTest::newRow("serial climbing out") << "VK108"
                                             << "../../../../tmp/" + QString(16, 'A') << false;
        QTest::newRow("serial with a slash") << "VK108" << QString(31, 'A') + "/" << false;
        QTest::newRow("short serial") << "VK108"
                                      << "ABC" << false;
        QTest::newRow("empty serial") << "VK108" << QString() << false;
        QTest::newRow("unlisted model") << "../VK108" << good << false;
        QTest::newRow("empty model") << QString() << good << false;
    }
    void folderNames()
    {
        QFETCH(QString, model);
        QFETCH(QString, serial);
        QFETCH(bool, accepted);
        DDevicePage page;
        page.setLightModeWaitMs(kAnswerWaitMs);
        QCOMPARE(page.prepareProfileFile(model, serial), accepted);
        const QStringList made = QDir(DDataManager::getInstance()->getUserConfigDir())
                                     .entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        QCOMPARE(made.isEmpty(), !accepted);
        QCOMPARE(page.m_profileFilePath.isEmpty(), !accepted);
    }

    void buildVariantHidesModeStrip_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<bool>("stripShown");
        QTest::newRow("shipped") << 0 << true;
        QTest::newRow("789") << 789 << false;
    }
    void buildVariantHidesModeStrip()
    {
        QFETCH(int, variant);
        QFETCH(bool, stripShown);
        const int device = simhid::plugKeyboard();
        xmlInterface xml;
        DDevicePage page;
        page.setLightModeWaitMs(kAnswerWaitMs);
        page.setXmlInterface("", &xml);
        page.show();
        const int shipped = DDataManager::getInstance()->getCurrentAppIndexNum();
        DDataManager::getInstance()->setCurrentAppIndexNum(variant ? variant : shipped);
        load(page, scanRecord(device, "VK108", 0));
        DDataManager::getInstance()->setCurrentAppIndexNum(shipped);
        // The VK108 layout declares onboard memory.
        QVERIFY(page.m_onboard.m_isSupportOnboard);
        QCOMPARE(form(page)->frame_HidDeviceTypeChang->isVisible(), stripShown);
    }

    // The device goes while the page waits for its light modes.
    void unplugDuringTheWait()
    {
        const int device = simhid::plugKeyboard();
        simhid::setSilent(device, 0x0A);
        xmlInterface xml;
        DDevicePage page;
        bool unplugged = false;
        EndWaitWhenAsked unplugWhenAsked(page, device, [device, &unplugged] {
            simhid::unplug(device);
            unplugged = true;
        });
        page.setXmlInterface("", &xml);
        load(page, scanRecord(device, "VK108", 0));
        QVERIFY(unplugged);
        page.updateHidDeviceList({});
        page.handleHidDeviceChange(false, "hidPath");
        QCoreApplication::processEvents();
        QVERIFY(!page.m_hidInterface || !page.m_hidInterface->isHidOpen());
    }

    void effectReports()
    {
        colorInfoData d;
        d.ledType = 0;
        d.ledBrightness = 4;
        d.ledSpeed = 2;
        d.ledModeR = 0x11;
        d.ledModeG = 0x22;
        d.ledModeB = 0x33;
        d.ledBgR = 0x44;
        d.ledBgG = 0x55;
        d.ledBgB = 0x66;
        d.ledDirection = 6;
        d.ledModeType = 1;
        d.ledOpenOrClose = 1;
        QByteArray keys(64, '\0');
        keys.replace(0, 18,
            QByteArray::fromHex("01070000000e"
                                "000402112233445566060001"));
        QCOMPARE(DDevicePage::buildKeyboardLightReport(d).toHex(), keys.toHex());
        // The side report differs only in its command and length.
        QByteArray side = keys;
        side[1] = 0x08;
        side[5] = 13;
        QCOMPARE(DDevicePage::buildSideLightReport(d).toHex(), side.toHex());
        // Any effect but Static sends the full-colour flag.
        d.ledType = 3;
        QCOMPARE(int(DDevicePage::buildKeyboardLightReport(d).at(16)), 1);

        // Mouse zones: Around carries direction, flag (also for Static) and switch.
        d.ledType = 0;
        const QByteArray around = DDevicePage::buildMouseLightReport(0, d, true);
        QCOMPARE(around.left(19).toHex(),
            QByteArray("01420000000e"
                       "000402112233445566060101"
                       "00"));
        // Scroll and Logo: zone in byte 2, no direction or switch, link in byte 18.
        const QByteArray linked = DDevicePage::buildMouseLightReport(1, d, true);
        QCOMPARE(int(linked.at(2)), 1);
        QCOMPARE(int(linked.at(15)), 0);
        QCOMPARE(int(linked.at(16)), 1);
        QCOMPARE(int(linked.at(17)), 0);
        QCOMPARE(int(linked.at(18)), 0);
        QCOMPARE(int(DDevicePage::buildMouseLightReport(2, d, false).at(18)), 1);
        QCOMPARE(DDevicePage::buildMouseLightReport(2, d, false).mid(19), QByteArray(45, '\0'));
        // Another zone leaves bytes 15..18 empty.
        QCOMPARE(DDevicePage::buildMouseLightReport(5, d, false).mid(15, 4), QByteArray(4, '\0'));
    }

    void effectButtons_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("code");
        QTest::newRow("keyboard Snack") << 0 << "toolButton_Snack" << 5;
        QTest::newRow("keyboard Twinkle") << 0 << "toolButton_Twinkle" << 9;
        QTest::newRow("keyboard Speed Respond") << 0 << "toolButton_SpeedRespond" << 12;
        QTest::newRow("keyboard DPI: none") << 0 << "toolButton_MouseDPI" << -1;
        QTest::newRow("mouse Radar") << 1 << "toolButton_Radar" << 4;
        QTest::newRow("mouse Twinkle") << 1 << "toolButton_Twinkle" << 6;
        QTest::newRow("mouse DPI") << 1 << "toolButton_MouseDPI" << 7;
        QTest::newRow("mouse Speed Respond") << 1 << "toolButton_SpeedRespond" << 8;
    }
    void effectButtons()
    {
        QFETCH(int, kind);
        QFETCH(QString, button);
        QFETCH(int, code);
        const int device = kind == 0 ? simhid::plugKeyboard() : simhid::plugMouse();
        xmlInterface xml;
        DDevicePage page;
        page.setLightModeWaitMs(kAnswerWaitMs);
        page.setXmlInterface("", &xml);
        load(page, scanRecord(device, kind == 0 ? "VK108" : "VM16", kind));
        page.onCurIndexChangedMainPage(1);
        QCOMPARE(page.m_stopPageIndexp, 1);
        QVERIFY(!page.isLightEffectChanged());
        const int before = page.m_colorWheelTool->getColorInfoData().ledType;
        auto *clicked = page.findChild<CustomButton *>(button);
        clicked->click();
        QVERIFY(page.isLightEffectChanged());
        QCOMPARE(clicked->isSelectedState(), code >= 0);
        QCOMPARE(page.m_colorWheelTool->getColorInfoData().ledType, code >= 0 ? code : before);
        if (code >= 0) {
            // The effect now has its item in the profile.
            QVERIFY(xml.hasLightItem(
                QFile::encodeName(page.m_profileFilePath).constData(), "1", 0, code));
        }
    }

    // The current device goes while its colours stream: nothing writes to its transport.
    void removalStopsTheStream()
    {
        const int device = simhid::plugKeyboard();
        xmlInterface xml;
        DDevicePage page;
        page.setLightModeWaitMs(kAnswerWaitMs);
        page.setXmlInterface("", &xml);
        load(page, scanRecord(device, "VK108", 0));
        page.onCurIndexChangedMainPage(1);
        form(page)->checkBox_LightSynchronize->click();
        QTRY_VERIFY_WITH_TIMEOUT(!simhid::writtenWith(device, 0x0F).isEmpty(), kAnswerWaitMs);
        simhid::unplug(device);
        page.updateHidDeviceList({});
        page.handleHidDeviceChange(false, "hidPath");
        QVERIFY(!page.m_hidInterface);
        QTest::qWait(200); // several stream ticks
        form(page)->checkBox_LightSynchronize->click();
        QTest::qWait(50);
    }

    void interruptedSavesAreRemoved()
    {
        const int device = simhid::plugKeyboard();
        const QString file = profileFile("VK108", simhid::facts(device).serial);
        QDir().mkpath(QFileInfo(file).path());
        // Only the store's own temporary names go; a user's copies of the file stay,
        // whatever their ending.
        const QString leftover = QFileInfo(file).path() + "/.quorexProFile.xml.tmp-aB3xY9";
        const QStringList kept = { file + ".bak", file + ".aB3x", file + ".aB3xY9",
            file + ".2024ok", QFileInfo(file).path() + "/notes.txt" };
        const QStringList all = QStringList(kept) << leftover;
        for (const QString &name : all) {
            QFile f(name);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        xmlInterface xml;
        DDevicePage page;
        page.setLightModeWaitMs(kAnswerWaitMs);
        page.setXmlInterface("", &xml);
        load(page, scanRecord(device, "VK108", 0));
        QVERIFY(!QFile::exists(leftover));
        for (const QString &name : kept)
            QVERIFY2(QFile::exists(name), qPrintable(name));
    }
};

QTEST_MAIN(TestDevicePageLoading)
#include "test_devicepageloading.moc"
