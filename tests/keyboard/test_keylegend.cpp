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
    // A light at its full value that reads on the cap shows as it is; one that does not
    // (a dark hue) is lifted in lightness only, with its hue and saturation, just far
    // enough to read at 3:1.
    void fullValueReadsAndKeepsHue_data()
    {
        QTest::addColumn<QColor>("light");
        QTest::addColumn<bool>("readsAsItIs");
        QTest::newRow("green") << QColor(0, 255, 0) << true;
        QTest::newRow("yellow") << QColor(255, 255, 0) << true;
        QTest::newRow("white") << QColor(255, 255, 255) << true;
        QTest::newRow("blue") << QColor(0, 0, 255) << false;
        QTest::newRow("purple") << QColor(128, 0, 255) << false;
        QTest::newRow("red") << QColor(255, 0, 0) << false;
        QTest::newRow("pale blue") << QColor(80, 80, 255) << false;
    }
    void fullValueReadsAndKeepsHue()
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

    // As the light dims (Breathing), its legend dims with it: step by step never brighter
    // than at the step above, without a jump, keeping the light's hue while it shows, down
    // to the unlit legend at black.
    void legendDimsWithTheLight_data()
    {
        QTest::addColumn<QColor>("full");
        QTest::newRow("red") << QColor(255, 0, 0);
        QTest::newRow("blue") << QColor(0, 0, 255);
        QTest::newRow("yellow") << QColor(255, 255, 0);
        QTest::newRow("white") << QColor(255, 255, 255);
        QTest::newRow("purple") << QColor(128, 0, 255);
        QTest::newRow("pink, half saturated") << QColor(255, 128, 200);
        QTest::newRow("dark green hue") << QColor(0, 255, 60);
    }
    void legendDimsWithTheLight()
    {
        QFETCH(QColor, full);
        const QColor cap = KeyLegend::cap();
        const auto at = [&full](int value) {
            return QColor((full.red() * value + 127) / 255, (full.green() * value + 127) / 255,
                (full.blue() * value + 127) / 255);
        };
        QCOMPARE(KeyLegend::lit(at(0)), KeyLegend::unlit());
        QColor before = KeyLegend::unlit();
        QColor lightBefore = at(0);
        for (int value = 1; value <= 255; ++value) {
            const QColor light = at(value);
            const QColor shown = KeyLegend::lit(light);
            // Where the light's 8-bit channels still show its hue (at the lowest values
            // they round to others), a brighter light shows a legend at least as bright;
            // lights a level apart in hue may part by a hair (half a per cent of white).
            const bool sameHue = lightBefore.value() == 0
                || (hueDistance(light, lightBefore) <= 6
                    && qAbs(light.hsvSaturationF() - lightBefore.hsvSaturationF()) <= 0.05);
            if (sameHue)
                QVERIFY2(KeyLegend::luminance(shown) >= KeyLegend::luminance(before) - 0.005,
                    qPrintable(QStringLiteral("%1 at %2 dimmer than at %3")
                                   .arg(shown.name())
                                   .arg(value)
                                   .arg(value - 1)));
            const int step = qAbs(shown.red() - before.red()) + qAbs(shown.green() - before.green())
                + qAbs(shown.blue() - before.blue());
            QVERIFY2(step <= 12, qPrintable(QString::number(value)));
            if (value >= 64 && full.hsvSaturationF() > 0.3)
                QVERIFY2(hueDistance(shown, full) <= 12, qPrintable(shown.name()));
            before = shown;
            lightBefore = light;
        }
        // Half the value reads clearly less than the full one, and clearly more than dark.
        const double half = KeyLegend::contrast(KeyLegend::lit(at(128)), cap);
        QVERIFY(half < KeyLegend::contrast(KeyLegend::lit(full), cap) - 0.3);
        QVERIFY(half > KeyLegend::contrast(KeyLegend::unlit(), cap) + 0.3);
        // Three quarters of the value (a keyboard at its usual brightness) still reads.
        QVERIFY(KeyLegend::contrast(KeyLegend::lit(at(192)), cap) >= KeyLegend::kRatio);
        // Opacity is how the engines lay a light over the picture, not its brightness.
        QColor seeThrough = full;
        seeThrough.setAlpha(180);
        QCOMPARE(KeyLegend::lit(seeThrough), KeyLegend::lit(full));
    }

    // Off (transparent) and black show the unlit legend: a print that shows, at most 2:1
    // on the cap, and the dimmest legend of all lights.
    void darkLightsShowTheUnlitLegend()
    {
        const QColor cap = KeyLegend::cap();
        const QColor unlit = KeyLegend::unlit();
        QVERIFY(KeyLegend::contrast(unlit, cap) <= 2.0);
        QVERIFY(KeyLegend::contrast(unlit, cap) >= 1.4);
        QVERIFY(KeyLegend::luminance(unlit) > KeyLegend::luminance(cap));
        QCOMPARE(KeyLegend::lit(QColor(0, 0, 0, 0)), unlit);
        QCOMPARE(KeyLegend::lit(QColor(255, 0, 0, 0)), unlit);
        QCOMPARE(KeyLegend::lit(QColor(0, 0, 0)), unlit);
        for (int r = 0; r < 256; r += 51) {
            for (int g = 0; g < 256; g += 51) {
                for (int b = 0; b < 256; b += 51)
                    QVERIFY(KeyLegend::luminance(KeyLegend::lit(QColor(r, g, b)))
                        >= KeyLegend::luminance(unlit));
            }
        }
        // The pictures that show no light keep their neutral legend, which reads.
        QVERIFY(KeyLegend::contrast(KeyLegend::neutral(), cap) >= KeyLegend::kRatio);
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
