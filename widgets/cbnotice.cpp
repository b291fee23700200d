#include "cbnotice.h"

#include "ddatamanager.h"
#include "widgetstyles.h"

#include <QGraphicsOpacityEffect>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>

CbNotice::CbNotice(QWidget *parent)
    : QWidget(parent)
{
    if (parent)
        m_anchorPoint = QPoint(parent->width() / 2, parent->height() * 2 / 3);

    m_opacityEffect = new QGraphicsOpacityEffect(this);
    setFont(QFont(QStringLiteral("Microsoft YaHei")));
    setTextPixelSize(20);
    setGraphicsEffect(m_opacityEffect);
    m_opacityEffect->setOpacity(1);

    m_fadeAnimation = new QPropertyAnimation(m_opacityEffect, "opacity", this);
    m_fadeAnimation->setEasingCurve(QEasingCurve::Linear);
    connect(m_fadeAnimation, &QPropertyAnimation::finished, this, &CbNotice::onHideAnimotionFinish);
    hide();
}

void CbNotice::showAgain()
{
    showWith(ShowKind::Again, m_text, QPoint());
}

void CbNotice::showText(const QString &text)
{
    showWith(ShowKind::Text, text, QPoint());
}

void CbNotice::showNotice(const QString &text, const QPoint &point)
{
    showWith(ShowKind::Notice, text, point);
}

void CbNotice::showWith(ShowKind kind, const QString &text, const QPoint &point)
{
    hide();
    if (kind != ShowKind::Again)
        m_text = text;

    const int width = fontMetrics().horizontalAdvance(m_text) + 36;
    if (kind == ShowKind::Again)
        resize(width, m_height);
    else
        setFixedSize(width, m_height);

    const QPoint centre = (kind == ShowKind::Notice && !point.isNull()) ? point : m_anchorPoint;
    move(centre.x() - this->width() / 2, centre.y() - this->height() / 2);

    m_fadeAnimation->stop();
    show();
    raise();
    activateWindow();
    m_opacityEffect->setOpacity(1);

    const int total = m_fadeTime + m_showTime;
    m_fadeAnimation->setStartValue(total / 1000.0);
    m_fadeAnimation->setEndValue(0.0);
    m_fadeAnimation->setDuration(total);
    m_fadeAnimation->start();
    update();
}

void CbNotice::setBackgroundColor(const QColor &color)
{
    m_backgroundColor = color;
    update();
}

void CbNotice::setTextColor(const QColor &color)
{
    m_textColor = color;
    update();
}

void CbNotice::setTextFont(const QFont &font)
{
    setFont(font);
}

void CbNotice::setTextPixelSize(int pixels)
{
    QFont f = font();
    f.setPixelSize(pixels);
    setFont(f);
    update();
}

void CbNotice::applyTheme()
{
    const ThemeColorInfo theme = DDataManager::getInstance()->getThemeColorInfo();
    setBackgroundColor(WidgetStyles::themeColor(theme.AllBgColor, 200));
    setTextColor(WidgetStyles::themeColor(theme.TextCheckedColor, 255));
    QFont f = font();
    f.setFamily(theme.TextFont);
    setFont(f);
}

qreal CbNotice::opacity() const
{
    return m_opacityEffect->opacity();
}

void CbNotice::onHideAnimotionFinish()
{
    emit sigFinished();
    hide();
}

void CbNotice::mousePressEvent(QMouseEvent *event)
{
    hide();
    // A press away from the left edge goes on to the parent.
    if (event->pos().x() > 5)
        event->ignore();
    else
        event->accept();
}

void CbNotice::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF r = rect();
    const qreal radius = qMin<qreal>(22, r.height() / 2);
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    painter.fillPath(path, m_backgroundColor);
    painter.setPen(m_textColor);
    painter.setFont(font());
    painter.drawText(r, Qt::AlignCenter | Qt::TextWordWrap, m_text);
}
