#pragma once

#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "arrowwidget.h"
#include "themecolorinfo.h"

namespace Ui {
class DOnboardPage;
}

class SoftKeyboardButCustom;

// The keyboard of the onboard editor: one cap per key of the model's onboard layout,
// placed over a rounded background. It keeps one cap selected, reports left and right
// clicks, and shows a tip with the key's name and its function while the pointer is over
// a cap. The device page fills the caps with the functions of the layer shown.
class DOnboardPage : public QWidget
{
    Q_OBJECT
public:
    explicit DOnboardPage(QWidget *parent = nullptr);
    ~DOnboardPage() override;

    // Fixes the view's size for the model and loads its onboard layout.
    void setModel(const QString &model);
    void loadKeyboardInfo(const QString &model);
    // Every cap blank, with no function type.
    void clearKeyContents();
    // The names (by key code) the caps without a function show, dimmed.
    void setKeyNames(const QMap<int, QString> &names);
    void clearSelection();
    void applyTheme();

    // The caps in layout order (rows 1 to 6, placeholders included): also the key order
    // of the onboard download.
    QList<SoftKeyboardButCustom *> getKeyButtonList() const { return m_keyButtonList; }
    // Cap per key code; a placeholder never takes the place of a visible cap.
    QMap<int, SoftKeyboardButCustom *> getKeyButtonMap() const { return m_keyButtonMap; }
    SoftKeyboardButCustom *currentButton() const { return m_currentButton; }
    ArrowWidget *keyToolPopup() const { return m_keyToolPopup; }
    QString model() const { return m_model; }

    static QString getFunctionTypeText(int type);
    // The label a cap gets for a layout key: fixed labels for the apostrophe key and, on
    // language layout 91, for three more keys.
    static QString keyLabel(int keyDec, const QString &label, int languageNum);
    // The keyboard's plate: the theme's plate colour moved until the caps stand out from it
    // at 3:1, its edge standing out from the panel it lies on where its fill does not (pure).
    static QString plateColor(const ThemeColorInfo &theme);
    // The keys' fill: the theme's, lightened where a darker plate could not stand apart.
    static QString keyColor(const ThemeColorInfo &theme);
    static QString plateSheet(const ThemeColorInfo &theme);

signals:
    void sigKeyboardClicked(int keyDec, QString keyCharacter);
    void sigKeyboardMouseRightKeyClicked(int keyDec, QString keyCharacter);
    void sigOnboardLayoutUIAlreadyLoad();

private slots:
    void onKeyButtonClicked();
    void onButtonMouseRightKeyClicked(int keyDec, QString keyCharacter);
    void onCustomButMouseEnter();
    void onCustomButMouseLeave();

private:
    // Fn and, on the dedicated-FN1 model, Esc: keys that cannot be assigned here.
    bool isFixedKey(int keyDec) const;
    void parseKeyboardInfo(const QByteArray &text);
    void dropKeyTool();

    Ui::DOnboardPage *ui = nullptr;
    QString m_model;
    int m_languageNum = 31;
    QMap<int, SoftKeyboardButCustom *> m_keyButtonMap;
    QList<SoftKeyboardButCustom *> m_keyButtonList;
    SoftKeyboardButCustom *m_currentButton = nullptr;
    QPointer<ArrowWidget> m_keyToolPopup;
    QString m_accentColor = QStringLiteral("255,49,53");
    QString m_keyTextColor = QStringLiteral("30,30,30");
    QString m_keyBgColor = QStringLiteral("30,30,30");
    QString m_fontFamily;
};
