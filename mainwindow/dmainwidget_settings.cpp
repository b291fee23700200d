// The main window's settings button: the dimmed window and the settings dialog.

#include "dmainwidget.h"

#include "dsettingsdia.h"
#include "mainhidinterface.h"
#include "ui_dmainwidget.h"
#include "widgetstyles.h"

void DMainWidget::on_pushButton_Setting_clicked()
{
    // A running recording is ended, and so saved, before the modal dialog takes input.
    stopMacroRecording();

    // A new dimming layer is made on every click; the member points to the latest one, which is
    // the one onSettingsWindowClose hides.
    m_settingsOverlay = new QWidget(this);
    m_settingsOverlay->setWindowFlags(Qt::FramelessWindowHint);
    m_settingsOverlay->setObjectName(QStringLiteral("widget"));
    m_settingsOverlay->setAttribute(Qt::WA_StyledBackground);
    m_settingsOverlay->setStyleSheet(WidgetStyles::modalShadeSheet(QStringLiteral("#widget")));
    m_settingsOverlay->resize(size());
    m_settingsOverlay->show();
    m_settingsOverlay->raise();

    // The dialog deletes itself when it closes.
    auto *dialog = new DSettingsDia(this);
    // Without a scanner, the dialog gets no firmware information map.
    if (m_scanner)
        dialog->setFirmwareInfoMap(m_scanner->getFirmwareInfoMap());
    connect(
        dialog, &DSettingsDia::sigSettingsWindowClose, this, &DMainWidget::onSettingsWindowClose);
    connect(dialog, &DSettingsDia::sigUpdataAllUI, this, &DMainWidget::omUpdataAllUI);
    connect(dialog, &DSettingsDia::sigUpdateApp, this, &DMainWidget::onUpdateApp);
    connect(dialog, &DSettingsDia::sigChangAppTheme, this, &DMainWidget::onChangAppTheme);
    connect(
        dialog, &DSettingsDia::sigFirmwareUpgradeCheck, this, &DMainWidget::onFirmwareUpgradeCheck);

    dialog->move(x() + (width() - dialog->width()) / 2, y() + (height() - dialog->height()) / 2);
    dialog->setWindowModality(Qt::WindowModal);
    // exec runs a nested event loop until the dialog closes; a firmware check started from it can
    // open the firmware dialog inside this loop.
    dialog->exec();
}

void DMainWidget::onSettingsWindowClose()
{
    if (m_settingsOverlay)
        m_settingsOverlay->hide();
}

void DMainWidget::onUpdateApp() { }
