/*
 * Draws one palette swatch as a 12x12 pixmap label and turns left and right presses into signals.
 * redraw fills the pixmap with the colour and adds a 1 px outline when outlineColor says the
 * swatch does not stand out enough from its background. It runs on construction and on each real
 * background change. The same file builds the delete popup's content: one button whose click is
 * forwarded as sigDeleteBasicColor.
 */
#include "basiccoloritem.h"

#include "widgetstyles.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

BasicColorItem::BasicColorItem(const QColor &color, QWidget *parent)
    : QLabel(parent)
    , m_color(color)
{
    setFixedSize(12, 12);
    setFocusPolicy(Qt::NoFocus);
    redraw();
}

void BasicColorItem::setBackground(const QString &background)
{
    // The same background again skips the repaint.
    if (background == m_background)
        return;
    m_background = background;
    redraw();
}

QColor BasicColorItem::outlineColor(const QColor &swatch, const QString &background)
{
    const QString colour
        = QStringLiteral("%1,%2,%3").arg(swatch.red()).arg(swatch.green()).arg(swatch.blue());
    // No background, or a contrast of at least 3:1, means no outline; an invalid QColor signals
    // that.
    if (background.isEmpty() || WidgetStyles::contrast(colour, background) >= 3.0)
        return QColor();
    // WidgetStyles::frameColor is asked for a colour from the swatch that reaches 3:1 against the
    // background.
    return WidgetStyles::themeColor(WidgetStyles::frameColor(colour, { background }, 3.0));
}

void BasicColorItem::redraw()
{
    QPixmap pixmap(12, 12);
    pixmap.fill(m_color);
    const QColor outline = outlineColor(m_color, m_background);
    if (outline.isValid()) {
        QPainter painter(&pixmap);
        painter.setPen(outline);
        // A 1 px pen draws one pixel beyond the rectangle's width, so shrinking it by 1 keeps all
        // four edges inside 0..11.
        painter.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
    }
    setPixmap(pixmap);
}

void BasicColorItem::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
}

void BasicColorItem::mousePressEvent(QMouseEvent *event)
{
    // Middle and other buttons emit nothing.
    if (event->button() == Qt::LeftButton)
        emit itemClickedSignal(m_color);
    else if (event->button() == Qt::RightButton)
        emit sigBasicColorItemMouseRightButtonPress();
}

void BasicColorItem::enterEvent(QEvent *)
{
    emit sigBasicColorItemMouseEnter();
    // Only the signal matters here; the pixmap does not change on hover.
    update();
}

void BasicColorItem::leaveEvent(QEvent *)
{
    emit sigBasicColorItemMouseLeave();
    update();
}

deleteBasicColorItemTool::deleteBasicColorItemTool(QWidget *parent)
    : QWidget(parent)
    , m_button(new QPushButton(this))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_button);
    m_button->setObjectName(QStringLiteral("pushButton_DeleteColor"));
    m_button->setFixedSize(18, 18);
    m_button->setFocusPolicy(Qt::NoFocus);
    m_button->setStyleSheet(QStringLiteral(
        "QPushButton{border:none;border-image:url(:/images/macro/deleteDef.png);}"
        "QPushButton:hover,QPushButton:pressed{border-image:url(:/images/macro/deleteSel.png);}"));
    // The tool only relays the click; deciding which swatch to remove is left to the palette.
    connect(m_button, &QPushButton::clicked, this, &deleteBasicColorItemTool::sigDeleteBasicColor);
}
