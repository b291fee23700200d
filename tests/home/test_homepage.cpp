/*
 * Drives the home page widget with device lists from simulated HID devices, scanned through
 * MainHidInterFace, and checks what the page shows. initTestCase fills the DDataManager singleton
 * with the support list, name maps and theme 0, and every test shares that state. init and cleanup
 * create, show and delete a fresh page for each test and reset the simulated devices. Tests cover
 * the stacked page and frames by device count, card contents and pictures, the signal on a card
 * press, rebuilding on a theme change, links and buttons from an ini file, and the QR popups. Some
 * tests build their own DHomePage with an ini path instead of the fixture page.
 */
#include "arrowwidget.h"
#include "ddatamanager.h"
#include "dhomedevicelistitem.h"
#include "dhomedevicelistwidget.h"
#include "dhomepage.h"
#include "fakedesktopservices.h"
#include "flowlayout.h"
#include "mainhidinterface.h"
#include "modeltables.h"
#include "simhid.h"

#include <QCoreApplication>
#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QDateTime>
#include <QFile>
#include <QImage>
#include <QtTest>

namespace {

using testsupport::supportEntry;

// One simulated device to plug; scan picks mouse or keyboard from the prefix of its model name.
struct Plugged
{
    QByteArray model;
    unsigned short productId;
};

// The device list a full scan of the plugged simulated devices gives.
QList<hidStructInfo> scan(const QList<Plugged> &devices)
{
    // Without the reset, devices plugged by an earlier call or test would show up in this scan
    // too.
    simhid::reset();
    for (const Plugged &d : devices) {
        // For example, "VM16" is plugged as a mouse and "VK84" or "VK61" as a keyboard.
        if (d.model.startsWith("VM"))
            simhid::plugMouse(d.model, d.productId);
        else
            simhid::plugKeyboard(d.model, d.productId);
    }
    // The scanner lives only for this call; its list is returned by value, so it outlives the
    // scanner.
    MainHidInterFace scanner(0, "mainThread");
    // The support list names every model the tests plug: VK84, VK61, VM16 and VK68.
    scanner.setSupportHidList({ "VK108", "VK98", "VK84", "VK68", "VK61", "VM16" });
    // The full scan must run before getHidStructList, which reads the scan's result.
    scanner.getHidList(MainHidInterFace::FullScan);
    return scanner.getHidStructList();
}

// Two keyboards and one mouse; deviceCounts takes the first 0 to 3 entries with mid.
const QList<Plugged> kThree = { { "VK84", 0xA084 }, { "VK61", 0xA061 }, { "VM16", 0xB016 } };

} // namespace

// Holds the fixture page; the helpers find named children and deref them unchecked, so each name
// used must exist in the page.
class TestHomePage : public QObject
{
    Q_OBJECT

    DHomePage *page = nullptr;

    template<class T> T *child(const char *name) { return page->findChild<T *>(name); }
    QList<DHomeDeviceListItem *> cards() { return page->deviceListWidget()->items(); }
    // isHidden reads the frame's own hidden flag, so the answer does not depend on whether its
    // parents are visible.
    bool shown(const char *frame) { return !child<QFrame>(frame)->isHidden(); }
    QWidget *currentPage() { return child<QStackedWidget>("stackedWidget")->currentWidget(); }

private slots:
    // Runs once before all tests; the singleton state set here is shared, so a test that changes
    // the theme loads theme 0 again before it ends.
    void initTestCase()
    {
        DDataManager *data = DDataManager::getInstance();
        data->setSupportHidList(
            { supportEntry("A108", 0), supportEntry("A098", 0), supportEntry("A084", 0),
                supportEntry("A068", 0), supportEntry("A061", 0), supportEntry("B016", 1) });
        // VK61 gets no names in either map, so cardContents can check that a card falls back to
        // the bare model name.
        data->setProductNameMap({ { "VK84", "Velmark" }, { "VM16", "Velmark" } });
        data->setLikeNameMap({ { "VK84", "Swift 84" }, { "VM16", "Glide M16" } });
        data->loadThemeConfig(0);
    }

    void init()
    {
        // Every test gets a new page, sized and themed before it is shown.
        page = new DHomePage;
        page->resize(1200, 789);
        page->applyTheme();
        page->show();
    }

    void cleanup()
    {
        delete page;
        // The reset after the delete leaves no plugged devices for the next test.
        simhid::reset();
    }

    // A new page shows the (empty) device list page; the first list, even an empty one
    // as the main window hands over at start, decides.
    void startsOnTheDeviceListPage()
    {
        // A second page, separate from the fixture, to see its state before any list arrives.
        DHomePage fresh;
        auto *stack = fresh.findChild<QStackedWidget *>("stackedWidget");
        QCOMPARE(stack->currentWidget()->objectName(), QString("page_DeviceListShow"));
        QCOMPARE(fresh.findChild<QWidget *>("page_DeviceListShow")->maximumWidth(), 1000);
        QVERIFY(fresh.deviceListWidget()->items().isEmpty());
        // Until a list arrives the device list page shows, even though it has no cards; an empty
        // list then switches to the tip page.
        fresh.updateDeviceListView({});
        QCOMPARE(stack->currentWidget()->objectName(), QString("page_TipShow"));
        QVERIFY(fresh.deviceList().isEmpty()); // the view keeps no list
    }

    // Frames of the device area by the number of devices.
    void deviceCounts_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("topBottom");
        QTest::addColumn<bool>("leftRight");
        // Counts 0 and 1 show both pairs of frames, count 2 shows only top and bottom, and count 3
        // shows neither.
        QTest::newRow("none") << 0 << true << true;
        QTest::newRow("one") << 1 << true << true;
        QTest::newRow("two") << 2 << true << false;
        QTest::newRow("three") << 3 << false << false;
    }

    void deviceCounts()
    {
        QFETCH(int, count);
        QFETCH(bool, topBottom);
        QFETCH(bool, leftRight);
        // The first count entries of kThree; count 2 gives VK84 and VK61.
        const QList<hidStructInfo> list = scan(kThree.mid(0, count));
        QCOMPARE(list.size(), count);
        // The test emits the signal instead of calling the slot, and the checks that follow expect
        // it to be handled before emit returns.
        emit page->sigHidDeviceListUpdateHome(list);
        QCOMPARE(page->deviceList().size(), count);
        QCOMPARE(currentPage()->objectName(),
            QString(count == 0 ? "page_TipShow" : "page_DeviceListShow"));
        QCOMPARE(shown("frame_Top"), topBottom);
        QCOMPARE(shown("frame_Bottom"), topBottom);
        QCOMPARE(shown("frame_Left"), leftRight);
        QCOMPARE(shown("frame_Right"), leftRight);
        QCOMPARE(cards().size(), count);
        // Every card has the same fixed size, whatever the count.
        for (DHomeDeviceListItem *card : cards())
            QCOMPARE(card->size(), QSize(460, 210));
        if (count == 0)
            QCOMPARE(child<QLabel>("label_Tip")->text(), QString("Device not connected"));
    }

    // A press of any button on a card asks for that card's device.
    void cardPressEmitsItsPath_data()
    {
        QTest::addColumn<int>("button");
        QTest::newRow("left") << int(Qt::LeftButton);
        QTest::newRow("right") << int(Qt::RightButton);
    }

    void cardPressEmitsItsPath()
    {
        QFETCH(int, button);
        const QList<hidStructInfo> list = scan(kThree);
        // The test expects the second card to carry the second record's path, so card order
        // follows list order.
        page->onHidDeviceListUpdateHome(list);
        QSignalSpy asked(page, &DHomePage::sigHomePage);
        // The point (100, 100) lies inside the 460 x 210 card.
        QTest::mousePress(cards().at(1), Qt::MouseButton(button), {}, QPoint(100, 100));
        QCOMPARE(asked.count(), 1);
        QCOMPARE(asked.at(0).at(0).toString(), QString::fromUtf8(list.at(1).hidPath));
    }

    // Names from the data manager's maps; a model missing from them shows its bare name;
    // the picture width follows the model and the kind.
    void cardContents()
    {
        const QList<hidStructInfo> list = scan(kThree);
        page->onHidDeviceListUpdateHome(list);
        // Keying the cards by model frees the checks from card order; QMap sorts its keys, which
        // is why the expected order is VK61, VK84, VM16.
        QMap<QString, DHomeDeviceListItem *> byModel;
        for (DHomeDeviceListItem *card : cards())
            byModel.insert(card->getHidName(), card);
        QCOMPARE(byModel.keys(), QStringList({ "VK61", "VK84", "VM16" }));

        // Collects the text of whichever of the two name labels are not hidden, product name
        // first.
        auto names = [](DHomeDeviceListItem *card) {
            QStringList shown;
            for (const char *name : { "label_ProductName", "label_DeviceName" }) {
                auto *label = card->findChild<QLabel *>(name);
                if (!label->isHidden())
                    shown << label->text();
            }
            return shown;
        };
        QCOMPARE(names(byModel["VK84"]), QStringList({ "Velmark", "Swift 84" }));
        // VK61 is in neither map, so only one label shows, with the bare model name.
        QCOMPARE(names(byModel["VK61"]), QStringList({ "VK61" }));
        QCOMPARE(names(byModel["VM16"]), QStringList({ "Velmark", "Glide M16" }));

        auto picture = [](DHomeDeviceListItem *card) {
            return card->findChild<QFrame *>("frame_DeviceLogo");
        };
        // The picture width follows the model and kind: 80 for the mouse, 90 for VK61, at least
        // 300 for VK84.
        QCOMPARE(picture(byModel["VM16"])->width(), 80);
        QCOMPARE(picture(byModel["VK61"])->width(), 90);
        QVERIFY(picture(byModel["VK84"])->width() >= 300);
        // No picture beside this program: the area stays empty.
        QVERIFY(picture(byModel["VK84"])->styleSheet().isEmpty());
    }

    // A picture beside the program is stretched over the picture area.
    void pictureBesideTheProgram()
    {
        // The page looks for Keyboard_<model>.png in images/hidImages beside the test program.
        const QString folder = QCoreApplication::applicationDirPath() + "/images/hidImages";
        QVERIFY(QDir().mkpath(folder));
        const QString file = folder + "/Keyboard_VK68.png";
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(Qt::green);
        QVERIFY(image.save(file));
        // The file is removed right after the update, so the card must copy the picture while the
        // list is handled.
        page->onHidDeviceListUpdateHome(scan({ { "VK68", 0xA068 } }));
        QFile::remove(file);
        // rmpath also removes the parent folders it created, once they are empty.
        QDir().rmpath(folder);
        QCOMPARE(cards().size(), 1);
        QFrame *area = cards().at(0)->findChild<QFrame *>("frame_DeviceLogo");
        const QRegularExpressionMatch shown
            = QRegularExpression("image: url\\(\"([^\"]+)\"\\)").match(area->styleSheet());
        QVERIFY2(shown.hasMatch(), qPrintable(area->styleSheet()));
        // The card shows the picture (its copy with filled legends; this one has none).
        QCOMPARE(QImage(shown.captured(1)).convertToFormat(QImage::Format_RGB32), image);
        QCOMPARE(area->width(), 155);
    }

    // The legends cut out of a keyboard picture read on a card of any theme: the card
    // shows them filled with a light shade; the see-through corners around the case stay.
    void cardFillsCutOutLegends()
    {
        QTemporaryDir dir;
        const QString file = dir.path() + "/Keyboard_Legends.png";
        // A transparent 60 x 30 picture with a dark 50 x 20 case at (5, 5) and a fully transparent
        // 20 x 6 hole at (20, 12).
        QImage picture(60, 30, QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
        for (int y = 5; y < 25; ++y)
            for (int x = 5; x < 55; ++x)
                picture.setPixel(x, y, qRgb(30, 30, 34)); // the case
        for (int y = 12; y < 18; ++y)
            for (int x = 20; x < 40; ++x)
                picture.setPixel(x, y, qRgba(0, 0, 0, 0)); // a cut-out legend
        // This pixel is inside the case, one row above the hole, with alpha 100.
        picture.setPixel(21, 11, qRgba(30, 30, 34, 100)); // its soft edge
        QVERIFY(picture.save(file));

        // shownPictureFor returns the path of the filled copy, which is opened here as an image.
        const QImage shown(DHomeDeviceListItem::shownPictureFor(file));
        QCOMPARE(shown.size(), picture.size());
        // (0, 0) lies outside the case, and its transparency must survive the fill.
        QCOMPARE(qAlpha(shown.pixel(0, 0)), 0); // corner stays see-through
        QCOMPARE(shown.pixel(10, 10), qRgb(30, 30, 34)); // case unchanged
        QVERIFY(qGray(shown.pixel(30, 15)) >= 180); // legend reads light
        QCOMPARE(qAlpha(shown.pixel(30, 15)), 255);
        const QRgb edge = shown.pixel(21, 11);
        QCOMPARE(qAlpha(edge), 255);
        // The soft edge becomes opaque, with a grey between the case's 30 and the light fill.
        QVERIFY(qGray(edge) > 30 && qGray(edge) < 200);
        // A changed picture gives a new copy.
        picture.fill(qRgb(0, 200, 0));
        QVERIFY(picture.save(file));
        QFile changed(file);
        QVERIFY(changed.open(QIODevice::ReadWrite));
        // Setting the modification time a minute ahead makes it differ from the first save's time,
        // even if both saves fall in the same second; the test expects a new copy after that.
        QVERIFY(changed.setFileTime(QDateTime::currentDateTime().addSecs(60),
            QFileDevice::FileModificationTime));
        changed.close();
        QCOMPARE(QImage(DHomeDeviceListItem::shownPictureFor(file)).pixel(0, 0), qRgb(0, 200, 0));
    }

    void pictureNamesComeOnlyFromPlainModelNames_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("named");
        QTest::newRow("plain") << "VK84" << true;
        QTest::newRow("parent folder") << "../../etc/x" << false;
        QTest::newRow("style sheet text") << "a);background:red" << false;
        QTest::newRow("empty") << "" << false;
    }

    void pictureNamesComeOnlyFromPlainModelNames()
    {
        QFETCH(QString, model);
        QFETCH(bool, named);
        // A non-empty path means a picture name was formed from the model; paths or style sheet
        // characters in the model, and the empty model, give none.
        QCOMPARE(!DHomeDeviceListItem::picturePathFor(model).isEmpty(), named);
    }

    // An empty list after a full one shows the tip; the next list replaces the old cards.
    void emptyAfterFullAndBack()
    {
        const QList<hidStructInfo> full = scan(kThree);
        page->onHidDeviceListUpdateHome(full);
        // Kept to check that the next list gives new card objects.
        const QList<DHomeDeviceListItem *> first = cards();
        page->onHidDeviceListUpdateHome({});
        QCOMPARE(currentPage()->objectName(), QString("page_TipShow"));
        page->onHidDeviceListUpdateHome(full.mid(0, 2));
        QCOMPARE(currentPage()->objectName(), QString("page_DeviceListShow"));
        QCOMPARE(cards().size(), 2);
        for (DHomeDeviceListItem *card : cards())
            QVERIFY(!first.contains(card));
        // The same list twice: one card per record, the old ones deleted after the event.
        QPointer<DHomeDeviceListItem> old = cards().at(0);
        page->onHidDeviceListUpdateHome(full.mid(0, 2));
        QCOMPARE(cards().size(), 2);
        // The layout holds only the new cards, while the old ones still exist.
        QCOMPARE(page->deviceListWidget()->flowLayout()->count(), 2);
        QVERIFY(old);
        // The old cards go away through deferred deletion, which this call runs.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!old);
    }

    // A theme change rebuilds the cards with the new colours.
    void themeChangeRebuildsCards()
    {
        page->onHidDeviceListUpdateHome(scan(kThree.mid(0, 2)));
        auto cardSheet
            = [this] { return cards().at(0)->findChild<QFrame *>("frame")->styleSheet(); };
        const QString dark = cardSheet();
        // With theme 0 loaded, the card's style sheet contains the theme's device item colour.
        QVERIFY(
            dark.contains(DDataManager::getInstance()->getThemeColorInfo().HomeDeviceItemBgColor));
        QPointer<DHomeDeviceListItem> before = cards().at(0);

        // Theme 3 changes the colours; applyTheme must then rebuild the cards.
        DDataManager::getInstance()->loadThemeConfig(3);
        page->applyTheme();
        const ThemeColorInfo pink = DDataManager::getInstance()->getThemeColorInfo();
        QCOMPARE(cards().size(), 2);
        // The first card is a new object, not the restyled old one.
        QVERIFY(cards().at(0) != before.data());
        QVERIFY(cardSheet() != dark);
        // Colours appear in the sheets wrapped as rgb(...).
        QVERIFY(cardSheet().contains("rgb(" + pink.HomeDeviceItemBgColor + ")"));
        QVERIFY(child<QFrame>("frame")->styleSheet().contains("rgb(" + pink.HomeBgColor + ")"));
        QVERIFY(child<QLabel>("label_Tip")->styleSheet().contains(pink.TextCheckedColor));
        QVERIFY(child<QLabel>("label_CompanyLink")->text().contains(pink.TextCheckedColor));

        // Back to theme 0 for later tests; the rebuilt card's sheet then equals the first one.
        DDataManager::getInstance()->loadThemeConfig(0);
        page->applyTheme();
        QCOMPARE(cardSheet(), dark);
    }

    // The shipped configuration: the link line with the first company link, no button column.
    void shippedConfiguration()
    {
        // Without an ini file the link line shows and the button column stays hidden.
        QVERIFY(shown("frame_4"));
        QVERIFY(!child<QLabel>("label_CompanyLink_EN")->isVisible());
        QVERIFY(child<QLabel>("label_CompanyLink")->isVisible());
        QVERIFY(!shown("frame_Link"));
        const QString text = child<QLabel>("label_CompanyLink")->text();
        // The link's href has the form "Company|<address>|".
        QVERIFY2(text.contains("href=\"Company|https://www.velmark.example/|\""), qPrintable(text));
        QCOMPARE(page->webUrl(), QString("https://www.velmark.example/"));
        QCOMPARE(page->jdUrl(), QString("https://shop-one.velmark.example/"));

        // FakeDesktopServices records the addresses asked for, in order, instead of opening them.
        FakeDesktopServices desktop;
        // Activating the link with another address still opens the page's company link, so the
        // address in the activated text is not used.
        emit child<QLabel>("label_CompanyLink")->linkActivated("Company|elsewhere|");
        QCOMPARE(desktop.urls, QList<QUrl>({ QUrl("https://www.velmark.example/") }));
    }

    void configuredButtons()
    {
        QTemporaryDir dir;
        const QString ini = dir.filePath("config.ini");
        {
            // The QSettings object sits in its own scope so its values are written when it is
            // destroyed, before DHomePage reads the file.
            QSettings s(ini, QSettings::IniFormat);
            s.setValue("HomeLinkFrame/showStatus", true);
            s.setValue("Web/WebUrl", "https://web.example/");
            s.setValue("TaoBao/TaoBaoUrl", "https://two.example/a%2Fb");
            s.setValue("MainPageCompanyLinkFrame/showStatus", false);
            // The company link is set while its frame is off; the test expects companyLink to keep
            // the built-in address.
            s.setValue("MainPageCompanyLink/ComLink", "https://not-read.example/");
        }
        DHomePage configured(nullptr, ini);
        configured.resize(1200, 789);
        configured.applyTheme();
        configured.show();
        QVERIFY(!configured.findChild<QFrame *>("frame_Link")->isHidden());
        QVERIFY(configured.findChild<QFrame *>("frame_4")->isHidden());
        QCOMPARE(configured.companyLink(), QString("https://www.velmark.example/"));
        // Absent keys keep the built-in addresses.
        QCOMPARE(configured.jdUrl(), QString("https://shop-one.velmark.example/"));

        auto *grid = configured.findChild<QGridLayout *>("gridLayout");
        // With 75-pixel buttons and a spacing of 60, the button below starts 135 pixels lower.
        QCOMPARE(grid->verticalSpacing(), 60);
        QCOMPARE(grid->itemAtPosition(0, 0)->widget()->objectName(), QString("pushButton_Quorex"));
        auto *brand = configured.findChild<QPushButton *>("pushButton_Quorex");
        auto *jd = configured.findChild<QPushButton *>("pushButton_JD");
        QCOMPARE(brand->size(), QSize(75, 75));
        QCOMPARE(jd->y() - brand->y(), 75 + 60);
        QCOMPARE(brand->cursor().shape(), Qt::PointingHandCursor);

        FakeDesktopServices desktop;
        // The clicks are recorded in order; the second address keeps its %2F as written.
        QTest::mouseClick(brand, Qt::LeftButton);
        QTest::mouseClick(configured.findChild<QPushButton *>("pushButton_TaoBao"), Qt::LeftButton);
        QCOMPARE(desktop.urls,
            QList<QUrl>({ QUrl("https://web.example/"), QUrl("https://two.example/a%2Fb") }));
    }

    // A percent sign in an address survives into the label unchanged.
    void linkLabelKeepsThePercentSigns()
    {
        QTemporaryDir dir;
        const QString ini = dir.filePath("config.ini");
        {
            QSettings s(ini, QSettings::IniFormat);
            s.setValue("MainPageCompanyLinkFrame/showStatus", true);
            // The address holds one complete escape and one cut short; both must appear as written
            // in the label.
            s.setValue("MainPageCompanyLink/ComLink", "https://x.example/a%2Fb%3");
        }
        DHomePage configured(nullptr, ini);
        const QString text = configured.findChild<QLabel *>("label_CompanyLink")->text();
        QVERIFY2(text.contains(">https://x.example/a%2Fb%3</span>"), qPrintable(text));
    }

    // The QR popup stands centred above its button, 200 x 200 with the arrow at 93.
    void qrPopup()
    {
        // Closing before any popup exists does nothing, and qrPopup stays null.
        page->onCloseMenuWidow(); // nothing to hide yet
        QVERIFY(!page->qrPopup());
        QTemporaryDir dir;
        const QString ini = dir.filePath("config.ini");
        {
            QSettings s(ini, QSettings::IniFormat);
            // Only the button column is turned on; everything else keeps its built-in value.
            s.setValue("HomeLinkFrame/showStatus", true);
        }
        DHomePage configured(nullptr, ini);
        configured.resize(1200, 789);
        configured.show();
        auto *weChat = configured.findChild<QPushButton *>("pushButton_WeChatPublic");
        QTest::mouseClick(weChat, Qt::LeftButton);
        QPointer<ArrowWidget> first = configured.qrPopup();
        QVERIFY(first && first->isVisible());
        QCOMPARE(first->size(), QSize(200, 200));
        QCOMPARE(first->arrowPos(), 93);
        QCOMPARE(first->arrowDirection(), 1);
        // The popup is centred on the button and sits 200 above its top; a 75-wide button at
        // global (500, 600) gives (500 + 37 - 100, 400) = (437, 400).
        QCOMPARE(first->pos(),
            weChat->mapToGlobal(QPoint(0, 0)) + QPoint(weChat->width() / 2 - 100, -200));
        auto *tool = first->findChild<QRcodeShowTool *>();
        QVERIFY(tool);
        QCOMPARE(tool->imagePath(), QString(":/images/LoadImages/WeChatQR.png"));

        // A second click makes a new popup and only hides the old one.
        QTest::mouseClick(weChat, Qt::LeftButton);
        QPointer<ArrowWidget> second = configured.qrPopup();
        QVERIFY(second && second != first);
        QVERIFY(second->isVisible());
        QVERIFY(first && !first->isVisible()); // earlier popups live on, hidden
        QCOMPARE(second->pos(), first->pos());

        QTest::mouseClick(configured.findChild<QPushButton *>("pushButton_WeiBo"), Qt::LeftButton);
        // Another button gives another new popup with that button's picture.
        QVERIFY(configured.qrPopup() != second.data());
        QCOMPARE(configured.qrPopup()->findChild<QRcodeShowTool *>()->imagePath(),
            QString(":/images/LoadImages/WeiBoQR.png"));
        // Closing hides the current popup without deleting it.
        configured.onCloseMenuWidow();
        QVERIFY(!configured.qrPopup()->isVisible());
    }
};

// QTEST_MAIN creates the application object; the moc include is needed because the Q_OBJECT class
// is declared in this .cpp file.
QTEST_MAIN(TestHomePage)
#include "test_homepage.moc"
