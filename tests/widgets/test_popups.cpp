/*
 * Tests the arrow bubble popup and the two operation menus shown in it. The bubble's outline comes
 * from the static bubblePath, called here with the arrow direction, arrow position, width and
 * height. The widget tests check its margins, window flags, hiding on deactivation, its mask and
 * shadow with and without a compositor, and its theme colour. The menu tests send synthetic mouse
 * events through the two local helpers and log every emitted signal into the shared order list,
 * which init empties before each run, so a test compares the sequence of words the menu produced.
 */
#include "arrowwidget.h"
#include "ddatamanager.h"
#include "fakecompositor.h"
#include "macromenutoolwidget.h"
#include "profileoperatemenutoolwidget.h"
#include "widgetstyles.h"

#include <QGraphicsEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QtTest>

namespace {

// The event carries Qt::NoButton as the held buttons, since the released button is no longer down;
// sendEvent delivers it synchronously, so any signals fire before this returns.
void release(QWidget *target, Qt::MouseButton button, const QPoint &pos)
{
    QMouseEvent event(QEvent::MouseButtonRelease, pos, target->mapToGlobal(pos), button,
        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// Here the pressed button is both the button that changed and the only one held.
void press(QWidget *target, Qt::MouseButton button, const QPoint &pos)
{
    QMouseEvent event(
        QEvent::MouseButtonPress, pos, target->mapToGlobal(pos), button, button, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

} // namespace

class TestPopups : public QObject
{
    Q_OBJECT

    QStringList order;

    // Both overloads log the same four words, so the menu tests can use one vocabulary; the
    // lambdas use this as context, so they stop firing once the test object is gone.
    void track(macroMenuToolWidget *menu)
    {
        connect(menu, &macroMenuToolWidget::sigCloseMenuWidow, this, [this] { order << "close"; });
        connect(menu, &macroMenuToolWidget::sigMacroExport, this, [this] { order << "export"; });
        connect(menu, &macroMenuToolWidget::sigMacroDelete, this, [this] { order << "delete"; });
        connect(
            menu, &macroMenuToolWidget::sigMacroModifyNanme, this, [this] { order << "rename"; });
    }
    void track(proFileOperateMenuToolWidget *menu)
    {
        connect(menu, &proFileOperateMenuToolWidget::sigCloseMenuWidow, this,
            [this] { order << "close"; });
        connect(menu, &proFileOperateMenuToolWidget::sigProfileExport, this,
            [this] { order << "export"; });
        connect(menu, &proFileOperateMenuToolWidget::sigProfileDelete, this,
            [this] { order << "delete"; });
        connect(menu, &proFileOperateMenuToolWidget::sigProfileModifyNanme, this,
            [this] { order << "rename"; });
    }

private slots:
    // QtTest calls init before every test function and every data row, so no row sees another
    // row's log.
    void init() { order.clear(); }

    // Body and arrow of the bubble, for both arrow directions and none.
    void bubbleShape_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<QRectF>("bounds");
        QTest::addColumn<QPointF>("inArrow");
        // With a 200 by 200 bubble and a 15 px shadow band on each side, the body spans y 15 to
        // 185 and the bottom arrow reaches y 200, giving a height of 185.
        QTest::newRow("arrow at the bottom") << 1 << QRectF(15, 15, 170, 185) << QPointF(100, 197);
        QTest::newRow("arrow on top") << 0 << QRectF(15, 15, 170, 170) << QPointF(100, 18);
        QTest::newRow("no arrow") << 2 << QRectF(15, 15, 170, 170) << QPointF();
    }

    void bubbleShape()
    {
        QFETCH(int, direction);
        QFETCH(QRectF, bounds);
        QFETCH(QPointF, inArrow);
        // Arrow position 93 with width 200 and height 200, the same arguments an ArrowWidget gets
        // from setSize and setArrowPos.
        const QPainterPath path = ArrowWidget::bubblePath(direction, 93, 200, 200);
        QCOMPARE(path.boundingRect(), bounds);
        if (!inArrow.isNull()) {
            QVERIFY(path.contains(inArrow));
            QVERIFY(!path.contains(inArrow + QPointF(-6, 0))); // beside the arrow: shadow band
        }
        // Body of the bottom-arrow bubble ends at y 185.
        if (direction == 1) {
            QVERIFY(path.contains(QPointF(50, 184)));
            QVERIFY(!path.contains(QPointF(50, 187)));
        }
    }

    void contentMargins_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("top");
        // Only the top arrow adds 10 px to the top margin (15 + 10 = 25); direction 5, neither 0
        // nor 1, is taken like the no-arrow case.
        QTest::newRow("arrow on top") << 0 << 25;
        QTest::newRow("arrow at the bottom") << 1 << 15;
        QTest::newRow("no arrow") << 5 << 15;
    }

    void contentMargins()
    {
        QFETCH(int, direction);
        QFETCH(int, top);
        QWidget owner;
        auto *bubble = new ArrowWidget(direction, &owner);
        bubble->setSize(200, 150);
        bubble->setArrowPos(93);
        auto *content = new QLabel("content");
        bubble->setContentWidget(content);
        QCOMPARE(content->parentWidget(), bubble);
        // The margins keep the content out of the shadow band and, for the top arrow, out of the
        // arrow.
        QCOMPARE(bubble->layout()->contentsMargins(), QMargins(15, top, 15, 15));
        QCOMPARE(bubble->size(), QSize(200, 150));
        QCOMPARE(bubble->arrowPos(), 93);
        bubble->show();
        // The layout places the content only once the bubble is shown, so the position is read
        // after show.
        QCOMPARE(content->geometry().topLeft(), QPoint(15, top));
        QVERIFY(bubble->windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(bubble->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    }

    void hidesWhenDeactivated()
    {
        QWidget owner;
        ArrowWidget bubble(1, &owner);
        bubble.setSize(200, 200);
        bubble.show();
        QVERIFY(bubble.isVisible());
        // A WindowDeactivate event sent directly is enough; no real focus change is needed.
        QEvent deactivate(QEvent::WindowDeactivate);
        QApplication::sendEvent(&bubble, &deactivate);
        QVERIFY(!bubble.isVisible());
    }

    // Without a compositing manager the bubble is cut to its outline and has no shadow
    // (see-through parts would show black); with one it stays translucent with its shadow.
    // Decided each time it is shown.
    void desktopWithoutCompositor_data()
    {
        QTest::addColumn<int>("direction");
        QTest::newRow("arrow on top") << 0;
        QTest::newRow("arrow below") << 1;
        QTest::newRow("no arrow") << 2;
    }
    void desktopWithoutCompositor()
    {
        QFETCH(int, direction);
        // Constructed with false, the fake reports no compositing until its compositing field is
        // set later in this test.
        FakeCompositor compositor(false);
        ArrowWidget bubble(direction);
        bubble.setSize(200, 120);
        bubble.setArrowPos(60);
        bubble.show();
        QVERIFY(bubble.isMasked());
        QVERIFY(!bubble.graphicsEffect()->isEnabled());
        const QRegion mask = bubble.mask();
        const QPainterPath path = ArrowWidget::bubblePath(direction, 60, 200, 120);
        // Inside the body and the arrow's middle: kept. The corners of the window and the
        // shadow margin: cut away.
        QVERIFY(mask.contains(QPoint(100, 60)));
        if (direction == 0)
            QVERIFY(mask.contains(QPoint(67, 22)));
        if (direction == 1)
            QVERIFY(mask.contains(QPoint(67, 108)));
        // The four window corners, a point in the left margin, one in the top margin and the
        // body's top-left corner, whose y is 25 for the top arrow; each must be outside both the
        // mask and the path at the pixel's centre.
        const QList<QPoint> outside { QPoint(0, 0), QPoint(199, 0), QPoint(0, 119),
            QPoint(199, 119), QPoint(5, 60), QPoint(100, 3), QPoint(15, direction == 0 ? 25 : 15) };
        for (const QPoint &p : outside) {
            QVERIFY2(!mask.contains(p), qPrintable(QString("%1,%2").arg(p.x()).arg(p.y())));
            QVERIFY(!path.contains(QPointF(p) + QPointF(0.5, 0.5)));
        }
        // Every pixel the mask keeps is drawn opaque in the bubble's colour: a soft edge would
        // show dark against the black behind a window without a compositor.
        const QImage drawn = bubble.grab().toImage().convertToFormat(QImage::Format_ARGB32);
        // The grab is taken at the device pixel ratio, so mask coordinates are scaled: at ratio 2,
        // pixel (10, 10) is read from image pixel (20, 20).
        const qreal scale = drawn.devicePixelRatio();
        for (const QRect &r : mask) {
            for (int y = r.top(); y <= r.bottom(); ++y) {
                for (int x = r.left(); x <= r.right(); ++x) {
                    const QColor c = drawn.pixelColor(int(x * scale), int(y * scale));
                    QVERIFY2(c.alpha() == 255,
                        qPrintable(QString("%1,%2 alpha %3").arg(x).arg(y).arg(c.alpha())));
                }
            }
        }
        // The arrow moves: the mask follows.
        if (direction != 2) {
            // Moving the arrow from 60 to 120 shifts the probe point by the same 60 px, from x 67
            // to 127.
            bubble.setArrowPos(120);
            QVERIFY(!bubble.mask().contains(QPoint(67, direction == 0 ? 22 : 108)));
            QVERIFY(bubble.mask().contains(QPoint(127, direction == 0 ? 22 : 108)));
        }

        // A compositing manager started meanwhile: the next showing is translucent again.
        bubble.hide();
        // The change happens while the bubble is hidden; only the next show checks compositing
        // again.
        compositor.compositing = true;
        bubble.show();
        QVERIFY(!bubble.isMasked());
        QVERIFY(bubble.mask().isEmpty());
        QVERIFY(bubble.graphicsEffect()->isEnabled());
        QVERIFY(bubble.testAttribute(Qt::WA_TranslucentBackground));
    }

    void fillsWithTheThemeBackground()
    {
        // Theme 2 is loaded so the expected colour differs from the default, and theme 0 is loaded
        // again afterwards for the tests that follow.
        DDataManager::getInstance()->loadThemeConfig(2);
        ArrowWidget bubble(1);
        const QColor expected
            = WidgetStyles::themeColor(DDataManager::getInstance()->getThemeColorInfo().AllBgColor);
        QCOMPARE(bubble.backgroundColor(), expected);
        DDataManager::getInstance()->loadThemeConfig(0);
    }

    // Every item reports the close request first, then its own operation.
    void macroMenuOrder_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("button");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("export") << "label_Export" << int(Qt::LeftButton)
                                << QStringList { "close", "export" };
        QTest::newRow("delete") << "label_Delete" << int(Qt::LeftButton)
                                << QStringList { "close", "delete" };
        // A right-button release chooses an item too.
        QTest::newRow("rename, right button")
            << "label_ModifyNanme" << int(Qt::RightButton) << QStringList { "close", "rename" };
    }

    void macroMenuOrder()
    {
        QFETCH(QString, label);
        QFETCH(int, button);
        QFETCH(QStringList, expected);
        macroMenuToolWidget menu;
        track(&menu);
        menu.show();
        auto *item = menu.findChild<QLabel *>(label);
        QVERIFY(item);
        // The press goes to the item label itself, at a point inside it.
        press(item, Qt::MouseButton(button), QPoint(5, 5));
        QVERIFY(order.isEmpty()); // a press alone chooses nothing
        release(item, Qt::MouseButton(button), QPoint(5, 5));
        QCOMPARE(order, expected);
    }

    void releaseOnTheMarginChoosesNothing()
    {
        macroMenuToolWidget menu;
        track(&menu);
        // A release on the menu's own margin, outside every item label, must emit nothing, not
        // even the close request.
        menu.resize(257, 141);
        menu.show();
        release(&menu, Qt::LeftButton, QPoint(1, 1));
        QVERIFY(order.isEmpty());
    }

    void profileMenu()
    {
        proFileOperateMenuToolWidget menu;
        track(&menu);
        menu.show();
        QCOMPARE(menu.findChild<QLabel *>("label_Export")->text(), QString("Export"));
        // The profile menu hides its rename item.
        QVERIFY(!menu.findChild<QLabel *>("label_ModifyNanme")->isVisible());
        release(menu.findChild<QLabel *>("label_Delete"), Qt::LeftButton, QPoint(2, 2));
        QCOMPARE(order, (QStringList { "close", "delete" }));
        order.clear();
        // The middle button also chooses an item, and the log was cleared so only this release
        // shows.
        release(menu.findChild<QLabel *>("label_Export"), Qt::MiddleButton, QPoint(2, 2));
        QCOMPARE(order, (QStringList { "close", "export" }));
    }

    // A menu closes its bubble before the operation runs.
    void closeRunsBeforeTheOperation()
    {
        QWidget owner;
        auto *bubble = new ArrowWidget(0, &owner);
        auto *menu = new macroMenuToolWidget(&owner);
        bubble->setContentWidget(menu);
        bool bubbleVisibleAtDelete = true;
        // The hide is connected before the delete handler runs; because the close request is
        // emitted first, the bubble is already hidden when the delete signal is recorded.
        connect(menu, &macroMenuToolWidget::sigCloseMenuWidow, bubble, &QWidget::hide);
        connect(menu, &macroMenuToolWidget::sigMacroDelete, this,
            [&] { bubbleVisibleAtDelete = bubble->isVisible(); });
        bubble->show();
        // The release goes to the delete label inside the menu, which sits inside the bubble.
        release(menu->findChild<QLabel *>("label_Delete"), Qt::LeftButton, QPoint(2, 2));
        QVERIFY(!bubbleVisibleAtDelete);
    }
};

QTEST_MAIN(TestPopups)
#include "test_popups.moc"
