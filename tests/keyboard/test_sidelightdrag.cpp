/*
 * Tests two widgets. The side-light marker draws a coloured bar whose alpha fades towards the ends
 * of its long side. The drag area paints a translucent band while the left button is held, and
 * reports the press and release points on release. Helpers render a widget into an image, send
 * mouse moves with buttons held, and read the last signal's arguments as ints. Each slot builds
 * its own widget, so no state passes from one test to the next.
 */
#include "dragshowarea.h"
#include "renderwidget.h"
#include "sidelightbuttoncustom.h"

#include <QMouseEvent>
#include <QSignalSpy>
#include <QtTest>

namespace {

// True only when every pixel has alpha zero. An image with no width or height also counts as
// blank, because neither loop runs.
bool isBlank(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).alpha() != 0)
                return false;
    return true;
}

// Size, rounding and colour are all set before the single render, so the image shows the light as
// configured.
QImage marker(int w, int h, const QColor &color, bool rounded)
{
    sideLightButtonCustom light;
    light.setLightSize(w, h);
    light.setDrawRounded(rounded);
    light.setLightColor(color);
    return renderWidget(light);
}

// Builds the move event by hand so the held buttons can be given. The changed button is NoButton,
// since a move presses nothing; the global position comes from mapToGlobal.
void move(QWidget &widget, const QPoint &pos, Qt::MouseButtons held)
{
    QMouseEvent event(
        QEvent::MouseMove, pos, widget.mapToGlobal(pos), Qt::NoButton, held, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

using Corners = QList<int>;

// Reads the arguments of the most recent emission, so the spy needs at least one recorded
// emission.
Corners corners(const QSignalSpy &spy)
{
    Corners c;
    for (const QVariant &v : spy.last())
        c.append(v.toInt());
    return c;
}

} // namespace

// Qt Test runs each private slot as a separate test, in the order the slots are declared.
class TestSideLightDrag : public QObject
{
    Q_OBJECT
private slots:
    void horizontalMarker()
    {
        // For a 60x10 bar the long axis is horizontal: x=30 is the middle, x=0 and x=59 are the
        // ends, and x=15 lies a quarter of the way along.
        const QImage bar = marker(60, 10, QColor(0, 255, 0), false);
        const QColor middle = bar.pixelColor(30, 5);
        QVERIFY2(
            middle.green() > 240 && middle.alpha() > 240, qPrintable(middle.name(QColor::HexArgb)));
        QCOMPARE(middle.red(), 0);
        // Both ends are nearly transparent (alpha below 12), and the quarter point lies between
        // 100 and 160, so alpha rises from the ends towards the middle.
        QVERIFY(bar.pixelColor(0, 5).alpha() < 12);
        QVERIFY(bar.pixelColor(59, 5).alpha() < 12);
        QVERIFY(bar.pixelColor(15, 5).alpha() > 100 && bar.pixelColor(15, 5).alpha() < 160);
        // Rounded ends change the corners only.
        const QImage rounded = marker(60, 10, QColor(0, 255, 0), true);
        // The rounded bar differs somewhere, yet its middle and its top edge at x=30 match the
        // square one.
        QVERIFY(rounded != bar);
        QCOMPARE(rounded.pixelColor(30, 5), middle);
        QCOMPARE(rounded.pixelColor(30, 0), bar.pixelColor(30, 0));
    }

    void verticalMarker()
    {
        // A 10x44 bar fades along y instead: the ends are at y=0 and y=43, the middle at y=22.
        const QImage bar = marker(10, 44, QColor(0, 0, 255), false);
        QVERIFY(bar.pixelColor(5, 22).blue() > 240 && bar.pixelColor(5, 22).alpha() > 240);
        QVERIFY(bar.pixelColor(5, 0).alpha() < 12);
        QVERIFY(bar.pixelColor(5, 43).alpha() < 12);
        // The rounded flag makes no difference for this vertical bar.
        QCOMPARE(marker(10, 44, QColor(0, 0, 255), true), bar); // never rounded
    }

    void squareMarkerPaintsNothing()
    {
        // A 10x10 marker draws nothing, whatever the colour or rounding.
        QVERIFY(isBlank(marker(10, 10, QColor(255, 255, 255), false)));
        QVERIFY(isBlank(marker(10, 10, QColor(255, 0, 0), true)));
    }

    void markerRecords()
    {
        sideLightButtonCustom light;
        // A new light is half-transparent black (alpha 128) before any colour is set.
        QCOMPARE(light.getLightColor(), QColor(0, 0, 0, 128));
        light.setIndexAndStatus(7, 1);
        // A negative x is stored as given.
        light.setLightPos(-5, 220);
        light.setLightSize(55, 10);
        QCOMPARE(light.getValidStatus(), 1);
        QCOMPARE(light.getIndex(), 7);
        QCOMPARE(light.getPos(), QPoint(-5, 220));
        QCOMPARE(light.size(), QSize(55, 10));
    }

    void dragReportsBothCorners()
    {
        dragShowArea area;
        area.resize(300, 200);
        area.setColor(0, 0, 255);
        QSignalSpy spy(&area, &dragShowArea::sigDragArea);
        // Press at (200,150), then move up and left in two steps, so the band's corners are given
        // in reverse order.
        QTest::mousePress(&area, Qt::LeftButton, {}, QPoint(200, 150));
        move(area, QPoint(120, 90), Qt::LeftButton);
        move(area, QPoint(50, 20), Qt::LeftButton);
        // Moves alone emit nothing; the signal waits for the release.
        QCOMPARE(spy.count(), 0);
        // The band between the two points, drawn while dragging to the upper left.
        const QImage band = renderWidget(area);
        // The band spans x 50..200 and y 20..150. (120,80) lies inside; (30,80), (210,80) and
        // (120,160) lie left of, right of and below it.
        const QColor inside = band.pixelColor(120, 80);
        QCOMPARE(inside.blue(), 255);
        // The band is the set blue, drawn at alpha about 100, with a tolerance of 2 for rounding.
        QVERIFY(qAbs(inside.alpha() - 100) <= 2);
        QCOMPARE(band.pixelColor(30, 80).alpha(), 0);
        QCOMPARE(band.pixelColor(210, 80).alpha(), 0);
        QCOMPARE(band.pixelColor(120, 160).alpha(), 0);

        QTest::mouseRelease(&area, Qt::LeftButton, {}, QPoint(50, 20));
        QCOMPARE(spy.count(), 1);
        // The press point comes first and the release point second, without reordering: 200,150
        // then 50,20.
        QCOMPARE(corners(spy), (Corners { 200, 150, 50, 20 }));
        // Release also clears the band.
        QVERIFY(isBlank(renderWidget(area)));
    }

    void dragBeyondTheEdge()
    {
        dragShowArea area;
        area.resize(300, 200);
        // No setColor here, so the band uses the widget's own colour, which the check at 299 finds
        // to have full red.
        QSignalSpy spy(&area, &dragShowArea::sigDragArea);
        QTest::mousePress(&area, Qt::LeftButton, {}, QPoint(250, 100));
        // x=400 is past the 300-pixel width.
        move(area, QPoint(400, 150), Qt::LeftButton);
        const QImage band = renderWidget(area);
        // The band is painted up to the last column, x=299, even though the pointer is beyond it.
        QCOMPARE(band.pixelColor(299, 120).red(), 255); // held at the right edge
        QVERIFY(band.pixelColor(299, 120).alpha() > 90);
        QTest::mouseRelease(&area, Qt::LeftButton, {}, QPoint(400, 150));
        QCOMPARE(corners(spy), (Corners { 250, 100, 400, 150 })); // the release is not held
    }

    void clicksAndOtherButtons()
    {
        dragShowArea area;
        area.resize(300, 200);
        QSignalSpy spy(&area, &dragShowArea::sigDragArea);
        // Right-button press, move and release: nothing is drawn and nothing is emitted.
        QTest::mousePress(&area, Qt::RightButton, {}, QPoint(20, 20));
        move(area, QPoint(120, 120), Qt::RightButton);
        QVERIFY(isBlank(renderWidget(area)));
        QTest::mouseRelease(&area, Qt::RightButton, {}, QPoint(120, 120));
        QCOMPARE(spy.count(), 0);

        // A left click with no move between press and release still emits, with both corners at
        // the click point.
        QTest::mouseClick(&area, Qt::LeftButton, {}, QPoint(70, 40));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(corners(spy), (Corners { 70, 40, 70, 40 }));
    }
};

// QTEST_MAIN supplies main(). Because the Q_OBJECT class is declared in this .cpp, the moc output
// is included at the end.
QTEST_MAIN(TestSideLightDrag)
#include "test_sidelightdrag.moc"
