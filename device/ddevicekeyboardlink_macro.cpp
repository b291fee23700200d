// Macro playback of the key functions: the link starts, stops and owns the macro threads
// and puts their events into its answers.
#include "ddevicekeyboardlink.h"

#include "playmacrothread.h"

namespace {

using Part = OutgoingReports::Part;

} // namespace

void DDeviceKeyboardLink::runMacroAction(
    int mode, int repeatCount, int macroIndex, int keyCode, int press)
{
    if (!press) {
        if (mode == playMacroThread::WhileHeld) {
            if (playMacroThread *thread = m_macroThreadMap.take(keyCode))
                thread->control(mode, repeatCount, macroIndex, 0);
        }
        return;
    }
    // A toggle macro's second press switches it off; any other macro still playing for
    // the key is stopped first, so that none is left playing without a key to stop it.
    if (playMacroThread *playing = m_macroThreadMap.take(keyCode)) {
        const bool toggleOff
            = playing->playMode() == playMacroThread::Toggle && mode == playMacroThread::Toggle;
        playing->stop();
        playing->wait();
        if (toggleOff)
            return;
    }
    if (mode < playMacroThread::Once || mode > playMacroThread::WhileHeld)
        return;

    auto *thread = new playMacroThread(this);
    m_macroThreads.insert(thread, m_nextMacroOwner++);
    connect(thread, &playMacroThread::sigPlayMacroKeyDecSend, this,
        &DDeviceKeyboardLink::onPlayMacroKeyDecSend);
    connect(thread, &QThread::finished, this, &DDeviceKeyboardLink::onThreadFinished);
    thread->setMacro(
        m_profileStore, m_profilePath.toLocal8Bit().constData(), m_currentProfileIndex);
    if (mode == playMacroThread::Toggle || mode == playMacroThread::WhileHeld)
        m_macroThreadMap.insert(keyCode, thread);
    thread->control(mode, repeatCount, macroIndex, 1);
}

void DDeviceKeyboardLink::stopMacroThread(int keyCode)
{
    if (playMacroThread *thread = m_macroThreadMap.take(keyCode)) {
        thread->stop();
        thread->wait();
    }
}

void DDeviceKeyboardLink::stopAllMacroThreads()
{
    m_macroThreadMap.clear();
    const QList<playMacroThread *> threads = m_macroThreads.keys();
    m_macroThreads.clear();
    for (playMacroThread *thread : threads) {
        disconnect(thread, nullptr, this, nullptr);
        thread->stop();
    }
    for (playMacroThread *thread : threads)
        delete thread; // joins
}

void DDeviceKeyboardLink::onPlayMacroKeyDecSend(int sendType, int keyDec, int keyFlags)
{
    auto *thread = qobject_cast<playMacroThread *>(sender());
    m_actionOwner = m_macroThreads.value(thread, kFirstMacroOwner);
    if (sendType == 1) {
        if (keyFlags == 1)
            m_reports.add(m_actionOwner, Part::MouseButton, keyDec & 0xFF);
        else
            m_reports.remove(m_actionOwner, Part::MouseButton, keyDec & 0xFF);
        answerMouseKeys();
    } else {
        putKey(keyDec, keyFlags);
        answerSixKeys();
    }
}

void DDeviceKeyboardLink::onThreadFinished()
{
    auto *thread = qobject_cast<playMacroThread *>(sender());
    if (!thread || !m_macroThreads.contains(thread))
        return;
    // Release all the macro pressed; the keys the user still holds stay.
    m_reports.removeOwner(m_macroThreads.take(thread));
    for (auto it = m_macroThreadMap.begin(); it != m_macroThreadMap.end();) {
        if (it.value() == thread)
            it = m_macroThreadMap.erase(it);
        else
            ++it;
    }
    answerSixKeys();
    answerMouseKeys();
    thread->wait();
    thread->deleteLater();
}
