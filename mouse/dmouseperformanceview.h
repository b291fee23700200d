#pragma once

#include <QWidget>

namespace Ui {
class DMousePerformanceView;
}

// The mouse's performance panel: the report rate (125, 250, 500 or 1000 Hz, slider
// positions 0..3), resetting the current profile, and the desktop's own mouse settings.
// It stores nothing: the device page stores and sends what its signals report.
class DMousePerformanceView : public QWidget
{
    Q_OBJECT
public:
    explicit DMousePerformanceView(QWidget *parent = nullptr);
    ~DMousePerformanceView() override;

    void setProfileIndex(int index) { m_profileIndex = index; }
    // Moves the slider to `index`, kept within 0..3; a change emits
    // sigCurIndexChanged_MouseRateNumIndex as a change by the user does.
    void setRateIndex(int index);
    int rateIndex() const;
    int profileIndex() const { return m_profileIndex; }
    void retranslate();
    void applyTheme();

signals:
    void sigResetoreMouseCurrentProfile();
    // The desktop's mouse settings could not be opened; `text` tells the user.
    void sigPropertiesNotOpened(const QString &text);
    void sigCurIndexChanged_MouseRateNumIndex(int valueNum);

private slots:
    void on_pushButton_MouseProfileRestore_clicked();
    // Starts the desktop's mouse settings, detached; the GUI never waits for it.
    void on_pushButton_MouseProperties_clicked();
    void onValueChanged(int valueNum);
    void onSliderPressed();
    void onSliderReleased();

private:
    Ui::DMousePerformanceView *ui = nullptr;
    int m_profileIndex = 1;
};
