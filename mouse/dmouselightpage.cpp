#include "dmouselightpage.h"

#include "xmlinterface.h"

#include <QCheckBox>
#include <QFile>
#include <QVBoxLayout>

DMouseLightPage::DMouseLightPage(const QString &hidName, QWidget *parent)
    : QWidget(parent)
    , m_hidName(hidName)
{
    setFixedSize(700, 280);
    auto *layout = new QVBoxLayout(this);
    m_scrollLink = new QCheckBox(this);
    m_scrollLink->setObjectName("checkBox_ScrollLink");
    m_logoLink = new QCheckBox(this);
    m_logoLink->setObjectName("checkBox_LogoLink");
    layout->addStretch();
    layout->addWidget(m_scrollLink);
    layout->addWidget(m_logoLink);
    connect(m_scrollLink, &QCheckBox::clicked, this,
        [this](bool on) { emit sigScrollLinkStatus(on ? 1 : 0); });
    connect(m_logoLink, &QCheckBox::clicked, this,
        [this](bool on) { emit sigLogoLinkStatus(on ? 1 : 0); });
    retranslate();
}

void DMouseLightPage::setProfileXmlInfo(const char *profileFilePath, xmlInterface *xml)
{
    m_profileFilePath = profileFilePath ? QFile::decodeName(profileFilePath) : QString();
    m_xml = xml;
}

void DMouseLightPage::loadLinkStatus()
{
    int scroll = 0;
    int logo = 0;
    if (m_xml && !m_profileFilePath.isEmpty()) {
        const QByteArray path = QFile::encodeName(m_profileFilePath);
        const QByteArray key = QByteArray::number(m_profileIndex);
        scroll = m_xml->readLightLinkStatus(path.constData(), key.constData(), 1);
        logo = m_xml->readLightLinkStatus(path.constData(), key.constData(), 2);
    }
    m_scrollLink->setChecked(scroll == 1);
    m_logoLink->setChecked(logo == 1);
    emit sigScrollLinkStatus(scroll == 1 ? 1 : 0);
    emit sigLogoLinkStatus(logo == 1 ? 1 : 0);
}

void DMouseLightPage::setLightDisabled(int disabled)
{
    m_scrollLink->setEnabled(disabled != 1);
    m_logoLink->setEnabled(disabled != 1);
}

void DMouseLightPage::retranslate()
{
    m_scrollLink->setText(tr("Scroll"));
    m_logoLink->setText(tr("Logo"));
}

bool DMouseLightPage::isScrollLinked() const
{
    return m_scrollLink->isChecked();
}

bool DMouseLightPage::isLogoLinked() const
{
    return m_logoLink->isChecked();
}
