/*
 * Shows and edits the DPI levels of one profile entry. buildDpiList reads the levels and the using
 * index through xmlInterface and makes a DDpiConfigListItem for each. Row clicks make a row
 * m_selectedRow, and the sliders, the X/Y check box and the colour editor then change that row.
 * Changes are written back with updateDpiItem or writeDpiUsingIndex, and each write is followed by
 * sigDpiConfigChanged. Nothing is read or written until setProfileXmlInfo has given a path and an
 * interface; setProfileIndex picks the key, and loadProfileConfig must then be called.
 */
#include "dmouseconfigview.h"
#include "ui_dmouseconfigview.h"

#include "basiccolorarea.h"
#include "customcolorstore.h"
#include "ddatamanager.h"
#include "ddpiconfiglistitem.h"
#include "layoutitems.h"
#include "mousestyles.h"
#include "widgetstyles.h"
#include "svcolorarea.h"
#include "textroom.h"
#include "xmlinterface.h"

namespace {

// A colour field's text as a component; texts that are not numbers count as 0.
int fieldNumber(const QString &text)
{
    // Text that is not a number counts as 0, so "12a" gives 0. Negative numbers pass through, so
    // "-5" gives -5 and is rejected by the range check.
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : 0;
}

} // namespace

DmouseConfigView::DmouseConfigView(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DmouseConfigView)
{
    ui->setupUi(this);
    setFixedSize(700, 205);
    // Runs once here and again after every retranslation, since retranslateUi restores the plain
    // caption.
    keepAxesWhole();

    // The wheel is made in code and centred in frame_Color's layout. Its RGB, ring and press
    // signals drive the colour of the selected row.
    m_wheel = new SVColorArea(ui->frame_Color);
    ui->frame_Color->layout()->addWidget(m_wheel);
    ui->frame_Color->layout()->setAlignment(m_wheel, Qt::AlignCenter);
    connect(m_wheel, &SVColorArea::sigGetRGB, this, &DmouseConfigView::onGetRGB);
    connect(m_wheel, &SVColorArea::sigMoveingStatus, this, &DmouseConfigView::onMoveingStatus);
    connect(
        m_wheel, &SVColorArea::sigMouseIsPress, this, &DmouseConfigView::onSVColorAreaMouseIsPress);

    m_palette = new BasicColorArea(ui->widget_BasicColor);
    m_palette->setPaletteMode(0);
    connect(m_palette, &BasicColorArea::colorItemSelcSignal, this,
        &DmouseConfigView::onColorItemSelcSignal);
    connect(m_palette, &BasicColorArea::sigAddColor, this, &DmouseConfigView::onAddColor);
    connect(m_palette, &BasicColorArea::sigDeleteColor, this, &DmouseConfigView::onDeleteColor);
    ui->widget_BasicColor->layout()->addWidget(m_palette);

    // Hidden until a level with separate X and Y values is selected or the option is ticked.
    ui->frame_Y->hide();
    setRangeLabels();
    for (QSlider *slider : { ui->horizontalSlider_X, ui->horizontalSlider_Y }) {
        slider->setOrientation(Qt::Horizontal);
        // Positions are hundreds of DPI: 2..50 covers 200..5000.
        slider->setRange(SliderMin, SliderMax);
        // Only a drag moves a level: keys and the wheel would change it without storing it.
        slider->setSingleStep(0);
        slider->setPageStep(0);
        slider->setFocusPolicy(Qt::NoFocus);
        slider->installEventFilter(this);
        connect(slider, &QSlider::sliderReleased, this, &DmouseConfigView::onSliderReleased);
    }
    // Moving a slider changes the selected row in memory only. onSliderReleased stores it.
    connect(ui->horizontalSlider_X, &QSlider::valueChanged, this, &DmouseConfigView::onSetValueX);
    connect(ui->horizontalSlider_Y, &QSlider::valueChanged, this, &DmouseConfigView::onSetValueY);
    setEnableXYSupported(false);
    // Also loads the profile, which does nothing at construction because no profile has been set
    // yet.
    applyTheme();
}

DmouseConfigView::~DmouseConfigView()
{
    delete ui;
}

bool DmouseConfigView::eventFilter(QObject *watched, QEvent *event)
{
    return QWidget::eventFilter(watched, event);
}

void DmouseConfigView::setProfileXmlInfo(const char *profileFilePath, xmlInterface *xml)
{
    // A null path becomes an empty array, which hasProfile treats as no profile.
    m_profilePath = profileFilePath ? QByteArray(profileFilePath) : QByteArray();
    m_xml = xml;
}

bool DmouseConfigView::hasProfile() const
{
    // Every profile read and write is gated on this, so without a profile the view only shows
    // empty lists.
    return m_xml && !m_profilePath.isEmpty();
}

QByteArray DmouseConfigView::keyBytes() const
{
    // The profile index written in decimal; for example, 1 gives "1".
    return QByteArray::number(m_profileIndex);
}

void DmouseConfigView::setEnableXYSupported(bool supported)
{
    ui->frame_6->setVisible(supported);
    ui->label->setVisible(supported);
}

void DmouseConfigView::setRangeLabels()
{
    // For example, 2 × 100 = 200 and 50 × 100 = 5000.
    ui->label_XYminNUM->setText(QString::number(SliderMin * DpiStep));
    ui->label_XYmaxNUM->setText(QString::number(SliderMax * DpiStep));
}

void DmouseConfigView::keepAxesWhole()
{
    // The switch's caption wraps below it in a narrow column: "X/Y" stays on one line.
    ui->label->setText(TextRoom::keepSlashedWordsWhole(ui->label->text()));
}

void DmouseConfigView::retranslate()
{
    ui->retranslateUi(this);
    keepAxesWhole();
    setRangeLabels();
    // The rows are rebuilt so that each one measures its sniper label again in the new language.
    loadProfileConfig();
}

void DmouseConfigView::applyTheme()
{
    m_theme = DDataManager::getInstance()->getThemeColorInfo();
    m_wheel->setKnobColor(MouseStyles::color(m_theme.TextCheckedColor));
    // The rows are made anew below: taken out of the view first, so that the sheets set
    // here do not polish them on their way out.
    clearDpiList();
    ui->frame->setStyleSheet(MouseStyles::dpiViewFrameSheet(m_theme));
    const QString listSheet = MouseStyles::dpiListSheet(m_theme);
    ui->scrollArea_2->setStyleSheet(listSheet);
    ui->frame_DpiColor->setStyleSheet(MouseStyles::dpiColorColumnSheet(m_theme));
    ui->frame_BottomXY->setStyleSheet(MouseStyles::dpiBottomSheet(m_theme));
    MouseStyles::setDpiIndicator(ui->checkBox_EnableXY, m_theme.DeviceBottomBgColor);
    ui->frame_9->setStyleSheet(MouseStyles::dpiColorFieldsSheet(m_theme));
    ui->frame_BottomRight->setStyleSheet(MouseStyles::dpiSlidersSheet(m_theme));
    ui->frame_XYnum->setStyleSheet(MouseStyles::dpiRangeLabelsSheet(m_theme));
    m_palette->setSlotBackground(WidgetStyles::rgbText(m_theme.DeviceBottomBgColor));
    setRangeLabels();
    loadProfileConfig();
}

// ---- Loading the levels and the palette ----------------------------------------------

void DmouseConfigView::loadProfileConfig()
{
    buildDpiList();
    // The palette is emptied even without a profile, so swatches of an earlier profile do not
    // stay.
    m_palette->clearCustomColors();
    if (!hasProfile())
        return;
    QList<CustomColorInfo> colors;
    m_xml->listCustomColors(m_profilePath.constData(), keyBytes().constData(), colors);
    // The lighting panel keeps its swatches here too: slots past the palette's are skipped.
    for (const CustomColorInfo &color : qAsConst(colors))
        m_palette->addCustomColorItem(color.index, color.colorR, color.colorG, color.colorB);
}

void DmouseConfigView::clearDpiList()
{
    // Everything but the closing spacer; the rows leave the view at once.
    QLayout *list = ui->verticalLayout_17;
    removeLeadingLayoutItems(list, list->count() - 1);
    // m_selectedRow is reset with the lists because it pointed at one of the removed rows.
    m_rows.clear();
    m_rowsByLevel.clear();
    m_selectedRow = nullptr;
}

void DmouseConfigView::buildDpiList()
{
    clearDpiList();
    ui->verticalLayout_17->setSpacing(3);
    if (!hasProfile())
        return;
    QList<DpiConfigInfo> levels;
    m_xml->listDpiItems(m_profilePath.constData(), keyBytes().constData(), levels);
    // Read before the rows are made, so each row can mark itself as in use while it is being
    // filled.
    m_usingIndex = m_xml->readDpiUsingIndex(m_profilePath.constData(), keyBytes().constData());
    for (const DpiConfigInfo &level : qAsConst(levels)) {
        auto *row = new DDpiConfigListItem(level.index, ui->scrollAreaWidgetContents_2);
        row->setDpiConfigInfo(level, m_usingIndex);
        if (level.index == m_usingIndex)
            m_selectedRow = row;
        connect(row, &DDpiConfigListItem::sigDpiConfigItemMouseClicked, this,
            &DmouseConfigView::onDpiConfigItemMouseClicked);
        connect(row, &DDpiConfigListItem::sigDpiConfigSetToMouse, this,
            &DmouseConfigView::onDpiConfigSetToMouse);
        connect(row, &DDpiConfigListItem::sigDpiConfigHaveChanged, this,
            &DmouseConfigView::onDpiConfigHaveChanged);
        // Inserted before the closing spacer, so the rows stay at the top in level order.
        ui->verticalLayout_17->insertWidget(ui->verticalLayout_17->count() - 1, row);
        m_rows << row;
        m_rowsByLevel.insert(level.index, row);
    }
    // The current level becomes the edited one and the mouse is brought up to date.
    if (DDpiConfigListItem *current = m_selectedRow) {
        // Goes through the row's own signals so that the same slots run as for a user's click:
        // selection, sliders and colour fields first, then the using index is written and
        // sigDpiConfigChanged goes out. If no level matches the using index, no row is selected.
        current->emitItemClicked();
        current->emitSetToMouse();
    }
}

// ---- The rows ------------------------------------------------------------------------

void DmouseConfigView::onDpiConfigItemMouseClicked(int)
{
    auto *clicked = qobject_cast<DDpiConfigListItem *>(sender());
    // Signals from rows no longer in m_rows are ignored.
    if (!clicked || !m_rows.contains(clicked))
        return;
    // The ring goes back to 0, so darkening starts from the new row's own colour.
    m_wheel->resetRingValue();
    for (DDpiConfigListItem *row : qAsConst(m_rows))
        row->setItemSelected(row == clicked);
    // Set before the sliders move: the valueChanged signals their setValue calls raise write the
    // same values back into this row through onSetValueX and onSetValueY. Levels map to slider
    // positions in whole hundreds, so 1600 DPI gives 16.
    m_selectedRow = clicked;
    const DpiConfigInfo level = clicked->getDpiConfigInfo();
    const bool separate = level.isXY != 0;
    ui->checkBox_EnableXY->setChecked(separate);
    ui->frame_Y->setVisible(separate);
    ui->horizontalSlider_X->setValue(level.dpiX / DpiStep);
    ui->horizontalSlider_Y->setValue(level.dpiY / DpiStep);
    showSelectColor(clicked->getDpiColor());
    // The colour that ringColor darkens while the wheel is pressed.
    m_baseColor = clicked->getDpiColor();
}

void DmouseConfigView::onDpiConfigSetToMouse()
{
    auto *current = qobject_cast<DDpiConfigListItem *>(sender());
    if (!current || !m_rows.contains(current))
        return;
    // The index is stored first, then every row's radio button and check box show which level is
    // in use.
    m_usingIndex = current->getIndex();
    if (hasProfile())
        m_xml->writeDpiUsingIndex(m_profilePath.constData(), keyBytes().constData(), m_usingIndex);
    for (DDpiConfigListItem *row : qAsConst(m_rows))
        row->setUsingStatus(row == current);
    emit sigDpiConfigChanged();
}

void DmouseConfigView::onDpiConfigHaveChanged()
{
    auto *row = qobject_cast<DDpiConfigListItem *>(sender());
    if (row && m_rows.contains(row))
        saveDpiConfig(row);
}

void DmouseConfigView::writeRow(DDpiConfigListItem *row)
{
    if (hasProfile())
        m_xml->updateDpiItem(m_profilePath.constData(), keyBytes().constData(), row->getIndex(),
            row->getDpiConfigInfo());
}

void DmouseConfigView::saveDpiConfig(DDpiConfigListItem *row)
{
    writeRow(row);
    emit sigDpiConfigChanged();
}

// Follows the cycle 1..5 from the level in use and makes the next ticked level current. For
// example, from 2 with 3 and 4 unticked and 5 ticked it lands on 5; from 5, 6 or 0 it starts at 1.
void DmouseConfigView::switchToNextDpiLevel()
{
    int level = m_usingIndex;
    // At most one round of the cycle: a level without a row ends the search unchanged.
    for (int tried = 0; tried < CycleLevels; ++tried) {
        // After 5, or from any level outside 1..5, the search goes back to 1.
        level = level >= 1 && level < CycleLevels ? level + 1 : 1;
        DDpiConfigListItem *row = m_rowsByLevel.value(level);
        if (!row)
            return;
        // Only levels ticked into the cycle (status 1) can be chosen. Unticked levels are skipped.
        if (row->getDpiConfigInfo().selectStatus == 1) {
            row->emitItemClicked();
            row->emitSetToMouse();
            return;
        }
    }
}

// ---- Sliders and X/Y -----------------------------------------------------------------

void DmouseConfigView::onSetValueX(int ValueX)
{
    if (!m_selectedRow)
        return;
    // Both labels are kept in step, and Y follows X while the two are one value. For example,
    // position 16 sets 1600.
    m_selectedRow->setDpiXYValue(ValueX * DpiStep);
    m_selectedRow->setDpiXValue(ValueX * DpiStep);
}

void DmouseConfigView::onSetValueY(int ValueY)
{
    if (m_selectedRow)
        m_selectedRow->setDpiYValue(ValueY * DpiStep);
}

void DmouseConfigView::onSliderReleased()
{
    // The drag's final value is stored once, on release.
    if (m_selectedRow)
        saveDpiConfig(m_selectedRow);
}

void DmouseConfigView::on_checkBox_EnableXY_clicked()
{
    const bool separate = ui->checkBox_EnableXY->isChecked();
    ui->frame_Y->setVisible(separate);
    if (!m_selectedRow)
        return;
    // In both directions Y becomes X, so leaving separate mode leaves one value. Moving the Y
    // slider runs onSetValueY with the same value before the row is stored.
    m_selectedRow->setXYMode(separate ? 1 : 0);
    const int x = m_selectedRow->getDpiX();
    m_selectedRow->setDpiYValue(x);
    ui->horizontalSlider_Y->setValue(x / DpiStep);
    saveDpiConfig(m_selectedRow);
}

// ---- Colour --------------------------------------------------------------------------

void DmouseConfigView::showSelectColor(const QColor &color)
{
    QLineEdit *fields[3] = { ui->lineEdit_R, ui->lineEdit_G, ui->lineEdit_B };
    const int components[3] = { color.red(), color.green(), color.blue() };
    for (int i = 0; i < 3; ++i) {
        // Blocked so that showing a colour does not run colorFieldChanged, which would apply the
        // colour to the row again.
        const QSignalBlocker quiet(fields[i]);
        fields[i]->setText(QString::number(components[i]));
        m_lastComponent[i] = components[i];
    }
    ui->frame_SelectColor->setStyleSheet(MouseStyles::dpiSelectColorSheet(color));
}

void DmouseConfigView::onColorItemSelcSignal(const QColor &color)
{
    // Alpha is dropped so the row and the fields hold the same opaque colour.
    const QColor opaque(color.red(), color.green(), color.blue());
    m_baseColor = opaque;
    showSelectColor(opaque);
    if (m_selectedRow)
        m_selectedRow->setDpiColor(opaque);
    m_wheel->resetRingValue();
}

void DmouseConfigView::colorFieldChanged(int field, const QString &text)
{
    QLineEdit *fields[3] = { ui->lineEdit_R, ui->lineEdit_G, ui->lineEdit_B };
    const int value = fieldNumber(text);
    // The field's last accepted value comes back. For example, typing 300 where 120 stood shows
    // 120 again, and the row keeps its colour.
    if (value > 255 || value < 0) {
        // The field's own last value comes back; it is already applied.
        const QSignalBlocker quiet(fields[field]);
        fields[field]->setText(QString::number(m_lastComponent[field]));
        return;
    }
    m_lastComponent[field] = value;
    applyLineEditColor();
}

QColor DmouseConfigView::fieldsColor() const
{
    // Bounded because a field may hold text that was never checked, such as after it was edited
    // while the wheel was pressed.
    return QColor(qBound(0, fieldNumber(ui->lineEdit_R->text()), 255),
        qBound(0, fieldNumber(ui->lineEdit_G->text()), 255),
        qBound(0, fieldNumber(ui->lineEdit_B->text()), 255));
}

void DmouseConfigView::applyLineEditColor()
{
    // While the wheel is pressed, field edits leave the row alone, and the wheel's colour wins.
    if (m_colorAreaPressed)
        return;
    onColorItemSelcSignal(fieldsColor());
}

void DmouseConfigView::on_lineEdit_R_textChanged(const QString &text)
{
    colorFieldChanged(0, text);
}

void DmouseConfigView::on_lineEdit_G_textChanged(const QString &text)
{
    colorFieldChanged(1, text);
}

void DmouseConfigView::on_lineEdit_B_textChanged(const QString &text)
{
    colorFieldChanged(2, text);
}

void DmouseConfigView::onGetRGB(int r, int g, int b)
{
    // Wheel components are bounded to 0..255 before use.
    const QColor color(qBound(0, r, 255), qBound(0, g, 255), qBound(0, b, 255));
    m_baseColor = color;
    showSelectColor(color);
    if (!m_selectedRow)
        return;
    // The row's own change signal is held while the wheel is pressed.
    m_selectedRow->setDpiColor(color);
    // Sent even while the row's own signal is held, so a colour picked on the wheel is stored
    // through onDpiConfigHaveChanged.
    m_selectedRow->emitHaveChanged();
}

QColor DmouseConfigView::ringColor(int ringValue) const
{
    // Ring 0 keeps full brightness (255), 50 gives int(127.5) = 127, and 100 gives 0; hue and
    // saturation stay the base colour's.
    const int value = qBound(0, int((100 - ringValue) * 2.55), 255);
    const QColor darker = QColor::fromHsv(m_baseColor.hsvHue(), m_baseColor.hsvSaturation(), value);
    // Rebuilt from components, so the result is opaque.
    return QColor(darker.red(), darker.green(), darker.blue());
}

void DmouseConfigView::onMoveingStatus(int valueRotate, int)
{
    if (valueRotate == 0)
        return;
    // The wheel reports at every paint: the row is recoloured in memory only, and the
    // colour is stored when the wheel is released.
    const QColor color = ringColor(valueRotate);
    showSelectColor(color);
    if (!m_selectedRow)
        return;
    // The earlier hold is restored afterwards, so a hold set while pressed stays in place.
    const bool held = m_selectedRow->isChangeSignalBlocked();
    m_selectedRow->setChangeSignalBlocked(true);
    m_selectedRow->setDpiColor(color);
    m_selectedRow->setChangeSignalBlocked(held);
}

void DmouseConfigView::onSVColorAreaMouseIsPress(bool isMousePress)
{
    m_colorAreaPressed = isMousePress;
    // On release the final ring colour is written once, and sigDpiConfigChanged goes out even when
    // the ring is 0.
    if (!isMousePress) {
        const int ring = int(m_wheel->ringValue());
        if (m_selectedRow && ring != 0) {
            const QColor color = ringColor(ring);
            showSelectColor(color);
            // Held so setDpiColor raises no second save during the write. The hold is lifted just
            // after, since the wheel is no longer pressed.
            m_selectedRow->setChangeSignalBlocked(true);
            m_selectedRow->setDpiColor(color);
            writeRow(m_selectedRow);
        }
        emit sigDpiConfigChanged();
    }
    if (m_selectedRow)
        m_selectedRow->setChangeSignalBlocked(isMousePress);
}

// ---- Palette -------------------------------------------------------------------------

void DmouseConfigView::onAddColor(int addIndex)
{
    // The new swatch takes the colour the three fields show, which is the chosen colour.
    const QColor color = fieldsColor();
    m_palette->addCustomColorItem(addIndex, color.red(), color.green(), color.blue());
    if (!hasProfile())
        return;
    // Stored under this slot number in the same list that loadProfileConfig reads.
    m_xml->addCustomColor(m_profilePath.constData(), keyBytes().constData(),
        customcolorstore::swatch(addIndex, color.red(), color.green(), color.blue()));
}

void DmouseConfigView::onDeleteColor(int delIndex)
{
    if (!hasProfile())
        return;
    // The lighting panel keeps swatches in the same list, with slot numbers of its own:
    // only the item of this slot with the deleted swatch's colour goes.
    const QColor color = m_palette->lastDeletedColor();
    customcolorstore::removeCustomColor(m_profilePath.constData(), keyBytes().constData(),
        customcolorstore::swatch(delIndex, color.red(), color.green(), color.blue()));
}
