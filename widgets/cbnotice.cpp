#include "cbnotice.h"

#include "ddatamanager.h"
#include "painteditems.h"
#include "widgetstyles.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFontInfo>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QStyle>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTimer>

#include <algorithm>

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
    // The page's own show and hide events, also when a page above it is switched.
    if (parent)
        parent->installEventFilter(this);
    hide();
}

void CbNotice::showAgain()
{
    request({ ShowKind::Again, m_text, QPoint(), false });
}

void CbNotice::showText(const QString &text)
{
    request({ ShowKind::Text, text, QPoint(), false });
}

void CbNotice::showNotice(const QString &text, const QPoint &point)
{
    request({ ShowKind::Notice, text, point, false });
}

void CbNotice::showNoticeInTurn(const QString &text, const QPoint &point)
{
    request({ ShowKind::Notice, text, point, true });
}

bool CbNotice::busy() const
{
    return !isHidden() && m_fadeAnimation->state() != QAbstractAnimation::Stopped;
}

bool CbNotice::pageShown() const
{
    const QWidget *page = parentWidget();
    return !page || page->isVisible();
}

void CbNotice::request(const Waiting &notice)
{
    if (notice.inTurn) {
        if (busy() && m_inTurn && notice.text == m_text)
            return;
        for (const Waiting &waiting : qAsConst(m_waiting)) {
            if (waiting.text == notice.text)
                return;
        }
        if (busy() || !pageShown()) {
            m_waiting << notice;
            return;
        }
    } else if (busy() && m_inTurn) {
        // Cut short: it is shown again, whole, after this one.
        m_waiting.prepend(m_current);
    }
    m_inTurn = notice.inTurn;
    m_current = notice;
    showWith(notice.kind, notice.text, notice.point);
}

void CbNotice::showNextWaiting()
{
    if (busy())
        return;
    if (m_waiting.isEmpty()) {
        m_inTurn = false;
        return;
    }
    // Nobody would see it: it waits until the page is shown.
    if (!pageShown())
        return;
    const Waiting next = m_waiting.takeFirst();
    m_inTurn = next.inTurn;
    m_current = next;
    showWith(next.kind, next.text, next.point);
}

bool CbNotice::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget()) {
        if (event->type() == QEvent::Hide && busy() && m_inTurn) {
            // Not seen to its end: it waits at the head of the queue.
            m_fadeAnimation->stop();
            hide();
            m_waiting.prepend(m_current);
            m_inTurn = false;
        } else if (event->type() == QEvent::Show && !m_waiting.isEmpty()) {
            // Once the page is laid out: a notice is placed from the page's size.
            QTimer::singleShot(0, this, &CbNotice::showNextWaiting);
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CbNotice::showWith(ShowKind kind, const QString &text, const QPoint &point)
{
    hide();
    if (kind != ShowKind::Again)
        m_text = text;

    // One line; a text longer than the parent's width less a margin on each side wraps
    // onto more lines at that width.
    const QFontMetrics metrics = fontMetrics();
    int width = metrics.horizontalAdvance(m_text) + 36;
    int height = m_height;
    const int room = parentWidget() ? qMax(120, parentWidget()->width() - 40) : width;
    if (width > room) {
        width = room;
        const QRect wrapped = metrics.boundingRect(
            QRect(0, 0, width - 36, 100000), Qt::AlignCenter | Qt::TextWordWrap, m_text);
        height = qMax(m_height, wrapped.height() + 20);
    }
    if (kind == ShowKind::Again)
        resize(width, height);
    else
        setFixedSize(width, height);

    const QPoint centre = (kind == ShowKind::Notice && !point.isNull()) ? point : m_anchorPoint;
    m_wanted = QRect(QPoint(centre.x() - this->width() / 2, centre.y() - this->height() / 2), size());
    move(placeFor(m_wanted).topLeft());
    // Rows a page adds in the same step as its notice are shown and laid out only when
    // the event loop turns: the toast looks for its place again then.
    QTimer::singleShot(0, this, &CbNotice::placeAgain);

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
    // Opaque whatever the opacity given: text underneath would show through the message.
    m_backgroundColor = color;
    m_backgroundColor.setAlpha(255);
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
    setBackgroundColor(WidgetStyles::themeColor(theme.AllBgColor, 255));
    setTextColor(WidgetStyles::themeColor(theme.TextCheckedColor, 255));
    QFont f = font();
    f.setFamily(theme.TextFont);
    setFont(f);
}

namespace {
const char kKeepInSight[] = "cbNoticeKeepsInSight";
}

void CbNotice::keepInSight(QWidget *control)
{
    control->setProperty(kKeepInSight, true);
}

QVector<QRect> CbNotice::parentControls() const
{
    QVector<QRect> controls;
    QWidget *owner = parentWidget();
    if (!owner)
        return controls;
    const QList<QWidget *> children = owner->findChildren<QWidget *>();
    for (QWidget *child : children) {
        if (child == this || !child->isVisible() || child->isWindow())
            continue;
        const bool control = qobject_cast<QAbstractButton *>(child)
            || qobject_cast<QComboBox *>(child) || qobject_cast<QLineEdit *>(child)
            || qobject_cast<QAbstractSlider *>(child) || qobject_cast<QAbstractSpinBox *>(child)
            || child->property(kKeepInSight).toBool();
        if (!control)
            continue;
        // Inside a window of its own (a pop-up), or scrolled out of its viewport.
        if (child->window() != owner->window())
            continue;
        if (child->property(kKeepInSight).toBool()) {
            // A row or card is often covered whole by its own framed children, which its
            // visible region leaves out: what its ancestors clip of it counts.
            QRect shown(child->mapTo(owner, QPoint(0, 0)), child->size());
            for (const QWidget *above = child->parentWidget(); above && above != owner;
                 above = above->parentWidget())
                shown &= QRect(above->mapTo(owner, QPoint(0, 0)), above->size());
            if (!shown.isEmpty())
                controls << shown;
            continue;
        }
        const QRect shown = child->visibleRegion().boundingRect();
        if (shown.isEmpty())
            continue;
        controls << QRect(child->mapTo(owner, shown.topLeft()), shown.size());
    }
    return controls;
}

namespace {

// What of `w`'s rectangle `r` (in its own coordinates) its ancestors up to `owner` leave in
// sight (a scroll area's viewport, a panel), in `owner`'s coordinates.
QRect shownIn(const QWidget *w, const QWidget *owner, const QRect &r)
{
    QRect shown = r.translated(w->mapTo(owner, QPoint(0, 0)));
    for (const QWidget *above = w; above && above != owner; above = above->parentWidget())
        shown &= QRect(above->mapTo(owner, QPoint(0, 0)), above->size());
    return shown;
}

// Where a label shows its text, in its own coordinates; empty for a label without one.
QRect labelTextRect(const QLabel *label)
{
    QString text = label->text();
    if (label->textFormat() == Qt::RichText
        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text)))
        text = QTextDocumentFragment::fromHtml(text).toPlainText();
    if (text.trimmed().isEmpty())
        return QRect();
    const int margin = label->margin();
    const QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    const int align = int(QStyle::visualAlignment(label->layoutDirection(), label->alignment()))
        | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
    // A label clips what does not fit.
    return label->fontMetrics().boundingRect(room, align, text) & label->rect();
}

} // namespace

bool CbNotice::isHeading(const QFont &font)
{
    return QFontInfo(font).pixelSize() >= 16;
}

void CbNotice::parentTexts(QVector<QRect> *texts, QVector<QRect> *headings) const
{
    QWidget *owner = parentWidget();
    if (!owner)
        return;
    const QList<QWidget *> children = owner->findChildren<QWidget *>();
    for (QWidget *child : children) {
        if (child == this || isAncestorOf(child) || !child->isVisible()
            || child->window() != owner->window())
            continue;
        if (const auto *label = qobject_cast<const QLabel *>(child)) {
            const QRect shown = shownIn(label, owner, labelTextRect(label));
            if (!shown.isEmpty())
                (isHeading(label->font()) ? headings : texts)->append(shown);
        }
        if (const auto *button = qobject_cast<const QAbstractButton *>(child);
            button && !button->text().trimmed().isEmpty()) {
            // A push button centres its text; the others' text is taken as their whole room.
            const QRect room = qobject_cast<const QPushButton *>(button)
                ? button->fontMetrics().boundingRect(
                      button->rect(), Qt::AlignCenter | Qt::TextShowMnemonic, button->text())
                    & button->rect()
                : button->rect();
            const QRect shown = shownIn(button, owner, room);
            if (!shown.isEmpty())
                (isHeading(button->font()) ? headings : texts)->append(shown);
        }
        if (const auto *source = dynamic_cast<const PaintedItemSource *>(child)) {
            for (const PaintedItem &item : source->paintedItems()) {
                if (item.kind != PaintedItem::Text)
                    continue;
                const QRect shown = shownIn(child, owner, item.rect);
                if (!shown.isEmpty())
                    (isHeading(item.font) ? headings : texts)->append(shown);
            }
        }
    }
}

QRect CbNotice::placeFor(const QRect &wanted) const
{
    QWidget *owner = parentWidget();
    if (!owner)
        return wanted;
    QVector<QRect> texts;
    QVector<QRect> headings;
    parentTexts(&texts, &headings);
    return clearPlace(wanted, owner->rect(), parentControls(), texts, headings);
}

void CbNotice::placeAgain()
{
    if (isHidden() || !parentWidget())
        return;
    const QRect place = placeFor(m_wanted);
    if (place.topLeft() != pos())
        move(place.topLeft());
}

QRect CbNotice::clearPlace(const QRect &wanted, const QRect &bounds, const QVector<QRect> &controls)
{
    return clearPlace(wanted, bounds, controls, {}, {});
}

QRect CbNotice::clearPlace(const QRect &wanted, const QRect &bounds, const QVector<QRect> &controls,
    const QVector<QRect> &texts, const QVector<QRect> &headings)
{
    auto inside = [&bounds](QRect r) {
        // Kept inside the window where it fits; a toast wider or taller than the window
        // keeps its left or top edge on the window's.
        if (r.right() > bounds.right())
            r.moveRight(bounds.right());
        if (r.left() < bounds.left())
            r.moveLeft(bounds.left());
        if (r.bottom() > bounds.bottom())
            r.moveBottom(bounds.bottom());
        if (r.top() < bounds.top())
            r.moveTop(bounds.top());
        return r;
    };
    // What a place covers: a heading outweighs any area of the rest.
    constexpr qint64 headingWeight = qint64(1) << 40;
    QVector<QPair<QRect, qint64>> obstacles;
    for (const QRect &control : controls)
        obstacles.append({ control, 1 });
    const QMargins gap(kTextGap, kTextGap, kTextGap, kTextGap);
    for (const QRect &text : texts)
        obstacles.append({ text.marginsAdded(gap), 1 });
    for (const QRect &heading : headings)
        obstacles.append({ heading.marginsAdded(gap), headingWeight });
    // Counting stops once it passes `enough`: such a place is no better.
    auto covered = [&obstacles](const QRect &r, qint64 enough = -1) {
        qint64 area = 0;
        for (const auto &obstacle : obstacles) {
            const QRect common = r.intersected(obstacle.first);
            if (!common.isEmpty())
                area += qint64(common.width()) * common.height() * obstacle.second;
            if (enough >= 0 && area > enough)
                break;
        }
        return area;
    };

    const QRect start = inside(wanted);
    QRect best = start;
    qint64 bestCover = covered(start);
    const int step = 4;
    const int reach = qMax(bounds.height(), 1);
    // Nearest first: down and up by the same distance, down first.
    for (int distance = step; bestCover > 0 && distance <= reach; distance += step) {
        for (const int dy : { distance, -distance }) {
            const QRect candidate = inside(wanted.translated(0, dy));
            const qint64 cover = covered(candidate);
            if (cover < bestCover) {
                best = candidate;
                bestCover = cover;
                if (cover == 0)
                    break;
            }
        }
    }
    if (bestCover == 0 || (texts.isEmpty() && headings.isEmpty()))
        return best;
    // Sideways as well, the nearest first.
    QVector<QPoint> moves;
    const int across = qMax(bounds.width(), 1);
    for (int dx = -across; dx <= across; dx += 2 * step)
        for (int dy = -reach; dy <= reach; dy += step)
            if (dx != 0)
                moves << QPoint(dx, dy);
    std::stable_sort(moves.begin(), moves.end(), [](const QPoint &a, const QPoint &b) {
        return QPoint::dotProduct(a, a) < QPoint::dotProduct(b, b);
    });
    for (const QPoint &move : qAsConst(moves)) {
        const QRect candidate = inside(wanted.translated(move));
        const qint64 cover = covered(candidate, bestCover);
        if (cover < bestCover) {
            best = candidate;
            bestCover = cover;
            if (cover == 0)
                break;
        }
    }
    return best;
}

qreal CbNotice::opacity() const
{
    return m_opacityEffect->opacity();
}

void CbNotice::onHideAnimotionFinish()
{
    emit sigFinished();
    hide();
    showNextWaiting();
}

void CbNotice::mousePressEvent(QMouseEvent *event)
{
    hide();
    m_inTurn = false;
    // After the press is handled: the next notice does not take this press.
    if (!m_waiting.isEmpty())
        QTimer::singleShot(0, this, &CbNotice::showNextWaiting);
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
    painter.drawText(r.adjusted(16, 0, -16, 0), Qt::AlignCenter | Qt::TextWordWrap, m_text);
}
