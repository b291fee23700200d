/*
 * A titled horizontal slider: a child QSlider spans the widget's width below a 20-pixel title
 * strip, and one tick mark per position is painted under it. setLevels sets the slider's range and
 * the tick count. applyStyle and applyThemeColors set the groove colours, text colour and font.
 * Value changes pass straight out as sigValueChanged. tickPositions, paintEvent and resizeEvent
 * all work from the current width, so the scale follows resizing.
 */
#include "slidertoolarea.h"

#include "ddatamanager.h"
#include "widgetstyles.h"

#include <QPainter>
#include <QSlider>

SliderToolArea::SliderToolArea(QWidget *parent)
    : QWidget(parent)
    , m_slider(new QSlider(Qt::Horizontal, this))
{
    // Positions start at 0. Until setLevels runs, the maximum stays at QSlider's default.
    m_slider->setMinimum(0);
    // A click on the groove moves the handle one position.
    m_slider->setPageStep(1);
    m_slider->setFocusPolicy(Qt::NoFocus);
    // Signal-to-signal connection: every value change, including setValue, is forwarded.
    connect(m_slider, &QSlider::valueChanged, this, &SliderToolArea::sigValueChanged);
    applyThemeColors();
}

void SliderToolArea::applyThemeColors()
{
    const ThemeColorInfo theme = DDataManager::getInstance()->getThemeColorInfo();
    const QColor text = WidgetStyles::themeColor(theme.DeviceColorToolSliderTextColor);
    // The groove and its filled part (in the theme's accent) stand out from the panel they
    // are drawn on at 3:1, with room for a panel that shows a little darker or lighter
    // through its own transparency.
    const QStringList panel = { WidgetStyles::rgbText(theme.DeviceBottomBgColor) };
    // The text colour is split into components because applyStyle takes them separately and clamps
    // each one.
    applyStyle(text.red(), text.green(), text.blue(),
        WidgetStyles::frameColor(theme.DeviceColorToolSliderTopColor, panel, 3.5),
        WidgetStyles::frameColor(theme.TextCheckedColor, panel, 3.5), theme.TextFont);
}

void SliderToolArea::setLevels(int levels)
{
    // m_levels stays at least 1 because tickPositions divides by it, while the slider's maximum
    // takes the raw value.
    m_levels = levels > 0 ? levels : 1;
    m_slider->setMaximum(levels);
    update();
}

void SliderToolArea::setValue(int value)
{
    m_slider->setValue(value);
}

int SliderToolArea::value() const
{
    return m_slider->value();
}

void SliderToolArea::setTexts(const QString &title, const QString &low, const QString &high)
{
    m_title = title;
    m_lowText = low;
    m_highText = high;
    update();
}

QString SliderToolArea::sliderStyleSheet(const QString &topColor, const QString &bottomColor)
{
    return QStringLiteral(
        "QSlider{background:transparent;}"
        "QSlider::groove:horizontal{background:transparent;height:8px;border-radius:4px;}"
        "QSlider::add-page:horizontal{background:rgb(%1);height:8px;border-radius:4px;}"
        "QSlider::sub-page:horizontal{background:rgb(%2);height:8px;border-radius:4px;}"
        "QSlider::handle:horizontal{border-image:url(:/images/deviceLed/sliderDef.png);"
        "width:20px;height:16px;margin:-8px 0px;}")
        .arg(topColor, bottomColor);
}

void SliderToolArea::applyStyle(int r, int g, int b, const QString &topColor,
    const QString &bottomColor, const QString &fontFamily)
{
    m_textColor = QColor(qBound(0, r, 255), qBound(0, g, 255), qBound(0, b, 255));
    // An empty family keeps the font set before.
    if (!fontFamily.isEmpty())
        m_fontFamily = fontFamily;
    m_slider->setStyleSheet(sliderStyleSheet(topColor, bottomColor));
    update();
}

QList<int> SliderToolArea::tickPositions() const
{
    QList<int> ticks;
    // Integer division of the width left after the handle. Example: width 221 and 4 levels give
    // step 50 and ticks at 10, 60, 110, 160 and 210. Width 224 gives the same ticks, since the
    // remainder is dropped.
    const int step = (width() - 21) / m_levels;
    // The first tick sits 10 pixels in, about half the 20-pixel handle.
    int x = 10;
    for (int i = 0; i <= m_levels; ++i) {
        ticks << x;
        x += step;
    }
    return ticks;
}

void SliderToolArea::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(m_textColor);
    const QList<int> ticks = tickPositions();
    for (int x : ticks)
        painter.drawLine(x, 50, x, 55);
    QFont font(m_fontFamily);
    font.setPointSize(11);
    painter.setFont(font);
    // The title may run past 80 pixels in some languages; it gets the whole width.
    painter.drawText(QRect(0, 0, qMax(80, width()), 25), Qt::AlignLeft | Qt::AlignVCenter, m_title);
}

void SliderToolArea::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const QRect contents = contentsRect();
    // The slider sits at y 20, 30 pixels high, across the whole contents width.
    m_slider->setGeometry(contents.x(), 20, contents.width(), 30);
}
