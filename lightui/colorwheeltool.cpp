// The lighting panel's state: maxima, the profile, zone and effect loading, change
// notices, saving, OK and Cancel, and the custom colour swatches.
#include "colorwheeltool.h"
#include "ui_colorwheeltool.h"

#include "basiccolorarea.h"
#include "colorbuilduptoolarea.h"
#include "customcolorstore.h"
#include "slidertoolarea.h"
#include "svcolorarea.h"
#include "xmlinterface.h"

#include <QButtonGroup>
#include <QDebug>
#include <QFile>

#include <cstring>
#include "debuglines.h"

namespace {

// Values of m_deviceKind. Any other kind matches neither, so maximaIndex returns -1 and
// emitSelectSignal emits nothing.
constexpr int kKeyboard = 0;
constexpr int kMouse = 1;

// Builds the item a zone gets when the profile has none for the effect: brightness and speed 3,
// foreground red component 255, full-colour mode on. The other fields keep colorInfoData's
// defaults.
colorInfoData defaultItem(int zone, int effect, int direction)
{
    colorInfoData item;
    item.ledKeyboardOrSide = zone;
    item.ledType = effect;
    item.ledBrightness = 3;
    item.ledSpeed = 3;
    item.ledModeR = 255;
    item.ledDirection = direction;
    item.ledModeType = 1;
    return item;
}

} // namespace

// Gives the direction written into a new keyboard item for an effect code. For example, effect 7
// gives 4 and an unlisted code such as 3 gives 0. Mouse items always get 0 (see setLedType).
int ColorWheelTool::defaultKeyboardDirection(int effect)
{
    switch (effect) {
    case 4:
    case 5:
    case 15:
        return 6;
    case 7:
    case 8:
    case 14:
    case 16:
        return 4;
    case 12:
    case 100:
        return 2;
    default:
        return 0;
    }
}

void ColorWheelTool::setSpeedAndBrightnessMaxNum(int speedMax, int brightnessMax)
{
    // Slot 0 holds the keyboard keys, and slots 1..4 hold side, Around, Scroll and Logo. The
    // constructor appends five (0, 0) pairs, so these indexes always exist.
    m_maxima[0] = { speedMax, brightnessMax };
}

void ColorWheelTool::setSideLightSpeedAndBrightnessMaxNum(int speedMax, int brightnessMax)
{
    m_maxima[1] = { speedMax, brightnessMax };
    // Reports the keyboard and side maxima together, so the keyboard pair sent here is whatever
    // setSpeedAndBrightnessMaxNum stored last.
    emit sigSendKeyboardAndSideLightSpeedAndBrightness(
        m_maxima[0].first, m_maxima[0].second, speedMax, brightnessMax);
}

void ColorWheelTool::setMouseAroundSpeedAndBrightnessMaxNum(int speedMax, int brightnessMax)
{
    m_maxima[2] = { speedMax, brightnessMax };
}

void ColorWheelTool::setMouseScrollSpeedAndBrightnessMaxNum(int speedMax, int brightnessMax)
{
    m_maxima[3] = { speedMax, brightnessMax };
}

void ColorWheelTool::setMouseLogoSpeedAndBrightnessMaxNum(int speedMax, int brightnessMax)
{
    m_maxima[4] = { speedMax, brightnessMax };
}

// Maps the current device kind and a zone to a slot of m_maxima. For example, mouse zone 1 gives
// 3, while keyboard zone 2 and every zone of an unknown kind give -1.
int ColorWheelTool::maximaIndex(int zone) const
{
    if (m_deviceKind == kKeyboard && (zone == 0 || zone == 1))
        return zone;
    if (m_deviceKind == kMouse && zone >= 0 && zone <= 2)
        return 2 + zone;
    return -1;
}

void ColorWheelTool::setColorInfoData(colorInfoData data)
{
    m_record = data;
    m_work.ledOpenOrClose = data.ledOpenOrClose;
}

bool ColorWheelTool::hasProfile() const
{
    return m_xml && !m_profileFilePath.isEmpty();
}

// The path is encoded with Qt's local file-name encoding. The key is the profile index as decimal
// text, so index 1 becomes "1".
QByteArray ColorWheelTool::pathBytes() const
{
    return QFile::encodeName(m_profileFilePath);
}

QByteArray ColorWheelTool::keyBytes() const
{
    return QByteArray::number(m_profileIndex);
}

// The zone and effect become current even when the zone has no maxima. In that case the sliders
// are left alone and nothing is loaded.
void ColorWheelTool::selectLightZone(int zone, int effect, int lightsOff)
{
    m_ledSelMode = zone;
    m_work.ledType = effect;
    m_lightSwitch = lightsOff;
    const int maxima = maximaIndex(zone);
    if (maxima < 0)
        return;
    // While m_controlsReady is false, the slider change signals stop in applyLightConfigChange.
    // Resetting the ranges therefore writes nothing into the profile.
    m_controlsReady = false;
    m_speedSlider->setLevels(m_maxima[maxima].first);
    // Puts each slider at its top level. For example, maxima 4 gives levels 0..3 and value 3.
    // loadZone then overrides these with the stored item's values.
    m_speedSlider->setValue(m_maxima[maxima].first - 1);
    m_brightnessSlider->setLevels(m_maxima[maxima].second);
    m_brightnessSlider->setValue(m_maxima[maxima].second - 1);
    m_controlsReady = true;
    loadZone();
}

void ColorWheelTool::setLedType(int effect, int lightsOff)
{
    m_work.ledType = effect;
    m_lightSwitch = lightsOff;
    m_colorChoice = 0;
    ui->pushButton_beforeColor->setChecked(true);
    // Makes sure an item exists, so the following loadZone takes its found path instead of falling
    // back to unsaved defaults.
    if (hasProfile() && m_ledSelMode >= 0
        && !m_xml->hasLightItem(
            pathBytes().constData(), keyBytes().constData(), m_ledSelMode, effect)) {
        const int direction = m_deviceKind == kMouse ? 0 : defaultKeyboardDirection(effect);
        m_xml->addLightItem(pathBytes().constData(), keyBytes().constData(),
            defaultItem(m_ledSelMode, effect, direction));
    }
    loadZone();
}

void ColorWheelTool::emitSelectSignal(int effect)
{
    if (m_deviceKind == kKeyboard) {
        if (m_ledSelMode == 0)
            emit sigSelectKeyboardLightType(effect);
        else if (m_ledSelMode == 1)
            emit sigSelectSideLightType(effect);
        return;
    }
    if (m_deviceKind == kMouse) {
        if (m_ledSelMode == 0)
            emit sigSelectightTypeMouseAround(effect);
        else if (m_ledSelMode == 1)
            emit sigSelectightTypeMouseScroll(effect);
        else if (m_ledSelMode == 2)
            emit sigSelectightTypeMouseLogo(effect);
    }
}

// Reads the item of the current zone and working effect from the profile. If it is found, the
// controls are set from it. Otherwise the working copy and record get default values, which are
// not written to the profile.
void ColorWheelTool::loadZone()
{
    const int zone = m_ledSelMode;
    colorInfoData item;
    const bool found = hasProfile() && zone >= 0
        && m_xml->readLightItem(
            pathBytes().constData(), keyBytes().constData(), zone, m_work.ledType, &item);
    if (found) {
        // While m_loading is set, every control setter below only marks m_loadChanged in
        // applyLightConfigChange. The item is then compared and written once, at the end.
        m_loading = true;
        m_loadChanged = false;
        if (m_deviceKind == kMouse)
            arrangeMouseControls(zone, item.ledType);
        else
            arrangeKeyboardControls(item.ledType);
        // The stored item's zone field is replaced by the current zone, so the record always
        // carries the zone it was read for.
        m_record = item;
        m_record.ledKeyboardOrSide = zone;
        m_work = item;
        emitSelectSignal(item.ledType);
        ui->checkBox_FullColorMode->setChecked(item.ledModeType == 1);
        emit sigLightOpenOrCloseType(m_lightSwitch);
        m_brightnessSlider->setValue(item.ledBrightness);
        m_speedSlider->setValue(item.ledSpeed);
        if (m_deviceKind != kMouse)
            onCurIndexChanged_LedDirection(item.ledDirection);
        // Clamps the stored components, so for example a stored 300 shows as 255.
        const QColor foreground(qBound(0, item.ledModeR, 255), qBound(0, item.ledModeG, 255),
            qBound(0, item.ledModeB, 255));
        const QColor background(
            qBound(0, item.ledBgR, 255), qBound(0, item.ledBgG, 255), qBound(0, item.ledBgB, 255));
        m_baseColor = foreground;
        paintColorButtons();
        // The boxes are not set quietly, so their text changes run back through colorBoxChanged
        // and onColorItemSelcSignal. During loading, this only marks a change.
        setBoxes(m_colorChoice == 0 ? foreground : background, false);
        if (m_deviceKind != kMouse) {
            ui->frame_Color->show();
            ui->frame->show();
            ui->frame_4->show();
            ui->frame_2->show();
        }
        m_loading = false;
        if (m_loadChanged)
            writeRecord();
        return;
    }

    // Item not found: the boxes show red quietly and the sliders go to the zone's top levels. No
    // signal path reaches the profile here.
    m_baseColor = QColor(255, 0, 0);
    setBoxes(m_baseColor, true);
    const int maxima = maximaIndex(zone);
    if (maxima >= 0) {
        m_brightnessSlider->setValue(m_maxima[maxima].second - 1);
        m_speedSlider->setValue(m_maxima[maxima].first - 1);
    }
    ui->checkBox_FullColorMode->setChecked(true);
    // The new working copy keeps only the current effect and direction; every other field comes
    // from defaultItem.
    const int effect = m_work.ledType;
    const int direction = m_work.ledDirection;
    m_work = defaultItem(zone, effect, direction);
    m_record = m_work;
    m_record.ledKeyboardOrSide = zone;
    paintColorButtons();
    setBoxes(m_colorChoice == 0 ? QColor(255, 0, 0) : QColor(0, 0, 0), true);
    // Announces effect 2 whatever the working effect is.
    emitSelectSignal(2);
    ui->frame_9->hide();
}

// The full-colour checkbox is read here, because the record copies the whole working item. The
// record is stamped with the current zone.
void ColorWheelTool::takeWorkingIntoRecord()
{
    m_work.ledModeType = ui->checkBox_FullColorMode->isChecked() ? 1 : 0;
    m_record = m_work;
    m_record.ledKeyboardOrSide = m_ledSelMode;
}

// The from code names the source of the change: 0 colour, 1 full-colour mode, 2 brightness, 3
// speed, 4 direction.
void ColorWheelTool::applyLightConfigChange(int from)
{
    if (!m_controlsReady)
        return;
    // The keyboard side zone (1) ignores changes until its page is marked selected.
    if (m_deviceKind == kKeyboard && m_ledSelMode == 1 && !m_sidePageSelected)
        return;
    // Changes are ignored while the wheel is held. The release calls this again with
    // m_wheelPressed false, so the final colour is written once.
    if (m_wheelPressed)
        return;
    takeWorkingIntoRecord();
    emit sigLightConfigHaveChanged(from, m_ledSelMode);
    // A load announces each control it sets; the item is written once, when it ends.
    if (m_loading) {
        m_loadChanged = true;
        return;
    }
    writeRecord();
}

// Only updates an item that already exists. If there is no profile, no zone, or no stored item for
// the effect, it logs and writes nothing.
void ColorWheelTool::writeRecord()
{
    colorInfoData stored;
    if (!hasProfile() || m_ledSelMode < 0
        || !m_xml->readLightItem(pathBytes().constData(), keyBytes().constData(), m_ledSelMode,
            m_work.ledType, &stored)) {
        qCDebug(velmarkDebug).noquote() << "------------------- isHave == false ------------------ m_ledType:"
                           << m_work.ledType;
        return;
    }
    qCDebug(velmarkDebug).noquote() << "------------------- isHave == true ------------------ m_ledSelMode"
                       << m_ledSelMode << " m_ledType:" << m_work.ledType;
    // The file already holds these settings: nothing to save.
    if (std::memcmp(&stored, &m_record, sizeof stored) == 0)
        return;
    // The item is rewritten only when its bytes differ from the record's.
    m_xml->updateLightItem(
        pathBytes().constData(), keyBytes().constData(), m_ledSelMode, m_work.ledType, m_record);
}

// Unlike writeRecord, this adds the item when the profile has none for the zone and effect.
void ColorWheelTool::saveLightConfig()
{
    takeWorkingIntoRecord();
    if (hasProfile() && m_ledSelMode >= 0) {
        if (m_xml->hasLightItem(
                pathBytes().constData(), keyBytes().constData(), m_ledSelMode, m_work.ledType))
            m_xml->updateLightItem(pathBytes().constData(), keyBytes().constData(), m_ledSelMode,
                m_work.ledType, m_record);
        else
            m_xml->addLightItem(pathBytes().constData(), keyBytes().constData(), m_record);
    }
    qCDebug(velmarkDebug).noquote() << "------------------- Light Config Save OK ------------------";
}

void ColorWheelTool::on_pushButton_OK_clicked()
{
    // The record is in the profile before the report signals go out and before the effect is
    // marked in use.
    saveLightConfig();
    // A mouse reports its zone. A keyboard zone 0 asks for the key report, and any other keyboard
    // zone asks for the side report.
    if (m_deviceKind == kMouse)
        emit sigSendSetMouseColorData(m_ledSelMode);
    else if (m_ledSelMode == 0)
        emit sigSendSetKeyboardColorData();
    else
        emit sigSendSetSideColorData();
    if (hasProfile())
        m_xml->writeLightUsingIndex(
            pathBytes().constData(), keyBytes().constData(), m_ledSelMode, m_record.ledType);
    emit sigSetLightEffectSuccessful();
}

void ColorWheelTool::confirmLightSettings()
{
    on_pushButton_OK_clicked();
}

void ColorWheelTool::on_pushButton_Cancel_clicked()
{
    qCDebug(velmarkDebug).noquote() << "------------------- Cancel ------------------";
    // Only announces the zone. No setting is restored here, and anything written by earlier
    // changes stays in the profile.
    emit sigLightCancelSettings(m_ledSelMode);
}

// ---- Custom colour swatches -----------------------------------------------------------

void ColorWheelTool::clearCustomColors()
{
    palette()->clearCustomColors();
}

void ColorWheelTool::loadCustomColors(
    const char *profileFilePath, xmlInterface *xml, int profileIndex)
{
    // A null path becomes an empty string, which makes hasProfile false.
    m_profileFilePath = profileFilePath ? QFile::decodeName(profileFilePath) : QString();
    m_xml = xml;
    m_profileIndex = profileIndex;
    m_ledSelMode = 0;
    ui->lineEdit_R->clearFocus();
    ui->lineEdit_G->clearFocus();
    ui->lineEdit_B->clearFocus();
    ui->pushButton_beforeColor->setFocus();
    palette()->clearCustomColors();
    // Without a profile, the swatches stay cleared and all later profile reads and writes are
    // skipped.
    if (!hasProfile())
        return;
    QList<CustomColorInfo> colors;
    m_xml->listCustomColors(pathBytes().constData(), keyBytes().constData(), colors);
    for (const CustomColorInfo &color : qAsConst(colors))
        palette()->addCustomColorItem(color.index, color.colorR, color.colorG, color.colorB);
}

void ColorWheelTool::onAddColor(int addIndex)
{
    const QColor color = colorFromBoxes();
    // The swatch appears in the palette even without a profile; it is stored only when a profile
    // is set.
    palette()->addCustomColorItem(addIndex, color.red(), color.green(), color.blue());
    if (!hasProfile())
        return;
    m_xml->addCustomColor(pathBytes().constData(), keyBytes().constData(),
        customcolorstore::swatch(addIndex, color.red(), color.green(), color.blue()));
}

void ColorWheelTool::onDeleteColor(int delIndex)
{
    // The palette removes its own swatch; this only removes the stored copy.
    if (!hasProfile())
        return;
    // The mouse DPI view keeps its swatches in the same list: only the item of this slot
    // with the deleted swatch's colour goes.
    const QColor color = palette()->lastDeletedColor();
    customcolorstore::removeCustomColor(pathBytes().constData(), keyBytes().constData(),
        customcolorstore::swatch(delIndex, color.red(), color.green(), color.blue()));
}
