#pragma once

#include "keyassignpage.h"

namespace Ui {
class DKeyWithTextPage;
}

// Key-function editor making a key type a text (function 6): up to 5000 characters of
// plain text, stored as UTF-8 of at most 5119 bytes.
class DKeyWithTextPage : public KeyAssignPage
{
    Q_OBJECT
public:
    explicit DKeyWithTextPage(QWidget *parent = nullptr);
    ~DKeyWithTextPage() override;
    static constexpr int OperateType = KeyFunctionType::Text;
    // Most characters (UTF-16 code units) the text holds.
    static constexpr int MaxTextLength = 5000;
    // Most bytes of UTF-8 a stored text takes (its record field less the terminator).
    static constexpr int MaxValueBytes = 5119;

    // Empties the text and shows the key's stored text.
    void loadCustomKeyInfo() override;
    // Forgets the text last saved.
    void clearText() { m_lastText.clear(); }
    QString lastText() const { return m_lastText; }
    QString currentText() const { return m_currentText; }
    void retranslate() override;
    void applyTheme() override;

    // `text` cut to at most `maxBytes` bytes of UTF-8, never inside a character.
    static QString fitUtf8(const QString &text, int maxBytes);

private slots:
    void on_textEdit_keyText_textChanged();
    void on_pushButton_OK_clicked();
    void on_pushButton_Cancel_clicked();

private:
    Ui::DKeyWithTextPage *ui = nullptr;
    QString m_currentText;
    QString m_lastText;
};
