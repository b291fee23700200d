/*
 * Keeps a few row widgets in a box layout between two fixed-height spacers whose heights stand for
 * the entries out of view. span picks the entries to show from the scroll position, place puts the
 * owner's rows between the spacers and resizes those spacers, and rebind repeats the owner's
 * binding until the view stops moving.
 */
#include "rowwindow.h"

#include <QBoxLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpacerItem>
#include <QWidget>

RowWindow::RowWindow(QScrollArea *area, QBoxLayout *layout, int rowHeight)
    : m_area(area)
    , m_layout(layout)
    , m_rowHeight(qMax(1, rowHeight))
    , m_above(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Fixed))
    , m_below(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Fixed))
{
    // [room above] [rows in view] [room below] [what the layout held, e.g. a spacer that
    // keeps a short list at the top]
    m_layout->insertItem(0, m_above);
    m_layout->insertItem(1, m_below);
}

RowWindow::Span RowWindow::span(int count, const QWidget *page) const
{
    const QWidget *view = m_area->viewport();
    const int viewHeight
        = view->isVisible() || !page ? view->height() : qMax(view->height(), page->height());
    Span result;
    // View height over row height, plus two. Example: a 100 px view with 30 px rows gives 100/30 +
    // 2 = 5 rows, capped by count.
    result.shown = qMin(qMax(0, count), viewHeight / m_rowHeight + 2);
    // Scroll value 95 with 30 px rows gives first 3; the upper bound count - shown keeps the last
    // rows filled at the end of the list.
    result.first
        = qBound(0, m_area->verticalScrollBar()->value() / m_rowHeight, count - result.shown);
    return result;
}

void RowWindow::place(const QList<QWidget *> &rows, Span span, int count)
{
    // Rows no longer placed are hidden; every old row leaves the layout so the new ones can go in
    // in order.
    for (QWidget *row : qAsConst(m_placed)) {
        if (!rows.contains(row))
            row->hide();
        m_layout->removeWidget(row);
    }
    m_placed = rows;
    for (int i = 0; i < rows.size(); ++i)
        m_layout->insertWidget(1 + i, rows.at(i));
    for (QWidget *row : rows)
        row->show();
    m_above->changeSize(0, span.first * m_rowHeight, QSizePolicy::Minimum, QSizePolicy::Fixed);
    m_below->changeSize(0, qMax(0, count - span.first - int(rows.size())) * m_rowHeight,
        QSizePolicy::Minimum, QSizePolicy::Fixed);
    // Invalidating and activating lays the list out before this returns, so the contents' height
    // and the new rows are in place at once.
    m_layout->invalidate();
    m_layout->activate();
}

void RowWindow::rebind(const std::function<void()> &bind)
{
    // A nested call made while bind runs only flags a move; the outer loop then runs bind again.
    if (m_binding) {
        m_moved = true;
        return;
    }
    m_binding = true;
    do {
        m_moved = false;
        bind();
    } while (m_moved);
    m_binding = false;
}
