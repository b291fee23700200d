/*
 * Builds the onboard editor's keyboard view. setModel sizes the view and reads the model's layout
 * resource, and parseKeyboardInfo turns each layout key into a SoftKeyboardButCustom cap placed at
 * the key's position. Caps are kept in layout order in m_keyButtonList and by key code in
 * m_keyButtonMap. Their click, right-click, enter and leave signals come back to this page. A left
 * click moves the single selection held in m_currentButton, and hovering a cap builds one
 * ArrowWidget tip that is destroyed on leave or on the next hover. applyTheme derives the plate,
 * key and text colours and pushes them to every cap, so it works before or after a layout is
 * loaded.
 */
#include "donboardpage.h"
#include "ui_donboardpage.h"

#include "arrowwidget.h"
#include "ddatamanager.h"
#include "keylayoutfile.h"
#include "onboardkeyboardkeytool.h"
#include "onboardmodels.h"
#include "onboardstyles.h"
#include "softkeyboardbutcustom.h"

#include <QColor>

namespace {

// Tip bubble size and arrow offset in pixels; onCustomButMouseEnter centres the bubble on a cap
// using half of kTipWidth.
constexpr int kTipWidth = 230;
constexpr int kTipHeight = 120;
constexpr int kTipArrow = 108;
// Key code whose cap gets a hard-coded label in keyLabel, because quote removal there would strip
// part of its legend.
constexpr int kApostropheKey = 52;
constexpr int kLayout91 = 91;

const char kOnboardLayoutFolder[] = ":/images/configDir/onboardDeviceConfig/";

// Wraps a comma-separated triple for a style sheet, e.g. "30,30,30" becomes "rgb(30,30,30)".
QString rgb(const QString &color)
{
    return QStringLiteral("rgb(%1)").arg(color);
}

} // namespace

DOnboardPage::DOnboardPage(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DOnboardPage)
{
    // The plate is themed here before any cap exists; caps made later by parseKeyboardInfo take
    // the colours current at that time.
    ui->setupUi(this);
    setFocusPolicy(Qt::StrongFocus);
    // Placeholder size until setModel replaces it with the model's own view size.
    setFixedSize(700, 210);
    applyTheme();
}

DOnboardPage::~DOnboardPage()
{
    // Removes any hover tip before the ui and its widgets are deleted.
    dropKeyTool();
    delete ui;
}

// Size is fixed first and the layout read second; if the resource cannot be read, the caps already
// shown stay as they are.
void DOnboardPage::setModel(const QString &model)
{
    m_model = model;
    setFixedSize(OnboardModels::viewSize(model));
    loadKeyboardInfo(model);
}

void DOnboardPage::loadKeyboardInfo(const QString &model)
{
    // Read even when the layout file fails, so keyLabel on a later successful parse uses this
    // model's language number.
    m_languageNum = DDataManager::getInstance()->getHidLanguageNum(model);
    QByteArray text;
    // A failed read returns before parsing, so no caps are built and sigOnboardLayoutUIAlreadyLoad
    // is not emitted.
    if (!KeyLayoutFile::readFile(
            QLatin1String(kOnboardLayoutFolder) + KeyLayoutFile::fileName(model), &text))
        return;
    parseKeyboardInfo(text);
}

// Strips double quotes from the layout label, so a label written as "A" (with quotes) becomes A.
// Key 52 then gets a fixed apostrophe-and-quote legend, which restores the quote just removed.
// Under layout 91, keys 47, 51 and 52 are overridden again, so 52 ends with the layout-91 text.
QString DOnboardPage::keyLabel(int keyDec, const QString &label, int languageNum)
{
    QString shown = label;
    shown.remove(QLatin1Char('"'));
    if (keyDec == kApostropheKey)
        shown = QStringLiteral("' \"");
    if (languageNum == kLayout91) {
        if (keyDec == 47)
            shown = QString::fromUtf8("\xC2\xB4 `");
        else if (keyDec == 51)
            shown = QString::fromUtf8("\xC3\x87");
        else if (keyDec == kApostropheKey)
            shown = QStringLiteral("~^");
    }
    return shown;
}

void DOnboardPage::parseKeyboardInfo(const QByteArray &text)
{
    KeyboardInfo info;
    // A layout that fails to parse leaves everything unchanged and emits no signal.
    if (!KeyLayoutFile::parse(text, &info))
        return;
    m_keyButtonMap.clear();
    for (const QVector<KeyInfo> &row : qAsConst(info.keys)) {
        for (const KeyInfo &key : row) {
            auto *cap = new SoftKeyboardButCustom(SoftKeyboardButCustom::Onboard, this);
            cap->setKeySize(key.Width, key.Height);
            cap->setGeometry(key.PosX, key.PosY, key.Width, key.Height);
            cap->setKeyInfo(key.Dec, keyLabel(key.Dec, key.label, m_languageNum));
            // Hidden caps are still created and listed, so the list keeps one entry per layout
            // key, in layout order.
            if (!key.isVisible())
                cap->hide();
            // A key code can occur more than once. A later cap takes the map entry if nothing is
            // mapped yet, if it is visible, or if the mapped cap has no width. So a hidden cap for
            // a code that already has a visible cap leaves the visible one mapped, while a visible
            // cap after a hidden one replaces it.
            SoftKeyboardButCustom *known = m_keyButtonMap.value(key.Dec);
            if (!known || key.isVisible() || known->getKeyWidth() <= 0)
                m_keyButtonMap.insert(key.Dec, cap);
            m_keyButtonList.append(cap);
            connect(cap, &QAbstractButton::clicked, this, &DOnboardPage::onKeyButtonClicked);
            connect(cap, &SoftKeyboardButCustom::sigButtonMouseRightKeyClicked, this,
                &DOnboardPage::onButtonMouseRightKeyClicked);
            connect(cap, &SoftKeyboardButCustom::sigCustomButMouseEnter, this,
                &DOnboardPage::onCustomButMouseEnter);
            connect(cap, &SoftKeyboardButCustom::sigCustomButMouseLeave, this,
                &DOnboardPage::onCustomButMouseLeave);
        }
    }
    // Colours are applied only after every cap exists, so fitKeyboard measures the themed legends
    // of the whole list.
    for (SoftKeyboardButCustom *cap : qAsConst(m_keyButtonList))
        cap->applyTheme(m_keyTextColor, m_accentColor, m_keyBgColor);
    // One type for every legend of the keyboard.
    SoftKeyboardButCustom::fitKeyboard(m_keyButtonList);
    // Emitted once the caps are built, themed and fitted, so listeners can fill them straight
    // away.
    emit sigOnboardLayoutUIAlreadyLoad();
}

void DOnboardPage::clearKeyContents()
{
    // Passes -1 and an empty text to every cap, including hidden placeholders.
    for (SoftKeyboardButCustom *cap : qAsConst(m_keyButtonList))
        cap->setShowText(-1, QString());
}

void DOnboardPage::setKeyNames(const QMap<int, QString> &names)
{
    // Caps with key code 0 get an empty name whatever the map holds, and codes missing from names
    // also get an empty string from QMap::value. The legends are then refitted over the full list.
    for (SoftKeyboardButCustom *cap : qAsConst(m_keyButtonList))
        cap->setOwnName(cap->getKeyDec() == 0 ? QString() : names.value(cap->getKeyDec()));
    SoftKeyboardButCustom::fitKeyboard(m_keyButtonList);
}

void DOnboardPage::clearSelection()
{
    // Only resets the cap's state and forgets it; no signal is emitted.
    if (m_currentButton) {
        m_currentButton->setKeyState(0);
        m_currentButton = nullptr;
    }
}

QString DOnboardPage::plateColor(const ThemeColorInfo &theme)
{
    // A keyboard's plate, darker than its keys, which stand out from it by their fill:
    // outlines of the small caps of the compact models would crowd their legends.
    return SoftKeyboardButCustom::keyboardColors(WidgetStyles::rgbText(theme.DeviceOnboardButColor),
        WidgetStyles::rgbText(theme.DeviceOnboardBgColor))
        .plate;
}

QString DOnboardPage::keyColor(const ThemeColorInfo &theme)
{
    // Same colour pair as plateColor, but takes the face, so the plate and key colours always come
    // from one computation.
    return SoftKeyboardButCustom::keyboardColors(WidgetStyles::rgbText(theme.DeviceOnboardButColor),
        WidgetStyles::rgbText(theme.DeviceOnboardBgColor))
        .face;
}

QString DOnboardPage::plateSheet(const ThemeColorInfo &theme)
{
    // The edge is chosen by controlEdge from the theme's border colour against the plate, with the
    // centre background passed as the surrounding colour. Both values are wrapped for the
    // #frame_bg rule.
    const QString plate = plateColor(theme);
    const QString edge = WidgetStyles::controlEdge(
        theme.DeviceBorderColor, plate, { WidgetStyles::rgbText(theme.DeviceCenterBgColor) });
    return QStringLiteral("#frame_bg{border-radius:8px;border:1px solid %1;background-color:%2;}")
        .arg(rgb(edge), rgb(plate));
}

void DOnboardPage::applyTheme()
{
    // Empty theme fields keep the previous values, which start as the defaults in the header.
    const ThemeColorInfo theme = DDataManager::getInstance()->getThemeColorInfo();
    if (!theme.TextCheckedColor.isEmpty())
        m_accentColor = theme.TextCheckedColor;
    if (!theme.DeviceOnboardButDefaultTextColor.isEmpty())
        m_keyTextColor = theme.DeviceOnboardButDefaultTextColor;
    // The key fill is keyColor's result, not the raw DeviceOnboardButColor.
    if (!theme.DeviceOnboardButColor.isEmpty())
        m_keyBgColor = keyColor(theme);
    m_fontFamily = theme.TextFont;
    // The theme's key colours, unless they are too faint on the key face.
    m_keyTextColor = OnboardStyles::readable(m_keyTextColor, m_keyBgColor);
    m_accentColor = OnboardStyles::readable(m_accentColor, m_keyBgColor);
    ui->frame_bg->setStyleSheet(plateSheet(theme));
    for (SoftKeyboardButCustom *cap : qAsConst(m_keyButtonList))
        cap->applyTheme(m_keyTextColor, m_accentColor, m_keyBgColor);
}

QString DOnboardPage::getFunctionTypeText(int type)
{
    // Types 0 to 10 have their own label; any other value, negative ones included, gives
    // "Default". The hover tip passes a cap's getDisplayKeyDec here.
    switch (type) {
    case 0:
        return tr("Remap key");
    case 1:
        return tr("Macro");
    case 2:
        return tr("key combination");
    case 3:
        return tr("Multimedia");
    case 4:
        return tr("Mouse");
    case 5:
        return tr("Disable");
    case 6:
        return tr("Text");
    case 7:
        return tr("Switch profile");
    case 8:
        return tr("Launch application");
    case 9:
        return tr("Shortcuts");
    case 10:
        return tr("Unknow");
    default:
        return tr("Default");
    }
}

bool DOnboardPage::isFixedKey(int keyDec) const
{
    // Fn is fixed on every model; Esc only where OnboardModels::isDedicatedFn1 accepts the model.
    return keyDec == OnboardModels::FnKey
        || (keyDec == OnboardModels::EscKey && OnboardModels::isDedicatedFn1(m_model));
}

void DOnboardPage::onKeyButtonClicked()
{
    auto *cap = qobject_cast<SoftKeyboardButCustom *>(sender());
    // Fixed keys are ignored entirely: the selection does not move and nothing is emitted.
    if (!cap || isFixedKey(cap->getKeyDec()))
        return;
    // Clicking the already selected cap keeps it selected and emits the signal again.
    if (m_currentButton && m_currentButton != cap)
        m_currentButton->setKeyState(0);
    cap->setKeyState(1);
    m_currentButton = cap;
    emit sigKeyboardClicked(cap->getKeyDec(), cap->getKeyCharacter());
}

void DOnboardPage::onButtonMouseRightKeyClicked(int keyDec, QString keyCharacter)
{
    // Neither Fn nor the fixed Esc can be emptied: they are not the user's to change.
    if (isFixedKey(keyDec))
        return;
    emit sigKeyboardMouseRightKeyClicked(keyDec, keyCharacter);
}

void DOnboardPage::onCustomButMouseEnter()
{
    auto *cap = qobject_cast<SoftKeyboardButCustom *>(sender());
    if (!cap)
        return;
    // At most one tip exists, because any earlier tip is dropped before the new one is built.
    dropKeyTool();
    auto *popup = new ArrowWidget(1, nullptr);
    // Light text on the bubble, dark text where a theme gives the bubble a light colour.
    const QColor bubble = popup->backgroundColor();
    // Weighted brightness of the bubble colour. The weights sum to 1, so a grey of level g scores
    // g: (200,200,200) scores 200, which is above 150, so it counts as light and gets text
    // 40,40,40.
    const bool lightBubble
        = 0.299 * bubble.red() + 0.587 * bubble.green() + 0.114 * bubble.blue() > 150;
    const QString plain
        = lightBubble ? QStringLiteral("40, 40, 40") : QStringLiteral("245, 245, 245");
    const QString bubbleText
        = QStringLiteral("%1,%2,%3").arg(bubble.red()).arg(bubble.green()).arg(bubble.blue());
    // The accent is checked against the bubble colour itself, not the key face, because the tip
    // shows on the bubble.
    const QString accent = OnboardStyles::readable(m_accentColor, bubbleText);
    const QString style = QStringLiteral("color: rgb(%1); font: bold 12pt \"%2\";");

    auto *tool = new onboardKeyboardKeyTool;
    // Display text without quotes; a cap with no text shows the word "Empty" in the accent colour.
    QString content = cap->getDisplayText();
    content.remove(QLatin1Char('"'));
    tool->setTextStyle(style.arg(plain, m_fontFamily));
    // The type line is restyled only on a light bubble; on a dark bubble it keeps the tool's own
    // style.
    if (lightBubble)
        tool->setTypeStyle(style.arg(plain, m_fontFamily));
    if (content.isEmpty()) {
        content = tr("Empty");
        tool->setTextStyle(style.arg(accent, m_fontFamily));
    }
    // Fixed keys use the accent colour even when they have text, overriding the plain style set
    // above.
    if (isFixedKey(cap->getKeyDec()))
        tool->setTextStyle(style.arg(accent, m_fontFamily));
    tool->setKeyInfo(m_model, cap->getKeyDec(), content,
        getFunctionTypeText(cap->getDisplayKeyDec()), cap->getKeyCharacter());
    tool->setWindowOpacity(1.0);

    popup->setSize(kTipWidth, kTipHeight);
    popup->setArrowPos(kTipArrow);
    popup->setContentWidget(tool);
    // The tip is shown without taking focus from the window.
    popup->setAttribute(Qt::WA_ShowWithoutActivating);
    // The anchor is the cap's bottom centre. Subtracting the cap height and kTipHeight places the
    // bubble above the cap. For a 40-pixel cap whose top is at global y=500, the anchor is 540 and
    // the bubble is placed at y=380, spanning 380 to 500.
    const QPoint anchor = cap->mapToGlobal(QPoint(cap->width() / 2, cap->height()));
    popup->move(anchor - QPoint(kTipWidth / 2, cap->height() + kTipHeight));
    popup->show();
    m_keyToolPopup = popup;
}

void DOnboardPage::onCustomButMouseLeave()
{
    dropKeyTool();
}

void DOnboardPage::dropKeyTool()
{
    // m_keyToolPopup is a QPointer, so it is already null if the popup was destroyed elsewhere.
    if (!m_keyToolPopup)
        return;
    m_keyToolPopup->hide();
    delete m_keyToolPopup;
    m_keyToolPopup = nullptr;
}
