/*
 * Builds and drives the clickable key picture of one keyboard model. A layout file is read and
 * parsed, then loadKeyboardText replaces every key button, side marker, selection and pop-up with
 * new ones placed at the parsed positions. Key buttons are reached both through keyButtonGrid,
 * which holds every slot, and through m_keyButtonMap, which holds one button per key code. The
 * clicked, hover and rubber-band slots then work on those two collections. The flags set by the
 * mode setters (m_multiSelect, m_dragSelect, m_keyModeShown, m_customLightShown) decide what
 * clicks and hovers do and whether the light canvas paints.
 */
#include "keyboardpage.h"
#include "ui_keyboardpage.h"

#include "arrowwidget.h"
#include "ddatamanager.h"
#include "dragshowarea.h"
#include "keyboardbutcustom.h"
#include "keyboardkeytool.h"
#include "keylayoutfile.h"
#include "keylegend.h"
#include "keylightcanvas.h"
#include "modeltraits.h"
#include "sidelightbuttoncustom.h"

#include "debuglines.h"
#include <QDebug>
#include <QStringList>

namespace {

// Key code compared against getKeyDec: a hovered key with this code gets the theme's special label
// colour in its pop-up.
constexpr int kFnKey = -10;
// Layout id from getHidLanguageNum that switches the labels and pop-up titles of key codes 47, 51
// and 52.
constexpr int kIsoLayoutId = 91;
// Key code whose button takes the notched Enter shape when the layout says the Enter key is
// special.
constexpr int kEnterKey = 40;

// The first three comma-separated numbers of a theme colour, opaque.
QColor themeColor(const QString &text)
{
    // Missing parts and parts that are not numbers give 0, e.g. "30, 144, 255" gives (30,144,255)
    // and "12,34" gives (12,34,0); alpha stays 255.
    const QStringList parts = text.split(QLatin1Char(','));
    auto part = [&](int i) { return i < parts.size() ? parts.at(i).trimmed().toInt() : 0; };
    return QColor(part(0), part(1), part(2));
}

QString withoutQuotes(QString text)
{
    // Removes every double quote, so a character stored as "Fn" in quotes compares equal to Fn.
    return text.remove(QLatin1Char('"'));
}

} // namespace

keyboardPage::keyboardPage(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::keyboardPage)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("keyboardPage"));
    ui->setupUi(this);
    // The drag area is made before applyTheme, which sets its colour through m_dragArea.
    m_dragArea = new dragShowArea(ui->frame);
    connect(m_dragArea, &dragShowArea::sigDragArea, this, &keyboardPage::onDragArea);
    ui->horizontalLayout->addWidget(m_dragArea);
    m_dragArea->hide();
    m_lightCanvas = new KeyLightCanvas(this);
    m_keyButtonMap.clear();
    applyTheme();
}

// Delegates to the main constructor and ignores the count.
keyboardPage::keyboardPage(int keyCount, QWidget *parent)
    : keyboardPage(parent)
{
    Q_UNUSED(keyCount)
}

keyboardPage::~keyboardPage()
{
    // The canvas lies beside the picture, in its parent (unless the parent went first).
    delete m_lightCanvas.data();
    // The pop-ups have no parent: they go with the picture.
    for (ArrowWidget *popup : qAsConst(m_popups))
        delete popup;
    // hideKeyToolTips can take the current pop-up out of m_popups while keeping it alive, so it is
    // deleted here only in that case, which avoids deleting it twice.
    if (!m_popups.contains(m_currentPopup))
        delete m_currentPopup;
    delete ui;
}

QFrame *keyboardPage::pictureFrame() const
{
    return ui->frame;
}

void keyboardPage::setKeyboardModel(const QString &model)
{
    m_modelName = model;
    loadKeyboardInfo(model);
}

void keyboardPage::setKeyboardModel(const QString &model, int keyCount)
{
    Q_UNUSED(keyCount)
    setKeyboardModel(model);
}

// The path depends on whether user configuration is enabled. An unreadable file returns before
// loadKeyboardText, so the current picture stays as it was.
void keyboardPage::loadKeyboardInfo(const QString &model)
{
    m_modelName = model;
    const QString path
        = KeyLayoutFile::path(model, DDataManager::getInstance()->isUserConfigEnabled());
    QByteArray text;
    if (!KeyLayoutFile::readFile(path, &text))
        return;
    loadKeyboardText(text);
}

// Codes with fixed labels replace the layout's label, and the ISO layout overrides run after them.
// So code 52 on layout 91 ends as "~^" rather than "' \"".
QString keyboardPage::loadLabel(const KeyInfo &key) const
{
    QString label = key.label;
    switch (key.Dec) {
    case 52:
    case 504:
        label = QStringLiteral("' \"");
        break;
    case 145:
        label = tr("한자");
        break;
    case 144:
        label = tr("한영");
        break;
    case 135:
        label = QStringLiteral("\\-");
        break;
    case 136:
        label = QStringLiteral("カタカナ/ひらかな");
        break;
    case 137:
        label = QStringLiteral("￥|-");
        break;
    case 138:
        label = QStringLiteral("変換 ");
        break;
    case 139:
        label = QStringLiteral("無変換");
        break;
    default:
        break;
    }
    if (m_layoutId == kIsoLayoutId) {
        if (key.Dec == 47)
            label = QStringLiteral("´ `");
        else if (key.Dec == 51)
            label = QStringLiteral("Ç");
        else if (key.Dec == 52)
            label = QStringLiteral("~^");
    }
    return label;
}

// Everything old is torn down before parsing, so a text that fails to parse leaves an empty
// picture with all three flags false. Theme colours are applied on both paths.
bool keyboardPage::loadKeyboardText(const QByteArray &text)
{
    // Read first because loadLabel depends on it.
    m_layoutId = DDataManager::getInstance()->getHidLanguageNum(m_modelName);
    m_sideLightHave = false;
    m_supportOnboard = false;
    m_specialEnterKey = false;

    // A second load replaces the first set of keys and markers, and with them every
    // selection that pointed at them.
    hideKeyToolTips();
    // The pop-up describes a key that is about to be deleted, so it goes before the buttons.
    if (m_currentPopup) {
        dropPopup(m_currentPopup);
        m_currentPopup = nullptr;
    }
    m_currentKey = nullptr;
    m_selectedKeys.clear();
    m_touchedKeys.clear();
    // Slots are nulled so applyKeyThemeColors and the next load never touch deleted buttons.
    for (auto &row : keyButtonGrid) {
        for (keyboardButCustom *&button : row) {
            delete button;
            button = nullptr;
        }
    }
    m_keyButtonMap.clear();
    qDeleteAll(m_sideLights);
    m_sideLights.clear();

    KeyboardInfo info;
    const bool parsed = KeyLayoutFile::parse(text, &info);
    if (parsed) {
        m_sideLightHave = info.sideLightHave;
        m_supportOnboard = info.supportOnboard;
        m_specialEnterKey = info.specialEnterKey;

        const ModelTraits &traits = ModelTraits::shipped();
        const bool roundedModel = traits.roundedSideMarkers(m_modelName);
        for (const SideLightInfo &entry : qAsConst(info.sideLights)) {
            auto *marker = new sideLightButtonCustom(this);
            marker->setLightSize(entry.Width, entry.Height);
            // Markers sit at the layout position plus m_offsetX/Y, e.g. PosX 5 with the default
            // offset 10 gives x 15.
            const QPoint pos(entry.PosX + m_offsetX, entry.PosY + m_offsetY);
            marker->setGeometry(QRect(pos, QSize(entry.Width, entry.Height)));
            marker->setLightPos(pos.x(), pos.y());
            marker->setIndexAndStatus(entry.Index, entry.validStatus);
            // Rounded only when the model uses rounded markers, the marker is valid and the entry
            // asks for it.
            marker->setDrawRounded(roundedModel && entry.validStatus != 0 && entry.isDrawRounded);
            // Markers start hidden; showSideLights reveals the valid ones.
            marker->hide();
            // m_lightOff is stored so that markers and keys built after setLightSwitchedOff still
            // show the switched-off state.
            marker->setLightSwitchedOff(m_lightOff);
            m_sideLights.append(marker);
        }

        // Looked up once per load and used for every special Enter button.
        const QPoint notch = traits.isoEnterNotch(m_modelName);
        for (const QVector<KeyInfo> &row : qAsConst(info.keys)) {
            for (const KeyInfo &key : row) {
                auto *button = new keyboardButCustom(this);
                button->setKeySize(key.Width, key.Height);
                if (key.Dec == kEnterKey) {
                    button->setIsoEnter(m_specialEnterKey);
                    if (m_specialEnterKey) {
                        button->setEnterShape(1);
                        button->setEnterNotch(notch.x(), notch.y());
                    }
                }
                // E.g. PosX 40, PosY 0 gives the rectangle corner (50,10).
                const QPoint pos(key.PosX + PictureOffset, key.PosY + PictureOffset);
                button->setGeometry(QRect(pos, QSize(key.Width, key.Height)));
                button->setKeyPos(pos.x(), pos.y());
                button->setSelected(false, false);
                button->setLightSwitchedOff(m_lightOff);
                button->setKeyInfo(key.Dec, loadLabel(key));
                button->setGridPos(key.gridRow, key.gridColumn);
                // A placeholder never takes the entry of a real key of the same usage.
                keyboardButCustom *earlier = m_keyButtonMap.value(key.Dec);
                if (!earlier || key.isVisible() || earlier->width() <= 0 || earlier->height() <= 0)
                    m_keyButtonMap.insert(key.Dec, button);
                if (!key.isVisible())
                    button->hide();
                connect(
                    button, &keyboardButCustom::clicked, this, &keyboardPage::onKeyButtonClicked);
                connect(button, &keyboardButCustom::sigCustomButMouseEnter, this,
                    &keyboardPage::onCustomButMouseEnter);
                connect(button, &keyboardButCustom::sigCustomButMouseLeave, this,
                    &keyboardPage::onCustomButMouseLeave);
                keyButtonGrid[key.gridRow][key.gridColumn] = button;
                // Children made after their parent is shown stay hidden until shown; before that
                // they appear with the page.
                if (isVisible() && key.isVisible())
                    button->show();
            }
        }
        // Emitted only for a parsed layout.
        emit sigKeyboardAlreadyLoad();
    }
    applyKeyThemeColors();
    return parsed;
}

// The path is copied into the fixed buffer, cut to fit with a terminator; a null path becomes
// empty. The macro path is ignored.
void keyboardPage::setPaths(const char *profilePath, const char *macroPath, xmlInterface *store)
{
    Q_UNUSED(macroPath)
    qstrncpy(m_profilePath, profilePath ? profilePath : "", sizeof m_profilePath);
    m_xml = store;
}

// Leaving drag select also drops the multi-key selection and its marks.
void keyboardPage::setDragSelectMode(bool on)
{
    m_dragSelect = on;
    if (on) {
        m_dragArea->show();
    } else {
        m_dragArea->hide();
        clearMultiSelection();
    }
    setAllKeysCustomLightMode(on);
}

// Reaches only the keys in m_keyButtonMap, then re-decides whether the canvas paints.
void keyboardPage::setAllKeysCustomLightMode(bool on)
{
    for (keyboardButCustom *button : qAsConst(m_keyButtonMap))
        button->setCustomLightMode(on);
    m_customLightShown = on;
    updateLightCanvas();
}

void keyboardPage::updateLightCanvas()
{
    // Keys show selections, hovers and marks there and the drag area lies beneath them:
    // the buttons paint themselves.
    if (m_lightCanvas)
        m_lightCanvas->setWanted(!m_keyModeShown && !m_customLightShown);
}

// The current key is selected or unselected according to showSelected after the mode change.
void keyboardPage::setKeyDisplayMode(bool showSelected, bool keyMode)
{
    for (keyboardButCustom *button : qAsConst(m_keyButtonMap))
        button->setKeyMode(keyMode);
    if (m_currentKey)
        m_currentKey->setSelected(showSelected, true);
    m_keyModeShown = keyMode;
    updateLightCanvas();
}

void keyboardPage::clearSelectedKey()
{
    if (m_currentKey)
        m_currentKey->setSelected(false, true);
    m_currentKey = nullptr;
}

// Every touched key is reset, not only the selected ones, because a key unselected by a click may
// still carry its drag mark.
void keyboardPage::clearMultiSelection()
{
    m_selectedKeys.clear();
    for (keyboardButCustom *button : qAsConst(m_touchedKeys)) {
        button->setSelected(false, true);
        button->setDragChosen(false);
    }
    m_touchedKeys.clear();
}

// Colours get alpha 180. With nothing selected, nothing changes and no signal goes out.
void keyboardPage::setSelectedKeysColor(int r, int g, int b)
{
    if (m_selectedKeys.isEmpty())
        return;
    for (keyboardButCustom *button : qAsConst(m_selectedKeys))
        button->setLightColor(QColor(r, g, b, 180));
    emit sigUpdateCustomLight();
}

void keyboardPage::setColorBuildUp(
    const QList<double> &listColorScale, const QList<QColor> &listColor)
{
    emit sigColorBuildUp(listColorScale, listColor);
}

// A marker shows only when asked to and its valid status is 1; models without side lights are left
// alone.
void keyboardPage::showSideLights(bool show)
{
    if (!m_sideLightHave)
        return;
    for (sideLightButtonCustom *marker : qAsConst(m_sideLights))
        marker->setVisible(show && marker->getValidStatus() == 1);
    if (m_lightCanvas)
        m_lightCanvas->update();
}

// Walking children() reaches every button and marker of the page, including keys left out of
// m_keyButtonMap.
void keyboardPage::setLightSwitchedOff(bool off)
{
    m_lightOff = off;
    for (QObject *object : children()) {
        if (auto *key = qobject_cast<keyboardButCustom *>(object))
            key->setLightSwitchedOff(off);
        else if (auto *marker = qobject_cast<sideLightButtonCustom *>(object))
            marker->setLightSwitchedOff(off);
    }
}

bool keyboardPage::isLockedKey(int keyDec) const
{
    // The locked keys come from the model's traits, per model name.
    return ModelTraits::shipped().lockedKeys(m_modelName).contains(keyDec);
}

void keyboardPage::selectKey(keyboardButCustom *key)
{
    // The old key is unselected before the new one is marked, so at most one key shows as current.
    if (m_currentKey)
        m_currentKey->setSelected(false, true);
    key->setSelected(true, true);
    m_currentKey = key;
    emit sigKeyboardClicked(key->getKeyDec(), key->getKeyCharacter());
}

void keyboardPage::onKeyButtonClicked()
{
    auto *key = qobject_cast<keyboardButCustom *>(sender());
    // Placeholders have no area and never answer.
    if (!key || key->width() <= 0 || key->height() <= 0)
        return;
    // Sent for every key with an area, before any mode filtering.
    emit sigKeyButtonPressed(key);
    // Single mode ignores a click on the current key, on Fn and on keys locked for this model.
    if (!m_multiSelect) {
        if (key == m_currentKey)
            return;
        if (withoutQuotes(key->getKeyCharacter()) == QLatin1String("Fn"))
            return;
        if (isLockedKey(key->getKeyDec()))
            return;
        selectKey(key);
        return;
    }
    // Several-key selection also needs drag select. A click toggles the key, and m_touchedKeys
    // remembers it so clearMultiSelection can reset it.
    if (!m_dragSelect)
        return;
    if (!key->isSelected()) {
        key->setSelected(true, true);
        m_selectedKeys.append(key);
        if (!m_touchedKeys.contains(key))
            m_touchedKeys.append(key);
    } else {
        m_selectedKeys.removeOne(key);
        key->setSelected(false, true);
    }
}

// Uses the same overrides as loadLabel for codes 47, 51 and 52; other keys show their stored
// character without quotes.
QString keyboardPage::popupTitle(const keyboardButCustom *key) const
{
    const int dec = key->getKeyDec();
    if (m_layoutId == kIsoLayoutId) {
        if (dec == 47)
            return QStringLiteral("´ `");
        if (dec == 51)
            return QStringLiteral("Ç");
        if (dec == 52)
            return QStringLiteral("~^");
    }
    if (dec == 52)
        return QStringLiteral("' \"");
    return withoutQuotes(key->getKeyCharacter());
}

void keyboardPage::onCustomButMouseEnter()
{
    if (m_multiSelect)
        return;
    auto *key = qobject_cast<keyboardButCustom *>(sender());
    if (!key)
        return;
    // A pop-up still up from a key the mouse left without notice goes first.
    if (m_currentPopup) {
        dropPopup(m_currentPopup);
        m_currentPopup = nullptr;
    }
    // The pop-up has no parent, so it is a top-level window placed in global coordinates and owned
    // through m_popups.
    auto *popup = new ArrowWidget(1, nullptr);
    // The bubble's body ends in the gap above the row over the key, so that its edge cuts
    // no legend of that row across; its arrow reaches down over that row to the key. Its
    // edge stands out from the caps it lies over.
    const int arrow = popupArrowLength(key);
    // With the default 15-pixel arrow the height is exactly PopupHeight, 120.
    popup->setSize(PopupWidth, PopupHeight - 15 + arrow);
    popup->setArrowPos(PopupArrowPos);
    popup->setArrowLength(arrow);
    const QColor cap = KeyLegend::cap();
    popup->setBackdrop(
        { QStringLiteral("%1,%2,%3").arg(cap.red()).arg(cap.green()).arg(cap.blue()) });

    // Light text on the bubble, dark text where a theme gives the bubble a light colour.
    const QColor bubble = popup->backgroundColor();
    // Weighted brightness, e.g. white gives 255 (light bubble, text 40,40,40) and (40,40,40) gives
    // 40 (dark bubble, light text).
    const bool lightBubble
        = 0.299 * bubble.red() + 0.587 * bubble.green() + 0.114 * bubble.blue() > 150;
    const QString text
        = lightBubble ? QStringLiteral("40, 40, 40") : QStringLiteral("245, 245, 245");

    auto *tool = new keyboardKeyTool;
    tool->setProfileSource(m_profilePath, m_xml, m_profileIndex, m_keyNameMap);
    const int dec = key->getKeyDec();
    // Special means the Fn code, or code 41 when this model locks it.
    const bool special = dec == kFnKey || (dec == 41 && isLockedKey(41));
    if (special) {
        tool->setLabelStyle(QStringLiteral("color: rgb(%2); font: bold 12pt \"%1\";")
                                .arg(m_textFont, m_specialTextColor));
    } else {
        tool->setLabelStyle(
            QStringLiteral("color: rgb(%2); font: bold 12pt \"%1\";").arg(m_textFont, text));
    }
    // A dark bubble keeps the tool's own function text style.
    if (lightBubble) {
        tool->setFunctionStyle(
            QStringLiteral("color: rgb(%1); font: bold 12pt \"Microsoft YaHei\";").arg(text));
    }
    tool->fillKeyToolTip(m_modelName, dec, popupTitle(key));
    popup->setContentWidget(tool);
    popup->setAttribute(Qt::WA_ShowWithoutActivating);
    // The anchor is the key's bottom centre. Moving by half the width and by key height plus
    // pop-up height puts the pop-up's bottom on the key's top, centred on it. For a key whose top
    // centre is (500,300), a 120-high pop-up goes to (385,180).
    const QPoint anchor = key->mapToGlobal(QPoint(key->width() / 2, key->height()));
    popup->move(anchor - QPoint(PopupWidth / 2, key->height() + popup->height()));
    popup->show();
    m_currentPopup = popup;
    m_popups.append(popup);
}

// Among visible mapped keys lying wholly above the key, it keeps the lowest bottom edge and counts
// keys within one pixel of it as the same row, taking their smallest top. The result reaches from
// the key's top to that row's top plus 2. With no row above, or a result over PopupHeight - 40 =
// 80, it falls back to 15. E.g. key top 100 and a row from 50 to 95 give 52; a row top of 10 would
// give 92, so 15.
int keyboardPage::popupArrowLength(const QWidget *key) const
{
    // The row over the key: the keys whose bottom lies nearest above its top.
    const int top = key->mapTo(this, QPoint(0, 0)).y();
    int aboveBottom = -1;
    int aboveTop = -1;
    for (const keyboardButCustom *other : m_keyButtonMap) {
        if (!other || other->isHidden())
            continue;
        const QRect at(other->mapTo(this, QPoint(0, 0)), other->size());
        if (at.bottom() >= top)
            continue;
        // More than one pixel lower: a new nearest row, so its top restarts.
        if (at.bottom() > aboveBottom + 1) {
            aboveBottom = at.bottom();
            aboveTop = at.top();
        } else if (at.bottom() >= aboveBottom - 1) {
            aboveTop = qMin(aboveTop, at.top());
        }
    }
    const int gap = 2;
    if (aboveBottom < 0 || top - aboveTop + gap > PopupHeight - 40)
        return 15;
    return top - aboveTop + gap;
}

void keyboardPage::onCustomButMouseLeave()
{
    if (m_multiSelect || !m_currentPopup)
        return;
    dropPopup(m_currentPopup);
    m_currentPopup = nullptr;
}

// Removed from the list before deletion so the destructor never sees it again.
void keyboardPage::dropPopup(ArrowWidget *popup)
{
    popup->hide();
    m_popups.removeAll(popup);
    delete popup;
}

void keyboardPage::hideKeyToolTips()
{
    // Iterates a copy because the loop removes entries from m_popups.
    const QList<ArrowWidget *> popups = m_popups;
    for (ArrowWidget *popup : popups) {
        if (!popup->isVisible())
            continue;
        popup->hide();
        m_popups.removeAll(popup);
        // The current pop-up stays until its key is left; others are done with.
        if (popup != m_currentPopup)
            popup->deleteLater();
    }
}

// The previous drag's marks are cleared first, so each rectangle replaces the last selection.
void keyboardPage::onDragArea(int startX, int startY, int endX, int endY)
{
    for (keyboardButCustom *button : qAsConst(m_touchedKeys)) {
        button->setSelected(false, true);
        button->setDragChosen(false);
    }
    qCDebug(velmarkDebug).nospace() << "-------------------------------- startX:" << startX
                                    << " startY:" << startY << " endX:" << endX << " endY:" << endY;
    m_selectedKeys.clear();
    // Corners are normalised so a drag in any direction works, e.g. start (300,200) and end
    // (100,50) give left 100, right 300, top 50, bottom 200.
    const int left = qMin(startX, endX);
    const int right = qMax(startX, endX);
    const int top = qMin(startY, endY);
    const int bottom = qMax(startY, endY);
    for (keyboardButCustom *button : qAsConst(m_keyButtonMap)) {
        if (button->width() <= 0 || button->height() <= 0)
            continue; // placeholders are no keys
        // Only the key's stored position plus the page offset must lie inside the rectangle; the
        // rest of the key may stick out.
        const int x = button->getPosX() + m_offsetX;
        const int y = button->getPosY() + m_offsetY;
        if (x < left || x > right || y < top || y > bottom)
            continue;
        button->setSelected(true, true);
        button->setDragChosen(true);
        m_selectedKeys.append(button);
        if (!m_touchedKeys.contains(button))
            m_touchedKeys.append(button);
    }
}

void keyboardPage::applyKeyThemeColors()
{
    const ThemeColorInfo theme = DDataManager::getInstance()->getThemeColorInfo();
    // The chosen key is framed in the theme's colour of checked things, made to stand out
    // from the dark caps it is drawn on.
    const QColor clicked = KeyLegend::liftedOver(
        themeColor(theme.TextCheckedColor), KeyLegend::cap(), KeyLegend::kRatio);
    // Keys with a function of their own are outlined in the theme's colour for them, made
    // to stand out from the caps likewise.
    const QColor custom = KeyLegend::liftedOver(
        themeColor(theme.DeviceKeyHaveCustomColor), KeyLegend::cap(), KeyLegend::kRatio);
    // Walks the grid, so every built button is coloured, including those not in m_keyButtonMap;
    // empty slots are skipped.
    for (auto &row : keyButtonGrid) {
        for (keyboardButCustom *button : row) {
            if (button)
                button->setThemeColors(clicked, custom);
        }
    }
}

void keyboardPage::applyTheme()
{
    const ThemeColorInfo theme = DDataManager::getInstance()->getThemeColorInfo();
    // Font and checked colour are kept for the pop-up labels built on hover.
    m_textFont = theme.TextFont;
    m_specialTextColor = theme.TextCheckedColor;
    const QColor custom = themeColor(theme.DeviceKeyHaveCustomColor);
    m_dragArea->setColor(custom.red(), custom.green(), custom.blue());
    // Before the first load there are no keys to colour; loadKeyboardText colours them when they
    // are built.
    if (!m_keyButtonMap.isEmpty())
        applyKeyThemeColors();
    // The photo's surroundings follow the theme.
    if (m_lightCanvas)
        m_lightCanvas->refresh();
}

void keyboardPage::paintEvent(QPaintEvent *)
{
    // Transparent over the photo: neither the style sheet's background nor anything else.
}

void keyboardPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
}
