/*
 * Removes items from the front one at a time, so each later item shifts to index 0; stops early
 * when takeAt returns null.
 */
#include "layoutitems.h"

#include <QLayout>
#include <QWidget>

void removeLeadingLayoutItems(QLayout *layout, int count)
{
    if (!layout)
        return;
    for (int i = 0; i < count; ++i) {
        QLayoutItem *item = layout->takeAt(0);
        if (!item)
            break;
        if (QWidget *widget = item->widget()) {
            widget->setParent(nullptr);
            widget->deleteLater();
        }
        delete item;
    }
}
