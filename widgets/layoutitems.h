#pragma once

class QLayout;

// Takes the first `count` items off `layout` (fewer when it holds fewer) and deletes them.
// Their widgets leave at once (hidden, no longer children of the layout's widget) and are
// deleted when control returns to the event loop, so a row may remove itself from a slot.
void removeLeadingLayoutItems(QLayout *layout, int count);
