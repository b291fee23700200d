/*
 * Sets up the frameless tool dialog and restyles it from the current theme on each applyTheme
 * call. Each of the three buttons goes through finish, which emits sigTipInfoDiaClose, records its
 * Choice and closes the dialog. Apart from clearChoice, only finish writes m_choice, so closing
 * the dialog any other way leaves the value it had.
 */
#include "dtipinfodia.h"
#include "ui_dtipinfodia.h"

#include "ddatamanager.h"
#include "widgetstyles.h"

DTipInfoDia::DTipInfoDia(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::DTipInfoDia)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setFixedSize(450, 180);
}

DTipInfoDia::~DTipInfoDia()
{
    delete ui;
}

void DTipInfoDia::applyTheme()
{
    // Retranslating here lets the texts follow a language change made since the last showing.
    ui->retranslateUi(this);
    const ThemeColorInfo theme = DDataManager::getInstance()->getThemeColorInfo();
    const QString font = theme.TextFont;
    // Its edge stands out from the page it opens over, shaded or bare, where its fill does not.
    QStringList behind = WidgetStyles::pageColors(theme);
    for (const QString &page : WidgetStyles::pageColors(theme))
        behind << WidgetStyles::shaded(page);
    setStyleSheet(QStringLiteral("QDialog#DTipInfoDia{background-color:rgb(%1);}"
                                 "QFrame#frame_16{border:1px solid rgb(%2);}")
                      .arg(theme.MainWidgetBgColor,
                          WidgetStyles::controlEdge(
                              theme.MainWidgetBorderColor, theme.MainWidgetBgColor, behind)));
    ui->frame_Title->setStyleSheet(
        QStringLiteral("QFrame#frame_Title{background-color:rgb(%1);border:none;"
                       "border-bottom:3px solid rgb(%2);}"
                       "QLabel#label_Title{color:rgb(%3);font: bold 13pt \"%4\";}")
            .arg(theme.MainWidgetBgColor, theme.DeviceBorderColor, theme.TextCheckedColor, font));
    WidgetStyles::setLegibleCloseButton(
        ui->pushButton_Close, WidgetStyles::rgbText(theme.MainWidgetBgColor));
    ui->frame_Bottom->setStyleSheet(QStringLiteral("QFrame#frame_Bottom{background-color:rgb(%1);}")
                                        .arg(theme.MainWidgetBgColor));
    ui->label_TipMessage->setStyleSheet(
        QStringLiteral("QLabel#label_TipMessage{color:rgb(%1);font: bold 10pt \"%2\";}")
            .arg(theme.TextCheckedColor, font));
    // The buttons' edge stands out from the dialog where their fill does not.
    ui->frame_3->setStyleSheet(
        QStringLiteral("QPushButton{border-radius:8px;border:1px solid rgb(%1);"
                       "background-color:rgb(%2);color:rgb(%3);font: bold 10pt \"%4\";}"
                       "QPushButton:hover{background-color:rgba(%5, 130);"
                       "border:1px solid rgb(%6);}"
                       "QPushButton:pressed{color:rgb(%6);background-color:rgb(%5);"
                       "border:1px solid rgb(%6);}")
            .arg(WidgetStyles::controlEdge(theme.DeviceBorderColor, theme.DeviceControlDefaultColor,
                     { WidgetStyles::rgbText(theme.MainWidgetBgColor) }),
                theme.DeviceControlDefaultColor, theme.TextDefaultColor, font,
                theme.DeviceControlHoverColor, theme.TextCheckedColor));
}

void DTipInfoDia::finish(int choice)
{
    // The signal goes out before m_choice is set, so a slot connected directly still reads the
    // previous choice; the new one is readable once finish returns.
    emit sigTipInfoDiaClose();
    m_choice = choice;
    close();
}

void DTipInfoDia::on_pushButton_Close_clicked()
{
    // Closing with the title button counts as staying, the same value Escape leaves after
    // clearChoice.
    finish(Stay);
}

void DTipInfoDia::on_pushButton_SaveChanged_clicked()
{
    finish(Save);
}

void DTipInfoDia::on_pushButton_Discard_clicked()
{
    finish(Discard);
}
