// The keyboard picture's buttons and side markers as the engine's output and custom-colour
// source.
#include "keyboardbutcustom.h"
#include "keyboardlightpicture.h"
#include "keylightcanvas.h"
#include "lightdealmain.h"
#include "lightticker.h"
#include "pictureshownwatch.h"
#include "renderwidget.h"
#include "sidelightbuttoncustom.h"

#include <QFrame>
#include <QPainter>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QtTest>


namespace {

struct PaintCounter : QObject
{
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

// The areas of the paint events a widget receives.
struct PaintAreas : QObject
{
    QList<QRect> areas;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            areas << static_cast<QPaintEvent *>(event)->rect();
        return false;
    }
};

// Whether a widget received a paint of all of it since it was last shown.
struct WholePaintWatch : QObject
{
    bool painted = false;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            painted = false;
        } else if (event->type() == QEvent::Paint) {
            const QRegion unpainted = QRegion(static_cast<QWidget *>(watched)->rect())
                - static_cast<QPaintEvent *>(event)->region();
            painted = painted || unpainted.isEmpty();
        }
        return false;
    }
};

// An opaque photo over the keys with its legends cut out.
struct CutOutPhoto : QWidget
{
    QList<QRect> cutOuts;
    using QWidget::QWidget;
    void paintEvent(QPaintEvent *) override
    {
        QRegion body(rect());
        for (const QRect &cutOut : qAsConst(cutOuts))
            body -= cutOut;
        QPainter painter(this);
        painter.setClipRegion(body);
        painter.fillRect(rect(), QColor(40, 42, 48));
    }
};

// A keyboard picture laid out as the device page lays it: in an area with a photo beneath
// the keys and another over their upper half (light shines through it), keys and a side
// marker showing light colours, and the light canvas. The window's style sheet reaches
// every widget, the canvas too, as the program's does.
struct CanvasScene
{
    QWidget window;
    QWidget *area = new QWidget(&window);
    QFrame *below = new QFrame(area);
    QWidget *picture = new QWidget(area);
    QFrame *above = nullptr;
    QList<keyboardButCustom *> keys;
    sideLightButtonCustom *marker = nullptr;
    KeyLightCanvas *canvas = nullptr;
    KeyboardLightPicture lights;

    CanvasScene()
    {
        window.setObjectName("window");
        window.setStyleSheet("QWidget#window { background-color: rgb(30, 60, 90); }"
                             "QWidget { background: transparent; }");
        window.resize(300, 160);
        area->setGeometry(10, 10, 280, 140);
        below->setGeometry(0, 0, 280, 140);
        below->setStyleSheet(
            "QFrame { background-color: rgb(200, 180, 20); border: 3px solid rgb(0, 120, 0); }");
        picture->setGeometry(0, 0, 280, 140);
        for (int column = 0; column < 3; ++column) {
            auto *key = new keyboardButCustom(picture);
            key->setKeySize(36, 38);
            key->move(20 + column * 40, 20);
            key->setGridPos(0, column);
            key->setKeyMode(false);
            key->setLightRepaint(true);
            key->setLightColor(QColor(255, 40 * column, 0, 180));
            keys << key;
        }
        marker = new sideLightButtonCustom(picture);
        marker->setLightSize(60, 8);
        marker->move(20, 100);
        marker->setIndexAndStatus(0, 1);
        marker->setLightColor(QColor(0, 255, 0, 250));
        above = new QFrame(area);
        above->setGeometry(0, 0, 280, 45);
        above->setStyleSheet("QFrame { background-color: rgba(0, 0, 0, 128); }");
        canvas = new KeyLightCanvas(picture);
        lights.setKeyButtons(keys);
        lights.setSideLightButtonList({ marker });
    }

    bool show()
    {
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }

    // Has the canvas take over and waits until it paints and its first paint, of all of it,
    // has come. Showing the canvas only asks for that paint, which comes after the events
    // pending then: a frame painted before it came would bring it along (one paint of the
    // whole canvas) or be followed by it, and a test counting the frame's paints would
    // count it.
    bool takeOver()
    {
        WholePaintWatch watch;
        canvas->installEventFilter(&watch);
        canvas->setWanted(true);
        return QTest::qWaitFor([&] { return canvas->isPainting() && watch.painted; }, 20000);
    }

    QImage shot() { return window.grab().toImage().convertToFormat(QImage::Format_RGB32); }
};


} // namespace

class TestKeyboardLightPicture : public QObject
{
    Q_OBJECT
private slots:
    void engineDrawsOnButtonsAndReadsCustomColours()
    {
        QWidget holder;
        QList<keyboardButCustom *> keys;
        for (int r = 0; r < 6; ++r) {
            for (int c = 0; c < 22; ++c) {
                auto *key = new keyboardButCustom(&holder);
                key->setGridPos(r, c);
                keys << key;
            }
        }
        QList<sideLightButtonCustom *> side;
        for (int i = 0; i < 3; ++i) {
            side << new sideLightButtonCustom(&holder);
            side.last()->setIndexAndStatus(i, i == 1 ? 0 : 1);
        }
        KeyboardLightPicture picture;
        picture.setKeyButtons(keys);
        picture.setSideLightButtonList(side);
        QCOMPARE(picture.sideMarkerCount(), 3);
        QCOMPARE(picture.sideMarkerValidStatus(1), 0);
        QCOMPARE(picture.sideMarkerValidStatus(2), 1);
        QCOMPARE(picture.sideMarkerValidStatus(7), 0);

        ManualLightTickerFactory tickers;
        lightDealMain engine(nullptr, &tickers);
        engine.setLightPicture(&picture);
        engine.setHasSideLight(true);
        engine.setKeyboardLightConfig([] {
            colorInfoData c;
            c.ledType = 0;
            c.ledModeG = 255;
            return c;
        }());
        colorInfoData sideRed;
        sideRed.ledModeR = 255;
        engine.setSideLightConfig(sideRed);
        QCOMPARE(side.at(2)->getLightColor(), QColor(255, 0, 0, 0));
        tickers.ticker("key")->fire();
        tickers.ticker("side")->fire();
        tickers.ticker("mirror")->fire();
        QCOMPARE(side.at(2)->getLightColor(), QColor(255, 0, 0, 250));
        keyboardButCustom *key = keys.at(3 * 22 + 4);
        QCOMPARE(key->getLightColor(), QColor(0, 255, 0, 180));

        key->setLightColor(QColor(9, 8, 7));
        const QList<KeyGridColor> colors = KeyboardLightPicture::gridColors({ key });
        QCOMPARE(colors.size(), 1);
        QCOMPARE(colors.first().row, 3);
        QCOMPARE(colors.first().column, 4);
        engine.setCustomLightColors(colors);
        tickers.ticker("key")->fire();
        QCOMPARE(engine.keyColor(3, 4), QColor(9, 8, 7, 180));
    }

    // A frame that hands a key or marker the colour it already shows paints nothing.
    void onlyChangedColoursRepaint()
    {
        QWidget holder;
        holder.resize(200, 100);
        auto *key = new keyboardButCustom(&holder);
        key->setKeySize(36, 38);
        key->setKeyMode(false);
        key->setLightRepaint(true);
        auto *marker = new sideLightButtonCustom(&holder);
        marker->setLightSize(40, 8);
        marker->move(0, 50);
        holder.show();
        QVERIFY(QTest::qWaitForWindowExposed(&holder));
        key->setLightColor(Qt::red);
        marker->setLightColor(Qt::red);
        PaintCounter keyPaints, markerPaints;
        key->installEventFilter(&keyPaints);
        marker->installEventFilter(&markerPaints);
        QTRY_VERIFY(keyPaints.paints > 0 && markerPaints.paints > 0);

        keyPaints.paints = markerPaints.paints = 0;
        for (int frame = 0; frame < 5; ++frame) {
            key->setLightColor(QColor(255, 0, 0));
            marker->setLightColor(QColor(255, 0, 0));
        }
        // A change after them is painted; the unchanged frames before it were not.
        key->setLightColor(Qt::blue);
        marker->setLightColor(Qt::blue);
        QTRY_VERIFY(keyPaints.paints > 0 && markerPaints.paints > 0);
        QCOMPARE(keyPaints.paints, 1);
        QCOMPARE(markerPaints.paints, 1);
    }

    // The keys a frame changed are painted once, with one paint of their parent around
    // them; a key outside that rectangle is not painted.
    void aFramePaintsOnceAroundTheChangedKeys()
    {
        QWidget holder;
        holder.resize(320, 60);
        QList<keyboardButCustom *> keys;
        for (int column = 0; column < 3; ++column) {
            auto *key = new keyboardButCustom(&holder);
            key->setKeySize(36, 38);
            key->move(column == 2 ? 260 : column * 40, 10);
            key->setGridPos(0, column);
            key->setKeyMode(false);
            key->setLightRepaint(true);
            keys << key;
        }
        KeyboardLightPicture picture;
        picture.setKeyButtons(keys);
        holder.show();
        QVERIFY(QTest::qWaitForWindowExposed(&holder));
        PaintCounter holderPaints, paints[3];
        holder.installEventFilter(&holderPaints);
        for (int column = 0; column < 3; ++column)
            keys.at(column)->installEventFilter(&paints[column]);

        picture.setKeyLightColor(0, 0, Qt::red);
        picture.setKeyLightColor(0, 1, Qt::green);
        picture.setKeyLightColor(0, 2, keys.at(2)->getLightColor());
        QTRY_VERIFY(paints[0].paints > 0 && paints[1].paints > 0);
        QCOMPARE(paints[0].paints, 1);
        QCOMPARE(paints[1].paints, 1);
        QCOMPARE(paints[2].paints, 0);
        QCOMPARE(holderPaints.paints, 1);
    }

    // The canvas shows what the buttons would: the photo beneath, the faces, the photo over
    // them. It lies over everything beside the picture and takes no clicks.
    void canvasPaintsWhatTheButtonsWould()
    {
        CanvasScene scene;
        QVERIFY(scene.show());
        const QImage buttons = scene.shot();
        scene.canvas->setWanted(true);
        QTRY_VERIFY(scene.canvas->isPainting());
        QCOMPARE(scene.area->children().last(), scene.canvas);
        QVERIFY(scene.canvas->testAttribute(Qt::WA_TransparentForMouseEvents));
        QVERIFY(scene.keys.first()->faceCanvas() == scene.canvas);
        QVERIFY(largestDifference(scene.shot(), buttons) <= 2);

        scene.canvas->setWanted(false);
        QVERIFY(!scene.canvas->isVisible());
        QVERIFY(!scene.keys.first()->faceCanvas());
        QVERIFY(!scene.marker->faceCanvas());
        QVERIFY(largestDifference(scene.shot(), buttons) <= 2);
    }

    // A frame paints the canvas once, at its end, and nothing beneath or beside it (the
    // window's style sheet reaches the canvas and must not make it see-through); colours
    // set outside a frame are painted once the event loop comes round.
    void aFramePaintsTheCanvasAlone()
    {
        CanvasScene scene;
        QVERIFY(scene.show());
        QVERIFY(scene.takeOver());
        QVERIFY(scene.canvas->testAttribute(Qt::WA_OpaquePaintEvent));
        PaintCounter canvasPaints, otherPaints;
        scene.canvas->installEventFilter(&canvasPaints);
        QList<QWidget *> others { &scene.window, scene.area, scene.below, scene.picture,
            scene.above, scene.marker };
        for (keyboardButCustom *key : qAsConst(scene.keys))
            others << key;
        for (QWidget *other : qAsConst(others))
            other->installEventFilter(&otherPaints);

        scene.lights.beginFrame();
        scene.lights.setKeyLightColor(0, 0, QColor(0, 0, 255, 180));
        scene.lights.setKeyLightColor(0, 2, QColor(255, 255, 255, 180));
        scene.lights.setSideLightColor(0, QColor(255, 255, 0, 250));
        QCOMPARE(canvasPaints.paints, 0);
        scene.lights.endFrame();
        QCOMPARE(canvasPaints.paints, 1);
        QCoreApplication::processEvents();
        QCOMPARE(canvasPaints.paints, 1);
        QCOMPARE(otherPaints.paints, 0);

        scene.lights.setKeyLightColor(0, 1, QColor(0, 0, 0, 180));
        QTRY_COMPARE(canvasPaints.paints, 2);
        QCOMPARE(otherPaints.paints, 0);

        const QImage canvas = scene.shot();
        scene.canvas->setWanted(false);
        QVERIFY(largestDifference(scene.shot(), canvas) <= 2);
    }

    // Under an opaque photo only what shows through its cut-outs is painted: a frame paints
    // the cut-out of a key whose colour changed, nothing for a key the photo covers whole,
    // and the canvas shows what the buttons would (a cut-out inside a key or over its
    // rounded corner, the marker beside the photo).
    void aFramePaintsWhatShowsThroughThePhoto()
    {
        CanvasScene scene;
        auto *photo = new CutOutPhoto(scene.area);
        photo->setGeometry(0, 0, 280, 90);
        const QRect inside(30, 30, 12, 10); // of the first key, at (20, 20)
        const QRect corner(60, 20, 8, 8); // of the second, at (60, 20)
        photo->cutOuts = { inside, corner };
        QVERIFY(scene.show());
        const QImage buttons = scene.shot();
        QVERIFY(scene.takeOver());
        QCOMPARE(scene.keys.at(0)->shownPart(), inside);
        QCOMPARE(scene.keys.at(1)->shownPart(), corner);
        QVERIFY(scene.keys.at(2)->shownPart().isEmpty());
        QCOMPARE(scene.marker->shownPart(), scene.marker->geometry());
        QVERIFY(largestDifference(scene.shot(), buttons) <= 2);

        // The frames' paints, at their ends.
        PaintAreas canvasPaints;
        scene.canvas->installEventFilter(&canvasPaints);
        scene.lights.beginFrame();
        scene.lights.setKeyLightColor(0, 2, QColor(0, 0, 255, 180));
        scene.lights.endFrame();
        QCOMPARE(canvasPaints.areas, QList<QRect>());

        scene.lights.beginFrame();
        scene.lights.setKeyLightColor(0, 0, QColor(0, 255, 255, 180));
        scene.lights.endFrame();
        QCOMPARE(canvasPaints.areas, QList<QRect>({ inside }));
        scene.lights.beginFrame();
        scene.lights.setKeyLightColor(0, 0, QColor(255, 0, 255, 180));
        scene.lights.setKeyLightColor(0, 1, QColor(255, 255, 0, 180));
        scene.lights.endFrame();
        QCOMPARE(canvasPaints.areas.last(), inside | corner);

        const QImage canvas = scene.shot();
        scene.canvas->setWanted(false);
        QVERIFY(largestDifference(scene.shot(), canvas) <= 2);
    }

    // What lies around the faces is rendered again when it may have changed: a theme
    // (refresh), a photo raised over the keys, the window resized, the picture hidden and
    // shown. Meanwhile, and whenever the canvas is not painting, the buttons paint.
    void surroundingsAreRenderedAgain()
    {
        CanvasScene scene;
        QVERIFY(scene.show());
        scene.canvas->setWanted(true);
        QTRY_VERIFY(scene.canvas->isPainting());
        const auto matchesTheButtons = [&] {
            const QImage canvas = scene.shot();
            scene.canvas->setWanted(false);
            const QImage buttons = scene.shot();
            scene.canvas->setWanted(true);
            return largestDifference(canvas, buttons) <= 2;
        };

        scene.below->setStyleSheet("QFrame { background-color: rgb(250, 250, 250); }");
        scene.canvas->refresh();
        QVERIFY(!scene.canvas->isPainting());
        QTRY_VERIFY(scene.canvas->isPainting());
        QVERIFY(matchesTheButtons());
        QTRY_VERIFY(scene.canvas->isPainting());

        scene.above->raise();
        QTRY_VERIFY(scene.canvas->isPainting());
        QCOMPARE(scene.area->children().last(), scene.canvas);
        QVERIFY(matchesTheButtons());
        QTRY_VERIFY(scene.canvas->isPainting());

        scene.window.resize(320, 170);
        QTRY_VERIFY(scene.canvas->isPainting());
        QVERIFY(matchesTheButtons());
        QTRY_VERIFY(scene.canvas->isPainting());

        scene.picture->hide();
        QVERIFY(!scene.canvas->isVisible());
        QVERIFY(!scene.keys.first()->faceCanvas());
        scene.picture->show();
        QTRY_VERIFY(scene.canvas->isPainting());
        QCOMPARE(scene.canvas->geometry(), scene.picture->geometry());
    }

    // Shown means visible on its page and in a window that is neither hidden nor minimised.
    void shownFollowsPageAndWindow()
    {
        QWidget window;
        auto *pages = new QStackedWidget(&window);
        (new QVBoxLayout(&window))->addWidget(pages);
        auto *lightPage = new QWidget;
        auto *homePage = new QWidget;
        pages->addWidget(lightPage);
        pages->addWidget(homePage);
        auto *picture = new QWidget(lightPage);
        auto *watch = new PictureShownWatch(picture);
        QVERIFY(!watch->isShown());
        QSignalSpy changes(watch, &PictureShownWatch::shownChanged);

        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(watch->isShown());
        pages->setCurrentWidget(homePage);
        QTRY_VERIFY(!watch->isShown());
        pages->setCurrentWidget(lightPage);
        QTRY_VERIFY(watch->isShown());
        window.setWindowState(window.windowState() | Qt::WindowMinimized);
        QTRY_VERIFY(!watch->isShown());
        window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
        QTRY_VERIFY(watch->isShown());
        window.hide();
        QTRY_VERIFY(!watch->isShown());
        QCOMPARE(changes.size(), 6);
        QCOMPARE(changes.last().at(0).toBool(), false);

        // The engine follows the watch: hidden, its frames stop; shown, they run again.
        ManualLightTickerFactory tickers;
        lightDealMain engine(nullptr, &tickers);
        KeyboardLightPicture keys;
        engine.setLightPicture(&keys);
        QObject::connect(
            watch, &PictureShownWatch::shownChanged, &engine, &lightDealMain::setPictureShown);
        engine.setPictureShown(watch->isShown());
        engine.setKeyboardLightConfig(colorInfoData());
        QVERIFY(!tickers.ticker("key")->isRunning());
        window.show();
        QTRY_VERIFY(tickers.ticker("key")->isRunning());
        QVERIFY(tickers.ticker("mirror")->isRunning());
    }
};

QTEST_MAIN(TestKeyboardLightPicture)
#include "test_keyboardlightpicture.moc"
