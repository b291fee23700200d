#pragma once

#include <QColor>
#include <QWidget>

// One stop handle of the gradient editor, 10x20: a square in the stop colour above a
// triangle in the handle colour that points down at the bar.
class ColorBuildUpSlider : public QWidget
{
    Q_OBJECT
public:
    explicit ColorBuildUpSlider(int index, QWidget *parent = nullptr);

    void setColors(const QColor &handleColor, const QColor &stopColor);
    int getIndex() const { return m_index; }
    QColor getColor() const { return m_stopColor; }
    QColor handleColor() const { return m_handleColor; }

signals:
    void sigSelectSliderStatus(bool selStatus);

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int m_index;
    QColor m_handleColor;
    QColor m_stopColor;
    bool m_pressed = false;
};
