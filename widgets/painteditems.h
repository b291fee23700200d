#pragma once

#include <QFont>
#include <QList>
#include <QRect>
#include <QString>

// What a widget paints itself that a reader must make out: texts, key legends and icons,
// as the widget places them. The checks of what a window shows (tests/screencheck) read
// them from every widget that offers them and measure each on the window's pixels, for
// texts whose pen alone does not tell how they read (thin strokes, a face drawn beneath)
// and for texts the widget shortens itself.
struct PaintedItem
{
    enum Kind { Text, Legend, Icon };

    Kind kind = Text;
    QString text; // the whole text; empty for an icon
    QString shown; // what is painted where the text is shortened
    QRect rect; // where it is painted, in the widget's coordinates
    QFont font;
    bool elided = false;
    // The widest the text could be shown where it is (the panel it sits in, less what
    // shares the row with it), for telling a text shortened for want of room from one
    // shortened while the panel has room; 0 when it cannot be wider than `rect`.
    int room = 0;
    QString toolTip; // where a shortened text shows whole
};

// Implemented by widgets that paint such items.
class PaintedItemSource
{
public:
    virtual ~PaintedItemSource() = default;
    virtual QList<PaintedItem> paintedItems() const = 0;
};
