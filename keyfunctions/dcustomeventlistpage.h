#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <QWidget>

class xmlInterface;

// The list of the keys that have an assignment in the current profile (tool page 1).
class DCustomEventListPage : public QWidget
{
    Q_OBJECT
public:
    explicit DCustomEventListPage(QWidget *parent = nullptr);

    // Replaces the list by the profile's key records, named through the map.
    void loadCustomEventList(xmlInterface *xml, const char *profileFilePath, int profileIndex,
        QMap<int, QString> keyNames);
    void retranslate() { }
    void applyTheme() { }

    QStringList keyCodes() const { return m_keyCodes; }
    QMap<int, QString> keyNameMap() const { return m_keyNames; }
    QString profileFilePath() const { return m_profileFilePath; }
    int profileIndex() const { return m_profileIndex; }

signals:
    void sigCustomEventItemMouseClicked(int keyDec, QString keyCharacter);

private:
    QStringList m_keyCodes;
    QMap<int, QString> m_keyNames;
    QString m_profileFilePath;
    int m_profileIndex = 1;
};
