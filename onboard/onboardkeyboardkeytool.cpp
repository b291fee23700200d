#include "onboardkeyboardkeytool.h"

#include "keyboardkeytool.h"
#include "onboardmodels.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int kContentPoints = 14;
// The smallest type a sentence of ours takes before it is shortened.
constexpr int kSmallestPoints = 10;

QString labelSheet(int points)
{
    return QStringLiteral("color: rgb(245, 245, 245); font: bold %1pt \"Microsoft YaHei\";")
        .arg(points);
}

QLabel *makeLabel(QWidget *parent, int points)
{
    auto *label = new QLabel(parent);
    label->setFixedSize(onboardKeyboardKeyTool::LabelWidth, onboardKeyboardKeyTool::LabelHeight);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(labelSheet(points));
    return label;
}

} // namespace

onboardKeyboardKeyTool::onboardKeyboardKeyTool(QWidget *parent)
    : QWidget(parent)
{
    m_keyNameLabel = makeLabel(this, 12);
    m_typeLabel = makeLabel(this, 12);
    m_contentLabel = makeLabel(this, kContentPoints);
    m_typeLabel->setText(tr("Default"));
    m_contentLabel->setText(QStringLiteral("ABC666666CFK"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 12);
    layout->addWidget(m_keyNameLabel);
    layout->addWidget(m_typeLabel);
    layout->addWidget(m_contentLabel);
}

void onboardKeyboardKeyTool::setTextStyle(const QString &style)
{
    m_keyNameLabel->setStyleSheet(style);
    m_contentLabel->setStyleSheet(style);
}

void onboardKeyboardKeyTool::setTypeStyle(const QString &style)
{
    m_typeLabel->setStyleSheet(style);
}

void onboardKeyboardKeyTool::setKeyInfo(const QString &model, int keyDec, const QString &content,
    const QString &typeText, const QString &keyName)
{
    m_keyNameLabel->setText(keyName);
    m_typeLabel->setText(typeText);
    // Measured in the font the style sheet gives the label. A function's text is cut at
    // 140 pixels; the notice of a fixed key is a sentence of ours and gets the whole line,
    // in a smaller type where the full one does not fit (measured, the sheet set once).
    m_contentLabel->setStyleSheet(labelSheet(kContentPoints));
    m_contentLabel->ensurePolished();
    QFont font = m_contentLabel->font();
    if (keyDec == OnboardModels::FnKey
        || (OnboardModels::isDedicatedFn1(model) && keyDec == OnboardModels::EscKey)) {
        const QString notice = tr("Cannot be remapped");
        int points = kContentPoints;
        while (points > kSmallestPoints
            && QFontMetrics(font).horizontalAdvance(notice) >= LabelWidth) {
            font.setPointSize(--points);
        }
        if (points != kContentPoints)
            m_contentLabel->setStyleSheet(labelSheet(points));
        m_contentLabel->setText(keyboardKeyTool::elideText(notice, font, LabelWidth));
    } else {
        m_contentLabel->setText(keyboardKeyTool::elideText(content, font, ContentWidth));
    }
}

QString onboardKeyboardKeyTool::keyNameText() const
{
    return m_keyNameLabel->text();
}

QString onboardKeyboardKeyTool::typeText() const
{
    return m_typeLabel->text();
}

QString onboardKeyboardKeyTool::contentText() const
{
    return m_contentLabel->text();
}
