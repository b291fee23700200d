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

    installEventFilter(this);
    applyTheme();
}

void ArrowWidget::applyTheme()
{
    m_backgroundColor = WidgetStyles::themeColor(
        DDataManager::getInstance()->getThemeColorInfo().AllBgColor, 255);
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
    m_masked = !Compositor::instance().isCompositing();
    m_shadow->setEnabled(!m_masked);
    if (m_masked)
        setMask(QRegion(
            bubblePath(m_arrowDirection, m_arrowPos, width(), height()).toFillPolygon().toPolygon(),
            Qt::WindingFill));
    else
        clearMask();
}

void ArrowWidget::showEvent(QShowEvent *event)
{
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
    layout->setContentsMargins(15, m_arrowDirection == 0 ? 25 : 15, 15, 15);
    layout->addWidget(content);
}

QPainterPath ArrowWidget::bubblePath(int direction, int a, int w, int h)
{
    QPainterPath path;
    if (direction == 0) {
        path.addRoundedRect(QRectF(15, 25, w - 30, h - 40), 5, 5);
        QPainterPath arrow;
        arrow.moveTo(a, 25);
        arrow.lineTo(a + 7, 15);
        arrow.lineTo(a + 15, 25);
        arrow.closeSubpath();
        path = path.united(arrow);
    } else {
        path.addRoundedRect(QRectF(15, 15, w - 30, h - 30), 5, 5);
        if (direction == 1) {
            QPainterPath arrow;
            arrow.moveTo(a, h - 15);
            arrow.lineTo(a + 7, h);
            arrow.lineTo(a + 15, h - 15);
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
    return QDialog::eventFilter(watched, event);
}

void ArrowWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Without a compositor the mask gives the shape; a soft edge would blend with the black
    // the window system puts behind a translucent window.
    if (m_masked) {
        painter.fillRect(rect(), m_backgroundColor);
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_backgroundColor);
    painter.drawPath(bubblePath(m_arrowDirection, m_arrowPos, width(), height()));
}
