// The keyboard picture's buttons and side markers as the engine's output and custom-colour
// source.
#include "keyboardbutcustom.h"
#include "keyboardlightpicture.h"
#include "lightdealmain.h"
#include "lightticker.h"
#include "pictureshownwatch.h"
#include "sidelightbuttoncustom.h"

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
