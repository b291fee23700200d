#pragma once

#include <QFont>
#include <QMap>
#include <QString>
#include <QWidget>

#include "xmlrecords.h"

class QLabel;
class xmlInterface;

// Content of the hover pop-up of a key on the keyboard picture: the key's name, the kind
// of function the current profile assigns to it and that function's details, read from
// the profile file each time it is filled.
class keyboardKeyTool : public QWidget
{
    Q_OBJECT
public:
    // Size of each of the three lines.
    static constexpr int LabelWidth = 200;
    static constexpr int LabelHeight = 34;

    explicit keyboardKeyTool(QWidget *parent = nullptr);
    ~keyboardKeyTool() override;

    void setProfileSource(const char *profilePath, xmlInterface *store, int profileIndex,
        const QMap<int, QString> &keyNameMap);
    // Style sheet of the name and details lines.
    void setLabelStyle(const QString &style);
    // Style sheet of the function line (its start style is light text, 12 pt).
    void setFunctionStyle(const QString &style);
    void fillKeyToolTip(const QString &modelName, int keyDec, const QString &title);
    // The text elided at its right end to `width` pixels when it is at least that wide.
    static QString elideText(const QString &text, const QFont &font, int width);

    // The details of a combination record "<modifier mask>,<usage>": the modifier names
    // of the set bits, then the key's name, joined with "+".
    static QString combinationText(const QString &value, const QMap<int, QString> &keyNameMap);
    // Leading decimal integer of a record text, 0 when there is none.
    static int recordNumber(const char *text);

    QString titleText() const;
    QString functionText() const;
    // The details line as shown (shortened when wider than the line) and in full.
    QString contentText() const;
    QString describedContent() const { return m_content; }
    CustomKeyInfo getKeyRecord() const { return m_keyInfo; }

private:
    QString contentFor(int type, const QString &title) const;

    QLabel *m_titleLabel = nullptr;
    QLabel *m_functionLabel = nullptr;
    QLabel *m_contentLabel = nullptr;
    QString m_content;
    QMap<int, QString> m_keyNameMap;
    CustomKeyInfo m_keyInfo;
    char m_profilePath[256] = {};
    xmlInterface *m_xml = nullptr;
    int m_profileIndex = 1;
};
