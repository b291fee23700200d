#include "screencheck.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGraphicsEffect>
#include <QHash>
#include <QImage>
#include <QLineEdit>
#include <QMutex>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QTextItem>
#include <QWidget>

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

// The most frequent colour of the pixels of `region`.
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
            out << t;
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
