// The light switch, light synchronisation, the mouse zone links and selector, and the
// engines' hand-offs (DPI level colours, custom key colours), against the simulated devices.
#include "ddevicepage.h"
#include "ui_ddevicepage.h"

#include "cbnotice.h"
#include "colorwheeltool.h"
#include "dmouselightpage.h"
#include "hidcmdframe.h"
#include "keyboardbutcustom.h"
#include "keyboardpage.h"
#include "keylegend.h"
#include "lightdealmain.h"
#include "mainhidinterface.h"
#include "modeltables.h"
#include "mouselightbuttoncustom.h"
#include "mouselightdealmain.h"
#include "sidelightbuttoncustom.h"
#include "simhid.h"
#include "simwait.h"
#include "xmlinterface.h"

#include <QAbstractButton>
#include <QtTest>

namespace {

using testsupport::loadModelTables;
using testsupport::scanRecord;

// Reports of `command` the device received since `from` (an index into its history).
QList<QByteArray> writtenSince(int device, int from, unsigned char command)
{
    QList<QByteArray> reports;
    const QList<simhid::Written> all = simhid::written(device);
    for (int i = from; i < all.size(); ++i) {
        if (quint8(all.at(i).report.at(1)) == command)
            reports << all.at(i).report;
    }
    return reports;
}

} // namespace

class TestDevicePageLightSwitch : public QObject
{
    Q_OBJECT

    static Ui::DDevicePage *form(DDevicePage &page) { return page.ui; }

    // A page with the device loaded and its lighting view shown.
    struct Loaded
    {
        explicit Loaded(int kind)
        {
            device = kind == 0 ? simhid::plugKeyboard() : simhid::plugMouse();
            page.setXmlInterface("", &xml);
            page.updateHidDeviceList({ scanRecord(device, kind == 0 ? "VK108" : "VM16", kind) });
            page.onCurIndexChangedMainPage(1);
            path = QFile::encodeName(page.m_profileFilePath);
        }
        int historySize() const { return simhid::written(device).size(); }
        // Waits until everything the page queued so far, and what the answers to it made
        // the page queue, has reached the device; returns the history index just after it
        // (-1 when it never does). Reports written from there on come from what the test
        // does next.
        int flush() { return simhid::waitUntilWritten(device) ? historySize() : -1; }
        QByteArray fileBytes() const
        {
            QFile file(QFile::decodeName(path));
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }
        int device = -1;
        xmlInterface xml;
        DDevicePage page;
        QByteArray path;
    };

    // Keys of the picture that have an area and a usage, in map order.
    static QList<keyboardButCustom *> realKeys(DDevicePage &page, int count)
    {
        QList<keyboardButCustom *> keys;
        const auto all = page.m_keyboardPage->getKeyButtonMap();
        for (keyboardButCustom *key : all) {
            if (keys.size() < count && key->width() > 0 && key->getKeyDec() > 0)
                keys << key;
        }
        return keys;
    }
    static keyboardButCustom *firstKey(DDevicePage &page) { return realKeys(page, 1).value(0); }

    static QAbstractButton *mouseButton(DDevicePage &page, const char *name)
    {
        return page.m_mouseLightPage->findChild<QAbstractButton *>(QLatin1String(name));
    }

private slots:
    void initTestCase() { loadModelTables(); }
    void init()
    {
        simhid::reset();
        testsupport::resetUserConfigDir();
    }

    // The switch toggles from `light0` (any non-zero value counts as off), writes the new
    // value to the item and `light0` and sends the stored effect with it.
    void lightSwitch_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("switched");
        QTest::addColumn<QString>("notice");
        QTest::newRow("keyboard off") << 0 << 0 << 1 << "Close light successful";
        QTest::newRow("keyboard on from 5") << 0 << 5 << 0 << "Open light successful";
        QTest::newRow("mouse off") << 1 << 0 << 1 << "Close light successful";
        QTest::newRow("mouse on") << 1 << 1 << 0 << "Open light successful";
    }
    void lightSwitch()
    {
        QFETCH(int, kind);
        QFETCH(int, stored);
        QFETCH(int, switched);
        QFETCH(QString, notice);
        Loaded loaded(kind);
        DDevicePage &page = loaded.page;
        const char *p = loaded.path.constData();
        // Static in use with its full-colour flag set: the switch sends the flag as stored.
        colorInfoData item;
        item.ledKeyboardOrSide = 0;
        item.ledType = 0;
        item.ledModeType = 1;
        item.ledModeR = 12;
        item.ledOpenOrClose = stored;
        loaded.xml.addLightItem(p, "1", item);
        loaded.xml.writeLightUsingIndex(p, "1", 0, 0);
        loaded.xml.writeLightOpenOrClose(p, "1", stored);
        const int from = loaded.flush();
        QVERIFY(from > 0);

        form(page)->pushButton_LightOnOff->click();
        QCOMPARE(loaded.xml.readLightOpenOrClose(p, "1"), switched);
        colorInfoData after;
        QVERIFY(loaded.xml.readLightItem(p, "1", 0, 0, &after));
        QCOMPARE(after.ledOpenOrClose, switched);
        QCOMPARE(form(page)->frame_Custom->isHidden(), switched == 1);
        QVERIFY(form(page)->pushButton_LightOnOff->styleSheet().contains(
            switched == 1 ? "ledOff.png" : "ledOn.png"));
        QCOMPARE(page.m_notice->text(), notice);

        const unsigned char command = kind == 0 ? 0x07 : 0x42;
        QTRY_VERIFY_WITH_TIMEOUT(!writtenSince(loaded.device, from, command).isEmpty(), 10000);
        QVERIFY(loaded.flush() > 0);
        const QList<QByteArray> reports = writtenSince(loaded.device, from, command);
        QCOMPARE(reports.size(), 1);
        const QByteArray report = reports.first();
        QCOMPARE(int(report.at(2)), 0); // the mouse's Around zone
        QCOMPARE(int(report.at(5)), 14);
        QCOMPARE(int(report.at(6)), 0);
        QCOMPARE(int(report.at(9)), 12);
        QCOMPARE(int(report.at(16)), 1);
        QCOMPARE(int(report.at(17)), switched);
        QCOMPARE(report.mid(18), QByteArray(MainHidInterFace::ReportSize - 18, '\0'));
        QCOMPARE(writtenSince(loaded.device, from, kind == 0 ? 0x42 : 0x07).size(), 0);
        if (kind == 1)
            QCOMPARE(
                page.m_mouseLightPage->findChild<QWidget *>("frame_4")->isEnabled(), switched == 0);
    }

    // No item for the effect in use: nothing toggles, nothing is written or sent.
    void switchWithoutItem()
    {
        Loaded loaded(0);
        DDevicePage &page = loaded.page;
        loaded.xml.writeLightUsingIndex(loaded.path.constData(), "1", 0, 77);
        const QByteArray before = loaded.fileBytes();
        const QString style = form(page)->pushButton_LightOnOff->styleSheet();
        const int from = loaded.flush();
        QVERIFY(from > 0);
        form(page)->pushButton_LightOnOff->click();
        QVERIFY(loaded.flush() > 0);
        QCOMPARE(writtenSince(loaded.device, from, 0x07).size(), 0);
        QCOMPARE(loaded.fileBytes(), before);
        QCOMPARE(form(page)->pushButton_LightOnOff->styleSheet(), style);
        QVERIFY(!form(page)->frame_Custom->isHidden());
    }

    // A refused report keeps the toggled value and tells no success.
    void switchWithClosedDevice()
    {
        Loaded loaded(0);
        DDevicePage &page = loaded.page;
        page.m_hidInterface->hidClose();
        form(page)->pushButton_LightOnOff->click();
        QCOMPARE(loaded.xml.readLightOpenOrClose(loaded.path.constData(), "1"), 1);
        QVERIFY(form(page)->pushButton_LightOnOff->styleSheet().contains("ledOff.png"));
        QVERIFY(page.m_notice->text() != QStringLiteral("Close light successful"));
    }

    // Switched off, the keyboard picture shows every key unlit and still and its side
    // lights off, while the engine runs on (its colours keep changing; the engines are not
    // told); switched on, the effect shows again at once.
    void switchReachesTheKeyboardPicture()
    {
        Loaded loaded(0);
        DDevicePage &page = loaded.page;
        page.resize(1280, 800);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        keyboardPage *picture = page.m_keyboardPage;
        keyboardButCustom *key = firstKey(page);
        const auto engineColour = [&] {
            return page.m_lightDealMain->keyColor(key->getGridRow(), key->getGridColumn());
        };
        // The plate: the keys' faces in the picture's coordinates.
        QRegion plate;
        for (keyboardButCustom *button : picture->getKeyButtonMap()) {
            if (button->isVisible() && !button->size().isEmpty())
                plate += button->geometry().adjusted(3, 3, -3, -3);
        }
        const auto shown = [&] { return picture->parentWidget()->grab().toImage(); };
        const auto colouredPixels = [&](const QImage &image) {
            int coloured = 0;
            for (const QRect &r : plate) {
                for (int y = r.top(); y <= r.bottom(); ++y) {
                    for (int x = r.left(); x <= r.right(); ++x) {
                        const QColor c = image.pixelColor(x, y);
                        coloured += c.hsvSaturationF() >= 0.5 && c.valueF() >= 0.35;
                    }
                }
            }
            return coloured;
        };
        QTRY_VERIFY_WITH_TIMEOUT(colouredPixels(shown()) > 100, 20000); // Wave shows

        form(page)->pushButton_LightOnOff->click();
        QVERIFY(picture->isLightSwitchedOff());
        for (keyboardButCustom *button : picture->getKeyButtonMap())
            QVERIFY(button->isLightSwitchedOff());
        for (sideLightButtonCustom *marker : picture->getSideLightButtonList())
            QVERIFY(marker->isLightSwitchedOff());
        const QImage off = shown();
        QCOMPARE(colouredPixels(off), 0);
        // The engine goes on: a new colour on the key, and the picture stands as it was.
        const QColor before = engineColour();
        QTRY_VERIFY_WITH_TIMEOUT(engineColour() != before, 20000);
        QCOMPARE(shown(), off);
        QCOMPARE(key->getLightColor(), engineColour()); // kept for when it is on again

        form(page)->pushButton_LightOnOff->click();
        QVERIFY(!picture->isLightSwitchedOff());
        QVERIFY(colouredPixels(shown()) > 100); // at once
    }

    // The mouse picture's LEDs show nothing while its light is off, whatever colours they
    // are given; they show their colours again when it is switched on.
    void switchReachesTheMousePicture()
    {
        Loaded loaded(1);
        DDevicePage &page = loaded.page;
        page.resize(1280, 800);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        form(page)->pushButton_Led->click();
        const QList<mouseLightButtonCustom *> markers = page.m_mouseLightPage->markers();
        mouseLightButtonCustom *marker = nullptr;
        for (mouseLightButtonCustom *m : markers) {
            if (m->isVisible() && !marker)
                marker = m;
        }
        QVERIFY(marker);
        const auto painted = [](QWidget *widget) {
            QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
            int inked = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x)
                    inked += qAlpha(image.pixel(x, y)) > 0;
            }
            return inked;
        };
        QTRY_VERIFY_WITH_TIMEOUT(painted(marker) > 0, 20000);
        form(page)->pushButton_LightOnOff->click();
        QVERIFY(page.m_mouseLightPage->isLightSwitchedOff());
        for (mouseLightButtonCustom *m : markers)
            QVERIFY(m->isLightSwitchedOff());
        QCOMPARE(painted(marker), 0);
        marker->setLedColor(QColor(0, 200, 40)); // as the engine colours it meanwhile
        QCOMPARE(painted(marker), 0);
        QCOMPARE(marker->ledColor(), QColor(0, 200, 40));
        form(page)->pushButton_LightOnOff->click();
        QVERIFY(painted(marker) > 0);
    }

    void panelZoneLoadSetsOnlyTheButton()
    {
        Loaded loaded(0);
        DDevicePage &page = loaded.page;
        page.onLightOpenOrCloseType(1);
        QVERIFY(form(page)->pushButton_LightOnOff->styleSheet().contains("ledOff.png"));
        QVERIFY(!form(page)->frame_Custom->isHidden());
        page.onLightOpenOrCloseType(7);
        QVERIFY(form(page)->pushButton_LightOnOff->styleSheet().contains("ledOn.png"));
    }

    // On: the engine goes black before its stream starts, 0x17 then colour packets. Off:
    // the stream stops and the queue is dropped; no packet follows.
    void synchronisation()
    {
        Loaded loaded(0);
        DDevicePage &page = loaded.page;
        const keyboardButCustom *key = firstKey(page);
        const auto color = [&] {
            return page.m_lightDealMain->keyColor(key->getGridRow(), key->getGridColumn());
        };
        QTRY_VERIFY_WITH_TIMEOUT(color() != QColor(0, 0, 0, 0), 20000); // Wave runs
        const int from = loaded.flush();
        QVERIFY(from > 0);
        form(page)->checkBox_LightSynchronize->click();
        QCOMPARE(color(), QColor(0, 0, 0, 0));
        QCOMPARE(loaded.xml.readLightSynchronizeStatus(loaded.path.constData(), "1"), 1);
        QTRY_VERIFY_WITH_TIMEOUT(
            writtenSince(loaded.device, from, KeyboardColor0x0FCmd).size() >= 20, 10000);
        const QList<int> commands = simhid::writtenCommands(loaded.device).mid(from);
        QVERIFY(commands.indexOf(0x17) >= 0);
        QVERIFY(commands.indexOf(0x17) < commands.indexOf(KeyboardColor0x0FCmd));

        form(page)->checkBox_LightSynchronize->click();
        QCOMPARE(loaded.xml.readLightSynchronizeStatus(loaded.path.constData(), "1"), 0);
        QVERIFY(!page.m_lightDealMain->isLightSynchronizeOn());
        const int end = loaded.flush();
        QVERIFY(end > 0);
        // Colour frames offered now are refused.
        QByteArray packet(MainHidInterFace::ReportSize, '\0');
        packet[1] = char(KeyboardColor0x0FCmd);
        for (int i = 0; i < 20; ++i)
            page.m_hidInterface->writeLightData(
                reinterpret_cast<unsigned char *>(packet.data()), packet.size());
        const int last = loaded.flush();
        QVERIFY(last >= end);
        QCOMPARE(writtenSince(loaded.device, end, KeyboardColor0x0FCmd).size(), 0);
    }

    void mouseSynchronisation()
    {
        Loaded loaded(1);
        DDevicePage &page = loaded.page;
        const int from = loaded.flush();
        QVERIFY(from > 0);
        form(page)->checkBox_LightSynchronize->click();
        QVERIFY(page.m_mouseLightDealMain->isLightSynchronizeOn());
        QVERIFY(!page.m_lightDealMain->isLightSynchronizeOn());
        QTRY_VERIFY_WITH_TIMEOUT(!writtenSince(loaded.device, from, 0x17).isEmpty(), 10000);
        form(page)->checkBox_LightSynchronize->click();
        QVERIFY(!page.m_mouseLightDealMain->isLightSynchronizeOn());
        QCOMPARE(loaded.xml.readLightSynchronizeStatus(loaded.path.constData(), "1"), 0);
    }

    // Linking after the mouse is loaded shows the Around effects and sends the zone's
    // report with byte 18 = 0 (1 when unlinked); before, only the flag and engine change.
    void scrollAndLogoLinks_data()
    {
        QTest::addColumn<int>("zone");
        QTest::newRow("Scroll") << 1;
        QTest::newRow("Logo") << 2;
    }
    void scrollAndLogoLinks()
    {
        QFETCH(int, zone);
        Loaded loaded(1);
        DDevicePage &page = loaded.page;
        const char *zoneButton = zone == 1 ? "toolButton_ScrollType" : "toolButton_LogoType";
        QAbstractButton *link
            = mouseButton(page, zone == 1 ? "pushButton_LinkScroll" : "pushButton_LinkLogo");
        const auto linkedFlag
            = [&] { return zone == 1 ? page.m_isScrollLinked : page.m_isLogoLinked; };
        mouseButton(page, zoneButton)->click();
        QCOMPARE(form(page)->stackedWidget->currentWidget(), form(page)->page_MouseScrollAndLogo);
        QCOMPARE(page.m_colorWheelTool->getColorInfoData().ledKeyboardOrSide, zone);

        int from = loaded.flush();
        QVERIFY(from > 0);
        link->click();
        QVERIFY(linkedFlag());
        QCOMPARE(form(page)->stackedWidget->currentWidget(), form(page)->page_KeyboardLed);
        QVERIFY(loaded.flush() > 0);
        QList<QByteArray> sent = writtenSince(loaded.device, from, 0x42);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(int(sent.first().at(2)), zone);
        QCOMPARE(int(sent.first().at(18)), 0);

        // Chosen while linked, the zone edits the Around zone.
        mouseButton(page, zoneButton)->click();
        QCOMPARE(form(page)->stackedWidget->currentWidget(), form(page)->page_KeyboardLed);
        QCOMPARE(page.m_colorWheelTool->getColorInfoData().ledKeyboardOrSide, 0);

        from = loaded.flush();
        QVERIFY(from > 0);
        link->click();
        QVERIFY(!linkedFlag());
        QVERIFY(loaded.flush() > 0);
        sent = writtenSince(loaded.device, from, 0x42);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(int(sent.first().at(18)), 1);

        // Before the mouse's lights are loaded.
        page.m_isMouseLightLoaded = false;
        form(page)->stackedWidget->setCurrentWidget(form(page)->page_MouseScrollAndLogo);
        from = loaded.flush();
        QVERIFY(from > 0);
        if (zone == 1)
            page.onScrollLinkStatus(1);
        else
            page.onLogoLinkStatus(1);
        QVERIFY(linkedFlag());
        QVERIFY(loaded.flush() > 0);
        QCOMPARE(writtenSince(loaded.device, from, 0x42).size(), 0);
    }

    void selectingZones_data()
    {
        QTest::addColumn<int>("zone");
        QTest::addColumn<bool>("aroundPage");
        QTest::addColumn<int>("panelZone");
        QTest::newRow("Around") << 0 << true << 0;
        QTest::newRow("Scroll") << 1 << false << 1;
        QTest::newRow("Logo") << 2 << false << 2;
        QTest::newRow("out of range") << 5 << true << 0;
    }
    void selectingZones()
    {
        QFETCH(int, zone);
        QFETCH(bool, aroundPage);
        QFETCH(int, panelZone);
        Loaded loaded(1);
        DDevicePage &page = loaded.page;
        loaded.xml.writeLightUsingIndex(loaded.path.constData(), "1", 1, 3);
        page.onSelectMouseLightType(zone);
        QCOMPARE(page.m_mouseLightZone, zone);
        QCOMPARE(page.m_mouseScrollLightType, 3);
        QCOMPARE(
            form(page)->stackedWidget->currentWidget() == form(page)->page_KeyboardLed, aroundPage);
        QCOMPARE(page.m_colorWheelTool->getColorInfoData().ledKeyboardOrSide, panelZone);
    }

    void dpiLevelColours()
    {
        Loaded loaded(1);
        DDevicePage &page = loaded.page;
        const char *p = loaded.path.constData();
        QList<DpiConfigInfo> levels;
        loaded.xml.listDpiItems(p, "1", levels);
        QCOMPARE(levels.size(), 6);
        loaded.xml.writeDpiUsingIndex(p, "1", 4);
        page.m_mouseLightDealMain->setColorBuildUp({}, 0);
        page.updateMouseDpiLightColors();
        const QList<QColor> colors = page.m_mouseLightDealMain->getDpiColors();
        QCOMPARE(colors.size(), 6);
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(colors.at(i),
                QColor(levels.at(i).dpiColorR, levels.at(i).dpiColorG, levels.at(i).dpiColorB));
            QCOMPARE(colors.at(i).alpha(), 255);
        }
        QCOMPARE(page.m_mouseLightDealMain->getDpiLevel(), 3);

        // A profile without DPI levels leaves the engine's colours.
        loaded.xml.addProfileConfig(p, "2", "Profile2", "", "", 1);
        page.m_currentProfileIndex = 2;
        page.m_mouseLightDealMain->setColorBuildUp({ Qt::red }, 1);
        page.updateMouseDpiLightColors();
        QCOMPARE(page.m_mouseLightDealMain->getDpiColors(), QList<QColor>({ Qt::red }));
        QCOMPARE(page.m_mouseLightDealMain->getDpiLevel(), 0);
    }

    void customColoursReachTheEngine()
    {
        Loaded loaded(0);
        DDevicePage &page = loaded.page;
        // The engine draws its frames only while the picture is on screen.
        page.resize(1280, 800);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        form(page)->toolButton_CustomLed->click();
        const QList<keyboardButCustom *> keys = realKeys(page, 2);
        QCOMPARE(keys.size(), 2);
        for (keyboardButCustom *key : keys)
            QTest::mouseClick(key, Qt::LeftButton);
        QCOMPARE(page.m_keyboardPage->getSelectedKeyList().size(), 2);
        page.m_keyboardPage->setSelectedKeysColor(10, 200, 30);
        const auto shown = [&](keyboardButCustom *key) {
            return page.m_lightDealMain->keyColor(key->getGridRow(), key->getGridColumn());
        };
        // The engine shows the new colour at its brightness: the same hue on both keys.
        const int hue = QColor(10, 200, 30).hsvHue();
        for (keyboardButCustom *key : keys)
            QTRY_VERIFY_WITH_TIMEOUT(
                qAbs(shown(key).hsvHue() - hue) <= 2 && shown(key).value() > 100, 10000);
    }
};

QTEST_MAIN(TestDevicePageLightSwitch)
#include "test_devicepagelightswitch.moc"
