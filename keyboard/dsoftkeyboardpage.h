#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QWidget>

class SoftKeyboardButCustom;

namespace Ui {
class DSoftKeyboardPage;
}

// The 700 by 150 on-screen keyboard under the key-assignment editors. Its keys come from
// the soft-keyboard layout of the edited model's layout id; a click reports the key's
// usage and label. While the key-combination editor has the focus, clicked keys stay
// marked, with at most two modifiers among them.
class DSoftKeyboardPage : public QWidget
{
    Q_OBJECT
public:
    // Most modifier keys (usages 224 to 231) a combination selection marks.
    static constexpr int MaxModifiers = 2;

    explicit DSoftKeyboardPage(QWidget *parent = nullptr);
    ~DSoftKeyboardPage() override;

    // Replaces the keys with the soft-keyboard layout of the model's layout id. An id
    // without layout leaves the page without keys and emits nothing.
    void loadSoftKeyboardInfo(const QString &hidName);
    // Builds the keys from layout text; false (and no keys) when it is not JSON.
    bool loadSoftKeyboardText(const QByteArray &text);

    // 1 while the key-combination editor is shown.
    void setKeyPageMode(int mode);
    void setCombinationFocus(bool focus);
    void resetSelectedKeys();
    // Unmarks a key the combination editor refused (combination mode with focus only).
    void resetKeyStatus(int keyDec);
    void applyTheme();
    QMap<int, QString> getKeyLabelMap() const { return m_keyLabelMap; }
    // The same table under the name the device page uses.
    QMap<int, QString> getKeyNameMap() const { return getKeyLabelMap(); }
    void setHidName(const QString &hidName) { m_hidName = hidName; }

    int getKeyPageMode() const { return m_keyPageMode; }
    bool getCombinationFocus() const { return m_combinationFocus; }
    int getLayoutId() const { return m_layoutId; }
    QString getHidName() const { return m_hidName; }
    // The plate the caps stand on, as an "r,g,b" text.
    QString getPlateColor() const { return m_plateColor; }
    // The caps' colours ("r,g,b" texts): the theme's, moved where they would not read.
    QString getAccentColor() const { return m_accentColor; }
    QString getKeyTextColor() const { return m_keyTextColor; }
    QString getKeyFaceColor() const { return m_keyFaceColor; }
    int getModifierCount() const { return m_modifierCount; }
    QMap<int, SoftKeyboardButCustom *> getKeyButtonMap() const { return m_keyButtonMap; }
    QList<SoftKeyboardButCustom *> getSelectedKeys() const { return m_selectedKeys; }

    // "softKeyInfoNormalUS.config" for 31, else "softKeyInfoNormal_<id>.config".
    static QString layoutFileName(int layoutId);

signals:
    void sigSoftKeyboardClicked(int keyDec, QString keyCharacter);
    void sigSoftKeyboardAlreadyLoad();

private slots:
    void onKeyButtonClicked();

private:
    void clearKeys();
    QString fixedLabel(int keyDec, const QString &label) const;
    void addExtraLabels();

    Ui::DSoftKeyboardPage *ui;
    QMap<int, SoftKeyboardButCustom *> m_keyButtonMap;
    QMap<int, QString> m_keyLabelMap;
    QList<SoftKeyboardButCustom *> m_selectedKeys;
    int m_modifierCount = 0;
    int m_keyPageMode = -1;
    bool m_combinationFocus = false;
    int m_layoutId = 31;
    QString m_accentColor;
    QString m_plateColor;
    QString m_keyTextColor;
    QString m_keyFaceColor;
    QString m_hidName;
};
