#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>

// A 160x160 colour wheel: a press inside the colour disc samples the screen pixel under
// the mouse pointer (an eyedropper); a darkening ring around the disc, dragged with a
// knob, gives a value 0..100 that grows anticlockwise from the top.
class SVColorArea : public QWidget
{
    Q_OBJECT
public:
    explicit SVColorArea(QWidget *parent = nullptr);

    void resetRingValue();
    void setKnobColor(const QColor &color);

    double ringValue() const { return m_ringValue; }
    QColor knobColor() const { return m_knobColor; }

public slots:
    // Samples the screen pixel under the mouse pointer.
    void print2();
    void hueChangedSlot(int hue);

signals:
    void svChangedSignal(int hue, int saturation, int value);
    void sigGetRGB(int R, int G, int B);
    void sigGetHexRGB(QString strHexRGB);
    void sigMoveingStatus(int valueRotate, int degRotate);
    void sigMouseIsPress(bool isPress);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void drawWheelImage();
    void setRingValueFrom(const QPoint &point);

    int m_hue = 0;
    int m_saturation = 0;
    int m_value = 0;
    int m_wheelDiameter = 120;
    QImage m_wheelImage;
    double m_ringValue = 0.0;
    double m_ringMax = 100.0;
    double m_ringMin = 0.0;
    QColor m_knobColor = QColor(255, 49, 53);
    QColor m_knobHighlight = QColor(250, 250, 250);
    bool m_discPress = false;
};
