// Mouse DPI levels, sniper level and report rate sent to the mouse.
#include "ddevicepage.h"

#include "dmouseconfigview.h"
#include "dmousepage.h"
#include "hidcmdframe.h"
#include "mainhidinterface.h"
#include "xmlinterface.h"

#include <QDebug>
#include <QFile>
#include "debuglines.h"

namespace {
// Goes into byte 1 of every report that buildDpiReport builds.
constexpr unsigned char kDpiCommand = 0x41;
constexpr unsigned char kRateCommand = 0x46;
// While the sniper key is held, onMouseDpiInfoSet sends this in place of the saved using index, so
// byte 6 of the report becomes 5.
constexpr int kSniperLevel = 6;
} // namespace

void DDevicePage::initDpiCodeMap()
{
    // Builds 49 entries, 200 to 5000 in steps of 100, using integer division: 200 gives 178/43 =
    // 4, 1000 gives 978/43 = 22, and 5000 gives 4978/43 = 115.
    for (int dpi = 200; dpi <= 5000; dpi += 100)
        m_dpiCodeMap.insert(dpi, (dpi - 22) / 43);
}

QByteArray DDevicePage::buildDpiReport(
    int usingIndex, const QList<DpiConfigInfo> &levels, const QMap<int, int> &dpiCodes)
{
    // Layout: byte 0 is 1, byte 1 is the command, byte 5 is fixed, byte 6 is the zero-based active
    // level, six bytes per level follow from offset 7, then a closing 1.
    QByteArray report(MainHidInterFace::ReportSize, '\0');
    report[0] = 1;
    report[1] = char(kDpiCommand);
    report[5] = 0x26;
    // A hand-edited level below 1 would wrap to 255: it counts as the first level.
    report[6] = char(qMax(1, usingIndex) - 1);
    int offset = 7;
    // Nine levels end at offset 60 and the closing byte at 61; more do not fit.
    const int count = qMin(int(levels.size()), MaxDpiLevelsInReport);
    for (int i = 0; i < count; ++i) {
        const DpiConfigInfo &level = levels.at(i);
        report[offset++] = char(level.selectStatus);
        // A DPI missing from the map, such as 250, is sent as code 0.
        report[offset++] = char(dpiCodes.value(level.dpiX, 0));
        report[offset++] = char(dpiCodes.value(level.dpiY, 0));
        report[offset++] = char(level.dpiColorR);
        report[offset++] = char(level.dpiColorG);
        report[offset++] = char(level.dpiColorB);
    }
    // The closing byte sits right after the last level. With two levels the levels fill offsets 7
    // to 18 and this lands on 19; with no levels it lands on 7.
    report[offset] = 1;
    return report;
}

QByteArray DDevicePage::buildRateReport(int rateIndex)
{
    static const char codes[] = { 8, 4, 2, 1 };
    QByteArray report(MainHidInterFace::ReportSize, '\0');
    report[0] = 1;
    report[1] = char(kRateCommand);
    report[5] = 1;
    // An index from 0 to 3 picks its code, so index 2 sends 2. Any other index sends 0.
    report[6] = rateIndex >= 0 && rateIndex < 4 ? codes[rateIndex] : 0;
    return report;
}

void DDevicePage::onMouseDpiInfoSet()
{
    const QByteArray path = QFile::encodeName(m_profileFilePath);
    const QByteArray key = QByteArray::number(m_currentProfileIndex);
    int usingIndex = 1;
    QList<DpiConfigInfo> levels;
    // Without m_xml the report holds level 1 and no levels.
    if (m_xml) {
        usingIndex = m_xml->readDpiUsingIndex(path.constData(), key.constData());
        m_xml->listDpiItems(path.constData(), key.constData(), levels);
    }
    if (m_sniperActive)
        usingIndex = kSniperLevel;
    QByteArray report = buildDpiReport(usingIndex, levels, m_dpiCodeMap);
    // A missing transport counts as -1, so it is logged as a failure.
    const int result = m_hidInterface ? m_hidInterface->writeHidCmd(
                           reinterpret_cast<unsigned char *>(report.data()), report.size())
                                      : -1;
    if (result < 0)
        qCDebug(velmarkDebug).noquote() << "USB serial port [Write DPI] Failed ...";
    else
        qCDebug(velmarkDebug).noquote() << "USB serial port [Write DPI] Successful ...";
}

void DDevicePage::onCurIndexChanged_MouseRateNumIndex(int valueNum)
{
    // The rate is stored in the profile before the write, so it stays saved even when the write
    // fails.
    if (m_xml)
        m_xml->writeFunctionFeature(QFile::encodeName(m_profileFilePath).constData(),
            QByteArray::number(m_currentProfileIndex).constData(), 0, valueNum);
    QByteArray report = buildRateReport(valueNum);
    const int result = m_hidInterface ? m_hidInterface->writeHidCmd(
                           reinterpret_cast<unsigned char *>(report.data()), report.size())
                                      : -1;
    if (result < 0)
        qCDebug(velmarkDebug).noquote() << "USB serial port [Mouse RateReturn] Failed ...";
    else
        qCDebug(velmarkDebug).noquote() << "USB serial port [Mouse RateReturn] Successful ...";
}

void DDevicePage::onMouseTriggeredDPIkey()
{
    m_mouseConfigView->switchToNextDpiLevel();
}

void DDevicePage::onMouseActivatesSniperKey(bool active)
{
    // The flag is set before the resend so onMouseDpiInfoSet picks kSniperLevel. Releasing the key
    // resends the saved level.
    m_sniperActive = active;
    onMouseDpiInfoSet();
}

void DDevicePage::onMouseInfoAlreadyLoad()
{
    // X/Y is enabled only when the mouse page exists and reports exactly 1.
    m_mouseConfigView->setEnableXYSupported(m_mousePage && m_mousePage->getSupportEnableXY() == 1);
}
