#pragma once

#include <QColor>
#include <QList>
#include <QWidget>

class keyboardPage;

// Passive preview strip of the gradient editor: once given its stops it fills its whole
// rectangle with a horizontal gradient from its left to its right edge; before that it
// paints nothing. Translucent, so it shows over what lies beneath it.
class buildUpColorShowArea : public QWidget
{
    Q_OBJECT
public:
    explicit buildUpColorShowArea(QWidget *parent = nullptr);

    // The strip the keyboard picture keeps in its picture frame: created there, hidden,
    // and fed with every gradient the picture is handed (keyboardPage::setColorBuildUp).
    static buildUpColorShowArea *attachToKeyboardPicture(keyboardPage *picture);

    bool isSet() const { return m_set; }
    QList<double> getColorScale() const { return m_colorScale; }
    QList<QColor> getColors() const { return m_colors; }

public slots:
    // Replaces both lists (positions 0.0 to 1.0 and their colours) and repaints.
    void setColorBuildUp(const QList<double> &listColorScale, const QList<QColor> &listColor);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<double> m_colorScale;
    QList<QColor> m_colors;
    bool m_set = false;
};
