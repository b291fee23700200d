#pragma once

#include <QList>

#include <functional>

class QBoxLayout;
class QScrollArea;
class QSpacerItem;
class QWidget;

// The rows of a long list in a scroll area, made only for the entries in view: rows of
// one height stand between room for the entries above them and room for those below, so
// the list's widgets stay few whatever the number of entries, and the scroll bar spans
// the whole list. The owner makes its rows and binds them to entries; this lays them out.
class RowWindow
{
public:
    // Puts the room above and below at the top of `layout` (the scroll area's contents);
    // what the layout held stays after them.
    RowWindow(QScrollArea *area, QBoxLayout *layout, int rowHeight);

    struct Span
    {
        int first = 0;
        int shown = 0;
    };
    // The entries in view, of `count`: as many as fill the view at any scroll position
    // (one more for a row cut at the top, one for a row cut at the bottom). A list not
    // laid out yet (its page hidden) counts on `page`'s height, which the view never
    // exceeds.
    Span span(int count, const QWidget *page) const;
    // Shows `rows`, bound to the entries of `span` top first, between the room for the
    // entries above and below them, and lays the list out now: a scroll shows the new rows
    // at once.
    void place(const QList<QWidget *> &rows, Span span, int count);
    // Runs `bind`, and again while the view moved meanwhile: binding rows can move the
    // focus, and the view scrolls to the focus. A call made while `bind` runs only marks
    // the view moved.
    void rebind(const std::function<void()> &bind);

    int rowHeight() const { return m_rowHeight; }

private:
    QScrollArea *m_area;
    QBoxLayout *m_layout;
    int m_rowHeight;
    QSpacerItem *m_above;
    QSpacerItem *m_below;
    QList<QWidget *> m_placed;
    bool m_binding = false;
    bool m_moved = false;
};
