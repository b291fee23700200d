#include "dcustomeventlistpage.h"

#include "xmlinterface.h"

#include <QFile>

DCustomEventListPage::DCustomEventListPage(QWidget *parent)
    : QWidget(parent)
{
    setFixedSize(700, 150);
}

void DCustomEventListPage::loadCustomEventList(
    xmlInterface *xml, const char *profileFilePath, int profileIndex, QMap<int, QString> keyNames)
{
    m_keyNames = keyNames;
    m_profileFilePath = profileFilePath ? QFile::decodeName(profileFilePath) : QString();
    m_profileIndex = profileIndex;
    m_keyCodes.clear();
    if (xml && !m_profileFilePath.isEmpty())
        xml->listKeyCodes(QFile::encodeName(m_profileFilePath).constData(),
            QByteArray::number(profileIndex).constData(), m_keyCodes);
}
