#pragma once

#include "painteditems.h"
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
class DCustomEventListItem : public QWidget, public PaintedItemSource
{
    Q_OBJECT
public:
    // Widths the two texts are shortened to: the key's column, and what the list's panel
    // leaves a function beside it.
    static constexpr int KeyTextWidth = 54;
    static constexpr int FunctionTextWidth = 560;
    // A row is as wide as its function text needs, at least this wide.
    static constexpr int NarrowestRow = 206;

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
    // The width the row needs to show its texts (NarrowestRow at least).
    int rowWidth() const;
    // Both texts, with the whole text where one is shortened.
    QList<PaintedItem> paintedItems() const override;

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
    QString m_functionText;
    bool m_shortened = false;
};
