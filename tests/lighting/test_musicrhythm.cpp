// Musical Rhythm: band set-up, the one-in-ten analysis of captured blocks, bars and levels,
// the frame step, the output-device poll and the failures, with a scripted loopback source.
#include "fakeaudiooutputdevices.h"
#include "fakeloopbacksource.h"
#include "lightcolortables.h"
#include "lightfixture.h"

#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <limits>

namespace {

// An engine on manual tickers whose capture and output list are doubles.
struct MusicFixture : LightFixture
{
    // The engine takes ownership of both doubles through the unique_ptrs. source and outputs are
    // non-owning pointers, kept only to script deliveries and the device list, and must never be
    // deleted here.
    MusicFixture()
    {
        source = new FakeLoopbackSource;
        outputs = new FakeAudioOutputDevices;
        outputs->names = QStringList { "Speakers" };
        engine->setMusicAudioSources(
            std::unique_ptr<LoopbackSource>(source), std::unique_ptr<AudioOutputDevices>(outputs));
    }
    // Effect 100 on a 104-key layout with 11 bands between 30 and 930 Hz, running.
    void start(int direction = 2, bool colorful = false, QColor fg = QColor(255, 0, 0))
    {
        engine->initMusicRhythm(104, 11, 30.0, 930.0);
        engine->setKeyboardLightConfig(lightRecord(100, fg, colorful, direction));
        // Enabling starts the capture and the output poll together. Right after start(),
        // outputPoll finds one source start and a running poll.
        engine->setMusicRhythmEnabled(true);
    }
    // A spectrum whose only element lies at `hz` with `amplitude`.
    static FrequencySpectrum tone(double hz, double amplitude, bool clipped = false)
    {
        // 4096 elements, the size the analyser emits. Bars are chosen from each element's
        // frequency, not its index, so element 10 only carries the tone while every other element
        // keeps its default.
        FrequencySpectrum s(4096);
        s[10].frequency = hz;
        s[10].amplitude = amplitude;
        s[10].clipped = clipped;
        return s;
    }

    FakeLoopbackSource *source;
    FakeAudioOutputDevices *outputs;
};

// QList::value yields 0 past the end, so a short list is padded: values {2, 2} with count 3 give
// "2 2 0".
QString joined(const QList<int> &values, int count)
{
    QStringList parts;
    for (int i = 0; i < count; ++i)
        parts << QString::number(values.value(i));
    return parts.join(' ');
}

// Rows lit in a column: keys showing more than the black background.
int litRows(const lightDealMain &e, int column)
{
    // Rows 0 to 5, with row 5 at the bottom. Any alpha above zero counts, so a key that is still
    // fading counts as lit.
    int lit = 0;
    for (int r = 0; r < 6; ++r)
        lit += e.keyColor(r, column).alpha() > 0 ? 1 : 0;
    return lit;
}

} // namespace

class TestMusicRhythm : public QObject
{
    Q_OBJECT
private slots:
    // bandColumns gives how many columns each band spans, and columnBands gives the band shown in
    // each of the 22 columns. At 104 keys and 11 bands each band spans two, so columns 0 and 1
    // show band 0. Smaller layouts narrow or drop the outer bands (34 keys, 11 bands: bands 0, 1,
    // 9 and 10 get none), and columns past the covered ones read 0. Key count 50 gets the 104
    // layout, and VK108 and VK61 bring 22 and 7 bands despite a request for 11.
    void bandTables_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("keyCount");
        QTest::addColumn<int>("bands");
        QTest::addColumn<QString>("bandColumns");
        QTest::addColumn<QString>("columnBands");
        QTest::newRow("104, 11 bands") << "" << 104 << 11 << "2 2 2 2 2 2 2 2 2 2 2"
                                       << "0 0 1 1 2 2 3 3 4 4 5 5 6 6 7 7 8 8 9 9 10 10";
        QTest::newRow("87, 11 bands") << "" << 87 << 11 << "1 1 2 2 2 2 2 2 2 1 1"
                                      << "0 1 2 2 3 3 4 4 5 5 6 6 7 7 8 8 9 10 0 0 0 0";
        QTest::newRow("61, 11 bands") << "" << 61 << 11 << "1 1 1 2 2 2 2 1 1 1 1"
                                      << "0 1 2 3 3 4 4 5 5 6 6 7 8 9 10 0 0 0 0 0 0 0";
        QTest::newRow("34, 11 bands") << "" << 34 << 11 << "0 0 1 1 1 1 1 1 1 0 0"
                                      << "2 3 4 5 6 7 8 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0";
        QTest::newRow("34, 7 bands") << "" << 34 << 7 << "1 1 1 1 1 1 1"
                                     << "0 1 2 3 4 5 6 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0";
        QTest::newRow("unknown code") << "" << 50 << 11 << "2 2 2 2 2 2 2 2 2 2 2"
                                      << "0 0 1 1 2 2 3 3 4 4 5 5 6 6 7 7 8 8 9 9 10 10";
        QTest::newRow("VK108's own 22 bands")
            << "VK108" << 108 << 11 << "1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1"
            << "0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21";
        QTest::newRow("VK61's own 7 bands") << "VK61" << 61 << 11 << "2 2 2 3 2 2 2"
                                            << "0 0 1 1 2 2 3 3 3 4 4 5 5 6 6 0 0 0 0 0 0 0";
    }
    void bandTables()
    {
        QFETCH(QString, model);
        QFETCH(int, keyCount);
        QFETCH(int, bands);
        QFETCH(QString, bandColumns);
        QFETCH(QString, columnBands);
        MusicFixture f;
        // The model is set before the bands are built, because it can replace the requested band
        // count. An empty name leaves the key count to decide.
        f.engine->setHidName(model);
        f.engine->initMusicRhythm(keyCount, bands, 30.0, 930.0);
        const int bandCount = f.engine->musicBars().size();
        QCOMPARE(joined(f.engine->musicBandColumns(), bandCount), bandColumns);
        // The real band count comes from the bars. The column table holds at least 22 entries, and
        // entries past the last band are zero.
        QCOMPARE(f.engine->musicBandColumns().size(), qMax(22, bandCount));
        for (int k = bandCount; k < f.engine->musicBandColumns().size(); ++k)
            QCOMPARE(f.engine->musicBandColumns().at(k), 0);
        QCOMPARE(joined(f.engine->musicColumnBands().values(), 22), columnBands);
        QCOMPARE(f.engine->keyCount(), keyCount);
    }

    // A 1920-byte delivery is 480 frames of 16-bit stereo. Nine deliveries, 17280 bytes, are the
    // first to pass 16384 bytes, one 4096-frame block. The test pins analyses at deliveries 9, 27
    // and 45, eighteen apart.
    void oneAnalysisInTenDeliveries()
    {
        MusicFixture f;
        f.start();
        QSignalSpy spectra(f.engine->musicAnalyser(), &SpectrumAnalyser::spectrumChanged);
        // 1920-byte deliveries: a tone on bin 20 in the 1st to 9th, on bin 40 in the 10th
        // to 18th, on bin 70 in the 19th to 27th, then silence.
        QList<int> analysedAt;
        for (int d = 1; d <= 50; ++d) {
            const int bin = d <= 9 ? 20 : d <= 18 ? 40 : d <= 27 ? 70 : 0;
            // The fourth argument grows by 480 per delivery, the frames already sent, so
            // consecutive blocks continue one sine rather than restarting it.
            const QByteArray block = bin
                ? FakeLoopbackSource::sineOnBin(bin, 480, 1.0, (d - 1) * 480)
                : FakeLoopbackSource::silence(480);
            QCOMPARE(block.size(), 1920);
            const int before = spectra.count();
            QVERIFY(f.source->deliver(block));
            if (spectra.count() > before)
                analysedAt.append(d);
            if (d == 27) {
                // Bytes from the 10th delivery on: the bin-40 tone alone.
                const auto s = qvariant_cast<FrequencySpectrum>(spectra.last().at(0));
                QVERIFY(s[40].clipped);
                QCOMPARE(s[20].amplitude, 0.0);
                QCOMPARE(s[70].amplitude, 0.0);
                const auto &bars = f.engine->musicBars();
                // Bin 40 is about 430.7 Hz (40 × 44100 / 4096). A full-scale tone sets its band's
                // bar to 1.0, and bar 4 carries the clip, while bar 2 is zero.
                QCOMPARE(bars[f.engine->musicBandOfFrequency(s[40].frequency)].value, 1.0);
                QVERIFY(bars[4].clipped);
                QCOMPARE(bars[2].value, 0.0);
            }
        }
        // Delivery 45 lies in the silent run and still triggers an analysis, so analyses follow
        // the byte count, not the content.
        QCOMPARE(analysedAt, (QList<int> { 9, 27, 45 }));
    }

    void oddAndEmptyBlocksDoNoHarm()
    {
        MusicFixture f;
        f.start();
        QSignalSpy spectra(f.engine->musicAnalyser(), &SpectrumAnalyser::spectrumChanged);
        // Empty, three-byte and 16383-byte blocks, none a whole number of 4-byte frames, must all
        // be accepted. One byte more after the analysis starts nothing new, and frames still run
        // afterwards.
        QVERIFY(f.source->deliver(QByteArray()));
        QVERIFY(f.source->deliver(QByteArray(3, '\x7f')));
        QVERIFY(f.source->deliver(QByteArray(16383, '\x01')));
        QCOMPARE(spectra.count(), 1); // 16386 bytes: over the threshold
        QVERIFY(f.source->deliver(QByteArray(1, '\x01')));
        QCOMPARE(spectra.count(), 1);
        f.keyFrames(3);
    }

    void levels_data()
    {
        // Steps sit at 0.1, 0.25, 0.4, 0.55 and 0.7, and each threshold is inclusive: 0.0999 gives
        // 0, 0.1 gives 1, and 0.7 and above give 5. Negative values and NaN give 0.
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("level");
        QTest::newRow("0.1") << 0.1 << 1;
        QTest::newRow("just below 0.1") << 0.0999 << 0;
        QTest::newRow("0.25") << 0.25 << 2;
        QTest::newRow("0.4") << 0.4 << 3;
        QTest::newRow("0.55") << 0.55 << 4;
        QTest::newRow("0.7") << 0.7 << 5;
        QTest::newRow("1.0") << 1.0 << 5;
        QTest::newRow("negative") << -0.5 << 0;
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 0;
    }
    void levels()
    {
        QFETCH(double, value);
        QFETCH(int, level);
        QCOMPARE(lightDealMain::musicLevel(value), level);
    }

    void barsLightRowsFromTheBottom_data()
    {
        // 0.9 is level 5 and lights all six rows. 0.3 lies between 0.25 and 0.4, which is level 2,
        // and lights three. 0.05 is level 0 and lights none.
        QTest::addColumn<double>("amplitude");
        QTest::addColumn<int>("rows");
        QTest::newRow("level 5") << 0.9 << 6;
        QTest::newRow("level 2") << 0.3 << 3;
        QTest::newRow("level 0") << 0.05 << 0;
    }
    void barsLightRowsFromTheBottom()
    {
        QFETCH(double, amplitude);
        QFETCH(int, rows);
        MusicFixture f;
        f.start();
        // In the 104-key layout band 0 covers columns 0 and 1, so those two rise and column 2
        // stays dark.
        f.engine->onSpectrumChanged(MusicFixture::tone(100.0, amplitude)); // band 0
        f.keyFrames();
        QCOMPARE(litRows(*f.engine, 0), rows);
        QCOMPARE(litRows(*f.engine, 1), rows);
        QCOMPARE(litRows(*f.engine, 2), 0);
        if (rows > 0) {
            // A full bottom key shows alpha 200 rather than 255. The top lit key shows red 255 ×
            // 230 / 256 = 229 in integer arithmetic.
            QCOMPARE(f.engine->keyColor(5, 0).alpha(), 200); // full keys, capped
            QCOMPARE(f.engine->keyColor(6 - rows, 0).red(), 255 * 230 / 256); // top fades
        }
    }

    void bandLimits()
    {
        MusicFixture f;
        f.start();
        FrequencySpectrum s(4096);
        s[2].frequency = 30.0; // the low limit: band 0
        s[2].amplitude = 0.8;
        s[3].frequency = 930.0; // the high limit: not counted
        s[3].amplitude = 0.9;
        s[4].frequency = 929.9; // just below: the last band
        s[4].amplitude = 0.3;
        s[4].clipped = true;
        // 30 Hz falls inside band 0. 930 Hz is outside every band, so its 0.9 never reaches bar
        // 10. 929.9 Hz lands in the last band with its clipped flag.
        f.engine->onSpectrumChanged(s);
        const auto &bars = f.engine->musicBars();
        QCOMPARE(bars.size(), 11);
        QCOMPARE(bars[0].value, 0.8);
        QCOMPARE(bars[10].value, 0.3);
        QVERIFY(bars[10].clipped);
        QCOMPARE(f.engine->musicBandOfFrequency(30.0), 0);
    }

    void barsSinkOneKeyAtATime()
    {
        MusicFixture f;
        f.start();
        f.engine->onSpectrumChanged(MusicFixture::tone(100.0, 0.9));
        f.keyFrames(11); // the top key fades out in 11 frames of 14 ms
        QCOMPARE(f.engine->keyFrameInterval(), 14);
        // 11 frames of 14 ms, 154 ms in all, take the top key from full to level 0. In that same
        // frame the key below starts fading at 230, while row 2 still holds 255.
        QCOMPARE(f.engine->keyState(0, 0).level, 0);
        QCOMPARE(f.engine->keyColor(0, 0).alpha(), 0);
        QCOMPARE(f.engine->keyState(1, 0).level, 230); // took over in the same frame
        QCOMPARE(f.engine->keyColor(1, 0), QColor(255 * 230 / 256, 0, 0, 200));
        QCOMPARE(f.engine->keyState(2, 0).level, 255);
        // The five remaining lit keys, at 11 frames each, empty the column.
        f.keyFrames(11 * 5);
        QCOMPARE(litRows(*f.engine, 0), 0);
    }

    void directionThreeNeverRaises()
    {
        MusicFixture f;
        f.start(3);
        f.engine->onSpectrumChanged(MusicFixture::tone(100.0, 1.0));
        f.keyFrames();
        QCOMPARE(litRows(*f.engine, 0), 0);
        // Back to direction 2 through a settings change: spectra raise the bars again.
        f.engine->storeKeyboardLightConfig(lightRecord(100, Qt::red, false, 2));
        f.engine->onSpectrumChanged(MusicFixture::tone(100.0, 1.0));
        f.keyFrames();
        QCOMPARE(litRows(*f.engine, 0), 6);
    }

    void fullColourColumns()
    {
        MusicFixture f;
        f.engine->setHidName("VK108"); // 22 bands on the 11-colour table
        f.engine->initMusicRhythm(108, 11, 30.0, 930.0);
        f.engine->setKeyboardLightConfig(lightRecord(100, Qt::red, true, 2));
        // The 108-key table has 11 colours for 22 columns, so column c takes colour c mod 11:
        // column 11 repeats colour 0 and column 21 shows colour 10.
        const LightTables::MusicColorTable table = LightTables::musicColorTable(108);
        QCOMPARE(table.count, 11);
        for (int c : { 0, 10, 11, 15, 21 })
            QCOMPARE(f.engine->keyState(3, c).color(), table.colors[c % 11].toColor());
        // Colours are assigned without any spectrum, while the key level stays 0.
        QCOMPARE(f.engine->keyState(0, 0).level, 0);
    }

    void outputPoll()
    {
        MusicFixture f;
        f.start();
        QVERIFY(f.engine->isMusicPollRunning());
        QCOMPARE(f.source->starts, 1);
        // Each call runs one poll by hand. The first only records the list, and an unchanged list
        // restarts nothing.
        f.engine->onAudioOutputDevListChanging(); // the first poll only records the name
        QCOMPARE(f.source->starts, 1);
        f.engine->onAudioOutputDevListChanging();
        QCOMPARE(f.source->starts, 1);
        f.outputs->names = QStringList { QString(QChar(0xFFFD)) + "x", "Headphones", "Speakers" };
        // A changed list stops and restarts the capture once. Polling the same list again does
        // nothing, and an empty list neither restarts nor stops it.
        f.engine->onAudioOutputDevListChanging(); // a new output: one restart
        QCOMPARE(f.source->stops, 1);
        QCOMPARE(f.source->starts, 2);
        f.engine->onAudioOutputDevListChanging();
        QCOMPARE(f.source->starts, 2);
        f.outputs->names = QStringList();
        f.engine->onAudioOutputDevListChanging(); // no output at all: nothing
        QCOMPARE(f.source->starts, 2);
        QVERIFY(f.source->isCapturing());
        // Enabling while the capture runs only sets the flag.
        f.engine->setMusicRhythmEnabled(true);
        QCOMPARE(f.source->starts, 2);
    }

    void failedStartShowsTheBackground()
    {
        MusicFixture f;
        f.source->startFails = true;
        f.start();
        // The source refuses to start, yet the poll keeps running and no row in any of the 22
        // columns lights.
        QVERIFY(!f.source->isCapturing());
        QVERIFY(f.engine->isMusicPollRunning());
        f.keyFrames(3);
        for (int c = 0; c < 22; ++c)
            QCOMPARE(litRows(*f.engine, c), 0);
        f.engine->setMusicRhythmEnabled(false);
        QVERIFY(!f.engine->isMusicPollRunning());
        // A change of output afterwards must not start capturing while the effect is off.
        f.source->startFails = false;
        f.outputs->names = QStringList { "Headphones" };
        // Waits 1100 ms of real event-loop time with a changed list and a source that would now
        // start. starts stays at 1, so nothing restarted capture while the effect was off.
        QTest::qWait(1100);
        QCOMPARE(f.source->starts, 1);
    }

    void disabledEffectTakesNothing()
    {
        MusicFixture f;
        f.start();
        f.engine->setMusicRhythmEnabled(false);
        // Disabling stops the capture once. Afterwards, 20 deliveries of 1920 bytes (38400 bytes)
        // give no spectrum, and a spectrum handed in directly leaves bar 0 at zero.
        QCOMPARE(f.source->stops, 1);
        QSignalSpy spectra(f.engine->musicAnalyser(), &SpectrumAnalyser::spectrumChanged);
        for (int i = 0; i < 20; ++i)
            f.engine->onSendCaptureAudioData(FakeLoopbackSource::sineOnBin(40, 480));
        QCOMPARE(spectra.count(), 0);
        f.engine->onSpectrumChanged(MusicFixture::tone(100.0, 1.0));
        QCOMPARE(f.engine->musicBars()[0].value, 0.0);
        f.keyFrames();
        QCOMPARE(litRows(*f.engine, 0), 0);
    }
};

QTEST_GUILESS_MAIN(TestMusicRhythm)
#include "test_musicrhythm.moc"
