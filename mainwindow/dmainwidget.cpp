#include "dmainwidget.h"

#include "ddatamanager.h"

#include <QIcon>
#include <QSettings>

DMainWidget::DMainWidget(QWidget *parent)
    : QWidget(parent)
{
    resize(1192, 663);

    QSettings defaults(DDataManager::defaultIniPath(), QSettings::IniFormat);
    defaults.setIniCodec("UTF-8");
    m_appName = defaults.value(QStringLiteral("CompanyName/ComName"), QStringLiteral("CompanyName"))
                    .toString();
    setWindowTitle(m_appName);
    setWindowIcon(QIcon(QStringLiteral(":/images/quorexLogo.png")));
}
