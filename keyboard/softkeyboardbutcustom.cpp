#include "softkeyboardbutcustom.h"

#include <QEvent>
#include <QMouseEvent>

namespace {

const QString kFont = QStringLiteral("font: 75 7pt \"Microsoft YaHei\";");
const QString kRadius = QStringLiteral("border-radius:3px;");

QString textStyle(const QString &color, const QString &border)
{
    return QStringLiteral("color:%1;").arg(color) + kFont + border + kRadius;
}

} // namespace

SoftKeyboardButCustom::SoftKeyboardButCustom(int kind, QWidget *parent)
    : QToolButton(parent)
    , m_kind(kind)
    , m_markedStyleSoft(
          textStyle(QStringLiteral("#FF3135"), QStringLiteral("border-bottom: 1px solid #FF3135;")))
    , m_markedStyleOnboard(
          textStyle(QStringLiteral("#FF3135"), QStringLiteral("border: 1px solid #FF3135;")))
    , m_normalStyleSoft(
          textStyle(QStringLiteral("#c3c3c3"), QStringLiteral("border-bottom: 0px solid #7F8386;")))
    , m_normalStyleOnboard(
          textStyle(QStringLiteral("#f5f5f5"), QStringLiteral("border-bottom: 0px solid #7F8386;")))
    , m_faceStyleSoft(QStringLiteral("background-color:#4b4b4b;"))
    , m_faceStyleOnboard(QStringLiteral("background-color:#1e1e1e;"))
{
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    if (m_kind == Onboard)
        installEventFilter(this);
    showLook(false);
}

SoftKeyboardButCustom::~SoftKeyboardButCustom() = default;

void SoftKeyboardButCustom::setKeySize(int width, int height)
{
    m_keyWidth = width;
    m_keyHeight = height;
    setFixedSize(width, height);
}

QString SoftKeyboardButCustom::shownLabel(int keyDec, const QString &keyCharacter)
{
    switch (keyDec) {
    case 145:
        return tr("Chinese");
    case 144:
        return tr("Korean/English");
    case 226:
    case 230:
        return QStringLiteral("Alt");
    case 36:
        return QStringLiteral("7&&");
    default:
        return keyCharacter;
    }
}

void SoftKeyboardButCustom::setKeyInfo(int keyDec, const QString &keyCharacter)
{
    m_keyDec = keyDec;
    m_keyCharacter = keyCharacter;
    setText(shownLabel(keyDec, keyCharacter));
}

void SoftKeyboardButCustom::setShowText(int displayKeyDec, const QString &displayText)
{
    m_displayKeyDec = displayKeyDec;
    m_displayText = displayText;
    if (displayText.isEmpty()) {
        setText(QString());
        return;
    }
    if (m_kind == Onboard && displayText == QLatin1String("7&"))
        setText(QStringLiteral("7&&"));
    else
        setText(displayText);
}

bool SoftKeyboardButCustom::isMarked() const
{
    return m_kind == Onboard ? m_onboardMarked : m_softMarked;
}

QString SoftKeyboardButCustom::markedStyle() const
{
    return m_kind == Onboard ? m_markedStyleOnboard : m_markedStyleSoft;
}

QString SoftKeyboardButCustom::normalStyle() const
{
    return m_kind == Onboard ? m_normalStyleOnboard : m_normalStyleSoft;
}

QString SoftKeyboardButCustom::faceStyle() const
{
    return m_kind == Onboard ? m_faceStyleOnboard : m_faceStyleSoft;
}

void SoftKeyboardButCustom::showLook(bool marked)
{
    setStyleSheet((marked ? markedStyle() : normalStyle()) + faceStyle());
}

void SoftKeyboardButCustom::setKeyState(int state)
{
    if (state != 0 && state != 1)
        return;
    const bool marked = state == 1;
    if (m_kind == Onboard)
        m_onboardMarked = marked;
    else
        m_softMarked = marked;
    showLook(marked);
}

void SoftKeyboardButCustom::setLeaveRestore(bool on)
{
    m_leaveRestore = on;
}

void SoftKeyboardButCustom::setEnterNotch(int notchWidth, int notchHeight)
{
    m_notchWidth = notchWidth;
    m_notchHeight = notchHeight;
    m_restWidth = m_keyWidth - notchWidth;
    m_restHeight = m_keyHeight - notchHeight;
}

void SoftKeyboardButCustom::applyTheme(
    const QString &textColor, const QString &accentColor, const QString &faceColor)
{
    const QString accent = QStringLiteral("rgb(%1)").arg(accentColor);
    const QString text = QStringLiteral("rgb(%1)").arg(textColor);
    m_markedStyleSoft
        = textStyle(accent, QStringLiteral("border-bottom: 1px solid %1;").arg(accent));
    m_markedStyleOnboard = textStyle(accent, QStringLiteral("border: 1px solid %1;").arg(accent));
    m_normalStyleSoft = textStyle(text, QStringLiteral("border-bottom: 0px solid #7F8386;"));
    m_normalStyleOnboard = m_normalStyleSoft;
    m_faceStyleSoft = QStringLiteral("background-color:rgb(%1);").arg(faceColor);
    m_faceStyleOnboard = m_faceStyleSoft;
    showLook(isMarked());
}

bool SoftKeyboardButCustom::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) {
        emit sigButtonMouseRightKeyClicked(m_keyDec, m_keyCharacter);
    }
    return QToolButton::eventFilter(watched, event);
}

void SoftKeyboardButCustom::enterEvent(QEvent *event)
{
    showLook(true);
    if (m_kind == Onboard)
        emit sigCustomButMouseEnter();
    QToolButton::enterEvent(event);
}

void SoftKeyboardButCustom::leaveEvent(QEvent *event)
{
    if (m_leaveRestore && !(m_kind == Onboard && m_onboardMarked))
        showLook(false);
    if (m_kind == Onboard)
        emit sigCustomButMouseLeave();
    QToolButton::leaveEvent(event);
}
