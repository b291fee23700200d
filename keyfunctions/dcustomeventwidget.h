#pragma once

#include <QMap>
#include <QString>
#include <QWidget>

class DCustomEventListItem;
class FlowLayout;
class xmlInterface;
struct CustomKeyInfo;

// The rows of one load of the list of assigned keys, in a flow layout: one row per key
// record of the profile, in the order of the file.
class DCustomEventWidget : public QWidget
{
    Q_OBJECT
public:
    explicit DCustomEventWidget(QWidget *parent = nullptr);

    // Reads the profile's key records and adds a row for each. A path that names no
    // regular file adds nothing; a profile without key records emits
    // sigCustomEventListIsEmpty.
    void loadCustomEvents(xmlInterface *xml, const char *profileFilePath, int profileIndex,
        QMap<int, QString> keyNameMap);
    void addCustomEventItem(const CustomKeyInfo &record);
    QList<DCustomEventListItem *> items() const;

signals:
    void sigCustomEventItemMouseClicked(int keyDec, QString keyCharacter);
    void sigCustomEventListIsEmpty();

private:
    FlowLayout *m_layout = nullptr;
    QMap<int, QString> m_keyNameMap;
    QString m_profileName;
};
