#include "custombutton.h"

#include "ddatamanager.h"
#include "themecolorinfo.h"
#include "widgetstyles.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>

CustomButtonColors customButtonColorsFromTheme(const ThemeColorInfo &theme, bool bgImageUsing)
{
    CustomButtonColors colors;
    colors.selectedBgColor
        = WidgetStyles::themeColor(theme.DeviceLeftAreaItemSelectedColor, 255, bgImageUsing);
    colors.hoverBgColor
        = WidgetStyles::themeColor(theme.DeviceLeftAreaItemHoverColor, 255, bgImageUsing);
    colors.normalBgColor = WidgetStyles::themeColor(theme.DeviceLeftBgColor, 1);
    colors.normalTextColor = WidgetStyles::themeColor(theme.DeviceLeftAreaItemTextDefaultColor);
    colors.selectedTextColor = WidgetStyles::themeColor(theme.DeviceLeftAreaItemTextSelectedColor);
    colors.fontFamily = theme.TextFont;
    return colors;
}

CustomButton::CustomButton(QWidget *parent)
    : QToolButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void CustomButton::setIconAndText(const QString &iconPath, const QString &text)
{
    m_iconPath = iconPath;
    m_text = text;
    update();
}

void CustomButton::setSelectedState(bool selected)
{
    m_selected = selected;
    m_hovered = false;
    update();
}

void CustomButton::setButtonColors(CustomButtonColors colors)
{
    m_colors = colors;
}

void CustomButton::applyTheme()
{
    DDataManager *data = DDataManager::getInstance();
    setButtonColors(customButtonColorsFromTheme(data->getThemeColorInfo(), data->isBgImageUsing()));
    update();
}

QColor CustomButton::currentBackground() const
{
    if (m_selected)
        return m_colors.selectedBgColor;
    return m_hovered ? m_colors.hoverBgColor : m_colors.normalBgColor;
}

QString CustomButton::selectedIconPath(const QString &path)
{
    const int dot = path.indexOf(QLatin1Char('.'));
    if (dot < 3)
        return path;
    QString result = path;
    result.replace(dot - 3, 3, QStringLiteral("Sel"));
    return result;
}

QFont CustomButton::captionFont(const QString &family, const QString &text, int width)
{
    QFont font(family);
    font.setPointSize(9);
    font.setBold(true);
    while (font.pointSize() > 7 && QFontMetrics(font).horizontalAdvance(text) > width)
        font.setPointSize(font.pointSize() - 1);
    return font;
}

void CustomButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect r = contentsRect();
    painter.fillRect(r, currentBackground());

    if (m_selected) {
        // The stored path keeps the selected name until the next setIconAndText.
        m_iconPath = selectedIconPath(m_iconPath);
        const QPixmap icon(m_iconPath);
        if (!icon.isNull())
            painter.drawPixmap(
                15, 11, icon.scaled(16, 16, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    } else {
        const QPixmap icon(m_iconPath);
        if (!icon.isNull())
            painter.drawPixmap(
                15, 11, icon.scaled(15, 15, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }

    painter.setPen(QPen(m_selected ? m_colors.selectedTextColor : m_colors.normalTextColor, 1));
    // The caption gets the room up to the button's right edge; a caption still wider (fonts
    // with wider letters than the one the sizes were chosen for) steps down to 7 pt rather
    // than being cut.
    const int textWidth = qMax(130, r.right() - 48 - 4);
    painter.setFont(captionFont(m_colors.fontFamily, m_text, textWidth));
    painter.drawText(QRect(48, 10, textWidth, 50), Qt::AlignLeft, m_text);
}

void CustomButton::enterEvent(QEvent *event)
{
    if (!m_selected) {
        m_hovered = true;
        update();
    }
    QToolButton::enterEvent(event);
}

void CustomButton::leaveEvent(QEvent *event)
{
    if (!m_selected) {
        m_hovered = false;
        update();
    }
    QToolButton::leaveEvent(event);
}
