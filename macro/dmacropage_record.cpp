// The macro page's recording: the record button, the hook events, the delay modes, the
// limits, the key capture of the two key fields and the forwarding to the device page.
#include "dmacropage.h"
#include "ui_dmacropage.h"

#include "cbnotice.h"
#include "dcatchkeyandmouseitem.h"
#include "ddatamanager.h"
#include "dmacrolistitem.h"
#include "macroevents.h"
#include "macrostyles.h"
#include "monotonicclock.h"
#include "xmlinterface.h"

#include <QDebug>
#include <QEvent>
#include <QScrollBar>
#include "debuglines.h"

namespace {
// Events a run adds at most to the list, and key-downs a macro counts at most.
constexpr int MaxRecordedRows = 40;
constexpr int MaxDownEvents = 20;
} // namespace

// Watches the macro list viewport, the record button and the two key fields; each event is then
// handed to the base filter, so nothing here swallows it.
bool DMacroPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->scrollArea_2->viewport()) {
        // More or fewer macros fit in view.
        if (event->type() == QEvent::Resize)
            showMacroRows();
    } else if (watched == ui->frame_Record) {
        switch (event->type()) {
        case QEvent::Enter:
            // While the pointer is over the record button, onMouseRecviveStream drops every mouse
            // event, so the click that stops a run is not recorded as a step.
            m_mouseEventsBlocked = true;
            break;
        case QEvent::Leave:
            m_mouseEventsBlocked = false;
            break;
        case QEvent::MouseButtonRelease:
            toggleRecordMacro();
            break;
        default:
            break;
        }
    } else if (watched == ui->lineEdit_EnterKey || watched == ui->lineEdit_PressKey) {
        if (event->type() == QEvent::FocusIn) {
            m_mouseEventsBlocked = true;
            // Focus on a key field hooks the keyboard; with no run going, onKeyboardRecviveStream
            // writes each pressed key's name into the focused field.
            m_hookInterface.startHook(1);
        } else if (event->type() == QEvent::FocusOut) {
            // A running recording keeps its hooks.
            if (!m_isRecording)
                m_hookInterface.stopHook();
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Starts a run when none is going, otherwise ends it; every path returns 0, including a start
// refused for lack of a chosen macro or a working hook.
int DMacroPage::toggleRecordMacro()
{
    if (!m_isRecording) {
        if (!m_macroChosen)
            return 0;
        if (!m_hookInterface.startHook(1)) {
            showNotice(
                tr("Recording needs an X11 desktop: keys and clicks cannot be observed here"));
            return 0;
        }
        ui->stackedWidget_2->setCurrentWidget(ui->page_catchList);
        m_isRecording = true;
        setRecordLook(true);
        showNotice(tr("Start record macro"));
        // Tick 0 stands for no event yet, so the run's first press keeps the delay of 0 set below,
        // not the time since the last run.
        m_lastEventTick = 0;
        m_lastEventDelay = 0;
        // A key held from an earlier run or macro never lends its mark to this run.
        m_pendingKeyDownMarks.clear();
        // m_totalTime is not reset here: the label starts from the current total and each step's
        // delay is added to it.
        ui->label_TotalTime->setText(MacroEvents::delayLabel(m_totalTime));
        ui->frame_6->setEnabled(false);
        ui->frame_5->setEnabled(false);
        ui->frame_Center->setEnabled(false);
        return 0;
    }
    m_hookInterface.stopHook();
    m_isRecording = false;
    setRecordLook(false);
    // Saving reads m_macroInfoList, so it must come before the list is cleared below.
    saveRecordedEvents();
    showSavedNotice(tr("Stop record macro"));
    m_macroInfoList.clear();
    ui->frame_6->setEnabled(true);
    ui->frame_5->setEnabled(true);
    ui->frame_Center->setEnabled(true);
    emitMacroChanged();
    return 0;
}

void DMacroPage::setRecordLook(bool recording)
{
    const ThemeColorInfo theme = DDataManager::getInstance()->getThemeColorInfo();
    ui->label->setFont(m_recordFont);
    if (recording) {
        ui->label->setText(tr("Stop"));
        ui->label->setStyleSheet(MacroStyles::recordLabel(theme.TextCheckedColor));
        ui->frame_Record->setStyleSheet(MacroStyles::recordFrame(theme, true));
        ui->frame_RecordIco->setStyleSheet(MacroStyles::pictureFrame(
            QStringLiteral("frame_RecordIco"), QStringLiteral(":/images/macro/recordSel.png")));
    } else {
        ui->label->setText(tr("Record"));
        ui->label->setStyleSheet(MacroStyles::recordLabel(theme.TextDefaultColor));
        ui->frame_Record->setStyleSheet(MacroStyles::recordFrame(theme, false));
        ui->frame_RecordIco->setStyleSheet(MacroStyles::pictureFrame(
            QStringLiteral("frame_RecordIco"), QStringLiteral(":/images/macro/recordDef.png")));
    }
}

void DMacroPage::saveRecordedEvents()
{
    // Writes only when there is an XML interface and the run recorded something, but reselects the
    // current macro either way.
    if (m_xmlInterface && !m_macroInfoList.isEmpty())
        m_xmlInterface->addMacroSteps(
            m_macroXmlPath, m_macroInfoList, m_currentMacroIndex.toUtf8().constData());
    onMacroItemMouseClicked(m_currentMacroIndex, m_currentMacroName);
}

void DMacroPage::onKeyboardRecviveStream(int keyCode, int scCode, int flag, int hookFlag)
{
    // The two Enter keys and the Japanese keys get table codes of their own. Enter and
    // keypad Enter differ only in the extended bit; the Alt and injected bits do not
    // change which key it is.
    if (keyCode == 13) {
        // Bit 0x01 of hookFlag picks one of the two Enter codes; bit 0x80 marks a release: set
        // gives flag 0, clear gives 1, the key-down value tested below.
        keyCode = (hookFlag & 0x01) ? 998 : 999;
        flag = (hookFlag & 0x80) ? 0 : 1;
    } else if (keyCode == 255 || keyCode == 193 || keyCode == 235) {
        if (keyCode == 193)
            keyCode = 984;
        else if (keyCode == 235)
            keyCode = 986;
        else if (scCode == 125)
            keyCode = 981;
        else if (scCode == 121)
            keyCode = 987;
        else if (scCode == 112)
            keyCode = 988;
        // For these keys only a hookFlag of exactly 0 or 128 sets the direction; any other value
        // keeps the flag the hook gave.
        if (hookFlag == 0)
            flag = 1;
        else if (hookFlag == 128)
            flag = 0;
    }

    if (!m_pageActive) {
        // With the page inactive the key goes only to the device page, as its usage or -1 when
        // unmapped.
        emit sigHookKeyboardRecviveStream(0, m_keyUsageMap.value(keyCode, -1), flag);
        return;
    }
    // Checked before the recording test, so at the limit a key-down is neither recorded nor
    // written into a key field; key-ups still pass.
    if (flag == 1 && m_recordMacroListDownOperateNum >= MaxDownEvents) {
        qCDebug(velmarkDebug).noquote() << "------------ *** the macro holds the most key-downs: key ignored ***"
                              " ------------";
        return;
    }
    const QString name = m_keyNameMap.value(keyCode);
    const int usage = m_keyUsageMap.value(keyCode, -1);
    if (m_isRecording) {
        if (flag == 1) {
            // Every down counts toward the limit and adds a row; a second down of a key before its
            // up replaces that key's pending mark.
            ++m_recordMacroListDownOperateNum;
            recordKeyDown(name, usage);
        } else {
            m_lastKeyUsage = usage;
            m_lastKeyName = name;
            // An up with no pending down, such as a key held since before the run, adds no row;
            // take removes the mark, so one down pairs with one up.
            if (m_pendingKeyDownMarks.contains(usage)) {
                m_currentMark = m_pendingKeyDownMarks.take(usage);
                recordKeyUp();
            }
        }
        return;
    }
    m_capturedKeyName = name;
    m_capturedKeyUsage = usage;
    QLineEdit *field
        = ui->lineEdit_EnterKey->hasFocus() ? ui->lineEdit_EnterKey : ui->lineEdit_PressKey;
    field->setMaxLength(qMax(1, name.size()));
    field->setText(name);
}

void DMacroPage::onMouseRecviveStream(int nCode, WPARAM wParam, LPARAM lParam)
{
    Q_UNUSED(nCode);
    Q_UNUSED(lParam);
    if (!m_isRecording || m_mouseEventsBlocked)
        return;
    const int message = int(wParam);
    const QString name = MacroEvents::mouseCodeName(message);
    if (name.isEmpty())
        return;
    // 513, 516 and 519 are the press messages of the Buttons table; the other named messages are
    // releases.
    if (message == 513 || message == 516 || message == 519)
        recordMouseDown(name, message);
    else
        recordMouseUp(name, message);
}

void DMacroPage::recordKeyDown(const QString &name, int usage)
{
    const quint32 now = MonotonicClock::instance().tickCount();
    m_currentMark = MacroEvents::makeEventMark();
    if (m_lastEventTick != 0)
        m_lastEventDelay = int(qMin<quint32>(now - m_lastEventTick, 0x7fffffff));
    m_lastEventTick = now;
    m_lastKeyUsage = usage;
    m_lastKeyName = name;
    // Kept per usage so the matching key-up gets the same mark.
    m_pendingKeyDownMarks[usage] = m_currentMark;
    addMacroEvent(m_currentMark, m_lastEventDelay, QStringLiteral("key"), usage, name,
        QStringLiteral("down"));
}

void DMacroPage::recordKeyUp()
{
    const quint32 now = MonotonicClock::instance().tickCount();
    m_lastEventDelay
        = m_lastEventTick == 0 ? 0 : int(qMin<quint32>(now - m_lastEventTick, 0x7fffffff));
    m_lastEventTick = now;
    addMacroEvent(m_currentMark, m_lastEventDelay, QStringLiteral("key"), m_lastKeyUsage,
        m_lastKeyName, QStringLiteral("up"));
}

void DMacroPage::recordMouseDown(const QString &name, int message)
{
    const quint32 now = MonotonicClock::instance().tickCount();
    // A press's mark is not kept per button: the release takes m_currentMark, which then holds the
    // latest press's mark or the last released key's.
    m_currentMark = MacroEvents::makeEventMark();
    if (m_lastEventTick != 0)
        m_lastEventDelay = int(qMin<quint32>(now - m_lastEventTick, 0x7fffffff));
    m_lastEventTick = now;
    addMacroEvent(m_currentMark, m_lastEventDelay, QStringLiteral("mouse"), message, name,
        QStringLiteral("down"));
}

void DMacroPage::recordMouseUp(const QString &name, int message)
{
    const quint32 now = MonotonicClock::instance().tickCount();
    m_lastEventDelay
        = m_lastEventTick == 0 ? 0 : int(qMin<quint32>(now - m_lastEventTick, 0x7fffffff));
    m_lastEventTick = now;
    addMacroEvent(m_currentMark, m_lastEventDelay, QStringLiteral("mouse"), message, name,
        QStringLiteral("up"));
}

void DMacroPage::addMacroEvent(const QString &mark, int delay, const QString &type, int keyCode,
    const QString &codeName, const QString &operateExplain)
{
    // Once the layout holds more than MaxRecordedRows items, events are dropped from both the list
    // and the saved steps.
    if (m_eventListLayout->count() > MaxRecordedRows)
        return;
    // No delay forces 0 and default delay uses the field's number (0 when it does not read as
    // one); otherwise the measured delay stays.
    if (ui->radioButton_NoDelay->isChecked())
        delay = 0;
    else if (ui->radioButton_DefaultDelay->isChecked())
        delay = ui->lineEdit_DefaultDelayNum->text().toInt();
    // A measured 70000 ms is stored as 65535, a negative field value as 0.
    delay = qBound(0, delay, MacroEvents::MaxDelay);

    MacroEvent event;
    event.mark = mark;
    event.delay = delay;
    event.type = type;
    event.keyCode = keyCode;
    event.codeName = codeName;
    event.operateExplain = operateExplain;
    m_macroInfoList.append(MacroEvents::toMacroInfo(event));
    m_totalTime += delay;
    ui->label_TotalTime->setText(MacroEvents::delayLabel(m_totalTime));

    DCatchKeyAndMouseItem *row = makeEventRow(mark, delay, type, keyCode, codeName, operateExplain);
    // Rows go in before the layout's last item, so that item stays at the end.
    m_eventListLayout->insertWidget(m_eventListLayout->count() - 1, row);
    m_CatchKeyAndMouseItemList.append(row);
    // Scrolls 60 per row less the frame's height and 58: 10 rows in a 300-high frame gives 242;
    // QScrollBar clamps values outside its range.
    ui->scrollArea_3->verticalScrollBar()->setValue(
        60 * m_CatchKeyAndMouseItemList.size() - ui->frame_11->height() - 58);
}
