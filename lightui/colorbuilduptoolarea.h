#pragma once

#include <QColor>
#include <QList>
#include <QMap>
#include <QWidget>

class ColorBuildUpSlider;

// One gradient stop: the handle's pointer colour and the stop's colour.
struct ColorBuildUpStop
{
    QColor handleColor;
    QColor stopColor;
};

// The gradient editor: a bar painted with the gradient and one draggable handle per stop
// above it. Every accepted move reports all stop positions (0.0 .. 1.0, in stop order)
// and colours.
class ColorBuildUpToolArea : public QWidget
{
    Q_OBJECT
public:
    explicit ColorBuildUpToolArea(QWidget *parent = nullptr);

    // Takes the stops, places them evenly and reports them once. Fewer than two stops
    // place nothing.
    void setStopList(const QList<ColorBuildUpStop> &stops, int count);

    QList<double> positions() const { return m_positions; }
    QList<QColor> colors() const { return m_colors; }
    ColorBuildUpSlider *handle(int index) const { return m_handles.value(index); }
    bool isDragging() const { return m_dragging; }

signals:
    void sigUpdataColorBuildUp(QList<double> listColorScale, QList<QColor> listColor);

public slots:
    void onSelectSliderStatus(bool selStatus);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QList<ColorBuildUpStop> m_stops;
    QMap<int, ColorBuildUpSlider *> m_handles;
    QList<double> m_positions;
    QList<QColor> m_colors;
    ColorBuildUpSlider *m_selected = nullptr;
    bool m_dragging = false;
    int m_movedStop = -1;
};
