#pragma once

#include "xmlrecords.h"

#include <QString>
#include <QWidget>

class MainHidInterFace;
class xmlInterface;

// What every key-function editor shares: the key it edits, the files and the profile it
// writes to, and the three signals the device page listens to. The editor of one function
// adds its own controls on top.
class KeyAssignPage : public QWidget
{
    Q_OBJECT
public:
    explicit KeyAssignPage(QWidget *parent = nullptr);

    void setInterfaces(MainHidInterFace *hid, xmlInterface *xml);
    // keyCode -1: no key.
    void setCurrentKey(int keyCode, const QString &keyLabel);
    // Both paths are copied whole.
    void setConfigPaths(const char *macroFilePath, const char *keyFilePath);
    void setProfileIndex(int index) { m_profileIndex = index; }
    // Reads the current key's record of the key file; keyCode "-1" when it has none.
    virtual void loadCustomKeyInfo();
    // 1: every change is saved at once; 0: OK saves.
    virtual void setAutoApply(int autoApply) { m_autoApply = autoApply; }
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
    const CustomKeyInfo &customKeyInfo() const { return m_keyInfo; }

    // Replaces the current key's record by one of the given function and value, then
    // tells the page. False (and no signal) without a store, a key file or a key.
    bool saveKeyRecord(int operateType, const QString &value, int repeatNum = 1, int mode = 1);

signals:
    void sigClickedCancel();
    void sigCustomKeyInfoSaveSuccessful();
    void sigShoudUpdateKeyboard(int keyCode);

protected:
    bool canWrite() const;
    QByteArray keyFileName() const;
    QByteArray profileKey() const { return QByteArray::number(m_profileIndex); }

    MainHidInterFace *m_hid = nullptr;
    xmlInterface *m_xml = nullptr;
    int m_keyCode = -1;
    QString m_keyLabel;
    QString m_macroFilePath;
    QString m_keyFilePath;
    int m_profileIndex = 1;
    int m_autoApply = 0;
    CustomKeyInfo m_keyInfo;
};
