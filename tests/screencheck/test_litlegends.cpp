// The checks of the keyboard picture showing the lighting, on the shipped picture of the
// full-size keyboard over key faces in its lights: the legends follow each key's light and
// read on the cap, and the plate shows coloured lights. Each fails on the picture that
// painted its legends three quarters light grey over the light, and on the legends cut out
// over the light as it is, where that does not read.
#include "keylayoutfile.h"
#include "keylegend.h"
#include "litlegends.h"

#include <QPainter>
#include <QtTest>

#include <functional>

using namespace screencheck;

namespace {

// How the picture shows a key's light through its legend.
enum Legend {
    GreyOverLight, // three quarters of a light grey over the light
    CutOut, // the light as it is
    Lifted, // the light lifted to read on the cap (what the key faces paint)
};

QColor legendColour(Legend legend, const QColor &light)
{
    switch (legend) {
    case GreyOverLight: {
        const double a = 190 / 255.0;
        const auto over = [a](int top, int under) { return qRound(top * a + under * (1 - a)); };
        return QColor(over(235, light.red()), over(236, light.green()), over(240, light.blue()));
    }
    case CutOut:
        return light;
    case Lifted:
        break;
    }
    return KeyLegend::lit(light);
}

using Lights = std::function<QColor(const KeyInfo &)>;

// The picture of the full-size keyboard over its keys' faces, each in what the legend
// shows of its light; `keys` gets every key with its face and light.
QImage lit(Legend legend, const Lights &lightOf, QList<LitKey> *keys)
{
    const QImage photo(QStringLiteral(VELMARK_PICTURE_DIR "/Keyboard_VK108.png"));
    QByteArray text;
    KeyboardInfo info;
    if (photo.isNull()
        || !KeyLayoutFile::readFile(
            QStringLiteral(VELMARK_CONFIG_DIR "/") + KeyLayoutFile::fileName("VK108"), &text)
        || !KeyLayoutFile::parse(text, &info))
        return QImage();
    QImage picture(photo.size(), QImage::Format_RGB32);
    picture.fill(QColor(30, 30, 30));
    QPainter p(&picture);
    for (const QVector<KeyInfo> &row : info.keys) {
        for (const KeyInfo &key : row) {
            if (!key.isVisible() || key.Width < 12 || key.Height < 12)
                continue;
            const QRect area(key.PosX, key.PosY, key.Width, key.Height);
            const QColor light = lightOf(key);
            p.fillRect(area, legendColour(legend, light));
            keys->append({ key.label, area.adjusted(3, 3, -3, -3), light });
        }
    }
    p.drawImage(0, 0, photo);
    return picture;
}

Lights one(const QColor &light)
{
    return [light](const KeyInfo &) { return light; };
}

// The hue runs across the keyboard, as Wave shows it.
Lights rainbow(int shift = 0)
{
    return [shift](const KeyInfo &key) {
        return QColor::fromHsv((key.PosX * 360 / 700 + shift) % 360, 255, 255);
    };
}

} // namespace

Q_DECLARE_METATYPE(Legend)

class TestLitLegends : public QObject
{
    Q_OBJECT
private slots:
    // One colour on every key (red, green, blue, purple), or colours moving across the
    // keys: the legends follow the light, and read only where the light shows through them
    // lifted (or reads as it is).
    void legendsFollowTheLight_data()
    {
        QTest::addColumn<Legend>("legend");
        QTest::addColumn<QColor>("light"); // invalid: a rainbow across the keys
        QTest::addColumn<bool>("passes");
        const QList<QPair<QByteArray, QColor>> lights { { "red", QColor(255, 0, 0) },
            { "green", QColor(0, 255, 0) }, { "blue", QColor(0, 0, 255) },
            { "purple", QColor(128, 0, 255) }, { "dark blue", QColor(0, 0, 120) },
            { "dim red", QColor(80, 0, 0) }, { "rainbow", QColor() } };
        for (const auto &light : lights) {
            QTest::newRow("grey over the light, " + light.first)
                << GreyOverLight << light.second << false;
            QTest::newRow("lifted, " + light.first) << Lifted << light.second << true;
        }
        // Cut out, as it is: what does not read on the cap fails.
        QTest::newRow("cut out, blue") << CutOut << QColor(0, 0, 255) << false;
        QTest::newRow("cut out, purple") << CutOut << QColor(128, 0, 255) << false;
        QTest::newRow("cut out, dark blue") << CutOut << QColor(0, 0, 120) << false;
        QTest::newRow("cut out, dim red") << CutOut << QColor(80, 0, 0) << false;
        QTest::newRow("cut out, green") << CutOut << QColor(0, 255, 0) << true;
    }
    void legendsFollowTheLight()
    {
        QFETCH(Legend, legend);
        QFETCH(QColor, light);
        QFETCH(bool, passes);
        QList<LitKey> keys;
        const QImage picture = lit(legend, light.isValid() ? one(light) : rainbow(), &keys);
        QVERIFY(!picture.isNull());
        const LitLegends measured = measureLitLegends(picture, keys);
        QCOMPARE(measured.cap, KeyLegend::cap());
        // (A light too dark to stand out from the cap leaves no legend pixel to follow it.)
        QVERIFY(measured.keys > 90 || legend == CutOut);
        QVERIFY2(measured.reads() == passes, qPrintable(measured.describe()));
        // The grey fails for following its light, the cut-out for reading.
        if (legend == GreyOverLight)
            QVERIFY2(measured.share() < kLitShare, qPrintable(measured.describe()));
        if (legend == CutOut && !passes)
            QVERIFY2(measured.medianRatio < kLitRatio, qPrintable(measured.describe()));
    }

    // Neon runs every key round the hue circle together; Wave runs the hues across the
    // keys: at every step the lifted legends colour the plate and read, and the grey ones
    // leave it uncoloured.
    void plateShowsTheLight_data()
    {
        QTest::addColumn<bool>("wave");
        QTest::addColumn<int>("hue");
        for (int hue = 0; hue < 360; hue += 20)
            QTest::newRow(qPrintable(QStringLiteral("neon %1").arg(hue))) << false << hue;
        for (int shift = 0; shift < 360; shift += 90)
            QTest::newRow(qPrintable(QStringLiteral("wave %1").arg(shift))) << true << shift;
    }
    void plateShowsTheLight()
    {
        QFETCH(bool, wave);
        QFETCH(int, hue);
        const Lights lights = wave ? rainbow(hue) : one(QColor::fromHsv(hue, 255, 255));
        QList<LitKey> keys;
        const QImage lifted = lit(Lifted, lights, &keys);
        QVERIFY(lightsAreColoured(keys));
        const LitPlate shown = measureLitPlate(lifted, keys);
        QVERIFY2(shown.reads(), qPrintable(shown.describe()));
        QVERIFY2(measureLitLegends(lifted, keys).reads(), qPrintable(shown.describe()));
        keys.clear();
        const LitPlate grey = measureLitPlate(lit(GreyOverLight, lights, &keys), keys);
        QVERIFY2(!grey.reads() && grey.coverage < kLitCoverage, qPrintable(grey.describe()));
    }

    // Keys whose lights are off or black ask for no colour, and their neutral legends read.
    void darkKeysReadNeutral()
    {
        QList<LitKey> keys;
        const QImage picture = lit(Lifted, one(QColor(0, 0, 0)), &keys);
        QVERIFY(!lightsAreColoured(keys));
        const LitLegends measured = measureLitLegends(picture, keys);
        QCOMPARE(measured.keys, 0);
        QVERIFY2(measured.reads(), qPrintable(measured.describe()));
    }
};

QTEST_MAIN(TestLitLegends)
#include "test_litlegends.moc"
