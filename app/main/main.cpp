/*
 * Starts the Qt application, logs the start through the shared data manager, and shows a 1200×760
 * empty window titled from the default ini's company name before running the event loop.
 */
#include "ddatamanager.h"

#include <QApplication>
#include <QSettings>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    DDataManager *data = DDataManager::getInstance();
    data->writeLog(QStringLiteral("Application started"));

    QSettings defaults(DDataManager::defaultIniPath(), QSettings::IniFormat);
    defaults.setIniCodec("UTF-8");
    QWidget window;
    window.setWindowTitle(defaults.value(QStringLiteral("CompanyName/ComName")).toString());
    window.resize(1200, 760);
    window.show();
    return app.exec();
}
