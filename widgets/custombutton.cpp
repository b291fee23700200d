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

QColor CustomButton::markColor() const
{
    const auto text = [](const QColor &c) {
        return QStringLiteral("%1,%2,%3").arg(c.red()).arg(c.green()).arg(c.blue());
    };
    // What the see-through background shows is the panel's own colour, which it carries.
    return WidgetStyles::themeColor(WidgetStyles::frameColor(text(m_colors.selectedTextColor),
        { text(m_colors.selectedBgColor), text(m_colors.normalBgColor),
            text(m_colors.hoverBgColor) },
        3.5));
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

QRect CustomButton::iconRect() const
{
    return m_selected ? QRect(15, 11, 16, 16) : QRect(15, 11, 15, 15);
}

QRect CustomButton::captionRect() const
{
    // The caption gets the room up to the button's right edge; a caption still wider (fonts
    // with wider letters than the one the sizes were chosen for) steps down to 7 pt rather
    // than being cut.
    return QRect(48, 10, qMax(130, contentsRect().right() - 48 - 4), 50);
}

QList<PaintedItem> CustomButton::paintedItems() const
{
    QList<PaintedItem> items;
    if (!QPixmap(m_iconPath).isNull()) {
        PaintedItem icon;
        icon.kind = PaintedItem::Icon;
        icon.rect = iconRect();
        items << icon;
    }
    if (!m_text.isEmpty()) {
        PaintedItem caption;
        caption.text = m_text;
        const QRect room = captionRect();
        caption.font = captionFont(m_colors.fontFamily, m_text, room.width());
        const QFontMetrics metrics(caption.font);
        caption.rect = QRect(room.topLeft(),
            QSize(qMin(room.width(), metrics.horizontalAdvance(m_text)), metrics.height()));
        items << caption;
    }
    return items;
}

void CustomButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect r = contentsRect();
    const QColor background = currentBackground();
    painter.fillRect(r, background);
    // The selected button's colours are a shade apart from the others' in most themes: a bar
    // at its left edge marks it.
    if (m_selected)
        painter.fillRect(QRect(r.left(), r.top(), kMarkWidth, r.height()), markColor());

    // The stored path keeps the selected name until the next setIconAndText.
    if (m_selected)
        m_iconPath = selectedIconPath(m_iconPath);
    // The icon in a colour that reads on the button (the background's own colour: a
    // see-through one shows the list's panel in much the same colour).
    const QString under = QStringLiteral("%1,%2,%3")
                              .arg(background.red())
                              .arg(background.green())
                              .arg(background.blue());
    // Thin rings and strokes (Ripple) lose ink when the picture is drawn a pixel smaller:
    // room for that, so that their strongest pixels still read at 3:1.
    const QPixmap icon
        = WidgetStyles::legibleIcon(m_iconPath, under, 3.0, 2.0).pixmap(QSize(256, 256));
    const QRect place = iconRect();
    if (!icon.isNull())
        painter.drawPixmap(place.topLeft(),
            icon.scaled(place.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));

    painter.setPen(QPen(m_selected ? m_colors.selectedTextColor : m_colors.normalTextColor, 1));
    const QRect caption = captionRect();
    painter.setFont(captionFont(m_colors.fontFamily, m_text, caption.width()));
    painter.drawText(caption, Qt::AlignLeft, m_text);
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
