#pragma once

#include <QWidget>

class QSlider;
class QPushButton;

// The mouse's report rate (tool page 3): 125, 250, 500 or 1000 Hz.
class DMousePerformanceView : public QWidget
{
    Q_OBJECT
public:
    explicit DMousePerformanceView(QWidget *parent = nullptr);

    void setProfileIndex(int index) { m_profileIndex = index; }
    // Positions 0..3; a change of the value emits sigCurIndexChanged_MouseRateNumIndex.
    void setRateIndex(int index);
    int rateIndex() const;
    int profileIndex() const { return m_profileIndex; }
    void retranslate();
    void applyTheme() { }

signals:
    void sigCurIndexChanged_MouseRateNumIndex(int valueNum);
    void sigResetoreMouseCurrentProfile();

private:
    QSlider *m_slider = nullptr;
    QPushButton *m_restore = nullptr;
    int m_profileIndex = 1;
};
