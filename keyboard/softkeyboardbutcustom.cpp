#include "softkeyboardbutcustom.h"

#include "keylegend.h"
#include "widgetstyles.h"

#include <algorithm>

#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QList>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionToolButton>
#include <QStylePainter>

namespace {

const QString kFontFamily = QStringLiteral("Microsoft YaHei");
const QString kNarrowFontFamily = QStringLiteral("DejaVu Sans Condensed");
constexpr qreal kFullPointSize = 7.0;
// Below this a legend no longer reads.
constexpr qreal kSmallestPointSize = 6.0;
// The narrowest key of the keyboards, and the width under which a cap counts as narrow
// (one key wide, not one and a half).
constexpr int kNarrowestKey = 23;
constexpr int kNarrowCapLimit = 36;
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
    , m_labelType { kFontFamily, true, kFullPointSize }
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
    // The key's own name by the caps' label rules ("Alt/Option" shows "Alt"), as the soft
    // keyboard names it.
    return showsOwnName() ? shownLabel(m_keyDec, m_ownName) : text();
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

QString rgbOf(const QColor &colour)
{
    return QStringLiteral("%1,%2,%3").arg(colour.red()).arg(colour.green()).arg(colour.blue());
}

// `colour` in its hue and saturation at the lightness nearest its own, on the side `darker`
// says, at which `reaches` holds (black or white where none does).
QColor eightBit(const QColor &colour)
{
    return QColor(colour.red(), colour.green(), colour.blue());
}

template<typename Test> QColor shadedUntil(const QColor &given, bool darker, Test reaches)
{
    const QColor colour = eightBit(given);
    if (reaches(colour))
        return colour;
    const QColor hsl = colour.toHsl();
    const double hue = qMax(0.0, hsl.hslHueF());
    const double saturation = hsl.hslSaturationF();
    double near = hsl.lightnessF(); // does not reach
    double far = darker ? 0.0 : 1.0;
    for (int step = 0; step < 20; ++step) {
        const double middle = (near + far) / 2;
        if (reaches(eightBit(QColor::fromHslF(hue, saturation, middle).toRgb())))
            far = middle;
        else
            near = middle;
    }
    QColor out = eightBit(QColor::fromHslF(hue, saturation, far).toRgb());
    // Rounded to 8 bits it may fall just short: a step further out.
    const int step = darker ? -1 : 1;
    while (!reaches(out) && out != QColor(darker ? Qt::black : Qt::white))
        out = QColor(qBound(0, out.red() + step, 255), qBound(0, out.green() + step, 255),
            qBound(0, out.blue() + step, 255));
    return out;
}

// A face this far from black leaves room for a plate darker at 3:1 that is not black.
constexpr double kFaceFromBlack = 3.6;
// With a little to spare: the checks measure the colours as drawn, rounded to 8 bits.
constexpr double kFaceFromPlate = 3.1;

} // namespace

SoftKeyboardButCustom::KeyboardColors SoftKeyboardButCustom::keyboardColors(
    const QString &faceColor, const QString &plateColor)
{
    const QColor black(Qt::black);
    const QColor face = shadedUntil(WidgetStyles::themeColor(faceColor), false,
        [&](const QColor &c) { return KeyLegend::contrast(c, black) >= kFaceFromBlack; });
    const double faceLuminance = KeyLegend::luminance(face);
    const QColor plate
        = shadedUntil(WidgetStyles::themeColor(plateColor), true, [&](const QColor &c) {
              return KeyLegend::luminance(c) < faceLuminance
                  && KeyLegend::contrast(c, face) >= kFaceFromPlate;
          });
    return { rgbOf(face), rgbOf(plate) };
}

QList<SoftKeyboardButCustom::LabelType> SoftKeyboardButCustom::labelTypes()
{
    QList<LabelType> types;
    // Always bold: the one-pixel strokes of a regular weight at these sizes are drawn half
    // covered and do not read at 3:1 on the faces.
    for (qreal size = kFullPointSize; size >= kSmallestPointSize; size -= 0.5) {
        types.append({ kFontFamily, true, size });
        types.append({ kNarrowFontFamily, true, size });
    }
    return types;
}

namespace {

// Where a label may be split on two lines: after its slash ("Win/Command"), after a plus
// ("Ctrl+Shift+A") or at a space; the split whose wider line is narrowest comes first.
QList<QStringList> twoLineForms(const QString &label, const QFontMetrics &metrics)
{
    QList<QPair<int, QStringList>> forms;
    for (int i = 1; i < label.size() - 1; ++i) {
        const QChar c = label.at(i);
        QStringList lines;
        if (c == QLatin1Char('/') || c == QLatin1Char('+'))
            lines = QStringList { label.left(i + 1), label.mid(i + 1) };
        else if (c == QLatin1Char(' '))
            lines = QStringList { label.left(i), label.mid(i + 1) };
        else
            continue;
        const int wider = qMax(metrics.tightBoundingRect(lines.at(0)).width(),
            metrics.tightBoundingRect(lines.at(1)).width());
        forms.append({ wider, lines });
    }
    std::stable_sort(forms.begin(), forms.end(),
        [](const QPair<int, QStringList> &a, const QPair<int, QStringList> &b) {
            return a.first < b.first;
        });
    QList<QStringList> out;
    for (const auto &form : qAsConst(forms))
        out.append(form.second);
    return out;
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
// name does not fit its cap; the name itself where there is none. One table for the soft and
// the onboard keyboard, so that a key is named alike on both where their caps are alike.
QString shorterLabel(const QString &label)
{
    static const QHash<QString, QString> shorter = {
        { QStringLiteral("Pause"), QStringLiteral("Pau.") },
        // (No stop after it: "Hom." is a pixel too wide for a narrow cap in bold.)
        { QStringLiteral("Home"), QStringLiteral("Hom") },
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

// A label as a legend shows it: a doubled ampersand as one; a hyphen as the minus sign,
// whose bar is drawn on whole pixels (the hyphen's thin bar falls between two rows and
// reads faint); the four arrow keys as arrows, as the keyboard pictures show them.
QString legendForm(const QString &text)
{
    return arrowLabel(QString(text)
                          .replace(QStringLiteral("&&"), QStringLiteral("&"))
                          .replace(QLatin1Char('-'), QChar(0x2212)));
}

// True for a legend of marks alone ("/", "\\|", "' \"", an arrow): thin strokes.
bool marksOnly(const QString &line)
{
    return !line.trimmed().isEmpty() && std::all_of(line.cbegin(), line.cend(), [](QChar c) {
        return c.isSpace() || c.isPunct() || c.isSymbol();
    });
}

// Draws one line of a legend. Marks alone are thin strokes (a slash, a quote) that a small
// type draws half covered, too faint to read: their outlines are drawn heavier, in
// the same type as the letters beside them (0.7 px: heavier ones fill in a quote or a colon).
void drawLegendLine(QPainter &painter, const QPoint &origin, const QString &line, const QFont &font,
    const QColor &colour)
{
    if (!marksOnly(line)) {
        painter.setFont(font);
        painter.setPen(colour);
        painter.drawText(origin, line);
        return;
    }
    QPainterPath path;
    path.addText(origin, font, line);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(colour, 0.7));
    painter.setBrush(colour);
    painter.drawPath(path);
    painter.restore();
}

// The pixels `line` covers drawn in `font` with its baseline origin at 0,0: every pixel
// the glyphs touch, their antialiased edges included (the font's outline bounds leave out
// a pixel of them at times). Kept per font and text (GUI thread only).
QRect renderedInk(const QFont &font, const QString &line, int dpi)
{
    static QHash<QString, QRect> kept;
    const QString key
        = font.key() + QLatin1Char(' ') + QString::number(dpi) + QLatin1Char('\n') + line;
    const auto it = kept.constFind(key);
    if (it != kept.constEnd())
        return it.value();
    const QFontMetrics metrics(font);
    const int pad = 2 * metrics.height() + 4;
    QImage image(metrics.horizontalAdvance(line) + 2 * pad, 3 * pad, QImage::Format_ARGB32);
    // At the cap's resolution, which sets the pixel size of a type in points.
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        drawLegendLine(painter, QPoint(pad, 2 * pad), line, font, Qt::black);
    }
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(row[x]) > 0)
                ink |= QRect(x - pad, y - 2 * pad, 1, 1);
    }
    if (kept.size() > 4096)
        kept.clear();
    kept.insert(key, ink);
    return ink;
}

// The ink of `lines` set one under the other, each centred on x = 0, the first line's
// baseline at y = 0; the origin of each line in `origins`.
QRect inkOfLines(const QFontMetrics &metrics, const QStringList &lines, QList<QPoint> *origins,
    const QFont &font)
{
    const int dpi = metrics.fontDpi() > 0 ? qRound(metrics.fontDpi()) : 96;
    QRect ink;
    for (int i = 0; i < lines.size(); ++i) {
        const QRect glyphs = renderedInk(font, lines.at(i), dpi);
        // Centred by the ink itself (not the advance, whose bearings differ at each side).
        const int x = -glyphs.width() / 2 - glyphs.left();
        const int y = i * metrics.lineSpacing();
        if (origins)
            origins->append(QPoint(x, y));
        ink |= glyphs.translated(x, y);
    }
    return ink;
}

QColor cssColor(const QString &text)
{
    const QString t = text.trimmed();
    if (t.startsWith(QLatin1String("rgb("))) {
        const QStringList parts = t.mid(4, t.size() - 5).split(QLatin1Char(','));
        if (parts.size() >= 3)
            return QColor(parts.at(0).trimmed().toInt(), parts.at(1).trimmed().toInt(),
                parts.at(2).trimmed().toInt());
    }
    return QColor(t);
}

} // namespace

QFont SoftKeyboardButCustom::fontOf(const LabelType &type) const
{
    QFont font = this->font();
    font.setFamily(type.family);
    font.setWeight(type.bold ? QFont::Bold : QFont::Normal);
    font.setPointSizeF(type.pointSize);
    return font;
}

QRect SoftKeyboardButCustom::labelRoom() const
{
    // An outlined cap has a pixel less each side.
    const int edge = m_edgeColor.isEmpty() ? 0 : 1;
    const int width = m_keyWidth > 0 ? m_keyWidth : this->width();
    const int height = m_keyHeight > 0 ? m_keyHeight : this->height();
    const int inset = edge + kLabelRoom;
    return QRect(inset, inset, width - 2 * inset, height - 2 * inset);
}

bool SoftKeyboardButCustom::labelFits(
    const QString &text, const LabelType &type, QStringList *lines) const
{
    const QString full = legendForm(text);
    if (full.isEmpty()) {
        if (lines)
            *lines = QStringList();
        return true;
    }
    const QFont font = fontOf(type);
    const QFontMetrics metrics(font, this);
    const QSize room = labelRoom().size();
    const auto fits = [&](const QStringList &candidate, int width) {
        const QRect ink = inkOfLines(metrics, candidate, nullptr, font);
        return ink.width() <= width && ink.height() <= room.height();
    };
    // A name that has a shorter form is judged on a narrow cap against the room of the
    // narrowest key of the keyboards, so that a key is named alike on the soft keyboard and
    // the onboard one above it, whose caps are a few pixels wider ("Home" above "Hom").
    const int capWidth = m_keyWidth > 0 ? m_keyWidth : this->width();
    const int nameRoom = capWidth < kNarrowCapLimit
        ? qMin(room.width(), kNarrowestKey - 2 * kLabelRoom)
        : room.width();
    // The words first, then a shorter name ("Hom."), then in signs ("Win/Command" on the
    // narrow caps of a compact keyboard, a Shift combination as a key's function).
    QStringList names { full };
    for (const QString &other : { shorterLabel(full), compactLabel(full) })
        if (!names.contains(other))
            names << other;
    for (const QString &name : qAsConst(names)) {
        const int width = name == full && names.size() > 1 && shorterLabel(full) != full
            ? nameRoom
            : room.width();
        QList<QStringList> forms { QStringList { name } };
        forms += twoLineForms(name, metrics);
        for (const QStringList &form : qAsConst(forms)) {
            if (fits(form, width)) {
                if (lines)
                    *lines = form;
                return true;
            }
        }
    }
    return false;
}

void SoftKeyboardButCustom::fitKeyboard(const QList<SoftKeyboardButCustom *> &caps)
{
    const QList<LabelType> types = labelTypes();
    LabelType chosen = types.last();
    for (const LabelType &type : types) {
        bool all = true;
        for (const SoftKeyboardButCustom *cap : caps) {
            if (!cap || cap->m_keyWidth <= 0 || cap->m_keyHeight <= 0)
                continue;
            all = cap->labelFits(shownLabel(cap->m_keyDec, cap->m_keyCharacter), type, nullptr)
                && cap->labelFits(shownLabel(cap->m_keyDec, cap->m_ownName), type, nullptr);
            if (!all)
                break;
        }
        if (all) {
            chosen = type;
            break;
        }
    }
    for (SoftKeyboardButCustom *cap : caps)
        if (cap)
            cap->setLabelType(chosen);
}

void SoftKeyboardButCustom::setLabelType(const LabelType &type)
{
    if (type == m_labelType)
        return;
    m_labelType = type;
    m_fittedFor.clear();
    showLook(isMarked());
}

void SoftKeyboardButCustom::fitLabel(bool marked)
{
    const QString whole = shownText();
    const QRect room = labelRoom();
    const QString fittedFor = QStringLiteral("%1x%2 %3 %4 %5 %6")
                                  .arg(room.width())
                                  .arg(room.height())
                                  .arg(m_labelType.family)
                                  .arg(m_labelType.bold)
                                  .arg(m_labelType.pointSize)
                                  .arg(whole);
    if (fittedFor == m_fittedFor) {
        applyLook(marked);
        return;
    }
    m_fittedFor = fittedFor;
    m_labelWhole = legendForm(whole);
    m_labelElided = false;
    if (!labelFits(whole, m_labelType, &m_labelLines)) {
        // A function's name too long for the cap in the keyboard's type: as much of it as
        // fits, in signs, and an ellipsis (the tip over the cap shows it whole).
        const QFont font = fontOf(m_labelType);
        const QFontMetrics metrics(font, this);
        QString shown = metrics.elidedText(
            compactLabel(m_labelWhole), Qt::ElideRight, qMax(0, room.width() - 1));
        while (shown.size() > 1
            && inkOfLines(metrics, { shown }, nullptr, font).width() > room.width())
            shown = shown.left(shown.size() - 2) + QChar(0x2026);
        m_labelLines = QStringList { shown };
        m_labelElided = true;
    }
    applyLook(marked);
}

QStringList SoftKeyboardButCustom::labelLines() const
{
    return m_labelLines;
}

QFont SoftKeyboardButCustom::labelFont() const
{
    return fontOf(m_labelType);
}

QList<QPoint> SoftKeyboardButCustom::lineOrigins(const QFont &font, QRect *ink) const
{
    const QFontMetrics metrics(font, this);
    const int dpi = metrics.fontDpi() > 0 ? qRound(metrics.fontDpi()) : 96;
    QList<QPoint> origins;
    QRect lines = inkOfLines(metrics, m_labelLines, &origins, font);
    // The block of lines centred on the cap by its ink, on whole pixels.
    const QPoint shift((width() - lines.width()) / 2 - lines.left(),
        (height() - lines.height()) / 2 - lines.top());
    QList<QPoint> out;
    for (const QPoint &origin : qAsConst(origins))
        out.append(origin + shift);
    if (ink) {
        *ink = QRect();
        for (int i = 0; i < m_labelLines.size(); ++i)
            *ink |= renderedInk(font, m_labelLines.at(i), dpi).translated(out.at(i));
    }
    return out;
}

QRect SoftKeyboardButCustom::labelInkRect() const
{
    if (m_labelLines.isEmpty() || shownText().isEmpty())
        return QRect();
    QRect ink;
    lineOrigins(labelFont(), &ink);
    return ink;
}

QList<PaintedItem> SoftKeyboardButCustom::paintedItems() const
{
    if (m_labelLines.isEmpty() || shownText().isEmpty())
        return {};
    PaintedItem legend;
    legend.kind = PaintedItem::Legend;
    legend.text = m_labelLines.join(QLatin1Char('\n'));
    legend.font = labelFont();
    legend.rect = labelInkRect();
    if (m_labelElided) {
        legend.elided = true;
        legend.shown = legend.text;
        legend.text = m_labelWhole;
        // The tip over an onboard cap shows the whole name.
        legend.toolTip = m_labelWhole;
    }
    return { legend };
}

void SoftKeyboardButCustom::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    // The face and its edges by the style; the legend centred by its ink, so that it keeps
    // the same room at each side whatever the bearings of its first and last letters.
    option.text.clear();
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
    if (m_labelLines.isEmpty() || shownText().isEmpty())
        return;
    const QFont font = labelFont();
    const QColor colour
        = m_labelColor.isValid() ? m_labelColor : palette().color(QPalette::ButtonText);
    const QList<QPoint> origins = lineOrigins(font, nullptr);
    for (int i = 0; i < m_labelLines.size(); ++i)
        drawLegendLine(painter, origins.at(i), m_labelLines.at(i), font, colour);
}

void SoftKeyboardButCustom::showLook(bool marked)
{
    // Long names ("Home", "PgUp", "Down") take a shorter form on the narrow caps, and
    // two-part names two lines, rather than being cut at the cap's edge.
    fitLabel(marked);
}

void SoftKeyboardButCustom::applyLook(bool marked)
{
    // Weights by name: a style sheet reads a number as a CSS weight (75 is a hairline).
    const QString font
        = QStringLiteral("font: %1 %2pt \"%3\";")
              .arg(m_labelType.bold ? QStringLiteral("bold") : QStringLiteral("normal"))
              .arg(m_labelType.pointSize)
              .arg(m_labelType.family);
    QString look = marked ? markedStyle() : normalStyle();
    QString textColor = marked ? m_accentColor : m_normalTextColor;
    if (!m_edgeColor.isEmpty()) {
        // Outlined in every look, so that the label keeps its place.
        const QString edge = QStringLiteral("rgb(%1)").arg(m_edgeColor);
        if (!marked) {
            textColor = showsOwnName() ? m_ownNameColor : m_normalTextColor;
            look = textStyle(textColor, QStringLiteral("border: 1px solid %1;").arg(edge));
        } else if (m_kind == SoftKeyboard) {
            look = textStyle(m_accentColor,
                QStringLiteral("border: 1px solid %1; border-bottom: 1px solid %2;")
                    .arg(edge, m_accentColor));
        }
    } else if (!marked && showsOwnName()) {
        textColor = m_ownNameColor;
        look = textStyle(m_ownNameColor, QStringLiteral("border-bottom: 0px solid #7F8386;"));
    }
    m_labelColor = cssColor(textColor);
    const QString sheet = look + font + faceStyle();
    if (sheet != styleSheet())
        setStyleSheet(sheet);
    update();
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
