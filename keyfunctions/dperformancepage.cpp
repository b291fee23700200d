#include "dperformancepage.h"

#include "xmlinterface.h"

#include <QFile>
#include <QHBoxLayout>
#include <QPushButton>

DPerformancePage::DPerformancePage(QWidget *parent)
    : QWidget(parent)
{
    setFixedSize(700, 150);
    auto *layout = new QHBoxLayout(this);
    m_restore = new QPushButton(this);
    m_restore->setObjectName("pushButton_Restore");
    layout->addStretch();
    layout->addWidget(m_restore);
    connect(m_restore, &QPushButton::clicked, this, &DPerformancePage::sigResetoreCurrentProfile);
    retranslate();
}

void DPerformancePage::setInterfaces(MainHidInterFace *hid, xmlInterface *xml)
{
    m_hid = hid;
    m_xml = xml;
}

void DPerformancePage::setConfigPaths(const char *macroFilePath, const char *profileFilePath)
{
    m_macroFilePath = macroFilePath ? QFile::decodeName(macroFilePath) : QString();
    m_profileFilePath = profileFilePath ? QFile::decodeName(profileFilePath) : QString();
}

void DPerformancePage::loadFunctionSettings()
{
    m_settings = FunctionSettingInfo();
    if (!m_xml || m_profileFilePath.isEmpty())
        return;
    m_xml->readFunctionSetting(QFile::encodeName(m_profileFilePath).constData(),
        QByteArray::number(m_profileIndex).constData(), &m_settings);
}

void DPerformancePage::retranslate()
{
    m_restore->setText(tr("Restore"));
}
