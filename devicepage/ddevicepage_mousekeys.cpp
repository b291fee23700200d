// A saved key function confirmed, the mouse button's key data (0x47) written into the
// mouse, and the profile's copies of a bound macro kept current when the macro is edited.
#include "ddevicepage.h"

#include "mainhidinterface.h"
#include "mousekeydata.h"
#include "xmlinterface.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QTimer>
#include "debuglines.h"

void DDevicePage::onCustomKeyInfoSaveSuccessful()
{
    showSavedNotice(tr("Operate successful"));
    if (!isMouse() || m_selectKeyDec == -1 || !m_xml)
        return;

    CustomKeyInfo record;
    for (char *field : { record.keyCode, record.keyChar, record.operateType, record.repeatNum,
             record.mode, record.Value })
        qstrcpy(field, "-1");
    m_xml->readKeyRecord(QFile::encodeName(m_profileFilePath).constData(),
        QByteArray::number(m_currentProfileIndex).constData(),
        QByteArray::number(m_selectKeyDec).constData(), &record);

    QList<MacroInfo> steps;
    if (qstrcmp(record.operateType, "1") == 0) {
        m_xml->readMacroSteps(
            QFile::encodeName(m_macroFilePath).constData(), record.Value, "", steps);
    }
    const MouseKeyData::Upload upload
        = MouseKeyData::build(m_selectMouseButtonIndex, record, steps);
    if (upload.outcome == MouseKeyData::Upload::MacroTooLong) {
        // More steps than the mouse's four chunks hold: nothing is sent, rather than a
        // macro cut short or written past the report.
        showNotice(tr("The macro is too long for the mouse"));
        return;
    }
    if (upload.outcome != MouseKeyData::Upload::Send)
        return;
    sendMouseKeyData(upload);
}

void DDevicePage::sendMouseKeyData(const MouseKeyData::Upload &upload)
{
    for (int i = 0; i < upload.reports.size(); ++i) {
        // Events run during the wait: the mouse may be unplugged and its link dropped, so
        // the transport is looked up afresh after it.
        if (upload.acknowledged && !waitMouse0x47Ack())
            return;
        if (!m_hidInterface)
            return;
        QByteArray report = upload.reports.at(i);
        const int result = m_hidInterface->writeHidCmd(
            reinterpret_cast<unsigned char *>(report.data()), report.size());
        const bool endReport = upload.acknowledged && i == upload.reports.size() - 1;
        if (endReport)
            continue;
        if (result < 0)
            qCDebug(velmarkDebug).noquote() << "USB serial port [Mouse 0x47] Failed ...";
        else
            qCDebug(velmarkDebug).noquote() << "USB serial port [Mouse 0x47] Successful ...";
    }
}

bool DDevicePage::waitMouse0x47Ack()
{
    m_waitTimer.restart();
    // Sleeps between events rather than spinning; the timer ends the last sleep.
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.start(m_mouse0x47AckWaitMs);
    while (m_waitTimer.elapsed() < m_mouse0x47AckWaitMs && !m_mouse0x47Acked)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    m_mouse0x47Acked = false;
    return m_hidInterface && m_hidInterface->isHidOpen();
}

void DDevicePage::onRuningMouse0x47Cmd()
{
    m_mouse0x47Acked = true;
}

void DDevicePage::onMacroListHaveChangedSendToDevice(QString strMacroIndex, QString strMacroName)
{
    qCDebug(velmarkDebug).noquote() << "---------------onMacroListHaveChangedSendToDevice  strMacroIndex:"
                       << strMacroIndex << " strMacroName:" << strMacroName;
    if (!m_xml)
        return;
    const QByteArray profile = QFile::encodeName(m_profileFilePath);
    const QByteArray profileKey = m_currentProfileIndexText.toUtf8();
    const QByteArray index = strMacroIndex.toUtf8();
    const QByteArray name = strMacroName.toUtf8();
    if (m_xml->countMacroKeyRecords(
            profile.constData(), profileKey.constData(), "1", index.constData())
        <= 0)
        return;
    // The mouse keeps the macro of its last upload until its button is saved again.
    m_xml->removeBindMacro(
        profile.constData(), profileKey.constData(), index.constData(), name.constData());
    QList<MacroInfo> steps;
    m_xml->readMacroSteps(
        QFile::encodeName(m_macroFilePath).constData(), index.constData(), name.constData(), steps);
    m_xml->addBindMacro(
        profile.constData(), profileKey.constData(), steps, index.constData(), name.constData());
}
