#pragma once

#include <QColor>
#include <QList>
#include <QPointer>
#include <QWidget>

#include "arrowwidget.h"

class BasicColorItem;
class QHBoxLayout;
class QPushButton;
class QVBoxLayout;

// The colour palette: rows of preset swatches and one row of custom slots, each showing
// its add button or the swatch the owner stored there. Mode 0 (mouse DPI view): ten
// presets in two rows and five slots; mode 1 (lighting panel): nine presets, nine slots.
class BasicColorArea : public QWidget
{
    Q_OBJECT
public:
    static constexpr int MaxSlots = 9;

    explicit BasicColorArea(QWidget *parent = nullptr);
    ~BasicColorArea() override;

    void setPaletteMode(int mode);
    int paletteMode() const { return m_paletteMode; }
    // Number of custom slots of the current mode (5, 9, or 0 before a known mode).
    int slotCount() const;
    // Shows a swatch of (r, g, b) in the slot in place of its add button (or of the swatch
    // it held). A slot the mode lacks is ignored.
    void addCustomColorItem(int index, int r, int g, int b);
    void clearCustomColors();
    // The empty slots' add buttons recoloured to read on `background` (an "r,g,b" text: what
    // the palette lies on), now and for the slots of a later mode.
    void setSlotBackground(const QString &background);
    // An empty slot's picture in `ink`.
    static QPixmap slotPicture(const QColor &ink, const QSize &size);

    // What the slot row shows, left to right.
    QList<QWidget *> slotRowWidgets() const;
    QPushButton *addButton(int slot) const;
    QList<BasicColorItem *> presetItems() const { return m_presets; }
    QList<BasicColorItem *> customItems() const { return m_customItems; }
    ArrowWidget *deletePopup() const { return m_deletePopup; }
    // Colour of the swatch the last delete removed (for owners that match it in storage).
    QColor lastDeletedColor() const { return m_lastDeletedColor; }

signals:
    void colorItemSelcSignal(const QColor &color);
    void sigAddColor(int index);
    void sigDeleteColor(int index);

public slots:
    void onAddColor01() { emit sigAddColor(0); }
    void onAddColor02() { emit sigAddColor(1); }
    void onAddColor03() { emit sigAddColor(2); }
    void onAddColor04() { emit sigAddColor(3); }
    void onAddColor05() { emit sigAddColor(4); }
    void onAddColor06() { emit sigAddColor(5); }
    void onAddColor07() { emit sigAddColor(6); }
    void onAddColor08() { emit sigAddColor(7); }
    void onAddColor09() { emit sigAddColor(8); }
    void onBasicColorItemMouseRightButtonPress();
    void onDeleteBasicColor();
    void onBasicColorItemMouseEnter() { }
    void onBasicColorItemMouseLeave() { }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    BasicColorItem *addPreset(QHBoxLayout *row, const QColor &color);
    // Takes the swatch out of the row and the list and puts the slot's add button back.
    void releaseSwatch(BasicColorItem *item);

    void applySlotBackground();

    int m_paletteMode = 1;
    QString m_slotBackground;
    QVBoxLayout *m_mainLayout = nullptr;
    QHBoxLayout *m_slotRow = nullptr;
    QList<BasicColorItem *> m_presets;
    QPushButton *m_addButtons[MaxSlots] = {};
    QPointer<ArrowWidget> m_deletePopup;
    QPointer<BasicColorItem> m_pendingItem;
    QList<BasicColorItem *> m_customItems;
    QColor m_lastDeletedColor;
};
