// The device page's device strip, arrivals, removals and the current device, driven by the
// main window's scans of the simulated keyboards and mice.
#include "ddevicepage.h"
#include "ui_ddevicepage.h"

#include "cbnotice.h"
#include "ddatamanager.h"
#include "ddevicekeyboardlink.h"
#include "ddevicelistitem.h"
#include "dhomepage.h"
#include "dmainwidget.h"
#include "dsoftkeyboardpage.h"
#include "dtipinfodia.h"
#include "fakeautostart.h"
#include "fakedevicechangenotifier.h"
#include "hidcmdframe.h"
#include "lightdealmain.h"
#include "mainhidinterface.h"
#include "mouselightdealmain.h"
#include "simhid.h"
#include "simwait.h"
#include "xmlinterface.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <memory>

// Tests of the device page. Each test plugs simulated devices through simhid, builds a
// DMainWidget, waits until the device scans settle, then reads the page's own members and form
// widgets to check rows, links, the current device and what was written to each simulated device.
class TestDevicePageDevices : public QObject
{
    Q_OBJECT

    std::unique_ptr<FakeAutoStart> m_autoStart;
    // Recreated in init and destroyed in cleanup, like m_autoStart, so no notices or fakes carry
    // over from one test function or data row to the next.
    std::unique_ptr<FakeDeviceChangeNotifier> m_notifier;

    // Gives the tests the page's generated form, so widgets can be reached by their designer names
    // such as horizontalLayout_24 or page_TipShow.
    static Ui::DDevicePage *form(DDevicePage *page) { return page->ui; }

    // Waits until every device notice has been acted on and no scan runs or is queued.
    static bool settle(DMainWidget &window)
    {
        // qWaitFor keeps processing events while it polls, so queued scans can run. After 30000 ms
        // it returns false, and callers wrap the result in QVERIFY so a scan that never finishes
        // fails the test instead of hanging it.
        return QTest::qWaitFor([&] { return window.isDeviceChangeSettled(); }, 30000);
    }

    // The device must already be plugged with simhid; this only hands its path to the fake
    // notifier and waits for the resulting scan to settle.
    bool arrive(DMainWidget &window, int device)
    {
        m_notifier->arrive(simhid::path(device));
        return settle(window);
    }

    bool leave(DMainWidget &window, const QList<int> &devices)
    {
        // Every listed device is unplugged before any removal notice is sent. The scan started by
        // the first notice therefore already finds all of them gone, which is how
        // twoRemovalsInOneScan removes a keyboard and a mouse in a single scan.
        for (int device : devices)
            simhid::unplug(device);
        for (int device : devices)
            m_notifier->remove(simhid::path(device));
        return settle(window);
    }

    static QString current(DDevicePage *page)
    {
        // Yields an empty QString when no row is current, as after the last device has left.
        return page->m_currentDeviceItem ? page->m_currentDeviceItem->getHidPath() : QString();
    }

    // Paths of the rows in the strip, in strip order; the trailing stretch is last.
    static QStringList stripPaths(DDevicePage *page)
    {
        QStringList paths;
        // horizontalLayout_24 holds the device strip: one DDeviceListItem per device, followed by
        // a stretch.
        QLayout *strip = form(page)->horizontalLayout_24;
        for (int i = 0; i < strip->count(); ++i) {
            // Spacer items have no widget, and widgets of other kinds fail the qobject_cast, so
            // only device rows add a path.
            if (auto *row = qobject_cast<DDeviceListItem *>(strip->itemAt(i)->widget()))
                paths << row->getHidPath();
        }
        // Appending a marker string makes any comparison fail visibly if the stretch is missing or
        // a row comes after it. Once the last device has left, only the stretch remains and the
        // list comes back empty.
        if (!strip->itemAt(strip->count() - 1)->spacerItem())
            paths << "no stretch at the end";
        return paths;
    }

    static QStringList linkPaths(DDevicePage *page)
    {
        // Sorted so the result can be compared with sorted() expectations whatever order the link
        // map's keys come in.
        QStringList paths = page->getDeviceLinkMap().keys();
        paths.sort();
        return paths;
    }

    // Takes its argument by value and returns a sorted copy, so it can be called on brace lists
    // and on lists the caller still needs in their original order.
    static QStringList sorted(QStringList list)
    {
        list.sort();
        return list;
    }

    // Used to check that exactly one row carries the selection mark and that this row is the
    // current device.
    static QStringList markedRows(DDevicePage *page)
    {
        QStringList paths;
        for (DDeviceListItem *row : qAsConst(page->m_deviceItemList)) {
            if (row->isSelectedMark())
                paths << row->getHidPath();
        }
        return paths;
    }

private slots:
    void initTestCase()
    {
        // The application name is set here, before the data manager's first getInstance call on
        // the next line.
        QCoreApplication::setApplicationName(QStringLiteral("VelmarkKeyboard"));
        DDataManager::getInstance();
    }

    void init()
    {
        // Clears every simulated device so each test plugs its own set, starting from an empty
        // bus.
        simhid::reset();
        const QString config = DDataManager::getInstance()->getUserConfigDir();
        // Removes the per-model profile folders left by earlier tests.
        // upgradedDeviceKeepsItsSerial expects the VK108 folder to hold exactly one entry
        // afterwards, and that depends on this clean start.
        for (const char *model : { "VK108", "VK61", "VM16" })
            QDir(config + "/" + model).removeRecursively();
        m_autoStart = std::make_unique<FakeAutoStart>();
        m_notifier = std::make_unique<FakeDeviceChangeNotifier>();
    }

    void cleanup()
    {
        // The fakes are released first and the simulated devices cleared last, the reverse of the
        // order init sets them up.
        m_notifier.reset();
        m_autoStart.reset();
        simhid::reset();
    }

    void firstList_data()
    {
        QTest::addColumn<bool>("withMouse");
        // Each row gives the device plugged after the first keyboard: a mouse when true, a second
        // VK61 keyboard when false.
        QTest::newRow("keyboard and mouse") << true;
        QTest::newRow("two keyboards") << false;
    }
    // The first list loads its first keyboard; a mouse in it then becomes current.
    void firstList()
    {
        QFETCH(bool, withMouse);
        const int keyboard = simhid::plugKeyboard();
        // Both devices are plugged before the window exists, so they are found by the window's
        // first scan and not by a notice.
        const int other = withMouse ? simhid::plugMouse() : simhid::plugKeyboard("VK61", 0xA061);
        DMainWidget window;
        QVERIFY(settle(window));
        DDevicePage *page = window.devicePage();

        // Rows in scan order; the first row's device is loaded first.
        QStringList scanOrder;
        // getHidDeviceList gives the devices in scan order, and the strip is expected to follow
        // that order exactly.
        for (const hidStructInfo &info : page->getHidDeviceList())
            scanOrder << QString::fromLatin1(info.hidPath);
        QCOMPARE(sorted(scanOrder), sorted({ simhid::path(keyboard), simhid::path(other) }));
        QCOMPARE(stripPaths(page), scanOrder);
        QCOMPARE(linkPaths(page), sorted(scanOrder));
        // With two keyboards the scan order isn't fixed, so the first and second devices are taken
        // from it. For example, if scanOrder starts with the VK61 path, first is other and second
        // is keyboard.
        const int first = scanOrder.first() == simhid::path(keyboard) ? keyboard : other;
        const int second = first == keyboard ? other : keyboard;
        if (withMouse)
            QCOMPARE(first, keyboard); // the keyboard comes first in the scan
        // QTRY_VERIFY keeps retrying until a report with 0x07 reaches the first device, because
        // the load runs after the settle has already returned.
        QTRY_VERIFY(!simhid::writtenWith(first, 0x07).isEmpty());
        // With a mouse present the mouse is expected to be current; with two keyboards the first
        // scanned keyboard stays current.
        const QString expected = simhid::path(withMouse ? other : first);
        QCOMPARE(current(page), expected);
        QCOMPARE(markedRows(page), QStringList({ expected }));
        QCOMPARE(QString::fromLatin1(page->m_currentHidInfo.hidPath), expected);
        // The page's interface must be the same object the current device's link holds, not a
        // second interface opened on the same path.
        QCOMPARE(page->m_hidInterface, page->getDeviceLinkMap().value(expected)->getHidInterface());
        if (withMouse) {
            QVERIFY(simhid::waitUntilWritten(other));
            QVERIFY(!simhid::writtenWith(other, 0x42).isEmpty());
            QVERIFY(page->m_mousePage);
        } else {
            // Only the first keyboard is loaded: the second never gets an effect report.
            QVERIFY(simhid::waitUntilWritten(second));
            QVERIFY(simhid::writtenWith(second, 0x07).isEmpty());
        }
        // The keyboard area shows the keyboard page, as opposed to page_TipShow, which the page
        // shows when no device is left.
        QCOMPARE(
            form(page)->stackedWidget_KeyboardArea->currentWidget(), form(page)->page_KeyboardShow);
    }

    // Two keyboards of one product line read apart in the strip of a 1280-pixel window:
    // their whole names show.
    void wholeNamesInTheStrip()
    {
        simhid::plugKeyboard("VK108", 0xA108);
        simhid::plugKeyboard("VK98", 0xA098);
        DMainWidget window;
        // Both rows have to fit side by side at this width for their full names to show.
        window.resize(1280, 790);
        window.show();
        QVERIFY(settle(window));
        QCOMPARE(window.devicePage()->m_deviceItemList.size(), 2);
        // Page 11 is the one holding the device page; saveQuestion reaches the same page id
        // through the home page's signal.
        window.onCurIndexChanged(11);
        QStringList shown;
        for (DDeviceListItem *row : qAsConst(window.devicePage()->m_deviceItemList)) {
            // Rows become visible only once the shown window has laid them out, so visibility is
            // polled before each label is read.
            QTRY_VERIFY(row->isVisible());
            shown << row->findChild<QLabel *>("label_DeviceName")->text();
        }
        // Sorted because the row order follows the scan, which differs between runs.
        shown.sort();
        QCOMPARE(shown, QStringList({ "Strike 108", "Strike 98 ISO" }));
    }

    // A second keyboard gets a row and a link but leaves the current device; a mouse
    // becomes current when it arrives.
    void arrivals()
    {
        const int keyboard = simhid::plugKeyboard();
        DMainWidget window;
        QVERIFY(settle(window));
        DDevicePage *page = window.devicePage();
        QCOMPARE(current(page), simhid::path(keyboard));

        // A second keyboard is plugged and then announced, so it is found by a notice-driven scan
        // rather than by the first build.
        const int second = simhid::plugKeyboard("VK61", 0xA061);
        QVERIFY(arrive(window, second));
        QCOMPARE(stripPaths(page), QStringList({ simhid::path(keyboard), simhid::path(second) }));
        QCOMPARE(linkPaths(page), sorted({ simhid::path(keyboard), simhid::path(second) }));
        QCOMPARE(current(page), simhid::path(keyboard));
        QCOMPARE(markedRows(page), QStringList({ simhid::path(keyboard) }));
        QVERIFY(simhid::waitUntilWritten(second));
        // The new keyboard is opened, but no 0x07 report is written to it while the first keyboard
        // stays current.
        QVERIFY(simhid::writtenWith(second, 0x07).isEmpty());

        const int mouse = simhid::plugMouse();
        QVERIFY(arrive(window, mouse));
        QCOMPARE(stripPaths(page),
            QStringList({ simhid::path(keyboard), simhid::path(second), simhid::path(mouse) }));
        QCOMPARE(current(page), simhid::path(mouse));
        QCOMPARE(markedRows(page), QStringList({ simhid::path(mouse) }));
        QVERIFY(simhid::waitUntilWritten(mouse));
        QVERIFY(!simhid::writtenWith(mouse, 0x42).isEmpty());
        // Each device in the strip holds one open handle: two keyboards and a mouse give 3.
        QCOMPARE(simhid::openHandles(), 3);
    }

    // Two devices found in one scan both get rows and links.
    void twoArrivalsInOneScan()
    {
        const int keyboard = simhid::plugKeyboard();
        DMainWidget window;
        QVERIFY(settle(window));
        DDevicePage *page = window.devicePage();

        // The VK61 keyboard is plugged but never announced; only the mouse's notice is sent, so
        // the single scan it triggers has to pick up both new devices.
        const int second = simhid::plugKeyboard("VK61", 0xA061);
        const int mouse = simhid::plugMouse();
        QVERIFY(arrive(window, mouse));
        QCOMPARE(stripPaths(page),
            QStringList({ simhid::path(keyboard), simhid::path(second), simhid::path(mouse) }));
        QCOMPARE(linkPaths(page),
            sorted({ simhid::path(keyboard), simhid::path(second), simhid::path(mouse) }));
        QCOMPARE(current(page), simhid::path(mouse));
        QCOMPARE(simhid::openHandles(), 3);
    }

    void removingTheCurrentKeyboard_data()
    {
        QTest::addColumn<bool>("otherKeyboard");
        QTest::newRow("another keyboard and a mouse left") << true;
        QTest::newRow("only a mouse left") << false;
    }
    void removingTheCurrentKeyboard()
    {
        QFETCH(bool, otherKeyboard);
        const int keyboard = simhid::plugKeyboard();
        const int mouse = simhid::plugMouse();
        // -1 marks that no second keyboard was plugged; the test then never reads it, because the
        // mouse is the expected fallback.
        const int second = otherKeyboard ? simhid::plugKeyboard("VK61", 0xA061) : -1;
        DMainWidget window;
        QVERIFY(settle(window));
        DDevicePage *page = window.devicePage();
        // The keyboard is made current again by hand (the mouse took over on the build).
        page->onHomePageDeviceItemClicked(simhid::path(keyboard));
        QCOMPARE(current(page), simhid::path(keyboard));

        QVERIFY(leave(window, { keyboard }));
        // When a keyboard remains, it takes over from the removed one in preference to the mouse;
        // otherwise the mouse becomes current.
        const QString expected = simhid::path(otherKeyboard ? second : mouse);
        QCOMPARE(current(page), expected);
        QCOMPARE(markedRows(page), QStringList({ expected }));
        QVERIFY(!stripPaths(page).contains(simhid::path(keyboard)));
        QVERIFY(!linkPaths(page).contains(simhid::path(keyboard)));
        QCOMPARE(page->m_hidInterface, page->getDeviceLinkMap().value(expected)->getHidInterface());
        // Only the removed keyboard's handle is closed: 3 devices less 1 leave 2, and 2 less 1
        // leave 1.
        QCOMPARE(simhid::openHandles(), otherKeyboard ? 2 : 1);
    }

    // A mouse that is not current goes: the mouse engine stops, the keyboard stays as it was.
    void removingAnotherMouse()
    {
        const int keyboard = simhid::plugKeyboard();
        const int mouse = simhid::plugMouse();
        DMainWidget window;
        QVERIFY(settle(window));
        DDevicePage *page = window.devicePage();
        page->onHomePageDeviceItemClicked(simhid::path(keyboard));
        // Light sync is switched on so the test can show that removing the mouse turns it off.
        page->m_mouseLightDealMain->setLightSynchronize(true);
        QVERIFY(page->m_mouseLightDealMain->isLightSynchronizeOn());
        // Kept so the test can show the keyboard's interface is the same object after the removal,
        // not a reopened one.
        MainHidInterFace *hid = page->m_hidInterface;
        // The keyboard's earlier writes are cleared, so the 0x07 check below sees only writes made
        // after the mouse leaves.
        QVERIFY(simhid::clearWhenWritten(keyboard));

        QVERIFY(leave(window, { mouse }));
        QCOMPARE(current(page), simhid::path(keyboard));
        QCOMPARE(page->m_hidInterface, hid);
        QVERIFY(!page->m_mouseLightDealMain->isLightSynchronizeOn());
        QCOMPARE(stripPaths(page), QStringList({ simhid::path(keyboard) }));
        // Nothing was loaded again on the keyboard.
        QVERIFY(simhid::waitUntilWritten(keyboard));
        QVERIFY(simhid::writtenWith(keyboard, 0x07).isEmpty());
        QCOMPARE(simhid::openHandles(), 1);
    }

    // The last device goes; the page says so and refuses; a new device builds anew.
    void lastDeviceGoesAndComesBack()
    {
        const int keyboard = simhid::plugKeyboard();
        DMainWidget window;
        QVERIFY(settle(window));
        DDevicePage *page = window.devicePage();
        // Waits until the first load has written to the keyboard before it is unplugged, so the
        // removal doesn't overlap the build.
        QTRY_VERIFY(!simhid::writtenWith(keyboard, 0x07).isEmpty());

        QVERIFY(leave(window, { keyboard }));
        QCOMPARE(stripPaths(page), QStringList());
        QVERIFY(linkPaths(page).isEmpty());
        QVERIFY(!page->m_hidInterface);
        QCOMPARE(form(page)->stackedWidget_KeyboardArea->currentWidget(), form(page)->page_TipShow);
        // With no device left, the profile label falls back to "Profile 1".
        QCOMPARE(form(page)->label_currentProfileName->text(), QString("Profile 1"));
        QCOMPARE(simhid::openHandles(), 0);
        // A strip button pressed with no device open shows the notice checked on the next line
        // instead of acting on a device.
        form(page)->toolButton_Text->click();
        QCOMPARE(page->m_notice->text(), QString("Please open hid first!"));

        const int mouse = simhid::plugMouse();
        // A device arriving at an empty page builds the strip and the keyboard area again from
        // nothing, as the first build does.
        QVERIFY(arrive(window, mouse));
        QCOMPARE(stripPaths(page), QStringList({ simhid::path(mouse) }));
        QCOMPARE(current(page), simhid::path(mouse));
        QVERIFY(simhid::waitUntilWritten(mouse));
        QVERIFY(!simhid::writtenWith(mouse, 0x42).isEmpty());
        QCOMPARE(
            form(page)->stackedWidget_KeyboardArea->currentWidget(), form(page)->page_KeyboardShow);
    }

    // A hub with a keyboard and a mouse is unplugged: both go in one scan.
    void twoRemovalsInOneScan()
    {
        const int keyboard = simhid::plugKeyboard();
        const int mouse = simhid::plugMouse();
        // This keyboard is never unplugged in the first removal; it has to end up as the only row,
        // the only link and the current device.
        const int stays = simhid::plugKeyboard("VK61", 0xA061);
        DMainWidget window;
        QVERIFY(settle(window));
        DDevicePage *page = window.devicePage();
        QCOMPARE(simhid::openHandles(), 3);

        QVERIFY(leave(window, { keyboard, mouse }));
        QCOMPARE(stripPaths(page), QStringList({ simhid::path(stays) }));
        QCOMPARE(linkPaths(page), QStringList({ simhid::path(stays) }));
        QCOMPARE(current(page), simhid::path(stays));
        QCOMPARE(simhid::openHandles(), 1);

        // Removing the last device afterwards has to close the remaining handle as well.
        QVERIFY(leave(window, { stays }));
        QCOMPARE(simhid::openHandles(), 0);
    }

    // A path whose arrival is handed over again never keeps two open handles.
    void sameArrivalTwice()
    {
        const int keyboard = simhid::plugKeyboard();
        DMainWidget window;
        QVERIFY(settle(window));
        DDevicePage *page = window.devicePage();
        QCOMPARE(simhid::openHandles(), 1);
        // The page runs events while it waits for the new link: the handles are counted then.
        int most = 0;
        // A zero-interval timer fires on every pass of the event loop, including the loops the
        // page runs while it waits inside the calls below, so most records the peak number of open
        // handles during them.
        QTimer probe;
        connect(&probe, &QTimer::timeout, [&] { most = qMax(most, simhid::openHandles()); });
        probe.start(0);
        for (int i = 0; i < 2; ++i) {
            // The same device list is handed back to the page and then a change notice is sent,
            // twice in a row, to repeat an arrival the page already knows about.
            page->updateHidDeviceList(page->getHidDeviceList());
            page->handleHidDeviceChange(true, "hidPath");
            QCOMPARE(simhid::openHandles(), 1);
        }
        probe.stop();
        QCOMPARE(most, 1);
        QCOMPARE(current(page), simhid::path(keyboard));
        QVERIFY(page->m_hidInterface);
        QCOMPARE(
            page->m_hidInterface, page->getDeviceLinkMap().value(current(page))->getHidInterface());
        // The link that is left must still hold an open interface, so the repeated arrival neither
        // closed nor replaced it.
        QVERIFY(page->m_hidInterface->isHidOpen());
        QCOMPARE(stripPaths(page), QStringList({ simhid::path(keyboard) }));
    }

    // Pressing rows: the current one does nothing, another switches without asking.
    void pressingRows()
    {
        const int keyboard = simhid::plugKeyboard();
        const int second = simhid::plugKeyboard("VK61", 0xA061);
        DMainWidget window;
        QVERIFY(settle(window));
        DDevicePage *page = window.devicePage();
        // Waiting for writes to the second keyboard lets the first build finish before the
        // keyboard's write record is cleared.
        QVERIFY(simhid::waitUntilWritten(second));
        QVERIFY(simhid::clearWhenWritten(keyboard));
        // Marks an unsaved effect, to show that pressing rows doesn't ask about it.
        page->m_isLightEffectChanged = true;
        // Which keyboard the build left current depends on the scan order, so now and other are
        // taken from the page.
        const int now = current(page) == simhid::path(keyboard) ? keyboard : second;
        const int other = now == keyboard ? second : keyboard;

        QTest::mouseClick(page->m_deviceItemMap.value(simhid::path(now)), Qt::LeftButton);
        QVERIFY(simhid::waitUntilWritten(now));
        // Pressing the current row writes no 0x07 report to either keyboard and leaves the unsaved
        // flag set.
        QVERIFY(simhid::writtenWith(keyboard, 0x07).isEmpty());
        QVERIFY(simhid::writtenWith(second, 0x07).isEmpty());
        QVERIFY(page->isLightEffectChanged());

        // The keyboard engine's mirror is off while the new keyboard is loaded.
        QList<bool> mirrorWhileLoading;
        // Records the mirror state of the keyboard engine each time the soft keyboard page reports
        // it has loaded; the connection is removed right after the click so later loads aren't
        // recorded.
        const auto watch
            = connect(page->m_softKeyboardPage, &DSoftKeyboardPage::sigSoftKeyboardAlreadyLoad,
                this, [&] { mirrorWhileLoading << page->m_lightDealMain->isMirrorEnabled(); });
        QTest::mouseClick(page->m_deviceItemMap.value(simhid::path(other)), Qt::LeftButton);
        disconnect(watch);
        // Exactly one load is expected during the switch, and the mirror must be off during it.
        QCOMPARE(mirrorWhileLoading, QList<bool>({ false }));
        QCOMPARE(current(page), simhid::path(other));
        // Switching to another row clears the unsaved flag.
        QVERIFY(!page->isLightEffectChanged());
        // The new keyboard's load can take longer than QTRY_VERIFY's default wait, hence the 20000
        // ms timeout.
        QTRY_VERIFY_WITH_TIMEOUT(!simhid::writtenWith(other, 0x07).isEmpty(), 20000);
        QCOMPARE(markedRows(page), QStringList({ simhid::path(other) }));
        // The mirror of the keyboard engine is on again after the switch.
        QVERIFY(page->m_lightDealMain->isMirrorEnabled());
        QCOMPARE(QString::fromLatin1(page->m_currentHidInfo.hidPath), simhid::path(other));
    }

    void saveQuestion_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("flagAfter");
        QTest::addColumn<bool>("saved");
        // Columns: the dialog button to press, the page id expected afterwards, the unsaved flag
        // expected afterwards, and whether the effect is written to the keyboard. Close and save
        // stay on page 11; discard moves to page 10.
        QTest::newRow("close") << "pushButton_Close" << 11 << true << false;
        QTest::newRow("save") << "pushButton_SaveChanged" << 11 << false << true;
        QTest::newRow("discard") << "pushButton_Discard" << 10 << false << false;
    }
    // Leaving the device page with an unsaved effect.
    void saveQuestion()
    {
        QFETCH(QString, button);
        QFETCH(int, page);
        QFETCH(bool, flagAfter);
        QFETCH(bool, saved);
        const int keyboard = simhid::plugKeyboard();
        DMainWidget window;
        window.resize(1200, 790);
        window.show();
        QVERIFY(settle(window));
        DDevicePage *devicePage = window.devicePage();
        // Emitting the home page's signal with the keyboard's path opens page 11, where the device
        // page is shown.
        emit window.homePage()->sigHomePage(simhid::path(keyboard));
        QCOMPARE(window.currentPageId(), 11);
        QTRY_VERIFY(!simhid::writtenWith(keyboard, 0x07).isEmpty());
        devicePage->m_isLightEffectChanged = true;
        // Clears the keyboard's earlier writes, so the checks below see only what the dialog's
        // answer causes.
        QVERIFY(simhid::clearWhenWritten(keyboard));

        QPoint dialogCentre;
        QPoint windowCentre;
        bool overlayShown = false;
        // The test relies on the Home button's click not returning until the dialog is answered.
        // The timer fires while the dialog is open, measures it and presses the row's button; the
        // values are read only after the click returns.
        QTimer::singleShot(100, this, [&] {
            DTipInfoDia *dialog = devicePage->m_tipInfoDia;
            dialogCentre = dialog->pos() + QPoint(dialog->width() / 2, dialog->height() / 2);
            windowCentre = window.pos() + QPoint(window.width() / 2, window.height() / 2);
            // The overlay must be visible and exactly as large as the window while the dialog is
            // open.
            overlayShown = devicePage->m_overlayWidget && devicePage->m_overlayWidget->isVisible()
                && devicePage->m_overlayWidget->size() == window.size();
            dialog->findChild<QPushButton *>(button)->click();
        });
        window.findChild<QPushButton *>("pushButton_Home")->click();
        // The dialog's centre may sit at most 2 pixels off the window's centre, measured as a
        // Manhattan length, which leaves room for rounding in the half sizes.
        QVERIFY((dialogCentre - windowCentre).manhattanLength() <= 2);
        QVERIFY(overlayShown);
        // Whatever the answer, the overlay is hidden once the dialog closes.
        QVERIFY(!devicePage->m_overlayWidget->isVisible());
        QCOMPARE(window.currentPageId(), page);
        QCOMPARE(devicePage->isLightEffectChanged(), flagAfter);
        // Saving sends the panel's effect to the keyboard.
        if (saved) {
            QTRY_VERIFY(!simhid::writtenWith(keyboard, 0x07).isEmpty());
        } else {
            QVERIFY(simhid::waitUntilWritten(keyboard));
            QVERIFY(simhid::writtenWith(keyboard, 0x07).isEmpty());
        }
    }

    // A keyboard back from its bootloader without a serial gets its old one written and
    // finds its profiles again.
    void upgradedDeviceKeepsItsSerial()
    {
        // The window is built before the keyboard is plugged, so the keyboard arrives only through
        // the notice sent after the upgrade is marked pending.
        DMainWidget window;
        QVERIFY(settle(window));
        DDevicePage *page = window.devicePage();
        const int keyboard = simhid::plugKeyboard();
        // The serial is kept before the simulated device's serial is emptied, so the device comes
        // back without one.
        const QByteArray serial = simhid::facts(keyboard).serial;
        simhid::DeviceFacts facts = simhid::facts(keyboard);
        facts.serial.clear();
        simhid::setFacts(keyboard, facts);
        const QString folder = DDataManager::getInstance()->getUserConfigDir() + "/VK108";
        // A folder named after the old serial stands for the keyboard's existing profiles.
        QDir(folder + "/" + QString::fromLatin1(serial)).mkpath(".");

        // Gives the page the path and the serial to restore for the keyboard that comes back.
        page->setUpgradePending(true, simhid::path(keyboard), QString::fromLatin1(serial));
        QVERIFY(arrive(window, keyboard));
        QCOMPARE(current(page), simhid::path(keyboard));
        QVERIFY(simhid::waitUntilWritten(keyboard));
        const QList<QByteArray> writes = simhid::writtenWith(keyboard, 0x16);
        QVERIFY(!writes.isEmpty());
        // The old serial's bytes start at offset 6 of the first 0x16 report written to the
        // keyboard.
        QCOMPARE(writes.first().mid(6, serial.size()), serial);
        // No second folder may appear for the empty serial; the profiles stay in the old serial's
        // folder, which now holds quorexProFile.xml.
        QCOMPARE(QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
            QStringList({ QString::fromLatin1(serial) }));
        QVERIFY(QFile::exists(folder + "/" + QString::fromLatin1(serial) + "/quorexProFile.xml"));
        // The pending state is cleared once the serial has been written back.
        QVERIFY(!page->m_isUpgradePending);
    }
};

// QTEST_MAIN creates the application and runs the private slots, calling initTestCase once and
// init and cleanup around each test function and each data row.
QTEST_MAIN(TestDevicePageDevices)
#include "test_devicepagedevices.moc"
