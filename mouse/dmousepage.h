#pragma once

#include "xmlrecords.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QWidget>

class QToolButton;
class xmlInterface;

// The mouse's eight buttons with their assignment captions.
class DMousePage : public QWidget
{
    Q_OBJECT
public:
    static constexpr int ButtonCount = 8;

    explicit DMousePage(const QString &hidName, QWidget *parent = nullptr);

    // Key code under which button 0..7 keeps its assignment (the two forward buttons share
    // 16, the two backward buttons 8); -1 outside 0..7.
    static int buttonKeyCode(int index);
    // Default caption of button 0..7, translated; empty outside.
    static QString defaultCaption(int index);

    void setKeyNameMap(const QMap<int, QString> &map) { m_keyNameMap = map; }
    void setXmlInterface(xmlInterface *xml) { m_xml = xml; }
    // Copied whole.
    void setProfileFilePath(const QString &path) { m_profileFilePath = path; }
    // Places the eight buttons, then emits sigMouseInfoAlreadyLoad.
    void loadMouseInfo(const QString &hidName);
    // The model description's supportEnableXY value.
    int getSupportEnableXY() const { return m_supportEnableXY; }
    void resetButtonCaptions();
    // Keeps a copy of the record of the key code.
    void updateButtonCaptions(int keyCode, CustomKeyInfo info);
    void setButtonCaption(int keyCode, const QString &caption);
    void resetButtonCaption(int keyCode);
    void applyTheme() { }

    QString hidName() const { return m_hidName; }
    QString buttonCaption(int index) const;
    QMap<int, QString> keyNameMap() const { return m_keyNameMap; }
    QString profileFilePath() const { return m_profileFilePath; }
    xmlInterface *xml() const { return m_xml; }
    QMap<int, CustomKeyInfo> keyInfoMap() const { return m_keyInfoMap; }
    QToolButton *button(int index) const { return m_buttons.value(index); }

signals:
    void sigMouseInfoAlreadyLoad();
    void sigMouseButtonClicked(int selIndex);

private:
    QString m_hidName;
    QList<QToolButton *> m_buttons;
    QMap<int, QString> m_keyNameMap;
    QMap<int, CustomKeyInfo> m_keyInfoMap;
    QString m_profileFilePath;
    xmlInterface *m_xml = nullptr;
    int m_supportEnableXY = 0;
};
