#include "keyboardkeytool.h"

#include "modeltraits.h"
#include "xmlinterface.h"

#include <QFontMetrics>
#include <QLabel>
#include <QVBoxLayout>

#include <cstdlib>

namespace {

constexpr int kFnKey = -10;
constexpr int kLockedShownKey = 41;

QLabel *makeLabel(QWidget *parent, int points)
{
    auto *label = new QLabel(parent);
    label->setFixedSize(keyboardKeyTool::LabelWidth, keyboardKeyTool::LabelHeight);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(
        QStringLiteral("color: rgb(245, 245, 245); font: 75 %1pt \"Microsoft YaHei\";")
            .arg(points));
    return label;
}

void fillRecord(CustomKeyInfo *info)
{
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
    m_functionLabel->setText(tr("Default"));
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
    return std::atoi(text);
}

QString keyboardKeyTool::elideText(const QString &text, const QFont &font, int width)
{
    const QFontMetrics metrics(font);
    if (metrics.horizontalAdvance(text) >= width)
        return metrics.elidedText(text, Qt::ElideRight, width);
    return text;
}

QString keyboardKeyTool::combinationText(const QString &value, const QMap<int, QString> &keyNameMap)
{
    static const char *const modifiers[8]
        = { "L_CTRL", "L_SHIFT", "L_ALT", "L_WIN", "R_CTRL", "R_SHIFT", "R_ALT", "R_WIN" };
    const int comma = value.indexOf(QLatin1Char(','));
    if (comma < 0)
        return QString(); // not a combination record
    const QByteArray maskText = value.left(comma).toLatin1();
    const int mask = recordNumber(maskText.constData());
    if (mask < 0 || mask > 255)
        return tr("Unknow"); // only the eight modifier bits have names
    QStringList names;
    for (int bit = 0; bit < 8; ++bit) {
        if (mask & (1 << bit))
            names << QLatin1String(modifiers[bit]);
    }
    const QByteArray usageText = value.mid(comma + 1).toLatin1();
    const int usage = recordNumber(usageText.constData());
    if (keyNameMap.contains(usage))
        names << keyNameMap.value(usage);
    return names.join(QLatin1Char('+'));
}

QString keyboardKeyTool::contentFor(int type, const QString &title) const
{
    const int value = recordNumber(m_keyInfo.Value);
    switch (type) {
    case 0:
        return m_keyNameMap.value(value);
    case 1:
        switch (recordNumber(m_keyInfo.mode)) {
        case 1:
            return tr("Play once");
        case 2:
            return tr("Play multiple times");
        case 3:
            return tr("Continous playback on/off");
        case 4:
            return tr("Play while assigned key is pressed");
        default:
            return QString();
        }
    case 2:
        return combinationText(QString::fromUtf8(m_keyInfo.Value), m_keyNameMap);
    case 3: {
        static const char *const media[]
            = { QT_TR_NOOP("Volume Up"), QT_TR_NOOP("Volume Down"), QT_TR_NOOP("Mute"),
                  QT_TR_NOOP("Play/Pause"), QT_TR_NOOP("Next track"), QT_TR_NOOP("Prev track"),
                  QT_TR_NOOP("Stop"), nullptr, QT_TR_NOOP("Player"), QT_TR_NOOP("Calculator"),
                  QT_TR_NOOP("Computer"), QT_TR_NOOP("Browser"), QT_TR_NOOP("Email") };
        if (value < 0 || value >= int(sizeof media / sizeof *media) || !media[value])
            return QString();
        return tr(media[value]);
    }
    case 4: {
        static const char *const mouse[] = { QT_TR_NOOP("Mouse Left"), QT_TR_NOOP("Mouse Center"),
            QT_TR_NOOP("Mouse Right"), QT_TR_NOOP("Wheel Up"), QT_TR_NOOP("Wheel Down"),
            QT_TR_NOOP("Mouse left side key-Go"), QT_TR_NOOP("Mouse left side key-Back") };
        if (value < 0 || value >= int(sizeof mouse / sizeof *mouse))
            return QString();
        return tr(mouse[value]);
    }
    case 5:
        return tr("Disable");
    case 6:
    case 8:
        return QString::fromUtf8(m_keyInfo.Value);
    case 7: {
        ProfileInfo profile;
        if (m_xml)
            m_xml->readProfileInfo(m_profilePath, m_keyInfo.Value, &profile);
        return tr("Profile:") + QString::fromUtf8(profile.name);
    }
    case 9: {
        static const char *const shortcuts[] = { QT_TR_NOOP("Close window"), nullptr,
            QT_TR_NOOP("Show desktop"), QT_TR_NOOP("Open my computer"), QT_TR_NOOP("Lock computer"),
            QT_TR_NOOP("Copy"), QT_TR_NOOP("Cut"), QT_TR_NOOP("Stick"), QT_TR_NOOP("Find"),
            QT_TR_NOOP("New"), QT_TR_NOOP("Print"), QT_TR_NOOP("Save") };
        if (value < 0 || value >= int(sizeof shortcuts / sizeof *shortcuts) || !shortcuts[value])
            return QString();
        return tr(shortcuts[value]);
    }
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
        const QByteArray configKey = QByteArray::number(m_profileIndex);
        const QByteArray keyCode = QByteArray::number(keyDec);
        m_xml->readKeyRecord(m_profilePath, configKey.constData(), keyCode.constData(), &record);
    }
    m_keyInfo = record;
    const int type = recordNumber(m_keyInfo.operateType);

    static const char *const functions[] = { QT_TR_NOOP("Remap key"), QT_TR_NOOP("Macro"),
        QT_TR_NOOP("key combination"), QT_TR_NOOP("Multimedia"), QT_TR_NOOP("Mouse"),
        QT_TR_NOOP("Disable"), QT_TR_NOOP("Text"), QT_TR_NOOP("Switch profile"),
        QT_TR_NOOP("Launch application"), QT_TR_NOOP("Shortcuts"), QT_TR_NOOP("Unknow") };
    const bool known = type >= 0 && type < int(sizeof functions / sizeof *functions);
    m_functionLabel->setText(known ? tr(functions[type]) : tr("Default"));

    QString content = contentFor(type, title);
    const bool locked = keyDec == kLockedShownKey
        && ModelTraits::shipped().lockedKeys(modelName).contains(kLockedShownKey);
    if (keyDec == kFnKey || locked)
        content = tr("Cannot be remapped");
    m_content = content;
    // The details are shortened only when they do not fit the line: a fixed budget of
    // 140 pixels cut even a two-modifier combination in the fonts this system has.
    m_contentLabel->ensurePolished();
    const QFont font = m_contentLabel->font();
    if (QFontMetrics(font).horizontalAdvance(content) > LabelWidth)
        content = elideText(content, font, LabelWidth);
    m_contentLabel->setText(content);
}
