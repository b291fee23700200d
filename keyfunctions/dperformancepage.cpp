/*
 * Shows four key-lock check boxes for one software profile and stores them through the xml
 * interface. loadFunctionSettings fills the boxes from the profile file, and each click rewrites
 * all four through saveFunctionSettings. setInterfaces, setConfigPaths and setProfileIndex must
 * come first, or nothing is read or written. The Restore and keyboard-settings buttons only raise
 * signals or start a desktop program.
 */
#include "dperformancepage.h"
#include "ui_dperformancepage.h"

#include "ddatamanager.h"
#include "desktopservices.h"
#include "keyassignstyles.h"
#include "widgetstyles.h"
#include "xmlinterface.h"
#include "xmltext.h"

#include "debuglines.h"
#include <QDebug>
#include <QFile>

DPerformancePage::DPerformancePage(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DPerformancePage)
{
    ui->setupUi(this);
    setFixedSize(700, 150);
    applyTheme();
}

DPerformancePage::~DPerformancePage()
{
    delete ui;
}

void DPerformancePage::setInterfaces(MainHidInterFace *hid, xmlInterface *xml)
{
    m_hid = hid;
    m_xml = xml;
}

void DPerformancePage::setConfigPaths(const char *macroFilePath, const char *profileFilePath)
{
    // A null path becomes an empty string, which later makes both load and save skip the file.
    m_macroFilePath = macroFilePath ? QFile::decodeName(macroFilePath) : QString();
    m_profileFilePath = profileFilePath ? QFile::decodeName(profileFilePath) : QString();
}

bool DPerformancePage::isTicked(const char *value)
{
    // Example: "1" reads as ticked and "0" as unticked.
    return xmltext::readNumber(value) != 0;
}

void DPerformancePage::loadFunctionSettings()
{
    // Cleared and each feature preset to "0" first, so when nothing is read (no store or no path)
    // all four boxes show unticked.
    m_settings = FunctionSettingInfo();
    for (char *field :
        { m_settings.feature1, m_settings.feature2, m_settings.feature3, m_settings.feature4 })
        qstrcpy(field, "0");
    // The profile index goes to the store as decimal text, e.g. profile 2 as "2".
    if (m_xml && !m_profileFilePath.isEmpty())
        m_xml->readFunctionSetting(QFile::encodeName(m_profileFilePath).constData(),
            QByteArray::number(m_profileIndex).constData(), &m_settings);
    ui->checkBox_disableALT_TAB->setChecked(isTicked(m_settings.feature1));
    ui->checkBox_disableALT_F4->setChecked(isTicked(m_settings.feature2));
    ui->checkBox_disableSHIFT_TAB->setChecked(isTicked(m_settings.feature3));
    ui->checkBox_disableWindowsKey->setChecked(isTicked(m_settings.feature4));
}

void DPerformancePage::saveFunctionSettings()
{
    // The lambda returns string literals, so the pointers it hands out stay valid after it
    // returns.
    const auto value = [](const QCheckBox *box) { return box->isChecked() ? "1" : "0"; };
    const char *feature1 = value(ui->checkBox_disableALT_TAB);
    const char *feature2 = value(ui->checkBox_disableALT_F4);
    const char *feature3 = value(ui->checkBox_disableSHIFT_TAB);
    const char *feature4 = value(ui->checkBox_disableWindowsKey);
    // The cached settings follow the boxes even when no file can be written, so functionSettings()
    // always matches the screen.
    qstrcpy(m_settings.feature1, feature1);
    qstrcpy(m_settings.feature2, feature2);
    qstrcpy(m_settings.feature3, feature3);
    qstrcpy(m_settings.feature4, feature4);
    // Without a store or a profile path the save ends here, after the in-memory update.
    if (!m_xml || m_profileFilePath.isEmpty())
        return;
    // All four features are written together, whichever box was clicked.
    m_xml->writeFunctionSetting(QFile::encodeName(m_profileFilePath).constData(),
        QByteArray::number(m_profileIndex).constData(), feature1, feature2, feature3, feature4);
}

// Each box's handler logs and then saves all four settings. clicked, unlike toggled, fires only on
// user action, so the setChecked calls in loadFunctionSettings never start a save.
void DPerformancePage::on_checkBox_disableALT_TAB_clicked()
{
    qCDebug(velmarkDebug).noquote() << "--------------- disableALT_TAB -----------------";
    saveFunctionSettings();
}

void DPerformancePage::on_checkBox_disableALT_F4_clicked()
{
    qCDebug(velmarkDebug).noquote() << "--------------- disableALT_F4 -----------------";
    saveFunctionSettings();
}

void DPerformancePage::on_checkBox_disableSHIFT_TAB_clicked()
{
    qCDebug(velmarkDebug).noquote() << "--------------- disableSHIFT_TAB -----------------";
    saveFunctionSettings();
}

void DPerformancePage::on_checkBox_disableWindowsKey_clicked()
{
    qCDebug(velmarkDebug).noquote() << "--------------- disableWindowsKey -----------------";
    saveFunctionSettings();
}

void DPerformancePage::on_pushButton_Restore_clicked()
{
    // Only signals; the restoring itself is done by whatever is connected.
    emit sigResetoreCurrentProfile();
}

void DPerformancePage::on_pushButton_keyboardProperties_clicked()
{
    // The desktop's keyboard settings start on their own; the page never waits for them.
    QStringList command;
    // On success the page returns at once. On failure an empty `command` means no candidate
    // program was found; otherwise it names the one that would not start.
    if (DesktopServices::instance().startFirstFound(
            DesktopServices::keyboardSettingsCommands(), &command))
        return;
    if (command.isEmpty())
        qCDebug(velmarkDebug).noquote()
            << "---------------- Keyboard Properties: no keyboard settings program found";
    else
        qCDebug(velmarkDebug).noquote() << "---------------- Keyboard Properties: could not start"
                                        << command.join(QLatin1Char(' '));
    // Both failure cases end in the same message for the user.
    emit sigPropertiesNotOpened(tr("The desktop's keyboard settings could not be opened"));
}

void DPerformancePage::retranslate()
{
    ui->retranslateUi(this);
}

// Depends only on the theme: %1 to %3 are colours and %4 is the font family shared by the label
// and the check boxes.
QString DPerformancePage::styleSheet(const ThemeColorInfo &t)
{
    using WidgetStyles::rgbText;
    // The button row's sheet first: its borderless frame gives way to the page's own.
    return KeyAssignStyles::buttonRowSheet(t)
        + QStringLiteral(
            "QFrame#frame{border:1px solid rgb(%1);border-radius:8px;background:transparent;}"
            "QLabel#label_11{color:rgb(%2);font:bold 10pt \"%4\";border:none;"
            "background:transparent;}"
            "QCheckBox{color:rgb(%2);font:bold 10pt \"%4\";spacing:6px;background:transparent;}"
            "QCheckBox:checked{color:rgb(%3);}")
              .arg(rgbText(t.DeviceBorderColor), rgbText(t.TextDefaultColor),
                  rgbText(t.TextCheckedColor), t.TextFont)
        + WidgetStyles::ringIndicatorSheet(
            QStringLiteral("QCheckBox"), t.TextDefaultColor, t.TextCheckedColor);
}

void DPerformancePage::applyTheme()
{
    // Set on the page itself, so the frame, label, boxes and button row all take it; a later call
    // replaces the whole sheet.
    setStyleSheet(styleSheet(DDataManager::getInstance()->getThemeColorInfo()));
}
