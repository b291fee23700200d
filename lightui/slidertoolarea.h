#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

class QSlider;

// A horizontal slider with a title and a painted scale of one tick per position.
class SliderToolArea : public QWidget
{
    Q_OBJECT
public:
    explicit SliderToolArea(QWidget *parent = nullptr);

    // Positions 0..n; n below 1 counts as 1 for the scale while the slider's maximum is n.
    void setLevels(int levels);
    void setValue(int value);
    int value() const;
    int levels() const { return m_levels; }
    void setTexts(const QString &title, const QString &low, const QString &high);
    QString title() const { return m_title; }
    QString lowText() const { return m_lowText; }
    QString highText() const { return m_highText; }
    // Slider look from the two groove colours (theme texts of comma-separated numbers),
    // the text colour and the title's font family.
    void applyStyle(int r, int g, int b, const QString &topColor, const QString &bottomColor,
        const QString &fontFamily);
    // The x of each tick mark at the current width.
    QList<int> tickPositions() const;
    QSlider *slider() const { return m_slider; }
    QColor textColor() const { return m_textColor; }

    // The slider's style sheet for the two groove colours.
    static QString sliderStyleSheet(const QString &topColor, const QString &bottomColor);

signals:
    void sigValueChanged(int value);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

public:
    // Applies the theme record's slider colours and font.
    void applyThemeColors();

private:
    QSlider *m_slider = nullptr;
    int m_levels = 1;
    QString m_title;
    QString m_lowText;
    QString m_highText;
    QColor m_textColor = QColor(150, 150, 150);
    QString m_fontFamily = QStringLiteral("Microsoft YaHei");
};
