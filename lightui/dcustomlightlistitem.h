#pragma once

#include "xmlrecords.h"

#include <QString>
#include <QWidget>

class xmlInterface;

// One row of the custom-light list: a scheme's name and whether it is in use.
class DCustomLightListItem : public QWidget
{
    Q_OBJECT
public:
    explicit DCustomLightListItem(QWidget *parent = nullptr);

    // Copied whole.
    void setProfileInfo(
        const char *profileFilePath, xmlInterface *xml, const QString &profileIndex);
    void setCustomLedInfo(const CustomLedInfo &info) { m_info = info; }
    const CustomLedInfo &customLedInfo() const { return m_info; }
    void setSelected(bool selected) { m_selected = selected; }
    bool isSelected() const { return m_selected; }
    void applyTheme() { }

signals:
    void sigCustomLightItemMouseClicked(QString strCustomLightIndex, QString strCustomLightName);
    void sigCustomLightUsingStatus(bool isUsing);

private:
    QString m_profileFilePath;
    xmlInterface *m_xml = nullptr;
    QString m_profileIndex = "-1";
    CustomLedInfo m_info;
    bool m_selected = false;
};
