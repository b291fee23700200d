#pragma once

#include "keyassignpage.h"

#include <QMap>
#include <QStringList>

namespace Ui {
class DKeyCombinationPage;
}
class FocusedKeyCapture;

// Key-function editor assigning a key combination (function 2): one or two modifiers, then
// one key, pressed on the keyboard while the field has the focus (the global hooks run
// exactly then) or clicked on the soft keyboard. Value "<modifier mask>,<usage>".
class DKeyCombinationPage : public KeyAssignPage
{
    Q_OBJECT
public:
    explicit DKeyCombinationPage(QWidget *parent = nullptr);
    ~DKeyCombinationPage() override;
    static constexpr int OperateType = KeyFunctionType::KeyCombination;

    // Stores both pointers and gives the field the focus, which starts the capture.
    void setInterfaces(MainHidInterFace *hid, xmlInterface *xml) override;
    void setKeyNameMap(const QMap<int, QString> &map) { m_keyNameMap = map; }
    QMap<int, QString> keyNameMap() const { return m_keyNameMap; }
    // Empties the capture and shows the key's stored combination.
    void loadCustomKeyInfo() override;
    // Adds one captured HID usage: modifiers (224..231) first, at most two, then the key
    // that completes the combination (saved at once in auto-apply mode).
    void addCapturedKey(int usage);
    // Empties the field, nothing else.
    void clearKeyEdit();
    int capturedMask() const { return m_SpeciaKeyDec; }
    int capturedKey() const { return m_NormalKeyDec; }
    QString shownText() const;
    void retranslate() override;
    void applyTheme() override;

signals:
    void sigChangKeyOrCombinationKeyFocusIn(bool isFocus);
    // Every selected soft key goes back to normal.
    void sigSoftKeyboardClickedKeyReset();
    // The soft key of that usage goes back to normal.
    void sigResetSoftKeyStatusToDefault(int charDec);

private slots:
    void on_pushButton_OK_clicked();
    void on_pushButton_Cancel_clicked();

private:
    void appendKeyName(const QString &name);
    void clearCapture();

    Ui::DKeyCombinationPage *ui = nullptr;
    FocusedKeyCapture *m_capture = nullptr;
    QMap<int, QString> m_keyNameMap;
    bool m_capturing = false;
    QStringList m_names;
    int m_partCount = 0;
    int m_SpeciaKeyDec = 0; // modifier mask captured so far
    int m_NormalKeyDec = 0; // usage of the captured key, 0 until one is taken
};
