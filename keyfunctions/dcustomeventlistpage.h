#pragma once

#include <QMap>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace Ui {
class DCustomEventListPage;
}
class DCustomEventWidget;
class xmlInterface;

// The list of the keys that have a function assigned in the current profile (the device
// page's "Custom List" view, 700 x 150): one row per key record, or "No custom features
// added". A press on a row selects that key on the device page.
class DCustomEventListPage : public QWidget
{
    Q_OBJECT
public:
    explicit DCustomEventListPage(QWidget *parent = nullptr);
    ~DCustomEventListPage() override;

    // Rebuilds the rows from the profile's key records. Without a store or a path the view
    // keeps what it shows.
    void loadCustomEventList(xmlInterface *xml, const char *profileFilePath, int profileIndex,
        QMap<int, QString> keyNameMap);
    void retranslate();
    void applyTheme();

    // The rows of the last load, or null before the first one.
    DCustomEventWidget *eventWidget() const;
    bool isEmptyTextShown() const;

signals:
    void sigCustomEventItemMouseClicked(int keyDec, QString keyCharacter);

public slots:
    void onCustomEventListIsEmpty();

private:
    Ui::DCustomEventListPage *ui = nullptr;
    QPointer<DCustomEventWidget> m_eventWidget;
};
