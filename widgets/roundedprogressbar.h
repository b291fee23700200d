#pragma once

#include <QColor>
#include <QProgressBar>

// A horizontal progress bar drawn as a rounded track with its fill cut to the track's
// rounded shape. A fill narrower than the rounded corners still shows (a style sheet's
// rounded chunk is not drawn until it is wider than its two corners): any value above the
// minimum fills one pixel at least. A fill as wide as both corners is rounded at its end.
class RoundedProgressBar : public QProgressBar
{
    Q_OBJECT
public:
    explicit RoundedProgressBar(QWidget *parent = nullptr);

    void setColors(const QColor &track, const QColor &fill);
    QColor trackColor() const { return m_track; }
    QColor fillColor() const { return m_fill; }
    // The corners' radius, at most half the bar's height (6 px by default).
    void setRadius(qreal radius);

    // The width of the fill in pixels for the current value.
    int fillWidth() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_track = QColor(60, 60, 60);
    QColor m_fill = QColor(255, 130, 0);
    qreal m_radius = 6;
};
