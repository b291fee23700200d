/*
 * Checks the gradient strip widget. Rendered into a transparent image, it shows nothing until
 * stops are set, and then a gradient through the given colours, even with unsorted stops or fewer
 * colours than stops. Attached to the keyboard picture, it sits in the picture frame, stays hidden
 * after the picture is shown, and keeps the stops and colours the picture forwards to it.
 */
#include "buildupcolorshowarea.h"
#include "keyboardpage.h"

#include <QFrame>
#include <QSignalSpy>
#include <QtTest>

namespace {

QImage paint(QWidget &widget)
{
    // The image is transparent and premultiplied, so pixels the widget leaves untouched read alpha
    // 0.
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

bool near(const QColor &a, const QColor &b)
{
    // A tolerance of 8 per channel absorbs gradient rounding and the premultiplied round trip,
    // such as alpha-180 blue read back from premultiplied storage.
    return qAbs(a.red() - b.red()) <= 8 && qAbs(a.green() - b.green()) <= 8
        && qAbs(a.blue() - b.blue()) <= 8 && qAbs(a.alpha() - b.alpha()) <= 8;
}

} // namespace

class TestBuildUpColorShowArea : public QObject
{
    Q_OBJECT
private slots:
    void paintsNothingUntilSet()
    {
        buildUpColorShowArea strip;
        strip.resize(100, 10);
        QVERIFY(strip.testAttribute(Qt::WA_TranslucentBackground));
        QVERIFY(!strip.isSet());
        const QImage image = paint(strip);
        for (int x = 0; x < 100; x += 9)
            QCOMPARE(image.pixelColor(x, 5).alpha(), 0);
    }

    void paintsTheGradient()
    {
        buildUpColorShowArea strip;
        // Width 101 puts pixel 0 at stop 0.0, pixel 50 at 0.5 and pixel 100 at 1.0.
        strip.resize(101, 10);
        strip.setColorBuildUp(
            { 0.0, 0.5, 1.0 }, { QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255, 180) });
        QVERIFY(strip.isSet());
        const QImage image = paint(strip);
        QVERIFY(near(image.pixelColor(0, 0), QColor(255, 0, 0)));
        QVERIFY(near(image.pixelColor(50, 9), QColor(0, 255, 0)));
        const QColor right = image.pixelColor(100, 5);
        QVERIFY(near(right, QColor(0, 0, 255, 180)));

        // Stops in any order, and a colour list shorter than the positions, paint safely.
        strip.setColorBuildUp({ 1.0, 0.0, 0.5 }, { QColor(0, 0, 255), QColor(255, 0, 0) });
        const QImage swapped = paint(strip);
        QVERIFY(near(swapped.pixelColor(0, 5), QColor(255, 0, 0)));
        QVERIFY(near(swapped.pixelColor(100, 5), QColor(0, 0, 255)));
        QCOMPARE(strip.getColorScale(), QList<double>({ 1.0, 0.0, 0.5 }));
    }

    // The keyboard picture's strip: hidden in the picture frame, fed with its gradients.
    void keyboardPictureStrip()
    {
        keyboardPage picture;
        buildUpColorShowArea *strip = buildUpColorShowArea::attachToKeyboardPicture(&picture);
        QCOMPARE(strip->parentWidget(), picture.pictureFrame());
        picture.show();
        QVERIFY(!strip->isVisible());
        const QList<double> stops { 0.0, 0.2, 0.4, 0.6, 0.8, 1.0 };
        const QList<QColor> colours { QColor(255, 255, 0, 180), QColor(255, 0, 0, 180),
            QColor(0, 255, 0, 180), QColor(0, 0, 255, 180), QColor(255, 0, 255, 180),
            QColor(0, 255, 255, 180) };
        picture.setColorBuildUp(stops, colours);
        QVERIFY(strip->isSet());
        QCOMPARE(strip->getColorScale(), stops);
        QCOMPARE(strip->getColors(), colours);
        QVERIFY(!strip->isVisible());
    }
};

QTEST_MAIN(TestBuildUpColorShowArea)
#include "test_buildupcolorshowarea.moc"
