#pragma once

#include "themecolorinfo.h"

#include <QColor>
#include <QList>
#include <QMap>
#include <QWidget>

class BasicColorArea;
class DDpiConfigListItem;
class QLineEdit;
class SVColorArea;
class xmlInterface;

namespace Ui {
class DmouseConfigView;
}

// The mouse's DPI panel: the list of DPI levels (one row each), the X and Y sliders of the
// level being edited with the "Enable X/Y" option, and a colour editor for the level's
// colour (wheel, R, G, B fields, the chosen colour and a palette with five custom slots).
// Levels and swatches live in the profile; after every stored change of the levels, and
// whenever the mouse should be brought up to date, the view emits sigDpiConfigChanged and
// the device page sends what is stored. The view never talks to the device.
class DmouseConfigView : public QWidget
{
    Q_OBJECT
public:
    // Levels 1..5 make the DPI cycle; level 6 is the sniper level.
    static constexpr int CycleLevels = 5;
    static constexpr int DpiStep = 100;
    static constexpr int SliderMin = 2;
    static constexpr int SliderMax = 50;
    static constexpr int PaletteSlots = 5;

    explicit DmouseConfigView(QWidget *parent = nullptr);
    ~DmouseConfigView() override;

    // The path is copied whole; nothing is loaded.
    void setProfileXmlInfo(const char *profileFilePath, xmlInterface *xml);
    void setProfileIndex(int index) { m_profileIndex = index; }
    // Rebuilds the level rows and the palette from the profile.
    void loadProfileConfig();
    // The mouse's DPI button: the next level of the cycle becomes the current one.
    void switchToNextDpiLevel();
    void setEnableXYSupported(bool supported);
    void retranslate();
    void applyTheme();

    int usingIndex() const { return m_usingIndex; }
    int profileIndex() const { return m_profileIndex; }
    QList<DDpiConfigListItem *> rows() const { return m_rows; }
    DDpiConfigListItem *selectedRow() const { return m_selectedRow; }
    SVColorArea *colorWheel() const { return m_wheel; }
    BasicColorArea *colorPalette() const { return m_palette; }

signals:
    void sigDpiConfigChanged();

private slots:
    void onDpiConfigItemMouseClicked(int selIndex);
    void onDpiConfigSetToMouse();
    void onDpiConfigHaveChanged();
    void onSetValueX(int ValueX);
    void onSetValueY(int ValueY);
    void onSliderReleased();
    void onGetRGB(int r, int g, int b);
    void onMoveingStatus(int valueRotate, int degRotate);
    void onSVColorAreaMouseIsPress(bool isMousePress);
    void onColorItemSelcSignal(const QColor &color);
    void onAddColor(int addIndex);
    void onDeleteColor(int delIndex);
    void on_checkBox_EnableXY_clicked();
    void on_lineEdit_R_textChanged(const QString &text);
    void on_lineEdit_G_textChanged(const QString &text);
    void on_lineEdit_B_textChanged(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void keepAxesWhole();
    bool hasProfile() const;
    QByteArray keyBytes() const;
    void clearDpiList();
    void buildDpiList();
    // Writes the row's level into the profile, then emits sigDpiConfigChanged.
    void saveDpiConfig(DDpiConfigListItem *row);
    void writeRow(DDpiConfigListItem *row);
    void showSelectColor(const QColor &color);
    void applyLineEditColor();
    // The colour the three fields hold.
    QColor fieldsColor() const;
    void colorFieldChanged(int field, const QString &text);
    // The base colour at the brightness of the wheel's ring value (0..100).
    QColor ringColor(int ringValue) const;
    void setRangeLabels();

    Ui::DmouseConfigView *ui = nullptr;
    QByteArray m_profilePath;
    xmlInterface *m_xml = nullptr;
    int m_profileIndex = 1;
    int m_usingIndex = 0;
    QList<DDpiConfigListItem *> m_rows;
    QMap<int, DDpiConfigListItem *> m_rowsByLevel;
    DDpiConfigListItem *m_selectedRow = nullptr;
    QColor m_baseColor = QColor(0, 0, 0);
    // Last value each of the R, G and B fields accepted or was given.
    int m_lastComponent[3] = { 0, 0, 0 };
    bool m_colorAreaPressed = false;
    SVColorArea *m_wheel = nullptr;
    BasicColorArea *m_palette = nullptr;
    ThemeColorInfo m_theme;
};
