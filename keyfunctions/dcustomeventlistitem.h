#pragma once

#include "xmlrecords.h"

#include <QMap>
#include <QWidget>

namespace Ui {
class DCustomEventListItem;
}
class QFont;
class QLabel;

// One row of the list of assigned keys: the key's label on the left, a short description of
// its function on the right. A press on the row reports the key.
class DCustomEventListItem : public QWidget
{
    Q_OBJECT
public:
    // Widths the two texts are shortened to.
    static constexpr int KeyTextWidth = 54;
    static constexpr int FunctionTextWidth = 130;

    explicit DCustomEventListItem(QWidget *parent = nullptr);
    ~DCustomEventListItem() override;

    // The name a profile-switch record shows.
    void setProfileName(const QString &name) { m_profileName = name; }
    // Stores the record and the key names and fills both labels.
    void setKeyRecord(const CustomKeyInfo &record, const QMap<int, QString> &keyNameMap);
    void applyTheme();

    int keyDec() const { return m_keyDec; }
    QString keyCharacter() const { return m_keyCharacter; }
    QString keyText() const;
    QString functionLabelText() const;
    QString keyToolTip() const;
    QString functionToolTip() const;

    // What a record does, in words: the function text of the list.
    static QString functionText(const CustomKeyInfo &record, const QMap<int, QString> &keyNameMap,
        const QString &profileName);
    // `text` shortened with an ellipsis at the right when it is at least `width` pixels wide
    // in `font`; *shortened tells whether it was that wide.
    static QString shortened(const QString &text, const QFont &font, int width, bool *isShortened);

signals:
    void sigCustomEventItemMouseClicked(int keyDec, QString keyCharacter);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    void fill(QLabel *label, const QString &text, int width);

    Ui::DCustomEventListItem *ui = nullptr;
    CustomKeyInfo m_record;
    QMap<int, QString> m_keyNameMap;
    QString m_profileName;
    int m_keyDec = -1;
    QString m_keyCharacter;
    bool m_shortened = false;
};
