/*
 * Lists the profiles of the key's profile file in a combo box and selects the one the key's stored
 * record names. Each item's data holds the profile's index as text. The stored target is found by
 * index, then name, then item, so among profiles of one name the first is selected. OK stores the
 * selected index; Cancel only emits sigClickedCancel.
 */
#include "dchangprofilepage.h"
#include "ui_dchangprofilepage.h"

#include "ddatamanager.h"
#include "keyassignstyles.h"
#include "xmlinterface.h"

#include <QSignalBlocker>

DChangProfilePage::DChangProfilePage(QWidget *parent)
    : KeyAssignPage(parent)
    , ui(new Ui::DChangProfilePage)
{
    ui->setupUi(this);
    setButtonFrame(ui->frame);
    applyTheme();
}

DChangProfilePage::~DChangProfilePage()
{
    delete ui;
}

void DChangProfilePage::loadCustomKeyInfo()
{
    // The blocker keeps clear() and the refill from emitting index changes while the list is
    // rebuilt.
    const QSignalBlocker blocker(ui->comboBox_Profile);
    ui->comboBox_Profile->clear();
    IndexNameList profiles;
    // Without an XML interface or key file path the list stays empty and no profile is selected.
    if (m_xml && !m_keyFilePath.isEmpty())
        m_xml->listProfileConfigs(keyFileName().constData(), profiles);
    for (const IndexNamePair &profile : profiles) {
        const QString name = QString::fromUtf8(profile.name);
        ui->comboBox_Profile->addItem(name, QString::fromUtf8(profile.index));
        m_profileNames.insert(KeyFunctionText::number(profile.index), name);
    }
    // Index -1 leaves no item selected, which OK reads as nothing to store.
    ui->comboBox_Profile->setCurrentIndex(profiles.isEmpty() ? -1 : 0);
    if (readOwnRecord(OperateType)) {
        const int target = KeyFunctionText::number(m_keyInfo.Value);
        // m_profileNames is never cleared, so a target no longer listed still finds an item when
        // another profile now has its old name.
        if (m_profileNames.contains(target)) {
            const int item = ui->comboBox_Profile->findText(
                m_profileNames.value(target), Qt::MatchExactly | Qt::MatchCaseSensitive);
            if (item >= 0)
                ui->comboBox_Profile->setCurrentIndex(item);
        }
    }
}

int DChangProfilePage::selectedProfile() const
{
    if (ui->comboBox_Profile->currentIndex() < 0)
        return -1;
    // The index is read back from the item's data, e.g. "3" gives 3.
    return KeyFunctionText::number(ui->comboBox_Profile->currentData().toString());
}

void DChangProfilePage::on_pushButton_OK_clicked()
{
    // An empty list has no target: storing 0 would switch to a profile that is not there.
    if (ui->comboBox_Profile->currentIndex() < 0)
        return;
    saveKeyRecord(OperateType, QString::number(selectedProfile()));
}

void DChangProfilePage::on_pushButton_Cancel_clicked()
{
    emit sigClickedCancel();
}

void DChangProfilePage::retranslate()
{
    ui->retranslateUi(this);
}

void DChangProfilePage::applyTheme()
{
    const ThemeColorInfo theme = DDataManager::getInstance()->getThemeColorInfo();
    ui->frame_4->setStyleSheet(KeyAssignStyles::fieldSheet(theme));
    ui->comboBox_Profile->setStyleSheet(KeyAssignStyles::comboSheet(theme));
    applyButtonTheme();
}
