/*
 * Builds the palette widget. setPaletteMode adds the preset rows and one slot row of add buttons,
 * kept in m_addButtons by slot number. addCustomColorItem swaps a slot's add button for a swatch,
 * and releaseSwatch puts the button back. Right-clicking a custom swatch opens an unparented
 * delete popup; its button runs onDeleteBasicColor, which removes the swatch and emits
 * sigDeleteColor. The slot background string recolours presets, custom swatches and the drawn add
 * buttons. addCustomColorItem does nothing until setPaletteMode has created the slot row.
 */
#include "basiccolorarea.h"

#include "widgetstyles.h"

#include "arrowwidget.h"
#include "basiccoloritem.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Preset rows and the slot row share these zero margins and 2 px gaps, so swatches and slots line
// up.
QHBoxLayout *newRow()
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    return row;
}

} // namespace

BasicColorArea::BasicColorArea(QWidget *parent)
    : QWidget(parent)
    , m_mainLayout(new QVBoxLayout(this))
{
    m_mainLayout->setContentsMargins(0, 0, 0, 0);
    m_mainLayout->setSpacing(2);
    // This is the add buttons' default look; applySlotBackground replaces it per button once a
    // background is set.
    setStyleSheet(QStringLiteral(
        "QPushButton{border:none;border-image:url(:/images/deviceLed/addColorDef.png);}"
        "QPushButton:hover,QPushButton:pressed{"
        "border-image:url(:/images/deviceLed/addColorSel.png);}"));
}

BasicColorArea::~BasicColorArea()
{
    // The popup is a window of its own, without a parent.
    delete m_deletePopup;
}

int BasicColorArea::slotCount() const
{
    // Modes other than 0 and 1 give 0 slots, which makes the slot loops and addCustomColorItem do
    // nothing.
    return m_paletteMode == 0 ? 5 : m_paletteMode == 1 ? 9 : 0;
}

BasicColorItem *BasicColorArea::addPreset(QHBoxLayout *row, const QColor &color)
{
    // Presets keep the default index -1 and are stored so later background changes can restyle
    // them.
    auto *item = new BasicColorItem(color, this);
    item->setBackground(m_slotBackground);
    row->addWidget(item);
    connect(item, &BasicColorItem::itemClickedSignal, this, &BasicColorArea::colorItemSelcSignal);
    m_presets << item;
    return item;
}

void BasicColorArea::setPaletteMode(int mode)
{
    // An unknown mode is still stored, but it returns below before creating any widgets.
    m_paletteMode = mode;
    QList<QList<QColor>> rows;
    if (mode == 0) {
        rows << QList<QColor> { QColor(255, 0, 0), QColor(255, 128, 0), QColor(255, 255, 0),
            QColor(0, 255, 0), QColor(0, 255, 255) };
        rows << QList<QColor> { QColor(255, 0, 255), QColor(128, 0, 255), QColor(0, 0, 255),
            QColor(0, 0, 0), QColor(255, 255, 255) };
    } else if (mode == 1) {
        rows << QList<QColor> { QColor(255, 0, 0), QColor(255, 128, 0), QColor(255, 255, 0),
            QColor(0, 255, 0), QColor(0, 255, 255), QColor(0, 0, 255), QColor(128, 0, 255),
            QColor(0, 0, 0), QColor(255, 255, 255) };
    } else {
        return;
    }
    for (const QList<QColor> &colors : qAsConst(rows)) {
        QHBoxLayout *row = newRow();
        for (const QColor &color : colors)
            addPreset(row, color);
        // The trailing stretch keeps each row's swatches packed to the left.
        row->addStretch();
        m_mainLayout->addLayout(row);
    }
    using Slot = void (BasicColorArea::*)();
    // Entry k is the slot that emits sigAddColor(k); the table has MaxSlots entries, and slotCount
    // never exceeds that.
    static const Slot addSlots[MaxSlots] = { &BasicColorArea::onAddColor01,
        &BasicColorArea::onAddColor02, &BasicColorArea::onAddColor03, &BasicColorArea::onAddColor04,
        &BasicColorArea::onAddColor05, &BasicColorArea::onAddColor06, &BasicColorArea::onAddColor07,
        &BasicColorArea::onAddColor08, &BasicColorArea::onAddColor09 };
    m_slotRow = newRow();
    for (int slot = 0; slot < slotCount(); ++slot) {
        auto *button = new QPushButton(this);
        // Object names are zero-based: pushButton_AddColor0 through pushButton_AddColor8.
        button->setObjectName(QStringLiteral("pushButton_AddColor%1").arg(slot));
        button->setFixedSize(12, 12);
        button->setFocusPolicy(Qt::NoFocus);
        m_slotRow->addWidget(button);
        connect(button, &QPushButton::clicked, this, addSlots[slot]);
        m_addButtons[slot] = button;
    }
    m_slotRow->addStretch();
    m_mainLayout->addLayout(m_slotRow);
    // If a background was set before the mode, the new presets and buttons take it on now.
    applySlotBackground();
}

void BasicColorArea::setSlotBackground(const QString &background)
{
    m_slotBackground = background;
    applySlotBackground();
}

QPixmap BasicColorArea::slotPicture(const QColor &ink, const QSize &size)
{
    // An outlined square with a plus, open inside: the palette's colour shows through, so
    // the lines alone carry it.
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    const int w = size.width(), h = size.height();
    painter.fillRect(0, 0, w, 1, ink);
    painter.fillRect(0, h - 1, w, 1, ink);
    painter.fillRect(0, 0, 1, h, ink);
    painter.fillRect(w - 1, 0, 1, h, ink);
    // For a 12x12 button, arm = max(2, 12/4) = 3: the vertical bar covers x 5..6 and y 3..8, and
    // the horizontal bar covers y 5..6 and x 3..8.
    const int arm = qMax(2, qMin(w, h) / 4);
    painter.fillRect(w / 2 - 1, arm, 2, h - 2 * arm, ink);
    painter.fillRect(arm, h / 2 - 1, w - 2 * arm, 2, ink);
    return picture;
}

void BasicColorArea::applySlotBackground()
{
    // With no background, the buttons keep the widget's default image style.
    if (m_slotBackground.isEmpty())
        return;
    for (BasicColorItem *item : qAsConst(m_presets))
        item->setBackground(m_slotBackground);
    for (BasicColorItem *item : qAsConst(m_customItems))
        item->setBackground(m_slotBackground);
    // The ink starts as grey 170,170,170 and is passed with the background through
    // WidgetStyles::readable and themeColor.
    const QColor ink
        = WidgetStyles::themeColor(WidgetStyles::readable(QStringLiteral("170,170,170"), m_slotBackground));
    // Empty entries belong to slots the mode lacks. Hidden buttons whose slot holds a swatch are
    // restyled too, so they look right when put back.
    for (QPushButton *button : m_addButtons) {
        if (!button)
            continue;
        // The buttons have a fixed size, so the maximum size is that size: 12x12.
        const QSize size = button->maximumSize();
        // Under the pointer the square fills with a tint of its lines.
        button->setStyleSheet(
            QStringLiteral(
                "QPushButton{border:none;border-image:none;background:transparent;padding:0px;}"
                "QPushButton:hover,QPushButton:pressed{background-color:rgba(%1,%2,%3,90);}")
                .arg(ink.red())
                .arg(ink.green())
                .arg(ink.blue()));
        button->setIcon(QIcon(slotPicture(ink, size)));
        button->setIconSize(size);
    }
}

QPushButton *BasicColorArea::addButton(int slot) const
{
    // Returns null for indexes out of range and for slots the current mode did not create.
    return slot >= 0 && slot < MaxSlots ? m_addButtons[slot] : nullptr;
}

QList<QWidget *> BasicColorArea::slotRowWidgets() const
{
    QList<QWidget *> widgets;
    if (!m_slotRow)
        return widgets;
    for (int i = 0; i < m_slotRow->count(); ++i) {
        // The stretch item has no widget, so only buttons and swatches are listed.
        if (QWidget *widget = m_slotRow->itemAt(i)->widget())
            widgets << widget;
    }
    return widgets;
}

void BasicColorArea::addCustomColorItem(int index, int r, int g, int b)
{
    // Without a slot row (no mode set yet) or with an index the mode lacks, the call does nothing.
    if (!m_slotRow || index < 0 || index >= slotCount())
        return;
    // A slot shows one swatch: a second one for the slot replaces the first.
    for (BasicColorItem *held : qAsConst(m_customItems)) {
        if (held->getIndex() == index) {
            // releaseSwatch removes from the list being iterated, so the loop must stop right
            // after it.
            releaseSwatch(held);
            break;
        }
    }
    auto *item = new BasicColorItem(QColor(r, g, b, 255), this);
    item->setBackground(m_slotBackground);
    item->setIndex(index);
    connect(item, &BasicColorItem::itemClickedSignal, this, &BasicColorArea::colorItemSelcSignal);
    // Only custom swatches get the hover and right-click connections, so presets cannot be
    // deleted.
    connect(item, &BasicColorItem::sigBasicColorItemMouseEnter, this,
        &BasicColorArea::onBasicColorItemMouseEnter);
    connect(item, &BasicColorItem::sigBasicColorItemMouseLeave, this,
        &BasicColorArea::onBasicColorItemMouseLeave);
    connect(item, &BasicColorItem::sigBasicColorItemMouseRightButtonPress, this,
        &BasicColorArea::onBasicColorItemMouseRightButtonPress);
    m_customItems << item;
    // The swatch goes in at the button's index, so a slot's position in the row stays equal to its
    // number; for example, index 2 turns [b0,b1,b2,b3] into [b0,b1,swatch,b3].
    QPushButton *button = m_addButtons[index];
    m_slotRow->removeWidget(button);
    button->hide();
    m_slotRow->insertWidget(index, item);
    item->show();
    m_slotRow->update();
}

void BasicColorArea::releaseSwatch(BasicColorItem *item)
{
    const int slot = item->getIndex();
    if (slot >= 0 && slot < slotCount()) {
        // The button is put back before the swatch is removed: [b0,s1,b2] becomes [b0,b1,s1,b2],
        // then [b0,b1,b2].
        m_slotRow->insertWidget(slot, m_addButtons[slot]);
        m_addButtons[slot]->show();
    }
    m_customItems.removeAll(item);
    m_slotRow->removeWidget(item);
    item->hide();
    // Deleted once control returns to the event loop, not immediately; m_pendingItem is a QPointer
    // and becomes null then.
    item->deleteLater();
}

void BasicColorArea::clearCustomColors()
{
    // Iterates over a copy, because releaseSwatch removes each item from m_customItems.
    const QList<BasicColorItem *> items = m_customItems;
    for (BasicColorItem *item : items)
        releaseSwatch(item);
    m_customItems.clear();
    if (m_slotRow)
        m_slotRow->update();
}

void BasicColorArea::onBasicColorItemMouseRightButtonPress()
{
    // Works only when a BasicColorItem signal triggers it; called directly, the sender is null and
    // nothing happens.
    auto *item = qobject_cast<BasicColorItem *>(sender());
    if (!item)
        return;
    m_pendingItem = item;
    // One popup on screen at a time: a new one replaces the last.
    delete m_deletePopup;
    auto *tool = new deleteBasicColorItemTool(this);
    connect(tool, &deleteBasicColorItemTool::sigDeleteBasicColor, this,
        &BasicColorArea::onDeleteBasicColor);
    // The popup has no parent; the destructor and the next right-click are what delete it.
    auto *popup = new ArrowWidget(1);
    popup->setSize(60, 60);
    popup->setArrowPos(23);
    popup->setContentWidget(tool);
    m_deletePopup = popup;
    // With the swatch at global (100,200), the popup goes to (108,216) - (32,76) = (76,140); being
    // 60 tall, its bottom edge meets the swatch's top.
    popup->move(item->mapToGlobal(QPoint(8, 16)) - QPoint(32, 76));
    popup->show();
    popup->activateWindow();
}

void BasicColorArea::onDeleteBasicColor()
{
    // The popup closes even when there is nothing left to delete.
    if (m_deletePopup)
        m_deletePopup->hide();
    // Nothing happens if the swatch was deleted meanwhile or has already been replaced in its
    // slot.
    if (!m_pendingItem || !m_customItems.contains(m_pendingItem))
        return;
    const int slot = m_pendingItem->getIndex();
    // The colour is read before releaseSwatch schedules the swatch for deletion.
    m_lastDeletedColor = m_pendingItem->color();
    releaseSwatch(m_pendingItem);
    m_pendingItem = nullptr;
    m_slotRow->update();
    // Owners receive the slot number after the row already shows its add button again.
    emit sigDeleteColor(slot);
}

void BasicColorArea::mousePressEvent(QMouseEvent *event)
{
    // Presses, releases and moves on the palette's free space are accepted here, so they do not
    // propagate to the parent widget.
    event->accept();
}

void BasicColorArea::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
}

void BasicColorArea::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
}
