// The lighting view of the device page: effect buttons and their tables, the panel's
// confirmations as reports on the simulated devices, Cancel and the live preview.
#include "ddevicepage.h"
#include "ui_ddevicepage.h"

#include "cbnotice.h"
#include "colorwheeltool.h"
#include "custombutton.h"
#include "ddatamanager.h"
#include "ddevicekeyboardlink.h"
#include "hidcmdframe.h"
#include "keyboardbutcustom.h"
#include "keyboardimagepage.h"
#include "keyboardpage.h"
#include "lightdealmain.h"
#include "lightticker.h"
#include "mainhidinterface.h"
#include "modeltables.h"
#include "mouselightdealmain.h"
#include "simhid.h"
#include "simwait.h"
#include "slidertoolarea.h"
#include "xmlinterface.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

using testsupport::loadModelTables;
using testsupport::scanRecord;

// Counts the reports that the simulated device received with this command, including any sent
// while the device was loading.
int countWith(int device, int command)
{
    return simhid::writtenWith(device, command).size();
}

// Light reports the device received (effects, custom colours, mouse zones).
int lightReports(int device)
{
    // Adding the comparison to an int counts 1 for each report whose command is 0x07, 0x08, 0x09
    // or 0x42.
    int count = 0;
    for (int command : simhid::writtenCommands(device))
        count += command == 0x07 || command == 0x08 || command == 0x09 || command == 0x42;
    return count;
}

QStringList selectedButtons(const QList<CustomButton *> &buttons)
{
    // Returns the object names of the buttons in the selected state, in the order of the list
    // passed in. Tests compare the result with a whole QStringList, so both order and count
    // matter.
    QStringList names;
    for (CustomButton *button : buttons) {
        if (button->isSelectedState())
            names << button->objectName();
    }
    return names;
}

} // namespace

// init() resets the simulator and the user configuration directory before each slot. pressAndWatch
// resets them again on every call, because one slot calls it several times.
class TestDevicePageLighting : public QObject
{
    Q_OBJECT

    static Ui::DDevicePage *form(DDevicePage &page) { return page.ui; }
    // Gives the profile path encoded as bytes, for the xmlInterface calls that take C strings.
    static QByteArray path(DDevicePage &page) { return QFile::encodeName(page.m_profileFilePath); }

    // A page with the device loaded and its lighting view shown.
    struct Loaded
    {
        Loaded(int kind, const QByteArray &model = QByteArray())
        {
            // kind 0 plugs a keyboard of the given model, VK108 if none is given. Any other kind
            // plugs a VM16 mouse. The scan record below repeats the same model name.
            device = kind == 0 ? simhid::plugKeyboard(model.isEmpty() ? "VK108" : model)
                               : simhid::plugMouse();
            page.setXmlInterface("", &xml);
            page.updateHidDeviceList({ scanRecord(
                device, kind == 0 ? (model.isEmpty() ? "VK108" : model) : "VM16", kind) });
            // Main page 1 is the lighting view; 0 is the key view, as KeyView and
            // keyPageKeepsItsBackingOverAProfileSwitch use it.
            page.onCurIndexChangedMainPage(1);
            // What loading the device sent has landed: a test counts only its own reports.
            if (!simhid::waitUntilWritten(device))
                qWarning("the device's reports did not all land");
        }
        int device = -1;
        xmlInterface xml;
        DDevicePage page;
    };

    static QPushButton *panelButton(DDevicePage &page, const char *name)
    {
        return page.m_colorWheelTool->findChild<QPushButton *>(QLatin1String(name));
    }

    // A VK108 on a page whose keyboard engine runs on manual tickers, lighting view shown.
    struct Ticked
    {
        // tickers is declared before page, so it is already built when the page's constructor
        // receives its address. Frames then advance only when frames() fires the tickers.
        Ticked()
            : page(nullptr, &tickers)
        {
            device = simhid::plugKeyboard("VK108");
            page.setXmlInterface("", &xml);
            page.updateHidDeviceList({ scanRecord(device, "VK108", 0) });
            page.onCurIndexChangedMainPage(1);
            // Unlike Loaded, this page is shown before any key is clicked.
            page.show();
        }
        keyboardButCustom *key(int dec) const
        {
            // Returns null for a code that has no key on the picture; pressAndWatch checks for
            // this with QVERIFY(key).
            return page.m_keyboardPage->getKeyButtonMap().value(dec);
        }
        // The picture after each of `count` frames: one text per key, by key code.
        QList<QMap<int, QString>> frames(int count)
        {
            // Each frame fires the "key" ticker and then the "mirror" ticker, and records every
            // key's light colour as #AARRGGBB text under its key code. Whole frame lists can then
            // be compared with QCOMPARE.
            QList<QMap<int, QString>> shown;
            for (int i = 0; i < count; ++i) {
                tickers.ticker("key")->fire();
                tickers.ticker("mirror")->fire();
                QMap<int, QString> cells;
                const QMap<int, keyboardButCustom *> keys = page.m_keyboardPage->getKeyButtonMap();
                for (auto it = keys.cbegin(); it != keys.cend(); ++it)
                    cells.insert(it.key(), it.value()->getLightColor().name(QColor::HexArgb));
                shown << cells;
            }
            return shown;
        }

        ManualLightTickerFactory tickers;
        int device = -1;
        xmlInterface xml;
        DDevicePage page;
    };

    enum Press { NoPress, ClickOnPicture, KeyDownReport };
    // Where the page is when the key is pressed: the lighting view with the panel on the
    // key zone or on the side zone, or the key view.
    enum View { KeyZone, SideZone, KeyView };

    // Runs `effect` on a new page, presses `keyDec` the way `press` says after a few
    // frames, and gives the frames that follow.
    static void pressAndWatch(const QString &effect, Press press, int keyDec,
        QList<QMap<int, QString>> &after, View view = KeyZone)
    {
        // Every call builds a fresh page from reset state, so the runs for NoPress, a click and a
        // report start from the same point.
        simhid::reset();
        testsupport::resetUserConfigDir();
        Ticked ticked;
        ticked.page.findChild<CustomButton *>(effect)->click();
        QVERIFY(ticked.page.m_lightDealMain->isEffectRunning());
        if (view == SideZone)
            form(ticked.page)->pushButton_SideLed->click();
        else if (view == KeyView)
            ticked.page.onCurIndexChangedMainPage(0);
        // A fixed seed makes two runs of one effect draw the same random values, so any difference
        // between frame lists comes from the press alone.
        ticked.page.m_lightDealMain->random().seed(7);
        // The three frames before the press are run but not kept.
        ticked.frames(3);
        keyboardButCustom *key = ticked.key(keyDec);
        QVERIFY(key);
        if (press == ClickOnPicture) {
            QTest::mouseClick(key, Qt::LeftButton);
        } else if (press == KeyDownReport) {
            // The device link answers every key report; once it has, the press went by.
            const int answered = countWith(ticked.device, 0x04);
            simhid::inject(ticked.device, simhid::keyState(0, { keyDec }));
            QTRY_VERIFY_WITH_TIMEOUT(countWith(ticked.device, 0x04) > answered, 10000);
        }
        // A QVERIFY that fails above returns from this helper only, leaving `after` empty. The
        // callers check QTest::currentTestFailed() for that reason.
        after = ticked.frames(12);
    }

    static bool cellChanges(
        const QList<QMap<int, QString>> &a, const QList<QMap<int, QString>> &b, int keyDec)
    {
        // Compares the key's cell frame by frame up to the shorter list, and returns true at the
        // first frame where the colour differs. A key missing from both lists gives empty text on
        // both sides and so counts as unchanged.
        for (int i = 0; i < a.size() && i < b.size(); ++i) {
            if (a[i].value(keyDec) != b[i].value(keyDec))
                return true;
        }
        return false;
    }

    // Whether the keys lie over the keyboard's photo (not under it).
    static bool keysOnTop(const DDevicePage &page)
    {
        // Qt keeps a parent's children in stacking order, with later children drawn above earlier
        // ones. A higher index for the key page therefore means the keys lie over the photo.
        const QObjectList children = page.m_keyboardArea->children();
        return children.indexOf(page.m_keyboardPage) > children.indexOf(page.m_keyboardImagePage);
    }

private slots:
    // The model tables are loaded once for all slots; the pages read effect codes and models from
    // them.
    void initTestCase() { loadModelTables(); }
    void init()
    {
        simhid::reset();
        testsupport::resetUserConfigDir();
    }

    void lowBytesGoOut()
    {
        colorInfoData d;
        d.ledType = 2;
        // 300 does not fit in a byte, so only its low byte goes out: 300 - 256 = 44 at byte 9.
        // Brightness -1 goes out as 0xFF, so byte 7 reads 255.
        d.ledModeR = 300;
        d.ledBrightness = -1;
        const QByteArray keys = DDevicePage::buildKeyboardLightReport(d);
        QCOMPARE(int(quint8(keys.at(9))), 44);
        QCOMPARE(int(quint8(keys.at(7))), 255);
        QCOMPARE(int(quint8(DDevicePage::buildMouseLightReport(1, d, false).at(9))), 44);
    }

    void staticConfirmedOnEveryZone()
    {
        Loaded keyboard(0);
        DDevicePage &page = keyboard.page;
        form(page)->toolButton_Static->click();
        page.m_colorWheelTool->findChild<QPushButton *>("pushButton_OK")->click();
        // At least two 0x07 reports are expected: the one sent while the device loaded
        // (keyboardEffectButtons expects exactly 1 before OK) and the one for OK. The last one is
        // the OK report.
        QTRY_VERIFY_WITH_TIMEOUT(countWith(keyboard.device, 0x07) >= 2, 10000);
        const QByteArray keys = simhid::writtenWith(keyboard.device, 0x07).last();
        QCOMPARE(int(keys.at(6)), 0);
        QCOMPARE(int(keys.at(16)), 0);
        QCOMPARE(page.m_notice->text(), QStringLiteral("Set light effect successfully"));
        QVERIFY(!page.isLightEffectChanged());

        // The side zone: Static, 0x08 with length 13 and no full-colour flag.
        form(page)->pushButton_SideLed->click();
        form(page)->toolButton_SideStatic->click();
        const int sideBefore = countWith(keyboard.device, 0x08);
        page.m_colorWheelTool->findChild<QPushButton *>("pushButton_OK")->click();
        // The count is taken just before OK, so only the side report sent by this OK can satisfy
        // the wait.
        QTRY_VERIFY_WITH_TIMEOUT(countWith(keyboard.device, 0x08) > sideBefore, 10000);
        const QByteArray side = simhid::writtenWith(keyboard.device, 0x08).last();
        QCOMPARE(int(side.at(5)), 13);
        QCOMPARE(int(side.at(6)), 0);
        QCOMPARE(int(side.at(16)), 0);
        QCOMPARE(page.m_sideLightType, 0);
    }

    void staticOnTheMouseKeepsItsFlag()
    {
        Loaded mouse(1);
        DDevicePage &page = mouse.page;
        form(page)->toolButton_Static->click();
        const int before = countWith(mouse.device, 0x42);
        // Calls the confirm slot directly rather than clicking OK, and checks the mouse's 0x42
        // report: byte 16 stays 1 while bytes 2 and 18 are 0.
        page.m_colorWheelTool->confirmLightSettings();
        QTRY_VERIFY_WITH_TIMEOUT(countWith(mouse.device, 0x42) > before, 10000);
        const QByteArray around = simhid::writtenWith(mouse.device, 0x42).last();
        QCOMPARE(int(around.at(2)), 0);
        QCOMPARE(int(around.at(16)), 1);
        QCOMPARE(int(around.at(18)), 0);
    }

    void keyboardEffectButtons_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("code");
        // Each row gives the ledType that the panel takes from the button. Musical Rhythm uses
        // 100, and both mouse Snack and Radar map to 4.
        QTest::newRow("keyboard Neon") << 0 << "toolButton_Neon" << 3;
        QTest::newRow("keyboard Musical Rhythm") << 0 << "toolButton_MusicalRhythm" << 100;
        QTest::newRow("mouse Snack") << 1 << "toolButton_Snack" << 4;
        QTest::newRow("mouse Radar") << 1 << "toolButton_Radar" << 4;
        QTest::newRow("mouse Aurora") << 1 << "toolButton_Aurora" << 7;
        QTest::newRow("mouse Ripple") << 1 << "toolButton_Ripple" << 8;
    }
    void keyboardEffectButtons()
    {
        QFETCH(int, kind);
        QFETCH(QString, button);
        QFETCH(int, code);
        Loaded loaded(kind);
        DDevicePage &page = loaded.page;
        page.findChild<CustomButton *>(button)->click();
        QCOMPARE(page.m_colorWheelTool->getColorInfoData().ledType, code);
        // Selecting the effect sends nothing until OK: the keyboard has only the effect its
        // loading sent.
        QVERIFY(simhid::waitUntilWritten(loaded.device));
        // The keyboard keeps only the single 0x07 report from loading, and the mouse has none at
        // all.
        QCOMPARE(countWith(loaded.device, 0x07), kind == 0 ? 1 : 0);
    }

    void keyboardDpiSelectsNothing()
    {
        Loaded keyboard(0);
        DDevicePage &page = keyboard.page;
        form(page)->toolButton_Wave->click();
        // The Wave's own reports have landed before the count.
        QVERIFY(simhid::waitUntilWritten(keyboard.device));
        const int before = lightReports(keyboard.device);
        const int effect = page.m_colorWheelTool->getColorInfoData().ledType;
        form(page)->toolButton_MouseDPI->click();
        QCOMPARE(selectedButtons(page.keyboardEffectButtons()), QStringList());
        // The DPI button takes index 13 and marks the light effect as changed, yet it selects no
        // effect button, leaves the panel's ledType alone and sends no light report.
        QCOMPARE(page.m_selectLightTypeIndex, 13);
        QVERIFY(page.isLightEffectChanged());
        QCOMPARE(page.m_colorWheelTool->getColorInfoData().ledType, effect);
        QVERIFY(simhid::waitUntilWritten(keyboard.device));
        QCOMPARE(lightReports(keyboard.device), before);
    }

    void buttonsFollowTheReportedModes()
    {
        const int device = simhid::plugKeyboard();
        simhid::DeviceFacts facts = simhid::facts(device);
        // Only these reported modes decide which effect buttons stay visible.
        facts.keyboardModes = QByteArray::fromHex("010d64ff33a50404"); // Breath, 13, 100, junk
        facts.sideModes = QByteArray::fromHex("a50404");
        simhid::setFacts(device, facts);
        xmlInterface xml;
        DDevicePage page;
        page.setXmlInterface("", &xml);
        page.updateHidDeviceList({ scanRecord(device, "VK108", 0) });
        page.onCurIndexChangedMainPage(1);
        QStringList shown;
        for (CustomButton *button : page.keyboardEffectButtons()) {
            if (button->isVisibleTo(&page))
                shown << button->objectName();
        }
        QCOMPARE(shown,
            QStringList(
                { "toolButton_Breath", "toolButton_CustomLed", "toolButton_MusicalRhythm" }));
        // frame_19 is hidden under the same reported facts.
        QVERIFY(!form(page)->frame_19->isVisibleTo(&page));
    }

    void panelReportsSelectByTheTables()
    {
        Loaded keyboard(0);
        DDevicePage &page = keyboard.page;
        // Code 12 from the panel selects Speed Respond and sets index 9.
        page.onSelectKeyboardLightType(12);
        QCOMPARE(selectedButtons(page.keyboardEffectButtons()),
            QStringList({ "toolButton_SpeedRespond" }));
        QCOMPARE(page.m_selectLightTypeIndex, 9);
        // Each of these codes clears the selection but leaves the index at 9, the last code that
        // matched a button.
        for (int code : { 13, -1, 17, 99, 255 }) {
            page.onSelectKeyboardLightType(code);
            QCOMPARE(selectedButtons(page.keyboardEffectButtons()), QStringList());
            QCOMPARE(page.m_selectLightTypeIndex, 9);
        }
        // The side zone has its own table: 4 selects Side Neon and 9 selects nothing.
        page.onSelectSideLightType(4);
        QCOMPARE(selectedButtons(page.sideEffectButtons()), QStringList({ "toolButton_SideNeon" }));
        page.onSelectSideLightType(9);
        QCOMPARE(selectedButtons(page.sideEffectButtons()), QStringList());
    }

    void customPreviewAndStopPage()
    {
        Loaded keyboard(0);
        DDevicePage &page = keyboard.page;
        form(page)->toolButton_CustomLed->click();
        QCOMPARE(page.m_selectLightTypeIndex, 11);
        // Brightness with the Custom button: the engine only stores the record.
        keyboardButCustom *key = nullptr;
        const auto keys = page.m_keyboardPage->getKeyButtonMap();
        // Takes the first key, in key-code order, that has a width and a positive code, so the
        // mouse click lands on a real button.
        for (keyboardButCustom *candidate : keys) {
            if (!key && candidate->width() > 0 && candidate->getKeyDec() > 0)
                key = candidate;
        }
        QVERIFY(key);
        QTest::mouseClick(key, Qt::LeftButton);
        QCOMPARE(page.m_keyboardPage->getSelectedKeyList().size(), 1);
        const QColor before = key->getLightColor();
        // Brightness 1 reaches the stored record, but the key's colour does not change.
        page.m_colorWheelTool->brightnessSlider()->setValue(1);
        QCOMPARE(page.m_lightDealMain->keyConfigRaw().ledBrightness, 1);
        QCOMPARE(key->getLightColor(), before);
        // A colour: the selected keys take it.
        page.m_colorWheelTool->findChild<QLineEdit *>("lineEdit_G")->setText("200");
        QCOMPARE(key->getLightColor().green(), 200);

        // Outside the lighting view a colour reaches no engine.
        form(page)->toolButton_Wave->click();
        page.onCurIndexChangedMainPage(0);
        QVERIFY(page.m_stopPageIndexp != 1);
        const colorInfoData running = page.m_lightDealMain->keyConfigRaw();
        page.m_colorWheelTool->findChild<QLineEdit *>("lineEdit_B")->setText("77");
        // After leaving the lighting view (m_stopPageIndexp is no longer 1), a typed blue value
        // leaves the engine's ledModeB where it was.
        QCOMPARE(page.m_lightDealMain->keyConfigRaw().ledModeB, running.ledModeB);
    }

    void cancelReturnsToTheEffectInUse()
    {
        Loaded keyboard(0);
        DDevicePage &page = keyboard.page;
        // This model's side light has Breath in use.
        form(page)->pushButton_SideLed->click();
        // The saved profile has index 1 (Breath) in use for the side zone; Cancel returns to that
        // effect, not to Static.
        QCOMPARE(keyboard.xml.readLightUsingIndex(path(page).constData(), "1", 1), 1);
        form(page)->toolButton_SideWave->click();
        QVERIFY(page.isLightEffectChanged());
        page.m_colorWheelTool->findChild<QPushButton *>("pushButton_Cancel")->click();
        QCOMPARE(
            selectedButtons(page.sideEffectButtons()), QStringList({ "toolButton_SideBreath" }));
        // Cancel restores the panel's ledType and the engine's side mode to 1, and clears the
        // changed flag.
        QCOMPARE(page.m_colorWheelTool->getColorInfoData().ledType, 1);
        QCOMPARE(page.m_lightDealMain->getSideMode(), 1);
        QVERIFY(!page.isLightEffectChanged());

        // The keys: back to Wave, the effect in use, not Static.
        form(page)->pushButton_KeyboardLed->click();
        form(page)->toolButton_Neon->click();
        page.m_colorWheelTool->findChild<QPushButton *>("pushButton_Cancel")->click();
        QCOMPARE(selectedButtons(page.keyboardEffectButtons()), QStringList({ "toolButton_Wave" }));
        // The keys go back to their effect in use (key mode 2, the Wave button), not to Static.
        QCOMPARE(page.m_lightDealMain->getKeyMode(), 2);
    }

    void cancelOnScrollStaysOnTheMouse()
    {
        Loaded mouse(1);
        DDevicePage &page = mouse.page;
        // Zone 1 of the mouse is the scroll wheel. The panel is pointed at it with the current
        // scroll light type before an effect is picked.
        page.m_mouseLightZone = 1;
        page.m_colorWheelTool->selectLightZone(1, page.m_mouseScrollLightType, 0);
        form(page)->toolButton_MouseScrollAndLogoNeon->click();
        const int keyMode = page.m_lightDealMain->getKeyMode();
        const int sideMode = page.m_lightDealMain->getSideMode();
        page.m_colorWheelTool->findChild<QPushButton *>("pushButton_Cancel")->click();
        // Cancel keeps exactly one scroll/logo button selected, selects no side button, and leaves
        // both engine modes as they were before Cancel.
        QCOMPARE(selectedButtons(page.scrollLogoEffectButtons()).size(), 1);
        QCOMPARE(selectedButtons(page.sideEffectButtons()), QStringList());
        QCOMPARE(page.m_lightDealMain->getKeyMode(), keyMode);
        QCOMPARE(page.m_lightDealMain->getSideMode(), sideMode);
        // The panel's ledType comes back to the effect in use that the profile file stores for
        // zone 1 of profile "1".
        QCOMPARE(page.m_colorWheelTool->getColorInfoData().ledType,
            mouse.xml.readLightUsingIndex(path(page).constData(), "1", 1));
    }

    void closedDeviceGetsNothing()
    {
        Loaded keyboard(0);
        DDevicePage &page = keyboard.page;
        form(page)->toolButton_Breath->click();
        QVERIFY(page.isLightEffectChanged());
        // The device stays plugged, but the page's interface is closed.
        page.m_hidInterface->hidClose();
        const int before = lightReports(keyboard.device);
        page.m_colorWheelTool->confirmLightSettings();
        // Confirming on a closed interface shows the "open hid first" notice and keeps the changes
        // pending.
        QCOMPARE(page.m_notice->text(), QStringLiteral("Please open hid first!"));
        QVERIFY(page.isLightEffectChanged());
        // The closed transport refused the reports at once.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QCOMPARE(lightReports(keyboard.device), before);
    }

    void photoStaysBelowWhereCapsAreNotTransparent()
    {
        // A copy of the shipped model map is kept so it can be restored. VK108 then gets
        // transparentImg 0 before the page loads it.
        QMap<QString, HidListInfo> models = DDataManager::getInstance()->getHidInfoMap();
        const QMap<QString, HidListInfo> shipped = models;
        models[QStringLiteral("VK108")].transparentImg = 0;
        DDataManager::getInstance()->setHidInfoMap(models);
        Loaded keyboard(0);
        DDevicePage &page = keyboard.page;
        // With transparentImg 0, the keys stay above the photo for every effect tried, including
        // Wave.
        for (const char *name :
            { "toolButton_Wave", "toolButton_Static", "toolButton_CustomLed" }) {
            page.findChild<CustomButton *>(name)->click();
            QVERIFY2(keysOnTop(page), name);
        }
        // Once the shipped map is back, Wave puts the photo over the keys again and Custom puts
        // the keys back on top.
        DDataManager::getInstance()->setHidInfoMap(shipped);
        form(page)->toolButton_Wave->click();
        QVERIFY(!keysOnTop(page));
        form(page)->toolButton_CustomLed->click();
        QVERIFY(keysOnTop(page));
    }

    // On the key page the keys, showing their functions, stay over the picture's neutral
    // backing when a profile switch brings another effect; the lighting page shows the
    // photo on top again.
    void keyPageKeepsItsBackingOverAProfileSwitch()
    {
        Loaded keyboard(0);
        DDevicePage &page = keyboard.page;
        form(page)->toolButton_Wave->click();
        QVERIFY(!keysOnTop(page));
        // Add gives at least a second profile, so the loop below really switches profiles.
        form(page)->pushButton_Add->click();
        QVERIFY(page.m_profileEntries.size() >= 2);
        page.onCurIndexChangedMainPage(0);
        QVERIFY(keysOnTop(page));
        QVERIFY(page.m_keyboardImagePage->hasLegendBacking());
        // The loop runs over a copy, so clicking an entry cannot disturb the iteration if the page
        // changes its own list.
        for (const auto &entry : QVector<DDevicePage::ProfileEntry>(page.m_profileEntries)) {
            page.onProfileItemMouseClicked(entry.index, entry.name);
            QVERIFY2(keysOnTop(page), qPrintable(entry.name));
            QVERIFY2(page.m_keyboardImagePage->hasLegendBacking(), qPrintable(entry.name));
        }
        // Back in the lighting view, the photo covers the keys again.
        page.onCurIndexChangedMainPage(1);
        QVERIFY(!keysOnTop(page));
    }

    // A click on a key of the picture shows the running reactive effect answering it as it
    // answers the keyboard's own key-down report for that key.
    void clickOnKeyPreviewsReactiveEffect_data()
    {
        QTest::addColumn<QString>("effect");
        QTest::addColumn<int>("view");
        // Each row runs one reactive effect, with the panel on the key zone.
        QTest::newRow("Ripple") << "toolButton_Ripple" << int(KeyZone);
        QTest::newRow("Reactive") << "toolButton_Reactive" << int(KeyZone);
        QTest::newRow("Cross") << "toolButton_Cross" << int(KeyZone);
        QTest::newRow("Aurora") << "toolButton_Aurora" << int(KeyZone);
        QTest::newRow("Fireworks") << "toolButton_Fireworks" << int(KeyZone);
        QTest::newRow("Speed Respond") << "toolButton_SpeedRespond" << int(KeyZone);
        // The key zone's effect counts, whichever zone the panel edits.
        QTest::newRow("Ripple, panel on the side zone") << "toolButton_Ripple" << int(SideZone);
    }
    void clickOnKeyPreviewsReactiveEffect()
    {
        QFETCH(QString, effect);
        QFETCH(int, view);
        // Key code 9 is the key that speedRespondIgnoresWhichKey calls F.
        const int keyF = 9;
        QList<QMap<int, QString>> untouched, clicked, pressed;
        // Three fresh pages with the same seed: no press, a click on the picture, and an injected
        // key-down report. Any difference in the frames comes from the press.
        pressAndWatch(effect, NoPress, keyF, untouched, View(view));
        pressAndWatch(effect, ClickOnPicture, keyF, clicked, View(view));
        pressAndWatch(effect, KeyDownReport, keyF, pressed, View(view));
        // The QVERIFYs inside pressAndWatch return only from the helper, so a failure there is
        // caught here before the frames are compared.
        if (QTest::currentTestFailed())
            return;
        // A click has to give exactly the frames that the device's own key-down report gives, and
        // has to change at least one frame.
        QCOMPARE(clicked, pressed);
        QVERIFY2(clicked != untouched, "the click changed no frame");
        // Speed Respond lights the keyboard as a whole; the others start at the key.
        if (effect != "toolButton_SpeedRespond")
            QVERIFY2(cellChanges(clicked, untouched, keyF), "key F's cell never answered");
    }

    // Speed Respond answers at (0, 0): which key is clicked plays no part.
    void speedRespondIgnoresWhichKey()
    {
        QList<QMap<int, QString>> onF, onEsc;
        pressAndWatch("toolButton_SpeedRespond", ClickOnPicture, 9, onF);
        // Key code 41 is the one this test calls Esc. Equal frames show that the key clicked plays
        // no part.
        pressAndWatch("toolButton_SpeedRespond", ClickOnPicture, 41, onEsc);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(onF, onEsc);
    }

    // With an effect that does not answer presses, or outside the lighting view, a click
    // changes no frame.
    void clickChangesNoFrame_data()
    {
        QTest::addColumn<QString>("effect");
        QTest::addColumn<int>("view");
        QTest::newRow("Wave") << "toolButton_Wave" << int(KeyZone);
        QTest::newRow("Static") << "toolButton_Static" << int(KeyZone);
        // Ripple answers presses, but a click in the key view must leave the frames as they were
        // without a press.
        QTest::newRow("Ripple, key view") << "toolButton_Ripple" << int(KeyView);
    }
    void clickChangesNoFrame()
    {
        QFETCH(QString, effect);
        QFETCH(int, view);
        QList<QMap<int, QString>> untouched, clicked;
        pressAndWatch(effect, NoPress, 9, untouched, View(view));
        pressAndWatch(effect, ClickOnPicture, 9, clicked, View(view));
        if (QTest::currentTestFailed())
            return;
        // A click must leave every frame exactly as it was with no press.
        QCOMPARE(clicked, untouched);
    }
};

QTEST_MAIN(TestDevicePageLighting)
#include "test_devicepagelighting.moc"
