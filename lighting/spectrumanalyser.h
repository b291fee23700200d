#pragma once

#include "frequencyspectrum.h"

#include <QAudioFormat>
#include <QByteArray>
#include <QObject>

#include <vector>

class FFTRealWrapper;

// Window applied to a block before its FFT.
enum WindowFunction {
    NoWindow = 0,
    HannWindow = 1,
};
Q_DECLARE_METATYPE(WindowFunction)

// Signed 16-bit PCM sample as a value in -1.0 .. 1.0.
double pcmSampleToUnit(qint16 sample);

// Turns a block of 4096 PCM samples into a spectrum: window, FFT, amplitude of bins 2..2048
// on a logarithmic scale. Runs in the thread of its analyser.
class SpectrumAnalyserThread : public QObject
{
    Q_OBJECT
public:
    static constexpr int SampleCount = 4096;

    explicit SpectrumAnalyserThread(QObject *parent = nullptr);
    ~SpectrumAnalyserThread() override;

    // The window weights (the first entries of the block the FFT sees are multiplied by them).
    const std::vector<float> &window() const { return m_window; }

public slots:
    void setWindowFunction(WindowFunction type);
    // Analyses the first channel of `buffer`: sample i is the signed 16-bit little-endian
    // value at byte i * bytesPerSample. Samples the buffer does not hold count as silence.
    void calculateSpectrum(const QByteArray &buffer, int inputFrequency, int bytesPerSample);

signals:
    void calculationComplete(const FrequencySpectrum &spectrum);

private:
    void calculateWindow();

    FFTRealWrapper *m_fft;
    const int m_sampleCount = SampleCount;
    WindowFunction m_windowKind = HannWindow;
    std::vector<float> m_window;
    std::vector<float> m_input;
    std::vector<float> m_output;
    FrequencySpectrum m_spectrum;
};

// Runs one spectrum analysis at a time; a request while one is in progress is dropped.
// The analysis runs in the caller's thread, so spectrumChanged is emitted before calculate
// returns.
class SpectrumAnalyser : public QObject
{
    Q_OBJECT
public:
    enum State { Idle = 0, Busy = 1, Cancelled = 2 };

    explicit SpectrumAnalyser(QObject *parent = nullptr);

    void calculate(const QByteArray &buffer, const QAudioFormat &format);
    // A running analysis completes without a result; nothing happens when idle.
    void cancelCalculation();
    State state() const { return m_analysisState; }

signals:
    void spectrumChanged(const FrequencySpectrum &spectrum);

private slots:
    void calculationComplete(const FrequencySpectrum &spectrum);

private:
    SpectrumAnalyserThread *m_analysisThread;
    State m_analysisState = Idle;
};
