/*
 * Builds the settings and about dialog. It loads the stored values into its controls while their
 * change signals are held back, then writes each later change through writeSetting, which keeps a
 * value only if the user ini could save it. The language list comes from a fixed table that maps
 * each item text to a Language value. A language switch goes through a replaceable switcher that
 * by default calls the application object by name. applyTheme restyles every part from the current
 * theme record and runs again after each theme or background image change. Close and Escape share
 * one guarded path.
 */
#include "dsettingsdia.h"

#include "autostart.h"
#include "cbnotice.h"
#include "ddatamanager.h"
#include "desktopservices.h"
#include "dfirwareinfoshow.h"
#include "dialogstyles.h"
#include "ui_dsettingsdia.h"
#include "widgetstyles.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDebug>
#include <QMouseEvent>
#include <QSettings>
#include <QTimer>
#include <QUrl>
#include "debuglines.h"

namespace {

// Item texts of the language list and their Language values, in list order. The texts are
// each language's own name and are never translated.
struct LanguageItem
{
    // UTF-8 bytes, turned into a QString with fromUtf8 wherever they are shown or compared.
    const char *text;
    // The Language value stored in the ini, 1 to 15, each used once; 1 is also the fallback of
    // languageValueAt, languageValueOfText and the constructor.
    int value;
};

// List order is not value order (position 1 holds value 3), so positions and values never mix; the
// constructor, restoreCombo and languageValueAt always go from one to the other through this
// table.
const LanguageItem kLanguages[15] = {
    { "简体中文", 1 },
    { "English", 3 },
    { "繁體中文", 2 },
    { "한국어", 5 },
    { "Русский", 6 },
    { "日本語", 4 },
    { "Español", 8 },
    { "Português", 9 },
    { "Deutsch", 10 },
    { "Italiano", 11 },
    { "Polski", 12 },
    { "Français", 13 },
    { "\u00A0عربي \u060C", 7 },
    { "Україна", 14 },
    { "Čeština", 15 },
};

// The order in which a chosen text is matched against the item texts.
const int kMatchOrder[15] = { 1, 0, 2, 3, 4, 5, 6, 7, 12, 8, 9, 10, 11, 13, 14 };

// Addresses of the link buttons (hidden in this version) and the About page's default link.
const char *const kDefaultCompanyLink = "https://www.velmark.example/";
// The shop and download addresses are opened by the buttons named feedbock and support, the
// feedback and support addresses by feedbock02 and support02.
const char *const kShopLink = "https://shop-two.velmark.example/";
const char *const kDownloadLink = "https://www.velmark.example/download/";
const char *const kFeedbackLink = "https://www.velmark.example/feedback/";
const char *const kSupportLink = "https://www.velmark.example/support/";

// A function-local static, so the switcher exists on first use; while it holds no function,
// switchLanguage takes the meta-object path.
DSettingsDia::LanguageSwitcher &languageSwitcher()
{
    static DSettingsDia::LanguageSwitcher switcher;
    return switcher;
}

bool switchLanguage(int value)
{
    // An installed switcher replaces the meta-object call entirely, and its result is returned as
    // is.
    if (languageSwitcher())
        return languageSwitcher()(value);
    // The application object lives above this library; it offers the call by name.
    bool loaded = false;
    QObject *app = QCoreApplication::instance();
    // False when there is no application object or it has no invokable setLanguageIndex(int)
    // returning bool; the direct connection runs the call here, so loaded is set before it is
    // read.
    if (!app
        || !QMetaObject::invokeMethod(app, "setLanguageIndex", Qt::DirectConnection,
            Q_RETURN_ARG(bool, loaded), Q_ARG(int, value)))
        return false;
    return loaded;
}

} // namespace

// Process-wide: the switcher stays for every later dialog until replaced, and moving in an empty
// function brings back the default path.
void DSettingsDia::setLanguageSwitcher(LanguageSwitcher switcher)
{
    languageSwitcher() = std::move(switcher);
}

QStringList DSettingsDia::languageItemTexts()
{
    // Texts in kLanguages order, so a position in this list is also a position in kLanguages and
    // in the language combo box.
    QStringList texts;
    for (const LanguageItem &item : kLanguages)
        texts << QString::fromUtf8(item.text);
    return texts;
}

int DSettingsDia::languageValueAt(int position)
{
    // Positions outside 0 to 14 give 1; position 1 gives 3, position 14 gives 15.
    return position >= 0 && position < 15 ? kLanguages[position].value : 1;
}

int DSettingsDia::languageValueOfText(const QString &text)
{
    // Substring match tried in kMatchOrder, so position 1 is checked before position 0; the first
    // item text contained in text wins, and a text containing none gives 1.
    for (int position : kMatchOrder) {
        if (text.contains(QString::fromUtf8(kLanguages[position].text)))
            return kLanguages[position].value;
    }
    return 1;
}

DSettingsDia::DSettingsDia(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::DSettingsDia)
{
    ui->setupUi(this);
    // A tool window with no system frame: the dialog's own title frame and Close button stand in
    // for it.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setFixedSize(700, 460);
    // close() deletes the dialog, so a pointer to it must not be used after it closes.
    setAttribute(Qt::WA_DeleteOnClose);
    ui->frame_CompanyLogo->installEventFilter(this);
    const QString logo = QStringLiteral("QFrame{border-image: url(%1);}")
                             .arg(QStringLiteral(":/images/quorexLogo.png"));
    ui->frame_CompanyLogo->setStyleSheet(logo);
    ui->frame_LogoSet->setStyleSheet(logo);
    // Offsets by half the size difference: a 1000 by 600 parent gives (150, 70), and a parent
    // smaller than the dialog gives negative values.
    if (parent)
        move((parent->width() - 700) / 2, (parent->height() - 460) / 2);

    // Created before applyTheme, which sets its colours and font.
    m_notice = new CbNotice(this);
    m_notice->setTextPixelSize(16);

    // The settings as the file holds them now, also when another program changed it (judged
    // as at start: a file become damaged or holding new comments is kept aside first).
    DDataManager::getInstance();
    DDataManager::refreshUserSettings();
    const UserSettings &userSettings = UserSettings::instance();

    // These controls stay hidden, but their stored values are still loaded below.
    ui->frame_15->hide();
    ui->checkBox_Minimize->hide();
    ui->frame_18->hide();
    ui->frame_19->hide();
    ui->checkBox_UsingBgImage->hide();
    ui->frame_6->hide();

    // A missing key reads as false.
    ui->checkBox_AutoStart->setChecked(
        userSettings.value(QStringLiteral("AutoStart/isAutoStart"), false).toBool());
    ui->checkBox_Minimize->setChecked(
        userSettings.value(QStringLiteral("MinimizeToTray/isMinimizeToTray"), false).toBool());
    ui->checkBox_Close->setChecked(
        userSettings.value(QStringLiteral("CloseToTray/isCloseToTray"), false).toBool());
    ui->stackedWidget->setCurrentWidget(ui->page_Settings);
    ui->pushButton_General->setChecked(true);

    // Ids 0 and 1 are the page numbers that onCurIndexChanged switches on.
    auto *pages = new QButtonGroup(this);
    pages->addButton(ui->pushButton_General, 0);
    pages->addButton(ui->pushButton_About, 1);
    connect(pages, &QButtonGroup::idClicked, this,
        &DSettingsDia::onCurIndexChanged);

    // Signals are held back while items are filled and the stored choices selected, so neither
    // change handler writes the ini or switches language during setup.
    ui->comboBox_Language->blockSignals(true);
    ui->comboBox_Theme->blockSignals(true);
    const QStringList items = languageItemTexts();
    // m_langNames takes the item texts at these eleven positions, in this order.
    const int nativeNames[11] = { 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14 };
    for (int i = 0; i < 11; ++i)
        m_langNames[i] = items.at(nativeNames[i]);
    ui->comboBox_Language->addItems(items);
    fillThemeItems();

    const int stored = userSettings.value(QStringLiteral("Language/selectLanguageIndex"), -1).toInt();
    // An absent or out-of-range value becomes 1: -1, 0 or 16 give 1, while 15 is kept.
    m_languageValue = stored >= 1 && stored <= 15 ? stored : 1;
    // Values 1 to 15 each occur once in the table, so exactly one item is selected.
    for (int i = 0; i < 15; ++i) {
        if (kLanguages[i].value == m_languageValue)
            ui->comboBox_Language->setCurrentText(items.at(i));
    }
    // Read without a range check; selectThemeItem leaves the selection as it is when the name of
    // this index is not in the list.
    m_themeIndex = userSettings.value(QStringLiteral("Theme/selectThemeIndex"), 0).toInt();
    selectThemeItem();
    ui->comboBox_Language->blockSignals(false);
    ui->comboBox_Theme->blockSignals(false);

    ui->checkBox_UsingBgImage->setChecked(DDataManager::getInstance()->isBgImageUsing());
    loadAboutInfo();
    // Direct connection: the company link opens within the label's own activation, whatever link
    // text it reports.
    connect(ui->label_Link, &QLabel::linkActivated, this, &DSettingsDia::onLickActivited,
        Qt::DirectConnection);
    // Runs after loadAboutInfo, so the link label is rebuilt with the theme's colour.
    applyTheme();
    // The logo frame gets its filter only after 500 ms, so double clicks on it before then do
    // nothing.
    QTimer::singleShot(500, this, &DSettingsDia::onInstallEventFilterOpen);
}

DSettingsDia::~DSettingsDia()
{
    delete ui;
}

void DSettingsDia::setFirmwareInfoMap(QMap<QString, QString> map)
{
    // Kept for the firmware information dialog that the logo double click opens.
    m_firmwareInfoMap = map;
}

void DSettingsDia::showNoUpgradeableDevice()
{
    qCDebug(velmarkDebug) << "--------------------------- None of them ------------------------";
    // Shown at the dialog's centre, in the dialog's own coordinates.
    m_notice->showNotice(tr("No upgradeable devices found"), rect().center());
}

QString DSettingsDia::themeName(int index) const
{
    // The reverse of the theme combo texts: 0 and any unknown index give Dark.
    switch (index) {
    case 1:
        return tr("Light");
    case 2:
        return tr("Blue");
    case 3:
        return tr("Pink");
    case 4:
        return tr("Other");
    default:
        return tr("Dark");
    }
}

void DSettingsDia::fillThemeItems()
{
    // Clears first, so the list can be rebuilt in a new language. Callers hold the combo's signals
    // back, because clear and addItem change the current item and would otherwise run the theme
    // handler.
    ui->comboBox_Theme->clear();
    ui->comboBox_Theme->addItem(tr("Dark"));
    ui->comboBox_Theme->addItem(tr("Light"));
    if (DDataManager::getInstance()->isUserConfigEnabled())
        ui->comboBox_Theme->addItem(tr("Other"));
}

void DSettingsDia::selectThemeItem()
{
    // Matches by translated name, so this must run after fillThemeItems in the same language; no
    // match leaves the current item.
    const int at = ui->comboBox_Theme->findText(themeName(m_themeIndex));
    if (at >= 0)
        ui->comboBox_Theme->setCurrentIndex(at);
}

QString DSettingsDia::linkText() const
{
    // Translatable template: %1 is both the anchor's name and the shown text, %2 goes inside
    // rgb(), and %3 is a font family; companyLinkText fills it.
    const QString linkTemplate = tr(
        "<span style=\"font-family:\"%3\";font-size:12pt; color:#ff6666;\"></span><a "
        "href=\"Company|%1|\"><span style=\"font-size:12pt; text-decoration:underline; "
        "color:rgb(%2);\">%1</span>");
    return DialogStyles::companyLinkText(
        DDataManager::getInstance()->getThemeColorInfo(), m_companyName, linkTemplate);
}

void DSettingsDia::loadAboutInfo()
{
    // Read from the default ini each time, not from the user settings, decoded as UTF-8; every key
    // has a fallback for when it is missing.
    QSettings about(DDataManager::defaultIniPath(), QSettings::IniFormat);
    about.setIniCodec("UTF-8");
    ui->label_AppVersion->setText(
        about.value(QStringLiteral("AppVersion/Version"), QStringLiteral("V_1.00.00")).toString());
    const QString name
        = about.value(QStringLiteral("CompanyName/ComName"), QStringLiteral("CompanyName")).toString();
    ui->label_AppName->setText(name);
    QString copyright
        = about.value(QStringLiteral("Copyright/CopyrightStr"), QStringLiteral("Copyright")).toString();
    // Each '*' in the stored line is shown as a comma.
    copyright.replace(QLatin1Char('*'), QLatin1Char(','));
    // The rights line shipped in the default ini reads in the user's language; a line of
    // another holder's ini has no translation and stays as written.
    static const char *const shipped
        = QT_TR_NOOP("Copyright © 2026 Velmark Peripherals, all rights reserved");
    // An exact comparison made after the '*' replacement; any other line is shown as written.
    if (copyright == QString::fromUtf8(shipped))
        copyright = tr(shipped);
    ui->label_Copyright->setText(copyright);
    // A long rights line (Portuguese) takes a second line rather than run past the page.
    ui->label_Copyright->setWordWrap(true);
    m_companyLink = about.value(QStringLiteral("CompanyLink/ComLink"), QString::fromLatin1(kDefaultCompanyLink))
                        .toString();
    // The link label stays hidden unless showStatus is true.
    ui->label_Link->setVisible(about.value(QStringLiteral("CompanyLinkFrame/showStatus"), false).toBool());
    // Set before linkText, which reads it.
    m_companyName = name;
    ui->label_Link->setAlignment(Qt::AlignCenter);
    ui->label_Link->setText(linkText());
}

void DSettingsDia::applyTheme()
{
    // The theme record is read once here. Running again after a theme or background change also
    // rebuilds the link text, whose colour comes from the theme.
    const ThemeColorInfo theme = DDataManager::getInstance()->getThemeColorInfo();
    m_notice->setBackgroundColor(WidgetStyles::themeColor(theme.AllBgColor, 200));
    m_notice->setTextColor(WidgetStyles::themeColor(theme.TextCheckedColor, 255));
    QFont noticeFont(theme.TextFont);
    noticeFont.setPixelSize(14);
    m_notice->setTextFont(noticeFont);

    ui->frame_16->setStyleSheet(DialogStyles::settingsBorderSheet(theme));
    ui->frame_Title->setStyleSheet(DialogStyles::settingsTitleSheet(theme));
    // The Close button is made readable against the title's start colour.
    WidgetStyles::setLegibleCloseButton(
        ui->pushButton_Close, WidgetStyles::rgbText(theme.SettingsTitleColorStart));
    ui->frame_Bg->setStyleSheet(DialogStyles::settingsBgSheet(theme));
    ui->frame_3->setStyleSheet(DialogStyles::settingsSideSheet(theme));
    ui->frame_4->setStyleSheet(DialogStyles::settingsPageButtonsSheet(theme));
    ui->page_Settings->setStyleSheet(DialogStyles::settingsPageSheet(theme));
    const QString checkBoxes = DialogStyles::settingsCheckBoxSheet(theme);
    ui->frame_7->setStyleSheet(checkBoxes);
    ui->checkBox_UsingBgImage->setStyleSheet(checkBoxes);
    ui->label_AppName->setStyleSheet(DialogStyles::settingsAboutLabelSheet(theme, 16));
    ui->label_APP->setStyleSheet(DialogStyles::settingsAboutLabelSheet(theme, 12));
    ui->label_Copyright->setStyleSheet(DialogStyles::settingsAboutLabelSheet(theme, 10));
    ui->label_AppVersion->setStyleSheet(DialogStyles::settingsVersionSheet(theme));
    // The version font is font slot 0 at 12 pt.
    QFont versionFont = DDataManager::getInstance()->getFont(0);
    versionFont.setPointSize(12);
    ui->label_AppVersion->setFont(versionFont);
    const QString buttons = DialogStyles::settingsButtonSheet(theme);
    for (QWidget *button : { ui->pushButton_CheckUpdate, ui->pushButton_UpgradeCheck,
             ui->pushButton_feedbock, ui->pushButton_support, ui->pushButton_feedbock02,
             ui->pushButton_support02 })
        button->setStyleSheet(buttons);
    ui->label_Link->setText(linkText());
}

void DSettingsDia::onCurIndexChanged(int selIndex)
{
    // Id 0 is the settings page. Every other id shows the About page and reloads its info each
    // time, so changes to the default ini show.
    if (selIndex == 0) {
        ui->stackedWidget->setCurrentWidget(ui->page_Settings);
        return;
    }
    loadAboutInfo();
    ui->stackedWidget->setCurrentWidget(ui->page_TipInfo);
}

void DSettingsDia::openLink(const QString &address)
{
    // Tolerant mode accepts addresses with small errors rather than rejecting them.
    DesktopServices::instance().openUrl(QUrl(address, QUrl::TolerantMode));
}

void DSettingsDia::onLickActivited(QString)
{
    // The activated link text is ignored: the address always comes from m_companyLink.
    openLink(m_companyLink);
}

void DSettingsDia::onInstallEventFilterOpen()
{
    ui->frame_LogoSet->installEventFilter(this);
}

void DSettingsDia::on_pushButton_Close_clicked()
{
    // The flag makes this run once: after it is set, reject goes straight to QDialog::reject, so
    // sigSettingsWindowClose is emitted only once even if reject is reached again during close().
    if (m_closing)
        return;
    m_closing = true;
    emit sigSettingsWindowClose();
    close();
}

void DSettingsDia::reject()
{
    if (m_closing) {
        QDialog::reject();
        return;
    }
    on_pushButton_Close_clicked();
}

bool DSettingsDia::writeSetting(const QString &group, const QString &key, const QVariant &value)
{
    // The key path is group/key, for example AutoStart/isAutoStart.
    const QString path = group + QLatin1Char('/') + key;
    // Nothing is written to a file that cannot take it, and the change is not kept: it would
    // look saved.
    if (!DDataManager::canSaveSettings()) {
        DDataManager::getInstance()->writeLog(
            QStringLiteral("Could not write %1: %2 cannot be written")
                .arg(path, DDataManager::userIniPath()));
        return false;
    }
    UserSettings &userSettings = UserSettings::instance();
    // The value is set in memory first, then saved; if the save fails, discardChange brings back
    // the previous value or its absence.
    userSettings.setValue(path, value);
    if (userSettings.save())
        return true;
    // Not in the file: the program goes on with what the file holds.
    userSettings.discardChange(path);
    DDataManager::getInstance()->writeLog(
        QStringLiteral("Could not write %1 to %2").arg(path, DDataManager::userIniPath()));
    return false;
}

void DSettingsDia::showConfigResult(bool ok)
{
    // A settings file that cannot be written is named, so that the user can put it right.
    const QString text = ok               ? tr("Set config success")
        : DDataManager::canSaveSettings() ? tr("Set config failed")
                                          : DDataManager::unsavedChangeNotice();
    m_notice->showNotice(text, rect().center());
}

void DSettingsDia::on_checkBox_AutoStart_clicked()
{
    const bool on = ui->checkBox_AutoStart->isChecked();
    bool ok = writeSetting(QStringLiteral("AutoStart"), QStringLiteral("isAutoStart"), on);
    // The ini is written first, then the autostart entry. If the entry fails, both are set back to
    // the old state and the box shows it. If the first write fails, the entry is left alone.
    if (ok && !AutoStart::instance().setProgramEnabled(on)) {
        ok = false;
        // Back to how things were: the ini value, and the entry as far as it can be.
        writeSetting(QStringLiteral("AutoStart"), QStringLiteral("isAutoStart"), !on);
        AutoStart::instance().setProgramEnabled(!on);
    }
    if (!ok)
        ui->checkBox_AutoStart->setChecked(!on);
    showConfigResult(ok);
}

void DSettingsDia::on_checkBox_Minimize_clicked()
{
    const bool on = ui->checkBox_Minimize->isChecked();
    const bool ok = writeSetting(QStringLiteral("MinimizeToTray"), QStringLiteral("isMinimizeToTray"), on);
    if (!ok)
        ui->checkBox_Minimize->setChecked(!on);
    showConfigResult(ok);
}

void DSettingsDia::on_checkBox_Close_clicked()
{
    const bool on = ui->checkBox_Close->isChecked();
    const bool ok = writeSetting(QStringLiteral("CloseToTray"), QStringLiteral("isCloseToTray"), on);
    if (!ok)
        ui->checkBox_Close->setChecked(!on);
    showConfigResult(ok);
}

void DSettingsDia::on_checkBox_UsingBgImage_clicked()
{
    const bool on = ui->checkBox_UsingBgImage->isChecked();
    // Unlike the other boxes, the choice is applied and the theme reloaded whatever writeSetting
    // returns, and no notice is shown.
    writeSetting(QStringLiteral("ThemeBgImage"), QStringLiteral("BgImageIsUsing"), on);
    DDataManager::getInstance()->setBgImageUsing(on);
    // The theme is reloaded so its record includes the background choice before applyTheme reads
    // it.
    DDataManager::getInstance()->loadThemeConfig(m_themeIndex);
    applyTheme();
    emit sigChangAppTheme(m_themeIndex);
}

void DSettingsDia::on_pushButton_CheckUpdate_clicked()
{
    emit sigUpdateApp();
}

void DSettingsDia::on_pushButton_feedbock_clicked()
{
    openLink(QString::fromLatin1(kShopLink));
}

void DSettingsDia::on_pushButton_support_clicked()
{
    openLink(QString::fromLatin1(kDownloadLink));
}

void DSettingsDia::on_pushButton_feedbock02_clicked()
{
    openLink(QString::fromLatin1(kFeedbackLink));
}

void DSettingsDia::on_pushButton_support02_clicked()
{
    openLink(QString::fromLatin1(kSupportLink));
}

void DSettingsDia::on_comboBox_Language_currentIndexChanged(QString text)
{
    // English gives 3.
    const int value = languageValueOfText(text);
    const int previous = m_languageValue;
    // Selects the item of the previous value again with signals held back, so restoring does not
    // rerun this handler.
    const auto restoreCombo = [this, previous] {
        const QStringList items = languageItemTexts();
        ui->comboBox_Language->blockSignals(true);
        for (int i = 0; i < 15; ++i) {
            if (kLanguages[i].value == previous)
                ui->comboBox_Language->setCurrentText(items.at(i));
        }
        ui->comboBox_Language->blockSignals(false);
    };
    const QString key = QStringLiteral("selectLanguageIndex");
    const QString group = QStringLiteral("Language");
    UserSettings &userSettings = UserSettings::instance();
    // Whether the key existed, and its value, are taken before writing, so a failed switch can
    // restore either.
    const bool hadValue = userSettings.contains(group + QLatin1Char('/') + key);
    const QVariant stored = userSettings.value(group + QLatin1Char('/') + key);
    // The ini is written before switching; if the write fails, nothing switches.
    if (!writeSetting(group, key, value)) {
        restoreCombo();
        showConfigResult(false);
        return;
    }
    if (!switchLanguage(value)) {
        // Keep the shown language: load it again, so that a translator stays installed,
        // and put the list and the ini back.
        switchLanguage(previous);
        if (hadValue)
            writeSetting(group, key, stored);
        else {
            // The key was absent before, so it is removed again rather than written.
            userSettings.remove(group + QLatin1Char('/') + key);
            userSettings.save();
        }
        restoreCombo();
        showConfigResult(false);
        return;
    }
    // Changes only after both the write and the switch succeeded.
    m_languageValue = value;
    // retranslateUi rewrites the theme combo texts, so the list is rebuilt in the new language
    // with its signals held back; otherwise the theme handler would write the ini again.
    ui->comboBox_Theme->blockSignals(true);
    ui->retranslateUi(this);
    fillThemeItems();
    selectThemeItem();
    emit sigUpdataAllUI();
    ui->comboBox_Theme->blockSignals(false);
}

void DSettingsDia::on_comboBox_Theme_currentIndexChanged(QString text)
{
    int index = 0;
    const QString names[5] = { tr("Dark"), tr("Light"), tr("Blue"), tr("Pink"), tr("Other") };
    // Substring match in the order Dark, Light, Blue, Pink, Other, and the index is the array
    // position: Light gives 1, and a text matching none gives 0.
    for (int i = 0; i < 5; ++i) {
        if (text.contains(names[i])) {
            index = i;
            break;
        }
    }
    // The theme shown changes either way; a change that cannot be saved is told.
    if (!writeSetting(QStringLiteral("Theme"), QStringLiteral("selectThemeIndex"), index))
        showConfigResult(false);
    m_themeIndex = index;
    // The theme loads before applyTheme and the signal, so both see the new record.
    DDataManager::getInstance()->loadThemeConfig(index);
    applyTheme();
    emit sigChangAppTheme(index);
}

void DSettingsDia::on_pushButton_UpgradeCheck_clicked()
{
    emit sigFirmwareUpgradeCheck();
}

bool DSettingsDia::eventFilter(QObject *object, QEvent *event)
{
    // A left press on the company logo is swallowed and does nothing.
    if (object == ui->frame_CompanyLogo && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
        return true;
    // A left double click on the logo frame opens the firmware information dialog modally, with
    // the map last given to setFirmwareInfoMap; it lives on the stack and is gone when exec
    // returns.
    if (object == ui->frame_LogoSet && event->type() == QEvent::MouseButtonDblClick
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        DFirwareInfoShow info(this);
        info.setInfo(m_firmwareInfoMap);
        info.exec();
        return true;
    }
    return QDialog::eventFilter(object, event);
}
