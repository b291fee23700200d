// Onboard editor: the download of the selected configuration into the keyboard. Key-data
// reports are queued without waiting; each macro report waits for the keyboard's echo of
// the one before it, with up to three resends.
#include "ddevicepage.h"
#include "ui_ddevicepage.h"

#include "ddevicekeyboardlink.h"
#include "donboardpage.h"
#include "mainhidinterface.h"
#include "onboarddownload.h"
#include "softkeyboardbutcustom.h"
#include "xmlinterface.h"
#include "xmltext.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include "debuglines.h"

namespace {

// Each attempt in awaitOnboardAck waits up to m_onboardAckWaitMs, so a keyboard that never answers
// fails the run after four waits.
constexpr int kAttempts = 4; // one send and three resends
// A fixed pause, not ended by an echo, between the key-data and macro reports and the empty-slot
// reports.
constexpr int kPauseMs = 400;

} // namespace

void DDevicePage::onRuningOnboard0x19Cmd()
{
    // Set when the keyboard echoes a macro report; the waits read it, and writeOnboardPacket
    // clears it before each send.
    m_onboard.m_isOnboard0x19Ack = true;
}

void DDevicePage::onRuningOnboard0x18Cmd()
{
    m_onboard.m_isOnboard0x18Ack = true;
}

bool DDevicePage::onboardDownloadDeviceStays(const OnboardDownloadRun &run) const
{
    // The run remembers the link and transport at its start; a null link, or either one changing
    // while events are processed, ends the download.
    return run.link && run.link == m_deviceLink && run.transport == m_hidInterface;
}

void DDevicePage::waitOnboard(const OnboardDownloadRun &run, int ms, bool untilAck)
{
    m_waitTimer.start();
    // Events are processed in slices of at most 5 ms so the echo can arrive; the loop ends at the
    // time limit, on an echo when untilAck is set, or as soon as the device changes.
    while (m_waitTimer.elapsed() < ms && !(untilAck && m_onboard.m_isOnboard0x19Ack)) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (!onboardDownloadDeviceStays(run))
            return;
    }
}

void DDevicePage::sendOnboardKeyData(const QByteArray &report)
{
    // Key data is queued without waiting; once the run has stopped further reports are dropped,
    // and a refusal stops the run.
    if (!m_onboard.m_isOnboardDownloadRunning || !m_hidInterface)
        return;
    if (queueReport(report) < 0) {
        qCDebug(velmarkDebug).noquote() << "Onboard key data refused by the transport";
        m_onboard.m_isOnboardDownloadRunning = false;
    }
}

void DDevicePage::writeOnboardPacket(const OnboardDownloadRun &run, const QByteArray &report)
{
    if (!m_onboard.m_isOnboardDownloadRunning)
        return;
    // The previous report must be echoed first; the flag starts true, so the first acknowledged
    // report of a run goes out at once.
    if (!awaitOnboardAck(run))
        return;
    // The report is kept for resends and the flag cleared before queueing, so only an echo after
    // this send counts for it.
    m_onboard.m_lastOnboardPacket = report;
    m_onboard.m_isOnboard0x19Ack = false;
    if (!m_hidInterface || queueReport(report) < 0)
        m_onboard.m_isOnboardDownloadRunning = false;
}

bool DDevicePage::awaitOnboardAck(const OnboardDownloadRun &run)
{
    // Trace: wait, no echo, resend; after the resend of attempt 3, attempt 4 waits once more and
    // then fails with the log message.
    for (int attempt = 1;; ++attempt) {
        waitOnboard(run, m_onboardAckWaitMs, true);
        if (!onboardDownloadDeviceStays(run)) {
            m_onboard.m_isOnboardDownloadRunning = false;
            return false;
        }
        if (m_onboard.m_isOnboard0x19Ack)
            return true;
        // A run stopped during the wait ends here without a resend.
        if (!m_onboard.m_isOnboardDownloadRunning)
            return false;
        if (attempt == kAttempts) {
            ui->label_LogMsg->setText(tr("Onboard Download [Failed]"));
            m_onboard.m_isOnboardDownloadRunning = false;
            return false;
        }
        if (!m_hidInterface || queueReport(m_onboard.m_lastOnboardPacket) < 0) {
            m_onboard.m_isOnboardDownloadRunning = false;
            return false;
        }
    }
}

void DDevicePage::on_toolButton_OnboardDownload_clicked()
{
    // A click while a download runs (its waits run the event loop) does nothing.
    if (!m_xml || !ui->toolButton_OnboardDownload->isEnabled())
        return;
    // Key codes come from the soft-keyboard buttons of the onboard page; without that page the
    // list is empty.
    QList<int> keyCodes;
    if (m_onboard.m_onboardPage) {
        for (const SoftKeyboardButCustom *cap : m_onboard.m_onboardPage->getKeyButtonList())
            keyCodes << cap->getKeyDec();
    }
    const OnboardFiles::Paths paths = onboardPaths();
    const int index = m_onboard.currentOnboardProfileIndex;
    const QByteArray key = QByteArray::number(index);
    // The two lambdas capture locals by reference: one reads a key's record for a layer of the
    // current configuration, the other the macro steps bound to a record.
    const OnboardDownload::Plan plan = OnboardDownload::plan(
        keyCodes,
        [&](int layer, int keyCode) {
            return OnboardFiles::keyRecord(*m_xml, paths.layer(layer), index, keyCode);
        },
        [&](int layer, const CustomKeyInfo &record) {
            QList<MacroInfo> steps;
            m_xml->readBindMacroSteps(QFile::encodeName(paths.layer(layer)).constData(),
                key.constData(), record.Value, nullptr, steps);
            return steps;
        });
    switch (plan.refusal) {
    case OnboardDownload::Plan::NoKeys:
        showNotice(tr("No keyboard layout is loaded, nothing to download"));
        return;
    case OnboardDownload::Plan::TooManyMacroKeys:
        showNotice(tr("At most 10 macro keys can be downloaded"));
        return;
    case OnboardDownload::Plan::MacroTooLong:
        showNotice(tr("A macro of more than 62 steps cannot be downloaded"));
        return;
    case OnboardDownload::Plan::Ready:
        break;
    }

    // The button stays disabled for the run: a second click would interleave two downloads.
    ui->toolButton_OnboardDownload->setEnabled(false);
    const OnboardDownloadRun run { m_deviceLink, m_hidInterface };
    ui->label_LogMsg->setText(tr("Write Start"));
    // The run starts with the ack flag true, so the first acknowledged report needs no earlier
    // echo, and with a 64-byte zero report as the last packet.
    m_onboard.m_onboardMacroSlot = -1;
    m_onboard.m_isOnboard0x19Ack = true;
    m_onboard.m_isOnboardDownloadRunning = true;
    m_onboard.m_lastOnboardPacket = QByteArray(64, '\0');
    // Acknowledged reports wait for the previous echo and go out one by one; the others are only
    // queued, and once the run stops both kinds are skipped.
    for (const OnboardDownload::Plan::Report &report : plan.keysAndMacros) {
        if (report.acknowledged)
            writeOnboardPacket(run, report.bytes);
        else
            sendOnboardKeyData(report.bytes);
    }
    if (m_onboard.m_isOnboardDownloadRunning)
        waitOnboard(run, kPauseMs, false);
    for (const OnboardDownload::Plan::Report &report : plan.emptySlots)
        writeOnboardPacket(run, report.bytes);
    // The last macro report is acknowledged like every other.
    if (m_onboard.m_isOnboardDownloadRunning)
        awaitOnboardAck(run);
    // A device that changed during the last wait fails the run even if the echo came.
    if (!onboardDownloadDeviceStays(run))
        m_onboard.m_isOnboardDownloadRunning = false;

    // The button is enabled again whether the run ended well or not.
    ui->toolButton_OnboardDownload->setEnabled(true);
    if (m_onboard.m_isOnboardDownloadRunning) {
        showNotice(tr("Download config successful"));
        ui->label_LogMsg->setText(tr("Write Over"));
    } else {
        showNotice(tr("Download config failed, Please try again"));
    }
}
