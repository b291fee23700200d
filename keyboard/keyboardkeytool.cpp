/*
 * Builds the three-line hover pop-up for one key and fills it from the profile store.
 * setProfileSource must come first: it gives the path, the xmlInterface store, the profile index
 * and the usage-to-name map. fillKeyToolTip then reads the key's record into m_keyInfo, and
 * contentFor turns that record into the details text for its function type. The details are
 * shortened to the line's width only for display, while the full text is kept.
 */
#include "keyboardkeytool.h"

#include "keyfunctiontype.h"
#include "modeltraits.h"
#include "xmlinterface.h"

#include <QFontMetrics>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int kFnKey = -10;
constexpr int kLockedShownKey = 41;

// Each line has the same fixed size, LabelWidth by LabelHeight, with centred light bold text; only
// the point size differs.
QLabel *makeLabel(QWidget *parent, int points)
{
    auto *label = new QLabel(parent);
    label->setFixedSize(keyboardKeyTool::LabelWidth, keyboardKeyTool::LabelHeight);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(
        QStringLiteral("color: rgb(245, 245, 245); font: bold %1pt \"Microsoft YaHei\";")
            .arg(points));
    return label;
}

void fillRecord(CustomKeyInfo *info)
{
    // Every field gets the "-1" marker, cut to its buffer by qstrncpy, so fields the store leaves
    // untouched keep it.
    qstrncpy(info->keyCode, "-1", sizeof info->keyCode);
    qstrncpy(info->keyChar, "-1", sizeof info->keyChar);
    qstrncpy(info->operateType, "-1", sizeof info->operateType);
    qstrncpy(info->repeatNum, "-1", sizeof info->repeatNum);
    qstrncpy(info->mode, "-1", sizeof info->mode);
    qstrncpy(info->Value, "-1", sizeof info->Value);
}

} // namespace

keyboardKeyTool::keyboardKeyTool(QWidget *parent)
    : QWidget(parent)
{
    m_titleLabel = makeLabel(this, 14);
    m_functionLabel = makeLabel(this, 12);
    m_contentLabel = makeLabel(this, 14);
    m_functionLabel->setText(KeyFunctionText::typeName(-1));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 12);
    layout->addWidget(m_titleLabel);
    layout->addWidget(m_functionLabel);
    layout->addWidget(m_contentLabel);
    fillRecord(&m_keyInfo);
}

keyboardKeyTool::~keyboardKeyTool() = default;

void keyboardKeyTool::setProfileSource(const char *profilePath, xmlInterface *store,
    int profileIndex, const QMap<int, QString> &keyNameMap)
{
    // A null path is stored as an empty string; longer paths are cut to the 256-byte buffer.
    qstrncpy(m_profilePath, profilePath ? profilePath : "", sizeof m_profilePath);
    m_xml = store;
    m_profileIndex = profileIndex;
    m_keyNameMap = keyNameMap;
}

void keyboardKeyTool::setLabelStyle(const QString &style)
{
    m_titleLabel->setStyleSheet(style);
    m_contentLabel->setStyleSheet(style);
}

void keyboardKeyTool::setFunctionStyle(const QString &style)
{
    m_functionLabel->setStyleSheet(style);
}

QString keyboardKeyTool::titleText() const
{
    return m_titleLabel->text();
}

QString keyboardKeyTool::functionText() const
{
    return m_functionLabel->text();
}

QString keyboardKeyTool::contentText() const
{
    return m_contentLabel->text();
}

int keyboardKeyTool::recordNumber(const char *text)
{
    return KeyFunctionText::number(text);
}

QString keyboardKeyTool::elideText(const QString &text, const QFont &font, int width)
{
    const QFontMetrics metrics(font);
    // Elides at a width equal to the limit as well, though fillKeyToolTip calls this only for text
    // wider than LabelWidth.
    if (metrics.horizontalAdvance(text) >= width)
        return metrics.elidedText(text, Qt::ElideRight, width);
    return text;
}

QString keyboardKeyTool::combinationText(const QString &value, const QMap<int, QString> &keyNameMap)
{
    return KeyFunctionText::combination(value, keyNameMap, KeyFunctionText::MaskRule::StrictByte);
}

QString keyboardKeyTool::contentFor(int type, const QString &title) const
{
    // Value is parsed once for the types that carry a number; the combination, text, application
    // and profile types use its raw text instead.
    const int value = recordNumber(m_keyInfo.Value);
    switch (type) {
    case KeyFunctionType::RemapKey:
        return m_keyNameMap.value(value);
    case KeyFunctionType::Macro:
        return KeyFunctionText::macroPlayMode(recordNumber(m_keyInfo.mode));
    case KeyFunctionType::KeyCombination:
        return combinationText(QString::fromUtf8(m_keyInfo.Value), m_keyNameMap);
    case KeyFunctionType::Multimedia:
        return KeyFunctionText::multimedia(value);
    case KeyFunctionType::Mouse:
        return KeyFunctionText::mouseButton(value);
    case KeyFunctionType::Disable:
        return KeyFunctionText::typeName(KeyFunctionType::Disable);
    case KeyFunctionType::Text:
    case KeyFunctionType::LaunchApplication:
        return QString::fromUtf8(m_keyInfo.Value);
    case KeyFunctionType::SwitchProfile: {
        ProfileInfo profile;
        if (m_xml)
            m_xml->readProfileInfo(m_profilePath, m_keyInfo.Value, &profile);
        return tr("Profile:") + QString::fromUtf8(profile.name);
    }
    case KeyFunctionType::Shortcut:
        return KeyFunctionText::shortcut(value);
    default:
        return title;
    }
}

void keyboardKeyTool::fillKeyToolTip(const QString &modelName, int keyDec, const QString &title)
{
    m_titleLabel->setText(title);
    CustomKeyInfo record;
    fillRecord(&record);
    if (m_xml) {
        // The store is keyed by the profile index and the key usage as decimal text: index 1 and
        // usage 40 give "1" and "40".
        const QByteArray configKey = QByteArray::number(m_profileIndex);
        const QByteArray keyCode = QByteArray::number(keyDec);
        m_xml->readKeyRecord(m_profilePath, configKey.constData(), keyCode.constData(), &record);
    }
    // Replaced whole each time, so a key without a record shows the "-1" fields, not the previous
    // key's.
    m_keyInfo = record;
    const int type = recordNumber(m_keyInfo.operateType);

    m_functionLabel->setText(KeyFunctionText::typeName(type));

    QString content = contentFor(type, title);
    // Only usage kLockedShownKey is checked against the model's locked keys; Fn is refused on
    // every model.
    const bool locked = keyDec == kLockedShownKey
        && ModelTraits::shipped().lockedKeys(modelName).contains(kLockedShownKey);
    if (keyDec == kFnKey || locked)
        content = tr("Cannot be remapped");
    // The full text is kept for describedContent before the label's copy is shortened.
    m_content = content;
    // The details are shortened only when they do not fit the line: a fixed budget of
    // 140 pixels cut even a two-modifier combination in the fonts this system has.
    m_contentLabel->ensurePolished();
    const QFont font = m_contentLabel->font();
    if (QFontMetrics(font).horizontalAdvance(content) > LabelWidth)
        content = elideText(content, font, LabelWidth);
    m_contentLabel->setText(content);
}
