// The lighting panel's controls: construction, which controls each effect shows, the
// colour wheel, darkening ring, swatches and colour boxes, the sliders, the direction
// buttons, texts and theme.
#include "colorwheeltool.h"
#include "textroom.h"
#include "ui_colorwheeltool.h"

#include "basiccolorarea.h"
#include "colorbuilduptoolarea.h"
#include "colorwheeltoolstyles.h"
#include "ddatamanager.h"
#include "slidertoolarea.h"
#include "svcolorarea.h"
#include "widgetstyles.h"

#include <QButtonGroup>
#include <QDebug>
#include <QHBoxLayout>
#include <QMouseEvent>
#include "debuglines.h"

namespace {

// Effects of a keyboard zone whose direction row stays hidden.
bool keyboardEffectHasNoDirection(int effect)
{
    // Keyboard effect codes whose direction row stays hidden, checked before keyboardDirectionRow.
    static const int codes[] = { 0, 1, 3, 6, 8, 9, 10, 11, 14, 16, 100 };
    for (int code : codes) {
        if (code == effect)
            return true;
    }
    return false;
}

// Direction buttons shown for a keyboard effect, by their ids (ledDirection values), and
// the default direction selected (-1 none); an empty list with `hideRow` hides the row.
struct DirectionRow
{
    QList<int> ids;
    int defaultDirection = -1;
    bool hideRow = false;
};

// Gives the direction buttons for a keyboard effect. For example, effect 2 on zone 0 shows ids 0,
// 1, 2, 3, 5, 4 and selects 0, while on zone 1 it hides the row. An unlisted effect returns an
// empty list with hideRow false, so the row is shown with every button hidden.
DirectionRow keyboardDirectionRow(int effect, int zone)
{
    switch (effect) {
    case 2:
        if (zone == 1)
            return { {}, -1, true };
        return { { 0, 1, 2, 3, 5, 4 }, 0, false };
    case 4:
        if (zone == 1)
            return { {}, -1, true };
        return { { 6, 7 }, 6, false };
    case 5:
    case 15:
        return { { 6, 7 }, 6, false };
    case 7:
        return { { 5, 4 }, 4, false };
    case 12:
        return { { 2, 3 }, 2, false };
    default:
        return {};
    }
}

// The mouse table: full-colour controls, speed frame and colour frames by zone and effect.
struct MouseControls
{
    bool fullColor;
    bool speed;
    bool colorFrames;
};

// Zone 0 (Around) shows only the colour frames for effect 0, nothing for effect 7, and no speed
// for effect 8. Every other zone shows only the colour frames for effect 0 and nothing for effect
// 3. All other cases show everything.
MouseControls mouseControls(int zone, int effect)
{
    if (zone == 0) {
        if (effect == 0)
            return { false, false, true };
        if (effect == 7)
            return { false, false, false };
        if (effect == 8)
            return { true, false, true };
        return { true, true, true };
    }
    if (effect == 0)
        return { false, false, true };
    if (effect == 3)
        return { false, false, false };
    return { true, true, true };
}

// Text that is not a whole number counts as 0, so "" and "12a" both give 0.
int boxNumber(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : 0;
}

} // namespace

ColorWheelTool::ColorWheelTool(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::ColorWheelTool)
{
    ui->setupUi(this);
    // OK and Cancel as wide as their texts in every language (the row has room beside them).
    TextRoom::keepButtonsWide(ui->frame_5);
    // Five (0, 0) pairs are appended before any maxima setter can run, since those setters index
    // m_maxima directly.
    for (int i = 0; i < 5; ++i)
        m_maxima.append({ 0, 0 });
    // Until a zone is loaded, the working copy is red in full-colour mode, matching defaultItem.
    m_work.ledModeR = 255;
    m_work.ledModeType = 1;

    m_wheel = new SVColorArea(ui->frame_Color);
    ui->frame_Color->layout()->addWidget(m_wheel);
    ui->frame_Color->layout()->setAlignment(m_wheel, Qt::AlignCenter);
    connect(m_wheel, &SVColorArea::svChangedSignal, this, &ColorWheelTool::onSvChangedSlot);
    connect(m_wheel, &SVColorArea::sigGetRGB, this, &ColorWheelTool::onGetRGB);
    connect(m_wheel, &SVColorArea::sigGetHexRGB, this, &ColorWheelTool::onGetHexRGB);
    connect(m_wheel, &SVColorArea::sigMoveingStatus, this, &ColorWheelTool::onMoveingStatus);
    connect(
        m_wheel, &SVColorArea::sigMouseIsPress, this, &ColorWheelTool::onSVColorAreaMouseIsPress);

    BasicColorArea *swatches = palette();
    swatches->setPaletteMode(1);
    connect(swatches, &BasicColorArea::colorItemSelcSignal, this,
        &ColorWheelTool::onColorItemSelcSignal);
    connect(swatches, &BasicColorArea::sigAddColor, this, &ColorWheelTool::onAddColor);
    connect(swatches, &BasicColorArea::sigDeleteColor, this, &ColorWheelTool::onDeleteColor);

    m_gradientEditor = new ColorBuildUpToolArea(ui->frame_colorBuildUp);
    m_gradientEditor->setFixedSize(185, 65);
    ui->frame_colorBuildUp->layout()->addWidget(m_gradientEditor);
    QList<ColorBuildUpStop> stops;
    const QColor handle(204, 0, 0, 255);
    // Six stops share one handle colour. Each stop colour has alpha 180.
    for (QColor color : { QColor(255, 255, 0), QColor(255, 0, 0), QColor(0, 255, 0),
             QColor(0, 0, 255), QColor(255, 0, 255), QColor(0, 255, 255) }) {
        color.setAlpha(180);
        stops.append({ handle, color });
    }
    // setStopList reports the stops once. That report happens before the connects below, so it is
    // not forwarded through sigSendUpdataColorBuildUp.
    m_gradientEditor->setStopList(stops, stops.size());
    connect(m_gradientEditor, &ColorBuildUpToolArea::sigUpdataColorBuildUp, this,
        &ColorWheelTool::sigSendUpdataColorBuildUp);
    connect(m_gradientEditor, &ColorBuildUpToolArea::sigUpdataColorBuildUp, this,
        &ColorWheelTool::onUpdataColorBuildUp);
    ui->frame_colorBuildUp->hide();

    m_brightnessSlider = new SliderToolArea(ui->frame_SliderBrightness);
    m_brightnessSlider->setFixedSize(165, 55);
    ui->frame_SliderBrightness->layout()->addWidget(m_brightnessSlider);
    m_speedSlider = new SliderToolArea(ui->frame_SliderSpeed);
    m_speedSlider->setFixedSize(165, 55);
    ui->frame_SliderSpeed->layout()->addWidget(m_speedSlider);
    // Both sliders start with 4 levels at the top value 3, until selectLightZone applies the
    // device maxima.
    for (SliderToolArea *slider : { m_brightnessSlider, m_speedSlider }) {
        slider->setLevels(4);
        slider->setValue(3);
    }
    connect(m_brightnessSlider, &SliderToolArea::sigValueChanged, this,
        &ColorWheelTool::onBrightnessSliderValueChanged);
    connect(m_speedSlider, &SliderToolArea::sigValueChanged, this,
        &ColorWheelTool::onSpeedSliderValueChanged);

    // Button ids equal ledDirection values. The group is not exclusive, because
    // onCurIndexChanged_LedDirection unchecks every button and checks the chosen one itself.
    m_directionGroup = new QButtonGroup(this);
    const QList<QPair<QPushButton *, int>> directions
        = { { ui->pushButton_Right, 0 }, { ui->pushButton_Left, 1 }, { ui->pushButton_Up, 2 },
              { ui->pushButton_Down, 3 }, { ui->pushButton_Dispersion, 4 },
              { ui->pushButton_Gather, 5 }, { ui->pushButton_CW, 6 }, { ui->pushButton_UnCW, 7 } };
    for (const auto &direction : directions)
        m_directionGroup->addButton(direction.first, direction.second);
    m_directionGroup->setExclusive(false);
    connect(m_directionGroup, &QButtonGroup::idClicked, this,
        &ColorWheelTool::onCurIndexChanged_LedDirection);

    // Id 0 edits the foreground colour (ledMode fields) and id 1 edits the background (ledBg
    // fields).
    m_colorChoiceGroup = new QButtonGroup(this);
    m_colorChoiceGroup->addButton(ui->pushButton_beforeColor, 0);
    m_colorChoiceGroup->addButton(ui->pushButton_afterColor, 1);
    connect(m_colorChoiceGroup, &QButtonGroup::idClicked, this,
        &ColorWheelTool::onCurIndexChanged_LedBeforeOrAfterColor);

    // The filter on the boxes remembers a box's value when it is pressed. The filter on the panel
    // takes focus away from the boxes.
    for (QLineEdit *box : { ui->lineEdit_R, ui->lineEdit_G, ui->lineEdit_B }) {
        box->installEventFilter(this);
        box->clearFocus();
    }
    installEventFilter(this);

    // retranslate and applyTheme use the sliders, wheel and direction group, so they run only
    // after all of these exist.
    retranslate();
    emit sigInitColorOver();
    m_checkedBorderColor = WidgetStyles::themeColor(
        DDataManager::getInstance()->getThemeColorInfo().TextCheckedColor);
    applyTheme();
}

ColorWheelTool::~ColorWheelTool()
{
    delete ui;
}

BasicColorArea *ColorWheelTool::palette() const
{
    return ui->widget_BasicColor;
}

// ---- Which controls each effect shows -------------------------------------------------

void ColorWheelTool::setFullColorControlsShown(bool shown)
{
    // Showing the full-colour controls also checks the box, and hiding them unchecks it. loadZone
    // sets the box from the item afterwards.
    ui->pushButton_afterColor->setVisible(shown);
    ui->pushButton->setVisible(shown);
    ui->checkBox_FullColorMode->setVisible(shown);
    ui->checkBox_FullColorMode->setChecked(shown);
}

void ColorWheelTool::arrangeKeyboardControls(int effect)
{
    m_colorChoice = 0;
    ui->pushButton_beforeColor->setChecked(true);
    // Effects 0 and 10 hide the full-colour controls; the speed frame is also hidden for 12 and
    // 100.
    setFullColorControlsShown(effect != 0 && effect != 10);
    if (keyboardEffectHasNoDirection(effect)) {
        ui->frame_9->hide();
    } else {
        const DirectionRow row = keyboardDirectionRow(effect, m_ledSelMode);
        const QList<QAbstractButton *> buttons = m_directionGroup->buttons();
        for (QAbstractButton *button : buttons)
            button->hide();
        if (row.hideRow) {
            ui->frame_9->hide();
        } else {
            ui->frame_9->show();
            for (int id : row.ids)
                m_directionGroup->button(id)->show();
            if (row.defaultDirection >= 0)
                onCurIndexChanged_LedDirection(row.defaultDirection);
        }
    }
    ui->frame_8->setVisible(effect != 0 && effect != 10 && effect != 12 && effect != 100);
}

void ColorWheelTool::arrangeMouseControls(int zone, int effect)
{
    ui->frame_9->hide();
    ui->pushButton_beforeColor->setChecked(true);
    const MouseControls shown = mouseControls(zone, effect);
    setFullColorControlsShown(shown.fullColor);
    ui->frame_8->setVisible(shown.speed);
    // The casts give the initializer list a single element type, since the frames are of different
    // widget classes.
    for (QWidget *frame :
        { static_cast<QWidget *>(ui->frame_Color), static_cast<QWidget *>(ui->frame),
            static_cast<QWidget *>(ui->frame_4), static_cast<QWidget *>(ui->frame_2) })
        frame->setVisible(shown.colorFrames);
}

// ---- Colours ---------------------------------------------------------------------------

QColor ColorWheelTool::colorFromBoxes() const
{
    // Each box is read through boxNumber and clamped, so empty text gives 0 and 999 gives 255.
    return QColor(qBound(0, boxNumber(ui->lineEdit_R->text()), 255),
        qBound(0, boxNumber(ui->lineEdit_G->text()), 255),
        qBound(0, boxNumber(ui->lineEdit_B->text()), 255));
}

void ColorWheelTool::setBoxes(const QColor &color, bool quiet)
{
    const QList<QPair<QLineEdit *, int>> boxes = { { ui->lineEdit_R, color.red() },
        { ui->lineEdit_G, color.green() }, { ui->lineEdit_B, color.blue() } };
    for (const auto &box : boxes) {
        // blockSignals returns the previous block state, which is restored afterwards. When quiet
        // is false, signals stay on and each changed box reaches colorBoxChanged.
        const bool blocked = quiet && box.first->blockSignals(true);
        box.first->setText(QString::number(box.second));
        if (quiet)
            box.first->blockSignals(blocked);
    }
}

// Changes only the working copy and the button colours. Writing to the profile is left to the
// caller's path through applyLightConfigChange.
void ColorWheelTool::setTargetColor(const QColor &color)
{
    if (m_colorChoice == 0) {
        m_work.ledModeR = color.red();
        m_work.ledModeG = color.green();
        m_work.ledModeB = color.blue();
    } else {
        m_work.ledBgR = color.red();
        m_work.ledBgG = color.green();
        m_work.ledBgB = color.blue();
    }
    paintColorButtons();
}

void ColorWheelTool::paintColorButtons()
{
    ui->pushButton_beforeColor->setStyleSheet(
        ColorWheelToolStyles::colorButtonSheet(foregroundColor(), m_checkedBorderColor));
    ui->pushButton_afterColor->setStyleSheet(
        ColorWheelToolStyles::colorButtonSheet(backgroundColor(), m_checkedBorderColor));
}

void ColorWheelTool::onColorItemSelcSignal(const QColor &color)
{
    // Alpha is dropped, so only the RGB components are compared and stored.
    const QColor c(color.red(), color.green(), color.blue());
    // While the wheel is held, the base colour and the ring stay as they are, so darkening stays
    // relative to the colour picked before the press.
    if (!m_wheelPressed)
        m_baseColor = c;
    // The boxes are set with signals on, so each changed box comes back into this method through
    // colorBoxChanged with m_textEntry set.
    setBoxes(c, false);
    const QColor before = m_colorChoice == 0 ? foregroundColor() : backgroundColor();
    setTargetColor(c);
    if (!m_wheelPressed)
        m_wheel->resetRingValue();
    // A swatch or wheel pick always counts as a change. Text entry counts only when it alters the
    // target colour, which stops the box re-entries from repeating the write.
    if (before != c || !m_textEntry)
        applyLightConfigChange(0);
    m_textEntry = false;
}

void ColorWheelTool::colorBoxChanged(QWidget *box, const QString &text)
{
    const int n = boxNumber(text);
    // A box holds 0..255: anything else puts the remembered value back.
    if (n > 255 || n < 0) {
        static_cast<QLineEdit *>(box)->setText(QString::number(m_rememberedBoxValue));
        return;
    }
    // The accepted value becomes the fallback for the next out-of-range entry.
    m_rememberedBoxValue = n;
    if (box == ui->lineEdit_R)
        onRedValueChangedSlot(n);
    else if (box == ui->lineEdit_G)
        onGreenValueChangedSlot(n);
    else
        onBlueValueChangedSlot(n);
}

void ColorWheelTool::on_lineEdit_R_textChanged(const QString &text)
{
    colorBoxChanged(ui->lineEdit_R, text);
}

void ColorWheelTool::on_lineEdit_G_textChanged(const QString &text)
{
    colorBoxChanged(ui->lineEdit_G, text);
}

void ColorWheelTool::on_lineEdit_B_textChanged(const QString &text)
{
    colorBoxChanged(ui->lineEdit_B, text);
}

void ColorWheelTool::onRedValueChangedSlot(int redNum)
{
    qCDebug(velmarkDebug).noquote() << "------------------- *** redNum:" << redNum;
    m_textEntry = true;
    onColorItemSelcSignal(colorFromBoxes());
}

void ColorWheelTool::onGreenValueChangedSlot(int greenNum)
{
    qCDebug(velmarkDebug).noquote() << "------------------- *** greenNum:" << greenNum;
    m_textEntry = true;
    onColorItemSelcSignal(colorFromBoxes());
}

void ColorWheelTool::onBlueValueChangedSlot(int blueNum)
{
    qCDebug(velmarkDebug).noquote() << "------------------- *** blueNum:" << blueNum;
    m_textEntry = true;
    onColorItemSelcSignal(colorFromBoxes());
}

void ColorWheelTool::onGetRGB(int r, int g, int b)
{
    // The wheel's components are clamped and become the new base colour for the darkening ring.
    qCDebug(velmarkDebug).noquote() << "----------------onGetRGB --->>> r:" << r << "  g:" << g << "  b:" << b;
    const QColor color(qBound(0, r, 255), qBound(0, g, 255), qBound(0, b, 255));
    m_baseColor = color;
    setBoxes(color, false);
    setTargetColor(color);
}

void ColorWheelTool::onMoveingStatus(int valueRotate, int)
{
    // Rotation 0 leaves the colour alone.
    if (valueRotate == 0)
        return;
    // Turns rotation into an HSV value. For example, rotation 40 gives int(60 × 2.55) = 153, and
    // rotation 100 gives 0 (black). Hue and saturation come from m_baseColor.
    const int v = int((100 - valueRotate) * 2.55);
    const QColor darker
        = QColor::fromHsv(m_baseColor.hsvHue(), m_baseColor.hsvSaturation(), qBound(0, v, 255));
    const QColor color(darker.red(), darker.green(), darker.blue());
    // The boxes are set with signals on, so the darkened colour reaches onColorItemSelcSignal.
    // That method writes only once the wheel is no longer held.
    setBoxes(color, false);
    setTargetColor(color);
}

void ColorWheelTool::onSVColorAreaMouseIsPress(bool isMousePress)
{
    // On release (false), the call below writes the final colour. On press (true), it returns at
    // once.
    m_wheelPressed = isMousePress;
    applyLightConfigChange(0);
}

void ColorWheelTool::onCurIndexChanged_LedBeforeOrAfterColor(int selIndex)
{
    qCDebug(velmarkDebug).noquote() << "------------------onCurIndexChanged_LedBeforeOrAfterColor->selIndex:"
                       << selIndex;
    // Any index other than 1 selects the foreground.
    m_colorChoice = selIndex == 1 ? 1 : 0;
    const QColor chosen = m_colorChoice == 0 ? foregroundColor() : backgroundColor();
    m_baseColor = chosen;
    paintColorButtons();
    // Set quietly: switching which colour is edited shows its value without writing anything.
    setBoxes(chosen, true);
}

void ColorWheelTool::on_checkBox_FullColorMode_clicked()
{
    m_work.ledModeType = ui->checkBox_FullColorMode->isChecked() ? 1 : 0;
    applyLightConfigChange(1);
}

void ColorWheelTool::onBrightnessSliderValueChanged(int valueBrightness)
{
    qCDebug(velmarkDebug).noquote() << "------------------------------------valueBrightness:" << valueBrightness;
    m_work.ledBrightness = valueBrightness;
    applyLightConfigChange(2);
}

void ColorWheelTool::onSpeedSliderValueChanged(int valueSpeed)
{
    qCDebug(velmarkDebug).noquote() << "------------------------------------valueSpeed:" << valueSpeed;
    m_work.ledSpeed = valueSpeed;
    applyLightConfigChange(3);
}

void ColorWheelTool::onCurIndexChanged_LedDirection(int selIndex)
{
    qCDebug(velmarkDebug).noquote() << "----------------selIndex:" << selIndex;
    const QList<QAbstractButton *> buttons = m_directionGroup->buttons();
    // Clears every button first, since the group is not exclusive. An id with no button leaves all
    // unchecked, but that direction is still stored.
    for (QAbstractButton *button : buttons)
        button->setChecked(false);
    if (QAbstractButton *button = m_directionGroup->button(selIndex))
        button->setChecked(true);
    m_work.ledDirection = selIndex;
    applyLightConfigChange(4);
}

bool ColorWheelTool::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == ui->lineEdit_R || watched == ui->lineEdit_G || watched == ui->lineEdit_B) {
            auto *box = static_cast<QLineEdit *>(watched);
            // Remembers the value present when the box is pressed, for colorBoxChanged to restore
            // after an out-of-range entry.
            m_rememberedBoxValue = boxNumber(box->text());
            box->setFocus();
        } else if (watched == this) {
            ui->lineEdit_R->clearFocus();
            ui->lineEdit_G->clearFocus();
            ui->lineEdit_B->clearFocus();
        }
    }
    // The event always continues to its target; this filter only watches presses.
    return QWidget::eventFilter(watched, event);
}

// ---- Texts and theme -------------------------------------------------------------------

void ColorWheelTool::retranslate()
{
    ui->retranslateUi(this);
    m_brightnessSlider->setTexts(tr("Brightness"), tr("Dark"), tr("Bright"));
    m_speedSlider->setTexts(tr("Speed"), tr("Slow"), tr("Fast"));
}

void ColorWheelTool::applyTheme()
{
    // Border colour, wheel knob, panel sheet, direction icons, swatch background, sliders and
    // colour buttons all follow the current theme.
    const ThemeColorInfo theme = DDataManager::getInstance()->getThemeColorInfo();
    m_checkedBorderColor = WidgetStyles::themeColor(theme.TextCheckedColor);
    m_wheel->setKnobColor(m_checkedBorderColor);
    setStyleSheet(ColorWheelToolStyles::panelSheet(theme));
    for (QAbstractButton *button : m_directionGroup->buttons()) {
        // The icon name is the object name after its first underscore, so pushButton_Right gives
        // "Right".
        const QString direction = button->objectName().section(QLatin1Char('_'), 1);
        button->setIcon(ColorWheelToolStyles::directionIcon(direction, theme));
        button->setIconSize(button->maximumSize());
    }
    palette()->setSlotBackground(WidgetStyles::rgbText(theme.DeviceRightBgColor));
    m_brightnessSlider->applyThemeColors();
    m_speedSlider->applyThemeColors();
    // The colour buttons are repainted, because their style sheets embed the border colour that
    // changed above.
    paintColorButtons();
}
