#include "dmouseconfigview.h"

#include "xmlinterface.h"

#include <QFile>

DmouseConfigView::DmouseConfigView(QWidget *parent)
    : QWidget(parent)
{
    setFixedSize(700, 205);
}

void DmouseConfigView::setProfileXmlInfo(const char *profileFilePath, xmlInterface *xml)
{
    m_profileFilePath = profileFilePath ? QFile::decodeName(profileFilePath) : QString();
    m_xml = xml;
}

void DmouseConfigView::loadProfileConfig()
{
    m_levels.clear();
    m_usingIndex = 1;
    if (!m_xml || m_profileFilePath.isEmpty())
        return;
    const QByteArray path = QFile::encodeName(m_profileFilePath);
    const QByteArray key = QByteArray::number(m_profileIndex);
    m_xml->listDpiItems(path.constData(), key.constData(), m_levels);
    m_usingIndex = m_xml->readDpiUsingIndex(path.constData(), key.constData());
}

void DmouseConfigView::switchToNextDpiLevel()
{
    const int current = qBound(1, m_usingIndex, LevelCount);
    m_usingIndex = current % LevelCount + 1;
    if (m_xml && !m_profileFilePath.isEmpty())
        m_xml->saveDpiUsingIndex(QFile::encodeName(m_profileFilePath).constData(),
            QByteArray::number(m_profileIndex).constData(), m_usingIndex);
    emit sigDpiConfigChanged();
}
