/*
 * Remaps a key to another. A FocusedKeyCapture works on the key field in hook mode 2, and its
 * focus changes are passed on as sigChangKeyOrCombinationKeyFocusIn. Captured usages arrive
 * through setCapturedKey(), which shows the target's name and holds its usage until OK saves it as
 * the key's record. Cancel only emits sigClickedCancel.
 */
#include "dchangekeypage.h"
#include "ui_dchangekeypage.h"

#include "ddatamanager.h"
#include "focusedkeycapture.h"
#include "keyassignstyles.h"

namespace {

constexpr int kRemapHookMode = 2;
// Room of a stored target's name in the field.
constexpr int kStoredNameLength = 26;

} // namespace

DChangeKeyPage::DChangeKeyPage(QWidget *parent)
    : KeyAssignPage(parent)
    , ui(new Ui::DChangeKeyPage)
{
    ui->setupUi(this);
    m_capture = new FocusedKeyCapture(ui->lineEdit_changForKey, kRemapHookMode, this);
    connect(m_capture, &FocusedKeyCapture::focusChanged, this,
        &DChangeKeyPage::sigChangKeyOrCombinationKeyFocusIn);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setButtonFrame(ui->frame);
    applyTheme();
}

DChangeKeyPage::~DChangeKeyPage()
{
    // Gone before the key field, so that the field's last focus change reaches no one.
    delete m_capture;
    delete ui;
}

void DChangeKeyPage::setInterfaces(MainHidInterFace *hid, xmlInterface *xml)
{
    KeyAssignPage::setInterfaces(hid, xml);
    ui->lineEdit_changForKey->setFocus();
}

void DChangeKeyPage::showName(const QString &name)
{
    ui->lineEdit_changForKey->clear();
    // The length limit follows the name (at least 1), so setText() does not cut the name short
    // whatever the limit was before.
    ui->lineEdit_changForKey->setMaxLength(qMax(1, name.size()));
    ui->lineEdit_changForKey->setText(name);
}

QString DChangeKeyPage::shownKeyName() const
{
    return ui->lineEdit_changForKey->text();
}

void DChangeKeyPage::loadCustomKeyInfo()
{
    // Forgetting the captured usage means OK does nothing until a new key arrives, and the same
    // key as before is taken again.
    m_capturedKey = -1;
    ui->lineEdit_changForKey->clear();
    if (!readOwnRecord(OperateType))
        return;
    const int usage = KeyFunctionText::number(m_keyInfo.Value);
    // A stored usage without a name leaves the field empty; a named one gets the fixed room of
    // kStoredNameLength instead of its own length.
    if (m_keyNameMap.contains(usage)) {
        ui->lineEdit_changForKey->setMaxLength(kStoredNameLength);
        ui->lineEdit_changForKey->setText(m_keyNameMap.value(usage));
    }
    ui->lineEdit_changForKey->setFocus();
}

void DChangeKeyPage::setCapturedKey(int usage)
{
    if (usage == m_capturedKey || !acceptsKeyUsage(usage) || !m_keyNameMap.contains(usage))
        return;
    showName(m_keyNameMap.value(usage));
    m_capturedKey = usage;
    // In auto-apply mode OK runs at once and resets m_capturedKey to -1, so a later press of the
    // same key is taken again rather than ignored.
    if (m_autoApply == 1)
        on_pushButton_OK_clicked();
}

void DChangeKeyPage::on_pushButton_OK_clicked()
{
    if (m_capturedKey == -1)
        return;
    // The target is stored as its decimal usage, e.g. usage 4 as "4".
    saveKeyRecord(OperateType, QString::number(m_capturedKey));
    m_capturedKey = -1;
}

void DChangeKeyPage::on_pushButton_Cancel_clicked()
{
    emit sigClickedCancel();
}

void DChangeKeyPage::retranslate()
{
    ui->retranslateUi(this);
}

void DChangeKeyPage::applyTheme()
{
    ui->frame_6->setStyleSheet(
        KeyAssignStyles::fieldSheet(DDataManager::getInstance()->getThemeColorInfo()));
    applyButtonTheme();
}
