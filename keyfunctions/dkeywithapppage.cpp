#include "dkeywithapppage.h"
#include "ui_dkeywithapppage.h"

#include "ddatamanager.h"
#include "keyassignstyles.h"
#include "prompts.h"

#include <QDebug>
#include "debuglines.h"

DKeyWithAppPage::DKeyWithAppPage(QWidget *parent)
    : KeyAssignPage(parent)
    , ui(new Ui::DKeyWithAppPage)
{
    ui->setupUi(this);
    setButtonFrame(ui->frame);
    applyTheme();
}

DKeyWithAppPage::~DKeyWithAppPage()
{
    delete ui;
}

QString DKeyWithAppPage::shownPath() const
{
    return ui->textEdit_appPath->toPlainText();
}

void DKeyWithAppPage::loadCustomKeyInfo()
{
    // A pick belongs to the key it was made for: OK for this key never saves it.
    m_appPath.clear();
    m_appFileInfo = QFileInfo();
    ui->textEdit_appPath->clear();
    if (readOwnRecord(OperateType))
        ui->textEdit_appPath->setPlainText(QString::fromUtf8(m_keyInfo.Value));
}

void DKeyWithAppPage::on_pushButton_selectAppPath_clicked()
{
    qCDebug(velmarkDebug).noquote() << "--------------- selectAppPath -----------------";
    // Programs carry no name extension here: the box shows every file and only an
    // executable regular file is taken.
    const QString path = Prompts::instance().openFileName(
        this, tr("Select exe"), Prompts::desktopPath(), tr("Programs (*)"));
    if (path.isEmpty())
        return;
    const QFileInfo info(path);
    if (!info.isFile() || !info.isExecutable())
        return;
    m_appPath = info.absoluteFilePath();
    m_appFileInfo = info;
    ui->textEdit_appPath->clear();
    ui->textEdit_appPath->setPlainText(m_appPath);
}

void DKeyWithAppPage::on_pushButton_OK_clicked()
{
    if (m_appPath.isEmpty())
        return;
    m_appFileInfo.refresh();
    if (!m_appFileInfo.isFile())
        return;
    saveKeyRecord(OperateType, m_appPath);
}

void DKeyWithAppPage::on_pushButton_Cancel_clicked()
{
    emit sigClickedCancel();
}

void DKeyWithAppPage::retranslate()
{
    ui->retranslateUi(this);
}

void DKeyWithAppPage::applyTheme()
{
    const ThemeColorInfo theme = DDataManager::getInstance()->getThemeColorInfo();
    // The button's rules on its frame: its own sheet stays free for a smaller type where a
    // translation is wider than the column.
    ui->frame_12->setStyleSheet(
        KeyAssignStyles::fieldSheet(theme) + KeyAssignStyles::formButtonSheet(theme));
    applyButtonTheme();
}
