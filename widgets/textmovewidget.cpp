/*
 * Runs a marquee: a child label carries the text, and updatePos, driven by a timer that showEvent
 * starts and hideEvent stops, moves it by m_step pixels along x on row m_y. setText resets the
 * starting x for the move style; setTextFont and resizeEvent recompute the vertical centre. With
 * hover-stop on, hovering pauses the motion and underlines the text.
 */
#include "textmovewidget.h"

#include "ddatamanager.h"
#include "widgetstyles.h"

#include <QLabel>
#include <QTimer>

TextMoveWidget::TextMoveWidget(QWidget *parent)
    : QWidget(parent)
{
    // The background is filled from the palette that setBackground sets; its default colour has
    // alpha 0.
    setAutoFillBackground(true);
    m_label = new QLabel(this);
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setForeground(m_foreground);
    setBackground(m_background);

    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &TextMoveWidget::updatePos);
    m_timer->setInterval(m_interval);
    // Started when the widget is shown: a hidden marquee costs nothing.
}

TextMoveWidget::~TextMoveWidget()
{
    if (m_timer->isActive())
        m_timer->stop();
}

void TextMoveWidget::applyTheme()
{
    const ThemeColorInfo theme = DDataManager::getInstance()->getThemeColorInfo();
    // Only the family comes from the theme; the current point size is kept.
    setTextFont(theme.TextFont, font().pointSize());
    setForeground(WidgetStyles::themeColor(theme.TextCheckedColor));
}

bool TextMoveWidget::isMoving() const
{
    return m_timer->isActive();
}

void TextMoveWidget::setText(const QString &text)
{
    m_text = text;
    m_label->setText(text);
    // Sized in its own type, which its style sheet sets when it is polished.
    m_label->ensurePolished();
    m_label->adjustSize();
    // Starting x per style: Swing at the left edge, LeftToRight just off the left edge,
    // RightToLeft at the widget's current right edge.
    if (m_moveStyle == Swing)
        m_x = 0;
    else if (m_moveStyle == LeftToRight)
        m_x = -m_label->width();
    else if (m_moveStyle == RightToLeft)
        m_x = width();
}

void TextMoveWidget::setTextFont(const QString &textFont, int textFontSize)
{
    QFont f(textFont);
    f.setPointSize(textFontSize);
    setFont(f);
    // A style sheet font wins over the label's own font; it is kept in m_labelSheet so that
    // setLabelUnderline can extend it.
    m_labelSheet = QStringLiteral("font-weight:bold;font-size:%1pt;font-family:\"%2\";")
                       .arg(textFontSize)
                       .arg(textFont);
    m_label->setStyleSheet(m_labelSheet);
    m_label->ensurePolished();
    m_label->adjustSize();
    // Centres by the widget's font height: a widget 30 px high with a 16 px font gives y 7.
    m_y = (height() - fontMetrics().height()) / 2;
}

void TextMoveWidget::setStep(int step)
{
    m_step = step;
}

void TextMoveWidget::setInterval(int interval)
{
    m_interval = interval;
    m_timer->setInterval(interval);
}

void TextMoveWidget::setMouseHoverStop(bool mouseHoverStop)
{
    m_mouseHoverStop = mouseHoverStop;
}

void TextMoveWidget::setMoveStyle(MoveStyle moveStyle)
{
    m_moveStyle = moveStyle;
}

void TextMoveWidget::setForeground(const QColor &foreground)
{
    m_foreground = foreground;
    QPalette p = m_label->palette();
    p.setColor(QPalette::WindowText, foreground);
    m_label->setPalette(p);
}

void TextMoveWidget::setBackground(const QColor &background)
{
    m_background = background;
    QPalette p = palette();
    p.setColor(QPalette::Window, background);
    setPalette(p);
}

void TextMoveWidget::updatePos()
{
    // Pauses only when hover-stop is on; the position is kept for when the mouse leaves.
    if (m_mouseHoverStop && m_hovered)
        return;
    // The label as wide as it shows its text, in its own type (an Arabic text shows wider
    // there than the widget's font measures it).
    const int w = m_label->width();
    const int W = width();
    switch (m_moveStyle) {
    case Swing:
        // Wider text turns left once its left end is 10 px inside the widget, and turns right once
        // its right end is 10 px in from the right edge. Example: W 100 and w 160 turn at x >= 10
        // and at x <= -70.
        if (w > W) {
            if (m_x >= 10)
                m_movingRight = false;
            else if (m_x <= W - w - 10)
                m_movingRight = true;
        } else {
            // Text that fits bounces between the two edges.
            if (m_x + w > W)
                m_movingRight = false;
            else if (m_x <= 0)
                m_movingRight = true;
        }
        m_x += m_movingRight ? m_step : -m_step;
        break;
    case LeftToRight:
        // Fully past the right edge, the text restarts just off the left edge.
        if (m_x > W)
            m_x = -w;
        m_x += m_step;
        break;
    case RightToLeft:
        // Fully past the left edge, the text restarts at the right edge.
        if (m_x < -w)
            m_x = W;
        m_x -= m_step;
        break;
    default:
        // m_moveStyle is an int; any other value leaves the label where it is.
        return;
    }
    m_label->move(m_x, m_y);
}

void TextMoveWidget::resizeEvent(QResizeEvent *event)
{
    // Re-centres vertically on every resize, since m_y depends on the height.
    m_y = (height() - fontMetrics().height()) / 2;
    QWidget::resizeEvent(event);
}

void TextMoveWidget::enterEvent(QEvent *event)
{
    m_hovered = true;
    // The underline and hand cursor appear only when hovering pauses the text.
    if (m_mouseHoverStop) {
        setLabelUnderline(true);
        setCursor(Qt::PointingHandCursor);
    }
    QWidget::enterEvent(event);
}

void TextMoveWidget::leaveEvent(QEvent *event)
{
    m_hovered = false;
    if (m_mouseHoverStop) {
        setLabelUnderline(false);
        setCursor(Qt::ArrowCursor);
    }
    QWidget::leaveEvent(event);
}

void TextMoveWidget::setLabelUnderline(bool on)
{
    QFont f = m_label->font();
    f.setUnderline(on);
    m_label->setFont(f);
    // A font set by the style sheet wins over the widget font.
    if (!m_labelSheet.isEmpty())
        m_label->setStyleSheet(
            on ? m_labelSheet + QStringLiteral("text-decoration:underline;") : m_labelSheet);
}

void TextMoveWidget::showEvent(QShowEvent *event)
{
    // Every show restarts the timer and every hide stops it, so a hidden marquee never moves.
    m_timer->start();
    QWidget::showEvent(event);
}

void TextMoveWidget::hideEvent(QHideEvent *event)
{
    m_timer->stop();
    QWidget::hideEvent(event);
}
