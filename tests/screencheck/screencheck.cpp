#include "screencheck.h"

#include "painteditems.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFontInfo>
#include <QFrame>
#include <QGraphicsEffect>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMutex>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionSlider>
#include <QTabBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextItem>
#include <QTextLayout>
#include <QToolButton>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace screencheck {

double relativeLuminance(const QColor &colour)
{
    auto channel
        = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    const QColor rgb = colour.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF())
        + 0.0722 * channel(rgb.blueF());
}

double contrastRatio(const QColor &a, const QColor &b)
{
    double la = relativeLuminance(a);
    double lb = relativeLuminance(b);
    if (la < lb)
        std::swap(la, lb);
    return (la + 0.05) / (lb + 0.05);
}

bool isLargeText(const QFont &font)
{
    double points = font.pointSizeF();
    if (points <= 0 && font.pixelSize() > 0)
        points = font.pixelSize() * 72.0 / 96.0;
    return points >= 18 || (points >= 14 && font.weight() >= QFont::Bold);
}

double neededRatio(const QFont &font)
{
    return isLargeText(font) ? 3.0 : 4.5;
}

QString PaintedText::describe() const
{
    return QStringLiteral("%1:1 (needs %2:1) \"%3\" %4 on %5 (drawn %6) at %7,%8 in %9")
        .arg(ratio, 0, 'f', 2)
        .arg(needed, 0, 'f', 1)
        .arg(text, shown.name(), background.name(), colour.name(QColor::HexArgb))
        .arg(int(rect.x()))
        .arg(int(rect.y()))
        .arg(widget);
}

QColor mostFrequentColour(const QImage &image, const QRegion &region)
{
    QHash<QRgb, int> counts;
    QRgb best = 0;
    int bestCount = -1;
    for (const QRect &rect : region) {
        const QRect r = rect.intersected(image.rect());
        for (int y = r.top(); y <= r.bottom(); ++y) {
            const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            for (int x = r.left(); x <= r.right(); ++x) {
                const int n = ++counts[line[x]];
                if (n > bestCount) {
                    bestCount = n;
                    best = line[x];
                }
            }
        }
    }
    return QColor::fromRgb(best);
}

namespace {

// A paint engine that draws nothing and keeps each text item with the pen it was drawn in.
class TextRecordingEngine : public QPaintEngine
{
public:
    TextRecordingEngine()
        : QPaintEngine(QPaintEngine::AllFeatures)
    {
    }

    QList<PaintedText> texts;

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    void updateState(const QPaintEngineState &state) override
    {
        if (state.state() & DirtyTransform)
            m_transform = state.transform();
        if (state.state() & DirtyPen)
            m_pen = state.pen();
        if (state.state() & DirtyOpacity)
            m_opacity = state.opacity();
    }

    void drawTextItem(const QPointF &p, const QTextItem &item) override
    {
        const QString text = item.text().trimmed();
        if (text.isEmpty())
            return;
        PaintedText t;
        t.text = text;
        t.font = item.font();
        t.colour = m_pen.color();
        t.colour.setAlphaF(t.colour.alphaF() * m_opacity);
        t.rect = m_transform.mapRect(
            QRectF(p.x(), p.y() - item.ascent(), item.width(), item.ascent() + item.descent()));
        texts << t;
    }

    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override { }
    void drawImage(
        const QRectF &, const QImage &, const QRectF &, Qt::ImageConversionFlags) override
    {
    }
    void drawTiledPixmap(const QRectF &, const QPixmap &, const QPointF &) override { }
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override { }
    void drawPolygon(const QPoint *, int, PolygonDrawMode) override { }
    void drawPath(const QPainterPath &) override { }
    void drawRects(const QRectF *, int) override { }
    void drawRects(const QRect *, int) override { }
    void drawLines(const QLineF *, int) override { }
    void drawLines(const QLine *, int) override { }
    void drawEllipse(const QRectF &) override { }
    void drawEllipse(const QRect &) override { }
    void drawPoints(const QPointF *, int) override { }
    void drawPoints(const QPoint *, int) override { }

private:
    QTransform m_transform;
    QPen m_pen;
    qreal m_opacity = 1;
};

class TextRecordingDevice : public QPaintDevice
{
public:
    explicit TextRecordingDevice(const QSize &size)
        : m_size(size)
    {
    }
    QPaintEngine *paintEngine() const override { return &m_engine; }
    QList<PaintedText> &texts() { return m_engine.texts; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        const QScreen *screen = QGuiApplication::primaryScreen();
        const int dpi = screen ? qRound(screen->logicalDotsPerInch()) : 96;
        switch (metric) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmWidthMM:
            return m_size.width() * 254 / (10 * dpi);
        case PdmHeightMM:
            return m_size.height() * 254 / (10 * dpi);
        case PdmNumColors:
            return 0x7fffffff;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return dpi;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
        }
        return 0;
    }

private:
    QSize m_size;
    mutable TextRecordingEngine m_engine;
};

QString widgetPath(const QWidget *widget, const QWidget *window)
{
    QStringList parts;
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        parts.prepend(QString::fromLatin1(w->metaObject()->className())
            + (w->objectName().isEmpty() ? QString() : QLatin1Char('#') + w->objectName()));
        if (w == window)
            break;
    }
    return parts.join(QLatin1Char('/'));
}

// Graphics effects paint their widget into a picture of their own, out of the recorder's
// sight: they are switched off while the window is measured.
class EffectsOff
{
public:
    explicit EffectsOff(QWidget *window)
    {
        QList<QWidget *> all = window->findChildren<QWidget *>();
        all.prepend(window);
        for (QWidget *w : all) {
            if (QGraphicsEffect *effect = w->graphicsEffect(); effect && effect->isEnabled()) {
                effect->setEnabled(false);
                m_effects << effect;
            }
        }
    }
    ~EffectsOff()
    {
        for (const QPointer<QGraphicsEffect> &effect : qAsConst(m_effects))
            if (effect)
                effect->setEnabled(true);
    }

private:
    QList<QPointer<QGraphicsEffect>> m_effects;
};


// What lies beneath a text: the pixels of a thin ring around its box, inside what the
// widget shows (large bold glyphs can cover most of their own box); the box itself where
// no ring is left.
QColor backgroundOf(const QImage &image, const QRect &box, const QRegion &visible)
{
    const QRegion ring = (QRegion(box.adjusted(-3, -3, 3, 3)) - QRegion(box)) & visible;
    if (ring.isEmpty())
        return mostFrequentColour(image, QRegion(box));
    return mostFrequentColour(image, ring);
}

// Whether another widget lies over `w` at `point` (an overlay dimming the window behind a
// dialog, a page raised over another): what `w` paints there is not what the screen shows.
bool coveredBySibling(QWidget *window, QWidget *w, const QPoint &point)
{
    QWidget *top = window->childAt(point);
    if (!top || top == w)
        return false;
    return !w->isAncestorOf(top) && !top->isAncestorOf(w);
}

QColor over(const QColor &top, const QColor &bottom)
{
    const double a = top.alphaF();
    return QColor::fromRgbF(top.redF() * a + bottom.redF() * (1 - a),
        top.greenF() * a + bottom.greenF() * (1 - a), top.blueF() * a + bottom.blueF() * (1 - a));
}

bool shownInWindow(const QWidget *w, const QWidget *window)
{
    return w->isVisible() && (w == window || w->isVisibleTo(window));
}

bool enabledWithAncestors(const QWidget *w)
{
    return w->isEnabled();
}

// The window's picture as the screen shows it: translucent parts over black, as an X
// server without a compositor shows them.
QImage windowPicture(QWidget *window)
{
    const QPixmap grab = window->grab();
    return grab.toImage().convertToFormat(QImage::Format_RGB32);
}

// Whether the pointer shows the wait over `w`: the nearest of it and its ancestors that sets
// a cursor sets the wait or busy cursor.
bool showsTheWait(const QWidget *w)
{
    for (const QWidget *p = w; p; p = p->isWindow() ? nullptr : p->parentWidget()) {
        if (p->testAttribute(Qt::WA_SetCursor)) {
            const Qt::CursorShape shape = p->cursor().shape();
            return shape == Qt::WaitCursor || shape == Qt::BusyCursor;
        }
    }
    return false;
}

} // namespace

QList<PaintedText> measureTexts(QWidget *window)
{
    QList<PaintedText> out;
    if (!window || !window->isVisible())
        return out;
    EffectsOff effectsOff(window);
    const QImage picture = windowPicture(window);

    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *w : qAsConst(widgets)) {
        if (!shownInWindow(w, window) || !enabledWithAncestors(w) || (w->isWindow() && w != window))
            continue;
        const QRegion visible = w->visibleRegion();
        if (visible.isEmpty())
            continue;
        const QPoint offset = w->mapTo(window, QPoint(0, 0));
        TextRecordingDevice device(window->size());
        {
            QPainter painter(&device);
            w->render(&painter, offset, QRegion(), QWidget::RenderFlags());
        }
        const QRegion visibleInWindow = visible.translated(offset);
        // A field's selected text is drawn on the selection, which the ring round the text
        // does not see; the selection's own colours are the style's concern.
        const auto *edit = qobject_cast<const QLineEdit *>(w);
        const QColor selected = edit && edit->hasSelectedText()
            ? edit->palette().color(QPalette::HighlightedText)
            : QColor();
        for (PaintedText t : qAsConst(device.texts())) {
            if (selected.isValid() && t.colour.rgb() == selected.rgb())
                continue;
            const QRect area = t.rect.toAlignedRect() & visibleInWindow.boundingRect();
            const QPoint centre = t.rect.center().toPoint();
            if (area.width() < 2 || area.height() < 2 || !visibleInWindow.contains(centre)
                || coveredBySibling(window, w, centre))
                continue;
            t.widget = widgetPath(w, window);
            t.background = backgroundOf(picture, area, visibleInWindow);
            t.shown = over(t.colour, t.background);
            t.ratio = contrastRatio(t.shown, t.background);
            t.needed = neededRatio(t.font);
            // A control busy with what it started takes no click for now: its text recedes
            // as a disabled one's, and still reads at 3:1.
            if (showsTheWait(w))
                t.needed = qMin(t.needed, 3.0);
            out << t;
        }
    }
    return out;
}

// ---- Cut texts ----------------------------------------------------------------------

QString CutText::describe() const
{
    // One line, whatever lines the text comes in.
    const auto oneLine
        = [](QString t) { return t.replace(QLatin1Char('\n'), QLatin1String("\\n")); };
    const QString text = oneLine(this->text);
    const QString shown = oneLine(this->shown);
    return QStringLiteral("%1 \"%2\"%3 needs %4 px, has %5 at %6,%7 in %8")
        .arg(why, text,
            shown.isEmpty() || shown == text ? QString()
                                             : QStringLiteral(" shown \"%1\"").arg(shown))
        .arg(needed)
        .arg(room)
        .arg(rect.x())
        .arg(rect.y())
        .arg(widget);
}

namespace {

// A button's text as it shows: "&&" is an ampersand, a single "&" marks the shortcut.
QString withoutMnemonic(QString text)
{
    text.replace(QLatin1String("&&"), QString(QChar(0x1)));
    text.remove(QLatin1Char('&'));
    text.replace(QChar(0x1), QLatin1Char('&'));
    return text;
}

int widestLine(const QFontMetrics &metrics, const QString &text)
{
    int widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = qMax(widest, metrics.horizontalAdvance(line));
    return widest;
}

bool scrollsItsText(const QWidget *w)
{
    if (qobject_cast<const QLineEdit *>(w) || qobject_cast<const QAbstractSpinBox *>(w)
        || qobject_cast<const QTextEdit *>(w) || qobject_cast<const QPlainTextEdit *>(w))
        return true;
    const auto *area = qobject_cast<const QAbstractScrollArea *>(w->parentWidget());
    return area && area->viewport() == w;
}

// The texts a widget knows it shows, for telling its own elision from a text that merely
// ends in an ellipsis.
QStringList ownTexts(const QWidget *w)
{
    if (const auto *label = qobject_cast<const QLabel *>(w))
        return { label->text() };
    if (const auto *button = qobject_cast<const QAbstractButton *>(w))
        return { withoutMnemonic(button->text()) };
    if (const auto *tabs = qobject_cast<const QTabBar *>(w)) {
        QStringList texts;
        for (int i = 0; i < tabs->count(); ++i)
            texts << withoutMnemonic(tabs->tabText(i));
        return texts;
    }
    if (const auto *box = qobject_cast<const QComboBox *>(w))
        return { box->currentText() };
    return {};
}

// Characters of scripts written without spaces between words (Chinese, Japanese) or broken
// between syllables (Korean): a line may end after or before any of them.
bool breaksAnywhere(QChar c)
{
    switch (c.script()) {
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
    case QChar::Script_Hangul:
    case QChar::Script_Bopomofo:
        return true;
    default:
        break;
    }
    const ushort u = c.unicode();
    return (u >= 0x3000 && u <= 0x303f) || (u >= 0xff00 && u <= 0xffef); // CJK punctuation
}

// Whether a line that ends before `text[at]` ends between words: at a space, after a hyphen,
// or beside a character of a script that breaks anywhere.
bool breaksBetweenWords(const QString &text, int at)
{
    const QChar before = text.at(at - 1);
    const QChar after = text.at(at);
    return before.isSpace() || after.isSpace() || before == QLatin1Char('-')
        || before == QChar(0x2010) || before == QChar(0xad) || breaksAnywhere(before)
        || breaksAnywhere(after);
}

// The first line of `layout` (laid out over `text`) that ends inside a word: the text with a
// line break where each line ends, and the width that line would need to hold its last word
// whole.
bool brokenWord(const QString &text, const QTextLayout &layout, const QFont &font, CutText *cut)
{
    for (int i = 0; i + 1 < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        const int end = line.textStart() + line.textLength();
        if (end <= 0 || end >= text.size() || breaksBetweenWords(text, end))
            continue;
        int wordEnd = end;
        while (wordEnd < text.size() && !breaksBetweenWords(text, wordEnd))
            ++wordEnd;
        QStringList lines;
        for (int j = 0; j < layout.lineCount(); ++j)
            lines
                << text.mid(layout.lineAt(j).textStart(), layout.lineAt(j).textLength()).trimmed();
        cut->shown = lines.join(QLatin1Char('\n'));
        cut->needed = QFontMetrics(font).horizontalAdvance(
            text.mid(line.textStart(), wordEnd - line.textStart()).trimmed());
        cut->why = QStringLiteral("broken inside a word");
        return true;
    }
    return false;
}

// Whether a text wrapped at `width` ends a line inside a word ("Enable X/" over "Y").
bool brokenWord(const QString &plain, const QFont &font, int width, CutText *cut)
{
    QString text = plain;
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(width);
    layout.endLayout();
    cut->room = width;
    return brokenWord(text, layout, font, cut);
}

// What a label's text needs against its contents, or nothing when it fits.
bool labelCut(const QLabel *label, CutText *cut)
{
    if (label->text().isEmpty() || label->pixmap(Qt::ReturnByValue).isNull() == false
        || label->movie())
        return false;
    const int margin = label->margin();
    QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    if (label->indent() > 0
        && (label->alignment() & (Qt::AlignLeft | Qt::AlignRight | Qt::AlignAbsolute)))
        room.setWidth(room.width() - label->indent());
    const bool rich = label->textFormat() == Qt::RichText
        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    cut->room = room.width();
    if (rich) {
        QTextDocument document;
        document.setDefaultFont(label->font());
        document.setDocumentMargin(0);
        document.setHtml(label->text());
        cut->text = document.toPlainText();
        if (label->wordWrap()) {
            document.setTextWidth(room.width());
            cut->needed = int(std::ceil(document.size().height()));
            cut->room = room.height();
            cut->why = QStringLiteral("taller than its room");
            if (cut->needed > room.height() + QFontMetrics(label->font()).lineSpacing() / 2)
                return true;
            cut->room = room.width();
            for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
                if (block.layout() && brokenWord(block.text(), *block.layout(), label->font(), cut))
                    return true;
            return false;
        }
        cut->needed = int(std::ceil(document.idealWidth()));
        cut->why = QStringLiteral("wider than its room");
        return cut->needed > room.width() + 1;
    }
    const QFontMetrics metrics(label->font());
    cut->text = label->text();
    if (label->wordWrap()) {
        const QRect needed = metrics.boundingRect(QRect(0, 0, room.width(), 1 << 20),
            int(label->alignment()) | Qt::TextWordWrap, label->text());
        if (needed.width() > room.width() + 1) {
            cut->needed = needed.width();
            cut->why = QStringLiteral("wider than its room");
            return true;
        }
        // A line that does not show, not a descender touching the edge.
        cut->needed = needed.height();
        cut->room = room.height();
        cut->why = QStringLiteral("taller than its room");
        if (needed.height() > room.height() + metrics.lineSpacing() / 2)
            return true;
        return brokenWord(label->text(), label->font(), room.width(), cut);
    }
    cut->needed = widestLine(metrics, label->text());
    cut->why = QStringLiteral("wider than its room");
    return cut->needed > room.width() + 1;
}

// What a push button's, check box's or radio button's text needs against the room its
// style leaves beside the frame, padding, indicator and icon.
bool buttonCut(const QAbstractButton *button, CutText *cut)
{
    const QString text = withoutMnemonic(button->text());
    if (text.isEmpty())
        return false;
    QStyle::SubElement element;
    if (qobject_cast<const QCheckBox *>(button))
        element = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton *>(button))
        element = QStyle::SE_RadioButtonContents;
    else if (qobject_cast<const QPushButton *>(button))
        element = QStyle::SE_PushButtonContents;
    else
        return false; // tool buttons and others: what they paint tells
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    if (const auto *push = qobject_cast<const QPushButton *>(button)) {
        if (push->isFlat())
            option.features |= QStyleOptionButton::Flat;
        if (push->menu())
            option.features |= QStyleOptionButton::HasMenu;
    }
    QRect room = button->style()->subElementRect(element, &option, button);
    if (!button->icon().isNull() && element == QStyle::SE_PushButtonContents)
        room.setWidth(room.width() - button->iconSize().width() - 4);
    cut->text = text;
    cut->needed = widestLine(QFontMetrics(button->font()), text);
    cut->room = room.width();
    cut->why = QStringLiteral("wider than its room");
    return cut->needed > room.width() + 1;
}

// Whether an ancestor of `w` up to `window` hides part of `text` (in the window's
// coordinates), and which one in `by` with its rectangle in `byRoom`. What an ancestor hides along
// a direction its scroll area scrolls is not cut: the user scrolls to it. Only the part that shows
// through the viewport along that direction is held against the ancestors further out.
bool clippedByAncestor(
    const QWidget *w, const QWidget *window, QRectF text, QString *by, QRectF *byRoom)
{
    for (const QWidget *p = w->parentWidget(); p; p = p->parentWidget()) {
        const QRectF room = QRectF(QRect(p->mapTo(window, QPoint(0, 0)), p->size()));
        const auto *area = qobject_cast<const QAbstractScrollArea *>(p->parentWidget());
        if (area && area->viewport() == p) {
            const auto scrolls = [](const QScrollBar *bar, Qt::ScrollBarPolicy policy) {
                return bar && policy != Qt::ScrollBarAlwaysOff && bar->maximum() > bar->minimum();
            };
            if (scrolls(area->horizontalScrollBar(), area->horizontalScrollBarPolicy())) {
                text.setLeft(qMax(text.left(), room.left()));
                text.setRight(qMin(text.right(), room.right()));
            }
            if (scrolls(area->verticalScrollBar(), area->verticalScrollBarPolicy())) {
                text.setTop(qMax(text.top(), room.top()));
                text.setBottom(qMin(text.bottom(), room.bottom()));
            }
            if (text.width() <= 0 || text.height() <= 0)
                return false; // scrolled out of view
        }
        // The ink's bounds are rounded outwards and antialiased: two pixels either way.
        if (!room.adjusted(-2, -2, 2, 2).contains(text)) {
            *by = widgetPath(p, window);
            *byRoom = room;
            return true;
        }
        if (p == window || p->isWindow())
            break;
    }
    return false;
}

bool showsItsText(const QWidget *w)
{
    return qobject_cast<const QLabel *>(w) || qobject_cast<const QAbstractButton *>(w)
        || qobject_cast<const QTabBar *>(w);
}

} // namespace

QList<CutText> cutTexts(QWidget *window)
{
    QList<CutText> out;
    if (!window || !window->isVisible())
        return out;
    EffectsOff effectsOff(window);
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *w : qAsConst(widgets)) {
        if (!shownInWindow(w, window) || (w->isWindow() && w != window) || scrollsItsText(w)
            || w->visibleRegion().isEmpty())
            continue;
        const QPoint offset = w->mapTo(window, QPoint(0, 0));
        CutText cut;
        cut.rect = QRect(offset, w->size());
        cut.widget = widgetPath(w, window);
        bool found = false;
        if (const auto *label = qobject_cast<const QLabel *>(w))
            found = labelCut(label, &cut);
        else if (const auto *button = qobject_cast<const QAbstractButton *>(w))
            found = buttonCut(button, &cut);
        if (!found) {
            // What it paints: past its edge, or elided where its own text is not.
            TextRecordingDevice device(window->size());
            {
                QPainter painter(&device);
                w->render(&painter, offset, QRegion(), QWidget::RenderFlags());
            }
            const QStringList own = ownTexts(w);
            const QRectF edge = QRectF(cut.rect).adjusted(-1, 0, 1, 0);
            for (const PaintedText &t : qAsConst(device.texts())) {
                const bool past = t.rect.left() < edge.left() || t.rect.right() > edge.right();
                const bool elided = t.text.endsWith(QChar(0x2026)) && !own.isEmpty()
                    && !own.join(QString()).contains(QChar(0x2026));
                if (!past && !elided)
                    continue;
                cut.shown = t.text;
                if (past) {
                    cut.text = own.size() == 1 ? own.first() : t.text;
                    cut.needed = int(std::ceil(t.rect.width()));
                    cut.room = cut.rect.width();
                } else {
                    // The whole text the elided one stands for.
                    const QString start = t.text.chopped(1);
                    cut.text = t.text;
                    for (const QString &text : own)
                        if (text.startsWith(start))
                            cut.text = text;
                    cut.needed = QFontMetrics(t.font).horizontalAdvance(cut.text);
                    cut.room = int(std::ceil(t.rect.width()));
                }
                cut.why = past ? QStringLiteral("past the edge") : QStringLiteral("elided");
                found = true;
                break;
            }
            // A text that fits its widget where an ancestor shows only part of the widget.
            for (int i = 0; !found && showsItsText(w) && i < device.texts().size(); ++i) {
                const PaintedText &t = device.texts().at(i);
                // The glyphs' ink (the room a font keeps above and below them for accents
                // and descenders may be hidden without hiding any of the text), as far as
                // the widget itself shows it: what its own edges cut is told above.
                const QFontMetricsF metrics(t.font);
                const QRectF ink = metrics.tightBoundingRect(t.text).translated(
                                       t.rect.left(), t.rect.top() + metrics.ascent())
                    & QRectF(cut.rect);
                if (ink.isEmpty())
                    continue;
                QString by;
                QRectF byRoom;
                if (!clippedByAncestor(w, window, ink, &by, &byRoom))
                    continue;
                const QStringList own = ownTexts(w);
                cut.text = own.size() == 1 ? own.first() : t.text;
                cut.shown = t.text;
                // Across, or down where only the text's height is cut.
                const QRectF shows = ink & byRoom;
                const bool across = shows.width() < ink.width() - 1;
                cut.needed = int(std::ceil(across ? ink.width() : ink.height()));
                cut.room = int(std::floor(across ? shows.width() : shows.height()));
                cut.why = QStringLiteral("clipped by ") + by.section(QLatin1Char('/'), -1);
                found = true;
            }
        }
        if (found)
            out << cut;
    }
    return out;
}

// ---- Legends and icons on the pixels -------------------------------------------------

double inkRatio(const QImage &picture, const QRect &area, const QColor &background, QColor *ink)
{
    const QRect r = area & picture.rect();
    // The four strongest pixels, strongest first.
    QList<QPair<double, QRgb>> strongest;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        for (int x = r.left(); x <= r.right(); ++x) {
            if (qRgb(qRed(line[x]), qGreen(line[x]), qBlue(line[x])) == background.rgb())
                continue;
            const double ratio = contrastRatio(QColor::fromRgb(line[x]), background);
            if (strongest.size() == 4 && ratio <= strongest.last().first)
                continue;
            int at = 0;
            while (at < strongest.size() && strongest.at(at).first >= ratio)
                ++at;
            strongest.insert(at, qMakePair(ratio, line[x]));
            if (strongest.size() > 4)
                strongest.removeLast();
        }
    }
    if (strongest.isEmpty()) {
        if (ink)
            *ink = background;
        return 1;
    }
    if (ink)
        *ink = QColor::fromRgb(strongest.last().second);
    return strongest.last().first;
}

QString LegendContrast::describe() const
{
    return QStringLiteral("%1:1 (needs %2:1) key \"%3\" legend %4 on face %5 at %6,%7")
        .arg(ratio, 0, 'f', 2)
        .arg(kLegendRatio, 0, 'f', 1)
        .arg(key, legendColour.name(), faceColour.name())
        .arg(face.x())
        .arg(face.y());
}

QList<LegendContrast> measureLegends(
    const QImage &picture, const QList<QPair<QString, QRect>> &faces)
{
    QList<LegendContrast> out;
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    for (const auto &face : faces) {
        const QRect area = face.second & rgb.rect();
        if (area.width() < 3 || area.height() < 3)
            continue;
        LegendContrast legend;
        legend.key = face.first;
        legend.face = area;
        legend.faceColour = mostFrequentColour(rgb, QRegion(area));
        legend.ratio = inkRatio(rgb, area, legend.faceColour, &legend.legendColour);
        if (legend.legendColour == legend.faceColour)
            continue; // nothing printed on it
        out << legend;
    }
    return out;
}

QString PlainFrame::describe() const
{
    return QStringLiteral("base style frame %1 at %2,%3 %4x%5 in %6")
        .arg(colour.name())
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height())
        .arg(widget);
}

QList<PlainFrame> plainFrames(QWidget *window)
{
    QList<PlainFrame> out;
    if (!window || !window->isVisible())
        return out;
    for (QFrame *frame : window->findChildren<QFrame *>()) {
        const QFrame::Shape shape = frame->frameShape();
        if (shape != QFrame::Box && shape != QFrame::Panel && shape != QFrame::WinPanel
            && shape != QFrame::StyledPanel)
            continue;
        if (!frame->isVisibleTo(window) || frame->frameWidth() <= 0 || frame->width() < 4
            || frame->height() < 4)
            continue;
        // The same frame with no style sheet above it: what the base style draws.
        QFrame probe;
        probe.setFrameStyle(frame->frameStyle());
        probe.setLineWidth(frame->lineWidth());
        probe.setMidLineWidth(frame->midLineWidth());
        probe.setPalette(frame->palette());
        probe.resize(frame->size());
        const QImage native = probe.grab().toImage();
        const QImage shown = frame->grab().toImage();
        const QPoint left(0, frame->height() / 2);
        const QPoint top(frame->width() / 2, 0);
        // A see-through edge is no line at all, whatever the probe drew.
        if (shown.pixelColor(left).alpha() == 0 || shown.pixelColor(top).alpha() == 0)
            continue;
        if (shown.pixelColor(left) != native.pixelColor(left)
            || shown.pixelColor(top) != native.pixelColor(top))
            continue;
        PlainFrame found;
        found.rect = QRect(frame->mapTo(window, QPoint()), frame->size());
        found.colour = shown.pixelColor(left);
        found.widget = widgetPath(frame, window);
        out << found;
    }
    return out;
}

QString IconContrast::describe() const
{
    return QStringLiteral("%1:1 (needs %2:1) icon %3 on %4 at %5,%6 in %7")
        .arg(ratio, 0, 'f', 2)
        .arg(kIconRatio, 0, 'f', 1)
        .arg(ink.name(), background.name())
        .arg(rect.x())
        .arg(rect.y())
        .arg(widget);
}

namespace {

// The style option a check box or radio button paints its indicator from, as the button
// itself fills it.
template<typename Button> struct OptionOf : Button
{
    static QStyleOptionButton of(const Button *button)
    {
        QStyleOptionButton option;
        (button->*(&OptionOf::initStyleOption))(&option);
        return option;
    }
};

// The indicator of a check box or radio button that has a text, in the window; empty for
// any other button.
QRect indicatorRect(QAbstractButton *button, QWidget *window)
{
    QStyleOptionButton option;
    QStyle::SubElement element;
    if (auto *box = qobject_cast<QCheckBox *>(button)) {
        option = OptionOf<QCheckBox>::of(box);
        element = QStyle::SE_CheckBoxIndicator;
    } else if (auto *radio = qobject_cast<QRadioButton *>(button)) {
        option = OptionOf<QRadioButton>::of(radio);
        element = QStyle::SE_RadioButtonIndicator;
    } else {
        return QRect();
    }
    const QRect rect = button->style()->subElementRect(element, &option, button) & button->rect();
    return rect.translated(button->mapTo(window, QPoint(0, 0)));
}

// Whether a style sheet gives `button` a picture: its own sheet, or a rule of an
// ancestor's sheet naming it or its class.
bool sheetGivesPicture(const QAbstractButton *button)
{
    if (button->styleSheet().contains(QLatin1String("image")))
        return true;
    const QString name = button->objectName();
    const QString className = QString::fromLatin1(button->metaObject()->className());
    for (const QWidget *w = button->parentWidget(); w; w = w->parentWidget()) {
        const QStringList rules = w->styleSheet().split(QLatin1Char('}'));
        for (const QString &rule : rules) {
            const int brace = rule.indexOf(QLatin1Char('{'));
            if (brace < 0 || !rule.mid(brace).contains(QLatin1String("image")))
                continue;
            for (QString selector : rule.left(brace).split(QLatin1Char(','))) {
                selector = selector.trimmed().section(QLatin1Char(':'), 0, 0);
                const QString last = selector.section(QLatin1Char(' '), -1);
                if ((!name.isEmpty() && last.endsWith(QLatin1Char('#') + name))
                    || last == className)
                    return true;
            }
        }
        if (w->isWindow())
            break;
    }
    return false;
}

} // namespace

QList<IconContrast> measureIcons(QWidget *window)
{
    QList<IconContrast> out;
    if (!window || !window->isVisible())
        return out;
    EffectsOff effectsOff(window);
    const QImage picture = windowPicture(window);
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (!shownInWindow(button, window) || !button->isEnabled()
            || button->visibleRegion().isEmpty())
            continue;
        const auto *tool = qobject_cast<QToolButton *>(button);
        const bool textless = withoutMnemonic(button->text()).trimmed().isEmpty();
        const QPoint offset = button->mapTo(window, QPoint(0, 0));
        const QRect whole(offset, button->size());
        // The indicator of a check box or radio button beside its text tells its state,
        // which the text does not: measured against what is around it in the button.
        if (!textless
            && (qobject_cast<QCheckBox *>(button) || qobject_cast<QRadioButton *>(button))) {
            const QRect indicator = indicatorRect(button, window);
            if (indicator.width() < 4 || indicator.height() < 4)
                continue;
            const QRegion visible = button->visibleRegion().translated(offset);
            if (!visible.contains(indicator.center())
                || coveredBySibling(window, button, indicator.center()))
                continue;
            const QRegion ring
                = (QRegion(whole) - QRegion(indicator.adjusted(-1, -1, 1, 1))) & visible;
            if (ring.isEmpty())
                continue;
            IconContrast measured;
            measured.rect = indicator;
            measured.widget = widgetPath(button, window);
            measured.background = mostFrequentColour(picture, ring);
            measured.ratio = inkRatio(picture, indicator, measured.background, &measured.ink);
            if (measured.ink != measured.background)
                out << measured;
            continue;
        }
        // Other icons only where they stand for a text: those beside a text are read with it.
        if (!textless && !(tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly))
            continue;
        // A picture its style sheet gives fills the button: measured against what the
        // button sits on.
        if (button->icon().isNull()) {
            if (!textless || !sheetGivesPicture(button)
                || whole.width() < 6 || whole.height() < 6
                || coveredBySibling(window, button, whole.center()))
                continue;
            IconContrast measured;
            measured.rect = whole;
            measured.widget = widgetPath(button, window);
            const QRegion around = (QRegion(whole.adjusted(-3, -3, 3, 3)) - QRegion(whole))
                & QRegion(picture.rect());
            if (around.isEmpty())
                continue;
            measured.background = mostFrequentColour(picture, around);
            measured.ratio = inkRatio(picture, whole, measured.background, &measured.ink);
            if (measured.ink != measured.background)
                out << measured;
            continue;
        }
        QSize size = button->iconSize().boundedTo(button->size());
        const QSize actual = button->icon().actualSize(size);
        if (!actual.isEmpty())
            size = actual;
        QRect icon(QPoint(), size);
        icon.moveCenter(whole.center());
        icon &= whole;
        if (icon.width() < 4 || icon.height() < 4)
            continue;
        const QRegion visible = button->visibleRegion().translated(offset);
        if (!visible.contains(icon.center()) || coveredBySibling(window, button, icon.center()))
            continue;
        IconContrast measured;
        measured.rect = icon;
        measured.widget = widgetPath(button, window);
        // What is around the icon within the button, else the icon's own most frequent
        // colour (an icon that fills its button).
        const QRegion ring = (QRegion(whole) - QRegion(icon.adjusted(-1, -1, 1, 1))) & visible;
        measured.background = ring.isEmpty() ? mostFrequentColour(picture, QRegion(icon))
                                             : mostFrequentColour(picture, ring);
        measured.ratio = inkRatio(picture, icon, measured.background, &measured.ink);
        if (measured.ink == measured.background)
            continue; // nothing painted: an empty icon is no icon
        out << measured;
    }
    return out;
}

// ---- Slider grooves -----------------------------------------------------------------

namespace {

// The style option a slider paints itself from, as the slider fills it.
struct SliderOption : QSlider
{
    static QStyleOptionSlider of(const QSlider *slider)
    {
        QStyleOptionSlider option;
        (slider->*(&SliderOption::initStyleOption))(&option);
        return option;
    }
};

} // namespace

QList<IconContrast> measureSliders(QWidget *window)
{
    QList<IconContrast> out;
    if (!window || !window->isVisible())
        return out;
    EffectsOff effectsOff(window);
    const QImage picture = windowPicture(window);
    for (QSlider *slider : window->findChildren<QSlider *>()) {
        if (!shownInWindow(slider, window) || !slider->isEnabled()
            || slider->orientation() != Qt::Horizontal || slider->visibleRegion().isEmpty())
            continue;
        const QStyleOptionSlider option = SliderOption::of(slider);
        QStyle *style = slider->style();
        const QRect groove
            = style->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, slider);
        const QRect handle
            = style->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider);
        if (groove.width() < 8 || groove.height() < 2)
            continue;
        const QPoint offset = slider->mapTo(window, QPoint(0, 0));
        const QRect whole(offset, slider->size());
        if (coveredBySibling(window, slider, whole.center()))
            continue;
        // What the slider is drawn on: its rows above and below the groove, the handle
        // left out.
        const QRegion around = (QRegion(whole) - QRegion(groove.translated(offset))
                                   - QRegion(handle.translated(offset).adjusted(-2, -2, 2, 2)))
            & slider->visibleRegion().translated(offset);
        if (around.isEmpty())
            continue;
        const QColor background = mostFrequentColour(picture, around);
        // The middle rows of each part, clear of its rounded ends and of the handle.
        const int radius = groove.height() / 2 + 1;
        const QRect before(groove.left() + radius, groove.top(),
            handle.left() - 2 - groove.left() - 2 * radius, groove.height());
        const QRect after(handle.right() + 3 + radius, groove.top(),
            groove.right() - handle.right() - 3 - 2 * radius, groove.height());
        for (const QRect &part : { before, after }) {
            const QRect middle(part.left(), part.center().y() - (part.height() > 3 ? 1 : 0),
                part.width(), part.height() > 3 ? 2 : 1);
            if (middle.width() < 3)
                continue;
            IconContrast measured;
            measured.rect = middle.translated(offset);
            measured.widget = widgetPath(slider, window)
                + (part == before ? QStringLiteral(" (filled part)") : QStringLiteral(" (groove)"));
            measured.background = background;
            measured.ink = mostFrequentColour(picture, QRegion(measured.rect));
            measured.ratio = contrastRatio(measured.ink, background);
            out << measured;
        }
    }
    return out;
}

// ---- Selected and unselected states ----------------------------------------------------

double StateContrast::ratio() const
{
    return qMax(background, qMax(ink, mark));
}

QString StateContrast::describe() const
{
    return QStringLiteral("%1:1 (needs %2:1) selected %3 (background %4, ink %5) against %6 "
                          "(background %7, ink %8): background %9:1, ink %10:1, mark %11:1")
        .arg(ratio(), 0, 'f', 2)
        .arg(kStateRatio, 0, 'f', 1)
        .arg(selected, selectedBackground.name(), selectedInk.name(), unselected,
            unselectedBackground.name(), unselectedInk.name())
        .arg(background, 0, 'f', 2)
        .arg(ink, 0, 'f', 2)
        .arg(mark, 0, 'f', 2);
}

namespace {

// Whether `w` shows a selection among its own kind, and whether it is the selected one.
bool selectable(const QWidget *w, bool *selected)
{
    if (const auto *button = qobject_cast<const QAbstractButton *>(w)) {
        // Check boxes and radio buttons tell their state by their indicator (the icon
        // measure sees it).
        if (qobject_cast<const QCheckBox *>(w) || qobject_cast<const QRadioButton *>(w))
            return false;
        if (button->isCheckable() && (button->group() || button->autoExclusive())) {
            *selected = button->isChecked();
            return true;
        }
    }
    const QVariant property = w->property("selected");
    if (property.isValid() && property.type() == QVariant::Bool) {
        *selected = property.toBool();
        return true;
    }
    return false;
}

// The unselected neighbours of the selected `w`: the other buttons of its group, else the
// siblings of its class.
QList<QWidget *> unselectedNeighbours(QWidget *w)
{
    QList<QWidget *> candidates;
    const auto *button = qobject_cast<QAbstractButton *>(w);
    if (button && button->isCheckable() && button->group()) {
        for (QAbstractButton *other : button->group()->buttons())
            candidates << other;
    } else if (w->parentWidget()) {
        for (QObject *child : w->parentWidget()->children())
            if (auto *sibling = qobject_cast<QWidget *>(child);
                sibling && sibling->metaObject() == w->metaObject())
                candidates << sibling;
    }
    QList<QWidget *> out;
    for (QWidget *other : qAsConst(candidates)) {
        bool selected = false;
        if (other != w && selectable(other, &selected) && !selected)
            out << other;
    }
    return out;
}

// Whether the whole of `w` shows in `window`, not hidden by a widget over it.
bool showsWhole(QWidget *window, QWidget *w)
{
    if (!shownInWindow(w, window) || !w->isEnabled() || w->width() < 4 || w->height() < 4)
        return false;
    const QRect whole(w->mapTo(window, QPoint(0, 0)), w->size());
    const QRegion visible = w->visibleRegion().translated(whole.topLeft());
    return visible.contains(whole.center()) && !coveredBySibling(window, w, whole.center());
}

// The 3-pixel bands along the four edges of `rect`.
QList<QRect> edgeBands(const QRect &rect)
{
    const int t = qMin(3, qMin(rect.width(), rect.height()) / 4);
    if (t < 1)
        return {};
    return { QRect(rect.left(), rect.top(), rect.width(), t),
        QRect(rect.left(), rect.bottom() - t + 1, rect.width(), t),
        QRect(rect.left(), rect.top(), t, rect.height()),
        QRect(rect.right() - t + 1, rect.top(), t, rect.height()) };
}

StateContrast compareStates(const QImage &picture, QWidget *window, QWidget *selected,
    QWidget *unselected)
{
    StateContrast state;
    state.selected = widgetPath(selected, window);
    state.unselected = widgetPath(unselected, window);
    state.selectedRect = QRect(selected->mapTo(window, QPoint(0, 0)), selected->size());
    state.unselectedRect = QRect(unselected->mapTo(window, QPoint(0, 0)), unselected->size());
    state.selectedBackground = mostFrequentColour(picture, QRegion(state.selectedRect));
    state.unselectedBackground = mostFrequentColour(picture, QRegion(state.unselectedRect));
    state.background = contrastRatio(state.selectedBackground, state.unselectedBackground);
    inkRatio(picture, state.selectedRect, state.selectedBackground, &state.selectedInk);
    inkRatio(picture, state.unselectedRect, state.unselectedBackground, &state.unselectedInk);
    // Inks compare only where both show one; a missing ink is told by the background.
    if (state.selectedInk != state.selectedBackground
        && state.unselectedInk != state.unselectedBackground)
        state.ink = contrastRatio(state.selectedInk, state.unselectedInk);
    const QList<QRect> mine = edgeBands(state.selectedRect);
    const QList<QRect> theirs = edgeBands(state.unselectedRect);
    for (int i = 0; i < mine.size() && i < theirs.size(); ++i)
        state.mark = qMax(state.mark,
            contrastRatio(mostFrequentColour(picture, QRegion(mine.at(i))),
                mostFrequentColour(picture, QRegion(theirs.at(i)))));
    return state;
}

} // namespace

QList<StateContrast> measureStates(QWidget *window)
{
    QList<StateContrast> out;
    if (!window || !window->isVisible())
        return out;
    EffectsOff effectsOff(window);
    const QImage picture = windowPicture(window);
    for (QWidget *w : window->findChildren<QWidget *>()) {
        bool selected = false;
        if (!selectable(w, &selected) || !selected || !showsWhole(window, w))
            continue;
        for (QWidget *other : unselectedNeighbours(w))
            if (showsWhole(window, other) && other->size() == w->size())
                out << compareStates(picture, window, w, other);
    }
    return out;
}

// ---- Boxes of controls and dialogs, scroll handles, toasts ------------------------------

double EdgeContrast::ratio() const
{
    return qMax(fillRatio, edgeRatio);
}

QString EdgeContrast::describe() const
{
    return QStringLiteral("%1:1 (needs %2:1) fill %3 (%4:1), edge %5 (%6:1) on %7 at %8,%9 "
                          "%10x%11 in %12")
        .arg(ratio(), 0, 'f', 2)
        .arg(kEdgeRatio, 0, 'f', 1)
        .arg(fill.name())
        .arg(fillRatio, 0, 'f', 2)
        .arg(edge.name())
        .arg(edgeRatio, 0, 'f', 2)
        .arg(around.name())
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height())
        .arg(widget);
}

namespace {

// The pixels of `shape` (a flag for each pixel of a `size` box, row by row) whose
// 4-neighbourhood leaves it, layer after layer from the outside in: layers[0] the outline,
// layers[1] the line inside it, and so on; what is left after `count` layers comes last.
QList<QVector<QPoint>> peel(const QSize &size, const QVector<bool> &shape, int count)
{
    QVector<bool> in = shape;
    const int w = size.width();
    const int h = size.height();
    const auto inside
        = [&](int x, int y) { return x >= 0 && y >= 0 && x < w && y < h && in[y * w + x]; };
    QList<QVector<QPoint>> layers;
    for (int layer = 0; layer < count; ++layer) {
        QVector<QPoint> outline;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (in[y * w + x]
                    && (!inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1)
                        || !inside(x, y + 1)))
                    outline << QPoint(x, y);
        for (const QPoint &p : qAsConst(outline))
            in[p.y() * w + p.x()] = false;
        layers << outline;
    }
    QVector<QPoint> rest;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (in[y * w + x])
                rest << QPoint(x, y);
    layers << rest;
    return layers;
}

// The most frequent colour of `picture` at `points` (offset by `origin`), and how many of
// them lie in the picture.
QColor mostFrequentAt(const QImage &picture, const QVector<QPoint> &points, const QPoint &origin,
    int *counted = nullptr)
{
    QHash<QRgb, int> counts;
    QRgb best = 0;
    int bestCount = 0;
    int inPicture = 0;
    for (const QPoint &point : points) {
        const QPoint p = point + origin;
        if (!picture.rect().contains(p))
            continue;
        ++inPicture;
        const QRgb pixel = picture.pixel(p);
        const int n = ++counts[pixel];
        if (n > bestCount) {
            bestCount = n;
            best = pixel;
        }
    }
    if (counted)
        *counted = inPicture;
    return QColor::fromRgba(best);
}

// Whether point `p` of a box of `size` lies within `depth` pixels of its border.
bool nearBorder(const QSize &size, const QPoint &p, int depth)
{
    return p.x() < depth || size.width() - 1 - p.x() < depth || p.y() < depth
        || size.height() - 1 - p.y() < depth;
}

// The pixels of `shape` (flags of a `size` box, row by row) joined to those it paints
// within 2 pixels of the border of what it paints: a frame or a fill with what lies on it,
// without what stands free inside a frame.
QVector<bool> fromTheBorder(const QSize &size, const QVector<bool> &shape)
{
    const int w = size.width();
    const int h = size.height();
    QRect bounds;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (shape[y * w + x])
                bounds |= QRect(x, y, 1, 1);
    QVector<bool> joined(shape.size(), false);
    QVector<QPoint> todo;
    for (int y = bounds.top(); y <= bounds.bottom(); ++y)
        for (int x = bounds.left(); x <= bounds.right(); ++x)
            if (shape[y * w + x] && nearBorder(bounds.size(), QPoint(x, y) - bounds.topLeft(), 2)) {
                joined[y * w + x] = true;
                todo << QPoint(x, y);
            }
    while (!todo.isEmpty()) {
        const QPoint p = todo.takeLast();
        for (const QPoint &d : { QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1) }) {
            const QPoint n = p + d;
            if (n.x() < 0 || n.y() < 0 || n.x() >= w || n.y() >= h || joined[n.y() * w + n.x()]
                || !shape[n.y() * w + n.x()])
                continue;
            joined[n.y() * w + n.x()] = true;
            todo << n;
        }
    }
    return joined;
}

// What a widget paints itself, without what lies beneath it: its pixels that it covers at
// least half.
QVector<bool> paintedShape(QWidget *w)
{
    QImage own(w->size(), QImage::Format_ARGB32_Premultiplied);
    own.fill(Qt::transparent);
    w->render(&own, QPoint(), QRegion(), QWidget::DrawChildren);
    QVector<bool> shape(own.width() * own.height(), false);
    for (int y = 0; y < own.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(own.constScanLine(y));
        for (int x = 0; x < own.width(); ++x)
            shape[y * own.width() + x] = qAlpha(line[x]) >= 128;
    }
    return shape;
}

// Whether a painted shape makes a box: a fill over half of its inside (3 pixels in from
// its border), or an edge on every side (on 70 % of the middle half of each side, a pixel
// painted within 5 pixels of it).
bool makesABox(const QSize &size, const QVector<bool> &shape)
{
    const int w = size.width();
    const int h = size.height();
    if (w < 8 || h < 8)
        return false;
    int inner = 0;
    int filled = 0;
    for (int y = 3; y < h - 3; ++y)
        for (int x = 3; x < w - 3; ++x) {
            ++inner;
            filled += shape[y * w + x];
        }
    if (inner > 0 && filled * 2 >= inner)
        return true;
    const int depth = qMin(5, qMin(w, h) / 3);
    const auto side = [&](bool horizontal, bool far) {
        const int length = horizontal ? w : h;
        int positions = 0;
        int edged = 0;
        for (int t = length / 4; t < length - length / 4; ++t) {
            ++positions;
            bool any = false;
            for (int d = 0; d < depth && !any; ++d) {
                const int x = horizontal ? t : (far ? w - 1 - d : d);
                const int y = horizontal ? (far ? h - 1 - d : d) : t;
                any = shape[y * w + x];
            }
            edged += any;
        }
        return positions > 0 && edged * 10 >= positions * 7;
    };
    return side(true, false) && side(true, true) && side(false, false) && side(false, true);
}

} // namespace

bool takesAClick(const QWidget *w)
{
    if (qobject_cast<const QPushButton *>(w) || qobject_cast<const QToolButton *>(w)) {
        // A key of a keyboard picture is read by its legend against its face (the painted
        // items' measure); its neighbours, not what it stands on, lie around it.
        if (const auto *source = dynamic_cast<const PaintedItemSource *>(w))
            for (const PaintedItem &item : source->paintedItems())
                if (item.kind == PaintedItem::Legend)
                    return false;
        return true;
    }
    // A frame or label made clickable (it handles the press itself, or an event filter
    // does) shows it by the pointing hand it sets over itself.
    return qobject_cast<const QFrame *>(w) && !qobject_cast<const QAbstractScrollArea *>(w)
        && w->testAttribute(Qt::WA_SetCursor) && w->cursor().shape() == Qt::PointingHandCursor;
}

namespace {

// The text a clickable control shows: a button's own, or the labels' inside a clickable
// frame (a label's own when it is the clickable one).
QString clickableText(const QWidget *w)
{
    if (const auto *button = qobject_cast<const QAbstractButton *>(w))
        return withoutMnemonic(button->text()).trimmed();
    QStringList texts;
    if (const auto *label = qobject_cast<const QLabel *>(w))
        texts << label->text().trimmed();
    for (const QLabel *label : w->findChildren<QLabel *>())
        if (label->isVisibleTo(w))
            texts << label->text().trimmed();
    texts.removeAll(QString());
    return texts.join(QLatin1Char(' '));
}

// A clickable control (takesAClick) with a text that paints a box of its own, shown whole
// and not beneath another widget; `shape` receives what it paints.
bool boxedButton(QWidget *window, QWidget *button, QVector<bool> *shape)
{
    bool selected = false;
    // A checked button of a group tells its state (the state measure sees it).
    if (!takesAClick(button) || button->window() != window || !shownInWindow(button, window)
        || !button->isEnabled() || button->visibleRegion().isEmpty()
        || clickableText(button).isEmpty() || selectable(button, &selected))
        return false;
    const QRect whole(button->mapTo(window, QPoint(0, 0)), button->size());
    if (!button->visibleRegion().translated(whole.topLeft()).contains(whole.center())
        || coveredBySibling(window, button, whole.center()))
        return false;
    *shape = paintedShape(button);
    return makesABox(button->size(), *shape);
}

// What a widget in `window` stands on: a ring from 2 to 6 pixels around it, inside what its
// parent shows.
QRegion ringAround(QWidget *window, QWidget *w)
{
    const QRect whole(w->mapTo(window, QPoint(0, 0)), w->size());
    QRegion ring = QRegion(whole.adjusted(-6, -6, 6, 6)) - QRegion(whole.adjusted(-1, -1, 1, 1));
    if (QWidget *parent = w->parentWidget(); parent && w != window)
        ring &= parent->visibleRegion().translated(parent->mapTo(window, QPoint(0, 0)));
    return ring;
}

// The style option a scroll bar paints itself from, as the scroll bar fills it.
struct ScrollBarOption : QScrollBar
{
    static QStyleOptionSlider of(const QScrollBar *bar)
    {
        QStyleOptionSlider option;
        (bar->*(&ScrollBarOption::initStyleOption))(&option);
        return option;
    }
};

bool scrolls(QWidget *window, QScrollBar *bar)
{
    if (bar->window() != window || !shownInWindow(bar, window) || !bar->isEnabled()
        || bar->maximum() <= bar->minimum() || bar->visibleRegion().isEmpty() || bar->width() < 2
        || bar->height() < 2)
        return false;
    const QRect whole(bar->mapTo(window, QPoint(0, 0)), bar->size());
    return !coveredBySibling(window, bar, whole.center());
}

bool isToast(const QWidget *w, const QStringList &classNames)
{
    for (const QString &name : classNames)
        if (w->inherits(qPrintable(name)))
            return true;
    return false;
}

} // namespace

EdgeContrast measureEdge(
    const QImage &picture, const QRect &box, const QRegion &around, const QVector<bool> &shape)
{
    EdgeContrast out;
    out.rect = box;
    out.around = mostFrequentColour(picture, around);
    // Its inside, clear of the edge: what shows there, painted by it or through it.
    const QRect inside = box.adjusted(3, 3, -3, -3);
    out.fill = mostFrequentColour(picture, QRegion(inside.isEmpty() ? box : inside));
    out.fillRatio = contrastRatio(out.fill, out.around);
    out.edge = out.fill;
    out.edgeRatio = out.fillRatio;
    if (box.width() < 3 || box.height() < 3)
        return out;
    // The outline of what it paints from its border inwards (not the outlines of a text
    // standing free inside a frame), and the line inside that: the better of the two is
    // its edge.
    const QVector<bool> painted = shape.size() == box.width() * box.height()
        ? fromTheBorder(box.size(), shape)
        : QVector<bool>(box.width() * box.height(), true);
    const QList<QVector<QPoint>> layers = peel(box.size(), painted, 2);
    QRect bounds;
    for (const QPoint &p : layers.first())
        bounds |= QRect(p, QSize(1, 1));
    out.edgeRatio = 0;
    for (int i = 0; i < 2; ++i) {
        QVector<QPoint> line;
        for (const QPoint &p : layers.at(i))
            if (nearBorder(bounds.size(), p - bounds.topLeft(), 6))
                line << p;
        int counted = 0;
        const QColor colour = mostFrequentAt(picture, line, box.topLeft(), &counted);
        if (counted == 0)
            continue;
        const double ratio = contrastRatio(colour, out.around);
        if (ratio > out.edgeRatio) {
            out.edge = QColor(colour.rgb());
            out.edgeRatio = ratio;
        }
    }
    if (out.edgeRatio == 0) {
        out.edge = out.around;
        out.edgeRatio = 1;
    }
    return out;
}

QList<EdgeContrast> measureButtons(QWidget *window)
{
    QList<EdgeContrast> out;
    if (!window || !window->isVisible())
        return out;
    EffectsOff effectsOff(window);
    const QImage picture = windowPicture(window);
    for (QWidget *button : window->findChildren<QWidget *>()) {
        QVector<bool> shape;
        if (!boxedButton(window, button, &shape))
            continue;
        const QRegion around = ringAround(window, button);
        if (around.isEmpty())
            continue;
        const QRect whole(button->mapTo(window, QPoint(0, 0)), button->size());
        EdgeContrast measured = measureEdge(picture, whole, around, shape);
        measured.widget = widgetPath(button, window);
        out << measured;
    }
    return out;
}

QList<IconContrast> measureScrollHandles(QWidget *window)
{
    QList<IconContrast> out;
    if (!window || !window->isVisible())
        return out;
    EffectsOff effectsOff(window);
    const QImage picture = windowPicture(window);
    for (QScrollBar *bar : window->findChildren<QScrollBar *>()) {
        if (!scrolls(window, bar))
            continue;
        const QStyleOptionSlider option = ScrollBarOption::of(bar);
        QStyle *style = bar->style();
        const QPoint offset = bar->mapTo(window, QPoint(0, 0));
        const QRect handle
            = style->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar)
                  .translated(offset);
        QRect groove
            = style->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarGroove, bar)
                  .translated(offset);
        if (groove.isEmpty())
            groove = QRect(offset, bar->size());
        const QRegion visible = bar->visibleRegion().translated(offset);
        const QRegion rest = (QRegion(groove) - QRegion(handle.adjusted(-2, -2, 2, 2))) & visible;
        if (handle.isEmpty() || rest.isEmpty())
            continue;
        IconContrast measured;
        measured.rect = handle;
        measured.widget = widgetPath(bar, window) + QStringLiteral(" (handle)");
        measured.background = mostFrequentColour(picture, rest);
        // The handle's own colour: the most frequent one of its place apart from the groove's
        // (a handle narrower than its place leaves the groove beside it).
        QHash<QRgb, int> counts;
        const QRect r = handle & visible.boundingRect() & picture.rect();
        for (int y = r.top(); y <= r.bottom(); ++y) {
            const QRgb *line = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
            for (int x = r.left(); x <= r.right(); ++x)
                if ((line[x] & 0xffffff) != (measured.background.rgb() & 0xffffff))
                    ++counts[line[x]];
        }
        measured.ink = measured.background;
        int best = 3; // a few antialiased pixels are no handle
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            if (it.value() > best) {
                best = it.value();
                measured.ink = QColor::fromRgb(it.key());
            }
        measured.ratio = contrastRatio(measured.ink, measured.background);
        out << measured;
    }
    return out;
}

namespace {

// The windows of `windows` that show, as the screen stacks them, whatever order they come
// in: a window over the one it belongs to, a window kept on top, a dialog or tool window
// over a plain one, the active one over the others (menus and tool tips left out).
QList<QWidget *> stacked(const QList<QWidget *> &windows)
{
    struct Place
    {
        int depth;
        bool onTop;
        bool plain;
        bool active;
        QWidget *window;
    };
    QList<Place> shown;
    for (QWidget *w : windows) {
        if (!w || !w->isWindow() || !w->isVisible() || w->size().isEmpty()
            || w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip)
            continue;
        int depth = 0;
        for (QWidget *p = w->parentWidget(); p; p = p->window()->parentWidget())
            ++depth;
        shown << Place { depth, bool(w->windowFlags() & Qt::WindowStaysOnTopHint),
            w->windowType() == Qt::Window, w->isActiveWindow(), w };
    }
    std::sort(shown.begin(), shown.end(), [](const Place &a, const Place &b) {
        if (a.onTop != b.onTop)
            return b.onTop;
        if (a.depth != b.depth)
            return a.depth < b.depth;
        if (a.plain != b.plain)
            return a.plain;
        if (a.active != b.active)
            return b.active;
        return a.window->geometry().topLeft().manhattanLength()
            < b.window->geometry().topLeft().manhattanLength();
    });
    QList<QWidget *> out;
    for (const Place &place : qAsConst(shown))
        out << place.window;
    return out;
}

} // namespace

QList<EdgeContrast> measureDialogs(const QList<QWidget *> &windows)
{
    QList<EdgeContrast> out;
    const QList<QWidget *> order = stacked(windows);
    QRect all;
    for (QWidget *w : order)
        all |= w->geometry();
    if (all.isEmpty())
        return out;
    QImage screen(all.size(), QImage::Format_RGB32);
    screen.fill(Qt::black);
    QRegion covered;
    for (QWidget *w : order) {
        const QRect place = w->geometry().translated(-all.topLeft());
        // The window as it paints itself, its see-through parts and what its mask leaves
        // out over what lies beneath, as a compositing desktop shows it.
        QImage own;
        {
            EffectsOff effectsOff(w);
            own = w->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        }
        if (!w->mask().isEmpty()) {
            QPainter clear(&own);
            clear.setCompositionMode(QPainter::CompositionMode_Clear);
            clear.setClipRegion(QRegion(own.rect()) - w->mask());
            clear.fillRect(own.rect(), Qt::transparent);
        }
        QVector<bool> shape(own.width() * own.height());
        for (int y = 0; y < own.height(); ++y)
            for (int x = 0; x < own.width(); ++x)
                shape[y * own.width() + x] = qAlpha(own.pixel(x, y)) >= 128;
        {
            QPainter painter(&screen);
            painter.drawImage(place.topLeft(), own);
        }
        // The ring around it shows the windows beneath.
        const QRegion ring
            = (QRegion(place.adjusted(-6, -6, 6, 6)) - QRegion(place.adjusted(-1, -1, 1, 1)))
            & covered;
        if (qobject_cast<QDialog *>(w) && !ring.isEmpty() && own.size() == place.size()) {
            EdgeContrast measured = measureEdge(screen, place, ring, shape);
            measured.rect = w->geometry();
            measured.widget = widgetPath(w, w);
            out << measured;
        }
        covered += place;
    }
    return out;
}

Coverage dialogCoverage(const QList<QWidget *> &windows)
{
    Coverage dialogs { QStringLiteral("dialogs") };
    QRegion covered;
    for (QWidget *w : stacked(windows)) {
        const QRect place = w->geometry();
        if (qobject_cast<QDialog *>(w)
            && !((QRegion(place.adjusted(-6, -6, 6, 6)) - QRegion(place.adjusted(-1, -1, 1, 1)))
                & covered)
                    .isEmpty())
            ++dialogs.offered;
        covered += place;
    }
    dialogs.measured = measureDialogs(windows).size();
    return dialogs;
}

QString SeeThrough::describe() const
{
    return QStringLiteral("%1 of %2 pixels of its body see-through (alpha down to %3 of 255, "
                          "needs opaque): %4 shows through on its fill %5 at %6:1, at %7,%8 "
                          "%9x%10 in %11")
        .arg(translucent)
        .arg(body)
        .arg(lowestAlpha)
        .arg(beneath.name(), fill.name())
        .arg(shows, 0, 'f', 2)
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height())
        .arg(widget);
}

QList<SeeThrough> measureToasts(QWidget *window, const QStringList &classNames)
{
    QList<SeeThrough> out;
    if (!window || !window->isVisible())
        return out;
    // As it shows fully faded in.
    EffectsOff effectsOff(window);
    const QImage picture = windowPicture(window);
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    for (QWidget *w : qAsConst(widgets)) {
        if (!isToast(w, classNames) || w->window() != window || !shownInWindow(w, window)
            || w->visibleRegion().isEmpty() || w->width() < 6 || w->height() < 6)
            continue;
        QImage own(w->size(), QImage::Format_ARGB32_Premultiplied);
        own.fill(Qt::transparent);
        w->render(&own, QPoint(), QRegion(), QWidget::DrawChildren);
        const QPoint offset = w->mapTo(window, QPoint(0, 0));
        // The body: what it paints at all, less a 2-pixel rim of soft edges.
        QVector<bool> shape(own.width() * own.height(), false);
        for (int y = 0; y < own.height(); ++y)
            for (int x = 0; x < own.width(); ++x)
                shape[y * own.width() + x] = qAlpha(own.pixel(x, y)) > 0;
        const QVector<QPoint> body = peel(own.size(), shape, 2).last();
        SeeThrough measured;
        measured.widget = widgetPath(w, window);
        measured.rect = QRect(offset, w->size());
        measured.body = body.size();
        if (body.isEmpty())
            continue;
        // Its own fill: the most frequent colour it paints itself; its text and pictures
        // are the rest.
        const QRgb ownFill = mostFrequentAt(own, body, QPoint()).rgba();
        const QRegion visible = w->visibleRegion();
        QVector<QPoint> fillPixels;
        for (const QPoint &p : body) {
            const QRgb pixel = own.pixel(p);
            if (qAlpha(pixel) < 255) {
                ++measured.translucent;
                measured.lowestAlpha = qMin(measured.lowestAlpha, qAlpha(pixel));
            }
            if (pixel == ownFill && visible.contains(p))
                fillPixels << p;
        }
        measured.fill = QColor(
            mostFrequentAt(picture, fillPixels.isEmpty() ? body : fillPixels, offset).rgb());
        measured.beneath = measured.fill;
        // What shows through where it paints its fill: the strongest pixel there.
        for (const QPoint &point : qAsConst(fillPixels)) {
            const QPoint p = point + offset;
            if (!picture.rect().contains(p))
                continue;
            const QColor pixel = QColor::fromRgb(picture.pixel(p));
            const double ratio = contrastRatio(pixel, measured.fill);
            if (ratio > measured.shows) {
                measured.shows = ratio;
                measured.beneath = pixel;
            }
        }
        out << measured;
    }
    return out;
}

QString ToastOverText::describe() const
{
    return QStringLiteral("covers %1 of the %2 pixels (%3 %) of the %4 \"%5\" and comes within "
                          "%6 px of %7 more (needs none) at %8,%9 %10x%11, toast at %12,%13 "
                          "%14x%15 %16 over %17")
        .arg(covered)
        .arg(ink)
        .arg(share() * 100, 0, 'f', 1)
        .arg(heading ? QStringLiteral("heading") : QStringLiteral("text"), text)
        .arg(kToastGap)
        .arg(near)
        .arg(textRect.x())
        .arg(textRect.y())
        .arg(textRect.width())
        .arg(textRect.height())
        .arg(toastRect.x())
        .arg(toastRect.y())
        .arg(toastRect.width())
        .arg(toastRect.height())
        .arg(toast, widget);
}

QList<ToastOverText> measureToastsOverText(QWidget *window, const QStringList &classNames)
{
    QList<ToastOverText> out;
    if (!window || !window->isVisible())
        return out;
    QList<QWidget *> toasts;
    for (QWidget *w : window->findChildren<QWidget *>())
        if (isToast(w, classNames) && w->window() == window && shownInWindow(w, window)
            && !w->visibleRegion().isEmpty() && w->width() >= 6 && w->height() >= 6)
            toasts << w;
    if (toasts.isEmpty())
        return out;
    // As they show fully faded in: what each paints, in the window.
    EffectsOff effectsOff(window);
    struct Toast
    {
        QWidget *widget;
        QRect rect;
        QImage own;
    };
    QList<Toast> shown;
    for (QWidget *w : qAsConst(toasts)) {
        QImage own(w->size(), QImage::Format_ARGB32_Premultiplied);
        own.fill(Qt::transparent);
        w->render(&own, QPoint(), QRegion(), QWidget::DrawChildren);
        shown << Toast { w, QRect(w->mapTo(window, QPoint(0, 0)), w->size()), own };
    }
    // The window as it shows with the toasts away: the texts they lie over, whole.
    for (QWidget *w : qAsConst(toasts))
        w->hide();
    const QImage picture = windowPicture(window);
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *w : qAsConst(widgets)) {
        if (!shownInWindow(w, window) || (w->isWindow() && w != window))
            continue;
        const QRegion visible = w->visibleRegion();
        if (visible.isEmpty())
            continue;
        const QPoint offset = w->mapTo(window, QPoint(0, 0));
        const QRegion visibleInWindow = visible.translated(offset);
        TextRecordingDevice device(window->size());
        {
            QPainter painter(&device);
            w->render(&painter, offset, QRegion(), QWidget::RenderFlags());
        }
        for (const PaintedText &t : qAsConst(device.texts())) {
            const QRect area = t.rect.toAlignedRect() & visibleInWindow.boundingRect();
            const QPoint centre = t.rect.center().toPoint();
            if (area.width() < 2 || area.height() < 2 || !visibleInWindow.contains(centre)
                || coveredBySibling(window, w, centre))
                continue;
            for (const Toast &toast : qAsConst(shown)) {
                const QRect reach
                    = toast.rect.adjusted(-kToastGap, -kToastGap, kToastGap, kToastGap);
                if (!reach.intersects(area))
                    continue;
                const QColor background = backgroundOf(picture, area, visibleInWindow);
                ToastOverText measured;
                measured.toast = widgetPath(toast.widget, window);
                measured.widget = widgetPath(w, window);
                measured.text = t.text;
                measured.toastRect = toast.rect;
                measured.textRect = area;
                measured.heading = QFontInfo(t.font).pixelSize() >= 16;
                const QRect r = area & picture.rect();
                for (int y = r.top(); y <= r.bottom(); ++y) {
                    for (int x = r.left(); x <= r.right(); ++x) {
                        if (contrastRatio(QColor::fromRgb(picture.pixel(x, y)), background) < 1.5)
                            continue;
                        ++measured.ink;
                        const QPoint p(x, y);
                        if (toast.rect.contains(p)
                            && qAlpha(toast.own.pixel(p - toast.rect.topLeft())) >= 128)
                            ++measured.covered;
                        else if (reach.contains(p))
                            ++measured.near;
                    }
                }
                if (measured.covered > 0 || measured.near > 0)
                    out << measured;
            }
        }
    }
    for (QWidget *w : qAsConst(toasts))
        w->show();
    return out;
}

// ---- What the checks were offered and measured --------------------------------------

QList<Coverage> coverage(QWidget *window)
{
    Coverage texts { QStringLiteral("texts") };
    Coverage painted { QStringLiteral("painted") };
    Coverage icons { QStringLiteral("icons") };
    Coverage states { QStringLiteral("states") };
    Coverage buttons { QStringLiteral("buttons") };
    Coverage handles { QStringLiteral("handles") };
    Coverage toasts { QStringLiteral("toasts") };
    if (!window || !window->isVisible())
        return { texts, painted, icons, states, buttons, handles, toasts };
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *w : qAsConst(widgets)) {
        if (!shownInWindow(w, window) || (w->isWindow() && w != window)
            || w->visibleRegion().isEmpty())
            continue;
        // Beneath something else (the dimming behind a dialog): not what the screen shows.
        const QRect whole(w->mapTo(window, QPoint(0, 0)), w->size());
        if (isToast(w, { QStringLiteral("CbNotice") }) && w->window() == window && w->width() >= 6
            && w->height() >= 6)
            ++toasts.offered;
        if (w != window && coveredBySibling(window, w, whole.center()))
            continue;
        if (const auto *source = dynamic_cast<const PaintedItemSource *>(w))
            painted.offered += source->paintedItems().size();
        if (!w->isEnabled())
            continue;
        if (showsItsText(w) && !ownTexts(w).join(QString()).trimmed().isEmpty())
            ++texts.offered;
        if (auto *button = qobject_cast<QAbstractButton *>(w);
            button && withoutMnemonic(button->text()).trimmed().isEmpty()
            && (!button->icon().isNull() || sheetGivesPicture(button)))
            ++icons.offered;
        bool selected = false;
        if (selectable(w, &selected) && selected && showsWhole(window, w)) {
            for (QWidget *other : unselectedNeighbours(w))
                if (showsWhole(window, other) && other->size() == w->size())
                    ++states.offered;
        }
        QVector<bool> shape;
        if (boxedButton(window, w, &shape))
            ++buttons.offered;
        if (auto *bar = qobject_cast<QScrollBar *>(w); bar && scrolls(window, bar))
            ++handles.offered;
    }
    texts.measured = measureTexts(window).size();
    paintedItemFaults(window, &painted.measured);
    icons.measured = measureIcons(window).size();
    states.measured = measureStates(window).size();
    buttons.measured = measureButtons(window).size();
    handles.measured = measureScrollHandles(window).size();
    toasts.measured = measureToasts(window).size();
    return { texts, painted, icons, states, buttons, handles, toasts };
}

// ---- Items widgets paint themselves -------------------------------------------------

QString PaintedItemFault::describe() const
{
    QString what;
    if (why == QLatin1String("contrast") || why == QLatin1String("invisible"))
        what = QStringLiteral("%1:1 (needs %2:1) %3 on %4")
                   .arg(ratio, 0, 'f', 2)
                   .arg(needed, 0, 'f', 1)
                   .arg(ink.name(), background.name());
    else if (why == QLatin1String("small"))
        what = QStringLiteral("%1 pt (needs %2 pt)").arg(pointSize).arg(kSmallestPointSize);
    else
        what = QStringLiteral("needs %1 px, has %2 px").arg(width).arg(room);
    return QStringLiteral("%1 %2 %3 \"%4\" at %5,%6 in %7")
        .arg(why, what, kind, QString(text).replace(QLatin1Char('\n'), QLatin1String("\\n")))
        .arg(rect.x())
        .arg(rect.y())
        .arg(widget);
}

QList<PaintedItemFault> paintedItemFaults(QWidget *window, int *measured)
{
    QList<PaintedItemFault> out;
    if (measured)
        *measured = 0;
    if (!window || !window->isVisible())
        return out;
    EffectsOff effectsOff(window);
    const QImage picture = windowPicture(window);
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *w : qAsConst(widgets)) {
        const auto *source = dynamic_cast<const PaintedItemSource *>(w);
        if (!source || !shownInWindow(w, window) || (w->isWindow() && w != window))
            continue;
        const QRegion visible = w->visibleRegion();
        if (visible.isEmpty())
            continue;
        const QPoint offset = w->mapTo(window, QPoint(0, 0));
        const QRegion visibleInWindow = visible.translated(offset);
        for (const PaintedItem &item : source->paintedItems()) {
            const QRect rect = item.rect.translated(offset) & visibleInWindow.boundingRect();
            if (rect.width() < 2 || rect.height() < 2 || !visibleInWindow.contains(rect.center())
                || coveredBySibling(window, w, rect.center()))
                continue;
            PaintedItemFault fault;
            fault.kind = item.kind == PaintedItem::Legend ? QStringLiteral("legend")
                : item.kind == PaintedItem::Icon          ? QStringLiteral("icon")
                                                          : QStringLiteral("text");
            fault.text = item.elided && !item.shown.isEmpty() ? item.shown : item.text;
            fault.rect = rect;
            fault.widget = widgetPath(w, window);
            // A legend against its key's face, the rest against what is around them.
            const QRegion ring
                = (QRegion(rect.adjusted(-3, -3, 3, 3)) - QRegion(rect)) & visibleInWindow;
            fault.background = item.kind == PaintedItem::Legend || ring.isEmpty()
                ? mostFrequentColour(picture, visibleInWindow)
                : mostFrequentColour(picture, ring);
            fault.ratio = inkRatio(picture, rect, fault.background, &fault.ink);
            fault.needed = item.kind == PaintedItem::Text ? neededRatio(item.font) : 3.0;
            if (measured)
                ++*measured;
            // An item drawn in its background's own colour is there and cannot be seen.
            if (fault.ratio + 1e-9 < fault.needed) {
                PaintedItemFault low = fault;
                low.why = fault.ink == fault.background ? QStringLiteral("invisible")
                                                        : QStringLiteral("contrast");
                out << low;
            }
            if (item.kind == PaintedItem::Icon)
                continue;
            qreal points = item.font.pointSizeF();
            if (points <= 0 && item.font.pixelSize() > 0)
                points = item.font.pixelSize() * 72.0 / 96.0;
            if (points > 0 && points + 1e-9 < kSmallestPointSize) {
                PaintedItemFault small = fault;
                small.why = QStringLiteral("small");
                small.pointSize = points;
                out << small;
            }
            if (!item.elided)
                continue;
            PaintedItemFault elided = fault;
            elided.text = item.text;
            elided.width = QFontMetrics(item.font).horizontalAdvance(item.text);
            elided.room = qMax(item.room, item.rect.width());
            if (elided.width <= item.room) {
                elided.why = QStringLiteral("elided with room");
                out << elided;
            } else if (item.toolTip != item.text) {
                elided.why = QStringLiteral("elided without tool tip");
                out << elided;
            }
        }
    }
    return out;
}

QList<PaintedText> lowContrastTexts(QWidget *window)
{
    QList<PaintedText> low;
    for (const PaintedText &t : measureTexts(window))
        if (t.ratio + 1e-9 < t.needed)
            low << t;
    return low;
}

void paintEveryState(QWidget *window)
{
    if (!window)
        return;
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *w : qAsConst(widgets)) {
        if (w->size().isEmpty())
            continue;
        for (bool hover : { false, true }) {
            const bool was = w->testAttribute(Qt::WA_UnderMouse);
            w->setAttribute(Qt::WA_UnderMouse, hover);
            TextRecordingDevice device(w->size());
            QPainter painter(&device);
            w->render(&painter, QPoint(), QRegion(), QWidget::RenderFlags());
            painter.end();
            w->setAttribute(Qt::WA_UnderMouse, was);
        }
    }
    // Qt paints a hidden widget by laying its window out as if the widget showed, and leaves
    // the layouts only invalidated: lay them out again as they are, so that what is measured
    // next is what the user sees.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

// ---- Style sheet warnings -----------------------------------------------------------------

namespace {

QMutex g_mutex;
QStringList g_warnings;
QtMessageHandler g_previous = nullptr;
int g_instances = 0;

void collect(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && CssWarnings::isCssWarning(message)) {
        QMutexLocker lock(&g_mutex);
        g_warnings << message;
    }
    if (g_previous)
        g_previous(type, context, message);
}

} // namespace

CssWarnings::CssWarnings()
{
    if (g_instances++ == 0)
        g_previous = qInstallMessageHandler(collect);
}

CssWarnings::~CssWarnings()
{
    if (--g_instances == 0)
        qInstallMessageHandler(g_previous);
}

QStringList CssWarnings::take()
{
    QMutexLocker lock(&g_mutex);
    QStringList out;
    out.swap(g_warnings);
    return out;
}

bool CssWarnings::isCssWarning(const QString &message)
{
    return message.contains(QLatin1String("QCssParser"))
        || message.startsWith(QLatin1String("Could not parse stylesheet"))
        || message.startsWith(QLatin1String("Could not parse application stylesheet"))
        || message.contains(QLatin1String("Specified color without alpha value"));
}

} // namespace screencheck
