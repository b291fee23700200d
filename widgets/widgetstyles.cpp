#include "widgetstyles.h"

#include <QImage>
#include <QPixmap>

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

QIcon legibleIcon(const QString &file, const QString &background, double minRatio)
{
    QImage image(file);
    if (image.isNull())
        return QIcon(file);
    image = image.convertToFormat(QImage::Format_ARGB32);
    // The icon's colour: that of its most opaque pixel.
    QRgb ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > qAlpha(ink))
                ink = image.pixel(x, y);
    const QColor inkColor = QColor::fromRgb(ink);
    const QColor backgroundColor = themeColor(background);
    // As the icon's most opaque pixels show over the background.
    const double opacity = qAlpha(ink) / 255.0;
    const auto text = [&](const QColor &c) {
        const QColor shown
            = QColor::fromRgbF(c.redF() * opacity + backgroundColor.redF() * (1 - opacity),
                c.greenF() * opacity + backgroundColor.greenF() * (1 - opacity),
                c.blueF() * opacity + backgroundColor.blueF() * (1 - opacity));
        return QStringLiteral("%1,%2,%3").arg(shown.red()).arg(shown.green()).arg(shown.blue());
    };
    // Half as much again: thin strokes are mostly antialiased edge, which reads lighter.
    const double wanted = minRatio * 1.5;
    if (qAlpha(ink) == 0 || contrast(text(inkColor), background) >= wanted)
        return QIcon(file);
    const QColor towards = contrast(QStringLiteral("0,0,0"), background)
            >= contrast(QStringLiteral("255,255,255"), background)
        ? QColor(0, 0, 0)
        : QColor(255, 255, 255);
    QColor shown = inkColor;
    for (int step = 1; step <= 20 && contrast(text(shown), background) < wanted; ++step) {
        const double t = step / 20.0;
        shown = QColor::fromRgbF(inkColor.redF() * (1 - t) + towards.redF() * t,
            inkColor.greenF() * (1 - t) + towards.greenF() * t,
            inkColor.blueF() * (1 - t) + towards.blueF() * t);
    }
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = qRgba(shown.red(), shown.green(), shown.blue(), qAlpha(line[x]));
    }
    return QIcon(QPixmap::fromImage(image));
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
