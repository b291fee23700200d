// Spectrum analysis of captured PCM: FFT output layout, window, amplitudes, analyser states.
#include "fakeloopbacksource.h"
#include "fftrealwrapper.h"
#include "spectrumanalyser.h"

#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <vector>

namespace {

QAudioFormat pcmFormat(int channels)
{
    // 44100 Hz, 16-bit signed little-endian PCM. A frame takes 2 bytes per channel, and 4096
    // points give 44100 / 4096 ≈ 10.7666 Hz per bin.
    QAudioFormat format;
    format.setSampleRate(44100);
    format.setChannelCount(channels);
    format.setSampleSize(16);
    format.setCodec("audio/pcm");
    format.setByteOrder(QAudioFormat::LittleEndian);
    format.setSampleType(QAudioFormat::SignedInt);
    return format;
}

// Runs one analysis and returns its spectrum.
FrequencySpectrum analyse(const QByteArray &pcm, int channels = 2)
{
    SpectrumAnalyser analyser;
    FrequencySpectrum result;
    // The result is read right after calculate returns, so this relies on spectrumChanged arriving
    // during the call. Without a signal, the default-constructed spectrum comes back.
    QObject::connect(&analyser, &SpectrumAnalyser::spectrumChanged,
        [&](const FrequencySpectrum &s) { result = s; });
    analyser.calculate(pcm, pcmFormat(channels));
    return result;
}

// Stereo PCM whose left channel carries a sine on `leftBin` and whose right channel one on
// `rightBin`.
QByteArray twoChannelSines(int leftBin, int rightBin)
{
    const QByteArray left = FakeLoopbackSource::sineOnBin(leftBin, 4096);
    const QByteArray right = FakeLoopbackSource::sineOnBin(rightBin, 4096);
    QByteArray pcm = left;
    // A stereo frame is 4 bytes: the left sample in bytes 0 and 1, the right in bytes 2 and 3.
    // Copying bytes 2 and 3 of every frame from the right tone leaves the left tone intact; frame
    // 5, for example, takes bytes 22 and 23.
    for (int i = 0; i < 4096; ++i) {
        pcm[i * 4 + 2] = right[i * 4 + 2];
        pcm[i * 4 + 3] = right[i * 4 + 3];
    }
    return pcm;
}

} // namespace

class TestSpectrumAnalyser : public QObject
{
    Q_OBJECT
private slots:
    void fftOutputLayout()
    {
        // Index 2048 = n / 2 is the Nyquist bin, so n is 4096. Real parts fill out[0..2048] and
        // imaginary parts sit at 2048 + k, unscaled: a constant 1 sums to n in bin 0, and a unit
        // cosine gives n / 2.
        constexpr int n = FFTRealWrapper::Points;
        FFTRealWrapper fft;
        std::vector<float> in(n), out(n);

        // A constant lands in bin 0, unscaled.
        std::fill(in.begin(), in.end(), 1.0f);
        fft.calculateFFT(out.data(), in.data());
        QCOMPARE(qRound(out[0]), n);
        QCOMPARE(qRound(out[5]), 0);

        // Alternating signs are the Nyquist bin, which has no imaginary part.
        for (int i = 0; i < n; ++i)
            in[i] = (i % 2) ? -1.0f : 1.0f;
        fft.calculateFFT(out.data(), in.data());
        QCOMPARE(qRound(out[2048]), n);

        // A cosine on bin 7 is a real part, a sine an imaginary part at 2048 + 7.
        for (int i = 0; i < n; ++i)
            in[i] = float(std::cos(2 * M_PI * 7 * i / n));
        fft.calculateFFT(out.data(), in.data());
        QCOMPARE(qRound(out[7]), n / 2);
        QCOMPARE(qRound(out[2048 + 7]), 0);
        for (int i = 0; i < n; ++i)
            in[i] = float(std::sin(2 * M_PI * 7 * i / n));
        fft.calculateFFT(out.data(), in.data());
        QCOMPARE(qRound(out[7]), 0);
        QCOMPARE(qRound(std::abs(out[2048 + 7])), n / 2);
    }

    void windowWeights()
    {
        SpectrumAnalyserThread analysis;
        // A 4096-point Hann window: zero at both ends, near 1 in the middle and 0.5 at a quarter.
        // window() returns a reference that setWindowFunction rewrites in place, so w reflects
        // each switch.
        const std::vector<float> &w = analysis.window();
        QCOMPARE(int(w.size()), 4096);
        QCOMPARE(w[0], 0.0f);
        QCOMPARE(w[4095], 0.0f);
        QVERIFY(w[2047] > 0.9999f && w[2048] > 0.9999f);
        QVERIFY(qAbs(w[1024] - 0.5f) < 0.001f);
        analysis.setWindowFunction(NoWindow);
        QVERIFY(std::all_of(w.begin(), w.end(), [](float x) { return x == 1.0f; }));
        analysis.setWindowFunction(HannWindow);
        QCOMPARE(w[0], 0.0f);
    }

    void sineOnBin_data()
    {
        QTest::addColumn<int>("bin");
        QTest::addColumn<double>("amplitude");
        QTest::addColumn<double>("expected");
        QTest::addColumn<bool>("clipped");
        // Full scale: magnitude 4096/2 x 0.5 (Hann) = 1024, 0.15 ln 1024 = 1.04.
        QTest::newRow("bin 3, full scale") << 3 << 1.0 << 1.0 << true;
        QTest::newRow("bin 40, full scale") << 40 << 1.0 << 1.0 << true;
        QTest::newRow("bin 2047, full scale") << 2047 << 1.0 << 1.0 << true;
        // A tenth of full scale: 0.15 ln 102.4 = 0.694.
        QTest::newRow("bin 40, a tenth") << 40 << 0.1 << 0.694 << false;
    }
    void sineOnBin()
    {
        QFETCH(int, bin);
        QFETCH(double, amplitude);
        QFETCH(double, expected);
        QFETCH(bool, clipped);
        const FrequencySpectrum s = analyse(FakeLoopbackSource::sineOnBin(bin, 4096, amplitude));
        QCOMPARE(s.count(), 4096);
        QVERIFY2(qAbs(s[bin].amplitude - expected) < 0.005,
            qPrintable(QString::number(s[bin].amplitude)));
        QCOMPARE(s[bin].clipped, clipped);
        QCOMPARE(s[bin].phase, 0.0);
        // Far from the tone the window leaves nothing.
        const int far = bin > 1000 ? bin - 300 : bin + 300;
        QCOMPARE(s[far].amplitude, 0.0);
        QVERIFY(!s[far].clipped);
    }

    void frequenciesAndUntouchedElements()
    {
        const FrequencySpectrum s = analyse(FakeLoopbackSource::sineOnBin(100, 4096));
        for (int i : { 2, 3, 100, 1000, 2047, 2048 })
            QVERIFY(qAbs(s[i].frequency - i * 10.7666) < 0.0001 * i);
        QCOMPARE(s[2048].frequency, 22050.0);
        for (int i : { 0, 1, 2049, 3000, 4095 }) {
            QCOMPARE(s[i].frequency, 0.0);
            QCOMPARE(s[i].amplitude, 0.0);
            QVERIFY(!s[i].clipped);
        }
    }

    void silenceAndShortBlocks_data()
    {
        QTest::addColumn<QByteArray>("pcm");
        // Silence, no bytes, a lone byte short of a sample, and 16383 zero bytes ending mid-frame
        // must each still give a full 4096-element spectrum of zero amplitudes.
        QTest::newRow("silence") << FakeLoopbackSource::silence(4096);
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("one odd byte") << QByteArray(1, '\x7f');
        QTest::newRow("odd-sized silence") << QByteArray(16383, '\0');
    }
    void silenceAndShortBlocks()
    {
        QFETCH(QByteArray, pcm);
        const FrequencySpectrum s = analyse(pcm);
        QCOMPARE(s.count(), 4096);
        for (const FrequencySpectrum::Element &e : s) {
            QCOMPARE(e.amplitude, 0.0);
            QVERIFY(!e.clipped);
        }
    }

    void shortBlockCountsMissingSamplesAsSilence()
    {
        // Half a block of full-scale sine: the tone is there, weaker than a whole block.
        const FrequencySpectrum s = analyse(FakeLoopbackSource::sineOnBin(40, 2048));
        // Half the samples give roughly half the magnitude: 0.15 ln 512 ≈ 0.94, which is over 0.8
        // but not clipped.
        QVERIFY(s[40].amplitude > 0.8);
        QVERIFY(!s[40].clipped);
    }

    void firstChannelOnly()
    {
        // A stereo block contributes its left channel; read as mono, the interleaved
        // samples would smear both tones.
        const QByteArray pcm = twoChannelSines(30, 300);
        const FrequencySpectrum stereo = analyse(pcm, 2);
        QVERIFY(stereo[30].clipped);
        QCOMPARE(stereo[300].amplitude, 0.0);
        const FrequencySpectrum mono = analyse(pcm, 1);
        QVERIFY(!mono[30].clipped);
    }

    void busyAnalyserDropsRequests()
    {
        SpectrumAnalyser analyser;
        const QByteArray pcm = FakeLoopbackSource::sineOnBin(40, 4096);
        int nested = 0;
        QSignalSpy spy(&analyser, &SpectrumAnalyser::spectrumChanged);
        // The handler runs inside the first calculate while the state is Busy. Its nested
        // calculate must be dropped, so the spy counts 1, not 2, and the analyser is Idle once the
        // outer call returns.
        connect(&analyser, &SpectrumAnalyser::spectrumChanged, this, [&] {
            ++nested;
            QCOMPARE(analyser.state(), SpectrumAnalyser::Busy);
            analyser.calculate(pcm, pcmFormat(2)); // while busy: dropped
        });
        analyser.calculate(pcm, pcmFormat(2));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(nested, 1);
        QCOMPARE(analyser.state(), SpectrumAnalyser::Idle);

        // Cancelling an idle analyser changes nothing. A later calculate still runs and reports
        // the bin-40 tone as clipped.
        analyser.cancelCalculation(); // idle: nothing to cancel
        QCOMPARE(analyser.state(), SpectrumAnalyser::Idle);
        analyser.calculate(pcm, pcmFormat(2));
        QCOMPARE(spy.count(), 2);
        QVERIFY(qvariant_cast<FrequencySpectrum>(spy.at(1).at(0))[40].clipped);
    }
};

QTEST_GUILESS_MAIN(TestSpectrumAnalyser)
#include "test_spectrumanalyser.moc"
