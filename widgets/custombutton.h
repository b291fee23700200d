#pragma once

#include "painteditems.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QToolButton>

struct ThemeColorInfo;

// Colours and font family a CustomButton paints with.
struct CustomButtonColors
{
    QColor selectedBgColor { 25, 25, 25 };
    QColor hoverBgColor { 40, 40, 40 };
    QColor normalBgColor { 35, 35, 35 };
    QColor normalTextColor { 185, 185, 185 };
    QColor selectedTextColor { 255, 49, 53 };
    QString fontFamily { QStringLiteral("Microsoft YaHei") };
};

// The device page's list colours for these buttons, from a theme record. The two
// backgrounds keep their own opacity while the background pictures are used.
CustomButtonColors customButtonColorsFromTheme(const ThemeColorInfo &theme, bool bgImageUsing);

// A tool button that paints itself: a filled background, a small icon and a bold caption,
// in a normal, a hovered and a selected look. It never takes the keyboard focus.
class CustomButton : public QToolButton, public PaintedItemSource
{
    Q_OBJECT
    // Whether it is the chosen one of its list (what the screen checks compare with its
    // neighbours).
    Q_PROPERTY(bool selected READ isSelectedState)
public:
    explicit CustomButton(QWidget *parent = nullptr);

    void setIconAndText(const QString &iconPath, const QString &text);
    void setSelectedState(bool selected);
    // Takes effect at the next paint.
    void setButtonColors(CustomButtonColors colors);
    // The theme's colours (customButtonColorsFromTheme), repainted at once.
    void applyTheme();

    bool isSelectedState() const { return m_selected; }
    bool isHovered() const { return m_hovered; }
    QString iconPath() const { return m_iconPath; }
    QString caption() const { return m_text; }
    CustomButtonColors buttonColors() const { return m_colors; }
    // The background the button paints in its current state.
    QColor currentBackground() const;
    // The bar at the selected button's left edge, kMarkWidth wide: the selected text colour,
    // moved until it stands out at 3.5:1 from the button's backgrounds.
    QColor markColor() const;
    static constexpr int kMarkWidth = 4;

    // The path of the selected icon: the three characters before the first "." become
    // "Sel"; a path without a "." or with fewer than three characters before it is kept.
    static QString selectedIconPath(const QString &path);
    // The caption's font: 9 pt bold, stepped down to no less than 7 pt while the text is
    // wider than the room it has.
    static QFont captionFont(const QString &family, const QString &text, int width);
    // The icon and the caption where paintEvent draws them.
    QList<PaintedItem> paintedItems() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QRect iconRect() const;
    QRect captionRect() const;

    QString m_iconPath { QStringLiteral(":/images/device/defaultDef.png") };
    QString m_text;
    bool m_selected = false;
    bool m_hovered = false;
    CustomButtonColors m_colors;
};
