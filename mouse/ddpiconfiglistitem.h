#pragma once

#include "themecolorinfo.h"
#include "xmlrecords.h"

#include <QColor>
#include <QWidget>

namespace Ui {
class DDpiConfigListItem;
}

// One row of the DPI level list: whether the level is in the mouse's DPI cycle (check
// box), whether it is the level in use (radio button), its resolution and its colour.
// Level 6 is the sniper level, shown as "Sniper" without the two buttons. The row keeps a
// copy of its level that the DPI view reads back and stores; it stores nothing itself.
class DDpiConfigListItem : public QWidget
{
    Q_OBJECT
    // Whether the row is the one edited (what the screen checks compare with its neighbours).
    Q_PROPERTY(bool selected READ isItemSelected)
public:
    static constexpr int SniperLevel = 6;

    explicit DDpiConfigListItem(int index, QWidget *parent = nullptr);
    ~DDpiConfigListItem() override;

    // Shows the level; the row is the current one when its level is `usingIndex`.
    void setDpiConfigInfo(DpiConfigInfo info, int usingIndex);
    // The highlight of the row being edited.
    void setItemSelected(bool selected);
    void setUsingStatus(bool inUse);
    void setXYMode(int isXY);
    // X, and Y too while X and Y are one value.
    void setDpiXYValue(int dpi);
    void setDpiXValue(int dpi);
    void setDpiYValue(int dpi);
    // Emits sigDpiConfigHaveChanged unless the change signal is suspended.
    void setDpiColor(const QColor &color);
    void setChangeSignalBlocked(bool blocked) { m_changeSignalBlocked = blocked; }

    DpiConfigInfo getDpiConfigInfo() const { return m_info; }
    int getIndex() const { return m_index; }
    int getIsXY() const { return m_info.isXY; }
    int getDpiX() const { return m_info.dpiX; }
    int getDpiY() const { return m_info.dpiY; }
    QColor getDpiColor() const { return m_color; }
    bool isItemSelected() const { return m_selected; }
    bool isChangeSignalBlocked() const { return m_changeSignalBlocked; }

    // Raise the row's signals as if the user had acted on it.
    void emitItemClicked() { emit sigDpiConfigItemMouseClicked(m_info.index); }
    void emitSetToMouse() { emit sigDpiConfigSetToMouse(); }
    void emitHaveChanged() { emit sigDpiConfigHaveChanged(); }

signals:
    void sigDpiConfigItemMouseClicked(int index);
    void sigDpiConfigSetToMouse();
    void sigDpiConfigHaveChanged();

private slots:
    void on_checkBox_Select_clicked();
    void on_radioButton_hasSet_clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void paintColorSquare();

    Ui::DDpiConfigListItem *ui = nullptr;
    int m_index = 0;
    DpiConfigInfo m_info;
    QColor m_color;
    bool m_changeSignalBlocked = false;
    bool m_selected = false;
    ThemeColorInfo m_theme;
};
