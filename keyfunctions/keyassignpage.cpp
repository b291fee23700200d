#include "keyassignpage.h"

#include "xmlinterface.h"
#include "xmlsavebatch.h"

#include <QFile>
#include <cstring>

KeyAssignPage::KeyAssignPage(QWidget *parent)
    : QWidget(parent)
{
    std::strcpy(m_keyInfo.keyCode, "-1");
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

QByteArray KeyAssignPage::keyFileName() const
{
    return QFile::encodeName(m_keyFilePath);
}

bool KeyAssignPage::canWrite() const
{
    return m_xml && !m_keyFilePath.isEmpty() && m_keyCode != -1;
}

void KeyAssignPage::loadCustomKeyInfo()
{
    m_keyInfo = CustomKeyInfo();
    std::strcpy(m_keyInfo.keyCode, "-1");
    if (!canWrite())
        return;
    m_xml->readKeyRecord(keyFileName().constData(), profileKey().constData(),
        QByteArray::number(m_keyCode).constData(), &m_keyInfo);
}

bool KeyAssignPage::saveKeyRecord(int operateType, const QString &value, int repeatNum, int mode)
{
    if (!canWrite())
        return false;
    const QByteArray path = keyFileName();
    const QByteArray config = profileKey();
    const QByteArray code = QByteArray::number(m_keyCode);
    {
        // The record is replaced in one write of the file.
        XmlSaveBatch saves;
        m_xml->removeKeyRecord(path.constData(), config.constData(), code.constData());
        m_xml->addKeyRecord(path.constData(), config.constData(), code.constData(),
            m_keyLabel.toUtf8().constData(), QByteArray::number(operateType).constData(),
            QByteArray::number(repeatNum).constData(), QByteArray::number(mode).constData(),
            value.toUtf8().constData());
    }
    loadCustomKeyInfo();
    emit sigShoudUpdateKeyboard(m_keyCode);
    emit sigCustomKeyInfoSaveSuccessful();
    return true;
}
