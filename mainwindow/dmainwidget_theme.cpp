// The main window's theme: its own style sheets, passed on to every page.

#include "dmainwidget.h"

#include "ddatamanager.h"
#include "ddevicepage.h"
#include "dhomepage.h"
#include "dmacropage.h"
#include "mainwindowstyles.h"
#include "ui_dmainwidget.h"

#include <QDebug>
#include <QSettings>

void DMainWidget::onChangAppTheme(int index)
{
    qDebug().noquote() << "------------------------selThemeIndex:" << index;
    applyTheme(index);
    m_homePage->applyTheme();
    m_macroPage->applyTheme();
    m_devicePage->applyTheme();
}

void DMainWidget::applyTheme(int themeIndex)
{
    DDataManager *data = DDataManager::getInstance();
    {
        QSettings defaults(DDataManager::defaultIniPath(), QSettings::IniFormat);
        data->setUseFontStatus(
            defaults.value(QStringLiteral("UseLocalFont/useFontStatus"), false).toBool());
    }
    const ThemeColorInfo theme = data->getThemeColorInfo();

    QFont nameFont = data->getFont(0);
    nameFont.setPointSize(16);
    ui->label_AppName->setFont(nameFont);
    ui->label_AppName->setStyleSheet(MainWindowStyles::appNameSheet(theme));

    ui->frame_ChangPage->setStyleSheet(MainWindowStyles::pageButtonsSheet(theme));
    QFont pageFont = data->getFont(0);
    pageFont.setPointSize(14);
    for (QWidget *button : { ui->pushButton_Home, ui->pushButton_Device, ui->pushButton_Macro,
             ui->pushButton_Linkage })
        button->setFont(pageFont);

    ui->pushButton->setStyleSheet(MainWindowStyles::titleLogoSheet(themeIndex));
    ui->pushButton_Setting->setStyleSheet(
        MainWindowStyles::titleButtonSheet(QStringLiteral("setting"), theme));
    ui->pushButton_Min->setStyleSheet(
        MainWindowStyles::titleButtonSheet(QStringLiteral("minWindow"), theme));
    ui->pushButton_Close->setStyleSheet(
        MainWindowStyles::titleButtonSheet(QStringLiteral("closeWindow"), theme));
    ui->pushButton_Max->setStyleSheet(MainWindowStyles::titleButtonSheet(
        isMaximized() || isFullScreen() ? QStringLiteral("intoMaxWindow")
                                        : QStringLiteral("maxWindow"),
        theme));

    if (data->isBgImageUsing()) {
        const QString folder = DDataManager::programDataDir();
        ui->frame_Title->setStyleSheet(MainWindowStyles::titleImageSheet(folder, themeIndex));
        ui->frame_Main->setStyleSheet(MainWindowStyles::mainImageSheet(folder, themeIndex));
    } else {
        ui->frame_Title->setStyleSheet(MainWindowStyles::titleGradientSheet(theme));
        ui->frame_Bg->setStyleSheet(MainWindowStyles::windowFrameSheet(theme));
        ui->frame_Main->setStyleSheet(MainWindowStyles::mainAreaSheet(theme));
    }
}
