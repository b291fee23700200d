/*
 * Drives the main window through page switching, the unsaved light-effect question, the page
 * slide, resize-edge detection and resizing, title dragging, maximising, theme changes, the
 * settings dialog and the tray menu. init resets the simulated HID layer, creates the fake
 * autostart and device-change notifier, and opens a fresh window at (100, 100), 1280 by 715, with
 * the scripted light question attached. cleanup destroys the window before the fakes, deletes the
 * user ini file and puts the shared data manager back on animation off, no background picture and
 * theme 0. Helpers find widgets by object name, so the tests depend on the names in the window's
 * form.
 */
#include "ddatamanager.h"
#include "dhomepage.h"
#include "dmainwidget.h"
#include "dsettingsdia.h"
#include "fakeautostart.h"
#include "fakedevicechangenotifier.h"
#include "logfiles.h"
#include "mainwindowstyles.h"
#include "simhid.h"
#include "widgetstyles.h"

#include <QAbstractButton>
#include <QAction>
#include <QDate>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QStackedWidget>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// Scripted answers to the unsaved-light question.
class ScriptedLightQuestion : public UnsavedLightQuestion
{
public:
    // changed is what the window reads as an unsaved light effect, answer is returned when it
    // asks, and the three counters record asks, saves and clears.
    bool changed = false;
    int answer = 0;
    int asked = 0;
    int saved = 0;
    int cleared = 0;

    bool isLightEffectChanged() override { return changed; }
    // Counts the question and returns the scripted answer; the rows below use 0 for closed, 1 for
    // save and 2 for discard.
    int askSaveLightEffect() override
    {
        ++asked;
        return answer;
    }
    void saveLightEffect() override { ++saved; }
    // Clearing also resets changed, as the window's own clear would, so later page changes do not
    // ask again.
    void clearLightEffectChanged() override
    {
        ++cleared;
        changed = false;
    }
};

// Maps the global point into the window and sends the event synchronously, so geometry and cursor
// can be checked on the next line.
void sendMouse(QWidget &window, QEvent::Type type, const QPoint &global, Qt::MouseButton button,
    Qt::MouseButtons held)
{
    QMouseEvent event(type, window.mapFromGlobal(global), global, button, held, Qt::NoModifier);
    QApplication::sendEvent(&window, &event);
}

} // namespace

class TestMainFrame : public QObject
{
    Q_OBJECT

    std::unique_ptr<FakeAutoStart> m_autoStart;
    std::unique_ptr<FakeDeviceChangeNotifier> m_notifier;
    // Destroyed first in cleanup, before the fakes it was built with.
    std::unique_ptr<DMainWidget> window;
    // A member, so the pointer handed to each window stays valid; init assigns a new value in
    // place, so the address does not change.
    ScriptedLightQuestion light;

    // Returns null when no child has that name; the callers dereference the result directly.
    template<class T> T *child(const char *name) { return window->findChild<T *>(name); }
    QString shownPage()
    {
        return child<QStackedWidget>("stackedWidget_Main")->currentWidget()->objectName();
    }
    void click(const char *button)
    {
        QTest::mouseClick(child<QAbstractButton>(button), Qt::LeftButton);
    }
    // The window's page slide: an animation of the page stack's geometry.
    QPropertyAnimation *pageSlide()
    {
        // Returns the first animation whose target is the page stack, or null when the window made
        // no slide.
        for (auto *animation : window->findChildren<QPropertyAnimation *>())
            if (animation->targetObject() == child<QStackedWidget>("stackedWidget_Main"))
                return animation;
        return nullptr;
    }
    bool checked(const char *button) { return child<QAbstractButton>(button)->isChecked(); }

    void openWindow()
    {
        window = std::make_unique<DMainWidget>();
        window->setUnsavedLightQuestion(&light);
        window->setGeometry(100, 100, 1280, 715);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

private slots:
    void initTestCase()
    {
        QCoreApplication::setApplicationName(QStringLiteral("VelmarkKeyboard"));
        DDataManager::getInstance();
    }

    void init()
    {
        simhid::reset();
        m_autoStart = std::make_unique<FakeAutoStart>();
        m_notifier = std::make_unique<FakeDeviceChangeNotifier>();
        // Reassigning zeroes the counters and clears changed and answer from the previous test.
        light = ScriptedLightQuestion();
        openWindow();
    }

    void cleanup()
    {
        window.reset();
        DDataManager::getInstance()->setSupportAnimation(false);
        m_notifier.reset();
        m_autoStart.reset();
        // Removing the user ini file keeps settings saved by one test out of the next.
        QFile::remove(DDataManager::userIniPath());
        DDataManager::getInstance()->setBgImageUsing(false);
        DDataManager::getInstance()->loadThemeConfig(0);
    }

    void pageButtonsSwitchPages()
    {
        QCOMPARE(shownPage(), QString("page_Home"));
        click("pushButton_Macro");
        // Page ids seen in these tests: 10 for home, 11 for device and 12 for macro.
        QCOMPARE(window->currentPageId(), 12);
        QCOMPARE(shownPage(), QString("page_Macro"));
        click("pushButton_Device");
        QCOMPARE(shownPage(), QString("page_Device"));
        click("pushButton_Home");
        QCOMPARE(shownPage(), QString("page_Home"));
        QVERIFY(checked("pushButton_Home"));
        // Animation off (the shipped setting): no slide.
        QVERIFY(!pageSlide());
    }

    // The shown page's button again: no question, nothing happens.
    void samePageDoesNothing()
    {
        click("pushButton_Device");
        // changed is set only after the device page is already shown, so a question here could
        // only come from the second click.
        light.changed = true;
        click("pushButton_Device");
        QCOMPARE(light.asked, 0);
        QCOMPARE(shownPage(), QString("page_Device"));
    }

    // Leaving with an unsaved light effect: closed and save stay on the device page,
    // discard goes on.
    void unsavedLight_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("saved");
        QTest::addColumn<int>("cleared");
        // Closed keeps the device page with no save and no clear; save saves and clears but still
        // stays; discard only clears and moves on to home.
        QTest::newRow("closed") << 0 << "page_Device" << 0 << 0;
        QTest::newRow("save") << 1 << "page_Device" << 1 << 1;
        QTest::newRow("discard") << 2 << "page_Home" << 0 << 1;
    }

    void unsavedLight()
    {
        QFETCH(int, answer);
        QFETCH(QString, page);
        QFETCH(int, saved);
        QFETCH(int, cleared);
        click("pushButton_Device");
        light.changed = true;
        light.answer = answer;
        click("pushButton_Home");
        QCOMPARE(light.asked, 1);
        QCOMPARE(shownPage(), page);
        QCOMPARE(light.saved, saved);
        QCOMPARE(light.cleared, cleared);
        // The checked buttons and the page id follow the page actually shown, not the button that
        // was clicked.
        const bool stayed = page == QLatin1String("page_Device");
        QCOMPARE(checked("pushButton_Device"), stayed);
        QCOMPARE(checked("pushButton_Home"), !stayed);
        QCOMPARE(window->currentPageId(), stayed ? 11 : 10);
    }

    // A card click shows the device page at once: no question, the device page loads
    // the clicked device itself.
    void homeCardClick()
    {
        // The light effect is marked unsaved, yet the card signal switches pages without asking.
        light.changed = true;
        emit window->homePage()->sigHomePage(QStringLiteral("path"));
        QCOMPARE(light.asked, 0);
        QCOMPARE(window->currentPageId(), 11);
        QCOMPARE(shownPage(), QString("page_Device"));
        QVERIFY(checked("pushButton_Device"));
    }

    // With animation on, the new page slides in from the side of its button.
    void slide()
    {
        // The window is rebuilt after turning animation on so that the new setting is in force
        // from construction; pageSlide then finds the animation right after opening.
        window.reset();
        DDataManager::getInstance()->setSupportAnimation(true);
        openWindow();
        auto *animation = pageSlide();
        QVERIFY(animation);
        QCOMPARE(animation->duration(), 500);
        QCOMPARE(animation->propertyName(), QByteArray("geometry"));
        auto *stack = child<QStackedWidget>("stackedWidget_Main");
        const int w = stack->width();
        const int h = stack->height();
        click("pushButton_Macro");
        // Going right to Macro, the stack starts one width off to the right and ends at x 10, y 1;
        // with a stack width of 1000 it runs from (1000, 1) to (10, 1). Going back to Home starts
        // at -1000.
        QCOMPARE(animation->startValue().toRect(), QRect(w, 1, w, h));
        QCOMPARE(animation->endValue().toRect(), QRect(10, 1, w, h));
        click("pushButton_Home");
        QCOMPARE(animation->startValue().toRect(), QRect(-w, 1, w, h));
        // Turned off here as well as in cleanup.
        DDataManager::getInstance()->setSupportAnimation(false);
    }

    // Edge codes as the rows name them: 0 top, 1 bottom, 2 left, 3 right, 4 top-left, 5
    // bottom-left, 6 bottom-right, 7 top-right, 8 none.
    void edgeCodes_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<int>("edge");
        // Window (100, 100) to (1379, 814).
        QTest::newRow("3 px inside the top-left corner") << QPoint(103, 103) << 4;
        QTest::newRow("left border, mid height") << QPoint(103, 457) << 2;
        // With the left edge at x 100, x 104 (4 pixels in) still counts as the left edge and x 105
        // does not, so the band is 5 pixels wide counting the border column.
        QTest::newRow("4 px in: still the left edge") << QPoint(104, 457) << 2;
        QTest::newRow("5 px in: none") << QPoint(105, 457) << 8;
        QTest::newRow("bottom-right") << QPoint(1376, 811) << 6;
        QTest::newRow("bottom-left") << QPoint(103, 812) << 5;
        QTest::newRow("top-right") << QPoint(1377, 102) << 7;
        QTest::newRow("right") << QPoint(1377, 400) << 3;
        QTest::newRow("top") << QPoint(700, 101) << 0;
        QTest::newRow("bottom") << QPoint(700, 813) << 1;
        QTest::newRow("middle") << QPoint(700, 400) << 8;
    }

    void edgeCodes()
    {
        QFETCH(QPoint, point);
        QFETCH(int, edge);
        // A static function, so no window is needed; the corners are inclusive, giving a 1280 by
        // 715 rectangle.
        QCOMPARE(
            DMainWidget::resizeEdgeAt(QRect(QPoint(100, 100), QPoint(1379, 814)), point), edge);
    }

    void hoverSetsTheCursor_data()
    {
        QTest::addColumn<QPoint>("local");
        QTest::addColumn<int>("edge");
        QTest::addColumn<int>("cursor");
        // Corner rows give diagonal cursors, the left edge a horizontal one, and the inside the
        // arrow.
        QTest::newRow("top-left") << QPoint(3, 3) << 4 << int(Qt::SizeFDiagCursor);
        QTest::newRow("left") << QPoint(3, 300) << 2 << int(Qt::SizeHorCursor);
        QTest::newRow("bottom-left") << QPoint(2, 713) << 5 << int(Qt::SizeBDiagCursor);
        QTest::newRow("inside") << QPoint(600, 300) << 8 << int(Qt::ArrowCursor);
    }

    void hoverSetsTheCursor()
    {
        QFETCH(QPoint, local);
        QFETCH(int, edge);
        QFETCH(int, cursor);
        // A move with no button held only updates the edge and the cursor.
        sendMouse(
            *window, QEvent::MouseMove, window->mapToGlobal(local), Qt::NoButton, Qt::NoButton);
        QCOMPARE(window->resizeEdge(), edge);
        QCOMPARE(int(window->cursor().shape()), cursor);
    }

    // The left edge follows the cursor until the width would reach the minimum.
    void dragTheLeftEdge()
    {
        const QRect start = window->geometry();
        const QSize minimum = window->minimumSize();
        // A width of the minimum plus 100 leaves exactly 100 pixels to shrink.
        window->resize(minimum.width() + 100, start.height());
        const QPoint edge = window->mapToGlobal(QPoint(2, 300));
        sendMouse(*window, QEvent::MouseMove, edge, Qt::NoButton, Qt::NoButton);
        QCOMPARE(window->resizeEdge(), 2);
        sendMouse(*window, QEvent::MouseButtonPress, edge, Qt::LeftButton, Qt::LeftButton);
        const int right = window->geometry().right();
        sendMouse(*window, QEvent::MouseMove, edge + QPoint(60, 0), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(window->geometry().right(), right);
        // The left edge goes to the cursor, which held it 2 pixels inside.
        QCOMPARE(window->x(), edge.x() + 60);
        // The cursor held the edge 2 pixels inside, so moving it 60 right moves the left edge 62
        // pixels, and the width becomes the minimum plus 38.
        QCOMPARE(window->width(), minimum.width() + 100 - 62);
        const int left = window->x();
        // Another 100 pixels would leave a width of the minimum minus 62, so the whole move is
        // refused rather than stopping at the minimum width.
        sendMouse(*window, QEvent::MouseMove, edge + QPoint(160, 0), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(window->x(), left); // would pass the minimum: the edge stays
        sendMouse(*window, QEvent::MouseButtonRelease, edge + QPoint(160, 0), Qt::LeftButton,
            Qt::NoButton);
        // Releasing the button resets the edge to 8 and the cursor to the arrow.
        QCOMPARE(window->resizeEdge(), 8);
        QCOMPARE(window->cursor().shape(), Qt::ArrowCursor);
    }

    void resizedRects_data()
    {
        QTest::addColumn<int>("edge");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QRect>("expected");
        // A 1400 by 800 rectangle; the test passes a minimum of 1280 by 715.
        const QRect w(QPoint(100, 100), QPoint(1499, 899)); // 1400 x 800
        // The dragged side goes to the point: width 1600 minus 100 gives 1500, and for bottom, 700
        // minus 100 gives height 600.
        QTest::newRow("right") << 3 << QPoint(1600, 500) << QRect(100, 100, 1500, 800);
        QTest::newRow("bottom") << 1 << QPoint(500, 700) << QRect(100, 100, 1400, 600);
        // The top moves to y 150 and the bottom stays at 899, leaving a height of 750.
        QTest::newRow("top") << 0 << QPoint(500, 150) << QRect(QPoint(100, 150), w.bottomRight());
        // A top at y 300 would leave a height of 600, below the 715 passed as minimum, so the
        // rectangle comes back unchanged.
        QTest::newRow("top past the minimum") << 0 << QPoint(500, 300) << w;
        QTest::newRow("bottom-right") << 6 << QPoint(1450, 850) << QRect(100, 100, 1350, 750);
        QTest::newRow("top-left") << 4 << QPoint(150, 140)
                                  << QRect(QPoint(150, 140), w.bottomRight());
        // Edge 8 returns the rectangle unchanged, wherever the point is.
        QTest::newRow("none") << 8 << QPoint(10, 10) << w;
    }

    void resizedRects()
    {
        QFETCH(int, edge);
        QFETCH(QPoint, point);
        QFETCH(QRect, expected);
        const QRect w(QPoint(100, 100), QPoint(1499, 899));
        QCOMPARE(DMainWidget::resizedRect(w, point, edge, QSize(1280, 715)), expected);
    }

    // A left drag on the title row moves the window; elsewhere it changes nothing, and a
    // maximised window does not move.
    void dragTheTitle()
    {
        QWidget *title = child<QWidget>("frame_4");
        const QPoint grip = title->mapToGlobal(QPoint(title->width() / 2, title->height() / 2));
        const QPoint before = window->pos();
        sendMouse(*window, QEvent::MouseButtonPress, grip, Qt::LeftButton, Qt::LeftButton);
        sendMouse(*window, QEvent::MouseMove, grip + QPoint(40, 25), Qt::NoButton, Qt::LeftButton);
        sendMouse(*window, QEvent::MouseButtonRelease, grip + QPoint(40, 25), Qt::LeftButton,
            Qt::NoButton);
        // The window moves by exactly the cursor's offset.
        QCOMPARE(window->pos(), before + QPoint(40, 25));

        const QRect geometry = window->geometry();
        const QPoint inside = window->mapToGlobal(QPoint(600, 400));
        // Hovering first sets the edge for that point (none), so the press that follows starts
        // neither a resize nor a move.
        sendMouse(*window, QEvent::MouseMove, inside, Qt::NoButton, Qt::NoButton);
        sendMouse(*window, QEvent::MouseButtonPress, inside, Qt::LeftButton, Qt::LeftButton);
        sendMouse(
            *window, QEvent::MouseMove, inside + QPoint(50, 50), Qt::NoButton, Qt::LeftButton);
        sendMouse(*window, QEvent::MouseButtonRelease, inside + QPoint(50, 50), Qt::LeftButton,
            Qt::NoButton);
        QCOMPARE(window->geometry(), geometry);
    }

    void maximiseButton()
    {
        auto *max = child<QAbstractButton>("pushButton_Max");
        click("pushButton_Max");
        QVERIFY(window->isMaximized());
        // After maximising, the button's sheet names the intoMaxWindow picture, and the selected
        // variant exists in the resources.
        QVERIFY(max->styleSheet().contains("intoMaxWindowDef.png"));
        QVERIFY(!QPixmap(":/images/mainpage/intoMaxWindowSel.png").isNull());
        // A maximised window is not dragged by its title.
        const QPoint before = window->pos();
        QWidget *title = child<QWidget>("frame_4");
        const QPoint grip = title->mapToGlobal(QPoint(20, 10));
        sendMouse(*window, QEvent::MouseButtonPress, grip, Qt::LeftButton, Qt::LeftButton);
        sendMouse(*window, QEvent::MouseMove, grip + QPoint(30, 30), Qt::NoButton, Qt::LeftButton);
        sendMouse(*window, QEvent::MouseButtonRelease, grip, Qt::LeftButton, Qt::NoButton);
        QCOMPARE(window->pos(), before);
        click("pushButton_Max");
        QVERIFY(!window->isMaximized());
        // contains() is case-sensitive, so "maxWindowDef.png" does not match
        // "intoMaxWindowDef.png", and the check proves that the sheet changed back.
        QVERIFY(max->styleSheet().contains("maxWindowDef.png"));
    }

    // A theme change restyles the window and every page; the title logo follows the index.
    void themeChange_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("logo");
        QTest::newRow("dark") << 0 << "leftTopLogo_Black.png";
        QTest::newRow("light") << 1 << "leftTopLogo_Light.png";
        QTest::newRow("blue") << 2 << "leftTopLogo_Blue.png";
        QTest::newRow("pink") << 3 << "leftTopLogo_Pink.png";
        QTest::newRow("other") << 4 << "leftTopLogo_Other.png";
        // Indexes outside 0 to 4 leave the name part empty, giving a path with no picture behind
        // it and a null pixmap.
        QTest::newRow("outside: no logo") << 7 << "leftTopLogo_.png";
        QTest::newRow("negative: no logo") << -1 << "leftTopLogo_.png";
    }

    void themeChange()
    {
        QFETCH(int, index);
        QFETCH(QString, logo);
        DDataManager *data = DDataManager::getInstance();
        // The configuration is loaded first, so the colours read below are the ones the window
        // uses when it is told to change theme.
        data->loadThemeConfig(index);
        const ThemeColorInfo theme = data->getThemeColorInfo();
        window->onChangAppTheme(index);
        QVERIFY(child<QLabel>("label_AppName")
                    ->styleSheet()
                    .contains("rgb(" + theme.TextCheckedColor + ")"));
        const QString buttons = child<QWidget>("frame_ChangPage")->styleSheet();
        QVERIFY(buttons.contains("QPushButton:checked{color: rgb(" + theme.TextCheckedColor
            + "); border-bottom: 3px solid"));
        QVERIFY(buttons.contains("QPushButton:hover{color: rgb(" + theme.TextHoverColor));
        // The wordmark: the theme's picture, recoloured to read on the title bar; none for
        // an index outside the themes.
        QCOMPARE(MainWindowStyles::titleLogo(index), ":/images/mainpage/" + logo);
        const bool known = index >= 0 && index <= 4;
        QCOMPARE(!QPixmap(":/images/mainpage/" + logo).isNull(), known);
        // The title button's icon comes out null when the index matches no logo picture.
        QCOMPARE(
            !child<QAbstractButton>("pushButton")->icon().pixmap(QSize(32, 32)).isNull(), known);
        QVERIFY(child<QWidget>("frame_Bg")
                    ->styleSheet()
                    .contains("background-color: rgb(" + theme.MainWidgetBgColor + ")"));
        QVERIFY(child<QWidget>("frame_Title")
                    ->styleSheet()
                    .contains("rgba(" + theme.MainWidgetTitleColorStart + ", 255)"));
        // The home page restyled too.
        QVERIFY(window->homePage()->findChild<QWidget *>("frame")->styleSheet().contains(
            "rgb(" + theme.HomeBgColor + ")"));
        // The main area draws no second line inside the window's border: its edge is its
        // own colour, not the base style's darker frame.
        if (known) {
            auto *area = child<QFrame>("frame_Main");
            const QImage image = area->grab().toImage();
            // Row 3 is inside the frame; if the top row or the left column were drawn in a
            // different colour, a second line would show inside the border.
            const QColor inside = image.pixelColor(image.width() / 2, 3);
            QCOMPARE(image.pixelColor(image.width() / 2, 0), inside);
            QCOMPARE(
                image.pixelColor(0, image.height() / 2), image.pixelColor(3, image.height() / 2));
            QCOMPARE(area->frameWidth(), 1);
        }
    }

    void backgroundPictures()
    {
        DDataManager::getInstance()->setBgImageUsing(true);
        // With background pictures on, theme 2 puts the blue title and main pictures into the
        // sheets.
        window->onChangAppTheme(2);
        QVERIFY(
            child<QWidget>("frame_Title")->styleSheet().contains("/images/bgImageTitle_Blue.png"));
        QVERIFY(
            child<QWidget>("frame_Main")->styleSheet().contains("/images/bgImageMain_Blue.png"));
    }

    // The settings button dims the window and runs the settings dialog centred over it;
    // the dialog's theme and close signals reach the window. Each click builds anew.
    void settingsDialog()
    {
        // Counts the existing overlays named "widget", to measure how many the two clicks below
        // add.
        const int overlaysBefore = window->findChildren<QWidget *>("widget").size();
        for (int round = 0; round < 2; ++round) {
            QPointer<DSettingsDia> dialog;
            bool dimmed = false;
            QPoint offset;
            Qt::WindowModality modality = Qt::NonModal;
            // The click does not return until the dialog closes, so the checks run from a zero
            // timer queued beforehand, which fires while the dialog is open and ends it with
            // Escape.
            QTimer::singleShot(0, this, [&] {
                dialog = window->findChild<DSettingsDia *>();
                QWidget *overlay = window->settingsOverlay();
                // Dimmed means the overlay is visible, covers the whole window and uses exactly
                // the shade sheet for "#widget".
                dimmed = overlay && overlay->isVisible() && overlay->size() == window->size()
                    && overlay->styleSheet()
                        == WidgetStyles::modalShadeSheet(QStringLiteral("#widget"));
                if (!dialog)
                    return;
                offset = dialog->pos() - window->pos();
                modality = dialog->windowModality();
                // The theme is loaded before the signal is emitted, so the window restyles with
                // theme 1's colours, as checked after the click.
                DDataManager::getInstance()->loadThemeConfig(1);
                emit dialog->sigChangAppTheme(1);
                QTest::keyClick(dialog, Qt::Key_Escape);
            });
            click("pushButton_Setting");
            QVERIFY(dimmed);
            QCOMPARE(modality, Qt::WindowModal);
            QVERIFY(!window->settingsOverlay()->isVisible());
            QVERIFY(
                child<QLabel>("label_AppName")
                    ->styleSheet()
                    .contains("rgb("
                        + DDataManager::getInstance()->getThemeColorInfo().TextCheckedColor + ")"));
            // The dialog is 700 by 460 and centred with integer division: a 1280 by 715 window
            // gives (290, 127).
            QCOMPARE(offset, QPoint((window->width() - 700) / 2, (window->height() - 460) / 2));
        }
        // Each click builds its own overlay, hidden after the dialog closes but not removed, so
        // two rounds add two.
        QCOMPARE(window->findChildren<QWidget *>("widget").size(), overlaysBefore + 2);
    }

    // A language change retranslates the tray menu.
    void trayTextsFollowTheLanguage()
    {
        QTranslator german;
        QVERIFY(german.load(VELMARK_TRANSLATION_DIR "/German.qm"));
        QCoreApplication::installTranslator(&german);
        // The translator is installed only for this call; the texts it sets stay after it is
        // removed.
        window->omUpdataAllUI();
        QCoreApplication::removeTranslator(&german);
        QStringList texts;
        for (QAction *action : window->trayMenu()->actions())
            if (!action->isSeparator())
                texts << action->text();
        const QStringList english { "Minimize(&N)", "Maximize(&X)", "Revert(&R)", "Quit(&Q)" };
        QCOMPARE(texts.size(), 4);
        for (int i = 0; i < 4; ++i) {
            // Each expected text comes from the same translator, and must differ from the English,
            // so an untranslated entry fails.
            QCOMPARE(texts.at(i), german.translate("DMainWidget", qPrintable(english.at(i))));
            QVERIFY(texts.at(i) != english.at(i));
        }
        QCOMPARE(window->windowTitle(), window->appName());
    }

    // The tray menu's Quit writes the stop line and ends.
    void trayQuit()
    {
        // Quit is the last action in the tray menu.
        QAction *quit = window->trayMenu()->actions().last();
        QVERIFY(!quit->icon().isNull());
        quit->trigger();
        // Triggering Quit writes the stop line to the log and hides the window.
        QVERIFY(testsupport::logText().contains("*** Stop collect log:"));
        QVERIFY(!window->isVisible());
    }
};

// QTEST_MAIN builds a full QApplication, which the widgets need.
QTEST_MAIN(TestMainFrame)
#include "test_mainframe.moc"
