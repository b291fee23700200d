#pragma once

#include "keyassignpage.h"

#include <QMap>

namespace Ui {
class DChangeKeyPage;
}
class FocusedKeyCapture;

// Key-function editor remapping a key to another key (function 0). The target is pressed
// on the keyboard while the key field has the focus (the global hooks run exactly then)
// or clicked on the soft keyboard; the device page hands each key-down to setCapturedKey.
class DChangeKeyPage : public KeyAssignPage
{
    Q_OBJECT
public:
    explicit DChangeKeyPage(QWidget *parent = nullptr);
    ~DChangeKeyPage() override;
    static constexpr int OperateType = KeyFunctionType::RemapKey;

    // Stores both pointers and gives the key field the focus, which starts the capture.
    void setInterfaces(MainHidInterFace *hid, xmlInterface *xml) override;
    void setKeyNameMap(const QMap<int, QString> &map) { m_keyNameMap = map; }
    QMap<int, QString> keyNameMap() const { return m_keyNameMap; }
    // Empties the field and shows the key's stored target.
    void loadCustomKeyInfo() override;
    // A captured HID usage becomes the remap target; a repeat of the same usage or one
    // without a name is ignored. Saved at once in auto-apply mode.
    void setCapturedKey(int usage);
    int capturedKey() const { return m_capturedKey; }
    QString shownKeyName() const;
    void retranslate() override;
    void applyTheme() override;

signals:
    void sigChangKeyOrCombinationKeyFocusIn(bool isFocus);

private slots:
    void on_pushButton_OK_clicked();
    void on_pushButton_Cancel_clicked();

private:
    void showName(const QString &name);

    Ui::DChangeKeyPage *ui = nullptr;
    FocusedKeyCapture *m_capture = nullptr;
    int m_capturedKey = -1;
    QMap<int, QString> m_keyNameMap;
};
