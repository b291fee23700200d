#include "dmouseperformanceview.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QSlider>

DMousePerformanceView::DMousePerformanceView(QWidget *parent)
    : QWidget(parent)
{
    setFixedSize(700, 150);
    auto *layout = new QHBoxLayout(this);
    m_slider = new QSlider(Qt::Horizontal, this);
    m_slider->setObjectName("horizontalSlider_Rate");
    m_slider->setRange(0, 3);
    m_slider->setPageStep(1);
    m_restore = new QPushButton(this);
    m_restore->setObjectName("pushButton_MouseProfileRestore");
    layout->addWidget(m_slider);
    layout->addWidget(m_restore);
    connect(m_slider, &QSlider::valueChanged, this,
        &DMousePerformanceView::sigCurIndexChanged_MouseRateNumIndex);
    connect(m_restore, &QPushButton::clicked, this,
        &DMousePerformanceView::sigResetoreMouseCurrentProfile);
    retranslate();
}

void DMousePerformanceView::setRateIndex(int index)
{
    m_slider->setValue(index);
}

int DMousePerformanceView::rateIndex() const
{
    return m_slider->value();
}

void DMousePerformanceView::retranslate()
{
    m_restore->setText(tr("Restore"));
}
