// After a key is saved or reset: the mark on the keyboard picture, the caption of a mouse
// button, the label of an onboard key cap; and the display texts of assignments.
#include "ddevicepage.h"
#include "ui_ddevicepage.h"

#include "dcustomeventlistpage.h"
#include "dmousepage.h"
#include "donboardpage.h"
#include "keyboardbutcustom.h"
#include "keyboardpage.h"
#include "softkeyboardbutcustom.h"
#include "xmlinterface.h"
#include "xmltext.h"

#include <QDebug>
#include <QFile>

#include <cstring>
#include "debuglines.h"

namespace {

// Value of the onboard FN1 key in a layer file.
constexpr int kFn1Value = -20;
// Onboard configuration whose keyboards call the Windows key "Com".
constexpr int kComConfiguration = 2;

// A record whose keyCode is still "-1" after reading counts as no record.
CustomKeyInfo unreadKeyRecord()
{
    CustomKeyInfo record;
    qstrcpy(record.keyCode, "-1");
    return record;
}

} // namespace

// The list is reloaded only while the custom list page is showing.
void DDevicePage::refreshAssignedKeyList()
{
    if (ui->stackedWidget_Tool->currentWidget() != ui->page_CustomList || !m_customEventListPage)
        return;
    m_customEventListPage->loadCustomEventList(m_xml,
        QFile::encodeName(m_profileFilePath).constData(), m_currentProfileIndex, m_keyNameMap);
}

// After a save: onboard mode relabels the cap, a mouse recaptions the selected button from its
// record, a keyboard marks the key and adds it to m_assignedKeyList.
void DDevicePage::onShoudUpdateKeyboard(int keyDec)
{
    if (m_onboard.m_selMode == 1) {
        updateOnboardKeyLabel(keyDec);
        return;
    }
    if (isMouse()) {
        if (!m_mousePage)
            return;
        // The mouse path reads the record of m_selectKeyDec, not keyDec.
        CustomKeyInfo record = unreadKeyRecord();
        if (m_xml) {
            m_xml->readKeyRecord(QFile::encodeName(m_profileFilePath).constData(),
                QByteArray::number(m_currentProfileIndex).constData(),
                QByteArray::number(m_selectKeyDec).constData(), &record);
        }
        // Without a record the button goes back to m_selectMouseButtonName.
        if (qstrcmp(record.keyCode, "-1") != 0)
            m_mousePage->updateButtonCaptions(m_selectKeyDec, record);
        else
            m_mousePage->setButtonCaption(m_selectKeyDec, m_selectMouseButtonName);
        return;
    }
    keyboardButCustom *button
        = m_keyboardPage ? m_keyboardPage->getKeyButtonMap().value(keyDec) : nullptr;
    if (!button)
        return;
    m_assignedKeyList << QString::number(keyDec);
    button->setMarked(true);
    refreshAssignedKeyList();
}

// After a reset; in onboard mode onShoudUpdateKeyboard rereads the layer file, so a removed record
// leaves a blank cap.
void DDevicePage::onKeyboardAlreadyLoad(int keyDec)
{
    if (m_onboard.m_selMode == 1) {
        onShoudUpdateKeyboard(keyDec);
        return;
    }
    if (isMouse()) {
        if (m_mousePage)
            m_mousePage->resetButtonCaption(keyDec);
        return;
    }
    keyboardButCustom *button
        = m_keyboardPage ? m_keyboardPage->getKeyButtonMap().value(keyDec) : nullptr;
    if (!button)
        return;
    // removeOne drops only the first matching entry of the list.
    m_assignedKeyList.removeOne(QString::number(keyDec));
    button->setMarked(false);
    if (ui->stackedWidget_Tool->currentWidget() == ui->page_CustomList)
        qCDebug(velmarkDebug).noquote()
            << "------------------------ *** Into CustomList *** ------------------------";
    refreshAssignedKeyList();
}

// Layer 1 uses the FN1 file as the current layer and the default file as the other; any other
// layer is the reverse. Both are read for the same configuration and key.
void DDevicePage::updateOnboardKeyLabel(int keyDec)
{
    if (!m_xml)
        return;
    const bool fn1Layer = m_onboard.m_onboardLayer == 1;
    const QByteArray current = QFile::encodeName(
        fn1Layer ? m_onboard.m_onboardFN1ProFilePath : m_onboard.m_onboardDefaultProFilePath);
    const QByteArray other = QFile::encodeName(
        fn1Layer ? m_onboard.m_onboardDefaultProFilePath : m_onboard.m_onboardFN1ProFilePath);
    const QByteArray configuration = QByteArray::number(m_onboard.currentOnboardProfileIndex);
    const QByteArray code = QByteArray::number(keyDec);
    CustomKeyInfo record = unreadKeyRecord();
    CustomKeyInfo otherRecord = unreadKeyRecord();
    m_xml->readKeyRecord(current.constData(), configuration.constData(), code.constData(), &record);
    m_xml->readKeyRecord(
        other.constData(), configuration.constData(), code.constData(), &otherRecord);

    SoftKeyboardButCustom *cap = m_onboard.m_onboardPage
        ? m_onboard.m_onboardPage->getKeyButtonMap().value(keyDec)
        : nullptr;
    const bool hasRecord = qstrcmp(record.keyCode, "-1") != 0;
    // The other layer holds FN1 for this key only if it has a record whose Value reads as -20.
    const bool otherIsFn1 = qstrcmp(otherRecord.keyCode, "-1") != 0
        && xmltext::readNumber(otherRecord.Value) == kFn1Value;
    // Example: key 30 is FN1 in the default layer and is then given a macro in the FN1 layer, so
    // the default layer's FN1 record is removed.
    if (hasRecord) {
        const int type = xmltext::readNumber(record.operateType);
        const QString label = onboardKeyLabel(record);
        if (cap)
            cap->setShowText(type, label);
        // One key is FN1 in one layer at most: giving it another function here frees the
        // other layer's FN1 record.
        if (otherIsFn1 && xmltext::readNumber(record.Value) != kFn1Value)
            m_xml->removeKeyRecord(other.constData(), configuration.constData(), code.constData());
    } else {
        // With no record the cap is blanked with type -1, and the other layer's FN1 record is
        // removed too.
        if (cap)
            cap->setShowText(-1, QString());
        if (otherIsFn1)
            m_xml->removeKeyRecord(other.constData(), configuration.constData(), code.constData());
    }
}

QString DDevicePage::onboardKeyLabel(const CustomKeyInfo &record, bool comName)
{
    // The text getters read m_onboardKeyInfo, so it must be set before they are called.
    m_onboardKeyInfo = record;
    switch (xmltext::readNumber(record.operateType)) {
    case 0: {
        // A key number missing from m_keyNameMap gives an empty label.
        QString label = m_keyNameMap.value(xmltext::readNumber(record.Value));
        if (comName && m_onboard.currentOnboardProfileIndex == kComConfiguration
            && label == QLatin1String("Win"))
            label = QStringLiteral("Com");
        return label;
    }
    case 1:
        return getMacroModeText();
    case 2:
        return getCombinationKeyText();
    case 3:
        return getMultimediaKeyText();
    case 4:
        return getMouseKeyText();
    default:
        return QString();
    }
}

QString DDevicePage::getMacroModeText()
{
    switch (xmltext::readNumber(m_onboardKeyInfo.mode)) {
    case 1:
        return tr("Play once");
    case 2:
        return tr("Play multiple times");
    case 3:
        return tr("Continous playback on/off");
    case 4:
        return tr("Play while assigned key is pressed");
    default:
        return QString();
    }
}

// Value holds "mask,key": e.g. "5,4" has bits 0 and 2 set, giving L_CTRL+L_ALT, followed by key
// 4's name when the map has it. Without a comma the text is empty.
QString DDevicePage::getCombinationKeyText()
{
    // Key names, shown as the key caps show them.
    static const char *const modifiers[]
        = { "L_CTRL", "L_SHIFT", "L_ALT", "L_WIN", "R_CTRL", "R_SHIFT", "R_ALT", "R_WIN" };
    const char *value = m_onboardKeyInfo.Value;
    const char *comma = std::strchr(value, ',');
    if (!comma)
        return QString();
    const int mask = xmltext::readNumber(value) & 0xFF;
    QStringList names;
    for (int bit = 0; bit < 8; ++bit)
        if (mask & (1 << bit))
            names << QLatin1String(modifiers[bit]);
    const int key = xmltext::readNumber(comma + 1);
    if (m_keyNameMap.contains(key))
        names << m_keyNameMap.value(key);
    return names.join(QLatin1Char('+'));
}

QString DDevicePage::getMouseKeyText()
{
    // A Value not starting with a number gives an empty text; an unlisted number gives "Unknow".
    if (!xmltext::startsWithNumber(m_onboardKeyInfo.Value))
        return QString();
    switch (xmltext::readNumber(m_onboardKeyInfo.Value)) {
    case 0:
        return tr("Mouse Left");
    case 1:
        return tr("Mouse Center");
    case 2:
        return tr("Mouse Right");
    case 3:
        return tr("Scroll Up");
    case 4:
        return tr("Scroll Down");
    case 5:
        return tr("Forward");
    case 6:
        return tr("Backward");
    case 7:
        return tr("Sniper Key");
    default:
        return tr("Unknow");
    }
}

QString DDevicePage::getMultimediaKeyText()
{
    // Same rule as getMouseKeyText; number 7 is not listed and reads "Unknow".
    if (!xmltext::startsWithNumber(m_onboardKeyInfo.Value))
        return QString();
    switch (xmltext::readNumber(m_onboardKeyInfo.Value)) {
    case 0:
        return tr("Volume Up");
    case 1:
        return tr("Volume Down");
    case 2:
        return tr("Mute");
    case 3:
        return tr("Play/Pause");
    case 4:
        return tr("Next track");
    case 5:
        return tr("Prev track");
    case 6:
        return tr("Stop");
    case 8:
        return tr("Player");
    case 9:
        return tr("Calculator");
    case 10:
        return tr("Computer");
    case 11:
        return tr("Browser");
    case 12:
        return tr("Email");
    default:
        return tr("Unknow");
    }
}
