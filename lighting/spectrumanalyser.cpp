/*
 * Turns a block of 16-bit PCM audio into a frequency spectrum. SpectrumAnalyser::calculate works
 * out the bytes per frame, marks itself Busy and calls the worker's calculateSpectrum directly.
 * The worker windows the samples, runs the FFT through FFTRealWrapper, turns bins into log-scaled
 * amplitudes and emits calculationComplete. Because both objects live in the same thread, that
 * signal reaches the analyser's slot at once. The slot forwards the result as spectrumChanged only
 * if the state is still Busy, and always resets it to Idle. The window weights are rebuilt on
 * construction and whenever the window kind changes.
 */
#include "spectrumanalyser.h"

#include "fftrealwrapper.h"

#include <QtEndian>

#include <cmath>

double pcmSampleToUnit(qint16 sample)
{
    // Dividing by 32768 maps -32768 to exactly -1.0 and 32767 to just under 1.0.
    return sample / 32768.0;
}

SpectrumAnalyserThread::SpectrumAnalyserThread(QObject *parent)
    : QObject(parent)
    , m_fft(new FFTRealWrapper)
    , m_window(SampleCount, 0.0f)
    , m_input(SampleCount, 0.0f)
    , m_output(SampleCount, 0.0f)
    , m_spectrum(SampleCount)
{
    // The window vector starts as zeros, so without this first fill every windowed sample would be
    // 0.
    calculateWindow();
}

SpectrumAnalyserThread::~SpectrumAnalyserThread()
{
    delete m_fft;
}

void SpectrumAnalyserThread::setWindowFunction(WindowFunction type)
{
    m_windowKind = type;
    calculateWindow();
}

void SpectrumAnalyserThread::calculateWindow()
{
    for (int i = 0; i < m_sampleCount; ++i) {
        float weight = 0.0f;
        switch (m_windowKind) {
        case NoWindow:
            weight = 1.0f;
            break;
        case HannWindow:
            // The denominator is 4095, so the weight is 0 at i = 0 and i = 4095 and close to 1 at
            // i = 2047 and 2048.
            weight = float(0.5 * (1.0 - std::cos(2.0 * M_PI * i / (m_sampleCount - 1))));
            break;
        }
        m_window[i] = weight;
    }
}

void SpectrumAnalyserThread::calculateSpectrum(
    const QByteArray &buffer, int inputFrequency, int bytesPerSample)
{
    const auto *bytes = reinterpret_cast<const uchar *>(buffer.constData());
    const qsizetype size = buffer.size();
    for (int i = 0; i < m_sampleCount; ++i) {
        // With 16-bit stereo, bytesPerSample is 4, so sample i comes from bytes 4i and 4i+1, which
        // is the first channel only.
        const qsizetype offset = qsizetype(i) * bytesPerSample;
        qint16 sample = 0;
        // A zero frame size, or a buffer too short to hold the sample, leaves it at 0 (silence).
        if (bytesPerSample > 0 && offset + 2 <= size)
            sample = qFromLittleEndian<qint16>(bytes + offset);
        m_input[i] = float(pcmSampleToUnit(sample)) * m_window[i];
    }

    // The loop below reads the real part of bin i at index i and its imaginary part at half + i;
    // bin half has no imaginary entry.
    m_fft->calculateFFT(m_output.data(), m_input.data());

    const int half = m_sampleCount / 2;
    // Starting at 2 means elements 0 and 1, and those above half, are never written and keep their
    // constructed values.
    for (int i = 2; i <= half; ++i) {
        const double re = m_output[i];
        const double im = i < half ? m_output[half + i] : 0.0;
        const double magnitude = std::sqrt(re * re + im * im);
        // The 0.15 scale means a magnitude of 1 gives 0.0, and only magnitudes above about 786
        // (e^(1/0.15)) reach 1.0.
        double amplitude = 0.15 * std::log(magnitude);
        FrequencySpectrum::Element &element = m_spectrum[i];
        // At 44100 Hz, bin 2 is 2 * 44100 / 4096 ≈ 21.5 Hz and bin 2048 is 22050 Hz.
        element.frequency = (i * double(inputFrequency)) / m_sampleCount;
        // Clipping is recorded before the clamp below, so an amplitude of 1.3 is marked clipped
        // and then stored as 1.0.
        element.clipped = amplitude > 1.0;
        // ln(0) is -inf: silence lands on 0.0 like any other quiet bin.
        if (!(amplitude > 0.0))
            amplitude = 0.0;
        element.amplitude = qMin(amplitude, 1.0);
    }
    emit calculationComplete(m_spectrum);
}

SpectrumAnalyser::SpectrumAnalyser(QObject *parent)
    : QObject(parent)
    , m_analysisThread(new SpectrumAnalyserThread(this))
{
    // The worker is a child of this analyser and shares its thread, so this default connection
    // makes a direct call.
    const bool connected
        = bool(connect(m_analysisThread, &SpectrumAnalyserThread::calculationComplete, this,
            &SpectrumAnalyser::calculationComplete));
    Q_ASSERT_X(connected, "SpectrumAnalyser", "CHECKED_CONNECT failed");
    // Q_ASSERT_X is compiled out in release builds; this keeps the variable from being reported as
    // unused there.
    Q_UNUSED(connected);
}

void SpectrumAnalyser::calculate(const QByteArray &buffer, const QAudioFormat &format)
{
    // Requests arriving while Busy or Cancelled are dropped, not queued.
    if (m_analysisState != Idle)
        return;
    // Bits per sample times channels, in bytes: for example 16-bit stereo gives 16 * 2 / 8 = 4.
    const int bytesPerSample = format.sampleSize() * format.channelCount() / 8;
    m_analysisState = Busy;
    m_analysisThread->calculateSpectrum(buffer, format.sampleRate(), bytesPerSample);
}

void SpectrumAnalyser::cancelCalculation()
{
    // Cancelled makes calculationComplete discard the result and still return to Idle.
    if (m_analysisState == Busy)
        m_analysisState = Cancelled;
}

void SpectrumAnalyser::calculationComplete(const FrequencySpectrum &spectrum)
{
    // The result reaches listeners only if the run was not cancelled while it was in progress.
    if (m_analysisState == Busy)
        emit spectrumChanged(spectrum);
    m_analysisState = Idle;
}
