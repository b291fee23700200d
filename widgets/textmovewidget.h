#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

class QLabel;
class QTimer;

// Marquee: a label that a timer moves a few pixels at a time. A text that fits swings
// back and forth inside the widget, a wider one swings so that both ends come into view;
// the other two styles run the text across the widget and wrap around. The timer only
// runs while the widget is shown.
class TextMoveWidget : public QWidget
{
    Q_OBJECT
public:
    enum MoveStyle { Swing = 0, LeftToRight = 1, RightToLeft = 2 };

    explicit TextMoveWidget(QWidget *parent = nullptr);
    ~TextMoveWidget() override;

    // The theme's font family (size kept) and its highlight colour for the text.
    void applyTheme();

    int currentX() const { return m_x; }
    int currentY() const { return m_y; }
    bool isMoving() const;
    QString text() const { return m_text; }
    QLabel *label() const { return m_label; }
    bool isHovered() const { return m_hovered; }

public slots:
    void setText(const QString &text);
    void setTextFont(const QString &textFont, int textFontSize);
    void setStep(int step);
    void setInterval(int interval);
    void setMouseHoverStop(bool mouseHoverStop);
    void setMoveStyle(MoveStyle moveStyle);
    void setForeground(const QColor &foreground);
    void setBackground(const QColor &background);
    void updatePos();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void setLabelUnderline(bool on);

    QString m_labelSheet;
    QString m_text { QStringLiteral("0123456789") };
    int m_step = 2;
    int m_interval = 20;
    bool m_mouseHoverStop = false;
    QColor m_foreground { 200, 80, 0 };
    QColor m_background { 30, 30, 30, 0 };
    int m_moveStyle = Swing;
    bool m_hovered = false;
    bool m_movingRight = true;
    int m_x = 0;
    int m_y = 0;
    QLabel *m_label = nullptr;
    QTimer *m_timer = nullptr;
};
