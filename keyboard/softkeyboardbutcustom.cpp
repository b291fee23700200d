#include "softkeyboardbutcustom.h"

#include "widgetstyles.h"

#include <algorithm>

#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QList>
#include <QMouseEvent>
#include <QStyleOptionToolButton>
#include <QStylePainter>

namespace {

const QString kFontFamily = QStringLiteral("Microsoft YaHei");
const QString kNarrowFontFamily = QStringLiteral("DejaVu Sans Condensed");
constexpr qreal kFullPointSize = 7.0;
// Labels of marks alone ("´ `", "-_") are thin strokes: they start larger.
constexpr qreal kMarksPointSize = 9.0;
// Below this a legend no longer reads.
constexpr qreal kSmallestPointSize = 6.0;
// Room the label leaves at each side of the cap.
constexpr int kSideRoom = 1;
const QString kRadius = QStringLiteral("border-radius:3px;");

QString textStyle(const QString &color, const QString &border)
{
    return QStringLiteral("color:%1;").arg(color) + border + kRadius;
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
    showLook(isMarked());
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
    showLook(isMarked());
}

void SoftKeyboardButCustom::setShowText(int displayKeyDec, const QString &displayText)
{
    m_displayKeyDec = displayKeyDec;
    m_displayText = displayText;
    if (displayText.isEmpty())
        setText(QString());
    else if (m_kind == Onboard && displayText == QLatin1String("7&"))
        setText(QStringLiteral("7&&"));
    else
        setText(displayText);
    showLook(isMarked());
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

bool SoftKeyboardButCustom::showsOwnName() const
{
    return m_kind == Onboard && text().isEmpty() && !m_ownName.isEmpty();
}

QString SoftKeyboardButCustom::shownText() const
{
    return showsOwnName() ? m_ownName : text();
}

void SoftKeyboardButCustom::setOwnName(const QString &name)
{
    if (name == m_ownName)
        return;
    m_ownName = name;
    showLook(isMarked());
}

QString SoftKeyboardButCustom::capEdgeColor(const QString &faceColor, const QString &plateColor)
{
    return WidgetStyles::frameColor(
        faceColor, { WidgetStyles::rgbText(plateColor), WidgetStyles::rgbText(faceColor) }, 3.0);
}

namespace {

// The label's lines when it is split at its slash ("Win/Command" on a narrow cap).
QStringList splitAtSlash(const QString &label)
{
    const int slash = label.indexOf(QLatin1Char('/'));
    if (slash <= 0 || slash == label.size() - 1)
        return { label };
    return { label.left(slash + 1), label.mid(slash + 1) };
}

// The label in signs where words do not fit the cap at any size: "\u21E7" for a Shift held
// with the key, "\u2318" for Command, "\u2325" for Option.
QString compactLabel(QString label)
{
    static const QList<QPair<QString, QString>> signs = {
        { QStringLiteral("L_SHIFT+"), QStringLiteral("\u21E7") },
        { QStringLiteral("R_SHIFT+"), QStringLiteral("\u21E7") },
        { QStringLiteral("L_CTRL+"), QStringLiteral("Ctrl+") },
        { QStringLiteral("R_CTRL+"), QStringLiteral("Ctrl+") },
        { QStringLiteral("L_ALT+"), QStringLiteral("Alt+") },
        { QStringLiteral("R_ALT+"), QStringLiteral("Alt+") },
        { QStringLiteral("L_WIN+"), QStringLiteral("Win+") },
        { QStringLiteral("R_WIN+"), QStringLiteral("Win+") },
        { QStringLiteral("Command"), QStringLiteral("\u2318") },
        { QStringLiteral("Option"), QStringLiteral("\u2325") },
    };
    for (const auto &sign : signs)
        label.replace(sign.first, sign.second);
    return label;
}

// A shorter name of a long key name, as the keyboard pictures' legends have it, where the
// name does not fit its cap in bold; the name itself where there is none.
QString shorterLabel(const QString &label)
{
    static const QHash<QString, QString> shorter = {
        { QStringLiteral("Pause"), QStringLiteral("Pau.") },
        { QStringLiteral("Home"), QStringLiteral("Hom.") },
        { QStringLiteral("PrtSc"), QStringLiteral("Prt") },
        { QStringLiteral("ScrLk"), QStringLiteral("Scr") },
        { QStringLiteral("PgUp"), QStringLiteral("PgU") },
        { QStringLiteral("PgDn"), QStringLiteral("PgD") },
        { QStringLiteral("Enter"), QStringLiteral("Ent") },
        { QStringLiteral("Menu"), QStringLiteral("Mnu") },
        { QStringLiteral("Insert"), QStringLiteral("Ins") },
        { QStringLiteral("Delete"), QStringLiteral("Del") },
    };
    return shorter.value(label, label);
}

QString arrowLabel(const QString &label)
{
    static const QHash<QString, QString> arrows = {
        { QStringLiteral("Right"), QStringLiteral("\u2192") },
        { QStringLiteral("Left"), QStringLiteral("\u2190") },
        { QStringLiteral("Down"), QStringLiteral("\u2193") },
        { QStringLiteral("Up"), QStringLiteral("\u2191") },
    };
    return arrows.value(label, label);
}

bool linesFit(const QFont &font, const QStringList &lines, int width, int height)
{
    const QFontMetrics metrics(font);
    if (lines.size() * metrics.lineSpacing() > height)
        return false;
    for (const QString &line : lines) {
        if (metrics.horizontalAdvance(line) > width)
            return false;
    }
    return true;
}

} // namespace

void SoftKeyboardButCustom::fitLabel(bool marked)
{
    // An outlined cap has a pixel less each side.
    const int edge = m_edgeColor.isEmpty() ? 0 : 1;
    const int width = (m_keyWidth > 0 ? m_keyWidth : this->width()) - 2 * (kSideRoom + edge);
    const int height = (m_keyHeight > 0 ? m_keyHeight : this->height()) - 2 * edge;
    // A doubled ampersand shows as one; a hyphen as the minus sign, whose bar is drawn on
    // whole pixels (the hyphen's thin bar falls between two rows and reads faint).
    // The four arrow keys as arrows, as the keyboard pictures show them: the cluster stays
    // alike where some of the names would not fit their caps.
    const QString full = arrowLabel(shownText()
                                        .replace(QStringLiteral("&&"), QStringLiteral("&"))
                                        .replace(QLatin1Char('-'), QChar(0x2212)));
    const bool marksOnly = !full.isEmpty() && std::all_of(full.cbegin(), full.cend(), [](QChar c) {
        return c.isSpace() || c.isPunct() || c.isSymbol();
    });
    const QString fittedFor = QStringLiteral("%1x%2 %3").arg(width).arg(height).arg(full);
    if (fittedFor == m_fittedFor) {
        applyLook(marked);
        return;
    }
    m_fittedFor = fittedFor;
    struct Type
    {
        QString family;
        bool bold;
        qreal pointSize;
    };
    // Bold from the usual size down to the smallest, then the smallest in a narrow face, bold
    // too: every cap in the same weight as its neighbours.
    QList<Type> types;
    for (qreal size = marksOnly ? kMarksPointSize : kFullPointSize; size >= kSmallestPointSize;
         size -= 0.5)
        types.append({ kFontFamily, true, size });
    types.append({ kNarrowFontFamily, true, kSmallestPointSize });
    // The words first, then a shorter name ("Hom.", an arrow for "Down"), then in signs
    // ("Win/Command" on the narrow caps of a compact keyboard, a Shift combination as a key's
    // function).
    const QString compact = compactLabel(full);
    QStringList candidates { full };
    for (const QString &other : { shorterLabel(full), compact })
        if (!candidates.contains(other))
            candidates << other;
    for (const QString &shown : qAsConst(candidates)) {
        const QStringList twoLines = splitAtSlash(shown);
        for (const Type &type : qAsConst(types)) {
            m_labelFamily = type.family;
            m_labelBold = type.bold;
            m_labelPointSize = type.pointSize;
            // Measured in the font the style sheet will give the cap (the cap's font with
            // the sheet's family, weight and size), without polishing the cap for each size.
            const QFont font = labelFont();
            const bool oneLine = linesFit(font, { shown }, width, height);
            if (oneLine || (twoLines.size() == 2 && linesFit(font, twoLines, width, height))) {
                m_labelLines = oneLine ? QStringList { shown } : twoLines;
                applyLook(marked);
                return;
            }
        }
    }
    // Nothing fits: the smallest narrow bold type on one line.
    m_labelLines = QStringList { candidates.last() };
    m_labelFamily = kNarrowFontFamily;
    m_labelBold = true;
    m_labelPointSize = kSmallestPointSize;
    applyLook(marked);
}

QStringList SoftKeyboardButCustom::labelLines() const
{
    return m_labelLines;
}

QFont SoftKeyboardButCustom::labelFont() const
{
    QFont font = this->font();
    font.setFamily(m_labelFamily);
    font.setWeight(m_labelBold ? QFont::Bold : QFont::Normal);
    font.setPointSizeF(m_labelPointSize);
    return font;
}

QList<PaintedItem> SoftKeyboardButCustom::paintedItems() const
{
    if (m_labelLines.isEmpty() || shownText().isEmpty())
        return {};
    PaintedItem legend;
    legend.kind = PaintedItem::Legend;
    legend.text = m_labelLines.join(QLatin1Char('\n'));
    legend.font = labelFont();
    const QFontMetrics metrics(legend.font);
    int width = 0;
    for (const QString &line : m_labelLines)
        width = qMax(width, metrics.horizontalAdvance(line));
    legend.rect = QRect(0, 0, qMin(width, this->width()),
        qMin(int(m_labelLines.size()) * metrics.lineSpacing(), height()));
    legend.rect.moveCenter(rect().center());
    return { legend };
}

void SoftKeyboardButCustom::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    // The lines the label was fitted to (in signs where the words did not fit); an
    // ampersand doubled, or the style takes it for a shortcut mark.
    if (!m_labelLines.isEmpty())
        option.text
            = m_labelLines.join(QLatin1Char('\n')).replace(QLatin1Char('&'), QStringLiteral("&&"));
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
}

void SoftKeyboardButCustom::showLook(bool marked)
{
    // Long names ("Home", "PgUp", "Down") get a smaller type on the narrow caps, and
    // two-part names two lines, rather than being cut at the cap's edge.
    fitLabel(marked);
}

void SoftKeyboardButCustom::applyLook(bool marked)
{
    // Weights by name: a style sheet reads a number as a CSS weight (75 is a hairline).
    const QString font = QStringLiteral("font: %1 %2pt \"%3\";")
                             .arg(m_labelBold ? QStringLiteral("bold") : QStringLiteral("normal"))
                             .arg(m_labelPointSize)
                             .arg(m_labelFamily);
    QString look = marked ? markedStyle() : normalStyle();
    if (!m_edgeColor.isEmpty()) {
        // Outlined in every look, so that the label keeps its place.
        const QString edge = QStringLiteral("rgb(%1)").arg(m_edgeColor);
        if (!marked)
            look = textStyle(showsOwnName() ? m_ownNameColor : m_normalTextColor,
                QStringLiteral("border: 1px solid %1;").arg(edge));
        else if (m_kind == SoftKeyboard)
            look = textStyle(m_accentColor,
                QStringLiteral("border: 1px solid %1; border-bottom: 1px solid %2;")
                    .arg(edge, m_accentColor));
    } else if (!marked && showsOwnName()) {
        look = textStyle(m_ownNameColor, QStringLiteral("border-bottom: 0px solid #7F8386;"));
    }
    const QString sheet = look + font + faceStyle();
    if (sheet != styleSheet())
        setStyleSheet(sheet);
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

void SoftKeyboardButCustom::applyTheme(const QString &textColor, const QString &accentColor,
    const QString &faceColor, const QString &edgeColor)
{
    const QString accent = QStringLiteral("rgb(%1)").arg(accentColor);
    const QString text = QStringLiteral("rgb(%1)").arg(textColor);
    m_normalTextColor = text;
    m_accentColor = accent;
    if (m_edgeColor != edgeColor) {
        m_edgeColor = edgeColor;
        m_fittedFor.clear();
    }
    // An unassigned cap's own name: the face's colour moved until it reads on the face, a
    // step dimmer than the functions' names in most themes.
    m_ownNameColor = QStringLiteral("rgb(%1)").arg(
        WidgetStyles::frameColor(faceColor, { WidgetStyles::rgbText(faceColor) }, 4.5));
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
