/*
 * Lays out items in rows. addItem collects the items, and heightForWidth and setGeometry both run
 * the same pass in placeItems: the first only measures, the second also places each item. The
 * layout owns its items and deletes them when it is destroyed. Spacing comes from the
 * constructor's values, else from the parent widget's style or the parent layout, else from each
 * item's widget style.
 */
#include "flowlayout.h"

#include <QWidget>

FlowLayout::FlowLayout(QWidget *parent, int margin, int hSpacing, int vSpacing)
    : QLayout(parent)
    , m_hSpace(hSpacing)
    , m_vSpace(vSpacing)
{
    setContentsMargins(margin, margin, margin, margin);
}

FlowLayout::~FlowLayout()
{
    // takeAt returns null once the list is empty, which ends the loop; every item addItem took
    // over is deleted here.
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void FlowLayout::addItem(QLayoutItem *item)
{
    m_items.append(item);
}

int FlowLayout::horizontalSpacing() const
{
    // A negative stored spacing falls back to the parent's; parentSpacing gives -1 without a
    // parent, and placeItems then asks each item's style.
    return m_hSpace >= 0 ? m_hSpace : parentSpacing(QStyle::PM_LayoutHorizontalSpacing);
}

int FlowLayout::verticalSpacing() const
{
    return m_vSpace >= 0 ? m_vSpace : parentSpacing(QStyle::PM_LayoutVerticalSpacing);
}

int FlowLayout::count() const
{
    return m_items.size();
}

QLayoutItem *FlowLayout::itemAt(int index) const
{
    // An index outside the list gives null; the destructor's loop relies on this to stop.
    return index >= 0 && index < m_items.size() ? m_items.at(index) : nullptr;
}

QLayoutItem *FlowLayout::takeAt(int index)
{
    return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}

Qt::Orientations FlowLayout::expandingDirections() const
{
    // No expanding direction: the layout does not ask for more room than its items' hints.
    return {};
}

bool FlowLayout::hasHeightForWidth() const
{
    return true;
}

int FlowLayout::heightForWidth(int width) const
{
    // Measures only: a rectangle of this width at the origin gives the height placeItems needs,
    // margins included.
    return placeItems(QRect(0, 0, width, 0), true);
}

void FlowLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    placeItems(rect, false);
}

QSize FlowLayout::sizeHint() const
{
    // The hint is the minimum (the widest single item plus margins), since any width that holds
    // one item can wrap the rest.
    return minimumSize();
}

QSize FlowLayout::minimumSize() const
{
    // Starting at (-1, -1) lets expandedTo take the first item's size; with no items it stays (-1,
    // -1) until the margins are added.
    QSize size(-1, -1);
    for (const QLayoutItem *item : m_items)
        size = size.expandedTo(item->minimumSize());
    const QMargins m = contentsMargins();
    size += QSize(m.left() + m.right(), m.top() + m.bottom());
    return size;
}

int FlowLayout::placeItems(const QRect &rect, bool measureOnly) const
{
    int left = 0, top = 0, right = 0, bottom = 0;
    getContentsMargins(&left, &top, &right, &bottom);
    const QRect effective = rect.adjusted(+left, +top, -right, -bottom);
    int x = effective.x();
    int y = effective.y();
    int lineHeight = 0;

    for (QLayoutItem *item : m_items) {
        const QWidget *widget = item->widget();
        const QStyle *style = widget ? widget->style() : nullptr;
        int spaceX = horizontalSpacing();
        // Still -1 after the fallbacks: the item's widget style gives the spacing between two push
        // buttons.
        if (spaceX == -1 && style)
            spaceX = style->layoutSpacing(
                QSizePolicy::PushButton, QSizePolicy::PushButton, Qt::Horizontal);
        int spaceY = verticalSpacing();
        if (spaceY == -1 && style)
            spaceY = style->layoutSpacing(
                QSizePolicy::PushButton, QSizePolicy::PushButton, Qt::Vertical);
        // Items without a widget (never added here) take no gap rather than a negative one.
        spaceX = qMax(0, spaceX);
        spaceY = qMax(0, spaceY);

        const QSize hint = item->sizeHint();
        int nextX = x + hint.width() + spaceX;
        // Wraps when this item's right edge (nextX less the gap) passes the inner right edge, but
        // only once the row holds something, so an item wider than the row still gets a row of its
        // own. Example: inner x 0..99, items 60 wide, gap 6: the first sits at 0 and nextX is 66;
        // the second would end at 126 > 99, so it starts a new row at x 0.
        if (nextX - spaceX > effective.right() && lineHeight > 0) {
            x = effective.x();
            y = y + lineHeight + spaceY;
            nextX = x + hint.width() + spaceX;
            lineHeight = 0;
        }
        if (!measureOnly)
            item->setGeometry(QRect(QPoint(x, y), hint));
        x = nextX;
        lineHeight = qMax(lineHeight, hint.height());
    }
    // The top margin is already in y; adding the bottom margin gives the height measured from
    // rect's top.
    return y + lineHeight - rect.y() + bottom;
}

int FlowLayout::parentSpacing(QStyle::PixelMetric metric) const
{
    QObject *parentObject = parent();
    if (!parentObject)
        return -1;
    // Parent widget: its style's metric; parent layout: that layout's spacing.
    if (parentObject->isWidgetType()) {
        auto *pw = static_cast<QWidget *>(parentObject);
        return pw->style()->pixelMetric(metric, nullptr, pw);
    }
    return static_cast<QLayout *>(parentObject)->spacing();
}
