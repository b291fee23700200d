#pragma once

#include <QString>
#include <QWidget>

class QLabel;

// Content of the onboard view's key tip: the key's name, the kind of function the layer
// gives it, and that function's text (shortened to 140 pixels).
class onboardKeyboardKeyTool : public QWidget
{
    Q_OBJECT
public:
    static constexpr int LabelWidth = 200;
    static constexpr int LabelHeight = 34;
    static constexpr int ContentWidth = 140;

    explicit onboardKeyboardKeyTool(QWidget *parent = nullptr);

    // Style of the name and content lines.
    void setTextStyle(const QString &style);
    // Style of the type line.
    void setTypeStyle(const QString &style);
    void setKeyInfo(const QString &model, int keyDec, const QString &content,
        const QString &typeText, const QString &keyName);

    QString keyNameText() const;
    QString typeText() const;
    QString contentText() const;
    QLabel *contentLabel() const { return m_contentLabel; }

private:
    QLabel *m_keyNameLabel = nullptr;
    QLabel *m_typeLabel = nullptr;
    QLabel *m_contentLabel = nullptr;
};
