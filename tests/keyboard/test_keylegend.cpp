#include "keylegend.h"

#include <QImage>
#include <QtTest>

namespace {

// Hue distance in degrees on the circle.
double hueDistance(const QColor &a, const QColor &b)
{
    const double d = qAbs(a.hslHueF() - b.hslHueF()) * 360;
    return qMin(d, 360 - d);
}

} // namespace

class TestKeyLegend : public QObject
{
    Q_OBJECT
private slots:
    // A light that reads on the cap shows as it is; one that does not is lifted in
    // lightness only, with its hue and saturation, just far enough to read at 3:1.
    void litKeepsHueAndLiftsJustEnough_data()
    {
        QTest::addColumn<QColor>("light");
        QTest::addColumn<bool>("readsAsItIs");
        QTest::newRow("green") << QColor(0, 255, 0) << true;
        QTest::newRow("yellow") << QColor(255, 255, 0) << true;
        QTest::newRow("white") << QColor(255, 255, 255) << true;
        QTest::newRow("blue") << QColor(0, 0, 255) << false;
        QTest::newRow("dark blue") << QColor(0, 0, 120) << false;
        QTest::newRow("purple") << QColor(128, 0, 255) << false;
        QTest::newRow("dark red") << QColor(90, 0, 0) << false;
        QTest::newRow("red, see-through in part") << QColor(200, 0, 0, 180) << false;
        QTest::newRow("dim orange") << QColor(60, 30, 0) << false;
    }
    void litKeepsHueAndLiftsJustEnough()
    {
        QFETCH(QColor, light);
        QFETCH(bool, readsAsItIs);
        const QColor cap = KeyLegend::cap();
        const QColor shown = KeyLegend::lit(light);
        QCOMPARE(shown.alpha(), 255);
        QVERIFY2(KeyLegend::contrast(shown, cap) >= KeyLegend::kRatio,
            qPrintable(shown.name() + " " + QString::number(KeyLegend::contrast(shown, cap))));
        if (readsAsItIs) {
            QCOMPARE(shown.rgb(), light.rgb());
            return;
        }
        QVERIFY(hueDistance(shown, light) <= 3);
        QVERIFY(qAbs(shown.hslSaturationF() - light.hslSaturationF()) <= 0.03);
        QVERIFY(shown.lightnessF() > light.lightnessF());
        // Just far enough: a little less light would not reach 3:1 with room to spare.
        const QColor less = QColor::fromHslF(
            qMax(0.0, shown.hslHueF()), shown.hslSaturationF(), shown.lightnessF() - 0.04);
        QVERIFY2(
            KeyLegend::contrast(less, cap) < KeyLegend::kRatio * 1.1, qPrintable(shown.name()));
        // Coloured, not grey: a saturated light stays saturated.
        QVERIFY(shown.hsvSaturationF() >= 0.5);
    }

    // Off (transparent) and black show the neutral legend; a light dimming towards black
    // fades to it without a jump, reading all the way.
    void darkLightsEndInTheNeutralLegend()
    {
        const QColor cap = KeyLegend::cap();
        const QColor neutral = KeyLegend::neutral();
        QVERIFY(KeyLegend::contrast(neutral, cap) >= KeyLegend::kRatio);
        QCOMPARE(KeyLegend::lit(QColor(0, 0, 0, 0)), neutral);
        QCOMPARE(KeyLegend::lit(QColor(255, 0, 0, 0)), neutral);
        QCOMPARE(KeyLegend::lit(QColor(0, 0, 0)), neutral);
        QColor before = KeyLegend::lit(QColor(0, 0, 0));
        for (int red = 1; red <= 60; ++red) {
            const QColor shown = KeyLegend::lit(QColor(red, 0, 0));
            QVERIFY(KeyLegend::contrast(shown, cap) >= KeyLegend::kRatio);
            const int step = qAbs(shown.red() - before.red()) + qAbs(shown.green() - before.green())
                + qAbs(shown.blue() - before.blue());
            QVERIFY2(step <= 60, qPrintable(QString::number(red)));
            before = shown;
        }
        QVERIFY(KeyLegend::lit(QColor(60, 0, 0)).hsvSaturationF() > 0.8);
    }

    // A colour lifted over any background reads there, and one that reads is kept.
    void liftedOverAnyBackground()
    {
        const QList<QColor> backgrounds { QColor(20, 20, 20), QColor(52, 54, 60),
            QColor(250, 250, 250), QColor(120, 120, 120) };
        for (const QColor &background : backgrounds) {
            for (const QColor &colour : { QColor(255, 128, 0), QColor(135, 10, 15),
                     QColor(225, 245, 255), QColor(0, 0, 255) }) {
                const QColor shown = KeyLegend::liftedOver(colour, background, 3.0);
                const double wanted = qMin(3.0,
                    qMax(KeyLegend::contrast(Qt::white, background),
                        KeyLegend::contrast(Qt::black, background)));
                QVERIFY2(KeyLegend::contrast(shown, background) + 1e-9 >= wanted,
                    qPrintable(colour.name() + " on " + background.name()));
                if (KeyLegend::contrast(colour, background) >= 3.0)
                    QCOMPARE(shown.rgb(), colour.rgb());
            }
        }
    }

    // The backing fills the see-through pixels inside the body (legends, soft edges of
    // them) and leaves the margin around it.
    void backingFillsOnlyWhatTheBodyEncloses()
    {
        QImage picture(40, 20, QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
        for (int y = 3; y < 17; ++y)
            for (int x = 3; x < 37; ++x)
                picture.setPixel(x, y, qRgb(52, 54, 60));
        for (int y = 8; y < 12; ++y)
            for (int x = 10; x < 20; ++x)
                picture.setPixel(x, y, qRgba(0, 0, 0, 0));
        picture.setPixel(9, 8, qRgba(52, 54, 60, 128));
        const QImage layer = KeyLegend::backing(picture);
        QCOMPARE(qAlpha(layer.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(layer.pixel(5, 5)), 0);
        QCOMPARE(QColor(layer.pixel(12, 10)), KeyLegend::neutral());
        QCOMPARE(QColor(layer.pixel(9, 8)), KeyLegend::neutral());
        const QImage shown = KeyLegend::backed(picture);
        QCOMPARE(QColor(shown.pixel(12, 10)), KeyLegend::neutral());
        QCOMPARE(qAlpha(shown.pixel(0, 0)), 0);
        QCOMPARE(QColor(shown.pixel(5, 5)), QColor(52, 54, 60));
    }
};

QTEST_GUILESS_MAIN(TestKeyLegend)
#include "test_keylegend.moc"
