#pragma once

#include "keyfunctiontype.h"
#include "xmlrecords.h"

#include <QString>
#include <QWidget>

class QLabel;
class MainHidInterFace;
class xmlInterface;

// What every key-function editor shares: the key it edits, the key file and the config it
// writes to, the OK/Cancel row and the three signals the device page listens to. The
// editor of one function adds its form and its own controls on top.
//
// The device page sets an editor up in this order: setInterfaces, setCurrentKey,
// setConfigPaths, (setKeyNameMap), loadCustomKeyInfo, (setAutoApply). The key file is the
// device's profile file, or in onboard mode the current layer file; the config index is
// the profile index or the onboard config index (setProfileIndex).
class KeyAssignPage : public QWidget
{
    Q_OBJECT
public:
    explicit KeyAssignPage(QWidget *parent = nullptr);

    // Stores both pointers (not owned).
    virtual void setInterfaces(MainHidInterFace *hid, xmlInterface *xml);
    // keyCode -1: no key.
    virtual void setCurrentKey(int keyCode, const QString &keyLabel);
    // Both paths are copied whole (8-bit file names as QFile::encodeName gives them).
    void setConfigPaths(const char *macroFilePath, const char *keyFilePath);
    void setProfileIndex(int index) { m_profileIndex = index; }
    // Resets the editor and shows the current key's record when it holds this editor's
    // function. The base only reads the record.
    virtual void loadCustomKeyInfo();
    // 1: the OK/Cancel row is hidden and every complete edit is saved at once; any other
    // value shows the row and OK saves.
    virtual void setAutoApply(int autoApply);
    virtual void retranslate() { }
    virtual void applyTheme() { }

    MainHidInterFace *hidInterface() const { return m_hid; }
    xmlInterface *xml() const { return m_xml; }
    int currentKeyCode() const { return m_keyCode; }
    QString currentKeyLabel() const { return m_keyLabel; }
    QString macroFilePath() const { return m_macroFilePath; }
    QString keyFilePath() const { return m_keyFilePath; }
    int profileIndex() const { return m_profileIndex; }
    int autoApply() const { return m_autoApply; }
    // The record read by the last loadCustomKeyInfo; keyCode "-1" when the key had none.
    const CustomKeyInfo &customKeyInfo() const { return m_keyInfo; }

    // Replaces the current key's record by one of the given function and value (written as
    // UTF-8), reads it back and tells the device page: sigShoudUpdateKeyboard after every
    // write, sigCustomKeyInfoSaveSuccessful only when the record is in the file. False
    // (failure logged) without a store, a key file, a key, or when the file or its config
    // is missing.
    bool saveKeyRecord(int operateType, const QString &value, int repeatNum = 1, int mode = 1);

signals:
    void sigClickedCancel();
    void sigCustomKeyInfoSaveSuccessful();
    void sigShoudUpdateKeyboard(int keyCode);

protected:
    bool canWrite() const;
    QByteArray keyFileName() const;
    QByteArray profileKey() const { return QByteArray::number(m_profileIndex); }
    // Reads the current key's record into `record` (keyCode preset to "-1"); true when the
    // key has a record in the config.
    bool readKeyRecord(CustomKeyInfo *record) const;
    // Reads the current key's record into customKeyInfo(); true when it holds `operateType`.
    bool readOwnRecord(int operateType);
    // Whether a captured key can be the target of a remap or combination: a software
    // profile answers with one byte per key, so the soft keyboard's Fn keys (negative
    // codes) and anything beyond a byte are refused; the onboard layers (auto-apply mode)
    // take what the device knows.
    bool acceptsKeyUsage(int usage) const;
    // The OK/Cancel row that auto-apply mode hides.
    void setButtonFrame(QWidget *frame);
    // Styles the OK/Cancel row from the current theme.
    void applyButtonTheme();
    // Shows `text` as the key's name in `label`; without a key name the label's box is
    // hidden rather than drawn empty.
    static void showKeyName(QLabel *label, const QString &text);

    MainHidInterFace *m_hid = nullptr;
    xmlInterface *m_xml = nullptr;
    int m_keyCode = -1;
    QString m_keyLabel;
    QString m_macroFilePath;
    QString m_keyFilePath;
    int m_profileIndex = 1;
    int m_autoApply = 0;
    CustomKeyInfo m_keyInfo;

private:
    QWidget *m_buttonFrame = nullptr;
};
