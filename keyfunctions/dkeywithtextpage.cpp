#include "dkeywithtextpage.h"
#include "ui_dkeywithtextpage.h"

#include "ddatamanager.h"
#include "keyassignstyles.h"

#include <QTextCursor>

DKeyWithTextPage::DKeyWithTextPage(QWidget *parent)
    : KeyAssignPage(parent)
    , ui(new Ui::DKeyWithTextPage)
{
    ui->setupUi(this);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    ui->textEdit_keyText->setAcceptRichText(false);
    setButtonFrame(ui->frame);
    applyTheme();
}

DKeyWithTextPage::~DKeyWithTextPage()
{
    delete ui;
}

QString DKeyWithTextPage::fitUtf8(const QString &text, int maxBytes)
{
    int bytes = 0;
    int end = 0;
    while (end < text.size()) {
        const bool pair = text.at(end).isHighSurrogate() && end + 1 < text.size()
            && text.at(end + 1).isLowSurrogate();
        const int units = pair ? 2 : 1;
        const int size = text.mid(end, units).toUtf8().size();
        if (bytes + size > maxBytes)
            break;
        bytes += size;
        end += units;
    }
    return text.left(end);
}

void DKeyWithTextPage::loadCustomKeyInfo()
{
    ui->textEdit_keyText->clear();
    ui->textEdit_keyText->setFocus();
    if (readOwnRecord(OperateType))
        ui->textEdit_keyText->setPlainText(QString::fromUtf8(m_keyInfo.Value));
}

void DKeyWithTextPage::on_textEdit_keyText_textChanged()
{
    m_currentText = ui->textEdit_keyText->toPlainText();
    const int excess = m_currentText.size() - MaxTextLength;
    if (excess <= 0)
        return;
    // Cut what was just typed or pasted: the stretch that ends at the cursor, widened so
    // that no character outside the Basic Multilingual Plane is split.
    const int cursor = ui->textEdit_keyText->textCursor().position();
    int start = qMax(0, cursor - excess);
    int end = qMin<int>(m_currentText.size(), start + excess);
    if (start > 0 && m_currentText.at(start).isLowSurrogate()
        && m_currentText.at(start - 1).isHighSurrogate())
        --start;
    if (end < m_currentText.size() && m_currentText.at(end).isLowSurrogate()
        && m_currentText.at(end - 1).isHighSurrogate())
        ++end;
    QString text = m_currentText;
    text.remove(start, end - start);
    ui->textEdit_keyText->setPlainText(text); // runs this slot again with the short text
    QTextCursor textCursor = ui->textEdit_keyText->textCursor();
    textCursor.setPosition(qMin(start, text.size()));
    ui->textEdit_keyText->setTextCursor(textCursor);
}

void DKeyWithTextPage::on_pushButton_OK_clicked()
{
    if (m_currentText.isEmpty())
        return;
    // The stored field takes 5119 bytes: a longer text (up to three bytes a character)
    // is cut at a character boundary, and the editor shows what is stored.
    const QString text = fitUtf8(m_currentText, MaxValueBytes);
    CustomKeyInfo stored;
    if (readKeyRecord(&stored) && KeyFunctionText::number(stored.operateType) == OperateType
        && text.toUtf8() == stored.Value)
        return; // the key already types this text
    if (text != m_currentText)
        ui->textEdit_keyText->setPlainText(text);
    if (saveKeyRecord(OperateType, text))
        m_lastText = text;
}

void DKeyWithTextPage::on_pushButton_Cancel_clicked()
{
    emit sigClickedCancel();
}

void DKeyWithTextPage::retranslate()
{
    ui->retranslateUi(this);
}

void DKeyWithTextPage::applyTheme()
{
    ui->frame_10->setStyleSheet(
        KeyAssignStyles::fieldSheet(DDataManager::getInstance()->getThemeColorInfo()));
    applyButtonTheme();
}
