/*
 * Holds the state every key-function editor shares and reads and writes one key's record through
 * the xml interface. setInterfaces, setCurrentKey and setConfigPaths must all be done before
 * canWrite passes; readKeyRecord and saveKeyRecord then find the record by key file, config index
 * and key code. saveKeyRecord replaces the record in one batched write, reads it back to confirm
 * it, and signals the device page.
 */
#include "keyassignpage.h"

#include "ddatamanager.h"
#include "keyassignstyles.h"
#include "textroom.h"
#include "xmlinterface.h"
#include "xmlsavebatch.h"

#include <QFile>
#include <QLabel>

namespace {

// Empties a record and sets keyCode to "-1", the marker readKeyRecord checks to tell whether the
// store filled anything in.
void presetUnread(CustomKeyInfo *record)
{
    *record = CustomKeyInfo();
    qstrncpy(record->keyCode, "-1", sizeof record->keyCode);
}

} // namespace

KeyAssignPage::KeyAssignPage(QWidget *parent)
    : QWidget(parent)
{
    // customKeyInfo() reads as having no record until the first load.
    presetUnread(&m_keyInfo);
    // The editors stand in a column of fixed width: a long translation of a title, choice
    // or button takes a smaller type there.
    TextRoom::shrinkWhereNarrow(this);
}

void KeyAssignPage::setInterfaces(MainHidInterFace *hid, xmlInterface *xml)
{
    m_hid = hid;
    m_xml = xml;
}

void KeyAssignPage::setCurrentKey(int keyCode, const QString &keyLabel)
{
    m_keyCode = keyCode;
    m_keyLabel = keyLabel;
}

void KeyAssignPage::setConfigPaths(const char *macroFilePath, const char *keyFilePath)
{
    m_macroFilePath = macroFilePath ? QFile::decodeName(macroFilePath) : QString();
    m_keyFilePath = keyFilePath ? QFile::decodeName(keyFilePath) : QString();
}

void KeyAssignPage::setAutoApply(int autoApply)
{
    m_autoApply = autoApply;
    // The row is shown for every value except 1; a frame set later is handled by setButtonFrame.
    if (m_buttonFrame)
        m_buttonFrame->setVisible(autoApply != 1);
}

void KeyAssignPage::setButtonFrame(QWidget *frame)
{
    m_buttonFrame = frame;
    // OK and Cancel as wide as their texts in every language.
    TextRoom::keepButtonsWide(frame);
    // Applies the auto-apply value already stored, so setAutoApply and setButtonFrame can be
    // called in either order.
    if (m_buttonFrame)
        m_buttonFrame->setVisible(m_autoApply != 1);
}

void KeyAssignPage::showKeyName(QLabel *label, const QString &text)
{
    label->setText(text);
    // Whitespace-only text counts as empty, e.g. " " hides the label.
    label->setVisible(!text.trimmed().isEmpty());
}

void KeyAssignPage::applyButtonTheme()
{
    if (m_buttonFrame)
        m_buttonFrame->setStyleSheet(
            KeyAssignStyles::buttonRowSheet(DDataManager::getInstance()->getThemeColorInfo()));
}

QByteArray KeyAssignPage::keyFileName() const
{
    return QFile::encodeName(m_keyFilePath);
}

bool KeyAssignPage::canWrite() const
{
    // A store, a key file path and a key (-1 means none) are all required; the config index is not
    // checked here.
    return m_xml && !m_keyFilePath.isEmpty() && m_keyCode != -1;
}

bool KeyAssignPage::acceptsKeyUsage(int usage) const
{
    // Example: in software mode 255 passes while 256 and -3 are refused; in auto-apply mode every
    // value passes.
    return m_autoApply == 1 || (usage >= 0 && usage <= 255);
}

bool KeyAssignPage::readKeyRecord(CustomKeyInfo *record) const
{
    // Preset before the check, so on failure the caller still sees keyCode "-1".
    presetUnread(record);
    if (!canWrite())
        return false;
    m_xml->readKeyRecord(keyFileName().constData(), profileKey().constData(),
        QByteArray::number(m_keyCode).constData(), record);
    // The store's own result is not consulted; a record counts as found only when the key code
    // field no longer reads -1.
    return KeyFunctionText::number(record->keyCode) != -1;
}

bool KeyAssignPage::readOwnRecord(int operateType)
{
    // m_keyInfo is overwritten even when the record holds another function.
    return readKeyRecord(&m_keyInfo)
        && KeyFunctionText::number(m_keyInfo.operateType) == operateType;
}

void KeyAssignPage::loadCustomKeyInfo()
{
    readKeyRecord(&m_keyInfo);
}

bool KeyAssignPage::saveKeyRecord(int operateType, const QString &value, int repeatNum, int mode)
{
    if (!canWrite()) {
        DDataManager::getInstance()->writeLog(
            QStringLiteral("Key %1: function %2 not saved, no key file")
                .arg(m_keyCode)
                .arg(operateType));
        return false;
    }
    const QByteArray path = keyFileName();
    const QByteArray config = profileKey();
    const QByteArray code = QByteArray::number(m_keyCode);
    const QByteArray type = QByteArray::number(operateType);
    const QByteArray valueText = value.toUtf8();
    {
        // The record is replaced in one write of the file.
        XmlSaveBatch saves;
        // Removing first keeps the key at a single record in the config.
        m_xml->removeKeyRecord(path.constData(), config.constData(), code.constData());
        m_xml->addKeyRecord(path.constData(), config.constData(), code.constData(),
            m_keyLabel.toUtf8().constData(), type.constData(),
            QByteArray::number(repeatNum).constData(), QByteArray::number(mode).constData(),
            valueText.constData());
    }

    // The record is there only when it reads back as written (a write the store could not
    // make is also announced by the store as a failed save).
    CustomKeyInfo written;
    // Confirmed by reading back and comparing the function type and the value text, e.g. type "2"
    // and the UTF-8 value; repeat count and mode are not compared.
    const bool saved
        = readKeyRecord(&written) && type == written.operateType && valueText == written.Value;
    // Sent before the check, so the keyboard view refreshes even after a failed write.
    emit sigShoudUpdateKeyboard(m_keyCode);
    if (!saved) {
        DDataManager::getInstance()->writeLog(
            QStringLiteral("Key %1: function %2 not saved in %3 (config %4)")
                .arg(m_keyCode)
                .arg(operateType)
                .arg(m_keyFilePath)
                .arg(m_profileIndex));
        return false;
    }
    // Only a confirmed save updates customKeyInfo().
    m_keyInfo = written;
    emit sigCustomKeyInfoSaveSuccessful();
    return true;
}
