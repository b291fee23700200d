#pragma once

#include <QColor>
#include <QLabel>
#include <QWidget>

// One 12x12 colour swatch of the palette: a preset (slot -1) or a custom slot 0..8.
class BasicColorItem : public QLabel
{
    Q_OBJECT
public:
    explicit BasicColorItem(const QColor &color, QWidget *parent = nullptr);

    void setIndex(int index) { m_index = index; }
    int getIndex() const { return m_index; }
    QColor color() const { return m_color; }
    // The colour the swatch lies on ("r,g,b"): where the swatch does not stand out from it
    // at 3:1, the swatch is outlined in outlineColor.
    void setBackground(const QString &background);
    // The outline of a swatch of `swatch` on `background`: invalid where the swatch stands
    // out at 3:1 already, else the swatch's colour moved until it does (pure).
    static QColor outlineColor(const QColor &swatch, const QString &background);

signals:
    void itemClickedSignal(QColor color);
    void sigBasicColorItemMouseRightButtonPress();
    void sigBasicColorItemMouseEnter();
    void sigBasicColorItemMouseLeave();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void redraw();

    QColor m_color;
    QString m_background;
    int m_index = -1;
};

// The content of a custom swatch's delete popup: one delete button.
class deleteBasicColorItemTool : public QWidget
{
    Q_OBJECT
public:
    explicit deleteBasicColorItemTool(QWidget *parent = nullptr);

    class QPushButton *button() const { return m_button; }

signals:
    void sigDeleteBasicColor();

private:
    class QPushButton *m_button = nullptr;
};
