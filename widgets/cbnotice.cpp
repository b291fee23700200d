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
#include <iterator>
#include <numeric>
#include <vector>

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
    m_wanted
        = QRect(QPoint(centre.x() - this->width() / 2, centre.y() - this->height() / 2), size());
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

namespace {

// How far a toast may be moved: down or up by whole steps of 4 pixels within the window's
// height (nearest first, down before up); failing a free place that way, sideways by steps
// of 8 pixels within the window's width as well (nearest first, then the lower offsets).
constexpr int kStepDown = 4;
constexpr int kStepAcross = 8;
// A heading covered outweighs any area of the rest.
constexpr qint64 kHeadingWeight = qint64(1) << 40;

// Something a toast keeps off: a rectangle that is not empty, normalised.
struct Obstacle
{
    int left;
    int top;
    int right;
    int bottom;
    bool heading;
};

// The offsets d = first + step * i (i from 0 to count - 1) a toast is tried at along one axis;
// with skipZero, d = 0 is not one of them.
struct Offsets
{
    int first;
    int step;
    int count;
    bool skipZero;

    int at(int i) const { return first + step * i; }
    static qint64 floorDiv(qint64 a, qint64 b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
    int below(qint64 value) const
    {
        return int(qBound(qint64(0), floorDiv(value - first, step), qint64(count - 1)));
    }
    int above(qint64 value) const
    {
        return int(qBound(qint64(0), -floorDiv(first - value, step), qint64(count - 1)));
    }
};

// Where a toast's leading edge (its left or its top) lies along one axis for an offset: the
// wanted edge moved by it, then kept inside the window where the toast fits (the far edge
// first, then the leading one, as the window's edges keep it).
struct Axis
{
    int wanted;
    int low;
    int high; // the last leading edge that keeps the far edge inside
    int place(int offset) const { return qMax(low, qMin(wanted + offset, high)); }
};

// Where the area a toast of length `length` covers of [from, to] changes its course, as
// the toast's leading edge u passes it: the covered length is the sum of
// sign * (u - at) over the bends at or before u.
struct Bend
{
    int at;
    int sign;
    int obstacle;
};

void addBends(std::vector<Bend> *bends, int from, int to, int length, int obstacle)
{
    bends->push_back({ from - length, 1, obstacle });
    bends->push_back({ from, -1, obstacle });
    bends->push_back({ to + 1 - length, -1, obstacle });
    bends->push_back({ to + 1, 1, obstacle });
}

bool beforeBend(const Bend &a, const Bend &b)
{
    return a.at < b.at;
}

int overlap(int from, int length, int lower, int upper)
{
    return qMax(0, qMin(from + length - 1, upper) - qMax(from, lower) + 1);
}

struct LineBest
{
    qint64 cover = -1; // none yet
    int offset = 0;
};

// The offset along one line of places (the toast's other coordinate fixed) whose place covers
// the least of the obstacles, the nearest to no move first; at the same distance the lower
// offset where `lowerFirst`, else the higher. `bends` are those of the obstacles on the line,
// in order; `across(obstacle)` is how much of it the toast covers across the line. The
// covered area runs straight between bends, and only where it turns upward (the toast
// reaching an obstacle, or clearing it) can a least value lie between the offsets at a
// bend's sides: the offsets next to those bends are looked at, with the nearest to no
// move, the line's ends and those next to where the window's edges start to hold the toast.
template<typename Across>
LineBest leastOnLine(const std::vector<Bend> &bends, const Across &across,
    const QVector<Obstacle> &obstacles, const Offsets &offsets, const Axis &axis, bool lowerFirst,
    std::vector<int> *fromBends, std::vector<int> *tried)
{
    // Offsets next to the upward bends, in order: a bend's offset below is never under the
    // one above the bend before it.
    fromBends->clear();
    for (const Bend &bend : bends) {
        if (bend.sign < 0)
            continue;
        const qint64 value = qint64(bend.at) - axis.wanted;
        for (const int i : { offsets.below(value), offsets.above(value) })
            if (fromBends->empty() || i > fromBends->back())
                fromBends->push_back(i);
    }
    int fixed[] = { 0, offsets.count - 1, offsets.below(qint64(axis.low) - axis.wanted),
        offsets.above(qint64(axis.low) - axis.wanted),
        offsets.below(qint64(axis.high) - axis.wanted),
        offsets.above(qint64(axis.high) - axis.wanted), offsets.below(-1), offsets.above(1),
        offsets.below(0), offsets.above(0) };
    std::sort(std::begin(fixed), std::end(fixed));
    tried->clear();
    std::merge(fromBends->begin(), fromBends->end(), std::begin(fixed), std::end(fixed),
        std::back_inserter(*tried));

    LineBest best;
    // The covered area at u: rest + headings * kHeadingWeight, each slope * u - sum.
    qint64 restSlope = 0, restSum = 0, headingSlope = 0, headingSum = 0;
    std::size_t passed = 0;
    int last = -1;
    for (const int i : *tried) {
        if (i == last)
            continue;
        last = i;
        const int offset = offsets.at(i);
        if (offsets.skipZero && offset == 0)
            continue;
        const int u = axis.place(offset);
        for (; passed < bends.size() && bends[passed].at <= u; ++passed) {
            const Bend &bend = bends[passed];
            const qint64 step = qint64(bend.sign) * across(obstacles[bend.obstacle]);
            if (obstacles[bend.obstacle].heading) {
                headingSlope += step;
                headingSum += step * bend.at;
            } else {
                restSlope += step;
                restSum += step * bend.at;
            }
        }
        const qint64 cover
            = (headingSlope * u - headingSum) * kHeadingWeight + (restSlope * u - restSum);
        const bool better = best.cover < 0 || cover < best.cover
            || (cover == best.cover
                && (qAbs(offset) < qAbs(best.offset)
                    || (qAbs(offset) == qAbs(best.offset)
                        && (lowerFirst ? offset < best.offset : offset > best.offset))));
        if (better) {
            best.cover = cover;
            best.offset = offset;
        }
    }
    return best;
}

} // namespace

QRect CbNotice::clearPlace(const QRect &wanted, const QRect &bounds, const QVector<QRect> &controls,
    const QVector<QRect> &texts, const QVector<QRect> &headings)
{
    // Kept inside the window where it fits; a toast wider or taller than the window keeps
    // its left or top edge on the window's.
    const int width = wanted.width();
    const int height = wanted.height();
    const Axis xAxis { wanted.x(), bounds.left(), bounds.right() - width + 1 };
    const Axis yAxis { wanted.y(), bounds.top(), bounds.bottom() - height + 1 };
    auto placeAt
        = [&](int dx, int dy) { return QRect(xAxis.place(dx), yAxis.place(dy), width, height); };
    if (wanted.isEmpty())
        return placeAt(0, 0);

    QVector<Obstacle> obstacles;
    obstacles.reserve(controls.size() + texts.size() + headings.size());
    auto add = [&obstacles](const QRect &r, bool heading) {
        const QRect n = r.normalized();
        if (!n.isEmpty())
            obstacles.append({ n.left(), n.top(), n.right(), n.bottom(), heading });
    };
    const QMargins gap(kTextGap, kTextGap, kTextGap, kTextGap);
    for (const QRect &control : controls)
        add(control, false);
    for (const QRect &text : texts)
        add(text.marginsAdded(gap), false);
    for (const QRect &heading : headings)
        add(heading.marginsAdded(gap), true);

    std::vector<Bend> bends;
    std::vector<int> fromBends;
    std::vector<int> tried;

    // Up or down: the column of places under the wanted one.
    const int reach = qMax(bounds.height(), 1);
    const Offsets vertical { -(reach / kStepDown) * kStepDown, kStepDown,
        2 * (reach / kStepDown) + 1, false };
    const int column = xAxis.place(0);
    for (int o = 0; o < obstacles.size(); ++o) {
        const Obstacle &obstacle = obstacles.at(o);
        if (overlap(column, width, obstacle.left, obstacle.right) > 0)
            addBends(&bends, obstacle.top, obstacle.bottom, height, o);
    }
    std::sort(bends.begin(), bends.end(), beforeBend);
    const LineBest down = leastOnLine(
        bends,
        [&](const Obstacle &obstacle) {
            return overlap(column, width, obstacle.left, obstacle.right);
        },
        obstacles, vertical, yAxis, false, &fromBends, &tried);
    if (down.cover == 0 || (texts.isEmpty() && headings.isEmpty()))
        return placeAt(0, down.offset);

    // Sideways as well. For a given left edge, the covered area has its least values (the
    // nearest of them included) only on rows next to where the toast's bottom reaches an
    // obstacle's top or its top clears an obstacle's bottom, next to no move, at the ends
    // and next to where the window's edges start to hold it: only those rows are looked
    // at, each along its whole width. The rows are taken from the top down, each with the
    // obstacles that reach into it.
    const Offsets across { -qMax(bounds.width(), 1), kStepAcross,
        2 * qMax(bounds.width(), 1) / kStepAcross + 1, true };
    const Offsets rows { -reach, kStepDown, 2 * reach / kStepDown + 1, false };
    std::vector<char> rowTried(std::size_t(rows.count), 0);
    auto markRows = [&](qint64 top) {
        rowTried[std::size_t(rows.below(top - wanted.y()))] = 1;
        rowTried[std::size_t(rows.above(top - wanted.y()))] = 1;
    };
    for (const Obstacle &obstacle : qAsConst(obstacles)) {
        markRows(qint64(obstacle.top) - height);
        markRows(qint64(obstacle.bottom) + 1);
    }
    for (const qint64 top : { qint64(yAxis.low), qint64(yAxis.high), qint64(wanted.y()) })
        markRows(top);
    rowTried.front() = 1;
    rowTried.back() = 1;

    QVector<int> byTop(obstacles.size());
    std::iota(byTop.begin(), byTop.end(), 0);
    std::sort(byTop.begin(), byTop.end(),
        [&obstacles](int a, int b) { return obstacles.at(a).top < obstacles.at(b).top; });
    int entered = 0;
    bends.clear();
    std::vector<Bend> entering;
    std::vector<Bend> kept;

    qint64 bestCover = down.cover;
    int bestDx = 0;
    int bestDy = down.offset;
    bool sideways = false;
    for (int i = 0; i < rows.count;) {
        if (!rowTried[std::size_t(i)]) {
            ++i;
            continue;
        }
        // Offsets that put the toast's top on the same row: the nearest to no move stands
        // for them (the lower first at the same distance).
        const int top = yAxis.place(rows.at(i));
        int dy = rows.at(i);
        for (++i; i < rows.count && yAxis.place(rows.at(i)) == top; ++i) {
            const int other = rows.at(i);
            if (rowTried[std::size_t(i)]
                && (qAbs(other) < qAbs(dy) || (qAbs(other) == qAbs(dy) && other < dy)))
                dy = other;
        }
        // The obstacles in reach of this row, their bends in order.
        entering.clear();
        for (; entered < byTop.size() && obstacles.at(byTop.at(entered)).top <= top + height - 1;
             ++entered) {
            const Obstacle &obstacle = obstacles.at(byTop.at(entered));
            if (obstacle.bottom >= top)
                addBends(&entering, obstacle.left, obstacle.right, width, byTop.at(entered));
        }
        std::sort(entering.begin(), entering.end(), beforeBend);
        kept.clear();
        auto stays = [&](const Bend &bend) { return obstacles.at(bend.obstacle).bottom >= top; };
        std::size_t e = 0;
        for (const Bend &bend : bends) {
            if (!stays(bend))
                continue;
            for (; e < entering.size() && entering[e].at < bend.at; ++e)
                kept.push_back(entering[e]);
            kept.push_back(bend);
        }
        kept.insert(kept.end(), entering.begin() + std::ptrdiff_t(e), entering.end());
        bends.swap(kept);

        const LineBest row = leastOnLine(
            bends,
            [&](const Obstacle &obstacle) {
                return overlap(top, height, obstacle.top, obstacle.bottom);
            },
            obstacles, across, xAxis, true, &fromBends, &tried);
        if (row.cover < 0)
            continue;
        // Nearest first by the square of the distance, then the lower dx, then the lower dy.
        const qint64 distance = qint64(row.offset) * row.offset + qint64(dy) * dy;
        const qint64 bestDistance = qint64(bestDx) * bestDx + qint64(bestDy) * bestDy;
        if (row.cover < bestCover
            || (sideways && row.cover == bestCover
                && (distance < bestDistance
                    || (distance == bestDistance
                        && (row.offset < bestDx || (row.offset == bestDx && dy < bestDy)))))) {
            bestCover = row.cover;
            bestDx = row.offset;
            bestDy = dy;
            sideways = true;
        }
    }
    return placeAt(bestDx, bestDy);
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
