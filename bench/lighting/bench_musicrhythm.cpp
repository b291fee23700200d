// Musical Rhythm costs: one spectrum analysis of a captured block, and the CPU a running
// loopback capture of silence takes (against a private null-sink sound server).
#include "dsoundcardaudiocapture.h"
#include "fakeaudiooutputdevices.h"
#include "fakeloopbacksource.h"
#include "lightdealmain.h"
#include "lightticker.h"
#include "nullsinkserver.h"
#include "spectrumanalyser.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <thread>

namespace {

QAudioFormat stereoPcm()
{
    QAudioFormat format;
    format.setSampleRate(44100);
    format.setChannelCount(2);
    format.setSampleSize(16);
    format.setCodec("audio/pcm");
    format.setByteOrder(QAudioFormat::LittleEndian);
    format.setSampleType(QAudioFormat::SignedInt);
    return format;
}

double processCpuSeconds()
{
    timespec ts {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

// Window, FFT and the 2047 magnitudes of one 16384-byte block.
void BM_SpectrumAnalysis(benchmark::State &state)
{
    SpectrumAnalyser analyser;
    const QByteArray block = FakeLoopbackSource::sineOnBin(40, 4096);
    const QAudioFormat format = stereoPcm();
    int spectra = 0;
    QObject::connect(&analyser, &SpectrumAnalyser::spectrumChanged, [&] { ++spectra; });
    for (auto _ : state)
        analyser.calculate(block, format);
    benchmark::DoNotOptimize(spectra);
}
BENCHMARK(BM_SpectrumAnalysis)->Unit(benchmark::kMicrosecond);

colorInfoData musicRecord()
{
    colorInfoData c;
    c.ledType = 100;
    c.ledBrightness = 4;
    c.ledModeR = 255;
    c.ledModeType = 1;
    c.ledDirection = 2;
    return c;
}

// An engine running Musical Rhythm on manual tickers with scripted audio sources.
struct MusicEngine
{
    MusicEngine()
        : engine(nullptr, &tickers)
    {
        engine.setMusicAudioSources(
            std::make_unique<FakeLoopbackSource>(), std::make_unique<FakeAudioOutputDevices>());
        engine.setSpeedAndBrightnessLevels(4, 4, 4, 4);
        engine.initMusicRhythm(104, 11, 30.0, 930.0);
        engine.setKeyboardLightConfig(musicRecord());
        engine.setMusicRhythmEnabled(true);
    }
    ManualLightTickerFactory tickers;
    lightDealMain engine;
};

// The whole analysis of one block as the effect runs it: window, FFT, 2047 magnitudes and
// the fold of the spectrum into the 11 bands with their bar levels.
void BM_AnalysisWithBandFold(benchmark::State &state)
{
    MusicEngine m;
    SpectrumAnalyser analyser;
    QObject::connect(&analyser, &SpectrumAnalyser::spectrumChanged, &m.engine,
        &lightDealMain::onSpectrumChanged);
    const QByteArray block = FakeLoopbackSource::sineOnBin(40, 4096);
    const QAudioFormat format = stereoPcm();
    for (auto _ : state)
        analyser.calculate(block, format);
    benchmark::DoNotOptimize(m.engine.musicBars().constData());
}
BENCHMARK(BM_AnalysisWithBandFold)->Unit(benchmark::kMicrosecond);

// One key frame of effect 100 (132 keys faded, blended, darkened), bars raised again every
// eleventh frame as spectra would.
void BM_MusicFrameStep(benchmark::State &state)
{
    MusicEngine m;
    FrequencySpectrum loud(4096);
    for (int i = 3; i < 87; ++i) {
        loud[i].frequency = i * 44100.0 / 4096;
        loud[i].amplitude = 0.3 + 0.008 * i;
    }
    ManualLightTicker *ticker = m.tickers.ticker("key");
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % 11 == 0) {
            state.PauseTiming();
            m.engine.onSpectrumChanged(loud);
            state.ResumeTiming();
        }
        ticker->fire();
    }
    benchmark::DoNotOptimize(m.engine.keyColor(5, 0).rgba());
}
BENCHMARK(BM_MusicFrameStep)->Unit(benchmark::kMicrosecond);

// Process CPU while a capture of the null sink's silence runs for one second, as a
// percentage of one core (counter "cpu_percent").
void BM_CaptureSilenceCpu(benchmark::State &state)
{
    if (!NullSinkServer::available()) {
        state.SkipWithError("the sound server program is not installed");
        return;
    }
    NullSinkServer server;
    if (!server.start()) {
        state.SkipWithError("the sound server did not start");
        return;
    }
    DSoundCardAudioCapture capture;
    // Blocks are taken on the capture thread itself, as a receiver in the GUI thread would.
    QObject::connect(&capture, &DSoundCardAudioCapture::sigSendCaptureAudioData,
        [](const QByteArray &b) { benchmark::DoNotOptimize(b.size()); });
    double cpu = 0, wall = 0;
    for (auto _ : state) {
        if (capture.startCapture() != 0) {
            state.SkipWithError("capture did not start");
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(200)); // settle
        const double cpu0 = processCpuSeconds();
        const auto wall0 = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(std::chrono::seconds(1));
        cpu += processCpuSeconds() - cpu0;
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
        capture.stopCapture();
        QCoreApplication::processEvents();
    }
    state.counters["cpu_percent"] = wall > 0 ? 100.0 * cpu / wall : 0;
}
BENCHMARK(BM_CaptureSilenceCpu)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // The private server's socket lives in a runtime folder of its own.
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
