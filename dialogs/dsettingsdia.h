#pragma once

#include <QDialog>
#include <QMap>
#include <QString>

#include <functional>

class CbNotice;
class QSettings;

namespace Ui {
class DSettingsDia;
}

// The settings and about dialog: language, start with the desktop session, close to the
// tray, the manual firmware check, and the About page with the program's name, version,
// copyright and company link. Every setting is written to the user ini as soon as its
// control changes. A double click on the title logo (from 500 ms after opening) shows the
// firmware information of the connected devices.
//
// The dialog deletes itself when it closes; Close and Escape both announce it with
// sigSettingsWindowClose first.
class DSettingsDia : public QDialog
{
    Q_OBJECT
public:
    explicit DSettingsDia(QWidget *parent = nullptr);
    ~DSettingsDia() override;

    void setFirmwareInfoMap(QMap<QString, QString> map);
    QMap<QString, QString> firmwareInfoMap() const { return m_firmwareInfoMap; }
    // Toast "No upgradeable devices found", after a manual firmware check found nothing.
    void showNoUpgradeableDevice();

    // Switches the program's language (a Language value); true when the translation was
    // loaded. By default the application object's setLanguageIndex, reached through the
    // meta-object system; tests install their own.
    using LanguageSwitcher = std::function<bool(int)>;
    static void setLanguageSwitcher(LanguageSwitcher switcher);

    // The fifteen language items, in their order, with their Language values.
    static QStringList languageItemTexts();
    static int languageValueAt(int position);
    // The Language value of an item text: the first item text the text contains; 1 when
    // none.
    static int languageValueOfText(const QString &text);

    int themeIndex() const { return m_themeIndex; }
    CbNotice *notice() const { return m_notice; }

signals:
    void sigSettingsWindowClose();
    void sigUpdataAllUI();
    void sigUpdateApp();
    void sigChangAppTheme(int themeIndex);
    void sigFirmwareUpgradeCheck();

public slots:
    void onCurIndexChanged(int selIndex);
    void onLickActivited(QString str);
    void onInstallEventFilterOpen();
    void on_pushButton_Close_clicked();
    void on_checkBox_AutoStart_clicked();
    void on_checkBox_Minimize_clicked();
    void on_checkBox_Close_clicked();
    void on_checkBox_UsingBgImage_clicked();
    void on_pushButton_CheckUpdate_clicked();
    void on_pushButton_feedbock_clicked();
    void on_pushButton_support_clicked();
    void on_pushButton_feedbock02_clicked();
    void on_pushButton_support02_clicked();
    void on_comboBox_Language_currentIndexChanged(QString text);
    void on_comboBox_Theme_currentIndexChanged(QString text);
    void on_pushButton_UpgradeCheck_clicked();

protected:
    bool eventFilter(QObject *object, QEvent *event) override;
    // Escape: the Close button's path.
    void reject() override;

private:
    void loadAboutInfo();
    void applyTheme();
    void fillThemeItems();
    void selectThemeItem();
    QString themeName(int index) const;
    void showConfigResult(bool ok);
    // Writes one value to the user ini; false when the ini could not be written, and then
    // the previous value (or its absence) is back.
    bool writeSetting(const QString &group, const QString &key, const QVariant &value);
    void openLink(const QString &address);
    QString linkText() const;

    Ui::DSettingsDia *ui;
    QString m_langNames[11];
    QString m_companyLink;
    QString m_companyName;
    CbNotice *m_notice = nullptr;
    QMap<QString, QString> m_firmwareInfoMap;
    int m_themeIndex = 0;
    int m_languageValue = 1; // the language the dialog shows as chosen
    bool m_closing = false;
};
