#include "widgetstyles.h"

#include <QRegularExpression>
#include <QStringList>

#include <cmath>

namespace WidgetStyles {

QColor themeColor(const QString &text, int alpha, bool useOwnAlpha)
{
    const QStringList parts = text.split(QLatin1Char(','));
    auto component = [&parts](int i) {
        if (i >= parts.size())
            return 0;
        bool ok = false;
        const int value = parts.at(i).trimmed().toInt(&ok);
        return ok ? qBound(0, value, 255) : 0;
    };
    const int a = useOwnAlpha && parts.size() >= 4 ? component(3) : alpha;
    return QColor(component(0), component(1), component(2), qBound(0, a, 255));
}

QString iconButton(const QString &normal, const QString &hover)
{
    return QStringLiteral("QPushButton{border:none;background:transparent;image:url(%1);}"
                          "QPushButton:hover,QPushButton:pressed{image:url(%2);}")
        .arg(normal, hover);
}

QString rgbText(const QString &text)
{
    const QColor c = themeColor(text);
    return QStringLiteral("%1,%2,%3").arg(c.red()).arg(c.green()).arg(c.blue());
}

namespace {

double luminance(const QString &color)
{
    static const QRegularExpression numbers(QStringLiteral("\\d+"));
    QList<double> channels;
    auto it = numbers.globalMatch(color);
    while (it.hasNext() && channels.size() < 3) {
        const double c = qBound(0, it.next().captured().toInt(), 255) / 255.0;
        channels << (c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
    }
    if (channels.size() < 3)
        return 0.0;
    return 0.2126 * channels.at(0) + 0.7152 * channels.at(1) + 0.0722 * channels.at(2);
}

} // namespace

double contrast(const QString &a, const QString &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

QString readable(const QString &preferred, const QString &background, double minRatio)
{
    if (contrast(preferred, background) >= minRatio)
        return preferred;
    const QString dark = QStringLiteral("30,30,30");
    const QString light = QStringLiteral("245,245,245");
    return contrast(dark, background) >= contrast(light, background) ? dark : light;
}

namespace {

const char *const menuTemplate = "QLabel{color:rgb(%1);font-weight:75;font-size:12pt;"
                                 "font-family:%5;background-color:rgb(%2);}"
                                 "QLabel:hover{background-color:rgb(%3);}"
                                 "QLabel:pressed{background-color:rgb(%4);}";

} // namespace

QString macroMenuSheet(const ThemeColorInfo &theme)
{
    return QString::fromLatin1(menuTemplate)
        .arg(theme.MacroListItemTextColor, theme.MacroLeftBgColor, theme.MacroListItemHoverColor,
            theme.MacroListItemSelectedColor, theme.TextFont);
}

QString profileMenuSheet(const ThemeColorInfo &theme)
{
    return QString::fromLatin1(menuTemplate)
        .arg(theme.DeviceLeftAreaItemTextDefaultColor, theme.DeviceCenterBgColor,
            theme.DeviceLeftAreaItemHoverColor, theme.DeviceLeftAreaItemSelectedColor,
            theme.TextFont);
}

QString deviceListItemBarSheet(const ThemeColorInfo &theme)
{
    return QStringLiteral("QFrame#frame{ border: none; background-color: rgb(%1); }")
        .arg(theme.DeviceListItemHorizontalBgColor);
}

QString deviceListItemFrameSheet(const ThemeColorInfo &theme)
{
    return QStringLiteral("QFrame#frame_Device{ border: none; }"
                          "QFrame#frame_Device:hover{ background-color: rgb(%1); }"
                          "QLabel{ color: rgb(%2); }")
        .arg(theme.DeviceListItemHoverBgColor, theme.TextDefaultColor);
}

} // namespace WidgetStyles
