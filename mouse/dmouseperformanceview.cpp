/*
 * Panel widget that turns slider moves and two button clicks into signals for its owner. The
 * constructor builds the form, connects the slider's value, press and release signals to slots
 * that forward or log them, and styles the panel. applyTheme can be called again later to restyle
 * it from the current theme record. The properties button launches the desktop's mouse settings
 * and reports a failure through a signal rather than a dialog.
 */
#include "dmouseperformanceview.h"
#include "ui_dmouseperformanceview.h"

#include "ddatamanager.h"
#include "desktopservices.h"
#include "mousestyles.h"

#include "debuglines.h"
#include <QDebug>

DMousePerformanceView::DMousePerformanceView(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DMousePerformanceView)
{
    ui->setupUi(this);
    setFixedSize(700, 150);
    QSlider *slider = ui->horizontalSlider_RateReturn;
    slider->setOrientation(Qt::Horizontal);
    slider->setMinimum(0);
    // A page step of 1 makes a click on the groove move the rate one position at a time.
    slider->setPageStep(1);
    // valueChanged fires for setValue as well as for drags, so setRateIndex also emits
    // sigCurIndexChanged_MouseRateNumIndex.
    connect(slider, &QSlider::valueChanged, this, &DMousePerformanceView::onValueChanged);
    connect(slider, &QSlider::sliderPressed, this, &DMousePerformanceView::onSliderPressed);
    connect(slider, &QSlider::sliderReleased, this, &DMousePerformanceView::onSliderReleased);
    // This runs after setupUi because it styles frames that the form creates.
    applyTheme();
}

DMousePerformanceView::~DMousePerformanceView()
{
    delete ui;
}

void DMousePerformanceView::setRateIndex(int index)
{
    ui->horizontalSlider_RateReturn->setValue(index);
}

int DMousePerformanceView::rateIndex() const
{
    return ui->horizontalSlider_RateReturn->value();
}

void DMousePerformanceView::retranslate()
{
    ui->retranslateUi(this);
}

void DMousePerformanceView::applyTheme()
{
    const ThemeColorInfo theme = DDataManager::getInstance()->getThemeColorInfo();
    setStyleSheet(MouseStyles::performanceViewSheet(theme));
    ui->frame->setStyleSheet(MouseStyles::performanceFrameSheet(theme));
    ui->frame_4->setStyleSheet(MouseStyles::performanceDividerSheet(theme));
    ui->frame_RateReturn->setStyleSheet(MouseStyles::performanceSliderSheet(theme));
    ui->frame_5->setStyleSheet(MouseStyles::performanceButtonsSheet(theme));
}

void DMousePerformanceView::on_pushButton_MouseProfileRestore_clicked()
{
    emit sigResetoreMouseCurrentProfile();
}

void DMousePerformanceView::on_pushButton_MouseProperties_clicked()
{
    QStringList command;
    // After a failure, the code treats an empty command as meaning no candidate was found;
    // otherwise the command holds what could not start, and the log below prints it.
    const bool started = DesktopServices::instance().startFirstFound(
        DesktopServices::mouseSettingsCommands(), &command);
    if (started)
        return;
    if (command.isEmpty())
        qCDebug(velmarkDebug).noquote()
            << "---------------- Mouse Properties: no mouse settings program found";
    else
        qCDebug(velmarkDebug).noquote() << "---------------- Mouse Properties: could not start"
                                        << command.join(QLatin1Char(' '));
    // Both failure cases reach this line, so the owner always learns that nothing opened.
    emit sigPropertiesNotOpened(tr("The desktop's mouse settings could not be opened"));
}

void DMousePerformanceView::onValueChanged(int valueNum)
{
    // With QSlider's default tracking, this fires at every step of a drag, not only on release.
    emit sigCurIndexChanged_MouseRateNumIndex(valueNum);
    qCDebug(velmarkDebug).noquote() << "---------------- Mouse RateReturn index:" << valueNum;
}

void DMousePerformanceView::onSliderPressed()
{
    qCDebug(velmarkDebug).noquote()
        << "---------------- Mouse RateReturn pressed:" << ui->horizontalSlider_RateReturn->value();
}

void DMousePerformanceView::onSliderReleased()
{
    qCDebug(velmarkDebug).noquote() << "---------------- Mouse RateReturn released:"
                                    << ui->horizontalSlider_RateReturn->value();
}
