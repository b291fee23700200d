#pragma once

#include "mouselightdealmain.h"

#include <QColor>
#include <QPoint>
#include <QToolButton>

// One LED marker on the mouse picture of the lighting page: a small disc in the LED's
// current colour that fades out towards its rim. It reacts to nothing; the mouse lighting
// engine colours it.
class mouseLightButtonCustom : public QToolButton, public MouseLedMarker
{
    Q_OBJECT
public:
    explicit mouseLightButtonCustom(QWidget *parent = nullptr);

    void setLedSize(int width, int height);
    void setLedPos(int x, int y);
    void setLedIndex(int ledIndex, int validStatus);
    void setLedColor(const QColor &color) override;
    // The mouse's light switched off: the marker shows nothing and stands still; the
    // colours given meanwhile are kept and show once it is on again.
    void setLightSwitchedOff(bool off);
    bool isLightSwitchedOff() const { return m_lightOff; }
    int getValidStatus() const override { return m_validStatus; }

    int ledIndex() const { return m_ledIndex; }
    QPoint ledPos() const { return m_pos; }
    QColor ledColor() const { return m_color; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_width = 10;
    int m_height = 10;
    QPoint m_pos;
    int m_ledIndex = 0;
    int m_validStatus = 0;
    QColor m_color = QColor(0, 255, 0, 200);
    bool m_lightOff = false;
};
