/*
 * Builds the on-screen keyboard from layout JSON: each key object in rows EveryKeyInfo_Row01 to
 * EveryKeyInfo_Row06 becomes a SoftKeyboardButCustom cap at its own geometry, kept by usage in
 * m_keyButtonMap with its label in m_keyLabelMap. Both load paths start by clearing the old caps
 * and the selection; a successful load then adds fixed extra labels, themes the caps and fits
 * their legends. Cap clicks reach onKeyButtonClicked, which in combination mode with focus marks
 * caps in m_selectedKeys and counts modifiers; resetSelectedKeys and resetKeyStatus undo those
 * marks.
 */
#include "dsoftkeyboardpage.h"
#include "ui_dsoftkeyboardpage.h"

#include "ddatamanager.h"
#include "keylayoutfile.h"
#include "softkeyboardbutcustom.h"
#include "widgetstyles.h"

#include <cjson/cJSON.h>

#include <memory>

namespace {

// Owns the parsed tree so cJSON_Delete runs on every return of loadSoftKeyboardText, the early one
// for a non-object root included.
struct JsonDeleter
{
    void operator()(cJSON *json) const { cJSON_Delete(json); }
};
using JsonPtr = std::unique_ptr<cJSON, JsonDeleter>;

constexpr int kUsLayoutId = 31;
constexpr int kIsoLayoutId = 91;

bool isModifier(int keyDec)
{
    return keyDec >= 224 && keyDec <= 231;
}

// The label of a key object's "Character": the value as the layout files print it, with
// the double quotes removed; empty when the member is missing.
QString characterLabel(const cJSON *entry)
{
    const cJSON *character = cJSON_GetObjectItem(entry, "Character");
    if (!character)
        return QString();
    if (cJSON_IsString(character) && character->valuestring)
        return KeyLayoutFile::label(QByteArray(character->valuestring));
    // A value that is not a string is printed as JSON, so a Character of 7 becomes the label "7";
    // the printed buffer is copied into the label and then freed with cJSON_free.
    char *printed = cJSON_PrintUnformatted(character);
    if (!printed)
        return QString();
    QString label = QString::fromLocal8Bit(printed);
    cJSON_free(printed);
    label.remove(QLatin1Char('"'));
    return label;
}

// A key object needs its place, its size and its usage; others are passed over.
bool readKey(const cJSON *entry, QRect *box, int *keyDec)
{
    if (!cJSON_IsObject(entry))
        return false;
    int values[5];
    const char *names[5] = { "PosX", "PosY", "Width", "Height", "Dec" };
    for (int i = 0; i < 5; ++i) {
        const cJSON *item = cJSON_GetObjectItem(entry, names[i]);
        // Any missing or non-numeric member rejects the whole entry. valueint drops fractions, so
        // a PosX of 12.7 gives 12. PosX 10, PosY 5, Width 40, Height 40 and Dec 4 yield
        // QRect(10,5,40,40) and usage 4.
        if (!cJSON_IsNumber(item))
            return false;
        values[i] = item->valueint;
    }
    *box = QRect(values[0], values[1], values[2], values[3]);
    *keyDec = values[4];
    return true;
}

} // namespace

DSoftKeyboardPage::DSoftKeyboardPage(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DSoftKeyboardPage)
{
    ui->setupUi(this);
    setFixedSize(700, 150);
    applyTheme();
}

DSoftKeyboardPage::~DSoftKeyboardPage()
{
    delete ui;
}

QString DSoftKeyboardPage::layoutFileName(int layoutId)
{
    if (layoutId == kUsLayoutId)
        return QStringLiteral("softKeyInfoNormalUS.config");
    return QStringLiteral("softKeyInfoNormal_%1.config").arg(layoutId);
}

void DSoftKeyboardPage::clearKeys()
{
    // hide() takes the cap off screen at once, because deleteLater() destroys it only when control
    // returns to the event loop.
    for (SoftKeyboardButCustom *cap : qAsConst(m_keyButtonMap)) {
        cap->hide();
        cap->deleteLater();
    }
    m_keyButtonMap.clear();
    m_keyLabelMap.clear();
    // The selection points at caps of the old layout: it goes with them.
    m_selectedKeys.clear();
    m_modifierCount = 0;
}

void DSoftKeyboardPage::loadSoftKeyboardInfo(const QString &hidName)
{
    clearKeys();
    // The id changes before the file is read, so fixedLabel and addExtraLabels see it; when the
    // file cannot be read the page keeps the new id, stays empty and emits nothing.
    m_layoutId = DDataManager::getInstance()->getHidLanguageNum(hidName);
    QByteArray text;
    if (!KeyLayoutFile::readFile(
            QStringLiteral(":/images/configDir/") + layoutFileName(m_layoutId), &text))
        return;
    loadSoftKeyboardText(text);
}

QString DSoftKeyboardPage::fixedLabel(int keyDec, const QString &label) const
{
    // Layout 91 overrides three usages first, so usage 52 reads "~^" there but "' \"" under every
    // other layout id; other usages keep the label they came with.
    if (m_layoutId == kIsoLayoutId) {
        switch (keyDec) {
        case 47:
            return QStringLiteral("´ `");
        case 51:
            return QStringLiteral("Ç");
        case 52:
            return QStringLiteral("~^");
        default:
            break;
        }
    }
    switch (keyDec) {
    case 52:
        return QStringLiteral("' \"");
    case 145:
        return tr("한자");
    case 144:
        return tr("한영");
    default:
        return label;
    }
}

void DSoftKeyboardPage::addExtraLabels()
{
    // Runs after the caps are built and overwrites the layout's labels for these usages, but only
    // in m_keyLabelMap: the caps keep the label setKeyInfo gave them. The entries are added
    // whether or not the layout has a cap for the usage.
    m_keyLabelMap.insert(-10, QStringLiteral("Fn"));
    m_keyLabelMap.insert(-20, QStringLiteral("FN1"));
    m_keyLabelMap.insert(231, QStringLiteral("Win/Command"));
    m_keyLabelMap.insert(215, QStringLiteral("Calculator"));
    m_keyLabelMap.insert(251, QStringLiteral("FN"));
    m_keyLabelMap.insert(100, QStringLiteral("\\|"));
    m_keyLabelMap.insert(
        50, m_layoutId == kIsoLayoutId ? QStringLiteral("] }") : QStringLiteral("~#"));
    m_keyLabelMap.insert(137, QStringLiteral("￥|-"));
    m_keyLabelMap.insert(135, QStringLiteral("\\-"));
    m_keyLabelMap.insert(139, QStringLiteral("無変換"));
    m_keyLabelMap.insert(138, QStringLiteral("変換"));
    m_keyLabelMap.insert(136, QStringLiteral("カタカナ/ひらかな"));
}

bool DSoftKeyboardPage::loadSoftKeyboardText(const QByteArray &text)
{
    // Clearing first means text that does not parse leaves no keys and no signal. QByteArray data
    // always ends in a NUL byte, as cJSON_Parse needs.
    clearKeys();
    JsonPtr root(cJSON_Parse(text.constData()));
    if (!root || !cJSON_IsObject(root.get()))
        return false;

    for (int row = 1; row <= 6; ++row) {
        const QByteArray rowName = QByteArray("EveryKeyInfo_Row0") + QByteArray::number(row);
        const cJSON *keys = cJSON_GetObjectItem(root.get(), rowName.constData());
        // A missing or non-array row is skipped; the other rows still load.
        if (!cJSON_IsArray(keys))
            continue;
        const cJSON *entry = nullptr;
        cJSON_ArrayForEach(entry, keys)
        {
            QRect box;
            int keyDec = 0;
            if (!readKey(entry, &box, &keyDec))
                continue;
            const QString label = fixedLabel(keyDec, characterLabel(entry));
            auto *cap = new SoftKeyboardButCustom(SoftKeyboardButCustom::SoftKeyboard, this);
            cap->setKeySize(box.width(), box.height());
            cap->setGeometry(box);
            cap->setKeyInfo(keyDec, label);
            // A usage listed twice keeps the later cap and label; the earlier cap is hidden and
            // deleted.
            if (SoftKeyboardButCustom *old = m_keyButtonMap.value(keyDec)) {
                old->hide();
                old->deleteLater();
            }
            m_keyLabelMap.insert(keyDec, label);
            m_keyButtonMap.insert(keyDec, cap);
            connect(
                cap, &SoftKeyboardButCustom::clicked, this, &DSoftKeyboardPage::onKeyButtonClicked);
            cap->show();
        }
    }
    addExtraLabels();
    // Caps are themed here because applyTheme only reaches caps already in the map.
    for (SoftKeyboardButCustom *cap : qAsConst(m_keyButtonMap))
        cap->applyTheme(m_keyTextColor, m_accentColor, m_keyFaceColor);
    // One type for every legend of the keyboard.
    SoftKeyboardButCustom::fitKeyboard(m_keyButtonMap.values());
    emit sigSoftKeyboardAlreadyLoad();
    return true;
}

void DSoftKeyboardPage::setKeyPageMode(int mode)
{
    m_keyPageMode = mode;
}

void DSoftKeyboardPage::setCombinationFocus(bool focus)
{
    m_combinationFocus = focus;
}

void DSoftKeyboardPage::resetSelectedKeys()
{
    // Each marked cap goes back to state 0 and the modifier count starts again from zero.
    for (SoftKeyboardButCustom *cap : qAsConst(m_selectedKeys)) {
        cap->setLeaveRestore(true);
        cap->setKeyState(0);
    }
    m_selectedKeys.clear();
    m_modifierCount = 0;
}

void DSoftKeyboardPage::resetKeyStatus(int keyDec)
{
    // Outside combination mode with focus, or for a usage with no marked cap, nothing changes; the
    // modifier count is never taken below zero.
    if (m_keyPageMode != 1 || !m_combinationFocus)
        return;
    SoftKeyboardButCustom *cap = m_keyButtonMap.value(keyDec);
    if (!cap || !m_selectedKeys.contains(cap))
        return;
    cap->setLeaveRestore(true);
    cap->setKeyState(0);
    m_selectedKeys.removeOne(cap);
    // A refused modifier no longer takes one of the modifier places.
    if (isModifier(keyDec) && m_modifierCount > 0)
        --m_modifierCount;
}

void DSoftKeyboardPage::applyTheme()
{
    const ThemeColorInfo theme = DDataManager::getInstance()->getThemeColorInfo();
    // The caps stand out from a darker plate by their fill, as keys do: an outline would
    // take from the room of their legends.
    const SoftKeyboardButCustom::KeyboardColors colors = SoftKeyboardButCustom::keyboardColors(
        WidgetStyles::rgbText(theme.DeviceSoftkeyboardButColor),
        WidgetStyles::rgbText(theme.DeviceBottomBgColor));
    // The marked keys' accent and the legends as they read on the faces.
    m_accentColor = WidgetStyles::frameColor(
        WidgetStyles::rgbText(theme.TextCheckedColor), { colors.face }, 3.0);
    m_keyFaceColor = colors.face;
    m_keyTextColor
        = WidgetStyles::readable(theme.DeviceSoftkeyboardButDefaultTextColor, colors.face);
    m_plateColor = colors.plate;
    ui->frame_bg->setStyleSheet(
        QStringLiteral("QFrame#frame_bg{border-radius:8px;border:0px solid rgb(%1);"
                       "background-color:rgb(%2);}")
            .arg(theme.DeviceBorderColor, m_plateColor));
    // The constructor calls this before any cap exists; later calls recolour the loaded caps with
    // the stored colours.
    for (SoftKeyboardButCustom *cap : qAsConst(m_keyButtonMap))
        cap->applyTheme(m_keyTextColor, m_accentColor, m_keyFaceColor);
}

void DSoftKeyboardPage::onKeyButtonClicked()
{
    auto *cap = qobject_cast<SoftKeyboardButCustom *>(sender());
    if (!cap)
        return;
    const int keyDec = cap->getKeyDec();
    // A modifier is counted before the check: with two marked, a third raises the count to 3,
    // exceeds MaxModifiers, is taken back to 2 and stays unmarked. Other keys are always marked.
    // The click is reported in every mode.
    if (m_keyPageMode == 1 && m_combinationFocus) {
        if (isModifier(keyDec))
            ++m_modifierCount;
        if (m_modifierCount > MaxModifiers) {
            --m_modifierCount;
        } else {
            cap->setLeaveRestore(false);
            cap->setKeyState(1);
            m_selectedKeys.append(cap);
        }
    }
    emit sigSoftKeyboardClicked(keyDec, cap->getKeyCharacter());
}
