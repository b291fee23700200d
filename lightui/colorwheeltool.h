#pragma once

#include "xmlrecords.h"

#include <QColor>
#include <QList>
#include <QPair>
#include <QString>
#include <QWidget>

class BasicColorArea;
class ColorBuildUpToolArea;
class QButtonGroup;
class QPushButton;
class SVColorArea;
class SliderToolArea;
class xmlInterface;

namespace Ui {
class ColorWheelTool;
}

// The lighting settings panel: edits the settings of one light zone at a time (effect,
// brightness, speed, colours, direction, full-colour mode) as a colorInfoData record.
// Every change of a control is announced and written at once into that effect's item of
// the active profile; OK saves, asks for the effect report and marks the effect in use.
class ColorWheelTool : public QWidget
{
    Q_OBJECT
public:
    explicit ColorWheelTool(QWidget *parent = nullptr);
    ~ColorWheelTool() override;

    void setDeviceKind(int kind) { m_deviceKind = kind; }
    int deviceKind() const { return m_deviceKind; }
    // Speed and brightness maxima of the keyboard keys, the side strip and the mouse zones.
    void setSpeedAndBrightnessMaxNum(int speedMax, int brightnessMax);
    void setSideLightSpeedAndBrightnessMaxNum(int speedMax, int brightnessMax);
    void setMouseAroundSpeedAndBrightnessMaxNum(int speedMax, int brightnessMax);
    void setMouseScrollSpeedAndBrightnessMaxNum(int speedMax, int brightnessMax);
    void setMouseLogoSpeedAndBrightnessMaxNum(int speedMax, int brightnessMax);
    // Pairs (speed, brightness) in the order keyboard keys, side, Around, Scroll, Logo.
    QList<QPair<int, int>> speedAndBrightnessMaxima() const { return m_maxima; }

    // Replaces the record and the working copy's light switch field; nothing else.
    void setColorInfoData(colorInfoData data);
    colorInfoData getColorInfoData() const { return m_record; }

    void clearCustomColors();
    // Keeps the profile for later reads and writes, makes zone 0 current and rebuilds the
    // custom swatches from the profile.
    void loadCustomColors(const char *profileFilePath, xmlInterface *xml, int profileIndex);

    // Makes the zone current with the effect, sets the sliders' ranges and loads the zone.
    void selectLightZone(int zone, int effect, int lightsOff);
    int currentZone() const { return m_ledSelMode; }
    // Makes the effect current on the current zone; a zone without an item of the effect
    // gets the default item in the profile first.
    void setLedType(int effect, int lightsOff);
    void setSideLightPageSelected(bool selected) { m_sidePageSelected = selected; }
    // Runs exactly the OK action.
    void confirmLightSettings();
    // Writes the working copy into the profile, without any signal.
    void saveLightConfig();
    void retranslate();
    void applyTheme();

    // The default direction of a new item of `effect` on a keyboard.
    static int defaultKeyboardDirection(int effect);

    // The panel's parts, for the device page and tests.
    SVColorArea *colorWheel() const { return m_wheel; }
    SliderToolArea *brightnessSlider() const { return m_brightnessSlider; }
    SliderToolArea *speedSlider() const { return m_speedSlider; }
    BasicColorArea *palette() const;
    ColorBuildUpToolArea *gradientEditor() const { return m_gradientEditor; }
    QColor foregroundColor() const
    {
        return QColor(m_work.ledModeR, m_work.ledModeG, m_work.ledModeB);
    }
    QColor backgroundColor() const { return QColor(m_work.ledBgR, m_work.ledBgG, m_work.ledBgB); }
    int colorChoice() const { return m_colorChoice; }

signals:
    void sigSendUpdataColorBuildUp(QList<double> listColorScale, QList<QColor> listColor);
    void sigInitColorOver();
    void sigSendSetKeyboardColorData();
    void sigSendSetSideColorData();
    void sigSelectKeyboardLightType(int selLedType);
    void sigSelectSideLightType(int selLedType);
    void sigLightOpenOrCloseType(int ledOpenOrClose);
    void sigSetLightEffectSuccessful();
    void sigLightCancelSettings(int ledSelMode);
    void sigLightConfigHaveChanged(int lightConfigChangedFrom, int ledSelMode);
    void sigSelectightTypeMouseAround(int selLedType);
    void sigSelectightTypeMouseScroll(int selLedType);
    void sigSelectightTypeMouseLogo(int selLedType);
    void sigSendSetMouseColorData(int ligetType);
    void sigSendKeyboardAndSideLightSpeedAndBrightness(
        int keyboardSpeedMax, int keyboardBrightnessMax, int sideSpeedMax, int sideBrightnessMax);

private slots:
    void on_pushButton_OK_clicked();
    void on_pushButton_Cancel_clicked();
    void on_checkBox_FullColorMode_clicked();
    void on_lineEdit_R_textChanged(const QString &text);
    void on_lineEdit_G_textChanged(const QString &text);
    void on_lineEdit_B_textChanged(const QString &text);

    void onSvChangedSlot(int, int, int) { }
    void onGetRGB(int r, int g, int b);
    void onGetHexRGB(QString) { }
    void onMoveingStatus(int valueRotate, int degRotate);
    void onSVColorAreaMouseIsPress(bool isMousePress);
    void onUpdataColorBuildUp(QList<double>, QList<QColor>) { }
    void onBrightnessSliderValueChanged(int valueBrightness);
    void onSpeedSliderValueChanged(int valueSpeed);
    void onCurIndexChanged_LedDirection(int selIndex);
    void onCurIndexChanged_LedBeforeOrAfterColor(int selIndex);
    void onColorItemSelcSignal(const QColor &color);
    void onAddColor(int addIndex);
    void onDeleteColor(int delIndex);
    void onRedValueChangedSlot(int redNum);
    void onGreenValueChangedSlot(int greenNum);
    void onBlueValueChangedSlot(int blueNum);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Profile access: false when no profile is set.
    bool hasProfile() const;
    QByteArray pathBytes() const;
    QByteArray keyBytes() const;
    // Index into the maxima of the current device kind and zone, -1 for none.
    int maximaIndex(int zone) const;

    void loadZone();
    void arrangeKeyboardControls(int effect);
    void arrangeMouseControls(int zone, int effect);
    void setFullColorControlsShown(bool shown);
    void emitSelectSignal(int effect);
    void applyLightConfigChange(int from);
    // Rewrites the zone's item of the working effect from the record when it differs.
    void writeRecord();
    void takeWorkingIntoRecord();
    void colorBoxChanged(QWidget *box, const QString &text);
    void setBoxes(const QColor &color, bool quiet);
    QColor colorFromBoxes() const;
    void setTargetColor(const QColor &color);
    void paintColorButtons();

    Ui::ColorWheelTool *ui;
    SVColorArea *m_wheel = nullptr;
    SliderToolArea *m_brightnessSlider = nullptr;
    SliderToolArea *m_speedSlider = nullptr;
    ColorBuildUpToolArea *m_gradientEditor = nullptr;
    QButtonGroup *m_directionGroup = nullptr;
    QButtonGroup *m_colorChoiceGroup = nullptr;

    int m_deviceKind = 0;
    int m_ledSelMode = -1;
    colorInfoData m_record;
    // Fields 2..14 of the record as the controls show them; its ledType is the working
    // effect code.
    colorInfoData m_work;
    int m_lightSwitch = 0;
    QList<QPair<int, int>> m_maxima;
    QString m_profileFilePath;
    xmlInterface *m_xml = nullptr;
    int m_profileIndex = 1;
    int m_colorChoice = 0;
    QColor m_baseColor = QColor(0, 0, 0);
    bool m_wheelPressed = false;
    bool m_textEntry = false;
    bool m_sidePageSelected = false;
    bool m_controlsReady = false;
    bool m_loading = false;
    bool m_loadChanged = false;
    QColor m_checkedBorderColor;
    int m_rememberedBoxValue = 0;
};
