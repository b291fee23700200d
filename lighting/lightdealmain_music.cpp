// Musical Rhythm (effect 100): the sound the computer plays, captured from the default
// output, analysed one block in ten, folded into frequency bands, and shown as a bar per
// band on the key columns, rising from the bottom row and sinking one key at a time.
#include "lightdealmain.h"

#include "lightcolortables.h"
#include "modeltraits.h"

#include <QDebug>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include "debuglines.h"

namespace {

constexpr int kMusicRhythmCode = 100;
constexpr int kAnalysisBytes = 16384; // 4096 stereo 16-bit frames
constexpr int kAnalysisEvery = 10;
constexpr int kPollIntervalMs = 1000;
constexpr int kFadeStep = 25;

// Key columns the layout of a key-count code spans.
int musicColumnCount(int keyCount)
{
    switch (keyCount) {
    case 34:
        return 7;
    case 61:
    case 62:
    case 63:
    case 65:
        return 15;
    case 68:
    case 69:
    case 84:
        return 16;
    case 82:
    case 83:
        return 17;
    case 87:
    case 88:
    case 91:
        return 18;
    case 98:
        return 19;
    default:
        return 22;
    }
}

// The band count a model's own data gives, or `fallback`. The model list may carry it as
// "musicBandCount"; the two models with their own count have it here too.
int modelBandCount(const QString &model, int fallback)
{
    const QJsonValue value = ModelTraits::shipped().properties(model).value("musicBandCount");
    if (value.isDouble() && value.toInt() > 0)
        return value.toInt();
    if (model == QLatin1String("VK61"))
        return 7;
    if (model == QLatin1String("VK108"))
        return 22;
    return fallback;
}

} // namespace

void lightDealMain::setUpMusic()
{
    m_audioFormat.setSampleRate(44100);
    m_audioFormat.setChannelCount(2);
    m_audioFormat.setSampleSize(16);
    m_audioFormat.setCodec(QStringLiteral("audio/pcm"));
    m_audioFormat.setByteOrder(QAudioFormat::LittleEndian);
    m_audioFormat.setSampleType(QAudioFormat::SignedInt);

    qRegisterMetaType<FrequencySpectrum>("FrequencySpectrum");
    qRegisterMetaType<WindowFunction>("WindowFunction");
    connect(&m_spectrumAnalyser, &SpectrumAnalyser::spectrumChanged, this,
        &lightDealMain::onSpectrumChanged);

    m_audioDevicePollTimer = new QTimer(this);
    m_audioDevicePollTimer->setInterval(kPollIntervalMs);
    connect(m_audioDevicePollTimer, &QTimer::timeout, this,
        &lightDealMain::onAudioOutputDevListChanging);

    setMusicAudioSources(nullptr, nullptr);
}

void lightDealMain::setMusicAudioSources(
    std::unique_ptr<LoopbackSource> source, std::unique_ptr<AudioOutputDevices> outputs)
{
    m_audioCapture.reset(); // stops a running capture
    m_audioCapture = std::make_unique<DSoundCardAudioCapture>(std::move(source));
    // The capture emits on its own thread: the blocks arrive here queued, as owned copies.
    connect(m_audioCapture.get(), &DSoundCardAudioCapture::sigSendCaptureAudioData, this,
        &lightDealMain::onSendCaptureAudioData);
    m_audioOutputs = outputs ? std::move(outputs) : AudioOutputDevices::create();
}

bool lightDealMain::isMusicPollRunning() const
{
    return m_audioDevicePollTimer->isActive();
}

void lightDealMain::takeMusicDirection()
{
    if (m_keyConfig.ledDirection == 2)
        m_musicBarsFollow = true;
    else if (m_keyConfig.ledDirection == 3)
        m_musicBarsFollow = false;
}

void lightDealMain::initMusicRhythm(int keyCount, int bandCount, double lowHz, double highHz)
{
    const int bands = std::max(0, modelBandCount(m_hidName, bandCount));
    setKeyCount(keyCount);
    m_musicBars = QVector<MusicBar>(bands);
    m_musicLowFreq = lowHz;
    m_musicHighFreq = highHz;
    m_bandColumns.clear();
    m_columnBand.clear();

    const int columns = musicColumnCount(keyCount);
    if (bands > 0) {
        const int q = columns / bands;
        const int r = columns % bands;
        // The wider bands sit in the middle.
        const int start = bands / 2 - r / 2;
        for (int k = 0; k < bands; ++k)
            m_bandColumns.append(r != 0 && k >= start && k < start + r ? q + 1 : q);
    }
    while (m_bandColumns.size() < GridColumns)
        m_bandColumns.append(0);

    int column = 0;
    for (int k = 0; k < m_bandColumns.size() && column < GridColumns; ++k) {
        for (int j = 0; j < m_bandColumns.at(k) && column < GridColumns; ++j)
            m_columnBand.insert(column++, k);
    }
    while (column < GridColumns)
        m_columnBand.insert(column++, 0);
    qCDebug(velmarkDebug) << "------------- Init [Musical Rhythm] Over ---------------";
}

void lightDealMain::setMusicRhythmEnabled(bool on)
{
    if (on) {
        m_musicEnabled = true;
        if (m_audioCapture->isCapturing())
            return;
        m_audioOutputName.clear();
        m_audioDevicePollTimer->start();
        clearLed_WaveFullColor_TabSaveUpdateAll();
        m_spectrumAnalyser.cancelCalculation();
        m_audioCapture->startCapture(); // a failed start shows the background until a
                                        // change of output tries again
        return;
    }
    m_musicEnabled = false;
    // The poll stops even when the capture never started, so a later change of output
    // cannot start capturing while the effect is off.
    m_audioDevicePollTimer->stop();
    if (!m_audioCapture->isCapturing())
        return;
    m_audioCapture->stopCapture();
    m_spectrumAnalyser.cancelCalculation();
    clearLed_WaveFullColor_TabSaveUpdateAll();
}

void lightDealMain::onSendCaptureAudioData(QByteArray data)
{
    if (!m_musicEnabled)
        return;
    m_audioBuffer.append(data);
    if (m_audioBuffer.size() <= kAnalysisBytes)
        return;
    if (m_analysisCounter == 0) {
        // The whole buffer goes: the next analysis sees only bytes delivered after it.
        const QByteArray block = m_audioBuffer.left(kAnalysisBytes);
        m_audioBuffer.clear();
        m_spectrumAnalyser.calculate(block, m_audioFormat);
        qCDebug(velmarkDebug).noquote() << "-------------------------*** onSendCaptureAudioData [Runing "
                              "Deal] ***-------------------------";
    }
    m_analysisCounter = (m_analysisCounter + 1) % kAnalysisEvery;
}

int lightDealMain::musicBandOfFrequency(double f) const
{
    const int bands = m_musicBars.size();
    if (bands <= 0 || !(m_musicHighFreq > m_musicLowFreq))
        return -1;
    return int((f - m_musicLowFreq) / ((m_musicHighFreq - m_musicLowFreq) / bands));
}

void lightDealMain::onSpectrumChanged(const FrequencySpectrum &spectrum)
{
    if (!m_musicEnabled)
        return;
    m_spectrum = spectrum;
    std::fill(m_musicBars.begin(), m_musicBars.end(), MusicBar());
    for (const FrequencySpectrum::Element &e : spectrum) {
        if (!(e.frequency >= m_musicLowFreq && e.frequency < m_musicHighFreq))
            continue;
        const int k = musicBandOfFrequency(e.frequency);
        if (k < 0 || k >= m_musicBars.size())
            continue;
        MusicBar &bar = m_musicBars[k];
        bar.value = std::max(bar.value, e.amplitude);
        bar.clipped = bar.clipped || e.clipped;
    }
    applyMusicLevels();
}

int lightDealMain::musicLevel(double v)
{
    if (!(v >= 0.1)) // below, negative and not-a-number
        return 0;
    if (v < 0.25)
        return 1;
    if (v < 0.4)
        return 2;
    if (v < 0.55)
        return 3;
    if (v < 0.7)
        return 4;
    return 5;
}

void lightDealMain::applyMusicLevels()
{
    int first = 0;
    for (int k = 0; k < m_musicBars.size(); ++k) {
        const int level = musicLevel(m_musicBars.at(k).value);
        const int n = m_bandColumns.value(k);
        if (n > 0 && m_musicBarsFollow)
            setMusicColumnLevel(level, first, n);
        first += n;
    }
}

void lightDealMain::setMusicColumnLevel(int level, int firstColumn, int columnCount)
{
    const int last = std::min(firstColumn + columnCount, int(GridColumns));
    for (int i = 0; i < GridRows; ++i) {
        const int row = GridRows - 1 - i;
        for (int c = std::max(firstColumn, 0); c < last; ++c) {
            LedState &s = m_keyStates[row][c];
            if (i > level) {
                s.level = 0;
                s.stage = 0;
                s.spare = 0;
            } else {
                s.level = 255;
                s.stage = i == level ? 2 : 0;
                s.spare = level;
            }
        }
    }
}

void lightDealMain::initMusicalRhythm()
{
    const LightTables::MusicColorTable table = LightTables::musicColorTable(m_keyCount);
    for (int c = 0; c < GridColumns; ++c) {
        QColor color = keyForeground();
        // A band beyond the table (22 bands on the 11-colour table) wraps round it.
        if (m_keyColorful && table.count > 0)
            color = table.colors[m_columnBand.value(c) % table.count].toColor();
        for (int r = 0; r < GridRows; ++r) {
            LedState s = LedState::make(color, 0, 0, 0);
            s.spare = 0;
            m_keyStates[r][c] = s;
        }
    }
    publishKeyStates(kMusicRhythmCode);
}

void lightDealMain::stepMusicalRhythm()
{
    const QColor bg = keyBackground();
    const bool blackBackground = LightSteps::isBlack(bg);
    for (int r = 0; r < GridRows; ++r) {
        for (int c = 0; c < GridColumns; ++c) {
            LedState &s = m_keyStates[r][c];
            if (LightSteps::stepLevel(&s.level, kFadeStep, s.stage) == 2) {
                s.stage = 0;
                // The key below starts fading in this same pass.
                if (r < GridRows - 1)
                    m_keyStates[r + 1][c].stage = 2;
            }
            const int a = s.spare == 0 ? 0 : s.level;
            const QColor out(LightSteps::blendChannel(s.red, bg.red(), a),
                LightSteps::blendChannel(s.green, bg.green(), a),
                LightSteps::blendChannel(s.blue, bg.blue(), a));
            int alpha = 180;
            if (blackBackground)
                alpha = LightSteps::isBlack(out) ? 0 : std::min(int(s.level), 200);
            outputKey(r, c, out, alpha);
        }
    }
}

void lightDealMain::onAudioOutputDevListChanging()
{
    // The first usable output is the one followed; a name the system could not decode
    // (it begins with the replacement character) is not a usable one.
    const QStringList names = m_audioOutputs->outputNames();
    const auto found = std::find_if(names.begin(), names.end(),
        [](const QString &name) { return !name.isEmpty() && !name.startsWith(QChar(0xFFFD)); });
    if (found == names.end())
        return;
    const QString name = *found;
    m_audioDeviceChanged = !m_audioOutputName.isEmpty() && name != m_audioOutputName;
    if (m_audioDeviceChanged) {
        m_audioCapture->stopCapture();
        m_spectrumAnalyser.cancelCalculation();
        m_audioCapture->startCapture();
    }
    m_audioOutputName = name;
}
