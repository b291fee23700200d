// The main window's theme: its own style sheets, passed on to every page.

#include "dmainwidget.h"

#include "ddatamanager.h"
#include "ddevicepage.h"
#include "dhomepage.h"
#include "dmacropage.h"
#include "mainwindowstyles.h"
#include "prompts.h"
#include "ui_dmainwidget.h"
#include "widgetstyles.h"

#include <QDebug>
#include <QSettings>
#include "debuglines.h"

void DMainWidget::onChangAppTheme(int index)
{
    qCDebug(velmarkDebug).noquote() << "------------------------selThemeIndex:" << index;
    // The window's own sheets and the question-box style are set before the pages restyle
    // themselves.
    applyTheme(index);
    m_homePage->applyTheme();
    m_macroPage->applyTheme();
    m_devicePage->applyTheme();
}

namespace {

// A style sheet set again re-polishes every widget beneath, even when it is the same text:
// the window's frames hold the whole program.
void setSheet(QWidget *widget, const QString &sheet)
{
    if (widget->styleSheet() != sheet)
        widget->setStyleSheet(sheet);
}

} // namespace

void DMainWidget::applyTheme(int themeIndex)
{
    DDataManager *data = DDataManager::getInstance();
    {
        // The scope closes the settings file right after the font flag is read; the flag is read
        // again from the default ini on every theme change, before the fonts below are fetched.
        QSettings defaults(DDataManager::defaultIniPath(), QSettings::IniFormat);
        data->setUseFontStatus(
            defaults.value(QStringLiteral("UseLocalFont/useFontStatus"), false).toBool());
    }
    const ThemeColorInfo theme = data->getThemeColorInfo();
    // The question boxes every page asks through.
    Prompts::setQuestionStyleSheet(WidgetStyles::questionBoxSheet(theme));

    // The title uses font 0 at 16 points and the page buttons use it at 14 points.
    QFont nameFont = data->getFont(0);
    nameFont.setPointSize(16);
    ui->label_AppName->setFont(nameFont);
    setSheet(ui->label_AppName, MainWindowStyles::appNameSheet(theme));

    setSheet(ui->frame_ChangPage, MainWindowStyles::pageButtonsSheet(theme));
    QFont pageFont = data->getFont(0);
    pageFont.setPointSize(14);
    for (QWidget *button : { ui->pushButton_Home, ui->pushButton_Device, ui->pushButton_Macro,
             ui->pushButton_Linkage })
        button->setFont(pageFont);

    // The wordmark in a colour that reads on the title bar (halfway along its gradient).
    const QColor titleStart = WidgetStyles::themeColor(theme.MainWidgetTitleColorStart);
    const QColor titleStop = WidgetStyles::themeColor(theme.MainWidgetTitleColorStop);
    // Each channel is the integer mean of the gradient's ends; a start of 0,0,0 and a stop of
    // 255,128,64 give "127,64,32".
    const QString titleMiddle = QStringLiteral("%1,%2,%3")
                                    .arg((titleStart.red() + titleStop.red()) / 2)
                                    .arg((titleStart.green() + titleStop.green()) / 2)
                                    .arg((titleStart.blue() + titleStop.blue()) / 2);
    WidgetStyles::setLegibleIconButton(
        ui->pushButton, MainWindowStyles::titleLogo(themeIndex), QString(), titleMiddle);
    setSheet(ui->pushButton_Setting, 
        MainWindowStyles::titleButtonSheet(QStringLiteral("setting"), theme));
    setSheet(ui->pushButton_Min, 
        MainWindowStyles::titleButtonSheet(QStringLiteral("minWindow"), theme));
    setSheet(ui->pushButton_Close, 
        MainWindowStyles::titleButtonSheet(QStringLiteral("closeWindow"), theme));
    // The maximise button's picture follows the window state, so a theme change while maximised
    // keeps the restore picture.
    setSheet(ui->pushButton_Max, MainWindowStyles::titleButtonSheet(
        isMaximized() || isFullScreen() ? QStringLiteral("intoMaxWindow")
                                        : QStringLiteral("maxWindow"),
        theme));

    // With background pictures, frame_Bg keeps the sheet it already had; the title and main
    // pictures come from the program data folder and are chosen by themeIndex.
    if (data->isBgImageUsing()) {
        const QString folder = DDataManager::programDataDir();
        setSheet(ui->frame_Title, MainWindowStyles::titleImageSheet(folder, themeIndex));
        setSheet(ui->frame_Main, MainWindowStyles::mainImageSheet(folder, themeIndex));
    } else {
        setSheet(ui->frame_Title, MainWindowStyles::titleGradientSheet(theme));
        setSheet(ui->frame_Bg, MainWindowStyles::windowFrameSheet(theme));
        setSheet(ui->frame_Main, MainWindowStyles::mainAreaSheet(theme));
    }
}
