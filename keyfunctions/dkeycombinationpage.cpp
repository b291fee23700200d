/*
 * Captures a key combination from key presses (through FocusedKeyCapture on the field) or from
 * soft-keyboard clicks, and stores it as the key's function. addCapturedKey builds up a modifier
 * mask and a list of shown names until a non-modifier key completes the combination. OK then
 * writes "mask,usage" through saveKeyRecord and clears both numbers. The soft-keyboard signals
 * tell the keyboard which keys to show as released.
 */
#include "dkeycombinationpage.h"
#include "ui_dkeycombinationpage.h"

#include "ddatamanager.h"
#include "focusedkeycapture.h"
#include "keyassignstyles.h"

namespace {

constexpr int kCombinationHookMode = 3;
constexpr int kMostModifiers = 2;

// Turns a single-bit mask into its bit position, e.g. 0x04 gives 2 and 0x01 gives 0. A value with
// several bits yields the position of the highest one.
int modifierIndex(int bit)
{
    int index = 0;
    while (bit > 1) {
        bit >>= 1;
        ++index;
    }
    return index;
}

} // namespace

DKeyCombinationPage::DKeyCombinationPage(QWidget *parent)
    : KeyAssignPage(parent)
    , ui(new Ui::DKeyCombinationPage)
{
    ui->setupUi(this);
    m_capture = new FocusedKeyCapture(ui->lineEdit_keyCombination, kCombinationHookMode, this);
    connect(m_capture, &FocusedKeyCapture::focusChanged, this,
        &DKeyCombinationPage::sigChangKeyOrCombinationKeyFocusIn);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setButtonFrame(ui->frame);
    applyTheme();
}

DKeyCombinationPage::~DKeyCombinationPage()
{
    // Gone before the key field, so that the field's last focus change reaches no one.
    delete m_capture;
    delete ui;
}

void DKeyCombinationPage::setInterfaces(MainHidInterFace *hid, xmlInterface *xml)
{
    KeyAssignPage::setInterfaces(hid, xml);
    ui->lineEdit_keyCombination->setFocus();
}

QString DKeyCombinationPage::shownText() const
{
    return ui->lineEdit_keyCombination->text();
}

void DKeyCombinationPage::clearKeyEdit()
{
    ui->lineEdit_keyCombination->clear();
}

void DKeyCombinationPage::clearCapture()
{
    ui->lineEdit_keyCombination->clear();
    m_names.clear();
    m_partCount = 0;
    m_SpeciaKeyDec = 0;
    m_NormalKeyDec = 0;
}

void DKeyCombinationPage::appendKeyName(const QString &name)
{
    // A name already shown is ignored, so pressing the same modifier twice neither repeats it nor
    // uses up the second modifier slot.
    if (m_names.contains(name))
        return;
    m_names << name;
    m_partCount = m_names.size();
    const QString text = m_names.join(QLatin1Char('+'));
    // The limit is raised before setText, which would otherwise cut the text to the old limit.
    ui->lineEdit_keyCombination->setMaxLength(qMax(1, text.size()));
    ui->lineEdit_keyCombination->setText(text);
}

void DKeyCombinationPage::addCapturedKey(int usage)
{
    const int bit = KeyFunctionText::modifierBit(usage);
    if (bit == 0 && !acceptsKeyUsage(usage)) {
        emit sigResetSoftKeyStatusToDefault(usage);
        return;
    }
    // The first press after a completed or cleared combination starts from an empty field, with
    // mask and key at zero.
    if (!m_capturing)
        clearCapture();
    m_capturing = true;

    if (bit == 0) {
        if (m_partCount == 0) {
            // A combination starts with a modifier.
            emit sigSoftKeyboardClickedKeyReset();
            return;
        }
        m_capturing = false;
        if (!m_keyNameMap.contains(usage))
            return;
        m_NormalKeyDec = usage;
        appendKeyName(m_keyNameMap.value(usage));
        // The names are emptied but the field, mask and key stay, so OK can still save them; the
        // next press starts over through clearCapture.
        m_partCount = 0;
        m_names.clear();
        emit sigSoftKeyboardClickedKeyReset();
        if (m_autoApply == 1)
            on_pushButton_OK_clicked();
        return;
    }
    // A third, different modifier is refused and its soft key released.
    if (m_partCount == kMostModifiers) {
        emit sigResetSoftKeyStatusToDefault(usage);
        return;
    }
    m_SpeciaKeyDec |= bit;
    appendKeyName(KeyFunctionText::modifierName(modifierIndex(bit)));
}

void DKeyCombinationPage::on_pushButton_OK_clicked()
{
    if (m_SpeciaKeyDec == 0 || m_NormalKeyDec == 0)
        return;
    // E.g. mask 5 and usage 4 give "5,4". Zeroing both first makes a second OK do nothing until a
    // new combination is captured.
    const QString value = QStringLiteral("%1,%2").arg(m_SpeciaKeyDec).arg(m_NormalKeyDec);
    m_SpeciaKeyDec = 0;
    m_NormalKeyDec = 0;
    saveKeyRecord(OperateType, value);
    emit sigSoftKeyboardClickedKeyReset();
}

void DKeyCombinationPage::on_pushButton_Cancel_clicked()
{
    emit sigSoftKeyboardClickedKeyReset();
    clearCapture();
    emit sigClickedCancel();
}

void DKeyCombinationPage::loadCustomKeyInfo()
{
    emit sigSoftKeyboardClickedKeyReset();
    clearCapture();
    if (!readOwnRecord(OperateType))
        return;
    // A stored value this editor never writes (no comma, a mask beyond a byte or below 0)
    // names only what it can: the modifiers of bits 0..7 and a known key.
    const QString text = KeyFunctionText::combination(
        QString::fromUtf8(m_keyInfo.Value), m_keyNameMap, KeyFunctionText::MaskRule::NameLowBits);
    ui->lineEdit_keyCombination->setMaxLength(qMax(1, text.size()));
    ui->lineEdit_keyCombination->setText(text);
    ui->lineEdit_keyCombination->setFocus();
}

void DKeyCombinationPage::retranslate()
{
    ui->retranslateUi(this);
}

void DKeyCombinationPage::applyTheme()
{
    ui->frame_7->setStyleSheet(
        KeyAssignStyles::fieldSheet(DDataManager::getInstance()->getThemeColorInfo()));
    applyButtonTheme();
}
