/*
 * Builds the speech-bubble popup window. The constructor sets up a translucent frameless tool
 * window with a drop shadow and reads the theme. applyTheme derives the fill colour and an edge
 * colour that stands out from the fill and from the backdrop. bubblePath gives one outline that
 * paintEvent draws and that fitToDesktop turns into a window mask when no compositor runs.
 * fitToDesktop chooses between mask and shadow on every show, and is run again on resize, arrow
 * position or arrow length changes only while masked.
 */
#include "arrowwidget.h"

#include "compositor.h"
#include "ddatamanager.h"
#include "widgetstyles.h"

#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QPainter>

ArrowWidget::ArrowWidget(int arrowDirection, QWidget *parent)
    : QDialog(parent)
    , m_arrowDirection(arrowDirection)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool);
    setWindowOpacity(0.9);

    m_shadow = new QGraphicsDropShadowEffect(this);
    m_shadow->setOffset(0, 0);
    m_shadow->setColor(Qt::gray);
    m_shadow->setBlurRadius(15);
    setGraphicsEffect(m_shadow);

    // The widget filters its own events, so eventFilter sees its WindowDeactivate and hides the
    // popup.
    installEventFilter(this);
    applyTheme();
}

void ArrowWidget::applyTheme()
{
    const ThemeColorInfo theme = DDataManager::getInstance()->getThemeColorInfo();
    m_backgroundColor = WidgetStyles::themeColor(theme.AllBgColor, 255);
    // Unless setBackdrop gave colours, the edge is tested against the main widget and device
    // centre backgrounds.
    const QStringList backdrop = m_backdrop.isEmpty()
        ? QStringList { WidgetStyles::rgbText(theme.MainWidgetBgColor),
              WidgetStyles::rgbText(theme.DeviceCenterBgColor) }
        : m_backdrop;
    m_edgeColor = WidgetStyles::themeColor(edgeColorFor(theme, backdrop));
    update();
}

QString ArrowWidget::edgeColorFor(const ThemeColorInfo &theme, const QStringList &backdrop)
{
    // Against the fill, and against what lies beneath where the fill does not stand out
    // from it already.
    const QString fill = WidgetStyles::rgbText(theme.AllBgColor);
    QStringList against { fill };
    for (const QString &beneath : backdrop)
        if (WidgetStyles::contrast(fill, beneath) < 3.0)
            against << beneath;
    return WidgetStyles::frameColor(theme.TextDefaultColor, against, 3.0);
}

void ArrowWidget::setBackdrop(const QStringList &colors)
{
    m_backdrop = colors;
    applyTheme();
}

void ArrowWidget::setArrowLength(int length)
{
    // A zero or negative length becomes 1. Only direction 1 draws an arrow of this length, so only
    // its bottom margin follows it, keeping the content above the arrow.
    m_arrowLength = qMax(1, length);
    if (layout() && m_arrowDirection == 1) {
        QMargins margins = layout()->contentsMargins();
        margins.setBottom(m_arrowLength);
        layout()->setContentsMargins(margins);
    }
    if (m_masked)
        fitToDesktop();
    update();
}

void ArrowWidget::setSize(int width, int height)
{
    setFixedSize(width, height);
}

void ArrowWidget::setArrowPos(int x)
{
    m_arrowPos = x;
    if (m_masked)
        fitToDesktop();
}

void ArrowWidget::fitToDesktop()
{
    // Decided afresh on each call. With a compositor the shadow is turned on and any earlier mask
    // is cleared.
    m_masked = !Compositor::instance().isCompositing();
    m_shadow->setEnabled(!m_masked);
    if (m_masked)
        setMask(QRegion(bubblePath(m_arrowDirection, m_arrowPos, width(), height(), m_arrowLength)
                            .toFillPolygon()
                            .toPolygon(),
            Qt::WindingFill));
    else
        clearMask();
}

void ArrowWidget::showEvent(QShowEvent *event)
{
    // Mask and shadow are set before the base handling shows the window.
    fitToDesktop();
    QDialog::showEvent(event);
}

void ArrowWidget::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    if (m_masked)
        fitToDesktop();
}

void ArrowWidget::setContentWidget(QWidget *content)
{
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    // The 25 on top for direction 0 leaves room for the arrow, which spans y 15 to 25. For
    // direction 1 the bottom margin equals the arrow length.
    layout->setContentsMargins(
        15, m_arrowDirection == 0 ? 25 : 15, 15, m_arrowDirection == 1 ? m_arrowLength : 15);
    layout->addWidget(content);
}

QPainterPath ArrowWidget::bubblePath(int direction, int a, int w, int h, int arrowLength)
{
    QPainterPath path;
    if (direction == 0) {
        // Example w=200, h=100: the body spans y 25 to 85. The arrow's base runs from a to a+15 at
        // y 25 and its tip is at (a+7, 15).
        path.addRoundedRect(QRectF(15, 25, w - 30, h - 40), 5, 5);
        QPainterPath arrow;
        arrow.moveTo(a, 25);
        arrow.lineTo(a + 7, 15);
        arrow.lineTo(a + 15, 25);
        arrow.closeSubpath();
        path = path.united(arrow);
    } else {
        // Example w=200, h=100, length 15: the body spans y 15 to 85 and the tip touches the
        // window's bottom at y 100. A direction other than 0 or 1 gets no arrow and a 15 margin on
        // every side.
        const int bottom = direction == 1 ? arrowLength : 15;
        path.addRoundedRect(QRectF(15, 15, w - 30, h - 15 - bottom), 5, 5);
        if (direction == 1) {
            QPainterPath arrow;
            arrow.moveTo(a, h - bottom);
            arrow.lineTo(a + 7, h);
            arrow.lineTo(a + 15, h - bottom);
            arrow.closeSubpath();
            path = path.united(arrow);
        }
    }
    return path;
}

bool ArrowWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this && event->type() == QEvent::WindowDeactivate)
        hide();
    // The event is not swallowed; it still goes through normal handling after the hide.
    return QDialog::eventFilter(watched, event);
}

void ArrowWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Without a compositor the mask gives the shape; a soft edge would blend with the black
    // the window system puts behind a translucent window.
    // The edge: drawn on the outline twice its width, the half outside the mask cut away.
    const QPainterPath path
        = bubblePath(m_arrowDirection, m_arrowPos, width(), height(), m_arrowLength);
    if (m_masked) {
        // The whole rectangle is filled because the mask already clips it to the bubble.
        painter.fillRect(rect(), m_backgroundColor);
        painter.setPen(QPen(m_edgeColor, 4));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
        return;
    }
    // With a compositor the corners stay transparent, so the path is filled with antialiasing and
    // a 2-wide pen.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_edgeColor, 2));
    painter.setBrush(m_backgroundColor);
    painter.drawPath(path);
}
