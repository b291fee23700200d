// The checks of the keyboard picture showing the lighting, on the shipped picture of the
// full-size keyboard over key faces in its lights: each key's legend follows its light and
// reads at the light's full value, dims with it down to an unlit print, and the plate shows
// coloured lights; with the light switched off nothing is coloured and nothing moves.
// Each check fails on a picture made to fail it: light grey painted over the lights, the
// lights cut out as they are, the lights lifted to one brightness whatever their value
// with a light grey for dark keys, a legend missing, a picture still moving with the light
// off, and with it on again one frozen, one left unlit and one that flashes.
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
    Lifted, // the light lifted to read on the cap at any value; a light grey where dark
    Shown, // what the key faces paint (KeyLegend::lit)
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
        if (light.alpha() == 0 || lightValue(light) <= 0)
            return KeyLegend::neutral();
        return KeyLegend::liftedOver(light, KeyLegend::cap(), 3.3);
    case Shown:
        break;
    }
    return KeyLegend::lit(light);
}

using Lights = std::function<QColor(const KeyInfo &)>;

// The picture of the full-size keyboard over its keys' faces, each in what the legend
// shows of its light; `keys` gets every key with its face and light. A key named in
// `blank` shows the cap where its legend is.
QImage lit(Legend legend, const Lights &lightOf, QList<LitKey> *keys, const QString &blank = {})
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
            p.fillRect(area, key.label == blank ? KeyLegend::cap() : legendColour(legend, light));
            keys->append({ key.label, area.adjusted(3, 3, -3, -3), light,
                key.label != QLatin1String("Space") });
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

// A lit band of keys moving along the rows over dark ones, as Snake shows it.
Lights snake(const QColor &light)
{
    return [light](const KeyInfo &key) {
        return (key.PosX / 40 + key.PosY / 40) % 5 == 0 ? light : QColor(0, 0, 0);
    };
}

} // namespace

Q_DECLARE_METATYPE(Legend)

class TestLitLegends : public QObject
{
    Q_OBJECT
private slots:
    // One colour on every key, or colours across the keys: each key's legend follows its
    // light and, at full value, reads; a light cut out as it is fails where it does not
    // read (a rainbow's blues and purples alone) or shows darker than the cap.
    void legendsFollowTheLight_data()
    {
        QTest::addColumn<Legend>("legend");
        QTest::addColumn<QColor>("light"); // invalid: a rainbow across the keys
        QTest::addColumn<bool>("passes");
        const QList<QPair<QByteArray, QColor>> lights { { "red", QColor(255, 0, 0) },
            { "green", QColor(0, 255, 0) }, { "blue", QColor(0, 0, 255) },
            { "purple", QColor(128, 0, 255) }, { "dark blue", QColor(0, 0, 120) },
            { "dim red", QColor(80, 0, 0) }, { "half yellow", QColor(128, 128, 0) },
            { "rainbow", QColor() } };
        for (const auto &light : lights) {
            QTest::newRow("grey over the light, " + light.first)
                << GreyOverLight << light.second << false;
            QTest::newRow("shown, " + light.first) << Shown << light.second << true;
        }
        QTest::newRow("cut out, blue") << CutOut << QColor(0, 0, 255) << false;
        QTest::newRow("cut out, purple") << CutOut << QColor(128, 0, 255) << false;
        QTest::newRow("cut out, rainbow") << CutOut << QColor() << false;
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
        QVERIFY(measured.keys > 90);
        QVERIFY2(measured.reads() == passes, qPrintable(measured.describe()));
        // The rainbow cut out fails only on its dark hues, key by key.
        if (legend == CutOut && !light.isValid())
            QVERIFY2(measured.faultyKeys < measured.keys / 2, qPrintable(measured.describe()));
    }

    // A key whose legend is missing fails, whatever the others show.
    void missingLegendFails()
    {
        QList<LitKey> keys;
        const QImage picture = lit(Shown, rainbow(), &keys, QStringLiteral("Tab"));
        const LitLegends measured = measureLitLegends(picture, keys);
        QCOMPARE(measured.faultyKeys, 1);
        QVERIFY2(measured.faults.join(' ').contains("\"Tab\" shows no legend"),
            qPrintable(measured.describe()));
        // The space bar has no legend printed: no fault.
        keys.clear();
        QVERIFY(measureLitLegends(lit(Shown, rainbow(), &keys), keys).reads());
    }

    // Snake: the keys it leaves dark show the unlit print, dimmer than every lit key;
    // the light grey they showed before outshines the lit keys and fails.
    void darkKeysShowUnlit_data()
    {
        QTest::addColumn<Legend>("legend");
        QTest::addColumn<QColor>("light");
        QTest::addColumn<bool>("passes");
        for (const QColor &light : { QColor(255, 0, 0), QColor(0, 0, 255), QColor(255, 255, 0) }) {
            QTest::newRow(qPrintable("shown " + light.name())) << Shown << light << true;
            QTest::newRow(qPrintable("lifted " + light.name())) << Lifted << light << false;
        }
        QTest::newRow("all dark, shown") << Shown << QColor(0, 0, 0, 0) << true;
        QTest::newRow("all dark, lifted") << Lifted << QColor(0, 0, 0, 0) << false;
    }
    void darkKeysShowUnlit()
    {
        QFETCH(Legend, legend);
        QFETCH(QColor, light);
        QFETCH(bool, passes);
        QList<LitKey> keys;
        const QImage picture = lit(legend, snake(light), &keys);
        const LitLegends measured = measureLitLegends(picture, keys);
        QVERIFY2(measured.reads() == passes, qPrintable(measured.describe()));
        QVERIFY2(measured.darkRatio > 1.2, qPrintable(measured.describe())); // a print shows
        if (passes)
            QVERIFY2(measured.darkRatio <= kUnlitRatio, qPrintable(measured.describe()));
    }

    // Breathing: every key's light rises from black to its full value and falls back, in
    // one colour, then the next. The legends follow the brightness, wherever the shots
    // fall in the cycle (spread over it, or bunched near its top as on a busy machine,
    // where the keys' legends differ more from one another than from shot to shot);
    // lifted to one brightness with a light grey at black, they do not.
    void legendsFollowBreathing_data()
    {
        QTest::addColumn<Legend>("legend");
        QTest::addColumn<QVector<double>>("values");
        QTest::addColumn<bool>("passes");
        const QVector<double> spread { 0, 0.2, 0.4, 0.6, 0.8, 1, 0.8, 0.6, 0.4, 0.2, 0 };
        const QVector<double> bunched { 1, 0.97, 0.94, 0.91, 0.88, 0.85, 0.88, 0.91, 0.94, 0.97,
            1 };
        QTest::newRow("shown, spread") << Shown << spread << true;
        QTest::newRow("shown, bunched") << Shown << bunched << true;
        QTest::newRow("lifted, spread") << Lifted << spread << false;
        QTest::newRow("lifted, bunched") << Lifted << bunched << false;
    }
    void legendsFollowBreathing()
    {
        QFETCH(Legend, legend);
        QFETCH(QVector<double>, values);
        QFETCH(bool, passes);
        QList<LitShot> shots;
        const QList<QColor> colours { QColor(255, 0, 0), QColor(0, 0, 255), QColor(0, 255, 0) };
        for (const QColor &colour : colours) {
            for (const double value : values) {
                const QColor light(qRound(colour.red() * value), qRound(colour.green() * value),
                    qRound(colour.blue() * value));
                LitShot shot;
                shot.picture = lit(legend, one(light), &shot.keys);
                shots << shot;
            }
        }
        const LitFollowing following = measureLitFollowing(shots);
        QVERIFY2(following.follows() == passes, qPrintable(following.describe()));
        if (passes && values.contains(0)) {
            QVERIFY2(following.darkestShotRatio <= kUnlitRatio, qPrintable(following.describe()));
            QVERIFY2(following.brightestShotRatio >= kLitRatio, qPrintable(following.describe()));
            QVERIFY2(following.greyRatio <= following.brightestShotRatio,
                qPrintable(following.describe()));
        }
    }

    // The light switched off: the picture with every key unlit, twice, passes; one still
    // showing the effect (moving, or standing in colour) fails.
    void lightOffShowsNothing_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<bool>("dark");
        // -1: every key unlit; else the rainbow shifted that far.
        QTest::newRow("unlit, unlit") << -1 << -1 << true;
        QTest::newRow("effect moving") << 0 << 40 << false;
        QTest::newRow("effect standing") << 0 << 0 << false;
    }
    void lightOffShowsNothing()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(bool, dark);
        const auto shot = [](int shift, QList<LitKey> *keys) {
            return shift < 0 ? lit(Shown, one(QColor(0, 0, 0, 0)), keys)
                             : lit(Shown, rainbow(shift), keys);
        };
        QList<LitKey> keys;
        const QImage a = shot(first, &keys);
        QList<LitKey> secondKeys;
        const QImage b = shot(second, &secondKeys);
        const LitOff measured = measureLitOff(a, b, keys);
        QVERIFY(measured.platePixels > 10000);
        QVERIFY2(measured.dark() == dark, qPrintable(measured.describe()));
        if (first == second && !dark)
            QCOMPARE(measured.changed, 0);
    }

    // The light on again, two shots apart: Wave moving shows colour and moves with the
    // lights; a picture frozen on the first frame, one still unlit (grey) while the lights
    // are coloured, and one that changes where the lights stayed (a flash) fail. Snake
    // moving one step passes: the keys it leaves dark stay as they were.
    void lightOnFollowsTheEngine_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<bool>("shows");
        QTest::newRow("wave moving") << "wave" << true;
        QTest::newRow("snake moving") << "snake" << true;
        QTest::newRow("static") << "static" << true;
        QTest::newRow("frozen") << "frozen" << false;
        QTest::newRow("still unlit") << "unlit" << false;
        QTest::newRow("flash") << "flash" << false;
    }
    void lightOnFollowsTheEngine()
    {
        QFETCH(QString, picture);
        QFETCH(bool, shows);
        LitShot first;
        LitShot second;
        const QColor unlit(0, 0, 0, 0);
        const auto shifted = [](const Lights &lights, int x) {
            return [lights, x](const KeyInfo &key) {
                KeyInfo moved = key;
                moved.PosX += x;
                return lights(moved);
            };
        };
        if (picture == QLatin1String("snake")) {
            first.picture = lit(Shown, snake(QColor(0, 255, 0)), &first.keys);
            second.picture = lit(Shown, shifted(snake(QColor(0, 255, 0)), 40), &second.keys);
        } else if (picture == QLatin1String("static")) {
            first.picture = lit(Shown, one(QColor(255, 0, 0)), &first.keys);
            second.picture = lit(Shown, one(QColor(255, 0, 0)), &second.keys);
        } else {
            first.picture = lit(Shown, rainbow(), &first.keys);
            second.picture = lit(Shown, rainbow(60), &second.keys);
            if (picture == QLatin1String("frozen")) {
                second.picture = first.picture; // the lights moved on, the picture did not
            } else if (picture == QLatin1String("unlit")) {
                // The picture shows every key unlit while the engine gives it colours.
                QList<LitKey> ignored;
                first.picture = lit(Shown, one(unlit), &ignored);
                second.picture = first.picture;
            }
        }
        if (picture == QLatin1String("flash")) {
            // The lights stand still; the second picture shows a grey frame over them.
            second.keys = first.keys;
            QList<LitKey> ignored;
            second.picture = lit(GreyOverLight, rainbow(), &ignored);
        }
        const LitOn measured = measureLitOn(first, second);
        QVERIFY2(measured.shows() == shows, qPrintable(measured.describe()));
        // Each fails for what it shows wrong.
        QCOMPARE(measured.brightShown < measured.brightLights,
            picture == QLatin1String("unlit") || picture == QLatin1String("flash"));
        QCOMPARE(measured.changedShown < measured.changedLights,
            picture == QLatin1String("frozen") || picture == QLatin1String("unlit"));
        QCOMPARE(measured.stillChanged > 0, picture == QLatin1String("flash"));
        QVERIFY(measured.brightLights + measured.stillLights > 90);
    }

    // Neon runs every key round the hue circle together; Wave runs the hues across the
    // keys: at every step the legends colour the plate and read, and the grey ones leave
    // it uncoloured.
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
        const QImage shown = lit(Shown, lights, &keys);
        QVERIFY(lightsAreColoured(keys));
        const LitPlate plate = measureLitPlate(shown, keys);
        QVERIFY2(plate.reads(), qPrintable(plate.describe()));
        QVERIFY2(measureLitLegends(shown, keys).reads(), qPrintable(plate.describe()));
        keys.clear();
        const LitPlate grey = measureLitPlate(lit(GreyOverLight, lights, &keys), keys);
        QVERIFY2(!grey.reads() && grey.coverage < kLitCoverage, qPrintable(grey.describe()));
    }
};

QTEST_MAIN(TestLitLegends)
#include "test_litlegends.moc"
