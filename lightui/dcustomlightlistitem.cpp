#include "dcustomlightlistitem.h"

#include <QFile>

DCustomLightListItem::DCustomLightListItem(QWidget *parent)
    : QWidget(parent)
{
    setFixedSize(400, 32);
}

void DCustomLightListItem::setProfileInfo(
    const char *profileFilePath, xmlInterface *xml, const QString &profileIndex)
{
    m_profileFilePath = profileFilePath ? QFile::decodeName(profileFilePath) : QString();
    m_xml = xml;
    m_profileIndex = profileIndex;
}
