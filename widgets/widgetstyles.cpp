#include "widgetstyles.h"

#include <QStringList>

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

QString rgbText(const QString &text)
{
    const QColor c = themeColor(text);
    return QStringLiteral("%1,%2,%3").arg(c.red()).arg(c.green()).arg(c.blue());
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
