// The side strip's effects and the per-model lighting data they read.
#include "keylayoutfile.h"
#include "lightcolortables.h"
#include "lightfixture.h"
#include "modeltraits.h"
#include "simhid.h"

#include <QFile>
#include <QRegularExpression>
#include <QtTest>

namespace {

// Valid status of a shipped layout's side markers, in strip order.
QVector<int> shippedSideMarkers(const QString &model)
{
    // Returns an empty list when the layout file can't be read or parsed; modelLightingData takes
    // empty to mean a model without side markers.
    QByteArray text;
    KeyboardInfo info;
    if (!KeyLayoutFile::readFile(KeyLayoutFile::resourcePath(model), &text)
        || !KeyLayoutFile::parse(text, &info))
        return {};
    QVector<int> valid;
    for (const SideLightInfo &side : info.sideLights)
        valid << side.validStatus;
    return valid;
}

// An engine whose picture has the given side markers, with a side strip.
struct SideFixture : LightFixture
{
    // The picture's side slots are sized to the marker list. Keyboard effect 13 is set last, since
    // the side frames depend on the tickers it starts.
    explicit SideFixture(const QVector<int> &valid, const QString &model = "VK108")
    {
        picture = GridPicture(valid.size(), valid);
        engine->setHidName(model);
        engine->setHasSideLight(true);
        engine->setKeyboardLightConfig(lightRecord(13)); // starts the tickers
    }
};

// Captures the nucNum attribute of the element whose hidName equals the model; nucNum must follow
// hidName inside the same tag. The model is escaped, so it is matched literally. Returns empty
// when the resource won't open or nothing matches.
QString chipFamilyInModelList(const QString &model)
{
    QFile file(":/images/configDir/hidList.xml");
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(file.readAll());
    const QRegularExpression item(
        QString("hidName=\"%1\"[^>]*nucNum=\"([^\"]+)\"").arg(QRegularExpression::escape(model)));
    return item.match(text).captured(1);
}

} // namespace

class TestLightSide : public QObject
{
    Q_OBJECT
private slots:
    // A black static colour leaves every side LED at alpha 0, while red is shown at alpha 250.
    void staticOpacity()
    {
        SideFixture f(QVector<int>(16, 1));
        f.engine->setSideLightConfig(lightRecord(0, Qt::black));
        f.sideFrames();
        for (int i = 0; i < 16; ++i)
            QCOMPARE(f.engine->sideColor(i).alpha(), 0);
        f.engine->setSideLightConfig(lightRecord(0, Qt::red));
        f.sideFrames();
        QCOMPARE(rgba(f.engine->sideColor(15)), QString("255,0,0,250"));
        // Without a strip the side frames do not run.
        f.engine->setHasSideLight(false);
        f.engine->setSideLightConfig(lightRecord(0, Qt::green));
        f.sideFrames();
        QCOMPARE(f.engine->sideColor(15).alpha(), 0);
    }

    void colourfulWave()
    {
        // Per this assert, VK108's layout has 14 valid side markers.
        const QVector<int> valid = shippedSideMarkers("VK108");
        QCOMPARE(valid.count(1), 14);
        SideFixture right(valid);
        SideFixture left(valid);
        right.engine->setSideLightConfig(lightRecord(2, Qt::red, true, 0));
        left.engine->setSideLightConfig(lightRecord(2, Qt::red, true, 1));
        const LightTables::SidePalette palette = LightTables::sidePalette("14-B");
        int n = 0;
        for (int j = 0; j < valid.size(); ++j) {
            // Palette "14-B" is handed out in order to valid markers only; invalid ones start
            // black, and the palette index does not advance for them.
            const QColor expected = valid[j] == 1 ? palette.colors[n++].toColor() : QColor(0, 0, 0);
            QCOMPARE(right.engine->sideState(j).color(), expected);
        }
        // After 30 frames, directions 0 and 1 must give the same colour on every LED.
        right.sideFrames(30);
        left.sideFrames(30);
        for (int j = 0; j < valid.size(); ++j)
            QCOMPARE(right.engine->sideColor(j), left.engine->sideColor(j));

        // Directions 2 to 5 leave every LED black at alpha 250 after 40 frames.
        for (int direction = 2; direction <= 5; ++direction) {
            SideFixture f(valid);
            f.engine->setSideLightConfig(lightRecord(2, Qt::red, true, direction));
            f.sideFrames(40);
            for (int j = 0; j < valid.size(); ++j)
                QCOMPARE(rgba(f.engine->sideColor(j)), QString("0,0,0,250"));
        }
    }

    void singleColourWaveOnVk108()
    {
        const QVector<int> valid = shippedSideMarkers("VK108");
        SideFixture f(valid);
        f.engine->setSideLightConfig(lightRecord(2, Qt::white, false, 0));
        const LightTables::SideWaveProfile profile = LightTables::sideWaveProfile(2);
        int n = 0;
        for (int j = 0; j < valid.size(); ++j) {
            if (valid[j] != 1)
                continue;
            QCOMPARE(f.engine->sideState(j).level, int(profile.levels[n++]));
            // Valid markers before index 6 start at stage 2, the rest at stage 1, with levels
            // taken in order from profile 2.
            QCOMPARE(f.engine->sideState(j).stage, j < 6 ? 2 : 1);
        }
        // An invalid marker keeps the stage of the one before it, at level 0.
        SideFixture gap({ 1, 1, 0, 1, 1, 1, 1, 0, 1 });
        gap.engine->setSideLightConfig(lightRecord(2, Qt::white, false, 1));
        QCOMPARE(gap.engine->sideState(2).stage, 2);
        QCOMPARE(gap.engine->sideState(2).level, 0);
        // Marker 3 is set to 255 - 80.
        QCOMPARE(gap.engine->sideState(3).level, 255 - 80);
        QCOMPARE(gap.engine->sideState(7).stage, 1);
        // An invalid first marker has no marker before it and gets stage 1.
        SideFixture leading({ 0, 1 });
        leading.engine->setSideLightConfig(lightRecord(2, Qt::white, false, 0));
        QCOMPARE(leading.engine->sideState(0).stage, 1);
    }

    void collisionSweeps_data()
    {
        QTest::addColumn<bool>("colorful");
        QTest::addColumn<int>("framesPerStep");
        QTest::addColumn<int>("markers");
        // Colourful steps every 8 frames and single colour every 6; the short strip has only 10
        // markers.
        QTest::newRow("colourful") << true << 8 << 40;
        QTest::newRow("single colour") << false << 6 << 40;
        QTest::newRow("short strip") << true << 8 << 10;
    }

    void collisionSweeps()
    {
        QFETCH(bool, colorful);
        QFETCH(int, framesPerStep);
        QFETCH(int, markers);
        SideFixture f(QVector<int>(markers, 1));
        f.engine->setSideLightConfig(lightRecord(3, Qt::blue, colorful));
        // One frame short of a full step leaves the step count at 0.
        f.sideFrames(framesPerStep - 1);
        QCOMPARE(f.engine->collisionStepCount(), 0);
        QList<int> litPerStep;
        for (int step = 0; step < 33; ++step) {
            f.sideFrames();
            QCOMPARE(f.engine->collisionStepCount(), step + 1);
            int lit = 0;
            // Slots 0..59 are read; past 32 the level must stay 0 on every step.
            for (int i = 0; i < 60; ++i) {
                if (f.engine->sideState(i).level == 255 && f.engine->sideState(i).stage != 0)
                    ++lit;
                if (i > 32)
                    QCOMPARE(f.engine->sideState(i).level, 0);
            }
            litPerStep << lit;
            f.sideFrames(framesPerStep - 1);
        }
        // The pair's lit counts are checked only when the strip is longer than 32 markers.
        if (markers > 32) {
            QCOMPARE(litPerStep.at(16), 1); // the pair meets at LED 16
            // On the first step both ends of the pair are lit.
            QCOMPARE(litPerStep.at(0), 2);
        }
        // Thirty-three steps leave the position at 33.
        QCOMPARE(f.engine->collisionPosition(), 33);
        // Three idle steps, then the sweep turns round from position 32.
        for (int idle = 34; idle <= 36; ++idle) {
            f.sideFrames(framesPerStep);
            QCOMPARE(f.engine->collisionStepCount(), idle);
        }
        f.sideFrames(framesPerStep);
        // The fourth step after the sweep resets the count to 0 and restarts at 32; the next step
        // moves to 31.
        QCOMPARE(f.engine->collisionStepCount(), 0);
        QCOMPARE(f.engine->collisionPosition(), 32);
        f.sideFrames(framesPerStep);
        QCOMPARE(f.engine->collisionPosition(), 31);
    }

    void keyboardAndSideBreathShareOneState()
    {
        SideFixture f(QVector<int>(16, 1));
        f.engine->setKeyboardLightConfig(lightRecord(1, Qt::red, true));
        f.engine->setSideLightConfig(lightRecord(1, Qt::red, true));
        // After 127 paired frames the keyboard's extra frame reaches the dark end while the side
        // has not.
        for (int i = 0; i < 127; ++i) {
            f.keyFrames();
            f.sideFrames();
        }
        f.keyFrames(); // the keyboard reaches the dark end first
        QCOMPARE(f.engine->keyState(0, 0).level, 0);
        QCOMPARE(f.engine->breathIndex(), 0);
        // Both tickers count the one hold: seven frames of either end it.
        for (int i = 0; i < 6; ++i) {
            // Alternating side and keyboard frames still raises the hold by one each time, so both
            // add to the same count.
            if (i % 2 == 0)
                f.sideFrames();
            else
                f.keyFrames();
            QCOMPARE(f.engine->breathHold(), i + 1);
        }
        // The seventh frame ends the hold, moves to breath colour 1, and the side shows (255, 255,
        // 0).
        f.sideFrames();
        QCOMPARE(f.engine->breathIndex(), 1);
        QCOMPARE(f.engine->sideState(0).color(), QColor(255, 255, 0));
    }

    void neonSideRunsHue()
    {
        SideFixture f(QVector<int>(8, 1));
        f.engine->setSideLightConfig(lightRecord(4, Qt::red, true));
        f.sideFrames();
        // One frame moves LED 7 from pure red to 255,6,0.
        QCOMPARE(rgba(f.engine->sideColor(7)), QString("255,6,0,250"));
    }

    void diamondRippleSwitch_data()
    {
        QTest::addColumn<QString>("boardCode");
        QTest::addColumn<bool>("diamond");
        QTest::newRow("VK84") << "VCA084000100020003" << true;
        // The board-code match ignores case.
        QTest::newRow("VK84 lower case") << "vca084000100020003" << true;
        QTest::newRow("VK84 mixed case") << "VcA084000100020003" << true;
        QTest::newRow("VK108") << "VCA108000100020003" << false;
        QTest::newRow("empty") << "" << false;
    }

    void diamondRippleSwitch()
    {
        QFETCH(QString, boardCode);
        QFETCH(bool, diamond);
        LightFixture f;
        // Setting the diamond board first shows that the second call also turns the style off,
        // including for an empty code.
        f.engine->setModelName("VCA084000100020003");
        f.engine->setModelName(boardCode);
        QCOMPARE(f.engine->isDiamondRippleStyle(), diamond);
    }

    // Every side Wave profile in use fits its model's valid markers; the diamond code is
    // VK84's chip family and no other model's; the simulated devices report the model
    // list's chip families.
    void modelLightingData()
    {
        const ModelTraits &traits = ModelTraits::shipped();
        // The shipped model data must load without problems.
        QCOMPARE(traits.problems(), QStringList());
        int modelsWithProfile = 0;
        for (const char *model : { "VK108", "VK98", "VK84", "VK68", "VK61" }) {
            const QVector<int> valid = shippedSideMarkers(model);
            const int profile = traits.sideWaveProfile(model);
            if (valid.isEmpty()) {
                QCOMPARE(profile, 0);
                continue;
            }
            ++modelsWithProfile;
            const LightTables::SideWaveProfile p = LightTables::sideWaveProfile(profile);
            // A profile's palette and level count must both equal the model's number of valid
            // markers.
            QCOMPARE(p.palette.count, int(valid.count(1)));
            QCOMPARE(p.levelCount, int(valid.count(1)));
            QCOMPARE(chipFamilyInModelList(model).toLatin1(), simhid::chipFamily(model));
        }
        // VK108 is the only one of these five models with side markers.
        QCOMPARE(modelsWithProfile, 1);
        QCOMPARE(traits.diamondRippleCodes(), QStringList { chipFamilyInModelList("VK84") });
        for (const char *model : { "VK108", "VK98", "VK68", "VK61", "VM16" }) {
            // Each board code is the model's chip family plus the same suffix the tests use; none
            // may contain VK84's code in any case.
            const QString board = chipFamilyInModelList(model) + "000100020003";
            QVERIFY(!board.contains(traits.diamondRippleCodes().first(), Qt::CaseInsensitive));
        }
        for (int profile = 1; profile <= 12; ++profile) {
            const LightTables::SideWaveProfile p = LightTables::sideWaveProfile(profile);
            // Profiles 1 to 12 each have as many levels as palette colours.
            QCOMPARE(p.levelCount, p.palette.count);
        }
    }

    void badModelData()
    {
        const ModelTraits bad = ModelTraits::fromJson(
            R"({"models": {"A": {"sideWaveProfile": 13}, "B": {"diamondRippleCode": ""}}})");
        QCOMPARE(bad.problems().size(), 2);
        // A rejected profile reads as 0, and a rejected code is not listed.
        QCOMPARE(bad.sideWaveProfile("A"), 0);
        QVERIFY(bad.diamondRippleCodes().isEmpty());

        // A 14-entry profile on 16 valid markers: the last two stay black / level 0.
        SideFixture more(QVector<int>(16, 1));
        more.engine->setSideLightConfig(lightRecord(2, Qt::red, true, 0));
        QCOMPARE(more.engine->sideState(15).color(), QColor(0, 0, 0));
        more.engine->setSideLightConfig(lightRecord(2, Qt::red, false, 0));
        QCOMPARE(more.engine->sideState(15).level, 0);
        // Frames still run with the two markers that have no palette entry or level.
        more.sideFrames(20);

        // 70 markers: LEDs past 60 are left alone.
        SideFixture many(QVector<int>(70, 1));
        for (int type : { 0, 1, 2, 3, 4 }) {
            many.engine->setSideLightConfig(lightRecord(type, Qt::red, type % 2 == 0));
            many.sideFrames(50);
            // mirror copies each effect's output into the picture before the next effect is set.
            many.mirror();
        }
        QVERIFY(!many.picture.side[65].isValid());

        // A keyboard without a profile.
        SideFixture none(QVector<int>(12, 1), "VK98");
        none.engine->setSideLightConfig(lightRecord(2, Qt::red, true, 0));
        // A model without a profile leaves the colourful wave black and the single-colour wave at
        // level 0.
        QCOMPARE(none.engine->sideState(0).color(), QColor(0, 0, 0));
        none.engine->setSideLightConfig(lightRecord(2, Qt::red, false, 1));
        QCOMPARE(none.engine->sideState(0).level, 0);
        none.sideFrames(10);
    }
};

QTEST_GUILESS_MAIN(TestLightSide)
#include "test_lightside.moc"
